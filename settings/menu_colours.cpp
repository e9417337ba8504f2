#include "settings/menu_colours.h"

#include <string>

#include "config/colour_ranges.h"
#include "config/config_file.h"
#include "config/drawable_text.h"
#include "config/records.h"
#include "platform/io/keyboard.h"
#include "settings/program_catalogue.h"

namespace sirvel::settings {

namespace {

constexpr std::array<int16_t, config::kMenuColourCount> kDefaultColours = {24, 56, 63, 0,
                                                                           27, 7,  16, 40};
constexpr int kHighestColour = config::kHighestColourValue;

const Text& ItemLabel(int item) {
  static const std::array<Text, 8> labels = {
      SJ(" 画 面 背景色 "), SJ(" ボ タ ン  色 "), SJ(" ボタン上縁色 "), SJ(" ボタン下縁色 "),
      SJ(" ボタン文字色 "), SJ(" 窓  背 景 色 "), SJ(" 窓   枠   色 "), SJ(" 窓表示文字色 ")};
  return labels[item - 1];
}

const std::array<Text, 7>& DefaultTitles() {
  static const std::array<Text, 7> titles = {
      SJ(" ﾛｰﾝ（元利均等毎月返済）の計算         "), SJ(" ﾛｰﾝ（元利均等毎期返済）の計算         "),
      SJ(" ﾛｰﾝ（元利均等ﾎﾞｰﾅｽ併用返済）の計算    "), SJ(" ﾛｰﾝ金利変動型（元利均等毎月返済）計算 "),
      SJ(" ﾛｰﾝ金利変動型（元利均等毎期返済）計算 "), SJ(" ﾛｰﾝ金利変動型（元利均等ﾎﾞｰﾅｽ併用返済）"),
      SJ(" ﾛｰﾝ（ｽﾃｯﾌﾟ償還ﾎﾞｰﾅｽ併用返済）の計算   ")};
  return titles;
}

// Items 1 to 4 stand in the left column, 5 to 8 in the right; the value 16 columns on.
int ItemRow(int item) {
  return item <= 4 ? 18 + item : 14 + item;
}
int ItemCol(int item) {
  return item <= 4 ? 16 : 41;
}

}  // namespace

void MenuColourScreen::Run() {
  Runtime& rt = kit_.rt;
  OpenEditScreen(kit_);
  selected_ = 1;
  if (ConfigFilePresent(kit_)) {
    ReadFile();
  } else {
    LoadDefaults();
    reserved_ = Text(config::kReservedMenuWidth, ' ');
  }
  Draw();
  for (;;) {
    const Text k = rt.ReadKey();
    if (k.empty()) continue;
    if (MoveHighlight(k, selected_, kItems, [this](int item, bool lit) { ShowItem(item, lit); })) {
      continue;
    }
    if (k == "+" || k == "-") {
      int16_t& v = values_[selected_ - 1];
      if (k == "+") {
        v = v + 1 > kHighestColour ? 0 : v + 1;
      } else {
        v = v - 1 < 0 ? kHighestColour : v - 1;
      }
      PrintSelectedValue();
      ApplyColours();
    } else if (k == keys::kHome) {
      LoadDefaults();  // the reserved bytes stay as they were read
      selected_ = 1;
      Draw();
    } else if (k == keys::kEsc) {
      AskAndSave();
      return;
    }
  }
}

void MenuColourScreen::ReadFile() {
  {
    config::ConfigReader file(kit_.rt);
    const config::MenuSettingsRecord r =
        config::ParseMenuSettingsRecord(file.Read(config::kMenuSettingsRecordNumber));
    values_ = r.colours;
    reserved_ = r.reserved;
  }
  {
    config::ConfigReader file(kit_.rt);
    const config::GroupTitleRecord first =
        config::ParseGroupTitleRecord(file.Read(config::GroupTitleRecordNumber(1, 0)));
    const config::GroupTitleRecord second =
        config::ParseGroupTitleRecord(file.Read(config::GroupTitleRecordNumber(1, 1)));
    const config::GroupTitleRecord third =
        config::ParseGroupTitleRecord(file.Read(config::GroupTitleRecordNumber(1, 2)));
    titles_ = {first.titles[0],  first.titles[1],  second.titles[0], second.titles[1],
               second.titles[2], second.titles[3], third.titles[0]};
    for (Text& title : titles_) title = config::DrawableText(title);
  }
  {
    config::ConfigReader file(kit_.rt);
    const config::GroupNameRecord r =
        config::ParseGroupNameRecord(file.Read(config::kGroupNameRecordNumber));
    for (int g = 0; g < 5; ++g) names_[g] = config::DrawableText(r.names[g]);
  }
  attribute2_ = 0;
  attribute10_ = 0;
}

void MenuColourScreen::LoadDefaults() {
  values_ = kDefaultColours;
  attribute2_ = 9;
  attribute10_ = 10;
  titles_ = DefaultTitles();
  for (int g = 0; g < 5; ++g) names_[g] = DefaultGroupNames()[g];
}

void MenuColourScreen::SetPalette() {
  Runtime& rt = kit_.rt;
  rt.SetPalette(0, 0);
  rt.SetPalette(2, attribute2_);
  rt.SetPalette(10, attribute10_);
  ApplyColours();
  rt.SetPalette(11, 54);
  rt.SetPalette(12, 57);
  rt.SetPalette(13, 21);
  rt.SetPalette(14, 3);
  rt.SetPalette(15, 7);
}

void MenuColourScreen::ApplyColours() {
  // The menu's own mapping: colour 1 on attribute 1, colours 2 to 8 on attributes 3 to 9.
  kit_.rt.SetPalette(1, values_[0]);
  for (int k = 2; k <= kItems; ++k) kit_.rt.SetPalette(k + 1, values_[k - 1]);
}

void MenuColourScreen::Draw() {
  Runtime& rt = kit_.rt;
  SetPalette();
  rt.SetTextWindow(1, 24);
  DrawTitleBar(rt, 11, 12, SJ(" メニュー画面色カスタマイズ  "));
  FillBox(rt, 0, 19, 639, 250, 1);
  DrawPreview();
  for (int item = 1; item <= kItems; ++item) ShowItem(item, item == selected_);
  FillBox(rt, 80, 283, 510, 357, 13);
  for (int i = 1; i <= 7; ++i) {
    const int y = 48 + 24 * i;
    const int fg = i == 1 ? 7 : 9;
    const int bg = i == 1 ? 9 : 7;
    kit_.graph.GraphPrint(40, y, ToFullWidth(std::to_string(i)) + ":", fg, bg);
    kit_.graph.GraphPrint(64, y, titles_[i - 1], fg, bg);
  }
  PrintAt(rt, 24, 11, 3, SJ("↑↓ and ＋－　                          終了:ESC kye"));
}

void MenuColourScreen::DrawPreview() {
  Runtime& rt = kit_.rt;
  kit::Graph& graph = kit_.graph;
  // The menu's window.
  rt.DrawMacro("BM20,44C4R384D206BM20,44D206");
  rt.DrawMacro("BM25,49C5R374D201BM25,49D201");
  rt.DrawMacro("BM22,45C8R381D205L3U202L376D202L2U205BF2P8,8");
  rt.DrawMacro("BM26,50C7R372D200L371U200BF3P7,7");
  // Its six small buttons and the two arrows.
  rt.DrawMacro("BM480,47C3R24D17L24U17C4U1R25C5D19L26C4U19BF2P3,3");
  rt.DrawMacro("BM480,69C3R24D17L24U17C4U1R25C5D19L26C4U19BF2P3,3");
  rt.DrawMacro("BM440,58C3R29D17L29U17C4U1R30C5D19L31C4U19BF2P3,3");
  rt.DrawMacro("BM555,58C3R29D17L29U17C4U1R30C5D19L31C4U19BF2P3,3");
  rt.DrawMacro("BM520,47C3R24D17L24U17C4U1R25C5D19L26C4U19BF2P3,3");
  rt.DrawMacro("BM520,69C3R24D17L24U17C4U1R25C5D19L26C4U19BF2P3,3");
  rt.DrawMacro("BM492,50C9F10L20E10BD5P9,9BD20C9L10F10E10L10BD5P9,9");
  rt.DrawMacro("BM532,50C6F10L20E10BD5P6,6BD20C6L10F10E10L10BD5P6,6");
  graph.GraphPrint(444, 60, "O.K", 0, 3);
  graph.GraphPrint(558, 60, "End", 0, 3);
  // The group buttons A to E, group A current.
  for (int i = 1; i <= 5; ++i) {
    const int y = 16 * (6 + i) + 10 * i + 1;
    const int fg = i == 1 ? 3 : 6;
    const int bg = i == 1 ? 6 : 3;
    graph.GraphPrint(424, y, " ", fg, bg);
    graph.GraphPrint(432, y, names_[i - 1], fg, bg);
    graph.GraphPrint(608, y, " ", 3, 1);
  }
  for (int i = 1; i <= 5; ++i) {
    const int y = 96 + 26 * i;
    OutlineBox(rt, 424, y, 608, y + 17, 3);
    DrawLine(rt, 424, y - 1, 609, y - 1, 4);
    DrawLine(rt, 423, y - 1, 423, y + 17, 4);
    DrawLine(rt, 424, y + 18, 609, y + 18, 5);
    DrawLine(rt, 609, y, 609, y + 18, 5);
  }
  OutlineBox(rt, 424, 122, 608, 139, 6);
}

void MenuColourScreen::ShowItem(int item, bool selected) {
  Runtime& rt = kit_.rt;
  if (selected) {
    PrintAt(rt, ItemRow(item), ItemCol(item), 12, ItemLabel(item));
    rt.SetColor(6);
    rt.SetCursor(ItemRow(item), ItemCol(item) + 16);
  } else {
    PrintAt(rt, ItemRow(item), ItemCol(item), 1, ItemLabel(item));
    rt.PrintStr("  ");
  }
  rt.PrintIntEnd(values_[item - 1]);
}

void MenuColourScreen::PrintSelectedValue() {
  Runtime& rt = kit_.rt;
  rt.SetColor(6);
  rt.SetCursor(ItemRow(selected_), ItemCol(selected_) + 16);
  rt.PrintIntEnd(values_[selected_ - 1]);
}

void MenuColourScreen::AskAndSave() {
  Runtime& rt = kit_.rt;
  PrintAt(rt, 24, 11, 0, StrSpaces(53));
  PrintAt(rt, 24, 25, 3, SJ("設定を登録しますか？　Ｙ／Ｎ "));
  const Text answer = WaitForKey(rt, {"Y", "y", "N", "n"});
  if (answer != "Y" && answer != "y") return;
  config::MenuSettingsRecord r;
  r.version_tag = config::kVersionText;
  r.colours = values_;
  r.reserved = reserved_;
  config::ConfigWriter file(rt);
  file.Write(config::kMenuSettingsRecordNumber, config::Image(r));
}

}  // namespace sirvel::settings
