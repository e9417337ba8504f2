#pragma once
// The digit-cell entry field: characters typed one at a time enter the rightmost cell (the
// units cell) in full width and the ones typed before move one cell, two text columns, to the
// left. RET (after at least one character) or the last cell ends the field; Space arms a
// one-character correction (the next character replaces the last one); BS empties the field.
// The field remembers what its cells showed after every accepted character, so that it can
// come back exactly as it was after an external program restarted the calculator.
//
// One class serves every such field of every calculator: the amount, rate and period fields
// and their variants are configurations of it (DigitCellFieldConfig); the makers at the end of
// this header give the three standard ones.
#include <functional>
#include <optional>
#include <vector>

#include "calculators/frame/state_texts.h"
#include "platform/runtime.h"

namespace sirvel::frame {

// What the entry fields of one program share. Like every variable of a calculator it lives as
// long as the program and survives the restart after an external program.
struct EntryState {
  EntryReturnCode entry_return = EntryReturnCode::kNone;
  OneCharFixFlag one_char_fix = OneCharFixFlag::kNone;
  bool char_typed = false;     // CharTypedFlag: false "A" (field (re)started), true "B"
  bool field_message = false;  // FieldMessageFlag: an input-error message has been shown
};

// The cells of one field and what they showed after each accepted character: row k holds the
// cells after k accepted characters (row 0 is always empty); cell 1 is the units cell.
class CellHistory {
 public:
  explicit CellHistory(int cells);
  int cells() const { return cells_; }
  // Empties rows 1 and up.
  void Clear();
  const Text& At(int row, int cell) const;
  void Set(int row, int cell, const Text& ch);
  // The cells of `row` joined from the leftmost down to the units cell.
  Text Joined(int row) const;

 private:
  int cells_;
  std::vector<std::vector<Text>> rows_;
};

// Where the cells of a field stand: cell k at column units_column + 2 - 2k of `row`.
struct CellPlace {
  int row = 6;
  int units_column = 50;
  int ColumnOf(int cell) const { return units_column + 2 - 2 * cell; }
};

// The cell mechanics shared by the entry fields and the print-range dialog: the counter of
// the cell being read, the pending correction, and the entering of a character.
class DigitCells {
 public:
  explicit DigitCells(int cells) : history_(cells) {}
  int cells() const { return history_.cells(); }
  CellHistory& history() { return history_; }
  const CellHistory& history() const { return history_; }

  // CellCounter: the number of the cell being read (characters accepted so far plus one).
  int counter = 0;
  bool fix_pending = false;  // FixPendingFlag "1": Space armed a correction after a character

  // Empties the history and the correction and sets the counter to 0.
  void Reset();
  // Takes `ch` into the units cell of row `counter` (row counter - 1 after Space: the
  // character replaces the last one), moves the earlier characters one cell to the left and
  // shows them; the cursor is hidden from the second cell on. The counter is not advanced.
  void Accept(Runtime& rt, const CellPlace& place, const Text& ch);
  // Shows the cells of a history row (cell 1 on the units cell, the others with the cursor
  // hidden); an empty cell leaves the screen as it is.
  void Show(Runtime& rt, const CellPlace& place, int row) const;

 private:
  CellHistory history_;
};

// The screen that a field belongs to: its key reader, the normal text colour and the
// external programs. The large and the small frame each provide one.
class FieldHost {
 public:
  virtual ~FieldHost() = default;
  virtual Runtime& runtime() = 0;
  // CalcColour item 12, the colour code of normal text.
  virtual int NormalTextColour() const = 0;
  // Waits for the next key or click on the bar drawn for `code` and returns its key text.
  virtual Text ReadInputKey(int position, LegendCode code) = 0;
  // f.k pressed in a field. Returns true when the external program ran (the field then
  // returns with its code so that the calculator restarts), false when nothing ran (the slot
  // is empty and its message is shown; the field reads the next key in the same cell).
  virtual bool RunExternalProgramFromField(int k) = 0;
};

// What a finished value may be refused for, and how the field then starts again.
struct FieldRefusal {
  enum class Restart {
    kRedrawLayout,      // the layout is drawn again (rows not cleared), the field starts empty
    kStartAfresh,       // the field's rows are cleared and it starts empty
    kRetypeKeepScreen,  // the counter goes back to the first cell; the screen stays as it is
    // The typed characters vanish from the field's row, a correction under way ends, and the
    // cursor waits on the units cell for the first character again.
    kRetypeClearedRow,
  };
  Text message;  // Shift-JIS
  int row = 19;
  int column = 20;
  bool marks_field_message = false;  // sets FieldMessageFlag
  Restart restart = Restart::kStartAfresh;
};

struct DigitCellFieldConfig {
  CellPlace place;
  int cells = 10;
  bool allows_point = false;  // one decimal point may stand among the characters (rate)
  // The code handed to the key reader while the first cell is read (kNone: the field's bar).
  LegendCode first_cell_code = LegendCode::kNone;
  // EntryReturnCode after an external program ran from this field; entering the field with
  // this code resumes it, entering it with any other field's code passes it by.
  EntryReturnCode own_code = EntryReturnCode::kKI;
  // The large frame's fields clear the message row after every key (text window then rows
  // 3 to 24); the small frame's key reader does that itself.
  bool clears_message_row_after_key = true;
  // The small frame's fields run ESC through on_leave before they return.
  bool escape_through_leave = false;
  // The wrong-key message and its place.
  Text wrong_key_message = SJ("数字を入れて下さい。");
  int wrong_key_row = 19;
  int wrong_key_column = 40;

