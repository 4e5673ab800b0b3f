/*
 * Lays out and paints a top-level window's menu bar and runs the modal loop in which the user
 * moves along it. RunMenuBar switches between two states: SelectEntry waits with an entry
 * highlighted and nothing open, while DropEntry hands control to the popup menu's own loop. Both
 * answer a BarStep, which decides the next turn. The highlight is kept in gBarHot, which
 * PaintMenuBar reads, so a change shows only once the frame is painted again. Messages to the
 * owner can replace the menu or destroy the window, so RunMenuBar asks for both again on each
 * turn.
 */
#include "platform/ui/windowing/menu_bar.h"

#include "platform/graphics/draw_text.h"
#include "platform/graphics/font.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/graphics/text_out.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/string_utils.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/menus.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/nonclient.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"

namespace {

// Added on both sides of the text: a caption 30 pixels wide makes an entry of 42.
constexpr int32_t kEntryPadding = 6;

// The entry highlighted while its submenu is open.
struct {
  // Compared with the window being painted, so that an open bar does not light the same entry in
  // another window.
  HWND Window = nullptr;
  int32_t Item = -1;
} gBarHot;

// Made on first use and never freed, so a paint during program exit still finds it.
TFont& BarFont() {
  static TFont* font = new TFont();
  return *font;
}

bool ActiveFrame(HWND window) { return GetActiveWindow() == GetAncestor(window, GA_ROOT); }

// Paints the frame at once instead of invalidating it; a hidden window is left alone.
void RepaintFrame(HWND window) {
  if (IsWindowVisible(window)) PaintNonClient(window, ActiveFrame(window));
}

// The letter after a single "&" of a caption, 0 for none.
char16_t AccessKey(const String& text) {
  // "Save && &Exit" gives "E": the doubled "&" is a literal one and is stepped over as a pair. A
  // lone "&" at the end has no letter after it, so the loop stops one character early.
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] != u'&') return text[i + 1];
    ++i;
  }
  return 0;
}

char16_t Upper(char16_t c) { return AnsiUpperCase(String(1, c))[0]; }

}  // namespace

// A top-level window keeps its menu handle in Id. SetMenu and GetMenu both turn child windows
// away, so that a child's Id is never taken for a menu.
BOOL SetMenu(HWND window, HMENU menu) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || w->IsChild()) return FALSE;
  w->Id = menu;
  // Position, size and order stay as they are; SWP_FRAMECHANGED alone makes the frame be worked
  // out again with or without the bar.
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return TRUE;
}

HMENU GetMenu(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  return w && !w->IsChild() ? static_cast<HMENU>(w->Id) : 0;
}

BOOL DrawMenuBar(HWND window) {
  if (!GetMenu(window)) return FALSE;
  RepaintFrame(window);
  return TRUE;
}

// Gives one rectangle per item in menu order, so an index into the result is also the item's
// position. Entries are neither wrapped nor cut at the right end of the bar.
std::vector<TRect> MenuBarItemRects(HWND window) {
  std::vector<TRect> rects;
  WindowRecord* w = FindWindowRecord(window);
  HMENU menu = GetMenu(window);
  if (!w || !menu) return rects;
  TRect bar = MenuBarRect(*w);
  // A screen DC is enough for measuring, so this works outside painting too. The old font goes
  // back before the DC is released.
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, BarFont().Handle());
  int32_t x = bar.Left;
  for (int32_t i = 0; i < GetMenuItemCount(menu); ++i) {
    TRect size{0, 0, 0, 0};
    DrawText(dc, GetMenuString(menu, static_cast<UINT>(i), MF_BYPOSITION), &size, DT_CALCRECT | DT_SINGLELINE);
    int32_t width = size.Width() + 2 * kEntryPadding;
    rects.push_back({x, bar.Top, x + width, bar.Bottom});
    x += width;
  }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return rects;
}

int32_t MenuBarItemAt(HWND window, TPoint screen) {
  TRect frame;
  if (!GetWindowRect(window, &frame)) return -1;
  // The rectangles are relative to the window's corner, not its client area, so the frame's origin
  // is subtracted.
  TPoint p{screen.x - frame.Left, screen.y - frame.Top};
  std::vector<TRect> rects = MenuBarItemRects(window);
  for (size_t i = 0; i < rects.size(); ++i)
    if (PtInRect(rects[i], p)) return static_cast<int32_t>(i);
  return -1;
}

