#include "calculators/frame/bonus_schedule_part.h"

#include "platform/io/keyboard.h"

namespace sirvel::frame {

SchedulePart ChooseSchedulePart(Runtime& rt, LargeKeyReaders& readers, kit::Graph& graph,
                                double amount, double bonus) {
  // A part of 0 has nothing to schedule; the amount field refuses 0, so both cannot be 0.
  if (amount - bonus == 0) return SchedulePart::kBonus;
  if (bonus == 0) return SchedulePart::kMonthly;
  rt.LineDraw(45, 333, 599, 378, 1, LineKind::kFilled);
  return readers.AskYesNo(graph, LegendCode::kPRIN) == keys::kRet ? SchedulePart::kMonthly
                                                                  : SchedulePart::kBonus;
}

ScheduleTexts PartScheduleTexts(SchedulePart part, const char* print_title) {
  const Text header = part == SchedulePart::kMonthly
                          ? SJ("返済回（月）   返済元金　 　返済利息     返済額計　 借入金残高 ")
                          : SJ("返済回（期）   返済元金　 　返済利息     返済額計 　借入金残高 ");
  ScheduleTexts t;
  t.screen_header = header;
  t.print_title = SJ(print_title);
  t.print_header = header;
  return t;
}

}  // namespace sirvel::frame
