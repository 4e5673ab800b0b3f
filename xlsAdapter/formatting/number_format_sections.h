#pragma once
// A number-format text cut into its (at most four) sections, with the bracket
// conditions ("[>100]", "[<=0]", ...) that decide which section a value uses.
#include <array>

#include "platform/rtl/strings.h"

// The outcome of a section's condition for one value.
struct TResultCondition {
  bool SupressNeg = false;      // drop the minus sign when the condition holds
  bool SupressNegComp = false;  // drop it when the complementary section is used
  bool Complement = false;      // the condition did not hold
  bool Assigned = false;        // the section has a condition
};

enum class TConditionOperator { Less, LessEqual, NotEqual, Equal, Greater, GreaterEqual };

struct TSectionCondition {
  bool Assigned = false;
  TConditionOperator Operator = TConditionOperator::Equal;
  long double Number = 0;

  TResultCondition Evaluate(double value) const;
};

struct TFormatSections {
  static constexpr int MaxCount = 4;
  int Count = 1;
  std::array<String, MaxCount> Texts;
  std::array<TSectionCondition, MaxCount> Conditions;
};

// Sections split at ";" outside double quotes and not after a backslash; a ";"
// closing the fourth section ends the reading.
TFormatSections SplitFormatSections(const String& format);

// The condition in a bracket whose "[" is at `open` (0-based); unassigned when
// the bracket holds no readable condition.
TSectionCondition ReadSectionCondition(const String& format, size_t open);

struct TChosenSection {
  int Index = -1;  // -1: no section fits
  bool DropSign = false;
};

TChosenSection ChooseFormatSection(const TFormatSections& sections, double value);
