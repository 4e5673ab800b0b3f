// DrawMarkupText on a bitmap: sizes measured against the mapped fonts of the
// canvas, and the pixels that lines, bullets, pictures, rules, highlights and
// the error mark leave.
#include "rendering/html/draw_markup_text.h"

#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/dib_functions.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/middle_east_scope.h"
#include "rendering/html/markup_piece_measure.h"
#include "rendering/html/markup_syntax.h"

namespace {

// A bitmap's pixels, row by row, as 0x00RRGGBB.
std::vector<uint32_t> BitsOf(TBitmap& bitmap) {
  BITMAPINFO info;
  info.bmiHeader.biWidth = bitmap.Width();
  // A negative height asks for the rows from top to bottom, so the pixel (x, y) is found at index
  // y * width + x.
  info.bmiHeader.biHeight = -bitmap.Height();
  std::vector<uint32_t> bits(size_t(bitmap.Width()) * size_t(bitmap.Height()));
  GetDIBits(bitmap.Canvas()->Handle(), bitmap.Handle(), 0, uint32_t(bitmap.Height()), bits.data(), &info,
            DIB_RGB_COLORS);
  return bits;
}

// Holds one white 300 x 240 bitmap, whose canvas has black Arial 10, and a container for named
// pictures. Measure and Draw build a TMarkupCall and run DrawMarkupText; Count, InkColumns and
// InkBottom then examine what was drawn. Expected sizes are built from Width and Gh, which measure
// on the same canvas, so the tests do not depend on the metrics of the installed fonts.
class MarkupRendering : public ::testing::Test {
 protected:
  // The helpers use kWidth as the row stride when they index a snapshot, so the bitmap must keep
  // this size.
  static constexpr int32_t kWidth = 300, kHeight = 240;

  MarkupRendering() {
    FBitmap.SetSize(kWidth, kHeight);
    Clear();
    Canvas()->Font()->SetName(u"Arial");
    Canvas()->Font()->SetSize(10);
    Canvas()->Font()->SetColor(clBlack);
  }
  TCanvas* Canvas() { return FBitmap.Canvas(); }
  // Nothing clears the bitmap between two draws, so a test that draws again calls this first
  // unless it wants the old pixels. It also leaves the brush solid white, the state in which the
  // drawing calls begin.
  void Clear() {
    Canvas()->Brush()->SetStyle(bsSolid);
    Canvas()->Brush()->SetColor(clWhite);
    Canvas()->FillRect(TRect{0, 0, kWidth, kHeight});
  }
  // Sets only what the tests commonly need; other members keep their defaults, and a test changes
  // them on the returned value. The call points at the fixture's canvas and container.
  TMarkupCall Call(const TRect& rect, bool measureOnly, bool wordWrap) {
    TMarkupCall call;
    call.Canvas = Canvas();
    call.Rect = rect;
    call.MeasureOnly = measureOnly;
    call.WordWrap = wordWrap;
    call.PictureContainer = &FContainer;
    return call;
  }
  // Measured in a rectangle width pixels wide (the lines have width - 1).
  TMarkupResults Measure(const String& text, int32_t width = kWidth, bool wordWrap = false) {
    TMarkupResults results;
    // The height of 100000 keeps lines from being cut off at the bottom. An EXPECT is used because
    // a fatal ASSERT cannot stand in a function that returns a value.
    EXPECT_FALSE(DrawMarkupText(Call(TRect{0, 0, width, 100000}, true, wordWrap), text, results));
    return results;
  }
  // Text and images start at column 1 of a rectangle at the origin, not at column 0, which is why
  // many of the areas examined in the tests begin at 1.
  TMarkupResults Draw(const String& text, TRect rect = TRect{0, 0, kWidth, kHeight}, bool wordWrap = false) {
    TMarkupResults results;
    DrawMarkupText(Call(rect, false, wordWrap), text, results);
    return results;
  }
  // Measures with the canvas font as it is at the moment, changing the style alone and putting it
  // back. A test that needs another size sets it on the canvas beforehand.
  int32_t Width(const String& plain, TFontStyles style = {}) {
    const TFontStyles before = Canvas()->Font()->Style();
    Canvas()->Font()->SetStyle(style);
    const int32_t width = Canvas()->TextWidth(plain);
    Canvas()->Font()->SetStyle(before);
    return width;
  }
  // The height of one line of text in the current font, used as the unit for line positions.
  int32_t Gh() { return Canvas()->TextHeight(u"gh"); }
  TColor At(int32_t x, int32_t y) { return Canvas()->Pixels(x, y); }
  // The bitmap's pixels as colours, row by row.
  std::vector<TColor> Snapshot() {
    const std::vector<uint32_t> bits = BitsOf(FBitmap);
    std::vector<TColor> colors;
    colors.reserve(bits.size());
    // Swaps the red and blue bytes, because a TColor has red lowest: 0x00FF0000 in the bits
    // becomes 0x000000FF, which is clRed.
    for (uint32_t bgr : bits) colors.push_back(TColor((bgr >> 16 & 0xFF) | (bgr & 0xFF00) | (bgr & 0xFF) << 16));
    return colors;
  }
  // Pixels of the colour (any colour but white when none is given) in a rectangle.
  int32_t Count(const TRect& r, TColor color = clNone) {
    // Reads the whole bitmap once instead of asking the canvas for single pixels. The rectangle
    // may reach beyond the bitmap, as it is cut to it below; its right and bottom edges are
    // exclusive.
    const std::vector<TColor> pixels = Snapshot();
    int32_t n = 0;
    for (int32_t y = std::max(0, r.Top); y < std::min(kHeight, r.Bottom); ++y)
      for (int32_t x = std::max(0, r.Left); x < std::min(kWidth, r.Right); ++x) {
        const TColor c = pixels[size_t(y) * kWidth + size_t(x)];
        n += color == clNone ? c != clWhite : c == color;
      }
    return n;
  }
  // Ink of a colour: strong red, strong blue or dark.
  enum TInk { kRedInk, kBlueInk, kBlackInk };
  // The columns from left to right holding ink of the colour on the first
  // line; an empty box (0, 0, 0, 0) when there is none.
  TRect InkColumns(TInk ink, int32_t left = 0, int32_t right = kWidth) {
    const std::vector<TColor> pixels = Snapshot();
    // Starts inside out, so that the first match sets both edges. A match makes Right at least 1,
    // so a Right of 0 at the end means that no ink was found.
    TRect box{kWidth, 0, 0, 0};
    for (int32_t y = 0; y < Gh(); ++y)
      for (int32_t x = std::max(0, left); x < std::min(kWidth, right); ++x) {
        const TColor c = pixels[size_t(y) * kWidth + size_t(x)];
        const int32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
        // The limits take strongly coloured pixels and pass over pale blends at the letters'
        // edges, which would otherwise widen a piece towards its neighbour.
        const bool match = ink == kRedInk    ? r > 160 && g < 96 && b < 96
                           : ink == kBlueInk ? b > 160 && r < 96 && g < 96
                                             : r < 96 && g < 96 && b < 96;
        if (match) box = {std::min(box.Left, x), 0, std::max(box.Right, x + 1), 0};
      }
    return box.Right == 0 ? TRect{0, 0, 0, 0} : box;
  }
  // The lowest row with ink between the columns.
  int32_t InkBottom(int32_t left, int32_t right) {
    // Searches upwards from the last row, so the first hit is the lowest ink; -1 means there is
    // none. The columns are not cut to the bitmap, so callers must stay within 0 and kWidth.
    const std::vector<TColor> pixels = Snapshot();
    for (int32_t y = kHeight - 1; y >= 0; --y)
      for (int32_t x = left; x < right; ++x)
        if (pixels[size_t(y) * kWidth + size_t(x)] != clWhite) return y;
    return -1;
  }
  // A picture in the colour; its right half in rightHalf when given.
  void AddPicture(const String& name, int32_t width, int32_t height, TColor color, TColor rightHalf = clNone) {
    // Paints a bitmap and passes it through a stream into a new item of the container, where the
    // markup finds it by name. Two differently coloured halves let a test see whether an image was
    // mirrored.
    TBitmap bitmap;
    bitmap.SetSize(width, height);
    bitmap.Canvas()->Brush()->SetColor(color);
    bitmap.Canvas()->FillRect(TRect{0, 0, width, height});
    if (rightHalf != clNone) {
      bitmap.Canvas()->Brush()->SetColor(rightHalf);
      bitmap.Canvas()->FillRect(TRect{width / 2, 0, width, height});
    }
    TMemoryStream bytes;
    bitmap.SaveToStream(bytes);
    // Saving leaves the position at the end of the stream; without going back to 0, loading would
    // find nothing to read.
    bytes.SetPosition(0);
    TPictureItem* item = FContainer.Items()->Add();
    item->SetName(name);
    item->Picture()->LoadFromStream(bytes);
  }

