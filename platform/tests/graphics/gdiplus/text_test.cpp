/*
 * Exercises text measuring and drawing through the GDI+ flat API, along with font creation and
 * strings added to paths. The tests share a 12 px Arial font and a 40 x 40 surface: one helper
 * returns the measured box, another scans the surface for dark columns, and some tests count
 * pixels themselves. Expectations mostly compare one result with another, such as a padded box
 * with a bare advance or a mirrored drawing with a plain one, so they depend little on exact glyph
 * shapes. One test goes through a canvas instead and reads its font back from the device context.
 */
#include "platform/tests/graphics/gdiplus/gdiplus_test_support.h"

namespace {

// Adds the font to the graphics and surface of the base fixture. Its em of 12 px is behind many
// numbers below: a sixth of it, 2 px, is the padding on each side of a measured line.
class GpText : public GraphicsTest {
 protected:
  void SetUp() override {
    // The base is set up first and torn down last, so the font is made and deleted while the
    // base's set-up is in place.
    GraphicsTest::SetUp();
    GpFontFamily* family = nullptr;
    ASSERT_EQ(GdipCreateFontFamilyFromName(u"Arial", nullptr, &family), Ok);
    ASSERT_EQ(GdipCreateFont(family, 12, FontStyleRegular, UnitPixel, &Font), Ok);
    // The font outlives the family handle it was made from, so the handle can go at once.
    GdipDeleteFontFamily(family);
  }
  void TearDown() override {
    GdipDeleteFont(Font);
    GraphicsTest::TearDown();
  }
  // The length -1 means the text ends at its terminator, and a zero layout width or height sets no
  // limit in that direction. Mind the order: lines comes before fitted here, the reverse of the
  // API call. A failing status is recorded with EXPECT, since ASSERT cannot be used in a function
  // that returns a value.
  GpRectF Measure(const char16_t* text, GpRectF layout, const GpStringFormat* format = nullptr, INT* lines = nullptr,
                  INT* fitted = nullptr) {
    GpRectF box;
    EXPECT_EQ(GdipMeasureString(Graphics, text, -1, Font, &layout, format, &box, fitted, lines), Ok);
    return box;
  }
  // Columns (or rows) that hold a dark pixel, as first and last index.
  std::pair<int32_t, int32_t> InkColumns() {
    // Both stay -1 when no pixel is dark. The threshold of 128 leaves out the faint edge pixels of
    // antialiased glyphs.
    int32_t first = -1, last = -1;
    for (int32_t x = 0; x < 40; ++x)
      for (int32_t y = 0; y < 40; ++y)
        if (ChannelOf(Surface.At(x, y), 0) < 128) {
          if (first < 0) first = x;
          last = x;
        }
    return {first, last};
  }
  GpFont* Font = nullptr;
};

TEST_F(GpText, MeasuredBoxIsTheAdvancePaddedBySixthsOfTheEm) {
  GpRectF one = Measure(u"M", {0, 0, 0, 0});
  GpRectF two = Measure(u"MM", {0, 0, 0, 0});
  // One box is advance + 4 and two letters are 2 * advance + 4, so the difference is the bare
  // advance. With an advance of 10: 24 - 14 = 10 = 14 - 4.
  EXPECT_NEAR(two.Width - one.Width, one.Width - 4, 0.01);  // 12 px em: 2 px padding each side
  EXPECT_GT(one.Height, 12);
  EXPECT_LT(one.Height, 16);
  // Trailing blanks are not measured unless asked for.
  GpRectF blank = Measure(u"M ", {0, 0, 0, 0});
  EXPECT_EQ(blank.Width, one.Width);
  GpStringFormat* format = nullptr;
  GdipCreateStringFormat(StringFormatFlagsMeasureTrailingSpaces, 0, &format);
  EXPECT_GT(Measure(u"M ", {0, 0, 0, 0}, format).Width, one.Width);
  // Deleted here because the same variable receives the next format.
  GdipDeleteStringFormat(format);
  // The typographic format has no padding.
  GdipStringFormatGetGenericTypographic(&format);
  EXPECT_NEAR(Measure(u"M", {0, 0, 0, 0}, format).Width, one.Width - 4, 0.01);
  GdipDeleteStringFormat(format);
}

TEST_F(GpText, WordsWrapToTheLayoutWidth) {
  INT lines = 0, fitted = 0;
  GpRectF single = Measure(u"word", {0, 0, 0, 0});
  // The layout is 2 px wider than one word's box, so a second word cannot fit and each word takes
  // its own line.
  GpRectF box = Measure(u"word word word", {0, 0, single.Width + 2, 100}, nullptr, &lines, &fitted);
  EXPECT_EQ(lines, 3);
  // The blanks at the line breaks count as fitted: 4 + 1 + 4 + 1 + 4 = 14.
  EXPECT_EQ(fitted, 14);
  EXPECT_NEAR(box.Height, 3 * single.Height, 0.01);
  // A layout one line high shows one line.
  Measure(u"word word word", {0, 0, single.Width + 2, single.Height}, nullptr, &lines, &fitted);
  EXPECT_EQ(lines, 1);
  // The first word and the blank after it, 4 + 1, although that blank is not visible at the line's
  // end.
  EXPECT_EQ(fitted, 5);
  GpStringFormat* format = nullptr;
  GdipCreateStringFormat(StringFormatFlagsNoWrap, 0, &format);
  // Without wrapping the narrow width no longer breaks the text, so the three words share one
  // line.
  Measure(u"word word word", {0, 0, single.Width + 2, 100}, format, &lines);
  EXPECT_EQ(lines, 1);
  GdipDeleteStringFormat(format);
  // A carriage return with its line feed is one break, so this gives three lines and not four.
  Measure(u"a\nb\r\nc", {0, 0, 0, 0}, nullptr, &lines);
  EXPECT_EQ(lines, 3);
  Measure(u"a\n", {0, 0, 0, 0}, nullptr, &lines, &fitted);  // a line break ends in an empty line
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(fitted, 2);
}

TEST_F(GpText, DrawnTextStaysInsideItsAlignedLayout) {
  GpSolidFill* black = SolidBrush(0xFF000000);
  GpStringFormat* format = nullptr;
  GdipCreateStringFormat(0, 0, &format);
  GpRectF layout{0, 0, 40, 40};
  std::vector<std::pair<int32_t, int32_t>> ink;
  for (StringAlignment a : {StringAlignmentNear, StringAlignmentCenter, StringAlignmentFar}) {
    // Cleared for each alignment, otherwise the ink of the one before would widen the range found.
    GdipGraphicsClear(Graphics, 0xFFFFFFFF);
    GdipSetStringFormatAlign(format, a);
    ASSERT_EQ(GdipDrawString(Graphics, u"ab", -1, Font, &layout, format, black), Ok);
    ink.push_back(InkColumns());
  }
  EXPECT_GE(ink[0].first, 2);  // the leading padding
  EXPECT_LT(ink[0].first, 5);
  // The middle of the ink lies near 20, half the layout's width, with 2 px allowed for uneven
  // glyph sides.
  EXPECT_NEAR((ink[1].first + ink[1].second) / 2.0, 20, 2);
  EXPECT_GT(ink[2].second, 33);
  // Far alignment keeps the 2 px padding at the right: 40 - 2 = 38.
  EXPECT_LE(ink[2].second, 38);
  GdipDeleteStringFormat(format);
  GdipDeleteBrush(black);
}

TEST_F(GpText, TextIsClippedToTheLayoutRectangle) {
  GpSolidFill* black = SolidBrush(0xFF000000);
  // Six wide letters on one unwrapped line run far past a width of 10, so only the clip can hold
  // the ink back.
  GpRectF layout{0, 0, 10, 40};
  GpStringFormat* format = nullptr;
  GdipCreateStringFormat(StringFormatFlagsNoWrap, 0, &format);
  GdipDrawString(Graphics, u"WWWWWW", -1, Font, &layout, format, black);
  EXPECT_LE(InkColumns().second, 10);
  // Setting flags replaces the whole set, so NoWrap has to be repeated. The surface is not
  // cleared, as the second drawing only needs to reach further right than the first.
  GdipSetStringFormatFlags(format, StringFormatFlagsNoWrap | StringFormatFlagsNoClip);
  GdipDrawString(Graphics, u"WWWWWW", -1, Font, &layout, format, black);
  EXPECT_GT(InkColumns().second, 30);
  GdipDeleteStringFormat(format);
  GdipDeleteBrush(black);
}

TEST_F(GpText, HotkeyPrefixIsHiddenOrUnderlined) {
  GpStringFormat* format = nullptr;
  GdipCreateStringFormat(0, 0, &format);
  GpRectF plain = Measure(u"File", {0, 0, 0, 0});
  // The format starts without hotkey handling, so the ampersand is an ordinary character and adds
  // its width.
  GpRectF literal = Measure(u"&File", {0, 0, 0, 0}, format);
  EXPECT_GT(literal.Width, plain.Width);
  // Both modes take the ampersand out of the measured text, and the underline of the first adds no
  // width.
  for (INT prefix : {HotkeyPrefixShow, HotkeyPrefixHide}) {
    GdipSetStringFormatHotkeyPrefix(format, prefix);
    EXPECT_EQ(Measure(u"&File", {0, 0, 0, 0}, format).Width, plain.Width);
  }
  GpSolidFill* black = SolidBrush(0xFF000000);
  GpRectF layout{0, 0, 40, 40};
  std::vector<int32_t> ink;
  // Show comes first, so ink[0] counts the letter with its underline and ink[1] the letter alone.
  for (INT prefix : {HotkeyPrefixShow, HotkeyPrefixHide}) {
    GdipGraphicsClear(Graphics, 0xFFFFFFFF);
    GdipSetStringFormatHotkeyPrefix(format, prefix);
    GdipDrawString(Graphics, u"&x", -1, Font, &layout, format, black);
    int32_t dark = 0;
    for (int32_t y = 0; y < 40; ++y)
      for (int32_t x = 0; x < 40; ++x) dark += ChannelOf(Surface.At(x, y), 0) < 128;
    ink.push_back(dark);
  }
  EXPECT_GT(ink[0], ink[1] + 3);  // the underline under "x"
  GdipDeleteBrush(black);
  GdipDeleteStringFormat(format);
}

TEST_F(GpText, FontUnitsAndHeights) {
  GpFontFamily* family = nullptr;
  GdipGetGenericFontFamilySansSerif(&family);
  GpFont* points = nullptr;
  ASSERT_EQ(GdipCreateFont(family, 9, FontStyleBold, UnitPoint, &points), Ok);
  // The two refused calls must leave points untouched, because the first font is measured and
  // deleted through it below.
  EXPECT_EQ(GdipCreateFont(family, 0, 0, UnitPoint, &points), InvalidParameter);
  EXPECT_EQ(GdipCreateFont(family, 9, 0, UnitDisplay, &points), InvalidParameter);
  REAL height = 0, pixelHeight = 0;
  GdipGetFontHeight(points, nullptr, &height);
  GdipGetFontHeight(Font, nullptr, &pixelHeight);
  // The equality also needs the bold generic sans serif face to have the same line spacing as
  // regular Arial.
  EXPECT_NEAR(height, pixelHeight, 0.01);  // 9 pt at 96 dpi is 12 px
  INT style = 0;
  GdipGetFontStyle(points, &style);
  EXPECT_EQ(style, FontStyleBold);
  GdipDeleteFont(points);
  GdipDeleteFontFamily(family);  // generic families stay
  GpFontFamily* again = nullptr;
  GdipGetGenericFontFamilySansSerif(&again);
  // The same pointer comes back after the delete, so the generic family is a shared object and not
  // made anew for each request.
  EXPECT_EQ(again, family);
  uint16_t em = 0;
  EXPECT_EQ(GdipGetEmHeight(again, 0, &em), Ok);
  // The em height is in the font's design units, so it does not depend on any font size.
  EXPECT_EQ(em, 2048);
}

TEST_F(GpText, FontFromALogicalFont) {
  LOGFONTW log{};
  // A negative height gives the em height and a positive one the cell height, so -16 must come
  // back as a size of exactly 16.
  log.lfHeight = -16;
  log.lfWeight = FW_BOLD;
  SetFaceName(log, u"Tahoma");
  GpFont* font = nullptr;
  ASSERT_EQ(GdipCreateFontFromLogfontW(Surface.DC, &log, &font), Ok);
  REAL size = 0;
  GdipGetFontSize(font, &size);
  EXPECT_EQ(size, 16);
  INT style = 0;
  GdipGetFontStyle(font, &style);
  EXPECT_EQ(style, FontStyleBold);
  GdipDeleteFont(font);
}

TEST_F(GpText, StringOutlinesFillLikeTheText) {
  GpPath* path = nullptr;
  GdipCreatePath(FillModeWinding, &path);
  GpFontFamily* family = nullptr;
  GdipCreateFontFamilyFromName(u"Arial", nullptr, &family);
  GpRectF layout{0, 0, 40, 40};
  ASSERT_EQ(GdipAddPathString(path, u"I", -1, family, 0, 24, &layout, nullptr), Ok);
  INT count = 0;
  GdipGetPointCount(path, &count);
  // The letter is an upright bar, and its outline needs at least its four corners.
  EXPECT_GE(count, 4);
  GpRectF bounds;
  GdipGetPathWorldBounds(path, &bounds, nullptr, nullptr);
  // A capital of Arial is about 0.7 of the em high, near 17 px at 24, and the bar is only a few
  // pixels wide.
  EXPECT_GT(bounds.Height, 14);
  EXPECT_LT(bounds.Width, 6);
  GdipDeleteFontFamily(family);
  GdipDeletePath(path);
}

}  // namespace

