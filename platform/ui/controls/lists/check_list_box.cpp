/*
 * Adds a check box, an enabled flag and a header flag to list box items. These are kept in the
 * list's own item records, so they stay with their item, and the accessors reach them through
 * Item, which raises an error for a bad index. Space and a click on the box both go through
 * ToggleClickCheck, which applies the user's rules and then fires the event. SetState, used by
 * code, applies no such rules and fires nothing.
 */
#include "platform/ui/controls/lists/check_list_box.h"

#include "platform/graphics/frame_controls.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

TCheckListBox::TCheckListBox(TComponent* AOwner) : TCustomListBox(AOwner) {}

// The reference points into FItems, so do not hold it across a change to the list.
TListBoxItem& TCheckListBox::Item(int32_t Index) {
  if (!ValidIndex(Index)) throw EListError(Messages::SListIndexError, {Index});
  return FItems[static_cast<size_t>(Index)];
}

const TListBoxItem& TCheckListBox::Item(int32_t Index) const {
  if (!ValidIndex(Index)) throw EListError(Messages::SListIndexError, {Index});
  return FItems[static_cast<size_t>(Index)];
}

TCheckBoxState TCheckListBox::State(int32_t Index) const { return static_cast<TCheckBoxState>(Item(Index).CheckState); }

void TCheckListBox::SetState(int32_t Index, TCheckBoxState value) {
  TListBoxItem& item = Item(Index);
  // An unchanged state costs no repaint.
  if (item.CheckState == value) return;
  item.CheckState = value;
  InvalidateItem(Index);
}

bool TCheckListBox::ItemEnabled(int32_t Index) const { return Item(Index).CheckEnabled; }

void TCheckListBox::SetItemEnabled(int32_t Index, bool value) {
  Item(Index).CheckEnabled = value;
  InvalidateItem(Index);
}

bool TCheckListBox::Header(int32_t Index) const { return Item(Index).Header; }

void TCheckListBox::SetHeader(int32_t Index, bool value) {
  // CheckState is left alone, so an item that stops being a header shows its former mark again.
  Item(Index).Header = value;
  InvalidateItem(Index);
}

void TCheckListBox::SetHeaderColor(TColor value) {
  FHeaderColor = value;
  // Headers may stand anywhere in the list, so all of it is repainted.
  Invalidate();
}

void TCheckListBox::SetHeaderBackgroundColor(TColor value) {
  FHeaderBackgroundColor = value;
  Invalidate();
}

void TCheckListBox::CheckAll(TCheckBoxState AState) {
  // Disabled items and headers are set as well, and OnClickCheck does not fire.
  for (int32_t i = 0; i < Count(); ++i) SetState(i, AState);
}

void TCheckListBox::ClickCheck() {
  if (OnClickCheck) OnClickCheck(this);
}

void TCheckListBox::ToggleClickCheck(int32_t Index) {
  // With no current item the index is -1, which is turned away here rather than raising an error.
  if (!ValidIndex(Index) || !Enabled()) return;
  TListBoxItem& item = Item(Index);
  if (!item.CheckEnabled || item.Header) return;
  switch (static_cast<TCheckBoxState>(item.CheckState)) {
    // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked. Without it, a grayed
    // state set by code still moves on to checked.
    case cbUnchecked: SetState(Index, FAllowGrayed ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(Index, cbUnchecked); break;
    case cbGrayed: SetState(Index, cbChecked); break;
  }
  // Called after the change, so the handler reads the new state.
  ClickCheck();
}

void TCheckListBox::KeyPress(char16_t& Key) {
  if (Key == u' ') {
    ToggleClickCheck(ItemIndex());
    // The space is used up even when the item refused to toggle, and the base class never gets it.
    Key = 0;
    return;
  }
  TCustomListBox::KeyPress(Key);
}

void TCheckListBox::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomListBox::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  int32_t index = ItemAtPos({X, Y}, true);
  // The box strip is 15 pixels wide, so X from 0 to 14 toggles; farther right a click just does
  // what the base class does.
  if (index >= 0 && X < CheckWidth()) ToggleClickCheck(index);
}

void TCheckListBox::DrawItem(int32_t Index, TRect Rect, TOwnerDrawState State) {
  const TListBoxItem& item = Item(Index);
  TCanvas* canvas = Canvas();
  if (item.Header) {
    canvas->Brush()->SetColor(FHeaderBackgroundColor);
    canvas->Font()->SetColor(FHeaderColor);
    DrawItemText(canvas, Rect, item.Text);
    return;
  }
  // The box sits on the list's own colour, left of the item's selection.
  TRect box{Rect.Left, Rect.Top, Rect.Left + CheckWidth(), Rect.Bottom};
  // The brush arrives with the item's background colour. It is put back after the strip is filled,
  // because the text part still needs it.
  TColor itemColour = canvas->Brush()->Color();
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(box);
  canvas->Brush()->SetColor(itemColour);
  // Centres the 13 pixel mark: a row 19 high gives (19 - 13) / 2 = 3 pixels above it.
  int32_t top = Rect.Top + (Rect.Height() - 13) / 2;
  TRect mark{Rect.Left + 1, top, Rect.Left + 14, top + 13};
  uint32_t state = DFCS_BUTTONCHECK;
  if (item.CheckState == cbChecked) state |= DFCS_CHECKED;
  // The three-state button drawn as checked is how the grayed mark looks.
  if (item.CheckState == cbGrayed) state |= DFCS_BUTTON3STATE | DFCS_CHECKED;
  if (!item.CheckEnabled || !Enabled()) state |= DFCS_INACTIVE;
  DrawFrameControl(canvas->Handle(), &mark, DFC_BUTTON, state);
  TRect text{Rect.Left + CheckWidth(), Rect.Top, Rect.Right, Rect.Bottom};
  if (!item.CheckEnabled) canvas->Font()->SetColor(clGrayText);
  // The handler gets the area right of the box, so it cannot lose the mark by filling its
  // rectangle.
  if (OnDrawItem && Style() != lbStandard) {
    OnDrawItem(this, Index, text, State);
    return;
  }
  DrawItemText(canvas, text, item.Text);
}
