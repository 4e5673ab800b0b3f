/*
 * Builds a combo box out of a field and button it paints itself, a list box that holds the items
 * and the selection, and, for csDropDown and csSimple, an edit. Keys and mouse actions end in
 * ChooseItem or CloseList, which send CBN codes to the parent; the events fire when those codes
 * come back to Dispatch as CN_COMMAND. ShowList and CloseList keep three things in step:
 * FDroppedDown, the mouse capture, and FIndexBeforeDrop, the selection that a cancel restores.
 * Text written by code passes through SetEditText, whose flag keeps it from being taken for
 * typing.
 */
#include "platform/ui/controls/lists/combo_box.h"

#include <algorithm>

#include "platform/graphics/frame_controls.h"
#include "platform/rtl/clock.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/string_utils.h"
#include "platform/system/flags.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/controls/standard_messages.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/scroll_bars.h"
#include "platform/ui/windowing/window.h"

namespace {

// Letters typed within this time form one search prefix.
constexpr uint64_t kSearchDelay = 500;

}  // namespace

// The list of a combo box. For the drop-down styles it is a topmost, never
// activated window owned by the combo box's top-level window, holding the
// mouse capture while it shows; for csSimple it is a child of the combo box
// below the selection field, always shown.
class TComboListBox : public TCustomListBox {
 public:
  // No owner is given, since the combo box holds the list in a unique_ptr and frees it that way.
  explicit TComboListBox(TCustomComboBox* combo) : TCustomListBox(nullptr), FCombo(combo) {
    FVisible = false;
    SetTabStop(false);
  }
  // Set once the user pressed in the list or dragged into it: a release over
  // an item then takes it.
  bool Armed = false;
  // The next request for the handle makes a new window, with styles that fit the combo box's style
  // at that time.
  void ReleaseWindow() { DestroyHandle(); }
  // The combo box being freed hears nothing more.
  void Detach() { FCombo = nullptr; }
  // Items changed through Items() (added, deleted, cleared, assigned) or a
  // choice made in code change the selection field too; while the list is
  // dropped down the field waits for the choice.
  void Invalidate() override {
    TCustomListBox::Invalidate();
    if (FCombo && !FCombo->DroppedDown()) FCombo->Invalidate();
  }
  // Scrolls the list from its start just far enough to show the item.
  void ShowItem(int32_t Index) {
    SetTopIndex(0);
    MakeVisible(Index);
  }

  void Dispatch(TMessage& Message) override {
    // Mouse messages handled here stop here; otherwise the list box would act on them too.
    if (IsPopup() ? PopupMouse(Message) : SimpleMouse(Message)) return;
    TCustomListBox::Dispatch(Message);
  }

 protected:
  void CreateParams(TCreateParams& Params) override {
    TCustomListBox::CreateParams(Params);
    if (!IsPopup()) return;
    // A pop-up cannot be a child window, so WS_CHILD goes. WS_EX_NOACTIVATE leaves the focus where
    // it is while the user clicks in the list, and the root window becomes the owner.
    Params.Style = (Params.Style & ~DWORD(WS_CHILD | WS_TABSTOP)) | WS_POPUP | WS_BORDER;
    Params.ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
    Params.WndParent = GetAncestor(FCombo->Handle(), GA_ROOT);
  }
  void DrawItem(int32_t Index, TRect Rect, TOwnerDrawState State) override {
    if (!FCombo->IsOwnerDraw()) {
      TCustomListBox::DrawItem(Index, Rect, State);
      return;
    }
    // Owner drawing happens on the combo box's canvas, over the list's DC.
    auto* canvas = static_cast<TControlCanvas*>(FCombo->Canvas());
    canvas->PaintOn(Canvas()->Handle(), [&] {
      // The list's canvas carries the font and colours of this item; they are copied so that the
      // combo box's drawing starts from them.
      canvas->Font()->Assign(Canvas()->Font());
      canvas->Brush()->Assign(Canvas()->Brush());
      FCombo->DrawItem(Index, Rect, State);
    });
  }
  void MeasureItem(int32_t Index, int32_t& Height) override {
    // The base class sets the usual height first, which the combo box's handler may then change.
    TCustomListBox::MeasureItem(Index, Height);
    FCombo->MeasureItem(Index, Height);
  }
  // The combo box reports the choices itself.
  void Notify(WORD) override {}

 private:
  bool IsPopup() const { return FCombo->Style() != csSimple; }

  void HighlightAt(TPoint p) {
    int32_t index = ItemAtPos(p, true);
    // Over empty space the last highlight stays, and an item already highlighted is not set again.
    if (index >= 0 && index != ItemIndex()) SetItemIndex(index);
  }

  // The always-shown list leaves the focus with the combo box.
  bool SimpleMouse(TMessage& Message) {
    if (Message.Msg != WM_LBUTTONDOWN && Message.Msg != WM_LBUTTONDBLCLK) return false;
    if (FCombo->CanFocus()) FCombo->SetFocus();
    int32_t index = ItemAtPos(TWMMouse(Message).Pos(), true);
    if (index >= 0) FCombo->ChooseItem(index);
    // A press counts as handled even where there is no item, so the list box does not take the
    // focus itself.
    return true;
  }

