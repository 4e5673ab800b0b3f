// The result export: the table per river section, the result workbook with
// one sheet per section and the CSV files, all written under temporary names
// and moved over the old ones only when every one is complete, and failures
// that keep every old file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/model/Section.h"
#include "app/files/SectionControls.h"
#include "app/tests/support/TestRiver.h"
#include "app/tests/support/WorkbookFile.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_error.h"
#include "platform/automation/ole_servers.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/random.h"
#include "platform/tests/support/file_bytes.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/tests/support/message_of.h"
#include "platform/tests/support/needs_tool.h"
#include "platform/tests/support/read_only_folder.h"
#include "platform/tests/support/test_folder.h"
#include "xlsAdapter/automation/spreadsheet_server.h"
#include "xlsAdapter/interface/xls_file.h"

namespace {
namespace fs = std::filesystem;

using TSheetTexts = TSheetRows;

// Each test starts from a finished simulation of three river sections and one weir, whose section
// folders lie in a temporary folder. The member order counts: Locale is built first and goes last,
// and List, declared after Controls, is destroyed before the controls it was handed.
class ResultExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The export does not make a section's folder. A later test removes folder 8 and gets ENOENT,
    // so the folders have to exist before any export.
    for (const char* code : {"1", "7", "8"}) fs::create_directories(Folder / code);
    Controls.HandTo(List);
    // Section paths are built by plain concatenation, root plus code plus a slash, so the root has
    // to end in a slash itself.
    List.SetSections_Path(Utf8ToString(Folder.Path().string() + "/"));
    // River sections "1" and "8" have a species, "7" has none; then a weir.
    for (const char16_t* code : {u"1", u"7", u"8"}) {
      auto section = MakeSection(0, code,
                                 {{u"AdultMax_Ind_Area", u"300"},
                                  {u"SubadultMax_Ind_Area", u"600"},
                                  {u"LarvMax_Ind_Area", u"5000"},
                                  {u"Ha_spawn_Ind", u"40"}});
      section->Specieslist()->SetSpecieslist_Path(List.Sections_Path() + code + u"/");
      // Section 7 stays without species, which leaves a gap at position 2: results appear under
      // the numbers 1 and 3, never 2.
      if (String(code) != u"7")
        AddSpecies(*section, UniformRows({400, 200, 120, 80, 60, 40, 20, 10}, 0.6f, 30.0f, 0.5f));
      List.AddSection(std::move(section));
    }
    // The weir joins the list at position 4 but is not counted as a river section, so the exported
    // count stays 3.
    List.AddSection(MakeWeir(u"W1", u"1", u"8", {}));
    // Fifty years give 51 columns of counts, the starting stock and then years 1 to 50. The
    // expected table sizes below depend on this number.
    List.SetYearsOfSimulation(50);
    // The seed is fixed right before the run, so the random draws repeat and the counts are the
    // same each time the tests run.
    RandSeed = 20240601;
    List.RunSimulation();
  }

  // The export refuses, naming the reason, when no river section has results.
  void ExpectNothingExported() {
    // The failure for a missing exception is non-fatal, so the caller's checks on the files still
    // run. The message is matched by a part of it, which leaves the text around it free to change.
    try {
      List.ExportSections();
      ADD_FAILURE() << "an export that writes nothing must say so";
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find(u"no river section has a parameter file"), String::npos) << StringToUtf8(e.Message());
    }
  }
  String ResultFile() const { return Utf8ToString((Folder / "Result.xls").string()); }
  // The folder is named after the section's code, while n is the position in the whole list
  // counted from 1. Code 8 is third, so its file is 8/Result_Section3.csv.
  fs::path CsvOf(const std::string& code, int32_t n) const {
    return Folder / code / ("Result_Section" + std::to_string(n) + ".csv");
  }
  // Every file below the folder, by path relative to it.
  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Folder.Path()))
      if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), Folder.Path()).string());
    // A directory iterator gives no fixed order, so the paths are sorted to make them comparable
    // with a literal list.
    std::sort(files.begin(), files.end());
    return files;
  }
  // The index counts from 0, one less than the number in sheet and file names: Section(2) belongs
  // to "Section 3".
  const TSection& Section(int32_t index) const { return *List.GetSectionByIndex(index); }
  // Turns the grid into rows of texts. Cells takes the column first, the result is indexed by row
  // first, and empty cells are kept, so every row is as long as the grid is wide.
  TSheetTexts ExportGridTexts() const {
    TRevUvarorEvur& grid = *Controls.dazSG_ExportSections();
    TSheetTexts rows(static_cast<size_t>(grid.RowCount()));
    for (int32_t r = 0; r < grid.RowCount(); ++r)
      for (int32_t c = 0; c < grid.ColCount(); ++c) rows[static_cast<size_t>(r)].push_back(grid.Cells(c, r));
    return rows;
  }

  LocaleScope Locale{kEnglish};
  const TestFolder Folder{"vlm-export"};
  TSectionControls Controls;
  TSectionlist List;
};

