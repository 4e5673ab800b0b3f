// Query results read into the grid through the database objects.
#include <sqlite3.h>

#include "grid/tests/exchange/automation_test_support.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/ui/components/form.h"

namespace {

// Builds a small SQLite database before each test and loads it into grids, by SQL text or by table
// name. The tests follow where the results land: field names in the fixed row, records after the
// fixed cells, hidden columns passed over, surplus rows kept. They also check that the display is
// up to date after a load and that a failed load throws and leaves the cells as they were.
class DatabaseExchangeTest : public AutomationExchangeTest {
 protected:
  void SetUp() override {
    AutomationExchangeTest::SetUp();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(PathOf("river.mdb").c_str(), &db), SQLITE_OK);
    // Catch holds both a NULL and an empty string to show how each appears in a cell. The doubled
    // quotes are SQL escapes: the second table is named fish "run" data.
    const char* script =
        "CREATE TABLE Catch (Species TEXT, Length INTEGER, Weir TEXT);"
        "INSERT INTO Catch VALUES ('Brown trout', 31, 'weir 2');"
        "INSERT INTO Catch VALUES ('Grayling', NULL, 'weir 1');"
        "INSERT INTO Catch VALUES ('Barbel', 44, '');"
        "INSERT INTO Catch VALUES ('Chub', 27, 'weir 3');"
        "INSERT INTO Catch VALUES ('Nase', 38, 'weir 1');"
        "CREATE TABLE \"fish \"\"run\"\" data\" (Year INTEGER, Adults INTEGER);"
        "INSERT INTO \"fish \"\"run\"\" data\" VALUES (2024, 120);";
    // A failed script is reported without ending SetUp, so the database is still closed.
    EXPECT_EQ(sqlite3_exec(db, script, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
};

TEST_F(DatabaseExchangeTest, AQueryFillsFieldNamesAndRecordsAfterTheFixedCells) {
  TRevUvarorEvur grid(nullptr);
  // Starts smaller than the result: one fixed column and three fields make 4 columns, the field
  // names and five records make 6 rows.
  grid.SetColCount(2);
  grid.SetRowCount(2);
  grid.LoadFromMDBSQL(FileOf("river.mdb"), u"SELECT Species, Length, Weir FROM Catch ORDER BY rowid");
  EXPECT_EQ(grid.ColCount(), 4);
  // The record set cannot tell its size in advance: the grid grows one row
  // per record and ends with exactly the rows it filled.
  EXPECT_EQ(grid.RowCount(), 6);
  // Grayling's NULL length and Barbel's empty weir both read as empty text.
  EXPECT_EQ(CellsOf(grid), (std::vector<std::vector<String>>{{u"", u"Species", u"Length", u"Weir"},
                                                             {u"", u"Brown trout", u"31", u"weir 2"},
                                                             {u"", u"Grayling", u"", u"weir 1"},
                                                             {u"", u"Barbel", u"44", u""},
                                                             {u"", u"Chub", u"27", u"weir 3"},
                                                             {u"", u"Nase", u"38", u"weir 1"}}));
}

TEST_F(DatabaseExchangeTest, BehindAHiddenColumnTheFieldsFillTheShownColumns) {
  TRevUvarorEvur grid(nullptr);
  // With no fixed row there is no place for field names, so the first record lands in row 0.
  grid.SetFixedRows(0);
  grid.SetFixedCols(0);
  grid.SetColCount(3);
  // This text must survive the load: the second field goes to column 2, not into hidden column 1.
  grid.SetCells(1, 0, u"hidden");
  grid.HideColumn(1);
  grid.LoadFromMDBSQL(FileOf("river.mdb"), u"SELECT Species, Length FROM Catch ORDER BY rowid");
  EXPECT_EQ(grid.Cells(0, 0), u"Brown trout");
  EXPECT_EQ(grid.Cells(1, 0), u"hidden");
  EXPECT_EQ(grid.Cells(2, 0), u"31");
}

// Records read beside a hidden column show at once where their cells show:
// the picture afterwards is the one a fresh painting gives.
TEST_F(DatabaseExchangeTest, RecordsReadPastAHiddenColumnShowAtOnce) {
  TTestDriver driver;
  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(100, 100, 400, 240);
  auto* grid = new TRevUvarorEvur(form);
  grid->SetBounds(0, 0, 380, 200);
  grid->SetParent(form);
  grid->SetColCount(4);
  grid->HideColumn(1);
  form->Show();
  driver.RunUntilIdle();
  grid->LoadFromMDBSQL(FileOf("river.mdb"), u"SELECT Species, Length FROM Catch ORDER BY rowid");
  // Pending painting has to finish before the pixels are read, or the picture would not yet show
  // the load.
  driver.RunUntilIdle();
  int32_t width = 0, height = 0;
  const std::vector<COLORREF> shown = TTestDriver::Pixels(grid->Handle(), width, height);
  // Repaints the whole grid for comparison. Had the load refreshed the wrong area, the first
  // picture would hold stale cells and differ.
  grid->Invalidate();
  driver.RunUntilIdle();
  EXPECT_TRUE(TTestDriver::Pixels(grid->Handle(), width, height) == shown);
  delete form;
}

TEST_F(DatabaseExchangeTest, ALargerGridKeepsItsRowsAndOtherCells) {
  TRevUvarorEvur grid(nullptr);
  grid.SetFixedRows(0);
  grid.SetFixedCols(0);
  grid.SetRowCount(8);
  grid.SetCells(0, 7, u"kept");
  // Lengths 31, 44 and 38 pass, so Nase is the third record, in row 2. A NULL length is not
  // greater than 30, which leaves Grayling out.
  grid.LoadFromMDBSQL(FileOf("river.mdb"), u"SELECT Species FROM Catch WHERE Length > 30 ORDER BY rowid");
  // Columns shrink to the number of fields, while the rows are not cut to the three records.
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_EQ(grid.RowCount(), 8);
  EXPECT_EQ(grid.Cells(0, 0), u"Brown trout");
  EXPECT_EQ(grid.Cells(0, 2), u"Nase");
  EXPECT_EQ(grid.Cells(0, 7), u"kept");
}

TEST_F(DatabaseExchangeTest, ATableNameWithABlankAndAQuoteIsQuoted) {
  TRevUvarorEvur grid(nullptr);
  // A larger grid would keep its extra rows, so two rows are set to match the field names and the
  // single record exactly.
  grid.SetRowCount(2);
  grid.LoadFromMDBTable(FileOf("river.mdb"), u"fish \"run\" data");
  EXPECT_EQ(CellsOf(grid), (std::vector<std::vector<String>>{{u"", u"Year", u"Adults"}, {u"", u"2024", u"120"}}));
  // A name cannot break out of its quotes into the query.
  EXPECT_THROW(grid.LoadFromMDBTable(FileOf("river.mdb"), u"Catch; DROP TABLE Catch"), Exception);
  // Loading Catch again shows that the table still exists; its fifth record is in row 5, below the
  // field names.
  grid.LoadFromMDBTable(FileOf("river.mdb"), u"Catch");
  EXPECT_EQ(grid.Cells(1, 5), u"Nase");
}

TEST_F(DatabaseExchangeTest, DatabaseErrorsReachTheCaller) {
  TRevUvarorEvur grid(nullptr);
  // Known contents let the last check notice a load that clears or resizes the grid before it
  // fails.
  Fill(grid, {{u"", u"a"}, {u"", u"b"}});
  // SELECT 1 needs no table, so only the missing file can make this throw.
  EXPECT_THROW(grid.LoadFromMDBSQL(FileOf("missing.mdb"), u"SELECT 1"), Exception);
  EXPECT_THROW(grid.LoadFromMDBSQL(FileOf("river.mdb"), u"SELECT nothing FROM Nowhere"), Exception);
  EXPECT_THROW(grid.LoadFromMDBTable(FileOf("river.mdb"), u"Nowhere"), Exception);
  EXPECT_EQ(CellsOf(grid), (std::vector<std::vector<String>>{{u"", u"a"}, {u"", u"b"}}));
}

}  // namespace