  TBitmap FBitmap;
  TPictureContainer FContainer{nullptr};
};

TEST_F(MarkupRendering, MeasuresTheVisibleTextOnOneLine) {
  struct Case {
    const char16_t* text;
    // An ampersand from an entity stays doubled in PlainText, the form in which DrawText shows a
    // single one. That is why "a&amp;b" gives "a&&b" here but has the width of "a&b".
    const char16_t* plain;  // PlainText
    const char16_t* shown;  // what the width is the width of
  } cases[] = {
      {u"", u"", u""},
      {u"a&amp;b", u"a&&b", u"a&b"},
      {u"x<Y>y", u"xy", u"xy"},
      {u"abc ", u"abc ", u"abc"},     // a trailing blank does not count
      {u"ab&nbsp;", u"ab ", u"ab "},  // a non-breaking one does
      {u"&lt;b&gt;", u"<b>", u"<b>"},
      {u"a&nbsp;&nbsp;b", u"a  b", u"a  b"},
      {u"&quot;A&COPY;&euro;&quot;", u"\"A\u00A9\u20AC\"", u"\"A\u00A9\u20AC\""},
      {u"<#tag> #x", u"#tag #x", u"#tag #x"},
      {u"a\nb", u"ab", u"ab"},
      {u"a<", u"a", u"a"},  // a "<" with nothing after it is dropped
      {u"a<B", u"a", u"a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StringToUtf8(c.text));
    TMarkupResults results = Measure(c.text);
    EXPECT_EQ(results.PlainText, c.plain);
    EXPECT_EQ(results.MeasuredWidth, Width(c.shown));
    EXPECT_EQ(results.MeasuredHeight, Gh());
    // The value -1 tells that no link was found under the point.
    EXPECT_EQ(results.LinkIndex, -1);
  }
}

TEST_F(MarkupRendering, CarriageReturnsBreakLinesAsBRDoes) {
  // The pair "\r\n" makes one break and not two: the return breaks the line and the line feed is
  // dropped.
  for (const char16_t* text : {u"a<BR>bb", u"a\r\nbb", u"a\rbb", u"a<br>bb"}) {
    SCOPED_TRACE(StringToUtf8(text));
    TMarkupResults results = Measure(text);
    EXPECT_EQ(results.PlainText, u"a\rbb");
    EXPECT_EQ(results.MeasuredHeight, 2 * Gh());
    // The measured width is that of the widest line, here the second.
    EXPECT_EQ(results.MeasuredWidth, Width(u"bb"));
  }
}

TEST_F(MarkupRendering, StylesChangeTheWidthOfTheirPieces) {
  // Each piece is measured in its own style and the widths are added, so the expected value is a
  // sum and not the width of the joined text.
  EXPECT_EQ(Measure(u"<B>bold</B> x").MeasuredWidth, Width(u"bold", {fsBold}) + Width(u" x"));
  EXPECT_EQ(Measure(u"<i>it</I>").MeasuredWidth, Width(u"it", {fsItalic}));
  const TMarkupResults big = Measure(u"<FONT SIZE=\"5\">M</FONT>M");
  // SIZE="5" is expected to match a font size of 16. The canvas takes that size just long enough
  // to measure, then returns to 10 for the second "M".
  Canvas()->Font()->SetSize(16);
  const int32_t bigWidth = Width(u"M"), bigHeight = Gh();
  Canvas()->Font()->SetSize(10);
  EXPECT_EQ(big.MeasuredWidth, bigWidth + Width(u"M"));
  // The tallest piece sets the height of its line.
  EXPECT_EQ(big.MeasuredHeight, bigHeight);
}

TEST_F(MarkupRendering, WordsWrapAtBlanksButNotAtNbspOrTags) {
  struct Case {
    const char16_t* text;
    const char16_t* roomFor;  // the lines are as wide as this text
    int32_t lines;
    const char16_t* widest;
    const char16_t* plain;  // a word moved to the next line is in it once
  } cases[] = {
      {u"aaa bbb", u"aaa bb", 2, u"aaa", u"aaa bbb"},
      {u"aa bb", u"aa b", 2, u"aa", u"aa bb"},
      {u"aa&nbsp;bb", u"aa b", 1, u"aa bb", u"aa bb"},                   // one piece as wide as the line stays whole
      {u"ab WWWWWWWW cd", u"ab cd", 3, u"WWWWWWWW", u"ab WWWWWWWW cd"},  // a long word alone on its line
      {u"<B>L</B>ong word", u"Long", 2, nullptr, u"Long word"},          // never broken at the tag
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StringToUtf8(c.text));
    // Lines have one pixel less than the rectangle, so adding 1 makes them exactly as wide as
    // roomFor. With room for "aaa bb", the text "aaa bbb" misses by one letter and wraps into two
    // lines.
    TMarkupResults results = Measure(c.text, Width(c.roomFor) + 1, true);
    EXPECT_EQ(results.MeasuredHeight, c.lines * Gh());
    EXPECT_EQ(results.PlainText, c.plain);
    // The row with the bold "L" gives no widest text, since its line mixes two styles; its width
    // is left unchecked.
    if (c.widest) {
      EXPECT_EQ(results.MeasuredWidth, Width(c.widest));
    }
  }
}

TEST_F(MarkupRendering, WithoutWordWrapALongLineEndsInAnEllipsis) {
  const String text = u"a rather long line of text";
  const TMarkupResults results = Draw(text, TRect{0, 0, 60, 40});
  EXPECT_EQ(results.MeasuredHeight, Gh());
  // A rectangle of 60 leaves 59 for the line, and the shortened text with its dots has to fit into
  // that.
  EXPECT_LE(results.MeasuredWidth, 59);
  EXPECT_GT(results.MeasuredWidth, Width(u"..."));
  EXPECT_EQ(Count(TRect{60, 0, kWidth, kHeight}), 0);
  // The last drawn characters are the three dots: ink in three separate runs.
  EXPECT_GT(Count(TRect{results.MeasuredWidth - Width(u"..."), 0, results.MeasuredWidth + 1, Gh()}), 0);
}

TEST_F(MarkupRendering, DrawingStopsAtTheRectangleWhileMeasuringTakesEveryLine) {
  const String text = u"a<BR>b<BR>c";
  // One and a half lines of room: the second line would end below the rectangle, so it is left out
  // completely and not cut in half.
  const TMarkupResults drawn = Draw(text, TRect{0, 0, kWidth, Gh() + Gh() / 2});
  EXPECT_EQ(drawn.MeasuredHeight, Gh());
  // The break that ended the first line is kept, while the text of the lines left out is missing.
  EXPECT_EQ(drawn.PlainText, u"a\r");
  EXPECT_EQ(Count(TRect{0, Gh(), kWidth, kHeight}), 0);
  const TMarkupResults measured = Measure(text, kWidth);
  EXPECT_EQ(measured.MeasuredHeight, 3 * Gh());
  EXPECT_EQ(measured.PlainText, u"a\rb\rc");
}

TEST_F(MarkupRendering, BulletsIndentByTheirListLevel) {
  const String text = u"<UL><LI>a</LI><UL><LI>b</LI></UL></UL>";
  // <UL> lines, the bullet lines and the closing line.
  EXPECT_EQ(Measure(text).MeasuredWidth, std::max(12 + Width(u"a"), 24 + Width(u"b")));
  Draw(text);
  const int32_t gh = Gh();
  // Level 1: the bullet from the left edge, the text 12 pixels in.
  EXPECT_GT(Count(TRect{1, gh, 13, 2 * gh}), 0);
  EXPECT_GT(Count(TRect{13, gh, 13 + Width(u"a"), 2 * gh}), 0);
  // Level 2: the "o" 12 pixels in, the text 24 pixels in, nothing before.
  EXPECT_EQ(Count(TRect{0, 3 * gh, 13, 4 * gh}), 0);
  EXPECT_GT(Count(TRect{13, 3 * gh, 25, 4 * gh}), 0);
  EXPECT_GT(Count(TRect{25, 3 * gh, 25 + Width(u"b"), 4 * gh}), 0);
  // A second bullet in a line starts the next line.
  EXPECT_EQ(Measure(u"<UL><LI>a<LI>b").MeasuredHeight, 3 * gh);
}

TEST_F(MarkupRendering, ASecondBulletEndsItsLineWithoutTheIndentItBringsAlong) {
  // The line the second bullet ends is as wide as its text; the bullet's
  // indent goes with it to the line it starts.
  const int32_t alone = Measure(u"<UL><LI>abcd").MeasuredWidth;
  // One list level indents by 12 pixels.
  EXPECT_EQ(alone, 12 + Width(u"abcd"));
  // If the second bullet's indent stayed in the line it ends, that line would measure wider than
  // the same text alone.
  EXPECT_EQ(Measure(u"<UL><LI>abcd<LI>ab").MeasuredWidth, alone);
  // At level two the indent is 24, which is 12 more than in alone.
  EXPECT_EQ(Measure(u"<UL><UL><LI>abcd<LI>ab").MeasuredWidth, 12 + alone);
}

TEST_F(MarkupRendering, AWordOrImageWiderThanTheLineStaysBesideItsBulletOrIndent) {
  // With WIDTH="60" this 40 x 20 picture becomes 30 high, the number that appears in the heights
  // below.
  AddPicture(u"Pic", 40, 20, clRed);
  const int32_t gh = Gh(), wide = Width(u"WWWWWWWW");
  // The first five rows have nothing but a bullet or an indent before the wide piece, which then
  // stays on that line and adds the indent to the width. In the last three, text comes first, so
  // the wide piece moves down and loses the indent.
  struct Case {
    const char16_t* text;
    int32_t height, width;
  } cases[] = {
      {u"<UL><LI>WWWWWWWW", 2 * gh, 12 + wide},
      {u"<UL><UL><LI>WWWWWWWW", 3 * gh, 24 + wide},
      {u"<IND x=\"10\">WWWWWWWW", gh, 10 + wide},
      {u"<UL><LI><IMG SRC=\"pic\" WIDTH=\"60\">", gh + 30, 12 + 60},
      {u"<IND x=\"10\"><IMG SRC=\"pic\" WIDTH=\"60\">", 30, 10 + 60},
      // Something already in the line: the wide word or image goes to a line of its own.
      {u"<UL><LI>ab WWWWWWWW", 3 * gh, wide},
      {u"ab <IND x=\"10\">WWWWWWWW", 2 * gh, wide},
      {u"<UL><LI>ab<IMG SRC=\"pic\" WIDTH=\"60\">", 2 * gh + 30, 60},
  };
  // Half the width of the long word, so the word cannot fit whatever the font's metrics are.
  const int32_t room = Width(u"WWWW");
  for (const Case& c : cases) {
    SCOPED_TRACE(StringToUtf8(c.text));
    const TMarkupResults results = Measure(c.text, room + 1, true);
    EXPECT_EQ(results.MeasuredHeight, c.height);
    EXPECT_EQ(results.MeasuredWidth, c.width);
  }

  // Drawn, the word follows its bullet on the bullet's line.
  Draw(u"<UL><LI>WWWWWWWW", TRect{0, 0, room + 1, kHeight}, true);
  EXPECT_GT(Count(TRect{1, gh, 13, 2 * gh}), 0);
  EXPECT_GT(Count(TRect{13, gh, room, 2 * gh}), 0);
  // The third line stays empty, which shows that the word was not moved down from its bullet.
  EXPECT_EQ(Count(TRect{0, 2 * gh, kWidth, kHeight}), 0);
  // Past an indent that leaves the line, the word starts the next line, shown.
  const String beyond = u"<IND x=\"" + IntToStr(room + 1) + u"\">WWWWWWWW";
  // The indent alone uses up the first line, so the height is two lines even though only one of
  // them shows text.
  EXPECT_EQ(Measure(beyond, room + 1, true).MeasuredHeight, 2 * gh);
  Clear();
  Draw(beyond, TRect{0, 0, room + 1, kHeight}, true);
  EXPECT_EQ(Count(TRect{0, 0, kWidth, gh}), 0);
  EXPECT_GT(Count(TRect{0, gh, room, 2 * gh}), 0);
}

TEST_F(MarkupRendering, SuperscriptRaisesAndSubscriptLowersByAQuarterOfTheTextHeight) {
  // The shift is an integer division: a text height of 16 gives 4, and one of 18 gives 4 as well.
  const int32_t gh = Gh(), shift = Gh() / 4;
  const int32_t x = Width(u"x"), two = Width(u"2");
  for (bool super : {true, false}) {
    SCOPED_TRACE(super ? "superscript" : "subscript");
    const String text = super ? u"x<SUP>2</SUP>" : u"x<SUB>2</SUB>";
    // The line grows by the shift in both directions, since the moved piece sticks out at the top
    // or at the bottom.
    EXPECT_EQ(Measure(text).MeasuredHeight, gh + shift);
    Clear();
    Draw(text);
    // The "x" and the "2" are looked at in separate column ranges; "x" starts at column 1 and "2"
    // follows it directly.
    const int32_t xBottom = InkBottom(1, 1 + x), twoBottom = InkBottom(1 + x, 1 + x + two);
    // Both characters stand on the baseline, so the distance between their lowest rows is the
    // shift. Rows count downwards, which makes a raised digit negative.
    EXPECT_EQ(twoBottom - xBottom, super ? -shift : shift);
  }
}

TEST_F(MarkupRendering, ImagesKeepTheirAspectAndGoToTheirOwnLineWhenTooWide) {
  // The sides are 2 to 1. One given side derives the other, so WIDTH 20 gives a height of 10 and
  // HEIGHT 40 a width of 80; with both given, 30 x 50 is taken as it stands and the proportion is
  // dropped.
  AddPicture(u"Pic", 40, 20, clRed);
  struct Case {
    const char16_t* text;
    // Room for 51 means a line of 50, too narrow for an image 60 wide. It therefore goes to a line
    // of its own, and this happens without word wrap.
    int32_t room;
    int32_t width, height;
  } cases[] = {
      {u"<IMG SRC=\"pic\">", kWidth, 40, std::max(Gh(), 20)},
      {u"<IMG SRC=\"PIC\" WIDTH=\"20\">", kWidth, 20, std::max(Gh(), 10)},
      {u"<IMG SRC=\"pic\" HEIGHT=\"40\">", kWidth, 80, 40},
      {u"<IMG SRC=\"pic\" WIDTH=\"30\" HEIGHT=\"50\">", kWidth, 30, 50},
      {u"ab<IMG SRC=\"pic\" WIDTH=\"60\">", 51, 60, Gh() + 30},
      {u"<IMG SRC=\"missing\">x", kWidth, Width(u"x"), Gh()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StringToUtf8(c.text));
    TMarkupResults results = Measure(c.text, c.room);
    EXPECT_EQ(results.MeasuredWidth, c.width);
    EXPECT_EQ(results.MeasuredHeight, c.height);
  }
  Draw(u"ab<IMG SRC=\"pic\" WIDTH=\"60\">", TRect{0, 0, 51, kHeight});
  // All 60 columns are there although the rectangle ends at 51: the image is not cut at the right
  // edge.
  EXPECT_EQ(Count(TRect{1, Gh(), 61, Gh() + 30}, clRed), 60 * 30);
}

TEST_F(MarkupRendering, ImageSizesScaleToTheCanvasResolutionRoundingHalvesToEven) {
  AddPicture(u"Pic", 40, 20, clRed);
  // Sizes grow by 600 / 96 = 6.25. Rounding halves up would turn 112.5 into 113, while both
  // methods give 138 for 137.5; the first case is the one that tells them apart.
  Canvas()->Handle()->Dpi = 600;  // a printer's
  // 18 and 22 pixels at 600 dpi are 112.5 and 137.5: both round to the even neighbour.
  EXPECT_EQ(Measure(u"<IMG SRC=\"pic\" WIDTH=\"18\" HEIGHT=\"10\">").MeasuredWidth, 112);
  EXPECT_EQ(Measure(u"<IMG SRC=\"pic\" WIDTH=\"22\" HEIGHT=\"10\">").MeasuredWidth, 138);
}

TEST_F(MarkupRendering, ImagesOfTheListTheShellAndTheCache) {
  TCustomImageList images(10, 8);
  TBitmap blue;
  blue.SetSize(10, 8);
  blue.Canvas()->Brush()->SetColor(clBlue);
  blue.Canvas()->FillRect(TRect{0, 0, 10, 8});
  // The list holds this one image, so index 0 exists and index 1 does not.
  images.Add(&blue, nullptr);
  THTMLPictureCache cache;
  // The same call serves the whole table and the drawing after it. It begins by measuring only,
  // and loading the file for its size is already enough to put it into the cache.
  TMarkupCall call = Call(TRect{0, 0, kWidth, kHeight}, true, false);
  call.Images = &images;
  call.PictureCache = &cache;
  const String gif = u"file://" VLM_TEST_FIXTURES "/anim.gif";
  struct Case {
    String text;
    int32_t width;
  } cases[] = {
      {u"<IMG SRC=\"IDX:0\">", 10},
      {u"<IMG SRC=\"idx:1\">", 0},  // no such image
      {u"<IMG SRC=\"SSYS:.txt\">", 16},
      {u"<IMG SRC=\"LSYS:.txt\">", 32},
      {u"<IMG SRC=\"SSYS:999999\">", 0},
      {u"<IMG SRC=\"" + gif + u"\">", 4},
      {u"<IMG SRC=\"http://example.org/x.gif\">", 0},  // nothing is downloaded
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StringToUtf8(c.text));
    TMarkupResults results;
    DrawMarkupText(call, c.text, results);
    EXPECT_EQ(results.MeasuredWidth, c.width);
  }
  // The picture loaded by address stays in the cache under its address.
  ASSERT_NE(cache.FindPicture(gif), nullptr);
  EXPECT_EQ(cache.FindPicture(gif)->FrameCount(), 3);

