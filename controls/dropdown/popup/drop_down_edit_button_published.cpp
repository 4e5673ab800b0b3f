// The published settings of a drop-down's arrow button: the face of its inner
// speed button and the usual control settings.
#include "controls/dropdown/popup/drop_down_edit_button.h"
#include "platform/ui/components/control_properties.h"

const TPropertyTable& TDropDownEditButton::PublishedProperties() const {
  using B = TDropDownEditButton;
  using P = TPropertyOf<B>;
  namespace cp = control_properties;
  static const TPropertyTable table(
      ControlProperties(*this),
      {P::Object(u"Glyph", &B::Glyph, &B::SetGlyph),
       P::Integer(u"NumGlyphs", &B::NumGlyphs, &B::SetNumGlyphs, {.Default = 1}),
       P::Text(u"ButtonCaption", &B::ButtonCaption, &B::SetButtonCaption), cp::Align(), cp::DragCursor(),
       cp::DragMode(), cp::Enabled(), P::Component(u"FocusControl", &B::FocusControl, &B::SetFocusControl),
       cp::ParentShowHint(), cp::PopupMenu(), cp::ShowHint(), cp::TabOrder(), cp::TabStop(false), cp::Visible()});
  return table;
}
