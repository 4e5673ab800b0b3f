/*
 * Hands out drawing and shape ids for a workbook and keeps its shared picture store. The group
 * atom divides the shape ids into clusters, each owned by one drawing or free when its drawing id
 * is 0. A drawing atom carries its drawing id as its instance and asks the group atom for each new
 * shape id, so the group atom must exist first and is found through the group cache. Store entries
 * count their references and leave the store when the last one is released. Constructors register
 * the single atoms in the caches, and destructors take them out again.
 */
#include "xlsAdapter/drawing/escher_group_records.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "xlsAdapter/drawing/break_list.h"
#include "xlsAdapter/drawing/escher_caches.h"
#include "xlsAdapter/drawing/escher_pictures.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr uint16_t EscherDggId = 0xF006;
constexpr uint16_t EscherDgId = 0xF008;
constexpr uint16_t EscherSplitMenuId = 0xF11E;

[[noreturn]] void RaiseAssertion() { throw EAssertionFailed(XlsMessages::ErrInternal); }

}  // namespace

// ---------------------------------------------------------------- drawing group atom

TEscherDggRecord::TEscherDggRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                                   TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent)
    : TEscherRecordClass(aHeader, aDwgGroupCache, aDwgCache, aParent) {
  if (!DwgGroupCache) return;
  // Throwing from the constructor means this record's destructor does not run, so the group atom
  // already registered stays in place.
  if (DwgGroupCache->Dgg) throw Exception(XlsMessages::ErrDggDuplicated);
  DwgGroupCache->Dgg = this;
}

TEscherDggRecord::~TEscherDggRecord() {
  if (DwgGroupCache && DwgGroupCache->Dgg == this) DwgGroupCache->Dgg = nullptr;
}

std::unique_ptr<TEscherDggRecord> TEscherDggRecord::CreateFromData(TEscherDwgGroupCache* aDwgGroupCache) {
  auto record = std::make_unique<TEscherDggRecord>(TEscherRecordHeader{0, EscherDggId, 0}, aDwgGroupCache, nullptr,
                                                   nullptr);
  TRecordData data(16, 0);
  SetLongWord(data, 0, 2);
  // The count at offset 4 starts at 1 with no cluster entries, and AppendCluster adds 1 for each
  // entry, so in an atom made here it stays one above their number.
  SetLongWord(data, 4, 1);
  record->SetData(std::move(data));
  return record;
}

void TEscherDggRecord::AfterCreate() {
  if (Data.size() < 16) throw Exception(XlsMessages::ErrLoadingEscher);
}

void TEscherDggRecord::SetCluster(int32_t k, uint32_t DgId, uint32_t Used) {
  if (k < 0 || k >= ClusterCount()) RaiseAssertion();
  // Entries of 8 bytes follow the 16 fixed ones: cluster 2 has its drawing id at offset 32 and its
  // used count at 36.
  SetLongWord(Data, 16 + 8 * size_t(k), DgId);
  SetLongWord(Data, 20 + 8 * size_t(k), Used);
}

int32_t TEscherDggRecord::AppendCluster() {
  // The new entry is zeroed and therefore free. Both size fields have to grow with the body, or
  // they would no longer match it.
  Data.resize(Data.size() + 8, 0);
  TotalDataSize += 8;
  LoadedDataSize += 8;
  IncLongWord(Data, 4, 1);
  return ClusterCount() - 1;
}

// Gives a new drawing an id above those in use and the first free cluster. With cluster owners 1,
// 3 and 0 the new id is 4 and the third cluster is reused. The loop does not stop at a free
// cluster, because the largest id may come later.
void TEscherDggRecord::GetNewDgIdAndCluster(uint32_t& DgId, uint32_t& FirstShapeId) {
  uint32_t largest = 0;
  int32_t free = -1;
  for (int32_t k = 0; k < ClusterCount(); ++k) {
    largest = std::max(largest, ClusterDgId(k));
    if (free < 0 && ClusterDgId(k) == 0) free = k;
  }
  DgId = largest + 1;
  if (free < 0) free = AppendCluster();
  SetCluster(free, DgId, 0);
  AddDwg();
  FirstShapeId = FirstIdOf(free);
}

// Searches backwards and stops at the drawing's last cluster, so a free one before it is not used
// and the drawing's shape ids keep rising. With owners 0 and 7, drawing 7 gets an appended
// cluster; with owners 7, 0 and 0 it gets the last one.
int32_t TEscherDggRecord::AllocateCluster(uint32_t DgId) {
  int32_t free = -1;
  for (int32_t k = ClusterCount() - 1; k >= 0 && ClusterDgId(k) != DgId; --k)
    if (free < 0 && ClusterDgId(k) == 0) free = k;
  return free >= 0 ? free : AppendCluster();
}

