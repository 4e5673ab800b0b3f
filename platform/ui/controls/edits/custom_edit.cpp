/*
 * Implements a text box's outer face and its window message table, keeping the text, selection,
 * undo and scroll state in the object itself. Public methods mostly create the window if needed
 * and then perform an EM_ or WM_ message, so calls from code and messages from elsewhere end in
 * the same branch of DefaultHandler. Settings made before a window exists stay in fields;
 * CreateParams turns them into style bits and CreateWnd fits the kept text and selection to the
 * new window. Dispatch deals with notifications and with changes of font, size and border. Code
 * that changes the text's look or area invalidates the layout before it moves the caret.
 */
#include "platform/ui/controls/edits/custom_edit.h"

#include "platform/rtl/scope_exit.h"
#include "platform/ui/controls/edits/edit_balloon.h"
#include "platform/ui/controls/edits/edit_detail.h"
#include "platform/ui/windowing/caret.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"

using namespace edit_detail;

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = TControlStyle{csClickEvents, csSetCaption, csDoubleClicks, csFixedHeight, csCaptureMouse};
  FWidth = 121;
  FHeight = 25;
  FTabStop = true;
  FParentColor = false;
  SetColor(clWindow);
  FAutoSize = true;
  // Replaces the provisional height above, since AutoSize and the single border are both on by
  // default.
  AdjustHeight();
}

// Defined here rather than in the header because FBalloon is a unique_ptr to a class the header
// only declares; destroying it needs the complete type from edit_balloon.h.
TCustomEdit::~TCustomEdit() = default;

// ---- properties ---------------------------------------------------------

