#pragma once
// `TCheckListBox`: a list box with a check box before each item. Space or a
// click on the box toggles the focused or clicked item (unchecked → grayed
// when AllowGrayed, else checked; checked → unchecked; grayed → checked) and
// fires OnClickCheck. Disabled items (ItemEnabled false) and header items keep
// their state; headers show no box and are drawn in the header colours.
#include "platform/ui/controls/buttons/check_box.h"
#include "platform/ui/controls/lists/list_box.h"

class TCheckListBox : public TCustomListBox {
 public:
  explicit TCheckListBox(TComponent* AOwner);

  bool Checked(int32_t Index) const { return State(Index) == cbChecked; }
  void SetChecked(int32_t Index, bool value) { SetState(Index, value ? cbChecked : cbUnchecked); }
  TCheckBoxState State(int32_t Index) const;
  void SetState(int32_t Index, TCheckBoxState value);
  bool ItemEnabled(int32_t Index) const;
  void SetItemEnabled(int32_t Index, bool value);
  bool Header(int32_t Index) const;
  void SetHeader(int32_t Index, bool value);
  bool AllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool value) { FAllowGrayed = value; }
  TColor HeaderColor() const { return FHeaderColor; }
  void SetHeaderColor(TColor value);
  TColor HeaderBackgroundColor() const { return FHeaderBackgroundColor; }
  void SetHeaderBackgroundColor(TColor value);
  // Sets every item's state.
  void CheckAll(TCheckBoxState AState);

  TNotifyEvent OnClickCheck;

 protected:
  void KeyPress(char16_t& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void DrawItem(int32_t Index, TRect Rect, TOwnerDrawState State) override;
  virtual void ClickCheck();

 private:
  static int32_t CheckWidth() { return 13 + 2; }
  TListBoxItem& Item(int32_t Index);
  const TListBoxItem& Item(int32_t Index) const;
  // Moves the item to its next state the way a user's toggle does.
  void ToggleClickCheck(int32_t Index);

  bool FAllowGrayed = false;
  TColor FHeaderColor = clInfoText;
  TColor FHeaderBackgroundColor = clInfoBk;
};