namespace {

TEST_F(GpText, EllipsisTrimsALineTooWideForTheLayout) {
  GpStringFormat* format = nullptr;
  GdipCreateStringFormat(StringFormatFlagsNoWrap, 0, &format);
  GpRectF wide = Measure(u"abcdefghij", {0, 0, 0, 0});
  // Half the natural width, so the line cannot fit and trimming has to act.
  GpRectF layout{0, 0, wide.Width / 2, 40};
  GpRectF trimmedBox = Measure(u"abcdefghij", layout, format);
  EXPECT_GT(trimmedBox.Width, wide.Width / 2);  // character trimming: the line is just cut by the clip
  GdipSetStringFormatTrimming(format, StringTrimmingEllipsisCharacter);
  INT fitted = 0;
  GpRectF ellipsis = Measure(u"abcdefghij", layout, format, nullptr, &fitted);
  // With the ellipsis the line is shortened until it fits; the 0.01 only absorbs float rounding.
  EXPECT_LE(ellipsis.Width, layout.Width + 0.01);
  GpStringFormat* clone = nullptr;
  // Trimming was set after the format was created, so the clone has to copy the current state and
  // not just the creation flags.
  ASSERT_EQ(GdipCloneStringFormat(format, &clone), Ok);
  StringTrimming trimming;
  GdipGetStringFormatTrimming(clone, &trimming);
  EXPECT_EQ(trimming, StringTrimmingEllipsisCharacter);
  INT flags = 0;
  GdipGetStringFormatFlags(clone, &flags);
  EXPECT_EQ(flags, StringFormatFlagsNoWrap);
  GdipDeleteStringFormat(clone);
  GdipDeleteStringFormat(format);
}

}  // namespace

