/*
 * Tests the rich edit control from loading and saving through selection formats, typing, size
 * requests, page formatting, the caret and painting. Each test loads a short document through
 * Load, then checks text, format runs, message results or pixels. Expected sizes come from Extent,
 * which measures the same face and size through GDI, so they follow the installed fonts. Character
 * positions count a paragraph end as two characters, "\r\n", and page rectangles are in twips, 15
 * to a pixel at 96 dpi.
 */
#include <gtest/gtest.h>

#include "platform/rtl/math.h"
#include "platform/rtl/memory_stream.h"
#include "platform/tests/graphics/graphics_test_support.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/richedit/rich_edit.h"
#include "platform/ui/richedit/rtf_reader.h"
#include "platform/ui/windowing/caret.h"

namespace {

// Gives three runs: bold "Bold", " plain" with its line end, and "red". The first space after \b0
// only ends the control word; the second is text. \fs counts half points, so 28 is 14 points, and
// the empty first colour entry makes \cf1 the red one.
const char kColoured[] =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}{\\colortbl ;\\red255\\green0\\blue0;}"
    "\\f1\\fs28\\b Bold\\b0  plain\\par\\cf1 red}";

class RichEditTest : public ControlTest {
 protected:
  TRichEdit* AddRichEdit(TRect bounds = {10, 10, 210, 110}) {
    TRichEdit* edit = Add<TRichEdit>(bounds);
    ShowForm();
    return edit;
  }
  static void Load(TRichEdit* edit, const std::string& bytes) {
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    // Writing leaves the position at the end, so without this the load would find nothing to read.
    stream.SetPosition(0);
    edit->Lines()->LoadFromStream(stream);
  }
  // Width and line height of a text in a face and size at 96 dpi.
  static TSize Extent(const String& text, const String& face, int32_t halfPoints, bool bold = false) {
    HDC dc = CreateCompatibleDC(nullptr);
    // Half points become pixels as halfPoints * 96 / 144: 20, which is 10 points, gives 13. The
    // minus sign asks for character height instead of cell height.
    HFONT font = CreateFont(-MulDiv(halfPoints, 96, 144), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0,
                            DEFAULT_CHARSET, 0, 0, 0, 0, face);
    HGDIOBJ old = SelectObject(dc, font);
    TSize size;
    GetTextExtentPoint32(dc, text, &size);
    TEXTMETRICW metrics;
    GetTextMetrics(dc, &metrics);
    // Line height is taken from the font's ascent and descent, leaving out external leading, as
    // the control's lines are expected to do.
    size.cy = metrics.tmAscent + metrics.tmDescent;
    // A font must not be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    return size;
  }
};

TEST_F(RichEditTest, LoadsRichTextAndGivesPlainTextOut) {
  TRichEdit* edit = AddRichEdit();
  Load(edit, kColoured);
  EXPECT_EQ(edit->Text(), u"Bold plain\r\nred");
  EXPECT_EQ(edit->Lines()->Count(), 2);
  EXPECT_EQ(edit->Lines()->Strings(1), u"red");
  std::vector<TRichRun> runs = edit->RichText().Runs();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_TRUE(runs[0].Format->Bold);
  EXPECT_EQ(runs[2].Format->Color, clRed);
}

TEST_F(RichEditTest, LoadsPlainTextInTheControlsFont) {
  TRichEdit* edit = AddRichEdit();
  edit->Font()->SetName(u"Times New Roman");
  edit->Font()->SetSize(12);
  // The RTF mark counts only at the very start of the data; here it comes later, so the braces and
  // backslash stay as text.
  Load(edit, "not {\\rtf at the start");
  EXPECT_EQ(edit->Text(), u"not {\\rtf at the start");
  EXPECT_EQ(edit->SelAttributes()->Name(), u"Times New Roman");
  EXPECT_EQ(edit->SelAttributes()->Size(), 12);

  // With plain text set, even data that does start with the RTF mark is kept literally.
  edit->SetPlainText(true);
  Load(edit, "{\\rtf1 x}");
  EXPECT_EQ(edit->Text(), u"{\\rtf1 x}");
}

