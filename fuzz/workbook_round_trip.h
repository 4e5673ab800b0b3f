#pragma once
// The round trip the workbook fuzz targets share: a workbook that opened is
// saved, and the saved bytes open again with the same sheets (count, names,
// kinds), the same cells (value, its type, format index and formula flag per
// cell), the same defined names and the same pictures (name, anchor, type and
// bytes). Anything else traps, so libFuzzer and the corpus replay catch it.
// A save may be refused only by a rule of the engine listed below, and only
// when the workbook really is in the state that rule names; a formula's
// cached result may come back reset only where the engine's rule resets it
// (IsResetResult).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/strings.h"
#include "xlsAdapter/drawing/drawing.h"
#include "xlsAdapter/interface/xls_file.h"
#include "xlsAdapter/sheets/cells.h"
#include "xlsAdapter/sheets/sheet_settings.h"
#include "xlsAdapter/sheets/workbook.h"
#include "xlsAdapter/sheets/worksheet.h"
#include "xlsAdapter/xls_messages.h"

// A workbook file whose model the check reads.
class TRoundTripFile : public TXLSFile {
 public:
  using TXLSFile::GetTWorkbook;
  using TXLSFile::TXLSFile;
};

// The engine's rules that refuse to write a workbook it holds, each with the
// state of the workbook it names.
struct TAllowedSaveRefusal {
  const char16_t* message;
  const char* reason;
  bool (*holds)(TWorkbook& workbook);
};

inline bool HasHiddenSelectedSheet(TWorkbook& workbook) {
  for (int32_t i = 0; i < workbook.Sheets().Count() && i < workbook.Globals().SheetCount(); ++i)
    if (workbook.Globals().SheetVisible(i) != sv_Visible && TSheetSettings(*workbook.Sheets().Items(i)).Selected())
      return true;
  return false;
}

inline bool HasNoVisibleSheet(TWorkbook& workbook) {
  for (int32_t i = 0; i < workbook.Sheets().Count() && i < workbook.Globals().SheetCount(); ++i)
    if (workbook.Globals().SheetVisible(i) == sv_Visible) return false;
  return true;
}

inline bool SheetListDiffersFromSections(TWorkbook& workbook) {
  return workbook.Globals().SheetCount() != workbook.Sheets().Count();
}

inline constexpr TAllowedSaveRefusal kAllowedSaveRefusals[] = {
    {XlsMessages::ErrHiddenSheetSelected,
     "a hidden sheet that is selected is not written: the sheet a reader opens on must be visible",
     HasHiddenSelectedSheet},
    {XlsMessages::ErrNoVisibleSheet, "a workbook without a visible sheet is not written", HasNoVisibleSheet},
    {XlsMessages::ErrExcelInvalid,
     "a workbook whose sheet list names another number of sheets than its stream holds is not written: "
     "each listed sheet needs the offset of its section",
     SheetListDiffersFromSections},
};

inline bool IsAllowedSaveRefusal(const Exception& refusal, TWorkbook& workbook) {
  for (const TAllowedSaveRefusal& allowed : kAllowedSaveRefusals)
    if (refusal.Message() == allowed.message && allowed.holds(workbook)) return true;
  return false;
}

// A cell value as text: its type, and its payload exactly (the bits of a
// number, the characters of a text).
inline std::string CellValueText(const Variant& value) {
  std::string text = "type " + std::to_string(value.VType()) + " ";
  if (VarIsStr(value)) return text + StringToUtf8(value.AsString());
  if (value.VType() == varBoolean) return text + (value.AsBoolean() ? "true" : "false");
  if (VarIsNumeric(value) || value.VType() == varDate) {
    const double number = value.AsDouble();
    uint64_t bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    return text + std::to_string(bits);
  }
  return text;
}

inline std::string ErrorText(const Exception& error) { return "error " + StringToUtf8(error.Message()); }

// One thing the round trip keeps: what it is and where, and its value. A
// formula's value is the result cached with it.
struct TKeptItem {
  std::string what;
  std::string value;
  bool cachedResult = false;
};

// A row's cells in column order: a row read with its cells out of order is
// sorted only when a cell is first looked up.
inline void AddCells(TWorkSheet& sheet, const std::string& at, std::vector<TKeptItem>& items) {
  TCellList& cells = sheet.Cells().CellList();
  for (int32_t row = 0; row < cells.Count(); ++row) {
    TCellRecordList* rowCells = cells.Items(row);
    if (!rowCells) continue;
    std::vector<int32_t> columns;
    for (int32_t i = 0; i < rowCells->Count(); ++i)
      if (const TCellRecord* cell = rowCells->Items(i)) columns.push_back(cell->Column());
    std::stable_sort(columns.begin(), columns.end());
    for (const int32_t col : columns) {
      TKeptItem item{at + " cell " + std::to_string(row) + "," + std::to_string(col), ""};
      try {
        const TXlsCellValue value = cells.Value(row, col);
        item.what += " xf " + std::to_string(value.XF) + (value.IsFormula ? " formula" : "");
        item.value = CellValueText(value.Value);
        item.cachedResult = value.IsFormula;
      } catch (const Exception& error) {
        item.value = ErrorText(error);
      }
      items.push_back(std::move(item));
    }
  }
}

