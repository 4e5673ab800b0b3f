// TXLSFile: pictures, comments and hyperlinks of the active sheet.
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "xlsAdapter/engine_utilities.h"
#include "xlsAdapter/sheets/workbook.h"
#include "xlsAdapter/sheets/worksheet.h"
#include "xlsAdapter/interface/xls_file.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr int32_t MaxRowNumber = 0xFFFF;  // the largest row number an anchor can hand out

// A stored anchor with 1-based rows and columns. The last row of a sheet has
// the number 65536, which the anchor's 16-bit fields cannot hold: such an
// anchor is refused rather than read back as row 0.
TClientAnchor InterfaceAnchor(TClientAnchor Stored) {
  // The test runs before the increments because the 16-bit fields would wrap: a stored 65534
  // becomes row 65535 and passes, while a stored 65535 would become 0 and throws instead.
  if (Stored.Row1 >= MaxRowNumber || Stored.Row2 >= MaxRowNumber)
    throw Exception(XlsMessages::ErrTooManyEntries, {int32_t{MaxRowNumber} + 1, int32_t{MaxRowNumber}});
  ++Stored.Col1;
  ++Stored.Col2;
  ++Stored.Row1;
  ++Stored.Row2;
  return Stored;
}

// Gives the number kept in the anchor's Flag field for each way of moving and sizing. A value
// outside the enumeration falls through to 0, the same as at_MoveAndResize.
uint16_t AnchorFlag(TRazAnchorType Anchor) {
  switch (Anchor) {
    case at_MoveAndResize: return 0;
    case at_MoveAndDontResize: return 2;
    case at_DontMoveAndDontResize: return 3;
  }
  return 0;
}

// Rows and columns lowered by one, for the model.
TImageProperties ModelProperties(const TImageProperties& Properties) {
  // Works on a copy, so the caller's box keeps its 1-based numbers. The offsets inside the cells
  // are not positions and stay as they are.
  TImageProperties result = Properties;
  --result.Col1;
  --result.Row1;
  --result.Col2;
  --result.Row2;
  return result;
}

}  // namespace

// The anchor keeps rows and columns in 16 bits: a box off the sheet would be
// stored as another place (row 0 as row 65536, column 300 as column 44), so
// it is refused before anything changes.
void TXLSFile::CheckBox(const TImageProperties& Box) {
  for (int32_t row : {Box.Row1, Box.Row2}) CheckRow(row);
  for (int32_t col : {Box.Col1, Box.Col2}) CheckColumn(col);
}

// For lookups that must hand back something real: where the active sheet is no worksheet it
// throws, while methods that have a neutral answer test ActiveWorkSheet() themselves.
TWorkSheet& TXLSFile::ActiveWorkSheetOrFail() {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet) throw EInvalidCast(Messages::SInvalidCast);
  return *sheet;
}

// Pictures.

void TXLSFile::BeginSheet() {
  // The old index is replaced before the sheet is tested, so a sheet that is no worksheet ends
  // with an empty index and not with the rows of the one before.
  RowPictures = std::make_unique<TRowComments>();
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet) return;
  TDrawing& drawing = sheet->Drawing();
  // Files each drawing's sheet-wide index under the 1-based row of its top edge. The sum is made
  // in int, so a stored row of 65535 is filed under 65536 and does not wrap.
  for (int32_t i = 0; i < drawing.DrawingCount(); ++i) RowPictures->Add(drawing.GetAnchor(i).Row1 + 1, i);
}

// Turns a row and a position in that row into the sheet-wide drawing index the model uses. With
// Row at 0 or below, aPos already is that index. If drawing 3 is the only one starting on row 5,
// (5, 0) gives 3. The row index is built on first use.
int32_t TXLSFile::DrawingIndex(int32_t Row, int32_t aPos) {
  if (Row <= 0) return aPos;
  if (!RowPictures) BeginSheet();
  return RowPictures->GetItems(Row).Items(aPos);
}

