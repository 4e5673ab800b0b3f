/*
 * Keeps one native menu handle in step with the item tree and attached to the window given; a
 * change made under an open menu is only flagged, and MenuLoopEnded applies it.
 */
#include "platform/ui/components/main_menu.h"

#include "platform/ui/windowing/menu_bar.h"
#include "platform/ui/windowing/menus.h"
#include "platform/ui/windowing/window.h"

TMainMenu::TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}

TMainMenu::~TMainMenu() {
  // Takes the bar off only if the window still shows this one, before its handle is destroyed.
  if (FWindowHandle && IsWindow(FWindowHandle) && GetMenu(FWindowHandle) == FHandle) ::SetMenu(FWindowHandle, 0);
  DestroyHandle();
}

HMENU TMainMenu::Handle() {
  if (!FHandle) FHandle = BuildMenuHandle(Items());
  return FHandle;
}

void TMainMenu::SetWindowHandle(HWND value) {
  FWindowHandle = value;
  if (FWindowHandle) ::SetMenu(FWindowHandle, Handle());
}

void TMainMenu::UpdateItems() {
  FChangedWhileOpen = false;
  HMENU old = FHandle;
  FHandle = BuildMenuHandle(Items());
  if (FWindowHandle && IsWindow(FWindowHandle)) ::SetMenu(FWindowHandle, FHandle);
  // Destroyed last, once the window has the new handle.
  if (old) DestroyMenu(old);
}

void TMainMenu::MenuChanged() {
  if (!FHandle || !FWindowHandle) return;
  // Rebuilding the handles under an open menu would close it.
  if (PopupMenuWindow()) {
    FChangedWhileOpen = true;
    return;
  }
  UpdateItems();
}

void TMainMenu::MenuLoopEnded() {
  if (FChangedWhileOpen && !PopupMenuWindow()) UpdateItems();
}

void TMainMenu::DestroyHandle() {
  if (FHandle) DestroyMenu(FHandle);
  FHandle = 0;
}
