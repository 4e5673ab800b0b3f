/*
 * Ties a shape's property table to the shared picture store while tables are read, copied, changed
 * and destroyed. On reading, AfterCreate turns the store positions in the data into entry
 * pointers; from then on only the pointers are kept up to date, and SaveToStream turns them back
 * into numbers. Each pointer in BlipPtr counts as one user of its entry, and copying, ChangeRef
 * and the destructor keep that count in step. BlipPtr and BlipPos run in parallel and must stay
 * equally long. The store has to be saved before the tables, since that is when its entries get
 * their numbers.
 */
#include "xlsAdapter/drawing/escher_opt_record.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "xlsAdapter/drawing/escher_caches.h"
#include "xlsAdapter/drawing/escher_group_records.h"
#include "xlsAdapter/drawing/escher_pictures.h"
#include "xlsAdapter/drawing/escher_shape_records.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// The low 14 bits of an entry's first word are the property id and the top two are flags: 0xC104
// is property 0x0104 with both flags set.
constexpr uint16_t PropertyIdMask = 0x3FFF;
constexpr uint16_t PictureFlag = 0x4000;
constexpr uint16_t ComplexFlag = 0x8000;
constexpr uint16_t ShapeNameProperty = 0x0380;
constexpr int32_t EntrySize = 6;

TEscherSpContainerRecord* ShapeContainer(TEscherContainerRecord* parent) {
  return dynamic_cast<TEscherSpContainerRecord*>(parent);
}

TEscherBStoreRecord& Store(TEscherDwgGroupCache* cache) {
  if (!cache || !cache->BStore) throw EAssertionFailed(XlsMessages::AssertBStoreNil);
  return *cache->BStore;
}

}  // namespace

TEscherOPTRecord::TEscherOPTRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                                   TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent)
    : TEscherRecordClass(aHeader, aDwgGroupCache, aDwgCache, aParent) {
  // The container keeps one table, and a later one takes the place of an earlier one; this is why
  // the destructor clears Opt only while it still points here.
  if (auto* container = ShapeContainer(FParent)) container->Opt = this;
}

TEscherOPTRecord::~TEscherOPTRecord() {
  // Each reference lets go of its entry before the next is looked at: a table
  // may name one entry several times, and the entry may leave the store only
  // once the last of them is gone.
  const bool upkeep = DwgCache && !DwgCache->Destroying;
  TEscherBStoreRecord* store = upkeep && DwgGroupCache ? DwgGroupCache->BStore : nullptr;
  for (TEscherBSERecord* entry : BlipPtr) {
    // The user goes first, because ReleaseEntry frees an entry only when no table holds it. While
    // the drawing is being destroyed the store is left alone and only the user count falls.
    entry->RemoveUser();
    if (store) store->ReleaseEntry(entry);
  }
  if (upkeep && DwgCache->Blip) DwgCache->Blip->Remove(this);
  if (auto* container = ShapeContainer(FParent); container && container->Opt == this) container->Opt = nullptr;
}

std::unique_ptr<TEscherOPTRecord> TEscherOPTRecord::CreateFromData(uint16_t aPre, TRecordData aData,
                                                                   TEscherDwgGroupCache* aDwgGroupCache,
                                                                   TEscherDwgCache* aDwgCache,
                                                                   TEscherContainerRecord* aParent) {
  auto record = std::make_unique<TEscherOPTRecord>(TEscherRecordHeader{aPre, 0xF00B, 0}, aDwgGroupCache, aDwgCache,
                                                   aParent);
  // AfterCreate parses Data, so the bytes must be in place before it runs.
  record->SetData(std::move(aData));
  record->AfterCreate();
  return record;
}

int32_t TEscherOPTRecord::Row() {
  auto* root = dynamic_cast<TEscherSpContainerRecord*>(FindRoot());
  return root ? root->Row() : 0;
}

void TEscherOPTRecord::AfterCreate() {
  if (!DwgCache || !DwgCache->Blip) return;
  const int64_t count = Instance();
  if (count * EntrySize > static_cast<int64_t>(Data.size())) throw Exception(XlsMessages::ErrLoadingEscher);
  // Tracks where the next complex part begins. Three entries take 18 bytes, so the first part
  // starts at 18; if that part is 10 bytes long, the next starts at 28.
  int64_t complex = count * EntrySize;
  TEscherBStoreRecord* store = DwgGroupCache ? DwgGroupCache->BStore : nullptr;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t offset = i * EntrySize;
    const uint16_t property = GetWord(Data, offset);
    const uint32_t value = GetLongWord(Data, offset + 2);
    if ((property & PictureFlag) && !(property & ComplexFlag)) {
      // A reference outside the store is kept as it stands and names no picture.
      if (TEscherBSERecord* entry = store ? store->Entry(value) : nullptr) {
        BlipPtr.push_back(entry);
        BlipPos.push_back(offset + 2);
        entry->AddUser();
      }
    }
    if (property & ComplexFlag) {
      // The sum is 64-bit, so a huge 32-bit length cannot wrap round and pass the check.
      if (complex + value > static_cast<int64_t>(Data.size())) throw Exception(XlsMessages::ErrLoadingEscher);
      if ((property & PropertyIdMask) == ShapeNameProperty) {
        // The length is in bytes and its last 16-bit unit is left out of the name: 12 bytes give 5
        // characters. A length of 0 gives -1, so the loop does not run and the name is empty.
        const int64_t characters = int64_t{value} / 2 - 1;
        ShapeName.clear();
        for (int64_t c = 0; c < characters; ++c) ShapeName.push_back(GetWord(Data, complex + 2 * c));
      }
      complex += value;
    }
  }
  if (!BlipPtr.empty()) DwgCache->Blip->Add(this);
}

