/*
 * Hosts a spin button inside an edit and keeps the text area, the typed characters and the value's
 * range in order. The arrow and page keys are caught in Dispatch and the button's events are wired
 * in the constructor, so both end in the virtual StepUp and StepDown. Typed characters must pass
 * AcceptsChar, while the limits are checked when the focus leaves. WM_SIZE and CreateWnd both end
 * in LayoutButton, which needs the button and a window handle.
 */
#include "controls/spin/spin_edit.h"

#include <algorithm>

#include "controls/font_height.h"
#include "platform/rtl/format_settings.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/windowing/beep.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/window_styles.h"

namespace {
// Bit of a character message's key data that is set for the numeric keypad's
// decimal key (scan code 0x53) and clear for the main keyboard's full stop (0x34).
constexpr LPARAM kKeypadDecimalBit = LPARAM(1) << 22;
}  // namespace

TZezSpinEdit::TZezSpinEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner) {
  FButton = new TZezSpinButton(this);
  FButton->SetBounds(0, 0, 15, 17);
  FButton->SetVisible(true);
  FButton->SetParent(this);
  FButton->SetFocusControl(this);
  // The handlers go through virtual methods, so an override in a derived class is reached too.
  FButton->OnUpClick = [this](TObject* sender) { UpButtonClick(sender); };
  FButton->OnDownClick = [this](TObject* sender) { DownButtonClick(sender); };
  SetText(u"0");
}

// Only clears the pointer: the button was created with this edit as its owner, and the owner frees
// it.
TZezSpinEdit::~TZezSpinEdit() { FButton = nullptr; }

void TZezSpinEdit::SetDirection(TSpinDirection value) {
  if (value == FButton->Direction()) return;
  FButton->SetDirection(value);
  Relayout();
}

void TZezSpinEdit::SetSpinFlat(bool value) {
  FButton->UpButton()->SetFlat(value);
  FButton->DownButton()->SetFlat(value);
  FSpinFlat = value;
}

void TZezSpinEdit::SetSpinTransparent(bool value) {
  FButton->UpButton()->SetTransparent(value);
  FButton->DownButton()->SetTransparent(value);
  FSpinTransparent = value;
  Relayout();
}

// The width ends as it began, but each step is a real size change, so an existing window gets
// WM_SIZE and runs LayoutButton. SetBounds also sees a resize and raises a height below MinHeight.
void TZezSpinEdit::Relayout() {
  SetWidth(Width() + 1);
  SetWidth(Width() - 1);
}

void TZezSpinEdit::GetChildren(const TGetChildProc&, TComponent*) {}

void TZezSpinEdit::SetEditAlign(TEditAlign value) {
  FEditAlign = value;
  // The alignment reaches the window through CreateParams, so an existing window has to be created
  // again.
  if (HandleAllocated()) RecreateWnd();
}

void TZezSpinEdit::CreateParams(TCreateParams& Params) {
  TCustomMaskEdit::CreateParams(Params);
  // ES_MULTILINE is needed because single-line edits ignore EM_SETRECTNP, which LayoutButton
  // relies on. WS_CLIPCHILDREN keeps the edit from painting over the button.
  Params.Style |= DWORD{ES_MULTILINE} | DWORD{WS_CLIPCHILDREN};
  if (FEditAlign == eaRight) Params.Style |= ES_RIGHT;
  if (FEditAlign == eaCenter) Params.Style |= ES_CENTER;
}

void TZezSpinEdit::CreateWnd() {
  TCustomMaskEdit::CreateWnd();
  LayoutButton();
}

// For a font and a system font both 16 high, the text needs 16 + 4 = 20, the margin makes it 22,
// and a single border of one pixel makes it 26.
int32_t TZezSpinEdit::MinHeight() {
  int32_t height = EditTextMinHeight(Font()->Handle()) + 2;
  if (BorderStyle() == bsSingle) height += 4 * GetSystemMetrics(SM_CYBORDER);
  return height;
}

// Every size change keeps the smallest height, whether or not the window
// exists yet; bounds of the present size (a move, or the bounds applied again
// once loading ends) leave a height a grown font did not raise.
void TZezSpinEdit::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  const bool resized = AWidth != Width() || AHeight != Height();
  TCustomMaskEdit::SetBounds(ALeft, ATop, AWidth, resized ? std::max(AHeight, MinHeight()) : AHeight);
}