  bool PopupMouse(TMessage& Message) {
    TWMMouse mouse(Message);
    switch (Message.Msg) {
      case WM_MOUSEMOVE:
        if (PtInRect(ClientRect(), mouse.Pos())) {
          // Dragging from the button into the list with the mouse held down arms it, so one press,
          // drag and release can choose an item.
          if (mouse.Keys() & MK_LBUTTON) Armed = true;
          HighlightAt(mouse.Pos());
        }
        return true;
      case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: {
        if (PtInRect(ClientRect(), mouse.Pos())) {
          Armed = true;
          HighlightAt(mouse.Pos());
          return true;
        }
        // With the capture, presses from anywhere arrive here in client coordinates. Screen
        // coordinates tell the scroll bar, which is inside the window but outside the client area,
        // from a press outside the list, which cancels.
        TPoint screen = ClientToScreen(mouse.Pos());
        TRect window;
        GetWindowRect(FHandle, &window);
        if (PtInRect(window, screen)) {
          // The list's own scroll bar scrolls it and leaves it open.
          TrackScrollBar(FHandle, SB_VERT, screen);
          // The capture is taken again after the scroll bar has been used, or later presses
          // outside would not reach the list. If the list was closed meanwhile it must not be.
          if (FCombo->DroppedDown()) SetCapture(FHandle);
          return true;
        }
        FCombo->CloseList(false);
        return true;
      }
      case WM_LBUTTONUP:
        // Unless armed, the release that ends the opening click would choose whatever item lies
        // under the mouse.
        if (Armed && ItemAtPos(mouse.Pos(), true) >= 0) FCombo->CloseList(true);
        return true;
      case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
        if (!PtInRect(ClientRect(), mouse.Pos())) FCombo->CloseList(false);
        return true;
      default:
        return false;
    }
  }

  TCustomComboBox* FCombo;
};

// The edit of the drop-down and simple styles. For its form the combo box
// is the focused control (ActiveControl, OnEnter and OnExit, the tab order),
// while the edit's window holds the focus. Its keys (and the question which
// special keys it wants) go to the combo box first.
class TComboEdit : public TCustomEdit {
 public:
  // The edit has no border because the combo box draws the frame, and it is no tab stop because
  // the combo box is one.
  explicit TComboEdit(TCustomComboBox* combo) : TCustomEdit(nullptr), FCombo(combo) {
    SetBorderStyle(bsNone);
    SetTabStop(false);
  }

  void Dispatch(TMessage& Message) override {
    switch (Message.Msg) {
      case WM_GETDLGCODE:
        TCustomEdit::Dispatch(Message);
        // While the list is open, Enter and Escape must come here to close it instead of going to
        // the form.
        if (FCombo->DroppedDown()) Message.Result |= DLGC_WANTALLKEYS;
        return;
      case WM_KILLFOCUS:
        // Focus going to the combo box itself leaves the list open; going anywhere else cancels
        // it.
        if (TWMKillFocus(Message).FocusedWnd() != FCombo->Handle()) FCombo->CloseList(false);
        break;
      case CM_WANTSPECIALKEY:
        Message.Result = FCombo->Perform(CM_WANTSPECIALKEY, Message.WParam, Message.LParam);
        return;
      default:
        break;
    }
    TCustomEdit::Dispatch(Message);
  }

 protected:
  void WndProc(TMessage& Message) override {
    if (Message.Msg == WM_SETFOCUS) {
      // The form is told that the combo box is the focused control, and may refuse. TControl's
      // WndProc is then called directly, passing over the edit's own focus handling.
      if (TCustomForm* form = GetParentForm(this); form && !form->SetFocusedControl(FCombo)) return;
      TControl::WndProc(Message);
      return;
    }
    TCustomEdit::WndProc(Message);
  }
  void KeyDown(WORD& Key, TShiftState Shift) override {
    // The combo box sets Key to zero when it has used the key, and the edit then does nothing with
    // it.
    FCombo->KeyDown(Key, Shift);
    if (Key != 0) TCustomEdit::KeyDown(Key, Shift);
  }
  void KeyUp(WORD& Key, TShiftState Shift) override {
    FCombo->KeyUp(Key, Shift);
    if (Key != 0) TCustomEdit::KeyUp(Key, Shift);
  }
  void KeyPress(char16_t& Key) override {
    FCombo->KeyPress(Key);
    if (Key == u'\r' || Key == 0x1B) Key = 0;  // Enter and Escape belong to the combo box
    // EditChanged completes text only after a printable character. Backspace (8) is below the
    // space, so deleting a completed ending does not bring it straight back.
    FCombo->FTyped = Key >= u' ';
    if (Key != 0) TCustomEdit::KeyPress(Key);
  }

 private:
  TCustomComboBox* FCombo;
};

