/*
 * Builds, loads, copies, sorts and writes the tree of drawing records. Loading is incremental: a
 * container hands bytes to its last child until that child is complete, then starts another, so a
 * tree may span several Load calls. Writing takes two passes over the tree in the same order:
 * SplitRecords plans where BIFF records begin, and SaveToStream emits the bytes with headers put
 * in at those places. Copying leaves a CopiedTo mark on each source record, through which copies
 * find their new parents and callers find the copies.
 */
#include "xlsAdapter/drawing/escher_records.h"

#include <algorithm>

#include "xlsAdapter/drawing/base_client_data.h"
#include "xlsAdapter/drawing/break_list.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/drawing/escher_caches.h"
#include "xlsAdapter/drawing/escher_shape_records.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// The sum covers the given record and its continuations, not records before it, so a position must
// be relative to the record passed in. A null record gives 0.
int64_t ChainSize(const TBaseRecord* record) {
  int64_t size = 0;
  for (; record; record = record->Continue.get()) size += static_cast<int64_t>(record->Data.size());
  return size;
}

// Bytes of the chain from the position on.
int64_t BytesLeft(const TBaseRecord* record, size_t position) {
  // Negative when the position lies past the end of the chain; container loading tests for that
  // separately from plain exhaustion.
  return ChainSize(record) - static_cast<int64_t>(position);
}

int32_t Sign(int64_t value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

}  // namespace

// The size is read unsigned and then made signed, so FF FF FF FF becomes -1, which the
// TEscherRecord constructor refuses.
TEscherRecordHeader TEscherRecordHeader::FromBytes(const uint8_t bytes[EscherHeaderSize]) {
  std::span<const uint8_t> data(bytes, EscherHeaderSize);
  return {GetWord(data, 0), GetWord(data, 2), static_cast<int32_t>(GetLongWord(data, 4))};
}

void TEscherRecordHeader::ToBytes(uint8_t bytes[EscherHeaderSize]) const {
  std::span<uint8_t> data(bytes, EscherHeaderSize);
  SetWord(data, 0, Pre);
  SetWord(data, 2, Id);
  SetLongWord(data, 4, static_cast<uint32_t>(Size));
}

// ---------------------------------------------------------------- list

int32_t TEscherRecordList::IndexOf(const TEscherRecord* record) const {
  // Compares addresses, not contents: a different record with equal bytes is not a match.
  for (size_t i = 0; i < FList.size(); ++i)
    if (FList[i].get() == record) return static_cast<int32_t>(i);
  return -1;
}

TEscherRecord* TEscherRecordList::Add(std::unique_ptr<TEscherRecord> record) {
  // The returned pointer stays valid when the vector grows, because only the owning pointers move,
  // not the records. It dies with the record.
  FList.push_back(std::move(record));
  FSorted = false;
  return FList.back().get();
}

TEscherRecord* TEscherRecordList::Insert(int32_t index, std::unique_ptr<TEscherRecord> record) {
  // An index equal to Count() is allowed and appends. On a list marked sorted, use the index Find
  // gave back, or later bisections will work on unordered data.
  if (index < 0 || index > Count()) throw Exception(XlsMessages::ErrInternal);
  return FList.insert(FList.begin() + index, std::move(record))->get();
}

std::unique_ptr<TEscherRecord> TEscherRecordList::Extract(int32_t index) {
  // Removing an element cannot disturb the order of the rest, so the sorted mark is left as it is.
  if (index < 0 || index >= Count()) throw Exception(XlsMessages::ErrInternal);
  std::unique_ptr<TEscherRecord> record = std::move(FList[index]);
  FList.erase(FList.begin() + index);
  return record;
}

void TEscherRecordList::Clear() {
  // Freed records may reach back into other lists; this one is empty by then.
  std::vector<std::unique_ptr<TEscherRecord>> records = std::move(FList);
  // A moved-from vector has unspecified contents, so it is emptied explicitly before any record
  // destructor runs.
  FList.clear();
  for (auto& record : records) record.reset();
}

void TEscherRecordList::Sort() {
  // The sort is stable, so records that compare equal keep their relative order.
  std::stable_sort(FList.begin(), FList.end(), [](const auto& a, const auto& b) { return a->CompareRec(*b) < 0; });
  FSorted = true;
}

