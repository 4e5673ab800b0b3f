// Cell objects other than check boxes and radio buttons: balloons, rotated
// text, comments and pictures.
#include "grid/control/core/grid_control.h"
#include "grid/model/cell_graphic.h"
#include "grid/options/control_look.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/string_list.h"

namespace {

bool IsCheckKind(TCellType kind) { return kind == ctCheckBox || kind == ctDataCheckBox || kind == ctRadioButton; }

}  // namespace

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
    if (graphic->CellAngle() == 1) delete graphic->CellBitmap();
    graphic->SetCellAngle(1);
  }
  graphic->SetCellBitmap(lines.release());
  graphic->SetCellIndex(Icon);
}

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

void TRevUvarorEvur::RemoveBalloon(int32_t ACol, int32_t ARow) {
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) return;
  if (IsCheckKind(graphic->CellType()) && graphic->CellAngle() == 1) {
    delete graphic->CellBitmap();
    graphic->SetCellBitmap(nullptr);
    graphic->SetCellAngle(0);
    RepaintCell(ACol, ARow);
  } else {
    RemoveCellGraphicOfType(ACol, ARow, ctBalloon);
  }
}

void TRevUvarorEvur::SetRotated(int32_t ACol, int32_t ARow, int32_t AAngle) {
  while (AAngle < 0) AAngle += 360;
  while (AAngle > 360) AAngle -= 360;
  // A cell that already has an object keeps it and changes its kind.
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) graphic = CreateCellGraphic(ACol, ARow);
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

String TRevUvarorEvur::GetComment(int32_t ACol, int32_t ARow) {
  String comment;
  IsComment(ACol, ARow, comment);
  return comment;
}

void TRevUvarorEvur::SetComment(int32_t ACol, int32_t ARow, const String& Value) {
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) {
    AddComment(ACol, ARow, Value);
  } else if (graphic->CellType() == ctComment) {
    graphic->SetCellText(Value);
    RepaintCell(ACol, ARow);
  }
}

void TRevUvarorEvur::RemoveComment(int32_t ACol, int32_t ARow) { RemoveCellGraphicOfType(ACol, ARow, ctComment); }

TPicture* TRevUvarorEvur::CreatePicture(int32_t ACol, int32_t ARow, bool Transparent, TStretchMode StretchMode,
                                        int32_t Padding, TCellHAlign HAlign, TCellVAlign VAlign) {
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

TPicture* TRevUvarorEvur::GetPicture(int32_t ACol, int32_t ARow) {
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic || graphic->CellType() != ctPicture) return nullptr;
  return dynamic_cast<TPicture*>(graphic->CellBitmap());
}

void TRevUvarorEvur::RemovePicture(int32_t ACol, int32_t ARow) { RemoveCellGraphicOfType(ACol, ARow, ctPicture); }
