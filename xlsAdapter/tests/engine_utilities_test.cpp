/*
 * Pins down small helpers that the engine shares: column letters, upper-casing, file name checks,
 * number parsing, text matching and replacing, and range handling. Most are pure functions checked
 * with literal values. SearchFile needs real files, so its tests run on a temporary folder that
 * the fixture builds and removes, and one of them puts a file beside the program.
 */
#include "xlsAdapter/engine_utilities.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"

namespace {

// The digits run from 1 to 26, with no zero: 26 is Z and 27 is 1*26 + 1, AA. After ZZ, 26*26 + 26
// = 702, a third letter starts. XFD is 24*676 + 6*26 + 4 = 16384.
TEST(ColumnNumberToLetters, CountsInBase26WithoutZero) {
  const std::pair<int32_t, const char16_t*> cases[] = {{1, u"A"},    {26, u"Z"},   {27, u"AA"},   {52, u"AZ"},
                                                       {53, u"BA"},  {256, u"IV"}, {702, u"ZZ"},  {703, u"AAA"},
                                                       {16384, u"XFD"}};
  for (const auto& [column, letters] : cases) EXPECT_EQ(ColumnNumberToLetters(column), letters) << column;
}

// The sharp s stays as it is: its usual capital form is two letters, and the conversion goes unit
// by unit.
TEST(UpperCaseUnicode, UpperCasesEveryUnitNotOnlyAscii) {
  EXPECT_EQ(UpperCaseUnicode(u"tabelle ärger ß"), u"TABELLE ÄRGER ß");
  EXPECT_EQ(UpperCaseUnicode(u"лист"), u"ЛИСТ");
}

// One leading delimiter of either kind is enough, even without a drive. The names are judged by
// their text; none of these files has to exist.
TEST(IsAbsoluteFileName, DrivesUncNamesAndLeadingDelimiters) {
  EXPECT_TRUE(IsAbsoluteFileName(u"C:\\data\\book.xls"));
  EXPECT_TRUE(IsAbsoluteFileName(u"\\\\server\\share\\book.xls"));
  EXPECT_TRUE(IsAbsoluteFileName(u"\\book.xls"));
  EXPECT_TRUE(IsAbsoluteFileName(u"/tmp/book.xls"));
  EXPECT_FALSE(IsAbsoluteFileName(u"book.xls"));
  EXPECT_FALSE(IsAbsoluteFileName(u"data/book.xls"));
  EXPECT_FALSE(IsAbsoluteFileName(u""));
}

TEST(TryParseInvariantNumber, AcceptsOnlyWholeDotDecimalNumbers) {
  struct {
    const char16_t* Text;
    bool Valid;
    long double Value;
  } cases[] = {{u"100", true, 100},      {u"  -2.5", true, -2.5L}, {u"+1e3", true, 1000},
               {u"1.5E-2", true, 0.015L}, {u"0.1", true, 0.1L},   {u"1,5", false, 0},
               {u"12 ", false, 0},        {u"", false, 0},        {u"abc", false, 0},
               {u"1e", false, 0},         {u"--1", false, 0}};
  for (const auto& c : cases) {
    // A value no case expects, so a failed parse must be seen to write 0 rather than leave the
    // variable alone.
    long double value = 99;
    EXPECT_EQ(TryParseInvariantNumber(c.Text, value), c.Valid) << StringToUtf8(c.Text);
    // The comparison is exact, so 0.1 has to be parsed to long double precision; going through
    // double would give another value.
    EXPECT_EQ(value, c.Value) << StringToUtf8(c.Text);
  }
}

// Position 4 of "AM/PM" is the P. From 5 only one character is left, and 0 lies before the first,
// which gives false rather than an error.
TEST(MatchesAt, ComparesExactlyAtOneBasedPosition) {
  EXPECT_TRUE(MatchesAt(u"PM", u"AM/PM", 4));
  EXPECT_FALSE(MatchesAt(u"pm", u"AM/PM", 4));
  EXPECT_FALSE(MatchesAt(u"PM", u"AM/PM", 5));  // text too short
  EXPECT_FALSE(MatchesAt(u"AM", u"AM/PM", 0));
}

TEST(ReplaceOutsideQuotes, IgnoresCaseButNotQuotedText) {
  EXPECT_EQ(ReplaceOutsideQuotes(u"h:mm ampm \"ampm\"", u"AMPM", u"AM/PM"), u"h:mm AM/PM \"ampm\"");
  EXPECT_EQ(ReplaceOutsideQuotes(u"Abc aBC", u"abc", u"x"), u"x x");
  EXPECT_EQ(ReplaceOutsideQuotes(u"keep Case", u"zz", u"y"), u"keep Case");
}

// The range lists left, top, right, bottom, while the offsets come rows first: 1 turns rows 10 and
// 12 into 11 and 13, and -2 turns columns 2 and 4 into 0 and 2.
TEST(OffsetRange, MovesRowsAndColumnsApart) {
  const TXlsCellRange range{2, 10, 4, 12};
  EXPECT_EQ(OffsetRange(range, 1, -2), (TXlsCellRange{0, 11, 2, 13}));
  EXPECT_EQ(OffsetRange(range, -10, 0), (TXlsCellRange{2, 0, 4, 2}));
}

// Each field starts with something other than its expected value, so one that is skipped shows up.
TEST(InitNamedRange, EmptiesEveryFieldAndNamesSheetZero) {
  TXlsNamedRange range{u"Total", u"=Sheet1!$A$1", 0x20, -1};
  InitNamedRange(range);
  EXPECT_EQ(range.Name, u"");
  EXPECT_EQ(range.RangeFormula, u"");
  EXPECT_EQ(range.OptionFlags, 0);
  EXPECT_EQ(range.NameSheetIndex, 0);
}

class SearchFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    FFolder = std::filesystem::temp_directory_path() / ("search_file_" + std::to_string(::getpid()));
    std::filesystem::create_directories(FFolder);
    std::ofstream(FFolder / "book.xls") << "x";
    std::filesystem::create_symlink(FFolder / "book.xls", FFolder / "link.xls");
  }
  void TearDown() override { std::filesystem::remove_all(FFolder); }
  String Folder() const { return Utf8ToString(FFolder.string()); }

  std::filesystem::path FFolder;
};

