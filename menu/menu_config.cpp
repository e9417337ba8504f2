#include "menu/menu_config.h"

#include "config/config_file.h"

namespace sirvel::menu {

const Text& EndEntryTitle() {
  // Three blanks, a full-width blank, two blanks, a full-width blank, 終, seventeen blanks, 了,
  // nine blanks.
  return SJ("   　  　終                 了         ");
}

MenuConfig ReadMenuConfig(Runtime& rt) {
  MenuConfig c;
  {
    config::ConfigReader file(rt);
    config::MenuSettingsRecord r =
        config::ParseMenuSettingsRecord(file.Read(config::kMenuSettingsRecordNumber));
    rt.Shared().version_tag = r.version_tag;
    c.version_tag = r.version_tag;
    c.colours = r.colours;
  }
  {
    config::ConfigReader file(rt);
    for (int g = 1; g <= config::kGroupCount; ++g) {
      auto& titles = c.titles[g - 1];
      config::GroupTitleRecord first =
          config::ParseGroupTitleRecord(file.Read(config::GroupTitleRecordNumber(g, 0)));
      config::GroupTitleRecord second =
          config::ParseGroupTitleRecord(file.Read(config::GroupTitleRecordNumber(g, 1)));
      config::GroupTitleRecord third =
          config::ParseGroupTitleRecord(file.Read(config::GroupTitleRecordNumber(g, 2)));
      // A group's first record holds slots 1 and 2 only; the other two hold four slots each.
      titles[0] = first.titles[0];
      titles[1] = first.titles[1];
      for (int i = 0; i < 4; ++i) {
        titles[2 + i] = second.titles[i];
        titles[6 + i] = third.titles[i];
      }
    }
  }
  {
    config::ConfigReader file(rt);
    config::GroupNameRecord r =
        config::ParseGroupNameRecord(file.Read(config::kGroupNameRecordNumber));
    c.group_names = r.names;
  }
  {
    config::ConfigReader file(rt);
    for (int g = 1; g <= config::kGroupCount; ++g) {
      config::GroupFileRecord r =
          config::ParseGroupFileRecord(file.Read(config::GroupFileRecordNumber(g)));
      for (int k = 0; k < config::kSlotsPerGroup; ++k) c.files[g - 1][k] = r.files[k];
    }
  }
  for (int g = 0; g < config::kGroupCount; ++g) {
    c.titles[g][kEntries - 1] = EndEntryTitle();
    c.files[g][kEntries - 1] = kEndFileMarker;
  }
  return c;
}

}  // namespace sirvel::menu