// With several equal records the index may be that of any one of them. On a miss it is the
// insertion point: searching Id 25 among 10, 20, 30 first tests 20, so low becomes 2, then 30, so
// high becomes 1, and index is 2.
bool TEscherRecordList::Find(const TEscherRecord& record, int32_t& index) {
  if (!FSorted) Sort();
  int32_t low = 0, high = Count() - 1;
  while (low <= high) {
    const int32_t middle = low + (high - low) / 2;
    const int32_t order = FList[middle]->CompareRec(record);
    if (order == 0) {
      index = middle;
      return true;
    }
    if (order < 0)
      low = middle + 1;
    else
      high = middle - 1;
  }
  index = low;
  return false;
}

// ---------------------------------------------------------------- base

TEscherRecord::TEscherRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                             TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent)
    : FParent(aParent),
      DwgCache(aDwgCache),
      DwgGroupCache(aDwgGroupCache),
      Pre(aHeader.Pre),
      Id(aHeader.Id),
      TotalDataSize(aHeader.Size) {
  // A negative size can only come from a damaged file: every count below
  // would run backwards, so the record is refused.
  if (TotalDataSize < 0) throw Exception(XlsMessages::ErrLoadingEscher);
}

bool TEscherRecord::Destroying() const { return DwgCache && DwgCache->Destroying; }

// Makes an object of the same class with the same header and the new sheet cache, but the same
// group cache. LoadedDataSize is carried over so that the copy counts as complete when the source
// does. CopiedTo remembers the latest copy; marks left from an earlier pass would steer children
// to the old parent copy, so clear them with ClearCopiedTo between unrelated passes.
std::unique_ptr<TEscherRecord> TEscherRecord::DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t, int32_t, const TSheetMetrics*) {
  std::unique_ptr<TEscherRecord> copy = CreateSame(Header(), DwgGroupCache, NewDwgCache);
  CopiedTo = copy.get();
  copy->LoadedDataSize = LoadedDataSize;
  if (FParent)
    copy->FParent = FParent->CopiedTo ? static_cast<TEscherContainerRecord*>(FParent->CopiedTo) : FParent;
  return copy;
}

// Too many bytes means the children did not add up to the size in the header, so this throws
// instead of returning false.
bool TEscherRecord::Loaded() const {
  if (LoadedDataSize > TotalDataSize) throw Exception(XlsMessages::ErrInternal);
  return LoadedDataSize == TotalDataSize;
}

bool TEscherRecord::WaitingClientData(TClientDataKind& Kind) {
  Kind = TClientDataKind::None;
  return false;
}

// Reached when client data arrive for a record that does not take them; WaitingClientData above
// reports None for such records.
void TEscherRecord::AssignClientData(std::unique_ptr<TBaseClientData>) {
  throw Exception(XlsMessages::ErrLoadingEscher);
}

void TEscherRecord::ArrangeInsertRowsAndCols(int32_t, int32_t, int32_t, int32_t, const TSheetInfo&, bool, const TSheetMetrics*) {}

int32_t TEscherRecord::CompareRec(const TEscherRecord& other) const {
  if (Id != other.Id) return Id < other.Id ? -1 : 1;
  if (Pre != other.Pre) return Pre < other.Pre ? -1 : 1;
  // The subtraction is done in 64 bits so that it cannot overflow, and only its sign is returned.
  return Sign(int64_t{TotalDataSize} - other.TotalDataSize);
}

TEscherSpgrContainerRecord* TEscherRecord::Patriarch() const { return DwgCache ? DwgCache->Patriarch : nullptr; }

TEscherRecord* TEscherRecord::FindRoot() {
  if (!DwgCache) return this;
  const TEscherRecord* patriarch = Patriarch();
  // Climbs until the parent is the patriarch. The patriarch itself, and records outside its
  // subtree, run off the top and yield null.
  for (TEscherRecord* record = this; record; record = record->FParent)
    if (record->FParent && record->FParent == patriarch) return record;
  return nullptr;
}

TEscherRecord* TEscherRecord::CopyDwg(int32_t RowOfs, int32_t ColOfs, const TSheetMetrics* dSheet) {
  TEscherSpgrContainerRecord* patriarch = Patriarch();
  TEscherRecord* root = FindRoot();
  if (!patriarch || !root) throw Exception(XlsMessages::ErrLoadingEscher);
  // DoCopyTo marks every record it copies, this one included, which is why CopiedTo can be
  // returned afterwards. AddChild sets the parent and counts the new bytes in the patriarch.
  patriarch->AddChild(root->DoCopyTo(DwgCache, RowOfs, ColOfs, dSheet));
  return CopiedTo;
}

