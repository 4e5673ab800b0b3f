// The grid as an HTML page: the table, its classes, spans, links, escaping,
// pictures, the document frame and the encodings of the file forms.
#include <gtest/gtest.h>

#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/exchange/html/html_cell_text.h"
#include "grid/settings/html_settings.h"
#include "grid/tests/exchange/exchange_files.h"
#include "platform/backend/offscreen/test_driver.h"
#include "grid/model/grid_cell_object.h"
#include "grid/model/int_list.h"
#include "grid/model/wide_text.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/rtl/exceptions.h"

namespace {

// The search moves on by one character after a hit, so overlapping hits count too: "aa" is found
// twice in "aaa". A part that also occurs inside a longer word is counted there as well.
size_t CountOf(const String& text, const String& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != String::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Holds the grid that the tests fill and export. The first row stays a fixed one, which the page
// treats as its header row, so tests that want data rows only call SetFixedRows(0) themselves.
class GridHtmlTest : public ExchangeFiles {
 protected:
  void SetUp() override {
    // The base set-up runs first, so whatever it prepares for the file helpers is there before a
    // test body starts.
    ExchangeFiles::SetUp();
    Grid.SetColCount(2);
    Grid.SetRowCount(2);
    Grid.SetFixedCols(0);
  }
  // Two rows of five columns, no fixed row: "a" to "e" over "A" to "E".
  void FillFiveLetterColumns() {
    Grid.SetFixedRows(0);
    Grid.SetColCount(5);
    Grid.SetRowCount(2);
    for (int32_t c = 0; c < 5; ++c) {
      // Adding to a char16_t gives an int, hence the cast back. For c = 3 the column holds "d"
      // over "D", so a test can tell from the letter which real column and row a cell on the page
      // came from.
      Grid.SetCells(c, 0, String(1, static_cast<char16_t>(u'a' + c)));
      Grid.SetCells(c, 1, String(1, static_cast<char16_t>(u'A' + c)));
    }
  }
  TRevUvarorEvur Grid{nullptr};
};

TEST_F(GridHtmlTest, ATwoByTwoGridHasAHeaderRowAndOneDataRow) {
  Grid.SetCells(0, 0, u"h1");
  Grid.SetCells(1, 0, u"h2");
  Grid.SetCells(0, 1, u"a");
  Grid.SetCells(1, 1, u"b");
  const String page = Grid.SaveToHTMLString(u"");
  // Searching backwards from position 0 can only match at the very start, so this checks what the
  // page begins with. The same form is used for the other beginnings below.
  EXPECT_EQ(page.rfind(u"<style>\r\n.c0 {", 0), 0u);
  EXPECT_NE(page.find(u"</style>\r\n<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\"  WIDTH=\"100%\">\r\n"),
            String::npos);
  EXPECT_EQ(CountOf(page, u"<TR>"), 2u);
  EXPECT_NE(page.find(u">h1</td>"), String::npos);
  EXPECT_NE(page.find(u">b</td></TR>\r\n</TABLE>\r\n"), String::npos);
  // The header row has the fixed colour, so its class differs from the data row's.
  EXPECT_NE(page.find(u"<TR><TD class=\"c0\" nowrap>h1"), String::npos);
  EXPECT_NE(page.find(u"<TR><TD class=\"c1\" nowrap>a"), String::npos);
}

// Three of the four cells, the empty one at 0, 1 among them, have the same look and share c0. The
// bold style alone gives cell 1, 1 a class of its own, although it has no text.
TEST_F(GridHtmlTest, CellsOfTheSameLookShareAClass) {
  Grid.SetFixedRows(0);
  Grid.SetCells(0, 0, u"x");
  Grid.SetCells(1, 0, u"y");
  Grid.SetFontStyles(1, 1, TFontStyles{fsBold});
  const String page = Grid.SaveToHTMLString(u"");
  EXPECT_EQ(CountOf(page, u"class=\"c0\""), 3u);
  EXPECT_EQ(CountOf(page, u"class=\"c1\""), 1u);
  EXPECT_NE(page.find(u"font-weight: bold"), String::npos);
  // A rule starts on its own line with a dot, while a cell names its class without one, so this
  // counts the rules in the style block.
  EXPECT_EQ(CountOf(page, u"\r\n.c"), 2u);
}

// A colour is written where the cell's look differs from the grid's own
// colours; a cell wraps in the page only where its own look wraps it (its
// properties, word wrap on unless switched off), not by the grid's WordWrap.
TEST_F(GridHtmlTest, ColoursApartFromTheGridsAndWrapsOfTheCellsOwnAreWritten) {
  Grid.SetFixedRows(0);
  Grid.SetRowCount(3);
  ASSERT_TRUE(Grid.WordWrap());
  // The grid's own colours are set to known values first. The cell set to white then equals the
  // grid's background and gets no colour on the page, while the yellow one does.
  Grid.SetColor(clWhite);
  Grid.Font()->SetColor(clBlack);
  Grid.SetCells(0, 0, u"yellow");
  Grid.SetColors(0, 0, clYellow);
  Grid.SetCells(1, 0, u"white");
  Grid.SetColors(1, 0, clWhite);
  Grid.SetCells(0, 1, u"red text");
  Grid.SetFontColors(0, 1, clRed);
  Grid.SetCells(1, 1, u"kept on one line");
  Grid.SetWordWraps(1, 1, false);
  Grid.SetCells(0, 2, u"plain");
  Grid.SetCells(1, 2, u"plain too");
  const String page = Grid.SaveToHTMLString(u"");
  EXPECT_EQ(CountOf(page, u"background-color: #"), 1u);
  EXPECT_NE(page.find(u"background-color: #FFFF00"), String::npos);
  // The shorter text is also part of "background-color: #", so the yellow background counts here
  // too.
  EXPECT_EQ(CountOf(page, u"color: #"), 2u) << "the yellow background and the red text";
  EXPECT_NE(page.find(u"color: #FF0000"), String::npos);
  // The three cells given a colour or font colour have properties of their own, whose word wrap is
  // on, and so they wrap. The cell with wrapping switched off and the two plain ones make up the
  // three.
  EXPECT_EQ(CountOf(page, u" nowrap>"), 3u);
  EXPECT_NE(page.find(u" nowrap>kept on one line</td>"), String::npos);
  EXPECT_NE(page.find(u" nowrap>plain</td>"), String::npos);
  EXPECT_NE(page.find(u" nowrap>plain too</td>"), String::npos);
}

TEST_F(GridHtmlTest, AMergedAreaIsOneCellWithSpans) {
  Grid.SetFixedRows(0);
  Grid.SetColCount(3);
  Grid.SetRowCount(3);
  Grid.SetCells(0, 0, u"m");
  Grid.MergeCells(0, 0, 2, 2);
  const String page = Grid.SaveToHTMLString(u"");
  // A merged area wraps its text.
  EXPECT_NE(
      page.find(u"<TR><TD class=\"c0\" COLSPAN=\"2\" ROWSPAN=\"2\">m</td><TD class=\"c0\" nowrap>&nbsp;</td></TR>"),
      String::npos)
      << StringToUtf8(page);
  // The area covers four of the nine cells but is written once, so three cell tags fall away and
  // six remain.
  EXPECT_EQ(CountOf(page, u"<TD "), 9u - 3u);
}

// Merged areas are kept by real column: a hidden column left of an area or
// inside it leaves the area one cell over the shown columns it covers.
TEST_F(GridHtmlTest, AMergedAreaBesideOrOverHiddenColumnsSpansItsShownColumns) {
  FillFiveLetterColumns();
  // The area covers real columns 2 to 4, that is "c", "d" and "e" of the first row only. With "d"
  // hidden, two shown columns are left for the span.
  Grid.MergeCells(2, 0, 3, 1);
  Grid.HideColumn(0);
  // The index is still the real column although column 0 is already hidden: the second row comes
  // out as B, C, E, so it is "D" that went.
  Grid.HideColumn(3);
  const String page = Grid.SaveToHTMLString(u"");
  EXPECT_NE(page.find(u"<TR><TD class=\"c0\" nowrap>b</td><TD class=\"c0\" COLSPAN=\"2\">c</td></TR>"), String::npos)
      << StringToUtf8(page);
  EXPECT_NE(
      page.find(u"<TR><TD class=\"c0\" nowrap>B</td><TD class=\"c0\" nowrap>C</td><TD class=\"c0\" nowrap>E</td></TR>"),
      String::npos);
}

// An area whose base cell's column is hidden shows from its first shown
// column, with the base cell's text: the page gives it the same place.
TEST_F(GridHtmlTest, AMergedAreaWhoseBaseColumnIsHiddenStartsAtItsFirstShownColumn) {
  FillFiveLetterColumns();
  // The area covers "b", "c" and "d" over both rows. Hiding its base column leaves "c" and "d", so
  // the span is two columns wide, carries the text "b" and stands between "a" and "e". The second
  // row then has only the cells outside the area, "A" and "E".
  Grid.MergeCells(1, 0, 3, 2);
  Grid.HideColumn(1);
  const String page = Grid.SaveToHTMLString(u"");
  EXPECT_NE(page.find(u"<TR><TD class=\"c0\" nowrap>a</td><TD class=\"c0\" COLSPAN=\"2\" ROWSPAN=\"2\">b</td>"
                      u"<TD class=\"c0\" nowrap>e</td></TR>\r\n<TR><TD class=\"c0\" nowrap>A</td>"
                      u"<TD class=\"c0\" nowrap>E</td></TR>"),
            String::npos)
      << StringToUtf8(page);
}

// A cell holding packed UTF-16 text shows on the page as the text it packs.
TEST_F(GridHtmlTest, APackedWideTextIsWrittenAsItsText) {
  Grid.SetFixedRows(0);
  Grid.SetCells(0, 0, PackWideText(u"\u0142\u00f3d\u017a"));
  const String page = Grid.SaveToHTMLString(u"");
  EXPECT_NE(page.find(u">\u0142\u00f3d\u017a</td>"), String::npos) << StringToUtf8(page);
}

struct LinkCase {
  const char* name;
  String text;
  bool full;
  String cell;
};

class GridHtmlLinkTest : public GridHtmlTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(GridHtmlLinkTest, WritesTheLink) {
  Grid.SetFixedRows(0);
  // Addresses are written as links here because this setting is on. A text that is no address, as
  // in the last case, stays plain text.
  Grid.SetURLShow(true);
  Grid.SetURLFull(GetParam().full);
  Grid.SetCells(0, 0, GetParam().text);
  EXPECT_NE(Grid.SaveToHTMLString(u"").find(u">" + GetParam().cell + u"</td>"), String::npos);
}

// The mail case has the full flag on and is still shown without "mailto:". In the escaping case an
// ampersand is replaced in both places, but a quote only in the target, where it would end the
// attribute; in the shown text it may stand as it is.
INSTANTIATE_TEST_SUITE_P(
    Links, GridHtmlLinkTest,
    ::testing::Values(LinkCase{"ShortWeb", u"http://fish.example/a", false,
                               u"<a href=\"http://fish.example/a\">fish.example/a</a>"},
                      LinkCase{"FullWeb", u"http://fish.example/a", true,
                               u"<a href=\"http://fish.example/a\">http://fish.example/a</a>"},
                      LinkCase{"Mail", u"mailto:eel@river.example", true,
                               u"<a href=\"mailto:eel@river.example\">eel@river.example</a>"},
                      LinkCase{"QuotesAndAmpersandsEscaped", u"http://x.example/?a=1&b=\"2\"", false,
                               u"<a href=\"http://x.example/?a=1&amp;b=&quot;2&quot;\">x.example/?a=1&amp;b=\"2\"</a>"},
                      LinkCase{"PlainText", u"no link", false, u"no link"}),
    [](const auto& info) { return info.param.name; });

// The convert flag changes only how the umlaut is written, as itself or as a named entity. Angle
// brackets, ampersands and line breaks are replaced with either setting, because left alone they
// would be read as markup or lost as blank space.
struct EscapeCase {
  const char* name;
  bool convert;
  String cell;
};

class GridHtmlEscapeTest : public GridHtmlTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(GridHtmlEscapeTest, TextNeverBreaksThePage) {
  Grid.SetFixedRows(0);
  Grid.HTMLSettings()->SetConvertSpecialChars(GetParam().convert);
  Grid.SetCells(0, 0, u"a<b & \u00fc\r\nc");
  EXPECT_NE(Grid.SaveToHTMLString(u"").find(u">" + GetParam().cell + u"</td>"), String::npos);
}

INSTANTIATE_TEST_SUITE_P(Settings, GridHtmlEscapeTest,
                         ::testing::Values(EscapeCase{"Always", false, u"a&lt;b &amp; \u00fc<br>c"},
                                           EscapeCase{"NamedEntities", true, u"a&lt;b &amp; &uuml;<br>c"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GridHtmlTest, NonBreakingTextAndEmptyCells) {
  Grid.SetFixedRows(0);
  Grid.HTMLSettings()->SetNonBreakingText(true);
  Grid.SetCells(0, 0, u"a b");
  Grid.SetCells(1, 0, u"  ");
  const String page = Grid.SaveToHTMLString(u"");
  // The blank inside the text becomes an entity, so a browser will not break the line there.
  EXPECT_NE(page.find(u">a&nbsp;b</td>"), String::npos);
  EXPECT_NE(page.find(u"nowrap>&nbsp;</td>"), String::npos);
}

// Blanks become non-breaking in the data rows only; the header row keeps them.
TEST_F(GridHtmlTest, NonBreakingTextLeavesTheHeaderRowAlone) {
  Grid.HTMLSettings()->SetNonBreakingText(true);
  Grid.SetCells(0, 0, u"fish count");
  // Row 0 is the fixed row here, so this text in row 1 is the first one the setting applies to.
  Grid.SetCells(0, 1, u"a b");
  const String page = Grid.SaveToHTMLString(u"");
  EXPECT_NE(page.find(u">fish count</td>"), String::npos) << StringToUtf8(page);
  EXPECT_NE(page.find(u">a&nbsp;b</td>"), String::npos);
}

// The header row takes the widths by column, the data rows only without a
// header row; the export stages name the first data row.
TEST_F(GridHtmlTest, WidthsAndExportStagesFollowTheHeaderRow) {
  // Records each notification with its state and row. A grid class of the test's own is needed
  // because the fixture's grid cannot have the virtual method overridden.
  struct Probe : TRevUvarorEvur {
    using TRevUvarorEvur::TRevUvarorEvur;
    void ExportNotification(TGridExportState AState, int32_t ARow) override { stages.push_back({AState, ARow}); }
    std::vector<std::pair<TGridExportState, int32_t>> stages;
  } grid(nullptr);
  grid.SetColCount(2);
  grid.SetRowCount(3);
  grid.SetFixedCols(0);
  // Only the first column gets a width, so the counts below are one per row that carries widths,
  // not one per cell.
  grid.HTMLSettings()->ColWidths()->Add(40);
  String page = grid.SaveToHTMLString(u"");
  // The letter case tells the two places apart: a header cell writes WIDTH and a data cell width.
  // The closing bracket in the search keeps the table's own quoted WIDTH out of the count.
  EXPECT_EQ(CountOf(page, u" WIDTH=40>"), 1u);
  EXPECT_EQ(CountOf(page, u" width="), 0u);
  using S = std::pair<TGridExportState, int32_t>;
  // Row 0 is the header, so the start names row 1, followed by one notice for each of rows 1 and
  // 2. The end has no row and passes -1. This is checked before the second export, which would add
  // its own entries to the same list.
  EXPECT_EQ(grid.stages,
            (std::vector<S>{{esExportStart, 1}, {esExportNextRow, 1}, {esExportNextRow, 2}, {esExportDone, -1}}));
  grid.SetFixedRows(0);
  page = grid.SaveToHTMLString(u"");
  EXPECT_EQ(CountOf(page, u" WIDTH=40"), 0u);
  // Without a header row the width is repeated in the first cell of all three data rows.
  EXPECT_EQ(CountOf(page, u" width=40>"), 3u);
}

TEST_F(GridHtmlTest, TheTableTagCarriesSummaryStyleAndWidths) {
  Grid.SetFixedRows(0);
  Grid.HTMLSettings()->SetSummary(u"fish \"counts\"");
  Grid.HTMLSettings()->SetTableStyle(u"class=\"t\"");
  Grid.HTMLSettings()->ColWidths()->Add(40);
  const String page = Grid.SaveToHTMLString(u"");
  // The summary is put in quotes by the export, so its own quotes become entities. The table style
  // is a piece of ready markup and goes into the tag unchanged.
  EXPECT_NE(page.find(u"<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\" SUMMARY=\"fish &quot;counts&quot;\"  "
                      u"class=\"t\"  WIDTH=\"100%\">"),
            String::npos);
  EXPECT_NE(page.find(u"<TD class=\"c0\" nowrap width=40>"), String::npos);
}

TEST_F(GridHtmlTest, TheXhtmlFrameAndTheTags) {
  Grid.HTMLSettings()->SetXHTML(true);
  Grid.HTMLSettings()->SetPrefixTag(u"<body>");
  Grid.HTMLSettings()->SetSuffixTag(u"</body>");
  const String page = Grid.SaveToHTMLString(u"");
  EXPECT_EQ(page.rfind(u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!DOCTYPE html PUBLIC", 0), 0u);
  // The prefix tag comes after the opening html tag and directly before the style block. The
  // suffix tag follows the table and comes before the closing html tag, so the two can wrap the
  // body.
  EXPECT_NE(page.find(u"lang=\"en\">\r\n<body><style>"), String::npos);
  EXPECT_NE(page.find(u"</TABLE>\r\n</body>\r\n</HTML>\r\n"), String::npos);
}

// The two flags choose the encoding together, and cellBytes is what the umlaut cell must look like
// in the file. It is a std::string because the UTF-16 cases contain zero bytes.
struct EncodingCase {
  const char* name;
  bool xhtml;
  bool unicode;
  std::string cellBytes;
};

class GridHtmlEncodingTest : public GridHtmlTest, public ::testing::WithParamInterface<EncodingCase> {};

// XHTML without the unicode flag gives UTF-8, which the page's first line declares. With neither
// flag a character beyond seven bits is written as a question mark. The unicode flag gives UTF-16
// whether XHTML is on or not.
TEST_P(GridHtmlEncodingTest, WritesTheFileInItsEncoding) {
  Grid.SetFixedRows(0);
  Grid.HTMLSettings()->SetXHTML(GetParam().xhtml);
  Grid.SetCells(0, 0, u"\u00fc");
  Grid.SaveToHTML(PathOf("p.html"), false, GetParam().unicode);
  const std::string bytes = ReadBytes("p.html");
  EXPECT_NE(bytes.find(GetParam().cellBytes), std::string::npos);
  if (GetParam().unicode) {
    // FF FE is the byte order mark of little-endian UTF-16, so the low byte of each character
    // comes first in the texts searched for.
    EXPECT_EQ(bytes.substr(0, 2), "\xff\xfe");
    if (GetParam().xhtml) {
      // The literal is split before the digits because a backslash zero followed by 1 or 6 would
      // be read as one octal escape. The length 12 is given since the text has zero bytes, at the
      // first of which a plain literal would end.
      EXPECT_NE(bytes.find(std::string("u\0t\0f\0-\0"
                                       "1\0"
                                       "6\0",
                                       12)),
                std::string::npos);
    }
  }
}

// The UTF-16 cells are six bytes long: the closing bracket of the tag, the umlaut and the next
// opening bracket, two bytes each. The length is passed because of the zero bytes among them.
INSTANTIATE_TEST_SUITE_P(Files, GridHtmlEncodingTest,
                         ::testing::Values(EncodingCase{"DeclaredUtf8", true, false, ">\xc3\xbc</td>"},
                                           EncodingCase{"SevenBit", false, false, ">?</td>"},
                                           EncodingCase{"Utf16Declared", true, true, std::string(">\0\xfc\0<\0", 6)},
                                           EncodingCase{"Utf16", false, true, std::string(">\0\xfc\0<\0", 6)}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GridHtmlTest, AppendingKeepsTheFileAndFramesThePage) {
  WriteBytes("old.html", "first line\r\n");
  WriteBytes("head.txt", "<head/>\r\n");
  WriteBytes("foot.txt", "<foot/>\r\n");
  Grid.HTMLSettings()->SetHeaderFile(PathOf("head.txt"));
  Grid.HTMLSettings()->SetFooterFile(PathOf("foot.txt"));
  // The old content stays in front, then come the header file, the page and the footer file. The
  // header file is placed before the style block, so it is the first thing added.
  Grid.AppendToHTML(PathOf("old.html"), false, false);
  const std::string bytes = ReadBytes("old.html");
  EXPECT_EQ(bytes.rfind("first line\r\n<head/>\r\n<style>", 0), 0u);
  EXPECT_NE(bytes.find("</TABLE>\r\n\r\n<foot/>"), std::string::npos);
  // A missing file is no error for appending.
  Grid.AppendToHTML(PathOf("new.html"), false, false);
  EXPECT_EQ(ReadBytes("new.html").rfind("<head/>", 0), 0u);
}

TEST_F(GridHtmlTest, AMissingHeaderFileStopsBeforeWriting) {
  Grid.HTMLSettings()->SetHeaderFile(PathOf("none.txt"));
  EXPECT_THROW(Grid.SaveToHTML(PathOf("p.html"), false, false), Exception);
  // The header file is needed before any output, so the failure leaves no part of a page behind.
  EXPECT_EQ(ReadBytes("p.html"), "");
}

TEST_F(GridHtmlTest, ShowOpensThePage) {
  // The driver has to be in place before the export, because it notes the documents to be opened
  // instead of showing them. The list is then read through the class.
  TTestDriver driver;
  Grid.SaveToHTML(PathOf("p.html"), true, false);
  EXPECT_EQ(TTestDriver::OpenedDocuments(), (std::vector<String>{PathOf("p.html")}));
}

TEST_F(GridHtmlTest, BitmapsBecomeJpegFilesBesideThePage) {
  Grid.SetFixedRows(0);
  // The grid hands out the bitmap it shows in the cell, and the test only gives it a size. Text
  // and picture then share one cell on the page, the picture after the text.
  TBitmap* bitmap = Grid.CreateBitmap(0, 0, false, haLeft, vaTop);
  bitmap->SetSize(4, 3);
  Grid.SetCells(0, 0, u"pic");
  Grid.SaveToHTML(PathOf("p.html"), false, false);
  const std::string page = ReadBytes("p.html");
  EXPECT_NE(page.find(">pic<img src= \"file://"), std::string::npos);
  EXPECT_NE(page.find("images/img1.jpg\"></td>"), std::string::npos);
  // A JPEG file begins with the bytes FF D8, so this shows that the bitmap was converted and not
  // just copied under another name.
  EXPECT_EQ(ReadBytes("images/img1.jpg").substr(0, 2), "\xff\xd8");
}

// An application object of an interfaced cell that paints its rectangle red.
class RedCellObject : public TObject, public IGridCellObject {
 public:
  // Fills the whole rectangle it is given, so any pixel of the resulting picture can be tested for
  // the colour.
  void Draw(TCanvas* Canvas, const TRect& R, TObject*, bool, int32_t, int32_t) override {
    Canvas->Brush()->SetColor(clRed);
    Canvas->FillRect(R);
  }
  // The object reports no size of its own. The picture still has the size of the cell, as the test
  // below checks.
  int32_t GetWidth() override { return 0; }
  int32_t GetHeight() override { return 0; }
  bool DrawUnderText() override { return false; }
};

TEST_F(GridHtmlTest, AnInterfacedCellIsWrittenAsThePictureItsObjectDraws) {
  Grid.SetFixedRows(0);
  RedCellObject object;
  Grid.AddInterfacedCell(1, 0, &object);
  Grid.SetCells(1, 0, u"obj");
  Grid.SaveToHTML(PathOf("p.html"), false, false);
  EXPECT_NE(ReadBytes("p.html").find(">obj<img src= \"file://"), std::string::npos);
  TJPEGImage picture;
  picture.LoadFromFile(PathOf("images/img1.jpg"));
  // The picture must be as large as the cell. The check stops the test on a mismatch, since the
  // pixel read further down relies on these sizes.
  const TSize cell = Grid.CellSize(1, 0);
  ASSERT_EQ(picture.Width(), cell.cx);
  ASSERT_EQ(picture.Height(), cell.cy);
  TBitmap drawn;
  drawn.SetSize(cell.cx, cell.cy);
  // The file is drawn onto a bitmap because the test reads pixels through a canvas.
  drawn.Canvas()->Draw(0, 0, &picture);
  const TColor middle = ColorToRGB(drawn.Canvas()->Pixels(cell.cx / 2, cell.cy / 2));
  // JPEG is lossy, so pure red may come back slightly changed. Limits are used instead of an exact
  // colour, and the middle pixel keeps away from the edges.
  EXPECT_GT(GetRValue(middle), 200);
  EXPECT_LT(GetGValue(middle), 60);
  EXPECT_LT(GetBValue(middle), 60);
}

TEST_F(GridHtmlTest, AHiddenColumnsPictureStaysOutOfThePage) {
  Grid.SetColCount(3);
  Grid.SetFixedRows(0);
  Grid.CreateBitmap(1, 0, false, haLeft, vaTop)->SetSize(4, 3);
  Grid.SetCells(2, 0, u"shown");
  Grid.HideColumn(1);
  // The string form takes the folder for the pictures as its argument, with a slash at its end. A
  // folder is given so that a missing picture tag is due to the hidden column and not to a lack of
  // a place to write to.
  const String page = Grid.SaveToHTMLString(PathOf("") + u"/");
  EXPECT_NE(page.find(u">shown</td>"), String::npos);
  EXPECT_EQ(page.find(u"<img"), String::npos);
}

TEST_F(GridHtmlTest, APictureInAFolderWithMarkupCharactersKeepsItsTagWhole) {
  Grid.SetFixedRows(0);
  Grid.CreateBitmap(0, 0, false, haLeft, vaTop)->SetSize(2, 2);
  const String dir = PathOf("a&b\"c<d") + u"/";
  const String page = Grid.SaveToHTMLString(dir);
  // In the page the folder's special characters are written as entities, as a bare quote would end
  // the src attribute early. On disk the folder keeps its real name, which is why the picture is
  // read back below by the unescaped path.
  EXPECT_NE(page.find(u"<img src= \"file://" + PathOf("a&amp;b&quot;c&lt;d") + u"/images/img1.jpg\">"), String::npos);
  EXPECT_EQ(page.find(u"a&b"), String::npos);
  EXPECT_EQ(ReadBytes("a&b\"c<d/images/img1.jpg").substr(0, 2), "\xff\xd8");
}

TEST_F(GridHtmlTest, APictureFolderThatCannotBeMadeRaises) {
  // A plain file takes the name the picture folder needs, so the folder cannot be created.
  WriteBytes("images", "a file in the way");
  Grid.SetFixedRows(0);
  Grid.CreateBitmap(0, 0, false, haLeft, vaTop)->SetSize(2, 2);
  const String images = PathOf("images");
  // Drops the six letters of "images" and keeps the separator before them, so that the message can
  // be put together from the folder and the name again.
  const String dir = images.substr(0, images.size() - 6);
  try {
    Grid.SaveToHTMLString(dir);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Cannot create " + dir + u"images");
  }
}

}  // namespace

// The classes of the cell looks: a look finds the class of its style text, so
// looks that differ only in parts the text leaves out share one class.
namespace {

// The common starting look. It is returned by value, so a test can change its copies one part at a
// time while the remaining parts stay equal.
THtmlCellLook StyleClassLook() {
  THtmlCellLook look;
  look.FontName = u"Arial";
  look.FontSize = 10;
  return look;
}

}  // namespace

// Numbers are given in the order in which new style texts are first asked for, and a look whose
// text is already known gets the earlier number.
TEST(HtmlStyleClassesTest, LooksShareTheClassOfTheirStyleText) {
  THtmlStyleClasses classes;
  const THtmlCellLook plain = StyleClassLook();
  THtmlCellLook unwrittenBackground = plain;
  // The colour is set but the look is not marked as having a background, so the style text leaves
  // it out and equals the plain one.
  unwrittenBackground.Background = 0x123456;
  THtmlCellLook bold = plain;
  bold.Bold = true;
  THtmlCellLook noFont = plain;
  // Without the font neither name nor size is written. The next look differs from this one in both
  // and still ends up in the same class, 2.
  noFont.WithFont = false;
  THtmlCellLook otherUnwrittenFont = noFont;
  otherUnwrittenFont.FontName = u"Courier";
  otherUnwrittenFont.FontSize = 30;

  EXPECT_EQ(classes.ClassOf(plain), 0);
  EXPECT_EQ(classes.ClassOf(unwrittenBackground), 0);
  // A class can be asked for by a finished text or by a look, and both use the same numbering: the
  // text makes class 1 and the bold look then finds it.
  EXPECT_EQ(classes.ClassOf(HtmlStyleText(bold)), 1) << "a text first";
  EXPECT_EQ(classes.ClassOf(bold), 1) << "then its look";
  EXPECT_EQ(classes.ClassOf(noFont), 2);
  EXPECT_EQ(classes.ClassOf(otherUnwrittenFont), 2);
  EXPECT_EQ(classes.ClassOf(plain), 0);
  // Seven requests leave three rules, listed by number, each with the text of the look that
  // belongs to it.
  EXPECT_EQ(classes.StyleBlock(), u"<style>\r\n.c0 {" + HtmlStyleText(plain) + u"}\r\n.c1 {" + HtmlStyleText(bold) +
                                      u"}\r\n.c2 {" + HtmlStyleText(noFont) + u"}\r\n</style>\r\n");
}

// Look 0 is the base and the other eight differ from it in exactly one part each. If a part were
// missing from the style text, its look would fall back to class 0 and the numbers after it would
// shift.
TEST(HtmlStyleClassesTest, EveryWrittenPartTellsLooksApart) {
  const THtmlCellLook base = StyleClassLook();
  std::vector<THtmlCellLook> looks(9, base);
  looks[1].HasBackground = true;
  looks[2].HasColor = true;
  looks[3].FontSize = 11;
  looks[4].Italic = true;
  looks[5].Bold = true;
  looks[6].FontName = u"Tahoma";
  looks[7].HAlign = 'r';
  looks[8].VAlign = 'b';
  THtmlStyleClasses classes;
  for (size_t i = 0; i < looks.size(); ++i) EXPECT_EQ(classes.ClassOf(looks[i]), static_cast<int32_t>(i)) << i;
  // The second pass asks for the same looks again: the numbers must be found, not given anew from
  // 9 on.
  for (size_t i = 0; i < looks.size(); ++i) EXPECT_EQ(classes.ClassOf(looks[i]), static_cast<int32_t>(i)) << i;
}
