#pragma once
// `TMainMenu`: the menu bar of a form. The form shows it on its window's
// menu bar (TCustomForm::SetMenu); each top-level item is an entry of the
// bar and its sub-items drop down under it. A chosen item's OnClick runs when
// its WM_COMMAND reaches the form, an item's shortcut clicks it from the
// keyboard, and the highlighted item's Hint becomes the application's hint.
// A change of an item (caption, enabled, visible, sub-items, ...) shows on the
// bar at once; one made while a menu is open shows when the menu closes.
#include "platform/ui/components/popup_menu.h"

class TMainMenu : public TMenu {
 public:
  explicit TMainMenu(TComponent* AOwner);
  ~TMainMenu() override;

  // The menu handle of the bar (built on first use).
  HMENU Handle();
  // The window showing the bar, set by the form.
  HWND WindowHandle() const { return FWindowHandle; }
  void SetWindowHandle(HWND value);
  // Builds the bar again from the items and shows it on the window.
  void UpdateItems();
  // A menu of the window closed: shows the changes made while it was open.
  void MenuLoopEnded();

 protected:
  void MenuChanged() override;

 private:
  void DestroyHandle();
  HMENU FHandle = 0;
  HWND FWindowHandle = nullptr;
  bool FChangedWhileOpen = false;
};
