// Cell objects that annotate a cell: balloons, rotated text and comments.
#include "grid/control/cellobjects/cell_graphic_setup.h"
#include "grid/options/control_look.h"
#include "platform/rtl/string_list.h"

namespace {

// The kinds that can carry a balloon besides their own state. Their records do not need the angle
// slot, so an angle of 1 marks that the bitmap slot holds balloon lines.
bool IsCheckKind(TCellType kind) { return kind == ctCheckBox || kind == ctDataCheckBox || kind == ctRadioButton; }

}  // namespace

// A balloon is either an object of its own or rides on a check box or radio button. A cell with
// any other object is left unchanged, and that includes one that already has a plain balloon: it
// must be removed before a new one can be added.
void TRevUvarorEvur::AddBalloon(int32_t ACol, int32_t ARow, const String& Title, const String& Text,
                                TBalloonIcon Icon) {
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (graphic && !IsCheckKind(graphic->CellType())) return;
  auto lines = std::make_unique<TStringList>();
  lines->Add(Title);
  lines->Add(Text);
  if (!graphic) {
    graphic = CreateCellGraphic(ACol, ARow);
    graphic->SetCellType(ctBalloon);
  } else {
    // An angle of 1 means the slot holds the lines of an earlier balloon, which would leak if just
    // overwritten.
    if (graphic->CellAngle() == 1) delete graphic->CellBitmap();
    graphic->SetCellAngle(1);
  }
  // From here on the record holds the lines; until then the unique_ptr frees them if creating the
  // record throws.
  graphic->SetCellBitmap(lines.release());
  graphic->SetCellIndex(Icon);
}

bool TRevUvarorEvur::HasBalloon(int32_t ACol, int32_t ARow) { return CellKindIn(ACol, ARow, {ctBalloon}); }

// Title, Text and Icon are written only when the result is true. HasBalloon looks at the kind
// alone, so a check box with a balloon is found here but not there.
bool TRevUvarorEvur::IsBalloon(int32_t ACol, int32_t ARow, String& Title, String& Text, TBalloonIcon& Icon) {
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) return false;
  const bool balloon =
      graphic->CellType() == ctBalloon || (IsCheckKind(graphic->CellType()) && graphic->CellAngle() == 1);
  auto* lines = dynamic_cast<TStringList*>(graphic->CellBitmap());
  // Both lines must be there before they are read; a slot that is empty or holds another class
  // ends here too.
  if (!balloon || !lines || lines->Count() < 2) return false;
  Title = lines->Strings(0);
  Text = lines->Strings(1);
  Icon = static_cast<TBalloonIcon>(graphic->CellIndex());
  return true;
}

// On a check box or radio button only the balloon goes and the box stays. A plain balloon is
// removed with its whole record.
void TRevUvarorEvur::RemoveBalloon(int32_t ACol, int32_t ARow) {
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) return;
  if (IsCheckKind(graphic->CellType()) && graphic->CellAngle() == 1) {
    delete graphic->CellBitmap();
    // The pointer and the mark are cleared together, so that nothing frees the lines again and
    // IsBalloon no longer finds them.
    graphic->SetCellBitmap(nullptr);
    graphic->SetCellAngle(0);
    RepaintCell(RealToDisplCol(ACol), ARow);
  } else {
    RemoveCellGraphicOfType(ACol, ARow, ctBalloon);
  }
}

void TRevUvarorEvur::SetRotated(int32_t ACol, int32_t ARow, int32_t AAngle) {
  // Whole turns off, as adding or subtracting 360 until it fits would.
  if (AAngle < 0) {
    // The remainder keeps its sign in C++: -450 gives -90, and the next step makes it 270. For
    // -360 the remainder is 0 and stays 0.
    AAngle %= 360;
    if (AAngle < 0) AAngle += 360;
  } else if (AAngle > 360) {
    AAngle %= 360;
    // Taking 360 off 720 stops at 360, which is no longer above the limit, so the result is 360
    // and not 0.
    if (AAngle == 0) AAngle = 360;
  }
  // A cell that already has an object keeps it and changes its kind; what
  // the old kind owned is freed first, as a rotated record frees nothing.
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (graphic)
    graphic->FreeOwnedObjects();
  else
    graphic = CreateCellGraphic(ACol, ARow);
  graphic->SetCellType(ctRotated);
  graphic->SetCellAngle(AAngle);
  RepaintCell(RealToDisplCol(ACol), ARow);
}

// Gives the angle as SetRotated stored it, so one set as -90 reads back as 270. Without rotated
// text aAngle is left untouched.
bool TRevUvarorEvur::IsRotated(int32_t ACol, int32_t ARow, int32_t& aAngle) {
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic || graphic->CellType() != ctRotated) return false;
  aAngle = graphic->CellAngle();
  return true;
}

void TRevUvarorEvur::AddRotated(int32_t ACol, int32_t ARow, int32_t AAngle, const String& s) {
  SetCells(ACol, ARow, s);
  CreateCellGraphic(ACol, ARow);
  SetRotated(ACol, ARow, AAngle);
}

void TRevUvarorEvur::RemoveRotated(int32_t ACol, int32_t ARow) { RemoveCellGraphicOfType(ACol, ARow, ctRotated); }

// The default colour is read now and stored as a value, so changing it later does not affect
// comments already made.
void TRevUvarorEvur::AddComment(int32_t ACol, int32_t ARow, const String& Comment) {
  AddColorComment(ACol, ARow, Comment, ControlLook()->CommentColor());
}

void TRevUvarorEvur::AddColorComment(int32_t ACol, int32_t ARow, const String& Comment, TColor Color) {
  TCellGraphic* graphic = CreateKindGraphic(*this, ACol, ARow, ctComment);
  graphic->SetCellText(Comment);
  graphic->SetCellIndex(static_cast<int32_t>(Color));
  RepaintCell(RealToDisplCol(ACol), ARow);
}

bool TRevUvarorEvur::IsComment(int32_t ACol, int32_t ARow, String& Comment) {
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic || graphic->CellType() != ctComment) return false;
  Comment = graphic->CellText();
  return true;
}

// An empty result can also be a comment with empty text; IsComment tells the two apart.
String TRevUvarorEvur::GetComment(int32_t ACol, int32_t ARow) {
  String comment;
  IsComment(ACol, ARow, comment);
  return comment;
}

// A new comment gets the default colour, while an existing one changes its text and keeps its
// colour. A cell with another kind of object is left as it is.
void TRevUvarorEvur::SetComment(int32_t ACol, int32_t ARow, const String& Value) {
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) {
    AddComment(ACol, ARow, Value);
  } else if (graphic->CellType() == ctComment) {
    graphic->SetCellText(Value);
    RepaintCell(RealToDisplCol(ACol), ARow);
  }
}

void TRevUvarorEvur::RemoveComment(int32_t ACol, int32_t ARow) { RemoveCellGraphicOfType(ACol, ARow, ctComment); }