TEST_F(ResultExportTest, TheTableHoldsTheHeaderBlockAndTheCountsPerAgeAndYear) {
  List.ExportSections();
  // The grid keeps the table of the last exported section, "8" at position 3.
  const TSheetTexts t = ExportGridTexts();
  // Of the 31 rows, 0 to 6 hold the header block, 7 to 12 are blank, 13 has the column headings,
  // 14 to 29 the sixteen ages, and 30 is blank. The sizes are asserted fatally because the checks
  // below index into the rows.
  ASSERT_EQ(t.size(), 31u);
  ASSERT_EQ(t[0].size(), 55u);
  EXPECT_EQ(t[0][0], u"River system");
  EXPECT_EQ(t[1][0], u"Count of sections");
  EXPECT_EQ(t[1][1], u"3") << "river sections only, the one without species too";
  EXPECT_EQ(t[2][0], u"Section");
  EXPECT_EQ(t[2][1], u"8");
  EXPECT_EQ(t[3][0], u"Climate factors");
  EXPECT_EQ(t[4][0], u"Environmental variabilty");
  // The factors are texts with two decimals and the point of the fixture's English locale; the
  // German case is checked on the CSV file.
  EXPECT_EQ(t[4][1], u"0.20");
  EXPECT_EQ(t[5][0], u"Flood probability for eggs");
  EXPECT_EQ(t[5][1], u"0.10");
  EXPECT_EQ(t[6][0], u"Flood probability for larva");
  EXPECT_EQ(t[6][1], u"0.05");
  for (int32_t r = 7; r <= 12; ++r) EXPECT_EQ(t[r], std::vector<String>(55)) << r;
  EXPECT_EQ(t[13][0], u"Age - Year");
  EXPECT_EQ(t[13][1], u"Default stocking");
  // Column 0 holds the labels and column 1 the starting stock, so year y stands in column y + 1.
  for (int32_t y = 1; y <= 50; ++y) EXPECT_EQ(t[13][y + 1], IntToStr(y));
  for (int32_t k = 0; k < 16; ++k) {
    const auto& row = t[14 + k];
    EXPECT_EQ(row[0], IntToStr(k + 1));
    // Both e and k count from 0, with e = 0 for the starting stock. Row 15, column 11 is therefore
    // k = 1 and e = 10: age 2 after ten years.
    for (int32_t e = 0; e <= 50; ++e) EXPECT_EQ(row[e + 1], IntToStr(CountOf(Section(2), e, k))) << k << " " << e;
    for (int32_t c = 52; c < 55; ++c) EXPECT_EQ(row[c], u"") << "the last filled column is 51";
  }
  EXPECT_EQ(t[30], std::vector<String>(55)) << "row 30 is empty";
  EXPECT_EQ(t[2][2], u"");
}

