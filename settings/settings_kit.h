#pragma once
// What every screen of the settings program works with: the run time and the program's own
// kit modules, plus the small drawing and input steps the screens share.
#include <functional>
#include <initializer_list>

#include "kit/gen.h"
#include "kit/graph.h"
#include "kit/mouse.h"
#include "platform/runtime.h"

namespace sirvel::settings {

struct SettingsKit {
  Runtime& rt;
  kit::Mouse& mouse;
  kit::Graph& graph;
  kit::Gen& gen;
};

// Text at a place of the text screen in a colour code; no line feed, so nothing scrolls.
void PrintAt(Runtime& rt, int row, int col, int code, const Text& text);
// Clears text rows top to bottom by narrowing the text window to them.
void ClearTextRows(Runtime& rt, int top, int bottom);
void FillBox(Runtime& rt, int x1, int y1, int x2, int y2, int colour);
void OutlineBox(Runtime& rt, int x1, int y1, int x2, int y2, int colour);
void DrawLine(Runtime& rt, int x1, int y1, int x2, int y2, int colour);
// The screen mode every program of the suite sets.
void SetSuiteScreenMode(Runtime& rt);

// The start of every edit screen: pointer hidden, screen cleared, screen mode set.
void OpenEditScreen(SettingsKit& kit);
// The palette of the edit screens whose colours are fixed: all alike but for attribute 15.
void SetEditScreenPalette(Runtime& rt, int attribute15_colour);
// Is SIRVEL.CFG in the current directory? The edit screens read it only then and take their
// built-in values otherwise.
bool ConfigFilePresent(SettingsKit& kit);

// The title bar of an edit screen: two filled boxes and the title at row 1, column 1.
void DrawTitleBar(Runtime& rt, int left_colour, int right_colour, const Text& title);
// Behind the title: four blanks and the suite's version text in colour code 2.
void PrintVersionAfterTitle(Runtime& rt);

// Down and up on a screen's list of items 1 to `items`: the highlight moves to the next item
// or the one before, round from the last to the first and back. False for any other key.
bool MoveHighlight(const Text& key, int& selected, int items,
                   const std::function<void(int item, bool lit)>& show_item);
// Polls the keyboard until one of `keys` comes and returns it; every other key is dropped.
Text WaitForKey(Runtime& rt, std::initializer_list<Text> keys);
// Two beeps, as every refusal of the settings program gives.
void BeepTwice(Runtime& rt);

}  // namespace sirvel::settings
