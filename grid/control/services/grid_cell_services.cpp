// Small services of the grid: the selection test of the current cell, a cell
// click made by code as a user would make it, and a picture of a cell range
// on a floating form.
#include <algorithm>
#include <memory>
#include <utility>

#include "grid/companions/no_active_form.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/gdi_blits.h"
#include "platform/rtl/scoped_value.h"
#include "platform/ui/components/form.h"
#include "platform/ui/controls/display/image.h"

namespace {

// The alpha of the floating picture of cells.
constexpr uint8_t kSelectionFormAlpha = 192;

}  // namespace

void TRevUvarorEvur::Select() { SelectCell(Col(), Row()); }

void TRevUvarorEvur::SimulateCellClick(int32_t ACol, int32_t ARow) {
  const TRect r = CellRect(ACol, ARow);
  // Put back also when a handler of the click raises.
  const TScopedValue<bool> forced(Priv->FForceSelection, true);
  const TScopedValue<TMouseEvent> noMouseDown(OnMouseDown, TMouseEvent());
  const TScopedValue<TMouseEvent> noMouseUp(OnMouseUp, TMouseEvent());
  MouseDown(mbLeft, TShiftState{}, r.Left + 2, r.Top + 2);
  MouseUp(mbLeft, TShiftState{}, r.Left + 2, r.Top + 2);
}

TForm* TRevUvarorEvur::SelectionToForm(const TRect& ARect) {
  TBitmap whole;
  whole.SetSize(Width(), Height());
  PaintTo(whole.Canvas()->Handle(), 0, 0);
  // The first corner becomes the top-left one.
  TRect first = CellRect(ARect.Left, ARect.Top);
  TRect second = CellRect(ARect.Right, ARect.Bottom);
  if (second.Left < first.Left) std::swap(first, second);
  if (second.Bottom < first.Bottom) {
    std::swap(first.Top, second.Top);
    std::swap(first.Bottom, second.Bottom);
  }
  const int32_t width = second.Right - first.Left + 1, height = second.Bottom - first.Top + 1;
  auto part = std::make_unique<TBitmap>();
  part->SetSize(width, height);
  BitBlt(part->Canvas()->Handle(), 0, 0, width, height, whole.Canvas()->Handle(), first.Left + 1, first.Top + 1,
         SRCCOPY);
  const int32_t firstCol = std::min(ARect.Left, ARect.Right), firstRow = std::min(ARect.Top, ARect.Bottom);
  TCanvas* canvas = part->Canvas();
  canvas->Pen()->SetColor(GridFixedLineColor());
  if (firstCol == 0 && FixedCols() > 0 && Options().Contains(goFixedHorzLine)) {
    canvas->MoveTo(0, 0);
    canvas->LineTo(0, height);
  }
  if (firstRow == 0 && FixedRows() > 0 && Options().Contains(goFixedVertLine)) {
    canvas->MoveTo(0, 0);
    canvas->LineTo(width, 0);
  }
  TForm* form = MakeForm<TNoActiveForm>(this);
  form->SetBorderStyle(bsNone);
  form->SetFormStyle(fsStayOnTop);
  form->SetClientWidth(width);
  form->SetClientHeight(height);
  auto* image = new TImage(form);
  image->SetParent(form);
  image->SetAlign(alClient);
  image->Picture()->SetGraphic(part.get());
  form->SetAlphaBlend(true);
  form->SetAlphaBlendValue(kSelectionFormAlpha);
  return form;
}
