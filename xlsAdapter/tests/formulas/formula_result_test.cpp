/*
 * Checks that a formula result hands back what was stored in it, whether the value came in as a
 * Variant or through the number, boolean, error and empty-text setters. The first test compares
 * type and text, then repeats the comparison on a copy. The second drives one object through the
 * setters in turn, so each step also shows that the earlier kind of value is replaced.
 */
#include "xlsAdapter/formulas/formula_result.h"

#include <gtest/gtest.h>

#include "xlsAdapter/formulas/formula_tokens.h"

namespace {

TEST(FormulaResult, GivesBackTheValueItWasGiven) {
  const Variant values[] = {Variant(),           Variant(2.5),        Variant(-0.0),       Variant(true),
                            Variant(false),      Variant(u"#DIV/0!"), Variant(String()),   Variant(u"text"),
                            Variant(int32_t{7}), Variant::Null(),     Variant(int64_t{-3})};
  for (const Variant& value : values) {
    SCOPED_TRACE(VarToStr(value).size());
    TFormulaResult result;
    result.Set(value);
    const Variant back = result.Value();
    // The type needs its own check because the text alone cannot tell an int32_t 7 from an int64_t
    // 7.
    EXPECT_EQ(VarType(back), VarType(value));
    EXPECT_EQ(VarToStr(back), VarToStr(value));
    EXPECT_EQ(result.IsEmpty(), VarIsEmpty(value));
    const TFormulaResult copy(result);
    EXPECT_EQ(VarType(copy.Value()), VarType(value));
    EXPECT_EQ(VarToStr(copy.Value()), VarToStr(value));
  }
}

TEST(FormulaResult, FileResultsReadAsTheirVariants) {
  TFormulaResult result;
  EXPECT_TRUE(result.IsEmpty());
  result.SetNumber(1.25);
  EXPECT_EQ(VarType(result.Value()), varDouble);
  EXPECT_EQ(result.Value().AsDouble(), 1.25);
  result.SetBoolean(true);
  EXPECT_EQ(VarType(result.Value()), varBoolean);
  EXPECT_TRUE(result.Value().AsBoolean());
  result.SetError(0x07);
  EXPECT_EQ(VarType(result.Value()), varUString);
  EXPECT_EQ(result.Value().AsString(), String(KnownErrorCodeText(0x07)));
  result.SetEmptyText();
  EXPECT_FALSE(result.IsEmpty());
  EXPECT_EQ(VarType(result.Value()), varUString);
  EXPECT_EQ(result.Value().AsString(), String());
  TFormulaResult other;
  other.Set(Variant(u"kept"));
  result = other;
  // Clearing the source shows that the assigned result does not depend on it.
  other.Clear();
  EXPECT_TRUE(other.IsEmpty());
  EXPECT_EQ(result.Value().AsString(), u"kept");
}

}  // namespace
