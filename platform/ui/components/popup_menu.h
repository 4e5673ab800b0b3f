#pragma once
// `TMenuItem` and `TPopupMenu`: the class library's menu components over the
// popup menu API. A chosen item's OnClick runs when the WM_COMMAND for it
// arrives, after Popup returned, as the class library does.
#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/win_types.h"

// Key plus scShift/scCtrl/scAlt.
using TShortCut = uint16_t;
inline constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0;
TShortCut ShortCut(WORD key, TShiftState shift);
// "Ctrl+C" and the like; empty for none.
String ShortCutToText(TShortCut shortCut);

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  // Changing what the menu shows (caption, check mark, enabled, visible,
  // shortcut, sub-items) tells the menu holding the item.
  const String& Caption() const { return FCaption; }
  void SetCaption(const String& value);
  bool Checked() const { return FChecked; }
  void SetChecked(bool value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  // Shown as the application's hint while the item is highlighted.
  const String& Hint() const { return FHint; }
  void SetHint(const String& value) { FHint = value; }
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut value);
  // The id the item's WM_COMMAND carries.
  uint16_t Command() const { return FCommand; }
  bool IsLine() const { return FCaption == u"-"; }

  // Sub-items; the item frees the ones it holds.
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TMenuItem* Items(int32_t index) const;
  void Add(TMenuItem* item);
  void Insert(int32_t index, TMenuItem* item);
  void Remove(TMenuItem* item);
  void Delete(int32_t index);
  void Clear();
  TMenuItem* Parent() const { return FParent; }
  int32_t MenuIndex() const;
  // The item (this one or below) with that command id, or nil.
  TMenuItem* FindCommand(uint16_t command);

  virtual void Click();
  TNotifyEvent OnClick;

 private:
  friend class TMenu;
  void Changed();
  String FCaption;
  String FHint;
  bool FChecked = false;
  bool FEnabled = true;
  bool FVisible = true;
  TShortCut FShortCut = scNone;
  uint16_t FCommand = 0;
  TMenuItem* FParent = nullptr;
  std::vector<TMenuItem*> FItems;
  std::function<void()> FOnMenuChange;  // set on the root item by its menu
};

// What main menus and popup menus share: the tree of items, their shortcut
// keys and their commands.
class TMenu : public TComponent {
 public:
  explicit TMenu(TComponent* AOwner);
  ~TMenu() override;
  TMenuItem* Items() const { return FItems.get(); }
  // Clicks the enabled item with that shortcut; false when there is none.
  bool IsShortCut(WORD key, TShiftState shift);
  // Finds the item of a command id and clicks it; false when it is not this menu's.
  bool DispatchCommand(uint16_t command);
  // The item of a command id, or nil.
  TMenuItem* FindItem(uint16_t command) const;

 protected:
  // An item of the tree changed what the menu shows.
  virtual void MenuChanged() {}

 private:
  std::unique_ptr<TMenuItem> FItems;
};

// A menu handle with the visible items below parent; sub-items make
// submenus, shortcuts follow the captions after a tab. The caller destroys it.
HMENU BuildMenuHandle(TMenuItem* parent);

class TPopupMenu : public TMenu {
 public:
  explicit TPopupMenu(TComponent* AOwner);
  ~TPopupMenu() override;

  bool AutoPopup() const { return FAutoPopup; }
  void SetAutoPopup(bool value) { FAutoPopup = value; }
  TComponent* PopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(TComponent* value) { FPopupComponent = value; }
  // Shows the menu at a screen point and returns when it closes.
  virtual void Popup(int32_t X, int32_t Y);

  TNotifyEvent OnPopup;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  bool FAutoPopup = true;
  TComponent* FPopupComponent = nullptr;
};
