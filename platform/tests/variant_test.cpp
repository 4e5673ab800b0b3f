/*
 * Exercises the Variant type from construction through conversion, copying and array storage, and
 * pins the exact texts and messages it yields. The tests share a fixture whose locale scope starts
 * at 1031, so numbers read with a decimal comma and errors are in German. Two tests switch that
 * scope to 1033 partway to show that text follows the current settings. Tables of cases drive the
 * conversion failures and the kind tests, while the array tests create, fill and read back.
 */
#include "platform/rtl/variant.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/automation/automation_object.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/tests/locale_settings.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/tests/support/message_of.h"

namespace {

class VariantTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so every test starts again at 1031 even when
  // the one before it switched.
  LocaleScope FLocale{1031};
};

TEST_F(VariantTest, TextTakenOverReadsAsTheTextCopied) {
  // The length matters: a long string keeps its characters on the heap, so moving it hands over a
  // buffer, whereas a short one is merely copied.
  const String text = u"Äsche, Barbe \u20ac and a text past the small-string buffer";
  String moved = text;
  const Variant taken(std::move(moved));
  EXPECT_EQ(VarType(taken), VarType(Variant(text)));
  EXPECT_EQ(taken.AsString(), text);
  // Empty text is still text; it must not turn into an Empty variant.
  EXPECT_EQ(VarType(Variant(String())), varUString);
  EXPECT_EQ(Variant(String()).AsString(), String());
}

TEST_F(VariantTest, TypeCodesOfTheClassLibrary) {
  // Plain numbers pin the values themselves. A renumbered var constant would fail here, but would
  // slip through a comparison with the constant.
  EXPECT_EQ(VarType(Variant()), 0);
  EXPECT_EQ(VarType(Variant::Null()), 1);
  EXPECT_EQ(VarType(Variant(3)), 3);
  EXPECT_EQ(VarType(Variant(1.5f)), 4);
  EXPECT_EQ(VarType(Variant(1.5)), 5);
  EXPECT_EQ(VarType(Variant::FromCurrency(1.5)), 6);
  EXPECT_EQ(VarType(Variant::FromDate(2)), 7);
  EXPECT_EQ(VarType(Variant::FromError(-2147352572)), 10);
  EXPECT_EQ(VarType(Variant(true)), 11);
  EXPECT_EQ(VarType(Variant(int64_t{5})), 20);
  EXPECT_EQ(VarType(Variant::FromAnsi("x")), 0x100);
  EXPECT_EQ(VarType(Variant(u"x")), 0x102);
  EXPECT_EQ(VarType(VarAsType(Variant(3), varSmallint)), 2);
  EXPECT_EQ(VarType(VarAsType(Variant(3), varByte)), 17);
  EXPECT_TRUE(VarIsNull(Variant::Null()));
  EXPECT_TRUE(VarIsEmpty(Variant()));
  // Integer 0 is a value, so only the variant built without one counts as Empty here.
  EXPECT_FALSE(VarIsEmpty(Variant(0)));
}

TEST_F(VariantTest, TextUsesTheProgramWideSettings) {
  EXPECT_EQ(VarToStr(Variant::Null()), u"");
  EXPECT_EQ(VarToStr(Variant()), u"");
  EXPECT_EQ(VarToStr(Variant(true)), u"True");
  EXPECT_EQ(VarToStr(Variant(false)), u"False");
  EXPECT_EQ(VarToStr(Variant(2.5)), u"2,5");
  EXPECT_EQ(VarToStr(Variant(2.0)), u"2");
  // 1.1f widened to double is about 1.10000002, so the text has to be made with single precision
  // to read 1,1.
  EXPECT_EQ(VarToStr(Variant(1.1f)), u"1,1");
  EXPECT_EQ(VarToStr(Variant(-42)), u"-42");
  // Currency keeps four decimals: 1234.56789 is rounded to 1234.5679.
  EXPECT_EQ(VarToStr(Variant::FromCurrency(1234.56789L)), u"1234,5679");
  EXPECT_EQ(VarToStr(Variant::FromDate(EncodeDateTime(2024, 3, 5, 14, 7, 0, 0))), u"05.03.2024 14:07:00");
  // Byte 0xE9 is é in the Western European ANSI code page, so the ANSI text is decoded, not copied
  // byte by byte.
  EXPECT_EQ(VarToStr(Variant::FromAnsi("caf\xe9")), u"café");
  FLocale.Use(1033);
  EXPECT_EQ(VarToStr(Variant(2.5)), u"2.5");
}