void TEscherDggRecord::AddNewCluster(uint32_t DgId, uint32_t ShapeCount, uint32_t& FirstShapeId) {
  const int32_t k = AllocateCluster(DgId);
  SetCluster(k, DgId, ShapeCount);
  FirstShapeId = FirstIdOf(k);
}

int64_t TEscherDggRecord::AddImage(uint32_t DgId, uint32_t LastShapeId) {
  // Cluster numbers start at 0 but their ids at ShapeIdsPerCluster, hence the - 1. An id below
  // that gives -1, which leads to a new cluster, as do a full cluster and one owned by another
  // drawing.
  const int32_t k = static_cast<int32_t>(LastShapeId / ShapeIdsPerCluster) - 1;
  int64_t id;
  if (k >= 0 && k < ClusterCount() && ClusterDgId(k) == DgId && ClusterUsed(k) < ShapeIdsPerCluster) {
    // The used count is also the next free place: with 3 ids used the new one is the cluster's
    // first id plus 3, and the count becomes 4.
    id = int64_t{FirstIdOf(k)} + ClusterUsed(k);
    SetCluster(k, DgId, ClusterUsed(k) + 1);
  } else {
    uint32_t first;
    // The count starts at 1 because the cluster's first id is handed out at once.
    AddNewCluster(DgId, 1, first);
    id = first;
  }
  IncLongWord(Data, 8, 1);
  // The stored maximum is one above the highest id given out, so it rises when a new id reaches
  // it.
  if (id + 1 > MaxShapeId()) SetLongWord(Data, 0, static_cast<uint32_t>(id + 1));
  return id;
}

// The counters below are kept from destructors, also while a damaged drawing
// is unwound half-loaded: a body too short for a counter leaves it alone
// instead of raising.

void TEscherDggRecord::RemoveImage(uint32_t) {
  // Just the total number of shapes drops; the cluster's used count stays, so the id is not given
  // out again from that cluster.
  if (Data.size() >= 12) IncLongWord(Data, 8, -1);
}

// Frees the drawing's clusters by setting their owner to 0. The old used count remains until
// SetCluster overwrites it on reuse.
void TEscherDggRecord::DestroyClusters(uint32_t DgId) {
  for (int32_t k = 0; k < ClusterCount(); ++k)
    if (ClusterDgId(k) == DgId) SetCluster(k, 0, ClusterUsed(k));
  if (Data.size() >= 16) IncLongWord(Data, 12, -1);
}

// ---------------------------------------------------------------- drawing atom

TEscherDgRecord::TEscherDgRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                                 TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent)
    : TEscherRecordClass(aHeader, aDwgGroupCache, aDwgCache, aParent) {
  if (!DwgCache) return;
  // Both checks come before registration. A refused atom's destructor does not run, so it cannot
  // free clusters that belong to the drawing already loaded.
  if (DwgCache->Dg) throw Exception(XlsMessages::ErrDgDuplicated);
  // A sheet drawing takes its ids from the group atom; without one the file is refused.
  if (!DwgGroupCache || !DwgGroupCache->Dgg) throw Exception(XlsMessages::ErrLoadingEscher);
  DwgCache->Dg = this;
}

TEscherDgRecord::~TEscherDgRecord() {
  if (!DwgCache) return;
  if (DwgCache->Dg == this) DwgCache->Dg = nullptr;
  // The group atom may be gone already; its destructor clears the pointer tested here.
  if (DwgGroupCache && DwgGroupCache->Dgg) DwgGroupCache->Dgg->DestroyClusters(Instance());
}

std::unique_ptr<TEscherDgRecord> TEscherDgRecord::CreateFromData(uint32_t ShapeCount, uint32_t DgId,
                                                                 uint32_t FirstShapeId,
                                                                 TEscherDwgGroupCache* aDwgGroupCache,
                                                                 TEscherDwgCache* aDwgCache) {
  auto record = std::make_unique<TEscherDgRecord>(
      TEscherRecordHeader{TEscherRecordHeader::MakePre(0, static_cast<uint16_t>(DgId)), EscherDgId, 0},
      aDwgGroupCache, aDwgCache, nullptr);
  TRecordData data(8, 0);
  SetLongWord(data, 0, ShapeCount);
  // The last shape id tells AddImage which cluster to continue in, so it is set to an id inside
  // the drawing's first cluster.
  SetLongWord(data, 4, FirstShapeId + 1);
  record->SetData(std::move(data));
  return record;
}