int32_t TCustomEdit::SelStart() {
  DWORD start = 0;
  HandleNeeded();
  Perform(EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  return static_cast<int32_t>(start);
}

void TCustomEdit::SetSelStart(int32_t value) {
  HandleNeeded();
  // Start and end are equal, so this places the caret with nothing selected. A value past the end
  // lands at the end: 50 in a text of 10 characters gives 10.
  Perform(EM_SETSEL, static_cast<WPARAM>(value), value);
}

int32_t TCustomEdit::SelLength() {
  DWORD start = 0, end = 0;
  HandleNeeded();
  Perform(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // Never negative: EM_GETSEL answers the lower end first, even when the caret stands before the
  // anchor.
  return static_cast<int32_t>(end - start);
}

void TCustomEdit::SetSelLength(int32_t value) {
  // SelStart also creates the window, which the message below needs. With the start at 3 and a
  // value of 4 the anchor goes to 3 and the caret to 7; an end past the text is cut to its length.
  int32_t start = SelStart();
  Perform(EM_SETSEL, static_cast<WPARAM>(start), start + value);
}

String TCustomEdit::SelText() {
  // Needed although the text is read from the field: creating the window may change the text's
  // case and move the selection ends into range.
  HandleNeeded();
  return FText.substr(static_cast<size_t>(SelMin()), static_cast<size_t>(SelMax() - SelMin()));
}

void TCustomEdit::SetSelText(const String& value) {
  HandleNeeded();
  Perform(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(&value));
}

void TCustomEdit::SelectAll() {
  HandleNeeded();
  // An end of -1 stands for the end of the text, so the caret ends up there with the anchor at 0.
  Perform(EM_SETSEL, 0, -1);
}

void TCustomEdit::ClearSelection() {
  HandleNeeded();
  Perform(WM_CLEAR);
}

void TCustomEdit::Clear() { SetText(String()); }

void TCustomEdit::CopyToClipboard() {
  HandleNeeded();
  Perform(WM_COPY);
}

void TCustomEdit::CutToClipboard() {
  HandleNeeded();
  Perform(WM_CUT);
}

void TCustomEdit::PasteFromClipboard() {
  HandleNeeded();
  Perform(WM_PASTE);
}

void TCustomEdit::Undo() {
  HandleNeeded();
  Perform(WM_UNDO);
}

void TCustomEdit::ClearUndo() {
  HandleNeeded();
  Perform(EM_EMPTYUNDOBUFFER);
}

bool TCustomEdit::CanUndo() {
  HandleNeeded();
  return Perform(EM_CANUNDO) != 0;
}

bool TCustomEdit::Modified() {
  // Without a window DefaultHandler passes messages on to the base class, so the flag is read
  // directly; with one, EM_GETMODIFY answers the same field.
  if (!HandleAllocated()) return FModified;
  return Perform(EM_GETMODIFY) != 0;
}

void TCustomEdit::SetModified(bool value) {
  if (HandleAllocated())
    Perform(EM_SETMODIFY, value ? 1 : 0);
  else
    FModified = value;
}

void TCustomEdit::SetReadOnly(bool value) {
  // The field is kept beside the style bit because CreateParams reads it when the window is made
  // again.
  FReadOnly = value;
  if (HandleAllocated()) Perform(EM_SETREADONLY, value ? 1 : 0);
}

void TCustomEdit::SetMaxLength(int32_t value) {
  FMaxLength = std::max(value, 0);
  if (HandleAllocated()) Perform(EM_LIMITTEXT, static_cast<WPARAM>(FMaxLength));
}

void TCustomEdit::SetPasswordChar(char16_t value) {
  if (FPasswordChar == value) return;
  FPasswordChar = value;
  // The message also switches ES_PASSWORD on or off, so the style bit and the character change
  // together.
  if (HandleAllocated()) Perform(EM_SETPASSWORDCHAR, value);
}

void TCustomEdit::SetCharCase(TEditCharCase value) {
  if (FCharCase == value) return;
  FCharCase = value;
  if (!HandleAllocated()) return;
  // Both case bits are cleared first, so at most one is set afterwards. The style must be in place
  // before the text is sent again, because the window's style decides the case.
  DWORD style = static_cast<DWORD>(GetWindowLong(FHandle, GWL_STYLE)) & ~DWORD(ES_UPPERCASE | ES_LOWERCASE);
  if (value == ecUpperCase) style |= ES_UPPERCASE;
  if (value == ecLowerCase) style |= ES_LOWERCASE;
  SetWindowLong(FHandle, GWL_STYLE, static_cast<LONG_PTR>(style));
  // The text follows the new case.
  String text = Text();
  Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(&text));
}

void TCustomEdit::SetNumbersOnly(bool value) {
  FNumbersOnly = value;
  if (!HandleAllocated()) return;
  DWORD style = static_cast<DWORD>(GetWindowLong(FHandle, GWL_STYLE));
  // Affects later input only; the text already there is neither checked nor changed.
  style = value ? (style | ES_NUMBER) : (style & ~DWORD(ES_NUMBER));
  SetWindowLong(FHandle, GWL_STYLE, static_cast<LONG_PTR>(style));
}

void TCustomEdit::SetHideSelection(bool value) {
  if (FHideSelection == value) return;
  FHideSelection = value;
  if (!HandleAllocated()) return;
  DWORD style = static_cast<DWORD>(GetWindowLong(FHandle, GWL_STYLE));
  // The bit means the opposite of the property: ES_NOHIDESEL is set when the selection stays
  // visible without the focus.
  style = value ? (style & ~DWORD(ES_NOHIDESEL)) : (style | ES_NOHIDESEL);
  SetWindowLong(FHandle, GWL_STYLE, static_cast<LONG_PTR>(style));
  Invalidate();
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
  if (FBorderStyle == value) return;
  FBorderStyle = value;
  // The height is fitted before the window is made again, so the new one starts at the right size.
  // Without a single border AdjustHeight leaves the height alone.
  AdjustHeight();
  RecreateWnd();
}

void TCustomEdit::SetAutoSize(bool value) {
  FAutoSize = value;
  AdjustHeight();
}

int32_t TCustomEdit::FontCharHeight() {
  TEXTMETRICW metrics;
  TMeasureDC dc(Font()->Handle());
  GetTextMetrics(dc.Handle(), &metrics);
  return metrics.tmHeight;
}

void TCustomEdit::AdjustHeight() {
  // Recorded even when the height is not changed below, since CM_FONTCHANGED compares against it
  // to tell whether a new font has another height.
  FFittedCharHeight = FontCharHeight();
  if (!FAutoSize || FBorderStyle != bsSingle) return;
  // Text height plus room for border and padding, counted in border widths: a character height of
  // 16 and a border width of 1 give 24 with Ctl3D and 22 without.
  SetHeight(FFittedCharHeight + (Ctl3D() ? 8 : 6) * GetSystemMetrics(SM_CYBORDER));
}

// A hidden balloon object may still exist, so its visibility is tested as well as the pointer.
TEditBalloon* TCustomEdit::Balloon() const { return FBalloon && FBalloon->Visible() ? FBalloon.get() : nullptr; }

// ---- window -------------------------------------------------------------

void TCustomEdit::CreateParams(TCreateParams& Params) {
  // The inherited call comes first because the lines below add bits to the style it prepares.
  TWinControl::CreateParams(Params);
  Params.Style |= ES_AUTOHSCROLL | ES_AUTOVSCROLL;
  if (FBorderStyle == bsSingle) AddSingleBorder(Params);
  if (FCharCase == ecUpperCase) Params.Style |= ES_UPPERCASE;
  if (FCharCase == ecLowerCase) Params.Style |= ES_LOWERCASE;
  if (FPasswordChar != 0) Params.Style |= ES_PASSWORD;
  if (FReadOnly) Params.Style |= ES_READONLY;
  if (!FHideSelection) Params.Style |= ES_NOHIDESEL;
  if (FNumbersOnly) Params.Style |= ES_NUMBER;
  Params.WindowClass.hCursor = IDC_IBEAM;
}

void TCustomEdit::CreateWnd() {
  {
    FCreating = true;
    // Clears the flag even if creating the window throws; otherwise later EN_CHANGE notifications
    // would stay silenced.
    const TScopeExit created([this] { FCreating = false; });
    TWinControl::CreateWnd();
  }
  // A text given before the window takes the window's case as a set text does.
  FText = InStyleCase(FText);
  FScrollX = 0;
  FTopLine = 0;
  FRectSet = false;
  InvalidateLayout();
  // The selection outlives a recreated window, so both ends are brought back to valid boundaries
  // of the present text.
  FAnchor = ClampIndex(FAnchor);
  FCaret = ClampIndex(FCaret);
  FCaretAtLineEnd = false;
  Perform(EM_LIMITTEXT, static_cast<WPARAM>(FMaxLength));
}

void TCustomEdit::DestroyWnd() {
  // The balloon and a running drag belong to the present window, so they end while its handle
  // still exists.
  HideBalloon();
  StopMouseSelecting();
  TWinControl::DestroyWnd();
}

DWORD TCustomEdit::EditStyle() const {
  // Answers 0 without a window, so IsMultiLine is false then, whatever style the window will get.
  return FHandle ? static_cast<DWORD>(GetWindowLong(FHandle, GWL_STYLE)) : 0;
}

// A maximum of 0 means no limit; callers get a number they can compare with directly.
int32_t TCustomEdit::Limit() const { return FMaxLength > 0 ? FMaxLength : kNoLimit; }

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

void TCustomEdit::DoEnter() {
  // After a click the mouse decides where the caret goes, so selecting everything is left to focus
  // that arrives another way.
  if (FAutoSelect && !FControlState.Contains(csLButtonDown) && HandleAllocated() && !IsMultiLine()) SelectAll();
  TWinControl::DoEnter();
}

void TCustomEdit::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CN_COMMAND:
      if (TWMCommand(Message).NotifyCode() == EN_CHANGE && !FCreating) Change();
      return;
    case CM_TEXTCHANGED:
      // A single line with a window is left out because its EN_CHANGE already leads to Change;
      // calling it here too would fire OnChange twice.
      if (!HandleAllocated() || IsMultiLine()) Change();
      return;
    case CM_FONTCHANGED:
      TWinControl::Dispatch(Message);
      // Old character measures must go before the layout is rebuilt, or ScrollCaret below would
      // place the caret by the previous font's widths.
      FLayout.ForgetMeasures();
      InvalidateLayout();
      // A font of the same height (the same font taken from a new parent, a
      // new colour) leaves a height given since the last fit.
      if (FontCharHeight() != FFittedCharHeight) AdjustHeight();
      if (HandleAllocated()) {
        ScrollCaret();
        // The caret is made anew because its height follows the font.
        if (Focused()) MakeCaret();
      }
      return;
    case CM_ENABLEDCHANGED:
      TWinControl::Dispatch(Message);
      Invalidate();
      return;
    case CM_CTL3DCHANGED:
      // Only the single border looks different: a sunken edge or a line.
      if (FBorderStyle == bsSingle) {
        AdjustHeight();
        RecreateWnd();
      }
      TWinControl::Dispatch(Message);
      return;
    case WM_SIZE:
      TWinControl::Dispatch(Message);
      // A rectangle given by EM_SETRECT lasts only until the next resize; after that the default
      // one applies.
      FRectSet = false;
      InvalidateLayout();
      if (HandleAllocated()) ScrollCaret();
      return;
    default:
      TWinControl::Dispatch(Message);
  }
}

