/*
 * Holds the drawing data that the whole workbook shares as one tree, and moves it between that
 * tree and a chain of records. Loading feeds the container from record after record until it
 * reports itself loaded; saving and sizing hand the same record id to the container. Without a
 * container, saving writes nothing and the size is 0. EnsureDwgGroup completes an absent or partly
 * filled tree, and the records it creates are given the group's record cache.
 */
#include "xlsAdapter/drawing/drawing_group.h"

#include "platform/rtl/exceptions.h"
#include "xlsAdapter/drawing/break_list.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/drawing/drawing_records.h"
#include "xlsAdapter/drawing/escher_group_records.h"
#include "xlsAdapter/drawing/escher_opt_record.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/strings/excel_string.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr uint16_t DggContainerId = 0xF000;
constexpr uint16_t BStoreId = 0xF001;

// Fill colour, line colour and one more default of new shapes.
TRecordData DefaultProperties() {
  // An entry takes 6 bytes, a 2-byte id and a 4-byte value: entry 1 has its id at byte 6 and its
  // value at byte 8, and three entries fill the 18 bytes exactly.
  TRecordData data(18, 0);
  const uint16_t ids[] = {0x00BF, 0x0181, 0x01C0};
  const uint32_t values[] = {0x00080008, 0x08000009, 0x08000040};
  for (size_t i = 0; i < 3; ++i) {
    SetWord(data, 6 * i, ids[i]);
    SetLongWord(data, 6 * i + 2, values[i]);
  }
  return data;
}

}  // namespace

TDrawingGroup::TDrawingGroup() = default;

TDrawingGroup::~TDrawingGroup() { Clear(); }

void TDrawingGroup::Clear() { FDggContainer.reset(); }

void TDrawingGroup::LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader,
                                   std::unique_ptr<TBaseRecord> First) {
  // A second group is refused, not merged. A load that fails part way leaves its container behind,
  // so another load needs Clear first.
  if (FDggContainer) throw Exception(XlsMessages::ErrExcelInvalid);
  const TBaseRecord* current = First.get();
  size_t position = 0;
  uint8_t header[EscherHeaderSize];
  ReadRecordMem(current, position, EscherHeaderSize, header);
  FDggContainer = std::make_unique<TEscherContainerRecord>(TEscherRecordHeader::FromBytes(header), &FRecordCache,
                                                           nullptr, nullptr);
  std::unique_ptr<TBaseRecord> next;
  while (!FDggContainer->Loaded()) {
    // Nothing left in the chain, empty CONTINUE records included: the group
    // goes on in the next record, as loading would otherwise wait for ever.
    if (ChainBytesLeft(current, position) <= 0) {
      // current still points into the old record here and must be set again before use. A record
      // of another kind, or none, ends the load with an exception.
      next.reset();
      next = LoadRecord(DataStream, RecordHeader);
      if (!dynamic_cast<TDrawingGroupRecord*>(next.get())) throw Exception(XlsMessages::ErrExcelInvalid);
      current = next.get();
      position = 0;
    }
    FDggContainer->Load(current, position);
  }
}

void TDrawingGroup::SaveToStream(TOle2File& DataStream) {
  if (FDggContainer) FDggContainer->SaveAsRecords(DataStream, xlr_MSODRAWINGGROUP);
}

int64_t TDrawingGroup::TotalSize() { return FDggContainer ? FDggContainer->SizeAsRecords(xlr_MSODRAWINGGROUP) : 0; }

void TDrawingGroup::EnsureDwgGroup() {
  if (!FDggContainer)
    FDggContainer = std::make_unique<TEscherContainerRecord>(
        TEscherRecordHeader{TEscherRecordHeader::MakePre(0xF, 0), DggContainerId, 0}, &FRecordCache, nullptr, nullptr);
  TEscherContainerRecord& root = *FDggContainer;
  if (!root.FindRec<TEscherDggRecord>()) root.AddChild(TEscherDggRecord::CreateFromData(&FRecordCache));
  if (!root.FindRec<TEscherBStoreRecord>())
    root.AddChild(std::make_unique<TEscherBStoreRecord>(
        TEscherRecordHeader{TEscherRecordHeader::MakePre(0xF, 2), BStoreId, 0}, &FRecordCache, nullptr, nullptr));
  // The second 3 is the number of entries in DefaultProperties, so the two must change together.
  if (!root.FindRec<TEscherOPTRecord>())
    root.AddChild(TEscherOPTRecord::CreateFromData(TEscherRecordHeader::MakePre(3, 3), DefaultProperties(),
                                                   &FRecordCache, nullptr, &root));
  if (!root.FindRec<TEscherSplitMenuRecord>()) root.AddChild(TEscherSplitMenuRecord::CreateFromData(&FRecordCache));
}