void TEscherDgRecord::AfterCreate() {
  if (Data.size() < 8) throw Exception(XlsMessages::ErrLoadingEscher);
}

TEscherDggRecord& TEscherDgRecord::Dgg() const {
  if (!DwgGroupCache || !DwgGroupCache->Dgg) throw Exception(XlsMessages::ErrLoadingEscher);
  return *DwgGroupCache->Dgg;
}

uint32_t TEscherDgRecord::IncMaxShapeId() {
  // Fetched first, so that a missing group atom raises before the shape count has changed.
  TEscherDggRecord& dgg = Dgg();
  IncLongWord(Data, 0, 1);
  const auto id = static_cast<uint32_t>(dgg.AddImage(Instance(), MaxSpId()));
  // The new id becomes the starting point of the next call, which keeps filling the same cluster
  // until it is full.
  SetLongWord(Data, 4, id);
  return id;
}

// Unlike IncMaxShapeId, this skips a missing group atom or a short body instead of raising. The
// last shape id is left as it is.
void TEscherDgRecord::DecShapeCount() {
  if (Data.size() >= 4) IncLongWord(Data, 0, -1);
  if (DwgGroupCache && DwgGroupCache->Dgg) DwgGroupCache->Dgg->RemoveImage(Instance());
}

std::unique_ptr<TEscherRecord> TEscherDgRecord::DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs, int32_t ColOfs,
                                                         const TSheetMetrics* dSheet) {
  // Checked before the copy is made, because the copy needs a drawing id of its own.
  TEscherDggRecord& dgg = Dgg();
  std::unique_ptr<TEscherRecord> copy = TEscherDataRecord::DoCopyTo(NewDwgCache, RowOfs, ColOfs, dSheet);
  auto& dg = static_cast<TEscherDgRecord&>(*copy);
  uint32_t id, first;
  dgg.GetNewDgIdAndCluster(id, first);
  dg.SetInstance(static_cast<uint16_t>(id));
  // The copy starts with no shapes counted and with a fresh cluster; IncMaxShapeId raises the
  // count as shapes take their ids.
  SetLongWord(dg.Data, 0, 0);
  SetLongWord(dg.Data, 4, first + 1);
  return copy;
}

// ---------------------------------------------------------------- picture store

TEscherBStoreRecord::TEscherBStoreRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                                         TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent)
    : TEscherRecordClass(aHeader, aDwgGroupCache, aDwgCache, aParent) {
  if (!DwgGroupCache) return;
  if (DwgGroupCache->BStore) throw Exception(XlsMessages::ErrBStoreDuplicated);
  DwgGroupCache->BStore = this;
}

TEscherBStoreRecord::~TEscherBStoreRecord() {
  if (DwgGroupCache && DwgGroupCache->BStore == this) DwgGroupCache->BStore = nullptr;
}

TEscherBSERecord* TEscherBStoreRecord::Entry(int64_t position) const {
  // Positions start at 1, so 0 means no entry. Position 1 is the contained record at index 0.
  if (position < 1 || position > ContainedRecords.Count()) return nullptr;
  return dynamic_cast<TEscherBSERecord*>(ContainedRecords[static_cast<int32_t>(position - 1)]);
}

TEscherBSERecord& TEscherBStoreRecord::CheckedEntry(int64_t position) const {
  TEscherBSERecord* entry = Entry(position);
  if (!entry) throw Exception(XlsMessages::ErrExcelInvalid);
  return *entry;
}

void TEscherBStoreRecord::AddRef(int64_t position) { CheckedEntry(position).AddRef(); }

void TEscherBStoreRecord::Release(int64_t position) { ReleaseEntry(&CheckedEntry(position)); }

void TEscherBStoreRecord::ReleaseEntry(TEscherBSERecord* entry) {
  // Release has to run first, since it lowers the count. The entry stays while its file count is
  // above 0 or Users() still reports some.
  if (!entry->Release() || entry->Users() > 0) return;
  const int32_t index = ContainedRecords.IndexOf(entry);
  if (index >= 0) ContainedRecords.Delete(index);
}

void TEscherBStoreRecord::SaveToStream(TOle2File& DataStream, TBreakList& BreakList) {
  // Deleting an entry shifts those behind it, so positions are numbered afresh, from 1, at each
  // save.
  for (int32_t i = 0; i < ContainedRecords.Count(); ++i)
    if (auto* entry = dynamic_cast<TEscherBSERecord*>(ContainedRecords[i])) entry->BStorePos = i + 1;
  TEscherContainerRecord::SaveToStream(DataStream, BreakList);
}

