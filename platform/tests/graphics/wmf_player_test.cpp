// Windows metafiles played through the drawing layer: shapes with the pens
// and brushes their records create, the objects' indexes, the window's
// mapping, clip rectangles, text, the metafile without placeable header,
// and records that are unknown or damaged.
#include <gtest/gtest.h>

#include <memory>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/wmf_player.h"
#include "platform/rtl/memory_stream.h"
#include "platform/tests/support/wmf_builder.h"

namespace {

// Function numbers the tests write into records. Parameters mostly follow in the reverse of the
// GDI call's arguments, which is why a rectangle is given as bottom, right, top, left.
enum : uint16_t {
  kSaveDC = 0x001E,
  kRestoreDC = 0x0127,
  kSelectObject = 0x012D,
  kDeleteObject = 0x01F0,
  kSetTextColor = 0x0209,
  kSetBkMode = 0x0102,
  kSetBkColor = 0x0201,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kLineTo = 0x0213,
  kMoveTo = 0x0214,
  kCreatePen = 0x02FA,
  kCreateFont = 0x02FB,
  kCreateBrush = 0x02FC,
  kPolygon = 0x0324,
  kPolyline = 0x0325,
  kIntersectClip = 0x0416,
  kExcludeClip = 0x0415,
  kEllipse = 0x0418,
  kRectangle = 0x041B,
  kTextOut = 0x0521,
  kPolyPolygon = 0x0538,
  kRoundRect = 0x061C,
  kPie = 0x081A,
  kChord = 0x0830,
  kExtTextOut = 0x0A32,
  kCreatePalette = 0x00F7
};
// The pen style that draws no outline. With it selected, a shape shows its brush alone, so sampled
// pixels never depend on an edge.
constexpr uint16_t kNullPen = 5;

// The page is painted white before the play, so a pixel no record touched reads as clWhite and the
// tests can check for absence too. A failed play is reported but the page is still returned, so
// the caller's pixel checks run as well.
std::unique_ptr<TBitmap> Played(const std::vector<uint8_t>& bytes, int32_t size = 100) {
  auto page = std::make_unique<TBitmap>(size, size);
  page->Canvas()->Brush()->SetColor(clWhite);
  page->Canvas()->FillRect({0, 0, size, size});
  EXPECT_TRUE(PlayWindowsMetaFile(page->Canvas()->Handle(), bytes, {0, 0, size, size}));
  return page;
}

// A placeable metafile of 100 x 100 units, one to a pixel when played on 100 x 100.
std::vector<uint8_t> Placeable(const WmfBuilder& records, uint16_t objects = 8) {
  return records.Bytes(objects, 96, {0, 0, 100, 100});
}

// A colour has 32 bits and a record word 16, so it goes in as two words, low one first, between
// the style (0, solid) and the hatch. The builder is returned so that the select record can be
// chained.
WmfBuilder& SolidBrush(WmfBuilder& b, COLORREF color) {
  return b.Record(kCreateBrush, {0, WmfBuilder::Low(color), WmfBuilder::High(color), 0});
}
// The width is stored as a point, hence the 0 after it for the y part.
WmfBuilder& Pen(WmfBuilder& b, uint16_t style, int16_t width, COLORREF color) {
  return b.Record(kCreatePen, {style, uint16_t(width), 0, WmfBuilder::Low(color), WmfBuilder::High(color)});
}

// The words of a font record: height, width, escapement, orientation,
// weight, the eight flag bytes, then the face name.
std::vector<uint16_t> FontWords(int16_t height, const std::string& face) {
  // Nine words come before the face: five numbers, then four zero words that hold the eight flag
  // bytes. The height is signed; a negative one asks for the height of the characters instead of
  // the whole cell.
  std::vector<uint16_t> words{uint16_t(height), 0, 0, 0, 400, 0, 0, 0, 0};
  for (uint16_t w : WmfBuilder::Text(face + std::string(1, '\0'))) words.push_back(w);
  return words;
}

// Counts only pixels of exactly clBlue; right and bottom edges are excluded. Pixels blended at a
// glyph's edge do not count, so callers compare with a low bound instead of an exact number.
int32_t BlueIn(TBitmap& page, const TRect& r) {
  int32_t blue = 0;
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    for (int32_t x = r.Left; x < r.Right; ++x) blue += page.Canvas()->Pixels(x, y) == clBlue;
  return blue;
}

// Objects are numbered as they are created: brushes 0, 2 and 3, pens 1 and 4. The null pen stays
// selected until pen 4 replaces it, so the filled shapes have no outline.
TEST(WmfPlayer, ShapesDrawWithTheRecordsPensAndBrushes) {
  WmfBuilder b;
  SolidBrush(b, RGB(255, 0, 0)).Record(kSelectObject, {0});  // index 0
  Pen(b, kNullPen, 0, 0).Record(kSelectObject, {1});         // index 1
  b.Record(kRectangle, {40, 40, 10, 10});                    // bottom, right, top, left
  SolidBrush(b, RGB(0, 0, 255)).Record(kSelectObject, {2});
  // The box runs from x 50 to 90 and y 10 to 50. Its centre (70, 30) must be blue, while (51, 11)
  // lies in the corner the curve leaves out.
  b.Record(kEllipse, {50, 90, 10, 50});
  SolidBrush(b, RGB(0, 128, 0)).Record(kSelectObject, {3});
  // Points are stored x before y, unlike the move and line records below. After the count 3 come
  // (10, 90), (40, 90) and (25, 60); at y 80 this triangle spans x 15 to 35, so (25, 80) is
  // inside.
  b.Record(kPolygon, {3, 10, 90, 40, 90, 25, 60});
  // Two polygons: the point counts 4 and 4 come first, then all the points. The squares cover x 60
  // to 70 and 80 to 90. Were the eight points joined into one outline, its crossing diagonals
  // would enclose (75, 65), which has to stay white.
  b.Record(kPolyPolygon, {2, 4, 4, 60, 60, 70, 60, 70, 70, 60, 70, 80, 60, 90, 60, 90, 70, 80, 70});
  Pen(b, 0, 1, RGB(0, 0, 0)).Record(kSelectObject, {4});
  b.Record(kMoveTo, {95, 5}).Record(kLineTo, {95, 95});  // y, x
  b.Record(kPolyline, {2, 5, 5, 5, 95});
  auto page = Played(Placeable(b));
  TCanvas& c = *page->Canvas();
  EXPECT_EQ(c.Pixels(20, 20), clRed);
  EXPECT_EQ(c.Pixels(70, 30), clBlue);
  EXPECT_EQ(c.Pixels(51, 11), clWhite) << "outside the ellipse, inside its box";
  EXPECT_EQ(c.Pixels(25, 80), TColor(RGB(0, 128, 0)));
  EXPECT_EQ(c.Pixels(65, 65), TColor(RGB(0, 128, 0)));
  EXPECT_EQ(c.Pixels(85, 65), TColor(RGB(0, 128, 0)));
  EXPECT_EQ(c.Pixels(75, 65), clWhite);
  EXPECT_EQ(c.Pixels(50, 95), clBlack);
  EXPECT_EQ(c.Pixels(5, 50), clBlack);
}

TEST(WmfPlayer, ArcShapesAndRoundRectanglesFill) {
  struct Case {
    uint16_t function;
    // In record order. For the pie and the chord: end ray y, x, start ray y, x, then bottom,
    // right, top, left. The rays go to (100, 50) and (50, 0), and the arc runs counterclockwise
    // between them. For the round rectangle, the corner ellipse's height and width come before the
    // box.
    std::vector<uint16_t> params;
    // The chord's edge is the line x - y = 50: (85, 20) gives 65 and is filled, (60, 40) gives 20
    // and is not, though a pie would cover it. The round rectangle's corners have radius 20 around
    // (30, 30); (11, 11) is about 27 away and stays empty.
    TPoint filled, empty;
  } cases[] = {
      // A pie of the box's top-right quarter: from the ray to the right to the ray up.
      {kPie, {0, 50, 50, 100, 100, 100, 0, 0}, {75, 25}, {25, 75}},
      // A chord of the same rays cuts the quarter's corner off along its diagonal.
      {kChord, {0, 50, 50, 100, 100, 100, 0, 0}, {85, 20}, {60, 40}},
      {kRoundRect, {40, 40, 90, 90, 10, 10}, {50, 50}, {11, 11}},
  };
  for (const Case& c : cases) {
    WmfBuilder b;
    SolidBrush(b, RGB(255, 0, 0)).Record(kSelectObject, {0});
    Pen(b, kNullPen, 0, 0).Record(kSelectObject, {1});
    b.Record(c.function, c.params);
    auto page = Played(Placeable(b));
    EXPECT_EQ(page->Canvas()->Pixels(c.filled.x, c.filled.y), clRed) << c.function;
    EXPECT_EQ(page->Canvas()->Pixels(c.empty.x, c.empty.y), clWhite) << c.function;
  }
}

// Both numbering rules matter to the result. If the palette took no index, the blue brush would be
// 1 and index 2 the pen, so the second rectangle would come out green.
TEST(WmfPlayer, ObjectsTakeTheLowestFreeIndex) {
  WmfBuilder b;
  SolidBrush(b, RGB(255, 0, 0));         // 0
  b.Record(kCreatePalette, {0x300, 0});  // 1, not made but numbered
  SolidBrush(b, RGB(0, 0, 255));         // 2
  // Frees index 0 while 1 and 2 stay taken, so the next object has to fill the gap instead of
  // getting 3.
  b.Record(kDeleteObject, {0});
  SolidBrush(b, RGB(0, 128, 0));  // 0 again
  Pen(b, kNullPen, 0, 0);         // 3
  b.Record(kSelectObject, {3}).Record(kSelectObject, {0}).Record(kRectangle, {50, 50, 0, 0});
  b.Record(kSelectObject, {2}).Record(kRectangle, {100, 100, 50, 50});
  auto page = Played(Placeable(b));
  EXPECT_EQ(page->Canvas()->Pixels(25, 25), TColor(RGB(0, 128, 0)));
  EXPECT_EQ(page->Canvas()->Pixels(75, 75), clBlue);
}

TEST(WmfPlayer, TheWindowRecordsMapThePictureOntoTheRectangle) {
  // Without placeable header: the window is 1000 x 1000 units from (-500, -500).
  WmfBuilder b;
  // Coordinates are signed 16-bit values, so -500 is stored as 0xFE0C and has to be read back with
  // its sign. On a page of 100 pixels, ten units make one pixel and unit 0 lands on pixel 50.
  b.Record(kSetWindowOrg, {uint16_t(-500), uint16_t(-500)}).Record(kSetWindowExt, {1000, 1000});
  SolidBrush(b, RGB(255, 0, 0)).Record(kSelectObject, {0});
  Pen(b, kNullPen, 0, 0).Record(kSelectObject, {1});
  b.Record(kRectangle, {500, 500, 0, 0});  // the lower right quarter
  const std::vector<uint8_t> bytes = b.Bytes(4);
  auto page = Played(bytes);
  EXPECT_EQ(page->Canvas()->Pixels(75, 75), clRed);
  EXPECT_EQ(page->Canvas()->Pixels(25, 25), clWhite);

  // The same bytes through the graphic class: with no placeable header to give a size, width and
  // height come from the window extent.
  TMetafile metafile;
  TBytesStream stream(bytes);
  metafile.LoadFromStream(stream);
  EXPECT_FALSE(metafile.Enhanced());
  EXPECT_EQ(metafile.Width(), 1000);
  EXPECT_EQ(metafile.Height(), 1000);
  auto drawn = std::make_unique<TBitmap>(100, 100);
  drawn->Canvas()->StretchDraw({0, 0, 100, 100}, &metafile);
  EXPECT_EQ(drawn->Canvas()->Pixels(75, 75), clRed);
}

// The brush and pen are selected before the state is saved, so they are still in use after it is
// restored.
TEST(WmfPlayer, ClipRectanglesLimitTheDrawingUntilRestored) {
  WmfBuilder b;
  SolidBrush(b, RGB(255, 0, 0)).Record(kSelectObject, {0});
  Pen(b, kNullPen, 0, 0).Record(kSelectObject, {1});
  b.Record(kSaveDC, {});
  // Leaves the left half, x below 50, without its top left 20 x 20 square. The rectangle that
  // follows covers the whole upper half and so meets both limits.
  b.Record(kIntersectClip, {100, 50, 0, 0}).Record(kExcludeClip, {20, 20, 0, 0});
  b.Record(kRectangle, {50, 100, 0, 0});
  // -1 restores the most recently saved state. The next rectangle lies wholly right of x 50, so it
  // can show only if the clip is gone.
  b.Record(kRestoreDC, {uint16_t(-1)});
  b.Record(kRectangle, {100, 100, 60, 60});
  auto page = Played(Placeable(b));
  TCanvas& c = *page->Canvas();
  EXPECT_EQ(c.Pixels(30, 30), clRed);
  EXPECT_EQ(c.Pixels(10, 10), clWhite) << "excluded";
  EXPECT_EQ(c.Pixels(70, 30), clWhite) << "outside the clip";
  EXPECT_EQ(c.Pixels(80, 80), clRed) << "the clip restored";
}

TEST(WmfPlayer, TextIsDrawnInTheRecordsFontAndColours) {
  WmfBuilder b;
  b.Record(kCreateFont, FontWords(-30, "DejaVu Sans")).Record(kSelectObject, {0});
  b.Record(kSetTextColor, {WmfBuilder::Low(RGB(0, 0, 255)), WmfBuilder::High(RGB(0, 0, 255))});
  // Mode 1 is transparent: the text leaves the background between its strokes alone.
  b.Record(kSetBkMode, {1});
  // The count is in characters, not words: three characters occupy two words, the last one padded.
  // The position follows the string here, whereas the extended record starts with it.
  std::vector<uint16_t> text{3};
  for (uint16_t w : WmfBuilder::Text("Aal")) text.push_back(w);
  text.insert(text.end(), {10, 5});  // y, x
  b.Record(kTextOut, text);
  // ExtTextOut, opaque: y, x, count, options, the rectangle, the text.
  b.Record(kSetBkColor, {WmfBuilder::Low(RGB(255, 255, 0)), WmfBuilder::High(RGB(255, 255, 0))});
  // Position (5, 60), two characters, option 2 for an opaque rectangle, then that rectangle as
  // left, top, right, bottom. It is filled with the background colour even though the background
  // mode is transparent.
  std::vector<uint16_t> ext{60, 5, 2, 2, 5, 55, 95, 95};
  for (uint16_t w : WmfBuilder::Text("Ei")) ext.push_back(w);
  b.Record(kExtTextOut, ext);
  auto page = Played(Placeable(b));
  EXPECT_GT(BlueIn(*page, {5, 10, 60, 45}), 30);
  EXPECT_EQ(page->Canvas()->Pixels(90, 90), clYellow) << "the opaque rectangle";
  EXPECT_GT(BlueIn(*page, {5, 55, 50, 95}), 10) << "the second text";
}

// Records with too few parameters are passed over and the play goes on; the one whose size runs
// past the data ends it. What was drawn before that stays, and the play still reports success.
TEST(WmfPlayer, UnknownRecordsAreSkippedAndDamagedOnesEndThePlay) {
  WmfBuilder b;
  SolidBrush(b, RGB(255, 0, 0)).Record(kSelectObject, {0});
  Pen(b, kNullPen, 0, 0).Record(kSelectObject, {1});
  b.Record(0x0999, {1, 2, 3, 4, 5});
  b.Record(kRectangle, {50, 50, 0, 0});
  // Records too short for what they name: nothing is read beyond them.
  b.Record(kPolygon, {200, 1, 1});
  // Announces three polygons but has only two counts and no points. The records around it likewise
  // promise 200 points, 40 or 60 characters, a font or a box that their words do not contain.
  b.Record(kPolyPolygon, {3, 100, 100});
  b.Record(kTextOut, {40});
  b.Record(kExtTextOut, {1, 1, 60, 6});
  b.Record(kCreateFont, {20});
  b.Record(kRectangle, {});
  // A sound record after the short ones; its red pixel at (75, 75) shows that they did not stop
  // the play.
  b.Record(kRectangle, {100, 100, 50, 50});
  // A record whose size reaches past the end.
  b.Raw({0xFFFF, 0x7FFF, kRectangle, 100, 100, 0, 0});
  auto page = Played(Placeable(b));
  EXPECT_EQ(page->Canvas()->Pixels(25, 25), clRed);
  EXPECT_EQ(page->Canvas()->Pixels(75, 75), clRed);
  // The last record claims 0x7FFFFFFF words and names a rectangle over the whole page, so this
  // pixel would be red had it been drawn.
  EXPECT_EQ(page->Canvas()->Pixels(75, 25), clWhite);

  // No metafile header, or one without a window: nothing to play.
  auto empty = std::make_unique<TBitmap>(10, 10);
  EXPECT_FALSE(PlayWindowsMetaFile(empty->Canvas()->Handle(), std::vector<uint8_t>(40, 0), {0, 0, 10, 10}));
  EXPECT_FALSE(PlayWindowsMetaFile(empty->Canvas()->Handle(), WmfBuilder().Bytes(1), {0, 0, 10, 10}));
  TMetafile metafile;
  TBytesStream windowless(WmfBuilder().Bytes(1));
  // Loading raises an error for the same bytes for which playing returns false.
  EXPECT_THROW(metafile.LoadFromStream(windowless), EInvalidGraphic);
}

}  // namespace
