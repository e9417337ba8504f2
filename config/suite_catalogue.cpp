#include "config/suite_catalogue.h"

namespace sirvel::config {

const std::vector<std::string>& SuiteFiles() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> f = {kMenuProgramFile, kSettingsProgramFile};
    for (const CalculatorEntry& c : kCalculators) f.push_back(c.file);
    return f;
  }();
  return files;
}

}  // namespace sirvel::config
