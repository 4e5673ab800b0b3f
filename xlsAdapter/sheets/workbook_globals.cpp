/*
 * Reads the globals section into typed lists, edits them and writes them back with a size that has
 * to match the bytes written. PlaceRecord sends each loaded record either to the list for its kind
 * or to FMiscRecords, which keeps file order; the XF, font and format lists are tied into that
 * order by a sub-list record standing where their first record stood. The window, date, precision
 * and palette pointers are views into records FMiscRecords owns. The size methods have to count
 * what the matching save writes, since the sheets' stream offsets are built on them.
 */
#include "xlsAdapter/sheets/workbook_globals.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "xlsAdapter/drawing/drawing_records.h"
#include "xlsAdapter/formulas/external_reference_records.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/strings/string_records.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// Record ids the load dispatches on.
enum : uint16_t {
  idPrecision = 0x000E,
  idExternSheet = 0x0017,
  idName = 0x0018,
  id1904 = 0x0022,
  idExternName = 0x0023,
  idFont = 0x0031,
  idWindow1 = 0x003D,
  idTemplate = 0x0060,
  idBoundSheet = 0x0085,
  idPalette = 0x0092,
  idObProj = 0x00D3,
  idBookBool = 0x00DA,
  idXF = 0x00E0,
  idDrawingGroup = 0x00EB,
  idSST = 0x00FC,
  idSupBook = 0x01AE,
  idCodeName = 0x01BA,
  idExternName2 = 0x0223,
  idStyle = 0x0293,
  idFormat = 0x041E,
  idBOF = 0x0809,
};

// The record as the class its id calls for; a record of another class (a
// body the factory kept plain) raises "Error reading Excel records. File invalid".
template <class R>
std::unique_ptr<R> As(std::unique_ptr<TBaseRecord> aRecord) {
  // Tested before release(), so a record of the wrong class is still owned here and is freed when
  // the exception leaves. A null record fails the cast too and raises the same message.
  if (!dynamic_cast<R*>(aRecord.get())) throw Exception(XlsMessages::ErrExcelInvalid);
  return std::unique_ptr<R>(static_cast<R*>(aRecord.release()));
}

// Caches the record when it has the field's class.
template <class R>
void Remember(R*& field, TBaseRecord* aRecord) {
  // The field does not own the record. One of another class leaves the field as it was, and with
  // several matching records the last one is remembered.
  if (auto* record = dynamic_cast<R*>(aRecord)) field = record;
}

}  // namespace

TWorkbookGlobals::TWorkbookGlobals() = default;

// The kept records go before the lists their sub-list records name.
TWorkbookGlobals::~TWorkbookGlobals() { FMiscRecords.Clear(); }

void TWorkbookGlobals::Clear() {
  TBaseSection::Clear();
  FSST.Clear();
  FReferences.Clear();
  FBoundSheets.Clear();
  FMiscRecords.Clear();
  FNames.Clear();
  FDrawingGroup.Clear();
  FXF.Clear();
  FFonts.Clear();
  FFormats.Clear();
  // These pointed into the kept records cleared above, so they have to be reset with them; a
  // pointer left behind would make the option getters read freed memory.
  FWindow1 = nullptr;
  F1904 = nullptr;
  FBookBool = nullptr;
  FPrecision = nullptr;
  FPaletteCache = nullptr;
  FHasMacro = false;
  FIsXltTemplate = false;
  FCodeName.clear();
}

// Runs from the record after the BOF to the EOF, which is placed like the others before the loop
// ends. The SST argument is unused because this section fills its own string table.
void TWorkbookGlobals::LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader,
                                      std::unique_ptr<TBOFRecord> First, TSST*) {
  Clear();
  uint16_t id;
  do {
    // Taken before LoadRecord, which moves RecordHeader on to the record that follows; the loop
    // would otherwise test the wrong id for the end.
    id = RecordHeader.Id;
    std::unique_ptr<TBaseRecord> record = LoadRecord(DataStream, RecordHeader);
    PlaceRecord(DataStream, RecordHeader, std::move(record));
  } while (id != xlr_EOF);
  // Needs the complete list of kept records, as it looks for the first STYLE and for blocks
  // already there.
  PlaceMissingLists();
  FBOF = std::move(First);
}

