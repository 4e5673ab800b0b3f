/*
 * Keeps the rules that tie shapes of a drawing together, and the container that holds them. Each
 * rule stores shape ids in its data bytes and matching pointers beside them; FixPointers resolves
 * the ids through the sheet cache, so the shapes must be registered there first. When shapes are
 * deleted or copied, the container passes the event to its rules, which update id and pointer
 * together. Copying relies on the CopiedTo marks of the shapes, so shapes have to be copied before
 * the rules that name them.
 */
#include "xlsAdapter/drawing/escher_rule_records.h"

#include "platform/rtl/format.h"
#include "xlsAdapter/drawing/break_list.h"
#include "xlsAdapter/drawing/escher_caches.h"
#include "xlsAdapter/drawing/escher_shape_records.h"
#include "xlsAdapter/xls_messages.h"

TEscherSolverContainerRecord::TEscherSolverContainerRecord(const TEscherRecordHeader& aHeader,
                                                           TEscherDwgGroupCache* aDwgGroupCache,
                                                           TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent)
    : TEscherRecordClass(aHeader, aDwgGroupCache, aDwgCache, aParent) {
  // Registers the container as the one solver of its drawing; without a sheet cache there is
  // nothing to register with. A second one is refused, which also applies to copying a solver into
  // a drawing that already has one.
  if (!DwgCache) return;
  if (DwgCache->Solver) throw Exception(XlsMessages::ErrSolverDuplicated);
  DwgCache->Solver = this;
}

TEscherSolverContainerRecord::~TEscherSolverContainerRecord() {
  // Clears the registration only if it is this object's own. The cache must still exist at this
  // point.
  if (DwgCache && DwgCache->Solver == this) DwgCache->Solver = nullptr;
}

TRuleRecord* TEscherSolverContainerRecord::Rule(int32_t index) const {
  // Yields null for a child that is not a rule, so callers test the result.
  return dynamic_cast<TRuleRecord*>(ContainedRecords[index]);
}

void TEscherSolverContainerRecord::FixPointers() {
  for (int32_t i = 0; i < ContainedRecords.Count(); ++i)
    if (TRuleRecord* rule = Rule(i)) rule->FixPointers();
}

void TEscherSolverContainerRecord::DeleteRef(TEscherSPRecord* Shape) {
  // Runs backwards because deleting shifts the later entries down: removing index 1 moves the old
  // index 2 there, which has already been visited. The rule decides by its return value whether it
  // must go.
  for (int32_t i = ContainedRecords.Count() - 1; i >= 0; --i)
    if (TRuleRecord* rule = Rule(i); rule && rule->DeleteRef(Shape)) ContainedRecords.Delete(i);
}

void TEscherSolverContainerRecord::ArrangeCopyRowsAndCols(const TSheetMetrics* dSheet) {
  // The count is fixed before the loop because each copied rule is appended to this same list;
  // otherwise the loop would run on into the new copies.
  const int32_t count = ContainedRecords.Count();
  for (int32_t i = 0; i < count; ++i)
    if (TRuleRecord* rule = Rule(i)) rule->ArrangeCopyRowsAndCols(dSheet);
}

std::unique_ptr<TEscherRecord> TEscherSolverContainerRecord::DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs,
                                                                      int32_t ColOfs, const TSheetMetrics* dSheet) {
  std::unique_ptr<TEscherRecord> copy = TEscherContainerRecord::DoCopyTo(NewDwgCache, RowOfs, ColOfs, dSheet);
  // The rules keep their ids in the copy, so the highest id goes with them for numbering later
  // additions.
  static_cast<TEscherSolverContainerRecord&>(*copy).MaxRuleId = MaxRuleId;
  return copy;
}

