#pragma once
// The non-client frame of the classic look: its size by style (borders,
// caption, client edge, scroll bars), hit testing and drawing.
#include "platform/ui/windowing/window_record.h"

// The client rectangle inside a window rectangle (same coordinates).
TRect ClientRectForStyle(const WindowRecord& w, const TRect& windowRect);
// The menu bar's line under the caption, in window coordinates (empty when
// the window has no menu).
TRect MenuBarRect(const WindowRecord& w);
// The caption buttons in window coordinates (empty when the style has none):
// close, maximize (or restore) and minimize from the right.
TRect CaptionButtonRect(const WindowRecord& w, LRESULT hit);
// Hit-test code of a screen point.
LRESULT NonClientHitTest(const WindowRecord& w, TPoint screen);
// Whether the caption shows active: a top-level window's while it is active;
// a captioned child window's (a frame's child window) while its top-level
// window is active and it is the front one of its captioned siblings.
bool CaptionDrawnActive(const WindowRecord& w);
// Redraws the frames of w's visible captioned siblings, one of which may
// have stopped being the front one.
void RedrawSiblingCaptions(const WindowRecord& w);
// Draws frame, caption and scroll bars (active: caption colours of the active window).
void PaintNonClient(HWND window, bool active);