  call.MeasureOnly = false;
  TMarkupResults results;
  DrawMarkupText(call, u"<IMG SRC=\"IDX:0\">", results);
  // The image starts at column 1, and 10 * 8 gives the 80 pixels.
  EXPECT_EQ(Count(TRect{1, 0, 11, 8}, clBlue), 80);
  // Printing stretches list images by the scale factor.
  Clear();
  call.ScaledImages = true;
  call.ScaleFactor = 2.0;
  DrawMarkupText(call, u"<IMG SRC=\"IDX:0\">", results);
  // A factor of 2 doubles both sides. The whole bitmap is counted, so the result does not depend
  // on where the scaled image begins.
  EXPECT_EQ(Count(TRect{0, 0, kWidth, kHeight}, clBlue), 20 * 16);
}

TEST_F(MarkupRendering, AnimatedPicturesDrawTheirCurrentFrameInPlace) {
  TPictureItem* item = FContainer.Items()->Add();
  item->SetName(u"anim");
  item->Picture()->LoadFromFile(u"" VLM_TEST_FIXTURES "/anim.gif");
  EXPECT_EQ(Measure(u"<IMG SRC=\"anim\">x").MeasuredWidth, 4 + Width(u"x"));
  Draw(u"<IMG SRC=\"anim\">");
  // The animation is 4 x 2 pixels, and its first frame fills them with red.
  EXPECT_EQ(Count(TRect{1, 0, 5, 2}, clRed), 8);
  // Frame 2 is one green pixel at (1, 1) of the animation: the rest of the
  // animation's area is filled with the brush the call began with.
  item->Picture()->SetFrame(2);
  // The red frame is deliberately still there: the white pixels counted below can only come from
  // the fill of the animation's area.
  Draw(u"<IMG SRC=\"anim\">");
  // The animation begins at column 1, so its pixel (1, 1) lies at (2, 1) on the bitmap.
  EXPECT_EQ(At(2, 1), clLime);
  EXPECT_EQ(Count(TRect{1, 0, 5, 2}, clWhite), 7);
}

