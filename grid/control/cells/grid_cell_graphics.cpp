// The cell graphic records of the grid: making, finding and removing them,
// and the check boxes and balloons built on them. The grid owns every record
// it made until it removes it or is freed.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_error.h"
#include "grid/model/cell_graphic.h"
#include "grid/options/control_look.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/string_list.h"

namespace {

// Any alignment other than vtaCenter and vtaBottom ends up as vaTop.
TCellVAlign CellVAlignOf(TVAlignment alignment) {
  return alignment == vtaCenter ? vaCenter : alignment == vtaBottom ? vaBottom : vaTop;
}

// The kinds that can carry a balloon besides their own content. AddBalloon and IsBalloon both ask
// here, so what one attaches the other finds.
bool IsCheckKind(TCellType kind) { return kind == ctCheckBox || kind == ctDataCheckBox || kind == ctRadioButton; }

}  // namespace

// The cell's object slot can hold something other than a graphic record; the cast then gives null,
// just as for an empty slot, and callers treat both as a cell without a graphic.
TCellGraphic* TRevUvarorEvur::GetCellGraphic(int32_t ACol, int32_t ARow) {
  return dynamic_cast<TCellGraphic*>(GraphicObjects(ACol, ARow));
}

// A cell that already has a record gets the same one back with its fields as they stand, so a
// caller must set the type and every field it relies on.
TCellGraphic* TRevUvarorEvur::CreateCellGraphic(int32_t ACol, int32_t ARow) {
  if (TCellGraphic* existing = GetCellGraphic(ACol, ARow)) return existing;
  auto graphic = std::make_unique<TCellGraphic>();
  TCellGraphic* made = graphic.get();
  // The grid's map takes ownership before the cell gets the plain pointer, which also serves as
  // the key RemoveCellGraphic erases by.
  FCellGraphics.emplace(made, std::move(graphic));
  SetGraphicObjects(ACol, ARow, made);
  return made;
}

void TRevUvarorEvur::RemoveCellGraphic(int32_t ACol, int32_t ARow) {
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) return;
  // The cell lets go of the pointer before the erase destroys the record; the other way round it
  // would briefly refer to a freed object.
  SetGraphicObjects(ACol, ARow, nullptr);
  FCellGraphics.erase(graphic);
  RepaintCell(ACol, ARow);
}

// With Data set the checked state lives in the cell's text, and GetCheckBoxState reads it from
// there; otherwise the record's boolean holds it.
void TRevUvarorEvur::AddCheckBox(int32_t ACol, int32_t ARow, bool State, bool Data) {
  if (ACol >= TotalColCount() || ARow >= RowCount()) throw EDazGridError(u"Invalid cell");
  TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
  graphic->SetCellType(Data ? ctDataCheckBox : ctCheckBox);
  graphic->SetCellBoolean(State);
  graphic->SetCellTransparent(true);
  graphic->SetCellHAlign(haBeforeText);
  graphic->SetCellVAlign(CellVAlignOf(FVAlignment));
  if (Data) {
    const String text = Cells(ACol, ARow);
    // A text that is already one of the two check texts wins over State: a cell showing
    // FCheckFalse stays unchecked even when State is true. Only other text, such as an empty
    // cell's, is replaced.
    if (text != FCheckTrue && text != FCheckFalse) SetCells(ACol, ARow, State ? FCheckTrue : FCheckFalse);
  }
  RepaintCell(ACol, ARow);
}

// The three-way state is kept in the record alone; the cell's text is neither read nor written.
void TRevUvarorEvur::AddCheckBox(int32_t ACol, int32_t ARow, TCheckBoxState State) {
  if (ACol >= TotalColCount() || ARow >= RowCount()) throw EDazGridError(u"Invalid cell");
  TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
  graphic->SetCellType(ctTriStateCheckBox);
  graphic->SetCellCheckBoxState(State);
  graphic->SetCellTransparent(true);
  graphic->SetCellHAlign(haBeforeText);
  graphic->SetCellVAlign(CellVAlignOf(FVAlignment));
  RepaintCell(ACol, ARow);
}

