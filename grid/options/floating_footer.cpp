/*
 * Turns the footer settings into the state of the footer panel and of the grid, both reached
 * through the owner. Visible and FooterStyle act as a pair: only a visible footer with
 * fsFixedLastRow takes the grid's last row as its footer row, and both setters work that out
 * again. Without an owner the values are stored and nothing else happens. Column calculations are
 * not kept here but in the cell properties of the last row.
 */
#include "grid/options/floating_footer.h"

#include "grid/model/base_grid.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/components/control.h"

namespace {
constexpr const char16_t* kFooterStyleNames[] = {u"fsFixedLastRow", u"fsColumnPreview", u"fsCustomPreview",
                                                 u"fsCustomPaint"};
}

// Null without an owner, and possibly with one, so callers test the result before use.
TControl* TFloatingFooter::Panel() const { return FOwner ? FOwner->FooterPanel() : nullptr; }

void TFloatingFooter::Invalidate() {
  if (TControl* panel = Panel()) panel->Invalidate();
}

void TFloatingFooter::UpdateHideLastRow() {
  if (FOwner) FOwner->OptionsGrid()->SetHideLastRow(FVisible && FFooterStyle == fsFixedLastRow);
}

void TFloatingFooter::SetHeight(int32_t value) {
  FHeight = value;
  TControl* panel = Panel();
  // A height of 22 gives a panel of 21. Zero or less is stored, but the panel keeps its size.
  if (panel && value > 0) panel->SetHeight(value - 1);
}

void TFloatingFooter::SetVisible(bool value) {
  // Stored first, because UpdateHideLastRow reads the field and not the argument.
  FVisible = value;
  if (!FOwner) return;
  if (TControl* panel = Panel()) {
    // With FHeight 22 the panel gets 21 when shown and 0 when hidden; an FHeight of 0 gives 0
    // instead of -1.
    panel->SetHeight(value && FHeight > 0 ? FHeight - 1 : 0);
    panel->SetVisible(value);
  }
  FOwner->SetFixedFooters(value && FFooterStyle == fsFixedLastRow ? 1 : 0);
  UpdateHideLastRow();
  FOwner->OptionsGrid()->Invalidate();
}

void TFloatingFooter::SetFooterStyle(TFooterStyle value) {
  FFooterStyle = value;
  if (!FOwner) return;
  // A form stream reads Visible before FooterStyle: the footer row follows
  // the pair as read. A FixedFooters the stream holds comes later and stays.
  if (FOwner->OptionsGrid()->ComponentState().Contains(csLoading))
    FOwner->SetFixedFooters(FVisible && value == fsFixedLastRow ? 1 : 0);
  UpdateHideLastRow();
  FOwner->OptionsGrid()->Invalidate();
  Invalidate();
}

void TFloatingFooter::SetShowHint(bool value) {
  FShowHint = value;
  if (TControl* panel = Panel()) panel->SetShowHint(value);
}

void TFloatingFooter::SetBorderColor(TColor value) {
  if (FBorderColor == value) return;
  StoreAndRepaintPanel(FBorderColor, value);
}

TColumnCalcType TFloatingFooter::ColumnCalc(int32_t Col) const {
  if (!FOwner) return acNONE;
  TBaseGrid* grid = FOwner->OptionsGrid();
  const int32_t lastRow = grid->RowCount() - 1;
  // The test comes first so that asking for a calculation does not create properties for the cell.
  return grid->HasCellProps(Col, lastRow) ? grid->CellProperties(Col, lastRow)->CalcType() : acNONE;
}

void TFloatingFooter::SetColumnCalc(int32_t Col, TColumnCalcType Value) {
  if (!FOwner) return;
  TBaseGrid* grid = FOwner->OptionsGrid();
  const int32_t lastRow = grid->RowCount() - 1;
  grid->CellProperties(Col, lastRow)->SetCalcType(Value);
  FOwner->RecalcColumnFooter(Col, lastRow);
}

void TFloatingFooter::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TFloatingFooter*>(Source);
  if (!source) return;
  FCalculateHiddenRows = source->FCalculateHiddenRows;
  FColor = source->FColor;
  FColumn = source->FColumn;
  FCustomTemplate = source->FCustomTemplate;
  FFooterStyle = source->FFooterStyle;
  // The style must be copied before this call: the setter derives the fixed footer count and the
  // hidden last row from FFooterStyle, and would use the old style otherwise.
  SetVisible(source->FVisible);
  FShowHint = source->FShowHint;
}

const TPropertyTable& TFloatingFooter::PublishedProperties() const {
  using P = TPropertyOf<TFloatingFooter>;
  using F = TFloatingFooter;
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"Visible", &F::Visible, &F::SetVisible, {.Default = false}),
       ColorProperty<F>(u"Color", &F::Color, &F::SetColor, {.Default = clBtnFace}),
       P::Enumeration(u"FooterStyle", &F::FooterStyle, &F::SetFooterStyle, kFooterStyleNames,
                      {.Default = fsFixedLastRow}),
       P::Integer(u"Column", &F::Column, &F::SetColumn, {.Default = 0}),
       P::Text(u"CustomTemplate", &F::CustomTemplate, &F::SetCustomTemplate),
       P::Boolean(u"CalculateHiddenRows", &F::CalculateHiddenRows, &F::SetCalculateHiddenRows, {.Default = true}),
       P::Boolean(u"ShowHint", &F::ShowHint, &F::SetShowHint, {.Default = false}),
       ColorProperty<F>(u"BorderColor", &F::BorderColor, &F::SetBorderColor, {.Default = clNone})});
  return table;
}