BOOL GetComboBoxInfo(HWND combo, COMBOBOXINFO* info) {
  auto* control = dynamic_cast<TCustomComboBox*>(FindControl(combo));
  // A handle that is not one of these combo boxes, or a null info, gives FALSE and writes nothing.
  if (!control || !info) return FALSE;
  info->rcItem = control->ItemAreaRect();
  info->rcButton = control->ButtonRect();
  info->stateButton = 0;
  info->hwndCombo = combo;
  // Without an edit the combo box's own window stands for the field.
  info->hwndItem = control->FEdit ? control->FEdit->Handle() : combo;
  info->hwndList = control->ListHandle();
  return TRUE;
}

TCustomComboBox::TCustomComboBox(TComponent* AOwner) : TCustomControl(AOwner) {
  // Made once every field of this control holds its value: the list asks for them.
  FList = std::make_unique<TComboListBox>(this);
  UpdateEdit();
  FControlStyle = TControlStyle{csCaptureMouse, csSetCaption, csDoubleClicks, csFixedHeight};
  FWidth = 145;
  FHeight = 21;
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clWindow);
}

TCustomComboBox::~TCustomComboBox() {
  // Detached first, so that repaints of the list during the steps below do not call back into a
  // control being destroyed.
  FList->Detach();
  // The list and the edit are this control's own, not children it frees.
  if (FList->Parent() == this) FList->SetParent(nullptr);
  if (FEdit) FEdit->SetParent(nullptr);
  if (FDroppedDown && FList->HandleAllocated()) {
    ShowWindow(FList->Handle(), SW_HIDE);
    // The capture is released just when the list holds it, so another window's capture is left
    // alone.
    if (GetCapture() == FList->Handle()) ReleaseCapture();
  }
  FDroppedDown = false;
}

void TCustomComboBox::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.ExStyle |= WS_EX_CLIENTEDGE;
  switch (FStyle) {
    case csDropDown: Params.Style |= CBS_DROPDOWN; break;
    case csSimple: Params.Style |= CBS_SIMPLE; break;
    case csDropDownList: Params.Style |= CBS_DROPDOWNLIST; break;
    // Both owner-draw styles are drop-down lists: they have no edit, and the field is painted like
    // an item.
    case csOwnerDrawFixed: Params.Style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED; break;
    case csOwnerDrawVariable: Params.Style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE; break;
  }
  if (Sorted()) Params.Style |= CBS_SORT;
}

void TCustomComboBox::DestroyWnd() {
  // Closed without CloseList, so that no notifications go out from a window on its way to being
  // destroyed.
  if (FDroppedDown) {
    FDroppedDown = false;
    if (GetCapture() == FList->Handle()) ReleaseCapture();
  }
  // The list's window is owned by this control's top-level window.
  FList->ReleaseWindow();
  TCustomControl::DestroyWnd();
}

// The list is the sole holder of items, selection and sort order; keeping copies here would let
// them drift apart.
TStrings* TCustomComboBox::Items() const { return FList->Items(); }
int32_t TCustomComboBox::ItemIndex() const { return FList->ItemIndex(); }
bool TCustomComboBox::Sorted() const { return FList->Sorted(); }
void TCustomComboBox::SetSorted(bool value) { FList->SetSorted(value); }
int32_t TCustomComboBox::ItemHeight() { return FList->ItemHeight(); }
HWND TCustomComboBox::ListHandle() { return FList->Handle(); }
HWND TCustomComboBox::EditHandle() { return FEdit ? FEdit->Handle() : nullptr; }

bool TCustomComboBox::Focused() {
  // The edit's window usually has the real focus. HandleAllocated is asked first so that a mere
  // question does not create a window.
  return TCustomControl::Focused() || (FEdit && FEdit->HandleAllocated() && FEdit->Focused());
}

// Without an edit the selection reads as 0, 0 and an empty string, and setting it does nothing.
int32_t TCustomComboBox::SelStart() { return FEdit ? FEdit->SelStart() : 0; }
void TCustomComboBox::SetSelStart(int32_t value) {
  if (FEdit) FEdit->SetSelStart(value);
}
int32_t TCustomComboBox::SelLength() { return FEdit ? FEdit->SelLength() : 0; }
void TCustomComboBox::SetSelLength(int32_t value) {
  if (FEdit) FEdit->SetSelLength(value);
}
String TCustomComboBox::SelText() { return FEdit ? FEdit->SelText() : String(); }
void TCustomComboBox::SetSelText(const String& value) {
  if (FEdit) FEdit->SetSelText(value);
}
void TCustomComboBox::SelectAll() {
  if (FEdit) FEdit->SelectAll();
}

void TCustomComboBox::SetMaxLength(int32_t value) {
  // Kept in a field as well, because UpdateEdit gives it to an edit made later. A negative value
  // becomes 0.
  FMaxLength = std::max(value, 0);
  if (FEdit) FEdit->SetMaxLength(FMaxLength);
}

void TCustomComboBox::SetCharCase(TEditCharCase value) {
  FCharCase = value;
  if (FEdit) FEdit->SetCharCase(value);
}