// What is added to a list later is written in its block and counted in the
// size; a list without a block would be counted but never written, and every
// sheet offset after it would be wrong. So a list the file had none of gets
// an empty block in the order of the file format: XF in front of the first
// STYLE record (else at the end), FORMAT in front of XF, FONT in front of
// FORMAT. An empty block writes nothing: the bytes saved stay the same.
void TWorkbookGlobals::PlaceMissingLists() {
  auto indexOf = [this](auto matches) {
    // Position of the first kept record that matches, or -1.
    for (int32_t i = 0; i < FMiscRecords.Count(); ++i)
      if (matches(FMiscRecords.Items(i))) return i;
    return -1;
  };
  // Works backwards from STYLE, each block becoming the limit for the next. With kept records A,
  // B, STYLE and no lists, all three inserts happen at 2: XF first, then FORMAT pushes it back,
  // then FONT, giving A, B, FONT, FORMAT, XF, STYLE.
  const int32_t firstStyle = indexOf([](const TBaseRecord* r) { return r && r->Id == idStyle; });
  int32_t next = firstStyle < 0 ? FMiscRecords.Count() : firstStyle;
  for (TBaseRecordList* list : {static_cast<TBaseRecordList*>(&FXF), static_cast<TBaseRecordList*>(&FFormats),
                                static_cast<TBaseRecordList*>(&FFonts)}) {
    // A block is recognised by the list it names, not by its record id. The search is repeated for
    // each list because an insert shifts the positions behind it.
    int32_t index = indexOf([list](const TBaseRecord* r) {
      const auto* block = dynamic_cast<const TSubListRecord*>(r);
      return block && block->FSubList == list;
    });
    if (index < 0) {
      index = next;
      FMiscRecords.Insert(index, TSubListRecord::CreateAndAssign(list));
      // An insert at or before the palette's place moves that place one further, so a palette
      // created later still lands at the same neighbour.
      if (index <= FPaletteIndex) ++FPaletteIndex;
    }
    next = index;
  }
}

// Works in two steps: the first part takes blocks, flags and cached values from the record while
// it is still owned here, the switch then gives it away. A case that returns has dealt with the
// record; one that breaks lets it fall through to the kept records.
void TWorkbookGlobals::PlaceRecord(TOle2File& DataStream, TRecordHeader& RecordHeader,
                                   std::unique_ptr<TBaseRecord> aRecord) {
  const uint16_t id = aRecord->Id;
  auto startList = [this](TBaseRecordList& list) {
    // Adds the block while the list is still empty, so it marks the place of the first record and
    // later ones join without a second block. It therefore has to run before the switch adds the
    // record.
    if (list.Count() == 0) FMiscRecords.Add(TSubListRecord::CreateAndAssign(&list));
  };
  if (id == idXF) startList(FXF);
  if (id == idFont) startList(FFonts);
  if (id == idFormat) startList(FFormats);
  if (id == idPalette) Remember(FPaletteCache, aRecord.get());
  // The position the next kept record will get: for a STYLE its own place, for an XF the place
  // behind the XF block and whatever was kept since. The last such record decides.
  if (id == idXF || id == idStyle) FPaletteIndex = FMiscRecords.Count();
  // Makes DeleteSheets refuse; the record itself goes on to the switch like others.
  if (id == idObProj) FHasMacro = true;
  if (auto* codeName = RecordAs<TCodeNameRecord>(aRecord.get())) FCodeName = codeName->SheetName();
  if (id == idBOF) throw Exception(XlsMessages::ErrExcelInvalid);

  if (RecordAs<TIgnoreRecord>(aRecord.get())) return;
  switch (id) {
    case idBoundSheet: FBoundSheets.Add(As<TBoundSheetRecord>(std::move(aRecord))); return;
    case idName: FNames.Add(std::move(aRecord)); return;
    case idXF: FXF.Add(std::move(aRecord)); return;
    case idFont: FFonts.Add(std::move(aRecord)); return;
    case idFormat: FFormats.Add(std::move(aRecord)); return;
    case xlr_EOF: FEOF = As<TEOFRecord>(std::move(aRecord)); return;
    // The table is filled from a reference, and the record is destroyed at the end of the
    // statement. EXTERNSHEET below is handled the same way.
    case idSST: FSST.Load(*As<TSSTRecord>(std::move(aRecord))); return;
    case idSupBook: FReferences.AddSupBook(As<TSupBookRecord>(std::move(aRecord))); return;
    case idExternName:
    case idExternName2: FReferences.AddExternName(As<TExternNameRecord>(std::move(aRecord))); return;
    case idExternSheet: FReferences.AddExternRef(*As<TExternSheetRecord>(std::move(aRecord))); return;
    // Gets the stream and the header as well, so it can read on past this record.
    case idDrawingGroup: FDrawingGroup.LoadFromStream(DataStream, RecordHeader, std::move(aRecord)); return;
    // Just the flag is kept. SaveHead writes a fresh record from it, so setting or clearing the
    // flag is enough to change the file kind.
    case idTemplate: FIsXltTemplate = true; return;
    // This case and the three below break instead of returning: the pointer is a view, and the
    // record still has to reach FMiscRecords to be owned and saved in its place.
    case idWindow1: Remember(FWindow1, aRecord.get()); break;
    case id1904: Remember(F1904, aRecord.get()); break;
    case idBookBool: Remember(FBookBool, aRecord.get()); break;
    case idPrecision: Remember(FPrecision, aRecord.get()); break;
    default: break;
  }
  FMiscRecords.Add(std::move(aRecord));
}