// NextPos is the fill of the current BIFF record and RealSize the total output, including 4 bytes
// for each BIFF header. A record filled exactly to MaxDrawingRecordData opens no CONTINUE, as the
// test is strict. Starting 3 bytes below the maximum and adding 8 leaves NextPos at 5 and raises
// RealSize by 12.
void TEscherRecord::IncNextPos(int64_t& NextPos, int64_t Amount, int64_t& RealSize, TBreakList* BreakList) {
  if (NextPos > MaxDrawingRecordData) throw Exception(XlsMessages::ErrInternal);
  NextPos += Amount;
  RealSize += Amount;
  while (NextPos > MaxDrawingRecordData) {
    NextPos -= MaxDrawingRecordData;
    RealSize += 4;
    if (BreakList) BreakList->Add(xlr_CONTINUE, MaxDrawingRecordData);
  }
}

void TEscherRecord::SplitRecords(int64_t& NextPos, int64_t& RealSize, int32_t& NextDwg, TBreakList* BreakList) {
  // A positive NextDwg is a request to open a BIFF record of that id before this drawing header.
  // The break list gets the new id with the fill of the record that ends here. Setting it to -1
  // uses the request up, so the records that follow continue in the same BIFF record.
  if (NextDwg > 0) {
    if (BreakList) BreakList->Add(NextDwg, static_cast<int32_t>(NextPos));
    RealSize += 4;
    NextPos = 0;
    NextDwg = -1;
  }
  IncNextPos(NextPos, EscherHeaderSize, RealSize, BreakList);
}

// A BIFF header is written only when bytes are about to follow it: an empty
// write checks no break point. A client atom has no data bytes, and the
// record that starts after it begins exactly where its header ends; checking
// there would put that record's header before the atom's OBJ or TXO record.
void TEscherRecord::WriteSplit(TOle2File& DataStream, TBreakList& BreakList, const uint8_t* bytes, int64_t count) {
  while (count > 0) {
    const int64_t position = DataStream.Position();
    // Being past the planned break means the two passes disagreed about sizes or order, so writing
    // stops instead of producing misplaced headers.
    if (position > BreakList.AcumSize()) throw Exception(XlsMessages::ErrInternal);
    if (position == BreakList.AcumSize()) {
      DataStream.Write16(static_cast<uint16_t>(BreakList.CurrentId()));
      DataStream.Write16(static_cast<uint16_t>(BreakList.CurrentSize()));
      BreakList.IncCurrent();
    }
    // The position is read again because a BIFF header may just have been written. The piece ends
    // at the next break at the latest; the loop then writes that header and goes on with the rest.
    const int64_t piece = std::min(count, BreakList.AcumSize() - DataStream.Position());
    if (piece <= 0) throw Exception(XlsMessages::ErrInternal);
    DataStream.WriteMem(bytes, piece);
    bytes += piece;
    count -= piece;
  }
}

void TEscherRecord::SaveToStream(TOle2File& DataStream, TBreakList& BreakList) {
  if (!Loaded()) throw Exception(XlsMessages::ErrEscherNotLoaded);
  uint8_t header[EscherHeaderSize];
  // The size comes from TotalSizeNoSplit, not from TotalDataSize, so a container whose children
  // were added or removed still writes a length that matches what follows.
  TEscherRecordHeader{Pre, Id, static_cast<int32_t>(TotalSizeNoSplit() - EscherHeaderSize)}.ToBytes(header);
  WriteSplit(DataStream, BreakList, header, EscherHeaderSize);
}

// ---------------------------------------------------------------- atoms

std::unique_ptr<TEscherRecord> TEscherDataRecord::DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs,
                                                           int32_t ColOfs, const TSheetMetrics* dSheet) {
  std::unique_ptr<TEscherRecord> copy = TEscherRecord::DoCopyTo(NewDwgCache, RowOfs, ColOfs, dSheet);
  static_cast<TEscherDataRecord&>(*copy).Data = Data;
  return copy;
}

