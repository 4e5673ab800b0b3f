/*
 * Reads, writes, copies and renumbers the OBJ record of a shape, together with the chart substream
 * or picture data record that follows it. LoadFromStream takes the OBJ, reads what its type calls
 * for and then walks its sub-records, which leaves the CONTINUE records behind them as
 * RemainingData for the drawing's loader. New objects start from a byte template and get a fresh
 * id. Row, column and sheet changes matter only to the chart and are passed on to it.
 */
#include "xlsAdapter/drawing/client_object.h"

#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr uint16_t xlr_OBJ = 0x005D;
constexpr uint16_t xlr_IMDATA = 0x007F;
// Byte offset of the object id in the OBJ body. GetId and SetId use the 16-bit word found there.
constexpr size_t ObjIdPos = 6;
constexpr uint16_t CmoChart = 5;
constexpr uint16_t CmoPicture = 8;
constexpr uint16_t CmoComment = 25;
constexpr uint16_t ftEnd = 0;
constexpr uint16_t ftPictFmla = 9;

const TRecordData PictureTemplate = {0x15, 0x00, 0x12, 0x00, 0x08, 0x00, 0x01, 0x00, 0x11, 0x60, 0x00, 0x00, 0x00,
                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x02, 0x00,
                                     0xFF, 0xFF, 0x08, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00};

const TRecordData NoteTemplate = {0x15, 0x00, 0x12, 0x00, 0x19, 0x00, 0x01, 0x00, 0x11, 0x40, 0x00, 0x00, 0x00,
                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x16, 0x00,
                                  0x00, 0x12, 0x23, 0x8C, 0x6C, 0x50, 0x8B, 0x4D, 0xA8, 0xC5, 0x7B, 0x64, 0xFF,
                                  0xA8, 0xC5, 0xA3, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

const TRecordData AutoFilterTemplate = {
    0x15, 0x00, 0x12, 0x00, 0x14, 0x00, 0x01, 0x00, 0x01, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x64, 0x00,
    0x01, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x10, 0x00, 0x01, 0x00, 0x13, 0x00, 0xEE, 0x1F, 0x00, 0x00, 0x00, 0x00,
    0x04, 0x00, 0x01, 0x03, 0x00, 0x00, 0x02, 0x00, 0x08, 0x00, 0x6C, 0x00, 0x00, 0x00, 0x00, 0x00};

// The byte positions and values that mark the autofilter template.
constexpr size_t AutoFilterMarkPos[] = {0, 22, 46, 56, 57};
// Entry i is the byte expected at AutoFilterMarkPos[i], so the two arrays must keep the same
// length and order. The id at ObjIdPos is not among the positions, so a renumbered button is still
// recognised.
constexpr uint8_t AutoFilterMarks[] = {0x15, 0x0C, 0x13, 0x01, 0x03};

template <class Record>
std::unique_ptr<Record> CopyOf(const Record* record) {
  // The downcast relies on the copy having the same class as the record it was made from.
  return std::unique_ptr<Record>(static_cast<Record*>(TBaseRecord::CopyTo(record).release()));
}

// The record of the chain that owns the one reached, as a writable pointer.
TBaseRecord* Writable(TBaseRecord& first, const TBaseRecord* reached) {
  // Walks from the writable head of the chain to the record with the same address, which avoids a
  // const_cast. Gives null when the record is not in this chain.
  TBaseRecord* record = &first;
  while (record && record != reached) record = record->Continue.get();
  return record;
}

}  // namespace

ZUvObj::ZUvObj() = default;

ZUvObj::~ZUvObj() = default;

std::unique_ptr<ZUvObj> ZUvObj::FromTemplate(const TRecordData& aTemplate, uint16_t& MaxId) {
  auto object = std::make_unique<ZUvObj>();
  // The record gets the template's bytes, including a placeholder id, which ArrangeId overwrites
  // on the next line.
  object->FObjRecord = std::make_unique<TObjRecord>(xlr_OBJ, aTemplate);
  object->ArrangeId(MaxId);
  return object;
}

std::unique_ptr<ZUvObj> ZUvObj::CreateEmptyImg(uint16_t& MaxId) { return FromTemplate(PictureTemplate, MaxId); }

std::unique_ptr<ZUvObj> ZUvObj::CreateEmptyNote(uint16_t& MaxId) { return FromTemplate(NoteTemplate, MaxId); }

std::unique_ptr<ZUvObj> ZUvObj::CreateEmptyAutoFilter(uint16_t& MaxId) {
  return FromTemplate(AutoFilterTemplate, MaxId);
}

TObjRecord& ZUvObj::Record() const {
  if (!FObjRecord) throw Exception(XlsMessages::ErrExcelInvalid);
  return *FObjRecord;
}

bool ZUvObj::IsAutoFilter() const {
  // The exact size is tested first, which also keeps the mark positions below within the data.
  if (!FObjRecord || FObjRecord->Data.size() != AutoFilterTemplate.size()) return false;
  for (size_t i = 0; i < std::size(AutoFilterMarkPos); ++i)
    if (FObjRecord->Data[AutoFilterMarkPos[i]] != AutoFilterMarks[i]) return false;
  return true;
}

bool ZUvObj::IsComment() const {
  return FObjRecord && FObjRecord->ObjId == TObjRecord::ftCmo && FObjRecord->CmoId == CmoComment;
}

