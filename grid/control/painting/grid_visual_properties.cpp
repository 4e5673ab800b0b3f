// How a cell's font, colours, gradient, word wrap and alignment are resolved
// before it is drawn, printed or exported: the grid's fonts and colours, the
// cell's own properties, bands, fixed cells and the header gradient, the
// colour events, the selection colours of every selection mode and the
// disabled look, in that order.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/painting/selection_colors.h"
#include "grid/model/cell_properties.h"
#include "grid/model/int_list.h"
#include "grid/options/bands.h"
#include "grid/options/mouse_actions.h"
#include "grid/settings/print_settings.h"

namespace {

// A cell drawn as text: its own brush colour wins over the fixed colours.
bool IsTextCellType(TCellType kind) { return kind == ctNone || kind == ctRotated || kind == ctEmpty; }

void ApplyCellFont(const TCellProperties& props, TFont* AFont) {
  if (props.FontColor() != clNone) AFont->SetColor(props.FontColor());
  if (!props.FontStyle().Empty()) AFont->SetStyle(props.FontStyle());
  if (props.FontSize() != 0) AFont->SetSize(props.FontSize());
  if (!props.FontName().empty()) AFont->SetName(props.FontName());
}

}  // namespace

void TRevUvarorEvur::GetVisualProperties(int32_t ACol, int32_t ARow, TGridDrawState& AState, bool Print, bool Select,
                                         bool Remap, TBrush* ABrush, TColor& AColorTo, TColor& AMirrorColor,
                                         TColor& AMirrorColorTo, TFont* AFont, TAlignment& HA, TVAlignment& VA,
                                         bool& WW, TCellGradientDirection& GD) {
  const int32_t fixedCols = FixedCols(), fixedRows = FixedRows();
  const bool inFixedBand = ACol < fixedCols || ARow < fixedRows;
  const bool printFonts = Print && !Priv->FPrintSettings->UseDisplayFont();
  if (inFixedBand)
    AFont->Assign(printFonts ? Priv->FPrintSettings->FixedFont() : FixedFont());
  else
    AFont->Assign(printFonts ? Priv->FPrintSettings->Font() : Font());

  const int32_t rCol = Remap ? DisplToRealCol(ACol) : ACol;
  // Where the cell shows: a caller that does not remap (printing, the
  // exports) names it by its real column.
  const int32_t shownCol = Remap ? ACol : DisplColIndex(ACol);
  const bool realSelRow =
      (Priv->FMouseActions->DisjunctRowSelect() && Priv->FMouseActions->RowSelectByRealRow()) || Priv->FUseEnabledRows;
  const int32_t selRow = realSelRow ? DisplToRealRow(ARow) : ARow;

  ABrush->SetColor(clNone);
  AColorTo = clNone;
  AMirrorColor = clNone;
  AMirrorColorTo = clNone;
  bool ownColourWins = false;

  if (const TCellProperties* props = PropsAt(rCol, ARow)) {
    ABrush->SetColor(props->BrushColor());
    // The kind is read at the real column, as the properties are: beside a
    // hidden column the displayed index would name another cell.
    if (IsTextCellType(GetCellType(rCol, ARow)) && props->BrushColor() != clNone) ownColourWins = true;
    ApplyCellFont(*props, AFont);
    WW = props->WordWrap();
    AColorTo = props->BrushColorTo();
    GD = props->GradientDirection();
  }
  if (AState.Contains(gdSelected)) GD = GradientVertical;

  if (ABrush->Color() == clNone) {
    ABrush->SetColor(Color());
    const int32_t footerStart = RowCount() - Priv->FFixedFooters;
    if (Priv->FBands->Active() && (!Print || Priv->FBands->Print()) && ACol >= fixedCols &&
        ACol < ColCount() + Priv->FNumHidden - Priv->FFixedRightCols && ARow >= fixedRows && ARow < footerStart &&
        Priv->FBands->TotalLength() > 0) {
      const bool primary = (ARow - fixedRows) % Priv->FBands->TotalLength() < Priv->FBands->PrimaryLength();
      // A band without a colour leaves its rows the grid's colour.
      if (const TColor band = primary ? Priv->FBands->PrimaryColor() : Priv->FBands->SecondaryColor(); band != clNone)
        ABrush->SetColor(band);
    }
    if (inFixedBand || shownCol >= ColCount() - Priv->FFixedRightCols || ARow >= footerStart)
      ABrush->SetColor(FixedColor());
  }

  const bool isFixedCell = IsFixed(shownCol, ARow) || inFixedBand;
  if (isFixedCell && !Print && !ownColourWins) {
    ABrush->SetColor(FixedColor());
    AFont->Assign(FixedFont());
    AState.Include(gdFixed);
  }
  if (isFixedCell && !ownColourWins && Priv->FLook >= glZUV) {
    ABrush->SetColor(Priv->FFixedGradientColors[fgcFrom]);
    AColorTo = Priv->FFixedGradientColors[fgcTo];
    AMirrorColor = Priv->FFixedGradientColors[fgcMirrorFrom];
    AMirrorColorTo = Priv->FFixedGradientColors[fgcMirrorTo];
  }

  if (Print)
    DoGetCellPrintColor(rCol, ARow, AState, ABrush, AFont);
  else
    DoGetCellColor(rCol, ARow, AFont, ABrush, AState);
  if (OnGetCellGradient) {
    TColor from = ABrush->Color();
    OnGetCellGradient(this, ARow, rCol, from, AColorTo, AMirrorColor, AMirrorColorTo, GD);
    ABrush->SetColor(from);
  }
  const TColor unselectedBrush = ABrush->Color();
  const TColor unselectedFont = AFont->Color();

  const auto applySelection = [&] {
    // Without a selection colour the cell keeps its own (the unfocused ones
    // are painted on the highlight colour later).
    if (Priv->FSelectionColor != clNone) ABrush->SetColor(Priv->FSelectionColor);
    AColorTo = Priv->FSelectionColorTo;
    AMirrorColor = Priv->FSelectionMirrorColor;
    AMirrorColorTo = Priv->FSelectionMirrorColorTo;
    if (Priv->FSelectionTextColor != clNone) AFont->SetColor(Priv->FSelectionTextColor);
  };
  const bool selectable =
      !isFixedCell && ACol >= fixedCols && ARow >= fixedRows && !Print && Select && Priv->FShowSelection;
  const bool disjunctRows = Priv->FMouseActions->DisjunctRowSelect();
  const bool disjunctCols = Priv->FMouseActions->DisjunctColSelect();

  if (selectable && disjunctRows) {
    const bool rowSelected = Priv->FSelectedRows->HasValue(selRow);
    const bool selected = (rowSelected && !(Priv->FMouseIsDown && ARow == Row())) ||
                          (Priv->FMouseIsDown && !rowSelected && AState.Contains(gdSelected));
    if (selected) {
      AState = TGridDrawState{gdSelected};
      applySelection();
    } else {
      AState.Exclude(gdSelected);
    }
  }
  if (selectable && disjunctCols) {
    const bool colSelected = Priv->FSelectedCols->HasValue(ACol);
    if (((!Priv->FMouseIsDown || Col() != ACol) && colSelected) ||
        (Priv->FMouseIsDown && !colSelected && AState.Contains(gdSelected))) {
      AState = TGridDrawState{gdSelected};
      applySelection();
    }
  }
  // Under disjunct cell selection the list of selected cells decides, not the range.
  // The selection is asked only where it is painted, on screen, whose cells
  // come by display column: printing and the exports ask by real column.
  if ((Select && !Print && Priv->FShowSelection && !isFixedCell && !disjunctRows && !disjunctCols &&
       IsSelected(ACol, ARow)) ||
      (AState.Contains(gdSelected) && Priv->FMouseIsDown && Priv->FShowSelection)) {
    const TColor under = ABrush->Color();
    applySelection();
    if (under != Color() && Priv->FSelectionColor != clNone)
      ABrush->SetColor(MixSelectionColor(Priv->FSelectionColor, under, Priv->FSelectionColorMixer,
                                         Priv->FSelectionColorMixerFactor));
    AState.Include(gdSelected);
  }
  if (Priv->FMouseActions->DisjunctCellSelect() && Priv->FShowSelection) {
    // The list holds shown cells.
    if (Priv->FSelectedCells->HasValue(int32_t((uint32_t(ARow) << 16) | (uint32_t(shownCol) & 0xFFFF)))) {
      applySelection();
      AState.Include(gdSelected);
    } else if (shownCol == Col() && ARow == Row()) {
      AState.Exclude(gdSelected);
      ABrush->SetColor(unselectedBrush);
      AFont->SetColor(unselectedFont);
    }
  }

  if (Priv->FUseDisabledFont) {
    const bool rowDisabled =
        Priv->FUseEnabledRows && selRow < Priv->FEnabledRows->Count() && Priv->FEnabledRows->Items(selRow) == 1;
    if (rowDisabled || !Enabled()) AFont->SetColor(Priv->FDisabledFontColor);
  }
  DoGetWordWrap(rCol, ARow, WW);
  ResolveCellAlignment(rCol, ARow, HA, VA);
}

void TRevUvarorEvur::GetFontProperties(int32_t ACol, int32_t RCol, int32_t ARow, TGridDrawState& AState, TFont* AFont,
                                       TBrush* ABrush, bool /*Remap*/) {
  AFont->Assign(IsFixed(ACol, ARow) || ACol < FixedCols() || ARow < FixedRows() ? FixedFont() : Font());
  if (const TCellProperties* props = PropsAt(RCol, ARow)) ApplyCellFont(*props, AFont);
  DoGetCellColor(RCol, ARow, AFont, ABrush, AState);
}