void TEscherDataRecord::Load(const TBaseRecord*& aRecord, size_t& aPos) {
  // An atom of size 0 returns here without needing any input. Otherwise it takes what the chain
  // offers: with 100 bytes announced and 60 available, this call stores 60 and a later one appends
  // the remaining 40.
  const int64_t missing = int64_t{TotalDataSize} - LoadedDataSize;
  if (missing <= 0) return;
  const int64_t available = BytesLeft(aRecord, aPos);
  if (available <= 0) throw Exception(XlsMessages::ErrLoadingEscher);
  // The bytes grow as they arrive, so a damaged size allocates nothing.
  const int64_t count = std::min(missing, available);
  const size_t start = Data.size();
  Data.resize(start + count);
  ReadRecordMem(aRecord, aPos, count, Data.data() + start);
  LoadedDataSize += static_cast<int32_t>(count);
}

// Both sizes are set together so that Loaded() holds at once. A parent's totals are not touched,
// so give an atom its data before adding it with AddChild.
void TEscherDataRecord::SetData(TRecordData aData) {
  Data = std::move(aData);
  TotalDataSize = LoadedDataSize = static_cast<int32_t>(Data.size());
}

// The length is kept, so the sizes and the written layout do not change.
void TEscherDataRecord::ClearData() { std::fill(Data.begin(), Data.end(), 0); }

void TEscherDataRecord::SaveToStream(TOle2File& DataStream, TBreakList& BreakList) {
  TEscherRecord::SaveToStream(DataStream, BreakList);
  WriteSplit(DataStream, BreakList, Data.data(), static_cast<int64_t>(Data.size()));
}

// Header and data are counted separately, as SaveToStream writes them; a break may fall inside
// either.
void TEscherDataRecord::SplitRecords(int64_t& NextPos, int64_t& RealSize, int32_t& NextDwg, TBreakList* BreakList) {
  TEscherRecord::SplitRecords(NextPos, RealSize, NextDwg, BreakList);
  IncNextPos(NextPos, TotalDataSize, RealSize, BreakList);
}

int32_t TEscherDataRecord::CompareRec(const TEscherRecord& other) const {
  const int32_t order = TEscherRecord::CompareRec(other);
  if (order != 0) return order;
  // The cast relies on the base comparison: a tie there means equal Pre, hence the same version
  // bits, so the other record is an atom too.
  const auto& otherData = static_cast<const TEscherDataRecord&>(other).Data;
  if (Data < otherData) return -1;
  return otherData < Data ? 1 : 0;
}

// ---------------------------------------------------------------- containers

std::unique_ptr<TEscherRecord> TEscherContainerRecord::DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs,
                                                                int32_t ColOfs, const TSheetMetrics* dSheet) {
  // The container is copied before its children, so that CopiedTo is already set when they look
  // for their new parent.
  std::unique_ptr<TEscherRecord> copy = TEscherRecord::DoCopyTo(NewDwgCache, RowOfs, ColOfs, dSheet);
  // Children go straight into the list, not through AddChild: the copied header and LoadedDataSize
  // already include their bytes, and AddChild would count them twice.
  auto& container = static_cast<TEscherContainerRecord&>(*copy);
  for (int32_t i = 0; i < ContainedRecords.Count(); ++i)
    container.ContainedRecords.Add(ContainedRecords[i]->DoCopyTo(NewDwgCache, RowOfs, ColOfs, dSheet));
  return copy;
}

void TEscherContainerRecord::Load(const TBaseRecord*& aRecord, size_t& aPos) {
  if (BytesLeft(aRecord, aPos) < 0) throw Exception(XlsMessages::ErrExcelInvalid);
  while (!Loaded() && BytesLeft(aRecord, aPos) > 0) {
    // A new header is read only when the previous child is complete. An unfinished child is
    // resumed instead, even if it began in an earlier Load call.
    if (ContainedRecords.Count() == 0 || LastRecord()->Loaded()) {
      uint8_t header[EscherHeaderSize];
      ReadRecordMem(aRecord, aPos, EscherHeaderSize, header);
      ContainedRecords.Add(CreateEscherRecord(TEscherRecordHeader::FromBytes(header), DwgGroupCache, DwgCache, this));
    }
    TEscherRecord* last = LastRecord();
    last->Load(aRecord, aPos);
    if (last->Loaded()) {
      // A child counts only once it is whole, with its header: an atom of 24 data bytes adds 32.
      // The sum is capped at INT32_MAX so that it cannot wrap to a negative value.
      LoadedDataSize = static_cast<int32_t>(std::min<int64_t>(LoadedDataSize + last->TotalSizeNoSplit(), INT32_MAX));
      last->AfterCreate();
    }
  }
}

