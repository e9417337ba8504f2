#pragma once
// The large frame as the calculators with bonus repayments have it: a loan split into a
// monthly part and a bonus part over the same years at the same rate. Four entry fields, a
// three-line confirmation box, a results screen and printout with the totals of both parts and
// of the whole loan, and a schedule of one part at a time. Each calculator supplies its title,
// its overflow estimate, its figures and its schedule rows.
//
// A bonus calculator passes its pictures to the constructor, sets variant_ (and the frame's
// other per-calculator settings) in its own constructor, and supplies Title, PrintTitle,
// PartPrintTitle, OverflowEstimate, Calculate (filling totals_), ComputeSchedule (calling
// ChooseSchedulePart first, then filling its table for schedule_part_) and Schedule.
#include <functional>

#include "calculators/frame/bonus_fields.h"
#include "calculators/frame/bonus_schedule_part.h"
#include "calculators/frame/large_frame.h"

namespace sirvel::frame {

// The totals that the results screen and the printout show.
struct BonusTotals {
  double monthly_part = 0;  // the amount less the bonus part
  double total = 0;         // the whole loan's total repayment
  double interest = 0;      // and its total interest
  double bonus_total = 0, bonus_interest = 0;
  double monthly_total = 0, monthly_interest = 0;
  double ratio = 0;  // the total repayment against the amount
};

// The totals out of a calculator's own figures, which name them as BonusTotals does.
template <class Figures>
BonusTotals TotalsOf(const Figures& f) {
  return {f.monthly_part,   f.total,         f.interest,         f.bonus_total,
          f.bonus_interest, f.monthly_total, f.monthly_interest, f.ratio};
}

// Where the bonus calculators' screens differ in their pictures.
struct BonusFrameTexts {
  const char* confirmation_rate_picture;  // the rate in the confirmation box
  const char* ratio_picture;              // the last line of the results
  const char* ratio_unit;
};

class BonusCalcFrame : public LargeCalcFrame {
 public:
  BonusCalcFrame(Runtime& rt, BonusFrameTexts texts);

  Text ReadInputKey(int position, LegendCode code) override;

 protected:
  // ---- What each bonus calculator supplies beside the frame's ----
  // The results printout's first line, UTF-8.
  virtual const char* PrintTitle() const = 0;
  // The printed title of a part's schedule, UTF-8.
  virtual const char* PartPrintTitle(SchedulePart part) const = 0;

  // ---- The bonus calculators' common screens ----
  void SetCaptions() override;
  FieldsResult RunEntryFields() override;
  void ShowConfirmationValues() override;
  // Rows 2 to 9 of the results: the entered values and the monthly part.
  void ShowEnteredValues() override;
  // Rows 10 to 18: the totals.
  void ShowResultLines() override;
  void PrintResultsPage(PrintChannel& printer) override;
  ScheduleTexts ScheduleScreenTexts() const override;
  int ScheduleCapacity() const override { return kScheduleCapacity; }

  // Sets schedule_part_ (asking the user when both parts are above 0).
  SchedulePart ChooseSchedulePart();

  // The longest schedule: the monthly part over the longest period.
  static constexpr int kScheduleCapacity = 12 * 60;

  double bonus_ = 0;  // the bonus part of the amount (the frame's amount_, rate_, period_ in years)
  BonusTotals totals_;
  SchedulePart schedule_part_ = SchedulePart::kMonthly;

 private:
  using Colour = std::function<void(int code)>;
  void WriteEnteredLines(PrintChannel& out, const Colour& colour);
  void WriteTotalLines(PrintChannel& out, const Colour& colour);

  BonusFrameTexts texts_;
  BonusEntryFields fields_;
};

}  // namespace sirvel::frame
