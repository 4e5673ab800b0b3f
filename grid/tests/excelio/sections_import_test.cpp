// The bundled section workbook imported with the defaults into a workbook
// control, read as the application reads it: sheet by sheet through the
// grid's display texts, compared with the workbook's plain-text source.
#include <fstream>
#include <string>
#include <vector>

#include "grid/tests/excelio/excel_import_support.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/strings.h"
#include "platform/tests/support/locale_scope.h"
#include "xlsAdapter/formatting/engine_locale.h"

namespace {

// Parses a tab-separated text into sheets of raw strings, then holds each grid cell of the
// imported workbook to it under two locales. ReadSource yields the texts as written, and Shown
// turns each into the form the current locale displays. The locale scope therefore has to stand
// before both the import and the comparison. The last test pins one number to a literal, so it
// depends neither on the source text nor on Shown.
struct SourceSheet {
  String Name;
  std::vector<std::vector<std::string>> Rows;
};

// "[name]" starts a sheet, tab-separated lines are its rows; "#" lines and
// empty lines are skipped.
std::vector<SourceSheet> ReadSource(const std::string& path) {
  std::vector<SourceSheet> sheets;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    // Without this, a file with CR LF line ends would leave the CR in the last cell, and a
    // "[name]" line would no longer end in "]".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      sheets.push_back({Utf8ToString(line.substr(1, line.size() - 2)), {}});
      continue;
    }
    std::vector<std::string> cells;
    size_t start = 0;
    // Empty cells between tabs are kept, so "a", tab, tab, "b" gives three cells and later columns
    // stay in place.
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    // Rows join the latest sheet, so a "[name]" line has to come before the first row.
    sheets.back().Rows.push_back(cells);
  }
  return sheets;
}

bool IsNumber(const std::string& text) {
  size_t used = 0;
  try {
    std::stod(text, &used);
  } catch (const std::exception&) {
    return false;
  }
  // stod stops at the first character it cannot use: "2 m" uses one of three characters and stays
  // text. Empty text throws and is no number either.
  return used == text.size();
}

// The text a data cell shows: numbers with the locale's decimal separator.
String Shown(const std::string& text, bool header) {
  String shown = Utf8ToString(text);
  // Header texts keep their dots even if they read as numbers.
  if (!header && IsNumber(text))
    for (char16_t& c : shown)
      if (c == u'.') c = FormatSettings.DecimalSeparator;
  return shown;
}

class SectionsImportTest : public ExcelImportTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(SectionsImportTest, EverySheetAndTextTheApplicationReads) {
  LocaleScope locale(GetParam(), ResetEngineLocaleCaches);
  const std::vector<SourceSheet> source = ReadSource(VLM_SOURCE_DIR "/Data/sections-source.txt");
  // An assertion that ends the test here, because the loop below indexes source[0] and source[1].
  ASSERT_EQ(source.size(), 2u);

  IO->SetDazGridWorkbook(Book);
  IO->XLSImport(VLM_SOURCE_DIR u"/Data/Sections.xls");

  EXPECT_EQ(SheetNamesOf(*Book), (std::vector<String>{u"Sections", u"Continuum interruptions"}));
  EXPECT_EQ(Book->ActiveSheet(), 0);
  EXPECT_EQ(IO->SheetNamesCount(), 2);
  const int32_t expectedRows[] = {7, 6};
  for (int32_t s = 0; s < 2; ++s) {
    Book->SetActiveSheet(s);
    TRevUvarorEvur* grid = Book->Grid();
    const auto& rows = source[s].Rows;
    EXPECT_EQ(grid->RowCount(), expectedRows[s]);
    EXPECT_EQ(grid->ColCount(), 16);
    for (int32_t c = 0; c < grid->ColCount(); ++c) EXPECT_EQ(grid->Cells(c, 0), u"") << "row 0, column " << c;
    for (int32_t r = 0; r < grid->RowCount(); ++r) EXPECT_EQ(grid->Cells(0, r), u"") << "column 0, row " << r;
    // Grid row 0 and column 0 are blank, so source row 0, column 0 shows at Cells(1, 1); Cells
    // takes the column first.
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        EXPECT_EQ(grid->Cells(int32_t(c) + 1, int32_t(r) + 1), Shown(rows[r][c], r == 0))
            << StringToUtf8(source[s].Name) << " row " << r << " column " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, SectionsImportTest, ::testing::Values(1033u, 1031u));

TEST_F(ExcelImportTest, TheGermanLocaleShowsADecimalComma) {
  LocaleScope locale(1031, ResetEngineLocaleCaches);
  IO->SetDazGridWorkbook(Book);
  IO->XLSImport(VLM_SOURCE_DIR u"/Data/Sections.xls");
  // Area_ha of section 3.
  EXPECT_EQ(Book->Grid()->Cells(5, 4), u"13,5");
}

}  // namespace
