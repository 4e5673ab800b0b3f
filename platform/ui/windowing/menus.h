#pragma once
// Popup menus: menu handles with items, and TrackPopupMenu, which shows the
// menu as a topmost window and runs a loop until an item is chosen (mouse
// release on it, Enter, its "&" letter) or the menu is dismissed (Escape, a
// press outside). An MF_POPUP item holds a submenu (its id is the submenu's
// handle) that cascades beside it when the mouse rests on it for the
// profile's menu show delay, when it is clicked, or on Right arrow and Enter;
// Left arrow and Escape close the deepest submenu. The choice comes back
// (TPM_RETURNCMD) or arrives later as WM_COMMAND to the owner window. While
// the menu is open the owner hears of each highlighted item by WM_MENUSELECT
// (an opener by position with MF_POPUP, others by id, with MF_HILITE and the
// item's state) and of the menu closing by flags 0xFFFF and no menu.
#include <functional>

#include "platform/rtl/strings.h"
#include "platform/ui/windowing/win_types.h"

enum : UINT {
  MF_STRING = 0x0, MF_ENABLED = 0x0, MF_UNCHECKED = 0x0, MF_BYCOMMAND = 0x0, MF_GRAYED = 0x1,
  MF_DISABLED = 0x2, MF_CHECKED = 0x8, MF_HILITE = 0x80, MF_POPUP = 0x10, MF_DEFAULT = 0x1000, MF_BYPOSITION = 0x400,
  MF_SEPARATOR = 0x800
};
enum : UINT {
  TPM_LEFTALIGN = 0x0, TPM_TOPALIGN = 0x0, TPM_RIGHTBUTTON = 0x2, TPM_CENTERALIGN = 0x4, TPM_RIGHTALIGN = 0x8,
  TPM_VCENTERALIGN = 0x10, TPM_BOTTOMALIGN = 0x20, TPM_NONOTIFY = 0x80, TPM_RETURNCMD = 0x100
};
inline constexpr UINT kMenuStateError = 0xFFFFFFFFu;

HMENU CreatePopupMenu();
// Destroys the menu and its submenus.
BOOL DestroyMenu(HMENU menu);
// The submenu of an MF_POPUP item, 0 for any other item.
HMENU GetSubMenu(HMENU menu, int32_t position);
BOOL AppendMenu(HMENU menu, UINT flags, uintptr_t id, const String& text);
int32_t GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int32_t position);
// The flags of an item (MF_CHECKED, MF_GRAYED, ...); kMenuStateError when there is none.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Answer the previous state; kMenuStateError when there is no such item.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
String GetMenuString(HMENU menu, UINT item, UINT flags);

BOOL TrackPopupMenu(HMENU menu, UINT flags, int32_t x, int32_t y, int32_t reserved, HWND owner, const TRect* rect);
// The window of the popup menu shown now, or nullptr.
HWND PopupMenuWindow();
// The window of an open level: 0 the menu, 1 its open submenu, ...; nullptr for none.
HWND PopupMenuWindow(int32_t level);

// A popup menu dropped from an entry of a menu bar. Besides what
// TrackPopupMenu does, the mouse moving onto another entry of the bar
// (EntryAt answers the entry under a screen point, -1 for none or one that
// cannot open), Left where no submenu is open and Right where the highlighted
// item opens none end the menu and answer the entry to go to in SwitchTo.
struct TMenuBarLink {
  int32_t Entry = -1;
  int32_t Previous = -1, Next = -1;
  std::function<int32_t(TPoint)> EntryAt;
  int32_t SwitchTo = -1;
};
BOOL TrackMenuBarPopup(HMENU menu, int32_t x, int32_t y, HWND owner, TMenuBarLink& bar);