// ---------------------------------------------------------------- store entry

void TEscherBSERecord::AfterCreate() {
  if (Data.size() < HeaderSize) throw Exception(XlsMessages::ErrLoadingEscher);
}

bool TEscherBSERecord::Release() {
  // A body too short to hold the count reports false, so ReleaseEntry leaves the entry in the
  // store.
  if (Data.size() < HeaderSize) return false;
  // A count already at 0 (too low in the file) stays there instead of wrapping.
  if (References() > 0) IncLongWord(Data, 24, -1);
  return References() == 0;
}

int32_t TEscherBSERecord::CompareRec(const TEscherRecord& other) const {
  const auto* entry = dynamic_cast<const TEscherBSERecord*>(&other);
  if (!entry) return TEscherDataRecord::CompareRec(other);
  // Size decides first, then the 16 bytes at offsets 2 to 17. The reference count at offset 24 is
  // left out, so the same picture compares equal however often it is used.
  if (TotalDataSize != entry->TotalDataSize) return TotalDataSize < entry->TotalDataSize ? -1 : 1;
  auto identifier = [](const TRecordData& data) {
    // Both ends are limited to the body: 10 bytes compare offsets 2 to 9, and a body of 1 byte
    // gives an empty range.
    const size_t end = std::min<size_t>(data.size(), 18);
    return std::span<const uint8_t>(data.data() + std::min<size_t>(data.size(), 2), data.data() + end);
  };
  const auto a = identifier(Data), b = identifier(entry->Data);
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end())) return -1;
  return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end()) ? 1 : 0;
}

void TEscherBSERecord::CopyFromData(const uint8_t EntryHeader[HeaderSize], const TEscherRecordHeader& BlipHeader,
                                    TStream& BlipData) {
  const int64_t bodySize = BlipData.Size();
  // TotalDataSize must already be set to the entry header, the picture's record header and its
  // body together; the bytes are laid out below in that order.
  if (int64_t{TotalDataSize} != HeaderSize + EscherHeaderSize + bodySize) throw Exception(XlsMessages::ErrInternal);
  Data.assign(EntryHeader, EntryHeader + HeaderSize);
  Data.resize(TotalDataSize);
  BlipHeader.ToBytes(Data.data() + HeaderSize);
  // Size() covers the whole stream, so reading has to begin at its start, wherever the caller left
  // the position.
  BlipData.SetPosition(0);
  BlipData.ReadBuffer(Data.data() + HeaderSize + EscherHeaderSize, bodySize);
  LoadedDataSize = TotalDataSize;
}

void TEscherBSERecord::SaveGraphicToStream(TStream& aData, TXlsImgTypes& aDataType) const {
  aDataType = ImageTypeOfStoreCode(Data.empty() ? 0 : Data[0]);
  const bool bitmap = aDataType == xli_Jpeg || aDataType == xli_Png || aDataType == xli_Bmp;
  if (aDataType == xli_Bmp) {
    const uint8_t fileHeader[14] = {'B', 'M'};
    aData.WriteBuffer(fileHeader, sizeof fileHeader);
  }
  // The picture starts 16 bytes after the two headers, or 17 for Jpeg, Png and Bmp. Limiting the
  // start to the body's size makes a shorter body write no picture bytes.
  const size_t start = std::min(Data.size(), size_t{HeaderSize + EscherHeaderSize + 16} + (bitmap ? 1 : 0));
  if (start < Data.size()) aData.WriteBuffer(Data.data() + start, static_cast<int64_t>(Data.size() - start));
}

// ---------------------------------------------------------------- split menu colours

std::unique_ptr<TEscherSplitMenuRecord> TEscherSplitMenuRecord::CreateFromData(TEscherDwgGroupCache* aDwgGroupCache) {
  auto record = std::make_unique<TEscherSplitMenuRecord>(
      TEscherRecordHeader{TEscherRecordHeader::MakePre(0, 4), EscherSplitMenuId, 0}, aDwgGroupCache, nullptr, nullptr);
  TRecordData data(16, 0);
  const uint32_t colours[] = {0x0800000D, 0x0800000C, 0x08000017, 0x100000F7};
  // The four values fill the 16-byte body at offsets 0, 4, 8 and 12.
  for (size_t i = 0; i < 4; ++i) SetLongWord(data, 4 * i, colours[i]);
  record->SetData(std::move(data));
  return record;
}
