/*
 * Keeps the colours, dithering and font of a tab set and reports each write through the single
 * OnChange handler. The setters store first and notify afterwards, so the handler reads the new
 * value; they don't compare it with the old one.
 */
#include "grid/workbook/tab_look.h"

#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

TTabLook::TTabLook() {
  FFont->OnChange = [this](TObject*) { Changed(); };
}

// Members are destroyed after this body, so the font is unhooked first and can't call back into a
// look that is half gone.
TTabLook::~TTabLook() { FFont->OnChange = nullptr; }

void TTabLook::Changed() {
  if (OnChange) OnChange(this);
}

void TTabLook::Assign(TPersistent* Source) {
  auto* look = dynamic_cast<TTabLook*>(Source);
  // A null source fails the cast too and goes to the base class.
  if (!look) return TPersistent::Assign(Source);
  // Each setter notifies, so a handler runs several times during one copy and sees mixed old and
  // new settings until the last.
  SetBackgroundColor(look->FBackgroundColor);
  SetDitherBackground(look->FDitherBackground);
  SetFont(look->FFont.get());
  SetSelectColor(look->FSelectColor);
  SetUnSelectColor(look->FUnSelectColor);
}

void TTabLook::SetBackgroundColor(TColor value) {
  FBackgroundColor = value;
  Changed();
}

void TTabLook::SetDitherBackground(bool value) {
  FDitherBackground = value;
  Changed();
}

void TTabLook::SetFont(TFont* value) {
  FFont->Assign(value);
  Changed();
}

void TTabLook::SetSelectColor(TColor value) {
  FSelectColor = value;
  Changed();
}

void TTabLook::SetUnSelectColor(TColor value) {
  FUnSelectColor = value;
  Changed();
}

const TPropertyTable& TTabLook::PublishedProperties() const {
  using P = TPropertyOf<TTabLook>;
  // The defaults repeat the initial values of the fields in the class; change both together.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {ColorProperty<TTabLook>(u"BackgroundColor", &TTabLook::BackgroundColor, &TTabLook::SetBackgroundColor,
                               {.Default = clBtnFace}),
       P::Boolean(u"DitherBackground", &TTabLook::DitherBackground, &TTabLook::SetDitherBackground, {.Default = 1}),
       P::Object(u"Font", &TTabLook::Font, &TTabLook::SetFont),
       ColorProperty<TTabLook>(u"SelectColor", &TTabLook::SelectColor, &TTabLook::SetSelectColor,
                               {.Default = clBtnFace}),
       ColorProperty<TTabLook>(u"UnSelectColor", &TTabLook::UnSelectColor, &TTabLook::SetUnSelectColor,
                               {.Default = clWhite})});
  return table;
}