void TZezSpinEdit::LayoutButton() {
  if (!FButton || !HandleAllocated()) return;
  const bool bordered = BorderStyle() != bsNone;
  // A bordered 3D edit 100 wide and 24 high puts a button of 15 at 100 - 15 - 5 = 80 with a height
  // of 19.
  const int32_t k = bordered ? 5 : 1;
  if (Ctl3D())
    FButton->SetBounds(Width() - FButton->Width() - k, 0, FButton->Width(), Height() - k);
  else
    FButton->SetBounds(Width() - FButton->Width(), 1, FButton->Width(), Height() - 3);
  const int32_t d = bordered ? 0 : 3;
  const TRect client = ClientRect();
  // The text area ends before the button: with a border, a client 96 wide and a button of 15, its
  // right edge is 96 - 15 - 2 = 79.
  TRect rect{d, d, client.Width() - FButton->Width() - 2 - d, client.Height() + 1};
  Perform(EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&rect));
}

void TZezSpinEdit::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    // Returning here keeps these keys from the edit, which would otherwise move the caret, and
    // from KeyDown.
    case WM_KEYDOWN:
      switch (Message.WParam) {
        case VK_PRIOR: StepUp(true); Message.Result = 0; return;
        case VK_NEXT: StepDown(true); Message.Result = 0; return;
        case VK_UP: StepUp(false); Message.Result = 0; return;
        case VK_DOWN: StepDown(false); Message.Result = 0; return;
        default: break;
      }
      break;
    case WM_CHAR:
      // The character is replaced before the inherited dispatch, so KeyPress and AcceptsChar
      // already see the locale's separator.
      if (Message.WParam == u'.' && FExcelStyleDecimalSeparator && (Message.LParam & kKeypadDecimalBit))
        Message.WParam = FormatSettings.DecimalSeparator;
      break;
    case WM_PASTE:
    case WM_CUT:
      // Paste and cut from a context menu bring no character, so KeyPress could not stop them.
      if (!FEditorEnabled || ReadOnly()) return;
      break;
    case WM_SIZE:
      // The inherited handling comes first, because a multiline edit adjusts its formatting
      // rectangle on WM_SIZE and would undo the one set by LayoutButton.
      TCustomMaskEdit::Dispatch(Message);
      LayoutButton();
      return;
    default: break;
  }
  TCustomMaskEdit::Dispatch(Message);
}

void TZezSpinEdit::KeyDown(WORD& Key, TShiftState Shift) {
  if (Key == VK_RETURN && FReturnIsTab) {
    Key = VK_TAB;
    // Posted rather than sent, so that the Tab passes through the message loop, where focus
    // navigation can pick it up.
    PostMessage(Handle(), WM_KEYDOWN, VK_TAB, 0);
  }
  // Delete produces no character and so has to be stopped here instead of in KeyPress.
  if (Key == VK_DELETE && !FEditorEnabled) Key = 0;
  TCustomMaskEdit::KeyDown(Key, Shift);
}

// A rejected character is zeroed and answered with a beep; the inherited handler sees only
// accepted ones.
void TZezSpinEdit::KeyPress(char16_t& Key) {
  if (!AcceptsChar(Key)) {
    Key = 0;
    MessageBeep(0);
  }
  if (Key != 0) TCustomMaskEdit::KeyPress(Key);
}

void TZezSpinEdit::DoEnter() {
  // A mouse press into an editable text selects nothing here, so the caret stays where the user
  // pressed; entering by keyboard selects everything.
  if (AutoSelect() && (!ControlState().Contains(csLButtonDown) || !FEditorEnabled)) {
    SelectAll();
    // The press that brings the focus goes on to place the caret; where
    // nothing can be typed the whole text is selected again once it is done.
    FSelectAllOnRelease = ControlState().Contains(csLButtonDown);
  }
  TCustomMaskEdit::DoEnter();
}

void TZezSpinEdit::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomMaskEdit::MouseUp(Button, Shift, X, Y);
  if (Button != mbLeft || !FSelectAllOnRelease) return;
  // Cleared on first use, so that later clicks leave the caret where they put it.
  FSelectAllOnRelease = false;
  SelectAll();
}

void TZezSpinEdit::DoExit() {
  // The release may not arrive after the focus has gone, and a stale flag would select the text on
  // a later click.
  FSelectAllOnRelease = false;
  TCustomMaskEdit::DoExit();
  // The value is written only when clamping would change it, so a text already in range keeps the
  // form in which it was typed.
  switch (FSpinType) {
    case sptNormal:
      if (const int32_t v = Value(); ClampInt(v) != v) SetValue(v);
      break;
    case sptFloat:
      if (const double v = FloatValue(); ClampFloat(v) != v) SetFloatValue(v);
      break;
    case sptDate:
      if (const TDateTime v = DateValue(); ClampDate(v) != v) SetDateValue(v);
      break;
    case sptTime:
      if (const TDateTime v = TimeValue(); ClampDate(v) != v) SetTimeValue(v);
      break;
  }
}
