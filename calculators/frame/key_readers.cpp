#include "calculators/frame/key_readers.h"

#include <array>

#include "calculators/frame/digit_cell_field.h"
#include "calculators/frame/key_legend.h"
#include "platform/io/keyboard.h"

namespace sirvel::frame {

namespace {

// What a click on a button gives.
enum class Act {
  kNone,     // counts as a click on no button
  kIgnored,  // no feedback; wait for the release and wait on
  kEnd,      // the program ends after the press feedback
  kRet,
  kSpace,
  kBs,
  kEsc,
  kF1,  // kF1 + k - 1 for f.k of the second row
  kF6,
  kF7,
  kRup,
  kLeft,
  kRight,
  kUp,
  kDown,
};

Text KeyOf(Act a, int slot) {
  switch (a) {
    case Act::kRet:
      return keys::kRet;
    case Act::kSpace:
      return keys::kSpace;
    case Act::kBs:
      return keys::kBs;
    case Act::kEsc:
      return keys::kEsc;
    case Act::kF1:
      return keys::FunctionKey(slot);
    case Act::kF6:
      return keys::kF6;
    case Act::kF7:
      return keys::kF7;
    case Act::kRup:
      return keys::kRollUp;
    case Act::kLeft:
      return keys::kLeft;
    case Act::kRight:
      return keys::kRight;
    case Act::kUp:
      return keys::kUp;
    case Act::kDown:
      return keys::kDown;
    default:
      return Text();
  }
}

// A column of a click table: row 1 slots 1 to 5, row 2 slots 1 to 5.
struct ClickColumn {
  std::array<Act, 5> row1;
  std::array<Act, 5> row2;
};

using A = Act;
constexpr std::array<Act, 5> kExtPrograms = {A::kF1, A::kF1, A::kF1, A::kF1, A::kNone};
constexpr std::array<Act, 5> kNoRow2 = {A::kNone, A::kNone, A::kNone, A::kNone, A::kNone};

// ReadInputKey.
constexpr ClickColumn kInputSET = {{A::kRet, A::kF6, A::kF7, A::kEsc, A::kEnd}, kExtPrograms};
constexpr ClickColumn kInputSE = {{A::kRet, A::kF6, A::kNone, A::kEsc, A::kEnd}, kExtPrograms};
constexpr ClickColumn kInputSEP = {{A::kRet, A::kSpace, A::kNone, A::kEsc, A::kEnd}, kNoRow2};
constexpr ClickColumn kInputSS = {
    {A::kRet, A::kIgnored, A::kIgnored, A::kEsc, A::kEnd},
    {A::kIgnored, A::kIgnored, A::kIgnored, A::kIgnored, A::kIgnored}};
constexpr ClickColumn kInputField = {{A::kRet, A::kSpace, A::kNone, A::kEsc, A::kEnd},
                                     kExtPrograms};
constexpr ClickColumn kInputOther = {{A::kRet, A::kSpace, A::kBs, A::kEsc, A::kEnd}, kExtPrograms};

const ClickColumn& InputColumn(LegendCode code) {
  switch (code) {
    case LegendCode::kSET:
      return kInputSET;
    case LegendCode::kSE:
      return kInputSE;
    case LegendCode::kSEP:
    case LegendCode::kSEP2:
      return kInputSEP;
    case LegendCode::kSS:
      return kInputSS;
    case LegendCode::kKIN:
    case LegendCode::kRIRI:
    case LegendCode::kKIK:
      return kInputField;
    default:
      return kInputOther;
  }
}

// ReadScheduleKey.
constexpr std::array<Act, 5> kPagesRow1 = {A::kF6, A::kF7, A::kRup, A::kEsc, A::kEnd};
constexpr ClickColumn kLON1 = {{A::kF6, A::kNone, A::kRup, A::kEsc, A::kEnd}, kNoRow2};
constexpr ClickColumn kLON2 = {kPagesRow1, {A::kNone, A::kNone, A::kNone, A::kNone, A::kDown}};
constexpr ClickColumn kLON3 = {kPagesRow1, {A::kNone, A::kNone, A::kNone, A::kUp, A::kNone}};
constexpr ClickColumn kLON4 = {kPagesRow1, {A::kNone, A::kNone, A::kRight, A::kNone, A::kDown}};
constexpr ClickColumn kLON5 = {kPagesRow1, {A::kNone, A::kNone, A::kRight, A::kUp, A::kDown}};
constexpr ClickColumn kLON6 = {kPagesRow1, {A::kNone, A::kLeft, A::kRight, A::kUp, A::kDown}};
constexpr ClickColumn kLON7 = {kPagesRow1, {A::kNone, A::kLeft, A::kNone, A::kUp, A::kNone}};
constexpr ClickColumn kLON8 = {kPagesRow1, {A::kNone, A::kNone, A::kNone, A::kUp, A::kDown}};
constexpr ClickColumn kLON9 = {{A::kRet, A::kSpace, A::kBs, A::kRup, A::kEnd}, kNoRow2};
constexpr ClickColumn kScheduleOther = {{A::kNone, A::kNone, A::kNone, A::kEsc, A::kEnd}, kNoRow2};

const ClickColumn& ScheduleColumn(LegendCode code) {
  switch (code) {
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
    case LegendCode::kLON10:
      return kLON9;
    default:
      return kScheduleOther;
  }
}

bool Among(LegendCode code, std::initializer_list<LegendCode> set) {
  for (LegendCode c : set) {
    if (c == code) return true;
  }
  return false;
}

// Which keys the schedule reader hands back under each code.
bool ScheduleAccepts(LegendCode code, const Text& key) {
  using L = LegendCode;
  if (key == keys::kF6 || key == keys::kRollUp || key == keys::kEsc || key == keys::kF10) {
    return true;
  }
  if (key == keys::kF7) {
    return Among(code, {L::kLON2, L::kLON3, L::kLON4, L::kLON5, L::kLON6, L::kLON7, L::kLON8});
  }
  if (key == keys::kDown) return Among(code, {L::kLON2, L::kLON4, L::kLON5, L::kLON6, L::kLON8});
  if (key == keys::kUp) return Among(code, {L::kLON3, L::kLON5, L::kLON6, L::kLON7, L::kLON8});
  if (key == keys::kRight) return Among(code, {L::kLON4, L::kLON5, L::kLON6});
  if (key == keys::kLeft) return Among(code, {L::kLON6, L::kLON7});
  if (Among(code, {L::kLON9, L::kLON10})) {
    return keys::IsDigit(key) || key == "E" || key == "e" || key == keys::kRet ||
           key == keys::kSpace || key == keys::kBs;
  }
  return false;
}

// The button under the pointer: its slot (1 to 5) and row (1 or 2), or slot 0.
struct Hit {
  int slot = 0;
  int row = 0;
  int x0 = 0, y0 = 0;
};

Hit HitButton(int x, int y, int bar_row) {
  for (int row = 1; row <= 2; ++row) {
    const int y0 = FaceTop(bar_row, row);
    for (int slot = 1; slot <= 5; ++slot) {
      const int x0 = kSlotLeft[slot - 1];
      if (HitsFace(x, y, x0, y0)) return {slot, row, x0, y0};
    }
  }
  return {};
}

}  // namespace

void LargeKeyReaders::ShowPress(int x0, int y0) {
  DrawFaceOutline(rt_, x0, y0, 14);
  poll_.WaitForRelease();
  DrawFaceOutline(rt_, x0, y0, 5);
}

Text LargeKeyReaders::ReadInputKey(LegendCode code, int field_row) {
  const int bar_row = code == LegendCode::kSEP2 ? 7 : 6;
  const ClickColumn& column = InputColumn(code);
  while (true) {
    const kit::KeyOrClick p = poll_.WaitForKeyOrClick();
    rt_.HideCursor();
    ClearTextRows(rt_, 24, 24, 2, 25);
    if (!p.clicked) return p.key;

    const Hit hit = HitButton(p.x, p.y, bar_row);
    const Act act =
        hit.slot == 0 ? Act::kNone : (hit.row == 1 ? column.row1 : column.row2)[hit.slot - 1];
    if (act == Act::kIgnored || (act == Act::kNone && code == LegendCode::kSS)) {
      poll_.WaitForRelease();
      continue;
    }
    if (act != Act::kNone) {
      ShowPress(hit.x0, hit.y0);
      if (act == Act::kEnd) rt_.EndProgram();
      return KeyOf(act, hit.slot);
    }
    const kit::PointerPosition released = poll_.WaitForRelease();
    if (released.x <= 0 && released.y <= 0) return kStrayClick;
    const int code_row = code == LegendCode::kKIN    ? 6
                         : code == LegendCode::kRIRI ? 8
                         : code == LegendCode::kKIK  ? 10
                                                     : 0;
    if (code_row != 0) rt_.SetCursor(field_row != 0 ? field_row : code_row, 50, 1, 0, 15);
  }
}

Text LargeKeyReaders::ReadScheduleKey(int& position, LegendCode code) {
  const ClickColumn& column = ScheduleColumn(code);
  while (true) {
    const kit::KeyOrClick p = poll_.WaitForKeyOrClick();
    rt_.HideCursor();
    Text key = p.key;
    if (p.clicked) {
      const Hit hit = HitButton(p.x, p.y, 7);
      const Act act =
          hit.slot == 0 ? Act::kNone : (hit.row == 1 ? column.row1 : column.row2)[hit.slot - 1];
      if (act != Act::kNone) {
        ShowPress(hit.x0, hit.y0);
        if (act == Act::kEnd) rt_.EndProgram();
        key = KeyOf(act, hit.slot);
      } else {
        poll_.WaitForRelease();
        key = kStrayClick;
      }
    }
    if (ScheduleAccepts(code, key)) {
      position = 0;
      return key;
    }
    if (position == 1) {
      rt_.SetCursor(code == LegendCode::kLON9 ? 8 : 10, 58, 1, 0, 15);
    }
  }
}

Text LargeKeyReaders::AskYesNo(kit::Graph& graph, LegendCode code) {
  const int bar_row = code == LegendCode::kLON9 ? 7 : 6;
  const int y0 = FaceTop(bar_row, 1);
  constexpr int kYes = 192, kNo = 304;
  DrawButtonFrame(rt_, kYes, y0);
  DrawButtonFrame(rt_, kNo, y0);
  const bool part_choice = code == LegendCode::kPRIN;
  graph.GraphPrint(kYes, y0, SJ(part_choice ? "月別回数:RET" : "Ｙ Ｅ Ｓ:RET"), 3, 4);
  graph.GraphPrint(kNo, y0, SJ(part_choice ? "期別回数:Spc" : "　ＮＯ  :Spc"), 3, 4);
  mouse_.MouseSetPos(340, 232);
  while (true) {
    const kit::KeyOrClick p = poll_.WaitForKeyOrClick();
    ClearTextRows(rt_, 20, 20, 2, 23);
    if (p.clicked) {
      const bool in_row =
          (p.y >= 336 && p.y <= 352) || (code == LegendCode::kLON9 && p.y >= 352 && p.y <= 368);
      if (in_row && p.x >= kYes && p.x <= kYes + 95) {
        ShowPress(kYes, y0);
        return keys::kRet;
      }
      if (in_row && p.x >= kNo && p.x <= kNo + 95) {
        ShowPress(kNo, y0);
        return keys::kSpace;
      }
      // Outside the dialog: wait for the release. Inside it, between the buttons: look again
      // at once, so that sliding onto a button with the button held chooses it.
      if (p.x < 191 || p.x > 400 || p.y < 335 || p.y > 375) poll_.WaitForRelease();
      continue;
    }
    if (p.key == keys::kRet || p.key == keys::kSpace) return p.key;
  }
}

}  // namespace sirvel::frame