// Counts by the same rule as DrawingIndex: a Row of 0 or below means the whole sheet, a positive
// one only the pictures whose top edge is in that row.
int32_t TXLSFile::GetPicturesCount(int32_t Row) {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet) return 0;
  if (Row <= 0) return sheet->Drawing().DrawingCount();
  if (!RowPictures) BeginSheet();
  return RowPictures->GetItems(Row).Count();
}

String TXLSFile::GetPictureName(int32_t Row, int32_t aPos) {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet ? sheet->Drawing().DrawingName(DrawingIndex(Row, aPos)) : String();
}

// Where there is no worksheet only Anchor is reset; Pic and PicType keep what the caller passed
// in.
void TXLSFile::GetPicture(int32_t Row, int32_t aPos, TStream& Pic, TXlsImgTypes& PicType, TClientAnchor& Anchor) {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet) {
    Anchor = TClientAnchor();
    return;
  }
  const int32_t index = DrawingIndex(Row, aPos);
  // The anchor is converted before any picture data is read, so a row that cannot be handed out
  // throws while Pic is still untouched. The caller's Anchor is written last, once the read has
  // succeeded.
  const TClientAnchor anchor = InterfaceAnchor(sheet->Drawing().GetAnchor(index));
  sheet->Drawing().GetDrawingFromStream(index, Pic, PicType);
  Anchor = anchor;
}

void TXLSFile::AssignPicture(int32_t Row, int32_t aPos, const ByteArray& Pic, TXlsImgTypes PicType) {
  if (TWorkSheet* sheet = ActiveWorkSheet()) sheet->Drawing().AssignDrawing(DrawingIndex(Row, aPos), Pic, PicType);
}

void TXLSFile::AssignPicture(int32_t Row, int32_t aPos, const ByteArray& Pic, TXlsImgTypes PicType,
                             const TImageProperties& Props, TRazAnchorType Anchor) {
  // AssignPictureProperties checks the box too, but only after the picture data has been replaced.
  // Checking here first keeps a bad box from leaving the change half done. Off a worksheet both
  // steps do nothing, so nothing is checked.
  if (ActiveWorkSheet()) CheckBox(Props);
  AssignPicture(Row, aPos, Pic, PicType);
  AssignPictureProperties(Row, aPos, Props, Anchor);
}

void TXLSFile::AssignPictureProperties(int32_t Row, int32_t aPos, const TImageProperties& Props,
                                       TRazAnchorType Anchor) {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet) return;
  CheckBox(Props);
  TClientAnchor anchor;
  anchor.Flag = AnchorFlag(Anchor);
  // CheckBox has limited columns to 1 to 256 and rows to 1 to 65536, so the lowered values, 0 to
  // 255 and 0 to 65535, fit the 16-bit fields. Row 65536 is stored as 65535.
  anchor.Col1 = static_cast<uint16_t>(Props.Col1 - 1);
  anchor.Dx1 = static_cast<uint16_t>(Props.dx1);
  anchor.Row1 = static_cast<uint16_t>(Props.Row1 - 1);
  anchor.Dy1 = static_cast<uint16_t>(Props.dy1);
  anchor.Col2 = static_cast<uint16_t>(Props.Col2 - 1);
  anchor.Dx2 = static_cast<uint16_t>(Props.dx2);
  anchor.Row2 = static_cast<uint16_t>(Props.Row2 - 1);
  anchor.Dy2 = static_cast<uint16_t>(Props.dy2);
  sheet->Drawing().SetAnchor(DrawingIndex(Row, aPos), anchor, sheet);
}

void TXLSFile::AddImage(const ByteArray& Data, TXlsImgTypes DataType, const TImageProperties& Properties,
                        TRazAnchorType Anchor) {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet) return;
  CheckBox(Properties);
  // The drawing group belongs to the workbook's globals, not to the sheet, so it is made ready
  // before the sheet takes the image. A refused box has thrown by now and leaves both alone.
  GetTWorkbook().Globals().DrawingGroup()->EnsureDwgGroup();
  sheet->Drawing().AddImage(Data, DataType, ModelProperties(Properties), Anchor, sheet);
}

