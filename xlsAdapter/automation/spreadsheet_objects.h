#pragma once
// The automation objects of the spreadsheet server, made on request. Each
// holds what it works on; none holds the objects above it, so releasing the
// application releases everything.
#include <memory>
#include <vector>

#include "platform/automation/automation_object.h"
#include "xlsAdapter/automation/spreadsheet_document.h"

constexpr char16_t kSpreadsheetSource[] = u"Spreadsheet application";

// The workbooks open in one application instance.
struct TApplicationState {
  std::vector<std::shared_ptr<TSpreadsheetDocument>> Books;
  std::shared_ptr<TSpreadsheetDocument> Active;
  int32_t BooksAdded = 0;
  void Remove(const TSpreadsheetDocument& book);
};

Variant WorkbookObject(const std::shared_ptr<TApplicationState>& application,
                       const std::shared_ptr<TSpreadsheetDocument>& book);
// The workbook's sheets (worksheetsOnly: its worksheets), an item when an
// index is given.
Variant SheetsObject(const std::shared_ptr<TSpreadsheetDocument>& book, bool worksheetsOnly);
Variant SheetItem(const std::shared_ptr<TSpreadsheetDocument>& book, bool worksheetsOnly, const Variant& index);
Variant WorksheetObject(const std::shared_ptr<TSpreadsheetDocument>& book, const std::shared_ptr<TSheetHandle>& sheet);
// The sheet of a worksheet object of this server; Exception for anything else.
std::shared_ptr<TSheetHandle> SheetHandleOf(const Variant& worksheet);
Variant RangeObject(const std::shared_ptr<TSpreadsheetDocument>& book, const std::shared_ptr<TSheetHandle>& sheet,
                    const TCellBlock& block);
