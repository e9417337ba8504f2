#include "calculators/SV210/trade_number_field.h"

#include "calculators/frame/ext_program_slot.h"
#include "platform/io/keyboard.h"

namespace sirvel::sv210 {
namespace {

constexpr int kCells = 6;             // the digits a field takes
constexpr int kRightmostColumn = 42;  // cell 0; cell g lies 2g columns further left

int RowOf(int field) {
  return 10 + 2 * field;
}

void ClearTextRows(Runtime& rt, int top, int bottom, int window_top, int window_bottom) {
  rt.SetTextWindow(top, bottom);
  rt.ClearScreen(2);
  rt.SetTextWindow(window_top, window_bottom);
}

}  // namespace

void WriteTradeNumber(Runtime& rt, int row, double value) {
  const Text text = StrFromDouble(value);
  rt.SetCursor(row, 44 - 2 * CharCount(text));
  rt.PrintStr(ToFullWidth(text));
}

void TradeNumberFields::Enter(const TradeDate& purchase, const TradeDate& sale) {
  purchase_price_ = EnterField(Field::kPurchasePrice, purchase, sale);
  share_count_ = EnterField(Field::kShareCount, purchase, sale);
  sale_price_ = EnterField(Field::kSalePrice, purchase, sale);
}

double TradeNumberFields::EnterField(Field field, const TradeDate& purchase,
                                     const TradeDate& sale) {
  Runtime& rt = screen_.rt();
  const int row = RowOf(static_cast<int>(field));
  enum class Step { kStart, kNextDigit, kWait, kTake };
  Step step = Step::kStart;
  // While a key is awaited: the digits typed plus one; after a refused share count: the digits.
  int count = 0;
  bool fix_armed = false;
  bool typed = false;
  for (;;) {
    switch (step) {
      case Step::kStart:
        for (auto& cell : history_) cell.fill(Text());
        digits_shown_ = 0;
        fix_armed = false;
        count = 0;
        typed = false;
        rt.SetCursor(row, kRightmostColumn, 1, 0, 15);
        screen_.SetNormalColour();
        step = Step::kNextDigit;
        break;

      case Step::kNextDigit:
        ++count;
        step = count == kCells + 1 ? Step::kTake : Step::kWait;
        break;

      case Step::kWait: {
        rt.SetCursor(row, kRightmostColumn);
        const Text key = screen_.ReadInputKey();
        ClearTextRows(rt, 19, 19, 3, 24);
        if (key == keys::kRet || key == keys::kRight) {
          if (count > 1) step = Step::kTake;
        } else if (key == keys::kSpace) {
          // The next digit replaces the last one; RET before it takes every digit typed.
          if (typed) {
            fix_armed = true;
            rt.SetCursor(row, kRightmostColumn);
            rt.PrintStr(" ");
          }
        } else if (key == keys::kBs) {
          ClearTextRows(rt, row, row, 2, 23);
          step = Step::kStart;
        } else if (key == keys::kEsc) {
          rt.ClearScreen(2);
          screen_.ReturnToMenu();
        } else if (key == keys::kF10) {
          rt.EndProgram();
        } else if (keys::IsDigit(key)) {
          typed = true;
          // A correction steps back over the last digit, but never before the first cell: after
          // a refused single 0 the digit simply takes its place.
          if (fix_armed && count > 1) --count;
          // The new digit enters the rightmost cell and the earlier ones move one cell left.
          history_[0][count] = key;
          for (int g = 1; g < 10; ++g) history_[g][count] = history_[g - 1][count - 1];
          for (int g = 0; g < 10; ++g) {
            rt.SetCursor(row, kRightmostColumn - 2 * g);
            rt.PrintStr(ToFullWidth(history_[g][count]));
          }
          digits_shown_ = count;
          fix_armed = false;
          step = Step::kNextDigit;
        } else if (const int k = frame::ExternalProgramNumber(key)) {
          screen_.RunExternalProgram(k);
          WriteAgainAfterExternalProgram(field, purchase, sale);
        }
        // Any other key, a click on no button included, is passed over.
        break;
      }

      case Step::kTake: {
        --count;
        Text joined;
        for (int g = 9; g >= 0; --g) joined += history_[g][count];
        const double value = StrToNumber(joined);
        if (field != Field::kShareCount || value != 0) return value;
        // No shares: the digits stay, and the next one typed replaces the last.
        rt.Beep();
        rt.Beep();
        rt.SetColor(kColourError);
        rt.SetCursor(19, 20, 0);
        rt.PrintStr(SJ("株数を入力して下さい。"));
        screen_.SetNormalColour();
        step = Step::kWait;
        break;
      }
    }
  }
}

void TradeNumberFields::WriteAgainAfterExternalProgram(Field field, const TradeDate& purchase,
                                                       const TradeDate& sale) {
  Runtime& rt = screen_.rt();
  DrawTradeDate(rt, 6, purchase.era, purchase.digits);
  DrawTradeDate(rt, 8, sale.era, sale.digits);
  // The field goes on as it was, in the colour it is typed in.
  screen_.SetNormalColour();
  if (field != Field::kPurchasePrice) WriteTradeNumber(rt, RowOf(0), purchase_price_);
  if (field == Field::kSalePrice) WriteTradeNumber(rt, RowOf(1), share_count_);
  const int row = RowOf(static_cast<int>(field));
  for (int g = 0; g < 10; ++g) {
    rt.SetCursor(row, kRightmostColumn - 2 * g);
    rt.PrintStr(ToFullWidth(history_[g][digits_shown_]));
  }
}

}  // namespace sirvel::sv210
