// Building the river system from the workbook control's sheets, the values
// the parameters take from cell texts, and the species of each river section.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/model/Section.h"
#include "app/model/SectionCellValue.h"
#include "app/files/SectionControls.h"
#include "app/tests/support/WorkbookSheets.h"
#include "grid/control/core/grid_control.h"
#include "grid/workbook/grid_workbook.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/locale_scope.h"
#include "xlsAdapter/interface/xls_file.h"

namespace {

// The first name heads the code column. The other fourteen are the parameter keys in column order,
// so parameter i is compared with entry i + 1.
const std::vector<String> kSectionHeader = {
    u"Section_Code",      u"Length_m",     u"Width_m",           u"Area_m2",         u"Area_ha",
    u"Subadult_Ind_ha",   u"Adult_Ind_ha", u"Subadult_Ind_Area", u"Adult_Ind_Area",  u"SubadultMax_Ind_Area",
    u"AdultMax_Ind_Area", u"Ha_spawn_Ind", u"LarvMax_Ind_Area",  u"Predation_subad", u"Predation_ad"};
// Only three headings, although WeirRow fills fifteen cells. The further weir keys, such as
// p_larv_Coeff_down, are expected all the same, so they cannot come from this header.
const std::vector<String> kWeirHeader = {u"Section_Code", u"Section_upstream", u"Section_downstream"};

// A river-section row: the code, then 14 values "<row><column>".
std::vector<String> SectionRow(const String& code, int32_t row) {
  std::vector<String> cells = {code};
  // Every cell gets its own number, so a value read from the wrong row or column shows: row 3,
  // column 14 gives 314.
  for (int32_t c = 1; c <= 14; ++c) cells.push_back(IntToStr(row * 100 + c));
  return cells;
}

// The upstream and downstream codes become the first two parameters; each remaining cell holds its
// own column number.
std::vector<String> WeirRow(const String& code, const String& up, const String& down) {
  std::vector<String> cells = {code, up, down};
  for (int32_t c = 3; c <= 14; ++c) cells.push_back(IntToStr(c));
  return cells;
}

// Fills the workbook control directly, without a file, and reads the sections from it. List is
// declared after Controls and so is destroyed before them.
class SectionLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override { Controls.HandTo(List); }

  // Sheets count by position: the first gives river sections, the second weirs. Calling it again
  // replaces what the previous call loaded.
  void Load(const std::vector<TSheetRows>& sheets) {
    FillWorkbook(*Controls.dazSG_GridWB(), sheets);
    List.Load_SectionSheets();
  }
  std::vector<String> Codes() const {
    std::vector<String> codes;
    for (int32_t i = 0; i < List.GetSectionsCount(); ++i) codes.push_back(List.GetSectionByIndex(i)->Section_Code());
    return codes;
  }
  // Returns the stored texts after conversion, not the raw cells. Index 0 is column 1 of the
  // sheet, Length_m, because the code is not a parameter.
  std::vector<String> Values(int32_t index) const {
    std::vector<String> values;
    for (const auto& parameter : List.GetSectionByIndex(index)->Datalist()) values.push_back(parameter->FValue);
    return values;
  }

  LocaleScope Locale{kEnglish};
  TSectionControls Controls;
  TSectionlist List;
};

TEST_F(SectionLoadingTest, RiverSectionsInRowOrderThenWeirsEachWithFourteenKeyedParameters) {
  Load({{kSectionHeader, SectionRow(u"1", 1), SectionRow(u"2", 2), SectionRow(u"3", 3), SectionRow(u"4", 4),
         SectionRow(u"5", 5)},
        {kWeirHeader, WeirRow(u"W1", u"1", u"2"), WeirRow(u"W2", u"2", u"3")}});

  EXPECT_EQ(Codes(), (std::vector<String>{u"1", u"2", u"3", u"4", u"5", u"W1", u"W2"}));
  // GetSectioncount counts the river sections alone, 5 here, while GetSectionsCount covers all 7
  // entries. The names differ by one letter.
  EXPECT_EQ(List.GetSectioncount(), 5);
  // Type 0 is a river section and type 1 a weir.
  for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(List.GetSectionByIndex(i)->Section_Type(), i < 5 ? 0 : 1) << i;

  const TSection& third = *List.GetSectionByIndex(2);
  ASSERT_EQ(third.Datalist().size(), 14u);
  for (size_t i = 0; i < 14; ++i) {
    EXPECT_EQ(third.Datalist()[i]->FKey, kSectionHeader[i + 1]) << i;
    EXPECT_EQ(third.Datalist()[i]->FValue, IntToStr(300 + static_cast<int64_t>(i) + 1)) << i;
  }
  EXPECT_EQ(third.Datalist()[2]->FDisplayname, u"Area [m²]");
  EXPECT_EQ(third.Datalist()[12]->FDisplayname, u"Subadult predation [Ind]");
  // The last of the fourteen columns, returned as a number instead of a text.
  EXPECT_EQ(third.Get_DataByKey(u"Predation_ad"), 314.0f);

  const TSection& weir = *List.GetSectionByIndex(6);
  ASSERT_EQ(weir.Datalist().size(), 14u);
  EXPECT_EQ(weir.Datalist()[0]->FKey, u"Section_upstream");
  EXPECT_EQ(weir.Datalist()[11]->FKey, u"p_larv_Coeff_down");
  EXPECT_EQ(weir.Datalist()[11]->FDisplayname, u"larv Coeff_down [%]");
  EXPECT_EQ(weir.Datalist()[13]->FKey, u"p_ad_Coeff_down");
  // Compares addresses: the search has to return the list's own entry, the weir whose upstream
  // code is 2 and downstream code is 3.
  EXPECT_EQ(List.FindContinuum(u"2", u"3"), &weir);
}