// Radio kinds do not count as check boxes here, although IsClickCell accepts them.
bool TRevUvarorEvur::HasCheckBox(int32_t ACol, int32_t ARow) {
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) return false;
  const TCellType kind = graphic->CellType();
  return kind == ctCheckBox || kind == ctDataCheckBox || kind == ctVirtCheckBox || kind == ctRowCheckBox ||
         kind == ctTriStateCheckBox;
}

bool TRevUvarorEvur::IsClickCell(int32_t ACol, int32_t ARow) {
  switch (GetCellType(ACol, ARow)) {
    case ctCheckBox:
    case ctDataCheckBox:
    case ctRadio:
    case ctButton:
    case ctVirtCheckBox:
    case ctRowCheckBox:
    case ctRadioButton:
    case ctTriStateCheckBox: return true;
    default: return false;
  }
}

// State is written only when the result is true, so a caller's default survives for cells without
// a readable check box.
bool TRevUvarorEvur::GetCheckBoxState(int32_t ACol, int32_t ARow, bool& State) {
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) return false;
  switch (graphic->CellType()) {
    case ctCheckBox: State = graphic->CellBoolean(); return true;
    case ctDataCheckBox:
    case ctVirtCheckBox: {
      String checkTrue;
      DoGetCheckTrue(ACol, ARow, checkTrue);
      // The comparison is exact: any text other than the checked text of this cell reads as
      // unchecked, not just the unchecked text.
      State = GridCells(ACol, ARow) == checkTrue;
      return true;
    }
    // A bool has no room for a third state, so everything but cbChecked reads as false.
    case ctTriStateCheckBox: State = graphic->CellCheckBoxState() == cbChecked; return true;
    default: return false;
  }
}

// Tri-state boxes report their full state; the other kinds go through the bool overload and can
// only give cbChecked or cbUnchecked.
bool TRevUvarorEvur::GetCheckBoxState(int32_t ACol, int32_t ARow, TCheckBoxState& State) {
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (graphic && graphic->CellType() == ctTriStateCheckBox) {
    State = graphic->CellCheckBoxState();
    return true;
  }
  bool checked = false;
  if (!GetCheckBoxState(ACol, ARow, checked)) return false;
  State = checked ? cbChecked : cbUnchecked;
  return true;
}

// Writes the state where the bool GetCheckBoxState reads it: in the record for ctCheckBox, in the
// cell's text for the data and virtual kinds. A tri-state box is refused with false, though its
// state can be read as a bool; it needs the TCheckBoxState overload.
bool TRevUvarorEvur::SetCheckBoxState(int32_t ACol, int32_t ARow, bool State) {
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) return false;
  switch (graphic->CellType()) {
    case ctCheckBox:
      graphic->SetCellBoolean(State);
      RepaintCell(ACol, ARow);
      return true;
    case ctDataCheckBox:
    case ctVirtCheckBox: {
      String text;
      State ? DoGetCheckTrue(ACol, ARow, text) : DoGetCheckFalse(ACol, ARow, text);
      SetGridCells(ACol, ARow, text);
      return true;
    }
    default: return false;
  }
}

bool TRevUvarorEvur::SetCheckBoxState(int32_t ACol, int32_t ARow, TCheckBoxState State) {
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic || graphic->CellType() != ctTriStateCheckBox) return false;
  graphic->SetCellCheckBoxState(State);
  RepaintCell(ACol, ARow);
  return true;
}

// A balloon is a list of two lines, title then text, kept in the record's bitmap field with the
// icon in its index. A check kind keeps its type and is marked by an angle of 1 instead.
void TRevUvarorEvur::AddBalloon(int32_t ACol, int32_t ARow, const String& Title, const String& Text,
                                TBalloonIcon Icon) {
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  // A record of any other kind, an existing ctBalloon included, is left as it is.
  if (graphic && !IsCheckKind(graphic->CellType())) return;
  auto lines = std::make_unique<TStringList>();
  lines->Add(Title);
  lines->Add(Text);
  if (!graphic) {
    graphic = CreateCellGraphic(ACol, ARow);
    graphic->SetCellType(ctBalloon);
  } else {
    // Angle 1 says the bitmap field holds an earlier balloon's list, which is freed before the new
    // one takes its place.
    if (graphic->CellAngle() == 1) delete graphic->CellBitmap();
    graphic->SetCellAngle(1);
  }
  graphic->SetCellBitmap(lines.release());
  graphic->SetCellIndex(Icon);
}

