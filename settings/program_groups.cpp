#include "settings/program_groups.h"

#include <string>

#include "config/config_file.h"
#include "config/drawable_text.h"
#include "config/records.h"
#include "platform/io/keyboard.h"
#include "settings/group_save.h"

namespace sirvel::settings {

namespace {

constexpr int kLetterCol = 67;
constexpr int kNumberCol = 74;

int TextRowOf(int row) {
  return 2 * row + 4;
}

const Text& PageHeader(int page) {
  static const std::array<Text, 3> headers = {
      SJ(" Groppage 1/3     プ ロ グ ラ ム 名           ﾌｧｲﾙname  グループ　番号"),
      SJ(" Groppage 2/3     プ ロ グ ラ ム 名           ﾌｧｲﾙname  グループ　番号"),
      SJ(" Groppage 3/3     プ ロ グ ラ ム 名           ﾌｧｲﾙname  グループ　番号")};
  return headers[page - 1];
}

// The labels of the eight counts on row 23: the groups, "Z" and the total.
const Text& CountLabel(int k) {
  static const std::array<Text, 8> labels = {"A", "B", "C", "D", "E", "F", "Z", SJ("計")};
  return labels[k - 1];
}

}  // namespace

bool StoredTotalUsable(int16_t total) {
  return total >= 1 && total <= kCatalogueSize;
}

void ProgramGroupsScreen::Run() {
  Runtime& rt = kit_.rt;
  kit_.mouse.MouseHide();
  rt.ClearScreen();
  if (ConfigFilePresent(kit_)) {
    ReadFile();
  } else {
    LoadDefaults();
  }
  DrawScreen();
  const std::initializer_list<Text> keys = {keys::kDown,   keys::kUp,    keys::kRollDown,
                                            keys::kRollUp, keys::kSpace, keys::kHome,
                                            keys::kEsc,    keys::kF10};
  for (;;) {
    const Text k = WaitForKey(rt, keys);
    if (k == keys::kDown) {
      MoveTo(cell_ == Cells() ? 1 : cell_ + 1);
    } else if (k == keys::kUp) {
      MoveTo(cell_ == 1 ? Cells() : cell_ - 1);
    } else if (k == keys::kRollDown) {
      TurnTo(page_ == 3 ? 1 : page_ + 1);
    } else if (k == keys::kRollUp) {
      TurnTo(page_ == 1 ? 3 : page_ - 1);
    } else if (k == keys::kSpace) {
      if (cell_ % 2 == 1) {
        EditGroupCell();
      } else {
        EditNumberCell();
      }
    } else if (k == keys::kHome) {
      LoadDefaults();
      DrawScreen();
    } else if (k == keys::kEsc) {
      if (AskAndSave()) return;
    } else {
      rt.EndProgram();  // f.10: nothing is written
    }
  }
}

void ProgramGroupsScreen::ReadFile() {
  Runtime& rt = kit_.rt;
  int16_t total = 0;
  {
    config::ConfigReader file(rt);
    // Of record 28 only the total is taken: the counts are worked out from the cells below.
    total = config::ParseGroupCountRecord(file.Read(config::kGroupCountRecordNumber))
                .counts[kTotalCount];
  }
  {
    config::ConfigReader file(rt);
    const int first = config::kGroupAssignFirstRecordNumber;
    const Text letters_1 = config::ParseGroupAssignRecord(file.Read(first)).entries;
    const Text letters_2 = config::ParseGroupAssignRecord(file.Read(first + 1)).entries;
    const Text numbers_1 = config::ParseGroupAssignRecord(file.Read(first + 2)).entries;
    const Text numbers_2 = config::ParseGroupAssignRecord(file.Read(first + 3)).entries;
    // Each cell as read, a byte that cannot be shown as a blank; a save writes what is shown.
    for (int p = 1; p <= kCatalogueSize; ++p) {
      const config::AssignPlace at = config::AssignPlaceOf(p);
      assignment_.group[p] =
          config::DrawableText((at.second ? letters_2 : letters_1).substr(at.index, 1));
      assignment_.number[p] =
          config::DrawableText((at.second ? numbers_2 : numbers_1).substr(at.index, 1));
    }
  }
  if (!StoredTotalUsable(total)) {
    LoadDefaults();
    return;
  }
  counts_ = CountsOfAssignment(assignment_, total);
}

void ProgramGroupsScreen::LoadDefaults() {
  assignment_ = DefaultAssignment();
  counts_ = DefaultCounts();
}

void ProgramGroupsScreen::DrawScreen() {
  Runtime& rt = kit_.rt;
  SetSuiteScreenMode(rt);
  SetEditScreenPalette(rt, 56);
  rt.SetTextWindow(1, 24);
  DrawTitleBar(rt, 12, 13, SJ("   ﾌﾟﾛｸﾞﾗﾑ ｸﾞﾙｰﾋﾟﾝｸﾞ設定　   "));
  PrintVersionAfterTitle(rt);
  rt.DrawMacro("BM8,53C2R623D20L623U20BF5P2,2");
  for (int k = 1; k <= 8; ++k) {
    const Text y = DrawVarRef(77 + 32 * (k - 1));
    rt.DrawMacro("BM510," + y + "C1R40D20L40U20");
    rt.DrawMacro("BM569," + y + "C1R32D20L32U20");
  }
  page_ = 1;
  cell_ = 1;
  Highlight(cell_, 3);
  // The cell frames are in the panel's colour and drawn first: the fill stops at them and the
  // cells stay dark inside. The count frames below work the same way.
  rt.DrawMacro("BM8,75C1R623D260L623U260BF3P1,1");
  for (int k = 1; k <= 8; ++k) {
    rt.DrawMacro("BM" + DrawVarRef(131 + 56 * k) + ",350C5R24D20L24U20");
  }
  rt.DrawMacro("BM8,348C5R623D24L623U24BF3P5,5");
  PrintAt(rt, 23, 5, 4, "<Grupes Files>");
  for (int k = 1; k <= 8; ++k) {
    const int c = 7 * k;
    PrintAt(rt, 23, c + 17, 7, FormatPicture("###", counts_[k - 1]));
    PrintAt(rt, 23, k == 8 ? c + 15 : c + 16, 4, CountLabel(k));
  }
  DrawPage(1);
}

void ProgramGroupsScreen::DrawPage(int page) {
  Runtime& rt = kit_.rt;
  page_ = page;
  kit_.graph.GraphPrint(40, 55, PageHeader(page), 3, 2);
  ClearTextRows(rt, 6, 21);
  for (int row = 1; row <= Rows(); ++row) {
    const int p = row + 8 * (page - 1);
    const int text_row = TextRowOf(row);
    PrintAt(rt, text_row, 4, 3, CatalogueProgram(p).title);
    PrintAt(rt, text_row, 51, 3, CatalogueProgram(p).file);
    PrintAt(rt, text_row, kLetterCol, 2, assignment_.group[p]);
    PrintAt(rt, text_row, kNumberCol, 2, assignment_.number[p]);
  }
  if (page == 3) {
    // Rows 6 to 8 are not used on the last page.
    FillBox(rt, 500, 235, 610, 320, 1);
  } else {
    for (int y : {238, 270, 302}) {
      FillBox(rt, 511, y, 549, y + 18, 0);
      FillBox(rt, 570, y, 600, y + 18, 0);
    }
  }
  cell_ = 1;
  Highlight(cell_, 3);
}

void ProgramGroupsScreen::ShowCounts() {
  for (int k = 1; k <= 8; ++k) {
    PrintAt(kit_.rt, 23, 7 * k + 17, 7, FormatPicture("###", counts_[k - 1]));
  }
}

void ProgramGroupsScreen::Highlight(int cell, int colour) {
  const Text y = DrawVarRef(CellTop(RowOfCell(cell)));
  const Text c = std::to_string(colour);
  if (cell % 2 == 1) {
    kit_.rt.DrawMacro("BM511," + y + "C" + c + "R38D18L38U18");
  } else {
    kit_.rt.DrawMacro("BM570," + y + "C" + c + "R30D18L30U18");
  }
}

void ProgramGroupsScreen::MoveTo(int cell) {
  Highlight(cell_, 1);
  cell_ = cell;
  Highlight(cell_, 3);
}

void ProgramGroupsScreen::TurnTo(int page) {
  const int group_cell = 2 * RowOfCell(cell_) - 1;
  Highlight(group_cell, 1);
  Highlight(group_cell + 1, 1);
  DrawPage(page);
}

void ProgramGroupsScreen::EditGroupCell() {
  Runtime& rt = kit_.rt;
  const int row = RowOfCell(cell_);
  const int p = row + 8 * (page_ - 1);
  const int text_row = TextRowOf(row);
  Text& letter = assignment_.group[p];
  for (;;) {
    PrintAt(rt, text_row, kLetterCol, kColourPrompt, letter);
    letter = WaitForKey(rt, {"A", "B", "C", "D", "E", "F", "Z"});
    ClearTextRows(rt, 3, 3);
    PrintAt(rt, text_row, kLetterCol, 2, letter);
    counts_ = CountsOfAssignment(assignment_, counts_[kTotalCount]);
    // A menu group has ten slots. Only the group typed is checked: a stored grouping may
    // already hold eleven programs in another, and that must not keep every other program
    // from being moved (no key leaves the cell but a letter that is taken).
    const int typed = CountIndexOfLetter(letter);
    if (typed == kNoGroupCount || counts_[typed] <= 10) break;
    BeepTwice(rt);
    PrintAt(rt, 3, 60, kColourError, SJ("グループ数が10を超過"));
  }
  ShowCounts();
}

void ProgramGroupsScreen::EditNumberCell() {
  Runtime& rt = kit_.rt;
  const int row = RowOfCell(cell_);
  const int p = row + 8 * (page_ - 1);
  const int text_row = TextRowOf(row);
  PrintAt(rt, text_row, kNumberCol, kColourPrompt, assignment_.number[p]);
  assignment_.number[p] = WaitForKey(rt, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "E"});
  ClearTextRows(rt, 3, 3);
  PrintAt(rt, text_row, kNumberCol, 2, assignment_.number[p]);
  // A number given to a program whose number was of no use lets it count in its group.
  const GroupCounts counts = CountsOfAssignment(assignment_, counts_[kTotalCount]);
  if (counts != counts_) {
    counts_ = counts;
    ShowCounts();
  }
}

bool ProgramGroupsScreen::AskAndSave() {
  Runtime& rt = kit_.rt;
  PrintAt(rt, 3, 40, kColourPrompt, SJ("設定を登録しますか？  　 Ｙ／Ｎ "));
  const Text answer = WaitForKey(rt, {"Y", "N", "y", "n"});
  ClearTextRows(rt, 3, 3);
  if (answer == "N" || answer == "n") return true;
  return SaveProgramGroups(kit_, assignment_, counts_);
}

}  // namespace sirvel::settings
