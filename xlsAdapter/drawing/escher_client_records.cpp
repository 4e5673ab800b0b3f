/*
 * Ties a shape's client atoms to the objects that follow them in the file. Once its own bytes are
 * loaded, an atom reports through WaitingClientData which kind of object it awaits, and
 * AssignClientData hands that object over. From then on saving, copying and row or column changes
 * are passed on to the object. SplitRecords and SaveToStream must agree on whether an object
 * follows, so both test ClientData. The drawing's MaxObjId, shared by its atoms, supplies new ids
 * for copies.
 */
#include "xlsAdapter/drawing/escher_client_records.h"

#include "xlsAdapter/drawing/base_client_data.h"
#include "xlsAdapter/drawing/break_list.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/drawing/escher_caches.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/drawing/text_box.h"

namespace {

template <class Atom>
std::unique_ptr<Atom> EmptyAtom(TEscherDwgGroupCache* aDwgGroupCache, TEscherDwgCache* aDwgCache,
                                TEscherContainerRecord* aParent) {
  // The header announces a body of 0 bytes, so there is nothing left to load.
  return std::make_unique<Atom>(TEscherRecordHeader{TEscherRecordHeader::MakePre(0, 0), Atom::EscherId, 0},
                                aDwgGroupCache, aDwgCache, aParent);
}

}  // namespace

TEscherClientDataRecord::TEscherClientDataRecord(const TEscherRecordHeader& aHeader,
                                                 TEscherDwgGroupCache* aDwgGroupCache, TEscherDwgCache* aDwgCache,
                                                 TEscherContainerRecord* aParent)
    : TEscherRecordClass(aHeader, aDwgGroupCache, aDwgCache, aParent) {
  // Text box atoms derive from this class, so they join the Obj list as well.
  if (DwgCache && DwgCache->Obj) DwgCache->Obj->Add(this);
}

TEscherClientDataRecord::~TEscherClientDataRecord() {
  if (DwgCache && !DwgCache->Destroying && DwgCache->Obj) DwgCache->Obj->Remove(this);
}

std::unique_ptr<TEscherClientDataRecord> TEscherClientDataRecord::CreateFromData(
    TEscherDwgGroupCache* aDwgGroupCache, TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent) {
  return EmptyAtom<TEscherClientDataRecord>(aDwgGroupCache, aDwgCache, aParent);
}

uint16_t TEscherClientDataRecord::ObjId() const { return ClientData ? ClientData->GetId() : 0; }

bool TEscherClientDataRecord::WaitingClientData(TClientDataKind& Kind) {
  const bool waiting = Loaded() && !ClientData;
  Kind = waiting ? AwaitedKind() : TClientDataKind::None;
  return waiting;
}

void TEscherClientDataRecord::AssignClientData(std::unique_ptr<TBaseClientData> aClientData) {
  ClientData = std::move(aClientData);
  // The test reads the member because the move has emptied the parameter. The maximum does not
  // fall here: ids 3, 7 and 5 assigned in turn leave it at 7.
  if (ClientData && DwgCache && ClientData->GetId() > DwgCache->MaxObjId) DwgCache->MaxObjId = ClientData->GetId();
}

void TEscherClientDataRecord::SplitRecords(int64_t& NextPos, int64_t& RealSize, int32_t& NextDwg,
                                           TBreakList* BreakList) {
  TEscherDataRecord::SplitRecords(NextPos, RealSize, NextDwg, BreakList);
  // Only an atom whose object follows ends its drawing record: a reader takes
  // the atom that ends a record as the one awaiting an object, so an atom
  // without one stays inside the record with the bytes after it.
  if (!ClientData) return;
  // The object's bytes count towards the stream size, while NextPos stays as the base method left
  // it. Drawing bytes after the object need a new record header, which NextDwg requests.
  RealSize += ClientData->TotalSize();
  NextDwg = xlr_MSODRAWING;
}

void TEscherClientDataRecord::SaveToStream(TOle2File& DataStream, TBreakList& BreakList) {
  TEscherDataRecord::SaveToStream(DataStream, BreakList);
  if (!ClientData) return;
  const int64_t start = DataStream.Position();
  ClientData->SaveToStream(DataStream);
  // The length is taken from the stream position before and after, so it is what the object really
  // wrote.
  BreakList.AddToZeroPos(DataStream.Position() - start);
}

std::unique_ptr<TEscherRecord> TEscherClientDataRecord::DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs,
                                                                 int32_t ColOfs, const TSheetMetrics* dSheet) {
  // The object is copied first: an object that cannot be copied leaves no atom behind.
  std::unique_ptr<TBaseClientData> data = ClientData ? ClientData->CopyTo() : nullptr;
  std::unique_ptr<TEscherRecord> copy = TEscherDataRecord::DoCopyTo(NewDwgCache, RowOfs, ColOfs, dSheet);
  if (!data) return copy;
  // The reference is taken before the move, which empties data; it stays valid because the copied
  // atom then owns the object.
  TBaseClientData& copied = *data;
  static_cast<TEscherClientDataRecord&>(*copy).AssignClientData(std::move(data));
  // Two objects in one drawing must not share an id, so a copy within it is renumbered from
  // MaxObjId. A copy into another drawing keeps its id, which AssignClientData has already counted
  // there.
  if (NewDwgCache && NewDwgCache == DwgCache) copied.ArrangeId(NewDwgCache->MaxObjId);
  copied.ArrangeCopyRowsAndCols(RowOfs, ColOfs);
  return copy;
}

void TEscherClientDataRecord::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos,
                                                       int32_t aColCount, const TSheetInfo& SheetInfo, bool,
                                                       const TSheetMetrics*) {
  if (ClientData) ClientData->ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
}

void TEscherClientDataRecord::ArrangeCopySheet(const TSheetInfo& SheetInfo) {
  if (ClientData) ClientData->ArrangeCopySheet(SheetInfo);
}

std::unique_ptr<TEscherClientTextBoxRecord> TEscherClientTextBoxRecord::CreateFromData(
    TEscherDwgGroupCache* aDwgGroupCache, TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent) {
  return EmptyAtom<TEscherClientTextBoxRecord>(aDwgGroupCache, aDwgCache, aParent);
}

String TEscherClientTextBoxRecord::Value() const {
  // The cast gives null both without an object and for an object of another kind, so either case
  // reads as empty text.
  const auto* txo = dynamic_cast<const TTXO*>(ClientData.get());
  return txo ? txo->Value() : String();
}

void TEscherClientTextBoxRecord::SetValue(const String& aValue) {
  if (auto* txo = dynamic_cast<TTXO*>(ClientData.get())) txo->SetValue(aValue);
}
