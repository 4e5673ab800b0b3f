// Colouring whole rows: the background, gradient end and font colour of every
// cell from the first normal column to the last column, hidden ones
// included. Taking a colour off (clNone) resets only that colour; a cell's
// properties go only when nothing but the neutral look is left in them, so
// check boxes, merges, fonts and read-only flags survive.
#include "grid/control/core/grid_control.h"
#include "platform/graphics/graphics_objects.h"

namespace {

// A colour the cell either does not have or has from the grid's defaults.
bool NeutralColour(TColor Value, TColor Default) { return Value == clNone || Value == Default; }

// Whether the record holds nothing but what a new record of the cell would
// start with: no objects, no merge, no editor, no flags, the default looks.
bool HoldsOnlyDefaults(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow) {
  const TCellProperties& p = *Grid.CellProperties(ACol, ARow);
  if (p.GraphicObject() || p.StoredCheckBox().Present() || p.CellObject() || p.Control() || p.CalcObject())
    return false;
  if (p.CellSpanX() != -1 || p.CellSpanY() != -1 || !p.IsBaseCell()) return false;
  if (p.ReadOnly() || p.Editor() != edNormal || p.NodeLevel() != 0 || p.CalcType() != acNONE) return false;
  if (p.BorderWidth() != 0 || p.BrushStyle() != bsSolid) return false;
  TFont font;
  TBrush brush;
  TColor colorTo = clNone, mirrorColor = clNone, mirrorColorTo = clNone;
  TAlignment ha = taLeftJustify;
  TVAlignment va = vtaTop;
  bool ww = Grid.WordWrap();
  TCellGradientDirection gd = GradientVertical;
  // The defaults of the cell as it would be without its record.
  TObject* record = Grid.GridObjects(ACol, ARow);
  Grid.SetGridObjects(ACol, ARow, nullptr);
  Grid.GetDefaultProps(ACol, ARow, &font, &brush, colorTo, mirrorColor, mirrorColorTo, ha, va, ww, gd);
  Grid.SetGridObjects(ACol, ARow, record);
  return p.Alignment() == ha && p.VAlignment() == va && p.WordWrap() == ww && p.GradientDirection() == gd &&
         p.FontName() == font.Name() && p.FontSize() == font.Size() && p.FontStyle() == font.Style() &&
         NeutralColour(p.FontColor(), font.Color()) && NeutralColour(p.BrushColor(), brush.Color()) &&
         NeutralColour(p.BrushColorTo(), colorTo);
}

// Applies Store to every cell of the row that has (or, for a colour, gets)
// properties; taking a colour off frees records left with nothing in them.
template <typename Store>
void ColourRow(TRevUvarorEvur& Grid, int32_t ARow, TColor Value, Store store) {
  if (ARow < 0 || ARow >= Grid.RowCount()) return;
  for (int32_t c = Grid.FixedCols(); c < Grid.AllColCount(); ++c) {
    if (Value == clNone) {
      if (!Grid.HasCellProps(c, ARow)) continue;
      store(*Grid.CellProperties(c, ARow));
      if (HoldsOnlyDefaults(Grid, c, ARow)) Grid.FreeCellProps(c, ARow);
    } else {
      store(*Grid.CellProperties(c, ARow));
    }
  }
  Grid.RepaintRow(ARow);
}

}  // namespace

void TRevUvarorEvur::SetRowColor(int32_t ARow, TColor Value) {
  ColourRow(*this, ARow, Value, [Value](TCellProperties& p) { p.SetBrushColor(Value); });
}

void TRevUvarorEvur::SetRowColorTo(int32_t ARow, TColor Value) {
  ColourRow(*this, ARow, Value, [Value](TCellProperties& p) { p.SetBrushColorTo(Value); });
}

void TRevUvarorEvur::SetRowFontColor(int32_t ARow, TColor Value) {
  ColourRow(*this, ARow, Value, [Value](TCellProperties& p) { p.SetFontColor(Value); });
}
