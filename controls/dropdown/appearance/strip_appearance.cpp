/*
 * Stores strip and button settings and passes changes upwards. A button's setter calls
 * ReportChange, which finds the collection's OnChange; ReportButtonChanges links that to the
 * appearance's OnButtonsChanged.
 */
#include "controls/dropdown/appearance/strip_appearance.h"

void TStripButton::ReportChange() {
  // A button in no collection, or in one that is not a TStripButtons, changes without a report.
  auto* buttons = dynamic_cast<TStripButtons*>(Collection());
  if (buttons && buttons->OnChange) buttons->OnChange(this);
}

void TStripButton::SetCaption(const String& value) {
  if (value == FCaption) return;
  FCaption = value;
  ReportChange();
}

void TStripButton::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  ReportChange();
}

void TStripButton::SetWidth(int32_t value) {
  if (value == FWidth) return;
  FWidth = value;
  ReportChange();
}

void TStripButton::AssignButton(const TStripButton& source) {
  SetCaption(source.Caption());
  SetImageIndex(source.ImageIndex());
  SetEnabled(source.Enabled());
  SetWidth(source.Width());
  SetHeight(source.Height());
}

TStripAppearance::TStripAppearance(TPersistent* owner) : FOwner(owner) {}

void TStripAppearance::SetVisible(bool value) {
  if (value == FVisible) return;
  FVisible = value;
  if (OnChange) OnChange(this);
}

void TStripAppearance::ReportButtonChanges(TStripButtons& buttons) {
  // The handler captures this, so it must not be called after the appearance is gone.
  buttons.OnChange = [this](TObject*) {
    if (OnButtonsChanged) OnButtonsChanged(this);
  };
}

void TStripAppearance::AssignStrip(const TStripAppearance& source) {
  FBorderColor = source.FBorderColor;
  FColor = source.FColor;
  FColorTo = source.FColorTo;
  FGradientDirection = source.FGradientDirection;
  FFont->Assign(source.FFont.get());
  FCaption = source.FCaption;
  FBorderWidth = source.FBorderWidth;
  FHeight = source.FHeight;
  FImageIndex = source.FImageIndex;
  // Goes through the setter so that a change fires OnChange; by then the colours, font, caption
  // and height stored above are already the new ones.
  SetVisible(source.FVisible);
  FButtonAlignment = source.FButtonAlignment;
}