// The fonts, formats and XFs are written from within FMiscRecords, through their blocks, and so
// need no call of their own.
void TWorkbookGlobals::SaveHead(TOle2File& DataStream) {
  CheckLoaded();
  FBOF->SaveToStream(DataStream);
  if (FIsXltTemplate) TTemplateRecord::SaveNewRecord(DataStream);
  FMiscRecords.SaveToStream(DataStream);
}

void TWorkbookGlobals::SaveTail(TOle2File& DataStream) {
  FSST.SaveToStream(DataStream);
  FEOF->SaveToStream(DataStream);
}

// The sheet list, references, names and drawing group come after all kept records, wherever they
// stood in the file read. A part added here also has to be counted in TotalSize.
void TWorkbookGlobals::SaveToStream(TOle2File& DataStream) {
  SaveHead(DataStream);
  FBoundSheets.SaveToStream(DataStream);
  FReferences.SaveToStream(DataStream);
  FNames.SaveToStream(DataStream);
  FDrawingGroup.SaveToStream(DataStream);
  SaveTail(DataStream);
}

void TWorkbookGlobals::SaveRangeToStream(TOle2File& DataStream, int32_t SheetIndex, const TXlsCellRange&) {
  CheckLoaded();
  FBoundSheets.TotalRangeSize(SheetIndex);  // checks the index before anything is written
  SaveHead(DataStream);
  FBoundSheets.SaveRangeToStream(DataStream, SheetIndex);
  FReferences.SaveToStream(DataStream);
  FNames.SaveToStream(DataStream);
  SaveTail(DataStream);
}

// The parts both saves write. The XF, font and format lists are counted here on their own although
// they are written through their blocks, which is why each of them must have one.
int64_t TWorkbookGlobals::CommonSize() {
  return TBaseSection::TotalSize() + TTemplateRecord::GetSize(FIsXltTemplate) + FSST.TotalSize() +
         FReferences.TotalSize() + FMiscRecords.TotalSize() + FNames.TotalSize() + FXF.TotalSize() +
         FFonts.TotalSize() + FFormats.TotalSize();
}

int64_t TWorkbookGlobals::TotalSize() {
  return CommonSize() + FBoundSheets.TotalSize() + FDrawingGroup.TotalSize();
}

// Matches SaveRangeToStream: one sheet entry and no drawing group. The cell range itself changes
// nothing in the globals.
int64_t TWorkbookGlobals::TotalRangeSize(int32_t SheetIndex, const TXlsCellRange&) {
  return CommonSize() + FBoundSheets.TotalRangeSize(SheetIndex);
}

// Sheets.

void TWorkbookGlobals::SetSheetName(int32_t index, const String& Value) { FBoundSheets.RenameSheet(index, Value); }

TXlsSheetVisible TWorkbookGlobals::SheetVisible(int32_t index) const {
  return FBoundSheets.BoundSheets().SheetVisible(index);
}

void TWorkbookGlobals::SetSheetVisible(int32_t index, TXlsSheetVisible Value) {
  FBoundSheets.BoundSheets().SetSheetVisible(index, Value);
}

uint16_t TWorkbookGlobals::SheetOptionFlags(int32_t index) const {
  return FBoundSheets.BoundSheets().Items(index)->OptionFlags();
}

// Has to be set for each sheet before the globals are written, because the offset is part of the
// sheet's BOUNDSHEET record.
void TWorkbookGlobals::SheetSetOffset(int32_t index, uint32_t Offset) {
  FBoundSheets.BoundSheets().Items(index)->SetOffsetBOF(Offset);
}

// The function holds this object's address, so it must not be used after the globals are gone. The
// same goes for the one below.
TGetSheet TWorkbookGlobals::GetSheetFunction() {
  return [this](uint16_t externSheet) { return FReferences.GetSheet(externSheet); };
}

TGetSheet TWorkbookGlobals::SetSheetFunction() {
  return [this](uint16_t sheet) { return FReferences.SetSheet(sheet); };
}

// The references are shifted before the names are handled, so the sheet mapping the names receive
// already counts the new sheets.
void TWorkbookGlobals::InsertSheets(int32_t CopyFrom, int32_t BeforeSheet, uint16_t OptionFlags, const String& Name,
                                    int32_t SheetCount) {
  for (int32_t i = 0; i < SheetCount; ++i) FBoundSheets.InsertSheet(BeforeSheet, OptionFlags, Name);
  FReferences.InsertSheets(BeforeSheet, SheetCount);
  TSheetInfo SheetInfo;
  SheetInfo.InsSheet = -1;
  // Where the copied sheet stands after the insert. With two sheets inserted before 3, sheet 1
  // stays 1; inserted before 1, sheet 3 becomes 5. A CopyFrom of -1 stays -1 for any valid
  // position.
  SheetInfo.FormulaSheet = CopyFrom < BeforeSheet ? CopyFrom : CopyFrom + SheetCount;
  SheetInfo.GetSheet = GetSheetFunction();
  SheetInfo.SetSheet = SetSheetFunction();
  FNames.InsertSheets(CopyFrom, BeforeSheet, SheetCount, SheetInfo);
}

