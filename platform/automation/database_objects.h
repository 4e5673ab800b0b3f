#pragma once
// The database access objects ("ADODB.Connection", "ADODB.RecordSet") over
// SQLite.
//
// Connection: Open(connection text) opens the file named by the text's
// "DBQ=" entry (up to the next ";") as an SQLite database; a file that is
// missing or is not an SQLite database raises an automation error. Close.
// State (0 closed, 1 open).
// Record set: ActiveConnection (a connection object, or a connection text),
// CursorType (0 forward-only, the default; 1 keyset, 2 dynamic, 3 static),
// Open(Query, Connection, CursorType), Fields (Count; Item(i) or Fields(i)
// from 0, with Name, Value, ActualSize), RecordCount (-1 for a forward-only
// record set, otherwise the number of records), Eof, MoveNext, Close, State.
// A field's Value is Null for SQL NULL, an integer, a double, a text or a byte
// array; its ActualSize is 0 for NULL, else the stored size in bytes.
#include <memory>

#include "platform/automation/automation_object.h"

std::shared_ptr<TAutomationObject> CreateDatabaseConnection();
std::shared_ptr<TAutomationObject> CreateRecordSet();