void TCustomComboBox::UpdateEdit() {
  bool wanted = FStyle == csDropDown || FStyle == csSimple;
  if (!wanted) {
    // The edit leaves its parent before it is destroyed, so the combo box does not keep it among
    // its children.
    if (FEdit) FEdit->SetParent(nullptr);
    FEdit.reset();
    return;
  }
  // A change between csDropDown and csSimple keeps the existing edit, with its text, and merely
  // moves it.
  if (!FEdit) {
    FEdit = std::make_unique<TComboEdit>(this);
    FEdit->SetMaxLength(FMaxLength);
    FEdit->SetCharCase(FCharCase);
    FEdit->SetParent(this);
  }
  PlaceEdit();
}

void TCustomComboBox::PlaceEdit() {
  if (!FEdit) return;
  TRect field = ItemAreaRect();
  // Leaves a margin of 1 pixel, and 2 on the left: a field of {0, 0, 124, 17} puts the edit at (2,
  // 1), 121 wide and 15 high.
  InflateRect(field, -1, -1);
  FEdit->SetBounds(field.Left + 1, field.Top, std::max(field.Width() - 1, 0), std::max(field.Height(), 0));
}

void TCustomComboBox::SetEditText(const String& text) {
  if (!FEdit) return;
  FSettingText = true;
  // Clears the flag on every way out, an exception included; left set, it would make Dispatch
  // ignore the user's typing.
  const TScopeExit textSet([this] { FSettingText = false; });
  FEdit->SetText(text);
}

void TCustomComboBox::EditChanged() {
  String text = FEdit->Text();
  // Completes only what was just typed, with the caret at the very end and nothing selected, so
  // edits in the middle are left alone.
  if (FAutoComplete && FTyped && FEdit->SelLength() == 0 && FEdit->SelStart() == static_cast<int32_t>(text.size()) &&
      !text.empty()) {
    // The start of -1 searches from the first item. LParam points to a String, not to a character
    // buffer.
    LRESULT found = FList->Perform(LB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(&text));
    if (found != LB_ERR) {
      String item = Items()->Strings(static_cast<int32_t>(found));
      // The typed letters keep their case and the rest comes from the item: "be" with an item
      // "Berlin" becomes "berlin". The added "rlin" is selected, so the next letter replaces it.
      SetEditText(text + item.substr(text.size()));
      FEdit->SetSelStart(static_cast<int32_t>(text.size()));
      FEdit->SetSelLength(static_cast<int32_t>(item.size() - text.size()));
      text = FEdit->Text();
    }
  }
  FTyped = false;
  // Set before the notifications, so handlers see the matching item, or -1 when the text is not in
  // the list.
  FList->SetItemIndex(Items()->IndexOf(text));
  Notify(CBN_EDITUPDATE);
  Notify(CBN_EDITCHANGE);
}

void TCustomComboBox::SetItemIndex(int32_t value) {
  // An index out of range clears the selection, and the edit's text with it. No notification is
  // sent; ChooseItem adds that for the user's choices.
  if (value < -1 || value >= FList->Count()) value = -1;
  FList->SetItemIndex(value);
  if (FEdit) SetEditText(value >= 0 ? Items()->Strings(value) : String());
  Invalidate();
}

void TCustomComboBox::SetItemHeight(int32_t value) {
  FList->SetItemHeight(value);
  Invalidate();
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
  if (FStyle == value) return;
  FStyle = value;
  // FStyle is already set here, because the list asks for it when its window is made. Its old
  // window, of the former kind, is dropped before the parent changes.
  FList->SetStyle(value == csOwnerDrawFixed ? lbOwnerDrawFixed
                  : value == csOwnerDrawVariable ? lbOwnerDrawVariable
                                                 : lbStandard);
  // The simple style shows its list as a child below the field; the others
  // drop it down as a window of its own.
  FList->ReleaseWindow();
  if (value == csSimple) {
    FList->SetParent(this);
    FList->SetVisible(true);
    PlaceSimpleList();
  } else if (FList->Parent()) {
    FList->SetVisible(false);
    FList->SetParent(nullptr);
  }
  UpdateEdit();
  // The CBS flags are fixed when the window is made, so an existing window is built again.
  if (HandleAllocated()) RecreateWnd();
  Invalidate();
}

void TCustomComboBox::PlaceSimpleList() {
  if (FStyle != csSimple) return;
  TRect client = ClientArea();
  int32_t top = ItemAreaRect().Bottom;
  // The list gets what is left below the field, and a height of 0 when the control is too low for
  // both.
  FList->SetBounds(0, top, client.Width(), std::max(client.Height() - top, 0));
}

void TCustomComboBox::SetDroppedDown(bool value) {
  if (value)
    ShowList();
  else
    CloseList(false);
}

TRect TCustomComboBox::ClientArea() {
  if (HandleAllocated()) return ClientRect();
  // Before the window exists: the bounds inside the sunken edge.
  int32_t edge = GetSystemMetrics(SM_CXEDGE);
  // With an edge of 2 pixels, a control of 145 by 21 gives 141 by 17.
  return {0, 0, std::max(FWidth - 2 * edge, 0), std::max(FHeight - 2 * edge, 0)};
}

