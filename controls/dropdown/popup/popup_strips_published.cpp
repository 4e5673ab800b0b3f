// The published settings of the popup's header and footer strips: the look
// (a copy taken from the drop-down), the image list, the buttons of the
// attached drop-down (never written) and the usual control settings.
#include "controls/dropdown/popup/popup_strips.h"
#include "platform/ui/components/control_properties.h"
#include "platform/ui/components/ime_and_bevel.h"

namespace {

// The control settings both strips publish after their own.
TPropertyTable WithStripControlProperties(const TPropertyTable& base) {
  namespace cp = control_properties;
  // The result is a new table made of base plus these entries; base itself is left unchanged.
  return TPropertyTable(base, {cp::Align(),
                               cp::Anchors(),
                               BevelEdgesProperty<TDazPopupStrip>(),
                               BevelInnerProperty<TDazPopupStrip>(),
                               BevelOuterProperty<TDazPopupStrip>(),
                               BevelKindProperty<TDazPopupStrip>(),
                               cp::BiDiMode(),
                               cp::BorderWidth(),
                               cp::Constraints(),
                               cp::Ctl3D(),
                               cp::DragCursor(),
                               cp::DragKind(),
                               cp::DragMode(),
                               cp::Enabled(),
                               cp::ParentBiDiMode(),
                               cp::ParentCtl3D(),
                               cp::ParentShowHint(),
                               cp::PopupMenu(),
                               cp::ShowHint(),
                               cp::TabOrder(),
                               cp::TabStop(false),
                               cp::Visible()});
}

// Declared on the common base class so that both tables share one entry. Writing goes through
// SetImages, which keeps the free notification in step and repaints the strip.
TPropInfo StripImages() {
  return TPropertyOf<TDazPopupStrip>::Component(u"Images", &TDazPopupStrip::Images, &TDazPopupStrip::SetImages);
}

}  // namespace

const TPropertyTable& TDazHeader::PublishedProperties() const {
  using H = TDazHeader;
  using P = TPropertyOf<H>;
  // Built on the first call and shared by later calls from other headers, so nothing that differs
  // between instances may go in. Appearance is written through Assign, which keeps the object and
  // thus the pointer bound by BindAppearance. Buttons has a getter alone, and it yields null while
  // no drop-down is attached.
  static const TPropertyTable table = WithStripControlProperties(
      TPropertyTable(ControlProperties(*this), {P::Object(u"Appearance", &H::Appearance, &H::SetAppearance),
                                                StripImages(), P::Object(u"Buttons", &H::Buttons)}));
  return table;
}

const TPropertyTable& TDazFooter::PublishedProperties() const {
  using F = TDazFooter;
  using P = TPropertyOf<F>;
  // A table separate from the header's, because the getters are members of TDazFooter and the
  // appearance and button classes differ. An entry meant for both strips belongs in
  // WithStripControlProperties.
  static const TPropertyTable table = WithStripControlProperties(
      TPropertyTable(ControlProperties(*this), {P::Object(u"Appearance", &F::Appearance, &F::SetAppearance),
                                                StripImages(), P::Object(u"Buttons", &F::Buttons)}));
  return table;
}
