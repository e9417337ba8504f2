#include "calculators/frame/digit_cell_field.h"

#include "calculators/frame/ext_program_slot.h"
#include "calculators/frame/key_legend.h"
#include "platform/io/keyboard.h"

namespace sirvel::frame {

// ---- CellHistory ----

CellHistory::CellHistory(int cells)
    : cells_(cells), rows_(cells + 2, std::vector<Text>(cells + 1)) {}

void CellHistory::Clear() {
  for (size_t r = 1; r < rows_.size(); ++r) {
    for (auto& c : rows_[r]) c.clear();
  }
}

const Text& CellHistory::At(int row, int cell) const {
  return rows_.at(row).at(cell);
}

void CellHistory::Set(int row, int cell, const Text& ch) {
  rows_.at(row).at(cell) = ch;
}

Text CellHistory::Joined(int row) const {
  Text joined;
  for (int k = cells_; k >= 1; --k) joined += At(row, k);
  return joined;
}

// ---- DigitCells ----

void DigitCells::Reset() {
  history_.Clear();
  fix_pending = false;
  counter = 0;
}

void DigitCells::Accept(Runtime& rt, const CellPlace& place, const Text& ch) {
  if (fix_pending) --counter;
  const int c = counter;
  history_.Set(c, 1, ch);
  rt.SetCursor(place.row, place.ColumnOf(1), 0);
  rt.PrintStr(ToFullWidth(ch));
  for (int k = 2; k <= history_.cells(); ++k) {
    history_.Set(c, k, history_.At(c - 1, k - 1));
    rt.SetCursor(place.row, place.ColumnOf(k), 0);
    rt.PrintStr(ToFullWidth(history_.At(c, k)));
  }
  fix_pending = false;
}

void DigitCells::Show(Runtime& rt, const CellPlace& place, int row) const {
  rt.SetCursor(place.row, place.ColumnOf(1));
  rt.PrintStr(ToFullWidth(history_.At(row, 1)));
  for (int k = 2; k <= history_.cells(); ++k) {
    rt.SetCursor(place.row, place.ColumnOf(k), 0);
    rt.PrintStr(ToFullWidth(history_.At(row, k)));
  }
}

// ---- DigitCellField ----

DigitCellField::DigitCellField(FieldHost& host, EntryState& state, DigitCellFieldConfig config)
    : host_(host), state_(state), config_(std::move(config)), cells_(config_.cells) {}

void DigitCellField::CursorToUnitsCell() {
  host_.runtime().SetCursor(config_.place.row, config_.place.units_column, 1, 0, 15);
}

DigitCellField::Outcome DigitCellField::Run() {
  ended_by_key_ = false;
  state_.field_message = false;
  if (config_.draw_layout) config_.draw_layout();
  Step step;
  if (state_.entry_return == config_.own_code) {
    step = Step::kResume;
  } else if (IsFieldCode(state_.entry_return)) {
    Leave();
    return Outcome::kPassedBy;
  } else {
    // A fresh entry may type a point again.
    refused_char_.clear();
    step = Step::kStart;
  }
  Outcome outcome = Outcome::kDone;
  bool done = false;
  // The field's steps go on into one another; one loop keeps the stack flat however long
  // the user types.
  while (!done) {
    switch (step) {
      case Step::kStart:
        step = StartAfresh();
        break;
      case Step::kResume:
        step = Resume();
        break;
      case Step::kNextCell:
        ++cells_.counter;
        step = cells_.counter > cells_.cells() ? Step::kFinish : Step::kReadKey;
        break;
      case Step::kReadKey:
        step = ReadAndAct(outcome, done);
        break;
      case Step::kFinish:
        step = Finish(outcome, done);
        break;
    }
  }
  return outcome;
}

DigitCellField::Step DigitCellField::StartAfresh() {
  if (config_.clear_for_start) config_.clear_for_start();
  cells_.Reset();
  state_.char_typed = false;
  host_.runtime().SetColor(host_.NormalTextColour());
  CursorToUnitsCell();
  return Step::kNextCell;
}

DigitCellField::Step DigitCellField::Resume() {
  Runtime& rt = host_.runtime();
  state_.entry_return = EntryReturnCode::kNone;
  rt.SetColor(host_.NormalTextColour());
  if (config_.show_before_resume) config_.show_before_resume();
  const int shown = cells_.counter - 1;
  cells_.Show(rt, config_.place, shown);
  if (cells_.history().At(shown, 1).empty() || cells_.counter == 1 ||
      state_.one_char_fix == OneCharFixFlag::kArmed) {
    rt.SetColor(host_.NormalTextColour());
    CursorToUnitsCell();
  }
  return Step::kReadKey;
}

DigitCellField::Step DigitCellField::ReadAndAct(Outcome& outcome, bool& done) {
  Runtime& rt = host_.runtime();
  const LegendCode code = cells_.counter == 1 ? config_.first_cell_code : LegendCode::kNone;
  const Text key = host_.ReadInputKey(cells_.counter, code);
  if (config_.clears_message_row_after_key) ClearTextRows(rt, 19, 19, 3, 24);

  if (key == keys::kRet && cells_.counter > 1) return Step::kFinish;
  if (key == keys::kSpace) {
    state_.one_char_fix = OneCharFixFlag::kArmed;
    // The point about to be corrected may be typed again.
    if (config_.allows_point && last_char_ == ".") refused_char_ = "A";
    CursorToUnitsCell();
    if (state_.char_typed) cells_.fix_pending = true;
    return Step::kReadKey;
  }
  if (key == keys::kBs) {
    state_.one_char_fix = OneCharFixFlag::kNone;
    if (config_.allows_point) refused_char_ = "A";
    return Step::kStart;
  }
  if (key == keys::kEsc) {
    rt.ClearScreen(2);
    state_.entry_return = EntryReturnCode::kMenu;
    if (config_.escape_through_leave) Leave();
    outcome = Outcome::kMenu;
    done = true;
    return Step::kReadKey;
  }
  if (key == keys::kF10) rt.EndProgram();
  if (!config_.ending_key.empty() && key == config_.ending_key) {
    ended_by_key_ = true;
    outcome = Outcome::kDone;
    done = true;
    return Step::kReadKey;
  }
  const bool is_point = config_.allows_point && key == ".";
  if (config_.allows_point && !refused_char_.empty() && key == refused_char_) {
    ShowMessage(config_.wrong_key_message, config_.wrong_key_row, config_.wrong_key_column);
    return Step::kReadKey;
  }
  if (keys::IsDigit(key) || is_point) {
    if (is_point) refused_char_ = ".";
    state_.one_char_fix = OneCharFixFlag::kNone;
    last_char_ = key;
    state_.char_typed = true;
    cells_.Accept(rt, config_.place, key);
    return Step::kNextCell;
  }
  if (const int k = ExternalProgramNumber(key)) {
    if (host_.RunExternalProgramFromField(k)) {
      state_.entry_return = config_.own_code;
      Leave();
      outcome = Outcome::kExternalProgram;
      done = true;
    }
    return Step::kReadKey;
  }
  if (key == kStrayClick) {
    if (cells_.counter == 1 || state_.one_char_fix == OneCharFixFlag::kArmed) {
      rt.SetColor(host_.NormalTextColour());
      CursorToUnitsCell();
    }
    return Step::kReadKey;
  }
  ShowMessage(config_.wrong_key_message, config_.wrong_key_row, config_.wrong_key_column);
  return Step::kReadKey;
}

DigitCellField::Step DigitCellField::Finish(Outcome& outcome, bool& done) {
  --cells_.counter;
  value_ = StrToNumber(cells_.history().Joined(cells_.counter));
  std::optional<FieldRefusal> refusal;
  if (config_.check) refusal = config_.check(value_);
  if (!refusal) {
    Leave();
    outcome = Outcome::kDone;
    done = true;
    return Step::kFinish;
  }
  Runtime& rt = host_.runtime();
  if (refusal->marks_field_message) state_.field_message = true;
  rt.Beep();
  rt.Beep();
  rt.SetColor(kColourError);
  rt.SetCursor(refusal->row, refusal->column, 0);
  rt.PrintStrEnd(refusal->message);
  rt.SetColor(host_.NormalTextColour());
  switch (refusal->restart) {
    case FieldRefusal::Restart::kRedrawLayout:
      if (config_.draw_layout) config_.draw_layout();
      return Step::kStart;
    case FieldRefusal::Restart::kStartAfresh:
      refused_char_.clear();
      return Step::kStart;
    case FieldRefusal::Restart::kRetypeClearedRow:
      // The window as the field's key handling leaves it after every key.
      ClearTextRows(rt, config_.place.row, config_.place.row, 3, 24);
      state_.one_char_fix = OneCharFixFlag::kNone;
      CursorToUnitsCell();
      [[fallthrough]];
    case FieldRefusal::Restart::kRetypeKeepScreen:
      cells_.counter = 0;
      state_.char_typed = false;
      cells_.fix_pending = false;
      return Step::kNextCell;
  }
  return Step::kStart;
}

void DigitCellField::ShowMessage(const Text& message, int row, int column) {
  Runtime& rt = host_.runtime();
  rt.Beep();
  rt.Beep();
  state_.field_message = true;
  rt.SetColor(kColourError);
  rt.SetCursor(row, column, 0);
  rt.PrintStrEnd(message);
  rt.SetColor(host_.NormalTextColour());
  CursorToUnitsCell();
}

void DigitCellField::Leave() {
  if (config_.on_leave) config_.on_leave();
}

// ---- The standard fields ----

void ShowValueRightAligned(Runtime& rt, int row, int units_column, double value) {
  const Text text = StrFromDouble(value);
  rt.SetCursor(row, units_column + 2 - 2 * CharCount(text));
  rt.PrintStr(ToFullWidth(text));
}

void ClearTextRows(Runtime& rt, int top, int bottom, int window_top, int window_bottom) {
  rt.SetTextWindow(top, bottom);
  rt.ClearScreen(2);
  rt.SetTextWindow(window_top, window_bottom);
}

DigitCellFieldConfig AmountFieldConfig(Runtime& rt, int row, std::function<void()> draw_layout) {
  DigitCellFieldConfig c;
  c.place = {row, 50};
  c.cells = 10;
  c.first_cell_code = LegendCode::kKIN;
  c.own_code = EntryReturnCode::kKI;
  c.draw_layout = std::move(draw_layout);
  c.clear_for_start = [&rt, row] { ClearTextRows(rt, row, row, 2, 23); };
  c.check = [](double v) -> std::optional<FieldRefusal> {
    if (v != 0) return std::nullopt;
    return FieldRefusal{SJ("金額を入力して下さい。"), 19, 20, true,
                        FieldRefusal::Restart::kRedrawLayout};
  };
  return c;
}

DigitCellFieldConfig RateFieldConfig(Runtime& rt, int row,
                                     std::function<void()> show_before_resume) {
  DigitCellFieldConfig c;
  c.place = {row, 50};
  c.cells = 6;
  c.allows_point = true;
  c.first_cell_code = LegendCode::kRIRI;
  c.own_code = EntryReturnCode::kRI;
  c.show_before_resume = std::move(show_before_resume);
  c.clear_for_start = [&rt, row] { ClearTextRows(rt, row, 18, 2, 23); };
  // ClearMessageLine.
  c.on_leave = [&rt] { ClearTextRows(rt, 21, 21, 5, 22); };
  c.check = [](double v) -> std::optional<FieldRefusal> {
    if (!(v > 200)) return std::nullopt;
    return FieldRefusal{SJ("利率が２００％超過です。"), 19, 40, false,
                        FieldRefusal::Restart::kStartAfresh};
  };
  return c;
}

DigitCellFieldConfig PeriodFieldConfig(Runtime& rt, int row,
                                       std::function<void()> show_before_resume) {
  DigitCellFieldConfig c;
  c.place = {row, 50};
  c.cells = 3;
  c.first_cell_code = LegendCode::kKIK;
  c.own_code = EntryReturnCode::kKN;
  c.show_before_resume = std::move(show_before_resume);
  c.clear_for_start = [&rt, row] { ClearTextRows(rt, row, 24, row, 24); };
  c.check = [](double v) -> std::optional<FieldRefusal> {
    if (v != 0) return std::nullopt;
    return FieldRefusal{SJ("期間を入力して下さい。"), 19, 20, true,
                        FieldRefusal::Restart::kRetypeKeepScreen};
  };
  return c;
}

}  // namespace sirvel::frame
