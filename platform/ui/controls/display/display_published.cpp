// The published properties of labels, images, status bars and their panels.
#include "platform/ui/components/control_properties.h"
#include "platform/ui/controls/display/image.h"
#include "platform/ui/controls/display/label.h"
#include "platform/ui/controls/display/status_bar.h"

namespace {
// Serves the Alignment property of both TLabel and TStatusPanel, so a change here reaches both.
// Right stands before centre, unlike the layout names below, where the centre is in the middle.
constexpr const char16_t* kLabelAlignmentNames[] = {u"taLeftJustify", u"taRightJustify", u"taCenter"};
constexpr const char16_t* kLabelLayoutNames[] = {u"tlTop", u"tlCenter", u"tlBottom"};
constexpr const char16_t* kStatusPanelBevelNames[] = {u"pbNone", u"pbLowered", u"pbRaised"};
}  // namespace

// The table is a function-local static: the first label asked builds it, and every later call
// returns the same one. Nothing that differs between labels may therefore go into it, although
// ControlProperties receives *this. Properties special to the label name their getter and setter,
// while the cp helpers supply the entries it shares with other controls.
const TPropertyTable& TLabel::PublishedProperties() const {
  using C = TLabel;
  using P = TPropertyOf<C>;
  namespace cp = control_properties;
  static const TPropertyTable table(
      ControlProperties(*this),
      {cp::Align(),
       P::Enumeration(u"Alignment", &C::Alignment, &C::SetAlignment, kLabelAlignmentNames, {.Default = taLeftJustify}),
       cp::Anchors(),
       cp::AutoSize(true),
       cp::Caption(),
       cp::Color(clWindow),
       cp::DragCursor(),
       cp::DragMode(),
       cp::Enabled(),
       P::Component(u"FocusControl", &C::FocusControl, &C::SetFocusControl),
       cp::Font(),
       P::Enumeration(u"Layout", &C::Layout, &C::SetLayout, kLabelLayoutNames, {.Default = tlTop}),
       cp::ParentColor(true),
       cp::ParentFont(),
       cp::ParentShowHint(),
       cp::PopupMenu(),
       P::Boolean(u"ShowAccelChar", &C::ShowAccelChar, &C::SetShowAccelChar, {.Default = true}),
       cp::ShowHint(),
       P::Boolean(u"Transparent", &C::Transparent, &C::SetTransparent, {.Default = false}),
       cp::Visible(),
       P::Boolean(u"WordWrap", &C::WordWrap, &C::SetWordWrap, {.Default = false})});
  return table;
}

// Built once for all images, like the label's table. AutoSize is given false here and true for a
// label, so the shared helper leaves that choice to each class. Picture is an object entry,
// whereas a label's FocusControl is a component entry.
const TPropertyTable& TImage::PublishedProperties() const {
  using C = TImage;
  using P = TPropertyOf<C>;
  namespace cp = control_properties;
  static const TPropertyTable table(
      ControlProperties(*this),
      {cp::Align(), cp::Anchors(), cp::AutoSize(false),
       P::Boolean(u"Center", &C::Center, &C::SetCenter, {.Default = false}), cp::Constraints(), cp::DragCursor(),
       cp::DragMode(), cp::Enabled(), cp::ParentShowHint(), P::Object(u"Picture", &C::Picture, &C::SetPicture),
       cp::PopupMenu(), P::Boolean(u"Proportional", &C::Proportional, &C::SetProportional, {.Default = false}),
       cp::ShowHint(), P::Boolean(u"Stretch", &C::Stretch, &C::SetStretch, {.Default = false}),
       P::Boolean(u"Transparent", &C::Transparent, &C::SetTransparent, {.Default = false}), cp::Visible()});
  return table;
}

// The bar passes its own values to the shared helpers: alBottom, clBtnFace and a ParentColor of
// false. Panels is published as one object; the properties of a single panel come from the
// TStatusPanel table below.
const TPropertyTable& TStatusBar::PublishedProperties() const {
  using C = TStatusBar;
  using P = TPropertyOf<C>;
  namespace cp = control_properties;
  static const TPropertyTable table(
      ControlProperties(*this),
      {cp::Align(alBottom), cp::Anchors(), P::Boolean(u"AutoHint", &C::AutoHint, &C::SetAutoHint, {.Default = false}),
       cp::Color(clBtnFace), cp::DragCursor(), cp::DragMode(), cp::Enabled(), cp::Font(),
       P::Object(u"Panels", &C::Panels, &C::SetPanels), cp::ParentColor(false), cp::ParentFont(), cp::ParentShowHint(),
       cp::PopupMenu(), cp::ShowHint(),
       P::Boolean(u"SimplePanel", &C::SimplePanel, &C::SetSimplePanel, {.Default = false}),
       P::Text(u"SimpleText", &C::SimpleText, &C::SetSimpleText),
       P::Boolean(u"SizeGrip", &C::SizeGrip, &C::SetSizeGrip, {.Default = true}), cp::Visible()});
  return table;
}

// A panel is a collection item and not a control, so its table extends that of TCollectionItem and
// has no cp entries.
const TPropertyTable& TStatusPanel::PublishedProperties() const {
  using C = TStatusPanel;
  using P = TPropertyOf<C>;
  // The class name before PublishedProperties is essential: without it the call would enter this
  // same function again while its static table is still being built.
  static const TPropertyTable table(
      TCollectionItem::PublishedProperties(),
      {P::Enumeration(u"Alignment", &C::Alignment, &C::SetAlignment, kLabelAlignmentNames, {.Default = taLeftJustify}),
       P::Enumeration(u"Bevel", &C::Bevel, &C::SetBevel, kStatusPanelBevelNames, {.Default = pbLowered}),
       P::Text(u"Text", &C::Text, &C::SetText), P::Integer(u"Width", &C::Width, &C::SetWidth, {.Default = 50})});
  return table;
}
