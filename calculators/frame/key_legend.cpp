#include "calculators/frame/key_legend.h"

#include "config/drawable_text.h"

namespace sirvel::frame {

namespace {

constexpr const char* kRecalc = "再 計 算:RET";
constexpr const char* kPrint = "印    刷:f.6";
constexpr const char* kSchedule = "回数表示:f.7";
constexpr const char* kMenu = "メニュー:ESC";
constexpr const char* kEnd = "終    了:f10";
constexpr const char* kPrintGo = "印刷実行:RET";
constexpr const char* kPrintStop = "印刷中止:Spc";
constexpr const char* kPrintAll = "全部印刷:f.6";
constexpr const char* kPrintPart = "部分印刷:f.7";
constexpr const char* kBack = "前 画 面:RUP";
constexpr const char* kConfirm = "確    定:RET";
constexpr const char* kFixOne = "一字訂正:Spc";
constexpr const char* kClear = "訂    正:BS.";

LegendLayout Paging(bool left, bool right, bool up, bool down) {
  return {7,
          {kPrintAll, kPrintPart, kBack, kMenu, kEnd},
          SecondRow::kPaging,
          {false, left, right, up, down}};
}

const LegendLayout kSE = {6, {kRecalc, kPrint, nullptr, kMenu, kEnd}, SecondRow::kExternalPrograms};
const LegendLayout kSET = {
    6, {kRecalc, kPrint, kSchedule, kMenu, kEnd}, SecondRow::kExternalPrograms};
const LegendLayout kSEP = {6, {kPrintGo, kPrintStop, nullptr, kMenu, kEnd}};
const LegendLayout kSEP2 = {7, {kPrintGo, kPrintStop, nullptr, kMenu, kEnd}};
const LegendLayout kSS = {6, {kRecalc, nullptr, nullptr, kMenu, kEnd}};
const LegendLayout kLON1 = {7, {kPrintAll, nullptr, kBack, kMenu, kEnd}};
const LegendLayout kLON2 = Paging(false, false, false, true);
const LegendLayout kLON3 = Paging(false, false, true, false);
const LegendLayout kLON4 = Paging(false, true, false, true);
const LegendLayout kLON5 = Paging(false, true, true, true);
const LegendLayout kLON6 = Paging(true, true, true, true);
const LegendLayout kLON7 = Paging(true, false, true, false);
const LegendLayout kLON8 = Paging(false, false, true, true);
const LegendLayout kLON9 = {7, {kConfirm, kFixOne, kClear, kBack, kEnd}};
// Every other code, the empty text and the field codes included: the entry fields' bar.
const LegendLayout kFields = {
    6, {kConfirm, kFixOne, kClear, kMenu, kEnd}, SecondRow::kExternalPrograms};

bool HasSecondRowButton(const LegendLayout& l, int slot) {
  switch (l.row2) {
    case SecondRow::kNothing:
      return false;
    case SecondRow::kExternalPrograms:
      return slot <= 4;
    case SecondRow::kPaging:
      return l.paging[slot - 1];
  }
  return false;
}

}  // namespace

const std::array<const char*, 5> kPagingLabels = {nullptr, "先 頭 頁 :←", "最 終 頁 :→",
                                                  "前ページ: ↑", "次ページ: ↓"};

const LegendLayout& LegendLayoutOf(LegendCode code) {
  switch (code) {
    case LegendCode::kSE:
      return kSE;
    case LegendCode::kSET:
      return kSET;
    case LegendCode::kSEP:
      return kSEP;
    case LegendCode::kSEP2:
      return kSEP2;
    case LegendCode::kSS:
      return kSS;
    case LegendCode::kLON1:
      return kLON1;
    case LegendCode::kLON2:
      return kLON2;
    case LegendCode::kLON3:
      return kLON3;
    case LegendCode::kLON4:
      return kLON4;
    case LegendCode::kLON5:
      return kLON5;
    case LegendCode::kLON6:
      return kLON6;
    case LegendCode::kLON7:
      return kLON7;
    case LegendCode::kLON8:
      return kLON8;
    case LegendCode::kLON9:
      return kLON9;
    default:
      return kFields;
  }
}

void DrawButtonFrame(Runtime& rt, int x0, int y0) {
  rt.LineDraw(x0 - 1, y0 - 1, x0 + 96, y0 + 17, 5, LineKind::kOutline);
  rt.LineDraw(x0 - 2, y0 - 2, x0 + 97, y0 - 2, 6);
  rt.LineDraw(x0 - 2, y0 + 18, x0 + 96, y0 + 18, 7);
  rt.LineDraw(x0 - 2, y0 - 2, x0 - 2, y0 + 17, 6);
  rt.LineDraw(x0 + 97, y0 - 1, x0 + 97, y0 + 18, 7);
}

void DrawFaceOutline(Runtime& rt, int x0, int y0, int attribute) {
  rt.LineDraw(x0 - 1, y0 - 1, x0 + 96, y0 + 17, attribute, LineKind::kOutline);
}

void DrawKeyLegend(Runtime& rt, kit::Graph& graph, const std::array<Text, 4>& labels,
                   LegendCode code) {
  const LegendLayout& l = LegendLayoutOf(code);
  const int top1 = FaceTop(l.bar_row, 1);
  const int top2 = FaceTop(l.bar_row, 2);
  rt.LineDraw(0, 350, 639, 399, 1, LineKind::kFilled);
  // Frames column by column, the first row's before the second's.
  for (int slot = 1; slot <= 5; ++slot) {
    const int x0 = kSlotLeft[slot - 1];
    if (l.row1[slot - 1]) DrawButtonFrame(rt, x0, top1);
    if (HasSecondRowButton(l, slot)) DrawButtonFrame(rt, x0, top2);
  }
  for (int slot = 1; slot <= 5; ++slot) {
    if (l.row1[slot - 1]) graph.GraphPrint(kSlotLeft[slot - 1], top1, SJ(l.row1[slot - 1]), 3, 4);
  }
  if (l.row2 == SecondRow::kExternalPrograms) {
    static const std::array<const char*, 4> kKeyTexts = {":f.1", ":f.2", ":f.3", ":f.4"};
    for (int k = 1; k <= 4; ++k) {
      const int x0 = kSlotLeft[k - 1];
      graph.GraphPrint(x0, top2, config::DrawableText(labels[k - 1]), 3, 4);
      graph.GraphPrint(x0 + 64, top2, SJ(kKeyTexts[k - 1]), 3, 4);
    }
  } else if (l.row2 == SecondRow::kPaging) {
    for (int slot = 2; slot <= 5; ++slot) {
      if (l.paging[slot - 1]) {
        graph.GraphPrint(kSlotLeft[slot - 1], top2, SJ(kPagingLabels[slot - 1]), 3, 4);
      }
    }
  }
}

}  // namespace sirvel::frame