namespace {

// Index is 0-based and sheet-wide. With three drawings 0 to 2 pass; with none, every index is
// refused.
void CheckImageIndex(TDrawing& Drawing, int32_t Index) {
  const int32_t count = Drawing.DrawingCount();
  if (Index < 0 || Index >= count)
    throw Exception(XlsMessages::ErrIndexOutOfRange, {Index, String(u"ImageIndex"), 0, count - 1});
}

}  // namespace

void TXLSFile::DeleteImage(int32_t Index) {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet) return;
  CheckImageIndex(sheet->Drawing(), Index);
  sheet->Drawing().DeleteImage(Index);
  // RowPictures holds sheet-wide drawing indexes, which a deletion can shift, so the index is
  // rebuilt after the drawing has gone.
  DrawingRowsChanged();
}

// Rebuilds the row index only if there is one; otherwise the next lookup by row builds it from the
// current drawings.
void TXLSFile::DrawingRowsChanged() {
  if (RowPictures) BeginSheet();
}

void TXLSFile::ClearImage(int32_t Index) {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet) return;
  CheckImageIndex(sheet->Drawing(), Index);
  // RowPictures is not rebuilt here, so this relies on the call leaving the number of drawings and
  // their rows as they were.
  sheet->Drawing().ClearImage(Index);
}

// Comments: the notes of a row, ordered by column.

namespace {

// The notes of 1-based row Row in column order, or null beyond the sheet's
// note rows.
TNoteRecordList* NotesOfRow(TWorkSheet& Sheet, int32_t Row) {
  TNoteList& notes = Sheet.Notes();
  if (Row - 1 >= notes.Count()) return nullptr;
  TNoteRecordList* row = notes.Items(Row - 1);
  // Positions given to callers count in column order, so the list is put in order before anyone
  // indexes or searches it.
  if (!row->Sorted()) row->Sort();
  return row;
}

// The note at 0-based column Col of the row, or null.
TNoteRecord* NoteInColumn(TNoteRecordList* Notes, int32_t Col, int32_t& Index) {
  // Index is meaningful only when a note is returned; SetCellComment uses it to delete that same
  // note.
  if (!Notes || Col < 0 || !Notes->Find(Col, Index)) return nullptr;
  return Notes->Items(Index);
}

}  // namespace

// Throws both when the active sheet is no worksheet and when Row lies beyond the note rows. The
// readers below test for these cases first and answer with a neutral value.
TNoteRecord* TXLSFile::NoteAt(int32_t Row, int32_t aPos) {
  TNoteRecordList* notes = NotesOfRow(ActiveWorkSheetOrFail(), Row);
  if (!notes) throw EListError(Messages::SListIndexError, {aPos});
  return notes->Items(aPos);
}

int32_t TXLSFile::GetCommentsCount(int32_t Row) {
  TWorkSheet* sheet = ActiveWorkSheet();
  TNoteRecordList* notes = sheet ? NotesOfRow(*sheet, Row) : nullptr;
  return notes ? notes->Count() : 0;
}

String TXLSFile::GetCommentText(int32_t Row, int32_t aPos) {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet || !NotesOfRow(*sheet, Row)) return String();
  return NoteAt(Row, aPos)->Text();
}

int32_t TXLSFile::GetCommentColumn(int32_t Row, int32_t aPos) {
  TWorkSheet* sheet = ActiveWorkSheet();
  // Column 1 is the neutral answer here, so it does not prove that a note exists; GetCommentsCount
  // tells that.
  if (!sheet || !NotesOfRow(*sheet, Row)) return 1;
  return NoteAt(Row, aPos)->Column() + 1;
}

// Finds the note by its cell's column, whereas GetCommentText takes a position among the row's
// notes.
String TXLSFile::GetCellComment(int32_t Row, int32_t Col) {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet) return String();
  int32_t index = 0;
  TNoteRecord* note = NoteInColumn(NotesOfRow(*sheet, Row), Col - 1, index);
  return note ? note->Text() : String();
}

