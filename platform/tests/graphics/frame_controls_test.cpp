/*
 * Draws edges, focus rectangles and frame controls onto small in-memory surfaces and checks the
 * resulting pixels against the system colours. The usual path is to fill a TestSurface with a
 * colour the drawing should not use, draw through its DC, then read single pixels, row masks or
 * colour counts. Three tests call ResetPlatformProfile before reading any colour, so their
 * expectations start from a known scheme. Glyphs are compared with one another as text masks,
 * which checks that they differ without fixing their exact shape.
 */
#include <gtest/gtest.h>

#include "platform/graphics/frame_controls.h"
#include "platform/tests/graphics/graphics_test_support.h"

namespace {

TEST(FrameControls, EdgeColoursOfTheClassicScheme) {
  ResetPlatformProfile();
  struct Case {
    uint32_t edge;
    int32_t outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
  };
  const Case cases[] = {
      {EDGE_RAISED, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
      {EDGE_SUNKEN, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
      {EDGE_ETCHED, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
  };
  // The edge is two pixels thick, so {1, 1, 9, 7} shrinks by two on each side to {3, 3, 7, 5}.
  // Right and bottom are exclusive, which puts the outer ring at x 1 and 8 and y 1 and 6, and the
  // inner ring at x 2 and 7 and y 2 and 5.
  for (const Case& c : cases) {
    TestSurface s(10, 8, RGB(1, 1, 1));
    TRect r{1, 1, 9, 7};
    EXPECT_TRUE(DrawEdge(s.DC, &r, c.edge, BF_RECT | BF_ADJUST));
    EXPECT_EQ(r, (TRect{3, 3, 7, 5}));
    EXPECT_EQ(s.At(1, 1), GetSysColor(c.outerTopLeft)) << c.edge;
    EXPECT_EQ(s.At(8, 1), GetSysColor(c.outerBottomRight)) << c.edge;  // bottom-right owns the corner
    EXPECT_EQ(s.At(8, 6), GetSysColor(c.outerBottomRight)) << c.edge;
    EXPECT_EQ(s.At(2, 2), GetSysColor(c.innerTopLeft)) << c.edge;
    EXPECT_EQ(s.At(7, 5), GetSysColor(c.innerBottomRight)) << c.edge;
    // One pixel inside the rings and one beyond the rectangle keep the background, since BF_MIDDLE
    // was not asked for.
    EXPECT_EQ(s.At(4, 3), RGB(1, 1, 1));
    EXPECT_EQ(s.At(9, 7), RGB(1, 1, 1));
  }
}

TEST(FrameControls, PartialEdgeAndMiddle) {
  TestSurface s(6, 6, RGB(1, 1, 1));
  TRect r{0, 0, 6, 6};
  DrawEdge(s.DC, &r, BDR_SUNKENOUTER, BF_TOP | BF_MIDDLE);
  EXPECT_EQ(s.RowMask(0, GetSysColor(COLOR_BTNSHADOW)), "######");
  // With BF_TOP alone there is no left or bottom line, so even the bottom-left corner belongs to
  // the filled middle.
  EXPECT_EQ(s.At(0, 5), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(r, (TRect{0, 0, 6, 6}));  // no BF_ADJUST
}

TEST(FrameControls, FocusRectIsDottedAndDrawnTwiceVanishes) {
  TestSurface s(8, 6);
  TRect r{1, 1, 7, 5};
  DrawFocusRect(s.DC, &r);
  EXPECT_EQ(s.RowMask(1, kBlack), ".#.#.#..");
  EXPECT_EQ(s.At(3, 3), kWhite);
  // The outline of a 6 x 4 rectangle has 2 * 6 + 2 * 2 = 16 pixels, and every other one is
  // inverted, which gives 8.
  EXPECT_EQ(s.Count(kBlack), 8);
  DrawFocusRect(s.DC, &r);
  // The second call inverts the same dots again, so all 8 * 6 = 48 pixels are white.
  EXPECT_EQ(s.Count(kWhite), 48);
}

TEST(FrameControls, CheckBoxShowsTickOnlyWhenChecked) {
  for (bool checked : {false, true}) {
    TestSurface s(13, 13, RGB(1, 1, 1));
    TRect r{0, 0, 13, 13};
    DrawFrameControl(s.DC, &r, DFC_BUTTON, DFCS_BUTTONCHECK | (checked ? uint32_t(DFCS_CHECKED) : 0u));
    EXPECT_EQ(s.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(s.At(12, 12), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(s.At(1, 1), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(s.Count(GetSysColor(COLOR_WINDOWTEXT)) > 0, checked);
    // Inside a border of two pixels the 13 x 13 box leaves 9 x 9 = 81 pixels, so more than 40
    // remain in the window colour even under the tick.
    EXPECT_GT(s.Count(GetSysColor(COLOR_WINDOW)), 40);
  }
}

TEST(FrameControls, PushButtonAdjustsToItsFace) {
  TestSurface s(20, 10, RGB(1, 1, 1));
  TRect r{0, 0, 20, 10};
  DrawFrameControl(s.DC, &r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT);
  // DFCS_ADJUSTRECT writes the face back into the rectangle: 20 x 10 less a two-pixel border on
  // each side.
  EXPECT_EQ(r, (TRect{2, 2, 18, 8}));
  EXPECT_EQ(s.At(10, 5), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(s.At(19, 9), GetSysColor(COLOR_3DDKSHADOW));
}

TEST(FrameControls, RadioButtonAndComboArrowAreSymmetric) {
  TestSurface s(17, 17, RGB(1, 1, 1));
  TRect r{0, 0, 17, 17};
  DrawFrameControl(s.DC, &r, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
  COLORREF text = GetSysColor(COLOR_BTNTEXT);
  int32_t arrow = s.Count(text);
  // Without this the symmetry loop below would also pass on a surface with no arrow at all.
  EXPECT_GT(arrow, 3);
  for (int32_t y = 0; y < 17; ++y)
    for (int32_t x = 0; x < 17; ++x)
      if (s.At(x, y) == text) {
        // The mirror axis of a 17-pixel row is column 8, so column x pairs with 16 - x.
        EXPECT_EQ(s.At(16 - x, y), text) << x << "," << y;
      }

  TestSurface radio(13, 13, RGB(1, 1, 1));
  TRect rr{0, 0, 13, 13};
  DrawFrameControl(radio.DC, &rr, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED);
  EXPECT_EQ(radio.At(0, 0), RGB(1, 1, 1));  // corners stay outside the circle
  EXPECT_EQ(radio.At(6, 6), GetSysColor(COLOR_WINDOWTEXT));
  // An unknown control type is reported by the return value.
  EXPECT_FALSE(DrawFrameControl(radio.DC, &rr, 99, 0));
}

}  // namespace

TEST(FrameControls, DiagonalEdgesRunFromCornerToCorner) {
  ResetPlatformProfile();
  struct Case {
    uint32_t flags;
    TPoint start, end;
    int32_t color;
  };
  const Case cases[] = {
      {BF_DIAGONAL_ENDTOPRIGHT, {0, 5}, {5, 0}, COLOR_3DLIGHT},
      {BF_DIAGONAL_ENDTOPLEFT, {5, 5}, {0, 0}, COLOR_3DLIGHT},
      {BF_DIAGONAL_ENDBOTTOMRIGHT, {0, 0}, {5, 5}, COLOR_3DDKSHADOW},
      {BF_DIAGONAL_ENDBOTTOMLEFT, {5, 0}, {0, 5}, COLOR_3DDKSHADOW},
  };
  for (const Case& c : cases) {
    TestSurface s(6, 6, RGB(1, 1, 1));
    TRect r{0, 0, 6, 6};
    EXPECT_TRUE(DrawEdge(s.DC, &r, BDR_RAISEDOUTER, c.flags));
    COLORREF line = GetSysColor(c.color);
    // Steps of one pixel towards the end point: from {0, 5} to {5, 0} they are +1 and -1, and i =
    // 5 lands on the end.
    int32_t dx = c.end.x > c.start.x ? 1 : -1, dy = c.end.y > c.start.y ? 1 : -1;
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(s.At(c.start.x + i * dx, c.start.y + i * dy), line) << c.flags << " " << i;
    EXPECT_EQ(s.Count(line), 6) << "one pixel per row, nothing else";
  }
  TestSurface s(6, 6, RGB(1, 1, 1));
  TRect r{0, 0, 6, 6};
  DrawEdge(s.DC, &r, EDGE_RAISED, BF_DIAGONAL_ENDTOPRIGHT);
  EXPECT_EQ(s.Count(GetSysColor(COLOR_3DLIGHT)), 6);
  // The inner line lies on x + y = 6, from (1, 5) to (5, 1). The rectangle cuts it to five pixels,
  // where the outer line on x + y = 5 has six.
  EXPECT_EQ(s.Count(GetSysColor(COLOR_BTNHIGHLIGHT)), 5) << "the inner line beside the outer one, inside the rectangle";
  EXPECT_EQ(s.At(1, 5), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST(FrameControls, CaptionButtonsDrawTheirGlyphsOnAFace) {
  ResetPlatformProfile();
  COLORREF text = GetSysColor(COLOR_BTNTEXT), shadow = GetSysColor(COLOR_BTNSHADOW);
  std::vector<std::string> glyphs;
  for (uint32_t kind : {DFCS_CAPTIONCLOSE, DFCS_CAPTIONMIN, DFCS_CAPTIONMAX, DFCS_CAPTIONRESTORE, DFCS_CAPTIONHELP}) {
    TestSurface s(16, 14, RGB(1, 1, 1));
    TRect r{0, 0, 16, 14};
    EXPECT_TRUE(DrawFrameControl(s.DC, &r, DFC_CAPTION, kind));
    EXPECT_EQ(s.At(0, 0), GetSysColor(COLOR_3DLIGHT)) << kind;
    EXPECT_EQ(s.At(15, 13), GetSysColor(COLOR_3DDKSHADOW)) << kind;
    EXPECT_GT(s.Count(text), 3) << kind;
    std::string mask;
    // The 14 rows of 16 characters are joined into one string, so a whole glyph compares as a
    // single value.
    for (int32_t y = 0; y < 14; ++y) mask += s.RowMask(y, text);
    glyphs.push_back(mask);

    TestSurface inactive(16, 14, RGB(1, 1, 1));
    DrawFrameControl(inactive.DC, &r, DFC_CAPTION, kind | DFCS_INACTIVE);
    EXPECT_EQ(inactive.Count(text), 0) << kind;
    // The sunken or raised border may hold shadow pixels itself, so the counts are compared
    // instead of testing for zero.
    EXPECT_GT(inactive.Count(shadow), s.Count(shadow)) << "the greyed glyph is drawn in the shadow colour";
  }
  // std::unique drops only neighbouring duplicates, so equal masks must first be sorted next to
  // each other.
  std::sort(glyphs.begin(), glyphs.end());
  EXPECT_EQ(std::unique(glyphs.begin(), glyphs.end()), glyphs.end()) << "every kind has its own glyph";

  TestSurface up(16, 14), down(16, 14);
  TRect r{0, 0, 16, 14};
  DrawFrameControl(up.DC, &r, DFC_CAPTION, DFCS_CAPTIONMIN);
  DrawFrameControl(down.DC, &r, DFC_CAPTION, DFCS_CAPTIONMIN | DFCS_PUSHED);
  EXPECT_EQ(down.At(0, 0), GetSysColor(COLOR_BTNSHADOW)) << "a pushed button is sunken";
  // Prefixing a dot and cutting the row to 15 characters shifts it right by one while keeping 16
  // columns. The loop stops at row 12 because row 13 has no row below it to compare with.
  for (int32_t y = 0; y + 1 < 14; ++y)
    EXPECT_EQ("." + up.RowMask(y, text).substr(0, 15), down.RowMask(y + 1, text)) << "and its glyph one pixel lower right";
}

TEST(FrameControls, MenuGlyphsAreBlackOnWhite) {
  std::vector<std::string> glyphs;
  for (uint32_t kind : {DFCS_MENUARROW, DFCS_MENUCHECK, DFCS_MENUBULLET, DFCS_MENUARROWRIGHT}) {
    TestSurface s(13, 13, RGB(1, 1, 1));
    TRect r{0, 0, 13, 13};
    EXPECT_TRUE(DrawFrameControl(s.DC, &r, DFC_MENU, kind));
    int32_t black = s.Count(RGB(0, 0, 0)), white = s.Count(RGB(255, 255, 255));
    EXPECT_GT(black, 2) << kind;
    // The background RGB(1, 1, 1) counts as neither black nor white, so this sum also proves that
    // each pixel was painted.
    EXPECT_EQ(black + white, 13 * 13) << kind;
    std::string mask;
    for (int32_t y = 0; y < 13; ++y) mask += s.RowMask(y, RGB(0, 0, 0));
    glyphs.push_back(mask);
  }
  std::sort(glyphs.begin(), glyphs.end());
  EXPECT_EQ(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
}