void TEscherSolverContainerRecord::SaveToStream(TOle2File& DataStream, TBreakList& BreakList) {
  int32_t rules = 0;
  for (int32_t i = 0; i < ContainedRecords.Count(); ++i)
    if (Rule(i)) ++rules;
  // The instance bits of the header hold the number of rules, so they must be set before the base
  // class writes it. Other children are not counted. Three rules with version 0xF give a Pre of
  // 0x003F.
  SetInstance(static_cast<uint16_t>(rules));
  TEscherContainerRecord::SaveToStream(DataStream, BreakList);
}

// ---------------------------------------------------------------- rules

TEscherSolverContainerRecord* TRuleRecord::Solver() const {
  return dynamic_cast<TEscherSolverContainerRecord*>(FParent);
}

TEscherSPRecord* TRuleRecord::FindShape(uint32_t ShapeId) const {
  // An id without a registered shape, or a rule without a shape list, gives null, not an error.
  if (!DwgCache || !DwgCache->Shape) return nullptr;
  int32_t index;
  return DwgCache->Shape->Find(ShapeId, index) ? (*DwgCache->Shape)[index] : nullptr;
}

// Prefers the shape's copy. A shape that was not copied remains a valid target within the same
// drawing, but in another drawing the pointer would lead back to the source sheet, so it becomes
// null.
TEscherSPRecord* TRuleRecord::CopiedShape(TEscherSPRecord* Shape, const TEscherDwgCache* NewDwgCache) const {
  if (Shape && Shape->CopiedTo) return static_cast<TEscherSPRecord*>(Shape->CopiedTo);
  return NewDwgCache == DwgCache ? Shape : nullptr;
}

// Appends a duplicate of this rule to the same solver under a new rule id, written at offset 0.
// The shapes still have to be redirected by the caller. The returned reference stays valid after
// the move, since only ownership passes to the list.
TRuleRecord& TRuleRecord::AddCopy() {
  TEscherSolverContainerRecord* solver = Solver();
  if (!solver) throw Exception(XlsMessages::ErrLoadingEscher);
  std::unique_ptr<TEscherRecord> record = CreateSame(Header(), DwgGroupCache, DwgCache);
  auto& copy = static_cast<TRuleRecord&>(*record);
  copy.Data = Data;
  copy.LoadedDataSize = LoadedDataSize;
  SetLongWord(copy.Data, 0, solver->IncMaxRuleId());
  solver->AddChild(std::move(record));
  return copy;
}

void TEscherConnectorRuleRecord::AfterCreate() {
  // Guarantees that the rule id at offset 0 and the three shape ids at offsets 4, 8 and 12 lie
  // inside the data.
  if (Data.size() < 24) throw Exception(XlsMessages::ErrLoadingEscher);
}

// Slots 0 and 1 may lose their shape and the rule lives on; only slot 2 makes it return true and
// be deleted. The loop does not stop at the first match, as one shape may fill several slots. Pass
// a real shape: null would match unresolved slots.
bool TEscherConnectorRuleRecord::DeleteRef(TEscherSPRecord* Shape) {
  bool connectorGone = false;
  for (int32_t i = 0; i < 3; ++i) {
    if (Shapes[i] != Shape) continue;
    Shapes[i] = nullptr;
    SetLongWord(Data, 4 + 4 * i, 0);
    connectorGone = connectorGone || i == 2;
  }
  return connectorGone;
}

void TEscherConnectorRuleRecord::FixPointers() {
  // The solver sees every rule id before copies are numbered. A rule without a solver parent skips
  // this and only resolves its shapes.
  if (TEscherSolverContainerRecord* solver = Solver()) solver->CheckMax(RuleId());
  for (int32_t i = 0; i < 3; ++i) Shapes[i] = FindShape(SpId(i));
}

