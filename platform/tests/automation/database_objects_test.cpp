/*
 * Drives the ADODB.Connection and ADODB.RecordSet automation objects against a small SQLite file
 * and checks rows, NULLs, cursor types and errors. The fixture creates a three-row table before a
 * test and removes the file afterwards. Connect opens that file through a connection string, Query
 * binds a new record set to the connection and opens it with SQL, and ReadAll walks a record set
 * to Eof. Members are reached by name through OleGet, OlePut and OleCall, so a misspelt member
 * shows up only when the test runs.
 */
#include "platform/automation/database_objects.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/automation/late_binding.h"
#include "platform/automation/ole_servers.h"
#include "platform/tests/support/message_of.h"

namespace {

namespace fs = std::filesystem;

const String kConnectionText = u"Driver={Microsoft Access Driver (*.mdb)};DBQ=";

class DatabaseObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sqlite3* db = nullptr;
    // A fatal failure here keeps the test body from running, while TearDown still does.
    ASSERT_EQ(sqlite3_open(FPath.c_str(), &db), SQLITE_OK);
    // The rows cover the edge cases the tests rely on: a NULL number, a zero count, an empty text,
    // NULL texts, and a count too large for 32 bits.
    const char* script =
        "CREATE TABLE Catch (Species TEXT, Length REAL, Count INTEGER, Note TEXT);"
        "INSERT INTO Catch VALUES ('Brown trout', 31.5, 4, 'weir 2');"
        "INSERT INTO Catch VALUES ('Grayling', NULL, 0, '');"
        "INSERT INTO Catch VALUES (NULL, 12.25, 12345678901, NULL);";
    EXPECT_EQ(sqlite3_exec(db, script, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  // Removing a file that does not exist is no error for fs::remove, so this also works after a
  // failed SetUp.
  void TearDown() override { fs::remove(FPath); }

  Variant Connect() {
    const Variant connection = CreateOleObject(u"ADODB.Connection");
    OleCall(connection, u"Open", {Variant(kConnectionText + Utf8ToString(FPath.string()))});
    return connection;
  }
  // With cursorType left at -1 the property is not set at all, so the record set's own default
  // cursor is what gets tested. The connection and the cursor type are put before Open.
  Variant Query(const Variant& connection, const String& sql, int32_t cursorType = -1) {
    const Variant records = CreateOleObject(u"ADODB.RecordSet");
    OlePut(records, u"ActiveConnection", connection);
    if (cursorType >= 0) OlePut(records, u"CursorType", Variant(cursorType));
    OleCall(records, u"Open", {Variant(sql)});
    return records;
  }
  // The rows read the way an importing grid reads them: Value as text when
  // ActualSize > 0, else empty; rows added as records keep coming.
  std::vector<std::vector<String>> ReadAll(const Variant& records) {
    std::vector<std::vector<String>> rows;
    // The number of columns is read once, because it belongs to the query and not to the current
    // record.
    const int32_t count = OleGet(OleGet(records, u"Fields"), u"Count").AsInteger();
    while (!OleGet(records, u"Eof").AsBoolean()) {
      std::vector<String> row;
      for (int32_t i = 0; i < count; ++i) {
        const Variant field = OleGet(records, u"Fields", {Variant(i)});
        // NULL and empty text both become an empty string, while the number 0 has a size and reads
        // as "0"; the Grayling row has all three.
        row.push_back(OleGet(field, u"ActualSize").AsInteger() > 0 ? VarToStr(OleGet(field, u"Value")) : String());
      }
      rows.push_back(row);
      OleCall(records, u"MoveNext");
    }
    return rows;
  }

  // The process id keeps test processes that run side by side from sharing a file.
  fs::path FPath = fs::temp_directory_path() / ("velmora_db_" + std::to_string(::getpid()) + ".mdb");
};

TEST_F(DatabaseObjectsTest, AForwardOnlyRecordSetReadsEveryRowWithNulls) {
  const Variant connection = Connect();
  const Variant records = Query(connection, u"SELECT * FROM Catch");
  const Variant fields = OleGet(records, u"Fields");
  ASSERT_EQ(OleGet(fields, u"Count").AsInteger(), 4);
  const char16_t* names[] = {u"Species", u"Length", u"Count", u"Note"};
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(OleGet(OleCall(fields, u"Item", {Variant(i)}), u"Name").AsString(), names[i]);
  EXPECT_EQ(OleGet(records, u"RecordCount").AsInteger(), -1) << "forward-only sets do not count";

  const Variant length = OleGet(records, u"Fields", {Variant(1)});
  EXPECT_EQ(OleGet(length, u"Value").AsDouble(), 31.5);
  EXPECT_EQ(OleGet(length, u"ActualSize").AsInteger(), 8);
  // The field object fetched before the move is kept on purpose: it showed 31.5 for the first row
  // and must now show the NULL of the second.
  OleCall(records, u"MoveNext");
  EXPECT_TRUE(VarIsNull(OleGet(length, u"Value"))) << "a field object follows the current record";
  EXPECT_EQ(OleGet(length, u"ActualSize").AsInteger(), 0);
  // The column is declared as "Note", so this lookup also depends on names matching in any case.
  EXPECT_EQ(OleGet(OleGet(records, u"Fields", {Variant(u"note")}), u"ActualSize").AsInteger(), 0) << "empty text";
  OleCall(records, u"Close");
  OleCall(connection, u"Close");
}

TEST_F(DatabaseObjectsTest, RowsAreReadUntilEofWhateverTheCount) {
  const Variant connection = Connect();
  const std::vector<std::vector<String>> expected = {
      {u"Brown trout", u"31.5", u"4", u"weir 2"}, {u"Grayling", u"", u"0", u""}, {u"", u"12.25", u"12345678901", u""}};
  EXPECT_EQ(ReadAll(Query(connection, u"SELECT * FROM Catch")), expected);

  // A reader that trusts RecordCount must grow as records keep coming: a
  // forward-only set reports -1 and still gives every row up to Eof.
  const Variant forwardOnly = Query(connection, u"SELECT Species FROM Catch", 0);
  EXPECT_EQ(OleGet(forwardOnly, u"RecordCount").AsInteger(), -1);
  EXPECT_EQ(ReadAll(forwardOnly).size(), 3u);
  // Unlike the forward-only set, these cursor types know their count. The filter keeps the rows
  // with 4 and 0 and drops 12345678901, hence 2.
  for (int32_t cursorType : {1, 2, 3}) {
    const Variant counted = Query(connection, u"SELECT Species FROM Catch WHERE Count < 100", cursorType);
    EXPECT_EQ(OleGet(counted, u"RecordCount").AsInteger(), 2) << cursorType;
    EXPECT_EQ(ReadAll(counted).size(), 2u) << cursorType;
  }
}

TEST_F(DatabaseObjectsTest, AnEmptyResultIsEofAtOnce) {
  // The two conditions exclude each other, so no row can match, yet the columns of the query are
  // still known.
  const Variant records = Query(Connect(), u"SELECT * FROM Catch WHERE Count > 1e12 AND Count < 0");
  EXPECT_TRUE(OleGet(records, u"Eof").AsBoolean());
  EXPECT_EQ(OleGet(OleGet(records, u"Fields"), u"Count").AsInteger(), 4);
  // Getting the field object and reading its value are one expression here, so the test accepts an
  // exception from either step.
  EXPECT_THROW(OleGet(OleGet(records, u"Fields", {Variant(0)}), u"Value"), EOleException);
  EXPECT_THROW(OleCall(records, u"MoveNext"), EOleException);
}

TEST_F(DatabaseObjectsTest, ErrorsAreAutomationErrors) {
  const fs::path text = FPath.string() + ".txt";
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // anything opens it. The padding makes the file longer than the 100-byte header of an SQLite
  // database.
  std::ofstream(text) << "Species;Length\nBrown trout;31.5\n" << std::string(200, 'x');
  struct Failure {
    std::function<void()> call;
    const char* what;
  };
  // The order matters: entries 0, 7 and 8 are called again by index below to check their messages.
  // A new entry belongs at the end.
  const Failure failures[] = {
      {[&] { OleCall(CreateOleObject(u"ADODB.Connection"), u"Open", {Variant(kConnectionText + Utf8ToString(text.string()))}); },
       "a file that is not a database"},
      {[&] { OleCall(CreateOleObject(u"ADODB.Connection"), u"Open", {Variant(kConnectionText + u"/nonexistent/x.mdb")}); },
       "a missing file"},
      {[&] { OleCall(CreateOleObject(u"ADODB.Connection"), u"Open", {Variant(u"Driver={x}")}); }, "no DBQ"},
      {[&] { Query(Connect(), u"SELECT * FROM Missing"); }, "an unknown table"},
      {[&] { Query(Connect(), u"SELEKT"); }, "bad SQL"},
      {[&] {
         const Variant connection = Connect();
         OleCall(connection, u"Close");
         Query(connection, u"SELECT * FROM Catch");
       },
       "a closed connection"},
      {[&] {
         const Variant records = Query(Connect(), u"SELECT * FROM Catch");
         OleCall(records, u"Close");
         OleGet(records, u"Eof");
       },
       "a closed record set"},
      {[&] { OleGet(Query(Connect(), u"SELECT * FROM Catch"), u"Fields", {Variant(u"Weight")}); }, "an unknown field"},
      {[&] { OleGet(Query(Connect(), u"SELECT * FROM Catch"), u"Fields", {Variant(4)}); }, "a field past the last"},
      {[&] { OleCall(Query(Connect(), u"SELECT * FROM Catch"), u"Open", {Variant(u"SELECT 1")}); }, "opened twice"},
  };
  for (const Failure& f : failures) {
    // ADD_FAILURE does not leave the loop, so one call that wrongly succeeds does not hide the
    // results of the rest.
    try {
      f.call();
      ADD_FAILURE() << f.what;
    } catch (const EOleException& e) {
      EXPECT_EQ(e.Source(), u"Database objects") << f.what;
      EXPECT_FALSE(e.Message().empty()) << f.what;
    }
  }
  EXPECT_NE(MessageOf(failures[0].call).find(u"is not a database"), String::npos);
  EXPECT_EQ(MessageOf(failures[7].call), u"The record set has no field \"Weight\"");
  EXPECT_EQ(MessageOf(failures[8].call), u"The record set has no field 4");
  // Removed last, because the second call of entry 0 above still opens this file.
  fs::remove(text);
}

TEST_F(DatabaseObjectsTest, RecordSetsOutliveTheirConnectionObject) {
  Variant records;
  {
    // The test's own reference to the connection ends with this block; the record set must go on
    // reading without it.
    const Variant connection = Connect();
    records = Query(connection, u"SELECT Count FROM Catch");
  }
  EXPECT_EQ(OleGet(OleGet(records, u"Fields", {Variant(0)}), u"Value").AsInteger(), 4);
  const Variant big = [&] {
    OleCall(records, u"MoveNext");
    OleCall(records, u"MoveNext");
    return OleGet(OleGet(records, u"Fields", {Variant(0)}), u"Value");
  }();
  // The third count is above 2147483647, the largest 32-bit value, so it has to arrive as a 64-bit
  // variant.
  EXPECT_EQ(VarType(big), varInt64);
  EXPECT_EQ(big.AsInt64(), 12345678901);
}

}  // namespace