TEST_F(VariantTest, NumericConversions) {
  EXPECT_EQ(Variant(u"2,5").AsDouble(), 2.5);
  EXPECT_EQ(Variant(u" 12 ").AsInteger(), 12);
  // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, so adding a half and truncating
  // would fail the first check.
  EXPECT_EQ(Variant(2.5).AsInteger(), 2) << "halves to even";
  EXPECT_EQ(Variant(3.5).AsInteger(), 4);
  // True becomes -1, all bits set, not 1.
  EXPECT_EQ(Variant(true).AsInteger(), -1);
  EXPECT_EQ(Variant().AsDouble(), 0);
  EXPECT_TRUE(Variant(u"true").AsBoolean());
  EXPECT_FALSE(Variant(u"0").AsBoolean());
  // Any nonzero number is true; going through an integer first would round 0.1 to 0 and give
  // false.
  EXPECT_TRUE(Variant(0.1).AsBoolean());
  EXPECT_EQ(Variant::FromCurrency(1234.56789L).AsCurrency(), 1234.5679L);
  EXPECT_EQ(Variant(u"05.03.2024").AsDate(), EncodeDate(2024, 3, 5));
  EXPECT_EQ(VarAsType(Variant(u"7"), varInteger).AsInteger(), 7);
  EXPECT_EQ(VarType(VarAsType(Variant(7), varUString)), varUString);
  EXPECT_EQ(VarAsType(Variant(7), varOleStr).AsString(), u"7");
  // 1e30 has no exact single, so the expected value takes the same rounding to float before it is
  // widened again.
  EXPECT_EQ(VarAsType(Variant(1e30), varSingle).AsDouble(), static_cast<double>(1e30f));
}

// One conversion that must fail, with the type code asked for and the complete message expected.
struct CastFailure {
  Variant value;
  uint16_t target;
  const char16_t* message;
};

