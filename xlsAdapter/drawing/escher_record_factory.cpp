/*
 * Chooses the class for a drawing record from its header and makes an empty record of it under the
 * given parent. The container flag is looked at first and the record id second, so one id can lead
 * to different classes in the two forms. Misplaced records and trees nested too deeply are refused
 * before anything is constructed, which matters because constructors may already enter the record
 * in its parent, as the property table does. Filling in the data and calling AfterCreate are left
 * to the caller.
 */
#include "platform/rtl/exceptions.h"
#include "xlsAdapter/drawing/escher_group_records.h"
#include "xlsAdapter/drawing/escher_opt_record.h"
#include "xlsAdapter/drawing/escher_records.h"
#include "xlsAdapter/drawing/escher_rule_records.h"
#include "xlsAdapter/drawing/escher_shape_records.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// Gives the record classes one way of being made; a class used here needs a constructor with these
// four parameters.
template <class Record>
std::unique_ptr<TEscherRecord> Make(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                                    TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent) {
  return std::make_unique<Record>(aHeader, aDwgGroupCache, aDwgCache, aParent);
}

// Shape and anchor atoms live only in a shape container.
void RequireShapeParent(TEscherContainerRecord* aParent) {
  // A null parent fails the cast too, so such an atom cannot stand at the top of a tree.
  if (!dynamic_cast<TEscherSpContainerRecord*>(aParent)) throw Exception(XlsMessages::ErrExcelInvalid);
}

// The picture store and the group atom belong to the workbook's drawing
// group. In a sheet's drawing they would take the group's place in its cache
// and be freed with the sheet while pictures still point into them.
void RequireGroupTree(const TEscherDwgCache* aDwgCache) {
  if (aDwgCache) throw Exception(XlsMessages::ErrExcelInvalid);
}

}  // namespace

std::unique_ptr<TEscherRecord> CreateEscherRecord(const TEscherRecordHeader& aHeader,
                                                  TEscherDwgGroupCache* aDwgGroupCache, TEscherDwgCache* aDwgCache,
                                                  TEscherContainerRecord* aParent) {
  // Counts the ancestors the new record would have. Were the limit 4, a record with three
  // ancestors would pass and one with four would be refused.
  int32_t depth = 0;
  for (const TEscherRecord* p = aParent; p; p = p->FParent)
    if (++depth >= MaxEscherDepth) throw Exception(XlsMessages::ErrLoadingEscher);
  const auto g = aDwgGroupCache;
  const auto d = aDwgCache;
  if (TEscherRecord::IsContainer(aHeader.Pre)) {
    switch (aHeader.Id) {
      case 0xF001: RequireGroupTree(d); return Make<TEscherBStoreRecord>(aHeader, g, d, aParent);
      case 0xF003: return Make<TEscherSpgrContainerRecord>(aHeader, g, d, aParent);
      case 0xF004: return Make<TEscherSpContainerRecord>(aHeader, g, d, aParent);
      case 0xF005: return Make<TEscherSolverContainerRecord>(aHeader, g, d, aParent);
      // An id without a class of its own still gives a plain container, so its children have a
      // parent to hang on.
      default: return Make<TEscherContainerRecord>(aHeader, g, d, aParent);
    }
  }
  switch (aHeader.Id) {
    case 0xF006: RequireGroupTree(d); return Make<TEscherDggRecord>(aHeader, g, d, aParent);
    case 0xF007: return Make<TEscherBSERecord>(aHeader, g, d, aParent);
    case 0xF008: return Make<TEscherDgRecord>(aHeader, g, d, aParent);
    case 0xF00A: RequireShapeParent(aParent); return Make<TEscherSPRecord>(aHeader, g, d, aParent);
    // No parent check: a property table may also stand outside a shape container, and its
    // constructor then simply registers nowhere.
    case 0xF00B: return Make<TEscherOPTRecord>(aHeader, g, d, aParent);
    case 0xF00D: return Make<TEscherClientTextBoxRecord>(aHeader, g, d, aParent);
    case 0xF010: RequireShapeParent(aParent); return Make<TEscherClientAnchorRecord>(aHeader, g, d, aParent);
    case 0xF011: return Make<TEscherClientDataRecord>(aHeader, g, d, aParent);
    case 0xF012: return Make<TEscherConnectorRuleRecord>(aHeader, g, d, aParent);
    case 0xF013: return Make<TEscherAlignRuleRecord>(aHeader, g, d, aParent);
    case 0xF014: return Make<TEscherArcRuleRecord>(aHeader, g, d, aParent);
    case 0xF017: return Make<TEscherCalloutRuleRecord>(aHeader, g, d, aParent);
    case 0xF11E: return Make<TEscherSplitMenuRecord>(aHeader, g, d, aParent);
    default: return Make<TEscherDataRecord>(aHeader, g, d, aParent);
  }
}