TEST_F(SectionLoadingTest, ABlankRowIsAnItemWithoutCodeAndWithEveryValueZero) {
  // The blank row lies between filled ones, so it keeps its place in the list and counts as a
  // river section.
  Load({{kSectionHeader, SectionRow(u"1", 1), {}, SectionRow(u"2", 2)}, {kWeirHeader}});
  EXPECT_EQ(Codes(), (std::vector<String>{u"1", u"", u"2"}));
  EXPECT_EQ(Values(1), std::vector<String>(14, u"0"));
  EXPECT_EQ(List.GetSectioncount(), 3);
}

TEST_F(SectionLoadingTest, EmptyRowsAtTheEndAndAnEmptySheetGiveNoItems) {
  FillWorkbook(*Controls.dazSG_GridWB(), {{kSectionHeader, SectionRow(u"1", 1), {}, SectionRow(u"2", 2), {}, {}}, {}});
  // An empty worksheet leaves a new sheet's rows in the grid.
  Controls.dazSG_GridWB()->SetActiveSheet(1);
  // The row count is set on the active sheet's grid, which is why the second sheet is activated
  // first. Its rows hold no texts, so no weirs may come of them.
  Controls.dazSG_GridWB()->Grid()->SetRowCount(10);
  Controls.dazSG_GridWB()->SetActiveSheet(0);
  List.Load_SectionSheets();
  // The blank row in the middle stays, while the two at the end are dropped.
  EXPECT_EQ(Codes(), (std::vector<String>{u"1", u"", u"2"}));
}

TEST_F(SectionLoadingTest, AHeaderOnlySheetGivesNoItemsOfItsType) {
  Load({{kSectionHeader}, {kWeirHeader, WeirRow(u"W1", u"1", u"2")}});
  EXPECT_EQ(Codes(), (std::vector<String>{u"W1"}));
  // The second load also shows that the weir of the first one does not remain.
  Load({{kSectionHeader, SectionRow(u"1", 1)}, {kWeirHeader}});
  EXPECT_EQ(Codes(), (std::vector<String>{u"1"}));
}

TEST_F(SectionLoadingTest, ShortRowsReadZeroForTheMissingCellsAndColumnZeroIsNotRead) {
  TSheetRows sheet = {kSectionHeader, {u"1", u"10", u"20"}};
  FillWorkbook(*Controls.dazSG_GridWB(), {sheet, {kWeirHeader}});
  // The column comes first in SetCells, so this text goes into grid column 0, outside the sheet's
  // data. The code must still be read as 1.
  Controls.dazSG_GridWB()->Grid()->SetCells(0, 2, u"ignored");
  List.Load_SectionSheets();
  std::vector<String> expected(14, u"0");
  // Only two cells follow the code; the other twelve parameters fall back to 0.
  expected[0] = u"10";
  expected[1] = u"20";
  EXPECT_EQ(Values(0), expected);
  EXPECT_EQ(Codes(), (std::vector<String>{u"1"}));
}

TEST_F(SectionLoadingTest, CodesAreTheCellTextsUnchanged) {
  // The leading blank and zero of the last code have to survive, because the code also names the
  // section's folder.
  Load({{kSectionHeader, SectionRow(u"1", 1), SectionRow(u"Upper reach", 2), SectionRow(u" 07", 3)}, {kWeirHeader}});
  EXPECT_EQ(Codes(), (std::vector<String>{u"1", u"Upper reach", u" 07"}));
}