// Returns a fixed text when nothing is thrown, so a missing exception shows as a failed comparison
// of messages.
String MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& error) {
    return error.Message();
  }
  return u"no exception";
}

// A trailing delimiter on the folder isn't doubled, and an absolute name makes the folder
// irrelevant.
TEST_F(SearchFileTest, FindsFilesInTheFolderAndThroughLinks) {
  EXPECT_EQ(SearchFile(Folder(), u"book.xls"), Folder() + u"/book.xls");
  EXPECT_EQ(SearchFile(Folder() + u"/", u"link.xls"), Folder() + u"/link.xls");
  EXPECT_EQ(SearchFile(u"ignored", Folder() + u"/book.xls"), Folder() + u"/book.xls");
}

TEST_F(SearchFileTest, WithoutAFolderLooksBesideTheProgram) {
  const String name = u"search_file_beside_" + Utf8ToString(std::to_string(::getpid())) + u".xls";
  const String besideProgram = ProgramFolder() + name;
  std::ofstream(StringToUtf8(besideProgram)) << "x";
  EXPECT_EQ(SearchFile(u"", name), besideProgram);
  std::filesystem::remove(StringToUtf8(besideProgram));
}

// The message carries the joined path when there is a folder. A folder of blanks counts as none,
// and the message then shows the bare name, without the program's folder.
TEST_F(SearchFileTest, ReportsTheNameItLookedFor) {
  EXPECT_EQ(MessageOf([&] { SearchFile(Folder(), u"missing.xls"); }),
            u"Can't find the file \"" + Folder() + u"/missing.xls\"");
  EXPECT_EQ(MessageOf([&] { SearchFile(u"", Folder() + u"/missing.xls"); }),
            u"Can't find the file \"" + Folder() + u"/missing.xls\"");
  EXPECT_EQ(MessageOf([&] { SearchFile(u"  ", u"missing-beside-program.xls"); }),
            u"Can't find the file \"missing-beside-program.xls\"");
}

}  // namespace
