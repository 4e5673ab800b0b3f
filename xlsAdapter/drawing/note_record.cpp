/*
 * Ties cell notes to their comment boxes in the drawing and keeps both in step while notes are
 * made, copied, moved and freed. Dwg only points into the drawing; FOwnsDwg decides whether
 * freeing the note also deletes the box. The object id in the record is the lasting link:
 * FixDwgIds uses it to find the box again, and whoever gives a note a new box must write the new
 * id.
 */
#include "xlsAdapter/drawing/note_record.h"

#include "xlsAdapter/drawing/drawing.h"
#include "xlsAdapter/drawing/escher_caches.h"
#include "xlsAdapter/drawing/escher_shape_records.h"
#include "xlsAdapter/drawing/sheet_metrics.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr size_t ObjIdPos = 6;
constexpr size_t NewNoteSize = 12;

// Both bounds are allowed: with a maximum of 255, 255 passes and 256 raises.
void CheckRange(int32_t value, const char16_t* property, int32_t maximum) {
  if (value < 0 || value > maximum)
    throw Exception(XlsMessages::ErrIndexOutOfRange, {value, String(property), 0, maximum});
}

// The first text box atom in the subtree.
TEscherClientTextBoxRecord* FindTextBox(TEscherRecord* record) {
  if (auto* textBox = dynamic_cast<TEscherClientTextBoxRecord*>(record)) return textBox;
  if (auto* container = dynamic_cast<TEscherContainerRecord*>(record))
    for (int32_t i = 0; i < container->ContainedRecords.Count(); ++i)
      if (TEscherClientTextBoxRecord* found = FindTextBox(container->ContainedRecords[i])) return found;
  return nullptr;
}

// The text box atom is not reachable from the client data atom directly, so the search climbs to
// the root of the shape and goes down from there.
TEscherClientTextBoxRecord* TextBoxOf(TEscherClientDataRecord* Dwg) {
  TEscherRecord* root = Dwg ? Dwg->FindRoot() : nullptr;
  return root ? FindTextBox(root) : nullptr;
}

}  // namespace

TNoteRecord::~TNoteRecord() {
  // A note that merely shares the box must leave it to its owner, or the owner would be left with
  // a dangling pointer.
  if (!Dwg || !FOwnsDwg) return;
  // A shape outside a drawing cannot be removed; it stays where it is.
  TEscherSpgrContainerRecord* patriarch = Dwg->Patriarch();
  TEscherRecord* root = Dwg->FindRoot();
  if (!patriarch || !root) return;
  // Only a shape directly under the patriarch is deleted; for one that is not, the index is
  // negative and nothing happens.
  const int32_t index = patriarch->ContainedRecords.IndexOf(root);
  if (index >= 0) patriarch->ContainedRecords.Delete(index);
}

std::unique_ptr<TNoteRecord> TNoteRecord::CreateFromData(int32_t aRow, int32_t aCol, const String& aText,
                                                         TDrawing& aDrawing, const TImageProperties& Properties,
                                                         const TSheetMetrics* sSheet) {
  // The range checks come before the drawing is touched, so a refused cell leaves no stray box
  // behind.
  CheckRange(aRow, u"Row", MaxAnchorRow);
  CheckRange(aCol, u"Column", MaxAnchorCol);
  auto note = std::make_unique<TNoteRecord>(xlr_NOTE, TRecordData(NewNoteSize, 0));
  note->SetRow(static_cast<uint16_t>(aRow));
  note->SetColumn(static_cast<uint16_t>(aCol));
  note->Dwg = aDrawing.AddNewComment(Properties, sSheet);
  // Ownership is set before the text is written: if SetText throws, freeing the note removes the
  // new box as well.
  note->FOwnsDwg = true;
  SetWord(note->Data, ObjIdPos, note->Dwg->ObjId());
  note->SetText(aText);
  return note;
}

uint16_t TNoteRecord::ObjId() const { return Data.size() >= ObjIdPos + 2 ? GetWord(Data, ObjIdPos) : 0; }

String TNoteRecord::Text() const {
  TEscherClientTextBoxRecord* textBox = TextBoxOf(Dwg);
  return textBox ? textBox->Value() : String();
}

void TNoteRecord::SetText(const String& Value) {
  if (TEscherClientTextBoxRecord* textBox = TextBoxOf(Dwg)) textBox->SetValue(Value);
}

void TNoteRecord::FixDwgIds(const TDrawing& Drawing, TTakenShapes* Taken) {
  Dwg = Data.size() >= ObjIdPos + 2 ? Drawing.FindComment(ObjId()) : nullptr;
  // The insert fails when an earlier note already took this box. The later note with the same
  // object id then has no shape, so the box is not deleted twice.
  if (Dwg && Taken && !Taken->insert(Dwg).second) Dwg = nullptr;
  // This also ends any earlier ownership without deleting the old box, which may already be gone.
  FOwnsDwg = Dwg != nullptr;
}

std::unique_ptr<TBaseRecord> TNoteRecord::DoCopyTo() const {
  std::unique_ptr<TBaseRecord> copy = TRecordClass::DoCopyTo();
  // Only the pointer is passed on, not the ownership, so freeing the copy leaves the box in place.
  static_cast<TNoteRecord&>(*copy).Dwg = Dwg;
  return copy;
}

void TNoteRecord::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                           const TSheetInfo& SheetInfo) {
  TBaseRowColRecord::ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
  // The base class moves the note's cell; the anchor of the box is stored in the drawing and has
  // to be moved separately.
  if (TEscherRecord* root = Dwg ? Dwg->FindRoot() : nullptr)
    root->ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount, SheetInfo, true, nullptr);
}

void TNoteRecord::ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset) {
  if (Dwg) {
    // Until it has a shape of its own the copy must not keep the source's.
    TEscherClientDataRecord* source = Dwg;
    Dwg = nullptr;
    FOwnsDwg = false;
    if (TEscherRecord* root = source->FindRoot()) root->ClearCopiedTo();
    Dwg = static_cast<TEscherClientDataRecord*>(source->CopyDwg(RowOffset, ColOffset, nullptr));
    FOwnsDwg = true;
    // The body still holds the source's object id; without the new one, a later FixDwgIds would
    // look for the source's box.
    SetWord(Data, ObjIdPos, Dwg->ObjId());
  }
  TBaseRowColRecord::ArrangeCopyRowsAndCols(RowOffset, ColOffset);
}

void TNoteRecordList::FixDwgIds(const TDrawing& Drawing, TNoteRecord::TTakenShapes& Taken) {
  for (int32_t i = 0; i < Count(); ++i)
    if (TNoteRecord* note = Items(i)) note->FixDwgIds(Drawing, &Taken);
}

TNoteList::TNoteList() : TBaseRowColList([] { return std::make_unique<TNoteRecordList>(); }) {}

void TNoteList::FixDwgIds(const TDrawing& Drawing) {
  // One set serves all rows, since notes in different rows may carry the same object id; the first
  // in list order gets the box.
  TNoteRecord::TTakenShapes taken;
  for (int32_t i = 0; i < Count(); ++i)
    if (TNoteRecordList* row = Items(i)) row->FixDwgIds(Drawing, taken);
}

void TNoteList::AddNewComment(int32_t aRow, int32_t aCol, const String& aText, TDrawing& aDrawing,
                              const TImageProperties& Properties, const TSheetMetrics* sSheet) {
  // The note is complete before AddRecord runs, so an exception while making it leaves the list
  // unchanged.
  AddRecord(TNoteRecord::CreateFromData(aRow, aCol, aText, aDrawing, Properties, sSheet), aRow);
}
