/*
 * Draws shapes, lines and fills on small white surfaces and compares the result pixel by pixel,
 * either with masks written out by hand or with a second surface drawn another way. In a row or
 * column mask '#' marks a pixel of the given colour and '.' one of a different colour. The two
 * large clip tests run one drawing lambda on several surfaces, so that the clip is the only
 * difference between them. Pens and brushes made by a test are selected, used, replaced by the
 * earlier object and only then deleted, because a GDI object must not be deleted while a device
 * context has it selected.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/gdi_shapes.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/tests/graphics/graphics_test_support.h"

namespace {

struct PenBrush {
  HPEN pen;
  HBRUSH brush;
};

// The box covers columns 2 to 7 and rows 2 to 5. The outline takes the outermost of these pixels
// and the brush the rest, so row 3 has black at 2 and 7 and red from 3 to 6, and row 6 stays
// white.
TEST(GdiShapes, RectangleOutlinesAndFillsInsideHalfOpenBox) {
  TestSurface s(12, 10);
  HBRUSH red = CreateSolidBrush(kRed);
  HGDIOBJ old = SelectObject(s.DC, red);
  Rectangle(s.DC, 2, 2, 8, 6);
  EXPECT_EQ(s.RowMask(2, kBlack), "..######....");
  EXPECT_EQ(s.RowMask(3, kBlack), "..#....#....");
  EXPECT_EQ(s.RowMask(3, kRed), "...####.....");
  EXPECT_EQ(s.RowMask(5, kBlack), "..######....");
  EXPECT_EQ(s.RowMask(6, kWhite), "############");
  SelectObject(s.DC, old);
  DeleteObject(red);
}

// A solid one-pixel outline covers what the four lines along the box's edges
// cover, thin and clipped boxes included.
TEST(GdiShapes, SolidRectangleOutlinesMatchTheirEdgeLines) {
  // {2, 4, 12, 5} is one pixel high, {3, 1, 4, 9} one pixel wide, and {2, 2, 4, 4} all outline
  // with no interior. {-3, -2, 6, 5} starts off the surface.
  const struct {
    TRect Box;
    bool Clip;
  } cases[] = {{{2, 2, 9, 7}, false}, {{2, 4, 12, 5}, false}, {{3, 1, 4, 9}, false},
               {{2, 2, 4, 4}, false}, {{-3, -2, 6, 5}, false}, {{1, 1, 11, 9}, true}};
  for (const auto& c : cases) {
    TestSurface byRectangle(12, 10), byLines(12, 10);
    for (TestSurface* s : {&byRectangle, &byLines}) {
      // With the null brush Rectangle paints its outline and nothing else, which is all the lines
      // can reproduce.
      SelectObject(s->DC, GetStockObject(NULL_BRUSH));
      if (c.Clip) IntersectClipRect(s->DC, 0, 0, 6, 5);
    }
    Rectangle(byRectangle.DC, c.Box.Left, c.Box.Top, c.Box.Right, c.Box.Bottom);
    // The box is half-open, so its last column and row are one less: {2, 2, 9, 7} gives r = 8 and
    // b = 6.
    const int32_t r = c.Box.Right - 1, b = c.Box.Bottom - 1;
    MoveToEx(byLines.DC, c.Box.Left, c.Box.Top, nullptr);
    // Each line leaves out its end pixel, which the next line starts with, and the last one ends
    // on the pixel the first began with. A flat box still closes: for {2, 4, 12, 5} the way out
    // draws x 2 to 10, the way back 11 to 3, and the two upright lines have no length.
    for (TPoint p : {TPoint{r, c.Box.Top}, TPoint{r, b}, TPoint{c.Box.Left, b}, TPoint{c.Box.Left, c.Box.Top}})
      LineTo(byLines.DC, p.x, p.y);
    for (int32_t y = 0; y < 10; ++y)
      EXPECT_EQ(byRectangle.RowMask(y, kBlack), byLines.RowMask(y, kBlack))
          << c.Box.Left << "," << c.Box.Top << "," << c.Box.Right << "," << c.Box.Bottom << " row " << y;
  }
}

// A clip of one rectangle cuts shapes to it directly, a clip of several parts
// through the intersection of regions. The same rectangle as the clip, once
// alone and once with a far pixel no shape reaches, gives the same pixels on
// both roads: at every edge of the clip, for thin boxes, with one-pixel pens
// of every kind, brushes and raster operations, for rectangles, polygons and
// lines.
TEST(GdiShapes, OneRectangleClipCutsLikeARegionOfSeveralParts) {
  constexpr int32_t kWidth = 24, kHeight = 20;
  const TRect boxes[] = {{2, 2, 9, 7}, {4, 1, 5, 12},  {1, 6, 15, 7}, {3, 3, 5, 5},
                         {6, 6, 7, 7}, {-5, -5, 3, 3}, {0, 0, 20, 16}};
  const TRect clips[] = {{5, 4, 12, 10}, {2, 2, 9, 7}, {3, 3, 8, 6}, {6, 6, 7, 7}, {4, 0, 5, 18}, {0, 0, 0, 0}};
  // kStyles is not a style but the number of them, and ends the loop below.
  enum Style { kSolid, kNullPenHatched, kXor, kDCPenAndBrush, kDashedOpaque, kStyles };
  // Runs the same calls on either surface: a rectangle, a triangle and a line, all placed relative
  // to the box. The pen and brush are created for every style, even where a stock object is
  // selected instead, so both can be deleted at the end without a check.
  const auto draw = [](HDC dc, const TRect& box, int32_t style) {
    HPEN pen = style == kDashedOpaque ? CreatePen(PS_DASH, 1, kBlue) : CreatePen(PS_SOLID, 1, kBlack);
    HBRUSH brush = style == kNullPenHatched ? CreateHatchBrush(HS_DIAGCROSS, kBlue) : CreateSolidBrush(kRed);
    HGDIOBJ oldPen = SelectObject(dc, style == kNullPenHatched  ? GetStockObject(NULL_PEN)
                                      : style == kDCPenAndBrush ? GetStockObject(DC_PEN)
                                                                : pen);
    HGDIOBJ oldBrush = SelectObject(dc, style == kDCPenAndBrush ? GetStockObject(DC_BRUSH) : brush);
    // These two colours show only with the DC_PEN and DC_BRUSH stock objects, and the background
    // colour only in the gaps of dashes and hatches; setting them for every style keeps the lambda
    // free of further cases.
    SetDCPenColor(dc, RGB(0, 128, 0));
    SetDCBrushColor(dc, RGB(200, 200, 0));
    SetBkColor(dc, RGB(0, 200, 200));
    // XOR exposes a pixel painted twice, since the second time undoes the first; with R2_COPYPEN
    // such a mistake would stay hidden.
    SetROP2(dc, style == kXor ? R2_XORPEN : R2_COPYPEN);
    Rectangle(dc, box.Left, box.Top, box.Right, box.Bottom);
    // The vertices lie partly outside the box, yet they never reach the far pixel at (23,19): for
    // the largest box, with its bottom at 16, the lowest vertex has y = 17.
    const TPoint triangle[] = {
        {box.Left + 2, box.Bottom}, {box.Right + 2, box.Bottom + 1}, {box.Left + 4, box.Top - 1}};
    Polygon(dc, triangle, 3);
    MoveToEx(dc, box.Left, box.Bottom, nullptr);
    LineTo(dc, box.Right + 3, box.Top);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
  };
  int32_t casesDrawing = 0;
  for (const TRect& box : boxes)
    for (const TRect& clip : clips)
      for (int32_t style = 0; style < kStyles; ++style) {
        TestSurface oneRectangle(kWidth, kHeight), severalParts(kWidth, kHeight);
        HRGN rectangle = CreateRectRgnIndirect(&clip),
             farPixel = CreateRectRgn(kWidth - 1, kHeight - 1, kWidth, kHeight);
        HRGN parts = CreateRectRgn(0, 0, 0, 0);
        // Adding the distant pixel makes the clip a region of two parts without changing what it
        // lets through near the shapes.
        CombineRgn(parts, rectangle, farPixel, RGN_OR);
        EXPECT_NE(SelectClipRgn(oneRectangle.DC, rectangle), COMPLEXREGION);
        // An empty rectangle joined with the far pixel is again a single rectangle, so a complex
        // result can be expected only for the other clips.
        if (!IsRectEmpty(clip)) {
          EXPECT_EQ(SelectClipRgn(severalParts.DC, parts), COMPLEXREGION);
        } else {
          SelectClipRgn(severalParts.DC, parts);
        }
        draw(oneRectangle.DC, box, style);
        draw(severalParts.DC, box, style);
        // Counts the differences rather than checking each pixel on its own, so a failing case
        // gives one message naming its box, clip and style instead of up to 480.
        int32_t differing = 0;
        for (int32_t y = 0; y < kHeight; ++y)
          for (int32_t x = 0; x < kWidth; ++x) differing += oneRectangle.At(x, y) != severalParts.At(x, y);
        EXPECT_EQ(differing, 0) << "box " << box.Left << "," << box.Top << "," << box.Right << "," << box.Bottom
                                << " clip " << clip.Left << "," << clip.Top << "," << clip.Right << "," << clip.Bottom
                                << " style " << style;
        if (IsRectEmpty(clip)) {
          EXPECT_EQ(oneRectangle.Count(kWhite), kWidth * kHeight) << "an empty clip shows nothing";
        }
        // Guards against a test that passes because nothing is drawn. There are 7 boxes x 6 clips
        // x 5 styles = 210 cases; the empty clip accounts for 35 that must stay white, which
        // leaves at most 175 to count.
        casesDrawing += oneRectangle.Count(kWhite) < kWidth * kHeight;
        for (HRGN r : {rectangle, farPixel, parts}) DeleteObject(r);
      }
  EXPECT_GT(casesDrawing, 120) << "most cases draw inside their clip";
}

// A clip only takes pixels away: every pixel inside it is what the shape
// draws unclipped, every pixel outside it stays untouched. Round shapes keep
// their own outline where a clip cuts them (the cut gets no border), and wide
// pens draw the same pixels whatever else the clip holds far away.
TEST(GdiShapes, AClipOnlyRemovesPixelsFromTheUnclippedDrawing) {
  constexpr int32_t kWidth = 40, kHeight = 32;
  // The last entry of each enum is the count that bounds the loops below.
  enum Shape { kEllipse, kPie, kChord, kRoundRect, kWidePolyline, kShapes };
  enum Pen { kPlain, kNoPen, kWide, kDashed, kWideDashedSquare, kPens };
  const auto draw = [](HDC dc, int32_t shape, int32_t penKind) {
    LOGBRUSH black{BS_SOLID, kBlack, 0};
    // kNoPen falls through to nullptr, for which the stock NULL_PEN is selected. The null is kept
    // in pen so that the end of the lambda knows there is nothing to delete.
    HPEN pen = penKind == kPlain    ? CreatePen(PS_SOLID, 1, kBlack)
               : penKind == kWide   ? CreatePen(PS_SOLID, 5, kBlack)
               : penKind == kDashed ? CreatePen(PS_DOT, 1, kBlack)
               : penKind == kWideDashedSquare
                   ? ExtCreatePen(PS_GEOMETRIC | PS_DASH | PS_ENDCAP_SQUARE | PS_JOIN_MITER, 4, black, 0, nullptr)
                   : nullptr;
    HBRUSH brush = CreateSolidBrush(kRed);
    HGDIOBJ oldPen = SelectObject(dc, pen ? HGDIOBJ(pen) : GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    switch (shape) {
      case kEllipse: Ellipse(dc, 6, 5, 33, 27); break;
      // The last four numbers give the two rays, taken counter-clockwise from the first to the
      // second: from the upper right corner over the top to the lower left one, which keeps the
      // upper left half of the ellipse.
      case kPie: Pie(dc, 5, 4, 35, 28, 35, 4, 5, 28); break;
      // Here the rays point a little below the centre on both sides, so the chord cuts off a part
      // at the bottom and keeps the larger upper one.
      case kChord: Chord(dc, 5, 4, 35, 28, 35, 22, 5, 24); break;
      case kRoundRect: RoundRect(dc, 4, 6, 34, 26, 14, 10); break;
      case kWidePolyline: {
        const TPoint zigzag[] = {{3, 25}, {12, 5}, {20, 26}, {28, 6}, {37, 24}};
        Polyline(dc, zigzag, 5);
        break;
      }
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    if (pen) DeleteObject(pen);
    DeleteObject(brush);
  };
  // Clips cutting each edge of the shapes, a slit through them, one of
  // several parts, and the same rectangle with a far pixel added.
  const auto clips = std::vector<std::vector<TRect>>{{{0, 0, 40, 12}},
                                                     {{0, 20, 40, 32}},
                                                     {{0, 0, 15, 32}},
                                                     {{24, 0, 40, 32}},
                                                     {{10, 9, 29, 22}},
                                                     {{17, 0, 21, 32}},
                                                     {{0, 0, 12, 10}, {27, 18, 40, 32}, {14, 14, 19, 17}},
                                                     {{10, 9, 29, 22}, {kWidth - 1, kHeight - 1, kWidth, kHeight}}};
  for (int32_t shape = 0; shape < kShapes; ++shape)
    for (int32_t penKind = 0; penKind < kPens; ++penKind) {
      // Polyline uses no brush, so without a pen it draws nothing and the check that some pixels
      // are shown could not hold.
      if (shape == kWidePolyline && penKind == kNoPen) continue;
      // The unclipped drawing is the reference for every clip of this shape and pen, so it is made
      // once, outside the clip loop.
      TestSurface whole(kWidth, kHeight);
      draw(whole.DC, shape, penKind);
      for (const auto& parts : clips) {
        TestSurface clipped(kWidth, kHeight);
        // Starts empty and grows by one rectangle per round. Each piece can be deleted at once
        // because the union is held in clip, which has to live on until the pixels below have been
        // tested against it.
        HRGN clip = CreateRectRgn(0, 0, 0, 0);
        for (const TRect& part : parts) {
          HRGN piece = CreateRectRgnIndirect(&part);
          CombineRgn(clip, clip, piece, RGN_OR);
          DeleteObject(piece);
        }
        SelectClipRgn(clipped.DC, clip);
        draw(clipped.DC, shape, penKind);
        int32_t wrong = 0, shown = 0;
        for (int32_t y = 0; y < kHeight; ++y)
          for (int32_t x = 0; x < kWidth; ++x) {
            const bool inside = PtInRegion(clip, x, y);
            // Inside the clip the pixel must equal the reference, outside it must still be the
            // white the surface began with. A border drawn along the cut would differ from the
            // reference and count as wrong.
            const COLORREF expected = inside ? whole.At(x, y) : kWhite;
            wrong += clipped.At(x, y) != expected;
            // Counts the pixels where the reference has something to show inside the clip. If this
            // were 0, the comparison would pass for a clip that misses the shape altogether.
            shown += inside && expected != kWhite;
          }
        const TRect& first = parts.front();
        const auto which = testing::Message()
                           << "shape " << shape << " pen " << penKind << " clip " << first.Left << "," << first.Top
                           << "," << first.Right << "," << first.Bottom << " of " << parts.size();
        EXPECT_EQ(wrong, 0) << which;
        EXPECT_GT(shown, 0) << which << ": every clip cuts through the shape";
        DeleteObject(clip);
      }
    }
}

// With a pen this box would cover 6x4 pixels. Without one the last column and row go too, leaving
// columns 2 to 6 and rows 2 to 4.
TEST(GdiShapes, RectangleWithoutPenLosesOnePixel) {
  TestSurface s(12, 10);
  HGDIOBJ oldPen = SelectObject(s.DC, GetStockObject(NULL_PEN));
  HGDIOBJ oldBrush = SelectObject(s.DC, GetStockObject(BLACK_BRUSH));
  Rectangle(s.DC, 2, 2, 8, 6);
  EXPECT_EQ(s.Count(kBlack), 5 * 3);
  EXPECT_EQ(s.RowMask(2, kBlack), "..#####.....");
  EXPECT_EQ(s.ColumnMask(2, kBlack), "..###.....");
  SelectObject(s.DC, oldPen);
  SelectObject(s.DC, oldBrush);
}

TEST(GdiShapes, FillRectLeavesOutRightAndBottomAndIgnoresRop2) {
  TestSurface s(10, 6);
  // If FillRect followed this mode, blue combined with the white surface would give another colour
  // and the count of blue pixels would be 0.
  SetROP2(s.DC, R2_XORPEN);
  HBRUSH blue = CreateSolidBrush(kBlue);
  TRect r{1, 1, 4, 3};
  EXPECT_EQ(FillRect(s.DC, &r, blue), 1);
  EXPECT_EQ(s.Count(kBlue), 3 * 2);
  EXPECT_EQ(s.At(4, 1), kWhite);
  EXPECT_EQ(s.At(1, 3), kWhite);
  DeleteObject(blue);
}

// The pixel count together with the listed positions fixes the exact set, so a stray pixel fails
// as well. A line from a point to itself draws nothing, though the current position is still the
// end point afterwards.
TEST(GdiShapes, LineToLeavesOutEndPixelAndMovesPosition) {
  struct Case {
    TPoint from, to;
    std::vector<TPoint> pixels;
  };
  const Case cases[] = {
      {{0, 0}, {5, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {{3, 4}, {3, 1}, {{3, 4}, {3, 3}, {3, 2}}},
      {{0, 0}, {4, 4}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {{6, 0}, {2, 4}, {{6, 0}, {5, 1}, {4, 2}, {3, 3}}},
      {{1, 1}, {1, 1}, {}},
  };
  for (const Case& c : cases) {
    TestSurface s(8, 6);
    MoveToEx(s.DC, c.from.x, c.from.y, nullptr);
    LineTo(s.DC, c.to.x, c.to.y);
    EXPECT_EQ(s.Count(kBlack), int32_t(c.pixels.size()));
    for (TPoint p : c.pixels) EXPECT_EQ(s.At(p.x, p.y), kBlack) << p.x << "," << p.y;
    TPoint pos;
    GetCurrentPositionEx(s.DC, &pos);
    EXPECT_EQ(pos, c.to);
  }
}

TEST(GdiShapes, PolylineSharesVerticesSoXorDrawsEachPixelOnce) {
  TestSurface s(8, 8);
  SetROP2(s.DC, R2_XORPEN);
  // White XORed onto white gives black, and a second time gives white again, so a corner drawn by
  // both its segments would go missing. Each side adds 4 pixels, start included and end left out:
  // 4 x 4 = 16.
  HPEN white = CreatePen(PS_SOLID, 1, kWhite);
  HGDIOBJ old = SelectObject(s.DC, white);
  const TPoint square[] = {{1, 1}, {5, 1}, {5, 5}, {1, 5}, {1, 1}};
  Polyline(s.DC, square, 5);
  EXPECT_EQ(s.Count(kBlack), 16);
  EXPECT_EQ(s.RowMask(1, kBlack), ".#####..");
  SelectObject(s.DC, old);
  DeleteObject(white);
}

TEST(GdiShapes, Rop2CombinesBitwise) {
  // Within each of the two lower bytes the values pair up all four combinations of a pen bit and a
  // surface bit, so no two operations give the same result. For example P ^ D is 0x005A66 and P &
  // D is 0x00A088.
  const uint32_t P = 0x00F0CC, D = 0x00AAAA;  // COLORREF bits
  // Indexed by the operation's own number, which runs from 1 (R2_BLACK) to 16 (R2_WHITE); entry 0
  // is only a filler. The mask removes the top byte that ~ sets, as a COLORREF read back has it
  // clear.
  const uint32_t expected[17] = {0,
                                 0,                      // black
                                 ~(P | D) & 0xFFFFFF,    // notmergepen
                                 ~P & D,                 // masknotpen
                                 ~P & 0xFFFFFF,          // notcopypen
                                 P & ~D,                 // maskpennot
                                 ~D & 0xFFFFFF,          // not
                                 P ^ D,                  // xorpen
                                 ~(P & D) & 0xFFFFFF,    // notmaskpen
                                 P & D,                  // maskpen
                                 ~(P ^ D) & 0xFFFFFF,    // notxorpen
                                 D,                      // nop
                                 (~P | D) & 0xFFFFFF,    // mergenotpen
                                 P,                      // copypen
                                 (P | ~D) & 0xFFFFFF,    // mergepennot
                                 P | D,                  // mergepen
                                 0xFFFFFF};              // white
  for (int32_t rop = R2_BLACK; rop <= R2_WHITE; ++rop) {
    TestSurface s(3, 1, D);
    HPEN pen = CreatePen(PS_SOLID, 1, P);
    HGDIOBJ old = SelectObject(s.DC, pen);
    SetROP2(s.DC, rop);
    MoveToEx(s.DC, 0, 0, nullptr);
    LineTo(s.DC, 2, 0);
    EXPECT_EQ(s.At(0, 0), expected[rop]) << "rop " << rop;
    // The line ends at x = 2 and leaves that pixel out, so it keeps the surface's first colour.
    EXPECT_EQ(s.At(2, 0), D);
    SelectObject(s.DC, old);
    DeleteObject(pen);
  }
}

TEST(GdiShapes, XorAndNotXorTwiceRestoreThePixels) {
  for (int32_t rop : {R2_XORPEN, R2_NOTXORPEN, R2_NOT}) {
    TestSurface s(16, 16);
    // Gives every pixel its own colour, so a pixel restored from the wrong place would be noticed
    // too.
    for (int32_t y = 0; y < 16; ++y)
      for (int32_t x = 0; x < 16; ++x) SetPixel(s.DC, x, y, RGB(uint8_t(x * 16), uint8_t(y * 16), uint8_t(x ^ y)));
    std::vector<COLORREF> before;
    for (int32_t y = 0; y < 16; ++y)
      for (int32_t x = 0; x < 16; ++x) before.push_back(s.At(x, y));
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0x12, 0x34, 0x56));
    HGDIOBJ oldPen = SelectObject(s.DC, pen);
    HGDIOBJ oldBrush = SelectObject(s.DC, GetStockObject(NULL_BRUSH));
    SetROP2(s.DC, rop);
    // Each of these operations undoes itself when repeated with the same pen. The diagonal crosses
    // the outline, at (4,11) for instance, so such pixels change twice in a pass; after two passes
    // they are restored as well.
    for (int pass = 0; pass < 2; ++pass) {
      Rectangle(s.DC, 2, 3, 14, 12);
      MoveToEx(s.DC, 0, 15, nullptr);
      LineTo(s.DC, 15, 0);
      if (pass == 0) {
        // The first pass must have changed the rectangle's corner; otherwise drawing nothing at
        // all would pass as a restored picture.
        EXPECT_NE(s.At(2, 3), before[3 * 16 + 2]);
      }
    }
    for (int32_t y = 0; y < 16; ++y)
      for (int32_t x = 0; x < 16; ++x) ASSERT_EQ(s.At(x, y), before[size_t(y * 16 + x)]) << rop << " " << x << "," << y;
    SelectObject(s.DC, oldPen);
    SelectObject(s.DC, oldBrush);
    DeleteObject(pen);
  }
}

TEST(GdiShapes, CosmeticDashPatterns) {
  struct Case {
    uint32_t style;
    const char* row;
  };
  // Runs are multiples of three pixels: a dot is 3 on and 3 off, a dash 18 on and 6 off. The
  // dash-dot styles repeat after 24 pixels, as 9 on, 6 off, 3 on, 6 off, or 9 on, 3 off and then
  // two dots of 3 with gaps of 3. Thirty pixels therefore show where the pattern starts over.
  const Case cases[] = {
      {PS_SOLID, "##############################"},
      {PS_DOT, "###...###...###...###...###..."},
      {PS_DASH, "##################......######"},
      {PS_DASHDOT, "#########......###......######"},
      {PS_DASHDOTDOT, "#########...###...###...######"},
      {PS_NULL, ".............................."},
  };
  for (const Case& c : cases) {
    TestSurface s(31, 1);
    SetBkMode(s.DC, TRANSPARENT);
    HPEN pen = CreatePen(c.style, 1, kBlack);
    HGDIOBJ old = SelectObject(s.DC, pen);
    MoveToEx(s.DC, 0, 0, nullptr);
    LineTo(s.DC, 31, 0);
    EXPECT_EQ(s.RowMask(0, kBlack, 0, 30), c.row) << c.style;
    SelectObject(s.DC, old);
    DeleteObject(pen);
  }
}

TEST(GdiShapes, OpaqueBackgroundFillsDashGaps) {
  TestSurface s(12, 1);
  // No background mode is set, so this relies on a fresh device context being opaque: the gaps of
  // the dotted line take the background colour instead of staying white.
  SetBkColor(s.DC, kRed);
  HPEN pen = CreatePen(PS_DOT, 1, kBlack);
  HGDIOBJ old = SelectObject(s.DC, pen);
  MoveToEx(s.DC, 0, 0, nullptr);
  LineTo(s.DC, 12, 0);
  EXPECT_EQ(s.RowMask(0, kRed), "...###...###");
  SelectObject(s.DC, old);
  DeleteObject(pen);
}

TEST(GdiShapes, AlternatePenSetsEveryOtherPixel) {
  TestSurface s(10, 3);
  LOGBRUSH brush{BS_SOLID, kBlack, 0};
  HPEN pen = ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, brush, 0, nullptr);
  ASSERT_NE(pen, nullptr);
  HGDIOBJ old = SelectObject(s.DC, pen);
  MoveToEx(s.DC, 0, 1, nullptr);
  LineTo(s.DC, 10, 1);
  // The pattern starts with a set pixel at the line's first point, so the even columns are black.
  EXPECT_EQ(s.RowMask(1, kBlack), "#.#.#.#.#.");
  SelectObject(s.DC, old);
  DeleteObject(pen);
}

TEST(GdiShapes, WidePenIsCentredOnTheLine) {
  TestSurface s(12, 9);
  HPEN pen = CreatePen(PS_SOLID, 3, kBlack);
  HGDIOBJ old = SelectObject(s.DC, pen);
  MoveToEx(s.DC, 3, 4, nullptr);
  LineTo(s.DC, 8, 4);
  // Three pixels around y = 4 are rows 3 to 5.
  EXPECT_EQ(s.ColumnMask(5, kBlack), "...###...");
  EXPECT_EQ(s.RowMask(4, kBlack, 0, 3), "..#");  // round cap reaches one pixel beyond
  SelectObject(s.DC, old);
  DeleteObject(pen);
}

TEST(GdiShapes, GeometricUserStyleWithRoundCapsDrawsDots) {
  TestSurface s(40, 9);
  LOGBRUSH brush{BS_SOLID, kBlack, 0};
  // A dash of length 0 followed by a gap of 10 puts a dot at every tenth pixel from the start. The
  // round caps give each dot the pen's width of 5, so the one at x = 2 covers 0 to 4 and the next,
  // at 12, covers 10 to 14.
  const uint32_t style[] = {0, 10};
  HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_ROUND, 5, brush, 2, style);
  ASSERT_NE(pen, nullptr);
  HGDIOBJ old = SelectObject(s.DC, pen);
  MoveToEx(s.DC, 2, 4, nullptr);
  LineTo(s.DC, 36, 4);
  std::string row = s.RowMask(4, kBlack);
  EXPECT_EQ(row.substr(0, 6), "#####.");    // a dot around x = 2
  EXPECT_EQ(row.substr(10, 5), "#####");    // next dot around x = 12
  EXPECT_EQ(row[7], '.');
  SelectObject(s.DC, old);
  DeleteObject(pen);
}

TEST(GdiShapes, OnePixelGeometricUserStyleDrawsADotPerDash) {
  // Round or square caps turn a dash of length 0 into one pixel; flat ones draw nothing.
  struct Case {
    uint32_t cap;
    const char* expected;
  };
  for (const Case& c : {Case{PS_ENDCAP_ROUND, "#..#..#..#.."}, Case{PS_ENDCAP_SQUARE, "#..#..#..#.."},
                        Case{PS_ENDCAP_FLAT, "............"}}) {
    TestSurface s(30, 3);
    LOGBRUSH brush{BS_SOLID, kBlack, 0};
    const uint32_t style[] = {0, 3};
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | c.cap, 1, brush, 2, style);
    HGDIOBJ old = SelectObject(s.DC, pen);
    MoveToEx(s.DC, 2, 1, nullptr);
    LineTo(s.DC, 28, 1);
    // The line starts at x = 2, so the mask is cut from there; with a gap of 3 the dots fall on 2,
    // 5, 8 and 11.
    EXPECT_EQ(s.RowMask(1, kBlack).substr(2, 12), c.expected) << c.cap;
    SelectObject(s.DC, old);
    DeleteObject(pen);
  }
}

TEST(GdiShapes, EllipseIsSymmetricAndTouchesItsBox) {
  TestSurface s(14, 12);
  HGDIOBJ oldBrush = SelectObject(s.DC, GetStockObject(BLACK_BRUSH));
  // The box covers columns 2 to 11 and rows 1 to 10. Opposite edges must carry equally many black
  // pixels, and the mirror partner of column x is 13 - x.
  Ellipse(s.DC, 2, 1, 12, 11);
  int32_t top = 0, bottom = 0, left = 0, right = 0;
  for (int32_t x = 0; x < 14; ++x) top += s.At(x, 1) == kBlack, bottom += s.At(x, 10) == kBlack;
  for (int32_t y = 0; y < 12; ++y) left += s.At(2, y) == kBlack, right += s.At(11, y) == kBlack;
  EXPECT_GT(top, 0);
  EXPECT_EQ(top, bottom);
  EXPECT_EQ(left, right);
  EXPECT_EQ(s.RowMask(0, kBlack), "..............");
  EXPECT_EQ(s.ColumnMask(12, kBlack), "............");
  for (int32_t y = 1; y < 11; ++y)
    for (int32_t x = 2; x < 12; ++x) EXPECT_EQ(s.At(x, y), s.At(13 - x, y)) << x << "," << y;
  SelectObject(s.DC, oldBrush);
}

TEST(GdiShapes, PolygonFillModes) {
  // A pentagram: its centre is outside with the alternate rule, inside with winding.
  const TPoint star[] = {{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}};
  for (int32_t mode : {ALTERNATE, WINDING}) {
    TestSurface s(21, 20);
    SetPolyFillMode(s.DC, mode);
    HGDIOBJ oldPen = SelectObject(s.DC, GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush = SelectObject(s.DC, GetStockObject(BLACK_BRUSH));
    Polygon(s.DC, star, 5);
    // The star's outline runs round the centre twice: an even number of crossings counts as
    // outside for ALTERNATE, while WINDING fills whatever has a winding other than 0. The upper
    // tip at (10,3) is enclosed once and filled either way.
    EXPECT_EQ(s.At(10, 10), mode == WINDING ? kBlack : kWhite);
    EXPECT_EQ(s.At(10, 3), kBlack);
    SelectObject(s.DC, oldPen);
    SelectObject(s.DC, oldBrush);
  }
}

// Unlike Rectangle, Polygon without a pen loses no extra pixel: the corners 1 to 5 and 1 to 4 give
// the full 4x3.
TEST(GdiShapes, PolygonSquareCoversLikeFillRect) {
  TestSurface s(8, 8);
  HGDIOBJ oldPen = SelectObject(s.DC, GetStockObject(NULL_PEN));
  HGDIOBJ oldBrush = SelectObject(s.DC, GetStockObject(BLACK_BRUSH));
  const TPoint square[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
  Polygon(s.DC, square, 4);
  EXPECT_EQ(s.Count(kBlack), 4 * 3);
  EXPECT_EQ(s.RowMask(1, kBlack), ".####...");
  SelectObject(s.DC, oldPen);
  SelectObject(s.DC, oldBrush);
}

// One hatch line in every 8 rows puts lines on rows 3 and 11. The other 14 rows take the
// background colour in opaque mode and are left alone in transparent mode.
TEST(GdiShapes, HatchBrushPaintsLinesAndGapsByBackgroundMode) {
  for (int32_t mode : {TRANSPARENT, OPAQUE}) {
    TestSurface s(16, 16);
    SetBkMode(s.DC, mode);
    SetBkColor(s.DC, kRed);
    HBRUSH hatch = CreateHatchBrush(HS_HORIZONTAL, kBlack);
    TRect r{0, 0, 16, 16};
    FillRect(s.DC, &r, hatch);
    EXPECT_EQ(s.Count(kBlack), 2 * 16);
    EXPECT_EQ(s.Count(kRed), mode == OPAQUE ? 14 * 16 : 0);
    EXPECT_EQ(s.ColumnMask(5, kBlack), "...#.......#....");
    DeleteObject(hatch);
  }
}

TEST(GdiShapes, MonochromePatternBrushUsesTextAndBackgroundColours) {
  TestSurface s(8, 2);
  // The second byte of each row is the padding. 0x55 is 0xAA with every bit flipped, so the two
  // colours change places from one row to the next.
  const uint8_t bits[] = {0xAA, 0x00, 0x55, 0x00};  // rows of 8 bits, padded to 16
  HBITMAP pattern = CreateBitmap(8, 2, 1, 1, bits);
  HBRUSH brush = CreatePatternBrush(pattern);
  SetTextColor(s.DC, kBlue);
  SetBkColor(s.DC, kRed);
  TRect r{0, 0, 8, 2};
  FillRect(s.DC, &r, brush);
  EXPECT_EQ(s.RowMask(0, kBlue), "#.#.#.#.");
  EXPECT_EQ(s.RowMask(0, kRed), ".#.#.#.#");
  EXPECT_EQ(s.RowMask(1, kBlue), ".#.#.#.#");
  DeleteObject(brush);
  DeleteObject(pattern);
}

TEST(GdiShapes, FrameRectAndInvertRect) {
  TestSurface s(8, 6);
  TRect r{1, 1, 6, 5};
  FrameRect(s.DC, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // The frame lies inside the 5x4 box: two full rows of 5, plus one pixel on either side of the 2
  // rows between them.
  EXPECT_EQ(s.Count(kBlack), 5 * 2 + 2 * 2);
  EXPECT_EQ(s.At(3, 3), kWhite);
  // Turns the black frame white and the white interior black; (6,1) is just past the right edge
  // and must not change.
  InvertRect(s.DC, &r);
  EXPECT_EQ(s.At(1, 1), kWhite);
  EXPECT_EQ(s.At(3, 3), kBlack);
  EXPECT_EQ(s.At(6, 1), kWhite);
}

TEST(GdiShapes, FloodFillStopsAtBorderColour) {
  TestSurface s(10, 10);
  HGDIOBJ oldBrush = SelectObject(s.DC, GetStockObject(NULL_BRUSH));
  Rectangle(s.DC, 2, 2, 8, 8);
  HBRUSH red = CreateSolidBrush(kRed);
  SelectObject(s.DC, red);
  // FloodFill spreads until it meets the given colour, so it stays within the outline on columns
  // and rows 2 to 7 and fills the 4x4 inside.
  EXPECT_TRUE(FloodFill(s.DC, 4, 4, kBlack));
  EXPECT_EQ(s.Count(kRed), 4 * 4);
  // With FLOODFILLSURFACE the colour names what to replace, not where to stop. Everything white is
  // connected outside the outline and the inside is already red, so no white is left.
  EXPECT_TRUE(ExtFloodFill(s.DC, 0, 0, kWhite, FLOODFILLSURFACE));
  EXPECT_EQ(s.Count(kWhite), 0);
  EXPECT_FALSE(FloodFill(s.DC, 2, 2, kBlack));  // starts on the border
  SelectObject(s.DC, oldBrush);
  DeleteObject(red);
}

TEST(GdiShapes, PieAndArcStayInsideTheBox) {
  TestSurface s(20, 20);
  HGDIOBJ oldBrush = SelectObject(s.DC, GetStockObject(BLACK_BRUSH));
  // Upper right quarter: counter-clockwise from the ray to the right to the ray upwards.
  Pie(s.DC, 0, 0, 20, 20, 20, 10, 10, 0);
  // One pixel from each quarter around the centre (10,10) shows that only the upper right one is
  // filled; swapped rays would fill the other three instead.
  EXPECT_EQ(s.At(15, 5), kBlack);
  EXPECT_EQ(s.At(5, 15), kWhite);
  EXPECT_EQ(s.At(5, 5), kWhite);
  EXPECT_EQ(s.At(15, 15), kWhite);
  EXPECT_EQ(s.ColumnMask(19, kBlack).substr(11), ".........");
  SelectObject(s.DC, oldBrush);
}

TEST(GdiShapes, SetAndGetPixel) {
  TestSurface s(4, 4);
  EXPECT_EQ(SetPixel(s.DC, 1, 2, RGB(1, 2, 3)), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(s.DC, 1, 2), RGB(1, 2, 3));
  // The surface is 4 wide, so x = 4 is the first column outside; reading or writing off the
  // surface answers CLR_INVALID.
  EXPECT_EQ(GetPixel(s.DC, 4, 0), CLR_INVALID);
  EXPECT_EQ(SetPixel(s.DC, -1, 0, 0), CLR_INVALID);
}

}  // namespace
