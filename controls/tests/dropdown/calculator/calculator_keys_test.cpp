// The calculator's arithmetic by key pad presses: left-to-right operators,
// percent, the entry of digits and decimals, sign, Back, the memory, the
// error cases and the length limit, under a full stop and under a comma.
#include <cfloat>
#include <cmath>

#include "controls/tests/dropdown/calculator/calculator_fixture.h"

namespace {

using CalculatorKeys = CalculatorFixture;

// Shows is written with a full stop. The loop below passes it through Localised, so one row serves
// both locales.
struct TKeyStep {
  const char16_t* Key;
  const char16_t* Shows;  // nullptr: not checked
};

struct TKeyCase {
  const char* Name;
  std::vector<TKeyStep> Steps;
};

TEST_F(CalculatorKeys, SequencesShowTheirResults) {
  // In "no precedence" the * first applies the waiting +, so 2+3 shows 5.00, and = then gives 5*4.
  // In "percent" the 10 becomes 10 % of the 200 before it, and = adds that 20. In "clear keys" CE
  // drops the pending + along with the entry: were it kept, 5 and = would show 8.00.
  const TKeyCase cases[] = {
      {"no precedence",
       {{u"2", u"2.00"}, {u"+", nullptr}, {u"3", u"3.00"}, {u"*", u"5.00"}, {u"4", nullptr}, {u"=", u"20.00"}}},
      {"operator twice", {{u"5", nullptr}, {u"+", u"5.00"}, {u"+", u"10.00"}}},
      {"equals twice", {{u"6", nullptr}, {u"*", nullptr}, {u"7", nullptr}, {u"=", u"42.00"}, {u"=", u"42.00"}}},
      {"division by zero", {{u"5", nullptr}, {u"/", nullptr}, {u"0", u"0.00"}, {u"=", u"Error"}, {u"7", u"7.00"}}},
      {"percent",
       {{u"2", nullptr},
        {u"0", nullptr},
        {u"0", u"200.00"},
        {u"+", nullptr},
        {u"1", nullptr},
        {u"0", u"10.00"},
        {u"%", u"20.00"},
        {u"=", u"220.00"}}},
      {"decimals", {{u"1", nullptr}, {u".", u"1.00"}, {u"2", u"1.20"}, {u"3", u"1.23"}, {u"4", u"1.23"}}},
      {"sign", {{u"5", nullptr}, {u"+/-", u"-5.00"}, {u"3", u"-53.00"}, {u"+/-", u"53.00"}}},
      {"back",
       {{u"1", nullptr},
        {u"2", nullptr},
        {u".", nullptr},
        {u"5", u"12.50"},
        {u"Back", u"12.00"},
        {u"Back", u"1.00"},
        {u"Back", u"0.00"}}},
      {"back with an operator pending", {{u"1", nullptr}, {u"2", nullptr}, {u"+", nullptr}, {u"Back", u"12.00"}}},
      {"root of a negative number", {{u"4", nullptr}, {u"+/-", nullptr}, {u"sqrt", u"Error"}}},
      {"root", {{u"9", nullptr}, {u"sqrt", u"3.00"}}},
      {"reciprocal of zero", {{u"0", nullptr}, {u"1/x", u"Error"}, {u"+", u"0.00"}}},
      {"reciprocal", {{u"4", nullptr}, {u"1/x", u"0.25"}}},
      {"memory",
       {{u"8", nullptr},
        {u"MS", u"8.00"},
        {u"C", u"0.00"},
        {u"2", nullptr},
        {u"M+", nullptr},
        {u"MR", u"10.00"},
        {u"MC", nullptr},
        {u"MR", u"0.00"}}},
      {"clear keys",
       {{u"3", nullptr}, {u"+", nullptr}, {u"4", nullptr}, {u"CE", u"0.00"}, {u"5", nullptr}, {u"=", u"5.00"}}},
      {"the blank key clears", {{u"3", nullptr}, {u"*", nullptr}, {u"", u"0.00"}, {u"2", nullptr}, {u"=", u"2.00"}}},
  };
  for (uint32_t locale : {kEnglish, kGerman}) {
    LocaleScope scope(locale);
    for (const TKeyCase& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + (locale == kGerman ? " (comma)" : ""));
      // Each row gets a calculator of its own, so an error, a pending operator or a memory value
      // can't reach the next row.
      TCalculatorProbe calc(nullptr);
      for (const TKeyStep& step : c.Steps) {
        calc.PressKey(step.Key);
        if (step.Shows) {
          EXPECT_EQ(calc.Text(), Localised(step.Shows));
        }
      }
    }
  }
}

// Back drops the last digit of the number written out in full, also where the
// shortest text of the number has an exponent.
TEST_F(CalculatorKeys, BackDropsTheLastDigitOfLargeAndSmallNumbers) {
  // Zeros that only pad the decimals are not digits to Back: 0.00000015 loses its 5 and shows
  // 0.0000001000. The zeros of a whole number do count: 1e20 is a 1 with twenty zeros and loses
  // one of them.
  struct {
    long double Value;
    int16_t Precision;
    const char16_t* Shows;
  } cases[] = {{1e20L, 2, u"1E19"},          {-1.5e20L, 2, u"-1.5E19"},      {1.5e21L, 2, u"1.5E20"},
               {1e-7L, 10, u"0.0000000000"}, {1.5e-7L, 10, u"0.0000001000"}, {12.5L, 2, u"12.00"}};
  for (uint32_t locale : {kEnglish, kGerman}) {
    LocaleScope scope(locale);
    for (const auto& c : cases) {
      SCOPED_TRACE(static_cast<double>(c.Value));
      TCalculatorProbe calc(nullptr);
      // The small values need ten decimals: with two, both would already show 0.00 before Back.
      calc.SetPrecision(c.Precision);
      calc.SetValue(c.Value);
      EXPECT_NO_THROW(calc.PressKey(u"Back"));
      EXPECT_EQ(calc.Text(), Localised(c.Shows));
    }
  }
}

