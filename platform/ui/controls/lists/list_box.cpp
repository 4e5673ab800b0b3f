/*
 * Implements a list box whose rows live in one vector, with a strings object as a second way into
 * the same rows. Keys, mouse, LB_ messages and the strings object all end in a few shared routines
 * that change items, selection or scroll position. FItemIndex holds the single selection, while
 * multiple selection uses a flag in each item, with FCaret as the focused row and FAnchor as the
 * fixed end of a range. User choices send WM_COMMAND to the parent, and the click event fires when
 * that returns as CN_COMMAND; changes made by code stay silent. Index checks belong to the callers
 * of InsertItem and DeleteItem.
 */
#include "platform/ui/controls/lists/list_box.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/string_utils.h"
#include "platform/ui/controls/standard_messages.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/scroll_bars.h"
#include "platform/ui/windowing/window.h"

// The list's strings.

int32_t TListBoxStrings::Count() const { return FListBox->Count(); }

String TListBoxStrings::Get(int32_t index) const {
  if (!FListBox->ValidIndex(index)) Error(Messages::SListIndexError, index);
  return FListBox->FItems[static_cast<size_t>(index)].Text;
}

// Replaces a string by deleting and reinserting the item, so that a sorted list can move it. The
// object is fetched first because deletion drops it, and the position is searched after deletion
// so the old text does not count. In a sorted list a, c, e, putting d at 0 leaves c, e and inserts
// at 1.
void TListBoxStrings::Put(int32_t index, const String& s) {
  if (!FListBox->ValidIndex(index)) Error(Messages::SListIndexError, index);
  TObject* object = GetObject(index);
  bool selected = FListBox->ItemIndex() == index;
  FListBox->DeleteItem(index);
  int32_t target = FListBox->InsertItem(FListBox->FSorted ? FListBox->SortedPosition(s) : index, s, object);
  // DeleteItem reset the current index to -1, so the selection has to be set again at the new
  // place.
  if (selected) FListBox->SetItemIndex(target);
}

TObject* TListBoxStrings::GetObject(int32_t index) const {
  if (!FListBox->ValidIndex(index)) Error(Messages::SListIndexError, index);
  return FListBox->FItems[static_cast<size_t>(index)].Object;
}

void TListBoxStrings::PutObject(int32_t index, TObject* object) {
  if (!FListBox->ValidIndex(index)) Error(Messages::SListIndexError, index);
  FListBox->FItems[static_cast<size_t>(index)].Object = object;
}

// The returned index is where the item landed, which in a sorted list need not be the end.
int32_t TListBoxStrings::AddObject(const String& s, TObject* object) {
  int32_t index = FListBox->FSorted ? FListBox->SortedPosition(s) : Count();
  return FListBox->InsertItem(index, s, object);
}

void TListBoxStrings::Insert(int32_t index, const String& s) {
  // An index equal to Count() is valid here and appends.
  if (index < 0 || index > Count()) Error(Messages::SListIndexError, index);
  FListBox->InsertItem(index, s, nullptr);
}

void TListBoxStrings::Delete(int32_t index) {
  if (!FListBox->ValidIndex(index)) Error(Messages::SListIndexError, index);
  FListBox->DeleteItem(index);
}

void TListBoxStrings::Clear() { FListBox->ClearItems(); }

int32_t TListBoxStrings::IndexOf(const String& s) const { return FListBox->FindString(s, 0, true); }

// Between the two calls ItemsChanged returns at once, so a batch costs one refresh. The flag must
// be cleared before the closing ItemsChanged, or that call would be skipped too.
void TListBoxStrings::SetUpdateState(bool updating) {
  FListBox->FUpdating = updating;
  if (!updating) FListBox->ItemsChanged();
}

// Fills the row with the current brush, then centres the text vertically: a 20 pixel row with 14
// pixel text starts 3 pixels down. The brush is cleared only after the fill, so that the text
// draws no background of its own, and is solid again for the next caller.
void DrawItemText(TCanvas* Canvas, const TRect& Rect, const String& Text) {
  Canvas->FillRect(Rect);
  int32_t y = Rect.Top + (Rect.Height() - Canvas->TextHeight(Text)) / 2;
  Canvas->Brush()->SetStyle(bsClear);
  Canvas->TextOut(Rect.Left + 2, y, Text);
  Canvas->Brush()->SetStyle(bsSolid);
}

// The list box.

TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TCustomControl(AOwner), FStrings(std::make_unique<TListBoxStrings>(this)) {
  FControlStyle = TControlStyle{csSetCaption, csDoubleClicks, csOpaque};
  FWidth = 121;
  FHeight = 97;
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clWindow);
}

TCustomListBox::~TCustomListBox() = default;