void TWorkbookGlobals::DeleteSheets(int32_t SheetIndex, int32_t SheetCount) {
  // Checked before the first change, so a refusal leaves sheets, references and names as they
  // were.
  if (FHasMacro) throw Exception(XlsMessages::ErrNoMacroDelete);
  // The same index is deleted each time because the following sheets move down: index 2 with a
  // count of 3 removes the former sheets 2, 3 and 4.
  for (int32_t i = 0; i < SheetCount; ++i) FBoundSheets.DeleteSheet(SheetIndex);
  FReferences.InsertSheets(SheetIndex, -SheetCount);
  FNames.DeleteSheets(SheetIndex, SheetCount);
}

// Window and calculation options.

int32_t TWorkbookGlobals::ActiveSheet() const { return FWindow1 ? FWindow1->ActiveSheet() : 0; }

void TWorkbookGlobals::SetActiveSheet(int32_t Value) {
  if (FWindow1) FWindow1->SetActiveSheet(static_cast<uint16_t>(Value));
}

void TWorkbookGlobals::SetFirstSheetVisible(int32_t index) {
  // Written straight into the record's body, at byte 12, as a 16-bit value.
  if (FWindow1) SetWord(FWindow1->Data, 12, static_cast<uint16_t>(index));
}

bool TWorkbookGlobals::Is1904() const { return F1904 && F1904->Is1904(); }

void TWorkbookGlobals::SetIs1904(bool Value) {
  if (F1904) F1904->SetIs1904(Value);
}

bool TWorkbookGlobals::PrecisionAsDisplayed() const { return FPrecision && FPrecision->PrecisionAsDisplayed(); }

void TWorkbookGlobals::SetPrecisionAsDisplayed(bool Value) {
  if (FPrecision) FPrecision->SetPrecisionAsDisplayed(Value);
}

bool TWorkbookGlobals::SaveExternalLinkValues() const { return FBookBool && FBookBool->SaveExternalLinkValues(); }

void TWorkbookGlobals::SetSaveExternalLinkValues(bool Value) {
  if (FBookBool) FBookBool->SetSaveExternalLinkValues(Value);
}

// Palette.

uint32_t TWorkbookGlobals::GetColorPalette(int32_t index) const {
  return FPaletteCache ? FPaletteCache->GetColor(index) : StandardPalette(index);
}

void TWorkbookGlobals::SetColorPalette(int32_t index, uint32_t Value) {
  if (!FPaletteCache) {
    // The pointer is taken before the list becomes the owner, so later calls find the record and
    // change it in place.
    std::unique_ptr<TPaletteRecord> palette = TPaletteRecord::CreateStandard();
    FPaletteCache = palette.get();
    // Clamped because Clear leaves the index alone: after a longer workbook it can lie past the
    // end of a shorter list.
    FMiscRecords.Insert(std::clamp(FPaletteIndex, 0, FMiscRecords.Count()), std::move(palette));
  }
  FPaletteCache->SetColor(index, Value);
}

// Defined names.

void TWorkbookGlobals::AddName(TXlsNamedRange& Range, TFormulaParseContext* CellList) {
  // The kept records are checked against the name's flags just when AddName reports true.
  if (FNames.AddName(Range, *this, CellList)) CheckInternalNames(Range.OptionFlags);
}

void TWorkbookGlobals::InsertAndCopyRowsAndCols(int32_t FirstRow, int32_t LastRow, int32_t DestRow,
                                                int32_t aRowCount, int32_t FirstCol, int32_t LastCol,
                                                int32_t DestCol, int32_t aColCount, const TSheetInfo& SheetInfo) {
  // Of the globals, the names alone are adjusted here; cells and drawings are moved by the sheets
  // themselves.
  FNames.InsertAndCopyRowsAndCols(FirstRow, LastRow, DestRow, aRowCount, FirstCol, LastCol, DestCol, aColCount,
                                  SheetInfo);
}

void TWorkbookGlobals::DeleteRowsAndCols(int32_t aRow, int32_t aRowCount, int32_t aCol, int32_t aColCount,
                                         const TSheetInfo& SheetInfo) {
  FNames.DeleteRowsAndCols(aRow, aRowCount, aCol, aColCount, SheetInfo);
}
