/*
 * Holds the colours and the font that the item panel draws with. A colour style fills one block of
 * colours from a fixed preset, after which the published setters can change them singly. Text
 * colours and the borders of the hot and selected states lie outside that block, so a change of
 * style leaves them alone.
 */
#include "controls/dropdown/itemselector/item_appearance.h"

#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

namespace {

// The presets are static, so the returned pointer stays valid. For scCustom the result is null,
// which tells SetColorStyle to keep the present colours.
const TItemPresetColors* ItemPresetFor(TSelectionColorStyle style) {
  static const TItemPresetColors office2007{0xD7FFFD, 0x58D4FC, 0x58D4FC, 0xB3F1FC, 0xF4FEFF, 0xCAF8FF,
                                            0x8DD7D3, 0xC3D9DF, 0xA6FFFB, 0x04B9F4, 0x15C1FB, 0x68E3F9};
  static const TItemPresetColors windowsVista{0xFDF8F1, 0xFCEFD5, clNone,   clNone,   0xFDFBF6, 0xFDF5E7,
                                              0xFDDE99, 0xFCEDCB, 0xFAEEDE, 0xFAE3B4, clNone,   clNone};
  static const TItemPresetColors windows7{0xFCEBDC, 0xFCDBC1, clNone,   clNone,   0xFDF4EB, 0xFDEADB,
                                          0xCEA27D, 0xE0C5AE, 0xF9D8B9, 0xFBCAA2, clNone,   clNone};
  switch (style) {
    case scOffice2007: return &office2007;
    case scWindowsVista: return &windowsVista;
    case scWindows7: return &windows7;
    case scCustom: break;
  }
  return nullptr;
}

}  // namespace

TItemAppearance::TItemAppearance(TPersistent* AOwner) : FOwner(AOwner), FFont(std::make_unique<TFont>()) {
  FFont->SetName(u"Tahoma");
  // SetColorStyle returns at once for the style already set, so this loads the preset only if
  // FColorStyle starts with another value.
  SetColorStyle(scOffice2007);
}

TItemAppearance::~TItemAppearance() = default;

void TItemAppearance::SetColorStyle(TSelectionColorStyle value) {
  if (value == FColorStyle) return;
  FColorStyle = value;
  // The preset is copied, so later changes to single colours stay within this object. Switching to
  // scCustom keeps the colours of the style before it as a starting point.
  if (const TItemPresetColors* preset = ItemPresetFor(value)) FColors = *preset;
}

// A source of another class, or null, fails the cast and is left to the base class. The owner is
// not taken over, and the font's settings are copied into this object's own font.
void TItemAppearance::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TItemAppearance*>(Source);
  if (!source) return TPersistent::Assign(Source);
  FColors = source->FColors;
  FFont->Assign(source->FFont.get());
  SetColorStyle(source->FColorStyle);
  FColorSelectedText = source->FColorSelectedText;
  FColorHotText = source->FColorHotText;
  FBorderColorHot = source->FBorderColorHot;
  FBorderColorSelected = source->FBorderColorSelected;
}

const TPropertyTable& TItemAppearance::PublishedProperties() const {
  using P = TPropertyOf<TItemAppearance>;
  using A = TItemAppearance;
  // BorderColorHot and BorderColorSelected default to clNone, the value at which the panel keeps
  // the general borders for that state. The table is built once, at the first call, and shared by
  // all instances.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {ColorProperty<A>(u"BorderColor", &A::BorderColor, &A::SetBorderColor),
       ColorProperty<A>(u"BorderColorTop", &A::BorderColorTop, &A::SetBorderColorTop),
       ColorProperty<A>(u"BorderColorBottom", &A::BorderColorBottom, &A::SetBorderColorBottom),
       ColorProperty<A>(u"BorderColorHot", &A::BorderColorHot, &A::SetBorderColorHot, {.Default = clNone}),
       ColorProperty<A>(u"BorderColorSelected", &A::BorderColorSelected, &A::SetBorderColorSelected,
                        {.Default = clNone}),
       ColorProperty<A>(u"ColorHot", &A::ColorHot, &A::SetColorHot),
       ColorProperty<A>(u"ColorHotTo", &A::ColorHotTo, &A::SetColorHotTo),
       ColorProperty<A>(u"ColorHotText", &A::ColorHotText, &A::SetColorHotText),
       ColorProperty<A>(u"ColorMirrorHot", &A::ColorMirrorHot, &A::SetColorMirrorHot),
       ColorProperty<A>(u"ColorMirrorHotTo", &A::ColorMirrorHotTo, &A::SetColorMirrorHotTo),
       ColorProperty<A>(u"ColorSelected", &A::ColorSelected, &A::SetColorSelected),
       ColorProperty<A>(u"ColorSelectedTo", &A::ColorSelectedTo, &A::SetColorSelectedTo),
       ColorProperty<A>(u"ColorMirrorSelected", &A::ColorMirrorSelected, &A::SetColorMirrorSelected),
       ColorProperty<A>(u"ColorMirrorSelectedTo", &A::ColorMirrorSelectedTo, &A::SetColorMirrorSelectedTo),
       ColorProperty<A>(u"ColorSelectedText", &A::ColorSelectedText, &A::SetColorSelectedText),
       ColorProperty<A>(u"EdgeColor", &A::EdgeColor, &A::SetEdgeColor), P::Object(u"Font", &A::Font, &A::SetFont)});
  return table;
}