void TCustomListBox::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.Style |= WS_VSCROLL;
  Params.Style |= LBS_NOTIFY | LBS_HASSTRINGS;
  if (FSorted) Params.Style |= LBS_SORT;
  // The two multiple selection styles exclude each other; FExtendedSelect decides which one
  // applies.
  if (FMultiSelect) Params.Style |= FExtendedSelect ? LBS_EXTENDEDSEL : LBS_MULTIPLESEL;
  if (FStyle == lbOwnerDrawFixed) Params.Style |= LBS_OWNERDRAWFIXED;
  if (FStyle == lbOwnerDrawVariable) Params.Style |= LBS_OWNERDRAWVARIABLE;
  if (FBorderStyle == bsSingle) AddSingleBorder(Params);
}

void TCustomListBox::CreateWnd() {
  TCustomControl::CreateWnd();
  // Items may have been added before the window existed, when UpdateScrollBar had nothing to work
  // on, so the range is set now.
  UpdateScrollBar();
}

// Standard lists derive the row height from the font on each call, and FItemHeight counts for the
// owner-draw styles only. The minimum of 1 keeps the division in VisibleRows valid.
int32_t TCustomListBox::ItemHeight() {
  if (FStyle != lbStandard) return FItemHeight;
  Canvas()->Font()->Assign(Font());
  return std::max(Canvas()->TextHeight(u"Wg"), 1);
}

void TCustomListBox::SetItemHeight(int32_t value) {
  if (value <= 0 || FItemHeight == value) return;
  FItemHeight = value;
  ItemsChanged();
}

void TCustomListBox::SetStyle(TListBoxStyle value) {
  if (FStyle == value) return;
  FStyle = value;
  // Stored heights depend on the style, so each one is measured again before the layout is
  // refreshed.
  for (int32_t i = 0; i < Count(); ++i) MeasureItem(i, FItems[static_cast<size_t>(i)].Height);
  // The style bits are set in CreateParams, so an existing window must be made anew to get them.
  if (HandleAllocated()) RecreateWnd();
  ItemsChanged();
}

void TCustomListBox::SetBorderStyle(TBorderStyle value) {
  if (FBorderStyle == value) return;
  FBorderStyle = value;
  if (HandleAllocated()) RecreateWnd();
}

void TCustomListBox::SetMultiSelect(bool value) {
  if (FMultiSelect == value) return;
  FMultiSelect = value;
  if (!value) {
    ClearSelection();
    SetCurSel(FCaret);
  } else if (ValidIndex(FItemIndex)) {
    // Carries the single selection over into the item flags, which Selected reads from now on.
    FItems[static_cast<size_t>(FItemIndex)].Selected = true;
  }
  Invalidate();
}

// Switching sorting on reorders the items once, and switching it off leaves them as they are. The
// stable sort keeps items with equal text in their former order.
void TCustomListBox::SetSorted(bool value) {
  if (FSorted == value) return;
  FSorted = value;
  if (!value) return;
  TObject* current = ValidIndex(FItemIndex) ? FItems[static_cast<size_t>(FItemIndex)].Object : nullptr;
  String currentText = ValidIndex(FItemIndex) ? FItems[static_cast<size_t>(FItemIndex)].Text : String();
  bool hadCurrent = ValidIndex(FItemIndex);
  std::stable_sort(FItems.begin(), FItems.end(), [](const TListBoxItem& a, const TListBoxItem& b) {
    return AnsiCompareText(a.Text, b.Text) < 0;
  });
  // Finds the current item again by object and text, since sorting moved it. Among items equal in
  // both, the first one becomes current.
  if (hadCurrent)
    for (int32_t i = 0; i < Count(); ++i)
      if (FItems[static_cast<size_t>(i)].Object == current && FItems[static_cast<size_t>(i)].Text == currentText) {
        FItemIndex = FCaret = i;
        break;
      }
  ItemsChanged();
}

// Binary search, so the items must already be in AnsiCompareText order. A new text goes behind its
// equals: b into a, b, b, c gives 3.
int32_t TCustomListBox::SortedPosition(const String& Text) const {
  auto it = std::upper_bound(FItems.begin(), FItems.end(), Text, [](const String& text, const TListBoxItem& item) {
    return AnsiCompareText(text, item.Text) < 0;
  });
  return static_cast<int32_t>(it - FItems.begin());
}

