/*
 * Fixes the binary form in which a series stores its points, and the way a whole series passes
 * through component streaming. A block starts with a flags byte and a four-byte count; each record
 * then carries a mandatory value, one more for each further value list, and the optional fields
 * named in the flags. WrittenBlock and ReadBlock move such blocks through a memory stream, while
 * Int32, Double and Concat build the expected bytes by hand, so an error made alike in writer and
 * reader still shows. The later tests use StreamBytes and ReadStreamBytes for settings, data
 * sources and custom axes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "chart/axes/chart_axis.h"
#include "chart/tests/series/test_series.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Copies the value in the machine's byte order. The label length spelled out below as 3, 0, 0, 0
// has the low byte first, so the two agree on a little-endian machine.
Bytes Int32(int32_t v) {
  Bytes b(4);
  std::memcpy(b.data(), &v, 4);
  return b;
}
Bytes Double(double v) {
  Bytes b(8);
  std::memcpy(b.data(), &v, 8);
  return b;
}
Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Bytes WrittenBlock(TChartSeries& series) {
  TMemoryStream stream;
  series.WriteDataStream(stream);
  return Bytes(stream.Memory(), stream.Memory() + stream.Size());
}

void ReadBlock(TChartSeries& series, const Bytes& block) {
  TMemoryStream stream;
  stream.Write(block.data(), static_cast<int64_t>(block.size()));
  // Writing leaves the position at the end, where nothing would be left to read.
  stream.SetPosition(0);
  series.ReadDataStream(stream);
}

// The main window's marker series: six points, one at 800.
const Bytes kMarkerBlock =
    Concat({{0x00}, Int32(6), Double(0), Double(0), Double(0), Double(800), Double(0), Double(0)});

}  // namespace

TEST(SeriesDataStreamTest, APlainSequenceWritesOnlyTheMandatoryValues) {
  TChartSeries series(nullptr);
  // Add without an X numbers the points 0, 1, 2. That sequence can be rebuilt from the count, so
  // the flags stay 0 and the block is 1 + 4 + 3 * 8 = 29 bytes.
  for (double y : {5, 6, 7}) series.Add(y);
  EXPECT_EQ(WrittenBlock(series), Concat({{0x00}, Int32(3), Double(5), Double(6), Double(7)}));
  TChartSeries back(nullptr);
  ReadBlock(back, WrittenBlock(series));
  EXPECT_EQ(ValuesOf(*back.XValues()), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(ValuesOf(*back.YValues()), (std::vector<double>{5, 6, 7}));
}

TEST(SeriesDataStreamTest, TheMarkerSeriesIsFiftyThreeBytesBothWays) {
  // One flags byte, four bytes for the count and six doubles: 1 + 4 + 48 = 53.
  ASSERT_EQ(kMarkerBlock.size(), 53u);
  TChartSeries series(nullptr);
  series.AddXY(99, 1, u"old");
  ReadBlock(series, kMarkerBlock);
  EXPECT_EQ(ValuesOf(*series.XValues()), (std::vector<double>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(ValuesOf(*series.YValues()), (std::vector<double>{0, 0, 0, 800, 0, 0}));
  EXPECT_TRUE(series.Labels().Empty()) << "reading clears first";
  EXPECT_TRUE(series.ManualData);
  EXPECT_FALSE(series.Updating());
  EXPECT_EQ(WrittenBlock(series), kMarkerBlock);
}

TEST(SeriesDataStreamTest, FlagsFollowWhatThePointsCarry) {
  // The bits can be combined: 0x01 for X values other than 0, 1, 2 and so on, 0x02 for colours,
  // 0x04 for labels, 0x08 for mark positions. Each case here raises one bit or none.
  const struct {
    const char* name;
    std::function<void(TChartSeries&)> fill;
    uint8_t flags;
  } cases[] = {
      {"X 0, 1, 5",
       [](TChartSeries& s) {
         for (double x : {0, 1, 5}) s.AddXY(x, 1);
       },
       0x01},
      {"X starting at 1",
       [](TChartSeries& s) {
         for (double x : {1, 2}) s.AddXY(x, 1);
       },
       0x01},
      {"colour equal to the series colour",
       [](TChartSeries& s) {
         s.SetSeriesColor(clGreen);
         s.Add(1, u"", clGreen);
       },
       0x00},
      {"another colour",
       [](TChartSeries& s) {
         s.SetSeriesColor(clGreen);
         s.Add(1, u"", clGreen);
         s.Add(1, u"", clRed);
       },
       0x02},
      {"a label", [](TChartSeries& s) { s.Add(1, u"abc"); }, 0x04},
      {"an emptied label",
       [](TChartSeries& s) {
         s.Add(1, u"abc");
         // The point did have a label, so the flag has to follow the texts as they are now and not
         // whether labels were ever used.
         s.SetXLabel(0, u"");
       },
       0x00},
      {"a custom mark position",
       [](TChartSeries& s) {
         s.Add(1);
         // Setting a position is enough to raise the flag, even with its fields at their defaults.
         s.MarkPositions().SetPosition(0, TSeriesMarkPosition{});
       },
       0x08},
      {"no points", [](TChartSeries&) {}, 0x00},
  };
  for (const auto& c : cases) {
    TChartSeries series(nullptr);
    c.fill(series);
    EXPECT_EQ(series.DataStreamFlags(), c.flags) << c.name;
    EXPECT_EQ(WrittenBlock(series)[0], c.flags) << c.name;
  }
}

TEST(SeriesDataStreamTest, ColoursAndLabelsTravelInTheirRecordFields) {
  TChartSeries series(nullptr);
  series.Add(1, u"abc", clRed);
  series.Add(2);
  // 0x06 is 0x02 plus 0x04, so both records have a colour and a label field after the value. The
  // second point has neither but still fills them, with 0x20000000 and a label length of 0;
  // leaving them out would shift the bytes of what follows.
  const Bytes expected = Concat({{0x06},
                                 Int32(2),
                                 Double(1),
                                 Int32(static_cast<int32_t>(clRed)),
                                 {0xFF, 3, 0, 0, 0, 'a', 'b', 'c'},
                                 Double(2),
                                 Int32(0x20000000),
                                 {0xFF, 0, 0, 0, 0}});
  EXPECT_EQ(WrittenBlock(series), expected);

  // The writer puts 0xFF and a four-byte length before a label. The reader must also take the
  // shorter form, where a single byte, here 3, is the length itself.
  const Bytes shortForm = Concat({{0x06}, Int32(1), Double(1), Int32(static_cast<int32_t>(clRed)), {3, 'a', 'b', 'c'}});
  TChartSeries back(nullptr);
  ReadBlock(back, shortForm);
  EXPECT_EQ(back.XLabel(0), u"abc");
  EXPECT_EQ(back.StoredColor(0), clRed);

  TChartSeries ansi(nullptr);
  ansi.Add(1, u"M\u00fchle");
  TChartSeries ansiBack(nullptr);
  const Bytes block = WrittenBlock(ansi);
  // Flags 1, count 4, value 8, label prefix 1 + 4 and five letters make 23 bytes; UTF-8 would need
  // a sixth byte for the umlaut.
  EXPECT_EQ(block.size(), 1u + 4 + 8 + 5 + 5) << "one byte per character in the ANSI code page";
  ReadBlock(ansiBack, block);
  EXPECT_EQ(ansiBack.XLabel(0), u"M\u00fchle");
}

TEST(SeriesDataStreamTest, AHorizontalSeriesWritesYFirst) {
  TChartSeries series(nullptr);
  series.MakeHorizontal();
  series.AddXY(10, 0);
  series.AddXY(20, 7);
  // In a horizontal series Y plays the part of the sequence. Its values 0 and 7 are not 0 and 1,
  // so 0x01 is set and each record holds Y and then X.
  EXPECT_EQ(WrittenBlock(series), Concat({{0x01}, Int32(2), Double(0), Double(10), Double(7), Double(20)}));
  TChartSeries back(nullptr);
  // The block does not tell the direction, so the reading series must be made horizontal before it
  // reads, or the values could land in the wrong lists.
  back.MakeHorizontal();
  ReadBlock(back, WrittenBlock(series));
  EXPECT_EQ(ValuesOf(*back.XValues()), (std::vector<double>{10, 20}));
  EXPECT_EQ(ValuesOf(*back.YValues()), (std::vector<double>{0, 7}));
}

TEST(SeriesDataStreamTest, FurtherValueListsAddOneDoubleEach) {
  TChartSeries series(nullptr);
  auto* z = new TChartValueList(&series, u"Z");
  // The temporary value is what the next added point stores in this list.
  z->SetTempValue(42);
  series.Add(1);
  EXPECT_EQ(WrittenBlock(series), Concat({{0x00}, Int32(1), Double(1), Double(42)}));
  TChartSeries back(nullptr);
  // The constructor enters the list in the series. It must be there before reading, because the
  // block does not say how many lists its records hold.
  new TChartValueList(&back, u"Z");
  ReadBlock(back, WrittenBlock(series));
  EXPECT_EQ(ValuesOf(*back.GetYValueList(u"z")), (std::vector<double>{42}));
}

TEST(SeriesDataStreamTest, ABlockWithoutPointsClearsAndMarksManualData) {
  TChartSeries series(nullptr);
  series.Add(3);
  ReadBlock(series, Concat({{0x00}, Int32(0)}));
  EXPECT_EQ(series.Count(), 0);
  EXPECT_TRUE(series.ManualData);
}

TEST(SeriesDataStreamTest, EveryPointGetsAMarkPositionOnceOneIsCustom) {
  TChartSeries series(nullptr);
  series.Add(1);
  series.Add(2);
  TSeriesMarkPosition custom;
  custom.ArrowFrom = {1, 2};
  custom.ArrowFix = true;
  custom.ArrowTo = {3, 4};
  custom.Height = 5;
  custom.LeftTop = {6, 7};
  custom.Width = 8;
  series.MarkPositions().SetPosition(1, custom);
  // A mark position takes 34 bytes: eight four-byte integers and two one-byte flags. A point
  // without a position gets all zeros.
  const Bytes zero(34, 0);
  // The fields go in the order ArrowFrom, ArrowFix, ArrowTo, Custom, Height, LeftTop, Width. The
  // test does not touch Custom, yet its byte must be 1 for a position given through SetPosition.
  const Bytes second =
      Concat({Int32(1), Int32(2), {1}, Int32(3), Int32(4), {1}, Int32(5), Int32(6), Int32(7), Int32(8)});
  EXPECT_EQ(WrittenBlock(series), Concat({{0x08}, Int32(2), Double(1), zero, Double(2), second}));
  EXPECT_NE(series.MarkPositions().Position(0), nullptr) << "the missing position is stored";

  TChartSeries back(nullptr);
  ReadBlock(back, WrittenBlock(series));
  ASSERT_EQ(back.MarkPositions().Count(), 2);
  const TSeriesMarkPosition& read = *back.MarkPositions().Position(1);
  EXPECT_TRUE(read.Custom);
  EXPECT_EQ(read.ArrowTo, (TPoint{3, 4}));
  EXPECT_EQ(read.LeftTop, (TPoint{6, 7}));
  EXPECT_EQ(read.Width, 8);
  EXPECT_FALSE(back.MarkPositions().Position(0)->Custom);
}

TEST(SeriesDataStreamTest, DamagedBlocksRaiseTheReadErrorAndKeepWhatWasRead) {
  // The count promises three records, but the third has two of its eight bytes.
  const Bytes twoOfThree = Concat({{0x00}, Int32(3), Double(1), Double(2), {0x00, 0x00}});
  const struct {
    const char* name;
    Bytes block;
    // A label is read before its point is added, so a bad label leaves 0 points. A mark position
    // is read after the point is in, which leaves 1.
    int32_t pointsKept;
  } cases[] = {
      {"a record cut short", twoOfThree, 2},
      {"no count", {0x00, 0x01}, 0},
      {"a negative count", Concat({{0x00}, Int32(-1)}), 0},
      {"a negative label length", Concat({{0x04}, Int32(1), Double(1), {0xFF}, Int32(-5)}), 0},
      {"a label longer than the block", Concat({{0x04}, Int32(1), Double(1), {0xFF}, Int32(1 << 30), {'a'}}), 0},
      {"a short label cut", Concat({{0x04}, Int32(1), Double(1), {9, 'a'}}), 0},
      {"a mark position cut", Concat({{0x08}, Int32(1), Double(1), Bytes(20, 0)}), 1},
  };
  for (const auto& c : cases) {
    TChartSeries series(nullptr);
    // Impossible lengths such as -5 or 1 << 30 must end in the same EReadError as a cut block. The
    // failed read still has to end its update, and ManualData is left for a complete read to set.
    EXPECT_THROW(ReadBlock(series, c.block), EReadError) << c.name;
    EXPECT_EQ(series.Count(), c.pointsKept) << c.name;
    EXPECT_FALSE(series.Updating()) << c.name;
    EXPECT_FALSE(series.ManualData) << c.name;
  }
}

TEST(SeriesDataStreamTest, FormDataStoresPointsOnlyWhenTheyAreManualOrForced) {
  TTestDriver driver;
  TChartSeries series(nullptr);
  series.Add(4);
  const std::string runtime = StreamBytes(&series);
  // The search would also match DataSource and DataSources, so it works only for a series without
  // stored sources.
  EXPECT_EQ(runtime.find("Data"), std::string::npos) << "points added at run time are not stored";
  series.ForceSaveData = true;
  TChartSeries back(nullptr);
  ReadStreamBytes(StreamBytes(&series), &back);
  EXPECT_EQ(ValuesOf(*back.YValues()), (std::vector<double>{4}));
  EXPECT_TRUE(back.ManualData);
  // Reading has set ManualData, which would store the points again; DontSaveData overrides it.
  back.DontSaveData = true;
  EXPECT_EQ(StreamBytes(&back).find("Data"), std::string::npos);
}

TEST(SeriesDataStreamTest, DataSourcesAreStoredByNameAndResolvedWhenLoadingEnds) {
  TTestDriver driver;
  TComponent owner(nullptr);
  // The sources have names and an owner because the stream keeps only their names, which are
  // resolved when a series under the same owner is loaded.
  auto* a = new TChartSeries(&owner);
  a->SetName(u"Trout");
  auto* b = new TChartSeries(&owner);
  b->SetName(u"Pike");
  a->AddXY(1, 10);
  b->AddXY(2, 20);
  TChartSeries combined(nullptr);
  combined.DataSources()->Add(a);
  combined.DataSources()->Add(b);
  const std::string bytes = StreamBytes(&combined);
  EXPECT_NE(bytes.find("DataSources"), std::string::npos);

  auto* loaded = new TChartSeries(&owner);
  ReadStreamBytes(bytes, loaded);
  ASSERT_EQ(loaded->DataSources()->Count(), 2);
  EXPECT_EQ(loaded->DataSources()->Get(0), a);
  EXPECT_EQ(loaded->DataSources()->Get(1), b);
  EXPECT_EQ(a->LinkedSeries().back(), loaded);
}

// A form may name the series itself, or a series it feeds, among its sources:
// those names are passed over, as adding such a source is refused, instead of
// the points running round in a circle.
TEST(SeriesDataStreamTest, StoredSourcesThatTheSeriesFeedsAreLeftOut) {
  TTestDriver driver;
  TComponent owner(nullptr);
  auto* trout = new TChartSeries(&owner);
  trout->SetName(u"Trout");
  auto* pike = new TChartSeries(&owner);
  pike->SetName(u"Pike");
  auto* perch = new TChartSeries(&owner);
  perch->SetName(u"Perch");
  pike->SetDataSource(trout);
  TChartSeries stored(nullptr);
  for (TChartSeries* source : {trout, pike, perch}) stored.DataSources()->Add(source);

  // Of the three stored names, trout is the reader itself and pike already draws from it, so perch
  // is the one left to add.
  ReadStreamBytes(StreamBytes(&stored), trout);
  EXPECT_EQ(trout->DataSources()->Items(), (std::vector<TComponent*>{perch}));
  // The point has to pass from perch to trout and on to pike, which shows that the earlier link is
  // intact.
  perch->AddXY(1, 10);
  EXPECT_EQ(ValuesOf(*trout->YValues()), (std::vector<double>{10}));
  EXPECT_EQ(ValuesOf(*pike->YValues()), (std::vector<double>{10}));
}

// A form naming one source twice gives it once, as adding it again does.
TEST(SeriesDataStreamTest, AStoredSourceNamedTwiceIsTakenOnce) {
  TTestDriver driver;
  TComponent owner(nullptr);
  auto* trout = new TChartSeries(&owner);
  trout->SetName(u"Trout");
  auto* perch = new TChartSeries(&owner);
  perch->SetName(u"Perch");
  auto* roach = new TChartSeries(&owner);
  roach->SetName(u"Roach");
  TChartSeries stored(nullptr);
  stored.DataSources()->Add(perch);
  stored.DataSources()->Add(roach);
  std::string bytes = StreamBytes(&stored);
  const size_t at = bytes.find("Roach");
  ASSERT_NE(at, std::string::npos);
  // The duplicate is patched into the bytes, since Add would take the source only once. Both names
  // have five letters, so the stream keeps its length and a size stored with the name stays right.
  bytes.replace(at, 5, "Perch");

  ReadStreamBytes(bytes, trout);
  EXPECT_EQ(trout->DataSources()->Items(), (std::vector<TComponent*>{perch}));
}

TEST(SeriesDataStreamTest, PublishedSettingsAreStoredOnlyAwayFromTheirDefaults) {
  TTestDriver driver;
  TChartSeries series(nullptr);
  const std::string plain = StreamBytes(&series);
  for (const char* name : {"SeriesColor", "ValueFormat", "PercentFormat", "ColorEachPoint", "DataSource"})
    EXPECT_EQ(plain.find(name), std::string::npos) << name;
  series.SetSeriesColor(clRed);
  series.SetValueFormat(u"0.0");
  series.SetPercentFormat(u"0 %");
  series.SetColorEachPoint(true);
  // The order belongs to the X list and not to the series itself, so this also checks that nested
  // settings are carried along.
  series.XValues()->SetOrder(loNone);
  TChartSeries back(nullptr);
  ReadStreamBytes(StreamBytes(&series), &back);
  EXPECT_EQ(back.SeriesColor(), clRed);
  EXPECT_EQ(back.ValueFormat(), u"0.0");
  EXPECT_EQ(back.PercentFormat(), u"0 %");
  EXPECT_TRUE(back.ColorEachPoint());
  EXPECT_EQ(back.XValues()->Order(), loNone);
}

// What only later points carry reaches the block too: the flag tests may not
// stop at the first points and drop the rest on writing.
TEST(SeriesDataStreamTest, WhatOnlyLaterPointsCarryTravelsToo) {
  // Each case is uniform except for one late point. The checks look at that point and at another
  // close by, so a value that slips by one place is noticed.
  const struct {
    const char* name;
    std::function<void(TChartSeries&)> fill;
    std::function<void(TChartSeries&)> check;
  } cases[] = {
      {"a label at point 120",
       [](TChartSeries& s) {
         for (int32_t i = 0; i < 150; ++i) s.Add(i, i == 120 ? u"late" : u"");
       },
       [](TChartSeries& s) {
         EXPECT_EQ(s.XLabel(120), u"late");
         EXPECT_EQ(s.XLabel(119), u"");
       }},
      {"a colour at point 10003",
       [](TChartSeries& s) {
         for (int32_t i = 0; i < 10005; ++i) s.Add(i, u"", i == 10003 ? clRed : clSeriesAuto);
       },
       [](TChartSeries& s) {
         EXPECT_EQ(s.StoredColor(10003), clRed);
         EXPECT_EQ(s.StoredColor(10002), clSeriesAuto);
       }},
      {"an X off the sequence at point 10002",
       [](TChartSeries& s) {
         // 10002.5 lies between its neighbours 10001 and 10003, so the X values still ascend and
         // the point keeps its index.
         for (int32_t i = 0; i < 10005; ++i) s.AddXY(i == 10002 ? 10002.5 : i, 1);
       },
       [](TChartSeries& s) {
         EXPECT_EQ(s.XValue(10002), 10002.5);
         EXPECT_EQ(s.XValue(10004), 10004);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TChartSeries series(nullptr);
    c.fill(series);
    TChartSeries back(nullptr);
    ReadBlock(back, WrittenBlock(series));
    // Stops on a mismatch, because the checks read fixed indices up to 10004.
    ASSERT_EQ(back.Count(), series.Count());
    c.check(back);
  }
}

TEST(SeriesDataStreamTest, NullPointsTravelAsTheNoColourValue) {
  TChartSeries series(nullptr);
  series.Add(1);
  series.AddNull(u"gap");
  const Bytes block = WrittenBlock(series);
  // A null point is marked in the colour field, so 0x02 is set though no point was given a colour;
  // the label adds 0x04.
  EXPECT_EQ(block[0], 0x06);
  TChartSeries back(nullptr);
  ReadBlock(back, block);
  EXPECT_FALSE(back.IsNull(0));
  EXPECT_EQ(back.StoredColor(0), clSeriesAuto);
  EXPECT_TRUE(back.IsNull(1));
  EXPECT_EQ(back.XLabel(1), u"gap");
  EXPECT_EQ(WrittenBlock(back), block) << "and back unchanged";
}

// Custom axes travel as their place among the chart's custom axes; a place
// the reading chart does not have binds nothing.
TEST(SeriesDataStreamTest, CustomAxesTravelByTheirPlaceAmongTheChartsCustomAxes) {
  TTestDriver driver;
  TCountingChart chart(nullptr);
  // This unused axis takes place 0, which puts across at 1 and upright at 2. A place wrongly read
  // as 0 would bind neither of them and be noticed.
  new TChartAxis(&chart);
  auto* across = new TChartAxis(&chart);
  across->SetHorizontal(true);
  auto* upright = new TChartAxis(&chart);
  TChartSeries series(nullptr);
  series.SetParentChart(&chart);
  const std::string plain = StreamBytes(&series);
  EXPECT_EQ(plain.find("CustomHorizAxis"), std::string::npos);
  EXPECT_EQ(plain.find("CustomVertAxis"), std::string::npos);
  series.SetCustomHorizAxis(across);
  series.SetCustomVertAxis(upright);
  const std::string bytes = StreamBytes(&series);

  TChartSeries back(nullptr);
  back.SetParentChart(&chart);
  ReadStreamBytes(bytes, &back);
  EXPECT_EQ(back.CustomHorizAxis(), across);
  EXPECT_EQ(back.HorizAxis(), aCustomHorizAxis);
  EXPECT_EQ(back.GetHorizAxis(), across);
  EXPECT_EQ(back.CustomVertAxis(), upright);
  EXPECT_EQ(back.VertAxis(), aCustomVertAxis);

  TCountingChart fewer(nullptr);
  // This chart has place 0 alone. Places 1 and 2 do not exist in it, so the series falls back to
  // the bottom and left axes.
  new TChartAxis(&fewer);
  TChartSeries elsewhere(nullptr);
  elsewhere.SetParentChart(&fewer);
  ReadStreamBytes(bytes, &elsewhere);
  EXPECT_EQ(elsewhere.CustomHorizAxis(), nullptr);
  EXPECT_EQ(elsewhere.GetHorizAxis(), fewer.BottomAxis());
  EXPECT_EQ(elsewhere.GetVertAxis(), fewer.LeftAxis());
  for (TChartSeries* s : {&series, &back}) s->SetParentChart(nullptr);
  elsewhere.SetParentChart(nullptr);
}

// While points without a colour take palette colours, a point given the
// series colour looks different from one without: its colour is stored.
TEST(SeriesDataStreamTest, APointInTheSeriesColourKeepsItWhilePointsTakePaletteColours) {
  constexpr TColor kOwn = 0x00123456;  // in no palette
  TChartSeries series(nullptr);
  series.SetSeriesColor(kOwn);
  series.Add(1, u"", kOwn);
  series.Add(2);
  series.SetColorEachPoint(true);
  const TColor shown[] = {series.ValueColor(0), series.ValueColor(1)};
  ASSERT_EQ(shown[0], kOwn);
  ASSERT_NE(shown[1], kOwn);
  // A colour equal to the series colour left the flags at 0x00 in the earlier test. With
  // ColorEachPoint on it has to be stored, or the point would come back in a palette colour.
  EXPECT_EQ(series.DataStreamFlags(), 0x02);
  TChartSeries back(nullptr);
  // The block holds neither the series colour nor ColorEachPoint, so the reader needs both set to
  // show the same colours.
  back.SetSeriesColor(kOwn);
  back.SetColorEachPoint(true);
  ReadBlock(back, WrittenBlock(series));
  EXPECT_EQ(back.ValueColor(0), shown[0]);
  EXPECT_EQ(back.ValueColor(1), shown[1]);
}
