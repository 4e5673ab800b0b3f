/*
 * Holds the drawing of one sheet as a tree of Escher records, plus a cache of lists pointing into
 * that tree: anchors, shapes, client objects and pictures. Loading, creating or copying a drawing
 * fills both, and the other methods find shapes through the lists and then act on the top-level
 * shape, a child of the patriarch. Removing a shape from the tree also shortens the lists, so
 * loops that delete run backwards and test the count again. A missing list means there is nothing
 * of that kind to work on.
 */
#include "xlsAdapter/drawing/drawing.h"

#include "platform/rtl/scope_exit.h"
#include "xlsAdapter/drawing/break_list.h"
#include "xlsAdapter/drawing/client_object.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/drawing/drawing_group.h"
#include "xlsAdapter/drawing/drawing_records.h"
#include "xlsAdapter/drawing/drawing_shapes.h"
#include "xlsAdapter/drawing/escher_group_records.h"
#include "xlsAdapter/drawing/escher_opt_record.h"
#include "xlsAdapter/drawing/escher_rule_records.h"
#include "xlsAdapter/strings/excel_string.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/drawing/sheet_metrics.h"
#include "xlsAdapter/drawing/text_box.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// The object the awaited client data becomes, for the record that follows the atom.
std::unique_ptr<TBaseClientData> ClientDataFor(TClientDataKind Kind, const TBaseRecord* Record) {
  // The atom's kind and the class of the record must agree; an OBJ atom followed by a TXO record,
  // for example, is rejected.
  if (Kind == TClientDataKind::Obj && dynamic_cast<const TObjRecord*>(Record)) return std::make_unique<ZUvObj>();
  if (Kind == TClientDataKind::Txo && dynamic_cast<const TTXORecord*>(Record)) return std::make_unique<TTXO>();
  throw Exception(XlsMessages::ErrUnsupportedDrawingRecord);
}

}  // namespace

TDrawing::TDrawing(TDrawingGroup* aDrawingGroup) : FDrawingGroup(aDrawingGroup) {}

TDrawing::~TDrawing() {
  // Set before Clear frees the records, so whatever consults the cache during the teardown already
  // sees the flag.
  FRecordCache.Destroying = true;
  Clear();
}

void TDrawing::Clear() {
  // The tree goes first, because its records are still entered in the lists dropped below.
  FDgContainer.reset();
  FRecordCache.Anchor.reset();
  FRecordCache.Shape.reset();
  FRecordCache.Obj.reset();
  FRecordCache.Blip.reset();
}