// Index must lie in 0..Count(). The current, caret and anchor indexes at or behind it move up by
// one so that they keep naming the same items: with item 2 current, inserting at 2 makes it 3. An
// index of -1 is below any valid Index and stays.
int32_t TCustomListBox::InsertItem(int32_t Index, const String& Text, TObject* Object) {
  TListBoxItem item;
  item.Text = Text;
  item.Object = Object;
  FItems.insert(FItems.begin() + Index, item);
  // Measured only after insertion, because the height is written straight into the stored item and
  // a handler may ask the list for it by index.
  MeasureItem(Index, FItems[static_cast<size_t>(Index)].Height);
  for (int32_t* index : {&FItemIndex, &FCaret, &FAnchor})
    if (*index >= Index) ++*index;
  ItemsChanged();
  return Index;
}

// Index must be valid. An index naming the deleted item becomes -1 and those behind it move down:
// deleting item 1 turns 3 into 2.
void TCustomListBox::DeleteItem(int32_t Index) {
  FItems.erase(FItems.begin() + Index);
  for (int32_t* index : {&FItemIndex, &FCaret, &FAnchor}) {
    if (*index == Index) *index = -1;
    else if (*index > Index) --*index;
  }
  ItemsChanged();
}

void TCustomListBox::ClearItems() {
  FItems.clear();
  FItemIndex = FCaret = FAnchor = -1;
  FTopIndex = 0;
  ItemsChanged();
}

// Common end of changes to items or row heights. It pulls the top row back into range after
// deletions, before the scroll bar reads it.
void TCustomListBox::ItemsChanged() {
  if (FUpdating) return;
  FTopIndex = std::clamp(FTopIndex, 0, std::max(0, Count() - 1));
  UpdateScrollBar();
  Invalidate();
}

// Counts the rows that fit completely. With variable heights this depends on the top row;
// otherwise it is a plain quotient, even when there are fewer items: 97 pixels at 16 per row give
// 6. The result is at least 1, so paging and scrolling can always advance.
int32_t TCustomListBox::VisibleRows() {
  int32_t height = ClientHeight(), rows = 0, used = 0;
  for (int32_t i = FTopIndex; i < Count(); ++i) {
    used += FStyle == lbOwnerDrawVariable ? FItems[static_cast<size_t>(i)].Height : ItemHeight();
    if (used > height) break;
    ++rows;
  }
  if (FStyle != lbOwnerDrawVariable) rows = std::max(height / ItemHeight(), 1);
  return std::max(rows, 1);
}

void TCustomListBox::UpdateScrollBar() {
  if (!HandleAllocated()) return;
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  info.nMin = 0;
  // The range is inclusive, and the scroll bar subtracts the page itself: 20 items with 6 visible
  // rows give a maximum of 19 and a last position of 14, the same limit as in SetTopIndex.
  info.nMax = std::max(Count() - 1, 0);
  info.nPage = static_cast<UINT>(VisibleRows());
  info.nPos = FTopIndex;
  SetScrollInfo(FHandle, SB_VERT, &info, TRUE);
}

void TCustomListBox::SetTopIndex(int32_t value) {
  value = std::clamp(value, 0, std::max(0, Count() - 1));
  // With equal heights the last page stays filled. With variable heights the page size changes
  // with the top row, so scrolling may go on until the last item is on top.
  if (FStyle != lbOwnerDrawVariable) value = std::min(value, std::max(0, Count() - VisibleRows()));
  if (FTopIndex == value) return;
  FTopIndex = value;
  UpdateScrollBar();
  Invalidate();
}

void TCustomListBox::MakeVisible(int32_t Index) {
  if (!ValidIndex(Index)) return;
  if (Index < FTopIndex) {
    SetTopIndex(Index);
    return;
  }
  // Scrolls down row by row, as VisibleRows can change with each new top row. With 6 equal rows,
  // top 0 and Index 8 it stops at top 3, where rows 3 to 8 show. The check for an unchanged top
  // ends the loop when SetTopIndex has reached its limit.
  while (Index >= FTopIndex + VisibleRows() && FTopIndex < Index) {
    int32_t before = FTopIndex;
    SetTopIndex(FTopIndex + 1);
    if (FTopIndex == before) break;
  }
}

// Client coordinates relative to the top row, so items scrolled off above get negative values:
// with 16 pixel rows and top 3, item 5 starts at 32 and item 1 at -32. Variable heights are summed
// up between the top row and the item.
TRect TCustomListBox::ItemRect(int32_t Index) {
  int32_t width = ClientWidth();
  if (FStyle != lbOwnerDrawVariable) {
    int32_t top = (Index - FTopIndex) * ItemHeight();
    return {0, top, width, top + ItemHeight()};
  }
  int32_t top = 0;
  if (Index >= FTopIndex)
    for (int32_t i = FTopIndex; i < Index && i < Count(); ++i) top += FItems[static_cast<size_t>(i)].Height;
  else
    for (int32_t i = Index; i < FTopIndex; ++i) top -= FItems[static_cast<size_t>(i)].Height;
  int32_t height = ValidIndex(Index) ? FItems[static_cast<size_t>(Index)].Height : FItemHeight;
  return {0, top, width, top + height};
}