// Angle 1 counts only together with a check kind, because pictures keep their stretch mode and
// rotated cells their angle in the same field. The three outputs are written only on success.
bool TRevUvarorEvur::IsBalloon(int32_t ACol, int32_t ARow, String& Title, String& Text, TBalloonIcon& Icon) {
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) return false;
  const bool balloon =
      graphic->CellType() == ctBalloon || (IsCheckKind(graphic->CellType()) && graphic->CellAngle() == 1);
  auto* lines = dynamic_cast<TStringList*>(graphic->CellBitmap());
  if (!balloon || !lines || lines->Count() < 2) return false;
  Title = lines->Strings(0);
  Text = lines->Strings(1);
  Icon = static_cast<TBalloonIcon>(graphic->CellIndex());
  return true;
}

// Whole turns are added or taken off until the angle lies in 0 to 360: -90 becomes 270 and 725
// becomes 5, while 360 itself stays 360.
void TRevUvarorEvur::SetRotated(int32_t ACol, int32_t ARow, int32_t AAngle) {
  while (AAngle < 0) AAngle += 360;
  while (AAngle > 360) AAngle -= 360;
  TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
  graphic->SetCellType(ctRotated);
  graphic->SetCellAngle(AAngle);
  RepaintCell(ACol, ARow);
}

bool TRevUvarorEvur::IsRotated(int32_t ACol, int32_t ARow, int32_t& aAngle) {
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic || graphic->CellType() != ctRotated) return false;
  aAngle = graphic->CellAngle();
  return true;
}

void TRevUvarorEvur::AddComment(int32_t ACol, int32_t ARow, const String& Comment) {
  TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
  graphic->SetCellType(ctComment);
  graphic->SetCellText(Comment);
  // The index field holds the comment's colour, taken from the look at the time of the call; for
  // balloons the same field is the icon and for pictures the padding.
  graphic->SetCellIndex(static_cast<int32_t>(ControlLook()->CommentColor()));
  graphic->SetCellHAlign(haLeft);
  graphic->SetCellVAlign(vaTop);
  RepaintCell(ACol, ARow);
}

bool TRevUvarorEvur::IsComment(int32_t ACol, int32_t ARow, String& Comment) {
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic || graphic->CellType() != ctComment) return false;
  Comment = graphic->CellText();
  return true;
}

// Hands back a new, empty picture for the caller to fill. A second call for the same cell replaces
// the record, so a pointer kept from an earlier call is no longer the cell's picture.
TPicture* TRevUvarorEvur::CreatePicture(int32_t ACol, int32_t ARow, bool Transparent, TStretchMode StretchMode,
                                        int32_t Padding, TCellHAlign HAlign, TCellVAlign VAlign) {
  // The record a cell had is dropped with what it owned, so that the new
  // picture never mixes with another kind's objects.
  RemoveCellGraphic(ACol, ARow);
  TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
  auto* picture = new TPicture;
  graphic->SetCellType(ctPicture);
  graphic->SetCellBitmap(picture);
  graphic->SetCellCreated(true);
  graphic->SetCellTransparent(Transparent);
  graphic->SetCellAngle(StretchMode);
  graphic->SetCellIndex(Padding);
  graphic->SetCellHAlign(HAlign);
  graphic->SetCellVAlign(VAlign);
  RepaintCell(ACol, ARow);
  return picture;
}

// The type is checked first, since the bitmap field holds a string list for balloons.
TPicture* TRevUvarorEvur::GetPicture(int32_t ACol, int32_t ARow) {
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic || graphic->CellType() != ctPicture) return nullptr;
  return dynamic_cast<TPicture*>(graphic->CellBitmap());
}

// Going through GetPicture keeps a check box, comment or other kind of record from being removed
// by mistake.
void TRevUvarorEvur::RemovePicture(int32_t ACol, int32_t ARow) {
  if (GetPicture(ACol, ARow)) RemoveCellGraphic(ACol, ARow);
}
