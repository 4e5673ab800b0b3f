// The chart text mark-up: tags, entities, the font stack and the images, on
// a GDI chart canvas drawing into a bitmap.
#include "chart/markup/chart_markup.h"

#include <gtest/gtest.h>

#include <functional>

#include "chart/settings/zad_font.h"
#include "chart/tests/canvas/test_canvas.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"

namespace {

// Remembers every plain text it writes with the font it was written in.
class TRecordingCanvas : public TBitmapTestCanvas {
 public:
  // The canvas is 200 pixels wide, which puts its middle at 100 for the centring test.
  TRecordingCanvas() : TBitmapTestCanvas(200, 120) {
    AssignFont(&FChartFont);
    SetBackMode(cbmTransparent);
  }
  using TBitmapTestCanvas::TextOut;
  struct Written {
    TPoint at;
    String text;
    String face;
    int32_t size;
    TColor colour;
    TFontStyles style;
  };
  std::vector<Written> Texts;
  // The font's values are copied at the moment of writing, because the mark-up changes the same
  // font object between texts. Overriding this overload would hide the others, hence the
  // using-declaration above, which the call with four arguments relies on. The text is still
  // drawn, so pixels can be checked as well.
  void TextOut(int32_t X, int32_t Y, const String& Text) override {
    Texts.push_back({{X, Y}, Text, Font()->Name(), Font()->Size(), Font()->Color(), Font()->Style()});
    TBitmapTestCanvas::TextOut(X, Y, Text);
  }

