#include "calculators/SV210/trade_dates.h"

#include "calculators/figures/day_number.h"
#include "calculators/frame/ext_program_slot.h"
#include "platform/io/keyboard.h"

namespace sirvel::sv210 {
namespace {

constexpr int kEraColumn = 32;
// The left and the right cell of the year, the month and the day.
constexpr int kLeftColumn[3] = {34, 42, 50};
constexpr int kRightColumn[3] = {36, 44, 52};

// DateCursor: 0 the era; 1 and 2 the year, before and after its first digit; 3 and 4 the
// month; 5 and 6 the day; 7 the date complete. The cursor column of each.
constexpr int kStateColumn[8] = {32, 36, 36, 44, 44, 52, 52, 52};
constexpr int kComplete = 7;

constexpr int kEraColour = 6;
constexpr int kDigitColour = 7;

// A cell's text: the digit in full width, or two blanks.
Text CellText(const Text& digit) {
  return digit.empty() ? Text("  ") : ToFullWidth(digit);
}

void WriteAt(Runtime& rt, int row, int column, const Text& text) {
  rt.SetCursor(row, column);
  rt.PrintStr(text);
}

// DateLayoutCode: which parts have their second digit, "A" none to "H" all three.
char LayoutCodeOf(const DateDigits& d) {
  static const char kCodes[8] = {'A', 'B', 'C', 'E', 'D', 'F', 'G', 'H'};
  const int year = d.second(kYearPart).empty() ? 0 : 4;
  const int month = d.second(kMonthPart).empty() ? 0 : 2;
  const int day = d.second(kDayPart).empty() ? 0 : 1;
  return kCodes[year + month + day];
}

// The digits of a part read as a number; 0 when none is typed.
double ValueOf(const DateDigits& d, DatePart part) {
  return StrToNumber(d.first(part) + d.second(part));
}

}  // namespace

struct TradeDateEntry::Work {
  char era = 0;
  DateDigits digits;
  int state = 0;
  char layout = 'A';
  // As the checks last evaluated them.
  double era_year = 0, gregorian_year = 0, month = 0, day = 0;

