#pragma once
// The workbook's sheet list: one BOUNDSHEET record per sheet in sheet order,
// with the sheet-name list that keeps the names unique, always in step.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/object.h"
#include "xlsAdapter/records/record_lists.h"
#include "xlsAdapter/sheets/sheet_name_list.h"

class TBoundSheetList : public TObject {
 public:
  int32_t Count() const { return FBoundSheets.Count(); }
  TBoundSheetRecordList& BoundSheets() { return FBoundSheets; }
  const TBoundSheetRecordList& BoundSheets() const { return FBoundSheets; }
  const TSheetNameList& SheetNames() const { return FSheetNames; }

  // Registers the record's name ("Sheet name already exists: %s" for a
  // duplicate) and appends the record.
  void Add(std::unique_ptr<TBoundSheetRecord> aRecord);
  // A record with offset 0, these flags and a free name made from SheetName,
  // inserted at BeforeSheet.
  void InsertSheet(int32_t BeforeSheet, uint16_t OptionFlags, const String& SheetName);
  void DeleteSheet(int32_t SheetIndex);
  // The value made valid; "Sheet name already exists: %s" when another sheet
  // has that name. The list's byte total follows the record.
  void RenameSheet(int32_t SheetIndex, const String& Value);
  void Clear();

  // Writes every record and keeps where each one's sheet offset lies in the
  // stream, for SetWrittenOffset.
  void SaveToStream(TOle2File& DataStream);
  // Sets the sheet's offset in its record and, over what SaveToStream wrote,
  // in the stream (the offset is known once the sheets before it are written).
  void SetWrittenOffset(TOle2File& DataStream, int32_t SheetIndex, uint32_t Offset);
  // One sheet's record; an index outside the list raises the sheet-number message.
  void SaveRangeToStream(TOle2File& DataStream, int32_t SheetIndex);
  int64_t TotalSize() { return FBoundSheets.TotalSize(); }
  int64_t TotalRangeSize(int32_t SheetIndex);

 private:
  void CheckSheetIndex(int32_t SheetIndex) const;

  TSheetNameList FSheetNames;
  TBoundSheetRecordList FBoundSheets;
  std::vector<int64_t> FWrittenOffsetPositions;
};
