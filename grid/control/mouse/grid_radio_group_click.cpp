// A click on a radio group cell chooses the option under it: options side by
// side take their caption's width and the button's room each, options one
// below the other a line each.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/cell_graphic.h"
#include "grid/options/control_look.h"
#include "platform/graphics/canvas.h"

void TRevUvarorEvur::ClickRadioGroupAt(int32_t ACol, int32_t ARow, int32_t DY, int32_t DX) {
  TCanvas* canvas = Canvas();
  canvas->Font()->Assign(GetCellFont(ACol, ARow));
  DoGetCellColor(ACol, ARow, canvas->Font(), canvas->Brush(), TGridDrawState{});
  const TPoint base = BaseCell(ACol, ARow);
  TCellGraphic* graphic = GetCellGraphic(base.x, base.y);
  if (!graphic || graphic->CellType() != ctRadio) return;
  const int32_t displCol = RealToDisplCol(base.x);
  if (!IsFixed(displCol, base.y)) MoveColRow(displCol, base.y, true, true);
  const int32_t spacing =
      Priv->FControlLook->ControlStyle() >= gridlook::csWinXP ? 16 : Priv->FControlLook->RadioSize();
  auto* options = dynamic_cast<TStrings*>(graphic->CellBitmap());
  if (!options || options->Count() == 0) return;
  int32_t chosen = -1;
  if (graphic->CellBoolean()) {
    int32_t left = 0;
    for (int32_t i = 0; i < options->Count() && chosen < 0; ++i) {
      const int32_t right = left + canvas->TextWidth(options->Strings(i)) + spacing;
      if (DX >= left && DX < right) chosen = i;
      left = right;
    }
  } else if (DY >= 0) {
    const int32_t line = std::max(spacing, canvas->TextHeight(u"gh"));
    if (DY / line < options->Count()) chosen = DY / line;
  }
  if (chosen < 0) return;
  TRevUvarorEvurSteps(*this).ChooseRadioOption(*graphic, *options, base.x, base.y, chosen);
  if (OnRadioClick) OnRadioClick(this, displCol, base.y, chosen);
}