inline void AddPictures(TWorkSheet& sheet, const std::string& at, std::vector<TKeptItem>& items) {
  const TDrawing& drawing = sheet.Drawing();
  for (int32_t i = 0; i < drawing.DrawingCount(); ++i) {
    TKeptItem item{at + " picture " + std::to_string(i), ""};
    try {
      const TClientAnchor a = drawing.GetAnchor(i);
      item.value = StringToUtf8(drawing.DrawingName(i)) + " anchor";
      for (uint16_t field : {a.Flag, a.Col1, a.Dx1, a.Row1, a.Dy1, a.Col2, a.Dx2, a.Row2, a.Dy2})
        item.value += " " + std::to_string(field);
      TMemoryStream data;
      TXlsImgTypes type = xli_Unknown;
      drawing.GetDrawingFromStream(i, data, type);
      item.value += " type " + std::to_string(type) + " bytes ";
      const uint8_t* bytes = data.Memory();
      item.value.append(bytes, bytes + data.Size());
    } catch (const Exception& error) {
      item.value = ErrorText(error);
    }
    items.push_back(std::move(item));
  }
}

// What the round trip keeps: the sheets, each worksheet's cells and
// pictures, and the defined names.
inline std::vector<TKeptItem> WorkbookContent(TWorkbook& workbook) {
  std::vector<TKeptItem> items;
  TWorkbookGlobals& globals = workbook.Globals();
  items.push_back(
      {"sheets", std::to_string(globals.SheetCount()) + " sections " + std::to_string(workbook.Sheets().Count())});
  for (int32_t i = 0; i < globals.SheetCount(); ++i) {
    TKeptItem item{"sheet name " + std::to_string(i), ""};
    try {
      item.value = StringToUtf8(globals.SheetName(i));
    } catch (const Exception& error) {
      item.value = ErrorText(error);
    }
    items.push_back(std::move(item));
  }
  for (int32_t i = 0; i < workbook.Sheets().Count(); ++i) {
    TWorkSheet* sheet = workbook.Sheets().Items(i)->AsWorkSheet();
    const std::string at = "sheet " + std::to_string(i);
    items.push_back({at, sheet ? "worksheet" : "other"});
    if (!sheet) continue;
    AddCells(*sheet, at, items);
    AddPictures(*sheet, at, items);
  }
  TNameRecordList& names = globals.NameList();
  for (int32_t i = 0; i < names.Count(); ++i) {
    const TNameRecord& name = *names.Items(i);
    items.push_back({"name " + std::to_string(i), std::string(name.Data.begin(), name.Data.end())});
  }
  return items;
}

// The engine's rule for what a save does not keep: once the workbook has
// changed since it was read, the results cached with the formulas read from
// the file may be stale, so the save resets them and they read back as the
// error #NULL! (a reader recalculates the formulas on opening).
inline bool IsResetResult(const TKeptItem& before, const TKeptItem& after, bool workbookChanged) {
  return workbookChanged && before.cachedResult && after.cachedResult &&
         after.value == CellValueText(Variant(u"#NULL!"));
}

// Names what broke (at most 200 bytes of each side) and traps.
[[noreturn]] inline void RoundTripFailed(const char* what, const std::string& was, const std::string& is = "") {
  std::fprintf(stderr, "workbook round trip: %s:\n  %.200s\n  %.200s\n", what, was.c_str(), is.c_str());
  __builtin_trap();
}

inline void AbortUnlessSameContent(const std::vector<TKeptItem>& before, const std::vector<TKeptItem>& after,
                                   bool workbookChanged) {
  for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
    if (before[i].what != after[i].what) RoundTripFailed("changed", before[i].what, after[i].what);
    if (before[i].value != after[i].value && !IsResetResult(before[i], after[i], workbookChanged))
      RoundTripFailed("changed", before[i].what + ": " + before[i].value, after[i].value);
  }
  if (before.size() > after.size()) RoundTripFailed("lost", before[after.size()].what);
  if (before.size() < after.size()) RoundTripFailed("gained", after[before.size()].what);
}

// Saves the file into memory and opens the bytes again: the workbook read
// back must hold what the file holds now.
inline void AbortUnlessRoundTrip(TRoundTripFile& file) {
  TWorkbook& workbook = file.GetTWorkbook();
  const std::vector<TKeptItem> before = WorkbookContent(workbook);
  TMemoryStream saved;
  try {
    file.Save(false, u"", nullptr, nullptr, &saved);
  } catch (const Exception& refusal) {
    if (IsAllowedSaveRefusal(refusal, workbook)) return;
    RoundTripFailed("save refused", ErrorText(refusal));
  }
  saved.SetPosition(0);
  TRoundTripFile again;
  again.Connect();
  try {
    again.LoadFromStream(saved);
  } catch (const Exception& error) {
    RoundTripFailed("saved bytes do not open", ErrorText(error));
  }
  AbortUnlessSameContent(before, WorkbookContent(again.GetTWorkbook()), file.InvalidateFormulas());
  again.Disconnect();
}
