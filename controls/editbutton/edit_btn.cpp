#include "controls/editbutton/edit_btn.h"

#include <algorithm>

#include "controls/font_height.h"
#include "platform/ui/windowing/keyboard.h"

TZezEditBtn::TZezEditBtn(TComponent* AOwner) : TCustomEdit(AOwner) {
  TControlStyle style = ControlStyle();
  style.Exclude(csSetCaption);
  SetControlStyle(style);
  FButton = new TZezEditButton(this);
  FButton->SetBounds(0, 0, kStartButtonWidth, kStartButtonWidth);
  FButton->SetVisible(true);
  FButton->SetParent(this);
  FButton->SetFocusControl(this);
  // Through the virtual call, so that a descendant's override is the one raised.
  FButton->OnClick = [this](TObject* Sender) { FireButtonClick(Sender); };
  SetText(kInitialText);
}

TZezEditBtn::~TZezEditBtn() { FButton = nullptr; }

void TZezEditBtn::FireButtonClick(TObject* Sender) {
  if (OnClickBtn) OnClickBtn(Sender);
}

void TZezEditBtn::SetButtonWidth(int32_t value) {
  FButtonWidth = value;
  // A window is never narrower than nothing, with or without a window yet.
  FButton->SetWidth(std::max(value, 0));
  // The button stays inside the right edge and the text keeps out of its way;
  // the text (and a unit) is drawn again where the new layout puts it.
  if (!HandleAllocated()) return;
  SizeChanged();
  Invalidate();
}

void TZezEditBtn::SetIsWinXP(bool value) {
  FIsWinXP = value;
  FButton->Button()->SetIsWinXP(value);
}

void TZezEditBtn::SetRightAlign(bool value) {
  if (value == FRightAlign) return;
  FRightAlign = value;
  if (HandleAllocated()) RecreateWnd();
}

void TZezEditBtn::CreateParams(TCreateParams& Params) {
  TCustomEdit::CreateParams(Params);
  Params.Style |= DWORD{ES_MULTILINE} | DWORD{WS_CLIPCHILDREN};
  if (FRightAlign) Params.Style |= ES_RIGHT;
}

void TZezEditBtn::CreateWnd() {
  TCustomEdit::CreateWnd();
  SetEditRect();
}

void TZezEditBtn::SetEditRect() {
  if (!HandleAllocated()) return;
  TRect client = ClientRect();
  int32_t inset = BorderStyle() == bsNone ? 3 : 1;
  TRect rect{inset, inset, client.Width() - (FButton->Width() + FUnitSize + 5), client.Height() + 1};
  if (FUnitSize > 0) rect.Right -= 3;
  SendMessage(Handle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&rect));
}

int32_t TZezEditBtn::MinHeight() { return EditTextMinHeight(Font()->Handle()); }

void TZezEditBtn::SizeChanged() {
  int32_t minHeight = MinHeight();
  if (Height() < minHeight) {
    SetHeight(minHeight);
    return;
  }
  int32_t buttonWidth = FButton->Width();
  if (Ctl3D()) {
    int32_t k = BorderStyle() == bsNone ? 1 : 5;
    FButton->SetBounds(Width() - buttonWidth - k, 0, buttonWidth, Height() - k);
  } else {
    FButton->SetBounds(Width() - buttonWidth, 1, buttonWidth, Height() - 3);
  }
  SetEditRect();
}

void TZezEditBtn::KeyDown(WORD& Key, TShiftState Shift) {
  TCustomEdit::KeyDown(Key, Shift);
  bool held = GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_LMENU) < 0 || GetKeyState(VK_RMENU) < 0;
  if (Key == VK_F4 && !held) FireButtonClick(this);
}

void TZezEditBtn::DoEnter() {
  // The edit is multi-line underneath, so the selection on entry is made here.
  if (AutoSelect() && !ControlState().Contains(csLButtonDown)) SelectAll();
  TCustomEdit::DoEnter();
}

void TZezEditBtn::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_CHAR:
      if (FEditorEnabled) TCustomEdit::Dispatch(Message);
      return;
    case WM_PASTE:
    case WM_CUT:
      if (FEditorEnabled && !ReadOnly()) TCustomEdit::Dispatch(Message);
      return;
    case WM_SIZE:
      TCustomEdit::Dispatch(Message);
      if (HandleAllocated()) SizeChanged();
      return;
    default: TCustomEdit::Dispatch(Message);
  }
}