void TXLSFile::SetCellComment(int32_t Row, int32_t Col, const String& Value, const TImageProperties& Properties) {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet) return;
  // Named from 1 as the caller counts; the sheet's own check would speak of
  // 0-based rows and columns.
  CheckRow(Row);
  CheckColumn(Col);
  TNoteRecordList* notes = NotesOfRow(*sheet, Row);
  int32_t index = 0;
  // An existing note is deleted by an empty Value and otherwise gets the new text. Its box stays,
  // and Properties is neither used nor checked. Without a note, an empty Value does nothing.
  if (TNoteRecord* note = NoteInColumn(notes, Col - 1, index)) {
    if (Value.empty())
      notes->Delete(index);
    else
      note->SetText(Value);
  } else if (!Value.empty()) {
    // Only a new note needs a box, so only here can a bad one throw, and it does so before the
    // note is added.
    CheckBox(Properties);
    sheet->AddNewComment(Row - 1, Col - 1, Value, ModelProperties(Properties));
  }
}

void TXLSFile::AssignComment(int32_t Row, int32_t aPos, const String& Comment) {
  if (!ActiveWorkSheet()) return;
  // NoteAt comes first for both branches, so a row without notes throws before anything is deleted
  // or changed.
  TNoteRecord* note = NoteAt(Row, aPos);
  if (Comment.empty())
    NotesOfRow(ActiveWorkSheetOrFail(), Row)->Delete(aPos);
  else
    note->SetText(Comment);
}

// Hyperlinks, 1-based.

THLinkRecord* TXLSFile::HyperLinkAt(int32_t HyperLinkIndex) {
  // Common entry for the methods that take a link number: it needs a worksheet and a number from 1
  // to the count. On a sheet without links every number is refused.
  THLinkList& links = ActiveWorkSheetOrFail().HLinks();
  if (HyperLinkIndex < 1 || HyperLinkIndex > links.Count())
    throw Exception(XlsMessages::ErrIndexOutOfRange, {HyperLinkIndex, String(u"HyperLinkIndex"), 1, links.Count()});
  return links.Items(HyperLinkIndex - 1);
}

int32_t TXLSFile::HyperLinkCount() {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet ? sheet->HLinks().Count() : 0;
}

THyperLink TXLSFile::GetHyperLink(int32_t HyperLinkIndex) { return HyperLinkAt(HyperLinkIndex)->GetProperties(); }

void TXLSFile::SetHyperLink(int32_t HyperLinkIndex, const THyperLink& value) {
  HyperLinkAt(HyperLinkIndex)->SetProperties(value);
}

// The record keeps 0-based cells; the range is moved by one row and one column on the way out, and
// back again in SetHyperLinkCellRange.
TXlsCellRange TXLSFile::GetHyperLinkCellRange(int32_t HyperLinkIndex) {
  return OffsetRange(HyperLinkAt(HyperLinkIndex)->GetCellRange(), 1, 1);
}

void TXLSFile::SetHyperLinkCellRange(int32_t HyperLinkIndex, const TXlsCellRange& CellRange) {
  HyperLinkAt(HyperLinkIndex)->SetCellRange(OffsetRange(CellRange, -1, -1));
}

void TXLSFile::AddHyperLink(const TXlsCellRange& CellRange, const THyperLink& value) {
  // Does nothing when the active sheet is no worksheet, whereas the methods that go through
  // HyperLinkAt throw there.
  if (TWorkSheet* sheet = ActiveWorkSheet())
    sheet->HLinks().Add(THLinkRecord::CreateNew(OffsetRange(CellRange, -1, -1), value));
}

void TXLSFile::DeleteHyperLink(int32_t HyperLinkIndex) {
  // Called only for its checks, with the result dropped: a bad number or a sheet of another kind
  // throws before the delete.
  HyperLinkAt(HyperLinkIndex);
  ActiveWorkSheetOrFail().HLinks().Delete(HyperLinkIndex - 1);
}
