// The main loop: keys and clicks move the selection, start a program or the settings program,
// or end the suite.
#include "config/suite_catalogue.h"
#include "menu/hit_boxes.h"
#include "menu/menu_program.h"
#include "platform/io/keyboard.h"

namespace sirvel::menu {

namespace {

int NextGroup(int g) {
  return g == config::kGroupCount ? 1 : g + 1;
}
int PreviousGroup(int g) {
  return g == 1 ? config::kGroupCount : g - 1;
}

}  // namespace

MenuProgram::Step MenuProgram::MainLoopPass() {
  const kit::KeyOrClick got = poll_.WaitForKeyOrClick();

  // The message lines are cleared by every key and click.
  rt_.SetTextWindow(23, 24);
  rt_.ClearScreen(2);
  rt_.SetTextWindow(1, 24);

  if (got.clicked) {
    bool handled = false;
    Step next = OnClick(got.x, got.y, handled);
    // A key typed while the button was down is dropped when the click hit something.
    if (handled) return next;
  }
  return OnKey(got.key);
}

MenuProgram::Step MenuProgram::OnClick(int x, int y, bool& handled) {
  std::optional<Hit> hit = HitAt(x, y);
  handled = hit.has_value();
  if (!hit) return Step::kMainLoop;
  switch (hit->target) {
    case Target::kListRow: {
      const int r = hit->index;
      DrawRowPlain(item_ + 1);
      DrawRowSelected(r);
      if (r == item_ + 1) return ChooseSelected(Check::kFirstFive);
      item_ = r - 1;
      poll_.WaitForRelease();
      return Step::kMainLoop;
    }
    case Target::kGroupButton:
      // No wait for the release: held down, the button draws its group again on every pass.
      group_ = hit->index;
      item_ = 0;
      return NewGroup();
    case Target::kGroupStepOn:
      group_ = NextGroup(group_);
      item_ = 0;
      poll_.WaitForRelease();
      return NewGroup();
    case Target::kGroupStepBack:
      group_ = PreviousGroup(group_);
      item_ = 0;
      poll_.WaitForRelease();
      return NewGroup();
    case Target::kEnd:
      rt_.EndProgram();
    case Target::kOk:
      return ChooseSelected(Check::kFirstFive);
    case Target::kItemStepDown:
      StepDown();
      poll_.WaitForRelease();
      return Step::kMainLoop;
    case Target::kItemStepUp:
      StepUp();
      poll_.WaitForRelease();
      return Step::kMainLoop;
  }
  return Step::kMainLoop;
}

MenuProgram::Step MenuProgram::OnKey(const Text& key) {
  if (key == keys::kDown) {
    StepDown();
  } else if (key == keys::kUp) {
    StepUp();
  } else if (key == keys::kRight) {
    group_ = NextGroup(group_);
    item_ = 0;
    return NewGroup();
  } else if (key == keys::kLeft) {
    group_ = PreviousGroup(group_);
    item_ = 0;
    return NewGroup();
  } else if (key == keys::kEsc) {
    rt_.EndProgram();
  } else if (key == keys::kRet) {
    return ChooseSelected(Check::kFirstNine);
  } else if (key == keys::kIns) {
    return RunSettings();
  }
  return Step::kMainLoop;
}

void MenuProgram::StepDown() {
  if (item_ == kEndItem) {
    // The wrap shows row 1 in the selected colours but without its frame, until the list is
    // drawn again.
    DrawRowPlain(kEntries);
    DrawRowSelectedUnframed(1);
    item_ = 0;
  } else {
    item_ += 1;
    DrawRowPlain(item_);
    DrawRowSelected(item_ + 1);
  }
}

void MenuProgram::StepUp() {
  if (item_ == 0) {
    DrawRowPlain(1);
    DrawRowSelectedUnframed(kEntries);
    item_ = kEndItem;
  } else {
    DrawRowSelected(item_);
    DrawRowPlain(item_ + 1);
    item_ -= 1;
  }
}

MenuProgram::Step MenuProgram::NewGroup() {
  rt_.LineDraw(26, 50, 398, 350, 7, LineKind::kFilled);
  return Step::kDrawList;
}

MenuProgram::Step MenuProgram::ChooseSelected(Check check) {
  if (item_ == kEndItem) rt_.EndProgram();  // the End entry is never searched for
  return Launch(check);
}

MenuProgram::Step MenuProgram::Launch(Check check) {
  const Text& field = config_.files[group_ - 1][item_];
  search_counter_ = 0;
  const Text found = gen_.FindFile(field, search_attribute_, search_buffer_, search_counter_);
  const bool passed = check == Check::kFirstFive ? StrLeft(found, 5) == StrLeft(field, 5)
                                                 : StrLeft(field, 9) == found;
  const Text program = StrLeft(field, 9);
  // Only a plain file name of the current directory is started: a field that passes the check
  // but names a pattern, a path or another file than the one found (a ten-character name whose
  // first nine characters name nothing) is refused like an empty slot instead of stopping the
  // menu with a run-time error.
  if (passed && rt_.FileExists(program)) rt_.ChainProgram(program);

  rt_.Beep();
  rt_.Beep();
  // The message shows in the error colour whichever way the slot was chosen.
  rt_.SetColor(kColourError);
  rt_.SetCursor(23, 55);
  rt_.PrintStrEnd(SJ("ファイルが未登録です！"));
  return Step::kMainLoop;
}

MenuProgram::Step MenuProgram::RunSettings() {
  mouse_.MouseHide();
  rt_.ClearScreen();
  rt_.RunShellCommand(config::kSettingsCommand);
  mouse_.MouseHide();
  rt_.ClearScreen();
  settings_return_flag_ = "A";
  return Step::kReadConfig;
}

}  // namespace sirvel::menu
