#include "platform/headless/screen_dump.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/headless/printable_text.h"
#include "platform/screen/screen_image.h"
#include "platform/text/sjis.h"

namespace sirvel {

namespace {

// The Shift-JIS text of one drawn glyph, for the dump.
std::string GlyphUtf8(const DrawnGlyph& g) {
  const unsigned row = g.jis >> 8, cell = g.jis & 0xFF;
  // Rows 9 and 10 are the half-width characters the graphics text module maps one-byte text to.
  if (row == 0x29 && cell >= 0x21 && cell <= 0x7E) return std::string(1, static_cast<char>(cell));
  if (g.jis == 0x287E) return " ";
  if (row == 0x2A && cell >= 0x21 && cell <= 0x5F) {
    return SjisToUtf8(std::string(1, static_cast<char>(cell + 0x80)));
  }
  const unsigned sj = JisToSjis(g.jis);
  if (sj == 0) return "?";
  return SjisToUtf8(std::string{static_cast<char>(sj >> 8), static_cast<char>(sj & 0xFF)});
}

}  // namespace

std::string ScreenText(Machine& machine) {
  std::ostringstream out;
  out << "program " << machine.current_program() << "  beeps " << machine.beeps() << "\n";
  TextGrid& grid = machine.text();
  for (int r = 1; r <= kTextRows; ++r) {
    std::string row = grid.RowUtf8(r);
    while (!row.empty() && row.back() == ' ') row.pop_back();
    out << (r < 10 ? "0" : "") << r << "|" << row << "\n";
  }
  out << "graphics texts:\n";
  // Glyphs drawn one after another on one line in the same colours make one text.
  std::vector<DrawnGlyph> glyphs = machine.graphics().VisibleGlyphs();
  size_t i = 0;
  while (i < glyphs.size()) {
    const DrawnGlyph& first = glyphs[i];
    std::string text = GlyphUtf8(first);
    int next_x = first.x + first.width;
    size_t j = i + 1;
    while (j < glyphs.size() && glyphs[j].y == first.y && glyphs[j].x == next_x &&
           glyphs[j].fg == first.fg && glyphs[j].bg == first.bg) {
      text += GlyphUtf8(glyphs[j]);
      next_x += glyphs[j].width;
      ++j;
    }
    out << "(" << first.x << "," << first.y << ") fg=" << first.fg << " bg=" << first.bg << " "
        << text << "\n";
    i = j;
  }
  out << "cursor: row " << grid.CursorRow() << " col " << grid.CursorCol() << " "
      << (grid.CursorShown() ? "shown" : "hidden") << "\n";
  return out.str();
}

bool DumpScreen(Machine& machine, const std::string& dir, const std::string& name,
                std::string* error) {
  const std::string base = dir + "/" + name;
  auto fail = [&](const std::string& file) {
    *error = "cannot write the dump " + PrintableText(file) + ": " +
             (errno != 0 ? std::generic_category().message(errno) : "the write failed");
    return false;
  };
  // A file name ends at a zero byte: such a name would write some other file.
  if (name.find('\0') != std::string::npos) {
    errno = EINVAL;
    return fail(base + ".png");
  }
  const std::vector<uint32_t> pixels = ComposeScreen(machine.graphics(), machine.text());
  errno = 0;
  if (!WritePng(base + ".png", pixels, kScreenWidth, kScreenHeight)) return fail(base + ".png");
  errno = 0;
  std::ofstream txt(base + ".txt", std::ios::binary);
  txt << ScreenText(machine);
  txt.close();  // a full disk shows when the buffer is written out
  if (!txt) return fail(base + ".txt");
  return true;
}

}  // namespace sirvel