// ---- the edit's own message handling -----------------------------------

void TCustomEdit::DefaultHandler(TMessage& Message) {
  if (!FHandle) {
    TWinControl::DefaultHandler(Message);
    return;
  }
  switch (Message.Msg) {
    case WM_SETTEXT:
      // LParam points to a String, not to a character buffer; null sets an empty text. WM_GETTEXT,
      // EM_REPLACESEL and EM_GETLINE use the same convention.
      SetEditText(Message.LParam ? *reinterpret_cast<const String*>(Message.LParam) : String());
      Message.Result = TRUE;
      return;
    case WM_GETTEXT:
      if (Message.LParam) *reinterpret_cast<String*>(Message.LParam) = FText;
      Message.Result = TextLength();
      return;
    case WM_GETTEXTLENGTH:
      Message.Result = TextLength();
      return;
    case WM_GETDLGCODE:
      Message.Result = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
      if (IsMultiLine()) Message.Result |= DLGC_WANTALLKEYS;
      return;
    case WM_PAINT: {
      // A device context passed in is painted on directly. BeginPaint is kept for a real paint
      // request, where it also validates the update region.
      HDC given = TWMPaint(Message).DC();
      if (given) {
        Paint(given);
      } else {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(FHandle, &ps);
        Paint(dc);
        EndPaint(FHandle, &ps);
      }
      return;
    }
    case WM_ERASEBKGND:
      Message.Result = 1;  // painting fills the background
      return;
    case WM_SETFOCUS: HandleFocus(Message, true); return;
    case WM_KILLFOCUS: HandleFocus(Message, false); return;
    case WM_KEYDOWN: HandleKeyDown(Message); return;
    case WM_CHAR: HandleChar(Message); return;
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_MOUSEMOVE: case WM_LBUTTONUP:
      HandleMouse(Message);
      return;
    case WM_CAPTURECHANGED:
      StopMouseSelecting();
      return;
    case WM_TIMER:
      // Timers with another id go on to the inherited handler.
      if (Message.WParam != kDragScrollTimer) break;
      DragScrollStep();
      return;
    case WM_CONTEXTMENU: ShowContextMenu(TWMContextMenu(Message).Pos()); Message.Result = 1; return;
    case WM_MOUSEWHEEL:
      if (!IsMultiLine()) break;
      WheelScroll(TWMMouseWheel(Message).WheelDelta());
      Message.Result = 1;
      return;
    case WM_CUT: Cut(); return;
    case WM_COPY: Copy(); return;
    case WM_PASTE: Paste(); return;
    case WM_CLEAR:
      // The read-only test is made here, ahead of ReplaceSelection. TRun::None keeps the deletion
      // out of a run of typing, so it can be undone by itself.
      if (!(EditStyle() & ES_READONLY)) ReplaceSelection(String(), true, TRun::None);
      return;
    case WM_UNDO: case EM_UNDO:
      // Read before the undo runs, so the result tells whether there was anything to undo.
      Message.Result = FCanUndo ? TRUE : FALSE;
      UndoChange();
      return;
    case EM_CANUNDO: Message.Result = FCanUndo ? TRUE : FALSE; return;
    case EM_EMPTYUNDOBUFFER:
      FCanUndo = false;
      // The run ends too, so the next typed character starts a new change instead of continuing
      // one whose undo state was dropped.
      FRun = TRun::None;
      return;
    case EM_GETSEL: {
      if (Message.WParam) *reinterpret_cast<DWORD*>(Message.WParam) = static_cast<DWORD>(SelMin());
      if (Message.LParam) *reinterpret_cast<DWORD*>(Message.LParam) = static_cast<DWORD>(SelMax());
      // The result has only 16 bits for each end, so larger positions are capped at 65535; the
      // pointers receive the full values.
      Message.Result = MAKELRESULT(std::min(SelMin(), 0xFFFF), std::min(SelMax(), 0xFFFF));
      return;
    }
    case EM_SETSEL: {
      int32_t start = static_cast<int32_t>(static_cast<intptr_t>(Message.WParam));
      int32_t end = static_cast<int32_t>(Message.LParam);
      if (start == -1) {
        SetSel(FCaret, FCaret);  // only removes the selection
      } else {
        if (end < 0 || end > TextLength()) end = TextLength();
        // The start may lie after the end: 7 and 3 put the anchor at 7 and the caret at 3, and the
        // selection still covers 3 to 7.
        SetSel(std::clamp(start, 0, TextLength()), end);
      }
      return;
    }
    case EM_REPLACESEL:
      ReplaceSelection(Message.LParam ? *reinterpret_cast<const String*>(Message.LParam) : String(),
                       Message.WParam != 0, TRun::None);
      return;
    case EM_GETMODIFY: Message.Result = FModified ? TRUE : FALSE; return;
    case EM_SETMODIFY: FModified = Message.WParam != 0; return;
    // The comparison is made on the unsigned value before narrowing, so a huge limit becomes
    // kNoLimit rather than a negative number.
    case EM_LIMITTEXT: FMaxLength = static_cast<int32_t>(std::min<WPARAM>(Message.WParam, kNoLimit)); return;
    case EM_GETLIMITTEXT: Message.Result = Limit(); return;
    case EM_SETREADONLY: {
      DWORD style = EditStyle();
      style = Message.WParam ? (style | ES_READONLY) : (style & ~DWORD(ES_READONLY));
      SetWindowLong(FHandle, GWL_STYLE, static_cast<LONG_PTR>(style));
      Invalidate();
      Message.Result = TRUE;
      return;
    }
    case EM_SETPASSWORDCHAR: {
      DWORD style = EditStyle();
      FPasswordChar = static_cast<char16_t>(Message.WParam);
      style = FPasswordChar ? (style | ES_PASSWORD) : (style & ~DWORD(ES_PASSWORD));
      SetWindowLong(FHandle, GWL_STYLE, static_cast<LONG_PTR>(style));
      // The shown characters change and with them their widths, so the lines are laid out again
      // before the caret is moved.
      InvalidateLayout();
      Invalidate();
      UpdateCaret();
      return;
    }
    case EM_GETPASSWORDCHAR:
      Message.Result = (EditStyle() & ES_PASSWORD) ? FPasswordChar : 0;
      return;
    case EM_SETMARGINS: {
      WORD left = LOWORD(static_cast<uintptr_t>(Message.LParam)), right = HIWORD(static_cast<uintptr_t>(Message.LParam));
      // Margins taken from the font: a small gap of a pixel or so.
      if (Message.WParam & EC_LEFTMARGIN) FLeftMargin = left == EC_USEFONTINFO ? 1 : left;
      if (Message.WParam & EC_RIGHTMARGIN) FRightMargin = right == EC_USEFONTINFO ? 1 : right;
      // Drops a rectangle set earlier, so that the new margins take effect.
      FRectSet = false;
      InvalidateLayout();
      Invalidate();
      ScrollCaret();
      return;
    }
    case EM_GETMARGINS: Message.Result = MAKELRESULT(FLeftMargin, FRightMargin); return;
    case EM_GETRECT:
      if (Message.LParam) *reinterpret_cast<TRect*>(Message.LParam) = FormatRect();
      return;
    case EM_SETRECT: case EM_SETRECTNP: {
      const auto* rect = reinterpret_cast<const TRect*>(Message.LParam);
      // A null rectangle returns to the default one.
      FRectSet = rect != nullptr;
      if (rect) FRect = *rect;
      InvalidateLayout();
      // EM_SETRECTNP differs only in not asking for a repaint here; the layout and scroll position
      // are updated for both.
      if (Message.Msg == EM_SETRECT) Invalidate();
      ScrollCaret();
      return;
    }
    case EM_POSFROMCHAR: {
      int32_t index = static_cast<int32_t>(Message.WParam);
      // The position after the last character is refused as well, so an empty text answers -1 for
      // every index.
      if (index < 0 || index >= TextLength()) {
        Message.Result = -1;
        return;
      }
      TPoint p = PosFromChar(index);
      // Each coordinate is packed into 16 bits and must be read back as signed: text scrolled out
      // to the left has a negative x, and -3 travels as 0xFFFD.
      Message.Result = MAKELRESULT(p.x, p.y);
      return;
    }
    case EM_CHARFROMPOS: {
      int32_t line = 0;
      int32_t index = CharFromPos(LParamToPoint(Message.LParam), &line);
      Message.Result = MAKELRESULT(index, line);
      return;
    }
    case EM_LINEFROMCHAR: {
      int32_t index = static_cast<int32_t>(static_cast<intptr_t>(Message.WParam));
      // A negative index asks for the line where the selection starts.
      Message.Result = Layout().LineFromChar(index < 0 ? SelMin() : index);
      return;
    }
    case EM_LINEINDEX: {
      int32_t line = static_cast<int32_t>(static_cast<intptr_t>(Message.WParam));
      // A negative line asks for the caret's line, which can differ from the line of its index
      // when the caret shows at the end of a wrapped line.
      if (line < 0) line = CaretLine();
      Message.Result = line < Layout().LineCount() ? Layout().Line(line).Start : -1;
      return;
    }
    case EM_LINELENGTH: {
      int32_t index = static_cast<int32_t>(static_cast<intptr_t>(Message.WParam));
      if (index < 0) {
        // The characters of the selected lines outside the selection.
        const TEditLayout& layout = Layout();
        const TEditLine& first = layout.Line(layout.LineFromChar(SelMin()));
        const TEditLine& last = layout.Line(layout.LineFromChar(SelMax()));
        // With lines at Start 0 and 7, both of Length 5, and a selection from 2 to 9, this is (2 -
        // 0) + (7 + 5 - 9) = 5.
        Message.Result = (SelMin() - first.Start) + (last.Start + last.Length - SelMax());
        return;
      }
      Message.Result = Layout().Line(Layout().LineFromChar(index)).Length;
      return;
    }
    case EM_GETLINECOUNT: Message.Result = Layout().LineCount(); return;
    case EM_GETLINE: {
      int32_t line = static_cast<int32_t>(Message.WParam);
      String text;
      // A line out of range gives an empty text and a length of 0.
      if (line >= 0 && line < Layout().LineCount()) {
        const TEditLine& l = Layout().Line(line);
        text = FText.substr(static_cast<size_t>(l.Start), static_cast<size_t>(l.Length));
      }
      if (Message.LParam) *reinterpret_cast<String*>(Message.LParam) = text;
      Message.Result = static_cast<LRESULT>(text.size());
      return;
    }
    case EM_GETFIRSTVISIBLELINE:
      // A single line has no top line, so it answers the index of the first character visible at
      // the left edge.
      Message.Result = IsMultiLine() ? FTopLine : CharFromPos({FormatRect().Left, FormatRect().Top});
      return;
    case EM_SCROLLCARET: ScrollCaret(); Message.Result = TRUE; return;
    case EM_LINESCROLL: case WM_VSCROLL: case WM_HSCROLL: case EM_SCROLL:
      Message.Result = Scroll(Message);
      return;
    case EM_SHOWBALLOONTIP: {
      const auto* tip = reinterpret_cast<const EDITBALLOONTIP*>(Message.LParam);
      if (!tip) return;
      ShowBalloon(tip->pszTitle ? String(tip->pszTitle) : String(), tip->pszText ? String(tip->pszText) : String(),
                  tip->ttiIcon);
      Message.Result = Balloon() ? TRUE : FALSE;  // shown only with the focus
      return;
    }
    case EM_HIDEBALLOONTIP: HideBalloon(); Message.Result = TRUE; return;
    case CM_HINTSHOW:
      // The balloon says what matters now; the hint would cover it.
      Message.Result = Balloon() ? 1 : 0;
      return;
    default: break;
  }
  TWinControl::DefaultHandler(Message);
}
