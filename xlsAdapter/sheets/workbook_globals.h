#pragma once
// The globals section of a workbook stream (BOF of type 5 to EOF): shared
// strings, fonts, number formats, cell formats, styles, palette, the sheet
// list, defined names, external references, the drawing group and the window
// and calculation options. Records the engine does not interpret are kept in
// file order and written back as read; the font, format and XF lists are
// written as one block each where their first record stood.
#include <cstdint>
#include <memory>

#include "platform/rtl/strings.h"
#include "xlsAdapter/sheets/bound_sheet_list.h"
#include "xlsAdapter/drawing/drawing_group.h"
#include "xlsAdapter/formulas/external_references.h"
#include "xlsAdapter/formatting/format_records.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/formulas/name_record_list.h"
#include "xlsAdapter/records/palette_record.h"
#include "xlsAdapter/records/record_lists.h"
#include "xlsAdapter/records/record_section.h"
#include "xlsAdapter/strings/shared_string_table.h"
#include "xlsAdapter/sheets/sheet_globals.h"
#include "xlsAdapter/records/sheet_records.h"

class TFormulaParseContext;

class TWorkbookGlobals : public TBaseSection, public TSheetGlobals {
 public:
  TWorkbookGlobals();
  ~TWorkbookGlobals() override;

  // Empties everything loaded; the palette insertion point stays.
  void Clear() override;
  // First is the section's BOF, already read; RecordHeader holds the header
  // after it and is left holding the header after the EOF. A BOF inside the
  // section raises "Error reading Excel records. File invalid".
  void LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBOFRecord> First,
                      TSST* SST) override;
  void SaveToStream(TOle2File& DataStream) override;
  // Only the BOUNDSHEET record of SheetIndex and no drawing group.
  void SaveRangeToStream(TOle2File& DataStream, int32_t SheetIndex, const TXlsCellRange& CellRange) override;
  int64_t TotalSize() override;
  int64_t TotalRangeSize(int32_t SheetIndex, const TXlsCellRange& CellRange) override;

  // TSheetGlobals
  TSST* SST() override { return &FSST; }
  TReferences& References() override { return FReferences; }
  TDrawingGroup* DrawingGroup() override { return &FDrawingGroup; }
  int32_t SheetCount() const override { return FBoundSheets.Count(); }
  String SheetName(int32_t sheet) const override { return FBoundSheets.BoundSheets().SheetName(sheet); }
  const TFormulaNameList* Names() const override { return FNames.Count() ? &FNames : nullptr; }

  TNameRecordList& NameList() { return FNames; }
  TXFRecordList& XF() { return FXF; }
  TFontRecordList& Fonts() { return FFonts; }
  TFormatRecordList& Formats() { return FFormats; }
  TBoundSheetList& BoundSheets() { return FBoundSheets; }
  TBaseRecordList& MiscRecords() { return FMiscRecords; }

  // Made valid first; "Sheet name already exists: %s" when another sheet has it.
  void SetSheetName(int32_t index, const String& Value);
  TXlsSheetVisible SheetVisible(int32_t index) const;
  void SetSheetVisible(int32_t index, TXlsSheetVisible Value);
  uint16_t SheetOptionFlags(int32_t index) const;
  void SheetSetOffset(int32_t index, uint32_t Offset);

  // SheetCount BOUNDSHEET entries named from Name at BeforeSheet; references
  // and names follow.
  void InsertSheets(int32_t CopyFrom, int32_t BeforeSheet, uint16_t OptionFlags, const String& Name,
                    int32_t SheetCount);
  // Refused with "Can't delete a sheet on a file containing macros".
  void DeleteSheets(int32_t SheetIndex, int32_t SheetCount);

  // WINDOW1: 0 and ignored without the record.
  int32_t ActiveSheet() const;
  void SetActiveSheet(int32_t Value);
  void SetFirstSheetVisible(int32_t index);

  // False without their records; writes are ignored then.
  bool Is1904() const;
  void SetIs1904(bool Value);
  bool PrecisionAsDisplayed() const;
  void SetPrecisionAsDisplayed(bool Value);
  bool SaveExternalLinkValues() const;
  void SetSaveExternalLinkValues(bool Value);

  // Entry 0..55: the palette record's colour, else the default colour.
  uint32_t GetColorPalette(int32_t index) const;
  // Creates the palette record (with the default colours) first when needed.
  void SetColorPalette(int32_t index, uint32_t Value);

  bool HasMacro() const { return FHasMacro; }
  bool IsXltTemplate() const { return FIsXltTemplate; }
  void SetIsXltTemplate(bool Value) { FIsXltTemplate = Value; }
  String CodeName() const { return FCodeName; }

  // Defined names.
  static bool IsValidRangeName(const String& Name, int32_t& OptionFlags) {
    return TNameRecordList::IsValidRangeName(Name, OptionFlags);
  }
  void AddName(TXlsNamedRange& Range, TFormulaParseContext* CellList);
  TNameRecord* GetName(int32_t Sheet, const String& aName) const { return FNames.GetName(Sheet, aName); }
  void CheckInternalNames(int32_t OptionFlags) { TNameRecordList::CheckInternalNames(OptionFlags, FMiscRecords); }
  void DeleteCountry() { TNameRecordList::DeleteCountry(FMiscRecords); }
  void InsertAndCopyRowsAndCols(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aRowCount,
                                int32_t FirstCol, int32_t LastCol, int32_t DestCol, int32_t aColCount,
                                const TSheetInfo& SheetInfo);
  void DeleteRowsAndCols(int32_t aRow, int32_t aRowCount, int32_t aCol, int32_t aColCount, const TSheetInfo& SheetInfo);

  // The references' sheet mapping, as a TSheetInfo carries it.
  TGetSheet GetSheetFunction();
  TGetSheet SetSheetFunction();

 private:
  // Puts one record where it belongs (the table of the load).
  void PlaceRecord(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBaseRecord> aRecord);
  // Gives the font, format and XF lists the file had no record of their block
  // among the kept records.
  void PlaceMissingLists();
  // The parts both saves write before and after the sheet list.
  void SaveHead(TOle2File& DataStream);
  void SaveTail(TOle2File& DataStream);
  int64_t CommonSize();

  TSST FSST;
  TReferences FReferences;
  TBoundSheetList FBoundSheets;
  TXFRecordList FXF;
  TFontRecordList FFonts;
  TFormatRecordList FFormats;
  TBaseRecordList FMiscRecords;
  TNameRecordList FNames;
  TDrawingGroup FDrawingGroup;

  TWindow1Record* FWindow1 = nullptr;
  T1904Record* F1904 = nullptr;
  TBookBoolRecord* FBookBool = nullptr;
  TPrecisionRecord* FPrecision = nullptr;
  TPaletteRecord* FPaletteCache = nullptr;
  int32_t FPaletteIndex = 0;
  bool FHasMacro = false;
  bool FIsXltTemplate = false;
  String FCodeName;
};
