#include "calculators/frame/key_legend.h"

#include "config/drawable_text.h"

namespace sirvel::frame {

namespace {

constexpr LegendButton kRecalc = {"再 計 算:RET", &keys::kRet};
constexpr LegendButton kPrint = {"印    刷:f.6", &keys::kF6};
constexpr LegendButton kSchedule = {"回数表示:f.7", &keys::kF7};
constexpr LegendButton kFiveYears = {"５年表示:f.8", &keys::kF8};
constexpr LegendButton kMenu = {"メニュー:ESC", &keys::kEsc};
constexpr LegendButton kEnd = {"終    了:f10", &keys::kF10};
constexpr LegendButton kPrintGo = {"印刷実行:RET", &keys::kRet};
constexpr LegendButton kPrintStop = {"印刷中止:Spc", &keys::kSpace};
constexpr LegendButton kPrintAll = {"全部印刷:f.6", &keys::kF6};
constexpr LegendButton kPrintPart = {"部分印刷:f.7", &keys::kF7};
constexpr LegendButton kBack = {"前 画 面:RUP", &keys::kRollUp};
constexpr LegendButton kConfirm = {"確    定:RET", &keys::kRet};
constexpr LegendButton kFixOne = {"一字訂正:Spc", &keys::kSpace};
constexpr LegendButton kClear = {"訂    正:BS.", &keys::kBs};
// An empty field has nothing to clear: its clear button is drawn but does nothing.
constexpr LegendButton kClearNothing = {kClear.label, nullptr};
constexpr LegendButton kFirstPage = {"先 頭 頁 :←", &keys::kLeft};
constexpr LegendButton kLastPage = {"最 終 頁 :→", &keys::kRight};
constexpr LegendButton kPreviousPage = {"前ページ: ↑", &keys::kUp};
constexpr LegendButton kNextPage = {"次ページ: ↓", &keys::kDown};
constexpr LegendButton kNoButton = {};

constexpr std::array<LegendButton, 5> kExternalProgramKeys = {
    {{nullptr, &keys::kF1}, {nullptr, &keys::kF2}, {nullptr, &keys::kF3}, {nullptr, &keys::kF4}}};

constexpr Legend Paging(bool first, bool last, bool previous, bool next) {
  return {7,
          {kPrintAll, kPrintPart, kBack, kMenu, kEnd},
          SecondRow::kButtons,
          {kNoButton, first ? kFirstPage : kNoButton, last ? kLastPage : kNoButton,
           previous ? kPreviousPage : kNoButton, next ? kNextPage : kNoButton}};
}

// An entry field still empty; `row` is the text row of its cursor.
constexpr Legend EmptyField(int row) {
  return {6,
          {kConfirm, kFixOne, kClearNothing, kMenu, kEnd},
          SecondRow::kExternalPrograms,
          kExternalProgramKeys,
          false,
          row};
}

constexpr Legend kSE = {6,
                        {kRecalc, kPrint, kNoButton, kMenu, kEnd},
                        SecondRow::kExternalPrograms,
                        kExternalProgramKeys};
constexpr Legend kSET = {6,
                         {kRecalc, kPrint, kSchedule, kMenu, kEnd},
                         SecondRow::kExternalPrograms,
                         kExternalProgramKeys};
// The variable-rate loans' results: the five-year table takes the menu's place, which moves to
// the end of the second row.
constexpr Legend kSET2 = {6,
                          {kRecalc, kPrint, kSchedule, kFiveYears, kEnd},
                          SecondRow::kExternalPrograms,
                          {kExternalProgramKeys[0], kExternalProgramKeys[1],
                           kExternalProgramKeys[2], kExternalProgramKeys[3], kMenu}};
constexpr Legend kSEP = {6, {kPrintGo, kPrintStop, kNoButton, kMenu, kEnd}};
constexpr Legend kSEP2 = {7, {kPrintGo, kPrintStop, kNoButton, kMenu, kEnd}};
constexpr Legend kSS = {
    6, {kRecalc, kNoButton, kNoButton, kMenu, kEnd}, SecondRow::kButtons, {}, true};
constexpr Legend kKIN = EmptyField(6);
constexpr Legend kRIRI = EmptyField(8);
constexpr Legend kKIK = EmptyField(10);
constexpr Legend kLON1 = {7, {kPrintAll, kNoButton, kBack, kMenu, kEnd}};
constexpr Legend kLON2 = Paging(false, false, false, true);
constexpr Legend kLON3 = Paging(false, false, true, false);
constexpr Legend kLON4 = Paging(false, true, false, true);
constexpr Legend kLON5 = Paging(false, true, true, true);
constexpr Legend kLON6 = Paging(true, true, true, true);
constexpr Legend kLON7 = Paging(true, false, true, false);
constexpr Legend kLON8 = Paging(false, false, true, true);
constexpr Legend kLON9 = {7, {kConfirm, kFixOne, kClear, kBack, kEnd}};
// Every other code, the empty text included: the entry fields' bar.
constexpr Legend kFields = {6,
                            {kConfirm, kFixOne, kClear, kMenu, kEnd},
                            SecondRow::kExternalPrograms,
                            kExternalProgramKeys};

bool HasSecondRowFace(const Legend& l, int slot) {
  return (l.row2_kind == SecondRow::kExternalPrograms && slot <= 4) || l.row2[slot - 1].label;
}

}  // namespace

const Legend& LegendOf(LegendCode code) {
  switch (code) {
    case LegendCode::kSE:
      return kSE;
    case LegendCode::kSET:
      return kSET;
    case LegendCode::kSET2:
      return kSET2;
    case LegendCode::kSEP:
      return kSEP;
    case LegendCode::kSEP2:
      return kSEP2;
    case LegendCode::kSS:
      return kSS;
    case LegendCode::kKIN:
      return kKIN;
    case LegendCode::kRIRI:
      return kRIRI;
    case LegendCode::kKIK:
      return kKIK;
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

ButtonHit ButtonAt(const Legend& legend, int x, int y) {
  for (int row = 1; row <= 2; ++row) {
    const int y0 = FaceTop(legend.bar_row, row);
    const std::array<LegendButton, 5>& buttons = row == 1 ? legend.row1 : legend.row2;
    for (int slot = 1; slot <= 5; ++slot) {
      const int x0 = kSlotLeft[slot - 1];
      if (buttons[slot - 1].key && HitsFace(x, y, x0, y0)) {
        return {buttons[slot - 1].key, row, slot, x0, y0};
      }
    }
  }
  return {};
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

void DrawKeyLegend(Runtime& rt, kit::Graph& graph,
                   const std::array<Text, config::kExtProgramCount>& labels, LegendCode code) {
  const Legend& l = LegendOf(code);
  const int top1 = FaceTop(l.bar_row, 1);
  const int top2 = FaceTop(l.bar_row, 2);
  rt.LineDraw(0, 350, 639, 399, 1, LineKind::kFilled);
  // Frames column by column, the first row's before the second's.
  for (int slot = 1; slot <= 5; ++slot) {
    const int x0 = kSlotLeft[slot - 1];
    if (l.row1[slot - 1].label) DrawButtonFrame(rt, x0, top1);
    if (HasSecondRowFace(l, slot)) DrawButtonFrame(rt, x0, top2);
  }
  for (int slot = 1; slot <= 5; ++slot) {
    const char* label = l.row1[slot - 1].label;
    if (label) graph.GraphPrint(kSlotLeft[slot - 1], top1, SJ(label), 3, 4);
  }
  if (l.row2_kind == SecondRow::kExternalPrograms) {
    static const std::array<const char*, 4> kKeyTexts = {":f.1", ":f.2", ":f.3", ":f.4"};
    for (int k = 1; k <= 4; ++k) {
      const int x0 = kSlotLeft[k - 1];
      graph.GraphPrint(x0, top2, config::DrawableText(labels[k - 1]), 3, 4);
      graph.GraphPrint(x0 + 64, top2, SJ(kKeyTexts[k - 1]), 3, 4);
    }
  }
  for (int slot = 1; slot <= 5; ++slot) {
    const char* label = l.row2[slot - 1].label;
    if (label) graph.GraphPrint(kSlotLeft[slot - 1], top2, SJ(label), 3, 4);
  }
}

}  // namespace sirvel::frame
