// The published properties of panels and scroll boxes.
#include "platform/ui/components/control_properties.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/containers/scroll_box.h"

namespace {
// Position is the link to TAlignment, where taCenter comes last, after both sides. Sorting these
// names from left to right would swap two of the settings.
constexpr const char16_t* kPanelAlignmentNames[] = {u"taLeftJustify", u"taRightJustify", u"taCenter"};
// Serves BevelInner and BevelOuter alike, in the order of TPanelBevel.
constexpr const char16_t* kPanelBevelNames[] = {u"bvNone", u"bvLowered", u"bvRaised", u"bvSpace"};
// Shared by the panel and the scroll box, which differ in their default: bsNone for the panel,
// bsSingle for the scroll box. A change to this list affects both.
constexpr const char16_t* kContainerBorderStyleNames[] = {u"bsNone", u"bsSingle"};
}  // namespace

// The first call builds the static table and later calls share it, so its entries must hold for
// every panel and not just for the one that happened to ask first.
const TPropertyTable& TPanel::PublishedProperties() const {
  using C = TPanel;
  using P = TPropertyOf<C>;
  namespace cp = control_properties;
  // The defaults have to agree with a newly made panel. Color(clBtnFace) and ParentColor(false)
  // repeat what the TCustomPanel constructor sets; if one side changes alone, a value taken for
  // the default no longer matches the object.
  static const TPropertyTable table(
      ControlProperties(*this),
      {cp::Align(),
       P::Enumeration(u"Alignment", &C::Alignment, &C::SetAlignment, kPanelAlignmentNames, {.Default = taCenter}),
       cp::Anchors(),
       cp::AutoSize(false),
       P::Enumeration(u"BevelInner", &C::BevelInner, &C::SetBevelInner, kPanelBevelNames, {.Default = bvNone}),
       P::Enumeration(u"BevelOuter", &C::BevelOuter, &C::SetBevelOuter, kPanelBevelNames, {.Default = bvRaised}),
       P::Integer(u"BevelWidth", &C::BevelWidth, &C::SetBevelWidth, {.Default = 1}),
       cp::BorderWidth(),
       P::Enumeration(u"BorderStyle", &C::BorderStyle, &C::SetBorderStyle, kContainerBorderStyleNames,
                      {.Default = bsNone}),
       cp::Caption(),
       cp::Color(clBtnFace),
       cp::Ctl3D(),
       cp::DragCursor(),
       cp::DragMode(),
       cp::Enabled(),
       cp::Font(),
       cp::ParentBackground(true),
       cp::ParentColor(false),
       cp::ParentCtl3D(),
       cp::ParentFont(),
       cp::ParentShowHint(),
       cp::PopupMenu(),
       P::Boolean(u"ShowCaption", &C::ShowCaption, &C::SetShowCaption, {.Default = true}),
       cp::ShowHint(),
       cp::TabOrder(),
       cp::TabStop(false),
       cp::Visible()});
  return table;
}

// A scroll bar is a persistent object and not a control, so its table extends that of TPersistent
// and has none of the common control properties. It is reached through the HorzScrollBar and
// VertScrollBar objects of the scroll box.
const TPropertyTable& TControlScrollBar::PublishedProperties() const {
  using B = TControlScrollBar;
  using P = TPropertyOf<B>;
  // Range has a Stored test in place of a Default. The table is shared, so the test gets the bar
  // as an argument and asks that bar's own FControl each time: with AutoScroll on the range is
  // left out, with it off the range is stored. The bar must have its FControl by then.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Integer(u"Increment", &B::Increment, &B::SetIncrement, {.Default = 8}),
       P::Integer(u"Margin", &B::Margin, &B::SetMargin, {.Default = 0}),
       P::Integer(u"Position", &B::Position, &B::SetPosition, {.Default = 0}),
       // Follows the children while the control scrolls automatically.
       P::Integer(u"Range", &B::Range, &B::SetRange, {.Stored = [](B& bar) { return !bar.FControl->AutoScroll(); }}),
       P::Boolean(u"Tracking", &B::Tracking, &B::SetTracking, {.Default = false}),
       P::Boolean(u"Visible", &B::Visible, &B::SetVisible, {.Default = true})});
  return table;
}

const TPropertyTable& TScrollBox::PublishedProperties() const {
  using C = TScrollBox;
  using P = TPropertyOf<C>;
  namespace cp = control_properties;
  // The two bars are published as objects, so their own properties come from the TControlScrollBar
  // table above. Unlike the panel, the scroll box takes its parent's colour by default.
  static const TPropertyTable table(ControlProperties(*this),
                                    {P::Object(u"HorzScrollBar", &C::HorzScrollBar, &C::SetHorzScrollBar),
                                     P::Object(u"VertScrollBar", &C::VertScrollBar, &C::SetVertScrollBar),
                                     cp::Align(),
                                     cp::Anchors(),
                                     P::Boolean(u"AutoScroll", &C::AutoScroll, &C::SetAutoScroll, {.Default = true}),
                                     cp::AutoSize(false),
                                     P::Enumeration(u"BorderStyle", &C::BorderStyle, &C::SetBorderStyle,
                                                    kContainerBorderStyleNames, {.Default = bsSingle}),
                                     cp::Color(clWindow),
                                     cp::Ctl3D(),
                                     cp::DragCursor(),
                                     cp::DragMode(),
                                     cp::Enabled(),
                                     cp::Font(),
                                     cp::ParentColor(true),
                                     cp::ParentCtl3D(),
                                     cp::ParentFont(),
                                     cp::ParentShowHint(),
                                     cp::PopupMenu(),
                                     cp::ShowHint(),
                                     cp::TabOrder(),
                                     cp::TabStop(false),
                                     cp::Visible()});
  return table;
}