uint16_t ZUvObj::GetId() const { return FObjRecord ? GetWord(FObjRecord->Data, ObjIdPos) : 0; }

void ZUvObj::SetId(uint16_t aId) {
  if (FObjRecord) SetWord(FObjRecord->Data, ObjIdPos, aId);
}

void ZUvObj::ArrangeId(uint16_t& MaxId) {
  // The counter is raised before it is used: with MaxId 7 the object gets id 8 and MaxId becomes
  // 8. The counter moves even when there is no OBJ record to write the id to.
  IncWordRef(MaxId, 1, 0xFFFF);
  SetId(MaxId);
}

void ZUvObj::Clear() {
  FObjRecord.reset();
  FChart.reset();
  FImData.reset();
  RemainingData.reset();
  // ReadSubRecords only ever sets this flag, so it has to be reset here before another object is
  // loaded.
  HasPictFmla = false;
}

std::unique_ptr<TBaseClientData> ZUvObj::CopyTo() const {
  // Refused before anything is copied, so a copy that is returned can keep the default false for
  // HasPictFmla. RemainingData is not copied either; it only feeds the loader.
  if (HasPictFmla) throw Exception(XlsMessages::ErrCantCopyOle);
  auto copy = std::make_unique<ZUvObj>();
  copy->FObjRecord = CopyOf(FObjRecord.get());
  if (FChart) copy->FChart = FChart->CopyTo();
  copy->FImData = TBaseRecord::CopyTo(FImData.get());
  return copy;
}

void ZUvObj::LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBaseRecord> First,
                            TSST* SST) {
  // The type is tested while First still owns the record, so a wrong record is freed by the throw
  // and the current contents stay as they were.
  auto* obj = dynamic_cast<TObjRecord*>(First.get());
  if (!obj) throw Exception(XlsMessages::ErrUnsupportedDrawingRecord);
  Clear();
  First.release();
  FObjRecord.reset(obj);
  // The chart's substream starts with a BOF record directly after the OBJ. FChart is set only once
  // the whole chart has loaded.
  if (obj->ObjId == TObjRecord::ftCmo && obj->CmoId == CmoChart) {
    std::unique_ptr<TBaseRecord> bof = LoadRecord(DataStream, RecordHeader);
    if (!dynamic_cast<TBOFRecord*>(bof.get())) throw Exception(XlsMessages::ErrExcelInvalid);
    auto chart = std::make_unique<TEmbeddedChart>();
    chart->LoadFromStream(DataStream, RecordHeader, std::unique_ptr<TBOFRecord>(static_cast<TBOFRecord*>(bof.release())),
                          SST);
    FChart = std::move(chart);
  } else if (obj->ObjId == TObjRecord::ftCmo && obj->CmoId == CmoPicture && RecordHeader.Id == xlr_IMDATA) {
    FImData = LoadRecord(DataStream, RecordHeader);
  }
  // Runs after the chart or picture data has been read, because it needs only the OBJ record and
  // its own CONTINUE chain.
  ReadSubRecords();
  // Further drawing bytes may follow the chart instead of the OBJ. Those found behind the OBJ take
  // precedence.
  if (FChart && !RemainingData) RemainingData = std::move(FChart->RemainingData);
}

void ZUvObj::ReadSubRecords() {
  const TBaseRecord* record = FObjRecord.get();
  size_t position = 0;
  try {
    for (;;) {
      uint8_t header[4];
      ReadRecordMem(record, position, 4, header);
      const uint16_t type = GetWord(header, 0);
      const uint16_t size = GetWord(header, 2);
      // Set before the size test, so a picture formula that runs past its record still marks the
      // object as OLE.
      if (type == ftPictFmla) HasPictFmla = true;
      // A sub-record that does not fit in the current record ends the walk; the CONTINUE records
      // after it are then taken as drawing bytes.
      if (position + size > record->Data.size()) break;
      ReadRecordMem(record, position, size, nullptr);
      if (type == ftEnd) break;
    }
  } catch (const Exception&) {
    return;  // a damaged sub-record list ends the walk quietly
  }
  // Detaches the chain behind the record where the walk stopped, so SaveToStream does not write
  // those drawing bytes again as part of the OBJ.
  if (TBaseRecord* reached = Writable(*FObjRecord, record)) RemainingData = std::move(reached->Continue);
}

void ZUvObj::SaveToStream(TOle2File& DataStream) {
  Record().SaveToStream(DataStream);
  if (FImData) FImData->SaveToStream(DataStream);
  if (FChart) FChart->SaveToStream(DataStream);
}

int64_t ZUvObj::TotalSize() {
  // Must add up the same parts that SaveToStream writes, or the sizes measured beforehand would
  // not match the stream.
  int64_t size = Record().TotalSize();
  if (FImData) size += FImData->TotalSize();
  if (FChart) size += FChart->TotalSize();
  return size;
}

void ZUvObj::ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset) {
  if (FChart) FChart->ArrangeCopyRowsAndCols(RowOffset, ColOffset);
}

void ZUvObj::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                      const TSheetInfo& SheetInfo) {
  if (FChart) FChart->ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
}

void ZUvObj::ArrangeCopySheet(const TSheetInfo& SheetInfo) {
  if (FChart) FChart->ArrangeCopySheet(SheetInfo);
}