TEST_F(SectionLoadingTest, LoadingTwiceHoldsTheSectionsOnce) {
  const std::vector<TSheetRows> sheets = {{kSectionHeader, SectionRow(u"1", 1), SectionRow(u"2", 2)},
                                          {kWeirHeader, WeirRow(u"W1", u"1", u"2")}};
  Load(sheets);
  TSection* first = List.GetSectionByIndex(0);
  // The species marks the old section. The pointer must not be used after the second load, which
  // replaces the sections, so the check fetches the entry by index again.
  first->Specieslist()->Species().push_back(std::make_unique<TSpecies>());
  Load(sheets);
  EXPECT_EQ(Codes(), (std::vector<String>{u"1", u"2", u"W1"}));
  EXPECT_TRUE(List.GetSectionByIndex(0)->Specieslist()->Species().empty()) << "a load replaces the sections";
}

TEST_F(SectionLoadingTest, AOneSheetWorkbookHasNoWeirsAndAnEmptyOneNoItems) {
  Load({{kSectionHeader, SectionRow(u"1", 1), SectionRow(u"2", 2)}});
  EXPECT_EQ(Codes(), (std::vector<String>{u"1", u"2"}));
  EXPECT_EQ(List.GetSectioncount(), 2);

  // No sheets at all, and the two sections loaded before must be gone.
  Load({});
  EXPECT_EQ(List.GetSectionsCount(), 0);
}

TEST_F(SectionLoadingTest, FurtherSheetsAreIgnored) {
  // The third sheet has a valid header and a filled row, so only its position can keep it out.
  Load({{kSectionHeader, SectionRow(u"1", 1)}, {kWeirHeader}, {kSectionHeader, SectionRow(u"9", 9)}});
  EXPECT_EQ(Codes(), (std::vector<String>{u"1"}));
}

TEST_F(SectionLoadingTest, CellTextsThatAreNoNumberGiveZeroUnderTheUsersLocale) {
  Locale.Use(kGerman);
  std::vector<String> row = SectionRow(u"1", 1);
  // Under the German locale the comma is the decimal sign and the point separates thousands. So
  // 1.200 is 1200, but 0.35 is no number, because only two digits follow the point. Cell row[i]
  // ends up as values[i - 1].
  row[1] = u"0,35";
  row[2] = u"n/a";
  row[3] = u"1.200";
  row[4] = u"0.35";
  row[5] = u"12 %";
  Load({{kSectionHeader, row}, {kWeirHeader}});
  const std::vector<String> values = Values(0);
  EXPECT_EQ(values[0], u"0,35");
  EXPECT_EQ(values[1], u"0");
  EXPECT_EQ(values[2], u"1200");
  EXPECT_EQ(values[3], u"0");
  EXPECT_EQ(values[4], u"0");
  // The stored text still has its decimal comma and is turned into a number here, so the German
  // locale must still be in force.
  EXPECT_FLOAT_EQ(List.GetSectionByIndex(0)->Get_DataByKey(u"Length_m"), 0.35f);
  EXPECT_FLOAT_EQ(List.GetSectionByIndex(0)->Get_DataByKey(u"Area_m2"), 1200.0f);
}

TEST(SectionParameterValueTest, NumbersWithTheLocalesSeparatorsAndEverythingElseZero) {
  struct Case {
    uint32_t Locale;
    const char16_t* Text;
    const char16_t* Value;
  };
  // Thousands separators are removed only when the grouping is exact: one to three digits first,
  // then groups of three, all before the decimal sign. So 1.200,5 gives 1200,5, while 1234.567
  // fails on its first group and 0,5.000 on a point after the comma. Sign, exponent and decimal
  // sign stay as written, and the English 1.200 is a plain decimal that keeps its text.
  const Case cases[] = {
      {kGerman, u"0,35", u"0,35"},
      {kGerman, u"1.200", u"1200"},
      {kGerman, u"1.200,5", u"1200,5"},
      {kGerman, u"-12.000.000", u"-12000000"},
      {kGerman, u"12", u"12"},
      {kGerman, u"1E3", u"1E3"},
      {kGerman, u"1.20", u"0"},
      {kGerman, u"1.2000", u"0"},
      {kGerman, u"1234.567", u"0"},
      {kGerman, u".200", u"0"},
      {kGerman, u"1..200", u"0"},
      {kGerman, u"1.200.", u"0"},
      {kGerman, u"0,5.000", u"0"},
      {kGerman, u"0.35", u"0"},
      {kGerman, u"12 %", u"0"},
      {kGerman, u"12%", u"0"},
      {kGerman, u"5 m", u"0"},
      {kGerman, u"1.200 m", u"0"},
      {kGerman, u"n/a", u"0"},
      {kGerman, u"", u"0"},
      {kGerman, u".", u"0"},
      {kEnglish, u"0.35", u"0.35"},
      {kEnglish, u"0,35", u"0"},
      {kEnglish, u"1,200", u"1200"},
      {kEnglish, u"1,200.75", u"1200.75"},
      {kEnglish, u"+1,000", u"+1000"},
      {kEnglish, u"1,2", u"0"},
      {kEnglish, u"1.200", u"1.200"},
  };
  for (const Case& c : cases) {
    // Each case sets its own locale for one pass of the loop, so the order of the table does not
    // matter.
    LocaleScope locale(c.Locale);
    EXPECT_EQ(SectionParameterValue(c.Text), c.Value) << StringToUtf8(c.Text) << " under " << c.Locale;
  }
}