void TEscherConnectorRuleRecord::PointAtCopies(TEscherConnectorRuleRecord& copy,
                                               const TEscherDwgCache* NewDwgCache) const {
  for (int32_t i = 0; i < 3; ++i) {
    copy.Shapes[i] = CopiedShape(Shapes[i], NewDwgCache);
    // An id is rewritten only where the shape has a copy. A shape kept in the same drawing already
    // has the right id.
    if (Shapes[i] && Shapes[i]->CopiedTo) SetLongWord(copy.Data, 4 + 4 * i, copy.Shapes[i]->ShapeId());
  }
}

void TEscherConnectorRuleRecord::ArrangeCopyRowsAndCols(const TSheetMetrics*) {
  // Slot 2 decides: without a copy of that shape no rule is made. If it went from id 1027 to 1030
  // while slot 0 names the uncopied 1025, the new rule holds 1025 and 1030.
  if (!Shapes[2] || !Shapes[2]->CopiedTo) return;
  PointAtCopies(static_cast<TEscherConnectorRuleRecord&>(AddCopy()), DwgCache);
}

std::unique_ptr<TEscherRecord> TEscherConnectorRuleRecord::DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs,
                                                                    int32_t ColOfs, const TSheetMetrics* dSheet) {
  std::unique_ptr<TEscherRecord> copy = TRuleRecord::DoCopyTo(NewDwgCache, RowOfs, ColOfs, dSheet);
  // The base copy brings over the data bytes only; the pointers are set here, and ids of copied
  // shapes replaced.
  PointAtCopies(static_cast<TEscherConnectorRuleRecord&>(*copy), NewDwgCache);
  return copy;
}

void TSingleShapeRuleRecord::AfterCreate() {
  // Room for the rule id at offset 0 and the shape id at offset 4.
  if (Data.size() < 8) throw Exception(XlsMessages::ErrLoadingEscher);
}

bool TSingleShapeRuleRecord::DeleteRef(TEscherSPRecord* aShape) {
  // With a single shape the rule has no meaning once that shape is gone, so a match always asks
  // the solver to delete it.
  if (Shape != aShape) return false;
  Shape = nullptr;
  SetLongWord(Data, 4, 0);
  return true;
}

void TSingleShapeRuleRecord::FixPointers() {
  if (TEscherSolverContainerRecord* solver = Solver()) solver->CheckMax(RuleId());
  Shape = FindShape(SpId());
}

void TSingleShapeRuleRecord::PointAtCopy(TSingleShapeRuleRecord& copy, const TEscherDwgCache* NewDwgCache) const {
  copy.Shape = CopiedShape(Shape, NewDwgCache);
  // The copied shape's pointer is known to be set when the condition holds, so its id can be read
  // directly.
  if (Shape && Shape->CopiedTo) SetLongWord(copy.Data, 4, copy.Shape->ShapeId());
}

void TSingleShapeRuleRecord::ArrangeCopyRowsAndCols(const TSheetMetrics*) {
  // An uncopied shape keeps its one rule; a duplicate would only repeat it for the same shape.
  if (!Shape || !Shape->CopiedTo) return;
  PointAtCopy(static_cast<TSingleShapeRuleRecord&>(AddCopy()), DwgCache);
}

std::unique_ptr<TEscherRecord> TSingleShapeRuleRecord::DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs,
                                                                int32_t ColOfs, const TSheetMetrics* dSheet) {
  std::unique_ptr<TEscherRecord> copy = TRuleRecord::DoCopyTo(NewDwgCache, RowOfs, ColOfs, dSheet);
  PointAtCopy(static_cast<TSingleShapeRuleRecord&>(*copy), NewDwgCache);
  return copy;
}

TEscherAlignRuleRecord::TEscherAlignRuleRecord(const TEscherRecordHeader& aHeader,
                                               TEscherDwgGroupCache* aDwgGroupCache, TEscherDwgCache* aDwgCache,
                                               TEscherContainerRecord* aParent)
    : TEscherRecordClass(aHeader, aDwgGroupCache, aDwgCache, aParent) {
  throw Exception(XlsMessages::ErrNotImplementedRecord, {String(u"Align Rule")});
}
