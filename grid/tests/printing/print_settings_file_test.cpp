// Print settings stored in a section of an INI file and read back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "grid/control/core/grid_control.h"
#include "grid/settings/print_settings.h"
#include "platform/rtl/ini_file.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"

namespace {

// Gives the tests a grid and a throwaway INI file, and checks how print settings travel between
// the two. Some tests set values on the grid, save them, look at the raw stored text and load the
// file into a second grid. Others write raw text into the file first, or leave the file out, and
// load it into the fixture's own grid to see which values are taken, replaced or kept. The section
// name given to the save or load call must match the "Print" section that the raw helpers use.
class PrintSettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time from sharing one file. This
    // builds just the name; the file appears when a test first writes it.
    File = Utf8ToString(::testing::TempDir() + "velmora_print_settings_" + std::to_string(getpid()) + ".ini");
  }
  // The result of unlink is ignored because a test that wrote nothing has no file to remove.
  void TearDown() override { unlink(StringToUtf8(File).c_str()); }
  TPrintSettings& Settings() { return *Grid.PrintSettings(); }
  // Opens the file afresh, so the answer is what reached the disk and not what the grid still
  // holds. The "<missing>" default tells an absent key from one stored empty.
  String Stored(const String& key) {
    TMemIniFile ini(File);
    return ini.ReadString(u"Print", key, u"<missing>");
  }
  void Store(const String& key, const String& value) {
    TMemIniFile ini(File);
    ini.WriteString(u"Print", key, value);
    // TMemIniFile holds changes in memory until this call. Since the constructor reads the
    // existing file, several Store calls in a row add up instead of replacing one another.
    ini.UpdateFile();
  }

  String File;
  TRevUvarorEvur Grid{nullptr};
};

TEST_F(PrintSettingsFileTest, AllBooleansSetComeBack) {
  TPrintSettings& s = Settings();
  s.SetCentered(true);
  s.SetNoAutoSize(true);
  s.SetUseFixedHeight(true);
  s.SetUseFixedWidth(true);
  s.SetRepeatFixedRows(true);
  s.SetRepeatFixedCols(true);
  s.SetUseDisplayFont(true);
  s.SetUseDefaultOrientation(true);
  s.SetPrintGraphics(true);
  s.SetBorders(pbAroundVertical);
  s.SetBorderStyle(psDashDot);
  s.SetBorderColor(0x123456);
  s.SetDate(ppBottomRight);
  s.SetPageNr(ppTopCenter);
  s.SetTitle(ppTopLeft);
  s.SetTime(ppBottomLeft);
  s.SetFitToPage(fpCustom);
  s.SetOrientation(poLandscape);
  s.SetColumnSpacing(33);
  s.SetFooterSize(44);
  s.SetPagePrefix(u"Page");
  s.Font()->SetName(u"Courier New");
  s.Font()->SetSize(14);
  s.Font()->SetStyle({fsBold, fsStrikeOut});
  s.HeaderFont()->SetColor(0x00FF00);
  Grid.SavePrintSettings(File, u"Print");
  EXPECT_EQ(Stored(u"Centered"), u"Y");
  // The style set is stored as a bit mask: bold is 1 and strike-out is 8, giving 9.
  EXPECT_EQ(Stored(u"FontStyle"), u"9");
  EXPECT_EQ(Stored(u"Borders"), u"6");

  // Loading into a fresh grid proves the values came from the file, as the saving grid holds them
  // already.
  TRevUvarorEvur loaded(nullptr);
  loaded.LoadPrintSettings(File, u"Print");
  const TPrintSettings& l = *loaded.PrintSettings();
  EXPECT_TRUE(l.Centered() && l.NoAutoSize() && l.UseFixedHeight() && l.UseFixedWidth() && l.RepeatFixedRows() &&
              l.RepeatFixedCols() && l.UseDisplayFont() && l.UseDefaultOrientation() && l.PrintGraphics());
  EXPECT_EQ(l.Borders(), pbAroundVertical);
  EXPECT_EQ(l.BorderStyle(), psDashDot);
  EXPECT_EQ(l.BorderColor(), TColor(0x123456));
  EXPECT_EQ(l.Date(), ppBottomRight);
  EXPECT_EQ(l.PageNr(), ppTopCenter);
  EXPECT_EQ(l.Title(), ppTopLeft);
  EXPECT_EQ(l.Time(), ppBottomLeft);
  EXPECT_EQ(l.FitToPage(), fpCustom);
  EXPECT_EQ(l.Orientation(), poLandscape);
  EXPECT_EQ(l.ColumnSpacing(), 33);
  EXPECT_EQ(l.FooterSize(), 44);
  EXPECT_EQ(l.PagePrefix(), u"Page");
  EXPECT_EQ(l.Font()->Name(), u"Courier New");
  EXPECT_EQ(l.Font()->Size(), 14);
  EXPECT_TRUE(l.Font()->Style().Contains(fsBold) && l.Font()->Style().Contains(fsStrikeOut));
  EXPECT_FALSE(l.Font()->Style().Contains(fsItalic));
  EXPECT_EQ(l.HeaderFont()->Color(), TColor(0x00FF00));
}

