/*
 * Stores menus as item lists in one table keyed by handle, and shows them as popup windows driven
 * by a modal loop. TrackMenu keeps a TrackState on its stack and points gTrack at it until the
 * menu closes; painting, hovering, keys and submenus all work through that pointer. Its Levels
 * form the chain of open windows, and opening a submenu first closes whatever is deeper than its
 * parent. The owner may change or destroy menus while it handles a message, so they are looked up
 * again afterwards. A choice only ends the loop; it is delivered after the popup windows are gone.
 */
#include "platform/ui/windowing/menus.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/graphics/draw_text.h"
#include "platform/graphics/font.h"
#include "platform/graphics/frame_controls.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/rtl/scope_exit.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/components/accelerators.h"
#include "platform/ui/windowing/def_window_proc.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/timers.h"
#include "platform/ui/windowing/window.h"

namespace {

struct MenuItem {
  UINT Flags = 0;
  // The command id, or the submenu's handle when Flags has MF_POPUP.
  uintptr_t Id = 0;
  String Text;
};

struct MenuRecord {
  std::vector<MenuItem> Items;
};

std::map<HMENU, MenuRecord>& Menus() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const menus = new std::map<HMENU, MenuRecord>;
  return *menus;
}

// Counts up and is not wound back, so the handle of a destroyed menu does not come to name a newer
// one.
HMENU gNextMenu = 0x20000;
// Measuring, painting and hit testing all add up these sizes on their own, so a change to the
// layout must be made in each of them.
constexpr int32_t kBorder = 3, kSeparatorHeight = 9, kCheckWidth = 18, kTextGap = 18;
const char16_t kPopupClass[] = u"#32768";

// One open menu of a popup menu and its cascaded submenus.
struct MenuLevel {
  // Null for the short time in which a submenu's window is being created.
  HWND Window = nullptr;
  HMENU Menu = 0;
  int32_t Hot = -1;
};

// What a shown popup menu knows while its loop runs.
struct TrackState {
  std::vector<MenuLevel> Levels;  // the root menu first
  HWND Owner = nullptr;
  UINT Flags = 0;
  size_t HoverLevel = 0;  // the level whose hot item waits for the show delay
  TMenuBarLink* Bar = nullptr;  // the bar the menu drops from, if any
};
// Points into TrackMenu's stack frame, and is null while no popup is tracked.
TrackState* gTrack = nullptr;
constexpr uintptr_t kShowDelayTimer = 1;

TFont& MenuFont() {
  static TFont* font = new TFont();
  return *font;
}

// Finds by position with MF_BYPOSITION, otherwise by id. By id, separators are passed over, the
// first of several equal ids wins and submenus are not searched. The pointer refers into the item
// vector, so appending to that menu may invalidate it.
MenuItem* FindItem(HMENU menu, UINT item, UINT flags, size_t* index = nullptr) {
  auto it = Menus().find(menu);
  if (it == Menus().end()) return nullptr;
  auto& items = it->second.Items;
  for (size_t i = 0; i < items.size(); ++i) {
    bool match = (flags & MF_BYPOSITION) ? i == item : (!(items[i].Flags & MF_SEPARATOR) && items[i].Id == item);
    if (match) {
      if (index) *index = i;
      return &items[i];
    }
  }
  return nullptr;
}

int32_t ItemHeight() { return std::max(GetSystemMetrics(SM_CYMENU), 19); }

int32_t HeightOf(const MenuItem& item) { return (item.Flags & MF_SEPARATOR) ? kSeparatorHeight : ItemHeight(); }

// A tab divides the text: "&Close\tAlt+F4" has the label "&Close" and the shortcut "Alt+F4".
// Without a tab the whole text is the label and the shortcut is empty.
String ItemLabel(const String& text) {
  size_t tab = text.find(u'\t');
  return tab == String::npos ? text : text.substr(0, tab);
}

String ItemShortCut(const String& text) {
  size_t tab = text.find(u'\t');
  return tab == String::npos ? String() : text.substr(tab + 1);
}