void TDrawing::LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, TSST* SST,
                              std::unique_ptr<TBaseRecord> First) {
  if (!FDrawingGroup) throw EAssertionFailed(XlsMessages::AssertDrawingGroupNil);
  // A drawing is loaded once; a second drawing container for the same sheet is treated as a
  // damaged file.
  if (FDgContainer) throw Exception(XlsMessages::ErrExcelInvalid);
  FRecordCache.ForgetRecords();
  FRecordCache.CreateLists();
  // Declared before root, so on failure root is destroyed first, while the cache lists still
  // exist, and Clear drops the lists afterwards.
  const TScopeExit clear([this] { Clear(); }, TScopeEnd::OnFailure);
  // current and position form the read cursor. It moves from First to later drawing records and to
  // the remaining data of client objects.
  const TBaseRecord* current = First.get();
  size_t position = 0;
  uint8_t header[8];
  // The first 8 bytes are the header of the outermost container, from which root is built before
  // its contents are loaded.
  ReadRecordMem(current, position, 8, header);
  auto root = std::make_unique<TEscherContainerRecord>(TEscherRecordHeader::FromBytes(header),
                                                       FDrawingGroup->RecordCache(), &FRecordCache, nullptr);
  std::unique_ptr<TBaseRecord> previous;  // the record read last, never First
  for (;;) {
    TClientDataKind kind;
    // Each round does one of three things: stops when the root is complete, feeds it more drawing
    // bytes, or supplies the client data that an atom is waiting for.
    const bool waiting = root->WaitingClientData(kind);
    if (!waiting) {
      if (root->Loaded()) break;
      if (ChainBytesLeft(current, position) <= 0) {
        // current may point to the record freed here, so it must not be read again until it is set
        // to the new record below.
        previous.reset();
        previous = LoadRecord(DataStream, RecordHeader);
        if (!dynamic_cast<TDrawingRecord*>(previous.get())) throw Exception(XlsMessages::ErrExcelInvalid);
        current = previous.get();
        position = 0;
      }
      root->Load(current, position);
      continue;
    }
    // Client data comes in records of its own, so the drawing record has to end exactly at the
    // atom that waits for it.
    if (ChainBytesLeft(current, position) > 0) throw Exception(XlsMessages::ErrExcelInvalid);
    std::unique_ptr<TBaseRecord> record = LoadRecord(DataStream, RecordHeader);
    std::unique_ptr<TBaseClientData> data = ClientDataFor(kind, record.get());
    data->LoadFromStream(DataStream, RecordHeader, std::move(record), SST);
    // Taken before data is moved into the tree. The pointer stays usable because the tree then
    // owns the object that holds the remaining records.
    const TBaseRecord* remaining = data->RemainingData.get();
    root->AssignClientData(std::move(data));
    // Loading goes on in the CONTINUE records behind the object. Without them the cursor is still
    // at the end of its record, and the next round reads a new drawing record if the root needs
    // one.
    if (remaining) {
      current = remaining;
      position = 0;
      root->Load(current, position);
    }
  }
  FRecordCache.Shape->Sort();
  // Done after the whole tree is read, since a rule may refer to shapes loaded later than itself.
  if (FRecordCache.Solver) FRecordCache.Solver->FixPointers();
  // Stored only at the very end, so a load that fails leaves the drawing without a container.
  FDgContainer = std::move(root);
}

void TDrawing::SaveToStream(TOle2File& DataStream) {
  if (FDgContainer) FDgContainer->SaveAsRecords(DataStream, xlr_MSODRAWING);
}

// Uses the same record id as SaveToStream, so that both cut the drawing into the same records.
int64_t TDrawing::TotalSize() { return FDgContainer ? FDgContainer->SizeAsRecords(xlr_MSODRAWING) : 0; }

// ---------------------------------------------------------------- pictures

int32_t TDrawing::DrawingCount() const { return FRecordCache.Blip ? FRecordCache.Blip->Count() : 0; }

void TDrawing::CheckIndex(int32_t Index) const {
  // DrawingCount is 0 without a picture list, so an index that passes also proves that the list
  // exists. Callers dereference it without a further test.
  if (Index < 0 || Index >= DrawingCount()) throw EAssertionFailed(XlsMessages::AssertIndexOutOfRange);
}

TEscherRecord* TDrawing::PictureRoot(int32_t Index) const {
  CheckIndex(Index);
  // The top-level shape holding the picture, which for a grouped picture is the whole group.
  return (*FRecordCache.Blip)[Index]->FindRoot();
}

TClientAnchor TDrawing::GetAnchor(int32_t Index) const {
  auto* shape = dynamic_cast<TEscherSpContainerRecord*>(PictureRoot(Index));
  // A picture whose root is not a plain shape with an anchor, such as one inside a group, gets a
  // default anchor instead of an error.
  if (!FRecordCache.Patriarch || !shape || !shape->ClientAnchor) return TClientAnchor();
  return shape->ClientAnchor->GetAnchor();
}

void TDrawing::SetAnchor(int32_t Index, const TClientAnchor& aAnchor, const TSheetMetrics* sSheet) {
  auto* shape = dynamic_cast<TEscherSpContainerRecord*>(PictureRoot(Index));
  // A picture without an anchor of its own is left unchanged, with no error.
  if (shape && shape->ClientAnchor) shape->ClientAnchor->SetAnchor(aAnchor, sSheet);
}

void TDrawing::GetDrawingFromStream(int32_t Index, TStream& Data, TXlsImgTypes& DataType) const {
  CheckIndex(Index);
  (*FRecordCache.Blip)[Index]->GetImageFromStream(Data, DataType);
}