namespace {

TEST_F(GpText, RenderingHintChoosesGreyLevelsOrWholePixels) {
  GpSolidFill* black = SolidBrush(0xFF000000);
  GpRectF layout{0, 0, 40, 40};
  std::vector<int32_t> greys;
  for (TextRenderingHint hint : {TextRenderingHintAntiAlias, TextRenderingHintSingleBitPerPixel}) {
    GdipGraphicsClear(Graphics, 0xFFFFFFFF);
    ASSERT_EQ(GdipSetTextRenderingHint(Graphics, hint), Ok);
    GdipDrawString(Graphics, u"Sw", -1, Font, &layout, nullptr, black);
    // Counts pixels that are neither pure white nor pure black. Antialiased edges produce them,
    // one bit per pixel cannot.
    int32_t grey = 0;
    for (int32_t y = 0; y < 40; ++y)
      for (int32_t x = 0; x < 40; ++x) grey += Surface.At(x, y) != kWhite && Surface.At(x, y) != kBlack;
    greys.push_back(grey);
  }
  EXPECT_GT(greys[0], 5);
  EXPECT_EQ(greys[1], 0);
  // The enumeration ends at 5, so 6 is the first value outside it.
  EXPECT_EQ(GdipSetTextRenderingHint(Graphics, TextRenderingHint(6)), InvalidParameter);
  GdipDeleteBrush(black);
}

}  // namespace

