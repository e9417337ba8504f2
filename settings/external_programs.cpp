#include "settings/external_programs.h"

#include "config/config_file.h"
#include "config/drawable_text.h"
#include "config/records.h"
#include "platform/io/keyboard.h"

namespace sirvel::settings {

namespace {

constexpr int kCommandCol = 26;
constexpr int kLabelCol = 69;
constexpr int kLabelEditWidth = 8;
constexpr int kMessageRow = 20;

int EntryRow(int entry) {
  return 7 + 2 * entry;
}

const Text& NotRegistered() {
  return SJ("未 登 録");
}

}  // namespace

void ExternalProgramsScreen::Run() {
  Runtime& rt = kit_.rt;
  OpenEditScreen(kit_);
  if (ConfigFilePresent(kit_)) {
    config::ConfigReader file(rt);
    const config::ExtProgramRecord r =
        config::ParseExtProgramRecord(file.Read(config::kExtProgramRecordNumber));
    // Shown and edited as they can be drawn; a save writes what the screen showed.
    for (int n = 0; n < kEntries; ++n) {
      commands_[n] = config::DrawableText(r.commands[n]);
      labels_[n] = config::DrawableText(r.labels[n]);
    }
  } else {
    LoadDefaults();
  }
  Draw();
  for (;;) {
    EditEntries();
    PrintAt(rt, 22, 30, 3, SJ("登録終了（Y key），修正（N key），終了（ESC key）"));
    const Text answer = WaitForKey(rt, {"Y", "N", "y", "n", keys::kEsc, keys::kHome});
    PrintAt(rt, 22, 30, 0, StrSpaces(51));
    if (answer == keys::kHome) {
      LoadDefaults();
      Draw();
    } else if (answer == keys::kEsc) {
      return;
    } else if (answer == "Y" || answer == "y") {
      Save();
      return;
    }
    // "N": through the fields again with their texts as they stand.
  }
}

void ExternalProgramsScreen::LoadDefaults() {
  commands_.fill(Text());
  labels_.fill(Text());
}

void ExternalProgramsScreen::Draw() {
  Runtime& rt = kit_.rt;
  SetEditScreenPalette(rt, 21);
  rt.SetTextWindow(1, 24);
  DrawTitleBar(rt, 12, 13, SJ(" 外 部 プ ロ グ ラ ム 設 定  "));
  PrintVersionAfterTitle(rt);
  for (int y : {127, 159, 191, 223}) {
    rt.DrawMacro("BM195," + std::to_string(y) + "C1R248D18L248U18");
  }
  rt.DrawMacro("BM538,126C1R79D20L79U20");
  rt.DrawMacro("BM538,158C1R79D18L79U18");
  rt.DrawMacro("BM538,190C1R79D18L79U18");
  rt.DrawMacro("BM538,222C1R79D18L79U18");
  // The panel's fill stops at the frames, so the fields stay dark inside.
  rt.DrawMacro("BM8,100C1R623D172L623U172BF3P1,1");
  static const std::array<Text, kEntries> captions = {
      SJ("Ｆ・１設定ファイル名"), SJ("Ｆ・２設定ファイル名"), SJ("Ｆ・３設定ファイル名"),
      SJ("Ｆ・４設定ファイル名")};
  for (int n = 1; n <= kEntries; ++n) {
    const int y = 96 + 32 * n;
    kit_.graph.GraphPrint(27, y, captions[n - 1], 3, 4);
    kit_.graph.GraphPrint(464, y, SJ("登 録 名"), 3, 4);
  }
  for (int n = 1; n <= kEntries; ++n) {
    const int r = EntryRow(n);
    // Printed at their field widths, so that after Home no earlier text stays visible.
    PrintAt(rt, r, kCommandCol, 3, FieldSetLeft(commands_[n - 1], config::kExtProgFileWidth));
    if (StrLTrim(commands_[n - 1]).empty()) {
      PrintAt(rt, r, kLabelCol, 5, FieldSetLeft(NotRegistered(), config::kExtProgNameWidth));
    } else {
      PrintAt(rt, r, kLabelCol, 3, FieldSetLeft(labels_[n - 1], config::kExtProgNameWidth));
    }
  }
}

void ExternalProgramsScreen::EditEntries() {
  Runtime& rt = kit_.rt;
  for (int n = 1; n <= kEntries; ++n) {
    const int r = EntryRow(n);
    rt.SetColor(3);
    rt.SetCursor(r, kCommandCol, 1, 0, 15);
    Text exit_key;
    commands_[n - 1] =
        StrLeft(kit_.gen.EditLine(commands_[n - 1], config::kExtProgFileWidth, exit_key, 0),
                config::kExtProgFileWidth);
    if (!commands_[n - 1].empty()) {
      PrintAt(rt, r, kLabelCol, 5, StrSpaces(7));
      EditLabel(n);
      while (labels_[n - 1].empty()) {
        // A command needs a label: its button would have no name.
        BeepTwice(rt);
        PrintAt(rt, kMessageRow, 15, 6, SJ("プログラム名を登録してください。"));
        EditLabel(n);
      }
    }
    if (StrLTrim(commands_[n - 1]).empty()) {
      PrintAt(rt, r, kLabelCol, 5, NotRegistered());
      labels_[n - 1] = Text();
    }
  }
}

void ExternalProgramsScreen::EditLabel(int entry) {
  Runtime& rt = kit_.rt;
  rt.SetColor(3);
  rt.SetCursor(EntryRow(entry), kLabelCol, 1, 0, 15);
  Text exit_key;
  labels_[entry - 1] = kit_.gen.EditLine(labels_[entry - 1], kLabelEditWidth, exit_key, 0);
  PrintAt(rt, kMessageRow, 15, 0, StrSpaces(32));
}

void ExternalProgramsScreen::Save() {
  config::ExtProgramRecord r;
  r.key = "OU";
  r.commands = commands_;
  r.labels = labels_;
  config::ConfigWriter file(kit_.rt);
  file.Write(config::kExtProgramRecordNumber, config::Image(r));
}

}  // namespace sirvel::settings
