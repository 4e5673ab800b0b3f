/*
 * Tests the pieces that a simulation run rests on, without running one: the per-age arrays of a
 * yearly result, the reading of a section's text parameters, and the lookups of the section list.
 * Sections and weirs are built in memory and moved into a list, where the order of adding decides
 * each position that a test asks for later. Numbers are kept as text and parsed on reading, so
 * tests with decimal separators set a locale first. Bad positions come back in two ways, as an
 * empty result or as EListError, and the tests pin which lookup does which.
 */
#include "app/model/Section.h"

#include <gtest/gtest.h>

#include "app/model/Allgemein.h"
#include "app/tests/support/TestRiver.h"
#include "platform/rtl/exceptions.h"
#include "platform/tests/support/locale_scope.h"

namespace {

// The three arrays share one contract, so member pointers run the same steps over each of them.
TEST(ResultsTest, PerAgeArraysReadZeroBeyondTheEndAndGrowOnWrite) {
  using Reader = int32_t (TResults::*)(int32_t) const;
  using Writer = void (TResults::*)(int32_t, int32_t);
  using Length = int32_t (TResults::*)() const;
  struct Array {
    Reader read;
    Writer write;
    Length length;
  };
  const Array arrays[] = {
      {&TResults::GetResult_SpeciesCountPerAge, &TResults::SetResult_SpeciesCountPerAge, &TResults::Result_CountOfAges},
      {&TResults::GetResult_SpeciesWWPerAge, &TResults::SetResult_SpeciesWWPerAge, &TResults::Result_CountWWOfAges},
      {&TResults::GetResult_SpeciesDurchPerAge, &TResults::SetResult_SpeciesDurchPerAge,
       &TResults::Result_CountDurchOfAges},
  };
  for (const Array& array : arrays) {
    // A fresh record for each array: a length of 0 before the first write then belongs to the
    // array under test alone.
    TResults results;
    EXPECT_EQ((results.*array.read)(20), 0);
    EXPECT_EQ((results.*array.length)(), 0);
    (results.*array.write)(20, -7);
    // A write at index 20 makes the length 20 + 1 and fills the gap below with zeros. The value is
    // negative because a signed figure must come back unchanged.
    EXPECT_EQ((results.*array.length)(), 21);
    for (int32_t k = 0; k < 20; ++k) EXPECT_EQ((results.*array.read)(k), 0);
    EXPECT_EQ((results.*array.read)(20), -7);
    (results.*array.write)(3, 5);  // inside the array: no growth
    EXPECT_EQ((results.*array.length)(), 21);
    EXPECT_EQ((results.*array.read)(3), 5);
    (results.*array.write)(40, 9);  // grows again, keeping what the first growth held
    EXPECT_EQ((results.*array.length)(), 41);
    for (int32_t k = 21; k < 40; ++k) EXPECT_EQ((results.*array.read)(k), 0);
    EXPECT_EQ((results.*array.read)(20), -7);
    EXPECT_EQ((results.*array.read)(40), 9);
  }
  // A record made at its full size holds zeros.
  const TResults full(16);
  // The one constructor argument sizes all three arrays.
  EXPECT_EQ(full.Result_CountOfAges(), 16);
  EXPECT_EQ(full.Result_CountWWOfAges(), 16);
  EXPECT_EQ(full.Result_CountDurchOfAges(), 16);
  for (int32_t k = 0; k < 16; ++k) EXPECT_EQ(full.GetResult_SpeciesDurchPerAge(k), 0);
}

// Reading and writing differ on purpose here: a read at -1 yields 0 like a read past the end,
// while a write at -1 raises and must leave the array at length 0.
TEST(ResultsTest, NegativeIndexIsRefused) {
  TResults results;
  EXPECT_EQ(results.GetResult_SpeciesCountPerAge(-1), 0);
  EXPECT_THROW(results.SetResult_SpeciesCountPerAge(-1, 3), EListError);
  EXPECT_EQ(results.Result_CountOfAges(), 0);
}

// A key that occurs twice is settled by position alone, so unreadable text in the first entry
// hides a good number in the second.
TEST(SectionTest, GetDataByKeyTakesTheFirstParameterWithTheKey) {
  LocaleScope locale(kEnglish);
  struct Case {
    const char16_t* first;
    const char16_t* second;
    float expected;
  };
  const Case cases[] = {
      {u"3", u"5", 3.0f},
      {u"n/a", u"5", 0.0f},  // the first is no number: 0, the second is never read
      {u"", u"5", 0.0f},
      {u"1E2", u"5", 100.0f},
  };
  for (const Case& c : cases) {
    auto section = MakeSection(0, u"1", {{u"AdultMax_Ind_Area", c.first}, {u"AdultMax_Ind_Area", c.second}});
    EXPECT_EQ(section->Get_DataByKey(u"AdultMax_Ind_Area"), c.expected) << StringToUtf8(c.first);
  }
  auto section = MakeSection(0, u"1", {{u"AdultMax_Ind_Area", u"7"}});
  EXPECT_EQ(section->Get_DataByKey(u"adultmax_ind_area"), 0.0f);  // keys are case-sensitive
  // A missing key gives the same 0 as unreadable text, so the value alone does not tell a caller
  // which of the two happened.
  EXPECT_EQ(section->Get_DataByKey(u"Missing"), 0.0f);
}

// The comparison is exact: 0.1 has no exact binary form, so the last row passes only if the value
// read was rounded to single precision like 0.1f.
TEST(SectionTest, GetDataByKeyReadsWithTheUserLocaleAndRoundsToSingle) {
  struct Case {
    uint32_t locale;
    const char16_t* text;
    float expected;
  };
  const Case cases[] = {
      {kGerman, u"12,5", 12.5f}, {kEnglish, u"12,5", 0.0f}, {kEnglish, u"12.5", 12.5f},
      {kGerman, u"12.5", 0.0f},  {kEnglish, u"0.1", 0.1f},
  };
  for (const Case& c : cases) {
    // The scope must open before the read, since the same text "12,5" is 12.5 in German and 0 in
    // English.
    LocaleScope locale(c.locale);
    auto section = MakeSection(0, u"1", {{u"Width_m", c.text}});
    EXPECT_EQ(section->Get_DataByKey(u"Width_m"), c.expected) << StringToUtf8(c.text) << " in " << c.locale;
  }
}

// Kind 1 takes whole numbers, kind 2 also takes fractions and exponents with the locale's decimal
// sign, and both refuse empty text. Kinds 0 and 3 let "abc" through.
TEST(SectionTest, IsNumericTextByKind) {
  LocaleScope locale(kGerman);
  struct Case {
    const char16_t* text;
    int32_t kind;
    bool expected;
  };
  const Case cases[] = {
      {u"12", 1, true},    {u"-12", 1, true},   {u"12,5", 1, false}, {u"", 1, false},  {u"x", 1, false},
      {u"12,5", 2, true},  {u"12.5", 2, false}, {u"", 2, false},     {u"1E3", 2, true}, {u"abc", 0, true},
      {u"abc", 3, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsNumericText(c.text, c.kind), c.expected) << StringToUtf8(c.text) << " kind " << c.kind;
}

TEST(SectionlistTest, ParameterTextsListEditableParametersWithCarriageReturns) {
  TSectionlist list;
  auto section = MakeSection(0, u"1", {});
  // With a label given, the text shows the label and not the key: "Length [m]=120", closed by a
  // carriage return.
  section->Datalist().push_back(std::make_unique<TSectionDataParameter>(u"Length_m", u"120", u"Length [m]"));
  section->Datalist().push_back(std::make_unique<TSectionDataParameter>(u"Width_m", u"8", u"Width [m]"));
  list.AddSection(std::move(section));
  auto hidden = MakeSection(0, u"2", {{u"Length_m", u"5"}});
  // The section keeps its parameter but its text turns empty, because only editable parameters are
  // listed.
  hidden->Datalist()[0]->FUserCanEdit = false;
  list.AddSection(std::move(hidden));
  list.AddSection(MakeSection(1, u"W1", {{u"Section_upstream", u"1"}}));
  list.AddSection(MakeSection(1, u"W2", {{u"Section_upstream", u"2"}}));

  EXPECT_EQ(list.Get_SectionDataByIndex(0), u"Length [m]=120\rWidth [m]=8\r");
  EXPECT_EQ(list.Get_SectionDataByIndex(1), u"");
  EXPECT_EQ(list.Get_SectionDataByIndex(2), u"Section_upstream=1\r");  // the whole list counts
  // Position 4 is one past the end and yields empty text, where GetSectionByIndex would raise.
  EXPECT_EQ(list.Get_SectionDataByIndex(4), u"");
  EXPECT_EQ(list.Get_ContinuumDataByIndex(0), u"Section_upstream=1\r");  // weirs only count
  EXPECT_EQ(list.Get_ContinuumDataByIndex(1), u"Section_upstream=2\r");
  EXPECT_EQ(list.Get_ContinuumDataByIndex(2), u"");
  EXPECT_EQ(list.Get_ContinuumDataByIndex(4), u"");
  // The two names differ by little: the first counts every entry, here 4, the second only the
  // river sections, here 2.
  EXPECT_EQ(list.GetSectionsCount(), 4);
  EXPECT_EQ(list.GetSectioncount(), 2);
}

// With one entry, position 1 is the first one past the end; a negative position is refused in the
// same way.
TEST(SectionlistTest, IndexBeyondTheListRaisesTheListIndexError) {
  TSectionlist list;
  list.AddSection(MakeSection(0, u"1", {}));
  EXPECT_EQ(list.GetSectionByIndex(0)->Section_Code(), u"1");
  EXPECT_THROW(list.GetSectionByIndex(1), EListError);
  EXPECT_THROW(list.GetSectionByIndex(-1), EListError);
}

// The code picks fixed list positions, so the answer is right only while the sections stand in the
// expected order. Codes without an upstream entry give no value, not an empty list.
TEST(SectionlistTest, UpstreamSectionsFollowTheFixedTable) {
  TSectionlist list;
  for (const char16_t* code : {u"1", u"2", u"3", u"4", u"5"}) list.AddSection(MakeSection(0, code, {}));
  EXPECT_FALSE(list.GetUpstreamSections(u"1").has_value());
  EXPECT_FALSE(list.GetUpstreamSections(u"6").has_value());
  EXPECT_FALSE(list.GetUpstreamSections(u"").has_value());
  struct Case {
    const char16_t* code;
    std::vector<int32_t> positions;
  };
  // Section 4 has two upstream sections, and their order counts: position 2 comes before position
  // 1.
  const Case cases[] = {{u"2", {0}}, {u"3", {1}}, {u"4", {2, 1}}, {u"5", {3}}};
  for (const Case& c : cases) {
    const auto upstream = list.GetUpstreamSections(c.code);
    // This has to stop the test on failure, because the next lines dereference the optional.
    ASSERT_TRUE(upstream.has_value());
    ASSERT_EQ(upstream->size(), c.positions.size());
    for (size_t i = 0; i < c.positions.size(); ++i) EXPECT_EQ((*upstream)[i], list.GetSectionByIndex(c.positions[i]));
  }
}

// Code 5 points to position 3, but the list holds one entry, so the lookup raises instead of
// returning a null section.
TEST(SectionlistTest, UpstreamPositionBeyondTheListRaisesTheListIndexError) {
  TSectionlist list;
  list.AddSection(MakeSection(0, u"5", {}));
  EXPECT_THROW(list.GetUpstreamSections(u"5"), EListError);
}

TEST(SectionlistTest, FindContinuumMatchesCodesAsNumberTextAndTheLastWins) {
  // The weir codes below use a decimal comma, which reads as a number only under a German locale.
  LocaleScope locale(kGerman);
  TSectionlist list;
  list.AddSection(MakeSection(0, u"1", {}));
  list.AddSection(MakeSection(0, u"2", {}));
  list.AddSection(MakeWeir(u"W1", u"1", u"2", {}));
  list.AddSection(MakeWeir(u"W2", u"1,00", u"2", {}));  // a cell shown as 1,00 reads as 1
  list.AddSection(MakeWeir(u"W3", u"1,5", u"2", {}));
  list.AddSection(MakeWeir(u"W4", u"1,1", u"3", {}));

  // Positions 2 and 3 both join 1 to 2, since "1,00" reads as 1; the later one, W2, is returned.
  EXPECT_EQ(list.FindContinuum(u"1", u"2"), list.GetSectionByIndex(3));
  EXPECT_EQ(list.FindContinuum(u"1,5", u"2"), list.GetSectionByIndex(4));
  // The upstream code comes first, so swapping the two ends finds nothing.
  EXPECT_EQ(list.FindContinuum(u"2", u"1"), nullptr);
  // 1,1 in single precision prints with 15 digits and matches neither code.
  EXPECT_EQ(list.FindContinuum(u"1,1", u"3"), nullptr);
  EXPECT_EQ(list.FindContinuum(u"1", u"3"), nullptr);
}
}  // namespace
