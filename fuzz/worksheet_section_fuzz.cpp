// fuzz-deps: vlm_xls vlm_platform
// Loads the input as the records of one sheet section after its BOF (byte 0
// picks worksheet, chart sheet or other sheet), sets a worksheet's printer
// driver data to what it reads (which must read back the same), then inserts,
// copies and deletes rows and columns, copies the sheet and checks that each
// save writes exactly the size the sheet measured.
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz/workbook_document.h"
#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/sheets/chart_sheet.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/drawing/drawing_group.h"
#include "xlsAdapter/formulas/external_references.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/strings/shared_string_table.h"
#include "xlsAdapter/sheets/sheet_globals.h"
#include "xlsAdapter/sheets/sheet_settings.h"
#include "xlsAdapter/sheets/unsupported_sheet.h"
#include "xlsAdapter/sheets/worksheet.h"

namespace {

class Globals : public TSheetGlobals {
 public:
  TSST* SST() override { return &Strings; }
  TReferences& References() override { return Refs; }
  TDrawingGroup* DrawingGroup() override { return &Drawings; }
  int32_t SheetCount() const override { return 2; }
  String SheetName(int32_t sheet) const override { return sheet == 0 ? u"One" : u"Two"; }
  const TFormulaNameList* Names() const override { return nullptr; }
  TSST Strings;
  TReferences Refs;
  TDrawingGroup Drawings;
};

std::unique_ptr<TSheet> NewSheet(uint8_t kind, Globals& globals) {
  switch (kind % 3) {
    case 0: return std::make_unique<TWorkSheet>(&globals);
    case 1: return std::make_unique<TRazChart>(&globals);
    default: return std::make_unique<TRazUnsupportedSheet>(&globals);
  }
}

// Writes the sheet and traps when the bytes differ from its measured size.
void CheckSave(TSheet& sheet, const std::vector<uint8_t>& document) {
  TMemoryStream input, output;
  input.WriteBuffer(document.data(), static_cast<int64_t>(document.size()));
  input.SetPosition(0);
  TOle2File file(input);
  file.PrepareForWrite(output, u"Workbook", {});
  sheet.FixRows();
  const int64_t size = sheet.FixTotalSize(true);
  const int64_t start = file.Position();
  sheet.SaveToStream(file);
  if (file.Position() - start != size) __builtin_trap();
  file.FinishWrite();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 256 * 1024) return 0;
  std::vector<uint8_t> stream{0x09, 0x08, 16, 0, 0x00, 0x06, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  stream.insert(stream.end(), data + 1, data + size);
  const std::vector<uint8_t> document = WrapAsWorkbook(stream.data(), stream.size());
  Globals globals;
  std::unique_ptr<TSheet> sheet = NewSheet(data[0], globals);
  try {
    TMemoryStream input;
    input.WriteBuffer(document.data(), static_cast<int64_t>(document.size()));
    input.SetPosition(0);
    TOle2File file(input);
    file.SelectStream(u"Workbook");
    TRecordHeader next = ReadRecordHeader(file);
    std::unique_ptr<TBaseRecord> bof = LoadRecord(file, next);
    sheet->LoadFromStream(file, next, std::unique_ptr<TBOFRecord>(static_cast<TBOFRecord*>(bof.release())),
                          &globals.Strings);
  } catch (const Exception&) {
    return 0;
  }
  TSheetInfo info;
  info.InsSheet = info.FormulaSheet = 0;
  info.GetSheet = [](uint16_t) { return 0; };
  try {
    CheckSave(*sheet, document);
    if (sheet->AsWorkSheet()) {
      TSheetSettings settings(*sheet);
      const TPrinterDriverSettings driver = settings.PrinterDriverSettings();
      settings.SetPrinterDriverSettings(driver);
      if (settings.PrinterDriverSettings().Data != driver.Data) __builtin_trap();
      CheckSave(*sheet, document);
    }
    sheet->InsertAndCopyRowsAndCols(1, 2, 4, 2, 0, 1, 3, 1, info, false);
    sheet->DeleteRowsAndCols(0, 3, 1, 1, info);
    TSheetInfo other = info;  // rows and columns inserted in another sheet
    other.InsSheet = 1;
    other.GetSheet = [](uint16_t) { return 1; };
    sheet->ArrangeInsertRowsAndCols(2, 1, 1, 1, other);
    std::unique_ptr<TSheet> copy = TSheet::CopyTo(sheet.get());
    CheckSave(*sheet, document);
    CheckSave(*copy, document);
  } catch (const Exception&) {
  }
  return 0;
}