// Disabled entries match as well; a caller that must not open them checks EntryEnabled itself.
int32_t MenuBarItemOfKey(HWND window, char16_t key) {
  HMENU menu = GetMenu(window);
  for (int32_t i = 0; menu && i < GetMenuItemCount(menu); ++i) {
    char16_t access = AccessKey(GetMenuString(menu, static_cast<UINT>(i), MF_BYPOSITION));
    if (access && Upper(access) == Upper(key)) return i;
  }
  return -1;
}

void PaintMenuBar(HWND window, HDC dc, const TRect& bar) {
  HMENU menu = GetMenu(window);
  HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_MENU));
  FillRect(dc, &bar, face);
  DeleteObject(face);
  // Painting and hit testing share these rectangles, which keeps the drawn entries and the
  // clickable ones the same.
  std::vector<TRect> rects = MenuBarItemRects(window);
  HGDIOBJ old = SelectObject(dc, BarFont().Handle());
  SetBkMode(dc, TRANSPARENT);
  for (size_t i = 0; i < rects.size(); ++i) {
    UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    bool hot = gBarHot.Window == window && gBarHot.Item == static_cast<int32_t>(i);
    if (hot) {
      HBRUSH highlight = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
      FillRect(dc, &rects[i], highlight);
      DeleteObject(highlight);
    }
    // Grayed wins over hot, so a disabled entry keeps its gray text even on the highlight.
    SetTextColor(dc, GetSysColor((state & MF_GRAYED) ? COLOR_GRAYTEXT : hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    TRect text = rects[i];
    DrawText(dc, GetMenuString(menu, static_cast<UINT>(i), MF_BYPOSITION), &text,
             DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }
  SelectObject(dc, old);
}

namespace {

bool EntryEnabled(HMENU menu, int32_t item) {
  UINT state = GetMenuState(menu, static_cast<UINT>(item), MF_BYPOSITION);
  // The error value is no set of flags, so it is ruled out before the bits are tested.
  return state != kMenuStateError && !(state & (MF_GRAYED | MF_DISABLED));
}

// The nearest enabled entry other than item in the direction of step (1 or
// -1), coming round at the ends; -1 when there is none.
int32_t NeighbourEntry(HMENU menu, int32_t item, int32_t step) {
  int32_t count = GetMenuItemCount(menu);
  for (int32_t n = 1; n < count; ++n) {
    // The remainder keeps its sign in C++, hence the added count: with 4 entries, item 0 and step
    // -1, -1 % 4 is -1, and (-1 + 4) % 4 is 3. Since n stays below count, the search ends before
    // it returns to item.
    int32_t i = ((item + step * n) % count + count) % count;
    if (EntryEnabled(menu, i)) return i;
  }
  return -1;
}

int32_t EnabledEntryAt(HWND window, TPoint screen) {
  int32_t entry = MenuBarItemAt(window, screen);
  return entry >= 0 && EntryEnabled(GetMenu(window), entry) ? entry : -1;
}

// The highlight is stored before the repaint that shows it. WM_MENUSELECT then names an entry with
// a submenu by its position and any other by its command id.
void HighlightEntry(HWND window, int32_t item) {
  gBarHot = {window, item};
  RepaintFrame(window);
  HMENU menu = GetMenu(window);
  UINT state = GetMenuState(menu, static_cast<UINT>(item), MF_BYPOSITION);
  WPARAM id = GetSubMenu(menu, item) ? static_cast<WPARAM>(item) : GetMenuItemID(menu, item);
  SendMessage(window, WM_MENUSELECT, MAKEWPARAM(static_cast<int32_t>(id), static_cast<int32_t>(state | MF_HILITE)),
              static_cast<LPARAM>(menu));
}

// Where the bar goes next: an entry to highlight (-1 to leave the bar) and
// whether to open it (drop its submenu or send its command).
struct BarStep {
  int32_t Entry = -1;
  bool Open = false;
};

// An entry without a submenu is only highlighted here. Opening it would send its command merely
// because the user moved across it.
BarStep OpenOrHighlight(HWND window, int32_t entry) {
  return {entry, entry >= 0 && GetSubMenu(GetMenu(window), entry)};
}

// Drops the submenu of an entry under it; answers the entry the user moved
// to along the bar, or none when the menu closed otherwise.
BarStep DropEntry(HWND window, int32_t item) {
  HMENU menu = GetMenu(window);
  HMENU sub = GetSubMenu(menu, item);
  TRect frame;
  GetWindowRect(window, &frame);
  // The item must be a valid position; RunMenuBar checks that before each turn.
  TRect entry = MenuBarItemRects(window)[static_cast<size_t>(item)];
  SendMessage(window, WM_INITMENUPOPUP, static_cast<WPARAM>(sub), MAKELPARAM(item, 0));
  TMenuBarLink link;
  link.Entry = item;
  // Stays -1 when no other entry is enabled, and then Left in the popup goes nowhere.
  link.Previous = NeighbourEntry(menu, item, -1);
  link.Next = NeighbourEntry(menu, item, 1);
  link.EntryAt = [window](TPoint screen) { return EnabledEntryAt(window, screen); };
  TrackMenuBarPopup(sub, frame.Left + entry.Left, frame.Top + entry.Bottom, window, link);
  // SwitchTo is still -1 when the popup closed by a choice or was dismissed, which gives a step
  // that ends the bar.
  return OpenOrHighlight(window, link.SwitchTo);
}

// The bar is selected with an entry highlighted and no submenu open, taking
// all keys: Left/Right move along it, Enter, Down and Up open the entry, its
// "&" letter opens another, Escape, Alt and F10 leave. A press on an entry
// opens it, a press elsewhere leaves and goes on to its window. The mouse
// moving onto an entry highlights it, and opens it while dropping (the user
// came from an open submenu).
BarStep SelectEntry(HWND window, int32_t item, bool dropping) {
  MSG msg;
  while (IsWindow(window) && GetMenu(window)) {
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      // This loop has taken the quit message, so it is posted again for the loop outside to end as
      // well.
      PostQuitMessage(static_cast<int32_t>(msg.wParam));
      return {};
    }
    HMENU menu = GetMenu(window);
    switch (msg.message) {
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        switch (msg.wParam) {
          case VK_LEFT:
          case VK_RIGHT:
            if (int32_t next = NeighbourEntry(menu, item, msg.wParam == VK_RIGHT ? 1 : -1); next >= 0)
              return {next, false};
            break;
          case VK_DOWN:
          case VK_UP:
            // Down and Up need a submenu, whereas Enter also accepts a plain entry, whose command
            // RunMenuBar then posts.
            if (GetSubMenu(menu, item)) return {item, true};
            break;
          case VK_RETURN: return {item, true};
          case VK_ESCAPE:
          case VK_MENU:
          case VK_F10: return {};
          default:
            // The virtual key codes of letters and digits equal their capital characters, so the
            // key can be compared with the access letter directly.
            if (int32_t entry = MenuBarItemOfKey(window, static_cast<char16_t>(msg.wParam));
                entry >= 0 && EntryEnabled(menu, entry))
              return {entry, true};
            break;
        }
        break;
      case WM_KEYUP:
      case WM_SYSKEYUP:
      case WM_CHAR:
      // Releases and characters are swallowed, so keys used in the bar do not reach the focused
      // window.
      case WM_SYSCHAR: break;
      case WM_MOUSEMOVE:
      case WM_NCMOUSEMOVE:
        if (int32_t entry = EnabledEntryAt(window, msg.pt); entry >= 0 && entry != item)
          return dropping ? OpenOrHighlight(window, entry) : BarStep{entry, false};
        break;
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
      case WM_NCLBUTTONDOWN:
      case WM_NCRBUTTONDOWN:
      case WM_NCMBUTTONDOWN:
        if (int32_t entry = MenuBarItemAt(window, msg.pt); entry >= 0) {
          // A press on a disabled entry is swallowed and the bar stays selected.
          if (EntryEnabled(menu, entry)) return {entry, true};
          break;
        }
        DispatchMessage(&msg);
        return {};
      default: DispatchMessage(&msg); break;
    }
  }
  return {};
}

// The loops dispatch messages, so a handler could try to start a bar while one is running; this
// flag turns the second start away.
bool gBarRunning = false;

// Runs the bar from an entry until a command is chosen or the user leaves it.
void RunMenuBar(HWND window, int32_t item, bool open) {
  HMENU menu = GetMenu(window);
  if (!menu || item < 0 || gBarRunning) return;
  gBarRunning = true;
  // The owner may build the bar anew here, so the menu is asked for each time.
  SendMessage(window, WM_INITMENU, static_cast<WPARAM>(menu), 0);
  // Once a submenu has been open this stays true for the rest of the run, and moving the mouse
  // along the bar keeps dropping menus.
  bool dropping = open;
  {
    // The inner scope ends before the last repaint, so gBarHot is already empty then and the
    // highlight disappears.
    const TScopeExit stopped([] {
      gBarRunning = false;
      gBarHot = {};
    });
    while (IsWindow(window) && (menu = GetMenu(window)) && item >= 0 && item < GetMenuItemCount(menu) &&
           EntryEnabled(menu, item)) {
      HighlightEntry(window, item);
      BarStep step;
      if (!open) {
        step = SelectEntry(window, item, dropping);
        // Tells the owner that nothing is highlighted any more. After DropEntry this is not
        // needed, as the popup loop sends the same message when it closes.
        if (step.Entry < 0) SendMessage(window, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
      } else if (GetSubMenu(menu, item)) {
        step = DropEntry(window, item);
        dropping = true;
      } else {
        SendMessage(window, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        // Posted rather than sent, so the command runs after the bar has been left and repainted.
        PostMessage(window, WM_COMMAND, GetMenuItemID(menu, item), 0);
        break;
      }
      item = step.Entry;
      open = step.Open;
    }
  }
  if (IsWindow(window)) RepaintFrame(window);
}

}  // namespace

void TrackMenuBar(HWND window, int32_t item) { RunMenuBar(window, item, true); }

void SelectMenuBar(HWND window) {
  HMENU menu = GetMenu(window);
  if (!menu || GetMenuItemCount(menu) <= 0) return;
  // When no entry is enabled NeighbourEntry gives -1, which RunMenuBar turns down.
  RunMenuBar(window, EntryEnabled(menu, 0) ? 0 : NeighbourEntry(menu, 0, 1), false);
}

HMENU BuildSystemMenu(HWND window) {
  DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
  bool maximized = style & WS_MAXIMIZE, minimized = style & WS_MINIMIZE;
  auto enabled = [](bool on) { return on ? MF_ENABLED : MF_GRAYED; };
  HMENU menu = CreatePopupMenu();
  // For a maximized window with a sizing border and both boxes, Restore, Minimize and Close are
  // enabled while Move, Size and Maximize are gray.
  AppendMenu(menu, enabled(maximized || minimized), SC_RESTORE, u"&Restore");
  AppendMenu(menu, enabled(!maximized), SC_MOVE, u"&Move");
  AppendMenu(menu, enabled(!maximized && !minimized && (style & WS_THICKFRAME)), SC_SIZE, u"&Size");
  AppendMenu(menu, enabled(!minimized && (style & WS_MINIMIZEBOX)), SC_MINIMIZE, u"Mi&nimize");
  AppendMenu(menu, enabled(!maximized && (style & WS_MAXIMIZEBOX)), SC_MAXIMIZE, u"Ma&ximize");
  AppendMenu(menu, MF_SEPARATOR, 0, String());
  AppendMenu(menu, MF_ENABLED, SC_CLOSE, u"&Close\tAlt+F4");
  return menu;
}

void TrackSystemMenu(HWND window) {
  TRect frame;
  if (!GetWindowRect(window, &frame)) return;
  WindowRecord* w = FindWindowRecord(window);
  TRect bar = MenuBarRect(*w);
  HMENU menu = BuildSystemMenu(window);
  // TPM_RETURNCMD makes the popup answer the id instead of posting WM_COMMAND, so the choice can
  // go out as WM_SYSCOMMAND; 0 means nothing was chosen.
  UINT command = static_cast<UINT>(TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD,
                                                  frame.Left + bar.Left, frame.Top + bar.Top, 0, window, nullptr));
  DestroyMenu(menu);
  // The window may have been destroyed while the menu was open.
  if (command && IsWindow(window)) SendMessage(window, WM_SYSCOMMAND, command, 0);
}
