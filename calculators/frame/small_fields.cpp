#include "calculators/frame/small_fields.h"

#include "calculators/frame/entry_boxes.h"

namespace sirvel::frame {
namespace {

// The shared fields as the small frame runs them: the key reader clears the message row and
// takes no field codes, and ESC leaves the field (the rate's through ClearMessageLine) for the
// frame, which then goes to the menu.
DigitCellFieldConfig ForSmallFrame(DigitCellFieldConfig c) {
  c.first_cell_code = LegendCode::kNone;
  c.clears_message_row_after_key = false;
  c.escape_through_leave = true;
  return c;
}

bool IsColourCode(int code) {
  return (code >= 0 && code <= 15) || code == kColourPrompt || code == kColourError ||
         code == kColourPrintPause;
}

// A caption or unit on the panel, in 3 on 11.
void DrawCaption(const SmallFieldContext& c, int x, int y, const Text& text) {
  c.rt.Trap([&] { c.graph.GraphPrint(x, y, text, 3, 11); });
}

// The top of the panel, the same in both forms: the fields' rows cleared (unless a message
// of the field is being shown), the first amount's caption, ruler, unit and box, and the bar.
void DrawFirstAmount(const SmallFieldContext& c, const Text& caption, int caption_x = 160) {
  if (!c.state.field_message) ClearTextRows(c.rt, 3, 18, 2, 23);
  c.rt.SetTextWindow(2, 23);
  DrawCaption(c, caption_x, 80, caption);
  c.rt.Trap([&] { c.graph.GraphPrint(264, 61, SJ("億千百十万千百十一"), 2, 11); });
  DrawCaption(c, 408, 80, SJ("（円）"));
  DrawAmountBox(c.rt, 80);
  c.keys.DrawKeyLegend(c.labels, LegendCode::kNone);
}

}  // namespace

// ---- SmallFieldHost ----

int SmallFieldHost::NormalTextColour() const {
  // A colour item that is no colour code fails to be set, and the colour in use stays.
  const int code = c_.normal_text_colour;
  return IsColourCode(code) ? code : c_.rt.machine().text().Colour();
}

Text SmallFieldHost::ReadInputKey(int position, LegendCode code) {
  c_.position = position;
  return c_.keys.ReadInputKey(position, code);
}

bool SmallFieldHost::RunExternalProgramFromField(int k) {
  // The command runs whatever its label holds: a blank command too.
  c_.rt.Trap([&] { c_.rt.RunShellCommand(c_.commands[k - 1]); });
  return true;
}

// ---- SmallEntryFields ----

SmallEntryFields::SmallEntryFields(const SmallFieldContext& context, SmallInputCaptions captions)
    : c_(context),
      captions_(std::move(captions)),
      host_(c_),
      amount_(host_, c_.state,
              ForSmallFrame(AmountFieldConfig(c_.rt, 6, [this] { DrawLayout(); }))),
      rate_(host_, c_.state,
            ForSmallFrame(RateFieldConfig(
                c_.rt, 8, [this] { ShowValueRightAligned(c_.rt, 6, 50, amount_.value()); }))),
      period_(host_, c_.state, ForSmallFrame(PeriodFieldConfig(c_.rt, 10, [this] {
                ShowValueRightAligned(c_.rt, 6, 50, amount_.value());
                ShowValueRightAligned(c_.rt, 8, 50, rate_.value());
              }))) {}

void SmallEntryFields::DrawLayout() {
  Runtime& rt = c_.rt;
  DrawFirstAmount(c_, captions_.amount, captions_.amount_x);
  DrawCaption(c_, 160, 112, SJ("年　利　率"));
  DrawCaption(c_, 408, 112, SJ("（％）"));
  DrawRateBox(rt, 112);
  DrawCaption(c_, captions_.period_x, 144, captions_.period);
  DrawCaption(c_, 408, 144, captions_.period_unit);
  DrawPeriodBox(rt, 144);
}

// ---- TwoAmountEntryFields ----

namespace {

DigitCellFieldConfig SecondAmountConfig(Runtime& rt, std::function<void()> show_first) {
  DigitCellFieldConfig c = ForSmallFrame(AmountFieldConfig(rt, 8, nullptr));
  c.own_code = EntryReturnCode::kKI2;
  c.show_before_resume = std::move(show_first);
  // A second amount of 0 starts only the second field again; the first stays on row 6.
  c.check = [](double v) -> std::optional<FieldRefusal> {
    if (v != 0) return std::nullopt;
    return FieldRefusal{SJ("金額を入力して下さい。"), 19, 20, true,
                        FieldRefusal::Restart::kStartAfresh};
  };
  return c;
}

}  // namespace

TwoAmountEntryFields::TwoAmountEntryFields(const SmallFieldContext& context,
                                           TwoAmountCaptions captions)
    : c_(context),
      captions_(std::move(captions)),
      host_(c_),
      amount_(host_, c_.state,
              ForSmallFrame(AmountFieldConfig(c_.rt, 6, [this] { DrawLayout(); }))),
      second_amount_(host_, c_.state,
                     SecondAmountConfig(
                         c_.rt, [this] { ShowValueRightAligned(c_.rt, 6, 50, amount_.value()); })),
      rate_(host_, c_.state, ForSmallFrame(RateFieldConfig(c_.rt, 10, [this] {
              ShowValueRightAligned(c_.rt, 6, 50, amount_.value());
              ShowValueRightAligned(c_.rt, 8, 50, second_amount_.value());
            }))) {}

FieldOutcome TwoAmountEntryFields::EnterSecondAmount() {
  if (c_.state.entry_return == EntryReturnCode::kRI) {
    // The rate is being resumed: ClearMessageLine, and on.
    ClearTextRows(c_.rt, 21, 21, 5, 22);
    return FieldOutcome::kPassedBy;
  }
  return second_amount_.Run();
}

void TwoAmountEntryFields::DrawLayout() {
  Runtime& rt = c_.rt;
  DrawFirstAmount(c_, captions_.first);
  DrawCaption(c_, 160, 112, captions_.second);
  DrawCaption(c_, 408, 112, captions_.second_unit);
  DrawAmountBox(rt, 112);
  DrawCaption(c_, 160, 144, SJ("年　利　率"));
  DrawCaption(c_, 408, 144, SJ("（％）"));
  DrawRateBox(rt, 144);
}

}  // namespace sirvel::frame
