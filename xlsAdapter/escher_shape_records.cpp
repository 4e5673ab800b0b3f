/*
 * Keeps the shape records of a drawing linked to each other while they are created, copied, saved
 * and freed. Constructors enter a record in the drawing's caches and in its parent shape container
 * as plain, non-owning pointers, and destructors take it out again. Copying lets the base class
 * duplicate the bytes and then adjusts what must differ: the shape id, the anchor position or the
 * attached client object. Client atoms own the object that follows them in the stream, and they
 * count its bytes when record sizes are worked out and when breaks are noted.
 */
#include "xlsAdapter/escher_shape_records.h"

#include "xlsAdapter/base_client_data.h"
#include "xlsAdapter/break_list.h"
#include "xlsAdapter/compound_document.h"
#include "xlsAdapter/escher_caches.h"
#include "xlsAdapter/escher_group_records.h"
#include "xlsAdapter/escher_opt_record.h"
#include "xlsAdapter/escher_rule_records.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// Null when the parent is absent or is another kind of container; callers then skip the link.
TEscherSpContainerRecord* ShapeContainer(TEscherContainerRecord* parent) {
  return dynamic_cast<TEscherSpContainerRecord*>(parent);
}

// The accessors read Data at fixed offsets without checking, so a short record has to be refused
// before they are used.
void RequireSize(const TEscherDataRecord& record, size_t size) {
  if (record.Data.size() < size) throw Exception(XlsMessages::ErrLoadingEscher);
}

}  // namespace

TEscherSpgrContainerRecord::TEscherSpgrContainerRecord(const TEscherRecordHeader& aHeader,
                                                       TEscherDwgGroupCache* aDwgGroupCache,
                                                       TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent)
    : TEscherRecordClass(aHeader, aDwgGroupCache, aDwgCache, aParent) {
  // The first group built with this cache becomes the patriarch; groups nested in it find the
  // place taken and leave it alone.
  if (DwgCache && !DwgCache->Patriarch) DwgCache->Patriarch = this;
}

TEscherSpgrContainerRecord::~TEscherSpgrContainerRecord() {
  if (DwgCache && DwgCache->Patriarch == this) DwgCache->Patriarch = nullptr;
}

int32_t TEscherSpContainerRecord::Row() const { return ClientAnchor ? ClientAnchor->Row() : 0; }

int32_t TEscherSpContainerRecord::Col() const { return ClientAnchor ? ClientAnchor->Col() : 0; }

// ---------------------------------------------------------------- shape atom

TEscherSPRecord::TEscherSPRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                                 TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent)
    : TEscherRecordClass(aHeader, aDwgGroupCache, aDwgCache, aParent) {
  if (DwgCache && DwgCache->Shape) DwgCache->Shape->Add(this);
  if (auto* container = ShapeContainer(FParent)) container->SP = this;
}

TEscherSPRecord::~TEscherSPRecord() {
  // While the whole drawing is being destroyed, the counters and lists are left alone, as they are
  // going away too. When a single shape is freed, the shape count, the solver's references and the
  // shape list must all forget it.
  if (DwgCache && !DwgCache->Destroying) {
    if (DwgCache->Dg) DwgCache->Dg->DecShapeCount();
    if (DwgCache->Solver) DwgCache->Solver->DeleteRef(this);
    if (DwgCache->Shape) DwgCache->Shape->Remove(this);
  }
  // The container is cleared only if it still points here, because a shape atom created later may
  // have taken the place.
  if (auto* container = ShapeContainer(FParent); container && container->SP == this) container->SP = nullptr;
}

// Eight bytes hold the shape id at offset 0 and the flags at offset 4.
void TEscherSPRecord::AfterCreate() { RequireSize(*this, 8); }