String TDrawing::DrawingName(int32_t Index) const {
  CheckIndex(Index);
  return (*FRecordCache.Blip)[Index]->ShapeName;
}

int32_t TDrawing::DrawingRow(int32_t Index) const {
  CheckIndex(Index);
  return (*FRecordCache.Blip)[Index]->Row();
}

void TDrawing::AssignDrawing(int32_t Index, const std::vector<uint8_t>& Data, TXlsImgTypes DataType) {
  // Empty data means clearing the picture; ClearImage checks the index itself.
  if (Data.empty()) return ClearImage(Index);
  CheckIndex(Index);
  (*FRecordCache.Blip)[Index]->ReplaceImg(Data, DataType);
}

// Puts the empty placeholder bitmap in place of the picture. The shape, its anchor and its index
// stay, unlike with DeleteImage.
void TDrawing::ClearImage(int32_t Index) {
  CheckIndex(Index);
  (*FRecordCache.Blip)[Index]->ReplaceImg(EmptyPictureData(), xli_Bmp);
}

void TDrawing::DeleteImage(int32_t Index) {
  // Without any pictures this does nothing, but with a picture list a wrong index raises an error
  // in PictureRoot.
  if (!FRecordCache.Blip) return;
  RemoveTopShape(PictureRoot(Index));
}

void TDrawing::RemoveTopShape(TEscherRecord* Root) {
  TEscherSpgrContainerRecord* patriarch = FRecordCache.Patriarch;
  if (!patriarch) throw Exception(XlsMessages::ErrLoadingEscher);
  const int32_t index = patriarch->ContainedRecords.IndexOf(Root);
  // A root that is not a direct child of the patriarch is left alone, and the callback is not
  // called.
  if (index < 0) return;
  patriarch->ContainedRecords.Delete(index);
  if (OnShapesRemoved) OnShapesRemoved();
}

// ---------------------------------------------------------------- adding shapes

void TDrawing::EnsureBasicDrawing() {
  if (!FDrawingGroup) throw EAssertionFailed(XlsMessages::AssertDrawingGroupNil);
  // Comes first because the new drawing and the shapes added to it are built from the drawing
  // group.
  FDrawingGroup->EnsureDwgGroup();
  // An existing drawing is kept when its lists are there. A container without an anchor list falls
  // through and is replaced by a basic drawing.
  if (FDgContainer && FRecordCache.Anchor) {
    if (!FRecordCache.Patriarch) throw Exception(XlsMessages::ErrLoadingEscher);
    return;
  }
  Clear();
  FRecordCache.ForgetRecords();
  FRecordCache.CreateLists();
  const TScopeExit clear([this] { Clear(); }, TScopeEnd::OnFailure);
  FDgContainer = CreateBasicDrawing(*FDrawingGroup, FRecordCache);
}

void TDrawing::AddImage(const std::vector<uint8_t>& Data, TXlsImgTypes DataType, const TImageProperties& Properties,
                        TRazAnchorType Anchor, const TSheetMetrics* sSheet) {
  const bool empty = Data.empty();
  // Has to come first: the lines below use the patriarch and the drawing group without testing
  // them.
  EnsureBasicDrawing();
  // With empty data the placeholder is a bitmap, so the caller's DataType is replaced along with
  // the bytes.
  FRecordCache.Patriarch->AddChild(NewPictureShape(empty ? EmptyPictureData() : Data, empty ? xli_Bmp : DataType,
                                                   Properties, Anchor, *FDrawingGroup, FRecordCache, sSheet));
}

TEscherClientDataRecord* TDrawing::AddNewComment(const TImageProperties& Properties, const TSheetMetrics* sSheet) {
  EnsureBasicDrawing();
  TEscherClientDataRecord* clientData = nullptr;
  FRecordCache.Patriarch->AddChild(NewCommentShape(Properties, *FDrawingGroup, FRecordCache, sSheet, clientData));
  // The atom belongs to the shape just added, so the pointer is good only while that shape stays
  // in the drawing.
  return clientData;
}