TSize MeasureMenu(const MenuRecord& menu) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, MenuFont().Handle());
  int32_t label = 0, shortcut = 0, height = 0;
  for (const MenuItem& item : menu.Items) {
    height += HeightOf(item);
    // Separators add height but have no text to widen the menu.
    if (item.Flags & MF_SEPARATOR) continue;
    TRect r{0, 0, 0, 0};
    DrawText(dc, ItemLabel(item.Text), &r, DT_CALCRECT | DT_SINGLELINE);
    label = std::max(label, r.Width());
    r = {0, 0, 0, 0};
    // The shortcut is measured and painted with DT_NOPREFIX, so an "&" in it counts as an ordinary
    // character both times.
    DrawText(dc, ItemShortCut(item.Text), &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    shortcut = std::max(shortcut, r.Width());
  }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // A label of 60 and a shortcut of 40 give 18 + 60 + 58 + 18 = 154, and 160 with the borders.
  // Without any shortcut the middle gap is left out as well.
  int32_t width = kCheckWidth + label + (shortcut ? kTextGap + shortcut : 0) + kTextGap;
  return {width + 2 * kBorder, height + 2 * kBorder};
}

// The item of a level under a point of its client area, -1 for none.
int32_t ItemAt(const MenuLevel& level, TPoint p) {
  const MenuRecord& menu = Menus()[level.Menu];
  TRect client;
  GetClientRect(level.Window, &client);
  if (p.x < kBorder || p.x >= client.Right - kBorder) return -1;
  int32_t y = kBorder;
  for (size_t i = 0; i < menu.Items.size(); ++i) {
    int32_t h = HeightOf(menu.Items[i]);
    if (p.y >= y && p.y < y + h) return static_cast<int32_t>(i);
    y += h;
  }
  return -1;
}

// The screen rectangle of an item of a level.
TRect ItemRect(const MenuLevel& level, int32_t item) {
  // The item must be a valid index, since its own height is read after those above it are added
  // up.
  const MenuRecord& menu = Menus()[level.Menu];
  TRect window;
  GetWindowRect(level.Window, &window);
  int32_t y = window.Top + kBorder;
  for (int32_t i = 0; i < item; ++i) y += HeightOf(menu.Items[static_cast<size_t>(i)]);
  return {window.Left + kBorder, y, window.Right - kBorder, y + HeightOf(menu.Items[static_cast<size_t>(item)])};
}

bool Enabled(const MenuItem& item) { return !(item.Flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)); }
// An enabled item is either choosable or opens a submenu, never both; separators and disabled
// items are neither.
bool Choosable(const MenuItem& item) { return Enabled(item) && !(item.Flags & MF_POPUP); }
bool Opens(const MenuItem& item) { return Enabled(item) && (item.Flags & MF_POPUP); }

// The pointer refers into Levels and does not outlast a level being opened or closed.
MenuLevel* LevelOf(HWND window) {
  if (!gTrack) return nullptr;
  for (MenuLevel& level : gTrack->Levels)
    if (level.Window == window) return &level;
  return nullptr;
}