TEST_F(ResultExportTest, TheWorkbookHasOneSheetPerSectionWithSpeciesNamedByListPosition) {
  List.ExportSections();
  const auto sheets = ReadWorkbookFile(ResultFile());
  // These two checks are fatal because the loop below looks the sheets up with at(), which throws
  // for a missing name.
  ASSERT_TRUE(sheets.contains(u"Section 1"));
  ASSERT_TRUE(sheets.contains(u"Section 3"));
  EXPECT_FALSE(sheets.contains(u"Section 2")) << "no species";
  EXPECT_FALSE(sheets.contains(u"Section 4")) << "a weir";
  // Pairs each sheet name, numbered from 1, with the list index, counted from 0, whose results the
  // sheet must show.
  for (const auto& [name, sectionIndex] : {std::pair{String(u"Section 1"), 0}, std::pair{String(u"Section 3"), 2}}) {
    const TSheetTexts& rows = sheets.at(name);
    // One row fewer than the grid's 31, because the blank last row of the table leaves no used
    // cell in the sheet.
    ASSERT_EQ(rows.size(), 30u) << "up to the last used row";
    EXPECT_EQ(rows[0][0], u"River system");
    EXPECT_EQ(rows[1][1], u"3");
    EXPECT_EQ(rows[2][1], Section(sectionIndex).Section_Code());
    EXPECT_EQ(rows[4][1], u"0.2") << "the number the text stands for";
    EXPECT_EQ(rows[13][1], u"Default stocking");
    for (int32_t k = 0; k < 16; ++k)
      for (int32_t e = 0; e <= 50; ++e)
        EXPECT_EQ(rows[14 + k][e + 1], IntToStr(CountOf(Section(sectionIndex), e, k))) << name.size() << k << e;
  }
  // The CSV files follow the same choice as the sheets: none for the section without species, one
  // for each of the others under its list position.
  EXPECT_FALSE(fs::exists(CsvOf("7", 2)));
  EXPECT_TRUE(fs::exists(CsvOf("1", 1)));
  EXPECT_TRUE(fs::exists(CsvOf("8", 3)));
  for (const std::string& file : Files()) EXPECT_EQ(file.find(".tmp"), std::string::npos) << file;
}

