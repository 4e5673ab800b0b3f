#pragma once
// The published properties that controls share. Every control publishes its
// bounds (ControlProperties); the other inherited settings (Align, Color,
// Font, ...) are published by each control class that shows them, picked
// from the builders below, with the defaults the class library declares.
#include "platform/graphics/colors.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/components/control.h"

// The anchors an alignment gives a control.
TAnchors AnchorsOfAlign(TAlign align);

// Name and Tag, then Left, Top, Width and Height (always written), Cursor
// and Hint: the table
// a control class's own table starts from (ControlProperties(*this)).
const TPropertyTable& ControlProperties(const TControl& control);

namespace control_properties {
// For a control that starts aligned.
TPropInfo Align(TAlign defaultValue = alNone);
TPropInfo Anchors();
TPropInfo AutoSize(bool defaultValue);
// Written while the control does not take its parent's mode.
TPropInfo BiDiMode();
TPropInfo Caption();
// Written while the control does not take its parent's colour.
TPropInfo Color(TColor defaultValue);
// For a control that starts with another cursor than crDefault.
TPropInfo Cursor(int16_t defaultValue);
TPropInfo DragCursor();
TPropInfo DragKind();
TPropInfo DragMode();
TPropInfo Enabled();
// Written while the control does not take its parent's font.
TPropInfo Font();
TPropInfo ParentBiDiMode();
TPropInfo ParentColor(bool defaultValue);
TPropInfo ParentFont();
TPropInfo ParentShowHint();
TPropInfo PopupMenu();
// Written while the control does not take its parent's setting.
TPropInfo ShowHint();
TPropInfo Text();
TPropInfo Visible();
// The size limits; writing copies them.
TPropInfo Constraints();
// Windowed controls.
TPropInfo BorderWidth();
// Written whenever the control does not take its parent's setting (the
// parent's may differ from the usual one).
TPropInfo Ctl3D();
TPropInfo DoubleBuffered();
TPropInfo ParentBackground(bool defaultValue);
TPropInfo ParentCtl3D();
TPropInfo TabOrder();
TPropInfo TabStop(bool defaultValue);
}  // namespace control_properties
