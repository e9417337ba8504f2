#include "settings/group_names.h"

#include <string>

#include "config/config_file.h"
#include "config/drawable_text.h"
#include "config/records.h"
#include "platform/io/keyboard.h"

namespace sirvel::settings {

namespace {

constexpr int kNameCol = 38;

int NameRow(int group) {
  return 7 + 2 * group;
}
int FrameTop(int group) {
  return 94 + 32 * group;
}

}  // namespace

void GroupNamesScreen::Run() {
  Runtime& rt = kit_.rt;
  OpenEditScreen(kit_);
  names_ = DefaultGroupNames();
  if (ConfigFilePresent(kit_)) {
    config::ConfigReader file(rt);
    const config::GroupNameRecord r =
        config::ParseGroupNameRecord(file.Read(config::kGroupNameRecordNumber));
    // Shown and edited as they can be drawn; a save writes what the screen showed.
    for (int g = 0; g < config::kGroupCount; ++g) names_[g] = config::DrawableText(r.names[g]);
  }
  Draw();
  for (;;) {
    PrintAt(rt, 23, 26, 3, SJ("登録終了（RET key），修正（SPA key），終了（ESC key）"));
    const Text k =
        WaitForKey(rt, {keys::kEsc, keys::kSpace, keys::kRet, keys::kUp, keys::kDown, keys::kHome});
    ClearTextRows(rt, 23, 23);
    if (k == keys::kDown || k == keys::kUp) {
      DrawFrame(current_, 1);
      if (k == keys::kDown) {
        current_ = current_ == config::kGroupCount - 1 ? 0 : current_ + 1;
      } else {
        current_ = current_ == 0 ? config::kGroupCount - 1 : current_ - 1;
      }
      DrawFrame(current_, 3);
    } else if (k == keys::kSpace) {
      EditName();
    } else if (k == keys::kHome) {
      names_ = DefaultGroupNames();
      Draw();
    } else if (k == keys::kEsc) {
      return;
    } else {
      Save();  // RET: no further question
      return;
    }
  }
}

void GroupNamesScreen::Draw() {
  Runtime& rt = kit_.rt;
  SetEditScreenPalette(rt, 56);
  rt.SetTextWindow(1, 24);
  DrawTitleBar(rt, 12, 13, SJ("  　グ ル ー プ 名 設 定     "));
  PrintVersionAfterTitle(rt);
  for (int g = 0; g < config::kGroupCount; ++g) DrawFrame(g, 1);
  // The panel's fill stops at the frames, so the name fields stay dark inside.
  rt.DrawMacro("BM64,68C1R500D236L500U236BF3P1,1");
  static const std::array<Text, config::kGroupCount> captions = {
      SJ("  Ａグループ  "), SJ("  Ｂグループ  "), SJ("  Ｃグループ  "),
      SJ("  Ｄグループ  "), SJ("  Ｅグループ  "), SJ("  Ｆグループ  ")};
  for (int g = 0; g < config::kGroupCount; ++g) {
    kit_.graph.GraphPrint(155, 96 + 32 * g, captions[g], 3, 4);
    PrintAt(rt, NameRow(g), kNameCol, 7, names_[g]);
  }
  current_ = 0;
  DrawFrame(current_, 3);
}

void GroupNamesScreen::DrawFrame(int group, int colour) {
  kit_.rt.DrawMacro("BM284," + DrawVarRef(FrameTop(group)) + "C" + std::to_string(colour) +
                    "R194D20L194U20");
}

void GroupNamesScreen::EditName() {
  Runtime& rt = kit_.rt;
  Text on = "ON";
  kit_.gen.SetKanjiInput(on);
  rt.SetCursor(NameRow(current_), kNameCol);
  Text exit_key;
  Text& name = names_[current_];
  name = StrLeft(kit_.gen.EditLine(name, config::kGroupNameWidth, exit_key, 0),
                 config::kGroupNameWidth);
  PrintAt(rt, NameRow(current_), kNameCol, 7, name);
  Text off = "OFF";
  kit_.gen.SetKanjiInput(off);
}

void GroupNamesScreen::Save() {
  config::GroupNameRecord r;
  r.key = "Gna";
  r.names = names_;
  config::ConfigWriter file(kit_.rt);
  file.Write(config::kGroupNameRecordNumber, config::Image(r));
}

}  // namespace sirvel::settings
