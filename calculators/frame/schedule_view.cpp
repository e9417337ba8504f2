/*
 * Shows a calculator's repayment schedule page by page, asks for a range of rows to print and
 * sends rows to the printer. Show is the way in: it stores the row source and the counts derived
 * from it, which the paging, legends, range dialog and printing all read, so none of them works
 * before it. It then loops over legend, key and page change, and leaves by a value for the caller
 * or by ending the program. Print requests run inside that loop, and their PrintResult tells it
 * whether to keep the page, start again or hand control back.
 */
#include "calculators/frame/schedule_view.h"

#include "calculators/frame/key_legend.h"
#include "calculators/frame/printer_question.h"
#include "calculators/frame/return_to_menu.h"
#include "platform/io/keyboard.h"

namespace sirvel::frame {

namespace {

// ShowRows puts a full page on text rows 4 to 21, which leaves row 24 free for the printer prompt.
// The literals 17, 19, 35, 36 and 54 further down follow from this number and must change with it.
constexpr int kPageRows = 18;
// Thirteen characters wide, so amounts that fit stay in their columns and a full page can
// overwrite another without leftovers.
const char* const kAmountPicture = "#,###,###,###";

void FillBar(Runtime& rt) {
  rt.LineDraw(0, 350, 639, 399, 1, LineKind::kFilled);
}

}  // namespace

// The order of drawing counts: the background fill covers everything from y 19 down, so the panel
// and then its edges have to come after it.
void DrawScheduleFrame(Runtime& rt) {
  ClearTextRows(rt, 4, 24, 4, 24);
  rt.LineDraw(0, 19, 639, 399, 1, LineKind::kFilled);
  rt.LineDraw(8, 25, 630, 340, 9, LineKind::kFilled);
  rt.LineDraw(8, 24, 630, 24, 6);
  rt.LineDraw(9, 340, 630, 340, 6);
  rt.LineDraw(8, 24, 8, 340, 7);
  rt.LineDraw(631, 24, 631, 340, 7);
  rt.SetTextWindow(2, 25);
}

// Only the texts are taken over. The run time, graph, readers, labels and entry state are held by
// reference and must outlive the view.
ScheduleView::ScheduleView(Runtime& rt, kit::Graph& graph, LargeKeyReaders& readers,
                           const std::array<Text, config::kExtProgramCount>& labels,
                           EntryState& entry, ScheduleTexts texts, int max_rows)
    : rt_(rt),
      graph_(graph),
      readers_(readers),
      labels_(labels),
      entry_(entry),
      texts_(std::move(texts)),
      max_rows_(max_rows) {}

// k counts from 1 and needs rows_, which Show sets. Screen and printer share this text, so a
// change of its width affects both column headers.
Text ScheduleView::RowText(int k) const {
  Text t = SJ("第　");
  if (k == 1) {
    t += SJ("   1回");
  } else {
    t += FormatPicture("####", k) + SJ("回");
  }
  // Amounts hands over four figures, of which the first AmountColumns() are used; a count above 4
  // would read past the array.
  const std::array<double, 4> amounts = rows_->Amounts(k);
  for (int c = 0; c < rows_->AmountColumns(); ++c) t += FormatPicture(kAmountPicture, amounts[c]);
  return t;
}

void ScheduleView::DrawHeader() {
  DrawScheduleFrame(rt_);
  rt_.SetCursor(3, 5);
  rt_.SetColor(6);
  rt_.PrintStrEnd(texts_.screen_header);
  rt_.SetTextWindow(3, 25);
}

void ScheduleView::ShowRows(int first, int last) {
  rt_.SetColor(7);
  for (int k = first; k <= last; ++k) {
    rt_.SetCursor(4 + k - first, 5);
    rt_.PrintStrEnd(texts_.screen_row_indent + RowText(k));
  }
}

void ScheduleView::ClearPageRows() {
  ClearTextRows(rt_, 4, 25, 3, 25);
}

// The row count decides where one state has two legends. On the first page, up to 36 rows means
// just one more page; on a middle page, up to 54 rows means it is the only one between first and
// last.
LegendCode ScheduleView::CodeOf(PageState state) const {
  switch (state) {
    case PageState::kA:
      return LegendCode::kLON1;
    case PageState::kB:
      return n_ <= 36 ? LegendCode::kLON2 : LegendCode::kLON4;
    case PageState::kD:
      return LegendCode::kLON3;
    case PageState::kE:
      return n_ <= 54 ? LegendCode::kLON8 : LegendCode::kLON6;
    case PageState::kF:
      return LegendCode::kLON7;
  }
  return LegendCode::kLON1;
}

ScheduleView::Exit ScheduleView::Show(const ScheduleRows& rows) {
  // Only the address is kept, so `rows` must live until Show returns.
  rows_ = &rows;
  n_ = rows.RowCount();
  full_pages_ = n_ / kPageRows;
  // The remainder is 0 when the last page is full, and that decides where the last page starts.
  // With 50 rows, 2 pages are full and 14 rows are left, giving 18 * 2 + 1 = 37; with 54 rows
  // nothing is left, giving 54 - 17 = 37.
  last_page_rows_ = n_ % kPageRows;
  // The first row of the last page.
  const int last_page_first = last_page_rows_ != 0 ? kPageRows * full_pages_ + 1 : n_ - 17;

  bool afresh = true;
  Page page;
  while (true) {
    // Taken on entry and after a print request that spoilt the view; the page shown before is
    // forgotten. 18 rows fit on one page in state kA, while 19 rows start in kB with rows 1 to 18.
    if (afresh) {
      afresh = false;
      DrawHeader();
      page = n_ < 19 ? Page{PageState::kA, 1, n_} : Page{PageState::kB, 1, kPageRows};
      ShowRows(page.first, page.last);
    }
    // Drawn again before every key, because the legend depends on the page state and printing puts
    // up one of its own.
    const LegendCode code = CodeOf(page.state);
    DrawKeyLegend(rt_, graph_, labels_, code);
    int position = 0;
    const Text key = readers_.ReadScheduleKey(position, code);

    if (key == keys::kEsc) {
      entry_.entry_return = EntryReturnCode::kMenu;
      if (escape_clearing_ == EscapeClearing::kTextWindow) {
        rt_.ClearScreen(2);
      } else if (page.state != PageState::kB) {
        rt_.ClearScreen();
      }
      ReturnToMenu(rt_);
    }
    if (key == keys::kRollUp) {
      if (clear_screen_on_leave_ && page.state == PageState::kA) rt_.ClearScreen();
      return Exit::kResults;
    }
    // EndProgram does not come back, so f10 never reaches the paging below.
    if (key == keys::kF10) rt_.EndProgram();
    if (key == keys::kF6 || key == keys::kF7) {
      const PrintMode mode = key == keys::kF6 ? PrintMode::kAll : PrintMode::kRange;
      switch (SelectPrintRange(mode)) {
        case PrintResult::kRecompute:
          return Exit::kRecompute;
        case PrintResult::kAfresh:
          afresh = true;
          break;
        case PrintResult::kBackToPage:
          // The prompts of print-all leave the schedule rows standing, so on one of several pages
          // it is enough to wipe the prompt's row. A single page, or the first-page setting, takes
          // the full redraw instead.
          if (page.state == PageState::kA || first_page_after_print_) {
            afresh = true;
          } else {
            ClearTextRows(rt_, 24, page.state == PageState::kB ? 25 : 24, 3, 25);
          }
          break;
      }
      continue;
    }

    // Paging.
    Page next = page;
    bool clear_first = true;
    if (key == keys::kDown) {
      if (page.state == PageState::kB) {
        if (n_ <= 36) {
          // The second of two pages can be short: with 30 rows it holds 19 to 30. The old rows
          // must go first, or rows 13 to 18 would stay below it.
          ClearPageRows();
          DrawScheduleFrame(rt_);
          next = {PageState::kD, 19, n_};
          clear_first = false;
        } else {
          // The second page is written over the first.
          next = {PageState::kE, 19, 36};
          clear_first = false;
        }
      } else if (page.state == PageState::kE) {
        // Two tests, because full_pages_ counts a full last page too. With 54 rows it is 3, so
        // page 19 to 36 fails the test against 54, and the first test, 36 == 54 - 18, leads to the
        // last page, 37 to 54. With 50 rows the second test holds, 36 == 18 * 2, and 37 to 50
        // follow.
        const bool before_full_last = last_page_rows_ == 0 && page.last == n_ - 18;
        if (before_full_last || page.last == kPageRows * full_pages_) {
          next = {PageState::kF, last_page_first, n_};
        } else {
          next = {PageState::kE, page.last + 1, page.last + kPageRows};
        }
      }
    } else if (key == keys::kUp) {
      if (page.state == PageState::kD) {
        next = {PageState::kB, 1, kPageRows};
      } else if (page.state == PageState::kE) {
        // A page ending at 36 is the second, so the step back is to the first page, whose state kB
        // has its own legend. From rows 55 to 72 it leads to 37 to 54, still in kE.
        next = page.last == 36 ? Page{PageState::kB, 1, kPageRows}
                               : Page{PageState::kE, page.first - kPageRows, page.first - 1};
      } else if (page.state == PageState::kF) {
        // The last page but one: 18 * 1 + 1 = 19 with 50 rows and 54 - 35 = 19 with 54 rows, so 19
        // to 36 in both cases.
        const int first = last_page_rows_ == 0 ? n_ - 35 : kPageRows * (full_pages_ - 1) + 1;
        next = {PageState::kE, first, first + kPageRows - 1};
      }
    } else if (key == keys::kRight) {
      if (page.state == PageState::kB || page.state == PageState::kE) {
        next = {PageState::kF, last_page_first, n_};
      }
    } else if (key == keys::kLeft) {
      if (page.state == PageState::kE || page.state == PageState::kF) {
        next = {PageState::kB, 1, kPageRows};
      }
    }
    // A key that means nothing on this page leaves `next` as it was, and only the legend is drawn
    // again.
    if (next.state == page.state && next.first == page.first) continue;
    if (clear_first) ClearPageRows();
    page = next;
    ShowRows(page.first, page.last);
  }
}

ScheduleView::PrintResult ScheduleView::SelectPrintRange(PrintMode mode) {
  if (mode == PrintMode::kAll) return PrintSchedule(PrintMode::kAll, 1, n_);
  return RunRangeDialog();
}

// Works as a state machine that passes twice from kStepStart to kCheck, first for the starting row
// and then, with last_step set, for the ending row; kConfirm asks before anything is printed.
// While a key is read, the counter is the number of the cell to be filled, 1 to 4. The dialog
// wipes the view, so it never returns kBackToPage.
ScheduleView::PrintResult ScheduleView::RunRangeDialog() {
  enum class Step { kDialogStart, kPanel, kStepStart, kAsk, kNextCell, kRead, kCheck, kConfirm };
  ClearTextRows(rt_, 3, 25, 3, 25);
  rt_.SetViewport(0, 0, 639, 399);
  FillBar(rt_);

  bool message_shown = false;  // the dialog's FieldMessageFlag
  bool last_step = false;      // the step being entered: first row, then last row
  bool typed = false;          // a digit has been typed in this step
  bool last_is_e = false;
  double first_row = 0, last_row = 0;
  Step step = Step::kDialogStart;
  const auto place = [&] { return CellPlace{last_step ? 10 : 8, 58}; };

  while (true) {
    switch (step) {
      case Step::kDialogStart:
        DrawKeyLegend(rt_, graph_, labels_, LegendCode::kLON9);
        message_shown = false;
        last_step = false;
        typed = false;
        step = Step::kPanel;
        break;
      case Step::kPanel:
        rt_.LineDraw(10, 140, 630, 330, 9, LineKind::kFilled);
        ClearTextRows(rt_, 3, 19, 3, 23);
        rt_.SetColor(6);
        rt_.SetCursor(6, 20);
        rt_.PrintStr(SJ("印刷範囲を指定して下さい。"));
        rt_.SetColor(2);
        rt_.PrintStrEnd(SJ("（最終行数＝Ｅ）"));
        step = Step::kStepStart;
        break;
      case Step::kStepStart:
        range_cells_.fix_pending = false;
        // The first step must not reset the message flag here: after a refusal it comes back
        // through kPanel with the message still on row 20, and the flag makes the next digit clear
        // it.
        if (last_step) {
          message_shown = false;
          typed = false;
        }
        step = Step::kAsk;
        break;
      case Step::kAsk: {
        range_cells_.counter = 0;
        rt_.SetColor(2);
        const int row = last_step ? 10 : 8;
        rt_.SetCursor(row, 20);
        rt_.PrintStrEnd(last_step ? SJ("印刷終了行（返済回数）は？")
                                  : SJ("印刷開始行（返済回数）は？"));
        const int y = last_step ? 144 : 112;
        rt_.LineDraw(376, y, 472, y + 16, 2, LineKind::kOutline);
        rt_.SetColor(7);
        rt_.SetCursor(row, 58, 1, 0, 15);
        step = Step::kNextCell;
        break;
      }
      case Step::kNextCell:
        // A count of 5 means that all four cells are filled, so the number is checked without
        // waiting for RET.
        ++range_cells_.counter;
        step = range_cells_.counter == 5 ? Step::kCheck : Step::kRead;
        break;
      case Step::kRead: {
        int position = range_cells_.counter == 1 ? 1 : 0;
        const Text key =
            readers_.ReadScheduleKey(position, last_step ? LegendCode::kLON10 : LegendCode::kLON9);
        rt_.HideCursor();
        const CellPlace at = place();
        if (last_step && (key == "E" || key == "e")) {
          // E needs no kCheck: it stands for the row count itself, and first_row has already been
          // held to at most n_.
          last_row = n_;
          last_is_e = true;
          ClearTextRows(rt_, 20, 20, 3, 23);
          rt_.SetCursor(10, 58);
          rt_.PrintStr(SJ("Ｅ"));
          step = Step::kConfirm;
        } else if (key == keys::kSpace) {
          rt_.SetCursor(at.row, at.units_column, 1, 0, 15);
          // A correction is marked only when there is a digit to correct. The step stays kRead, so
          // the counter does not move.
          if (typed) range_cells_.fix_pending = true;
        } else if (key == keys::kBs) {
          if (last_step) {
            ClearTextRows(rt_, 10, 10, 3, 23);
            step = Step::kStepStart;
          } else {
            step = Step::kDialogStart;
          }
        } else if (key == keys::kRet && range_cells_.counter > 1) {
          // RET counts from the second cell on. In an empty field it ends in the beep below, so
          // kCheck has at least one digit to read.
          step = Step::kCheck;
        } else if (keys::IsDigit(key)) {
          if (message_shown) {
            message_shown = false;
            ClearTextRows(rt_, 20, 20, 3, 23);
          }
          range_cells_.Accept(rt_, at, key);
          typed = true;
          step = Step::kNextCell;
        } else if (key == keys::kRollUp) {
          return PrintResult::kAfresh;
        } else if (key == keys::kF10) {
          rt_.EndProgram();
        } else {
          rt_.Beep();
          rt_.Beep();
          message_shown = true;
          rt_.SetCursor(20, 40);
          rt_.SetColor(kColourError);
          rt_.PrintStrEnd(SJ("数字を入れて下さい。"));
          rt_.SetColor(7);
        }
        break;
      }
      case Step::kCheck: {
        // The counter stands one past the last digit. After 1, 2 and RET it is 3 and drops to 2,
        // and two cells are joined to 12; after a fourth digit it drops from 5 to 4.
        --range_cells_.counter;
        const double v = StrToNumber(range_cells_.history().Joined(range_cells_.counter));
        // An ending row equal to the starting row is allowed and prints a single row. With 120
        // rows and a start at 10, an end of 9 or 121 is refused.
        const bool refused = v < 1 || v > n_ || v > max_rows_ || (last_step && v < first_row);
        if (refused) {
          rt_.Beep();
          rt_.Beep();
          message_shown = true;
          rt_.SetColor(kColourError);
          rt_.SetCursor(20, 15);
          rt_.PrintStrEnd(SJ("指定範囲が相違しています。"));
          rt_.SetColor(7);
          typed = false;
          range_cells_.fix_pending = false;
          if (last_step) {
            ClearTextRows(rt_, 10, 10, 3, 23);
            // kStepStart would reset message_shown, and the refusal would then stay on row 20 past
            // the next digit.
            step = Step::kAsk;
          } else {
            step = Step::kPanel;
          }
        } else if (!last_step) {
          first_row = v;
          last_step = true;
          last_is_e = false;
          step = Step::kStepStart;
        } else {
          last_row = v;
          last_is_e = false;
          step = Step::kConfirm;
        }
        break;
      }
      case Step::kConfirm: {
        rt_.SetColor(7);
        rt_.SetCursor(15, 26);
        rt_.PrintStr(SJ("印刷開始行＝"));
        rt_.PrintDouble(first_row);
        rt_.PrintStrEnd(SJ("行"));
        rt_.SetCursor(17, 26);
        if (last_is_e) {
          rt_.PrintStr(SJ("印刷終了行＝Ｅ（"));
          rt_.PrintDouble(last_row);
          rt_.PrintStrEnd(SJ("行）"));
        } else {
          rt_.PrintStr(SJ("印刷終了行＝"));
          rt_.PrintDouble(last_row);
          rt_.PrintStrEnd(SJ("行"));
        }
        ClearTextRows(rt_, 23, 24, 3, 25);
        rt_.SetColor(3);
        rt_.SetCursor(19, 20);
        rt_.PrintStrEnd(SJ("これで良いですか　YES:RET Key , No:SPACE Key"));
        FillBar(rt_);
        const Text answer = readers_.AskYesNo(graph_, LegendCode::kLON9);
        FillBar(rt_);
        // SPACE drops both rows and asks from the first again; any other answer prints.
        if (answer == keys::kSpace) {
          step = Step::kDialogStart;
          break;
        }
        rt_.SetTextWindow(3, 25);
        const PrintResult printed = PrintSchedule(PrintMode::kRange, static_cast<int>(first_row),
                                                  static_cast<int>(last_row));
        // The page is gone from the screen, so a printout that ended or was declined becomes
        // kAfresh. Only a stop at a pause is passed on unchanged.
        return printed == PrintResult::kRecompute ? PrintResult::kRecompute : PrintResult::kAfresh;
      }
    }
  }
}

// SPACE gives kAfresh at the prompt but kRecompute at a pause; other ways of returning give
// kBackToPage, whether or not anything was printed. ESC and f10 do not return at all.
ScheduleView::PrintResult ScheduleView::PrintSchedule(PrintMode mode, int first, int last) {
  const Text printing = SJ("         印刷中                       ");
  AskPrinterReady(rt_, 24);
  DrawKeyLegend(rt_, graph_, labels_, LegendCode::kSEP2);
  const Text key = readers_.ReadInputKey(LegendCode::kSEP2);
  if (key == keys::kEsc) {
    if (clear_screen_on_leave_) rt_.ClearScreen();
    ReturnToMenu(rt_, entry_);
  }
  if (key == keys::kSpace) return PrintResult::kAfresh;
  if (key == keys::kF10) rt_.EndProgram();
  if (key != keys::kRet) return PrintResult::kBackToPage;

  rt_.SetTextWindow(2, 25);
  rt_.SetColor(kColourPrompt);
  rt_.SetCursor(24, 26);
  rt_.PrintStrEnd(printing);
  PrintChannel& printer = rt_.PrinterSelect();
  printer.PrintStrEnd(texts_.print_title);
  printer.PrintStrEnd();
  printer.PrintStrEnd(texts_.print_header);
  if (mode == PrintMode::kAll) {
    first = 1;
    last = n_;
  }
  // Row 1 goes out ahead of the loop and is not counted, which shifts the pauses below.
  if (first == 1) {
    printer.PrintStrEnd(RowText(1));
    if (last == 1) return PrintResult::kBackToPage;
  }

  // PrintScheduleRows with its pauses.
  const int loop_first = first == 1 ? 2 : first;
  int count = 0;
  int pause = 1;
  for (int i = loop_first; i <= last; ++i) {
    printer.PrintStrEnd(RowText(i));
    ++count;
    // The first stop raises `pause` to 2, so stops come at counts 39, 80, 120 and so on. A
    // printout from row 1 loops from row 2 and stops after rows 40, 81 and 121; one from row 5
    // stops after rows 43, 84 and 124.
    if (count == 39 || (count > 40 && count == 40 * pause)) {
      // PrintPause.
      ++pause;
      rt_.Beep();
      rt_.SetColor(kColourPrintPause);
      rt_.SetCursor(24, 5);
      rt_.PrintStr(SJ("継続して印刷して良いですか？  残りの行数（回数）は"));
      rt_.PrintDouble(last - i);
      rt_.PrintStrEnd(SJ("（行）"));
      const Text answer = readers_.ReadInputKey(LegendCode::kSEP2);
      if (answer == keys::kEsc) {
        if (clear_screen_on_leave_) rt_.ClearScreen();
        ReturnToMenu(rt_, entry_);
      }
      if (answer == keys::kSpace) return PrintResult::kRecompute;
      if (answer == keys::kF10) rt_.EndProgram();
      // RET sets the next rows apart with an empty line and the column header; a key not handled
      // here goes on with the bare rows.
      if (answer == keys::kRet) {
        rt_.SetColor(kColourPrompt);
        rt_.SetCursor(24, 26);
        rt_.PrintStrEnd(printing);
        printer.PrintStrEnd();
        printer.PrintStrEnd(texts_.print_header);
      }
    }
  }
  return PrintResult::kBackToPage;
}

}  // namespace sirvel::frame
