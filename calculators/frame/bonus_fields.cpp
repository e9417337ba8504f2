#include "calculators/frame/bonus_fields.h"

#include "calculators/frame/entry_boxes.h"

namespace sirvel::frame {

namespace {

constexpr int kUnitsColumn = 50;

}  // namespace

BonusEntryFields::BonusEntryFields(FieldHost& host, EntryState& entry, kit::Graph& graph,
                                   std::function<void()> draw_legend, BonusInputRefs values)
    : host_(host),
      entry_(entry),
      graph_(graph),
      draw_legend_(std::move(draw_legend)),
      values_(values) {
  Runtime& rt = host_.runtime();
  amount_field_ = std::make_unique<DigitCellField>(
      host_, entry_, AmountFieldConfig(rt, kAmountRow, [this] { DrawPanel(); }));
  bonus_field_ = std::make_unique<DigitCellField>(host_, entry_, BonusConfig());
  rate_field_ = std::make_unique<DigitCellField>(
      host_, entry_, RateFieldConfig(rt, kRateRow, [this, &rt] {
        ShowValueRightAligned(rt, kAmountRow, kUnitsColumn, values_.amount);
        ShowValueRightAligned(rt, kBonusRow, kUnitsColumn, values_.bonus);
      }));
  period_field_ = std::make_unique<DigitCellField>(host_, entry_, PeriodConfig());
}

BonusEntryFields::~BonusEntryFields() = default;

DigitCellFieldConfig BonusEntryFields::BonusConfig() {
  Runtime& rt = host_.runtime();
  // The amount field's mechanics on row 9, without its zero test: a bonus part of 0 is a
  // loan repaid monthly only.
  DigitCellFieldConfig c = AmountFieldConfig(rt, kBonusRow, nullptr);
  c.own_code = EntryReturnCode::kKIB;
  c.show_before_resume = [this, &rt] {
    ShowValueRightAligned(rt, kAmountRow, kUnitsColumn, values_.amount);
  };
  c.check = [this](double bonus) -> std::optional<FieldRefusal> {
    if (!(bonus > values_.amount)) return std::nullopt;
    return FieldRefusal{SJ("賞与返済金が借入金額より大きいです。"), 19, 20, false,
                        FieldRefusal::Restart::kStartAfresh};
  };
  return c;
}

DigitCellFieldConfig BonusEntryFields::PeriodConfig() {
  Runtime& rt = host_.runtime();
  DigitCellFieldConfig c = PeriodFieldConfig(rt, kPeriodRow, [this, &rt] {
    ShowValueRightAligned(rt, kAmountRow, kUnitsColumn, values_.amount);
    ShowValueRightAligned(rt, kBonusRow, kUnitsColumn, values_.bonus);
    ShowValueRightAligned(rt, kRateRow, kUnitsColumn, values_.rate);
  });
  // Rows 13 to 20 go with the field's start, a refusal's message on row 19 among them.
  c.clear_for_start = [&rt] {
    ClearTextRows(rt, kPeriodRow, 20, kPeriodRow, 20);
    ClearTextRows(rt, kPeriodRow, kPeriodRow, 10, 24);
  };
  c.check = [](double years) -> std::optional<FieldRefusal> {
    if (years == 0) {
      return FieldRefusal{SJ("期間を入力して下さい。"), 19, 20, true,
                          FieldRefusal::Restart::kRetypeKeepScreen};
    }
    if (!(years > kMostYears)) return std::nullopt;
    // The refused digits vanish and the first digit goes into the units cell again.
    return FieldRefusal{SJ("期間を６０年以下にして下さい。"), 19, 20, true,
                        FieldRefusal::Restart::kRetypeClearedRow};
  };
  return c;
}

void BonusEntryFields::DrawPanel() {
  Runtime& rt = host_.runtime();
  if (!entry_.field_message) ClearTextRows(rt, 3, 18, 3, 18);
  rt.SetTextWindow(2, 23);
  const Text ruler = SJ("億千百十万千百十一");
  graph_.GraphPrint(160, 80, SJ("  借入金額"), 3, 11);
  graph_.GraphPrint(264, 61, ruler, 2, 11);
  graph_.GraphPrint(408, 80, SJ("（円）"), 3, 11);
  DrawAmountBox(rt, 80);
  graph_.GraphPrint(144, 128, SJ("内賞与返済金"), 3, 11);
  graph_.GraphPrint(264, 109, ruler, 2, 11);
  graph_.GraphPrint(408, 128, SJ("（円）"), 3, 11);
  DrawAmountBox(rt, 128);
  draw_legend_();
  graph_.GraphPrint(160, 161, SJ("  年 利 率"), 3, 11);
  graph_.GraphPrint(408, 161, SJ("（％）"), 3, 11);
  DrawRateBox(rt, 160);
  graph_.GraphPrint(160, 193, SJ("  返済期間"), 3, 11);
  graph_.GraphPrint(408, 193, SJ("（年）"), 3, 11);
  DrawPeriodBox(rt, 192);
}

BonusEntryFields::Outcome BonusEntryFields::Run() {
  struct Step {
    DigitCellField* field;
    double* value;
    int row;
  };
  const Step steps[] = {{amount_field_.get(), &values_.amount, kAmountRow},
                        {bonus_field_.get(), &values_.bonus, kBonusRow},
                        {rate_field_.get(), &values_.rate, kRateRow},
                        {period_field_.get(), &values_.years, kPeriodRow}};
  for (const Step& s : steps) {
    active_row_ = s.row;
    switch (s.field->Run()) {
      case DigitCellField::Outcome::kDone:
        *s.value = s.field->value();
        break;
      case DigitCellField::Outcome::kPassedBy:
        break;
      case DigitCellField::Outcome::kExternalProgram:
        return Outcome::kRestart;
      case DigitCellField::Outcome::kMenu:
        return Outcome::kMenu;
    }
  }
  return Outcome::kDone;
}

}  // namespace sirvel::frame
