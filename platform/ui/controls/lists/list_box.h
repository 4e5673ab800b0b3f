#pragma once
// `TCustomListBox` / `TListBox`: a list of strings with objects, drawn by the
// control (lbStandard) or by OnDrawItem (owner-draw styles; lbOwnerDrawVariable
// asks OnMeasureItem for each item's height). One item is selected, or with
// MultiSelect any number: a click toggles an item, or with ExtendedSelect (the
// default) a click selects one item, Shift+click a range from the anchor and
// Ctrl+click toggles one. The arrow keys, Page Up/Down, Home and End move the
// focused item (Shift extends an extended selection, Ctrl moves only the focus
// rectangle, Space toggles); a letter goes to the next item starting with it.
// A change of the selection by the user goes to the parent window as
// WM_COMMAND with LBN_SELCHANGE (a double click with LBN_DBLCLK) and comes back
// reflected as CN_COMMAND, where it fires OnClick (OnDblClick).
//
// The LB_ messages work on the same items. Strings travel as pointers to
// String (a const one into the list, a writable one out of it); item data is
// the item's object.
#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/string_list.h"
#include "platform/ui/components/custom_control.h"
#include "platform/ui/components/form.h"

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
enum TOwnerDrawStateItem {
  odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odHotLight, odInactive, odNoAccel,
  odNoFocusRect, odComboBoxEdit
};
using TOwnerDrawState = TSet<TOwnerDrawStateItem, 16>;
using TDrawItemEvent = std::function<void(TWinControl* Control, int32_t Index, TRect Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = std::function<void(TWinControl* Control, int32_t Index, int32_t& Height)>;

class TCustomListBox;

// The standard face of an item: the rectangle filled with the canvas's brush,
// the text two pixels in from the left and centred vertically.
void DrawItemText(TCanvas* Canvas, const TRect& Rect, const String& Text);

// One item of a list box. The check fields belong to check list boxes.
struct TListBoxItem {
  String Text;
  TObject* Object = nullptr;
  bool Selected = false;
  int32_t Height = 0;
  int32_t CheckState = 0;
  bool CheckEnabled = true;
  bool Header = false;
};

// The Items of a list box: a TStrings over the control's items.
class TListBoxStrings : public TStrings {
 public:
  explicit TListBoxStrings(TCustomListBox* listBox) : FListBox(listBox) {}
  int32_t Count() const override;
  int32_t AddObject(const String& s, TObject* object) override;
  void Insert(int32_t index, const String& s) override;
  void Delete(int32_t index) override;
  void Clear() override;
  int32_t IndexOf(const String& s) const override;

 protected:
  String Get(int32_t index) const override;
  void Put(int32_t index, const String& s) override;
  TObject* GetObject(int32_t index) const override;
  void PutObject(int32_t index, TObject* object) override;
  void SetUpdateState(bool updating) override;

 private:
  TCustomListBox* FListBox;
};

class TCustomListBox : public TCustomControl {
 public:
  explicit TCustomListBox(TComponent* AOwner);
  ~TCustomListBox() override;

  TStrings* Items() const { return FStrings.get(); }
  void SetItems(TStrings* value) { FStrings->Assign(value); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // The selected item; with MultiSelect the focused one. -1 for none.
  int32_t ItemIndex() const { return FMultiSelect ? FCaret : FItemIndex; }
  void SetItemIndex(int32_t value);
  bool Selected(int32_t Index) const;
  void SetSelected(int32_t Index, bool value);
  int32_t SelCount() const;
  bool MultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool value);
  bool ExtendedSelect() const { return FExtendedSelect; }
  void SetExtendedSelect(bool value) { FExtendedSelect = value; }
  bool Sorted() const { return FSorted; }
  void SetSorted(bool value);
  TListBoxStyle Style() const { return FStyle; }
  void SetStyle(TListBoxStyle value);
  // Owner-draw styles use the height set here; lbStandard the font's.
  int32_t ItemHeight();
  void SetItemHeight(int32_t value);
  int32_t TopIndex() const { return FTopIndex; }
  void SetTopIndex(int32_t value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);

  // The item at a client point; -1 when there is none there (with Existing
  // false, the item after the last when the point is below the items).
  int32_t ItemAtPos(TPoint Pos, bool Existing);
  TRect ItemRect(int32_t Index);
  void Clear() { FStrings->Clear(); }
  void ClearSelection();
  void SelectAll();
  void DeleteSelected();

  void Dispatch(TMessage& Message) override;

  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

 protected:
  friend class TListBoxStrings;
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void Paint() override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char16_t& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  bool DoMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint MousePos) override;
  // Draws one item; the canvas holds the colours of its state already.
  virtual void DrawItem(int32_t Index, TRect Rect, TOwnerDrawState State);
  virtual void MeasureItem(int32_t Index, int32_t& Height);
  // Tells the parent window of a change (LBN_ codes) through WM_COMMAND.
  virtual void Notify(WORD Code);
  // The user moved the focus to Index with the shift state; selects by the mode.
  void SelectByUser(int32_t Index, TShiftState Shift, bool FromMouse);
  void InvalidateItem(int32_t Index);
  // Keeps Index within the visible rows.
  void MakeVisible(int32_t Index);
  // Rows that fit in the client area from TopIndex (at least one).
  int32_t VisibleRows();
  int32_t FCaret = -1;

 private:
  int32_t InsertItem(int32_t Index, const String& Text, TObject* Object);
  void DeleteItem(int32_t Index);
  void ClearItems();
  int32_t SortedPosition(const String& Text) const;
  // Index of the first item from Start on (wrapping) whose text begins with
  // (or, exact, equals) Text ignoring case; -1 for none.
  int32_t FindString(const String& Text, int32_t Start, bool Exact) const;
  void SetCurSel(int32_t Index);
  void SelectRange(int32_t First, int32_t Last, bool Select);
  bool ValidIndex(int32_t Index) const { return Index >= 0 && Index < Count(); }
  void ItemsChanged();
  void UpdateScrollBar();
  bool HandleListMessage(TMessage& Message);

  std::vector<TListBoxItem> FItems;
  std::unique_ptr<TListBoxStrings> FStrings;
  int32_t FItemIndex = -1;
  int32_t FAnchor = -1;
  int32_t FTopIndex = 0;
  int32_t FItemHeight = 16;
  bool FMultiSelect = false;
  bool FExtendedSelect = true;
  bool FSorted = false;
  bool FTracking = false;
  bool FUpdating = false;
  TListBoxStyle FStyle = lbStandard;
  TBorderStyle FBorderStyle = bsSingle;

  friend class TCheckListBox;
};

class TListBox : public TCustomListBox {
 public:
  using TCustomListBox::TCustomListBox;
  const TPropertyTable& PublishedProperties() const override;
};