TEST_F(PrintSettingsFileTest, AFileWithoutTheSectionGivesTheDefaults) {
  // These values differ from the expected defaults, so the test fails if loading merely leaves
  // settings alone when the section is absent.
  Settings().SetCentered(false);
  Settings().SetRepeatFixedRows(true);
  Settings().Font()->SetName(u"Courier New");
  Grid.LoadPrintSettings(File, u"Absent");
  const TPrintSettings& s = Settings();
  EXPECT_TRUE(s.Centered());
  EXPECT_FALSE(s.RepeatFixedRows());
  EXPECT_FALSE(s.UseDisplayFont());
  EXPECT_EQ(s.LeftSize(), 100);
  EXPECT_EQ(s.RightSize(), 100);
  EXPECT_EQ(s.HeaderSize(), 100);
  EXPECT_EQ(s.FooterSize(), 100);
  EXPECT_EQ(s.ColumnSpacing(), 20);
  EXPECT_EQ(s.RowSpacing(), 20);
  EXPECT_EQ(s.TitleSpacing(), 20);
  EXPECT_EQ(s.Date(), ppNone);
  EXPECT_EQ(s.DateFormat(), u"");
  EXPECT_EQ(s.PageNumSep(), u"");
  for (TFont* font : {s.Font(), s.HeaderFont(), s.FooterFont()}) {
    EXPECT_EQ(font->Name(), u"Arial");
    EXPECT_EQ(font->Size(), 10);
  }
}

TEST_F(PrintSettingsFileTest, TwoTitleLinesTravelAsOneLine) {
  Settings().TitleLines()->Add(u"Fish counts");
  Settings().TitleLines()->Add(u"River Isar");
  Grid.SavePrintSettings(File, u"Print");
  // The line break is stored as a backslash and the letter n, after the last line too. That final
  // mark must not give a third, empty line on loading.
  EXPECT_EQ(Stored(u"TitleLines"), u"Fish counts\\nRiver Isar\\n");
  TRevUvarorEvur loaded(nullptr);
  loaded.LoadPrintSettings(File, u"Print");
  TStrings* lines = loaded.PrintSettings()->TitleLines();
  ASSERT_EQ(lines->Count(), 2);
  EXPECT_EQ(lines->Strings(0), u"Fish counts");
  EXPECT_EQ(lines->Strings(1), u"River Isar");
}

