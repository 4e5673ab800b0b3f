#pragma once
// Menu bars of top-level windows: the bar is a line of the non-client area
// under the caption, one entry per item of the window's menu. Pressing an
// entry (WM_SYSCOMMAND SC_MOUSEMENU) or Alt with its "&" letter
// (SC_KEYMENU) opens its submenu under it; an entry without a submenu sends
// its command at once. The owner hears WM_INITMENU for the bar, WM_MENUSELECT
// for the highlighted entry and then for the items of the open submenu, and
// the choice as WM_COMMAND. Alt+Space (SC_KEYMENU with a space) opens the
// window's system menu, whose choice arrives as WM_SYSCOMMAND. Alt alone or
// F10 (SC_KEYMENU without a key) selects the bar from the keyboard.
#include "platform/graphics/device_context.h"
#include "platform/ui/windowing/window_record.h"

// For a top-level window; the client area shrinks or grows by the bar.
BOOL SetMenu(HWND window, HMENU menu);
HMENU GetMenu(HWND window);
// Draws the bar again after its items changed.
BOOL DrawMenuBar(HWND window);

// The entries of the bar in window coordinates (empty without a menu).
std::vector<TRect> MenuBarItemRects(HWND window);
// The entry under a screen point, -1 for none.
int32_t MenuBarItemAt(HWND window, TPoint screen);
// The entry whose "&" letter is key (any case), -1 for none.
int32_t MenuBarItemOfKey(HWND window, char16_t key);
// Highlights an entry and opens its submenu, or sends its command. While a
// submenu is open, the mouse moving along the bar and Left/Right move to the
// neighbouring entry and open it.
void TrackMenuBar(HWND window, int32_t item);
// Selects the bar from the keyboard (Alt alone, F10): the first entry is
// highlighted, Left/Right move along the bar, Enter or Down opens the entry,
// Escape leaves.
void SelectMenuBar(HWND window);
// Draws the bar into a window DC, in the rectangle the frame leaves for it.
void PaintMenuBar(HWND window, HDC dc, const TRect& bar);

// The system menu of a window (Restore, Move, Size, Minimize, Maximize,
// Close, with the commands SC_*), enabled as the window's style and state
// allow. Each call builds it anew; the caller destroys it.
HMENU BuildSystemMenu(HWND window);
// Shows the system menu under the window's top-left corner; a choice is sent as WM_SYSCOMMAND.
void TrackSystemMenu(HWND window);
