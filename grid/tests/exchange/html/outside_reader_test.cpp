// What the grid writes read back by other programs' readers: the HTML page by
// Python's html.parser and the clipboard text by its csv module with TAB as
// the delimiter. Skipped where no Python is installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "grid/control/core/grid_control.h"
#include "grid/tests/exchange/exchange_files.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/components/clipboard_object.h"

namespace {

bool HavePython() { return std::system("python3 -c pass > /dev/null 2>&1") == 0; }

// Runs a Python script on a file and answers what it printed.
std::string RunPython(const std::string& script, const std::string& file) {
  const std::string command = "python3 -c '" + script + "' '" + file + "'";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

// The cell texts every reader must get back as they are.
const std::vector<String>& ReadBackTexts() {
  static const std::vector<String> texts = {u"a<b",          u"x & y",     u"say \"hi\"", u"\u00fc\u20ac",
                                            u"two\r\nlines", u"tab\there", u"\"quoted\"", u""};
  return texts;
}

void FillReadBackGrid(TRevUvarorEvur& grid) {
  grid.SetFixedRows(0);
  grid.SetFixedCols(0);
  grid.SetColCount(2);
  grid.SetRowCount(static_cast<int32_t>(ReadBackTexts().size()));
  for (size_t i = 0; i < ReadBackTexts().size(); ++i) {
    grid.SetCells(0, static_cast<int32_t>(i), ReadBackTexts()[i]);
    grid.SetCells(1, static_cast<int32_t>(i), IntToStr(static_cast<int32_t>(i)));
  }
}

// Every cell's text as a JSON list per row; the CR LF the page writes as
// <br> comes back as a line feed.
constexpr char kHtmlScript[] =
    "import html.parser, json, sys\n"
    "class P(html.parser.HTMLParser):\n"
    "  def __init__(s):\n"
    "    super().__init__(); s.rows=[]; s.cell=None; s.depth=0\n"
    "  def handle_starttag(s, t, a):\n"
    "    if t==\"tr\": s.rows.append([])\n"
    "    elif t==\"td\": s.cell=\"\"\n"
    "    elif t==\"br\" and s.cell is not None: s.cell+=\"\\n\"\n"
    "  def handle_endtag(s, t):\n"
    "    if t==\"td\": s.rows[-1].append(s.cell); s.cell=None\n"
    "  def handle_data(s, d):\n"
    "    if s.cell is not None: s.cell+=d\n"
    "p=P(); p.feed(open(sys.argv[1], encoding=\"utf-8\").read()); p.close()\n"
    "print(json.dumps(p.rows, ensure_ascii=True))\n";

constexpr char kCsvScript[] =
    "import csv, io, json, sys\n"
    "t=open(sys.argv[1], encoding=\"utf-8\", newline=\"\").read()\n"
    "print(json.dumps(list(csv.reader(io.StringIO(t, newline=\"\"), delimiter=\"\\t\")), ensure_ascii=True))\n";

// The rows as Python's json.dumps writes them (ASCII, \uXXXX escapes).
std::string JsonRows(const std::vector<std::vector<String>>& rows) {
  std::string out = "[";
  for (size_t r = 0; r < rows.size(); ++r) {
    out += r ? ", [" : "[";
    for (size_t c = 0; c < rows[r].size(); ++c) {
      out += c ? ", \"" : "\"";
      for (char16_t ch : rows[r][c]) {
        if (ch == u'"' || ch == u'\\') {
          out += '\\';
          out += static_cast<char>(ch);
        } else if (ch == u'\n') {
          out += "\\n";
        } else if (ch == u'\r') {
          out += "\\r";
        } else if (ch == u'\t') {
          out += "\\t";
        } else if (ch < 0x20 || ch > 0x7E) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(ch));
          out += buffer;
        } else {
          out += static_cast<char>(ch);
        }
      }
      out += "\"";
    }
    out += "]";
  }
  return out + "]\n";
}

class OutsideReaderTest : public ExchangeFiles {
 protected:
  void SetUp() override {
    ExchangeFiles::SetUp();
    if (!HavePython()) GTEST_SKIP() << "no python3";
    FillReadBackGrid(Grid);
  }
  TRevUvarorEvur Grid{nullptr};
};

TEST_F(OutsideReaderTest, HtmlParserReadsEveryCellBack) {
  const std::string page = StringToUtf8(Grid.SaveToHTMLString(u""));
  WriteBytes("page.html", page);
  std::vector<std::vector<String>> expected;
  for (size_t i = 0; i < ReadBackTexts().size(); ++i) {
    String text = ReadBackTexts()[i];
    // An empty cell shows a non-breaking space; a CR LF became <br>.
    if (text.empty()) text = u"\u00a0";
    for (size_t at = text.find(u"\r\n"); at != String::npos; at = text.find(u"\r\n")) text.replace(at, 2, u"\n");
    expected.push_back({text, IntToStr(static_cast<int32_t>(i))});
  }
  EXPECT_EQ(RunPython(kHtmlScript, StringToUtf8(PathOf("page.html"))), JsonRows(expected));
}

TEST_F(OutsideReaderTest, CsvModuleReadsTheClipboardTextBack) {
  Grid.SetSelection(TGridRect{0, 0, 1, Grid.RowCount() - 1});
  Grid.CopySelectionToClipboard();
  WriteBytes("clip.txt", StringToUtf8(Clipboard()->AsText()));
  std::vector<std::vector<String>> expected;
  for (size_t i = 0; i < ReadBackTexts().size(); ++i)
    expected.push_back({ReadBackTexts()[i], IntToStr(static_cast<int32_t>(i))});
  EXPECT_EQ(RunPython(kCsvScript, StringToUtf8(PathOf("clip.txt"))), JsonRows(expected));
  Clipboard()->Clear();
}

}  // namespace
