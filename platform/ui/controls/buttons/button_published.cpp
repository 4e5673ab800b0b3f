// The published properties of push buttons.
#include "platform/ui/components/control_properties.h"
#include "platform/ui/controls/buttons/button.h"

namespace {
constexpr TIdentMapEntry kButtonModalResultNames[] = {
    {mrNone, u"mrNone"},     {mrOk, u"mrOk"},   {mrCancel, u"mrCancel"}, {mrAbort, u"mrAbort"}, {mrRetry, u"mrRetry"},
    {mrIgnore, u"mrIgnore"}, {mrYes, u"mrYes"}, {mrNo, u"mrNo"},         {mrAll, u"mrAll"}};
}  // namespace

const TPropertyTable& TButton::PublishedProperties() const {
  using C = TButton;
  using P = TPropertyOf<C>;
  namespace cp = control_properties;
  static const TPropertyTable table(
      ControlProperties(*this),
      {cp::Align(), cp::Anchors(), P::Boolean(u"Cancel", &C::Cancel, &C::SetCancel, {.Default = false}), cp::Caption(),
       P::Boolean(u"Default", &C::Default, &C::SetDefault, {.Default = false}), cp::DragCursor(), cp::DragMode(),
       cp::Enabled(), cp::Font(),
       P::Integer(u"ModalResult", &C::ModalResult, &C::SetModalResult,
                  {.Default = mrNone, .Idents = kButtonModalResultNames}),
       cp::ParentFont(), cp::ParentShowHint(), cp::PopupMenu(), cp::ShowHint(), cp::TabOrder(), cp::TabStop(true),
       cp::Visible()});
  return table;
}
