/*
 * Keeps menu items as a tree, turns the visible ones into native menus and leads commands back to
 * the items. An item draws a command id when constructed; BuildMenuHandle stores it in the native
 * entry, and the WM_COMMAND that returns it is resolved by searching the tree. Changes travel the
 * other way, up to the root item, whose callback tells the menu. Popup menus also stand in one
 * shared list, which a single window searches for the menu that knows the id.
 */
#include "platform/ui/components/popup_menu.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/scope_exit.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/utility_window.h"
#include "platform/ui/windowing/menus.h"
#include "platform/ui/windowing/window.h"

namespace {

std::vector<TPopupMenu*>& PopupMenus() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const menus = new std::vector<TPopupMenu*>;
  return *menus;
}

uint16_t gNextCommand = 0;

uint16_t NewCommand() {
  // Skips 0 when the counter wraps, so 65535 is followed by 1. BuildMenuHandle gives 0 to
  // separators.
  if (++gNextCommand == 0) ++gNextCommand;
  return gNextCommand;
}

// The window every popup menu's WM_COMMAND goes to.
HWND PopupListWindow() {
  static HWND window = nullptr;
  // Made again if the window has been destroyed since the last call.
  if (window && IsWindow(window)) return window;
  window = AllocateHWnd([](TMessage& m) {
    if (m.Msg != WM_COMMAND) return;
    uint16_t command = m.WParamLo();
    try {
      // Runs over a copy because a click may create or destroy popup menus. The search in the live
      // list comes first in the test, so a menu destroyed meanwhile is not touched.
      for (TPopupMenu* menu : std::vector<TPopupMenu*>(PopupMenus()))
        if (std::find(PopupMenus().begin(), PopupMenus().end(), menu) != PopupMenus().end() &&
            menu->DispatchCommand(command))
          return;
    } catch (...) {
      // Stops the exception here, so that it does not leave through the window procedure.
      Application()->HandleException(nullptr);
    }
  });
  return window;
}

String KeyName(WORD key) {
  // For letters and digits the virtual key code equals the character code.
  if ((key >= u'A' && key <= u'Z') || (key >= u'0' && key <= u'9')) return String(1, static_cast<char16_t>(key));
  if (key >= VK_F1 && key <= VK_F12) return u"F" + Utf8ToString(std::to_string(key - VK_F1 + 1));
  switch (key) {
    case VK_BACK: return u"BkSp";
    case VK_TAB: return u"Tab";
    case VK_RETURN: return u"Enter";
    case VK_ESCAPE: return u"Esc";
    case VK_SPACE: return u"Space";
    case VK_PRIOR: return u"PgUp";
    case VK_NEXT: return u"PgDn";
    case VK_END: return u"End";
    case VK_HOME: return u"Home";
    case VK_LEFT: return u"Left";
    case VK_UP: return u"Up";
    case VK_RIGHT: return u"Right";
    case VK_DOWN: return u"Down";
    case VK_INSERT: return u"Ins";
    case VK_DELETE: return u"Del";
    default: return String();
  }
}

}  // namespace

TShortCut ShortCut(WORD key, TShiftState shift) {
  // The key takes the low byte and the modifiers the top bits: Ctrl+C is 0x43 | 0x4000 = 0x4043.
  TShortCut result = key & 0xFF;
  if (shift.Contains(ssShift)) result |= scShift;
  if (shift.Contains(ssCtrl)) result |= scCtrl;
  if (shift.Contains(ssAlt)) result |= scAlt;
  return result;
}

String ShortCutToText(TShortCut shortCut) {
  String name = KeyName(shortCut & 0xFF);
  // A key without a name yields no text at all, not a bare "Ctrl+".
  if (name.empty()) return String();
  String text;
  if (shortCut & scShift) text += u"Shift+";
  if (shortCut & scCtrl) text += u"Ctrl+";
  if (shortCut & scAlt) text += u"Alt+";
  return text + name;
}

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), FCommand(NewCommand()) {}

TMenuItem::~TMenuItem() {
  // Frees the sub-items first, then leaves the parent, which would otherwise keep a pointer to a
  // dead item.
  Clear();
  if (FParent) FParent->Remove(this);
}

void TMenuItem::SetCaption(const String& value) {
  if (FCaption == value) return;
  FCaption = value;
  Changed();
}

void TMenuItem::SetChecked(bool value) {
  if (FChecked == value) return;
  FChecked = value;
  Changed();
}

void TMenuItem::SetEnabled(bool value) {
  if (FEnabled == value) return;
  FEnabled = value;
  Changed();
}

void TMenuItem::SetVisible(bool value) {
  if (FVisible == value) return;
  FVisible = value;
  Changed();
}

void TMenuItem::SetShortCut(TShortCut value) {
  if (FShortCut == value) return;
  FShortCut = value;
  Changed();
}

void TMenuItem::Changed() {
  TMenuItem* root = this;
  while (root->FParent) root = root->FParent;
  // Only a root owned by a menu has the callback; in a loose tree the change goes unreported.
  if (root->FOnMenuChange) root->FOnMenuChange();
}