 private:
  TZadFont FChartFont;
};

class ChartMarkup : public ::testing::Test {
 protected:
  // The mark-up stacks and hooks are reached through free functions and outlive any one canvas.
  // They are reset around each test so that an open tag or a hook from one cannot affect the next.
  void SetUp() override { ClearChartMarkupStacks(); }
  void TearDown() override {
    ClearChartMarkupStacks();
    ChartMarkupGraphicHook() = nullptr;
    ChartMarkupLoadHook() = nullptr;
  }
};

TEST_F(ChartMarkup, TwoLinesAreAsHighAsBothLinesAndTwoPixels) {
  TRecordingCanvas canvas;
  const int32_t fontHeight = canvas.FontHeight();
  TSize size;
  ChartMarkupTextExtent(&canvas, u"Sales<BR>2010", size);
  // The two extra pixels count only in the measured height. When written, the second line starts
  // exactly one font height below the first.
  EXPECT_EQ(size.cy, 2 * fontHeight + 2);
  EXPECT_EQ(size.cx, std::max(canvas.TextWidth(u"Sales"), canvas.TextWidth(u"2010")));
  EXPECT_TRUE(canvas.Texts.empty());  // measuring writes nothing

  ChartMarkupTextOut(&canvas, 10, 20, u"Sales<BR>2010");
  ASSERT_EQ(canvas.Texts.size(), 2u);
  EXPECT_EQ(canvas.Texts[0].at, (TPoint{10, 20}));
  EXPECT_EQ(canvas.Texts[1].at, (TPoint{10, 20 + fontHeight}));
}

TEST_F(ChartMarkup, TagsChangeTheFontOfTheTextAfterThem) {
  const TColor black = clBlack;
  const struct {
    const char16_t* text;
    std::vector<String> written;
    // Null where the written text alone decides the case.
    std::function<void(const std::vector<TRecordingCanvas::Written>&)> check;
  } cases[] = {
      {u"A&lt;B &amp; &quot;C&gt;", {u"A<B & \"C>"}, nullptr},
      // "&lt;" is replaced before "&amp;", "&quot;" after it.
      {u"&amp;lt;&amp;quot;", {u"&lt;\""}, nullptr},
      {u"<B>x</>y",
       {u"x", u"y"},
       [](const auto& w) {
         // "</>" names no tag and closes the one opened last.
         EXPECT_TRUE(w[0].style.Contains(fsBold));
         EXPECT_FALSE(w[1].style.Contains(fsBold));
       }},
      {u"<FONT color=RED>x</FONT>y",
       {u"x", u"y"},
       [black](const auto& w) {
         // A TColor holds red in its lowest byte, so RED is 0x0000FF.
         EXPECT_EQ(w[0].colour, TColor(0x0000FF));
         EXPECT_EQ(w[1].colour, black);
       }},
      {u"<FONT color=#102030>x</>y",
       {u"x", u"y"},
       [black](const auto& w) {
         // The mark-up gives red, green, blue, but a TColor stores blue highest: #102030 becomes
         // 0x302010.
         EXPECT_EQ(w[0].colour, TColor(0x302010));
         EXPECT_EQ(w[1].colour, black);
       }},
      {u"<FONT size=+4>x<FONT size=4>y",
       {u"x", u"y"},
       [](const auto& w) {
         // A sign makes the size relative to the current one, while a bare 4 is taken as it is,
         // even inside the first FONT that is still open.
         EXPECT_EQ(w[0].size, ChartFontDefaultSize() + 4);
         EXPECT_EQ(w[1].size, 4);
       }},
      {u"<PRE>x</PRE>y",
       {u"x", u"y"},
       [](const auto& w) {
         EXPECT_EQ(w[0].face, u"COURIER NEW");
         EXPECT_EQ(w[1].face, ChartFontDefaultName());
       }},
      {u"<H1>x</>y",
       {u"x", u"y"},
       [](const auto& w) {
         EXPECT_EQ(w[0].size, 48);
         EXPECT_EQ(w[1].size, ChartFontDefaultSize());
       }},
      // Closing a font after bold and italic brings both back.
      {u"<B><I><FONT size=+2>x</FONT>y",
       {u"x", u"y"},
       [](const auto& w) {
         EXPECT_TRUE(w[1].style.Contains(fsBold) && w[1].style.Contains(fsItalic));
         EXPECT_EQ(w[1].size, ChartFontDefaultSize());
       }},
      {u"<FONT name=\"Courier New\" size=12 weight=bold, underline>x",
       {u"x"},
       [](const auto& w) {
         // One tag covers several spellings: a quoted value with a space, a comma after a value,
         // and a bare word for a style.
         EXPECT_EQ(w[0].face, u"Courier New");
         EXPECT_EQ(w[0].size, 12);
         EXPECT_TRUE(w[0].style.Contains(fsBold) && w[0].style.Contains(fsUnderline));
       }},
  };
  for (const auto& c : cases) {
    ClearChartMarkupStacks();
    TRecordingCanvas canvas;
    ChartMarkupTextOut(&canvas, 0, 0, c.text);
    std::vector<String> written;
    for (const auto& w : canvas.Texts) written.push_back(w.text);
    EXPECT_EQ(written, c.written) << StringToUtf8(c.text);
    // The checks index the written texts directly, and a failed EXPECT does not stop the test, so
    // they run only when the count is right.
    if (c.check && written.size() == c.written.size()) c.check(canvas.Texts);
  }
}

// A closing tag gives back the font as it was, whichever way its size and
// colour were set: a font set by its cell height has a size below 0, and a
// system colour is a value below 0 too.
TEST_F(ChartMarkup, ClosingATagRestoresAFontSetByItsCellHeightOrASystemColour) {
  const struct {
    int32_t height;
    // Heights 12 and 20 give sizes below 0 and -12 gives one above 0, so each tag is tried with
    // both signs, and with plain and system colours.
    TColor colour;
  } fonts[] = {{12, clBlack}, {-12, clWindowText}, {20, clBtnText}};
  for (const auto& f : fonts) {
    for (const char16_t* text : {u"<BIG>x</>y", u"<SUB>x</SUB>y", u"<FONT size=+3 color=RED>x</FONT>y"}) {
      ClearChartMarkupStacks();
      TRecordingCanvas canvas;
      canvas.Font()->SetHeight(f.height);
      canvas.Font()->SetColor(f.colour);
      const int32_t size = canvas.Font()->Size();
      ChartMarkupTextOut(&canvas, 0, 0, text);
      ASSERT_EQ(canvas.Texts.size(), 2u) << StringToUtf8(text);
      // The size must really change inside the tag, otherwise finding it unchanged afterwards
      // would prove nothing.
      EXPECT_NE(canvas.Texts[0].size, size) << StringToUtf8(text);
      EXPECT_EQ(canvas.Texts[1].size, size) << StringToUtf8(text) << " height " << f.height;
      EXPECT_EQ(canvas.Texts[1].colour, f.colour) << StringToUtf8(text);
      // The size is derived from the height with rounding, so comparing the height finds small
      // drifts that equal sizes could hide.
      EXPECT_EQ(canvas.Font()->Height(), f.height) << StringToUtf8(text);
    }
  }
}

TEST_F(ChartMarkup, PositionsOfLinesScriptsAndCentring) {
  TRecordingCanvas canvas;
  const int32_t h = canvas.FontHeight();
  ChartMarkupTextOut(&canvas, 5, 50, u"a<SUB>b</SUB>c");
  ASSERT_EQ(canvas.Texts.size(), 3u);
  EXPECT_GT(canvas.Texts[1].at.y, 50);
  // A subscript has half the size and sits lower, and the text after it returns to full size.
  EXPECT_EQ(canvas.Texts[1].size, ChartFontDefaultSize() / 2);
  EXPECT_EQ(canvas.Texts[2].size, ChartFontDefaultSize());
  // The font is back to its default by now, so "a" measures as it did when written.
  EXPECT_EQ(canvas.Texts[1].at.x, 5 + canvas.TextWidth(u"a"));

  canvas.Texts.clear();
  ChartMarkupTextOut(&canvas, 5, 10, u"<CENTER>mid</CENTER>");
  ASSERT_EQ(canvas.Texts.size(), 1u);
  // Centring uses the canvas, not the X passed in: half of 200, less half the text's width.
  EXPECT_EQ(canvas.Texts[0].at.x, 100 - canvas.TextWidth(u"mid") / 2);

  canvas.Texts.clear();
  ChartMarkupTextOut(&canvas, 5, 10, u"one\r\ntwo");
  ASSERT_EQ(canvas.Texts.size(), 1u);  // one token: the break is inside the text
  canvas.Texts.clear();
  // A line break counts only at the start of a text token. Here the tag splits the text, so "two"
  // begins a new line at the original X of 5.
  ChartMarkupTextOut(&canvas, 5, 10, u"one<B>\r\ntwo");
  ASSERT_EQ(canvas.Texts.size(), 2u);
  EXPECT_EQ(canvas.Texts[1].at, (TPoint{5, 10 + h}));
}

TEST_F(ChartMarkup, RuleIsAGreyLineOfAHundredPixels) {
  TRecordingCanvas canvas;
  ChartMarkupTextOut(&canvas, 10, 30, u"<HR>");
  EXPECT_EQ(canvas.At(10, 30), TColor(0x808080));
  // A hundred pixels starting at 10 end at column 109.
  EXPECT_EQ(canvas.At(109, 30), TColor(0x808080));
  EXPECT_EQ(canvas.At(111, 30), clWhite);
}

TEST_F(ChartMarkup, MissingImageIsABoxWithARedCross) {
  TRecordingCanvas canvas;
  // With no source there is nothing to load, so the given size is used for the placeholder.
  ChartMarkupTextOut(&canvas, 10, 10, u"<IMG width=20 height=10>");
  const TColor red = 0x0000FF;
  EXPECT_EQ(canvas.At(10, 10), red);  // corner
  // The right side is at 10 + 20 - 1 = 29.
  EXPECT_EQ(canvas.At(29, 15), red);  // right side
  EXPECT_EQ(canvas.At(20, 15), red);  // where the diagonals cross
  // Inside the box but between the two diagonals, so the box is not filled.
  EXPECT_EQ(canvas.At(13, 17), clWhite);
  EXPECT_EQ(canvas.At(31, 15), clWhite);
  TSize size;
  ChartMarkupTextExtent(&canvas, u"<IMG width=20 height=10>", size);
  EXPECT_EQ(size, (TSize{0, 0}));  // nothing moves
}

TEST_F(ChartMarkup, ImageFromTheHooksIsDrawnAndMovesThePen) {
  ChartMarkupGraphicHook() = [](const String& extension) -> std::unique_ptr<TGraphic> {
    // The source below is written "dot.bmp", so the extension reaches the hook in capitals and
    // with its dot. Null means that no graphic class is known for it.
    if (extension != u".BMP") return nullptr;
    return std::make_unique<TBitmap>();
  };
  ChartMarkupLoadHook() = [](const String& source, TStream& stream) {
    // A result other than 0 reports that the source could not be loaded.
    if (source != u"dot.bmp") return 1;
    TBitmap blue(6, 4);
    blue.Canvas()->Brush()->SetColor(clBlue);
    blue.Canvas()->FillRect({0, 0, 6, 4});
    blue.SaveToStream(stream);
    return 0;
  };
  TRecordingCanvas canvas;
  ChartMarkupTextOut(&canvas, 10, 20, u"<IMG src=\"dot.bmp\">x");
  EXPECT_EQ(canvas.At(10, 20), clBlue);
  // The bitmap of 6 by 4 covers columns 10 to 15 and rows 20 to 23, so the text after it starts at
  // 16.
  EXPECT_EQ(canvas.At(15, 23), clBlue);
  ASSERT_EQ(canvas.Texts.size(), 1u);
  EXPECT_EQ(canvas.Texts[0].at.x, 16);
  TSize size;
  ChartMarkupTextExtent(&canvas, u"<IMG src=dot.bmp>", size);
  EXPECT_EQ(size, (TSize{6, 4}));
  ChartMarkupTextOut(&canvas, 100, 20, u"<IMG src=other.bmp width=8 height=8>");
  // Red is the corner of the placeholder box, drawn here because the load hook refused the source.
  EXPECT_EQ(canvas.At(100, 20), TColor(0x0000FF));  // the source does not load
  // A size of its own is stretched to only away from the left and top edges,
  // and moves the pen all the same.
  canvas.Texts.clear();
  ChartMarkupTextOut(&canvas, 0, 40, u"<IMG src=dot.bmp width=12>y");
  EXPECT_EQ(canvas.At(0, 40), clWhite);
  ASSERT_EQ(canvas.Texts.size(), 1u);
  EXPECT_EQ(canvas.Texts[0].at, (TPoint{12, 34}));
  ChartMarkupTextOut(&canvas, 30, 60, u"<IMG src=dot.bmp width=12>");
  EXPECT_EQ(canvas.At(30, 60), clBlue);
  // Only the width is given, so the image keeps its own height of 4: it fills columns 30 to 41 and
  // rows 60 to 63.
  EXPECT_EQ(canvas.At(41, 63), clBlue);
  EXPECT_EQ(canvas.At(42, 63), clWhite);
}

// Image sizes from a text may be anything a number can say: the pen still
// moves on past the image, whether it is drawn, missing or only measured.
TEST_F(ChartMarkup, HugeImageSizesMoveThePenOnward) {
  // Any extension is accepted here, so whether an image is drawn or missing depends on the load
  // hook alone.
  ChartMarkupGraphicHook() = [](const String&) -> std::unique_ptr<TGraphic> { return std::make_unique<TBitmap>(); };
  ChartMarkupLoadHook() = [](const String& source, TStream& stream) {
    if (source != u"dot.bmp") return 1;
    TBitmap(2, 2).SaveToStream(stream);
    return 0;
  };
  // The sizes lie at or near the limits of a signed 32-bit number, including the lowest negative
  // one, for an image that loads and one that does not.
  for (const char16_t* image : {u"<IMG src=dot.bmp width=2147483647 height=2147483647>",
                                u"<IMG src=dot.bmp width=2147483000 height=-2147483648>",
                                u"<IMG src=gone.bmp width=2147483647 height=2147483647>"}) {
    const String text = String(image) + u"x";
    TRecordingCanvas canvas;
    ChartMarkupTextOut(&canvas, 10, 20, text);
    ASSERT_EQ(canvas.Texts.size(), 1u) << StringToUtf8(image);
    // 10 + 2147483647 does not fit in 32 bits and would wrap to a negative position, which this
    // check would catch.
    EXPECT_GE(canvas.Texts[0].at.x, 10) << StringToUtf8(image);
    TSize size;
    ChartMarkupTextExtent(&canvas, text, size);
    // The measured width must not wrap either: it is at least that of the "x" after the image.
    EXPECT_GE(size.cx, canvas.TextWidth(u"x")) << StringToUtf8(image);
    EXPECT_GT(size.cy, 0) << StringToUtf8(image);
  }
}

TEST_F(ChartMarkup, ErrorsKeepWhatWasWrittenAndTheFont) {
  const struct {
    const char16_t* text;
    const char16_t* message;
    // Tells which handler must run: an unclosed tag raises the parser's own exception, an unknown
    // field a general one.
    bool parser;
  } cases[] = {{u"ab<FONT weight=heavy>cd", u"Unknown field in FONT WEIGHT=HEAVY", false},
               {u"ab<FONT face=x>cd", u"Unknown field in FONT: face", false},
               {u"ab<B", u"Missing > at B", true}};
  for (const auto& c : cases) {
    ClearChartMarkupStacks();
    TRecordingCanvas canvas;
    try {
      ChartMarkupTextOut(&canvas, 0, 0, c.text);
      // Without this a text that raised nothing would skip both handlers unnoticed.
      ADD_FAILURE() << "no error for " << StringToUtf8(c.text);
    } catch (const HtmlParserException& e) {
      EXPECT_TRUE(c.parser);
      EXPECT_EQ(e.Message(), c.message);
    } catch (const Exception& e) {
      EXPECT_FALSE(c.parser);
      EXPECT_EQ(e.Message(), c.message);
    }
    // The text before the faulty tag has already been written and stays; "cd" after it is never
    // reached.
    ASSERT_EQ(canvas.Texts.size(), 1u);
    EXPECT_EQ(canvas.Texts[0].text, u"ab");
    // The font is put back even though the text was abandoned halfway.
    EXPECT_EQ(canvas.Font()->Size(), ChartFontDefaultSize());
  }
}

TEST_F(ChartMarkup, TagsLeftOpenEndWithTheirText) {
  TRecordingCanvas canvas;
  // Drawn again and again, as a title is on each repaint: the stacks do not grow.
  for (int k = 0; k < 3; ++k) {
    // Both tags stay open at the end of the text, yet nothing may remain on either stack.
    ChartMarkupTextOut(&canvas, 0, 0, u"<B>x<FONT size=20>y");
    EXPECT_TRUE(ChartMarkupTagStack().empty());
    EXPECT_TRUE(ChartMarkupFontStack().empty());
  }
  // A later text's "</>" and "</FONT>" do not reach back into the earlier text.
  canvas.Font()->SetStyle({});
  canvas.Font()->SetSize(9);
  ChartMarkupTextOut(&canvas, 0, 0, u"</FONT></>z");
  EXPECT_EQ(canvas.Texts.back().text, u"z");
  // Both closing tags find nothing to close, so the size set just before stays 9 instead of going
  // back to one from an earlier text.
  EXPECT_EQ(canvas.Font()->Size(), 9);
  // Within one text the stacks work as before, also when the text fails.
  ChartMarkupTextOut(&canvas, 0, 0, u"<B><BIG>a</>b</>c");
  // The first "</>" closes BIG and the second closes B, so "c" is no longer bold.
  EXPECT_FALSE(canvas.Texts.back().style.Contains(fsBold));
  // "<x" has no closing bracket, so the text fails while B and BIG are open; the stacks must be
  // emptied on this path too.
  EXPECT_THROW(ChartMarkupTextOut(&canvas, 0, 0, u"<B><BIG>a<x"), HtmlParserException);
  EXPECT_TRUE(ChartMarkupTagStack().empty());
  EXPECT_TRUE(ChartMarkupFontStack().empty());
}

TEST_F(ChartMarkup, CanvasTextOutTakesTheMarkupWhenAllowed) {
  TRecordingCanvas canvas;
  // The last argument decides whether tags are read: with false they are written out as ordinary
  // characters.
  canvas.TextOut(0, 0, u"<B>x", false);
  canvas.TextOut(0, 0, u"<B>x", true);
  ASSERT_EQ(canvas.Texts.size(), 2u);
  EXPECT_EQ(canvas.Texts[0].text, u"<B>x");
  EXPECT_EQ(canvas.Texts[1].text, u"x");
}

}  // namespace
