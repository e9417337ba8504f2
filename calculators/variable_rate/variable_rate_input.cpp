// The input screen of the variable-rate calculator: the amount, then for period 1 the initial
// rate and the term, then for each further period its rate and the instalment from which it
// applies, until no later start is possible, the fifth period is entered, or "=" ends it.
#include "calculators/figures/result_limit.h"
#include "calculators/frame/entry_boxes.h"
#include "calculators/frame/overflow_refusal.h"
#include "calculators/frame/return_to_menu.h"
#include "calculators/variable_rate/variable_rate_program.h"

namespace sirvel::sv104 {

namespace {

using frame::EntryReturnCode;
using frame::LegendCode;
using Outcome = frame::DigitCellField::Outcome;

// Text rows of the fields of period k (2 to 5).
int LaterRateRow(int k) {
  return 11 + 2 * (k - 2);
}
int LaterStartRow(int k) {
  return 12 + 2 * (k - 2);
}
// The top of the rate row of period k on the graphics screen.
int LaterRateY(int k) {
  return 160 + 32 * (k - 2);
}

bool KeepsValues(EntryReturnCode c) {
  return c == EntryReturnCode::kKI || c == EntryReturnCode::kKN || c == EntryReturnCode::kNRR ||
         c == EntryReturnCode::kNRN;
}

}  // namespace

// ---- The screen ----

void VariableRateProgram::DrawInputPanel() {
  if (!shared_.entry.field_message) frame::ClearTextRows(rt_, 3, 18, 3, 18);
  rt_.SetTextWindow(2, 23);
  graph_.GraphPrint(160, 65, SJ("  借入金額"), 3, 11);
  graph_.GraphPrint(264, 45, SJ("億千百十万千百十一"), 2, 11);
  graph_.GraphPrint(408, 65, SJ("（円）"), 3, 11);
  frame::DrawAmountBox(rt_, 64);
  second_.DrawKeyLegend(LegendCode::kNone);

  graph_.GraphPrint(160, 97, SJ("当初年利率"), 3, 11);
  graph_.GraphPrint(408, 97, SJ("（％）"), 3, 11);
  frame::DrawRateBox(rt_, 96);

  graph_.GraphPrint(160, 129, SJ("  返済期間"), 3, 11);
  graph_.GraphPrint(408, 129, SJ(terms_.term_unit), 3, 11);
  frame::DrawPeriodBox(rt_, 128);

  DrawSameRateButton(false);

  static const std::array<const char*, 4> kRateCaptions = {"第２回目の年利率", "第３回目の年利率",
                                                           "第４回目の年利率", "第５回目の年利率"};
  for (int k = 2; k <= 5; ++k) {
    const int y = LaterRateY(k);
    graph_.GraphPrint(88, y, SJ(kRateCaptions[k - 2]), 3, 11);
    graph_.GraphPrint(320, y, SJ("（％）"), 3, 11);
    rt_.LineDraw(221, y - 2, 320, y + 16, 9, LineKind::kOutline);
    rt_.LineDraw(222, y - 1, 321, y + 17, 9, LineKind::kOutline);
    rt_.LineDraw(223, y, 319, y + 15, 10, LineKind::kFilled);
    // The connector from the rate to its start, ending in an arrowhead drawn from the last
    // corner of the start caption's frame.
    rt_.LineDraw(279, y + 23, 383, y + 25, 3, LineKind::kFilled);
    rt_.LineDraw(279, y + 16, 281, y + 25, 3, LineKind::kFilled);
    rt_.LineDraw(76, y - 2, 221, y + 17, 3, LineKind::kOutline);
    rt_.LineDraw(383, y + 14, 527, y + 33, 3, LineKind::kOutline);
    rt_.DrawMacro("BL145U10C3D8E8H8D8BR2P3,3");
    graph_.GraphPrint(392, y + 16, SJ(terms_.start_caption), 3, 11);
    graph_.GraphPrint(568, y + 16, SJ("（回）"), 3, 11);
    rt_.LineDraw(520, y + 16, 568, y + 31, 10, LineKind::kFilled);
    rt_.LineDraw(520, y + 15, 568, y + 32, 9, LineKind::kOutline);
    rt_.LineDraw(519, y + 14, 569, y + 33, 9, LineKind::kOutline);
  }
}

void VariableRateProgram::ClearInput() {
  rates_ = {};
  starts_ = {};
  entered_rates_ = {};
  entered_counts_ = {};
  shared_.loan_term = 0;
}

void VariableRateProgram::ShowValue(int row, int last_column, double value) {
  frame::ShowValueRightAligned(rt_, row, last_column - 1, value);
}

void VariableRateProgram::ShowValuesBeforeRate(int k) {
  ShowValue(5, 51, amount_);
  if (k > 1) {
    ShowValue(7, 51, rates_[0]);
    ShowValue(9, 51, shared_.loan_term);
  }
  for (int j = 2; j < k; ++j) {
    ShowValue(LaterRateRow(j), 40, rates_[j - 1]);
    ShowValue(LaterStartRow(j), 71, starts_[j - 1]);
  }
}

void VariableRateProgram::ShowValuesBeforeCount(int k) {
  ShowValue(5, 51, amount_);
  ShowValue(7, 51, rates_[0]);
  if (k > 1) ShowValue(9, 51, shared_.loan_term);
  for (int j = 2; j <= k; ++j) {
    if (j < k) ShowValue(LaterStartRow(j), 71, starts_[j - 1]);
    ShowValue(LaterRateRow(j), 40, rates_[j - 1]);
  }
}

// ---- The fields of period k ----

frame::DigitCellFieldConfig VariableRateProgram::RateFieldConfig(int k) {
  frame::DigitCellFieldConfig c;
  c.place = k == 1 ? frame::CellPlace{7, 50} : frame::CellPlace{LaterRateRow(k), 39};
  c.cells = 6;
  c.allows_point = true;
  c.first_cell_code = LegendCode::kRIRI;
  c.own_code = k == 1 ? EntryReturnCode::kRI : EntryReturnCode::kNRR;
  c.escape_through_leave = true;
  // Period 1 clears everything below the amount; a later period only its own row, and its
  // same-rate button becomes active.
  c.clear_for_start = [this, k] {
    if (k == 1) {
      frame::ClearTextRows(rt_, 7, 18, 2, 23);
    } else {
      frame::ClearTextRows(rt_, LaterRateRow(k), LaterRateRow(k), 2, 23);
      DrawSameRateButton(true);
    }
  };
  c.show_before_resume = [this, k] {
    if (k > 1) DrawSameRateButton(true);
    ShowValuesBeforeRate(k);
  };
  // ClearMessageLine.
  c.on_leave = [this] { frame::ClearTextRows(rt_, 21, 21, 5, 22); };
  c.check = [this, k](double v) -> std::optional<frame::FieldRefusal> {
    entered_rates_[k - 1] = v;
    last_rate_ = v;
    if (!(v > 200)) return std::nullopt;
    frame::FieldRefusal r;
    r.message = SJ("利率が２００％超過です。");
    r.row = 19;
    r.column = 40;
    r.restart = frame::FieldRefusal::Restart::kStartAfresh;
    return r;
  };
  // From period 2 on, "=" (or the same-rate button) ends the input: the rates so far hold
  // for the rest of the term.
  if (k > 1) c.ending_key = "=";
  return c;
}

frame::DigitCellFieldConfig VariableRateProgram::CountFieldConfig(int k) {
  frame::DigitCellFieldConfig c;
  c.place = k == 1 ? frame::CellPlace{9, 50} : frame::CellPlace{LaterStartRow(k), 70};
  c.cells = 3;
  c.first_cell_code = LegendCode::kKIK;
  c.own_code = k == 1 ? EntryReturnCode::kKN : EntryReturnCode::kNRN;
  const int row = c.place.row;
  c.clear_for_start = [this, row] { frame::ClearTextRows(rt_, row, row, 2, 23); };
  c.show_before_resume = [this, k] { ShowValuesBeforeCount(k); };
  c.check = [this, k](double v) -> std::optional<frame::FieldRefusal> {
    entered_counts_[k - 1] = v;
    last_count_ = v;
    std::optional<frame::FieldRefusal> r = CountRefusal(k, v);
    if (r) shared_.entry.one_char_fix = frame::OneCharFixFlag::kNone;
    return r;
  };
  return c;
}

frame::FieldRefusal VariableRateProgram::CountRefused(const char* message) {
  frame::FieldRefusal r;
  r.message = SJ(message);
  r.row = 19;
  r.column = 20;
  r.marks_field_message = true;
  r.restart = frame::FieldRefusal::Restart::kStartAfresh;
  return r;
}

std::optional<frame::FieldRefusal> VariableRateProgram::CountRefusal(int k, double v) const {
  if (v == 0) return CountRefused("期間を入力して下さい。");
  if (v > 360) return CountRefused("３０年以下として下さい。");
  const double n = shared_.loan_term;
  if (k == 2) {
    if (v > n) return CountRefused("回数が不適当です。");
    if (v < 7) return CountRefused("６ヵ月以内は不可");
  } else if (k > 2) {
    if (v > n || v <= last_start_) return CountRefused("回数が不適当です。");
    if (v < last_start_ + 7) return CountRefused("６ヵ月以内は不可");
  }
  return std::nullopt;
}

bool VariableRateProgram::InputComplete() const {
  const double n = shared_.loan_term;
  if (k_ == 1) return n < 7;
  return last_start_ > n - 7 || k_ == 5;
}

void VariableRateProgram::BeforeCountField(int /*k*/, bool resumed) {
  // A resumed count field shows the button active, also for the term.
  if (resumed) DrawSameRateButton(true);
}

// ---- The flow ----

VariableRateProgram::Screen VariableRateProgram::InputScreen() {
  if (!KeepsValues(shared_.entry.entry_return)) ClearInput();

  mouse_.MouseHide();
  rt_.SetColor(NormalTextColour());
  frame::ClearTextRows(rt_, 2, 18, 2, 18);
  rt_.LineDraw(8, 25, 630, 304, 11, LineKind::kFilled);
  rt_.LineDraw(8, 24, 630, 24, 6);
  rt_.LineDraw(8, 24, 8, 305, 7);
  rt_.LineDraw(9, 305, 630, 305, 6);
  rt_.LineDraw(631, 24, 631, 305, 7);
  mouse_.MouseShow();
  mouse_.MouseSetPos(340, 76);
  mouse_.MouseHide();

  switch (amount_field_->Run()) {
    case Outcome::kDone:
      amount_ = amount_field_->value();
      break;
    case Outcome::kPassedBy:
      break;
    case Outcome::kExternalProgram:
      return Screen::kStartup;
    case Outcome::kMenu:
      frame::ReturnToMenu(rt_);
  }
  if (!KeepsValues(shared_.entry.entry_return)) k_ = 0;
  return RatePeriodLoop();
}

VariableRateProgram::Screen VariableRateProgram::RatePeriodLoop() {
  while (true) {
    const EntryReturnCode code = shared_.entry.entry_return;
    // A start field left for an external program comes back without its rate field; the
    // term field comes back past the rate of period 1 (the rate field passes it by).
    if (code != EntryReturnCode::kNRN) {
      if (code != EntryReturnCode::kKN && code != EntryReturnCode::kNRR) ++k_;
      frame::DigitCellField& rate = *rate_fields_[k_ - 1];
      switch (rate.Run()) {
        case Outcome::kDone:
          if (rate.ended_by_key()) return Screen::kConfirm;
          rates_ = entered_rates_;
          break;
        case Outcome::kPassedBy:
          break;
        case Outcome::kExternalProgram:
          return Screen::kStartup;
        case Outcome::kMenu:
          frame::ReturnToMenu(rt_);
      }
    }

    frame::DigitCellField& count = *count_fields_[k_ - 1];
    BeforeCountField(k_, shared_.entry.entry_return == count.config().own_code);
    switch (count.Run()) {
      case Outcome::kDone:
        shared_.loan_term = entered_counts_[0];
        for (int j = 2; j <= 5; ++j) starts_[j - 1] = entered_counts_[j - 1];
        last_start_ = FpToInt(count.value());
        break;
      case Outcome::kExternalProgram:
        // The start of the period before stays what the resumed field is checked against.
        if (k_ == 1) last_start_ = FpToInt(last_count_);
        return Screen::kStartup;
      case Outcome::kPassedBy:
        return Screen::kInput;
      case Outcome::kMenu:
        frame::ReturnToMenu(rt_);
    }

    // OverflowPreCheck: a refusal starts a new input from the amount.
    if (OverflowEstimate(terms_, amount_, last_rate_, OverflowInstalments()) >
        figures::kResultLimit) {
      frame::ShowOverflowRefusal(rt_, 19);
      return Screen::kInput;
    }
    if (InputComplete()) return Screen::kConfirm;
  }
}

}  // namespace sirvel::sv104
