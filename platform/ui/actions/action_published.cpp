// The published properties of actions.
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/actions/action.h"

// The table is built on the first call and shared by all TAction objects; it extends the one from
// TComponent.
const TPropertyTable& TAction::PublishedProperties() const {
  using C = TAction;
  using P = TPropertyOf<C>;
  // The defaults repeat the initial values of TCustomAction's fields, such as -1 for ImageIndex
  // and true for Enabled, so change both together. The text properties state no default.
  static const TPropertyTable table(
      TComponent::PublishedProperties(),
      {P::Text(u"Caption", &C::Caption, &C::SetCaption), P::Text(u"Category", &C::Category, &C::SetCategory),
       P::Boolean(u"Checked", &C::Checked, &C::SetChecked, {.Default = false}),
       P::Boolean(u"DisableIfNoHandler", &C::DisableIfNoHandler, &C::SetDisableIfNoHandler, {.Default = true}),
       P::Boolean(u"Enabled", &C::Enabled, &C::SetEnabled, {.Default = true}),
       P::Integer(u"GroupIndex", &C::GroupIndex, &C::SetGroupIndex, {.Default = 0}),
       P::Text(u"Hint", &C::Hint, &C::SetHint),
       P::Integer(u"ImageIndex", &C::ImageIndex, &C::SetImageIndex, {.Default = -1}),
       P::Integer(u"ShortCut", &C::ShortCut, &C::SetShortCut, {.Default = scNone}),
       P::Boolean(u"Visible", &C::Visible, &C::SetVisible, {.Default = true})});
  return table;
}