TRect TCustomComboBox::ButtonRect() {
  TRect client = ClientArea();
  // The empty rectangle makes Paint leave out the button and lets no click hit it.
  if (FStyle == csSimple) return {};
  return {client.Right - GetSystemMetrics(SM_CXVSCROLL), client.Top, client.Right, client.Bottom};
}

TRect TCustomComboBox::ItemAreaRect() {
  TRect client = ClientArea();
  // The simple style's field is one item high plus 6 pixels, cut to the control; the list begins
  // at its bottom.
  if (FStyle == csSimple) return {0, 0, client.Right, std::min(client.Bottom, ItemHeight() + 6)};
  return {0, 0, ButtonRect().Left, client.Bottom};
}

TRect TCustomComboBox::DropRect() {
  TRect combo;
  GetWindowRect(Handle(), &combo);
  // An empty list still drops one row high. FDropDownCount must be at least 1, as std::clamp needs
  // its limits in order.
  int32_t rows = std::clamp(FList->Count(), 1, FDropDownCount);
  // The 2 pixels are the list's border, above and below: three items of 16 give 50. Rows are
  // measured one by one, since their heights may differ.
  int32_t height = 2;
  for (int32_t i = 0; i < rows; ++i)
    height += FList->Count() > 0 ? FList->Perform(LB_GETITEMHEIGHT, static_cast<WPARAM>(i), 0) : ItemHeight();
  int32_t width = std::max(FDroppedWidth, combo.Width());
  int32_t top = combo.Bottom;
  // A list that would pass the bottom of the work area opens upwards, its lower edge on the combo
  // box's top.
  if (top + height > PlatformProfile().WorkArea.Bottom) top = combo.Top - height;
  return {combo.Left, top, combo.Left + width, top + height};
}

void TCustomComboBox::Notify(WORD Code) {
  HWND parent = HandleAllocated() ? GetParent(FHandle) : nullptr;
  // SendMessage returns after the handlers have run, so they may have changed or hidden this
  // control; callers must check again whatever they rely on.
  if (parent) SendMessage(parent, WM_COMMAND, MAKEWPARAM(0, Code), reinterpret_cast<LPARAM>(FHandle));
}

void TCustomComboBox::ShowList() {
  if (FDroppedDown || FStyle == csSimple || !HandleAllocated() || !Showing()) return;
  // Saved before the CBN_DROPDOWN handler runs, so this is the selection a cancel goes back to.
  FIndexBeforeDrop = ItemIndex();
  Notify(CBN_DROPDOWN);
  // The handler may have hidden the control or destroyed its window. DropRect comes after it, so
  // items the handler added count in the height.
  if (!HandleAllocated() || !Showing()) return;
  TRect r = DropRect();
  SetWindowPos(FList->Handle(), HWND_TOPMOST, r.Left, r.Top, r.Width(), r.Height(), SWP_SHOWWINDOW | SWP_NOACTIVATE);
  FList->ShowItem(ItemIndex());
  // Each opening starts unarmed, whatever the last one left.
  FList->Armed = false;
  FDroppedDown = true;
  // The capture brings presses outside the list to it, which is how it learns to close.
  SetCapture(FList->Handle());
  Invalidate();
}

void TCustomComboBox::CloseList(bool accept) {
  if (!FDroppedDown) return;
  // Cleared first: hiding the list and releasing the capture can lead back here, and the second
  // call must return at once.
  FDroppedDown = false;
  // Moving through the open list changed its selection. Cancelling undoes that, before any handler
  // can read it.
  if (!accept) FList->SetItemIndex(FIndexBeforeDrop);
  if (FList->HandleAllocated()) {
    ShowWindow(FList->Handle(), SW_HIDE);
    if (GetCapture() == FList->Handle()) ReleaseCapture();
  }
  Invalidate();
  Notify(accept ? CBN_SELENDOK : CBN_SELENDCANCEL);
  Notify(CBN_CLOSEUP);
  // The edit was left alone while the list was open and takes the chosen text now, even when the
  // same item was chosen again.
  if (accept && FEdit && ItemIndex() >= 0) {
    SetEditText(Items()->Strings(ItemIndex()));
    FEdit->SelectAll();
  }
  // Opened at item 2 and accepted at 5, this sends CBN_SELCHANGE; accepted at 2 again, it does
  // not. It comes after CBN_CLOSEUP.
  if (accept && ItemIndex() != FIndexBeforeDrop) Notify(CBN_SELCHANGE);
}

void TCustomComboBox::ChooseItem(int32_t Index) {
  Index = std::clamp(Index, 0, FList->Count() - 1);
  // The current item chosen again sends nothing, so keys and wheel turns at either end of the list
  // stay silent.
  if (Index == ItemIndex() || FList->Count() == 0) return;
  SetItemIndex(Index);
  if (FEdit) {
    SetEditText(Items()->Strings(Index));
    FEdit->SelectAll();
  }
  Notify(CBN_SELCHANGE);
}