// A partly visible last row counts as hit. A point beside or above the client area gives -1 in
// both modes; Existing only decides whether the space behind the last item gives -1 or Count().
int32_t TCustomListBox::ItemAtPos(TPoint Pos, bool Existing) {
  if (Pos.x < 0 || Pos.x >= ClientWidth() || Pos.y < 0) return -1;
  for (int32_t i = FTopIndex; i < Count(); ++i) {
    TRect r = ItemRect(i);
    if (r.Top > Pos.y || r.Top >= ClientHeight()) break;
    if (Pos.y < r.Bottom) return i;
  }
  return Existing ? -1 : Count();
}

bool TCustomListBox::Selected(int32_t Index) const {
  if (!ValidIndex(Index)) throw EListError(Messages::SListIndexError, {Index});
  return FMultiSelect ? FItems[static_cast<size_t>(Index)].Selected : Index == FItemIndex;
}

void TCustomListBox::SetSelected(int32_t Index, bool value) {
  if (!ValidIndex(Index)) throw EListError(Messages::SListIndexError, {Index});
  if (!FMultiSelect) {
    if (value) SetCurSel(Index);
    else if (FItemIndex == Index) SetCurSel(-1);
    return;
  }
  FItems[static_cast<size_t>(Index)].Selected = value;
  InvalidateItem(Index);
}

// Single selection lists have no count and report -1.
int32_t TCustomListBox::SelCount() const {
  if (!FMultiSelect) return -1;
  return static_cast<int32_t>(std::count_if(FItems.begin(), FItems.end(), [](const TListBoxItem& i) { return i.Selected; }));
}

// With multiple selection this moves caret and anchor, and only extended selection also makes the
// item the sole selected one. There an index out of range is ignored, while SetCurSel turns it
// into -1. The two functions hand over to each other on opposite values of FMultiSelect, so they
// cannot recurse endlessly.
void TCustomListBox::SetItemIndex(int32_t value) {
  if (!FMultiSelect) {
    SetCurSel(value);
    return;
  }
  if (value != -1 && !ValidIndex(value)) return;
  InvalidateItem(FCaret);
  FCaret = FAnchor = value;
  if (ValidIndex(value) && FExtendedSelect) {
    ClearSelection();
    FItems[static_cast<size_t>(value)].Selected = true;
  }
  MakeVisible(value);
  InvalidateItem(value);
}

void TCustomListBox::SetCurSel(int32_t Index) {
  if (Index != -1 && !ValidIndex(Index)) Index = -1;
  if (FMultiSelect) {
    SetItemIndex(Index);
    return;
  }
  if (Index == FItemIndex) return;
  InvalidateItem(FItemIndex);
  FItemIndex = FCaret = FAnchor = Index;
  // Scrolling comes before the new item is invalidated, because ItemRect depends on the top row.
  MakeVisible(Index);
  InvalidateItem(Index);
}

void TCustomListBox::ClearSelection() {
  if (!FMultiSelect) {
    SetCurSel(-1);
    return;
  }
  for (TListBoxItem& item : FItems) item.Selected = false;
  Invalidate();
}

void TCustomListBox::SelectAll() {
  if (!FMultiSelect) return;
  for (TListBoxItem& item : FItems) item.Selected = true;
  Invalidate();
}

void TCustomListBox::DeleteSelected() {
  FStrings->BeginUpdate();
  // Runs from the end, so that a deletion does not shift items still to be checked. In a single
  // selection list deleting the current item resets the index to -1, so nothing further matches.
  for (int32_t i = Count() - 1; i >= 0; --i)
    if (Selected(i)) FStrings->Delete(i);
  FStrings->EndUpdate();
}

// Accepts the ends in either order and cuts them to the list; on an empty list Last becomes -1 and
// the loop does not run.
void TCustomListBox::SelectRange(int32_t First, int32_t Last, bool Select) {
  if (First > Last) std::swap(First, Last);
  First = std::max(First, 0);
  Last = std::min(Last, Count() - 1);
  for (int32_t i = First; i <= Last; ++i) FItems[static_cast<size_t>(i)].Selected = Select;
  Invalidate();
}

