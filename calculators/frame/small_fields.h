#pragma once
// The small calculators' entry fields: the amount, rate and period fields, and the two-amount
// form (a first amount, a second amount and the rate). They are the shared digit-cell fields,
// configured for the small frame's key reader, which clears the message row itself, knows no
// field codes and hands back "RE" for every click on no button; and for its external programs,
// which are run whatever their labels hold.
#include <array>

#include "calculators/frame/digit_cell_field.h"
#include "calculators/frame/small_keys.h"
#include "config/records.h"
#include "kit/graph.h"

namespace sirvel::frame {

// The captions a calculator draws on its input screen. The digit ruler, the amount and rate
// units and the rate caption are the frame's.
struct SmallInputCaptions {
  Text amount;       // at x amount_x, y 80
  Text period;       // at x period_x, y 144
  Text period_unit;  // at x 408, y 144
  // A caption longer than the others starts further left, to end before the box.
  int amount_x = 160;
  int period_x = 160;
};
struct TwoAmountCaptions {
  Text first;        // at x 160, y 80
  Text second;       // at x 160, y 112
  Text second_unit;  // at x 408, y 112
};

// What the fields need of the program around them; it lives as long as the program.
struct SmallFieldContext {
  Runtime& rt;
  SmallKeys& keys;
  kit::Graph& graph;
  EntryState& state;
  const std::array<Text, config::kExtProgramCount>& labels;    // ExtProgName 1 to 4
  const std::array<Text, config::kExtProgramCount>& commands;  // ExtProgFile 1 to 4
  const int& normal_text_colour;                               // CalcColour item 12
  // The cell number handed to the key reader last. The results screen and the printer prompt
  // pass it on, so that their first button gives RET after a completed entry.
  int& position;
};

// The host the shared fields read their keys through.
class SmallFieldHost : public FieldHost {
 public:
  explicit SmallFieldHost(const SmallFieldContext& context) : c_(context) {}
  Runtime& runtime() override { return c_.rt; }
  int NormalTextColour() const override;
  Text ReadInputKey(int position, LegendCode code) override;
  bool RunExternalProgramFromField(int k) override;

 private:
  const SmallFieldContext& c_;
};

using FieldOutcome = DigitCellField::Outcome;

// Amount (row 6), rate (row 8) and period (row 10).
class SmallEntryFields {
 public:
  SmallEntryFields(const SmallFieldContext& context, SmallInputCaptions captions);
  // The fields' layout callbacks hold this object.
  SmallEntryFields(const SmallEntryFields&) = delete;
  SmallEntryFields& operator=(const SmallEntryFields&) = delete;
  FieldOutcome EnterAmount() { return amount_.Run(); }
  FieldOutcome EnterRate() { return rate_.Run(); }
  FieldOutcome EnterPeriod() { return period_.Run(); }
  double amount() const { return amount_.value(); }
  double rate() const { return rate_.value(); }
  double period() const { return period_.value(); }

 private:
  void DrawLayout();
  SmallFieldContext c_;
  SmallInputCaptions captions_;
  SmallFieldHost host_;
  DigitCellField amount_, rate_, period_;
};

// First amount (row 6), second amount (row 8) and rate (row 10).
class TwoAmountEntryFields {
 public:
  TwoAmountEntryFields(const SmallFieldContext& context, TwoAmountCaptions captions);
  TwoAmountEntryFields(const TwoAmountEntryFields&) = delete;
  TwoAmountEntryFields& operator=(const TwoAmountEntryFields&) = delete;
  FieldOutcome EnterAmount() { return amount_.Run(); }
  FieldOutcome EnterSecondAmount();
  FieldOutcome EnterRate() { return rate_.Run(); }
  double amount() const { return amount_.value(); }
  double second_amount() const { return second_amount_.value(); }
  double rate() const { return rate_.value(); }

 private:
  void DrawLayout();
  SmallFieldContext c_;
  TwoAmountCaptions captions_;
  SmallFieldHost host_;
  DigitCellField amount_, second_amount_, rate_;
};

}  // namespace sirvel::frame