TEST_F(ResultExportTest, CsvFilesAreUtf8WithBomAndCrLfAndQuoteFactorsWithADecimalComma) {
  // The simulation already ran under the English locale in SetUp. Switching here is enough because
  // the factors become text during the export.
  Locale.Use(kGerman);
  List.ExportSections();
  const std::string csv = ReadBytes(CsvOf("1", 1));
  ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  std::vector<std::string> lines;
  // Starts behind the three bytes of the byte order mark and steps over both characters of each
  // line end. Text after the last CR LF would not be collected, which is why the file size is
  // checked as well.
  for (size_t start = 3, end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(csv.substr(start, end - start));
  // Unlike the workbook, the CSV file keeps the blank last row, so it has all 31 rows of the
  // table.
  ASSERT_EQ(lines.size(), 31u);
  EXPECT_EQ(csv.size(), csv.rfind("\r\n") + 2) << "every line ends with CR LF";
  // A row of 55 cells, the first ones given, the rest empty.
  const auto row = [](std::vector<std::string> cells) {
    // Empty cells are expected as a pair of quotes, not as nothing. The given cells go in as they
    // are, so a caller writes the quotes of a quoted cell itself.
    cells.resize(55, "\"\"");
    std::string line = cells[0];
    for (size_t c = 1; c < cells.size(); ++c) line += "," + cells[c];
    return line;
  };
  EXPECT_EQ(lines[0], row({"River system"}));
  // With a decimal comma the value contains the field separator; without the quotes 0,20 would
  // read as two cells.
  EXPECT_EQ(lines[4], row({"Environmental variabilty", "\"0,20\""}));
  EXPECT_EQ(lines[5], row({"Flood probability for eggs", "\"0,10\""}));
  EXPECT_EQ(lines[6], row({"Flood probability for larva", "\"0,05\""}));
  EXPECT_EQ(lines[7], row({"\"\""}));
  std::vector<std::string> ageTwo = {"2"};
  for (int32_t e = 0; e <= 50; ++e) ageTwo.push_back(std::to_string(CountOf(Section(0), e, 1)));
  EXPECT_EQ(lines[15], row(ageTwo));
}

// The simulation is not run again in between, so both exports have the same input, and a
// difference could only come from the export itself.
TEST_F(ResultExportTest, TwoExportsGiveEqualFiles) {
  List.ExportSections();
  const std::string workbook = ReadBytes(Folder / "Result.xls");
  const std::string csv = ReadBytes(CsvOf("8", 3));
  List.ExportSections();
  EXPECT_EQ(ReadBytes(Folder / "Result.xls"), workbook);
  EXPECT_EQ(ReadBytes(CsvOf("8", 3)), csv);
  // The exact list also shows that replacing existing files leaves no backup or temporary copy
  // behind.
  EXPECT_EQ(Files(), (std::vector<std::string>{"1/Result_Section1.csv", "8/Result_Section3.csv", "Result.xls"}));
}

TEST_F(ResultExportTest, TheNewWorkbookReplacesTheOldOneWithWhateverItHeld) {
  {
    TXLSFile old;
    old.Connect();
    old.NewFile(2);
    old.SetActiveSheetName(u"Section 1");
    // The cell lies outside the 31 by 55 table. An export that wrote into the old sheet instead of
    // replacing the file would leave it standing.
    old.SetCellValue(40, 60, Variant(u"stale"));
    old.SetActiveSheet(2);
    old.SetActiveSheetName(u"Section 9");
    old.Save(false, ResultFile(), nullptr, nullptr, nullptr);
    old.Disconnect();
  }
  List.ExportSections();
  const auto sheets = ReadWorkbookFile(ResultFile());
  EXPECT_FALSE(sheets.contains(u"Section 9"));
  EXPECT_EQ(sheets.at(u"Section 1").size(), 30u) << "no cell of the old sheet survives";
}

TEST_F(ResultExportTest, AFailingSaveEndsTheExportAndKeepsTheOldWorkbook) {
  // The content need not be a workbook, since the test only compares its bytes.
  std::ofstream(Folder / "Result.xls", std::ios::binary) << "old results";
  // The CSV of the last section cannot be written: its folder is gone.
  fs::remove_all(Folder / "8");
  try {
    List.ExportSections();
    // FAIL returns from the test and does not throw, so the handler below cannot hide it.
    FAIL() << "the export must fail";
  } catch (const EFCreateError& e) {
    // The message names the final file, not the temporary name it is first written under.
    EXPECT_EQ(e.Message(), u"Cannot create file " + Utf8ToString(CsvOf("8", 3).string()) + u": " +
                               Utf8ToString(std::strerror(ENOENT)));
  }
  EXPECT_EQ(ReadBytes(Folder / "Result.xls"), "old results");
  EXPECT_EQ(Files(), (std::vector<std::string>{"Result.xls"}))
      << "no section before the failing one has its CSV file; no temporary file stays";
}

// The last section's folder takes no file: the export ends before any file of
// the earlier export is replaced, so the files on disk never mix two runs.
TEST_F(ResultExportTest, AnExportThatFailsPartWayLeavesEveryEarlierFileAsItWas) {
  List.ExportSections();
  std::map<std::string, std::string> before;
  for (const std::string& file : Files()) before[file] = ReadBytes(Folder / file);
  // New results are needed here: if the next export produced the same bytes, unchanged files would
  // prove nothing.
  List.SetEnvironmentalVariabilty(0.5f);
  List.RunSimulation();
  String message;
  {
    // The inner scope ends the read-only state before the files are compared and the last export
    // has to write into the folder again.
    ReadOnlyFolder readOnly(Folder / "8");
    // Some users, root for one, can write in spite of the permission bits; then the failure cannot
    // be brought about.
    VLM_NEEDS_TOOL(!readOnly.Writable(), "no way to make a folder read-only for this user");
    message = MessageOf([&] { List.ExportSections(); });
  }
  const String prefix = u"Cannot create file " + Utf8ToString(CsvOf("8", 3).string()) + u": ";
  // Systems differ in whether they report a refused write as EACCES or EPERM, so either text is
  // accepted.
  EXPECT_TRUE(message == prefix + Utf8ToString(std::strerror(EACCES)) ||
              message == prefix + Utf8ToString(std::strerror(EPERM)))
      << StringToUtf8(message);
  for (const auto& [file, bytes] : before) EXPECT_EQ(ReadBytes(Folder / file), bytes) << file;
  EXPECT_EQ(Files(), (std::vector<std::string>{"1/Result_Section1.csv", "8/Result_Section3.csv", "Result.xls"}));
  // The next export writes every file.
  List.ExportSections();
  // Differing bytes confirm that the changed variability reached the files, and so that the
  // comparison after the failed export could have caught a replaced file.
  EXPECT_NE(ReadBytes(Folder / "Result.xls"), before.at("Result.xls"));
  EXPECT_NE(ReadBytes(CsvOf("1", 1)), before.at("1/Result_Section1.csv"));
  EXPECT_NE(ReadBytes(CsvOf("8", 3)), before.at("8/Result_Section3.csv"));
}

TEST_F(ResultExportTest, ASaveIntoAReadOnlyFolderFailsClearlyAndKeepsTheOldFiles) {
  List.ExportSections();
  const std::string workbook = ReadBytes(Folder / "Result.xls");
  const std::string csv = ReadBytes(CsvOf("1", 1));
  List.SetEnvironmentalVariabilty(0.5f);
  {
    // Here the root folder is locked, not a section's, so the workbook is the file that fails. The
    // error naming Result.xls shows that it is tried before the CSV files.
    ReadOnlyFolder readOnly(Folder.Path());
    VLM_NEEDS_TOOL(!readOnly.Writable(), "no way to make a folder read-only for this user");
    try {
      List.ExportSections();
      FAIL() << "the export must fail";
    } catch (const Exception& e) {
      const String prefix = u"Cannot create file " + ResultFile() + u": ";
      EXPECT_TRUE(e.Message() == prefix + Utf8ToString(std::strerror(EACCES)) ||
                  e.Message() == prefix + Utf8ToString(std::strerror(EPERM)))
          << StringToUtf8(e.Message());
    }
  }
  EXPECT_EQ(ReadBytes(Folder / "Result.xls"), workbook);
  EXPECT_EQ(ReadBytes(CsvOf("1", 1)), csv) << "the failure came before any CSV";
  EXPECT_EQ(Files(), (std::vector<std::string>{"1/Result_Section1.csv", "8/Result_Section3.csv", "Result.xls"}));
}

TEST_F(ResultExportTest, WithoutTheSpreadsheetServerTheExportFailsBeforeAnyFileChanges) {
  List.ExportSections();
  const std::string workbook = ReadBytes(Folder / "Result.xls");
  // The registration is shared by the whole process, so it has to be restored below. That is why
  // the missing exception is reported with ADD_FAILURE, which carries on, and not with FAIL, which
  // would return first.
  UnregisterOleServer(u"excel.application");
  try {
    List.ExportSections();
    ADD_FAILURE() << "the export must fail";
  } catch (const EDazGridError& e) {
    EXPECT_EQ(e.Message(), u"Excel OLE server not found");
  }
  RegisterSpreadsheetServer();
  EXPECT_EQ(ReadBytes(Folder / "Result.xls"), workbook);
  EXPECT_EQ(Files(), (std::vector<std::string>{"1/Result_Section1.csv", "8/Result_Section3.csv", "Result.xls"}));
}

// Nothing replaces the earlier results, so they stay where they are, and
// the export says that it wrote nothing.
TEST_F(ResultExportTest, WithoutSectionsWithSpeciesTheEarlierResultWorkbookStays) {
  List.ExportSections();
  const std::string workbook = ReadBytes(Folder / "Result.xls");
  ASSERT_FALSE(workbook.empty());
  // The results hang on the species, so clearing the species of every list entry leaves no section
  // to export although the simulation has run.
  for (int32_t i = 0; i < List.GetSectionsCount(); ++i) List.GetSectionByIndex(i)->Specieslist()->Species().clear();
  ExpectNothingExported();
  EXPECT_EQ(ReadBytes(Folder / "Result.xls"), workbook);
  EXPECT_EQ(Files(), (std::vector<std::string>{"1/Result_Section1.csv", "8/Result_Section3.csv", "Result.xls"}));
}

TEST_F(ResultExportTest, WithoutSectionsWithSpeciesAndNoEarlierResultsNoWorkbookIsMade) {
  for (int32_t i = 0; i < List.GetSectionsCount(); ++i) List.GetSectionByIndex(i)->Specieslist()->Species().clear();
  ExpectNothingExported();
  // The section folders still exist; Files lists regular files only, so they do not count.
  EXPECT_TRUE(Files().empty());
}

}  // namespace