// Case-insensitive search through the whole list once, wrapping at the end: with 5 items and Start
// 4 the order is 4, 0, 1, 2, 3. Start may equal Count(), which wraps to 0, so callers can pass the
// current index plus one. Without Exact the text only has to be a prefix.
int32_t TCustomListBox::FindString(const String& Text, int32_t Start, bool Exact) const {
  int32_t count = Count();
  if (count == 0) return -1;
  String wanted = AnsiUpperCase(Text);
  for (int32_t n = 0; n < count; ++n) {
    int32_t i = ((Start < 0 ? 0 : Start) + n) % count;
    String item = AnsiUpperCase(FItems[static_cast<size_t>(i)].Text);
    if (Exact ? item == wanted : item.compare(0, wanted.size(), wanted) == 0) return i;
  }
  return -1;
}

void TCustomListBox::InvalidateItem(int32_t Index) {
  if (!ValidIndex(Index) || !HandleAllocated()) return;
  TRect r = ItemRect(Index);
  InvalidateRect(FHandle, &r, FALSE);
}

// SendMessage returns only after the parent has handled the code, so handlers run before the
// caller continues.
void TCustomListBox::Notify(WORD Code) {
  HWND parent = HandleAllocated() ? GetParent(FHandle) : nullptr;
  if (parent) SendMessage(parent, WM_COMMAND, MAKEWPARAM(0, Code), reinterpret_cast<LPARAM>(FHandle));
}

// Applies a choice by key or mouse and notifies the parent. A single selection notifies only when
// the item changes; with multiple selection each call does.
void TCustomListBox::SelectByUser(int32_t Index, TShiftState Shift, bool FromMouse) {
  if (!ValidIndex(Index)) return;
  if (!FMultiSelect) {
    int32_t before = FItemIndex;
    SetCurSel(Index);
    if (FItemIndex != before) Notify(LBN_SELCHANGE);
    return;
  }
  InvalidateItem(FCaret);
  FCaret = Index;
  if (!FExtendedSelect) {
    // A click toggles; the keys only move the focus (Space toggles).
    if (FromMouse) FItems[static_cast<size_t>(Index)].Selected = !FItems[static_cast<size_t>(Index)].Selected;
  } else if (Shift.Contains(ssShift)) {
    // The anchor stays put while Shift is held, so repeated moves grow or shrink the same range.
    // With Ctrl as well, the earlier selection is kept and the range is added to it.
    if (!ValidIndex(FAnchor)) FAnchor = Index;
    if (!Shift.Contains(ssCtrl)) ClearSelection();
    SelectRange(FAnchor, Index, true);
  } else if (Shift.Contains(ssCtrl)) {
    // With Ctrl the keys move caret and anchor without selecting; Ctrl+Space then toggles the
    // item.
    FAnchor = Index;
    if (FromMouse) FItems[static_cast<size_t>(Index)].Selected = !FItems[static_cast<size_t>(Index)].Selected;
  } else {
    FAnchor = Index;
    ClearSelection();
    FItems[static_cast<size_t>(Index)].Selected = true;
  }
  MakeVisible(Index);
  Invalidate();
  Notify(LBN_SELCHANGE);
}

void TCustomListBox::KeyDown(WORD& Key, TShiftState Shift) {
  // The inherited handler gets Key by reference and may change it, so the switch below works on
  // what it leaves.
  TCustomControl::KeyDown(Key, Shift);
  if (Count() == 0) return;
  int32_t current = ItemIndex(), target = current;
  // A page is one row less than fits, which keeps one row of the old view in sight.
  int32_t page = std::max(VisibleRows() - 1, 1);
  switch (Key) {
    // With no current item, Up goes to the first one; Down gets there as well, since -1 + 1 is 0.
    case VK_UP: case VK_LEFT: target = current < 0 ? 0 : current - 1; break;
    case VK_DOWN: case VK_RIGHT: target = current + 1; break;
    case VK_PRIOR: target = current - page; break;
    case VK_NEXT: target = current + page; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = Count() - 1; break;
    case VK_SPACE:
      if (FMultiSelect && ValidIndex(FCaret) && (!FExtendedSelect || Shift.Contains(ssCtrl))) {
        FItems[static_cast<size_t>(FCaret)].Selected = !FItems[static_cast<size_t>(FCaret)].Selected;
        InvalidateItem(FCaret);
        Notify(LBN_SELCHANGE);
        Key = 0;
      }
      return;
    default: return;
  }
  target = std::clamp(target, 0, Count() - 1);
  // The key counts as used even at the end of the list, where nothing moves.
  Key = 0;
  // With multiple selection and no Shift an unmoved target still goes on, so that Home on the
  // first item can reduce an extended selection to that item.
  if (target == current && (!FMultiSelect || Shift.Contains(ssShift))) return;
  SelectByUser(target, Shift, false);
}

void TCustomListBox::KeyPress(char16_t& Key) {
  TCustomControl::KeyPress(Key);
  if (Key <= u' ') return;
  // Starting behind the current item lets a repeated letter step through its matches: in Alpha,
  // Beta, Bravo with Beta current, b finds Bravo and then wraps to Beta.
  int32_t found = FindString(String(1, Key), ItemIndex() + 1, false);
  if (found >= 0) SelectByUser(found, {}, false);
  Key = 0;
}

