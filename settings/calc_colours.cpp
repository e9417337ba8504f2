#include "settings/calc_colours.h"

#include "config/colour_ranges.h"
#include "config/config_file.h"
#include "config/records.h"
#include "platform/io/keyboard.h"

namespace sirvel::settings {

namespace {

constexpr std::array<int16_t, config::kCalcColourCount> kDefaultColours = {56, 19, 1, 42, 2,  63,
                                                                           0,  24, 8, 17, 35, 7};
constexpr int kHighestColour = config::kHighestColourValue;
// Item 12 is a colour code of the text screen, not a palette colour.
constexpr int kNumberTextItem = 12;
constexpr int kHighestTextCode = config::kHighestNumberTextCode;
constexpr int kValueCol = 73;

const Text& ItemLabel(int item) {
  static const std::array<Text, 12> labels = {
      SJ(" 画 面 背景 色 "), SJ(" 金額単位 文字 "), SJ(" 画  面  文 字 "), SJ(" ボ  タ  ン 色 "),
      SJ(" ボ タ ン 枠色 "), SJ(" ボタン 上縁色 "), SJ(" ボタン 下縁色 "), SJ(" 確 認  窓  色 "),
      SJ(" 数値 表示枠色 "), SJ(" 数値表示窓 色 "), SJ(" 中 窓 背 景色 "), SJ(" 数値表示 文字 ")};
  return labels[item - 1];
}

int ItemRow(int item) {
  return item + 3;
}

}  // namespace

void CalcColourScreen::Run() {
  Runtime& rt = kit_.rt;
  OpenEditScreen(kit_);
  selected_ = 1;
  values_ = kDefaultColours;
  if (ConfigFilePresent(kit_)) {
    config::ConfigReader file(rt);
    values_ = config::ParseCalcColourRecord(file.Read(config::kCalcColourRecordNumber)).colours;
  }
  Draw();
  for (;;) {
    const Text k = rt.ReadKey();
    if (k.empty()) continue;
    if (MoveHighlight(k, selected_, kItems, [this](int item, bool lit) { ShowItem(item, lit); })) {
      continue;
    }
    if (k == "+" || k == "-") {
      Step(k == "+");
    } else if (k == keys::kHome) {
      values_ = kDefaultColours;
      selected_ = 1;
      Draw();
    } else if (k == keys::kEsc) {
      AskAndSave();
      return;
    }
  }
}

void CalcColourScreen::Step(bool up) {
  Runtime& rt = kit_.rt;
  int16_t& v = values_[selected_ - 1];
  int16_t& text_code = values_[kNumberTextItem - 1];
  if (up) {
    v = v + 1 > kHighestColour ? 0 : v + 1;
    if (text_code > kHighestTextCode) text_code = 0;
  } else {
    v = v - 1;
    if (text_code < 0) text_code = kHighestTextCode;
    if (v < 0) v = kHighestColour;
  }
  rt.SetColor(6);
  rt.SetCursor(ItemRow(selected_), kValueCol);
  rt.PrintIntEnd(v);
  ApplyColours();
  PrintSampleFigures();
}

void CalcColourScreen::ApplyColours() {
  for (int a = 1; a <= 11; ++a) kit_.rt.SetPalette(a, values_[a - 1]);
}

void CalcColourScreen::Draw() {
  Runtime& rt = kit_.rt;
  rt.SetPalette(0, 0);
  ApplyColours();
  rt.SetPalette(12, 54);
  rt.SetPalette(13, 57);
  rt.SetPalette(14, 3);
  rt.SetPalette(15, 21);
  rt.SetTextWindow(1, 24);
  DrawTitleBar(rt, 12, 13, SJ("   計算画面色カスタマイズ    "));
  DrawModel();
  FillBox(rt, 440, 43, 624, 245, 15);
  for (int item = 1; item <= kItems; ++item) ShowItem(item, item == selected_);
  PrintAt(rt, 17, 61, 3, SJ("↑↓ and ＋－　 "));
  PrintAt(rt, 23, 61, 3, SJ("終了:ESC kye"));
}

void CalcColourScreen::DrawModel() {
  Runtime& rt = kit_.rt;
  kit::Graph& graph = kit_.graph;
  rt.DrawMacro("BM0,19C1R402D4L395D283R395D93L402U380BF2P1,1");
  rt.DrawMacro("BM6,24C6R396 ");
  rt.DrawMacro("BM6,305C6R396 ");
  rt.DrawMacro("BM6,25C7D279 ");
  rt.DrawMacro("BM8,25C11R394D278L394U278BF5P11,11");
  for (int y : {333, 357}) {
    const Text row = DrawVarRef(y);
    for (int x : {37, 156, 275}) {
      rt.DrawMacro("BM" + std::to_string(x) + "," + row +
                   "C6R109C7D21L109C6U21BD2R2C5R105D18L105U18BF5P4,5");
    }
    // The fourth button, cut off by the edge of the screen's panel.
    rt.DrawMacro("BM394," + row + "C6R8C7BD21L8C6U21BD2R2C5R6D18L6U18BF5P4,5BM402," + row +
                 "C4D21");
  }
  rt.DrawMacro("BM252,220C8R150D70L150U70BF5P8,8");
  // The amount field with its ruler.
  graph.GraphPrint(152, 80, SJ("元　　  金"), 3, 11);
  graph.GraphPrint(256, 61, SJ("億千百十万千百十一"), 2, 11);
  FillBox(rt, 241, 80, 399, 95, 10);
  OutlineBox(rt, 240, 79, 400, 96, 9);
  OutlineBox(rt, 239, 78, 401, 97, 9);
  DrawLine(rt, 256, 79, 256, 96, 9);
  DrawLine(rt, 304, 79, 304, 96, 9);
  DrawLine(rt, 352, 79, 352, 96, 9);
  // The rate field.
  graph.GraphPrint(152, 112, SJ("年　利　率"), 3, 11);
  OutlineBox(rt, 240, 111, 400, 128, 9);
  OutlineBox(rt, 239, 110, 401, 129, 9);
  FillBox(rt, 303, 112, 399, 127, 10);
  // The period field.
  graph.GraphPrint(152, 144, SJ("期　　　間"), 3, 11);
  FillBox(rt, 352, 144, 400, 159, 10);
  OutlineBox(rt, 240, 143, 400, 160, 9);
  OutlineBox(rt, 239, 142, 401, 161, 9);
  PrintSampleFigures();
  // The button labels.
  graph.GraphPrint(40, 336, SJ("確    定:RET"), 3, 4);
  graph.GraphPrint(160, 336, SJ("一字訂正:Spc"), 3, 4);
  graph.GraphPrint(280, 336, SJ("訂    正:BS."), 3, 4);
  graph.GraphPrint(40, 360, SJ("外部Pro1"), 3, 4);
  graph.GraphPrint(104, 360, ":f.1", 3, 4);
  graph.GraphPrint(160, 360, SJ("外部Pro2"), 3, 4);
  graph.GraphPrint(224, 360, ":f.2", 3, 4);
  graph.GraphPrint(280, 360, SJ("外部Pro3"), 3, 4);
  graph.GraphPrint(344, 360, ":f.3", 3, 4);
}

void CalcColourScreen::PrintSampleFigures() {
  Runtime& rt = kit_.rt;
  const int code = values_[kNumberTextItem - 1];
  PrintAt(rt, 6, 39, code, SJ("１２３４５６"));
  PrintAt(rt, 8, 43, code, SJ("７．８９"));
  PrintAt(rt, 10, 47, code, SJ("１２"));
}

void CalcColourScreen::ShowItem(int item, bool selected) {
  Runtime& rt = kit_.rt;
  if (selected) {
    PrintAt(rt, ItemRow(item), 57, 12, ItemLabel(item));
    rt.SetColor(6);
    rt.SetCursor(ItemRow(item), kValueCol);
  } else {
    PrintAt(rt, ItemRow(item), 57, 1, ItemLabel(item));
    rt.PrintStr(" ");
  }
  rt.PrintIntEnd(values_[item - 1]);
}

void CalcColourScreen::AskAndSave() {
  Runtime& rt = kit_.rt;
  PrintAt(rt, 17, 61, 0, StrSpaces(16));
  PrintAt(rt, 23, 61, 3, StrSpaces(16));
  PrintAt(rt, 22, 56, 3, SJ("設定を登録しますか？ "));
  PrintAt(rt, 23, 56, 3, SJ("  　 Ｙ／Ｎ "));
  const Text answer = WaitForKey(rt, {"Y", "y", "N", "n"});
  if (answer != "Y" && answer != "y") return;
  config::CalcColourRecord r;
  r.key = "SC";
  r.colours = values_;
  config::ConfigWriter file(rt);
  file.Write(config::kCalcColourRecordNumber, config::Image(r));
}

}  // namespace sirvel::settings