  // Drawn at every entry into the field and after a kRedrawLayout refusal (the amount field
  // draws the whole input panel). May be empty.
  std::function<void()> draw_layout;
  // Clears the field's rows when it starts afresh (entry, BS, a kStartAfresh refusal). Leaves
  // the text window as the field needs it.
  std::function<void()> clear_for_start;
  // On a resume, shows the values of the fields before this one. May be empty.
  std::function<void()> show_before_resume;
  // Runs whenever the field returns to its caller, ESC excepted (the rate field's
  // ClearMessageLine). May be empty.
  std::function<void()> on_leave;
  // Tests the finished value. May be empty (every value is taken).
  std::function<std::optional<FieldRefusal>(double value)> check;
  // A key that ends the input at once, whatever has been typed, without a value (the "=" of
  // the variable-rate input's later rates). Empty: no such key. Run() then returns kDone
  // with ended_by_key() true.
  Text ending_key;
};

class DigitCellField {
 public:
  enum class Outcome {
    kDone,             // the value is set; EntryReturnCode empty
    kExternalProgram,  // an external program ran; EntryReturnCode is the field's code
    kPassedBy,         // entered with a later field's code: nothing read, the value kept
    kMenu,             // ESC: EntryReturnCode "A"; the caller goes back to the menu
  };

  DigitCellField(FieldHost& host, EntryState& state, DigitCellFieldConfig config);

  // Runs the field (f10 ends the program from within it).
  Outcome Run();

  double value() const { return value_; }
  // The last Run() ended on the config's ending_key: nothing was taken.
  bool ended_by_key() const { return ended_by_key_; }
  const DigitCellFieldConfig& config() const { return config_; }

  // Places the cursor on the units cell, shown, block shape.
  void CursorToUnitsCell();

 private:
  enum class Step { kStart, kNextCell, kReadKey, kFinish, kResume };
  Step StartAfresh();
  Step Resume();
  Step ReadAndAct(Outcome& outcome, bool& done);
  Step Finish(Outcome& outcome, bool& done);
  void ShowMessage(const Text& message, int row, int column);
  void Leave();

  FieldHost& host_;
  EntryState& state_;
  DigitCellFieldConfig config_;
  DigitCells cells_;
  double value_ = 0;
  bool ended_by_key_ = false;
  Text refused_char_;
  Text last_char_;
};

// ---- The three standard fields of the frames ----

// Shows a value on `row` as its decimal text (leading blank included) in full width, ending
// on the units cell: how a resumed field shows the values of the fields before it.
void ShowValueRightAligned(Runtime& rt, int row, int units_column, double value);

// Clears text rows top to bottom (the window narrowed to them, cleared) and leaves the text
// window at window_top to window_bottom.
void ClearTextRows(Runtime& rt, int top, int bottom, int window_top, int window_bottom);

// The amount field (10 digit cells, 0 refused with "金額を入力して下さい。" and the layout
// redrawn). `draw_layout` draws the input panel; the field clears its own row at every start.
DigitCellFieldConfig AmountFieldConfig(Runtime& rt, int row, std::function<void()> draw_layout);
// The rate field (up to 6 characters with one point, above 200 refused with
// "利率が２００％超過です。"); `show_before_resume` shows the amount on a resume. The field
// clears rows row to 18 when it starts and leaves through ClearMessageLine.
DigitCellFieldConfig RateFieldConfig(Runtime& rt, int row,
                                     std::function<void()> show_before_resume);
// The period field (3 digit cells, 0 refused with "期間を入力して下さい。", the digits left on
// the screen); clears rows row to 24 when it starts.
DigitCellFieldConfig PeriodFieldConfig(Runtime& rt, int row,
                                       std::function<void()> show_before_resume);

}  // namespace sirvel::frame