TEST_F(VariantTest, FailedConversionsRaiseVariantErrors) {
  // Two messages are told apart: a value of the wrong kind, and a number outside the target's
  // range. Text "2.5" belongs to the first, because the point is not the decimal separator under
  // 1031. Among the overflows, 300 exceeds a Byte's 255, -1 lies below a Word's 0, and 3e9 exceeds
  // an Integer's 2147483647. NaN is reported as an overflow too.
  const CastFailure cases[] = {
      {Variant::Null(), varDouble,
       u"Variante des Typs (Null) konnte nicht in Typ (Double) konvertiert werden"},
      {Variant(u"abc"), varInteger,
       u"Variante des Typs (UnicodeString) konnte nicht in Typ (Integer) konvertiert werden"},
      {Variant(u"2.5"), varDouble,
       u"Variante des Typs (UnicodeString) konnte nicht in Typ (Double) konvertiert werden"},
      {Variant::FromError(5), varUString,
       u"Variante des Typs (Error) konnte nicht in Typ (UnicodeString) konvertiert werden"},
      {Variant(300), varByte, u"Überlauf bei der Konvertierung einer Variante des Typs (Integer) in Typ (Byte)"},
      {Variant(-1), varWord, u"Überlauf bei der Konvertierung einer Variante des Typs (Integer) in Typ (Word)"},
      {Variant(3e9), varInteger, u"Überlauf bei der Konvertierung einer Variante des Typs (Double) in Typ (Integer)"},
      {Variant(1e300), varSingle, u"Überlauf bei der Konvertierung einer Variante des Typs (Double) in Typ (Single)"},
      {Variant(1e300), varCurrency,
       u"Überlauf bei der Konvertierung einer Variante des Typs (Double) in Typ (Currency)"},
      {Variant(std::nan("")), varInt64, u"Überlauf bei der Konvertierung einer Variante des Typs (Double) in Typ (Int64)"},
      {VarArrayOf({1, 2}), varInteger,
       u"Variante des Typs (Array Variant) konnte nicht in Typ (Integer) konvertiert werden"},
      {Variant(1), varDispatch, u"Variante des Typs (Integer) konnte nicht in Typ (Dispatch) konvertiert werden"},
  };
  for (const CastFailure& c : cases) {
    try {
      VarAsType(c.value, c.target);
      // Reached only when nothing was thrown; the expected message tells which row it was.
      ADD_FAILURE() << StringToUtf8(c.message);
    } catch (const EVariantError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  EXPECT_THROW(Variant::Null().AsString(), EVariantError);
  EXPECT_THROW(Variant(u"x").AsDate(), EVariantError);
}

TEST_F(VariantTest, TwoDimensionalArrayWithBounds) {
  // Bounds come in low and high pairs, one pair per dimension: 0 to 2 and 1 to 4 make 3 * 4 = 12
  // elements. The bound queries below number the dimensions from 1.
  Variant grid = VarArrayCreate({0, 2, 1, 4}, varVariant);
  EXPECT_EQ(VarType(grid), varArray | varVariant);
  EXPECT_TRUE(VarIsArray(grid));
  EXPECT_EQ(VarArrayDimCount(grid), 2);
  EXPECT_EQ(VarArrayLowBound(grid, 1), 0);
  EXPECT_EQ(VarArrayHighBound(grid, 1), 2);
  EXPECT_EQ(VarArrayLowBound(grid, 2), 1);
  EXPECT_EQ(VarArrayHighBound(grid, 2), 4);
  // Elements of a varVariant array start out Empty.
  EXPECT_TRUE(VarIsEmpty(VarArrayGet(grid, {2, 4})));
  VarArrayPut(grid, Variant(u"cell"), {2, 4});
  VarArrayPut(grid, Variant(7), {0, 1});
  EXPECT_EQ(VarToStr(VarArrayGet(grid, {2, 4})), u"cell");
  EXPECT_EQ(VarArrayGet(grid, {0, 1}).AsInteger(), 7);
  EXPECT_TRUE(VarIsEmpty(VarArrayGet(grid, {1, 1})));

  const Variant copy = grid;
  VarArrayPut(grid, Variant(8), {0, 1});
  EXPECT_EQ(VarArrayGet(copy, {0, 1}).AsInteger(), 7) << "a copy holds its own elements";

  // Each pair breaks one bound by one: 3 is above 2, 0 below 1, -1 below 0 and 5 above 4.
  for (auto indices : {std::pair{3, 1}, std::pair{0, 0}, std::pair{-1, 2}, std::pair{0, 5}}) {
    try {
      VarArrayGet(grid, {indices.first, indices.second});
      ADD_FAILURE() << indices.first << "," << indices.second;
    } catch (const EVariantError& e) {
      EXPECT_EQ(e.Message(), u"Variant- oder sicheres Array-Index außerhalb des gültigen Bereichs");
    }
  }
  // The number of indices must equal the number of dimensions, and a dimension number past the
  // last is refused as well.
  EXPECT_THROW(VarArrayGet(grid, {1}), EVariantError);
  EXPECT_THROW(VarArrayHighBound(grid, 3), EVariantError);
}

TEST_F(VariantTest, TypedArraysConvertOnPut) {
  Variant numbers = VarArrayCreate({1, 3}, varDouble);
  // Elements of a typed array start as zero of their type, not as Empty.
  EXPECT_EQ(VarArrayGet(numbers, {1}).AsDouble(), 0);
  // The element type wins over the type put in: the text "2,5" is stored as the Double 2.5.
  VarArrayPut(numbers, Variant(u"2,5"), {3});
  EXPECT_EQ(VarType(VarArrayGet(numbers, {3})), varDouble);
  EXPECT_EQ(VarArrayGet(numbers, {3}).AsDouble(), 2.5);
  EXPECT_THROW(VarArrayPut(numbers, Variant(u"x"), {2}), EVariantError);
  const Variant list = VarArrayOf({1, u"two", 3.0});
  // VarArrayOf counts from 0, so three values end at index 2.
  EXPECT_EQ(VarArrayHighBound(list, 1), 2);
  EXPECT_EQ(VarToStr(VarArrayGet(list, {1})), u"two");
}

TEST_F(VariantTest, BadArrayShapesAreRefused) {
  // In order: a bound without its partner, three dimensions, a high bound two below the low one,
  // 100001 * 100001 (about ten billion) elements, and Null as an element type.
  EXPECT_THROW(VarArrayCreate({0}, varVariant), EVariantError);
  EXPECT_THROW(VarArrayCreate({0, 1, 0, 1, 0, 1}, varVariant), EVariantError);
  EXPECT_THROW(VarArrayCreate({5, 3}, varVariant), EVariantError);
  EXPECT_THROW(VarArrayCreate({0, 100000, 0, 100000}, varVariant), EVariantError);
  EXPECT_THROW(VarArrayCreate({0, 1}, varNull), EVariantError);
  // A high bound exactly one below the low one is allowed and gives an array of no elements, so
  // even index 0 is out of range.
  const Variant empty = VarArrayCreate({0, -1}, varVariant);
  EXPECT_EQ(VarArrayHighBound(empty, 1), -1);
  EXPECT_THROW(VarArrayGet(empty, {0}), EVariantError);
}

TEST_F(VariantTest, KindTestsSortTheTypeCodes) {
  struct Kind {
    Variant value;
    bool numeric, text, error, dispatch;
  };
  // The type code decides, not the content: text "3" is not numeric. Boolean counts as numeric, a
  // date does not.
  const Kind kinds[] = {
      {Variant(), false, false, false, false},
      {Variant::Null(), false, false, false, false},
      {Variant(3), true, false, false, false},
      {Variant(2.5), true, false, false, false},
      {Variant(true), true, false, false, false},
      {Variant::FromCurrency(1), true, false, false, false},
      {Variant::FromDate(2), false, false, false, false},
      {Variant(u"3"), false, true, false, false},
      {Variant::FromAnsi("3"), false, true, false, false},
      {Variant::FromError(7), false, false, true, false},
      {Variant::FromDispatch(std::make_shared<TAutomationObject>(u"test")), false, false, false, true},
  };
  for (const Kind& k : kinds) {
    // Names the row's type in any failure below, since the loop runs the same four checks for
    // every row.
    SCOPED_TRACE(StringToUtf8(VarTypeAsText(VarType(k.value))));
    EXPECT_EQ(VarIsNumeric(k.value), k.numeric);
    EXPECT_EQ(VarIsStr(k.value), k.text);
    EXPECT_EQ(VarIsError(k.value), k.error);
    EXPECT_EQ(VarIsDispatch(k.value), k.dispatch);
  }
}

TEST_F(VariantTest, CopiesOfAnObjectVariantShareTheObject) {
  auto object = std::make_shared<TAutomationObject>(u"test");
  Variant first = Variant::FromDispatch(object);
  const Variant second = first;
  EXPECT_EQ(VarType(second), varDispatch);
  EXPECT_EQ(second.AsDispatch().get(), object.get());
  // Three owners: the local pointer, first and second.
  EXPECT_EQ(object.use_count(), 3);
  first = Variant();
  EXPECT_EQ(object.use_count(), 2) << "releasing a copy releases its reference";
  EXPECT_TRUE(VarIsEmpty(Variant::FromDispatch(nullptr))) << "no object gives an Empty variant";
  EXPECT_EQ(MessageOf([&] { VarToStr(second); }),
            u"Variante des Typs (Dispatch) konnte nicht in Typ (UnicodeString) konvertiert werden");
  EXPECT_EQ(MessageOf([&] { Variant(3).AsDispatch(); }),
            u"Variante des Typs (Integer) konnte nicht in Typ (Dispatch) konvertiert werden");
  EXPECT_THROW(second.AsDouble(), EVariantError);
}

TEST_F(VariantTest, NullAndEmptyRules) {
  EXPECT_EQ(Variant().AsInteger(), 0) << "Empty counts as zero";
  EXPECT_EQ(VarToStr(Variant()), u"");
  EXPECT_EQ(VarToStr(Variant::Null()), u"") << "VarToStr gives Null as empty text";
  EXPECT_THROW(Variant::Null().AsInteger(), EVariantError) << "Null is no number";
  EXPECT_THROW(VarToStr(Variant::FromError(7)), EVariantError) << "an error value has no text";
  // Converting to Null or Empty always drops the value, here 1, instead of failing.
  EXPECT_TRUE(VarIsNull(VarAsType(Variant(1), varNull)));
  EXPECT_TRUE(VarIsEmpty(VarAsType(Variant(1), varEmpty)));
}

TEST_F(VariantTest, OneBasedTwoDimensionalArraysReadInTheUsersLocale) {
  Variant block = VarArrayCreate({1, 2, 1, 2}, varVariant);
  VarArrayPut(block, Variant(1.25), {1, 1});
  // A date without a time of day reads as the date alone, unlike the 14:07 value tested earlier.
  VarArrayPut(block, Variant::FromDate(EncodeDate(2024, 12, 31)), {1, 2});
  VarArrayPut(block, Variant(u"Äsche"), {2, 1});
  EXPECT_EQ(VarToStr(VarArrayGet(block, {1, 1})), u"1,25");
  EXPECT_EQ(VarToStr(VarArrayGet(block, {1, 2})), u"31.12.2024");
  EXPECT_EQ(VarToStr(VarArrayGet(block, {2, 1})), u"Äsche");
  EXPECT_TRUE(VarIsEmpty(VarArrayGet(block, {2, 2})));
  EXPECT_THROW(VarArrayGet(block, {0, 1}), EVariantError) << "row 0 lies outside a 1-based array";
  // The elements hold a number and a date, not text, so the block filled under 1031 reads in the
  // new format without being refilled.
  FLocale.Use(1033);
  EXPECT_EQ(VarToStr(VarArrayGet(block, {1, 1})), u"1.25");
  EXPECT_EQ(VarToStr(VarArrayGet(block, {1, 2})), u"12/31/2024");
}

}  // namespace