TEST_F(PrintSettingsFileTest, TextsWithBlanksAtTheirEndsComeBackWhole) {
  TPrintSettings& s = Settings();
  s.SetPageNumSep(u" of ");
  s.SetPageSuffix(u" pages");
  s.SetPagePrefix(u"Page ");
  // This text has quotes of its own. Loading strips one pair, so they survive only if saving puts
  // another pair round them.
  s.SetDateFormat(u"\"dd.mm\"");
  s.SetTitleText(u"  River Isar");
  s.TitleLines()->Add(u"  indented");
  Grid.SavePrintSettings(File, u"Print");
  // The INI file trims what stands round a value; quotes keep the blanks.
  EXPECT_EQ(Stored(u"PageNumSep"), u"\" of \"");

  TRevUvarorEvur loaded(nullptr);
  loaded.LoadPrintSettings(File, u"Print");
  const TPrintSettings& l = *loaded.PrintSettings();
  EXPECT_EQ(l.PageNumSep(), u" of ");
  EXPECT_EQ(l.PageSuffix(), u" pages");
  EXPECT_EQ(l.PagePrefix(), u"Page ");
  EXPECT_EQ(l.DateFormat(), u"\"dd.mm\"");
  EXPECT_EQ(l.TitleText(), u"  River Isar");
  ASSERT_EQ(l.TitleLines()->Count(), 1);
  EXPECT_EQ(l.TitleLines()->Strings(0), u"  indented");
}

TEST_F(PrintSettingsFileTest, AQuotedStoredTextLosesOnePairOfQuotes) {
  Store(u"PagePrefix", u"\"Page \"");
  // A lone quote is not a pair, so it stays as it is.
  Store(u"PageSuffix", u"\"");
  Store(u"TitleText", u"say \"hi\"");
  Grid.LoadPrintSettings(File, u"Print");
  EXPECT_EQ(Settings().PagePrefix(), u"Page ");
  EXPECT_EQ(Settings().PageSuffix(), u"\"");
  EXPECT_EQ(Settings().TitleText(), u"say \"hi\"");
}

TEST_F(PrintSettingsFileTest, StoredValuesOutsideTheirRangesAreNotTaken) {
  struct Case {
    const char16_t* key;
    const char16_t* value;
  };
  const Case cases[] = {{u"Borders", u"9"},  {u"BorderStyle", u"7"}, {u"FitToPage", u"-1"},
                        {u"Orientation", u"2"}, {u"Date", u"7"},       {u"Centered", u"y"}};
  for (const Case& c : cases) Store(c.key, c.value);
  // Set before loading, so a rejected number can be seen to leave the present value standing.
  Settings().SetBorders(pbVertical);
  Settings().SetBorderStyle(psDot);
  Settings().SetFitToPage(fpShrink);
  Settings().SetOrientation(poLandscape);
  Settings().SetDate(ppTopLeft);
  Grid.LoadPrintSettings(File, u"Print");
  EXPECT_EQ(Settings().Borders(), pbVertical);
  EXPECT_EQ(Settings().BorderStyle(), psDot);
  EXPECT_EQ(Settings().FitToPage(), fpShrink);
  EXPECT_EQ(Settings().Orientation(), poLandscape);
  // Date differs from the four above: a bad number resets it to ppNone instead of keeping
  // ppTopLeft.
  EXPECT_EQ(Settings().Date(), ppNone);
  EXPECT_FALSE(Settings().Centered());  // only "Y" is true
}

TEST_F(PrintSettingsFileTest, AStoredStyleAddsToTheFontsStyle) {
  // The mask 2 means italic, which joins the underline set below. The 0 stored for the footer adds
  // nothing and does not clear bold either.
  Store(u"HeaderFontStyle", u"2");
  Store(u"FooterFontStyle", u"0");
  Store(u"FontSize", u"twelve");
  Settings().HeaderFont()->SetStyle({fsUnderline});
  Settings().FooterFont()->SetStyle({fsBold});
  Grid.LoadPrintSettings(File, u"Print");
  EXPECT_TRUE(Settings().HeaderFont()->Style().Contains(fsUnderline));
  EXPECT_TRUE(Settings().HeaderFont()->Style().Contains(fsItalic));
  EXPECT_TRUE(Settings().FooterFont()->Style().Contains(fsBold));
  EXPECT_EQ(Settings().Font()->Size(), 10);  // not a number: the default
}

}  // namespace
