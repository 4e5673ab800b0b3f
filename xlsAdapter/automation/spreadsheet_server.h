#pragma once
// The spreadsheet application served in process by the engine
// ("excel.application"). Every instance is new: attaching to a running one
// never succeeds.
//
// Application: WorkBooks (Count, Open(FileName), Add, Item(i) from 1),
// ActiveWorkBook, ActiveSheet, ActiveCell (the active sheet's A1), Quit.
// Workbook: Name, FullName, Sheets and WorkSheets (Count, Item(i) from 1 or
// by name, Add(Before, After, Count) placing new sheets before the active one
// by default), ActiveSheet, Save, SaveAs(FileName), Saved (read, write),
// Close(SaveChanges, FileName).
// Worksheet: Name (read, write), Index, Activate, Range(First, Last),
// Cells(Row, Column), Rows, Columns, UsedRange.
// Range: Value (the default member; one cell reads as its value, a number
// shown as a date or time as a date, a block as a two-dimensional array from 1; writing takes a two-dimensional array, a
// one-dimensional one as a row, or one value for every cell), Address, Row,
// Column, Count, Rows, Columns, Cells(row, column) counted from the range's
// first cell.
// A text written into a cell is stored as what it reads as in the user's
// locale, as if typed: "2,5" under a German locale is the number 2.5; an empty
// text clears the cell.
#include <memory>

#include "platform/automation/ole_servers.h"

std::shared_ptr<TAutomationObject> CreateSpreadsheetApplication();
// Serves "excel.application"; programs linking the engine have it done at
// start-up.
void RegisterSpreadsheetServer();
