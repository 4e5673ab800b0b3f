#pragma once
// `TCustomComboBox` / `TComboBox`: a selection field with a list. The list
// drops down (F4, Alt+Down or Alt+Up, or a press on the control) as a
// topmost window of its own below the control (above it when the screen ends)
// with DropDownCount rows; while it is open the mouse belongs to it: moving
// over it highlights an item, a click (or a release after dragging into it)
// takes the item and closes it, and a press anywhere else closes it without a
// choice. Up/Down move the highlight, Enter takes it, Escape closes without
// it. With the list closed, the arrow keys choose the previous or next item
// and letters the next item starting with them (AutoComplete gathers quickly
// typed letters into one prefix).
//
// The drop-down and simple styles type into a child edit (a TCustomEdit
// without a border over the selection field; its window holds the focus,
// while for the form the combo box is the focused control): the combo box hears its keys first (OnKeyDown, OnKeyPress), Up and
// Down still choose items, and a change of its text by the user sends
// CBN_EDITUPDATE and CBN_EDITCHANGE (OnChange). With AutoComplete, typing at
// the end of the text completes it from the first item starting with it and
// selects the completed part. ItemIndex follows the item the text names.
//
// Notifications go to the parent window as WM_COMMAND and come back as
// CN_COMMAND: CBN_DROPDOWN (before the list shows; OnDropDown), CBN_CLOSEUP
// (OnCloseUp), CBN_SELCHANGE after a new choice (OnClick, then OnSelect, or
// OnChange when OnSelect is empty). Closing by a choice sends CBN_SELENDOK,
// CBN_CLOSEUP and then, when the choice differs from the one before,
// CBN_SELCHANGE; closing otherwise CBN_SELENDCANCEL and CBN_CLOSEUP. The simple
// style shows its list always, as a child below the field. The CB_ messages work on the same items (strings travel as
// pointers to String, as with list boxes). The owner-draw styles draw items
// and the selection field (odComboBoxEdit) through OnDrawItem on the
// combo box's canvas.
#include <functional>
#include <memory>

#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/lists/list_box.h"

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

struct COMBOBOXINFO {
  DWORD cbSize = sizeof(COMBOBOXINFO);
  TRect rcItem;    // the selection field, client coordinates
  TRect rcButton;  // the drop button, client coordinates
  DWORD stateButton = 0;
  HWND hwndCombo = nullptr;
  HWND hwndItem = nullptr;  // the child edit; the combo box itself for list styles
  HWND hwndList = nullptr;
};
BOOL GetComboBoxInfo(HWND combo, COMBOBOXINFO* info);

class TComboListBox;
class TComboEdit;

class TCustomComboBox : public TCustomControl {
 public:
  explicit TCustomComboBox(TComponent* AOwner);
  ~TCustomComboBox() override;

  TComboBoxStyle Style() const { return FStyle; }
  void SetStyle(TComboBoxStyle value);
  TStrings* Items() const;
  void SetItems(TStrings* value) { Items()->Assign(value); }
  int32_t ItemIndex() const;
  void SetItemIndex(int32_t value);
  bool DroppedDown() const { return FDroppedDown; }
  void SetDroppedDown(bool value);
  int32_t DropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int32_t value) { FDropDownCount = std::max(value, 1); }
  // Width of the dropped list; never narrower than the control.
  int32_t DroppedWidth() const { return FDroppedWidth; }
  void SetDroppedWidth(int32_t value) { FDroppedWidth = value; }
  int32_t ItemHeight();
  void SetItemHeight(int32_t value);
  bool Sorted() const;
  void SetSorted(bool value);
  bool AutoComplete() const { return FAutoComplete; }
  void SetAutoComplete(bool value) { FAutoComplete = value; }
  // The window of the dropped list (exists while the control has a window).
  HWND ListHandle();
  // The child edit's window; nullptr for the list styles.
  HWND EditHandle();
  // The edit's selection and limit (list styles: no selection, no limit).
  int32_t SelStart();
  void SetSelStart(int32_t value);
  int32_t SelLength();
  void SetSelLength(int32_t value);
  String SelText();
  void SetSelText(const String& value);
  void SelectAll();
  int32_t MaxLength() const { return FMaxLength; }
  void SetMaxLength(int32_t value);
  TEditCharCase CharCase() const { return FCharCase; }
  void SetCharCase(TEditCharCase value);
  // True while the control or its edit has the focus.
  bool Focused() override;

  void Dispatch(TMessage& Message) override;

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;
  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

 protected:
  friend class TComboListBox;
  friend class TComboEdit;
  friend BOOL GetComboBoxInfo(HWND combo, COMBOBOXINFO* info);
  void CreateParams(TCreateParams& Params) override;
  void DestroyWnd() override;
  void Paint() override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char16_t& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  bool DoMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint MousePos) override;
  virtual void Change();
  virtual void Select();
  virtual void DropDown();
  virtual void CloseUp();
  virtual void DrawItem(int32_t Index, TRect Rect, TOwnerDrawState State);
  virtual void MeasureItem(int32_t Index, int32_t& Height);
  // Sends a CBN_ code to the parent window.
  void Notify(WORD Code);
  // The client area, also before the window exists.
  TRect ClientArea();
  // The selection field and the drop button, client coordinates.
  TRect ItemAreaRect();
  TRect ButtonRect();

 private:
  bool IsOwnerDraw() const { return FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable; }
  // Lays the always-shown list of csSimple out below the selection field.
  void PlaceSimpleList();
  void ShowList();
  // Where the list shows when dropped, in screen coordinates.
  TRect DropRect();
  // Closes the list, taking the highlighted item when accept is set.
  void CloseList(bool accept);
  // Chooses an item the way the user does (CBN_SELCHANGE when it changes).
  void ChooseItem(int32_t Index);
  // The next item starting with a typed character (gathered while typing fast).
  void SearchItem(char16_t Key);
  bool HandleComboMessage(TMessage& Message);
  // Makes or frees the child edit as the style needs it and lays it out.
  void UpdateEdit();
  void PlaceEdit();
  // Puts a text into the edit without the notifications of typing.
  void SetEditText(const String& text);
  // The user changed the edit's text.
  void EditChanged();

  std::unique_ptr<TComboListBox> FList;
  std::unique_ptr<TComboEdit> FEdit;
  int32_t FMaxLength = 0;
  TEditCharCase FCharCase = ecNormal;
  bool FSettingText = false;
  bool FTyped = false;
  TComboBoxStyle FStyle = csDropDown;
  bool FDroppedDown = false;
  int32_t FDropDownCount = 8;
  int32_t FDroppedWidth = 0;
  int32_t FIndexBeforeDrop = -1;
  bool FAutoComplete = true;
  String FSearchText;
  uint64_t FLastKeyTime = 0;
};

class TComboBox : public TCustomComboBox {
 public:
  using TCustomComboBox::TCustomComboBox;
};
