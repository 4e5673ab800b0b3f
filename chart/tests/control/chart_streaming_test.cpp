/*
 * Writes charts to a byte stream and reads them into new ones, checking which settings survive the
 * trip and which entries are left out. A back colour is accepted on reading but not written by a
 * plain chart, so a small subclass puts that entry into the stream. What is read as the back
 * colour ends up as the colour of the back wall.
 */
#include <gtest/gtest.h>

#include <functional>

#include "chart/control/chart_control.h"
#include "chart/gallery/color_palettes.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/streaming/filer.h"
#include "platform/rtl/streaming/writer.h"

namespace {

// A chart that also writes a "BackColor" entry, as older forms carry one.
class TBackColorFormChart : public TChart {
 public:
  using TChart::TChart;
  // Must be set before the chart is streamed: calling an empty std::function throws.
  std::function<void(TWriter&)> WriteBackColor;

 protected:
  // The inherited entries come first, then the extra one. It has no reader, as this class is only
  // used for writing, and the final true has the entry written without a condition.
  void DefineProperties(TFiler& Filer) override {
    TChart::DefineProperties(Filer);
    Filer.DefineProperty(
        u"BackColor", nullptr, [this](TWriter& writer) { WriteBackColor(writer); }, true);
  }
};

class ChartStreamingTest : public testing::Test {
 protected:
  TTestDriver Driver;
};

TEST_F(ChartStreamingTest, TitlesLegendWallsAndPaletteIndexTravelWithTheForm) {
  TChart written(nullptr);
  written.Title()->Text()->Add(u"Salmon");
  written.Legend()->SetVisible(false);
  written.BackWall()->SetColor(clWhite);
  written.BackWall()->Brush()->SetStyle(bsClear);
  written.SetColorPaletteIndex(7);
  TChart read(nullptr);
  ReadStreamBytes(StreamBytes(&written), &read);
  EXPECT_EQ(read.Title()->Text()->Strings(0), u"Salmon");
  EXPECT_FALSE(read.Legend()->Visible());
  EXPECT_EQ(read.BackWall()->Color(), clWhite);
  EXPECT_EQ(read.BackWall()->Brush()->Style(), bsClear);
  EXPECT_EQ(read.ColorPaletteIndex(), 7);
  // The stream carries the index, and the colours must match the palette of that index after
  // reading.
  EXPECT_EQ(read.ColorPalette, TColorPalettes::GetPalette(7));
}

TEST_F(ChartStreamingTest, APaletteIndexOfZeroIsNotWritten) {
  TChart written(nullptr);
  written.SetColorPaletteIndex(0);
  // The bytes are searched for the property's name, so an omitted entry shows as npos. The same
  // chart with index 13 does write it.
  EXPECT_EQ(StreamBytes(&written).find("ColorPaletteIndex"), std::string::npos);
  written.SetColorPaletteIndex(13);
  EXPECT_NE(StreamBytes(&written).find("ColorPaletteIndex"), std::string::npos);
}

TEST_F(ChartStreamingTest, BackColorIsReadAsANameOrAnIntegerAndNeverWritten) {
  TChart plain(nullptr);
  EXPECT_EQ(StreamBytes(&plain).find("BackColor"), std::string::npos);

  struct TCase {
    std::function<void(TWriter&)> Write;
    TColor Expected;
  };
  // The entry may hold a colour's identifier or a plain number; both must give the same kind of
  // colour value on the wall.
  for (const TCase& c : {TCase{[](TWriter& w) { w.WriteIdent(u"clYellow"); }, clYellow},
                         TCase{[](TWriter& w) { w.WriteInteger(0x123456); }, 0x123456}}) {
    TBackColorFormChart form(nullptr);
    form.WriteBackColor = c.Write;
    TChart read(nullptr);
    ReadStreamBytes(StreamBytes(&form), &read);
    EXPECT_EQ(read.BackWall()->Color(), c.Expected);
  }

  TBackColorFormChart bad(nullptr);
  // An unknown colour name must stop the reading with an error instead of leaving some default
  // colour.
  bad.WriteBackColor = [](TWriter& w) { w.WriteIdent(u"clNoSuchColour"); };
  TChart read(nullptr);
  EXPECT_THROW(ReadStreamBytes(StreamBytes(&bad), &read), EReadError);
}

}  // namespace
