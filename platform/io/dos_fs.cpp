#include "platform/io/dos_fs.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <system_error>

namespace sirvel {

namespace {

namespace fs = std::filesystem;

// A name in the form DOS compares it: eight name bytes and three extension bytes, upper case,
// blank-padded. In a pattern '?' stands for any byte, the padding included.
using FcbName = std::array<char, 11>;

char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperAscii(const std::string& s) {
  std::string out = s;
  std::transform(out.begin(), out.end(), out.begin(), Upper);
  return out;
}

// The characters DOS accepts in a file name besides letters and digits. Host names with
// anything else (blanks, a second dot, non-ASCII bytes) have no DOS name.
bool IsNameChar(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  static constexpr std::string_view kSpecial = "!#$%&'()-@^_`{}~";
  return kSpecial.find(c) != std::string_view::npos;
}

// One part (name or extension) of a pattern into `out`. A '*' fills the rest of the part with
// '?' and DOS ignores whatever follows it up to the end of the part. False when the part is
// too long or holds a character that no DOS name can have.
bool PatternPart(std::string_view part, char* out, size_t width) {
  size_t used = 0;
  for (char c : part) {
    if (c == '*') {
      while (used < width) out[used++] = '?';
      return true;
    }
    if (c != '?' && !IsNameChar(c)) return false;
    if (used == width) return false;
    out[used++] = Upper(c);
  }
  return true;
}

std::optional<FcbName> ParsePattern(std::string pattern) {
  // Trailing blanks do not prevent a match: a name taken from a fixed-width, blank-padded field
  // of a record matches the file it names.
  while (!pattern.empty() && pattern.back() == ' ') pattern.pop_back();
  // Only the current directory is searched: a drive or a path names somewhere else.
  if (pattern.find_first_of(":/\\") != std::string::npos) return std::nullopt;
  size_t dot = pattern.find('.');
  std::string_view name = std::string_view(pattern).substr(0, dot);
  std::string_view ext =
      dot == std::string::npos ? std::string_view() : std::string_view(pattern).substr(dot + 1);
  if (name.empty() || ext.find('.') != std::string_view::npos) return std::nullopt;
  FcbName fcb;
  fcb.fill(' ');
  if (!PatternPart(name, fcb.data(), 8) || !PatternPart(ext, fcb.data() + 8, 3)) {
    return std::nullopt;
  }
  return fcb;
}

// The DOS form of a plain 8.3 name (no wildcards), or nothing when it is not one.
std::optional<FcbName> ParsePlainName(const std::string& name) {
  size_t dot = name.find('.');
  std::string base = name.substr(0, dot);
  std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  if (base.empty() || base.size() > 8) return std::nullopt;
  if (dot != std::string::npos && (ext.empty() || ext.size() > 3)) return std::nullopt;
  if (!std::all_of(base.begin(), base.end(), IsNameChar) ||
      !std::all_of(ext.begin(), ext.end(), IsNameChar)) {
    return std::nullopt;
  }
  FcbName fcb;
  fcb.fill(' ');
  std::transform(base.begin(), base.end(), fcb.begin(), Upper);
  std::transform(ext.begin(), ext.end(), fcb.begin() + 8, Upper);
  return fcb;
}

bool Matches(const FcbName& pattern, const FcbName& name) {
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '?' && pattern[i] != name[i]) return false;
  }
  return true;
}

constexpr uint8_t kAttrDirectory = 0x10;
constexpr uint8_t kAttrArchive = 0x20;

struct ListedEntry {
  FcbName fcb;
  DosDirEntry entry;
};

// Every host entry of `dir` that DOS could show, by upper-case name. Two host names that differ
// only in case are one DOS name; the one spelt in upper case wins, else the first by host name,
// so the choice does not depend on the order the host lists the directory in.
std::vector<ListedEntry> ListDirectory(const std::string& dir) {
  std::map<std::string, ListedEntry> by_name;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string host = it->path().filename().string();
    std::optional<FcbName> fcb = ParsePlainName(host);
    if (!fcb) continue;
    std::error_code type_ec;
    fs::file_status status = fs::status(it->path(), type_ec);
    uint8_t attribute;
    if (fs::is_directory(status)) {
      attribute = kAttrDirectory;
    } else if (fs::is_regular_file(status)) {
      attribute = kAttrArchive;
    } else {
      continue;  // sockets, pipes, dangling links: nothing DOS would list
    }
    std::string dos_name = UpperAscii(host);
    auto found = by_name.find(dos_name);
    if (found != by_name.end()) {
      const std::string& kept = found->second.entry.host;
      bool kept_is_exact = kept == dos_name;
      if (kept_is_exact || (host != dos_name && kept < host)) continue;
    }
    by_name[dos_name] = ListedEntry{*fcb, DosDirEntry{dos_name, host, attribute}};
  }
  std::vector<ListedEntry> listed;
  listed.reserve(by_name.size());
  for (auto& [name, entry] : by_name) listed.push_back(std::move(entry));
  return listed;  // in name order, from the map
}

}  // namespace

std::vector<DosDirEntry> DosFileSystem::Find(const std::string& pattern) const {
  std::vector<DosDirEntry> found;
  std::optional<FcbName> wanted = ParsePattern(pattern);
  if (!wanted) return found;
  // Every attribute is searched for (files, directories, hidden and system entries alike).
  for (ListedEntry& listed : ListDirectory(dir_)) {
    if (Matches(*wanted, listed.fcb)) found.push_back(std::move(listed.entry));
  }
  return found;
}

std::optional<std::string> DosFileSystem::Resolve(const std::string& name) const {
  if (!IsPlainDosName(name)) return std::nullopt;
  std::string dos_name = UpperAscii(name);
  for (const ListedEntry& listed : ListDirectory(dir_)) {
    if (listed.entry.name == dos_name && listed.entry.attribute == kAttrArchive) {
      return (fs::path(dir_) / listed.entry.host).string();
    }
  }
  return std::nullopt;
}

std::string DosFileSystem::PathFor(const std::string& name) const {
  // A file that is already there under another case is that file: DOS names have no case, so
  // a second host file differing only in case must not come into being.
  if (std::optional<std::string> existing = Resolve(name)) return *existing;
  return (fs::path(dir_) / UpperAscii(name)).string();
}

const DosFileSystem::Device* DosFileSystem::FindDevice(const std::string& name) const {
  std::string wanted = UpperAscii(name);
  for (const Device& device : devices) {
    if (UpperAscii(device.name) == wanted) return &device;
  }
  return nullptr;
}

bool IsPlainDosName(const std::string& name) {
  return ParsePlainName(name).has_value();
}

}  // namespace sirvel
