/*
 * Shape records enter themselves in the drawing's shared cache while they are built and take
 * themselves out while they are freed. A group container claims the patriarch slot if it is empty;
 * a shape atom joins the shape cache and becomes its container's SP. When a shape atom goes, the
 * shape count drops and the rules that point to it are told. Lookups by shape id sort the cache
 * only when it is not sorted yet, then search by halving.
 */
#include "xlsAdapter/drawing/escher_shape_records.h"

#include "xlsAdapter/drawing/base_client_data.h"
#include "xlsAdapter/drawing/break_list.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/drawing/escher_caches.h"
#include "xlsAdapter/drawing/escher_group_records.h"
#include "xlsAdapter/drawing/escher_opt_record.h"
#include "xlsAdapter/drawing/escher_rule_records.h"
#include "xlsAdapter/xls_messages.h"

namespace {

TEscherSpContainerRecord* ShapeContainer(TEscherContainerRecord* parent) {
  return dynamic_cast<TEscherSpContainerRecord*>(parent);
}

void RequireSize(const TEscherDataRecord& record, size_t size) {
  if (record.Data.size() < size) throw Exception(XlsMessages::ErrLoadingEscher);
}

}  // namespace

TEscherSpgrContainerRecord::TEscherSpgrContainerRecord(const TEscherRecordHeader& aHeader,
                                                       TEscherDwgGroupCache* aDwgGroupCache,
                                                       TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent)
    : TEscherRecordClass(aHeader, aDwgGroupCache, aDwgCache, aParent) {
  // A nested group is built after the group around it, so it finds the slot taken and leaves it
  // alone.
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
  // With Destroying set, the count, the rules and the cache are not touched. Otherwise the solver
  // has to hear of it here, or its rules would keep pointers to a freed shape.
  if (DwgCache && !DwgCache->Destroying) {
    if (DwgCache->Dg) DwgCache->Dg->DecShapeCount();
    if (DwgCache->Solver) DwgCache->Solver->DeleteRef(this);
    if (DwgCache->Shape) DwgCache->Shape->Remove(this);
  }
  // The container clears its children in its own destructor, so the cast still recognises it here.
  // The comparison keeps SP when it already names another atom.
  if (auto* container = ShapeContainer(FParent); container && container->SP == this) container->SP = nullptr;
}

// ShapeId reads bytes 0 to 3 and Flags bytes 4 to 7, so a shorter body raises an exception.
void TEscherSPRecord::AfterCreate() { RequireSize(*this, 8); }

std::unique_ptr<TEscherRecord> TEscherSPRecord::DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs,
                                                         int32_t ColOfs, const TSheetMetrics* dSheet) {
  std::unique_ptr<TEscherRecord> copy = TEscherDataRecord::DoCopyTo(NewDwgCache, RowOfs, ColOfs, dSheet);
  if (!NewDwgCache || !NewDwgCache->Dg) throw Exception(XlsMessages::ErrLoadingEscher);
  // The copied bytes still hold the source's id; the target drawing hands out a new one so that
  // the two shapes stay distinct.
  static_cast<TEscherSPRecord&>(*copy).SetShapeId(NewDwgCache->Dg->IncMaxShapeId());
  return copy;
}

void TEscherShapeCache::Sort() {
  std::stable_sort(FList.begin(), FList.end(),
                   [](const TEscherSPRecord* a, const TEscherSPRecord* b) { return a->ShapeId() < b->ShapeId(); });
  FSorted = true;
}

// The index is set on a miss too, to the first id that is not smaller: with ids 1025 and 1027,
// looking for 1026 gives index 1 and false.
bool TEscherShapeCache::Find(uint32_t ShapeId, int32_t& index) {
  if (!FSorted) Sort();
  auto found = std::lower_bound(FList.begin(), FList.end(), ShapeId,
                                [](const TEscherSPRecord* record, uint32_t id) { return record->ShapeId() < id; });
  index = static_cast<int32_t>(found - FList.begin());
  return found != FList.end() && (*found)->ShapeId() == ShapeId;
}