TEST_F(RichEditTest, SavesRichTextThatReadsBack) {
  TRichEdit* edit = AddRichEdit();
  Load(edit, kColoured);
  TMemoryStream stream;
  edit->Lines()->SaveToStream(stream);
  std::string bytes(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
  // Read back by the reader alone, without a control, so the check rests on the saved bytes and
  // not on state left in the edit.
  TRichText back = ReadRichText(bytes);
  EXPECT_EQ(back.Text(), u"Bold plain\r\nred");
  EXPECT_EQ(back.Runs().size(), 3u);
}

TEST_F(RichEditTest, SelectionFontNameSizeAndStyle) {
  TRichEdit* edit = AddRichEdit();
  Load(edit, kColoured);
  edit->SetSelStart(0);
  edit->SetSelLength(4);
  EXPECT_EQ(edit->SelAttributes()->Name(), u"Courier New");
  EXPECT_EQ(edit->SelAttributes()->Size(), 14);
  EXPECT_EQ(edit->SelAttributes()->Style(), TFontStyles{fsBold});
  // A selection over bold and plain text does not answer for the style.
  edit->SetSelLength(8);
  CHARFORMAT2W format;
  edit->Perform(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_FALSE(format.dwMask & CFM_BOLD);
  EXPECT_TRUE(format.dwMask & CFM_FACE);

  // SetStyle replaces the whole set, so bold disappears along with the change to italic and
  // underline.
  edit->SelAttributes()->SetStyle({fsItalic, fsUnderline});
  edit->SelAttributes()->SetName(u"Arial");
  for (const TRichRun& run : edit->RichText().Runs(0, 8)) {
    EXPECT_TRUE(run.Format->Italic && run.Format->Underline && !run.Format->Bold);
    EXPECT_EQ(run.Format->FaceName, u"Arial");
  }
  // Position 8 is the first character after the selection and must keep its old face.
  EXPECT_EQ(edit->RichText().FormatAt(8).FaceName, u"Courier New");
}

TEST_F(RichEditTest, SelectAllAndColourTheSelection) {
  TRichEdit* edit = AddRichEdit();
  Load(edit, kColoured);
  edit->SelectAll();
  edit->SelAttributes()->SetColor(clBlue);
  for (const TRichRun& run : edit->RichText().Runs()) EXPECT_EQ(run.Format->Color, clBlue);
  EXPECT_EQ(edit->SelAttributes()->Color(), clBlue);
}

TEST_F(RichEditTest, TypedTextTakesTheFormatBeforeItOrTheOneSetAtTheCaret) {
  TRichEdit* edit = AddRichEdit();
  Load(edit, "{\\rtf1 a\\b b}");
  edit->SetFocus();
  // The caret goes after the bold "b", so the typed "c" becomes character 2 and should inherit
  // bold.
  edit->SetSelStart(2);
  Driver.TypeText(u"c");
  Driver.RunUntilIdle();
  EXPECT_EQ(edit->Text(), u"abc");
  EXPECT_TRUE(edit->RichText().FormatAt(2).Bold);

  // Nothing is selected, so this changes no existing text and applies to what is typed next. The
  // check on character 0 confirms that.
  edit->SelAttributes()->SetStyle({fsStrikeOut});
  Driver.TypeText(u"d");
  Driver.RunUntilIdle();
  EXPECT_EQ(edit->Text(), u"abcd");
  EXPECT_TRUE(edit->RichText().FormatAt(3).StrikeOut);
  EXPECT_FALSE(edit->RichText().FormatAt(3).Bold);
  EXPECT_FALSE(edit->RichText().FormatAt(0).StrikeOut);
}

TEST_F(RichEditTest, RequestsTheSizeOfItsContent) {
  // An empty rectangle makes sure the requested size comes from the text and not from the
  // control's own bounds.
  TRichEdit* edit = AddRichEdit({0, 0, 0, 0});
  edit->SetBorderStyle(bsNone);
  edit->SetWordWrap(false);
  std::vector<TRect> requests;
  edit->OnResizeRequest = [&](TObject*, TRect r) { requests.push_back(r); };
  Load(edit, "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\fs20 short\\par a longer line}");
  ASSERT_FALSE(requests.empty());
  TSize wide = Extent(u"a longer line", u"Arial", 20);
  // The longer line sets the width, and the two lines together set the height.
  EXPECT_EQ(requests.back().Width(), wide.cx);
  EXPECT_EQ(requests.back().Height(), 2 * wide.cy);

  // Bigger text asks for more.
  edit->SelectAll();
  // SetSize takes points while Extent takes half points, hence 40 below.
  edit->SelAttributes()->SetSize(20);
  TSize big = Extent(u"a longer line", u"Arial", 40);
  EXPECT_EQ(requests.back().Width(), big.cx);
  EXPECT_EQ(requests.back().Height(), 2 * big.cy);
}

TEST_F(RichEditTest, WithWordWrapTheRequestKeepsTheWidthAndGrowsInHeight) {
  TRichEdit* edit = AddRichEdit({0, 0, 80, 200});
  edit->SetBorderStyle(bsNone);
  TRect request;
  edit->OnResizeRequest = [&](TObject*, TRect r) { request = r; };
  Load(edit, "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\fs20 one two three four five six}");
  TRect format;
  edit->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  // With wrapping on, the width stays that of the formatting rectangle and only the height follows
  // the text.
  EXPECT_EQ(request.Width(), format.Width());
  TSize line = Extent(u"x", u"Arial", 20);
  EXPECT_GT(request.Height(), line.cy);
  // Asks for a whole number of lines, and above for more than one, without fixing where the text
  // wraps, as that depends on the font.
  EXPECT_EQ(request.Height() % line.cy, 0);
}

// The twips rectangle of a device rectangle at 96 dpi.
TRect Twips(TRect r) { return {r.Left * 15, r.Top * 15, r.Right * 15, r.Bottom * 15}; }

TEST_F(RichEditTest, FormatsARangeOntoADeviceContextInsideTheRectangle) {
  TRichEdit* edit = AddRichEdit();
  Load(edit, "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}\\fs20\\cf1 MMMM}");
  TestSurface surface(200, 100);
  FORMATRANGE range;
  range.hdc = range.hdcTarget = surface.DC;
  range.rc = range.rcPage = Twips({20, 30, 120, 90});
  // A range from 0 to -1 means the whole text.
  range.chrg = {0, -1};
  // The answer is the position where the next page would start, here 4, just past "MMMM". TRUE
  // draws, FALSE only measures.
  EXPECT_EQ(edit->Perform(EM_FORMATRANGE, TRUE, reinterpret_cast<LPARAM>(&range)), 4);
  // A call without a range releases what the control cached for formatting; the other page tests
  // end the same way.
  edit->Perform(EM_FORMATRANGE, 0, 0);
  int32_t red = surface.Count(kRed);
  EXPECT_GT(red, 20);
  int32_t inside = 0;
  for (int32_t y = 30; y < 90; ++y)
    for (int32_t x = 20; x < 120; ++x) inside += surface.At(x, y) == kRed;
  // The first count covers the whole surface, so equality means no red was drawn outside the
  // rectangle.
  EXPECT_EQ(inside, red);
  // The rectangle's bottom comes back as the height the text took.
  TSize line = Extent(u"MMMM", u"Arial", 20);
  EXPECT_EQ(range.rc.Bottom, 30 * 15 + line.cy * 15);
  EXPECT_EQ(surface.RowMask(30 + line.cy / 2, kRed, 0, 20), std::string(20, '.'));
  EXPECT_EQ(surface.At(20 + line.cx, 30 + line.cy / 2), kWhite);
}

TEST_F(RichEditTest, ARectangleLowerThanTheFirstLineShowsItsTopAndMovesOn) {
  TRichEdit* edit = AddRichEdit();
  Load(edit, "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}\\fs20\\cf1 MMMM\\par MMMM}");
  TSize line = Extent(u"MMMM", u"Arial", 20);
  TestSurface surface(200, 100);
  FORMATRANGE range;
  range.hdc = range.hdcTarget = surface.DC;
  // Half a line high, so not even the first line fits completely.
  const int32_t low = line.cy / 2;
  range.rc = range.rcPage = Twips({20, 30, 120, 30 + low});
  range.chrg = {0, -1};
  // The first line is formatted, so the next call starts at the second one.
  EXPECT_EQ(edit->Perform(EM_FORMATRANGE, TRUE, reinterpret_cast<LPARAM>(&range)), 6);
  edit->Perform(EM_FORMATRANGE, 0, 0);
  int32_t red = surface.Count(kRed);
  EXPECT_GT(red, 0);
  int32_t inside = 0;
  for (int32_t y = 30; y < 30 + low; ++y)
    for (int32_t x = 20; x < 120; ++x) inside += surface.At(x, y) == kRed;
  EXPECT_EQ(inside, red);
  // The bottom stays at the rectangle's edge and does not grow to the full line height, matching
  // the clipped drawing.
  EXPECT_EQ(range.rc.Bottom, (30 + low) * 15);
}

TEST_F(RichEditTest, FormatsPageByPageAndMeasuresWithoutDrawing) {
  TRichEdit* edit = AddRichEdit();
  std::string rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\fs20 ";
  for (int i = 0; i < 10; ++i) rtf += "line\\par ";
  rtf += "end}";
  Load(edit, rtf);
  TSize line = Extent(u"line", u"Arial", 20);
  TestSurface surface(200, 200);
  FORMATRANGE range;
  range.hdc = range.hdcTarget = surface.DC;
  range.chrg = {0, -1};
  std::vector<LRESULT> pageEnds;
  // The limit of ten pages ends the loop if a call ever fails to advance.
  while (range.chrg.cpMin < edit->RichText().Length() && pageEnds.size() < 10) {
    // Set afresh for each page because the call writes the used height back into rc. At four and a
    // half lines high, a page takes four lines, and the half left over must not pull in a fifth.
    range.rc = range.rcPage = Twips({0, 0, 200, 4 * line.cy + line.cy / 2});
    LRESULT next = edit->Perform(EM_FORMATRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    pageEnds.push_back(next);
    range.chrg.cpMin = static_cast<int32_t>(next);
  }
  edit->Perform(EM_FORMATRANGE, 0, 0);
  // Four lines of "line\r\n" (6 characters) per page, the rest on the third.
  EXPECT_EQ(pageEnds, (std::vector<LRESULT>{24, 48, 63}));
  EXPECT_EQ(surface.Count(kWhite), 200 * 200);
}

TEST_F(RichEditTest, ALineTooNarrowForAWordBreaksItBetweenCharacters) {
  TRichEdit* edit = AddRichEdit();
  Load(edit, "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\fs20 MMMMMMMM}");
  TSize four = Extent(u"MMMM", u"Arial", 20);
  TestSurface surface(200, 200);
  FORMATRANGE range;
  range.hdc = range.hdcTarget = surface.DC;
  // Exactly four letters wide, with no space in the eight to break at, so the text must split into
  // two lines of four.
  range.rc = range.rcPage = Twips({0, 0, four.cx, 200});
  range.chrg = {0, -1};
  EXPECT_EQ(edit->Perform(EM_FORMATRANGE, FALSE, reinterpret_cast<LPARAM>(&range)), 8);
  edit->Perform(EM_FORMATRANGE, 0, 0);
  EXPECT_EQ(range.rc.Bottom, 2 * four.cy * 15);
}

TEST_F(RichEditTest, CaretAndClicksFollowTheStyledLinesOfMixedSizes) {
  TRichEdit* edit = AddRichEdit({10, 10, 310, 210});
  Load(edit, "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs16 ab\\par\\fs48 MMMM\\par\\fs16 cd}");
  ASSERT_EQ(edit->Text(), u"ab\r\nMMMM\r\ncd");
  const TSize small = Extent(u"ab", u"Arial", 16), big = Extent(u"MM", u"Arial", 48);
  ASSERT_GT(big.cy, small.cy * 2);
  TRect format;
  edit->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  // The answer packs x and y into 16 bits each; the signed casts keep positions scrolled off to
  // the left or top negative.
  const auto pos = [edit](int32_t index) {
    LRESULT p = edit->Perform(EM_POSFROMCHAR, static_cast<WPARAM>(index));
    return TPoint{static_cast<int16_t>(LOWORD(p)), static_cast<int16_t>(HIWORD(p))};
  };
  // "ab\r\n" takes positions 0 to 3, so the big line starts at 4 and 6 lies after its second M.
  // "cd" starts at 10 and the text ends at 12.
  EXPECT_EQ(pos(6), (TPoint{format.Left + big.cx, format.Top + small.cy}));  // after "MM"
  EXPECT_EQ(pos(10).y, format.Top + small.cy + big.cy);                      // "cd", below the big line

  // A click in the lower half of the big line lands on it, after its second M.
  TPoint target{format.Left + big.cx + 1, format.Top + small.cy + big.cy * 3 / 4};
  Driver.Click(At(edit, target));
  Driver.RunUntilIdle();
  ASSERT_TRUE(edit->Focused());
  EXPECT_EQ(edit->SelStart(), 6);
  EXPECT_EQ(CurrentCaret().Height, big.cy);
  EXPECT_EQ(CurrentCaret().Pos, pos(6));
  // Down to the small line: the caret shrinks to it.
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  // The caret's x lies beyond the short "cd", so it stops at the end of the text.
  EXPECT_EQ(edit->SelStart(), 12);
  EXPECT_EQ(CurrentCaret().Height, small.cy);
  EXPECT_EQ(CurrentCaret().Pos.y, format.Top + small.cy + big.cy);

  // Making the first line big moves the caret down with the text.
  edit->SetSelStart(0);
  edit->SetSelLength(2);
  // 24 points is the same size as \fs48, so both lines above "cd" are now big.cy high.
  edit->SelAttributes()->SetSize(24);
  edit->SetSelStart(11);
  EXPECT_EQ(CurrentCaret().Pos.y, format.Top + 2 * big.cy);
}

// Without word wrap a long line scrolls sideways with the caret, and its text
// is drawn where the caret and clicks take it to be.
TEST_F(RichEditTest, TextScrolledSidewaysIsDrawnWhereTheCaretIs) {
  TRichEdit* edit = AddRichEdit({10, 10, 210, 110});
  edit->SetWordWrap(false);
  // Forty letters in the default colour come before two red ones, so position 40 is where red
  // should begin.
  Load(edit, "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}\\f0 " + std::string(40, 'M') +
                 "\\cf1 MM}");
  edit->SetFocus();
  Driver.PressKey(VK_END);
  Driver.RunUntilIdle();
  ASSERT_EQ(edit->SelStart(), 42);
  const LRESULT answer = edit->Perform(EM_POSFROMCHAR, 40);
  const int32_t redStart = static_cast<int16_t>(LOWORD(answer));
  // Position 40 has to be inside the client area, which shows that End scrolled the line;
  // otherwise there would be no red to compare.
  ASSERT_GT(redStart, 0);
  ASSERT_LT(redStart, edit->ClientWidth());
  int32_t w = 0, h = 0;
  const std::vector<COLORREF> pixels = TTestDriver::Pixels(edit->Handle(), w, h);
  // Starting at the width means the upper bound below fails if no red is found.
  int32_t reds = 0, leftmostRed = w;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      if (pixels[size_t(y * w + x)] == kRed) {
        ++reds;
        leftmostRed = std::min(leftmostRed, x);
      }
  EXPECT_GT(reds, 10);
  EXPECT_GE(leftmostRed, redStart);
  // A few pixels are allowed because a letter's ink need not start right at its left edge.
  EXPECT_LE(leftmostRed, redStart + 3);
}

TEST_F(RichEditTest, PaintsItsStyledText) {
  TRichEdit* edit = AddRichEdit();
  edit->SetBorderStyle(bsNone);
  Load(edit, "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\\cf1 MMM\\cf2 MMM}");
  Driver.RunUntilIdle();
  TestSurface surface(200, 100);
  // Passing a device context with WM_PAINT makes the control draw onto the test surface.
  edit->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC));
  int32_t reds = surface.Count(kRed), blues = surface.Count(kBlue);
  EXPECT_GT(reds, 10);
  EXPECT_GT(blues, 10);
  // Red text is on the left of the blue.
  int32_t lastRed = 0, firstBlue = 200;
  for (int32_t y = 0; y < 100; ++y)
    for (int32_t x = 0; x < 200; ++x) {
      if (surface.At(x, y) == kRed) lastRed = std::max(lastRed, x);
      if (surface.At(x, y) == kBlue) firstBlue = std::min(firstBlue, x);
    }
  EXPECT_LT(lastRed, firstBlue);
}

}  // namespace