TMenuItem* TMenuItem::Items(int32_t index) const {
  if (index < 0 || index >= Count()) throw EListError(Messages::SListIndexError, {index});
  return FItems[static_cast<size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int32_t index, TMenuItem* item) {
  if (index < 0 || index > Count()) throw EListError(Messages::SListIndexError, {index});
  if (item->FParent) item->FParent->Remove(item);
  FItems.insert(FItems.begin() + index, item);
  item->FParent = this;
  Changed();
}

void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(FItems.begin(), FItems.end(), item);
  if (it == FItems.end()) return;
  FItems.erase(it);
  item->FParent = nullptr;
  Changed();
}

// Detaches the item but does not free it, unlike Clear.
void TMenuItem::Delete(int32_t index) { Remove(Items(index)); }

void TMenuItem::Clear() {
  while (!FItems.empty()) {
    TMenuItem* item = FItems.back();
    // Removed before the delete, so the item has no parent by the time its destructor looks for
    // one.
    Remove(item);
    delete item;
  }
}

int32_t TMenuItem::MenuIndex() const {
  if (!FParent) return -1;
  auto& list = FParent->FItems;
  return static_cast<int32_t>(std::find(list.begin(), list.end(), this) - list.begin());
}

// Tests the item itself, then its sub-items depth first.
TMenuItem* TMenuItem::FindCommand(uint16_t command) {
  if (FCommand == command) return this;
  for (TMenuItem* item : FItems)
    if (TMenuItem* found = item->FindCommand(command)) return found;
  return nullptr;
}

void TMenuItem::Click() {
  if (FEnabled && OnClick) OnClick(this);
}

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(std::make_unique<TMenuItem>(nullptr)) {
  // The root item is never an entry of the menu; it holds the top-level items and passes their
  // changes on.
  FItems->FOnMenuChange = [this] { MenuChanged(); };
}

// The root is freed after this body and clears its items, which reports changes. Without the reset
// these would call into a menu already being destroyed.
TMenu::~TMenu() { FItems->FOnMenuChange = nullptr; }

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {
  PopupMenus().push_back(this);
}

TPopupMenu::~TPopupMenu() {
  PopupMenus().erase(std::remove(PopupMenus().begin(), PopupMenus().end(), this), PopupMenus().end());
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // Drops the pointer when the component goes away, so it cannot dangle.
  if (Operation == opRemove && AComponent == FPopupComponent) FPopupComponent = nullptr;
}

HMENU BuildMenuHandle(TMenuItem* parent) {
  HMENU menu = CreatePopupMenu();
  for (int32_t i = 0; i < parent->Count(); ++i) {
    TMenuItem* item = parent->Items(i);
    // A hidden item takes its whole submenu with it.
    if (!item->Visible()) continue;
    if (item->IsLine()) {
      AppendMenu(menu, MF_SEPARATOR, 0, String());
      continue;
    }
    UINT flags = MF_STRING;
    if (item->Checked()) flags |= MF_CHECKED;
    if (!item->Enabled()) flags |= MF_GRAYED;
    uintptr_t id = item->Command();
    if (item->Count() > 0) {
      flags |= MF_POPUP;
      // With MF_POPUP the id argument carries the submenu's handle instead of a command.
      // Destroying the outer menu destroys the attached submenus too.
      id = static_cast<uintptr_t>(BuildMenuHandle(item));
    }
    String text = item->Caption();
    if (String shortcut = ShortCutToText(item->ShortCut()); !shortcut.empty()) text += u"\t" + shortcut;
    AppendMenu(menu, flags, id, text);
  }
  return menu;
}

void TPopupMenu::Popup(int32_t X, int32_t Y) {
  // Runs before the handle is built, so the handler can still change the items shown.
  if (OnPopup) OnPopup(this);
  HMENU menu = BuildMenuHandle(Items());
  const TScopeExit destroy([menu] { DestroyMenu(menu); });
  TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, X, Y, 0, PopupListWindow(), nullptr);
}

bool TMenu::IsShortCut(WORD key, TShiftState shift) {
  TShortCut wanted = ShortCut(key, shift);
  // Without a key the value could equal scNone, which would match an item that has no shortcut.
  if ((wanted & 0xFF) == 0) return false;
  // A stack instead of recursion. The last one pushed is tried first, so of two siblings with the
  // same shortcut the later one is clicked.
  std::vector<TMenuItem*> pending{FItems.get()};
  while (!pending.empty()) {
    TMenuItem* item = pending.back();
    pending.pop_back();
    if (item != FItems.get() && item->ShortCut() == wanted && item->Enabled() && item->Visible()) {
      item->Click();
      // Leaves at once, as the handler may have changed the tree being walked.
      return true;
    }
    for (int32_t i = 0; i < item->Count(); ++i) pending.push_back(item->Items(i));
  }
  return false;
}

TMenuItem* TMenu::FindItem(uint16_t command) const {
  TMenuItem* item = FItems->FindCommand(command);
  // The root has a command id as well, but it is not an item the user can choose.
  return item == FItems.get() ? nullptr : item;
}

bool TMenu::DispatchCommand(uint16_t command) {
  TMenuItem* item = FindItem(command);
  if (!item) return false;
  item->Click();
  // True for a disabled item too, although Click then does nothing: the id was this menu's, so the
  // search ends.
  return true;
}
