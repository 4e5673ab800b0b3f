/*
 * Runs SQLite queries behind objects whose members are called by name: a connection, a record set
 * that moves forward only, and its fields. Opening a record set obtains a database, prepares the
 * query and reads the first row at once, so Eof and the fields are valid before any MoveNext.
 * Record set and fields share a state holding the cursor; closing empties that state, and a field
 * kept from earlier then raises the closed error instead of reading a finished statement.
 */
#include "platform/automation/database_objects.h"

#include <sqlite3.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/rtl/number_format.h"
#include "platform/rtl/string_utils.h"
#include "platform/rtl/strings.h"

namespace {

constexpr char16_t kSource[] = u"Database objects";
constexpr char16_t kNoCurrentRecord[] = u"The record set has no current record: it is at its end";
constexpr char16_t kClosed[] = u"The object is closed";
// The one cursor type for which Open takes no record count.
constexpr int32_t kForwardOnly = 0;

// An open database file; closed with the last object using it.
struct TDatabase {
  sqlite3* Handle = nullptr;
  ~TDatabase() { sqlite3_close(Handle); }
  // SQLite keeps only the latest message per handle, so call this right after the failing call,
  // before another one replaces the text.
  [[noreturn]] void Raise() const { throw Exception(Utf8ToString(sqlite3_errmsg(Handle))); }
};

// The file named by "DBQ=" in a connection text.
String DatabaseFileOf(const String& connectionText) {
  // The upper-case copy serves only the search; the name is cut from the original and keeps its
  // case, which relies on both having the same length. In "Driver=x;dbq= data.db ;" the key is at
  // 9, the value runs from 13 up to the semicolon at 22, and trimming leaves "data.db".
  const String upper = UpperCase(connectionText);
  const size_t at = upper.find(u"DBQ=");
  if (at == String::npos) throw Exception(u"The connection text names no database file (DBQ=)");
  const size_t start = at + 4;
  const size_t end = connectionText.find(u';', start);
  return Trim(connectionText.substr(start, end == String::npos ? String::npos : end - start));
}

std::shared_ptr<TDatabase> OpenDatabase(const String& connectionText) {
  const String fileName = DatabaseFileOf(connectionText);
  const std::string path = StringToUtf8(fileName);
  auto database = std::make_shared<TDatabase>();
  // Without the create flag, a missing file is an error rather than a new empty database.
  int result = sqlite3_open_v2(path.c_str(), &database->Handle, SQLITE_OPEN_READWRITE, nullptr);
  if (result != SQLITE_OK) {
    // A file the user may only read is opened for reading.
    sqlite3_close(database->Handle);
    // A failed open usually still hands back a handle, which had to be closed before the second
    // attempt overwrites the pointer.
    database->Handle = nullptr;
    result = sqlite3_open_v2(path.c_str(), &database->Handle, SQLITE_OPEN_READONLY, nullptr);
  }
  if (result != SQLITE_OK)
    throw Exception(u"Cannot open the database \"" + fileName + u"\": " +
                    Utf8ToString(sqlite3_errmsg(database->Handle)));
  // Opening reads nothing; the first query tells whether the file is a database.
  if (sqlite3_exec(database->Handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
    throw Exception(u"\"" + fileName + u"\" is not a database this system can read: " +
                    Utf8ToString(sqlite3_errmsg(database->Handle)));
  return database;
}

class TDatabaseConnection : public TAutomationObject {
 public:
  TDatabaseConnection() : TAutomationObject(kSource) {
    DefineMember(u"Open", {u"ConnectionText"}, [this](const TOleArguments& args) {
      // If opening fails, the assignment never happens and a database opened earlier stays in
      // place.
      FDatabase = OpenDatabase(args.Required(0).AsString());
      return Variant();
    });
    DefineMember(u"Close", {}, [this](const TOleArguments&) {
      if (!FDatabase) throw Exception(kClosed);
      // Drops only this object's share: a record set still open on the database keeps it open
      // until its cursor goes.
      FDatabase.reset();
      return Variant();
    });
    DefineMember(u"State", {}, [this](const TOleArguments&) { return Variant(FDatabase ? 1 : 0); });
  }
  // The open database; the closed-object error when there is none.
  std::shared_ptr<TDatabase> Database() const {
    if (!FDatabase) throw Exception(kClosed);
    return FDatabase;
  }

 private:
  std::shared_ptr<TDatabase> FDatabase;
};

// The rows of an open query, read one at a time.
class TCursor {
 public:
  TCursor(std::shared_ptr<TDatabase> database, const String& query) : FDatabase(std::move(database)) {
    const std::string sql = StringToUtf8(query);
    // Empty text or a lone comment prepares with SQLITE_OK but yields no statement, hence the
    // separate null test.
    if (sqlite3_prepare_v2(FDatabase->Handle, sql.c_str(), static_cast<int>(sql.size()), &FStatement, nullptr) !=
            SQLITE_OK ||
        FStatement == nullptr) {
      sqlite3_finalize(FStatement);
      FStatement = nullptr;
      FDatabase->Raise();
    }
    Step();
  }
  // SQLite refuses to close a handle that still has statements. This body runs before FDatabase is
  // released, so the statement goes first.
  ~TCursor() { sqlite3_finalize(FStatement); }
  TCursor(const TCursor&) = delete;
  TCursor& operator=(const TCursor&) = delete;

  bool Eof() const { return FEof; }
  void Step() {
    const int result = sqlite3_step(FStatement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) FDatabase->Raise();
    // A statement that returns no rows is at its end straight after the first step.
    FEof = result != SQLITE_ROW;
  }
  int32_t FieldCount() const { return sqlite3_column_count(FStatement); }
  String FieldName(int32_t field) const { return Utf8ToString(sqlite3_column_name(FStatement, field)); }

  Variant FieldValue(int32_t field) const {
    RequireRecord();
    // SQLite types belong to the value, not the column, so the same field can give another kind of
    // Variant on the next row. The type is asked before the value is read, because a converting
    // read makes it undefined.
    switch (sqlite3_column_type(FStatement, field)) {
      case SQLITE_NULL: return Variant::Null();
      case SQLITE_INTEGER: {
        const int64_t value = sqlite3_column_int64(FStatement, field);
        // 2147483647 is still returned as a 32-bit value; 2147483648 becomes a 64-bit one.
        return value >= INT32_MIN && value <= INT32_MAX ? Variant(static_cast<int32_t>(value)) : Variant(value);
      }
      case SQLITE_FLOAT: return Variant(sqlite3_column_double(FStatement, field));
      case SQLITE_TEXT:
        // SQLite owns this text and may discard it at the next step, so it is converted to a
        // String immediately.
        return Variant(Utf8ToString(reinterpret_cast<const char*>(sqlite3_column_text(FStatement, field))));
      default: break;
    }
    // An empty blob gives a null pointer and size 0; the bounds are then 0 to -1 and the loop
    // never touches the pointer.
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(FStatement, field));
    const int32_t size = sqlite3_column_bytes(FStatement, field);
    Variant array = VarArrayCreate({0, size - 1}, varByte);
    for (int32_t i = 0; i < size; ++i) VarArrayPut(array, Variant(static_cast<int32_t>(bytes[i])), {i});
    return array;
  }

  int32_t FieldSize(int32_t field) const {
    RequireRecord();
    switch (sqlite3_column_type(FStatement, field)) {
      case SQLITE_NULL: return 0;
      case SQLITE_INTEGER:
      case SQLITE_FLOAT: return 8;
      // Text is measured in UTF-8 bytes, not characters: "né" gives 3.
      default: return sqlite3_column_bytes(FStatement, field);
    }
  }

 private:
  void RequireRecord() const {
    if (FEof) throw Exception(kNoCurrentRecord);
  }
  std::shared_ptr<TDatabase> FDatabase;
  sqlite3_stmt* FStatement = nullptr;
  bool FEof = true;
};

// What a record set and its fields share: the cursor while the set is open.
struct TRecordSetState {
  std::unique_ptr<TCursor> Cursor;
  // Every access to the cursor that needs an open set goes through this check; the reference is
  // good only until the set is closed.
  TCursor& Open() const {
    if (!Cursor) throw Exception(kClosed);
    return *Cursor;
  }
};

class TField : public TAutomationObject {
 public:
  // The members hold the shared state and a column number, not a value. A field object kept across
  // MoveNext therefore reads the new row.
  TField(std::shared_ptr<TRecordSetState> state, int32_t index) : TAutomationObject(kSource) {
    DefineMember(u"Name", {}, [state, index](const TOleArguments&) { return Variant(state->Open().FieldName(index)); });
    DefineMember(u"Value", {}, [state, index](const TOleArguments&) { return state->Open().FieldValue(index); });
    DefineMember(u"ActualSize", {}, [state, index](const TOleArguments&) {
      return Variant(state->Open().FieldSize(index));
    });
    DefineDefaultMember(u"Value");
  }
};

Variant FieldItem(const std::shared_ptr<TRecordSetState>& state, const Variant& index) {
  TCursor& cursor = state->Open();
  // Stays -1 until a name matches, which also ends the loop, so the first of several equal names
  // wins. Numeric indexes count from 0.
  int32_t field = -1;
  if (VarIsStr(index)) {
    for (int32_t i = 0; i < cursor.FieldCount() && field < 0; ++i)
      if (SameText(cursor.FieldName(i), index.AsString())) field = i;
  } else {
    field = index.AsInteger();
  }
  if (field < 0 || field >= cursor.FieldCount())
    throw Exception(u"The record set has no field " + (VarIsStr(index) ? u"\"" + index.AsString() + u"\"" : IntToStr(field)));
  return Variant::FromDispatch(std::make_shared<TField>(state, field));
}

class TFields : public TAutomationObject {
 public:
  explicit TFields(std::shared_ptr<TRecordSetState> state) : TAutomationObject(kSource) {
    DefineMember(u"Count", {}, [state](const TOleArguments&) { return Variant(state->Open().FieldCount()); });
    DefineMember(u"Item", {u"Index"}, [state](const TOleArguments& args) { return FieldItem(state, args.Required(0)); });
    DefineDefaultMember(u"Item");
  }
};

// Connection, cursor type and count belong to the record set alone; only the cursor sits in the
// shared state, because field objects can outlive this one.
class TRecordSet : public TAutomationObject {
 public:
  TRecordSet() : TAutomationObject(kSource), FState(std::make_shared<TRecordSetState>()) {
    DefineMember(
        u"ActiveConnection", {}, [this](const TOleArguments&) { return FConnection; },
        [this](const TOleArguments&, const Variant& value) { FConnection = value; });
    DefineMember(
        u"CursorType", {}, [this](const TOleArguments&) { return Variant(FCursorType); },
        [this](const TOleArguments&, const Variant& value) { FCursorType = value.AsInteger(); });
    DefineMember(u"Open", {u"Query", u"Connection", u"CursorType"},
                 [this](const TOleArguments& args) {
                   // Arguments given here overwrite the properties and remain for later calls,
                   // even if opening then fails.
                   if (args.Has(1)) FConnection = args[1];
                   if (args.Has(2)) FCursorType = args[2].AsInteger();
                   Open(args.Required(0).AsString());
                   return Variant();
                 });
    DefineMember(u"Fields", {u"Index"}, [this](const TOleArguments& args) {
      if (args.Has(0)) return FieldItem(FState, args[0]);
      return Variant::FromDispatch(std::make_shared<TFields>(FState));
    });
    DefineMember(u"RecordCount", {}, [this](const TOleArguments&) {
      // Called only for its check, so that a closed set raises an error instead of returning an
      // old count.
      FState->Open();
      return Variant(FRecordCount);
    });
    DefineMember(u"Eof", {}, [this](const TOleArguments&) { return Variant(FState->Open().Eof()); });
    DefineMember(u"MoveNext", {}, [this](const TOleArguments&) {
      TCursor& cursor = FState->Open();
      // Stepping a finished SQLite statement can start it over from the first row, so moving past
      // the end is refused.
      if (cursor.Eof()) throw Exception(kNoCurrentRecord);
      cursor.Step();
      return Variant();
    });
    DefineMember(u"Close", {}, [this](const TOleArguments&) {
      FState->Open();
      FState->Cursor.reset();
      return Variant();
    });
    DefineMember(u"State", {}, [this](const TOleArguments&) { return Variant(FState->Cursor ? 1 : 0); });
  }

 private:
  // A connection object lends its open database, shared with its other users. A connection text
  // opens a separate one that lives as long as the cursor using it. An unset connection, or an
  // object of another class, ends in the closed error.
  std::shared_ptr<TDatabase> Database() const {
    if (VarIsDispatch(FConnection))
      if (auto* connection = dynamic_cast<TDatabaseConnection*>(&DispatchOf(FConnection)))
        return connection->Database();
    if (VarIsStr(FConnection)) return OpenDatabase(FConnection.AsString());
    throw Exception(kClosed);
  }

  void Open(const String& query) {
    if (FState->Cursor) throw Exception(u"The record set is open already");
    const std::shared_ptr<TDatabase> database = Database();
    // Clears the count of an earlier query, so a forward-only open reports -1.
    FRecordCount = -1;
    if (FCursorType != kForwardOnly) {
      // Counting runs the query once more; a statement that cannot be counted
      // (not a query) keeps -1, and running it below reports its error.
      try {
        // "SELECT a FROM t" is wrapped as "SELECT COUNT(*) FROM (SELECT a FROM t)", whose single
        // row is already current when the constructor returns. A query ending in a semicolon can't
        // be wrapped and also leaves -1.
        TCursor count(database, u"SELECT COUNT(*) FROM (" + query + u")");
        FRecordCount = count.FieldValue(0).AsInteger();
      } catch (const Exception&) {
        FRecordCount = -1;
      }
    }
    // If the query fails, the constructor throws before the assignment, so the set stays closed
    // and can be opened again.
    FState->Cursor = std::make_unique<TCursor>(database, query);
  }

  std::shared_ptr<TRecordSetState> FState;
  Variant FConnection;
  int32_t FCursorType = kForwardOnly;
  int32_t FRecordCount = -1;
};

}  // namespace

std::shared_ptr<TAutomationObject> CreateDatabaseConnection() { return std::make_shared<TDatabaseConnection>(); }
std::shared_ptr<TAutomationObject> CreateRecordSet() { return std::make_shared<TRecordSet>(); }
