#pragma once
// A workbook file read back through the engine, as its cells' texts.
#include <map>

#include "app/tests/support/WorkbookSheets.h"
#include "platform/rtl/strings.h"

// The workbook's sheets by name, each as the texts of its cells (rows and
// columns from 1 up to the last used cell).
std::map<String, TSheetRows> ReadWorkbookFile(const String& aFileName);
