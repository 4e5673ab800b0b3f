/*
 * Keeps the engine's file and a list of sheet handles in step: the handle at list index i stands
 * for the engine's sheet i + 1. Callers hold handles, and the position is looked up again at each
 * use, so it stays right after sheets are inserted. Work on a sheet's content goes through On,
 * which first points the engine at that sheet. The engine's active sheet is therefore only a
 * working position, while FActive remembers the one clients see as active. Once Close has freed
 * the file, whatever needs the engine raises an exception in File.
 */
#include "xlsAdapter/automation/spreadsheet_document.h"

#include <algorithm>
#include <optional>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/string_utils.h"

namespace {

constexpr int32_t kMaxSheetsAdded = 255;

}  // namespace

TSpreadsheetDocument::TSpreadsheetDocument() : FFile(std::make_unique<TXLSFile>(nullptr, true)) { FFile->Connect(); }

// The constructor is private, so std::make_shared cannot reach it and the object is created with
// `new`.
std::shared_ptr<TSpreadsheetDocument> TSpreadsheetDocument::New(const String& name) {
  std::shared_ptr<TSpreadsheetDocument> document(new TSpreadsheetDocument);
  document->FFile->NewFile(1);
  document->FNewName = name;
  document->FSheets.push_back(std::make_shared<TSheetHandle>());
  document->FActive = document->FSheets.front();
  // FSaved starts as true, which suits Open; a new workbook has no file yet and must count as
  // changed.
  document->FSaved = false;
  return document;
}

std::shared_ptr<TSpreadsheetDocument> TSpreadsheetDocument::Open(const String& fileName) {
  std::shared_ptr<TSpreadsheetDocument> document(new TSpreadsheetDocument);
  document->FFile->OpenFile(fileName);
  document->FFileName = fileName;
  for (int32_t i = 0; i < document->FFile->SheetCount(); ++i)
    document->FSheets.push_back(std::make_shared<TSheetHandle>());
  // Must come before the clamp below, whose upper bound would otherwise be 0, less than its lower
  // bound of 1, which std::clamp does not allow.
  if (document->FSheets.empty()) throw Exception(u"The workbook \"" + fileName + u"\" has no sheets");
  // An active position outside the list is pulled to the nearest sheet: with 3 sheets, 0 becomes 1
  // and 7 becomes 3.
  const int32_t active = std::clamp(document->FFile->ActiveSheet(), 1, document->SheetCount());
  document->FActive = document->FSheets[static_cast<size_t>(active - 1)];
  return document;
}

TXLSFile& TSpreadsheetDocument::File() {
  if (!FFile) throw Exception(u"The workbook is closed");
  return *FFile;
}

String TSpreadsheetDocument::Name() const { return FFileName.empty() ? FNewName : ExtractFileName(FFileName); }

int32_t TSpreadsheetDocument::SheetCount() {
  // Called only for its check; without it a closed workbook would report 0 sheets.
  File();
  return static_cast<int32_t>(FSheets.size());
}

std::shared_ptr<TSheetHandle> TSpreadsheetDocument::Sheet(int32_t index) {
  if (index < 1 || index > SheetCount()) throw Exception(u"The workbook has no sheet " + IntToStr(index));
  return FSheets[static_cast<size_t>(index - 1)];
}

// Compares addresses, so a handle from another workbook is refused like one that is gone.
int32_t TSpreadsheetDocument::IndexOf(const TSheetHandle& sheet) {
  File();
  for (size_t i = 0; i < FSheets.size(); ++i)
    if (FSheets[i].get() == &sheet) return static_cast<int32_t>(i + 1);
  throw Exception(u"The sheet no longer exists");
}

bool TSpreadsheetDocument::IsWorksheet(const TSheetHandle& sheet) { return File().IsWorksheet(IndexOf(sheet)); }

// The returned engine acts on this sheet only until the next call of On, which SheetName and
// UsedBlock also make.
TXLSFile& TSpreadsheetDocument::On(const TSheetHandle& sheet) {
  const int32_t index = IndexOf(sheet);
  File().SetActiveSheet(index);
  return File();
}

void TSpreadsheetDocument::Activate(const std::shared_ptr<TSheetHandle>& sheet) {
  // IndexOf throws for a foreign handle before FActive changes.
  File().SelectSheet(IndexOf(*sheet));
  FActive = sheet;
}

std::shared_ptr<TSheetHandle> TSpreadsheetDocument::InsertSheets(int32_t before, int32_t count) {
  // Position SheetCount() + 1 is allowed and appends after the last sheet.
  if (before < 1 || before > SheetCount() + 1 || count < 1 || count > kMaxSheetsAdded)
    throw Exception(IntToStr(count) + u" sheets cannot be added at position " + IntToStr(before));
  File().InsertAndCopySheets(-1, before, count);
  // Inserting at the same place each time shifts the old handles back without replacing them. With
  // before = 2 and count = 3, the new sheets take positions 2 to 4 and the old second sheet
  // becomes the fifth.
  for (int32_t i = 0; i < count; ++i)
    FSheets.insert(FSheets.begin() + (before - 1), std::make_shared<TSheetHandle>());
  const std::shared_ptr<TSheetHandle> first = FSheets[static_cast<size_t>(before - 1)];
  Activate(first);
  Changed();
  return first;
}

String TSpreadsheetDocument::SheetName(const TSheetHandle& sheet) { return On(sheet).ActiveSheetName(); }

void TSpreadsheetDocument::RenameSheet(const TSheetHandle& sheet, const String& name) {
  const bool wellFormed = !name.empty() && name.size() <= 31 && name.find_first_of(u":\\/?*[]") == String::npos;
  if (!wellFormed) throw Exception(u"\"" + name + u"\" is not a valid sheet name");
  // The sheet itself is skipped, so a change of case alone in its own name is accepted.
  for (const std::shared_ptr<TSheetHandle>& other : FSheets)
    if (other.get() != &sheet && AnsiSameText(SheetName(*other), name))
      throw Exception(u"Another sheet is already named \"" + name + u"\"");
  // SheetName in the loop has moved the engine to other sheets, so it must be pointed back here.
  On(sheet).SetActiveSheetName(name);
  Changed();
}

// Joins the span from first to last cell of each row that has cells. Cells in B2, D2 and A5 give
// rows 2 to 5 and columns 1 to 4, that is A2:D5.
TCellBlock TSpreadsheetDocument::UsedBlock(const TSheetHandle& sheet) {
  TXLSFile& file = On(sheet);
  std::optional<TCellBlock> used;
  for (int32_t row = 1; row <= file.MaxRow(); ++row) {
    const int32_t cells = file.ColIndexCount(row);
    if (cells == 0) continue;
    const TCellBlock rowBlock{row, file.ColByIndex(row, 1), row, file.ColByIndex(row, cells)};
    used = used ? Enclose(*used, rowBlock) : rowBlock;
  }
  return used.value_or(TCellBlock{});
}

void TSpreadsheetDocument::Save() {
  if (FFileName.empty()) throw Exception(u"The workbook \"" + FNewName + u"\" has no file yet: save it with SaveAs");
  SaveAs(FFileName);
}

void TSpreadsheetDocument::SaveAs(const String& fileName) {
  // The name and the saved mark change only after the write succeeds; if it throws, both stay as
  // before.
  File().Save(false, fileName, nullptr, nullptr, nullptr);
  FFileName = fileName;
  FSaved = true;
}

// Calling it again does no harm. The names are kept, so Name and FileName still answer afterwards.
void TSpreadsheetDocument::Close() {
  FFile.reset();
  FSheets.clear();
  FActive.reset();
}