// Adds a data folder in which sections 1 and 3 have a parameter file and section 2 has neither
// file nor folder.
class SpeciesLoadingTest : public SectionLoadingTest {
 protected:
  void SetUp() override {
    SectionLoadingTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's folder.
    Folder = std::filesystem::temp_directory_path() / ("vlm-species-" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left by an earlier process is removed first.
    std::filesystem::remove_all(Folder);
    std::filesystem::create_directories(Folder / "1");
    std::filesystem::create_directories(Folder / "3");
    const std::string file = "Age\tCount\tSurvival\tReproduction\tWeight\r\n1\t500\t0.1\t0\t0.01\r\n";
    // Binary mode keeps the CR LF line ends as written on every platform.
    for (const char* code : {"1", "3"}) std::ofstream(Folder / code / "Parameter.txt", std::ios::binary) << file;
    // A parameter file in the data folder itself belongs to no section.
    std::ofstream(Folder / "Parameter.txt", std::ios::binary) << file;
    List.SetSections_Path(Utf8ToString(Folder.string() + "/"));
  }
  void TearDown() override { std::filesystem::remove_all(Folder); }
  std::filesystem::path Folder;
};

TEST_F(SpeciesLoadingTest, EveryRiverSectionReadsTheFileInTheFolderNamedAfterItsCode) {
  // The weir has the code 1 on purpose, so that a folder with a parameter file matches it. The
  // blank row has an empty code, which would lead to the data folder itself and the file lying
  // there.
  Load({{kSectionHeader, SectionRow(u"1", 1), SectionRow(u"2", 2), {}, SectionRow(u"3", 3)},
        {kWeirHeader, WeirRow(u"1", u"1", u"2")}});
  List.Load_Species();
  const String path = List.Sections_Path();
  const TSpecieslist& first = *List.GetSectionByIndex(0)->Specieslist();
  EXPECT_EQ(first.Specieslist_Path(), path + u"1/");
  ASSERT_EQ(first.Species().size(), 1u);
  // The first result is the starting stock, so age index 0 shows the 500 from the parameter file.
  EXPECT_EQ(first.Species()[0]->ResultList()[0]->CycleResults()->GetResult_SpeciesCountPerAge(0), 500);
  // The path is set even though no such folder exists; a missing file just leaves the species
  // empty.
  EXPECT_EQ(List.GetSectionByIndex(1)->Specieslist()->Specieslist_Path(), path + u"2/");
  EXPECT_TRUE(List.GetSectionByIndex(1)->Specieslist()->Species().empty()) << "no parameter file";
  EXPECT_TRUE(List.GetSectionByIndex(2)->Specieslist()->Species().empty()) << "a row without code";
  EXPECT_EQ(List.GetSectionByIndex(3)->Specieslist()->Species().size(), 1u);
  EXPECT_TRUE(List.GetSectionByIndex(4)->Specieslist()->Species().empty()) << "a weir, though its code names a folder";
  EXPECT_TRUE(List.GetSectionByIndex(4)->Specieslist()->Specieslist_Path().empty());
}

// Goes the whole way through a real workbook file, so the cell texts are those the import makes
// from numbers and formats.
class SectionWorkbookFileTest : public SpeciesLoadingTest {
 protected:
  void SetUp() override {
    SpeciesLoadingTest::SetUp();
    // Has to follow the base SetUp, which sets the path this name is built from. No file is
    // written here; a test that needs one calls WriteWorkbook.
    List.SetSections_File(List.Sections_Path() + u"Sections.xls");
  }
  // Writes the section workbook: one worksheet per entry, each cell a number
  // or a text, optionally with a number format.
  struct TFileCell {
    // Rows and columns count from 1, and row 1 is the header.
    int32_t Row, Col;
    Variant Value;
    const char16_t* Format = nullptr;
  };
  void WriteWorkbook(const std::vector<std::vector<TFileCell>>& sheets) const {
    TXLSFile file(nullptr, true);
    file.Connect();
    file.NewFile(static_cast<int32_t>(sheets.size()));
    for (size_t s = 0; s < sheets.size(); ++s) {
      // Sheets are numbered from 1 in the file, while the vector counts from 0.
      file.SetActiveSheet(static_cast<int32_t>(s + 1));
      for (const TFileCell& cell : sheets[s]) {
        file.SetCellValue(cell.Row, cell.Col, cell.Value);
        if (!cell.Format) continue;
        // Starts from format 0 and changes only the number format, then gives the cell the index
        // under which AddFormat registered the result.
        TRazFormat format = file.GetFormatList(0);
        format.Format = cell.Format;
        file.SetCellFormat(cell.Row, cell.Col, file.AddFormat(format));
      }
    }
    file.Save(false, List.Sections_File(), nullptr, nullptr, nullptr);
    file.Disconnect();
  }
};

TEST_F(SectionWorkbookFileTest, TheWorkbookIsImportedAndItsCellsReadAsTheImportShowsThem) {
  Locale.Use(kGerman);
  // The import shows 1200 in the format #,##0 as 1.200, which is read as 1200, and 0.12 in the
  // format 0% as 12%, which is no number and gives 0. The codes 1.0 and 3.0 show as 1 and 3, so
  // the weir's ends match the sections.
  WriteWorkbook(
      {{{1, 1, Variant(u"Section_Code")},
        {2, 1, Variant(1.0)},
        {2, 2, Variant(0.35)},
        {2, 3, Variant(1200.0), u"#,##0"},
        {2, 4, Variant(0.12), u"0%"},
        {2, 5, Variant(u"n/a")},
        {2, 6, Variant(7.0)},
        {3, 1, Variant(u"3")}},
       {{1, 1, Variant(u"Section_Code")}, {2, 1, Variant(u"W1")}, {2, 2, Variant(1.0)}, {2, 3, Variant(3.0)}}});
  List.Load_Sections();
  EXPECT_EQ(Codes(), (std::vector<String>{u"1", u"3", u"W1"}));
  const std::vector<String> values = Values(0);
  EXPECT_EQ(values[0], u"0,35");
  EXPECT_EQ(values[1], u"1200");
  EXPECT_EQ(values[2], u"0") << "a per-cent sign";
  EXPECT_EQ(values[3], u"0");
  EXPECT_EQ(values[4], u"7");
  EXPECT_EQ(List.FindContinuum(u"1", u"3"), List.GetSectionByIndex(2));

  // Species are read after the sections, since every load of the sections starts with empty
  // species lists.
  List.Load_Species();
  EXPECT_EQ(List.GetSectionByIndex(0)->Specieslist()->Species().size(), 1u) << "the code shown as 1 names folder 1";
  EXPECT_EQ(List.GetSectionByIndex(1)->Specieslist()->Species().size(), 1u);

  List.Load_Sections();
  EXPECT_EQ(Codes(), (std::vector<String>{u"1", u"3", u"W1"})) << "loaded twice, held once";
}

TEST_F(SectionWorkbookFileTest, AOneSheetWorkbookGivesRiverSectionsAndNoWeirs) {
  WriteWorkbook({{{1, 1, Variant(u"Section_Code")}, {2, 1, Variant(1.0)}, {3, 1, Variant(2.0)}}});
  List.Load_Sections();
  EXPECT_EQ(Codes(), (std::vector<String>{u"1", u"2"}));
  EXPECT_EQ(List.GetSectioncount(), 2);
}

TEST_F(SectionWorkbookFileTest, AMissingWorkbookGivesAnEmptyListAndAnUnreadableOneTheImportsError) {
  // Fills the list first, so that the empty result shows the load cleared it and not that it was
  // empty all along.
  Load({{kSectionHeader, SectionRow(u"1", 1)}, {kWeirHeader}});
  List.Load_Sections();
  EXPECT_EQ(List.GetSectionsCount(), 0) << "no file: an empty river system, no message";

  Load({{kSectionHeader, SectionRow(u"1", 1)}, {kWeirHeader}});
  std::ofstream(Folder / "Sections.xls", std::ios::binary) << "no workbook";
  EXPECT_THROW(List.Load_Sections(), Exception);
  // The list is emptied even though the import throws, so no sections of the earlier load remain
  // beside the error.
  EXPECT_EQ(List.GetSectionsCount(), 0);
}

}  // namespace
