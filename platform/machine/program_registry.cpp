#include <algorithm>
#include <cctype>

#include "platform/machine/program.h"

namespace sirvel {

namespace {
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

void ProgramRegistry::Add(const std::string& file, ProgramFactory factory) {
  factories_[Upper(file)] = std::move(factory);
}

const ProgramFactory* ProgramRegistry::Find(const std::string& file) const {
  auto it = factories_.find(Upper(file));
  return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace sirvel