TEST_F(MarkupRendering, HiddenIndentedBlinkingAndShadowedText) {
  // Hidden text stays in PlainText but takes no room, so "a" and "c" stand next to each other.
  TMarkupResults hidden = Measure(u"a<Z>bb</Z>c");
  EXPECT_EQ(hidden.PlainText, u"abbc");
  EXPECT_EQ(hidden.MeasuredWidth, Width(u"ac"));
  EXPECT_EQ(Measure(u"<IND x=\"50\">x").MeasuredWidth, 50 + Width(u"x"));
  EXPECT_EQ(Measure(u"xxxxxxxx<IND x=\"2\">x").MeasuredWidth, Width(u"xxxxxxxxx"));  // never back
  // Indents at the ends of the integers are held where positions cannot overflow.
  for (const char16_t* extreme : {u"<P INDENT=\"2147483647\">x", u"<P INDENT=\"-2147483648\">x",
                                  u"<IND x=\"2147483647\">x", u"<IND x=\"-2147483648\">x"}) {
    SCOPED_TRACE(StringToUtf8(extreme));
    EXPECT_EQ(Measure(extreme).PlainText, u"x");
  }

  TMarkupCall call = Call(TRect{0, 0, kWidth, kHeight}, false, false);
  // This is the phase in which blinking text does not show.
  call.BlinkVisible = false;
  TMarkupResults results;
  DrawMarkupText(call, u"<BLINK>xx</BLINK>", results);
  EXPECT_EQ(Count(TRect{0, 0, kWidth, kHeight}), 0);  // drawn in the background colour
  // The blinking piece still takes up its width, and "yy" is found to the right of it.
  DrawMarkupText(call, u"<BLINK>xx</BLINK>yy", results);
  EXPECT_GT(Count(TRect{1 + Width(u"xx"), 0, kWidth, kHeight}), 0);

  Clear();
  call.ShadowOffset = 3;
  call.ShadowColor = clRed;
  DrawMarkupText(call, u"<SH>I</SH>", results);
  EXPECT_GT(Count(TRect{0, 0, kWidth, kHeight}, clRed), 0);
  // The letter starts at column 1 and its shadow is moved right by 3, so no red may appear in
  // columns 0 to 3.
  EXPECT_EQ(Count(TRect{0, 0, 4, kHeight}, clRed), 0);
}

