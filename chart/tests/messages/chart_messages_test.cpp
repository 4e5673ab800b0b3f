// The chart message table: filled at start-up in table order.
#include <gtest/gtest.h>

#include "chart/messages/chart_messages.h"

namespace {

TEST(ChartMessages, FilledAtStartUpInTableOrder) {
  // Size and last index are checked together: 366 entries make 365 the last valid one, so an entry
  // inserted or dropped before it shifts the text and fails here.
  EXPECT_EQ(ChartMessages().size(), 366u);
  EXPECT_EQ(ChartMessage(cmChartFileExtension), u"zad");
  EXPECT_EQ(ChartMessage(cmUnused), u"");
  EXPECT_EQ(ChartMessages()[2], u"Test...");
  EXPECT_EQ(ChartMessages()[365], u"Error Point3D");
  // The default font routine reads "8", and the next entry it reads is "Arial".
  EXPECT_EQ(ChartMessage(cmDefaultFontSize), u"8");
  EXPECT_EQ(ChartMessage(cmDefaultFontName), u"Arial");
  EXPECT_LT(cmDefaultFontSize, cmDefaultFontName);
  EXPECT_EQ(ChartMessage(cmPercentOfTwoLines), u"%s\rof %s");
  EXPECT_EQ(ChartMessage(cmDefValueFormat), u"#,##0.###");
  EXPECT_EQ(ChartMessage(cmAxisMaximumValueMustBeMinimum), u"Axis Maximum Value must be >= Minimum");
  EXPECT_EQ(ChartMessage(cmSeriesDeleteValueIndexOutOfBounds),
            u"Series Delete: ValueIndex %d out of bounds (0 to %d).");
}

TEST(ChartMessages, FileEntriesAreComposedWithTheExtension) {
  EXPECT_EQ(ChartMessage(cmInvalidChartInFile), u"Invalid Chart in *.zad file");
  EXPECT_EQ(ChartMessage(cmWrongFileFormat), u"Wrong *.zad file format");
  EXPECT_EQ(ChartMessage(cmEmptyFile), u"Empty *.zad file");
}

TEST(ChartMessages, ProductNamesAreReplacedInPlace) {
  // The scan covers the whole table because a word left behind could sit in the middle of a longer
  // text; find gives npos only when it occurs nowhere in the entry.
  for (const String& entry : ChartMessages()) {
    EXPECT_EQ(entry.find(u"Microsoft"), String::npos);
    EXPECT_EQ(entry.find(u"declarations"), String::npos);
  }
  EXPECT_EQ(ChartMessage(cmSpreadsheet), u"Spreadsheet");  // the palette after "Default", "RurUrire"
  EXPECT_EQ(cmSpreadsheet, cmDefault2 + 2);
}

TEST(ChartMessages, ClearedAtTheEndAndRefilled) {
  DoneChartMessages();
  for (const String& entry : ChartMessages()) EXPECT_TRUE(entry.empty());
  // One entry is set by hand first, so the refill starts from a partly filled table and the text
  // composed with the extension must still come out right. The refill also leaves the shared table
  // filled for tests that run later in the same process.
  ChartMessages()[cmChartFileExtension] = u"zad";
  InitChartMessages();
  EXPECT_EQ(ChartMessage(cmDefaultFontName), u"Arial");
  EXPECT_EQ(ChartMessage(cmEmptyFile), u"Empty *.zad file");
}

}  // namespace