#include "platform/graphics/bitmap.h"

namespace {

using GpCanvasFont = GdiplusTest;

TEST_F(GpCanvasFont, FontOfACanvasComesThroughItsHandle) {
  TBitmap bitmap(10, 10);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Font()->SetName(u"Arial");
  canvas->Font()->SetSize(12);
  canvas->Font()->SetStyle(TFontStyles{fsItalic});
  canvas->TextExtent(u"x");  // the canvas selects its font when text needs it
  GpFont* font = nullptr;
  // Reads the font currently selected into the device context, which is why text had to be
  // measured on the canvas first.
  ASSERT_EQ(GdipCreateFontFromDC(canvas->Handle(), &font), Ok);
  REAL size = 0;
  GdipGetFontSize(font, &size);
  EXPECT_EQ(size, 16);  // 12 points at 96 dots per inch, in pixels
  INT style = 0;
  GdipGetFontStyle(font, &style);
  EXPECT_EQ(style, FontStyleItalic);
  GpFontFamily* family = nullptr;
  GdipGetFamily(font, &family);
  WCHAR name[32];
  GdipGetFamilyName(family, name, 0);
  EXPECT_EQ(String(name), u"Arial");
  GdipDeleteFontFamily(family);
  GdipDeleteFont(font);
}

}  // namespace

