// The bundled river system end to end without a window: Data/ copied into a
// folder of its own, the section workbook imported into the hidden workbook
// control, the species loaded, 50 years simulated with a fixed seed and the
// results exported; python3-xlrd reads the result workbook back and the CSV
// files are read back, each giving the model's figures, under an English and
// a German locale.
#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/model/Section.h"
#include "app/files/SectionControls.h"
#include "app/tests/support/TestRiver.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/random.h"
#include "platform/tests/support/file_bytes.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/tests/support/needs_tool.h"

namespace {
namespace fs = std::filesystem;

// One cell as xlrd reads it: a number, a text or nothing.
struct TReadCell {
  // The letters match the first character of each field the script below prints; a cell no text
  // filled stays 'e'.
  char Kind = 'e';  // 'n' number, 's' text, 'e' empty
  double Number = 0;
  std::string Text;
};
using TReadSheet = std::vector<std::vector<TReadCell>>;

// Every sheet of the workbook as xlrd reads it, by name.
std::map<std::string, TReadSheet> ReadWithXlrd(const fs::path& workbook) {
  // Prints one "S" line per sheet and one "R" line per row, with tabs between the cells and the
  // kind letter before each value. Python's repr writes a number so that it reads back to the same
  // double, which lets the test compare cells exactly. Cells that are neither number nor text come
  // out as 'e'.
  const std::string script =
      "import sys, xlrd\n"
      "b = xlrd.open_workbook(sys.argv[1])\n"
      "for s in b.sheets():\n"
      "  print('S\\t' + s.name)\n"
      "  for r in range(s.nrows):\n"
      "    cells = []\n"
      "    for c in s.row(r):\n"
      "      if c.ctype == xlrd.XL_CELL_NUMBER: cells.append('n' + repr(c.value))\n"
      "      elif c.ctype == xlrd.XL_CELL_TEXT: cells.append('s' + c.value)\n"
      "      else: cells.append('e')\n"
      "    print('R\\t' + '\\t'.join(cells))\n";
  // Lies beside the workbook, so TearDown removes it with the folder.
  const fs::path scriptFile = workbook.parent_path() / "read_back.py";
  // The unnamed stream closes at the end of this statement, so the whole script is on disk before
  // Python starts.
  std::ofstream(scriptFile) << script;
  std::map<std::string, TReadSheet> sheets;
  FILE* pipe = popen(("/usr/bin/python3 '" + scriptFile.string() + "' '" + workbook.string() + "'").c_str(), "r");
  // An empty map is the answer when no process starts; the test then stops at its check for the
  // sheet's name.
  if (!pipe) return sheets;
  std::string output;
  char buffer[4096];
  while (size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
  pclose(pipe);
  // Points into the map, whose elements stay where they are when later sheets are added.
  TReadSheet* sheet = nullptr;
  size_t start = 0;
  for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = output.substr(start, end - start);
    if (line.starts_with("S\t")) {
      sheet = &sheets[line.substr(2)];
      continue;
    }
    if (!sheet || !line.starts_with("R\t")) continue;
    auto& row = sheet->emplace_back();
    // The bound is <= so that an empty last field still counts. For "R\tn1.0\te" the fields start
    // at 2 and 7, and the next start, 9, lies past the size of 8.
    for (size_t from = 2, to; from <= line.size(); from = to + 1) {
      to = std::min(line.find('\t', from), line.size());
      const std::string field = line.substr(from, to - from);
      TReadCell cell;
      cell.Kind = field.empty() ? 'e' : field[0];
      // from_chars ignores the locale, so Python's decimal point is read the same in the German
      // run.
      if (cell.Kind == 'n') std::from_chars(field.data() + 1, field.data() + field.size(), cell.Number);
      if (cell.Kind == 's') cell.Text = field.substr(1);
      row.push_back(cell);
    }
  }
  return sheets;
}

// The parameter is the Windows locale id a run works under. It is also part of the folder's name,
// with the process id, so that runs side by side do not share files.
class BundledRiverSystemTest : public ::testing::TestWithParam<uint32_t> {
 protected:
  void SetUp() override {
    Folder =
        fs::temp_directory_path() / ("vlm-bundled-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
    fs::remove_all(Folder);
    // The target does not exist at this point, so the content of Data lands directly in Folder,
    // with Sections.xls at its top.
    fs::copy(fs::path(VLM_SOURCE_DIR) / "Data", Folder, fs::copy_options::recursive);
    Controls.HandTo(List);
    List.SetSections_Path(Utf8ToString(Folder.string() + "/"));
    List.SetSections_File(Utf8ToString((Folder / "Sections.xls").string()));
  }
  void TearDown() override { fs::remove_all(Folder); }

  // Count of class k in entry e of river section i.
  int32_t Count(int32_t i, int32_t e, int32_t k) const { return CountOf(*List.GetSectionByIndex(i), e, k); }

  // Members are built in this order and destroyed in reverse: the locale is in force before the
  // list exists, and the list goes before the controls handed to it.
  LocaleScope Locale{GetParam()};
  fs::path Folder;
  TSectionControls Controls;
  TSectionlist List;
};

TEST_P(BundledRiverSystemTest, LoadsSimulatesAndExportsWhatXlrdAndTheCsvFilesReadBack) {
  const bool german = GetParam() == 1031;
  List.Load_Sections();
  List.Load_Species();
  ASSERT_EQ(List.GetSectionsCount(), 9);
  ASSERT_EQ(List.GetSectioncount(), 5);
  for (int32_t i = 0; i < 9; ++i) {
    const TSection& section = *List.GetSectionByIndex(i);
    // Five river sections, "1" to "5", come first, then four weirs: index 5 is "W1" and index 8 is
    // "W4". Only the river sections carry a species.
    EXPECT_EQ(section.Section_Code(), i < 5 ? IntToStr(i + 1) : u"W" + IntToStr(i - 4));
    EXPECT_EQ(section.Datalist().size(), 14u);
    EXPECT_EQ(section.Specieslist()->Species().size(), i < 5 ? 1u : 0u) << i;
  }
  // A fraction reads with the locale's decimal separator.
  EXPECT_EQ(List.GetSectionByIndex(2)->Datalist()[3]->FValue, german ? u"13,5" : u"13.5");
  EXPECT_FLOAT_EQ(List.GetSectionByIndex(1)->Get_DataByKey(u"Adult_Ind_ha"), 2.4f);
  EXPECT_EQ(List.FindContinuum(u"3", u"4"), List.GetSectionByIndex(7));

  List.SetYearsOfSimulation(50);
  // Set right before the run, because the run draws from this global state; the second run below
  // needs the same start.
  RandSeed = 19700101;
  List.RunSimulation();
  List.ExportSections();

  // Loading again and running with the same seed gives the same figures.
  std::vector<int32_t> counts;
  // Entry 0 is the stocking before the first year, so 50 years make 51 entries, and 5 * 51 * 16 =
  // 4,080 counts are kept.
  for (int32_t i = 0; i < 5; ++i)
    for (int32_t e = 0; e <= 50; ++e)
      for (int32_t k = 0; k < 16; ++k) counts.push_back(Count(i, e, k));
  List.Load_Sections();
  List.Load_Species();
  RandSeed = 19700101;
  List.RunSimulation();
  // Walks the saved counts in the order they were pushed. The files were exported from the first
  // run while Count reads the second from here on, so the comparisons further down rest on this
  // equality.
  size_t next = 0;
  for (int32_t i = 0; i < 5; ++i)
    for (int32_t e = 0; e <= 50; ++e)
      for (int32_t k = 0; k < 16; ++k) ASSERT_EQ(Count(i, e, k), counts[next++]) << i << " " << e << " " << k;

  // Comes after the checks of the model, which need no Python.
  VLM_NEEDS_TOOL(std::system("/usr/bin/python3 -c 'import xlrd' 2>/dev/null") == 0, "python3-xlrd is not installed");
  const auto sheets = ReadWithXlrd(Folder / "Result.xls");
  const char* factors[] = {"Environmental variabilty", "Flood probability for eggs", "Flood probability for larva"};
  const double factorValues[] = {0.2, 0.1, 0.05};
  for (int32_t i = 0; i < 5; ++i) {
    const std::string name = "Section " + std::to_string(i + 1);
    ASSERT_TRUE(sheets.contains(name)) << name;
    const TReadSheet& s = sheets.at(name);
    // 14 rows of headings and factors plus 16 age classes make 30; a label column plus 51 entries
    // make 52.
    ASSERT_EQ(s.size(), 30u) << name;
    for (const auto& row : s) ASSERT_EQ(row.size(), 52u) << name;
    EXPECT_EQ(s[0][0].Text, "River system");
    EXPECT_EQ(s[1][0].Text, "Count of sections");
    EXPECT_EQ(s[1][1].Kind, 'n');
    EXPECT_EQ(s[1][1].Number, 5.0);
    EXPECT_EQ(s[2][0].Text, "Section");
    EXPECT_EQ(s[2][1].Number, i + 1.0) << "the code, a number to the server";
    EXPECT_EQ(s[3][0].Text, "Climate factors");
    for (int32_t f = 0; f < 3; ++f) {
      EXPECT_EQ(s[4 + f][0].Text, factors[f]);
      EXPECT_EQ(s[4 + f][1].Kind, 'n') << name << " " << factors[f];
      // Exact on purpose: a single-precision 0.2 widened to double would differ from 0.2 and fail.
      EXPECT_EQ(s[4 + f][1].Number, factorValues[f]) << name << " " << factors[f];
    }
    EXPECT_EQ(s[13][0].Text, "Age - Year");
    EXPECT_EQ(s[13][1].Text, "Default stocking");
    // Column 0 holds the labels and column 1 the stocking, so year 50 stands in column 51.
    for (int32_t y = 1; y <= 50; ++y) EXPECT_EQ(s[13][y + 1].Number, y);
    for (int32_t k = 0; k < 16; ++k) {
      EXPECT_EQ(s[14 + k][0].Number, k + 1.0);
      for (int32_t e = 0; e <= 50; ++e) {
        EXPECT_EQ(s[14 + k][e + 1].Kind, 'n');
        EXPECT_EQ(s[14 + k][e + 1].Number, Count(i, e, k)) << name << " class " << k << " entry " << e;
      }
    }

    const std::string csv =
        ReadBytes(Folder / std::to_string(i + 1) / ("Result_Section" + std::to_string(i + 1) + ".csv"));
    // The UTF-8 byte order mark; the line loop starts at 3 to step over it.
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    std::vector<std::vector<std::string>> lines;
    for (size_t start = 3, end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2) {
      const std::string line = csv.substr(start, end - start);
      auto& fields = lines.emplace_back();
      for (size_t from = 0, to; from <= line.size(); from = to + 1) {
        // Quoted fields hold no line breaks here; a comma inside quotes belongs to the field.
        to = from;
        // Jumps past the closing quote before looking for the comma. In x,"0,20",y the field
        // starts at 2, the closing quote is at 7 and the comma found is at 8; the quotes stay in
        // the field.
        if (to < line.size() && line[to] == '"') to = line.find('"', to + 1) + 1;
        to = std::min(line.find(',', to), line.size());
        fields.push_back(line.substr(from, to - from));
      }
    }
    ASSERT_EQ(lines.size(), 31u);
    // The loop above drops text after the last line break, so this makes sure that there is none.
    EXPECT_EQ(csv.size(), csv.rfind("\r\n") + 2);
    EXPECT_EQ(lines[1][1], "5");
    // The German decimal comma is also the field separator, hence the quotes.
    EXPECT_EQ(lines[4][1], german ? "\"0,20\"" : "0.20");
    EXPECT_EQ(lines[5][1], german ? "\"0,10\"" : "0.10");
    EXPECT_EQ(lines[6][1], german ? "\"0,05\"" : "0.05");
    for (int32_t k = 0; k < 16; ++k) {
      ASSERT_EQ(lines[14 + k].size(), 55u);
      for (int32_t e = 0; e <= 50; ++e) EXPECT_EQ(lines[14 + k][e + 1], std::to_string(Count(i, e, k)));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, BundledRiverSystemTest, ::testing::Values(1033u, 1031u),
                         [](const auto& info) { return info.param == 1031u ? "German" : "English"; });

}  // namespace
