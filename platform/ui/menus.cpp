/*
 * Keeps popup menus in a table from handle to items and shows them in windows of its own. The
 * create, append, query and change functions only work on that table. TrackPopupMenu measures a
 * menu, opens its window and runs a nested message loop until an item is chosen or the menu is
 * dismissed. The loop, the hit test and the painting share gTrack, which is set while a menu is
 * shown, so one menu can be tracked at a time. Neither the table nor gTrack is locked, so all
 * calls belong on one thread.
 */
#include "platform/ui/menus.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/graphics/draw_text.h"
#include "platform/graphics/font.h"
#include "platform/graphics/frame_controls.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/ui/def_window_proc.h"
#include "platform/ui/input.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/painting.h"
#include "platform/ui/platform_profile.h"
#include "platform/ui/window.h"

namespace {

// Flags holds the MF_ bits as AppendMenu got them. Text stays raw, with its "&" marks and the tab
// before the shortcut, and is split anew for measuring, drawing and key lookup.
struct MenuItem {
  UINT Flags = 0;
  uintptr_t Id = 0;
  String Text;
};

struct MenuRecord {
  std::vector<MenuItem> Items;
};

std::map<HMENU, MenuRecord>& Menus() {
  static std::map<HMENU, MenuRecord> menus;
  return menus;
}

// Handles only count up and a destroyed menu's number is not given back, so a stale handle does
// not come to name a newer menu.
HMENU gNextMenu = 0x20000;
constexpr int32_t kBorder = 3, kSeparatorHeight = 9, kCheckWidth = 18, kTextGap = 18;
const char16_t kPopupClass[] = u"#32768";

// What a shown popup menu knows while its loop runs.
struct TrackState {
  HWND Window = nullptr;
  HMENU Menu = 0;
  // A position in Items, -1 for none. The mouse can put it on a separator, StepHot does not.
  int32_t Hot = -1;
};
// Points to a local of TrackPopupMenu, so it has to be cleared before that function returns.
TrackState* gTrack = nullptr;

TFont& MenuFont() {
  static TFont* font = new TFont();
  return *font;
}

// The result points into the menu's item vector: appending to that menu or destroying it ends its
// validity.
MenuItem* FindItem(HMENU menu, UINT item, UINT flags, size_t* index = nullptr) {
  auto it = Menus().find(menu);
  if (it == Menus().end()) return nullptr;
  auto& items = it->second.Items;
  for (size_t i = 0; i < items.size(); ++i) {
    // By position separators count like other items. By id they are passed over, so a separator
    // appended with id 0 does not hide an item with that id. Of duplicate ids the first wins.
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
    if (item.Flags & MF_SEPARATOR) continue;
    TRect r{0, 0, 0, 0};
    DrawText(dc, ItemLabel(item.Text), &r, DT_CALCRECT | DT_SINGLELINE);
    label = std::max(label, r.Width());
    r = {0, 0, 0, 0};
    // DT_NOPREFIX here and in PaintMenu keeps an "&" in a shortcut as a plain character, while in
    // the label it marks the underlined letter.
    DrawText(dc, ItemShortCut(item.Text), &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    shortcut = std::max(shortcut, r.Width());
  }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // A widest label of 60 and a widest shortcut of 40 give 18 + 60 + 18 + 40 + 18 = 154, and 160
  // with both borders. Without shortcuts it is 96, and 102.
  int32_t width = kCheckWidth + label + (shortcut ? kTextGap + shortcut : 0) + kTextGap;
  return {width + 2 * kBorder, height + 2 * kBorder};
}

// The item under a client point, -1 for none.
int32_t ItemAt(const MenuRecord& menu, TPoint p) {
  TRect client;
  GetClientRect(gTrack->Window, &client);
  if (p.x < kBorder || p.x >= client.Right - kBorder) return -1;
  // The rows must add up exactly as in MeasureMenu and PaintMenu. With items 19 high, an item, a
  // separator and an item cover 3 to 21, 22 to 30 and 31 to 49, so y = 25 hits the separator,
  // index 1.
  int32_t y = kBorder;
  for (size_t i = 0; i < menu.Items.size(); ++i) {
    int32_t h = HeightOf(menu.Items[i]);
    if (p.y >= y && p.y < y + h) return static_cast<int32_t>(i);
    y += h;
  }
  return -1;
}

// An item with MF_POPUP cannot be chosen either, as the loop opens no submenus.
bool Choosable(const MenuItem& item) { return !(item.Flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED | MF_POPUP)); }

void PaintMenu(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  // finish clears gTrack before it destroys the window, so a paint arriving then has no menu to
  // draw but must still pair BeginPaint with EndPaint.
  if (!dc || !gTrack) {
    EndPaint(window, &ps);
    return;
  }
  const MenuRecord& menu = Menus()[gTrack->Menu];
  TRect client;
  GetClientRect(window, &client);
  HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_MENU));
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
    // Moved on before the separator branch leaves the round, so separators take up their height
    // too.
    y = r.Bottom;
    if (item.Flags & MF_SEPARATOR) {
      TRect line{r.Left + 1, r.Top + 3, r.Right - 1, r.Top + 5};
      DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
      continue;
    }
    bool hot = static_cast<int32_t>(i) == gTrack->Hot;
    bool disabled = (item.Flags & (MF_GRAYED | MF_DISABLED)) != 0;
    if (hot) {
      HBRUSH highlight = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
      FillRect(dc, &r, highlight);
      DeleteObject(highlight);
    }
    // A disabled item can be hot: it gets the highlight behind it but keeps the gray text.
    SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    if (item.Flags & MF_CHECKED) {
      TRect mark{r.Left, r.Top, r.Left + kCheckWidth, r.Bottom};
      DrawText(dc, u"\u2713", &mark, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    TRect text{r.Left + kCheckWidth, r.Top, r.Right - kTextGap, r.Bottom};
    DrawText(dc, ItemLabel(item.Text), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawText(dc, ItemShortCut(item.Text), &text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, oldFont);
  EndPaint(window, &ps);
}

LRESULT PopupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: PaintMenu(window); return 0;
    // PaintMenu fills the whole client area, so erasing first would only add flicker.
    case WM_ERASEBKGND: return 1;
    // A click must not activate the menu's window, or the owner's window would lose its
    // activation.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

void SetHot(int32_t hot) {
  // Mouse moves come in large numbers; only a change of item is worth a repaint.
  if (gTrack->Hot == hot) return;
  gTrack->Hot = hot;
  InvalidateRect(gTrack->Window, nullptr, FALSE);
}

// Moves the hot item to the next (step 1) or previous (-1) item that is no separator.
void StepHot(const MenuRecord& menu, int32_t step) {
  int32_t count = static_cast<int32_t>(menu.Items.size());
  if (count == 0) return;
  int32_t i = gTrack->Hot;
  for (int32_t n = 0; n < count; ++n) {
    // Adding count keeps the remainder from going negative: with 4 items, stepping back from 0
    // gives (0 - 1 + 4) % 4 = 3, and forward from 3 gives 0. With nothing hot, it starts at the
    // first or last item. At most count tries are made, so a menu of separators alone ends the
    // loop unchanged.
    i = i < 0 ? (step > 0 ? 0 : count - 1) : (i + step + count) % count;
    if (!(menu.Items[static_cast<size_t>(i)].Flags & MF_SEPARATOR)) {
      SetHot(i);
      return;
    }
  }
}

// The item whose "&" letter is the key, -1 for none.
int32_t MnemonicItem(const MenuRecord& menu, UINT key) {
  for (size_t i = 0; i < menu.Items.size(); ++i) {
    const String label = ItemLabel(menu.Items[i].Text);
    for (size_t j = 0; j + 1 < label.size(); ++j) {
      if (label[j] != u'&') continue;
      char16_t c = label[j + 1];
      // A doubled "&" is a literal ampersand, so both are skipped: in "Save && E&xit" the letter
      // is x.
      if (c == u'&') {
        ++j;
        continue;
      }
      // Letter keys arrive as virtual key codes, which equal the capital letters: x (120) becomes
      // X (88).
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
      if (c == key) return static_cast<int32_t>(i);
      break;
    }
  }
  return -1;
}

}  // namespace

HMENU CreatePopupMenu() {
  HMENU menu = gNextMenu++;
  Menus()[menu] = MenuRecord{};
  return menu;
}

BOOL DestroyMenu(HMENU menu) { return Menus().erase(menu) ? TRUE : FALSE; }

BOOL AppendMenu(HMENU menu, UINT flags, uintptr_t id, const String& text) {
  auto it = Menus().find(menu);
  if (it == Menus().end()) return FALSE;
  it->second.Items.push_back(MenuItem{flags, id, text});
  return TRUE;
}

int32_t GetMenuItemCount(HMENU menu) {
  auto it = Menus().find(menu);
  return it == Menus().end() ? -1 : static_cast<int32_t>(it->second.Items.size());
}

UINT GetMenuItemID(HMENU menu, int32_t position) {
  MenuItem* item = position < 0 ? nullptr : FindItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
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
  // The flags carry both the way of lookup and the new state, so a call without MF_CHECKED removes
  // the mark.
  found->Flags = (found->Flags & ~UINT(MF_CHECKED)) | (flags & MF_CHECKED);
  return old;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuItem* found = FindItem(menu, item, flags);
  if (!found) return -1;
  BOOL old = static_cast<BOOL>(found->Flags & (MF_GRAYED | MF_DISABLED));
  // Both bits are replaced together: flags with neither of them enable the item.
  found->Flags = (found->Flags & ~UINT(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  return old;
}

String GetMenuString(HMENU menu, UINT item, UINT flags) {
  MenuItem* found = FindItem(menu, item, flags);
  return found ? found->Text : String();
}

HWND PopupMenuWindow() { return gTrack ? gTrack->Window : nullptr; }

// Returns only after the menu has closed. With TPM_RETURNCMD the result is the chosen item's id,
// otherwise TRUE for a choice that is posted to the owner as WM_COMMAND. Without a choice it is
// FALSE in both cases.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int32_t x, int32_t y, int32_t, HWND owner, const TRect*) {
  auto found = Menus().find(menu);
  if (found == Menus().end() || found->second.Items.empty() || gTrack) return FALSE;
  WNDCLASS existing;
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
  // Looked up again because the owner may destroy the menu while handling WM_INITMENUPOPUP.
  // Measuring waits until here too, as the owner may change the items there.
  found = Menus().find(menu);
  if (found == Menus().end()) return FALSE;
  TSize size = MeasureMenu(found->second);
  if (flags & TPM_RIGHTALIGN) x -= size.cx;
  else if (flags & TPM_CENTERALIGN) x -= size.cx / 2;
  if (flags & TPM_BOTTOMALIGN) y -= size.cy;
  else if (flags & TPM_VCENTERALIGN) y -= size.cy / 2;
  const TRect& work = PlatformProfile().WorkArea;
  // With a work area from 0 to 1024, a menu 160 wide asked for at 1000 moves to 864. One wider
  // than the area starts at its left edge, since the outer max decides last.
  x = std::max(work.Left, std::min(x, work.Right - size.cx));
  y = std::max(work.Top, std::min(y, work.Bottom - size.cy));

  TrackState state;
  state.Menu = menu;
  state.Window = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kPopupClass, String(), WS_POPUP,
                                x, y, size.cx, size.cy, owner, 0, nullptr);
  if (!state.Window) return FALSE;
  gTrack = &state;
  ShowWindow(state.Window, SW_SHOWNA);
  // The capture brings in mouse messages from outside the menu, which is how a click elsewhere can
  // close it.
  SetCapture(state.Window);

  int32_t chosen = -1;
  bool done = false;
  MSG msg;
  auto finish = [&] {
    // Cleared first, so that messages sent while the window goes down find no menu shown.
    gTrack = nullptr;
    if (GetCapture() == state.Window) ReleaseCapture();
    DestroyWindow(state.Window);
    if (owner && !(flags & TPM_NONOTIFY)) SendMessage(owner, WM_EXITMENULOOP, TRUE, 0);
  };
  try {
    while (!done) {
      if (!GetMessage(&msg, nullptr, 0, 0)) {
        // The quit message was meant for the outer loop, so it is posted again for that loop to
        // end as well.
        PostQuitMessage(static_cast<int32_t>(msg.wParam));
        break;
      }
      // A message dispatched in the last round may have destroyed the menu or its window, so both
      // are checked anew and the items reference is used for one round only.
      auto it = Menus().find(menu);
      if (it == Menus().end() || !IsWindow(state.Window)) break;
      const MenuRecord& items = it->second;
      bool inside = msg.hwnd == state.Window;
      TPoint p = LParamToPoint(msg.lParam);
      switch (msg.message) {
        case WM_KEYDOWN: case WM_SYSKEYDOWN:
          if (msg.wParam == VK_ESCAPE || msg.wParam == VK_MENU) {
            done = true;
          } else if (msg.wParam == VK_DOWN || msg.wParam == VK_UP) {
            StepHot(items, msg.wParam == VK_DOWN ? 1 : -1);
          } else if (msg.wParam == VK_RETURN) {
            // Enter on a hot item that cannot be chosen closes the menu without a choice; with
            // nothing hot it does nothing.
            if (state.Hot >= 0 && Choosable(items.Items[static_cast<size_t>(state.Hot)])) chosen = state.Hot;
            done = state.Hot >= 0;
          } else if (int32_t m = MnemonicItem(items, static_cast<UINT>(msg.wParam)); m >= 0) {
            // The letter of a disabled item is used up but leaves the menu open.
            if (Choosable(items.Items[static_cast<size_t>(m)])) {
              chosen = m;
              done = true;
            }
          }
          break;
        case WM_KEYUP: case WM_SYSKEYUP: case WM_CHAR: case WM_SYSCHAR:
          // Dropped, not dispatched, so the window with the focus does not get the rest of a key
          // press the menu used.
          break;
        case WM_MOUSEMOVE:
          if (inside) SetHot(ItemAt(items, p));
          break;
        case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK:
        case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN:
          if (!inside || ItemAt(items, p) < 0) {
            TRect client;
            GetClientRect(state.Window, &client);
            // Captured presses carry the menu's window even when made outside it, so the point has
            // to be tested as well. A press on the border or on an item leaves the menu open; the
            // choice comes with the release.
            if (!inside || !PtInRect(client, p)) done = true;
          }
          break;
        case WM_LBUTTONUP: case WM_RBUTTONUP:
          if (msg.message == WM_RBUTTONUP && !(flags & TPM_RIGHTBUTTON)) break;
          // A release that hits no choosable item leaves the menu open, so letting go of the
          // button that opened it does not close it.
          if (inside) {
            int32_t item = ItemAt(items, p);
            if (item >= 0 && Choosable(items.Items[static_cast<size_t>(item)])) {
              chosen = item;
              done = true;
            }
          }
          break;
        case WM_CANCELMODE:
          done = true;
          break;
        default:
          // Painting, timers and the like go on for the other windows while the menu is open.
          DispatchMessage(&msg);
          break;
      }
      // Once another window has taken the capture, clicks outside would go unnoticed, so the menu
      // closes.
      if (GetCapture() != state.Window && !done) done = true;
    }
  } catch (...) {
    finish();
    throw;
  }
  // The id is read before finish, because the messages sent there let the owner change or destroy
  // the menu.
  uintptr_t id = 0;
  auto it = Menus().find(menu);
  if (chosen >= 0 && it != Menus().end() && static_cast<size_t>(chosen) < it->second.Items.size())
    id = it->second.Items[static_cast<size_t>(chosen)].Id;
  finish();
  if (chosen < 0) return FALSE;
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(id);
  // Posted, not sent, so the command runs from a later message loop, after the menu is gone and
  // this call can return.
  if (owner) PostMessage(owner, WM_COMMAND, MAKEWPARAM(static_cast<int32_t>(id), 0), 0);
  return TRUE;
}
