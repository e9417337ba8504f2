#pragma once
// The paged schedule view of the large frame (18 rows a page), its print-range dialog and the
// printing of its rows with the pauses that let the user go on or stop.
#include <array>
#include <utility>

#include "calculators/figures/schedule_table.h"
#include "calculators/frame/digit_cell_field.h"
#include "calculators/frame/key_readers.h"
#include "calculators/frame/state_texts.h"
#include "config/records.h"
#include "kit/graph.h"
#include "platform/runtime.h"

namespace sirvel::frame {

// A calculator's texts of its schedule (Shift-JIS).
struct ScheduleTexts {
  Text screen_header;  // row 3 of the view
  Text print_title;    // the printout's first line
  Text print_header;   // the printout's column header
  // Stands before every row on the screen, not on paper.
  Text screen_row_indent{};
};

// The panel of the schedule view: rows 4 to 24 cleared, background and panel, text window
// rows 2 to 25.
void DrawScheduleFrame(Runtime& rt);

class ScheduleView {
 public:
  enum class Exit {
    kResults,    // the roll key: back to the results screen
    kRecompute,  // a printout stopped at a pause: the schedule is computed and shown afresh
  };

  // `max_rows` is the table capacity, the largest row number the range dialog takes.
  ScheduleView(Runtime& rt, kit::Graph& graph, LargeKeyReaders& readers,
               const std::array<Text, config::kExtProgramCount>& labels, EntryState& entry,
               ScheduleTexts texts, int max_rows);

  // Shows `rows` from its first page until the user leaves (ESC goes to the menu and f10
  // ends the program from within).
  Exit Show(const ScheduleRows& rows);
  // With `on`, every finished printout and a printer prompt left without printing show the
  // view again from its first page, not the page on which printing was asked for.
  void set_first_page_after_print(bool on) { first_page_after_print_ = on; }
  // The header and titles of the next Show.
  void set_texts(ScheduleTexts texts) { texts_ = std::move(texts); }
  // What ESC clears before the menu starts.
  enum class EscapeClearing {
    kScreenBeyondFirstPage,  // the whole screen, except on the first of several pages
    kTextWindow,             // the text rows on every page; the graphics stay
  };
  void set_escape_clearing(EscapeClearing clearing) { escape_clearing_ = clearing; }
  // With `on`, the whole screen is also cleared before the roll key leaves a schedule of one
  // page and before ESC at the printer prompt or at a print pause goes to the menu.
  void set_clear_screen_on_leave(bool on) { clear_screen_on_leave_ = on; }

  // What a print request comes back with.
  enum class PrintResult {
    kBackToPage,  // print-all ended or its prompt was left: the same page again
    kAfresh,      // the view starts again at its first page
    kRecompute,   // stopped at a pause
  };
  enum class PrintMode { kAll, kRange };  // PrintMode "A" and "B"

 private:
  enum class PageState { kA, kB, kD, kE, kF };  // SchedulePageState
  struct Page {
    PageState state = PageState::kA;
    int first = 1;  // rows first to last are shown
    int last = 1;
  };

  void DrawHeader();
  void ShowRows(int first, int last);
  LegendCode CodeOf(PageState state) const;
  void ClearPageRows();
  PrintResult SelectPrintRange(PrintMode mode);
  PrintResult RunRangeDialog();
  PrintResult PrintSchedule(PrintMode mode, int first, int last);
  Text RowText(int k) const;

  Runtime& rt_;
  kit::Graph& graph_;
  LargeKeyReaders& readers_;
  const std::array<Text, config::kExtProgramCount>& labels_;
  EntryState& entry_;
  ScheduleTexts texts_;
  int max_rows_;
  const ScheduleRows* rows_ = nullptr;
  int n_ = 0;
  int full_pages_ = 0;
  int last_page_rows_ = 0;
  bool first_page_after_print_ = false;
  EscapeClearing escape_clearing_ = EscapeClearing::kScreenBeyondFirstPage;
  bool clear_screen_on_leave_ = false;
  // The print-range dialog's number field.
  DigitCells range_cells_{4};
};

}  // namespace sirvel::frame
