/*
 * Builds the property descriptions through which TControl and TWinControl settings are read and
 * written by name. Each one pairs a published name with a getter and a setter, and may add a
 * default, a list of value names or a test of whether the value is to be stored. ControlProperties
 * gives the shared base table, and the builders in control_properties make single entries that a
 * control class adds to its own table. Except for Anchors, the stored tests ask the matching
 * Parent setting, so a value taken from the parent is not written as the control's own.
 */
#include "platform/ui/components/control_properties.h"

#include "platform/graphics/color_names.h"
#include "platform/ui/components/control.h"
#include "platform/ui/components/popup_menu.h"
#include "platform/ui/components/win_control.h"

namespace {

// These arrays hold names without numbers, so a name belongs to an enum value only by its
// position: the third entry names value 2. Their order has to stay in step with the enums.
constexpr const char16_t* kControlAlignNames[] = {u"alNone",  u"alTop",    u"alBottom", u"alLeft",
                                                  u"alRight", u"alClient", u"alCustom"};
constexpr const char16_t* kControlAnchorNames[] = {u"akLeft", u"akTop", u"akRight", u"akBottom"};
constexpr const char16_t* kControlDragModeNames[] = {u"dmManual", u"dmAutomatic"};
constexpr const char16_t* kControlDragKindNames[] = {u"dkDrag", u"dkDock"};
constexpr const char16_t* kControlBiDiModeNames[] = {u"bdLeftToRight", u"bdRightToLeft", u"bdRightToLeftNoAlign",
                                                     u"bdRightToLeftReadingOnly"};

// Each entry carries its own number, so unlike in the arrays above the order has no meaning, and
// the cursor values need not start at 0 or run without gaps.
constexpr TIdentMapEntry kControlCursorNames[] = {
    {crDefault, u"crDefault"},     {crNone, u"crNone"},           {crArrow, u"crArrow"},
    {crCross, u"crCross"},         {crIBeam, u"crIBeam"},         {crSizeNESW, u"crSizeNESW"},
    {crSizeNS, u"crSizeNS"},       {crSizeNWSE, u"crSizeNWSE"},   {crSizeWE, u"crSizeWE"},
    {crUpArrow, u"crUpArrow"},     {crHourGlass, u"crHourGlass"}, {crDrag, u"crDrag"},
    {crNoDrop, u"crNoDrop"},       {crHSplit, u"crHSplit"},       {crVSplit, u"crVSplit"},
    {crMultiDrag, u"crMultiDrag"}, {crSQLWait, u"crSQLWait"},     {crNo, u"crNo"},
    {crAppStart, u"crAppStart"},   {crHelp, u"crHelp"},           {crHandPoint, u"crHandPoint"},
    {crSizeAll, u"crSizeAll"}};

// TControl's Text is not const; the builders take any callable.
String ControlTextOf(TControl& control) { return control.Text(); }
}  // namespace

// An alignment anchors a control to each parent edge it lies along: alTop gives left, top and
// right and leaves out only the bottom. alNone and alCustom take the default, left and top. The
// Anchors property compares against this result to decide whether it is stored.
TAnchors AnchorsOfAlign(TAlign align) {
  switch (align) {
    case alTop: return {akLeft, akTop, akRight};
    case alBottom: return {akLeft, akRight, akBottom};
    case alLeft: return {akLeft, akTop, akBottom};
    case alRight: return {akRight, akTop, akBottom};
    case alClient: return {akLeft, akTop, akRight, akBottom};
    default: return {akLeft, akTop};
  }
}

// The table is a function static, built on the first call and returned to later callers whatever
// control they pass. The qualified TComponent call takes the base entries from that class itself
// and not from an override in the control's class, so the shared table does not depend on which
// control happens to come first.
const TPropertyTable& ControlProperties(const TControl& control) {
  static const TPropertyTable table(
      control.TComponent::PublishedProperties(),
      {TPropertyOf<TControl>::Integer(u"Left", &TControl::Left, &TControl::SetLeft),
       TPropertyOf<TControl>::Integer(u"Top", &TControl::Top, &TControl::SetTop),
       TPropertyOf<TControl>::Integer(u"Width", &TControl::Width, &TControl::SetWidth),
       TPropertyOf<TControl>::Integer(u"Height", &TControl::Height, &TControl::SetHeight),
       TPropertyOf<TControl>::Integer(u"Cursor", &TControl::Cursor, &TControl::SetCursor,
                                      {.Default = crDefault, .Idents = kControlCursorNames}),
       TPropertyOf<TControl>::Text(u"Hint", &TControl::Hint, &TControl::SetHint)});
  return table;
}

