// The alignment a cell is drawn with.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/cell_properties.h"
#include "grid/model/wide_text.h"
#include "platform/rtl/string_utils.h"
#include "rendering/text/number_kinds.h"

void TRevUvarorEvur::ResolveCellAlignment(int32_t ACol, int32_t ARow, TAlignment& HAlign, TVAlignment& VAlign) {
  HAlign = Priv->FDefaultAlignment;
  VAlign = Priv->FVAlignment;
  bool formula = false;
  if (Priv->FAutoNumAlign) {
    String text = Cells(ACol, ARow);
    formula = !text.empty() && text[0] == u'=';
    // A formula aligns by the value it gives; so does a packed wide formula,
    // which keeps the cell's own alignment.
    const bool packedFormula = IsPackedWideText(text) && text.size() > 3 && text[3] == u'=';
    if (formula || packedFormula) text = EvaluateCell(ACol, ARow);
    const int32_t kind = DetectNumberKind(Trim(text));
    if (kind == nkInteger || kind == nkFloat || kind == nkExponent) HAlign = taRightJustify;
  }
  if (!formula)
    if (const TCellProperties* props = PropsAt(ACol, ARow)) HAlign = props->Alignment();
  DoGetAlignment(ACol, ARow, HAlign, VAlign);
}