void TCustomComboBox::SearchItem(char16_t Key) {
  uint64_t now = GetTickCount64();
  // The prefix grows while letters follow within the delay and FAutoComplete is on. Otherwise the
  // letter starts a new search.
  bool continuing = FAutoComplete && now - FLastKeyTime <= kSearchDelay && !FSearchText.empty();
  FLastKeyTime = now;
  FSearchText = continuing ? FSearchText + Key : String(1, Key);
  String prefix = AnsiUpperCase(FSearchText);
  int32_t count = FList->Count();
  // A new letter looks from the item after the current one; a longer prefix
  // may still match the current item.
  int32_t start = continuing ? std::max(ItemIndex(), 0) : ItemIndex() + 1;
  for (int32_t n = 0; n < count; ++n) {
    int32_t i = (start + n) % count;
    // Both sides are upper-cased, so case does not matter. An item shorter than the prefix cannot
    // match.
    if (AnsiUpperCase(Items()->Strings(i)).compare(0, prefix.size(), prefix) == 0) {
      // In an open list the match is just highlighted and can still be cancelled; in a closed one
      // it is chosen and reported.
      if (FDroppedDown) {
        FList->SetItemIndex(i);
      } else {
        ChooseItem(i);
      }
      return;
    }
  }
}

void TCustomComboBox::KeyDown(WORD& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  // Alt+F4 is left alone, since it closes the window.
  bool toggle = (Key == VK_F4 && !Shift.Contains(ssAlt)) ||
                ((Key == VK_DOWN || Key == VK_UP) && Shift.Contains(ssAlt));
  if (toggle) {
    SetDroppedDown(!FDroppedDown);
    Key = 0;
    return;
  }
  int32_t count = FList->Count();
  // A page is one row less than the list shows, so one row stays in view: 8 rows move by 7.
  int32_t current = ItemIndex(), page = std::max(FDropDownCount - 1, 1), target;
  switch (Key) {
    case VK_RETURN:
      // With the list closed, Enter and Escape keep their value and remain for the edit or the
      // form.
      if (!FDroppedDown) return;
      CloseList(true);
      Key = 0;
      return;
    case VK_ESCAPE:
      if (!FDroppedDown) return;
      CloseList(false);
      Key = 0;
      return;
    case VK_UP: target = current - 1; break;
    case VK_DOWN: target = current + 1; break;
    case VK_PRIOR: target = current - page; break;
    case VK_NEXT: target = current + page; break;
    // Left, Right, Home and End move the caret of an edit.
    case VK_LEFT: if (FEdit) return; target = current - 1; break;
    case VK_RIGHT: if (FEdit) return; target = current + 1; break;
    case VK_HOME: if (FEdit) return; target = 0; break;
    case VK_END: if (FEdit) return; target = count - 1; break;
    default: return;
  }
  // The key is used up even when the list is empty, so it does not move an edit's caret instead.
  Key = 0;
  if (count == 0) return;
  // With nothing selected, Down gives 0 and Up gives -2, cut to 0; both reach the first item.
  target = std::clamp(target, 0, count - 1);
  if (FDroppedDown)
    FList->SetItemIndex(target);
  else
    ChooseItem(target);
}

void TCustomComboBox::KeyPress(char16_t& Key) {
  TCustomControl::KeyPress(Key);
  // With an edit the character is left to be typed. Control characters, and a key the base class
  // has set to zero, stop here too.
  if (Key < u' ' || FEdit) return;
  SearchItem(Key);
  Key = 0;
}

void TCustomComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  if (Button == mbLeft) {
    // The focus is asked for first, and the list drops only if the control really got it.
    if (CanFocus()) SetFocus();
    // With an edit only the button drops the list.
    if (Focused() && (!FEdit || PtInRect(ButtonRect(), {X, Y}))) SetDroppedDown(!FDroppedDown);
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

bool TCustomComboBox::DoMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint MousePos) {
  if (TCustomControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
  // One notch is 120, positive when turned away from the user, so it goes up by one item or row.
  // Smaller movements give 0 and must not reach ChooseItem: with no selection it would turn -1
  // into 0 and choose the first item.
  int32_t notches = WheelDelta / WHEEL_DELTA;
  if (FDroppedDown)
    FList->SetTopIndex(FList->TopIndex() - notches);
  else if (notches != 0)
    ChooseItem(ItemIndex() - notches);
  return true;
}

void TCustomComboBox::Change() {
  if (OnChange) OnChange(this);
}

void TCustomComboBox::Select() {
  // An OnSelect handler takes the place of OnChange for a choice from the list; typing still fires
  // OnChange.
  if (OnSelect)
    OnSelect(this);
  else
    Change();
}

void TCustomComboBox::DropDown() {
  if (OnDropDown) OnDropDown(this);
}

void TCustomComboBox::CloseUp() {
  if (OnCloseUp) OnCloseUp(this);
}

void TCustomComboBox::MeasureItem(int32_t Index, int32_t& Height) {
  if (FStyle == csOwnerDrawVariable && OnMeasureItem) OnMeasureItem(this, Index, Height);
}

void TCustomComboBox::DrawItem(int32_t Index, TRect Rect, TOwnerDrawState State) {
  // Paint calls this for the field too, with odComboBoxEdit in State, and Index is -1 when nothing
  // is selected. A handler must allow for that.
  if (IsOwnerDraw() && OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  bool valid = Index >= 0 && Index < FList->Count();
  DrawItemText(Canvas(), Rect, valid ? Items()->Strings(Index) : String());
}

void TCustomComboBox::Paint() {
  TCanvas* canvas = Canvas();
  HDC dc = canvas->Handle();
  TRect client = ClientRect();
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(client);
  TRect button = ButtonRect();
  if (!IsRectEmpty(button)) {
    uint32_t state = DFCS_SCROLLCOMBOBOX | FlagIf(FDroppedDown, DFCS_PUSHED) | FlagIf(!Enabled(), DFCS_INACTIVE);
    DrawFrameControl(dc, &button, DFC_SCROLL, state);
  }
  if (FEdit) return;  // the edit shows the text
  TRect field = ItemAreaRect();
  InflateRect(field, -1, -1);
  // While the list is open it shows the highlight, so the field is drawn plain.
  bool selected = Focused() && !FDroppedDown;
  TOwnerDrawState state{odComboBoxEdit};
  if (selected) state.Include(odSelected), state.Include(odFocused);
  if (!Enabled()) state.Include(odDisabled);
  canvas->Font()->Assign(Font());
  canvas->Brush()->SetColor(selected ? clHighlight : Color());
  if (selected) canvas->Font()->SetColor(clHighlightText);
  // Comes after the highlight colour, so that a disabled control shows gray text in either case.
  if (!Enabled()) canvas->Font()->SetColor(clGrayText);
  DrawItem(ItemIndex(), field, state);
  if (selected) canvas->DrawFocusRect(field);
}

bool TCustomComboBox::HandleComboMessage(TMessage& Message) {
  static const std::pair<UINT, UINT> kListMessages[] = {
      {CB_ADDSTRING, LB_ADDSTRING},       {CB_DELETESTRING, LB_DELETESTRING},
      {CB_GETCOUNT, LB_GETCOUNT},         {CB_GETLBTEXT, LB_GETTEXT},
      {CB_GETLBTEXTLEN, LB_GETTEXTLEN},   {CB_INSERTSTRING, LB_INSERTSTRING},
      {CB_FINDSTRING, LB_FINDSTRING},     {CB_FINDSTRINGEXACT, LB_FINDSTRINGEXACT},
      {CB_GETITEMDATA, LB_GETITEMDATA},   {CB_SETITEMDATA, LB_SETITEMDATA},
      {CB_GETTOPINDEX, LB_GETTOPINDEX},   {CB_SETTOPINDEX, LB_SETTOPINDEX},
      {CB_GETCURSEL, LB_GETCURSEL}};
  // These messages mean the same to a list box, so its answer is passed on unchanged.
  for (const auto& [combo, list] : kListMessages)
    if (Message.Msg == combo) {
      Message.Result = FList->Perform(list, Message.WParam, Message.LParam);
      if (combo == CB_DELETESTRING || combo == CB_INSERTSTRING || combo == CB_ADDSTRING) Invalidate();
      return true;
    }
  // Cutting WParam to 32 signed bits turns a WPARAM of -1 back into -1, which several messages
  // below give a meaning of its own.
  int32_t index = static_cast<int32_t>(Message.WParam);
  switch (Message.Msg) {
    case CB_RESETCONTENT:
      FList->Perform(LB_RESETCONTENT, 0, 0);
      Invalidate();
      return true;
    case CB_SETCURSEL:
      SetItemIndex(index);
      // Clearing with -1 also answers CB_ERR, as does an index past the end, which clears the
      // selection too.
      Message.Result = ItemIndex() == index && index >= 0 ? index : CB_ERR;
      return true;
    case CB_SELECTSTRING: {
      LRESULT found = FList->Perform(LB_FINDSTRING, Message.WParam, Message.LParam);
      // When nothing is found the selection stays as it was.
      if (found != LB_ERR) SetItemIndex(static_cast<int32_t>(found));
      Message.Result = found;
      return true;
    }
    case CB_SHOWDROPDOWN: SetDroppedDown(Message.WParam != 0); Message.Result = TRUE; return true;
    case CB_GETDROPPEDSTATE: Message.Result = FDroppedDown ? TRUE : FALSE; return true;
    case CB_GETDROPPEDCONTROLRECT: *reinterpret_cast<TRect*>(Message.LParam) = DropRect(); Message.Result = TRUE; return true;
    case CB_SETITEMHEIGHT:
      if (index == -1) {
        // The selection field: the control follows its height.
        SetHeight(static_cast<int32_t>(Message.LParam) + 2 * GetSystemMetrics(SM_CYEDGE) + 2);
      } else {
        Message.Result = FList->Perform(LB_SETITEMHEIGHT, Message.WParam, Message.LParam);
      }
      Invalidate();
      return true;
    case CB_GETITEMHEIGHT:
      // Undoes the sum in CB_SETITEMHEIGHT for the drop-down styles: 15 with edges of 2 makes the
      // control 15 + 4 + 2 = 21 high, its client area 17, and the answer 15.
      Message.Result = index == -1 ? ItemAreaRect().Height() - 2 : FList->Perform(LB_GETITEMHEIGHT, Message.WParam, 0);
      return true;
    // The width is a minimum: the answer, like DropRect, never goes below the control's own width.
    case CB_SETDROPPEDWIDTH: FDroppedWidth = index; Message.Result = std::max(FDroppedWidth, Width()); return true;
    case CB_GETDROPPEDWIDTH: Message.Result = std::max(FDroppedWidth, Width()); return true;
    case CB_LIMITTEXT: case CB_GETEDITSEL: case CB_SETEDITSEL:
      if (!FEdit) {
        Message.Result = CB_ERR;  // a list-style combo box has no edit
        return true;
      }
      if (Message.Msg == CB_LIMITTEXT) {
        SetMaxLength(index);
        Message.Result = TRUE;
      } else if (Message.Msg == CB_GETEDITSEL) {
        Message.Result = FEdit->Perform(EM_GETSEL, Message.WParam, Message.LParam);
      } else {
        // -1 as the start removes the selection; -1 as the end runs to the end.
        auto start = static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(Message.LParam)));
        auto end = static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(Message.LParam)));
        // Both ends travel as 16 bits. Read as signed, 0xFFFF becomes the -1 that EM_SETSEL
        // understands, not position 65535.
        FEdit->Perform(EM_SETSEL, static_cast<WPARAM>(static_cast<intptr_t>(start)), static_cast<LPARAM>(end));
        Message.Result = TRUE;
      }
      return true;
    default: return false;
  }
}

