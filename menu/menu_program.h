#pragma once
// The menu SIRVEL2: six groups of up to ten programs from SIRVEL.CFG, chosen by keys or
// mouse; starts the chosen calculator in its own place and runs the settings program.
#include "kit/gen.h"
#include "kit/graph.h"
#include "kit/key_or_click.h"
#include "kit/mouse.h"
#include "menu/menu_config.h"
#include "platform/machine/program.h"
#include "platform/runtime.h"

namespace sirvel::menu {

class MenuProgram : public Program {
 public:
  explicit MenuProgram(Runtime& rt);
  void Run() override;

 private:
  // The screens hand over to one another; the main loop goes back to itself after every
  // pass, to the list after a change of group, and to the reading of the configuration after
  // the settings program.
  enum class Step { kReadConfig, kDrawFrame, kDrawList, kMainLoop };
  enum class Check { kFirstFive, kFirstNine };

  // Start-up and configuration (menu_start.cpp).
  void MenuStart();
  void MenuReadConfig();
  void DrawTitleBar();
  // The screen (menu_screen.cpp).
  void MenuDrawFrame();
  void MenuDrawList();
  void DrawGroupButton(int b);
  void DrawRowPlain(int r);
  void DrawRowSelected(int r);
  void DrawRowSelectedUnframed(int r);
  void PrintRow(int r, int fg, int bg);
  // The main loop (menu_loop.cpp).
  Step MainLoopPass();
  Step OnClick(int x, int y, bool& handled);
  Step OnKey(const Text& key);
  void StepDown();
  void StepUp();
  Step NewGroup();
  Step ChooseSelected(Check check);
  Step Launch(Check check);
  Step RunSettings();

  const Text& CurrentTitle(int r) const { return config_.titles[group_ - 1][r - 1]; }

  Runtime& rt_;
  kit::Mouse mouse_;
  kit::Graph graph_;
  kit::Gen gen_;
  kit::KeyOrClickPoll poll_;

  int base_col_ = 0;  // 49: the list rows, group buttons and captions are placed from these
  int base_row_ = 0;  // 6
  int group_ = 0;     // 1 to 6
  int item_ = 0;      // 0 to 10; row item + 1 is selected
  MenuConfig config_;
  Text settings_return_flag_;  // "A" while the selection is kept across a re-read

  // FindFile's search state, owned by the menu.
  int16_t search_attribute_ = 0;
  int16_t search_counter_ = 0;
  kit::SearchBuffer search_buffer_{};
};

}  // namespace sirvel::menu