std::unique_ptr<TEscherRecord> TEscherSPRecord::DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs,
                                                         int32_t ColOfs, TSheet* dSheet) {
  std::unique_ptr<TEscherRecord> copy = TEscherDataRecord::DoCopyTo(NewDwgCache, RowOfs, ColOfs, dSheet);
  if (!NewDwgCache || !NewDwgCache->Dg) throw Exception(XlsMessages::ErrLoadingEscher);
  // The base copy carries the source's id, so the copy takes a new one from the target drawing.
  // Without a drawing record there is no source of ids, and the copy is freed as the exception
  // leaves.
  static_cast<TEscherSPRecord&>(*copy).SetShapeId(NewDwgCache->Dg->IncMaxShapeId());
  return copy;
}

void TEscherShapeCache::Sort() {
  // Shapes with equal ids keep their order in the list, so Find gives the earliest of them.
  std::stable_sort(FList.begin(), FList.end(),
                   [](const TEscherSPRecord* a, const TEscherSPRecord* b) { return a->ShapeId() < b->ShapeId(); });
  FSorted = true;
}

// Sorts only when the list is not marked as sorted, then searches by halves. When the id is
// missing, index is the place where it would belong: with ids 1025 and 1027, looking for 1026
// gives index 1 and false.
bool TEscherShapeCache::Find(uint32_t ShapeId, int32_t& index) {
  if (!FSorted) Sort();
  auto found = std::lower_bound(FList.begin(), FList.end(), ShapeId,
                                [](const TEscherSPRecord* record, uint32_t id) { return record->ShapeId() < id; });
  index = static_cast<int32_t>(found - FList.begin());
  return found != FList.end() && (*found)->ShapeId() == ShapeId;
}

// ---------------------------------------------------------------- anchor atom

TEscherClientAnchorRecord::TEscherClientAnchorRecord(const TEscherRecordHeader& aHeader,
                                                     TEscherDwgGroupCache* aDwgGroupCache,
                                                     TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent)
    : TEscherRecordClass(aHeader, aDwgGroupCache, aDwgCache, aParent) {
  if (DwgCache && DwgCache->Anchor) DwgCache->Anchor->Add(this);
  if (auto* container = ShapeContainer(FParent)) container->ClientAnchor = this;
}

TEscherClientAnchorRecord::~TEscherClientAnchorRecord() {
  if (DwgCache && !DwgCache->Destroying && DwgCache->Anchor) DwgCache->Anchor->Remove(this);
  if (auto* container = ShapeContainer(FParent); container && container->ClientAnchor == this)
    container->ClientAnchor = nullptr;
}

// The last word read is the second row at offset 14, well within the 18 bytes required.
void TEscherClientAnchorRecord::AfterCreate() { RequireSize(*this, AnchorSize); }

std::unique_ptr<TEscherRecord> TEscherClientAnchorRecord::DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs,
                                                                   int32_t ColOfs, TSheet* dSheet) {
  std::unique_ptr<TEscherRecord> copy = TEscherDataRecord::DoCopyTo(NewDwgCache, RowOfs, ColOfs, dSheet);
  auto& anchor = static_cast<TEscherClientAnchorRecord&>(*copy);
  // Makes Row and Col of the copy's container read the moved anchor.
  if (auto* container = ShapeContainer(anchor.FParent)) container->ClientAnchor = &anchor;
  anchor.SaveRect = SaveRect;
  if (anchor.Data.size() >= AnchorSize) {
    // Offsets 6 and 14 hold the two rows, 2 and 10 the two columns; the other words stay as
    // copied. A RowOfs of 3 moves rows 5 to 9 down to 8 to 12. The cast keeps 16 bits, so a
    // negative offset works too: 5 with -1 becomes 4.
    for (size_t offset : {6, 14}) SetWord(anchor.Data, offset, static_cast<uint16_t>(GetWord(anchor.Data, offset) + RowOfs));
    for (size_t offset : {2, 10}) SetWord(anchor.Data, offset, static_cast<uint16_t>(GetWord(anchor.Data, offset) + ColOfs));
  }
  return copy;
}