void TCustomComboBox::Dispatch(TMessage& Message) {
  // Combo messages are settled first. Of the two switches below, the first deals with
  // notifications and the edit's share; what it leaves with break goes on to the second.
  if (HandleComboMessage(Message)) return;
  switch (Message.Msg) {
    case CN_COMMAND:
      // These are the codes Notify sent, now turned into events; CBN_EDITUPDATE and the CBN_SELEND
      // codes have none.
      switch (TWMCommand(Message).NotifyCode()) {
        case CBN_SELCHANGE:
          Click();
          Select();
          break;
        case CBN_DROPDOWN: DropDown(); break;
        case CBN_CLOSEUP: CloseUp(); break;
        case CBN_EDITCHANGE: Change(); break;
        default: break;
      }
      return;
    case WM_COMMAND:
      TCustomControl::Dispatch(Message);
      // Of the children's notifications, only a text change in this control's own edit matters,
      // and only when the user made it.
      if (FEdit && FEdit->HandleAllocated() && reinterpret_cast<HWND>(Message.LParam) == FEdit->Handle() &&
          TWMCommand(Message).NotifyCode() == EN_CHANGE && !FSettingText)
        EditChanged();
      return;
    case WM_GETTEXT: case WM_SETTEXT:
      if (FEdit) {
        Message.Result = FEdit->Perform(Message.Msg, Message.WParam, Message.LParam);
        // The selection follows the new text: the item that matches it, or none.
        if (Message.Msg == WM_SETTEXT) FList->SetItemIndex(Items()->IndexOf(FEdit->Text()));
        return;
      }
      break;
    case CM_ENABLEDCHANGED:
      if (FEdit) FEdit->SetEnabled(Enabled());
      break;
    default:
      break;
  }
  switch (Message.Msg) {
    // Reached without an edit, when the text is that of the selected item.
    case WM_GETTEXT: {
      int32_t index = ItemIndex();
      String text = index >= 0 ? Items()->Strings(index) : String();
      *reinterpret_cast<String*>(Message.LParam) = text;
      Message.Result = static_cast<LRESULT>(text.size());
      return;
    }
    case WM_SETTEXT:
      // A text that is not among the items clears the selection.
      SetItemIndex(Items()->IndexOf(*reinterpret_cast<const String*>(Message.LParam)));
      Message.Result = TRUE;
      return;
    case WM_GETDLGCODE:
      // Arrows and letters move the selection here. All keys are wanted while the list is open, so
      // that Enter and Escape close it before the form sees them.
      Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | FlagIf(FDroppedDown, DLGC_WANTALLKEYS);
      return;
    case WM_SETFOCUS:
      Invalidate();
      TCustomControl::Dispatch(Message);
      // An edit takes the focus for the control.
      if (FEdit && FEdit->CanFocus()) FEdit->SetFocus();
      return;
    case WM_SIZE:
      TCustomControl::Dispatch(Message);
      // Both are placed after the base class has dealt with the new size, as they are measured
      // from the client area.
      PlaceEdit();
      PlaceSimpleList();
      return;
    case WM_KILLFOCUS:
      // Focus passing to the control's own edit is not a loss of focus, so the list may stay open.
      if (!FEdit || !FEdit->HandleAllocated() || TWMKillFocus(Message).FocusedWnd() != FEdit->Handle())
        CloseList(false);
      Invalidate();
      break;
    case CM_CANCELMODE:
      CloseList(false);
      break;
    default:
      break;
  }
  TCustomControl::Dispatch(Message);
}