void TDrawing::AddAutoFilter(int32_t Row, int32_t FirstCol, int32_t LastCol, const TSheetMetrics* sSheet) {
  // Both ends are included: columns 2 to 4 give three buttons. Nothing is added when FirstCol is
  // greater than LastCol.
  for (int32_t col = FirstCol; col <= LastCol; ++col) AddAutoFilter(Row, col, sSheet);
}

void TDrawing::AddAutoFilter(int32_t Row, int32_t Col, const TSheetMetrics* sSheet) {
  EnsureBasicDrawing();
  FRecordCache.Patriarch->AddChild(NewAutoFilterShape(Row, Col, *FDrawingGroup, FRecordCache, sSheet));
}

void TDrawing::RemoveAutoFilter() {
  if (!FRecordCache.Obj) return;
  if (!FRecordCache.Patriarch) throw Exception(XlsMessages::ErrLoadingEscher);
  // Goes backwards because removals shorten the list. With 5 atoms, removing a shape that holds
  // the last two leaves 3, so index 3 is skipped and the walk resumes at 2.
  for (int32_t i = FRecordCache.Obj->Count() - 1; i >= 0; --i) {
    if (i >= FRecordCache.Obj->Count()) continue;  // an earlier removal took more than one atom
    TEscherClientDataRecord* atom = (*FRecordCache.Obj)[i];
    auto* object = dynamic_cast<ZUvObj*>(atom->ClientData.get());
    if (object && object->IsAutoFilter()) RemoveTopShape(atom->FindRoot());
  }
}

// A client text box holds no object and would answer id 0: it is passed over,
// so that a NOTE record with object id 0 is not bound to a comment's text.
TEscherClientDataRecord* TDrawing::FindObjId(uint16_t ObjId) const {
  if (!FRecordCache.Obj) return nullptr;
  // If an id occurs twice, the first atom in list order is returned, whatever its object type.
  for (int32_t i = 0; i < FRecordCache.Obj->Count(); ++i) {
    TEscherClientDataRecord* atom = (*FRecordCache.Obj)[i];
    if (!dynamic_cast<TEscherClientTextBoxRecord*>(atom) && atom->ClientData && atom->ObjId() == ObjId) return atom;
  }
  return nullptr;
}

// Unlike FindObjId, keeps looking when the id belongs to another kind of object. If a picture and
// a later comment both have id 3, this returns the comment's atom.
TEscherClientDataRecord* TDrawing::FindComment(uint16_t ObjId) const {
  if (!FRecordCache.Obj) return nullptr;
  for (int32_t i = 0; i < FRecordCache.Obj->Count(); ++i) {
    TEscherClientDataRecord* atom = (*FRecordCache.Obj)[i];
    if (dynamic_cast<TEscherClientTextBoxRecord*>(atom) || atom->ObjId() != ObjId) continue;
    if (auto* object = dynamic_cast<ZUvObj*>(atom->ClientData.get()); object && object->IsComment()) return atom;
  }
  return nullptr;
}

// ---------------------------------------------------------------- rows and columns

std::set<const TEscherRecord*> TDrawing::CommentBoxes() const {
  // Collects top-level shapes, not the atoms themselves, so callers can compare them with children
  // of the patriarch or with an anchor's root.
  std::set<const TEscherRecord*> boxes;
  if (!FRecordCache.Obj) return boxes;
  for (int32_t i = 0; i < FRecordCache.Obj->Count(); ++i) {
    TEscherClientDataRecord* atom = (*FRecordCache.Obj)[i];
    if (auto* object = dynamic_cast<ZUvObj*>(atom->ClientData.get()); object && object->IsComment())
      boxes.insert(atom->FindRoot());
  }
  return boxes;
}