TEST_F(CalculatorKeys, ADivisionByZeroLeavesNothingPending) {
  for (const char16_t* key : {u"5", u"/", u"0", u"="}) Calc->PressKey(key);
  // A 5 or a / left over from the failed division would take part in the next calculation. No
  // operator is -1, since 0 already stands for +.
  EXPECT_EQ(Calc->PreviousValue(), 0);
  EXPECT_EQ(Calc->PendingOperator(), -1);
}

TEST_F(CalculatorKeys, AnOverflowShowsZero) {
  // 1e300 times 1e300 is 1e600, beyond a double's limit of about 1.8e308. An overflow in the
  // arithmetic ends as 0.00, whereas a too large number written with SetValue shows Error.
  Calc->SetFloatValue(1e300);
  Calc->PressKey(u"*");
  Calc->SetFloatValue(1e300);
  Calc->PressKey(u"=");
  EXPECT_EQ(Calc->Text(), u"0.00");
  EXPECT_EQ(Calc->PreviousValue(), 0);
}

TEST_F(CalculatorKeys, AtMaxLengthOnlyDigitsSignAndPointAreRefused) {
  Calc->PressKey(u"1");
  // The text 1.00 is four characters long, so this limit is already reached when the next keys
  // come. The + still works because it sets the pending operator and adds nothing to the text.
  Calc->SetMaxLength(4);
  for (const char16_t* key : {u"2", u"+/-", u"."}) {
    Calc->PressKey(key);
    EXPECT_EQ(Calc->Text(), u"1.00");
  }
  Calc->PressKey(u"+");
  EXPECT_EQ(Calc->PendingOperator(), 0);
}

TEST_F(CalculatorKeys, ThousandSeparatorsSurviveTheMemory) {
  for (uint32_t locale : {kEnglish, kGerman}) {
    LocaleScope scope(locale);
    SCOPED_TRACE(locale);
    const String shown = locale == kEnglish ? u"1,234.50" : u"1.234,50";
    TCalculatorProbe& calc = *Add<TCalculatorProbe>(Bounds(20, 60, 150, 21));
    // The separator is tied to the edit type, so switching it changes both, and the text is
    // formatted anew without another SetValue.
    calc.SetShowThousandSeparator(true);
    EXPECT_EQ(calc.EditType(), etMoney);
    calc.SetValue(1234.5L);
    EXPECT_EQ(calc.Text(), shown);
    calc.PressKey(u"MS");
    calc.PressKey(u"C");
    calc.PressKey(u"MR");
    EXPECT_EQ(calc.Text(), shown);
    EXPECT_EQ(calc.Value(), 1234.5L);
    calc.SetShowThousandSeparator(false);
    EXPECT_EQ(calc.EditType(), etFloat);
    EXPECT_EQ(calc.Text(), Localised(u"1234.50"));
  }
}

// A text that is no number counts as 0 for the operators, =, %, MS and M+: with 7
// pending, + and = give 7, % of it gives 0, and the memory takes nothing from it.
TEST_F(CalculatorKeys, ATextThatIsNoNumberCountsAsZero) {
  struct {
    const char16_t* Key;
    const char16_t* Shows;
  } cases[] = {{u"+", u"7.00"}, {u"=", u"7.00"}, {u"%", u"0"}, {u"MS", u"abc"}, {u"M+", u"abc"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(String(c.Key).size());
    TCalculatorProbe calc(nullptr);
    calc.SetEditType(etString);
    calc.PressKey(u"7");
    // Memory starts at 7 so that MS and M+ can be told apart: MS replaces it with 0, M+ adds 0 and
    // leaves 7.
    calc.PressKey(u"M+");
    calc.PressKey(u"+");
    calc.SetText(u"abc");
    EXPECT_NO_THROW(calc.PressKey(c.Key));
    EXPECT_EQ(calc.Text(), c.Shows);
    EXPECT_EQ(calc.Memory(), String(c.Key) == u"MS" ? 0 : 7);
  }
}

// A value written that the edit cannot show is an error, not a silent 0; one
// below the smallest number shows as 0.
TEST_F(CalculatorKeys, AValueBeyondWhatTheEditShowsIsAnError) {
  // An 80-bit long double can hold 1e400, but a double can't, so the number is lost on the way to
  // the edit. Value then reads the text Error, which is no number, as 0.
  for (const long double value : {1e400L, -1e400L, static_cast<long double>(NAN)}) {
    SCOPED_TRACE(static_cast<double>(value));
    Calc->SetValue(value);
    EXPECT_EQ(Calc->Text(), u"Error");
    EXPECT_EQ(Calc->Value(), 0);
  }
  // This is below the smallest positive double, about 4.9e-324, and so rounds to 0 instead of
  // failing.
  Calc->SetValue(1e-400L);
  EXPECT_EQ(Calc->Text(), u"0.00");
}

TEST_F(CalculatorKeys, ValueReadsTheShownNumber) {
  Calc->SetText(u"");
  EXPECT_EQ(Calc->Value(), 0);
  EXPECT_EQ(Calc->Text(), u"0.00");
  Calc->SetValue(2.5L);
  EXPECT_EQ(Calc->Text(), u"2.50");
  Calc->SetEditType(etString);
  // The text contains a digit, yet Value is 0 and not 1: a text that is no number as a whole isn't
  // read in part.
  Calc->SetText(u"x1");
  EXPECT_EQ(Calc->Value(), 0);
}

}  // namespace