namespace {

// Text drawn through a DC whose mapping turns an axis over reads upright: the
// same pixels as on a plain DC, its first line at the layout's top on the
// device, and the measured box where it is drawn.
TEST_F(GpText, TextReadsUprightThroughAMappingThatTurnsAnAxisOver) {
  struct Case {
    const char* name;
    int32_t extentX, extentY;
  };
  // A negative viewport extent turns its axis over, so the cases cover each axis alone and both
  // together.
  const Case cases[] = {{"y up", 40, -40}, {"x to the left", -40, 40}, {"both", -40, -40}};
  GpSolidFill* black = SolidBrush(0xFF000000);
  const GpRectF layout{0, 0, 40, 40};
  // One line of text per pixel row, so a failed comparison prints both pictures.
  auto ink = [](const TestSurface& surface) {
    std::string out;
    for (int32_t y = 0; y < 40; ++y) out += surface.RowMask(y, RGB(255, 255, 255)) + "\n";
    return out;
  };
  // The letters have no mirror symmetry and the two lines differ, so a flip on either axis or a
  // swapped line order changes the pixels.
  ASSERT_EQ(GdipDrawString(Graphics, u"Fj\nL", -1, Font, &layout, nullptr, black), Ok);
  const std::string plain = ink(Surface);
  GpRectF plainBox = Measure(u"Fj\nL", layout);
  for (const Case& c : cases) {
    TestSurface turned{40, 40};
    // The mode comes first, because extents set under the default mode are ignored.
    SetMapMode(turned.DC, MM_ANISOTROPIC);
    SetWindowExtEx(turned.DC, 40, 40, nullptr);
    SetViewportExtEx(turned.DC, c.extentX, c.extentY, nullptr);
    // A turned axis gets its origin at the far edge: device x = 40 - x, so logical 0 to 40 still
    // covers the whole surface.
    SetViewportOrgEx(turned.DC, c.extentX < 0 ? 40 : 0, c.extentY < 0 ? 40 : 0, nullptr);
    GpGraphics* graphics = nullptr;
    ASSERT_EQ(GdipCreateFromHDC(turned.DC, &graphics), Ok);
    ASSERT_EQ(GdipDrawString(graphics, u"Fj\nL", -1, Font, &layout, nullptr, black), Ok);
    EXPECT_EQ(ink(turned), plain) << c.name;
    GpRectF box;
    ASSERT_EQ(GdipMeasureString(graphics, u"Fj\nL", -1, Font, &layout, nullptr, &box, nullptr, nullptr), Ok);
    // In logical units: turned over inside the layout like the text.
    EXPECT_FLOAT_EQ(box.Y, c.extentY < 0 ? 40 - plainBox.Y - plainBox.Height : plainBox.Y) << c.name;
    // For a plain box at X 0 with a width of 24 this expects 40 - 0 - 24 = 16; logical 16 to 40
    // then lies on device columns 24 down to 0, the same place as on the plain surface.
    EXPECT_FLOAT_EQ(box.X, c.extentX < 0 ? 40 - plainBox.X - plainBox.Width : plainBox.X) << c.name;
    // Released before the surface, whose device context it draws on, goes out of scope at the end
    // of the pass.
    GdipDeleteGraphics(graphics);
  }
  GdipDeleteBrush(black);
}

// A string added to a path reads upright when the path is filled or drawn
// through a mapping that turns an axis over, as drawn text does: the same
// pixels as on a plain DC, also after the path is copied into another one
// behind a figure of its own, or moved by a transform.
TEST_F(GpText, PathStringsReadUprightThroughAMappingThatTurnsAnAxisOver) {
  GpFontFamily* family = nullptr;
  ASSERT_EQ(GdipCreateFontFamilyFromName(u"Arial", nullptr, &family), Ok);
  const GpRectF whole{0, 0, 40, 40}, upperHalf{0, 0, 40, 20};
  GpPath* alone = nullptr;
  GdipCreatePath(FillModeWinding, &alone);
  ASSERT_EQ(GdipAddPathString(alone, u"Fj\nL", -1, family, FontStyleRegular, 16, &whole, nullptr), Ok);
  // Behind a line off every surface, which neither shows nor turns.
  GpPath *behindALine = nullptr, *copied = nullptr;
  GdipCreatePath(FillModeWinding, &behindALine);
  GdipAddPathLine(behindALine, -10, -10, -9, -10);
  GdipAddPathString(behindALine, u"Fj", -1, family, FontStyleBold, 16, &whole, nullptr);
  GdipCreatePath(FillModeWinding, &copied);
  // FALSE keeps the copied figures unconnected to what the path holds. Only the copy is drawn;
  // behindALine is just its source.
  GdipAddPathPath(copied, behindALine, FALSE);
  // Moved down into the middle of the surface: turned about its new centre line.
  GpPath* moved = nullptr;
  GdipCreatePath(FillModeWinding, &moved);
  GdipAddPathString(moved, u"Fj", -1, family, FontStyleRegular, 16, &upperHalf, nullptr);
  GpMatrix* down = nullptr;
  // An identity matrix with a vertical offset of 10. The upper half, rows 0 to 20, moves to rows
  // 10 to 30, centred on row 20 of the surface.
  GdipCreateMatrix2(1, 0, 0, 1, 0, 10, &down);
  ASSERT_EQ(GdipTransformPath(moved, down), Ok);
  GdipDeleteMatrix(down);

  GpSolidFill* black = SolidBrush(0xFF000000);
  GpPen* pen = nullptr;
  GdipCreatePen1(0xFF000000, 1, UnitWorld, &pen);
  auto ink = [](const TestSurface& surface) {
    std::string out;
    for (int32_t y = 0; y < 40; ++y) out += surface.RowMask(y, RGB(255, 255, 255)) + "\n";
    return out;
  };
  // Makes a new graphics for each drawing, after the caller has set the mapping on the device
  // context, and releases it before the caller's surface goes away.
  auto draw = [&](HDC dc, GpPath* path, bool outline) {
    GpGraphics* graphics = nullptr;
    EXPECT_EQ(GdipCreateFromHDC(dc, &graphics), Ok);
    EXPECT_EQ(outline ? GdipDrawPath(graphics, pen, path) : GdipFillPath(graphics, black, path), Ok);
    GdipDeleteGraphics(graphics);
  };
  const struct {
    const char* name;
    int32_t extentX, extentY;
  } mappings[] = {{"y up", 40, -40}, {"x to the left", -40, 40}, {"both", -40, -40}};
  const struct {
    const char* name;
    GpPath* path;
  } paths[] = {{"alone", alone}, {"copied behind a line", copied}, {"moved", moved}};
  // Three paths, filled and outlined, under three mappings give 18 comparisons, each against a
  // plain drawing of the same path in the same manner.
  for (const auto& p : paths)
    for (bool outline : {false, true}) {
      TestSurface plainSurface{40, 40};
      draw(plainSurface.DC, p.path, outline);
      const std::string plain = ink(plainSurface);
      // Without this check two blank surfaces would compare equal and the mappings would seem to
      // pass.
      EXPECT_NE(plain.find('.'), std::string::npos) << p.name << ": the string shows";
      for (const auto& m : mappings) {
        TestSurface turned{40, 40};
        SetMapMode(turned.DC, MM_ANISOTROPIC);
        SetWindowExtEx(turned.DC, 40, 40, nullptr);
        SetViewportExtEx(turned.DC, m.extentX, m.extentY, nullptr);
        SetViewportOrgEx(turned.DC, m.extentX < 0 ? 40 : 0, m.extentY < 0 ? 40 : 0, nullptr);
        draw(turned.DC, p.path, outline);
        EXPECT_EQ(ink(turned), plain) << p.name << (outline ? " outlined" : " filled") << ", " << m.name;
      }
    }
  GdipDeletePen(pen);
  GdipDeleteBrush(black);
  for (GpPath* path : {alone, behindALine, copied, moved}) GdipDeletePath(path);
  GdipDeleteFontFamily(family);
}

}  // namespace
