/*
 * Does the work the sheet kinds share: sorting records as they are read, writing a section in
 * order and copying its BOF and EOF. The chart sheet's loader shows the path: a record goes first
 * to CacheRecordPointer, then to TakeSectionRecord, and what is not taken ends in the descendant's
 * own list. That list owns the records, and the cached fields only point at them, so the fields
 * must be cleared or relinked whenever the list is emptied or copied.
 */
#include "xlsAdapter/sheets/sheet.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "xlsAdapter/strings/string_records.h"
#include "xlsAdapter/xls_messages.h"

namespace {

[[noreturn]] void AbstractCall() { throw EAbstractError(Messages::SAbstractError); }

// Points the field at the record when the record has the field's class.
template <class Record>
void Take(Record*& field, TBaseRecord* aRecord) {
  // A record of another class leaves the field as it was, and a second record of the right class
  // replaces the first.
  if (auto* typed = dynamic_cast<Record*>(aRecord)) field = typed;
}

}  // namespace

void TSheet::Clear() {
  TBaseSection::Clear();
  FCodeName.reset();
  // The cached fields do not own their records. Forgetting them here lets a descendant free its
  // list afterwards without leaving pointers to freed records.
  ClearCachedRecords();
}

int64_t TSheet::TotalSize() { return TBaseSection::TotalSize() + (FCodeName ? FCodeName->TotalSize() : 0); }

void TSheet::SetHeaderFooterText(TPageHeaderFooterRecord*, const String&) { AbstractCall(); }

void TSheet::AddZoomRecord() { AbstractCall(); }

void TSheet::InsertAndCopyRowsAndCols(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                      const TSheetInfo&, bool) {
  AbstractCall();
}

void TSheet::DeleteRowsAndCols(uint16_t, uint16_t, uint16_t, uint16_t, const TSheetInfo&) { AbstractCall(); }

void TSheet::ArrangeInsertRowsAndCols(int32_t, int32_t, int32_t, int32_t, const TSheetInfo&) { AbstractCall(); }

// The copy's cached fields stay nil, because copying them would point the new sheet at this
// sheet's records. A descendant copies its list first and then relinks, as the chart sheet does.
std::unique_ptr<TSheet> TSheet::DoCopyTo() const {
  std::unique_ptr<TSheet> copy = CreateSame(FWorkbookGlobals);
  if (FBOF) copy->FBOF.reset(static_cast<TBOFRecord*>(FBOF->DoCopyTo().release()));
  if (FEOF) copy->FEOF.reset(static_cast<TEOFRecord*>(FEOF->DoCopyTo().release()));
  return copy;
}

// The id picks the field and Take then checks the class; a record whose id has no case here is
// passed over.
void TSheet::CacheRecordPointer(TBaseRecord* aRecord) {
  switch (aRecord->Id) {
    case xlr_WINDOW2: Take(FWindow2, aRecord); break;
    case 0x00A0: Take(FZoom, aRecord); break;
    case xlr_HEADER: Take(FPageHeader, aRecord); break;
    case xlr_FOOTER: Take(FPageFooter, aRecord); break;
    case xlr_PRINTGRIDLINES: Take(FPrintGridLines, aRecord); break;
    case 0x0026: Take(FLeftMargin, aRecord); break;
    case 0x0027: Take(FRightMargin, aRecord); break;
    case 0x0028: Take(FTopMargin, aRecord); break;
    case 0x0029: Take(FBottomMargin, aRecord); break;
    case xlr_SETUP: Take(FSetup, aRecord); break;
    case 0x004D: Take(FPrinterDriverSettings, aRecord); break;
    case xlr_WSBOOL: Take(FWSBool, aRecord); break;
    case xlr_HCENTER: Take(FHCenter, aRecord); break;
    case 0x0084: Take(FVCenter, aRecord); break;
    case 0x0041: Take(FPane, aRecord); break;
    case xlr_GUTS: Take(FGuts, aRecord); break;
    case xlr_REFMODE: Take(FRefMode, aRecord); break;
    case 0x009D: Take(FAutoFilterInfo, aRecord); break;
  }
}

// A taken record leaves aRecord empty, so a caller must read its id and detach its Continue
// beforehand. A text cell is only attached to the string table and stays with the caller, with
// false as the result.
bool TSheet::TakeSectionRecord(std::unique_ptr<TBaseRecord>& aRecord, TSST* SST) {
  if (auto* label = RecordAs<TLabelSSTRecord>(aRecord.get())) label->AttachToSST(SST);
  if (RecordAs<TBOFRecord>(aRecord.get())) throw Exception(XlsMessages::ErrExcelInvalid);
  if (RecordAs<TIgnoreRecord>(aRecord.get())) {
    aRecord.reset();
  } else if (auto* dimensions = RecordAs<TDimensionsRecord>(aRecord.get())) {
    OriginalDimensions = dimensions->Dim();
    aRecord.reset();
  } else if (RecordAs<TEOFRecord>(aRecord.get())) {
    FEOF.reset(static_cast<TEOFRecord*>(aRecord.release()));
  } else if (RecordAs<TCodeNameRecord>(aRecord.get())) {
    FCodeName.reset(static_cast<TCodeNameRecord*>(aRecord.release()));
  }
  return !aRecord;
}

void TSheet::CacheRecordPointers(const TBaseRecordList& aList) {
  for (int32_t i = 0; i < aList.Count(); ++i)
    if (TBaseRecord* record = aList.Items(i)) CacheRecordPointer(record);
}

void TSheet::SaveSection(TOle2File& DataStream, TBaseRecordList& aRecords) {
  // FBOF and FEOF are used below without a nil test, so this call has to stay ahead of the first
  // write.
  CheckLoaded();
  FBOF->SaveToStream(DataStream);
  aRecords.SaveToStream(DataStream);
  if (FCodeName) FCodeName->SaveToStream(DataStream);
  FEOF->SaveToStream(DataStream);
}

void TSheet::ClearCachedRecords() {
  FWindow2 = nullptr;
  FZoom = nullptr;
  FPageHeader = nullptr;
  FPageFooter = nullptr;
  FPrintGridLines = nullptr;
  FLeftMargin = FRightMargin = FTopMargin = FBottomMargin = nullptr;
  FSetup = nullptr;
  FPrinterDriverSettings = nullptr;
  FWSBool = nullptr;
  FHCenter = FVCenter = nullptr;
  FPane = nullptr;
  FGuts = nullptr;
  FRefMode = nullptr;
  FAutoFilterInfo = nullptr;
}

void TSheet::SetRecordText(TBaseRecordList& aList, TPageHeaderFooterRecord* aRecord, const String& Text) {
  if (!aRecord) return;
  // The old size must be measured before SetText changes it. A record growing from 10 to 16 bytes
  // adds 6 to the list's total, and a shorter text gives a negative difference.
  const int64_t oldSize = aRecord->TotalSize();
  aRecord->SetText(Text);
  aList.AdaptSize(aRecord->TotalSize() - oldSize);
}