void TCustomListBox::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  if (Button == mbLeft) {
    if (CanFocus()) SetFocus();
    int32_t index = ItemAtPos({X, Y}, true);
    // The second press of a double click must not select again, or it would undo the toggle of the
    // first in a multiple selection list.
    if (index >= 0 && !Shift.Contains(ssDouble)) SelectByUser(index, Shift, true);
    FTracking = !FMultiSelect;
    // The capture keeps moves and the release coming here when the mouse leaves the control.
    if (FTracking) SetCapture(Handle());
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomListBox::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  // Dragging with the button held moves a single selection along.
  if (FTracking) {
    // X is clamped so that dragging beside the list still follows the rows. Above the list or
    // below its last item nothing is hit and the selection stays.
    int32_t index = ItemAtPos({std::clamp(X, 0, ClientWidth() - 1), Y}, true);
    if (index >= 0) SelectByUser(index, {}, true);
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomListBox::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  if (Button == mbLeft && FTracking) {
    FTracking = false;
    // Releases the capture only if this window still holds it, as another one may have taken it
    // meanwhile.
    if (GetCapture() == FHandle) ReleaseCapture();
  }
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

bool TCustomListBox::DoMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint MousePos) {
  if (TCustomControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
  // Three rows per wheel notch, turning up being positive: a delta of 240 moves the top row up by
  // 6. SetTopIndex cuts this to the list.
  SetTopIndex(FTopIndex - WheelDelta / WHEEL_DELTA * 3);
  return true;
}

// Height starts as the common row height, so a handler that leaves it alone gets the default.
void TCustomListBox::MeasureItem(int32_t Index, int32_t& Height) {
  Height = FItemHeight;
  if (FStyle == lbOwnerDrawVariable && OnMeasureItem) OnMeasureItem(this, Index, Height);
}

void TCustomListBox::DrawItem(int32_t Index, TRect Rect, TOwnerDrawState State) {
  // A handler replaces the standard drawing entirely, background included; Paint has already set
  // font and brush for the item.
  if (FStyle != lbStandard && OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  DrawItemText(Canvas(), Rect, FItems[static_cast<size_t>(Index)].Text);
}

void TCustomListBox::Paint() {
  TCanvas* canvas = Canvas();
  TRect client = ClientRect();
  // A list without a colour of its own (clNone) fills neither behind its
  // items nor below them: its parent shows through.
  if (Color() == clNone && Parent()) PaintParentBackground(canvas->Handle());
  int32_t bottom = 0;
  for (int32_t i = FTopIndex; i < Count(); ++i) {
    TRect r = ItemRect(i);
    if (r.Top >= client.Bottom) break;
    bottom = r.Bottom;
    TOwnerDrawState state;
    bool selected = Selected(i);
    if (selected) state.Include(odSelected);
    if (!Enabled()) state.Include(odDisabled);
    bool focused = Focused() && i == FCaret;
    if (focused) state.Include(odFocused);
    // Set afresh for each row, since the previous row or its handler may have changed the font.
    canvas->Font()->Assign(Font());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(selected ? clHighlight : Color());
    if (selected) canvas->Font()->SetColor(clHighlightText);
    // Comes after the highlight colour so that a disabled list shows grey text on selected rows
    // too.
    if (!Enabled()) canvas->Font()->SetColor(clGrayText);
    DrawItem(i, r, state);
    // Drawn after the item, whose background fill would otherwise cover it.
    if (focused) canvas->DrawFocusRect(r);
  }
  // Fills the space below the last row; in an empty list bottom is still 0 and this covers the
  // whole client area.
  if (bottom < client.Bottom) {
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect({0, bottom, client.Right, client.Bottom});
  }
}

// Handles the LB_ messages and returns false for others. Strings travel as pointers to String in
// LParam, which must be valid for the messages that use them, and WParam is mostly the item index.
bool TCustomListBox::HandleListMessage(TMessage& Message) {
  auto text = [&]() -> const String& { return *reinterpret_cast<const String*>(Message.LParam); };
  int32_t index = static_cast<int32_t>(Message.WParam);
  LRESULT& result = Message.Result;
  switch (Message.Msg) {
    case LB_ADDSTRING: result = FStrings->Add(text()); return true;
    case LB_INSERTSTRING:
      // -1 appends. Unlike LB_ADDSTRING, this takes the given position without looking at the sort
      // order.
      if (index == -1) index = Count();
      if (index < 0 || index > Count()) result = LB_ERR;
      else result = InsertItem(index, text(), nullptr);
      return true;
    case LB_DELETESTRING:
      if (!ValidIndex(index)) {
        result = LB_ERR;
        return true;
      }
      DeleteItem(index);
      result = Count();
      return true;
    case LB_RESETCONTENT: ClearItems(); return true;
    case LB_GETCOUNT: result = Count(); return true;
    case LB_GETTEXT:
      if (!ValidIndex(index)) {
        result = LB_ERR;
        return true;
      }
      *reinterpret_cast<String*>(Message.LParam) = FItems[static_cast<size_t>(index)].Text;
      result = static_cast<LRESULT>(FItems[static_cast<size_t>(index)].Text.size());
      return true;
    case LB_GETTEXTLEN:
      result = ValidIndex(index) ? static_cast<LRESULT>(FItems[static_cast<size_t>(index)].Text.size()) : LB_ERR;
      return true;
    case LB_GETITEMDATA:
      result = ValidIndex(index) ? reinterpret_cast<LRESULT>(FItems[static_cast<size_t>(index)].Object) : LB_ERR;
      return true;
    case LB_SETITEMDATA:
      if (!ValidIndex(index)) {
        result = LB_ERR;
        return true;
      }
      FItems[static_cast<size_t>(index)].Object = reinterpret_cast<TObject*>(Message.LParam);
      return true;
    case LB_GETCURSEL: result = FMultiSelect ? FCaret : FItemIndex; return true;
    case LB_SETCURSEL:
      if (FMultiSelect) {
        result = LB_ERR;
        return true;
      }
      SetCurSel(index);
      // Passing -1 clears the selection and still returns LB_ERR, as Windows does.
      result = ValidIndex(index) ? index : LB_ERR;
      return true;
    case LB_GETSEL:
      result = ValidIndex(index) ? (Selected(index) ? 1 : 0) : LB_ERR;
      return true;
    case LB_SETSEL: {
      if (!FMultiSelect) {
        result = LB_ERR;
        return true;
      }
      int32_t item = static_cast<int32_t>(Message.LParam);
      // Item -1 stands for the whole list.
      if (item == -1) SelectRange(0, Count() - 1, Message.WParam != 0);
      else if (ValidIndex(item)) SetSelected(item, Message.WParam != 0);
      else result = LB_ERR;
      return true;
    }
    case LB_GETSELCOUNT: result = FMultiSelect ? SelCount() : LB_ERR; return true;
    case LB_GETSELITEMS: {
      if (!FMultiSelect) {
        result = LB_ERR;
        return true;
      }
      auto* buffer = reinterpret_cast<int32_t*>(Message.LParam);
      int32_t n = 0;
      // WParam is the capacity of the caller's buffer, so copying stops there even when more items
      // are selected.
      for (int32_t i = 0; i < Count() && n < index; ++i)
        if (FItems[static_cast<size_t>(i)].Selected) buffer[n++] = i;
      result = n;
      return true;
    }
    case LB_SELITEMRANGE:
      if (!FMultiSelect) result = LB_ERR;
      else SelectRange(LOWORD(static_cast<uintptr_t>(Message.LParam)), HIWORD(static_cast<uintptr_t>(Message.LParam)), Message.WParam != 0);
      return true;
    case LB_SELITEMRANGEEX: {
      if (!FMultiSelect) {
        result = LB_ERR;
        return true;
      }
      int32_t first = index, last = static_cast<int32_t>(Message.LParam);
      // The order of the ends carries the meaning: 2 to 5 selects these items, 5 to 2 deselects
      // them.
      SelectRange(first, last, first <= last);
      return true;
    }
    case LB_GETTOPINDEX: result = FTopIndex; return true;
    case LB_SETTOPINDEX:
      // 0 is accepted even for an empty list, where no index is valid.
      if (!ValidIndex(index) && index != 0) result = LB_ERR;
      else SetTopIndex(index);
      return true;
    case LB_GETCARETINDEX: result = FCaret; return true;
    case LB_SETCARETINDEX:
      if (!ValidIndex(index)) result = LB_ERR;
      else if (FMultiSelect) InvalidateItem(FCaret), FCaret = index, MakeVisible(index), InvalidateItem(index);
      else SetCurSel(index);
      return true;
    case LB_GETANCHORINDEX: result = FAnchor; return true;
    case LB_SETANCHORINDEX:
      if (!ValidIndex(index)) result = LB_ERR;
      else FAnchor = index;
      return true;
    case LB_GETITEMHEIGHT:
      result = FStyle == lbOwnerDrawVariable && ValidIndex(index) ? FItems[static_cast<size_t>(index)].Height : ItemHeight();
      return true;
    case LB_SETITEMHEIGHT: {
      int32_t height = static_cast<int32_t>(Message.LParam);
      if (height <= 0 || height > 255) {
        result = LB_ERR;
        return true;
      }
      // Variable lists set the height of one item; the other styles share one value and ignore the
      // index.
      if (FStyle == lbOwnerDrawVariable) {
        if (!ValidIndex(index)) {
          result = LB_ERR;
          return true;
        }
        FItems[static_cast<size_t>(index)].Height = height;
        ItemsChanged();
      } else {
        SetItemHeight(height);
      }
      return true;
    }
    case LB_GETITEMRECT:
      if (!ValidIndex(index)) {
        result = LB_ERR;
        return true;
      }
      *reinterpret_cast<TRect*>(Message.LParam) = ItemRect(index);
      result = 1;
      return true;
    case LB_ITEMFROMPOINT: {
      TPoint p = LParamToPoint(Message.LParam);
      int32_t item = ItemAtPos(p, true);
      bool outside = item < 0;
      // Outside the items the nearest one by height is reported with 1 in the high word. A point
      // above the list is raised to y 0, and one below the last item gives Count(), clamped to the
      // last index.
      if (outside) item = std::clamp(ItemAtPos({0, std::max(p.y, 0)}, false), 0, std::max(Count() - 1, 0));
      result = MAKELPARAM(item, outside ? 1 : 0);
      return true;
    }
    case LB_FINDSTRING: case LB_FINDSTRINGEXACT: {
      // The search begins behind the given item and comes back to it last; -1 begins at the top.
      int32_t found = FindString(text(), index < 0 ? 0 : index + 1, Message.Msg == LB_FINDSTRINGEXACT);
      result = found < 0 ? LB_ERR : found;
      return true;
    }
    case LB_SELECTSTRING: {
      int32_t found = FindString(text(), index < 0 ? 0 : index + 1, false);
      // With multiple selection the match is only reported, not selected.
      if (found >= 0 && !FMultiSelect) SetCurSel(found);
      result = found < 0 ? LB_ERR : found;
      return true;
    }
    default: return false;
  }
}

void TCustomListBox::Dispatch(TMessage& Message) {
  // List messages come first and do not reach the inherited dispatcher.
  if (HandleListMessage(Message)) return;
  switch (Message.Msg) {
    case CN_COMMAND:
      if (TWMCommand(Message).NotifyCode() == LBN_SELCHANGE) Click();
      if (TWMCommand(Message).NotifyCode() == LBN_DBLCLK) DblClick();
      return;
    case WM_GETDLGCODE:
      // Asks for arrow keys and characters, which dialog navigation would otherwise take.
      Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
      return;
    case WM_LBUTTONDBLCLK:
      TCustomControl::Dispatch(Message);
      if (ItemAtPos(TWMMouse(Message).Pos(), true) >= 0) Notify(LBN_DBLCLK);
      return;
    case WM_VSCROLL: {
      int32_t page = std::max(VisibleRows() - 1, 1);
      switch (TWMCommand(Message).ItemID()) {
        case SB_LINEUP: SetTopIndex(FTopIndex - 1); break;
        case SB_LINEDOWN: SetTopIndex(FTopIndex + 1); break;
        case SB_PAGEUP: SetTopIndex(FTopIndex - page); break;
        case SB_PAGEDOWN: SetTopIndex(FTopIndex + page); break;
        case SB_THUMBTRACK: case SB_THUMBPOSITION: {
          SCROLLINFO info;
          // The tracked position is read from the scroll bar because the message itself carries
          // only 16 bits of it.
          info.fMask = SIF_TRACKPOS;
          GetScrollInfo(FHandle, SB_VERT, &info);
          SetTopIndex(info.nTrackPos);
          break;
        }
        case SB_TOP: SetTopIndex(0); break;
        // Count() is one past the last item; SetTopIndex cuts it to the last possible top row.
        case SB_BOTTOM: SetTopIndex(Count()); break;
        default: break;
      }
      return;
    }
    case WM_SIZE:
      // The inherited handler runs first, so that the visible rows are counted with the new size.
      TCustomControl::Dispatch(Message);
      UpdateScrollBar();
      return;
    case WM_SETFOCUS: case WM_KILLFOCUS:
      // The focus rectangle of the caret row has to appear or vanish.
      InvalidateItem(FCaret);
      break;
    case CM_FONTCHANGED:
      // Row heights of a standard list follow the font, so the number of visible rows may change.
      ItemsChanged();
      break;
    case CM_CTL3DCHANGED:
      if (FBorderStyle == bsSingle) RecreateWnd();
      break;
    default:
      break;
  }
  TCustomControl::Dispatch(Message);
}
