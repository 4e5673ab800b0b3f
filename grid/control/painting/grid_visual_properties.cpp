// How a cell's font, colours, gradient, word wrap and alignment are resolved
// before it is drawn, printed or exported: the grid's fonts and colours, the
// cell's own properties, bands, fixed cells and the header gradient, the
// colour events, the selection colours of every selection mode and the
// disabled look, in that order.
#include "grid/control/core/grid_control.h"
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
  const bool printFonts = Print && !FPrintSettings->UseDisplayFont();
  if (inFixedBand)
    AFont->Assign(printFonts ? FPrintSettings->FixedFont() : FixedFont());
  else
    AFont->Assign(printFonts ? FPrintSettings->Font() : Font());

  const int32_t rCol = Remap ? DisplToRealCol(ACol) : ACol;
  const bool realSelRow =
      (FMouseActions->DisjunctRowSelect() && FMouseActions->RowSelectPersistent()) || FUseEnabledRows;
  const int32_t selRow = realSelRow ? DisplToRealRow(ARow) : ARow;

  ABrush->SetColor(clNone);
  AColorTo = clNone;
  AMirrorColor = clNone;
  AMirrorColorTo = clNone;
  bool ownColourWins = false;

  if (const TCellProperties* props = PropsAt(rCol, ARow)) {
    ABrush->SetColor(props->BrushColor());
    if (IsTextCellType(GetCellType(ACol, ARow)) && props->BrushColor() != clNone) ownColourWins = true;
    ApplyCellFont(*props, AFont);
    WW = props->WordWrap();
    AColorTo = props->BrushColorTo();
    GD = props->GradientDirection();
  }
  if (AState.Contains(gdSelected)) GD = GradientVertical;

  if (ABrush->Color() == clNone) {
    ABrush->SetColor(Color());
    const int32_t footerStart = RowCount() - FFixedFooters;
    if (FBands->Active() && (!Print || FBands->Print()) && ACol >= fixedCols &&
        ACol < ColCount() + FNumHidden - FFixedRightCols && ARow >= fixedRows && ARow < footerStart &&
        FBands->TotalLength() > 0) {
      const bool primary = (ARow - fixedRows) % FBands->TotalLength() < FBands->PrimaryLength();
      ABrush->SetColor(primary ? FBands->PrimaryColor() : FBands->SecondaryColor());
    }
    if (inFixedBand || DisplColIndex(ACol) >= ColCount() - FFixedRightCols || ARow >= footerStart)
      ABrush->SetColor(FixedColor());
  }

  const bool isFixedCell = IsFixed(ACol, ARow) || inFixedBand;
  if (isFixedCell && !Print && !ownColourWins) {
    ABrush->SetColor(FixedColor());
    AFont->Assign(FixedFont());
    AState.Include(gdFixed);
  }
  if (isFixedCell && !ownColourWins && FLook >= glZUV) {
    ABrush->SetColor(FFixedGradientColors[fgcFrom]);
    AColorTo = FFixedGradientColors[fgcTo];
    AMirrorColor = FFixedGradientColors[fgcMirrorFrom];
    AMirrorColorTo = FFixedGradientColors[fgcMirrorTo];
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
    ABrush->SetColor(FSelectionColor);
    AColorTo = FSelectionColorTo;
    AMirrorColor = FSelectionMirrorColor;
    AMirrorColorTo = FSelectionMirrorColorTo;
    if (FSelectionTextColor != clNone) AFont->SetColor(FSelectionTextColor);
  };
  const bool selectable = !isFixedCell && ACol >= fixedCols && ARow >= fixedRows && !Print && Select && FShowSelection;
  const bool disjunctRows = FMouseActions->DisjunctRowSelect();
  const bool disjunctCols = FMouseActions->DisjunctColSelect();

  if (selectable && disjunctRows) {
    const bool rowSelected = FSelectedRows->HasValue(selRow);
    const bool selected = (rowSelected && !(FMouseIsDown && ARow == Row())) ||
                          (FMouseIsDown && !rowSelected && AState.Contains(gdSelected));
    if (selected) {
      AState = TGridDrawState{gdSelected};
      applySelection();
    } else {
      AState.Exclude(gdSelected);
    }
  }
  if (selectable && disjunctCols) {
    const bool colSelected = FSelectedCols->HasValue(ACol);
    if (((!FMouseIsDown || Col() != ACol) && colSelected) ||
        (FMouseIsDown && !colSelected && AState.Contains(gdSelected))) {
      AState = TGridDrawState{gdSelected};
      applySelection();
    }
  }
  const bool inSelection = Selection().Contains(ACol, ARow);
  if ((Select && !Print && FShowSelection && !isFixedCell && inSelection && !disjunctRows && !disjunctCols) ||
      (AState.Contains(gdSelected) && FMouseIsDown && FShowSelection)) {
    const TColor under = ABrush->Color();
    applySelection();
    if (under != Color())
      ABrush->SetColor(MixSelectionColor(FSelectionColor, under, FSelectionColorMixer, FSelectionColorMixerFactor));
    AState.Include(gdSelected);
  }
  if (FMouseActions->DisjunctCellSelect() && FShowSelection) {
    if (FSelectedCells->HasValue(int32_t((uint32_t(ARow) << 16) | (uint32_t(ACol) & 0xFFFF)))) {
      applySelection();
      AState.Include(gdSelected);
    } else if (ACol == Col() && ARow == Row()) {
      AState.Exclude(gdSelected);
      ABrush->SetColor(unselectedBrush);
      AFont->SetColor(unselectedFont);
    }
  }

  if (FUseDisabledFont) {
    const bool rowDisabled = FUseEnabledRows && selRow < FEnabledRows->Count() && FEnabledRows->Items(selRow) == 1;
    if (rowDisabled || !Enabled()) AFont->SetColor(FDisabledFontColor);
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
