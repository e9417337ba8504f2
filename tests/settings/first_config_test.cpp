// The first SIRVEL.CFG of a new suite directory, made by playing settings/first_config.script
// through the settings program: every screen's built-in values, saved as a user saves them.
#include "tests/settings/settings_fixture.h"
#include "tests/support/file_text.h"

namespace sirvel::settings {
namespace {

std::string FirstConfigScript() {
  return tests::ReadWholeFile(std::string(SIRVEL_SOURCE_DIR) + "/settings/first_config.script");
}

using FirstConfigTest = SettingsRun;

TEST_F(FirstConfigTest, AFreshDirectoryGetsTheFileOfTheBuiltInValues) {
  const std::string script = FirstConfigScript();
  ASSERT_FALSE(script.empty());
  HeadlessResult r = Play(script);
  EXPECT_EQ(r.beeps, 0);
  // tests::DefaultConfigFile() lays the 33 records out byte by byte from their tables.
  EXPECT_EQ(Config(), tests::DefaultConfigFile());
}

}  // namespace
}  // namespace sirvel::settings