// A comment box is moved by its note, which shifts it with its cell whatever
// its anchor says; moving it here as well would move it twice, or put it back
// where it was when it neither moves nor sizes with its cells.
void TDrawing::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                        const TSheetInfo& SheetInfo, const TSheetMetrics* dSheet) {
  if (!FDgContainer) return;
  const std::set<const TEscherRecord*> boxes = CommentBoxes();
  for (int32_t i = 0; i < FDgContainer->ContainedRecords.Count(); ++i) {
    TEscherRecord* child = FDgContainer->ContainedRecords[i];
    // Other children are shifted as a whole. The patriarch is opened up instead, so that comment
    // boxes among its shapes can be left out.
    if (child != FRecordCache.Patriarch) {
      child->ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount, SheetInfo, false, dSheet);
      continue;
    }
    for (int32_t k = 0; k < FRecordCache.Patriarch->ContainedRecords.Count(); ++k) {
      TEscherRecord* shape = FRecordCache.Patriarch->ContainedRecords[k];
      if (!boxes.contains(shape))
        shape->ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount, SheetInfo, false, dSheet);
    }
  }
}

void TDrawing::CheckArrangeInsert(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                  const TSheetInfo& SheetInfo, const TXlsCellRange* Removed) const {
  if (!FRecordCache.Obj) return;
  for (int32_t i = 0; i < FRecordCache.Obj->Count(); ++i) {
    TEscherClientDataRecord* atom = (*FRecordCache.Obj)[i];
    const auto* object = dynamic_cast<const ZUvObj*>(atom->ClientData.get());
    // A chart that goes away with the removed range will not be shifted, so it is not asked.
    // Without a Removed range all charts are asked.
    if (!object || !object->Chart() || (Removed && IsDeletedWith(*atom, *Removed))) continue;
    object->Chart()->CheckArrangeInsert(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
  }
}

bool TDrawing::IsDeletedWith(TEscherRecord& Atom, const TXlsCellRange& Removed) const {
  if (!FRecordCache.Anchor) return false;
  const TEscherRecord* root = Atom.FindRoot();
  for (int32_t k = 0; k < FRecordCache.Anchor->Count(); ++k) {
    TEscherClientAnchorRecord* anchor = (*FRecordCache.Anchor)[k];
    // One deletable anchor under the same root is enough, which matches DeleteAnchored, where a
    // single such anchor removes the whole top-level shape.
    if (anchor->FindRoot() == root && anchor->AllowDelete(Removed.Top, Removed.Bottom, Removed.Left, Removed.Right))
      return true;
  }
  return false;
}

void TDrawing::DeleteAnchored(int32_t FirstRow, int32_t LastRow, int32_t FirstCol, int32_t LastCol) {
  // Both callers have tested that the anchor list exists. The walk is backwards and rechecks the
  // count, because removing a group can take several anchors at once.
  for (int32_t i = FRecordCache.Anchor->Count() - 1; i >= 0; --i) {
    if (i >= FRecordCache.Anchor->Count()) continue;
    TEscherClientAnchorRecord* anchor = (*FRecordCache.Anchor)[i];
    if (!anchor->AllowDelete(FirstRow, LastRow, FirstCol, LastCol)) continue;
    if (!FRecordCache.Patriarch) throw Exception(XlsMessages::ErrLoadingEscher);
    if (TEscherRecord* root = anchor->FindRoot()) RemoveTopShape(root);
  }
}

void TDrawing::DeleteRows(int32_t aRow, int32_t aCount, const TSheetInfo& SheetInfo, const TSheetMetrics* dSheet) {
  if (!FRecordCache.Anchor) return;
  // Shapes are deleted before the shift, while anchors still hold the old rows. For aRow 5 and
  // aCount 3 the range is rows 5 to 7 across the full width.
  DeleteAnchored(aRow, aRow + aCount - 1, 0, MaxAnchorCol + 1);
  // The negative count turns the insertion into a removal, moving the shapes that are left.
  ArrangeInsertRowsAndCols(aRow, -aCount, 0, 0, SheetInfo, dSheet);
}

void TDrawing::DeleteCols(int32_t aCol, int32_t aCount, const TSheetInfo& SheetInfo, const TSheetMetrics* dSheet) {
  if (!FRecordCache.Anchor) return;
  // Same order as in DeleteRows, with the full height as row range: aCol 2 and aCount 2 cover
  // columns 2 and 3.
  DeleteAnchored(0, MaxAnchorRow + 1, aCol, aCol + aCount - 1);
  ArrangeInsertRowsAndCols(0, 0, aCol, -aCount, SheetInfo, dSheet);
}

void TDrawing::CopyAnchored(bool Rows, int32_t SourceFirst, int32_t SourceLast, int32_t DestFirst, int32_t Count,
                            const TSheetMetrics* dSheet) {
  // The number of rows in the source block, or of columns when Rows is false.
  const int32_t height = SourceLast - SourceFirst + 1;
  int32_t dest = DestFirst;
  // Comment boxes are copied by their notes, one box for each copied note.
  const std::set<const TEscherRecord*> boxes = CommentBoxes();
  for (int32_t copy = 0; copy < Count; ++copy) {
    // The CopiedTo marks apply to one pass. Left in place, they would make the next pass skip the
    // shapes it has to copy again.
    FDgContainer->ClearCopiedTo();
    std::vector<TEscherClientAnchorRecord*> anchors;
    // Works on a snapshot, so anchors that copying adds to the list are not visited in the same
    // pass.
    for (int32_t i = 0; i < FRecordCache.Anchor->Count(); ++i) anchors.push_back((*FRecordCache.Anchor)[i]);
    for (TEscherClientAnchorRecord* anchor : anchors) {
      const bool inside = Rows ? anchor->AllowCopy(SourceFirst, SourceLast, 0, MaxAnchorCol + 1)
                               : anchor->AllowCopy(0, MaxAnchorRow + 1, SourceFirst, SourceLast);
      // A shape already copied in this pass (its top-level group holds
      // another anchor met before) is copied only once.
      if (!inside || anchor->CopiedTo || boxes.contains(anchor->FindRoot())) continue;
      // Distance from the source to this copy. For source rows 10 to 12, DestFirst 20 and Count 2,
      // the offsets are 10 and then 13.
      const int32_t offset = dest - SourceFirst;
      anchor->CopyDwg(Rows ? offset : 0, Rows ? 0 : offset, dSheet);
    }
    // Runs once the shapes of this pass are copied and before the marks are cleared, so rules can
    // be matched to the new shapes.
    if (FRecordCache.Solver) FRecordCache.Solver->ArrangeCopyRowsAndCols(dSheet);
    dest += height;
  }
}

void TDrawing::InsertAndCopyRowsAndCols(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aRowCount,
                                        int32_t FirstCol, int32_t LastCol, int32_t DestCol, int32_t aColCount,
                                        const TSheetInfo& SheetInfo, const TSheetMetrics* dSheet) {
  if (!FDgContainer || !FRecordCache.Anchor) return;
  // Total rows inserted: two copies of rows 4 to 6 make 6.
  const int32_t rowsInserted = aRowCount * (LastRow - FirstRow + 1);
  const int32_t colsInserted = aColCount * (LastCol - FirstCol + 1);
  // Room is made before copying; otherwise the fresh copies would be shifted too.
  ArrangeInsertRowsAndCols(DestRow, rowsInserted, DestCol, colsInserted, SheetInfo, dSheet);
  if (aRowCount > 0) {
    // An insertion at or above the source has pushed the source down. With rows 4 to 6 copied
    // twice to row 2, the source is now at rows 10 to 12.
    const int32_t shift = DestRow <= FirstRow ? rowsInserted : 0;
    CopyAnchored(true, FirstRow + shift, LastRow + shift, DestRow, aRowCount, dSheet);
  }
  if (aColCount > 0) {
    const int32_t shift = DestCol <= FirstCol ? colsInserted : 0;
    CopyAnchored(false, FirstCol + shift, LastCol + shift, DestCol, aColCount, dSheet);
  }
}

// Looks for OLE objects in the range before a copy is made. ZUvObj::CopyTo raises the same error,
// but by then part of the copy may already be done.
void TDrawing::CheckCopyable(int32_t FirstRow, int32_t LastRow, int32_t FirstCol, int32_t LastCol) const {
  if (!FRecordCache.Anchor || !FRecordCache.Obj) return;
  for (int32_t i = 0; i < FRecordCache.Obj->Count(); ++i) {
    TEscherClientDataRecord* atom = (*FRecordCache.Obj)[i];
    const auto* object = dynamic_cast<const ZUvObj*>(atom->ClientData.get());
    if (!object || !object->HasPictFmla) continue;
    const TEscherRecord* root = atom->FindRoot();
    for (int32_t k = 0; k < FRecordCache.Anchor->Count(); ++k) {
      TEscherClientAnchorRecord* anchor = (*FRecordCache.Anchor)[k];
      if (anchor->FindRoot() == root && anchor->AllowCopy(FirstRow, LastRow, FirstCol, LastCol))
        throw Exception(XlsMessages::ErrCantCopyOle);
    }
  }
}

void TDrawing::ArrangeCopySheet(const TSheetInfo& SheetInfo) {
  if (!FRecordCache.Obj) return;
  for (int32_t i = 0; i < FRecordCache.Obj->Count(); ++i) (*FRecordCache.Obj)[i]->ArrangeCopySheet(SheetInfo);
}

void TDrawing::CheckArrangeCopySheet(const TSheetInfo& SheetInfo) const {
  if (!FRecordCache.Obj) return;
  // Only charts are asked, because in a ZUvObj the chart is the only part that ArrangeCopySheet
  // reaches.
  for (int32_t i = 0; i < FRecordCache.Obj->Count(); ++i)
    if (const auto* object = dynamic_cast<const ZUvObj*>((*FRecordCache.Obj)[i]->ClientData.get());
        object && object->Chart())
      object->Chart()->CheckArrangeCopySheet(SheetInfo);
}

void TDrawing::CopyFrom(const TDrawing& Source, const TSheetMetrics* dSheet) {
  // Source must be a different drawing, since this one is emptied before Source is read.
  Clear();
  FRecordCache.ForgetRecords();
  // Lists are created only if Source has them, so a drawing without lists is copied as one without
  // lists.
  if (Source.FRecordCache.Anchor) FRecordCache.CreateLists();
  if (!Source.FDgContainer) return;
  const TScopeExit clear([this] { Clear(); }, TScopeEnd::OnFailure);
  // Marks left by an earlier copy of the source are removed, so they cannot be taken for results
  // of this one.
  Source.FDgContainer->ClearCopiedTo();
  // The copied records are entered in this drawing's cache, not in that of Source; the offsets of
  // 0 keep the shapes at their cells.
  std::unique_ptr<TEscherRecord> copy = Source.FDgContainer->DoCopyTo(&FRecordCache, 0, 0, dSheet);
  FDgContainer.reset(static_cast<TEscherContainerRecord*>(copy.release()));
  if (FRecordCache.Shape) FRecordCache.Shape->Sort();
  if (FRecordCache.Solver && Source.FRecordCache.Solver)
    FRecordCache.Solver->CheckMax(Source.FRecordCache.Solver->MaxRuleId);
}

// ---------------------------------------------------------------- measuring

void TDrawing::SaveCommentCoords(const TSheetMetrics* Sheet) {
  // Covers just the comment boxes that are plain shapes with an anchor, while SaveObjectCoords
  // goes through all anchors.
  for (const TEscherRecord* box : CommentBoxes())
    if (auto* shape = dynamic_cast<const TEscherSpContainerRecord*>(box); shape && shape->ClientAnchor)
      shape->ClientAnchor->SaveObjectCoords(Sheet);
}

void TDrawing::SaveObjectCoords(const TSheetMetrics* Sheet) {
  if (!FRecordCache.Anchor) return;
  for (int32_t i = 0; i < FRecordCache.Anchor->Count(); ++i) (*FRecordCache.Anchor)[i]->SaveObjectCoords(Sheet);
}

void TDrawing::RestoreObjectCoords(const TSheetMetrics* Sheet) {
  if (!FRecordCache.Anchor) return;
  // Goes through the same anchor list as SaveObjectCoords, which has to run earlier so that there
  // are coordinates to restore.
  for (int32_t i = 0; i < FRecordCache.Anchor->Count(); ++i) (*FRecordCache.Anchor)[i]->RestoreObjectCoords(Sheet);
}