int64_t TEscherContainerRecord::TotalSizeNoSplit() const {
  int64_t size = EscherHeaderSize;
  for (int32_t i = 0; i < ContainedRecords.Count(); ++i) size += ContainedRecords[i]->TotalSizeNoSplit();
  return size;
}

TEscherRecord* TEscherContainerRecord::LastRecord() const {
  if (ContainedRecords.Count() == 0) throw Exception(XlsMessages::ErrLoadingEscher);
  return ContainedRecords[ContainedRecords.Count() - 1];
}

TEscherRecord* TEscherContainerRecord::AddChildAt(int32_t index, std::unique_ptr<TEscherRecord> child) {
  // The size is taken first because the child is moved away below. Total and loaded sizes grow by
  // the same amount, which leaves the answer of Loaded() unchanged.
  const int64_t size = child->TotalSizeNoSplit();
  child->FParent = this;
  TEscherRecord* added = index == ContainedRecords.Count() ? ContainedRecords.Add(std::move(child))
                                                            : ContainedRecords.Insert(index, std::move(child));
  TotalDataSize += static_cast<int32_t>(size);
  LoadedDataSize += static_cast<int32_t>(size);
  return added;
}

// Follows the last child down to the most recently loaded record. AssignClientData takes the same
// path, so it must be called before anything else is loaded or appended.
bool TEscherContainerRecord::WaitingClientData(TClientDataKind& Kind) {
  if (ContainedRecords.Count() == 0) return TEscherRecord::WaitingClientData(Kind);
  return LastRecord()->WaitingClientData(Kind);
}

void TEscherContainerRecord::AssignClientData(std::unique_ptr<TBaseClientData> ClientData) {
  if (ContainedRecords.Count() == 0) throw Exception(XlsMessages::ErrLoadingEscher);
  LastRecord()->AssignClientData(std::move(ClientData));
}

void TEscherContainerRecord::SplitRecords(int64_t& NextPos, int64_t& RealSize, int32_t& NextDwg,
                                          TBreakList* BreakList) {
  TEscherRecord::SplitRecords(NextPos, RealSize, NextDwg, BreakList);
  // Parent first, then children in list order. SaveToStream must walk the same way, or the planned
  // breaks would not fit the bytes.
  for (int32_t i = 0; i < ContainedRecords.Count(); ++i)
    ContainedRecords[i]->SplitRecords(NextPos, RealSize, NextDwg, BreakList);
}

void TEscherContainerRecord::SaveToStream(TOle2File& DataStream, TBreakList& BreakList) {
  TEscherRecord::SaveToStream(DataStream, BreakList);
  for (int32_t i = 0; i < ContainedRecords.Count(); ++i) ContainedRecords[i]->SaveToStream(DataStream, BreakList);
}

void TEscherContainerRecord::SaveAsRecords(TOle2File& DataStream, int32_t RecordId) {
  // The list starts at the current stream position because WriteSplit compares its break points
  // with absolute positions.
  TBreakList breakList(DataStream.Position());
  int64_t nextPos = 0, realSize = 0;
  int32_t nextDwg = RecordId;
  SplitRecords(nextPos, realSize, nextDwg, &breakList);
  // The closing entry supplies the length of the last BIFF record, which no further break would
  // record.
  breakList.Add(0, static_cast<int32_t>(nextPos));
  SaveToStream(DataStream, breakList);
}

// Runs the planning pass without a break list. A container with one plain 16-byte atom, needing no
// CONTINUE, takes 4 + 8 + 8 + 16 = 36 bytes.
int64_t TEscherContainerRecord::SizeAsRecords(int32_t RecordId) {
  int64_t nextPos = 0, realSize = 0;
  int32_t nextDwg = RecordId;
  SplitRecords(nextPos, realSize, nextDwg, nullptr);
  return realSize;
}

void TEscherContainerRecord::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos,
                                                      int32_t aColCount, const TSheetInfo& SheetInfo, bool Forced,
                                                      const TSheetMetrics* dSheet) {
  TEscherRecord::ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount, SheetInfo, Forced, dSheet);
  for (int32_t i = 0; i < ContainedRecords.Count(); ++i)
    ContainedRecords[i]->ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount, SheetInfo, Forced, dSheet);
}

void TEscherContainerRecord::ClearCopiedTo() {
  TEscherRecord::ClearCopiedTo();
  for (int32_t i = 0; i < ContainedRecords.Count(); ++i) ContainedRecords[i]->ClearCopiedTo();
}
