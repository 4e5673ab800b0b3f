/*
 * Changes the name list and the BOUNDSHEET records together, the name list first. Saving takes two
 * passes: SaveToStream writes the records and notes where each offset lies, then SetWrittenOffset
 * patches them. The positions go by sheet index, so no sheet may be inserted or deleted between
 * the two.
 */
#include "xlsAdapter/sheets/bound_sheet_list.h"

#include "platform/rtl/exceptions.h"
#include "xlsAdapter/records/other_records.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/xls_messages.h"

void TBoundSheetList::Add(std::unique_ptr<TBoundSheetRecord> aRecord) {
  // A duplicate name raises here, before the record joins the list; the name must also be read
  // before the record is moved away.
  FSheetNames.Add(aRecord->SheetName());
  FBoundSheets.Add(std::move(aRecord));
}

void TBoundSheetList::InsertSheet(int32_t BeforeSheet, uint16_t OptionFlags, const String& SheetName) {
  // BeforeSheet may equal Count(), which appends: with three sheets 0..3 are valid.
  if (BeforeSheet < 0 || BeforeSheet > Count())
    throw Exception(XlsMessages::ErrInvalidSheetNo, {BeforeSheet, 0, Count()});
  const String name = FSheetNames.AddUniqueName(SheetName);
  FBoundSheets.Insert(BeforeSheet, TBoundSheetRecord::CreateNew(OptionFlags, name));
}

void TBoundSheetList::DeleteSheet(int32_t SheetIndex) {
  CheckSheetIndex(SheetIndex);
  // The name is looked up through the record, so this must come before the record is deleted.
  FSheetNames.DeleteSheet(FBoundSheets.SheetName(SheetIndex));
  FBoundSheets.Delete(SheetIndex);
}

void TBoundSheetList::RenameSheet(int32_t SheetIndex, const String& Value) {
  CheckSheetIndex(SheetIndex);
  const String oldName = FBoundSheets.SheetName(SheetIndex);
  const String newName = TSheetNameList::MakeValidSheetName(Value);
  // Compared after validation, so a value that cleans up to the present name changes nothing.
  if (newName == oldName) return;
  FSheetNames.Rename(oldName, newName);
  FBoundSheets.SetSheetName(SheetIndex, newName);
}

void TBoundSheetList::Clear() {
  FSheetNames.Clear();
  FBoundSheets.Clear();
}

void TBoundSheetList::CheckSheetIndex(int32_t SheetIndex) const {
  if (SheetIndex < 0 || SheetIndex >= Count())
    throw Exception(XlsMessages::ErrInvalidSheetNo, {SheetIndex, 0, Count() - 1});
}

void TBoundSheetList::SaveToStream(TOle2File& DataStream) {
  // Drops the positions of an earlier save, so that entry i belongs to sheet i.
  FWrittenOffsetPositions.clear();
  for (int32_t i = 0; i < Count(); ++i) {
    // The offset is the first field after the record's four-byte header.
    FWrittenOffsetPositions.push_back(DataStream.Position() + 4);
    FBoundSheets.Items(i)->SaveToStream(DataStream);
  }
}

void TBoundSheetList::SetWrittenOffset(TOle2File& DataStream, int32_t SheetIndex, uint32_t Offset) {
  CheckSheetIndex(SheetIndex);
  FBoundSheets.Items(SheetIndex)->SetOffsetBOF(Offset);
  // Before the first SaveToStream there is no position to patch, and the call raises.
  if (static_cast<size_t>(SheetIndex) >= FWrittenOffsetPositions.size()) throw Exception(XlsMessages::ErrExcelInvalid);
  DataStream.Overwrite32(FWrittenOffsetPositions[static_cast<size_t>(SheetIndex)], Offset);
}

// Notes no position, so SetWrittenOffset does not reach the copy written here; it carries the
// offset the record already holds.
void TBoundSheetList::SaveRangeToStream(TOle2File& DataStream, int32_t SheetIndex) {
  CheckSheetIndex(SheetIndex);
  FBoundSheets.Items(SheetIndex)->SaveToStream(DataStream);
}

int64_t TBoundSheetList::TotalRangeSize(int32_t SheetIndex) {
  CheckSheetIndex(SheetIndex);
  return FBoundSheets.Items(SheetIndex)->TotalSize();
}