// ---------------------------------------------------------------- client atoms

TEscherClientDataRecord::TEscherClientDataRecord(const TEscherRecordHeader& aHeader,
                                                 TEscherDwgGroupCache* aDwgGroupCache, TEscherDwgCache* aDwgCache,
                                                 TEscherContainerRecord* aParent)
    : TEscherRecordClass(aHeader, aDwgGroupCache, aDwgCache, aParent) {
  if (DwgCache && DwgCache->Obj) DwgCache->Obj->Add(this);
}

TEscherClientDataRecord::~TEscherClientDataRecord() {
  if (DwgCache && !DwgCache->Destroying && DwgCache->Obj) DwgCache->Obj->Remove(this);
}

uint16_t TEscherClientDataRecord::ObjId() const { return ClientData ? ClientData->GetId() : 0; }

// An atom waits once its own bytes are loaded and until an object is assigned. Kind is written in
// both cases, and AwaitedKind lets the text box atom ask for a TXO record instead of an OBJ
// record.
bool TEscherClientDataRecord::WaitingClientData(TClientDataKind& Kind) {
  const bool waiting = Loaded() && !ClientData;
  Kind = waiting ? AwaitedKind() : TClientDataKind::None;
  return waiting;
}

void TEscherClientDataRecord::AssignClientData(std::unique_ptr<TBaseClientData> aClientData) {
  ClientData = std::move(aClientData);
  // MaxObjId only rises here, so it stays at or above the id of each object assigned in this
  // drawing. Assigning null just frees the old object.
  if (ClientData && DwgCache && ClientData->GetId() > DwgCache->MaxObjId) DwgCache->MaxObjId = ClientData->GetId();
}

void TEscherClientDataRecord::SplitRecords(int64_t& NextPos, int64_t& RealSize, int32_t& NextDwg,
                                           TBreakList* BreakList) {
  TEscherDataRecord::SplitRecords(NextPos, RealSize, NextDwg, BreakList);
  // The client object's records lie between pieces of drawing data, so their size is added to
  // RealSize, and the drawing data after them needs an MSODRAWING record of its own.
  if (ClientData) RealSize += ClientData->TotalSize();
  NextDwg = xlr_MSODRAWING;
}

void TEscherClientDataRecord::SaveToStream(TOle2File& DataStream, TBreakList& BreakList) {
  TEscherDataRecord::SaveToStream(DataStream, BreakList);
  if (!ClientData) return;
  // Taken after the atom itself is written, so the difference below is exactly the length of the
  // client records.
  const int64_t start = DataStream.Position();
  ClientData->SaveToStream(DataStream);
  BreakList.AddToZeroPos(DataStream.Position() - start);
}

std::unique_ptr<TEscherRecord> TEscherClientDataRecord::DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs,
                                                                 int32_t ColOfs, TSheet* dSheet) {
  std::unique_ptr<TEscherRecord> copy = TEscherDataRecord::DoCopyTo(NewDwgCache, RowOfs, ColOfs, dSheet);
  if (!ClientData) return copy;
  std::unique_ptr<TBaseClientData> data = ClientData->CopyTo();
  // The reference stays valid after the move below, since only ownership of the object changes
  // hands.
  TBaseClientData& copied = *data;
  auto& atom = static_cast<TEscherClientDataRecord&>(*copy);
  atom.AssignClientData(std::move(data));
  // Within the same drawing the source still uses its id, so the copy needs another one. In a
  // different drawing this step is skipped.
  if (NewDwgCache && NewDwgCache == DwgCache) copied.ArrangeId(NewDwgCache->MaxObjId);
  copied.ArrangeCopyRowsAndCols(RowOfs, ColOfs);
  return copy;
}

void TEscherClientDataRecord::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos,
                                                       int32_t aColCount, const TSheetInfo& SheetInfo, bool,
                                                       TSheet*) {
  if (ClientData) ClientData->ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
}
