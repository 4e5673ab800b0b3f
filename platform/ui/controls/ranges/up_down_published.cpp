// The published properties of up-down buttons.
#include "platform/ui/components/control_properties.h"
#include "platform/ui/controls/ranges/up_down.h"

namespace {
// Same order as the enumerators of TUDAlignButton, udLeft being 0 and udRight 1, so an entry's
// index equals the enumerator's value; change the two together.
constexpr const char16_t* kUpDownAlignButtonNames[] = {u"udLeft", u"udRight"};
// Likewise in step with TUDOrientation: index 0 is udHorizontal, index 1 udVertical.
constexpr const char16_t* kUpDownOrientationNames[] = {u"udHorizontal", u"udVertical"};
}  // namespace

// The table is a function-local static, built on the first call and then shared by later ones. The
// Default values repeat the field initialisers of the class (for example Max 100, Increment 1,
// Wrap false), so a changed initialiser has to be changed here too.
const TPropertyTable& TUpDown::PublishedProperties() const {
  using C = TUpDown;
  using P = TPropertyOf<C>;
  namespace cp = control_properties;
  // Min and Max before Position, which they bound; the associate takes the
  // position when the whole form has been read.
  static const TPropertyTable table(
      ControlProperties(*this),
      {P::Enumeration(u"AlignButton", &C::AlignButton, &C::SetAlignButton, kUpDownAlignButtonNames,
                      {.Default = udRight}),
       cp::Anchors(), P::Component(u"Associate", &C::Associate, &C::SetAssociate),
       P::Boolean(u"ArrowKeys", &C::ArrowKeys, &C::SetArrowKeys, {.Default = true}), cp::Enabled(),
       P::Integer(u"Min", &C::Min, &C::SetMin, {.Default = 0}),
       P::Integer(u"Max", &C::Max, &C::SetMax, {.Default = 100}),
       P::Integer(u"Increment", &C::Increment, &C::SetIncrement, {.Default = 1}),
       P::Enumeration(u"Orientation", &C::Orientation, &C::SetOrientation, kUpDownOrientationNames,
                      {.Default = udVertical}),
       cp::ParentShowHint(), cp::PopupMenu(), P::Integer(u"Position", &C::Position, &C::SetPosition, {.Default = 0}),
       cp::ShowHint(), cp::TabOrder(), cp::TabStop(false),
       P::Boolean(u"Thousands", &C::Thousands, &C::SetThousands, {.Default = true}), cp::Visible(),
       P::Boolean(u"Wrap", &C::Wrap, &C::SetWrap, {.Default = false})});
  return table;
}