  bool Has(const Text& digit) const { return !digit.empty(); }
  Text& first(DatePart p) { return digits.first(p); }
  Text& second(DatePart p) { return digits.second(p); }
  bool NoDigits(DatePart p) { return first(p).empty() && second(p).empty(); }
  void Clear(DatePart p) {
    first(p).clear();
    second(p).clear();
  }
};

void DrawTradeDate(Runtime& rt, int row, char era, const DateDigits& digits) {
  rt.SetColor(kEraColour);
  WriteAt(rt, row, kEraColumn, era ? ToFullWidth(Text(1, era)) : Text());
  rt.SetColor(kDigitColour);
  for (int p = kYearPart; p <= kDayPart; ++p) {
    const Text& first = digits.first(p);
    const Text& second = digits.second(p);
    if (second.empty()) {
      WriteAt(rt, row, kLeftColumn[p], CellText(""));
      WriteAt(rt, row, kRightColumn[p], CellText(first));
    } else {
      WriteAt(rt, row, kLeftColumn[p], CellText(first));
      WriteAt(rt, row, kRightColumn[p], CellText(second));
    }
  }
}

void TradeDateEntry::EnterTradeDates(TradeDate& purchase, TradeDate& sale) {
  EnterDate(6, nullptr, purchase);
  EnterDate(8, &purchase, sale);
}

void TradeDateEntry::ShowEraPrompt() {
  Runtime& rt = screen_.rt();
  rt.SetColor(6);
  rt.HideCursor();
  WriteAt(rt, 4, 10, SJ("年号を入れて下さい。平成：１，昭和：２"));
  rt.SetColor(kDigitColour);
}

void TradeDateEntry::ClearEraPrompt() {
  Runtime& rt = screen_.rt();
  rt.SetTextWindow(4, 4);
  rt.ClearScreen(2);
  rt.SetTextWindow(2, 23);
}

void TradeDateEntry::EnterDate(int row, const TradeDate* purchase, TradeDate& out) {
  Runtime& rt = screen_.rt();
  Work w;
  for (;;) {
    if (w.state == 0) ShowEraPrompt();
    rt.SetCursor(row, kStateColumn[w.state], 1, 0, 15);
    screen_.DrawInputLegend();
    const Text key = screen_.ReadInputKey();
    if (const int k = frame::ExternalProgramNumber(key)) {
      screen_.RunExternalProgram(k);
      if (purchase) DrawTradeDate(rt, 6, purchase->era, purchase->digits);
      // On through the handlers, which leave it alone: the date is checked and written again.
    } else if (key == keys::kSpace) {
      RemoveDigit(w, row);
      continue;
    } else if (key == keys::kBs) {
      ClearPart(w, row);
      continue;
    } else if (key == keys::kEsc) {
      screen_.ReturnToMenu();
    } else if (key == keys::kF10) {
      rt.EndProgram();
    }
    if (!HandleKey(w, key)) continue;
    if (!PassesChecks(w, row, purchase)) continue;
    w.layout = LayoutCodeOf(w.digits);
    DrawTradeDate(rt, row, w.era, w.digits);
    if (w.state == kComplete) break;
  }
  out.era = w.era;
  out.era_year = w.era_year;
  out.month = w.month;
  out.day = w.day;
  out.gregorian_year = w.gregorian_year;
  out.digits = w.digits;
}

bool TradeDateEntry::HandleKey(Work& w, const Text& key) {
  if (key == keys::kRet || key == keys::kRight) OnReturn(w);
  if (key == keys::kLeft) OnLeft(w);
  if (!keys::IsDigit(key)) return true;
  // In the era's place the digits choose the era, and only 1 and 2 do.
  if (w.state == 0) {
    OnEraKey(w, key[0]);
    return true;
  }
  return OnDigit(w, key[0]);
}

void TradeDateEntry::OnReturn(Work& w) {
  // Completes a one-digit year, month or day, or moves on over a part already typed.
  switch (w.state) {
    case 0:
      if (!w.era) return;
      w.state = w.first(kYearPart).empty() ? 1 : 2;
      ClearEraPrompt();
      return;
    case 1:
      if (w.Has(w.first(kYearPart))) w.state = w.first(kMonthPart).empty() ? 2 : 3;
      return;
    case 2:
      if (w.NoDigits(kMonthPart)) {
        w.state = 3;
      } else if (w.Has(w.first(kMonthPart))) {
        w.state = 4;
      }
      return;
    case 3:
      if (w.Has(w.first(kMonthPart))) w.state = 5;
      return;
    case 4:
      if (w.NoDigits(kDayPart)) {
        w.state = 5;
      } else if (w.Has(w.first(kDayPart))) {
        w.state = w.second(kDayPart).empty() ? 6 : 7;
      }
      return;
    case 5:
      if (w.Has(w.first(kDayPart))) w.state = 7;
      return;
    default:
      w.state = 7;
      return;
  }
}

void TradeDateEntry::OnLeft(Work& w) {
  switch (w.state) {
    case 1:
      w.state = 0;
      return;
    case 2:
      w.state = w.Has(w.first(kYearPart)) ? 0 : 1;
      return;
    case 3:
    case 4:
      w.state = 2;
      return;
    case 5: {
      const bool month_full = w.Has(w.first(kMonthPart)) && w.Has(w.second(kMonthPart));
      w.state = w.Has(w.first(kYearPart)) && month_full ? 3 : 4;
      return;
    }
    case 6:
    case 7:
      w.state = 4;
      return;
    default:
      return;
  }
}

void TradeDateEntry::OnEraKey(Work& w, char key) {
  if (key != '1' && key != '2') return;
  w.era = key == '1' ? kHeisei : kShowa;
  w.state = w.NoDigits(kYearPart) ? 1 : 2;
  ClearEraPrompt();
}

bool TradeDateEntry::OnDigit(Work& w, char key) {
  const Text d(1, key);
  switch (w.state) {
    case 1:
      if (w.Has(w.first(kYearPart))) return false;
      w.first(kYearPart) = d;
      w.state = 2;
      return true;
    case 2:
      if (w.Has(w.second(kYearPart))) return false;
      w.second(kYearPart) = d;
      w.state = w.Has(w.first(kMonthPart)) ? 4 : 3;
      return true;
    case 3:
      if (w.first(kMonthPart).empty()) {
        w.first(kMonthPart) = d;
        w.state = 4;
      } else {
        w.second(kMonthPart) = d;
        w.state = 5;
      }
      return true;
    case 4:
      if (w.Has(w.second(kMonthPart))) return false;
      w.second(kMonthPart) = d;
      w.state = w.Has(w.first(kDayPart)) ? 6 : 5;
      return true;
    case 5:
      if (w.Has(w.first(kDayPart))) return false;
      w.first(kDayPart) = d;
      w.state = 6;
      return true;
    case 6:
      if (w.Has(w.second(kDayPart))) return false;
      w.second(kDayPart) = d;
      w.state = 7;
      return true;
    case 7:
      if (w.second(kDayPart).empty()) return false;
      w.second(kDayPart) = d;
      return true;
    default:
      return false;
  }
}

void TradeDateEntry::RemoveDigit(Work& w, int row) {
  // Space takes back one digit of the part under the cursor and blanks the right cell, where
  // that digit stands.
  auto take = [&](Text& digit, DatePart part) {
    digit.clear();
    WriteAt(screen_.rt(), row, kRightColumn[part], "  ");
  };
  switch (w.state) {
    case 2: {
      Text& first = w.first(kYearPart);
      Text& second = w.second(kYearPart);
      if (first.empty()) return;
      if (w.Has(second)) {
        take(second, kYearPart);
      } else if (w.layout != 'D') {
        take(first, kYearPart);
        w.state = 1;
      }
      return;
    }
    case 3:
      if (w.Has(w.first(kMonthPart)) && w.Has(w.second(kMonthPart))) {
        take(w.second(kMonthPart), kMonthPart);
      } else {
        take(w.first(kMonthPart), kMonthPart);
      }
      return;
    case 4: {
      Text& first = w.first(kMonthPart);
      Text& second = w.second(kMonthPart);
      if (first.empty()) return;
      if (w.Has(second)) {
        take(second, kMonthPart);
      } else if (w.layout != 'G') {
        take(first, kMonthPart);
        w.state = 3;
      }
      return;
    }
    case 5:
      if (w.Has(w.first(kDayPart))) take(w.first(kDayPart), kDayPart);
      return;
    case 6: {
      Text& first = w.first(kDayPart);
      Text& second = w.second(kDayPart);
      if (first.empty()) return;
      if (w.Has(second)) {
        take(second, kDayPart);
      } else {
        take(first, kDayPart);
        w.state = 5;
      }
      return;
    }
    default:
      return;
  }
}

void TradeDateEntry::ClearPart(Work& w, int row) {
  // BS clears a whole part and blanks both its cells.
  auto clear = [&](DatePart part) {
    w.Clear(part);
    WriteAt(screen_.rt(), row, kLeftColumn[part], "    ");
  };
  // The day goes, and the cursor back over it: by two when it had both digits.
  auto clear_day = [&] {
    const bool had_second = w.Has(w.second(kDayPart));
    clear(kDayPart);
    w.state -= had_second ? 2 : 1;
  };
  switch (w.state) {
    case 2:
      clear(kYearPart);
      w.state = 1;
      return;
    case 3:
      if (w.NoDigits(kMonthPart)) return;
      if (w.first(kMonthPart).empty()) {
        clear(kYearPart);
        w.state = 2;
      } else {
        clear(kMonthPart);
      }
      return;
    case 4:
      clear(kMonthPart);
      w.state = 3;
      return;
    case 5:
      if (w.NoDigits(kDayPart)) return;
      if (w.first(kDayPart).empty()) {
        clear(kMonthPart);
      } else {
        clear_day();
      }
      return;
    case 6:
    case 7:
      clear_day();
      return;
    default:
      return;
  }
}

void TradeDateEntry::Refuse(Work& w, int row, const Text& message, int column, DatePart part,
                            int state) {
  Runtime& rt = screen_.rt();
  rt.Beep();
  rt.Beep();
  rt.SetColor(kColourError);
  WriteAt(rt, 19, column, message);
  w.Clear(part);
  WriteAt(rt, row, kLeftColumn[part], "    ");
  rt.SetColor(kDigitColour);
  w.state = state;
}

bool TradeDateEntry::PassesChecks(Work& w, int row, const TradeDate* purchase) {
  // Years and months are typed without a leading zero: a first digit 0 is refused at once.
  if (w.state == 2 && ValueOf(w.digits, kYearPart) < 1) {
    Refuse(w, row, SJ("年数を入れて下さい。"), 40, kYearPart, 1);
    return false;
  }
  if (w.state == 3 || w.state == 4) {
    w.era_year = ValueOf(w.digits, kYearPart);
    w.gregorian_year = GregorianYear(w.era, w.era_year);
    if (purchase && purchase->gregorian_year > w.gregorian_year) {
      Refuse(w, row, SJ("購入年より小さいです。"), 40, kYearPart, 1);
      return false;
    }
  }
  if (w.state >= 4 && w.state <= 6) {
    w.month = ValueOf(w.digits, kMonthPart);
    if (w.month < 1 || w.month > 12) {
      const int back = w.month == 0 ? 1 : (w.Has(w.first(kDayPart)) ? 3 : 2);
      Refuse(w, row, SJ("月数が誤りです。"), 40, kMonthPart, w.state - back);
      return false;
    }
  }
  // The sale's month against the purchase's, in the same year: whenever the month is complete,
  // so that a month changed after the day was typed is compared too.
  if (purchase && w.state >= 5 && w.gregorian_year == purchase->gregorian_year &&
      w.month < purchase->month) {
    Refuse(w, row, SJ("購入年月より小さいです。"), 40, kMonthPart, 3);
    return false;
  }
  if (w.state != kComplete) return true;
  w.day = ValueOf(w.digits, kDayPart);
  if (!DayFitsMonth(w, row)) return false;
  if (purchase && w.gregorian_year == purchase->gregorian_year && w.month == purchase->month &&
      w.day < purchase->day) {
    Refuse(w, row, SJ("購入年月日より小さいです。"), 40, kDayPart, 5);
    return false;
  }
  return true;
}

bool TradeDateEntry::DayFitsMonth(Work& w, int row) {
  // The month as it was typed, in full width: "４", "１２".
  const Text month = ToFullWidth(w.first(kMonthPart) + w.second(kMonthPart));
  const int m = static_cast<int>(w.month);
  const double day = w.day;
  switch (m) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      if (day == 0 || day > 31) {
        Refuse(w, row, month + SJ("月は大の月です。"), 40, kDayPart, 5);
        return false;
      }
      return true;
    case 4:
    case 6:
    case 9:
    case 11:
      if (day == 0 || day > 30) {
        Refuse(w, row, month + SJ("月は小の月です。"), 40, kDayPart, 5);
        return false;
      }
      return true;
    case 2: {
      const bool leap = LeapFlag(w.gregorian_year) == 1;
      if (day > (leap ? 29 : 28)) {
        const Text& last = leap ? SJ("月は２９日までです。") : SJ("月は２８日までです。");
        Refuse(w, row, SJ("この年の") + month + last, 30, kDayPart, 5);
        return false;
      }
      if (day == 0) {
        Refuse(w, row, SJ("日数がありません。"), 40, kDayPart, 5);
        return false;
      }
      return true;
    }
    default:
      return true;
  }
}

}  // namespace sirvel::sv210
