/*
 * Turns the 256-byte images of the settings file into typed records and back. Each record type has
 * one list of field widths, used by both its Parse function and its Image overload. Parsing splits
 * the image with Fields and picks values by index; Image pushes the values in the same order and
 * lets Record lay them out. A change to a widths list must therefore go with the indexes in Parse
 * and the push order in Image, and it moves the fields of files already stored.
 */
#include "config/records.h"

#include <cmath>
#include <vector>

#include "config/colour_ranges.h"
#include "platform/io/record_file.h"
#include "platform/text/numbers.h"

namespace sirvel::config {

namespace {

constexpr int kShortKeyWidth = 4;  // records 2, 3 and 33
constexpr int kLongKeyWidth = 5;   // records 4 to 32

// A layout of `count` fields of one width after leading fields of other widths.
std::vector<int> Widths(std::vector<int> lead, int count, int width) {
  lead.insert(lead.end(), static_cast<size_t>(count), width);
  return lead;
}

// N comes from the target array, so the record type decides how many fields are taken; the index
// is unchecked, so the layout must hold at least first + N fields.
template <size_t N>
void TakeNumbers(const std::vector<Text>& fields, size_t first, std::array<int16_t, N>& out) {
  for (size_t i = 0; i < N; ++i) out[i] = NumberFromField(fields[first + i]);
}

template <size_t N>
void TakeTexts(const std::vector<Text>& fields, size_t first, std::array<Text, N>& out) {
  for (size_t i = 0; i < N; ++i) out[i] = fields[first + i];
}

template <size_t N>
void PutNumbers(std::vector<Text>& values, const std::array<int16_t, N>& numbers) {
  for (int16_t n : numbers) values.push_back(FieldFromNumber(n));
}

template <size_t N>
void PutTexts(std::vector<Text>& values, const std::array<Text, N>& texts) {
  for (const Text& t : texts) values.push_back(t);
}

// An empty field counts as blank too.
bool IsBlankField(const Text& field) {
  return field.find_first_not_of(' ') == Text::npos;
}

const std::vector<int>& MenuSettingsWidths() {
  // Built at the first call and kept, so the returned reference stays valid. Index 0 is the
  // version text, 1 to 8 the colours, 9 the reserved bytes: 20 + 8 * 3 + 11 = 55 bytes used.
  static const std::vector<int> w = [] {
    std::vector<int> v = Widths({kVersionTagWidth}, 8, kNumberWidth);
    v.push_back(kReservedMenuWidth);
    return v;
  }();
  return w;
}

const std::vector<int>& CalcColourWidths() {
  static const std::vector<int> w = Widths({kShortKeyWidth}, 12, kNumberWidth);
  return w;
}

const std::vector<int>& ExtProgramWidths() {
  static const std::vector<int> w = [] {
    std::vector<int> v = {kShortKeyWidth};
    // File and name alternate, so the fields take 4 + 4 * (30 + 10) = 164 bytes.
    for (int n = 0; n < 4; ++n) {
      v.push_back(kExtProgFileWidth);
      v.push_back(kExtProgNameWidth);
    }
    return v;
  }();
  return w;
}

const std::vector<int>& GroupTitleWidths() {
  // Two numbers stand before the titles, which therefore start at index 3; 5 + 3 + 3 + 4 * 39 =
  // 167 bytes.
  static const std::vector<int> w =
      Widths({kLongKeyWidth, kNumberWidth, kNumberWidth}, 4, kTitleWidth);
  return w;
}

const std::vector<int>& GroupFileWidths() {
  static const std::vector<int> w = Widths({kLongKeyWidth, kNumberWidth}, 10, kFileNameWidth);
  return w;
}

const std::vector<int>& GroupCountWidths() {
  static const std::vector<int> w = Widths({kLongKeyWidth}, 8, kNumberWidth);
  return w;
}

const std::vector<int>& GroupAssignWidths() {
  static const std::vector<int> w = {kLongKeyWidth, kAssignEntriesWidth};
  return w;
}

const std::vector<int>& GroupNameWidths() {
  static const std::vector<int> w = Widths({kShortKeyWidth}, 6, kGroupNameWidth);
  return w;
}

}  // namespace

int16_t NumberFromField(const Text& field) {
  double value = std::round(StrToNumber(field));
  // Tested after rounding, so 32767.4 passes as 32767 while 32767.5 has become 32768 and gives 0.
  // The negated form also turns away a NaN, for which both comparisons are false.
  if (!(value >= -32768.0 && value <= 32767.0)) return 0;
  return FpToInt(value);
}

Text FieldFromNumber(int value, int width) {
  return FieldSetLeft(StrFromInt(value), width);
}

MenuSettingsRecord ParseMenuSettingsRecord(const Text& image) {
  std::vector<Text> f = Fields(image, MenuSettingsWidths());
  MenuSettingsRecord r;
  r.version_tag = f[0];
  TakeNumbers(f, 1, r.colours);
  for (int16_t& c : r.colours) c = ColourValueInRange(c);
  // Carried along unread so that Image can put the same bytes back.
  r.reserved = f[9];
  return r;
}

Text Image(const MenuSettingsRecord& r) {
  std::vector<Text> v = {r.version_tag};
  PutNumbers(v, r.colours);
  v.push_back(r.reserved);
  return Record(v, MenuSettingsWidths(), kRecordLength);
}

CalcColourRecord ParseCalcColourRecord(const Text& image) {
  std::vector<Text> f = Fields(image, CalcColourWidths());
  CalcColourRecord r;
  r.key = f[0];
  TakeNumbers(f, 1, r.colours);
  // Stops one short of the end, because the last entry has a smaller range: a stored 40 stays 40
  // among the first eleven but becomes 13 in the twelfth.
  for (size_t i = 0; i + 1 < r.colours.size(); ++i) r.colours[i] = ColourValueInRange(r.colours[i]);
  r.colours.back() = NumberTextCodeInRange(r.colours.back());
  return r;
}

Text Image(const CalcColourRecord& r) {
  std::vector<Text> v = {r.key};
  PutNumbers(v, r.colours);
  return Record(v, CalcColourWidths(), kRecordLength);
}

ExtProgramRecord ParseExtProgramRecord(const Text& image) {
  std::vector<Text> f = Fields(image, ExtProgramWidths());
  ExtProgramRecord r;
  r.key = f[0];
  for (size_t n = 0; n < 4; ++n) {
    // The key shifts the pairs by one: program 0 has fields 1 and 2, program 3 has fields 7 and 8.
    r.commands[n] = f[1 + 2 * n];
    r.labels[n] = f[2 + 2 * n];
  }
  return r;
}

Text Image(const ExtProgramRecord& r) {
  std::vector<Text> v = {r.key};
  for (size_t n = 0; n < 4; ++n) {
    v.push_back(r.commands[n]);
    v.push_back(r.labels[n]);
  }
  return Record(v, ExtProgramWidths(), kRecordLength);
}

GroupTitleRecord ParseGroupTitleRecord(const Text& image) {
  std::vector<Text> f = Fields(image, GroupTitleWidths());
  GroupTitleRecord r;
  r.key = f[0];
  r.record_number = NumberFromField(f[1]);
  // NumberFromField would make a blank field 0, so blankness is tested first to keep "no count"
  // apart from a count of 0.
  if (!IsBlankField(f[2])) r.count = NumberFromField(f[2]);
  TakeTexts(f, 3, r.titles);
  return r;
}

Text Image(const GroupTitleRecord& r) {
  // A missing count still takes its place as an empty text; leaving it out would move every title
  // one field forward.
  std::vector<Text> v = {r.key, FieldFromNumber(r.record_number),
                         r.count ? FieldFromNumber(*r.count) : Text()};
  PutTexts(v, r.titles);
  return Record(v, GroupTitleWidths(), kRecordLength);
}

GroupFileRecord ParseGroupFileRecord(const Text& image) {
  std::vector<Text> f = Fields(image, GroupFileWidths());
  GroupFileRecord r;
  r.key = f[0];
  r.record_number = NumberFromField(f[1]);
  TakeTexts(f, 2, r.files);
  return r;
}

Text Image(const GroupFileRecord& r) {
  std::vector<Text> v = {r.key, FieldFromNumber(r.record_number)};
  PutTexts(v, r.files);
  return Record(v, GroupFileWidths(), kRecordLength);
}

GroupCountRecord ParseGroupCountRecord(const Text& image) {
  std::vector<Text> f = Fields(image, GroupCountWidths());
  GroupCountRecord r;
  r.key = f[0];
  TakeNumbers(f, 1, r.counts);
  return r;
}

Text Image(const GroupCountRecord& r) {
  std::vector<Text> v = {r.key};
  PutNumbers(v, r.counts);
  return Record(v, GroupCountWidths(), kRecordLength);
}

GroupAssignRecord ParseGroupAssignRecord(const Text& image) {
  std::vector<Text> f = Fields(image, GroupAssignWidths());
  // The entries stay one text, indexed through AssignPlaceOf: program 18 is at index 2 of the
  // second record of its pair.
  return GroupAssignRecord{f[0], f[1]};
}

Text Image(const GroupAssignRecord& r) {
  return Record({r.key, r.entries}, GroupAssignWidths(), kRecordLength);
}

GroupNameRecord ParseGroupNameRecord(const Text& image) {
  // This key is 4 bytes wide, not 5 as in the other group records, so the names start at byte
  // offset 4.
  std::vector<Text> f = Fields(image, GroupNameWidths());
  GroupNameRecord r;
  r.key = f[0];
  TakeTexts(f, 1, r.names);
  return r;
}

Text Image(const GroupNameRecord& r) {
  std::vector<Text> v = {r.key};
  PutTexts(v, r.names);
  return Record(v, GroupNameWidths(), kRecordLength);
}

}  // namespace sirvel::config