namespace control_properties {

// defaultValue has to match the alignment the class starts with, since it tells which value can be
// left out when writing.
TPropInfo Align(TAlign defaultValue) {
  return TPropertyOf<TControl>::Enumeration(u"Align", &TControl::Align, &TControl::SetAlign, kControlAlignNames,
                                            {.Default = defaultValue});
}

// An alTop control anchored left, top and right stores nothing here; the same control anchored
// only left and top does.
TPropInfo Anchors() {
  // Written when they differ from what the alignment gives.
  return TPropertyOf<TControl>::Set(u"Anchors", &TControl::Anchors, &TControl::SetAnchors, kControlAnchorNames,
                                    {.Stored = [](TControl& c) { return c.Anchors() != AnchorsOfAlign(c.Align()); }});
}

TPropInfo AutoSize(bool defaultValue) {
  return TPropertyOf<TControl>::Boolean(u"AutoSize", &TControl::AutoSize, &TControl::SetAutoSize,
                                        {.Default = defaultValue});
}

TPropInfo BiDiMode() {
  return TPropertyOf<TControl>::Enumeration(
      u"BiDiMode", &TControl::BiDiMode, &TControl::SetBiDiMode, kControlBiDiModeNames,
      {.Default = bdLeftToRight, .Stored = [](TControl& c) { return !c.ParentBiDiMode(); }});
}

// Caption and Text read and write the same string through the same functions; a control class
// picks the name it publishes.
TPropInfo Caption() { return TPropertyOf<TControl>::Text(u"Caption", &ControlTextOf, &TControl::SetText); }

TPropInfo Color(TColor defaultValue) {
  return ColorProperty<TControl>(u"Color", &TControl::Color, &TControl::SetColor,
                                 {.Default = defaultValue, .Stored = [](TControl& c) { return !c.ParentColor(); }});
}

TPropInfo Cursor(int16_t defaultValue) {
  return TPropertyOf<TControl>::Integer(u"Cursor", &TControl::Cursor, &TControl::SetCursor,
                                        {.Default = defaultValue, .Idents = kControlCursorNames});
}

TPropInfo DragCursor() {
  return TPropertyOf<TControl>::Integer(u"DragCursor", &TControl::DragCursor, &TControl::SetDragCursor,
                                        {.Default = crDrag, .Idents = kControlCursorNames});
}

TPropInfo DragKind() {
  return TPropertyOf<TControl>::Enumeration(u"DragKind", &TControl::DragKind, &TControl::SetDragKind,
                                            kControlDragKindNames, {.Default = dkDrag});
}

TPropInfo DragMode() {
  return TPropertyOf<TControl>::Enumeration(u"DragMode", &TControl::DragMode, &TControl::SetDragMode,
                                            kControlDragModeNames, {.Default = dmManual});
}

TPropInfo Enabled() {
  return TPropertyOf<TControl>::Boolean(u"Enabled", &TControl::Enabled, &TControl::SetEnabled, {.Default = true});
}

TPropInfo Font() {
  return TPropertyOf<TControl>::Object(u"Font", &TControl::Font, &TControl::SetFont,
                                       {.Stored = [](TControl& c) { return !c.ParentFont(); }});
}

TPropInfo ParentBiDiMode() {
  return TPropertyOf<TControl>::Boolean(u"ParentBiDiMode", &TControl::ParentBiDiMode, &TControl::SetParentBiDiMode,
                                        {.Default = true});
}

TPropInfo ParentColor(bool defaultValue) {
  return TPropertyOf<TControl>::Boolean(u"ParentColor", &TControl::ParentColor, &TControl::SetParentColor,
                                        {.Default = defaultValue});
}

TPropInfo ParentFont() {
  return TPropertyOf<TControl>::Boolean(u"ParentFont", &TControl::ParentFont, &TControl::SetParentFont,
                                        {.Default = true});
}

TPropInfo ParentShowHint() {
  return TPropertyOf<TControl>::Boolean(u"ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint,
                                        {.Default = true});
}

TPropInfo PopupMenu() {
  return TPropertyOf<TControl>::Component(u"PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
}

// No default is given, since the parent's setting may be either value: a false of the control's
// own has to be stored too.
TPropInfo ShowHint() {
  return TPropertyOf<TControl>::Boolean(u"ShowHint", &TControl::ShowHint, &TControl::SetShowHint,
                                        {.Stored = [](TControl& c) { return !c.ParentShowHint(); }});
}

TPropInfo Text() { return TPropertyOf<TControl>::Text(u"Text", &ControlTextOf, &TControl::SetText); }

TPropInfo Visible() {
  return TPropertyOf<TControl>::Boolean(u"Visible", &TControl::Visible, &TControl::SetVisible, {.Default = true});
}

// The setter copies into the constraints object the control already has, so that object stays in
// place and the lambda does not keep the pointer passed in.
TPropInfo Constraints() {
  return TPropertyOf<TControl>::Object(
      u"Constraints", [](TControl& c) { return c.Constraints(); },
      [](TControl& c, TSizeConstraints* value) { c.Constraints()->Assign(value); });
}

// From here on the accessors belong to TWinControl, so these entries fit only the tables of
// windowed classes.
TPropInfo BorderWidth() {
  return TPropertyOf<TWinControl>::Integer(u"BorderWidth", &TWinControl::BorderWidth, &TWinControl::SetBorderWidth,
                                           {.Default = 0});
}

TPropInfo Ctl3D() {
  return TPropertyOf<TWinControl>::Boolean(u"Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D,
                                           {.Stored = [](TWinControl& c) { return !c.ParentCtl3D(); }});
}

// Given neither a default nor a stored test, like the bounds in ControlProperties.
TPropInfo DoubleBuffered() {
  return TPropertyOf<TWinControl>::Boolean(u"DoubleBuffered", &TWinControl::DoubleBuffered,
                                           &TWinControl::SetDoubleBuffered);
}

TPropInfo ParentBackground(bool defaultValue) {
  return TPropertyOf<TWinControl>::Boolean(u"ParentBackground", &TWinControl::ParentBackground,
                                           &TWinControl::SetParentBackground, {.Default = defaultValue});
}

TPropInfo ParentCtl3D() {
  return TPropertyOf<TWinControl>::Boolean(u"ParentCtl3D", &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D,
                                           {.Default = true});
}

TPropInfo TabOrder() {
  return TPropertyOf<TWinControl>::Integer(u"TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder,
                                           {.Default = -1});
}

TPropInfo TabStop(bool defaultValue) {
  return TPropertyOf<TWinControl>::Boolean(u"TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop,
                                           {.Default = defaultValue});
}

}  // namespace control_properties