void PaintMenu(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  MenuLevel* level = LevelOf(window);
  if (!dc || !level) {
    // BeginPaint needs its EndPaint even when there is nothing to draw.
    EndPaint(window, &ps);
    return;
  }
  const MenuRecord& menu = Menus()[level->Menu];
  TRect client;
  GetClientRect(window, &client);
  HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_MENU));
  // The whole client area is filled because PopupProc answers WM_ERASEBKGND without drawing.
  FillRect(dc, &client, face);
  DeleteObject(face);
  TRect frame = client;
  DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT);
  HGDIOBJ oldFont = SelectObject(dc, MenuFont().Handle());
  SetBkMode(dc, TRANSPARENT);
  int32_t y = kBorder;
  for (size_t i = 0; i < menu.Items.size(); ++i) {
    const MenuItem& item = menu.Items[i];
    TRect r{kBorder, y, client.Right - kBorder, y + HeightOf(item)};
    y = r.Bottom;
    if (item.Flags & MF_SEPARATOR) {
      TRect line{r.Left + 1, r.Top + 3, r.Right - 1, r.Top + 5};
      DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
      continue;
    }
    bool hot = static_cast<int32_t>(i) == level->Hot;
    bool disabled = (item.Flags & (MF_GRAYED | MF_DISABLED)) != 0;
    if (hot) {
      HBRUSH highlight = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
      FillRect(dc, &r, highlight);
      DeleteObject(highlight);
    }
    // Disabled wins over hot: the item gets the highlight behind it but keeps gray text.
    SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    if (item.Flags & MF_CHECKED) {
      TRect mark{r.Left, r.Top, r.Left + kCheckWidth, r.Bottom};
      DrawText(dc, u"\u2713", &mark, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    // Label and shortcut share this rectangle, one aligned left and one right. MeasureMenu made it
    // wide enough for the widest of each plus a gap, so they do not meet.
    TRect text{r.Left + kCheckWidth, r.Top, r.Right - kTextGap, r.Bottom};
    DrawText(dc, ItemLabel(item.Text), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawText(dc, ItemShortCut(item.Text), &text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (item.Flags & MF_POPUP) {
      // The submenu arrow sits in the gap that MeasureMenu leaves at the right of each item.
      TRect arrow{r.Right - kTextGap, r.Top, r.Right, r.Bottom};
      DrawText(dc, u"\u25B8", &arrow, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
  }
  SelectObject(dc, oldFont);
  EndPaint(window, &ps);
}

// Tells the owner which item is highlighted now (WM_MENUSELECT): a submenu's
// opener by its position, any other item by its id.
void SetHot(MenuLevel& level, int32_t hot) {
  // An unchanged item causes neither a repaint nor a second message to the owner.
  if (level.Hot == hot) return;
  level.Hot = hot;
  InvalidateRect(level.Window, nullptr, FALSE);
  // Clearing the highlight is not reported; the owner hears only of items that become hot.
  if (hot < 0 || !gTrack || !gTrack->Owner || (gTrack->Flags & TPM_NONOTIFY)) return;
  const MenuItem& item = Menus()[level.Menu].Items[static_cast<size_t>(hot)];
  bool opens = (item.Flags & MF_POPUP) != 0;
  UINT flags = (item.Flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR)) | MF_HILITE;
  WPARAM id = opens ? static_cast<WPARAM>(hot) : static_cast<WPARAM>(item.Id);
  // Sent last, after everything needed was read from the item, because the owner's handler may
  // change the menu.
  SendMessage(gTrack->Owner, WM_MENUSELECT, MAKEWPARAM(static_cast<int32_t>(id), static_cast<int32_t>(flags)),
              static_cast<LPARAM>(level.Menu));
}

// Moves the hot item of a level to the next (step 1) or previous (-1) item that is no separator.
void StepHot(MenuLevel& level, int32_t step) {
  const MenuRecord& menu = Menus()[level.Menu];
  int32_t count = static_cast<int32_t>(menu.Items.size());
  int32_t i = level.Hot;
  for (int32_t n = 0; n < count; ++n) {
    // With nothing hot, Down starts at the first item and Up at the last. Otherwise it wraps: of 5
    // items, 0 with step -1 gives (0 - 1 + 5) % 5 = 4. Disabled items are stopped at, and trying
    // at most count items ends the search in a menu of separators only.
    i = i < 0 ? (step > 0 ? 0 : count - 1) : (i + step + count) % count;
    if (!(menu.Items[static_cast<size_t>(i)].Flags & MF_SEPARATOR)) {
      SetHot(level, i);
      return;
    }
  }
}

// The item whose "&" letter is the key, -1 for none.
int32_t MnemonicItem(const MenuRecord& menu, UINT key) {
  // The first match wins, even a disabled one, which MenuKey then does nothing with. Only the
  // label is searched, so an "&" in the shortcut is no access key.
  for (size_t i = 0; i < menu.Items.size(); ++i)
    if (HotkeyOf(ItemLabel(menu.Items[i].Text)) == key) return static_cast<int32_t>(i);
  return -1;
}

// Closes the submenus deeper than a level.
void CloseLevelsAbove(size_t level) {
  while (gTrack->Levels.size() > level + 1) {
    HWND window = gTrack->Levels.back().Window;
    // The level leaves the list before its window is destroyed, so messages sent during the
    // destruction no longer find it. The root level is never removed here.
    gTrack->Levels.pop_back();
    DestroyWindow(window);
  }
}

bool Notifies() { return gTrack->Owner && !(gTrack->Flags & TPM_NONOTIFY); }

// Shows the menu window of a level at a screen point, kept on the work area.
HWND ShowMenuWindow(HMENU menu, int32_t x, int32_t y) {
  TSize size = MeasureMenu(Menus()[menu]);
  const TRect& work = PlatformProfile().WorkArea;
  // The outer max decides when the menu is larger than the work area, keeping its top left corner
  // visible. On a work area from 0 to 1024, a menu 160 wide asked for at 1000 moves to 864.
  x = std::max(work.Left, std::min(x, work.Right - size.cx));
  y = std::max(work.Top, std::min(y, work.Bottom - size.cy));
  // Together with SW_SHOWNA these styles leave the activation with the window that had it.
  HWND window = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kPopupClass, String(), WS_POPUP,
                               x, y, size.cx, size.cy, gTrack->Owner, 0, nullptr);
  if (window) ShowWindow(window, SW_SHOWNA);
  return window;
}

// Opens the submenu of a level's item beside it (to the right, or to the
// left where the work area ends); selectFirst makes its first item hot.
void OpenSubmenu(size_t level, int32_t item, bool selectFirst) {
  CloseLevelsAbove(level);
  const MenuItem& opener = Menus()[gTrack->Levels[level].Menu].Items[static_cast<size_t>(item)];
  HMENU sub = static_cast<HMENU>(opener.Id);
  auto found = Menus().find(sub);
  // A submenu that is unknown or has no items is not opened, and the owner is not asked to fill
  // it.
  if (found == Menus().end() || found->second.Items.empty()) return;
  for (const MenuLevel& open : gTrack->Levels)
    if (open.Menu == sub) return;  // a menu holding itself opens once
  if (Notifies()) SendMessage(gTrack->Owner, WM_INITMENUPOPUP, static_cast<WPARAM>(sub), MAKELPARAM(item, 0));
  // The owner's handler may have closed levels or destroyed the submenu. The opener reference may
  // be stale as well and is not used from here on.
  if (!gTrack || level >= gTrack->Levels.size() || !Menus().count(sub)) return;
  TRect beside = ItemRect(gTrack->Levels[level], item), parent;
  GetWindowRect(gTrack->Levels[level].Window, &parent);
  TSize size = MeasureMenu(Menus()[sub]);
  int32_t x = parent.Right - kBorder;
  // Flips to the left side, overlapping the parent by one border. With a parent from 800 to 960, a
  // submenu 160 wide and a work area ending at 1024, x is first 957, which would reach 1117, so it
  // becomes 643.
  if (x + size.cx > PlatformProfile().WorkArea.Right) x = parent.Left - size.cx + kBorder;
  // Growing Levels can move its elements, so MenuLevel references taken before this call must not
  // be used after it.
  gTrack->Levels.push_back(MenuLevel{nullptr, sub, -1});
  // Moved up by the border so that the submenu's first item lines up with its opener.
  HWND window = ShowMenuWindow(sub, x, beside.Top - kBorder);
  if (!window) {
    gTrack->Levels.pop_back();
    return;
  }
  gTrack->Levels.back().Window = window;
  if (selectFirst) StepHot(gTrack->Levels.back(), 1);
}

// The show delay passed: the hovered level keeps only the submenu of its hot item.
void ShowDelayPassed() {
  size_t level = gTrack->HoverLevel;
  // The level may have been closed by a key or a press while the timer was running.
  if (level >= gTrack->Levels.size()) return;
  MenuLevel& hovered = gTrack->Levels[level];
  const MenuRecord& menu = Menus()[hovered.Menu];
  bool opensHot = hovered.Hot >= 0 && Opens(menu.Items[static_cast<size_t>(hovered.Hot)]);
  // The right submenu is open already, so it stays as it is, with its highlight and any deeper
  // levels.
  if (level + 1 < gTrack->Levels.size() && opensHot &&
      gTrack->Levels[level + 1].Menu == static_cast<HMENU>(menu.Items[static_cast<size_t>(hovered.Hot)].Id))
    return;
  CloseLevelsAbove(level);
  if (opensHot) OpenSubmenu(level, hovered.Hot, false);
}

LRESULT PopupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: PaintMenu(window); return 0;
    // Claims the background is erased, which avoids a flicker before PaintMenu fills it.
    case WM_ERASEBKGND: return 1;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_TIMER:
      if (wParam == kShowDelayTimer) {
        // A timer repeats until it is killed, and the delay must pass only once.
        KillTimer(window, kShowDelayTimer);
        // Hover sets the timer on the root window whichever level is hovered, so only the root
        // acts on it.
        if (gTrack && LevelOf(window) == &gTrack->Levels.front()) ShowDelayPassed();
        return 0;
      }
      return DefWindowProc(window, message, wParam, lParam);
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

// The deepest level containing a screen point, -1 for none.
int32_t LevelAt(TPoint screen) {
  // Searched from the deepest level because a submenu overlaps its parent's edge and must win
  // there.
  for (size_t i = gTrack->Levels.size(); i-- > 0;) {
    TRect r;
    GetWindowRect(gTrack->Levels[i].Window, &r);
    if (PtInRect(r, screen)) return static_cast<int32_t>(i);
  }
  return -1;
}

TPoint ClientPoint(const MenuLevel& level, TPoint screen) {
  ScreenToClient(level.Window, &screen);
  return screen;
}

// The mouse rests on an item: after the show delay its submenu opens and
// other submenus of that level close.
void Hover(TPoint screen) {
  int32_t index = LevelAt(screen);
  // Outside all menus the highlight and the open submenus stay as they are.
  if (index < 0) return;
  size_t level = static_cast<size_t>(index);
  MenuLevel& hovered = gTrack->Levels[level];
  int32_t item = ItemAt(hovered, ClientPoint(hovered, screen));
  // Moving within one item must not restart the delay, or a restless mouse would keep the submenu
  // from opening.
  if (item == hovered.Hot) return;
  SetHot(hovered, item);
  gTrack->HoverLevel = level;
  // Setting the same timer again starts the delay afresh, so passing quickly over several items
  // opens only the last one's submenu. A point on no item also gets here, and closes the level's
  // submenus after the delay.
  SetTimer(gTrack->Levels.front().Window, kShowDelayTimer, PlatformProfile().MenuShowDelay, nullptr);
}

// What a key does in the deepest menu; answers the chosen level and item
// through the arguments, or sets done to close the menu.
void MenuKey(UINT key, bool& done, int32_t& chosenLevel, int32_t& chosen) {
  // Keys go to the deepest open menu; the root is present for as long as the loop runs, so there
  // is at least one level.
  size_t depth = gTrack->Levels.size() - 1;
  MenuLevel& deepest = gTrack->Levels[depth];
  const MenuRecord& menu = Menus()[deepest.Menu];
  auto hotItem = [&]() -> const MenuItem* {
    return deepest.Hot >= 0 ? &menu.Items[static_cast<size_t>(deepest.Hot)] : nullptr;
  };
  // Opens a submenu with its first item hot, or records the item as the choice and ends the loop.
  // A disabled item does nothing.
  auto activate = [&](int32_t item) {
    const MenuItem& it = menu.Items[static_cast<size_t>(item)];
    if (Opens(it)) {
      SetHot(deepest, item);
      OpenSubmenu(depth, item, true);
    } else if (Choosable(it)) {
      chosenLevel = static_cast<int32_t>(depth);
      chosen = item;
      done = true;
    }
  };
  switch (key) {
    case VK_MENU:
      done = true;
      break;
    case VK_ESCAPE: case VK_LEFT:
      // In a submenu both keys close just that level. In the root menu Escape ends the tracking,
      // while Left moves to the previous entry of the bar, if the menu hangs from one.
      if (depth > 0) {
        CloseLevelsAbove(depth - 1);
      } else if (key == VK_ESCAPE) {
        done = true;
      } else if (gTrack->Bar && gTrack->Bar->Previous >= 0) {
        gTrack->Bar->SwitchTo = gTrack->Bar->Previous;
        done = true;
      }
      break;
    case VK_DOWN: case VK_UP:
      StepHot(deepest, key == VK_DOWN ? 1 : -1);
      break;
    case VK_RIGHT:
      if (const MenuItem* it = hotItem(); it && Opens(*it)) {
        // Without a submenu to open, Right moves on to the next entry of the bar instead.
        OpenSubmenu(depth, deepest.Hot, true);
      } else if (gTrack->Bar && gTrack->Bar->Next >= 0) {
        gTrack->Bar->SwitchTo = gTrack->Bar->Next;
        done = true;
      }
      break;
    case VK_RETURN:
      // Enter on a disabled item closes the menu with nothing chosen; with no hot item it is
      // ignored.
      if (const MenuItem* it = hotItem(); it && !Opens(*it) && !Choosable(*it)) done = true;
      else if (it) activate(deepest.Hot);
      break;
    default:
      if (int32_t m = MnemonicItem(menu, key); m >= 0) activate(m);
      break;
  }
}

}  // namespace

HMENU CreatePopupMenu() {
  HMENU menu = gNextMenu++;
  Menus()[menu] = MenuRecord{};
  return menu;
}

BOOL DestroyMenu(HMENU menu) {
  auto found = Menus().find(menu);
  if (found == Menus().end()) return FALSE;
  // The items are taken out and the record is erased before the submenus are destroyed. A menu
  // that contains itself is then no longer found, and the recursion ends.
  std::vector<MenuItem> items = std::move(found->second.Items);
  Menus().erase(found);
  for (const MenuItem& item : items)
    if (item.Flags & MF_POPUP) DestroyMenu(static_cast<HMENU>(item.Id));
  return TRUE;
}

HMENU GetSubMenu(HMENU menu, int32_t position) {
  // A negative position is caught before the cast, which would turn it into a large index.
  MenuItem* item = position < 0 ? nullptr : FindItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
  return item && (item->Flags & MF_POPUP) ? static_cast<HMENU>(item->Id) : 0;
}

// With MF_POPUP the id is the submenu's handle, and DestroyMenu on this menu then destroys that
// submenu too.
BOOL AppendMenu(HMENU menu, UINT flags, uintptr_t id, const String& text) {
  auto it = Menus().find(menu);
  if (it == Menus().end()) return FALSE;
  it->second.Items.push_back(MenuItem{flags, id, text});
  return TRUE;
}

int32_t GetMenuItemCount(HMENU menu) {
  auto it = Menus().find(menu);
  // An unknown menu gives -1, so loops counting up to the result do not run.
  return it == Menus().end() ? -1 : static_cast<int32_t>(it->second.Items.size());
}

UINT GetMenuItemID(HMENU menu, int32_t position) {
  MenuItem* item = position < 0 ? nullptr : FindItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
  // Separators and submenu openers have no command id and answer the same value as a missing item.
  return item && !(item->Flags & (MF_SEPARATOR | MF_POPUP)) ? static_cast<UINT>(item->Id) : kMenuStateError;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  MenuItem* found = FindItem(menu, item, flags);
  return found ? (found->Flags & (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_SEPARATOR | MF_POPUP | MF_DEFAULT))
               : kMenuStateError;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuItem* found = FindItem(menu, item, flags);
  if (!found) return kMenuStateError;
  DWORD old = found->Flags & MF_CHECKED;
  // Only the check bit is taken from flags; the item's other bits are kept, and the former check
  // state is answered.
  found->Flags = (found->Flags & ~UINT(MF_CHECKED)) | (flags & MF_CHECKED);
  return old;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuItem* found = FindItem(menu, item, flags);
  // 0 already means that the item was enabled, so a missing item needs a different answer.
  if (!found) return -1;
  BOOL old = static_cast<BOOL>(found->Flags & (MF_GRAYED | MF_DISABLED));
  // Both bits are replaced together, so passing neither of them enables the item.
  found->Flags = (found->Flags & ~UINT(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  return old;
}

String GetMenuString(HMENU menu, UINT item, UINT flags) {
  MenuItem* found = FindItem(menu, item, flags);
  return found ? found->Text : String();
}

HWND PopupMenuWindow() { return gTrack ? gTrack->Levels.front().Window : nullptr; }

HWND PopupMenuWindow(int32_t level) {
  return gTrack && level >= 0 && static_cast<size_t>(level) < gTrack->Levels.size()
             ? gTrack->Levels[static_cast<size_t>(level)].Window
             : nullptr;
}

namespace {

BOOL TrackMenu(HMENU menu, UINT flags, int32_t x, int32_t y, HWND owner, TMenuBarLink* bar) {
  auto found = Menus().find(menu);
  // One popup is tracked at a time. The menu must hold an item already at this point, before the
  // owner hears WM_INITMENUPOPUP.
  if (found == Menus().end() || found->second.Items.empty() || gTrack) return FALSE;
  WNDCLASS existing;
  // The window class is registered when the first popup is shown and found again afterwards.
  if (!GetClassInfo(kPopupClass, existing)) {
    WNDCLASS wc;
    wc.lpszClassName = kPopupClass;
    wc.lpfnWndProc = PopupProc;
    wc.style = CS_SAVEBITS | CS_DROPSHADOW;
    RegisterClass(wc);
  }
  if (owner && !(flags & TPM_NONOTIFY)) {
    SendMessage(owner, WM_ENTERMENULOOP, TRUE, 0);
    SendMessage(owner, WM_INITMENUPOPUP, static_cast<WPARAM>(menu), 0);
  }
  // The owner may have changed or destroyed the menu in its handlers, so it is looked up again and
  // measured only now.
  found = Menus().find(menu);
  if (found == Menus().end()) return FALSE;
  TSize size = MeasureMenu(found->second);
  // x and y name the corner or the middle that the flags choose: with TPM_RIGHTALIGN, x 500 and a
  // width of 160, the left edge is at 340.
  if (flags & TPM_RIGHTALIGN) x -= size.cx;
  else if (flags & TPM_CENTERALIGN) x -= size.cx / 2;
  if (flags & TPM_BOTTOMALIGN) y -= size.cy;
  else if (flags & TPM_VCENTERALIGN) y -= size.cy / 2;

  TrackState state;
  state.Owner = owner;
  state.Flags = flags;
  state.Bar = bar;
  // Set before the window is made, because ShowMenuWindow takes the owner from gTrack.
  gTrack = &state;
  HWND root = ShowMenuWindow(menu, x, y);
  if (!root) {
    gTrack = nullptr;
    return FALSE;
  }
  state.Levels.push_back(MenuLevel{root, menu, -1});
  // The capture brings mouse messages here even from outside the menu, which is how a press
  // elsewhere closes it.
  SetCapture(root);

  int32_t chosenLevel = -1, chosen = -1;
  bool done = false;
  MSG msg;
  auto finish = [&] {
    KillTimer(root, kShowDelayTimer);
    // Submenus are closed while gTrack is still set, since CloseLevelsAbove uses it. It is cleared
    // before the root goes, so handlers running during the destruction see no popup.
    CloseLevelsAbove(0);
    gTrack = nullptr;
    // If another window has taken the capture, it keeps it.
    if (GetCapture() == root) ReleaseCapture();
    DestroyWindow(root);
    if (owner && !(flags & TPM_NONOTIFY)) {
      SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
      SendMessage(owner, WM_EXITMENULOOP, TRUE, 0);
    }
  };
  uintptr_t id = 0;
  {
    // Runs finish however the block is left, so the windows are closed and the owner hears
    // WM_EXITMENULOOP after a quit message as well.
    const TScopeExit finished(finish);
    while (!done) {
      if (!GetMessage(&msg, nullptr, 0, 0)) {
        // Posted again so that the loop outside this one also sees the quit.
        PostQuitMessage(static_cast<int32_t>(msg.wParam));
        break;
      }
      // A dispatched message may have destroyed the root window, for instance along with its
      // owner.
      if (!IsWindow(root)) break;
      bool menusGone = false;
      // A handler may have destroyed a menu that is still shown; tracking ends rather than use its
      // missing items.
      for (const MenuLevel& level : state.Levels) menusGone = menusGone || !Menus().count(level.Menu);
      if (menusGone) break;
      int32_t at = LevelAt(msg.pt);
      bool isMouse = msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST;
      switch (msg.message) {
        case WM_KEYDOWN: case WM_SYSKEYDOWN:
          MenuKey(static_cast<UINT>(msg.wParam), done, chosenLevel, chosen);
          break;
        case WM_KEYUP: case WM_SYSKEYUP: case WM_CHAR: case WM_SYSCHAR:
          break;
        case WM_MOUSEMOVE: {
          // The bar is asked only when the point is outside all open menus, so a menu lying over
          // the bar keeps the mouse.
          int32_t entry = at < 0 && bar && bar->EntryAt ? bar->EntryAt(msg.pt) : -1;
          if (entry >= 0 && entry != bar->Entry) {
            bar->SwitchTo = entry;
            done = true;
          } else {
            Hover(msg.pt);
          }
          break;
        }
        case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK:
        case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: {
          if (at < 0) {
            // A press outside closes the menu and goes no further; it is not passed on to the
            // window under it.
            done = true;
            break;
          }
          MenuLevel& level = state.Levels[static_cast<size_t>(at)];
          int32_t item = ItemAt(level, ClientPoint(level, msg.pt));
          // A press opens a submenu at once, without the show delay. Choosing waits for the
          // release, so the user can press, drag to an item and let go.
          if (item >= 0 && Opens(Menus()[level.Menu].Items[static_cast<size_t>(item)])) {
            SetHot(level, item);
            OpenSubmenu(static_cast<size_t>(at), item, false);
          }
          break;
        }
        case WM_LBUTTONUP: case WM_RBUTTONUP: {
          // The right button chooses only when the caller asked for it with TPM_RIGHTBUTTON.
          if (msg.message == WM_RBUTTONUP && !(flags & TPM_RIGHTBUTTON)) break;
          if (at < 0) break;
          MenuLevel& level = state.Levels[static_cast<size_t>(at)];
          int32_t item = ItemAt(level, ClientPoint(level, msg.pt));
          if (item >= 0 && Choosable(Menus()[level.Menu].Items[static_cast<size_t>(item)])) {
            chosenLevel = at;
            chosen = item;
            done = true;
          }
          break;
        }
        case WM_CANCELMODE:
          done = true;
          break;
        default:
          // Paint and timer messages must get through, or the menu would not draw and the show
          // delay would never pass. Mouse messages not handled above are dropped.
          if (!isMouse) DispatchMessage(&msg);
          break;
      }
      // When another window has taken the capture, the menu would no longer hear presses outside
      // it, so it closes.
      if (GetCapture() != root && !done) done = true;
    }
    // The id is read before finish runs, because finish closes the levels and sends messages in
    // which the owner may change the menu.
    if (chosen >= 0 && static_cast<size_t>(chosenLevel) < state.Levels.size()) {
      auto it = Menus().find(state.Levels[static_cast<size_t>(chosenLevel)].Menu);
      if (it != Menus().end() && static_cast<size_t>(chosen) < it->second.Items.size())
        id = it->second.Items[static_cast<size_t>(chosen)].Id;
    }
  }
  if (chosen < 0) return FALSE;
  // The caller gets the id and no WM_COMMAND is posted. Nothing chosen also answers 0, so an item
  // with id 0 cannot be told from that.
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(id);
  // Posted, so the command runs from the owner's message loop once the tracking is over.
  if (owner) PostMessage(owner, WM_COMMAND, MAKEWPARAM(static_cast<int32_t>(id), 0), 0);
  return TRUE;
}

}  // namespace

BOOL TrackPopupMenu(HMENU menu, UINT flags, int32_t x, int32_t y, int32_t, HWND owner, const TRect*) {
  return TrackMenu(menu, flags, x, y, owner, nullptr);
}

BOOL TrackMenuBarPopup(HMENU menu, int32_t x, int32_t y, HWND owner, TMenuBarLink& bar) {
  // Cleared first, so that -1 afterwards means the menu closed without a move along the bar.
  bar.SwitchTo = -1;
  return TrackMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, x, y, owner, &bar);
}
