#include "platform/ui/components/control_properties.h"

#include "platform/graphics/color_names.h"
#include "platform/ui/components/control.h"
#include "platform/ui/components/popup_menu.h"
#include "platform/ui/components/win_control.h"

namespace {
using C = TControl;
using P = TPropertyOf<TControl>;
using W = TPropertyOf<TWinControl>;

constexpr const char16_t* kAlignNames[] = {u"alNone",  u"alTop",    u"alBottom", u"alLeft",
                                           u"alRight", u"alClient", u"alCustom"};
constexpr const char16_t* kAnchorNames[] = {u"akLeft", u"akTop", u"akRight", u"akBottom"};
constexpr const char16_t* kDragModeNames[] = {u"dmManual", u"dmAutomatic"};

constexpr TIdentMapEntry kCursorNames[] = {
    {crDefault, u"crDefault"},     {crNone, u"crNone"},           {crArrow, u"crArrow"},
    {crCross, u"crCross"},         {crIBeam, u"crIBeam"},         {crSizeNESW, u"crSizeNESW"},
    {crSizeNS, u"crSizeNS"},       {crSizeNWSE, u"crSizeNWSE"},   {crSizeWE, u"crSizeWE"},
    {crUpArrow, u"crUpArrow"},     {crHourGlass, u"crHourGlass"}, {crDrag, u"crDrag"},
    {crNoDrop, u"crNoDrop"},       {crHSplit, u"crHSplit"},       {crVSplit, u"crVSplit"},
    {crMultiDrag, u"crMultiDrag"}, {crSQLWait, u"crSQLWait"},     {crNo, u"crNo"},
    {crAppStart, u"crAppStart"},   {crHelp, u"crHelp"},           {crHandPoint, u"crHandPoint"},
    {crSizeAll, u"crSizeAll"}};

// TControl's Text is not const; the builders take any callable.
String TextOf(TControl& control) { return control.Text(); }
}  // namespace

const TPropertyTable& ControlProperties(const TControl& control) {
  static const TPropertyTable table(
      control.TComponent::PublishedProperties(),
      {P::Integer(u"Left", &C::Left, &C::SetLeft), P::Integer(u"Top", &C::Top, &C::SetTop),
       P::Integer(u"Width", &C::Width, &C::SetWidth), P::Integer(u"Height", &C::Height, &C::SetHeight),
       P::Integer(u"Cursor", &C::Cursor, &C::SetCursor, {.Default = crDefault, .Idents = kCursorNames}),
       P::Text(u"Hint", &C::Hint, &C::SetHint)});
  return table;
}

namespace control_properties {

TPropInfo Align() { return P::Enumeration(u"Align", &C::Align, &C::SetAlign, kAlignNames, {.Default = alNone}); }

TPropInfo Anchors() { return P::Set(u"Anchors", &C::Anchors, &C::SetAnchors, kAnchorNames, {.Default = 0b0011}); }

TPropInfo AutoSize(bool defaultValue) {
  return P::Boolean(u"AutoSize", &C::AutoSize, &C::SetAutoSize, {.Default = defaultValue});
}

TPropInfo Caption() { return P::Text(u"Caption", &TextOf, &C::SetText); }

TPropInfo Color(TColor defaultValue) {
  return ColorProperty<C>(u"Color", &C::Color, &C::SetColor,
                          {.Default = defaultValue, .Stored = [](C& c) { return !c.ParentColor(); }});
}

TPropInfo DragCursor() {
  return P::Integer(u"DragCursor", &C::DragCursor, &C::SetDragCursor, {.Default = crDrag, .Idents = kCursorNames});
}

TPropInfo DragMode() {
  return P::Enumeration(u"DragMode", &C::DragMode, &C::SetDragMode, kDragModeNames, {.Default = dmManual});
}

TPropInfo Enabled() { return P::Boolean(u"Enabled", &C::Enabled, &C::SetEnabled, {.Default = true}); }

TPropInfo Font() {
  return P::Object(u"Font", &C::Font, &C::SetFont, {.Stored = [](C& c) { return !c.ParentFont(); }});
}

TPropInfo ParentColor(bool defaultValue) {
  return P::Boolean(u"ParentColor", &C::ParentColor, &C::SetParentColor, {.Default = defaultValue});
}

TPropInfo ParentFont() { return P::Boolean(u"ParentFont", &C::ParentFont, &C::SetParentFont, {.Default = true}); }

TPropInfo ParentShowHint() {
  return P::Boolean(u"ParentShowHint", &C::ParentShowHint, &C::SetParentShowHint, {.Default = true});
}

TPropInfo PopupMenu() { return P::Component(u"PopupMenu", &C::PopupMenu, &C::SetPopupMenu); }

TPropInfo ShowHint() {
  return P::Boolean(u"ShowHint", &C::ShowHint, &C::SetShowHint, {.Stored = [](C& c) { return !c.ParentShowHint(); }});
}

TPropInfo Text() { return P::Text(u"Text", &TextOf, &C::SetText); }

TPropInfo Visible() { return P::Boolean(u"Visible", &C::Visible, &C::SetVisible, {.Default = true}); }

TPropInfo BorderWidth() {
  return W::Integer(u"BorderWidth", &TWinControl::BorderWidth, &TWinControl::SetBorderWidth, {.Default = 0});
}

TPropInfo DoubleBuffered() {
  return W::Boolean(u"DoubleBuffered", &TWinControl::DoubleBuffered, &TWinControl::SetDoubleBuffered);
}

TPropInfo ParentBackground(bool defaultValue) {
  return W::Boolean(u"ParentBackground", &TWinControl::ParentBackground, &TWinControl::SetParentBackground,
                    {.Default = defaultValue});
}

TPropInfo TabOrder() {
  return W::Integer(u"TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, {.Default = -1});
}

TPropInfo TabStop(bool defaultValue) {
  return W::Boolean(u"TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, {.Default = defaultValue});
}

}  // namespace control_properties
