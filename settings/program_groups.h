#pragma once
// The program grouping screen: each of the 21 calculators gets a group letter ("A" to "F", or
// "Z" for none) and a number that orders it in its group, on three pages of the catalogue.
#include "settings/program_catalogue.h"
#include "settings/settings_kit.h"

namespace sirvel::settings {

// Is the grouping read from records 28 to 32 one to work on? It is when its total is 1 to 21
// programs: the screen then shows every cell as read and works the counts out from the cells,
// so that a save keeps the user's grouping. Records never written give a total of 0, and a
// total beyond the catalogue is no grouping of these programs; saved, either would empty the
// menu's groups, so the screen starts from the built-in grouping instead.
bool StoredTotalUsable(int16_t total);

class ProgramGroupsScreen {
 public:
  explicit ProgramGroupsScreen(SettingsKit& kit) : kit_(kit) {}
  // Runs until "N" at the save prompt or a successful save; f.10 ends the whole program.
  void Run();

 private:
  void ReadFile();
  void LoadDefaults();
  void DrawScreen();
  void DrawPage(int page);
  void ShowCounts();
  // Rows and cells of the page shown: 8 rows (16 cells), 5 rows (10 cells) on page 3.
  int Rows() const { return page_ == 3 ? 5 : 8; }
  int Cells() const { return 2 * Rows(); }
  // Row of the page (1 to 8) that cell index `cell` lies in; odd cells are group cells.
  static int RowOfCell(int cell) { return (cell + 1) / 2; }
  static int CellTop(int row) { return 78 + 32 * (row - 1); }
  void Highlight(int cell, int colour);
  void MoveTo(int cell);
  void TurnTo(int page);
  void EditGroupCell();
  void EditNumberCell();
  // The save prompt; true when the screen is to end.
  bool AskAndSave();

  SettingsKit& kit_;
  ProgramAssignment assignment_;
  GroupCounts counts_{};
  int page_ = 1;
  int cell_ = 1;
};

}  // namespace sirvel::settings