TEST_F(MarkupRendering, ImageAlignmentMovesTheTextOfTheLine) {
  AddPicture(u"tall", 10, 40, clRed);
  const int32_t gh = Gh();
  struct Case {
    const char16_t* text;
    // The row where the text's box ends within the 40 pixel high line: at the bottom by default,
    // after one text height with TOP, and halfway down with MIDDLE.
    int32_t inkBottom;  // of the text's "x"
  } cases[] = {
      {u"<IMG SRC=\"tall\">x", 40},
      {u"<IMG SRC=\"tall\" ALIGN=\"TOP\">x", gh},
      {u"<IMG SRC=\"tall\" ALIGN=\"MIDDLE\">x", 40 - (40 - gh) / 2},
  };
  // Draws "x" alone to learn where its ink ends in a line that is only as high as the text.
  const int32_t plainBottom = [&] {
    Clear();
    Draw(u"x");
    return InkBottom(1, 1 + Width(u"x"));
  }();
  for (const Case& c : cases) {
    SCOPED_TRACE(StringToUtf8(c.text));
    Clear();
    Draw(c.text);
    // The ink ends plainBottom - gh away from the bottom of its box, a negative number, and this
    // offset is the same wherever the box stands. Text begins at column 11, behind the 10 pixel
    // wide image.
    EXPECT_EQ(InkBottom(11, 11 + Width(u"x")), plainBottom - gh + c.inkBottom);
  }
}

TEST_F(MarkupRendering, BodyBackgroundTilesThePicture) {
  AddPicture(u"tile", 7, 5, clFuchsia);
  Draw(u"<BODY BACKGROUND=\"tile\">", TRect{10, 10, 40, 30});
  // The width of 30 is not a multiple of 7, so the last tile in a row must be cut after 2 pixels.
  // Equal counts for the whole bitmap and for the rectangle mean that it is filled and nothing
  // lies outside.
  EXPECT_EQ(Count(TRect{0, 0, kWidth, kHeight}, clFuchsia), 30 * 20);
  EXPECT_EQ(Count(TRect{10, 10, 40, 30}, clFuchsia), 30 * 20);
}

TEST_F(MarkupRendering, HighlightRuleAndErrorMarkLeaveTheirColours) {
  SetMarkupHighlightColors(clYellow, clRed);
  Draw(u"<HI>xx</HI>");
  // The highlight colours are shared by all calls, so they are set back right after drawing and
  // before the checks; later tests then see the system colours again.
  SetMarkupHighlightColors(clHighlight, clHighlightText);
  EXPECT_GT(Count(TRect{1, 0, 1 + Width(u"xx"), Gh()}, clYellow), 0);
  EXPECT_GT(Count(TRect{1, 0, 1 + Width(u"xx"), Gh()}, clRed), 0);

  Clear();
  Draw(u"ab<HR>cd");
  // The rule is looked for in a single row just below the first line of text. It runs from column
  // 1 to column 298, which is kWidth - 2 pixels.
  EXPECT_EQ(Count(TRect{1, Gh() + 1, kWidth - 1, Gh() + 2}, clBlack), kWidth - 2);

  Clear();
  Draw(u"<E>word</E> ok");
  // Three rows around the lower edge of the line are counted together. More than half as many red
  // pixels as the word has columns is enough, so the exact shape of the mark stays open.
  EXPECT_GT(Count(TRect{1, Gh() - 1, 1 + Width(u"word"), Gh() + 2}, clRed), Width(u"word") / 2);
  // Begins behind the blank after the word, with one pixel to spare, to show that the mark ends
  // with its own piece.
  EXPECT_EQ(Count(TRect{2 + Width(u"word "), 0, kWidth, kHeight}, clRed), 0);
}