std::unique_ptr<TEscherRecord> TEscherOPTRecord::DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs,
                                                          int32_t ColOfs, const TSheetMetrics* dSheet) {
  std::unique_ptr<TEscherRecord> copy = TEscherDataRecord::DoCopyTo(NewDwgCache, RowOfs, ColOfs, dSheet);
  auto& table = static_cast<TEscherOPTRecord&>(*copy);
  table.BlipPtr = BlipPtr;
  table.BlipPos = BlipPos;
  table.ShapeName = ShapeName;
  // The copy lets go of its references on its own when it is destroyed, so each one is counted
  // here, even when the same entry occurs twice.
  for (TEscherBSERecord* entry : BlipPtr) {
    entry->AddRef();
    entry->AddUser();
  }
  if (!BlipPtr.empty() && NewDwgCache && NewDwgCache->Blip) NewDwgCache->Blip->Add(&table);
  return copy;
}

// A picture reference that named no store entry when read is written as it
// stands while its number still names none, else as no picture (0): the store
// is sorted after a workbook is read and grows as pictures are added, and the
// number would name one of them when the file is read again.
void TEscherOPTRecord::SaveToStream(TOle2File& DataStream, TBreakList& BreakList) {
  if (BlipPtr.size() != BlipPos.size()) throw EAssertionFailed(XlsMessages::ErrInternal);
  // Only a sheet drawing's tables resolve their references (AfterCreate).
  const bool resolved = DwgCache && DwgCache->Blip;
  const TEscherBStoreRecord* store = resolved && DwgGroupCache ? DwgGroupCache->BStore : nullptr;
  const int64_t entries = std::min<int64_t>(int64_t{Instance()} * EntrySize, static_cast<int64_t>(Data.size()));
  for (int32_t offset = 0; store && offset + EntrySize <= entries; offset += EntrySize) {
    const uint16_t property = GetWord(Data, offset);
    const bool named = std::find(BlipPos.begin(), BlipPos.end(), offset + 2) != BlipPos.end();
    if ((property & PictureFlag) && !(property & ComplexFlag) && !named && store->Entry(GetLongWord(Data, offset + 2)))
      SetLongWord(Data, offset + 2, 0);
  }
  // Entries move as the store changes, so the numbers are written afresh: an entry read as 2 that
  // has one new entry inserted before it is written as 3.
  for (size_t i = 0; i < BlipPtr.size(); ++i) SetLongWord(Data, BlipPos[i], BlipPtr[i]->BStorePos);
  TEscherDataRecord::SaveToStream(DataStream, BreakList);
}

void TEscherOPTRecord::CheckOnePicture() const {
  if (BlipPtr.size() != 1) throw Exception(XlsMessages::ErrProcessingEscher);
}

TEscherBSERecord* TEscherOPTRecord::FindOrInsert(const std::vector<uint8_t>& aData, TXlsImgTypes aDataType,
                                                 TEscherDwgGroupCache* aDwgGroupCache, TEscherDwgCache* aDwgCache,
                                                 int32_t& aIndex) {
  TEscherBStoreRecord& store = Store(aDwgGroupCache);
  // The conversion comes first because entries are compared by size and digest. Find sets aIndex
  // to the match or to the place where the new entry belongs; on a match the candidate is freed on
  // return. No reference is added here: a new entry starts at 0 and the caller must count it.
  std::unique_ptr<TEscherBSERecord> candidate = ConvertGraphicToBSE(aData, aDataType, aDwgGroupCache, aDwgCache);
  if (store.ContainedRecords.Find(*candidate, aIndex))
    return static_cast<TEscherBSERecord*>(store.ContainedRecords[aIndex]);
  return static_cast<TEscherBSERecord*>(store.AddChildAt(aIndex, std::move(candidate)));
}

int32_t TEscherOPTRecord::AddImageToStore(const std::vector<uint8_t>& aData, TXlsImgTypes aDataType,
                                          TEscherDwgGroupCache* aDwgGroupCache, TEscherDwgCache* aDwgCache) {
  int32_t index;
  FindOrInsert(aData, aDataType, aDwgGroupCache, aDwgCache, index)->AddRef();
  // The index holds only until an entry is inserted or removed before it.
  return index;
}

void TEscherOPTRecord::ReplaceImg(const std::vector<uint8_t>& aData, TXlsImgTypes aDataType) {
  CheckOnePicture();
  int32_t index;
  ChangeRef(FindOrInsert(aData, aDataType, DwgGroupCache, DwgCache, index));
}

void TEscherOPTRecord::ChangeRef(TEscherBSERecord* aBSE) {
  CheckOnePicture();
  TEscherBSERecord* old = BlipPtr[0];
  if (aBSE == old) return;
  // The new entry is counted and put in BlipPtr before the old one is released, since that release
  // may free the old entry. The number in Data stays as it was until SaveToStream.
  aBSE->AddRef();
  aBSE->AddUser();
  BlipPtr[0] = aBSE;
  old->RemoveUser();
  Store(DwgGroupCache).ReleaseEntry(old);
}

void TEscherOPTRecord::GetImageFromStream(TStream& aData, TXlsImgTypes& aDataType) const {
  CheckOnePicture();
  BlipPtr[0]->SaveGraphicToStream(aData, aDataType);
}
