#pragma once
// `TDazMemoDropDown`: multi-line text edited in a memo in the popup while the
// edit shows the first line ("..." after it when more lines follow, cut to the
// edit's width when too long). Typing into the edit replaces the lines with
// that single line; Escape in the memo restores the lines, a click outside the
// popup keeps the edited ones.
#include <memory>

#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/controls/edits/memo.h"

class TPopupMenu;

class TDazMemoDropDown : public TDazCustomDropDown {
 public:
  explicit TDazMemoDropDown(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;

  TStringList* MemoText() const { return FMemoText.get(); }
  void SetMemoText(TStrings* value) { FMemoText->Assign(value); }
  bool MemoReadOnly() const { return FMemoReadOnly; }
  // Also applied to the memo while dropped down.
  void SetMemoReadOnly(bool value);
  // Applied when the popup opens.
  TScrollStyle MemoScrollBars() const { return FMemoScrollBars; }
  void SetMemoScrollBars(TScrollStyle value) { FMemoScrollBars = value; }
  // The memo's context menu, applied when the popup opens; not owned,
  // forgotten when the menu goes.
  TPopupMenu* MemoPopup() const { return FMemoPopup; }
  void SetMemoPopup(TPopupMenu* value);
  // Opens the popup whenever the edit is entered.
  bool AutoDrop() const { return FAutoDrop; }
  void SetAutoDrop(bool value) { FAutoDrop = value; }
  TMemo* Memo() const { return FMemo; }

  // Every change inside the memo.
  TNotifyEvent OnMemoChange;

  void CloseDropDownForm(bool CancelChanges) override;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void CreateDropDownForm() override;
  void BeforeDropDown() override;
  void DropDownFormHidden() override;
  void DropDownControlKeyDown(WORD& Key, TShiftState Shift) override;
  void DropDownControlKeyUp(WORD& Key, TShiftState Shift) override;
  void DropDownControlKeyPress(char16_t& Key) override;
  void DoEnter() override;
  // Typing into the edit makes its text the only line.
  void Change() override;

 private:
  void CreateMemo();
  void MemoTextChanged();
  // The width of the edit's text rectangle.
  int32_t EditTextWidth();

  std::unique_ptr<TStringList> FMemoText;
  TMemo* FMemo = nullptr;
  bool FMemoReadOnly = false;
  TScrollStyle FMemoScrollBars = ssNone;
  TPopupMenu* FMemoPopup = nullptr;
  bool FAutoDrop = false;
  bool FInternalUpdate = false;
};