TEST_F(MarkupRendering, ColoursAlignmentAndBackgroundsOfTags) {
  Draw(u"<FONT COLOR=\"#FF0000\">x</FONT>y");
  EXPECT_GT(Count(TRect{1, 0, 1 + Width(u"x"), Gh()}, clRed), 0);
  EXPECT_EQ(Count(TRect{1 + Width(u"x"), 0, kWidth, Gh()}, clRed), 0);

  Clear();
  Draw(u"<P ALIGN=\"RIGHT\">ab</P>");
  EXPECT_EQ(Count(TRect{0, 0, kWidth - Width(u"ab") - 1, Gh()}), 0);
  EXPECT_GT(Count(TRect{kWidth - Width(u"ab"), 0, kWidth, Gh()}), 0);

  Clear();
  // The sum below takes the lime pixels of the whole bitmap and adds the other non-white ones
  // inside the rectangle; its black terms cancel out. With the rectangle filled, that gives 40 *
  // 30 = 1200, and lime outside it would push the sum higher.
  Draw(u"<BODY BGCOLOR=\"clLime\">x", TRect{10, 10, 50, 40});
  // The whole call rectangle, and nothing outside it.
  EXPECT_EQ(Count(TRect{0, 0, kWidth, kHeight}, clLime) + Count(TRect{10, 10, 50, 40}, clBlack) +
                Count(TRect{10, 10, 50, 40}) - Count(TRect{10, 10, 50, 40}, clBlack) -
                Count(TRect{10, 10, 50, 40}, clLime),
            40 * 30);
  EXPECT_EQ(At(10, 10), clLime);
  // The right and bottom edges are exclusive: (49, 39) is the last pixel filled and (50, 40) the
  // first one left white.
  EXPECT_EQ(At(49, 39), clLime);
  EXPECT_EQ(At(50, 40), clWhite);
  EXPECT_EQ(At(9, 9), clWhite);
}

TEST_F(MarkupRendering, ReadRightToLeftTheFirstPieceOfALineComesRightmost) {
  const MiddleEastScope hebrew;  // the modes read right to left only there
  auto inkColumns = [&](bool red) { return InkColumns(red ? kRedInk : kBlackInk); };
  struct Case {
    TBiDiMode Mode;
    bool RightToLeft, AlignedRight;
  };
  for (const Case& c : {Case{bdLeftToRight, false, false}, Case{bdRightToLeft, true, true},
                        Case{bdRightToLeftNoAlign, true, false}, Case{bdRightToLeftReadingOnly, true, false}}) {
    SCOPED_TRACE(int(c.Mode));
    Clear();
    TMarkupResults results;
    TMarkupCall call = Call(TRect{0, 0, kWidth, kHeight}, false, false);
    call.BiDiMode = c.Mode;
    // The two pieces have different colours so that their places can be told apart. The blank
    // belongs to the red piece, which keeps the letters of the two from touching.
    DrawMarkupText(call, u"<FONT COLOR=\"#FF0000\">ab </FONT>cd", results);
    const TRect red = inkColumns(true), black = inkColumns(false);
    // An empty box is all zeros and would pass some of the comparisons below without any text
    // drawn, so missing ink ends the test here.
    ASSERT_LT(red.Left, red.Right);
    ASSERT_LT(black.Left, black.Right);
    if (c.RightToLeft) {
      EXPECT_LE(black.Right, red.Left) << "the pieces side by side, the first one right";
    } else {
      EXPECT_LE(red.Right, black.Left);
    }
    const int32_t lineWidth = Width(u"ab cd");
    if (c.AlignedRight) {
      // The few pixels of slack allow for letters that do not fill their width up to the edge.
      EXPECT_GT(std::min(red.Left, black.Left), kWidth - lineWidth - 4);
    } else {
      EXPECT_LT(std::max(red.Right, black.Right), lineWidth + 4);
    }
  }
  // The error mark runs under its own piece, the rightmost one.
  Clear();
  TMarkupResults results;
  TMarkupCall call = Call(TRect{0, 0, kWidth, kHeight}, false, false);
  call.BiDiMode = bdRightToLeft;
  DrawMarkupText(call, u"<E>ab </E>cd", results);
  // The marked piece comes first and so ends at the right edge. Its left edge is its width away
  // from there, less 2 pixels of slack.
  const int32_t first = kWidth - Width(u"ab ") - 2;
  EXPECT_GT(Count(TRect{first, 0, kWidth, kHeight}, clRed), 0);
  EXPECT_EQ(Count(TRect{0, 0, first, kHeight}, clRed), 0);
}

// Read right to left, an image after a piece of text stands left of it, the
// right way round: the pixels it leaves there are the ones it leaves at the
// line's start read left to right. Pictures (as they are, stretched and
// animated), image-list images and shell icons alike.
TEST_F(MarkupRendering, ReadRightToLeftAnImageStandsLeftOfTheTextBeforeItTheRightWayRound) {
  const MiddleEastScope hebrew;
  // Red on the left and blue on the right: a mirrored copy would swap them and differ in nearly
  // every pixel.
  AddPicture(u"pic", 20, 12, clRed, clBlue);
  TPictureItem* anim = FContainer.Items()->Add();
  anim->SetName(u"anim");
  anim->Picture()->LoadFromFile(u"" VLM_TEST_FIXTURES "/anim.gif");
  TCustomImageList images(10, 8);
  TBitmap halves;
  halves.SetSize(10, 8);
  halves.Canvas()->Brush()->SetColor(clBlue);
  halves.Canvas()->FillRect(TRect{0, 0, 10, 8});
  halves.Canvas()->Brush()->SetColor(clYellow);
  halves.Canvas()->FillRect(TRect{5, 0, 10, 8});
  images.Add(&halves, nullptr);
  // Printing stretches image-list images and shell icons by the scale factor.
  const struct Case {
    String Image;
    bool Scaled;
  } cases[] = {{u"<IMG SRC=\"pic\">", false},       {u"<IMG SRC=\"pic\" WIDTH=\"30\">", false},
               {u"<IMG SRC=\"anim\">", false},      {u"<IMG SRC=\"IDX:0\">", false},
               {u"<IMG SRC=\"IDX:0\">", true},      {u"<IMG SRC=\"SSYS:.txt\">", false},
               {u"<IMG SRC=\"LSYS:.txt\">", false}, {u"<IMG SRC=\"LSYS:.txt\">", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(StringToUtf8(c.Image) + (c.Scaled ? " scaled" : ""));
    TMarkupCall call = Call(TRect{0, 0, kWidth, kHeight}, false, false);
    call.Images = &images;
    call.ScaledImages = c.Scaled;
    call.ScaleFactor = 2.0;
    TMarkupResults results;
    Clear();
    // First the image alone, read left to right, as the pattern to compare with.
    DrawMarkupText(call, c.Image, results);
    const int32_t scale = c.Scaled ? 2 : 1;
    // The measured size of a scaled image is not multiplied by the factor, so it is done here.
    // Both values are taken now because the second draw overwrites results.
    const int32_t width = results.MeasuredWidth * scale, height = results.MeasuredHeight * scale;
    ASSERT_GT(Count(TRect{1, 0, 1 + width, height}), 0) << "the image shows";
    const std::vector<TColor> leftToRight = Snapshot();
    Clear();
    call.BiDiMode = bdRightToLeft;
    DrawMarkupText(call, u"ab" + c.Image, results);
    const std::vector<TColor> rightToLeft = Snapshot();
    // The text takes the right end of the line and the image ends where the text begins. With the
    // 20 pixel picture, the image starts at 300 - Width("ab") - 20.
    const int32_t left = kWidth - Width(u"ab") - width;
    int32_t differing = 0;
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x)
        differing +=
            rightToLeft[size_t(y) * kWidth + size_t(left + x)] != leftToRight[size_t(y) * kWidth + size_t(1 + x)];
    // Compares position by position, from left in the new snapshot and from column 1 in the
    // earlier one, so a shift by a single pixel would show as well.
    EXPECT_EQ(differing, 0) << "the image at its mirrored place, the right way round";
    EXPECT_EQ(Count(TRect{0, 0, left, kHeight}), 0) << "nothing at the line's left";
  }
}

