/*
 * Exercises a GDI-style text layer, from choosing and measuring a font to drawing lines, wrapping
 * them and shaping Arabic. Most tests make a TestSurface, select a font into its DC, draw, and
 * then read the pixels back as an ink box, a colour count or a row mask. An opaque red background
 * is used wherever the whole text cell must show, because the cell then counts as ink. Measured
 * results are checked against drawn ones, so a change to one path that misses the other fails
 * here. Surfaces are declared before the fonts selected into them, as the font's destructor still
 * needs the DC.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/graphics/bidi_text.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/draw_text.h"
#include "platform/graphics/font.h"
#include "platform/graphics/gdi_paths.h"
#include "platform/graphics/graphics_objects.h"
#include "platform/graphics/text_shaping.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_utils.h"
#include "platform/tests/graphics/graphics_test_support.h"

namespace {

// Selects a font made from the LOGFONT for the life of the object.
class SelectedFont {
 public:
  // A negative height asks for that em size, a positive one for that cell height. Escapement is in
  // tenths of a degree, and the orientation gets the same value so that the glyphs turn with their
  // baseline.
  SelectedFont(HDC dc, const String& face, int32_t height, int32_t escapement = 0) : FDC(dc) {
    LOGFONTW log;
    log.lfHeight = height, log.lfEscapement = log.lfOrientation = escapement;
    SetFaceName(log, face);
    FFont = CreateFontIndirect(log);
    FOld = SelectObject(dc, FFont);
  }
  // The old font goes back in first, because a GDI object should not be deleted while a DC has it
  // selected. The DC must still exist here, so this object has to be declared after its surface.
  ~SelectedFont() {
    SelectObject(FDC, FOld);
    DeleteObject(FFont);
  }

 private:
  // Borrowed from the surface; the font below is the one handle this object deletes.
  HDC FDC;
  HFONT FFont;
  HGDIOBJ FOld;
};

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; after a failed
// call the test goes on with whatever size holds.
TSize Extent(HDC dc, const String& text) {
  TSize size;
  EXPECT_TRUE(GetTextExtentPoint32(dc, text, &size));
  return size;
}

// The bounding box of every pixel that is not white; empty when none.
TRect InkBox(const TestSurface& s) {
  // Starts inside out, so the first inked pixel sets all four sides. Right and Bottom are
  // exclusive: a single pixel at (3, 4) gives {3, 4, 4, 5}.
  TRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int32_t y = 0; y < s.Bitmap->Height(); ++y)
    for (int32_t x = 0; x < s.Bitmap->Width(); ++x)
      if (s.At(x, y) != kWhite) {
        box.Left = std::min(box.Left, x), box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1), box.Bottom = std::max(box.Bottom, y + 1);
      }
  // Left keeps its starting value when no pixel had ink, and the inside-out box must not reach the
  // caller.
  return box.Left == INT32_MAX ? TRect{} : box;
}

// A font takes every setting of a font, of exactly its class or of a class
// derived from it; a brush or nil is refused.
TEST(FontAssign, EverySettingComesFromAFontOfItsClassOrADerivedOne) {
  struct TDerivedFont : TFont {};
  TFont plain;
  TDerivedFont derived;
  // The cast gives both list entries the type TFont*; without it the element type of the braced
  // list could not be deduced.
  for (TFont* source : {&plain, static_cast<TFont*>(&derived)}) {
    source->SetName(u"Courier New");
    source->SetHeight(-17);
    source->SetStyle(TFontStyles{fsBold, fsUnderline});
    source->SetColor(clRed);
    source->SetCharset(204);
    source->SetPitch(fpFixed);
    source->SetOrientation(900);
    source->SetQuality(fqClearType);
    // Set after the height, which is still expected to be -17 below: a new resolution must not
    // rescale a height already given.
    source->SetPixelsPerInch(120);
    TFont font;
    font.Assign(source);
    EXPECT_EQ(font.Name(), u"Courier New");
    EXPECT_EQ(font.Height(), -17);
    EXPECT_EQ(font.Style(), (TFontStyles{fsBold, fsUnderline}));
    EXPECT_EQ(font.Color(), clRed);
    EXPECT_EQ(font.Charset(), 204);
    EXPECT_EQ(font.Pitch(), fpFixed);
    EXPECT_EQ(font.Orientation(), 900);
    EXPECT_EQ(font.Quality(), fqClearType);
    EXPECT_EQ(font.PixelsPerInch(), 120);
  }
  TBrush brush;
  EXPECT_THROW(TFont().Assign(&brush), EConvertError);
  EXPECT_THROW(TFont().Assign(nullptr), EConvertError);
}

// Face names match without regard to case, a family that is itself one of the free ones maps to
// itself, and an empty or unknown name falls back to DejaVu Sans.
TEST(FontMapping, WindowsFaceNamesMapToTheFixedFreeFamilies) {
  struct Case {
    String face, family;
  } cases[] = {
      {u"Arial", u"Liberation Sans"},          {u"Times New Roman", u"Liberation Serif"},
      {u"Courier New", u"Liberation Mono"},    {u"COURIER NEW", u"Liberation Mono"},
      {u"Tahoma", u"DejaVu Sans"},             {u"Verdana", u"DejaVu Sans"},
      {u"MS Sans Serif", u"DejaVu Sans"},      {u"Segoe UI", u"DejaVu Sans"},
      {u"", u"DejaVu Sans"},                   {u"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF", u"DejaVu Sans"},
      {u"No Such Face 123", u"DejaVu Sans"},   {u"DejaVu Serif", u"DejaVu Serif"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MappedFontFamily(c.face), c.family) << StringToUtf8(c.face);
    // The family is asked of the face that was resolved, so this also fails when the mapped font
    // cannot be found on the machine.
    EXPECT_EQ(ResolveFontFace(c.face, FW_NORMAL, false)->Family(), c.family) << StringToUtf8(c.face);
  }
}

TEST(FontMapping, BoldAndItalicPickTheFamilysStyledFiles) {
  auto bold = ResolveFontFace(u"Arial", FW_BOLD, false);
  auto italic = ResolveFontFace(u"Arial", FW_NORMAL, true);
  auto regular = ResolveFontFace(u"Arial", FW_NORMAL, false);
  // These flags are FreeType's, read from the opened face, so they tell which style was really
  // found and not which was asked for.
  EXPECT_TRUE(bold->Face()->style_flags & FT_STYLE_FLAG_BOLD);
  EXPECT_FALSE(bold->Face()->style_flags & FT_STYLE_FLAG_ITALIC);
  EXPECT_TRUE(italic->Face()->style_flags & FT_STYLE_FLAG_ITALIC);
  EXPECT_EQ(regular->Face()->style_flags & (FT_STYLE_FLAG_BOLD | FT_STYLE_FLAG_ITALIC), 0);
}

TEST(TextMetrics, HeightsComeFromTheMappedFontsWindowsMetrics) {
  TestSurface s(10, 10);
  struct Case {
    String face;
    // Ascent and descent are scaled by the em and rounded one by one. For Arial at -16 the em is
    // 16: 1854 * 16 / 2048 = 14.5 gives 14, 434 * 16 / 2048 = 3.4 gives 3, so the height is 17 and
    // the leading 17 - 16 = 1. At +20 the cell is 20 high, the em is 20 * 2048 / 2288 = 17.9, so
    // 18, and the leading is 20 - 18 = 2.
    int32_t height, tmHeight, ascent, descent, internalLeading;
  } cases[] = {
      // Liberation Sans: 2048 units, ascent 1854, descent 434.
      {u"Arial", -16, 17, 14, 3, 1},
      {u"Arial", 20, 20, 16, 4, 2},
      // Liberation Mono: ascent 1705, descent 615.
      {u"Courier New", -16, 18, 13, 5, 2},
      // DejaVu Sans: ascent 1901, descent 483.
      {u"Tahoma", -11, 13, 10, 3, 2},
  };
  for (const Case& c : cases) {
    SelectedFont font(s.DC, c.face, c.height);
    TEXTMETRICW tm;
    ASSERT_TRUE(GetTextMetrics(s.DC, &tm));
    EXPECT_EQ(tm.tmHeight, c.tmHeight) << c.height;
    EXPECT_EQ(tm.tmAscent, c.ascent) << c.height;
    EXPECT_EQ(tm.tmDescent, c.descent) << c.height;
    EXPECT_EQ(tm.tmInternalLeading, c.internalLeading) << c.height;
  }
}

TEST(TextMetrics, AVeryWideFontIsNarrowedToTheLargestSizeTheFontEngineTakes) {
  // 4,000 pixels high and 200,000 pixels average character width: the
  // widened em would pass what FreeType accepts, so it is held at 16,384.
  TestSurface s(20, 12);
  // Built by hand because SelectedFont has no parameter for the width.
  LOGFONTW log;
  log.lfHeight = -4000, log.lfWidth = 200000;
  SetFaceName(log, u"Arial");
  HFONT font = CreateFontIndirect(log);
  HGDIOBJ old = SelectObject(s.DC, font);
  TEXTMETRICW tm;
  ASSERT_TRUE(GetTextMetrics(s.DC, &tm));
  // The bounds are loose on purpose of range: the average width must stay large, yet may not pass
  // the 16,384 at which the em is held.
  EXPECT_GT(tm.tmAveCharWidth, 4000 / 4);
  EXPECT_LE(tm.tmAveCharWidth, 16384);
  // Drawing must succeed at this size too, though just a fragment of the text can land on a
  // surface of 20 by 12 pixels.
  EXPECT_TRUE(TextOut(s.DC, -3, -5, u"Wide"));
  SelectObject(s.DC, old);
  DeleteObject(font);
}

TEST(TextMetrics, ExtentsAddCharacterWidthsAndTheCharacterExtra) {
  TestSurface s(10, 10);
  SelectedFont font(s.DC, u"Arial", -16);
  int32_t widths[3];
  // The range includes both ends, so 'W' to 'Y' fills all three entries.
  ASSERT_TRUE(GetCharWidth32(s.DC, 'W', 'Y', widths));
  EXPECT_EQ(Extent(s.DC, u"W").cx, widths[0]);
  EXPECT_EQ(Extent(s.DC, u"WXY").cx, widths[0] + widths[1] + widths[2]);
  EXPECT_GT(Extent(s.DC, u"W").cx, Extent(s.DC, u"i").cx);
  EXPECT_EQ(Extent(s.DC, u"").cx, 0);
  // An empty string has no width but still the height of a line, 14 + 3 = 17 for this font.
  EXPECT_EQ(Extent(s.DC, u"").cy, 17);
  // The extra is added after each character, the last one included: 3 * 2 = 6.
  SetTextCharacterExtra(s.DC, 2);
  EXPECT_EQ(Extent(s.DC, u"WXY").cx, widths[0] + widths[1] + widths[2] + 6);
}

TEST(TextMetrics, MonospacedFaceHasOneAdvanceAndAbcWidthsAddUp) {
  TestSurface s(10, 10);
  SelectedFont font(s.DC, u"Courier New", -16);
  EXPECT_EQ(Extent(s.DC, u"iii").cx, Extent(s.DC, u"WWW").cx);
  TEXTMETRICW tm;
  GetTextMetrics(s.DC, &tm);
  EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);  // set means variable pitch
  EXPECT_EQ(Extent(s.DC, u"W").cx, tm.tmAveCharWidth);
  ABC abc;
  ASSERT_TRUE(GetCharABCWidths(s.DC, 'W', 'W', &abc));
  // abcB is unsigned while abcA and abcC may be negative, so the cast keeps the sum in signed
  // arithmetic. The three parts together make up the advance.
  EXPECT_EQ(abc.abcA + int32_t(abc.abcB) + abc.abcC, Extent(s.DC, u"W").cx);
  OUTLINETEXTMETRICW otm;
  ASSERT_EQ(GetOutlineTextMetrics(s.DC, sizeof otm, &otm), sizeof otm);
  EXPECT_EQ(otm.otmEMSquare, 2048u);
  EXPECT_GT(otm.otmsUnderscoreSize, 0);
}

TEST(TextMetrics, LogicalUnitsScaleWithTheMappingMode) {
  TestSurface s(10, 10);
  SelectedFont font(s.DC, u"Arial", -32);
  TSize device = Extent(s.DC, u"Hello");
  // The mode comes first, since the fixed mapping modes ignore calls that set extents. Two window
  // units to one viewport unit then make a pixel two logical units. The font stays selected
  // throughout, so its pixel size has to follow the new mapping.
  SetMapMode(s.DC, MM_ANISOTROPIC);
  SetWindowExtEx(s.DC, 2, 2, nullptr);
  SetViewportExtEx(s.DC, 1, 1, nullptr);
  // A 32-unit font is 16 pixels now; its extent is answered in logical units again.
  TSize logical = Extent(s.DC, u"Hello");
  EXPECT_NEAR(logical.cx, device.cx, 4);
  // The slack covers rounding at half the size. At 32 pixels the height is 29 + 7 = 36; at 16
  // pixels it is 14 + 3 = 17, which doubled gives 34.
  EXPECT_NEAR(logical.cy, device.cy, 2);
}

TEST(TextOut, AlignmentPlacesTheTextCellAroundTheReferencePoint) {
  struct Case {
    uint32_t align;
    // The negative values are codes, decoded in the loop: -1 takes off the full width or height,
    // -2 half the width, and -3 the ascent.
    int32_t left, top;  // expected cell corner relative to the reference point, in text units
  } cases[] = {{TA_LEFT | TA_TOP, 0, 0}, {TA_RIGHT | TA_TOP, -1, 0}, {TA_LEFT | TA_BOTTOM, 0, -1},
               {TA_CENTER | TA_BASELINE, -2, -3}};
  for (const Case& c : cases) {
    TestSurface s(120, 60);
    SelectedFont font(s.DC, u"Arial", -16);
    TSize size = Extent(s.DC, u"Wg");
    TEXTMETRICW tm;
    GetTextMetrics(s.DC, &tm);
    // An opaque background paints the whole cell, so the ink box gives the cell's corners and not
    // the outline of the letters.
    SetBkColor(s.DC, kRed);
    SetBkMode(s.DC, OPAQUE);
    SetTextAlign(s.DC, c.align);
    ASSERT_TRUE(TextOut(s.DC, 60, 30, u"Wg"));
    int32_t left = c.left == -1 ? 60 - size.cx : c.left == -2 ? 60 - size.cx / 2 : 60;
    int32_t top = c.top == -1 ? 30 - tm.tmHeight : c.top == -3 ? 30 - tm.tmAscent : 30;
    EXPECT_EQ(InkBox(s), (TRect{left, top, left + size.cx, top + tm.tmHeight})) << c.align;
  }
}

TEST(TextOut, TransparentTextLeavesTheBackgroundAndUpdatesTheCurrentPosition) {
  TestSurface s(120, 40);
  SelectedFont font(s.DC, u"Arial", -16);
  SetBkMode(s.DC, TRANSPARENT);
  SetTextColor(s.DC, kBlue);
  // With this flag the text starts at the current position and the coordinates given to TextOut
  // are ignored, which is why the calls below can pass 0, 0.
  SetTextAlign(s.DC, TA_UPDATECP);
  MoveToEx(s.DC, 5, 5, nullptr);
  TextOut(s.DC, 0, 0, u"ab");
  TPoint p;
  GetCurrentPositionEx(s.DC, &p);
  // Drawing moves the position right by the measured width and leaves y as it was.
  EXPECT_EQ(p, (TPoint{5 + Extent(s.DC, u"ab").cx, 5}));
  TRect ink = InkBox(s);
  EXPECT_GE(ink.Left, 5);
  EXPECT_GT(s.Count(kBlue), 10);
  EXPECT_EQ(s.Count(kRed), 0);
  // The second call continues where the first ended.
  TextOut(s.DC, 0, 0, u"ab");
  EXPECT_GT(InkBox(s).Right, ink.Right + 5);
}

TEST(ExtTextOut, OpaqueAndClippedRectangles) {
  TestSurface s(100, 40);
  SelectedFont font(s.DC, u"Arial", -16);
  SetBkMode(s.DC, TRANSPARENT);
  SetBkColor(s.DC, kRed);
  TRect r{10, 5, 30, 25};
  // The rectangle is filled although the background mode is transparent, because ETO_OPAQUE asks
  // for the fill itself. Six W's are far wider than its 20 pixels, so an ink box equal to the
  // rectangle shows both that the fill reaches its edges and that the text is cut there.
  ASSERT_TRUE(ExtTextOut(s.DC, 10, 5, ETO_OPAQUE | ETO_CLIPPED, &r, u"WWWWWW", 6, nullptr));
  EXPECT_EQ(InkBox(s), r);
  // Inside: the rectangle filled red, text in black over it.
  EXPECT_GT(s.Count(kRed), 100);
  EXPECT_GT(s.Count(kBlack), 20);
}

TEST(ExtTextOut, SpacingArrayPlacesEachCharacter) {
  TestSurface s(120, 30);
  SelectedFont font(s.DC, u"Arial", -16);
  SetBkMode(s.DC, TRANSPARENT);
  // Each entry is the distance from one character's origin to the next, used in place of the
  // font's own advance.
  const int32_t dx[] = {50, 10};
  ExtTextOut(s.DC, 5, 5, 0, nullptr, u"ll", 2, dx);
  std::string row = s.RowMask(10, kBlack);
  // Two strokes 50 pixels apart.
  size_t first = row.find('#');
  ASSERT_NE(first, std::string::npos);
  // Skips to the end of the first stroke before looking for the second. Both letters are the same,
  // so their left edges lie as far apart as their origins.
  size_t second = row.find('#', row.find('.', first));
  EXPECT_EQ(second - first, 50u);
}

TEST(TextOut, RotatedTextTurnsAboutTheReferencePoint) {
  struct Case {
    int32_t escapement;
    bool up;  // the text runs up from the reference point, else down
  } cases[] = {{900, true}, {-900, false}, {2700, false}};
  // The unrotated size, taken on a surface of its own; a quarter turn swaps its width and height
  // in the checks below.
  TSize flat;
  {
    TestSurface s(10, 10);
    SelectedFont font(s.DC, u"Arial", -16);
    flat = Extent(s.DC, u"WWWW");
  }
  for (const Case& c : cases) {
    TestSurface s(100, 200);
    SelectedFont font(s.DC, u"Arial", -16, c.escapement);
    SetBkColor(s.DC, kRed);
    SetBkMode(s.DC, OPAQUE);
    TextOut(s.DC, 50, 100, u"WWWW");
    TRect box = InkBox(s);
    EXPECT_EQ(box.Height(), flat.cx) << c.escapement;
    EXPECT_EQ(box.Width(), flat.cy) << c.escapement;
    if (c.up) {
      EXPECT_EQ(box.Bottom, 100);
      EXPECT_EQ(box.Left, 50);  // the cell's top edge lies on the reference point
    } else {
      // Turned clockwise, the cell hangs down from the reference point and its top edge faces
      // right, so the box ends at x = 50, which is exclusive.
      EXPECT_EQ(box.Top, 100);
      EXPECT_EQ(box.Right, 50);
    }
  }
}

TEST(TextOut, TextGoesIntoAnOpenPath) {
  TestSurface s(60, 40);
  SelectedFont font(s.DC, u"Arial", -30);
  BeginPath(s.DC);
  TextOut(s.DC, 5, 2, u"O");
  EndPath(s.DC);
  EXPECT_EQ(s.Count(kBlack), 0);  // nothing drawn while recording
  HBRUSH brush = CreateSolidBrush(kBlue);
  HGDIOBJ old = SelectObject(s.DC, brush);
  // Fills the recorded outline with the selected brush, so blue pixels prove that the text's shape
  // went into the path.
  ASSERT_TRUE(FillPath(s.DC));
  SelectObject(s.DC, old);
  DeleteObject(brush);
  EXPECT_GT(s.Count(kBlue), 50);
  // The counter of the "O" stays empty (alternate filling).
  TRect box = InkBox(s);
  EXPECT_EQ(s.At((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2), kWhite);
}

TEST(TextOut, QualityChoosesGreyLevelsOrWholePixels) {
  for (uint8_t quality : {NONANTIALIASED_QUALITY, ANTIALIASED_QUALITY}) {
    TestSurface s(80, 40);
    LOGFONTW log;
    log.lfHeight = -20, log.lfQuality = quality;
    SetFaceName(log, u"Arial");
    HFONT f = CreateFontIndirect(log);
    HGDIOBJ old = SelectObject(s.DC, f);
    SetBkMode(s.DC, TRANSPARENT);
    TextOut(s.DC, 2, 2, u"Sa");
    // Pixels that are neither pure white nor pure black are the blended edges, which exist just
    // when the text is smoothed.
    int32_t grey = s.Bitmap->Width() * s.Bitmap->Height() - s.Count(kWhite) - s.Count(kBlack);
    if (quality == NONANTIALIASED_QUALITY)
      EXPECT_EQ(grey, 0);
    else
      EXPECT_GT(grey, 0);
    SelectObject(s.DC, old);
    DeleteObject(f);
  }
}

// Gives each test a surface with a monospaced font, so expected widths can be written as a number
// of characters times charWidth. The surface must stay declared before the font: members are built
// in that order, the font needs the DC, and destruction runs the other way.
class DrawTextTest : public ::testing::Test {
 protected:
  DrawTextTest() : font(s.DC, u"Courier New", -16) {
    TEXTMETRICW tm;
    GetTextMetrics(s.DC, &tm);
    charWidth = tm.tmAveCharWidth;
    lineHeight = tm.tmHeight;
    SetBkMode(s.DC, TRANSPARENT);
  }
  // The width DrawText measures for text in a box of the given number of characters.
  int32_t CalcWidth(const String& text, int32_t boxChars, uint32_t format) {
    TRect r{0, 0, boxChars * charWidth, 100};
    // With DT_CALCRECT nothing is drawn; the size of the laid-out text is written back into the
    // rectangle, whose width served as the limit.
    DrawText(s.DC, text, &r, format | DT_CALCRECT);
    return r.Width();
  }
  TestSurface s{300, 200};
  SelectedFont font;
  int32_t charWidth = 0, lineHeight = 0;
};

TEST_F(DrawTextTest, EllipsesShortenTheLineToTheBox) {
  struct Case {
    String text;
    uint32_t format;
    // DT_END_ELLIPSIS may cut inside a word: 7 letters and 3 dots fill the 10. DT_WORD_ELLIPSIS
    // drops whole words: "abc defgh..." would need 12, so "abc..." with 6 is left.
    // DT_PATH_ELLIPSIS keeps the part from the last slash on: 2 + 3 + 9 = 14.
    int32_t boxChars, chars;  // box width and characters left, ellipsis included
  } cases[] = {
      {u"abcdefghijklmnop", DT_END_ELLIPSIS, 10, 10},      // "abcdefg..."
      {u"abc defgh ijklmnop", DT_WORD_ELLIPSIS, 10, 6},    // "abc..."
      {u"/usr/share/file.txt", DT_PATH_ELLIPSIS, 14, 14},  // "/u.../file.txt"
      {u"short", DT_END_ELLIPSIS, 10, 5},                  // fits: unchanged
  };
  for (const Case& c : cases)
    EXPECT_EQ(CalcWidth(c.text, c.boxChars, c.format | DT_SINGLELINE), c.chars * charWidth) << StringToUtf8(c.text);
}

TEST_F(DrawTextTest, WordBreakWrapsAtBlanksAndKeepsLongWordsWhole) {
  TRect r{0, 0, 8 * charWidth, 100};
  // The blank at which the line breaks is not counted, so the first line is 7 wide and not 8.
  EXPECT_EQ(DrawText(s.DC, u"aaa bbb ccc", &r, DT_WORDBREAK | DT_CALCRECT), 2 * lineHeight);
  EXPECT_EQ(r.Width(), 7 * charWidth);  // "aaa bbb" / "ccc"
  // Set anew before each call, because DT_CALCRECT has overwritten the rectangle with its answer.
  r = {0, 0, 4 * charWidth, 100};
  // A word of 10 characters in a box of 4 is not split; the calculated rectangle grows to hold it.
  EXPECT_EQ(DrawText(s.DC, u"abcdefghij x", &r, DT_WORDBREAK | DT_CALCRECT), 2 * lineHeight);
  EXPECT_EQ(r.Width(), 10 * charWidth);
  r = {0, 0, 40 * charWidth, 100};
  // A CR LF pair ends one line, and so does a lone CR or a lone LF, which makes four lines.
  EXPECT_EQ(DrawText(s.DC, u"one\r\ntwo\rthree\nfour", &r, DT_CALCRECT), 4 * lineHeight);
  r = {0, 0, 40 * charWidth, 100};
  EXPECT_EQ(DrawText(s.DC, u"one\r\ntwo", &r, DT_CALCRECT | DT_SINGLELINE), lineHeight);
}

TEST_F(DrawTextTest, PrefixesAndTabs) {
  EXPECT_EQ(CalcWidth(u"&File", 40, DT_SINGLELINE), 4 * charWidth);
  // A doubled ampersand stands for one visible ampersand, a single one is dropped and marks the
  // next character.
  EXPECT_EQ(CalcWidth(u"A&&B", 40, DT_SINGLELINE), 3 * charWidth);
  EXPECT_EQ(CalcWidth(u"&File", 40, DT_SINGLELINE | DT_NOPREFIX), 5 * charWidth);
  // Tab stops are 8 characters apart by default, so "b" stands in column 8 and the line is 9 wide.
  EXPECT_EQ(CalcWidth(u"a\tb", 40, DT_SINGLELINE | DT_EXPANDTABS), 9 * charWidth);
  // The tab size sits in the bits of other flags, so it is seen in drawing only.
  SetBkColor(s.DC, kRed);
  SetBkMode(s.DC, OPAQUE);
  TRect r{0, 0, 200, 40};
  // 4 << 8 has the same value as DT_CALCRECT. Together with DT_TABSTOP it must be read as a tab
  // size of 4 and the text must still be drawn: "b" lands in column 4, and the line is 5
  // characters wide.
  DrawText(s.DC, u"a\tb", &r, DT_SINGLELINE | DT_EXPANDTABS | DT_TABSTOP | (4 << 8));
  EXPECT_EQ(InkBox(s), (TRect{0, 0, 5 * charWidth, lineHeight}));
}

TEST_F(DrawTextTest, PrefixUnderlinesTheMarkedCharacterUnlessHidden) {
  TEXTMETRICW tm;
  GetTextMetrics(s.DC, &tm);
  TRect r{0, 0, 200, 40};
  DrawText(s.DC, u"a&bc", &r, DT_SINGLELINE);
  // The row lies just below the baseline, where "a", "b" and "c" have no ink, so anything black
  // there is the underline.
  int32_t underlineRow = tm.tmAscent + 1;
  EXPECT_EQ(s.RowMask(underlineRow, kBlack, 0, 3 * charWidth),
            std::string(charWidth, '.') + std::string(charWidth, '#') + std::string(charWidth, '.'));
  TestSurface hidden(300, 200);
  SelectedFont font2(hidden.DC, u"Courier New", -16);
  SetBkMode(hidden.DC, TRANSPARENT);
  DrawText(hidden.DC, u"a&bc", &r, DT_SINGLELINE | DT_HIDEPREFIX);
  // Looks for a black run as wide as the character, which is what an underline would leave in this
  // row.
  EXPECT_EQ(hidden.RowMask(underlineRow, kBlack, charWidth, 2 * charWidth).find(std::string(charWidth, '#')),
            std::string::npos);
}

TEST_F(DrawTextTest, AlignmentInTheRectangle) {
  struct Case {
    uint32_t format;
    int32_t left, top;
  };
  TRect box{10, 10, 210, 110};
  int32_t w = 3 * charWidth;
  Case cases[] = {{DT_SINGLELINE, 10, 10},
                  {DT_SINGLELINE | DT_RIGHT, 210 - w, 10},
                  {DT_SINGLELINE | DT_CENTER | DT_VCENTER, 10 + (200 - w) / 2, 10 + (100 - lineHeight) / 2},
                  {DT_SINGLELINE | DT_BOTTOM, 10, 110 - lineHeight}};
  for (const Case& c : cases) {
    TestSurface t(300, 200);
    SelectedFont f(t.DC, u"Courier New", -16);
    SetBkColor(t.DC, kRed);
    SetBkMode(t.DC, OPAQUE);
    TRect r = box;
    int32_t answer = DrawText(t.DC, u"abc", &r, c.format);
    EXPECT_EQ(InkBox(t), (TRect{c.left, c.top, c.left + w, c.top + lineHeight})) << c.format;
    // For centred or bottom text the answer is the distance from the rectangle's top to the text's
    // bottom, otherwise the text's height. With lines of 18, bottom text starts at 92 and gives 92
    // + 18 - 10 = 100, centred text starts at 51 and gives 59.
    EXPECT_EQ(answer, (c.format & (DT_VCENTER | DT_BOTTOM)) ? c.top + lineHeight - 10 : lineHeight);
  }
}

// On a mapping whose y axis points up (printing in 0.1 mm) the text still
// runs down the device: each case lands on the pixels it lands on with the
// y axis pointing down, and the calculated rectangle reaches downward.
TEST_F(DrawTextTest, AnUpwardYAxisLaysTheTextOutDownTheDevice) {
  const struct Case {
    const char16_t* text;
    uint32_t format;
  } cases[] = {{u"abc", DT_SINGLELINE},
               {u"abc", DT_SINGLELINE | DT_VCENTER},
               {u"abc", DT_SINGLELINE | DT_BOTTOM},
               {u"aaa bbb ccc ddd", DT_WORDBREAK | DT_EDITCONTROL},
               {u"one\ntwo\nthree", 0}};
  const TRect down{10, 10, 90, 110};
  for (const Case& c : cases) {
    TestSurface plain(300, 200), upward(300, 200);
    SelectedFont f(plain.DC, u"Courier New", -16), g(upward.DC, u"Courier New", -16);
    SetMapMode(upward.DC, MM_ANISOTROPIC);
    SetWindowExtEx(upward.DC, 1, 1, nullptr);
    // The negative extent makes device y the negative of logical y, so the pixel rows stay
    // comparable with the plain surface.
    SetViewportExtEx(upward.DC, 1, -1, nullptr);
    for (HDC dc : {plain.DC, upward.DC}) {
      SetBkColor(dc, kRed);
      SetBkMode(dc, OPAQUE);
    }
    // The second rectangle is the first with its y values negated: top -10 and bottom -110 cover
    // device rows 10 to 110.
    TRect r = down, u{down.Left, -down.Top, down.Right, -down.Bottom};
    const int32_t answer = DrawText(plain.DC, c.text, &r, c.format);
    EXPECT_EQ(DrawText(upward.DC, c.text, &u, c.format), answer) << StringToUtf8(c.text) << " " << c.format;
    EXPECT_EQ(InkBox(upward), InkBox(plain)) << StringToUtf8(c.text) << " " << c.format;
    r = down, u = {down.Left, -down.Top, down.Right, -down.Bottom};
    DrawText(plain.DC, c.text, &r, c.format | DT_CALCRECT);
    DrawText(upward.DC, c.text, &u, c.format | DT_CALCRECT);
    // The calculated bottom lies below the top on the device, which on this mapping means a
    // smaller logical value.
    EXPECT_EQ(u.Bottom, -r.Bottom) << StringToUtf8(c.text) << " " << c.format;
  }
}

TEST_F(DrawTextTest, ClippingAndEditControlLastLine) {
  SetBkColor(s.DC, kRed);
  SetBkMode(s.DC, OPAQUE);
  // Two characters wide and two and a half lines high: with lines of 18 that is 45, while the
  // three lines need 54. Both the long first line and the third line are therefore cut.
  TRect r{0, 0, 2 * charWidth, lineHeight * 5 / 2};
  DrawText(s.DC, u"abcdef\nx\ny", &r, 0);
  EXPECT_EQ(InkBox(s), r);  // clipped to the rectangle
  TestSurface t(300, 200);
  SelectedFont f(t.DC, u"Courier New", -16);
  SetBkColor(t.DC, kRed);
  SetBkMode(t.DC, OPAQUE);
  DrawText(t.DC, u"abcdef\nx\ny", &r, DT_EDITCONTROL);
  EXPECT_EQ(InkBox(t).Bottom, 2 * lineHeight);  // the half-visible third line is left out
  TestSurface u(300, 200);
  SelectedFont g(u.DC, u"Courier New", -16);
  SetBkColor(u.DC, kRed);
  SetBkMode(u.DC, OPAQUE);
  // Without clipping the line runs past the two-character rectangle to its full six.
  DrawText(u.DC, u"abcdef", &r, DT_NOCLIP);
  EXPECT_EQ(InkBox(u).Right, 6 * charWidth);
}

TEST(MemoryFonts, RegisteredFromBytesAndRemovedByHandle) {
  std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", std::ios::binary);
  // The extra parentheses around the first argument keep this from being parsed as the declaration
  // of a function.
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  // Starts at a value no call here would give, so the check for 0 shows that the failing call
  // writes the count too.
  uint32_t count = 99;
  EXPECT_EQ(AddFontMemResourceEx("not a font", 10, nullptr, &count), nullptr);
  EXPECT_EQ(count, 0u);
  HANDLE handle = AddFontMemResourceEx(bytes.data(), uint32_t(bytes.size()), nullptr, &count);
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(count, 1u);
  auto face = ResolveFontFace(u"DejaVu Sans Mono", FW_NORMAL, false);
  EXPECT_EQ(face->Family(), u"DejaVu Sans Mono");
  EXPECT_EQ(RemoveFontMemResourceEx(handle), TRUE);
  // A handle is good for one removal; the second call finds nothing to remove.
  EXPECT_EQ(RemoveFontMemResourceEx(handle), FALSE);
  // The face made from the bytes stays usable while someone holds it.
  EXPECT_NE(face->GlyphIndex(U'A'), 0u);
}

TEST(CanvasText, FontSizeAndHeightAndHandle) {
  TFont font;
  EXPECT_EQ(font.Name(), u"Tahoma");
  EXPECT_EQ(font.Height(), -11);
  // The numbers follow from 96 pixels and 72 points to the inch: 11 * 72 / 96 = 8.25 gives 8, 10 *
  // 96 / 72 = 13.3 gives 13, and 16 pixels are exactly 12 points.
  EXPECT_EQ(font.Size(), 8);
  font.SetSize(10);
  EXPECT_EQ(font.Height(), -13);
  LOGFONTW log;
  log.lfHeight = -16, log.lfWeight = FW_BOLD, log.lfItalic = 1;
  SetFaceName(log, u"Arial");
  font.SetHandle(CreateFontIndirect(log));
  EXPECT_EQ(font.Name(), u"Arial");
  EXPECT_EQ(font.Size(), 12);
  EXPECT_TRUE(font.Style().Contains(fsBold));
  EXPECT_TRUE(font.Style().Contains(fsItalic));
  EXPECT_FALSE(font.Style().Contains(fsUnderline));
}

TEST(CanvasText, TextOutTextRectAndExtents) {
  TestSurface s(200, 60);
  TCanvas canvas;
  canvas.SetHandle(s.DC);
  canvas.Font()->SetName(u"Arial");
  canvas.Font()->SetHeight(-16);
  canvas.Font()->SetColor(clBlue);
  EXPECT_EQ(canvas.TextHeight(u"Wj"), 17);
  int32_t width = canvas.TextWidth(u"Hello");
  EXPECT_EQ(canvas.TextExtent(u"Hello"), (TSize{width, 17}));
  // A clear brush leaves the background alone, so what is drawn is the text itself.
  canvas.Brush()->SetStyle(bsClear);
  canvas.TextOut(10, 5, u"Hello");
  // The pen moves to the end of the text and stays at its top.
  EXPECT_EQ(canvas.PenPos(), (TPoint{10 + width, 5}));
  EXPECT_GT(s.Count(kBlue), 20);
  EXPECT_GE(InkBox(s).Left, 10);
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(clRed);
  TRect r{100, 30, 140, 50};
  canvas.TextRect(r, 100, 30, u"WWWWWWWW");
  // A solid brush fills the rectangle. Right and Bottom are exclusive, so (139, 49) is its last
  // pixel and column 140 stays white although the text is too long to fit.
  EXPECT_EQ(s.At(139, 49), kRed);
  EXPECT_EQ(s.At(140, 40), kWhite);
  // Detaches the canvas from the DC, which belongs to the surface.
  canvas.SetHandle(nullptr);
}

}  // namespace

namespace {

TEST(FontPitchTest, AFixedPitchRequestWithoutAKnownFaceGetsAMonospacedFace) {
  struct {
    const char16_t* Face;
    uint32_t PitchAndFamily;
    // The pitch or family hint decides just when the face is empty or unknown. A known face wins,
    // so Arial stays proportional even with FIXED_PITCH.
    bool Fixed;
  } cases[] = {{u"", FIXED_PITCH, true},          {u"No Such Face", FF_MODERN, true},
               {u"", VARIABLE_PITCH, false},      {u"Arial", FIXED_PITCH, false},
               {u"No Such Face", FF_SWISS, false}};
  for (const auto& c : cases) {
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, c.PitchAndFamily, c.Face);
    HGDIOBJ old = SelectObject(dc, font);
    TSize narrow, wide;
    GetTextExtentPoint32(dc, u"i", &narrow);
    GetTextExtentPoint32(dc, u"M", &wide);
    // A narrow and a wide letter have the same extent in a monospaced face and differ in the
    // others.
    EXPECT_EQ(narrow.cx == wide.cx, c.Fixed) << StringToUtf8(c.Face) << " " << c.PitchAndFamily;
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
  }
}

}  // namespace

TEST(BiDiText, DisplayOrderFollowsTheBidirectionalAlgorithm) {
  struct Case {
    const char* name;
    String text;
    bool rightToLeft;
    String shown;
    // For each unit shown, its index in the source text. "abc." read right to left is shown as
    // ".abc", so the first entry is 3. In the bracket case the text looks unchanged, but {2, 1, 0}
    // tells that the closing bracket came first and was mirrored.
    std::vector<uint32_t> logical;
  };
  const Case cases[] = {
      {"latin, left to right", u"abc.", false, u"abc.", {0, 1, 2, 3}},
      {"latin read right to left: the stop goes first", u"abc.", true, u".abc", {3, 0, 1, 2}},
      {"hebrew in a left-to-right line runs backwards",
       u"x \u05D0\u05D1\u05D2",
       false,
       u"x \u05D2\u05D1\u05D0",
       {0, 1, 4, 3, 2}},
      {"brackets around hebrew are mirrored", u"(\u05D0)", true, u"(\u05D0)", {2, 1, 0}},
      {"a surrogate pair keeps its two units together",
       u"\U0001F600\u05D0\u05D1",
       false,
       u"\U0001F600\u05D1\u05D0",
       {0, 1, 3, 2}},
  };
  for (const Case& c : cases) {
    TVisualText visual = VisualOrder(c.text.data(), uint32_t(c.text.size()), c.rightToLeft);
    EXPECT_EQ(visual.Text, c.shown) << c.name;
    EXPECT_EQ(visual.Logical, c.logical) << c.name;
  }
}

TEST_F(DrawTextTest, RightToLeftReadingShowsTheLineInItsDisplayOrder) {
  // Reads one line's height of rows as text, so bands at different heights can be compared.
  auto rowsAt = [&](int32_t top) {
    std::string rows;
    for (int32_t y = top; y < top + lineHeight; ++y) rows += s.RowMask(y, kBlack, 0, 100) + "\n";
    return rows;
  };
  // The bands start 50 rows apart, more than a line's height, so the three drawings cannot touch
  // each other.
  TRect rtl{0, 0, 100, 40}, shown{0, 50, 100, 90}, plain{0, 100, 100, 140};
  DrawText(s.DC, u"abc.", &rtl, DT_SINGLELINE | DT_RTLREADING);
  DrawText(s.DC, u".abc", &shown, DT_SINGLELINE);
  DrawText(s.DC, u"abc.", &plain, DT_SINGLELINE);
  EXPECT_EQ(rowsAt(0), rowsAt(50));
  // Guards the check above: if both orders gave the same pixels, their equality would prove
  // nothing.
  EXPECT_NE(rowsAt(0), rowsAt(100));
}

namespace {

// The glyphs the DC's font has for code points (for Arabic, the presentation
// forms name the joining forms and ligatures the font's shaping gives).
std::vector<uint32_t> FontGlyphs(HDC dc, const std::u32string& codes) {
  auto font = DCFont(*dc);
  std::vector<uint32_t> glyphs;
  for (char32_t code : codes) glyphs.push_back(font->Face().GlyphIndex(code));
  return glyphs;
}

std::vector<uint32_t> ShapedGlyphs(HDC dc, const String& text, TGlyphOrder order) {
  std::vector<uint32_t> glyphs;
  // Glyphs is a data member of the returned temporary, so the loop keeps the whole result alive. A
  // getter returning a reference into it would not have that effect before C++23.
  for (const TShapedGlyph& g : ShapeLine(*DCFont(*dc), text.data(), uint32_t(text.size()), order).Glyphs)
    glyphs.push_back(g.Glyph);
  return glyphs;
}

// Every pixel of the surface, one string.
std::string Pixels(const TestSurface& s) {
  std::string out;
  // The mask tells white from not white, so two surfaces give the same string when ink covers the
  // same pixels.
  for (int32_t y = 0; y < s.Bitmap->Height(); ++y) out += s.RowMask(y, kWhite) + "\n";
  return out;
}

// The glyphs drawn one after another at their own advances.
void DrawGlyphs(HDC dc, int32_t x, int32_t y, const std::vector<uint32_t>& glyphs) {
  // ETO_GLYPH_INDEX takes 16-bit glyph numbers in place of characters, so the values are narrowed,
  // and the call draws these glyphs without choosing others.
  std::u16string units(glyphs.begin(), glyphs.end());
  ExtTextOut(dc, x, y, ETO_GLYPH_INDEX, nullptr, units.data(), uint32_t(units.size()), nullptr);
}

// How far drawing the text moves the current position.
int32_t DrawnWidth(HDC dc, const String& text, uint32_t options) {
  SetTextAlign(dc, TA_UPDATECP);
  MoveToEx(dc, 0, 0, nullptr);
  ExtTextOut(dc, 0, 0, options, nullptr, text.data(), uint32_t(text.size()), nullptr);
  TPoint end;
  GetCurrentPositionEx(dc, &end);
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  return end.x;
}

const String kSalam = u"\u0633\u0644\u0627\u0645";  // seen, lam, alef, meem

}  // namespace

TEST(ShapedText, ArabicLettersJoinAndLamAlefBecomesOneLigature) {
  TestSurface drawn(120, 40), expected(120, 40);
  SelectedFont font(drawn.DC, u"Tahoma", -24), sameFont(expected.DC, u"Tahoma", -24);
  // From the left: meem in its own form (alef never joins the letter after it), the
  // final lam-alef ligature, the initial seen.
  const std::vector<uint32_t> glyphs = FontGlyphs(drawn.DC, U"\u0645\uFEFC\uFEB3");
  // Missing glyphs would be 0 on both sides and could match, so the test stops here if the font
  // lacks one.
  ASSERT_EQ(std::count(glyphs.begin(), glyphs.end(), 0u), 0) << "the font covers Arabic";
  EXPECT_EQ(ShapedGlyphs(drawn.DC, kSalam, TGlyphOrder::RightToLeft), glyphs);

  ExtTextOut(drawn.DC, 10, 5, ETO_RTLREADING, nullptr, kSalam.data(), uint32_t(kSalam.size()), nullptr);
  DrawGlyphs(expected.DC, 10, 5, glyphs);
  // Makes sure that something was drawn, since two blank surfaces would also be equal.
  EXPECT_NE(drawn.Count(kWhite), 120 * 40);
  EXPECT_EQ(Pixels(drawn), Pixels(expected));

  // Measured as drawn: the ligature is one advance, shared by its two letters.
  auto sized = DCFont(*drawn.DC);
  int32_t joined = 0;
  for (uint32_t glyph : glyphs) joined += sized->Advance(glyph);
  EXPECT_EQ(Extent(drawn.DC, kSalam).cx, joined);
  EXPECT_EQ(DrawnWidth(drawn.DC, kSalam, ETO_RTLREADING), joined);
  int32_t ends[4], fit = 0;
  TSize size;
  // The ends are running widths in the order of the text, while glyphs is in display order: seen
  // is glyphs[2], the ligature for lam and alef is glyphs[1], and meem is glyphs[0]. A limit one
  // pixel short of the whole leaves out meem, so 3 characters fit.
  ASSERT_TRUE(GetTextExtentExPoint(drawn.DC, kSalam.data(), 4, joined - 1, &fit, ends, &size));
  EXPECT_EQ(ends[0], sized->Advance(glyphs[2]));
  EXPECT_EQ(ends[2] - ends[0], sized->Advance(glyphs[1]));
  EXPECT_EQ(ends[3], joined);
  EXPECT_EQ(fit, 3);
}

TEST(ShapedText, AMarkSitsOnItsLetterAndTakesNoWidth) {
  TestSurface withMark(80, 50), bare(80, 50);
  SelectedFont font(withMark.DC, u"Tahoma", -32), sameFont(bare.DC, u"Tahoma", -32);
  const String beh = u"\u0628", behKasra = u"\u0628\u0650";
  int32_t ends[2];
  TSize size;
  ASSERT_TRUE(GetTextExtentExPoint(withMark.DC, behKasra.data(), 2, 1000, nullptr, ends, &size));
  EXPECT_EQ(ends[0], Extent(bare.DC, beh).cx);
  // The mark has an entry of its own but adds no advance, so both characters end at the same
  // place.
  EXPECT_EQ(ends[1], ends[0]);

  ExtTextOut(withMark.DC, 20, 5, ETO_RTLREADING, nullptr, behKasra.data(), 2, nullptr);
  ExtTextOut(bare.DC, 20, 5, ETO_RTLREADING, nullptr, beh.data(), 1, nullptr);
  // The kasra hangs below the letter, within the letter's columns.
  const TRect letter = InkBox(bare), both = InkBox(withMark);
  EXPECT_GT(both.Bottom, letter.Bottom);
  EXPECT_GE(both.Left, letter.Left);
  EXPECT_LE(both.Right, letter.Right);
  EXPECT_EQ(DrawnWidth(withMark.DC, behKasra, ETO_RTLREADING), size.cx);
}

TEST(ShapedText, LatinKeepsItsOwnGlyphsAndWidthsPixelForPixel) {
  // Holds pairs that fonts often join or kern, such as "ffi", "fi", "AV" and "Ta". Here each
  // character must keep its own glyph and its full width.
  const String text = u"office AVA Ta fi";
  for (const char* face : {"Arial", "Tahoma", "Times New Roman"}) {
    TestSurface drawn(220, 30), expected(220, 30);
    SelectedFont font(drawn.DC, Utf8ToString(face), -16), sameFont(expected.DC, Utf8ToString(face), -16);
    // Widens unit by unit, which is right because the text has no surrogate pairs.
    std::vector<uint32_t> glyphs = FontGlyphs(drawn.DC, std::u32string(text.begin(), text.end()));
    EXPECT_EQ(ShapedGlyphs(drawn.DC, text, TGlyphOrder::Logical), glyphs) << face;
    TextOut(drawn.DC, 3, 4, text);
    DrawGlyphs(expected.DC, 3, 4, glyphs);
    EXPECT_EQ(Pixels(drawn), Pixels(expected)) << face;
    // Summing single-character widths gives the total without any kerning, and both the measured
    // and the drawn width must equal it.
    int32_t widths = 0;
    for (char16_t c : text) {
      int32_t w = 0;
      GetCharWidth32(drawn.DC, c, c, &w);
      widths += w;
    }
    EXPECT_EQ(Extent(drawn.DC, text).cx, widths) << face;
    EXPECT_EQ(DrawnWidth(drawn.DC, text, 0), widths) << face;
  }
}
