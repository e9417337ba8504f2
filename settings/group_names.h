#pragma once
// The group names screen: the names of the six groups on the menu's group buttons
// (record 33), typed with Japanese input switched on.
#include <array>

#include "settings/program_catalogue.h"
#include "settings/settings_kit.h"

namespace sirvel::settings {

class GroupNamesScreen {
 public:
  explicit GroupNamesScreen(SettingsKit& kit) : kit_(kit) {}
  // Runs until RET (the names are written) or ESC (nothing is).
  void Run();

 private:
  void Draw();
  void DrawFrame(int group, int colour);  // group 0 to 5
  void EditName();
  void Save();

  SettingsKit& kit_;
  std::array<Text, config::kGroupCount> names_;
  int current_ = 0;
};

}  // namespace sirvel::settings