// A centred paragraph stands in the middle of the line whichever way it reads;
// read right to left its first piece comes rightmost there.
TEST_F(MarkupRendering, ACentredLineIsCentredReadRightToLeftToo) {
  const MiddleEastScope hebrew;
  const int32_t lineWidth = Width(u"ab cd");
  // Lines begin at column 1 and are kWidth - 1 wide; half of what the text leaves free goes to its
  // left. The checks below allow one pixel for rounding.
  const int32_t left = 1 + (kWidth - 1 - lineWidth) / 2;
  for (const TBiDiMode mode : {bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign}) {
    SCOPED_TRACE(int(mode));
    Clear();
    TMarkupResults results;
    TMarkupCall call = Call(TRect{0, 0, kWidth, kHeight}, false, false);
    call.BiDiMode = mode;
    DrawMarkupText(call, u"<P ALIGN=\"CENTER\"><FONT COLOR=\"#FF0000\">ab </FONT>cd</P>", results);
    const TRect red = InkColumns(kRedInk), black = InkColumns(kBlackInk);
    ASSERT_LT(red.Left, red.Right);
    ASSERT_LT(black.Left, black.Right);
    EXPECT_GE(std::min(red.Left, black.Left), left - 1);
    EXPECT_LE(std::max(red.Right, black.Right), left + lineWidth + 1);
  }
}

// A word of a left-to-right script cut by tags reads left to right inside a
// line read right to left: its pieces stand side by side in reading order.
TEST_F(MarkupRendering, ReadRightToLeftTheTaggedPiecesOfOneLatinWordKeepTheirOrder) {
  const MiddleEastScope hebrew;
  for (TBiDiMode mode : {bdRightToLeft, bdRightToLeftNoAlign}) {
    SCOPED_TRACE(int(mode));
    Clear();
    TMarkupResults results;
    TMarkupCall call = Call(TRect{0, 0, kWidth, kHeight}, false, false);
    call.BiDiMode = mode;
    // Three colours cut "abcdef" at two tags, and the blank after "ef" begins a second word. The
    // cuts must not turn the order within the word, while the words themselves run right to left.
    DrawMarkupText(call, u"<FONT COLOR=\"#FF0000\">ab</FONT>cd<FONT COLOR=\"#0000FF\">ef</FONT> gh", results);
    const TRect red = InkColumns(kRedInk), blue = InkColumns(kBlueInk);
    // The black ink of "cd" alone: between the word's other two pieces.
    const TRect black = InkColumns(kBlackInk, red.Right, blue.Left);
    ASSERT_LT(red.Left, red.Right);
    ASSERT_LT(black.Left, black.Right);
    ASSERT_LT(blue.Left, blue.Right);
    EXPECT_LE(red.Right, black.Left);
    EXPECT_LE(black.Right, blue.Left);
    // No black ink may stand right of "ef". The check after it finds "gh" left of "ab", so it was
    // moved and not lost.
    EXPECT_EQ(InkColumns(kBlackInk, blue.Right, kWidth).Right, 0) << "the second word stands left of the first";
    EXPECT_GT(InkColumns(kBlackInk, 0, red.Left).Right, 0);
  }
}

TEST_F(MarkupRendering, TheCanvasIsAsBeforeAfterTheCall) {
  // The pen gets a colour and width of its own, so that a call leaving its own pen behind would be
  // noticed.
  Canvas()->Pen()->SetColor(clGreen);
  Canvas()->Pen()->SetWidth(3);
  // The tags are left open on purpose: font, brush and rotation have to be put back at the end of
  // the text and not only by closing tags.
  Draw(
      u"<B><I><FONT COLOR=\"clRed\" SIZE=\"5\" BGCOLOR=\"clYellow\" FACE=\"Courier New\">x<HI>y<P "
      u"BGCOLOR=\"clBlue\">z<R a=\"90\">r");
  EXPECT_TRUE(Canvas()->Font()->Style().Empty());
  EXPECT_EQ(Canvas()->Font()->Size(), 10);
  EXPECT_EQ(Canvas()->Font()->Name(), u"Arial");
  EXPECT_EQ(Canvas()->Font()->Color(), clBlack);
  EXPECT_EQ(Canvas()->Font()->Orientation(), 0);
  EXPECT_EQ(Canvas()->Brush()->Color(), clWhite);
  EXPECT_EQ(Canvas()->Brush()->Style(), bsSolid);
  EXPECT_EQ(Canvas()->Pen()->Color(), clGreen);
  EXPECT_EQ(Canvas()->Pen()->Width(), 3);
}

TEST_F(MarkupRendering, PiecesMeasureAsDrawTextMeasuresThem) {
  HDC dc = MarkupTextDC(Canvas());
  // The flags with the ellipsis shorten a piece that does not fit; the plain kMarkupTextFlags are
  // tried further down for the same widths.
  const uint32_t flags = kMarkupTextFlags | kMarkupEllipsisFlag;
  for (const char16_t* piece : {u"plain text", u"a&&b", u"&x and &", u"\tx\ty\t", u"tab\tthen a long tail of words",
                                u"a long piece of text that does not fit", u"&"}) {
    // Includes no room and negative room, which arise when a line is already full.
    for (int32_t available : {-5, 0, 5, 40, 90, 1000}) {
      SCOPED_TRACE(StringToUtf8(piece) + " in " + std::to_string(available));
      TRect rect{0, 0, available, 0};
      // With DT_CALCRECT nothing is drawn; DrawText writes the measured width into rect.Right, so
      // rect must be set up again before its next use.
      DrawText(dc, piece, &rect, flags | DT_CALCRECT);
      EXPECT_EQ(MeasureMarkupPiece(dc, piece, flags, available), rect.Right);
      rect = TRect{0, 0, available, 0};
      DrawText(dc, piece, &rect, kMarkupTextFlags | DT_CALCRECT);
      EXPECT_EQ(MeasureMarkupPiece(dc, piece, kMarkupTextFlags, available), rect.Right);
      // Drawn from its fitted text, the piece looks as DrawText draws it.
      TBitmap expected, fitted;
      for (TBitmap* b : {&expected, &fitted}) {
        b->SetSize(100, 20);
        // Both bitmaps take the fixture's font, so that a difference in pixels can only come from
        // the text and the flags.
        b->Canvas()->Font()->Assign(Canvas()->Font());
        b->Canvas()->Brush()->SetStyle(bsClear);
      }
      TRect box{2, 0, 2 + available, 18};
      DrawText(expected.Canvas()->RealizedHandle(), piece, &box, flags);
      // Set again in case the first DrawText changed it; both calls must start from the same box.
      box = TRect{2, 0, 2 + available, 18};
      HDC fittedDC = fitted.Canvas()->RealizedHandle();
      // The text is fitted to the room beforehand and then drawn with the flags that belong to
      // fitted text, and the result must equal DrawText doing both in one step.
      DrawText(fittedDC, FitMarkupPiece(fittedDC, piece, flags, available, true).Shown, &box, FittedPieceFlags(flags));
      EXPECT_EQ(BitsOf(expected), BitsOf(fitted));
    }
  }
}

TEST_F(MarkupRendering, TheFullEntryHandsItsResultsBack) {
  // The starting values are unlike the expected results, which shows which of them the call writes
  // and which it leaves alone.
  String anchor = u"kept", plain, focusAnchor = u"x", title = u"x", controlID = u"id", value = u"v", type = u"t";
  int32_t width = -1, height = -1, links = -1, linkIndex = 7;
  TRect linkRect{1, 2, 3, 4}, controlRect{1, 1, 1, 1};
  for (bool hitTestOnly : {true, false}) {
    Clear();
    // The drawing pass clears the ID, and it is an input for the other one, so both passes begin
    // with the same value.
    controlID = u"id";
    EXPECT_FALSE(DrawMarkupText(Canvas(), u"<B>ab</B><BR>c", TRect{0, 0, kWidth, kHeight}, nullptr, -1, -1, -1, -1, 0,
                                hitTestOnly, false, false, false, true, false, false, false, 1.0, clBlue, clNone,
                                clNone, clGray, anchor, plain, focusAnchor, title, width, height, links, linkIndex,
                                linkRect, controlRect, controlID, value, type, nullptr, nullptr, nullptr,
                                bdLeftToRight));
    EXPECT_EQ(anchor, u"kept");  // nothing under the point
    EXPECT_EQ(plain, u"ab\rc");
    EXPECT_EQ(focusAnchor, u"");
    EXPECT_EQ(title, u"");
    EXPECT_EQ(width, Width(u"ab", {fsBold}));
    EXPECT_EQ(height, 2 * Gh());
    EXPECT_EQ(links, 0);
    EXPECT_EQ(linkIndex, -1);
    // Without a link the rectangle is left as the caller had it, unlike controlRect, which is set
    // to zeros.
    EXPECT_EQ(linkRect, (TRect{1, 2, 3, 4}));
    EXPECT_EQ(controlRect, (TRect{0, 0, 0, 0}));
    EXPECT_EQ(controlID, hitTestOnly ? u"id" : u"");  // an input when hit-testing
    EXPECT_EQ(value, u"");
    EXPECT_EQ(type, u"");
    // Hit-testing draws nothing.
    EXPECT_EQ(Count(TRect{0, 0, kWidth, kHeight}) == 0, hitTestOnly);
  }
}

TEST(MarkupSyntax, EntitiesAreReplacedUntilNoneIsLeft) {
  struct Case {
    const char16_t* text;
    // A replacement can form a new entity with the text after it. "&amp;amp;" first becomes
    // "&&amp;"; the "&amp;" in it is replaced in turn, which gives "&&&".
    const char16_t* replaced;
  } cases[] = {
      {u"a&b", u"a&b"},
      {u"&amp;", u"&&"},
      {u"&amp;amp;", u"&&&"},
      {u"&AMP;quot;", u"&\""},
      {u"&sect;&permil;&reg;&copy;&para;&trade;&euro;", u"\u00A7\u2030\u00AE\u00A9\u00B6\u2122\u20AC"},
      {u"&nbsp;&lt;", u"&nbsp;&lt;"},  // these belong to the pieces
      {u"&", u"&"},
      {u"x&am", u"x&am"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceMarkupEntities(c.text), c.replaced) << StringToUtf8(c.text);
}

TEST(MarkupSyntax, AttributesAndBiDiFlags) {
  // The name is matched without regard to case, while the value keeps its own.
  EXPECT_EQ(MarkupAttribute(u"<A href=\"Http://X\" TITLE=\"t\">", u"HREF"), u"Http://X");
  EXPECT_EQ(MarkupAttribute(u"<IMG SRC=x WIDTH=\"5\">", u"SRC"), u"5");  // unquoted: the next quoted value
  EXPECT_EQ(MarkupAttribute(u"<IMG SRC=x>", u"SRC"), u"");
  // The text gives red, green and blue in that order and a TColor has blue highest, so blue 0000FF
  // becomes 0xFF0000.
  EXPECT_EQ(MarkupAttributeColor(u"#0000FF"), TColor(0xFF0000));
  EXPECT_EQ(MarkupAttributeColor(u"CLRED"), clRed);
  EXPECT_EQ(MarkupAttributeColor(u""), clNone);
  // Outside the Middle East setting, or with mode 0, the flags come back unchanged. Mode 1 adds
  // 0x20000 and switches 0x2 over, on if it was off and off if it was on, but leaves it alone when
  // 0x1 is set. Mode 2 only adds 0x20000.
  struct Case {
    uint32_t flags;
    int32_t mode;
    bool middleEast;
    uint32_t result;
  } cases[] = {
      {0x268, 1, false, 0x268},
      {0x268, 1, true, 0x268 | 0x2 | 0x20000},
      {0x268 | 0x2, 1, true, 0x268 | 0x20000},
      {0x268 | 0x1, 1, true, 0x268 | 0x1 | 0x20000},
      {0x268, 2, true, 0x268 | 0x20000},
      {0x268, 0, true, 0x268},
  };
  for (const Case& c : cases) EXPECT_EQ(MarkupBiDiFlags(c.flags, c.mode, c.middleEast), c.result);
}

}  // namespace
