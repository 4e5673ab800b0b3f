/*
 * Implements a text edit control that lays out, edits, scrolls and paints its own text and answers
 * the standard Windows edit messages itself. Most public members send such a message, creating the
 * window first if needed; DefaultHandler answers it through the private methods. User edits run
 * through UserReplace to ReplaceSelection, which changes FText and ends in TextChanged, where the
 * cached layout is dropped, the caret scrolled into view and the parent notified. Positions are
 * indexes into FText; FAnchor is the fixed end of the selection and FCaret the moving one. Code
 * that changes text, font, width or masking must call InvalidateLayout before geometry is read
 * again.
 */
#include "platform/ui/controls/custom_edit.h"

#include <climits>

#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/graphics/text_out.h"
#include "platform/rtl/string_utils.h"
#include "platform/ui/beep.h"
#include "platform/ui/caret.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/controls/edit_balloon.h"
#include "platform/ui/input.h"
#include "platform/ui/painting.h"
#include "platform/ui/scroll_bars.h"
#include "platform/ui/window.h"

namespace {

// The text limit that applies while FMaxLength is 0. It also caps what EM_LIMITTEXT accepts, so
// the cast to int32_t there cannot turn negative.
constexpr int32_t kNoLimit = 0x7FFFFFFE;
const char16_t kNumberTitle[] = u"Unacceptable Character";
const char16_t kNumberText[] = u"You can only type a number here.";

// Line breaks count as blank too, so a word ends at a break. NextWord and PrevWord then test for
// space and tab alone when they skip blanks, which keeps them from running across a line end.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A DC with the control's font selected, for measuring.
class TMeasureDC {
 public:
  // The initializers run in the order the members are declared, so FDC must stay declared before
  // FOld: selecting the font needs the DC.
  explicit TMeasureDC(HFONT font) : FDC(GetDC(nullptr)), FOld(SelectObject(FDC, font)) {}
  ~TMeasureDC() {
    // The old object goes back in before the release, so the font is not left selected in a DC
    // that has been handed back.
    SelectObject(FDC, FOld);
    ReleaseDC(nullptr, FDC);
  }
  // A copy would restore and release the same DC a second time.
  TMeasureDC(const TMeasureDC&) = delete;
  TMeasureDC& operator=(const TMeasureDC&) = delete;
  HDC Handle() const { return FDC; }

 private:
  HDC FDC;
  HGDIOBJ FOld;
};

}  // namespace

// FAutoSize has to be set before AdjustHeight is called, because AdjustHeight returns at once
// while it is false.
TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = TControlStyle{csClickEvents, csSetCaption, csDoubleClicks, csFixedHeight, csCaptureMouse};
  FWidth = 121;
  FHeight = 25;
  FTabStop = true;
  FParentColor = false;
  SetColor(clWindow);
  FAutoSize = true;
  AdjustHeight();
}

// Defined here, where edit_balloon.h is included, because deleting the balloon that FBalloon owns
// needs the complete type.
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
  // Start and end are equal, so this moves the caret and leaves nothing selected. A SelLength must
  // therefore be set after SelStart, not before.
  Perform(EM_SETSEL, static_cast<WPARAM>(value), value);
}

int32_t TCustomEdit::SelLength() {
  DWORD start = 0, end = 0;
  HandleNeeded();
  Perform(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int32_t>(end - start);
}

void TCustomEdit::SetSelLength(int32_t value) {
  int32_t start = SelStart();
  // With the selection starting at 4, a value of 3 sends 4 and 7: the anchor lands on 4 and the
  // caret on 7. An end past the text is cut to its length by the EM_SETSEL handler.
  Perform(EM_SETSEL, static_cast<WPARAM>(start), start + value);
}

String TCustomEdit::SelText() {
  HandleNeeded();
  return FText.substr(static_cast<size_t>(SelMin()), static_cast<size_t>(SelMax() - SelMin()));
}

void TCustomEdit::SetSelText(const String& value) {
  HandleNeeded();
  // LParam carries the address of a String object, not of a character array; the handler casts it
  // back the same way. The 0 in WParam marks the change as not undoable, so it also discards the
  // undo state held so far.
  Perform(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(&value));
}

void TCustomEdit::SelectAll() {
  HandleNeeded();
  // The handler turns a negative end into the text length, so 0 and -1 select everything.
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
  // Without a window no message can be answered by this class, so the field is read directly. The
  // message handlers use the same field once a window exists.
  if (!HandleAllocated()) return FModified;
  return Perform(EM_GETMODIFY) != 0;
}

void TCustomEdit::SetModified(bool value) {
  if (HandleAllocated())
    Perform(EM_SETMODIFY, value ? 1 : 0);
  else
    FModified = value;
}

// The field feeds CreateParams when a window is created later, while the message updates the style
// of the present window. Editing code tests that style and not the field, so both have to be set.
void TCustomEdit::SetReadOnly(bool value) {
  FReadOnly = value;
  if (HandleAllocated()) Perform(EM_SETREADONLY, value ? 1 : 0);
}

void TCustomEdit::SetMaxLength(int32_t value) {
  // Negative values become 0, which Limit treats as no limit. Text that is already longer is not
  // shortened.
  FMaxLength = std::max(value, 0);
  if (HandleAllocated()) Perform(EM_LIMITTEXT, static_cast<WPARAM>(FMaxLength));
}

void TCustomEdit::SetPasswordChar(char16_t value) {
  if (FPasswordChar == value) return;
  FPasswordChar = value;
  if (HandleAllocated()) Perform(EM_SETPASSWORDCHAR, value);
}

void TCustomEdit::SetCharCase(TEditCharCase value) {
  if (FCharCase == value) return;
  FCharCase = value;
  if (!HandleAllocated()) return;
  // Both case bits are cleared first, so switching from upper to lower case cannot leave the two
  // set together.
  DWORD style = static_cast<DWORD>(GetWindowLong(FHandle, GWL_STYLE)) & ~DWORD(ES_UPPERCASE | ES_LOWERCASE);
  if (value == ecUpperCase) style |= ES_UPPERCASE;
  if (value == ecLowerCase) style |= ES_LOWERCASE;
  SetWindowLong(FHandle, GWL_STYLE, static_cast<LONG_PTR>(style));
  // The text follows the new case.
  String text = Text();
  FText.clear();
  // Setting the text again sends it through FilterInsert, which converts it by the style bits just
  // written; the style must be changed first. As a side effect SetEditText moves the caret to 0,
  // drops the undo state and clears FModified.
  Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(&text));
}

void TCustomEdit::SetNumbersOnly(bool value) {
  FNumbersOnly = value;
  if (!HandleAllocated()) return;
  DWORD style = static_cast<DWORD>(GetWindowLong(FHandle, GWL_STYLE));
  style = value ? (style | ES_NUMBER) : (style & ~DWORD(ES_NUMBER));
  SetWindowLong(FHandle, GWL_STYLE, static_cast<LONG_PTR>(style));
}

void TCustomEdit::SetHideSelection(bool value) {
  if (FHideSelection == value) return;
  FHideSelection = value;
  if (!HandleAllocated()) return;
  DWORD style = static_cast<DWORD>(GetWindowLong(FHandle, GWL_STYLE));
  // The style bit has the opposite sense to the property: ES_NOHIDESEL is set when the selection
  // stays visible without focus.
  style = value ? (style & ~DWORD(ES_NOHIDESEL)) : (style | ES_NOHIDESEL);
  SetWindowLong(FHandle, GWL_STYLE, static_cast<LONG_PTR>(style));
  Invalidate();
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
  if (FBorderStyle == value) return;
  FBorderStyle = value;
  AdjustHeight();
  // The border bits are chosen in CreateParams, so the window is built anew to pick them up.
  RecreateWnd();
}

void TCustomEdit::SetCtl3D(bool value) {
  if (FCtl3D == value) return;
  FCtl3D = value;
  AdjustHeight();
  RecreateWnd();
}

void TCustomEdit::SetAutoSize(bool value) {
  FAutoSize = value;
  AdjustHeight();
}

// Fits the height to one line of the current font plus the border and some padding. With a text
// height of 16 and a border of 1 the result is 16 + 8 = 24 in 3D and 16 + 6 = 22 otherwise.
// Without automatic sizing or without a border the height is left alone.
void TCustomEdit::AdjustHeight() {
  if (!FAutoSize || FBorderStyle != bsSingle) return;
  TEXTMETRICW metrics;
  {
    // The inner block ends the life of the measuring DC before SetHeight runs, so it is not held
    // during a resize.
    TMeasureDC dc(Font()->Handle());
    GetTextMetrics(dc.Handle(), &metrics);
  }
  SetHeight(metrics.tmHeight + (FCtl3D ? 8 : 6) * GetSystemMetrics(SM_CYBORDER));
}

// Gives null for a balloon that exists but is not visible, as well as for one that was never
// created.
TEditBalloon* TCustomEdit::Balloon() const { return FBalloon && FBalloon->Visible() ? FBalloon.get() : nullptr; }

// ---- window -------------------------------------------------------------

void TCustomEdit::CreateParams(TCreateParams& Params) {
  // The inherited call comes first, and the style bits are then added to what it filled in. They
  // repeat the property fields, which is how settings made before the window existed, or before it
  // was rebuilt, reach it.
  TWinControl::CreateParams(Params);
  Params.Style |= ES_AUTOHSCROLL | ES_AUTOVSCROLL;
  if (FBorderStyle == bsSingle) Params.Style |= WS_BORDER;
  if (FCharCase == ecUpperCase) Params.Style |= ES_UPPERCASE;
  if (FCharCase == ecLowerCase) Params.Style |= ES_LOWERCASE;
  if (FPasswordChar != 0) Params.Style |= ES_PASSWORD;
  if (FReadOnly) Params.Style |= ES_READONLY;
  if (!FHideSelection) Params.Style |= ES_NOHIDESEL;
  if (FNumbersOnly) Params.Style |= ES_NUMBER;
  if (FCtl3D && FBorderStyle == bsSingle) {
    // The sunken edge takes the place of the plain border; keeping both bits would draw two
    // frames.
    Params.Style &= ~DWORD(WS_BORDER);
    Params.ExStyle |= WS_EX_CLIENTEDGE;
  }
  Params.WindowClass.hCursor = IDC_IBEAM;
}

void TCustomEdit::CreateWnd() {
  // While this flag is set, Dispatch swallows EN_CHANGE, so text put into the window during its
  // creation does not fire OnChange.
  FCreating = true;
  try {
    TWinControl::CreateWnd();
  } catch (...) {
    // The flag is cleared on failure too; otherwise later changes would stay silent.
    FCreating = false;
    throw;
  }
  FCreating = false;
  FScrollX = 0;
  FTopLine = 0;
  FRectSet = false;
  InvalidateLayout();
  // The selection outlives the old window, but the text may be shorter by now, so both ends are
  // brought back into range.
  FAnchor = ClampIndex(FAnchor);
  FCaret = ClampIndex(FCaret);
  Perform(EM_LIMITTEXT, static_cast<WPARAM>(FMaxLength));
}

void TCustomEdit::DestroyWnd() {
  // The balloon is closed and the drag ended while the window still exists.
  HideBalloon();
  FMouseSelecting = false;
  TWinControl::DestroyWnd();
}

DWORD TCustomEdit::EditStyle() const {
  // Reads the live window style, which the message handlers keep up to date. With no window the
  // result is 0, so tests for read-only, password or number style all come out false.
  return FHandle ? static_cast<DWORD>(GetWindowLong(FHandle, GWL_STYLE)) : 0;
}

int32_t TCustomEdit::Limit() const { return FMaxLength > 0 ? FMaxLength : kNoLimit; }

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

void TCustomEdit::DoEnter() {
  // A click is left out because the mouse handler places the caret itself, and selecting
  // everything would fight with that.
  if (FAutoSelect && !FControlState.Contains(csLButtonDown) && HandleAllocated() && !IsMultiLine()) SelectAll();
  TWinControl::DoEnter();
}

void TCustomEdit::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CN_COMMAND:
      if (TWMCommand(Message).NotifyCode() == EN_CHANGE && !FCreating) Change();
      return;
    case CM_TEXTCHANGED:
      // A single-line edit with a window already reports set text through EN_CHANGE, sent by
      // SetEditText. This covers the remaining two cases, no window and multi-line, so that
      // OnChange fires once and not twice.
      if (!HandleAllocated() || IsMultiLine()) Change();
      return;
    case CM_FONTCHANGED:
      TWinControl::Dispatch(Message);
      InvalidateLayout();
      AdjustHeight();
      if (HandleAllocated()) {
        ScrollCaret();
        if (Focused()) {
          // The caret is as tall as a line, so a new font calls for a new caret. Without focus
          // there is no caret to replace, and HandleFocus makes one of the right height later.
          CreateCaret(FHandle, nullptr, 1, LineHeight());
          UpdateCaret();
          ShowCaret(FHandle);
        }
      }
      return;
    case CM_ENABLEDCHANGED:
      TWinControl::Dispatch(Message);
      Invalidate();
      return;
    case WM_SIZE:
      TWinControl::Dispatch(Message);
      // A rectangle set with EM_SETRECT does not survive a resize; the default one is worked out
      // from the new client area.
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
  // Without a window the inherited handler deals with the message, since the code below reads
  // window styles and the client rectangle.
  if (!FHandle) {
    TWinControl::DefaultHandler(Message);
    return;
  }
  switch (Message.Msg) {
    case WM_SETTEXT:
      // Text messages pass String objects by address here. A null pointer stands for empty text.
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
      // Asks a dialog to hand over all keys, so that Enter and Tab reach HandleChar, which inserts
      // them in a multi-line edit.
      if (IsMultiLine()) Message.Result |= DLGC_WANTALLKEYS;
      return;
    case WM_PAINT: {
      // A caller may supply its own DC in the message. Then painting goes straight to it, without
      // BeginPaint and EndPaint.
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
      // Once capture is lost the button-up may go elsewhere, so the drag ends here.
      FMouseSelecting = false;
      return;
    case WM_CUT: Cut(); return;
    case WM_COPY: Copy(); return;
    case WM_PASTE: Paste(); return;
    case WM_CLEAR:
      // A read-only edit ignores this silently, unlike the keyboard paths, which beep. The
      // deletion can be undone.
      if (!(EditStyle() & ES_READONLY)) ReplaceSelection(String(), true, TRun::None);
      return;
    case WM_UNDO: case EM_UNDO:
      // The result is read before the call and says whether an undo state existed.
      Message.Result = FCanUndo ? TRUE : FALSE;
      UndoChange();
      return;
    case EM_CANUNDO: Message.Result = FCanUndo ? TRUE : FALSE; return;
    case EM_EMPTYUNDOBUFFER:
      FCanUndo = false;
      FRun = TRun::None;
      return;
    case EM_GETSEL: {
      if (Message.WParam) *reinterpret_cast<DWORD*>(Message.WParam) = static_cast<DWORD>(SelMin());
      if (Message.LParam) *reinterpret_cast<DWORD*>(Message.LParam) = static_cast<DWORD>(SelMax());
      // The packed result has 16 bits for each end, so larger positions are reported as 65535. The
      // full values go through the two pointers, and SelLength reads them from there.
      Message.Result = MAKELRESULT(std::min(SelMin(), 0xFFFF), std::min(SelMax(), 0xFFFF));
      return;
    }
    case EM_SETSEL: {
      int32_t start = static_cast<int32_t>(static_cast<intptr_t>(Message.WParam));
      int32_t end = static_cast<int32_t>(Message.LParam);
      if (start == -1) {
        SetSel(FCaret, FCaret);  // only removes the selection
      } else {
        // A negative or too large end means the end of the text: in a text of 10 characters, 2 and
        // -1 select 2 to 10. The start becomes the anchor and the end the caret.
        if (end < 0 || end > TextLength()) end = TextLength();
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
      // Masking changes the widths of the characters shown, so the old layout no longer fits and
      // the caret may need a new place.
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
      // New margins act through the default rectangle, so one set explicitly is given up.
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
      // A null pointer goes back to the default rectangle.
      FRectSet = rect != nullptr;
      if (rect) FRect = *rect;
      InvalidateLayout();
      if (Message.Msg == EM_SETRECT) Invalidate();
      ScrollCaret();
      return;
    }
    case EM_POSFROMCHAR: {
      int32_t index = static_cast<int32_t>(Message.WParam);
      if (index < 0 || index >= TextLength()) {
        // The end of the text is not a character, so an index equal to the length also gives -1.
        Message.Result = -1;
        return;
      }
      TPoint p = PosFromChar(index);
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
      // A negative index asks for the line on which the selection starts.
      Message.Result = Layout().LineFromChar(index < 0 ? SelMin() : index);
      return;
    }
    case EM_LINEINDEX: {
      int32_t line = static_cast<int32_t>(static_cast<intptr_t>(Message.WParam));
      // A negative line means the one holding the caret; a line past the last gives -1.
      if (line < 0) line = Layout().LineFromChar(FCaret);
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
        // On a line of 5 characters with 1 to 3 selected this is (1 - 0) + (5 - 3) = 3. When the
        // selection spans several lines, the part before it on the first line and the part after
        // it on the last are added.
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
      if (line >= 0 && line < Layout().LineCount()) {
        const TEditLine& l = Layout().Line(line);
        text = FText.substr(static_cast<size_t>(l.Start), static_cast<size_t>(l.Length));
      }
      if (Message.LParam) *reinterpret_cast<String*>(Message.LParam) = text;
      Message.Result = static_cast<LRESULT>(text.size());
      return;
    }
    case EM_GETFIRSTVISIBLELINE:
      // The meaning depends on the kind of edit: a line number for multi-line, and for a single
      // line the index of the first character in view.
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
      Message.Result = TRUE;
      return;
    }
    case EM_HIDEBALLOONTIP: HideBalloon(); Message.Result = TRUE; return;
    default: TWinControl::DefaultHandler(Message);
  }
}

// ---- layout and geometry ----------------------------------------------

HFONT TCustomEdit::FontHandle() { return Font()->Handle(); }

// The result is at least 1 because CharFromPos and VisibleLines divide by it.
int32_t TCustomEdit::LineHeight() {
  TMeasureDC dc(FontHandle());
  TEXTMETRICW metrics;
  GetTextMetrics(dc.Handle(), &metrics);
  return std::max(metrics.tmHeight, 1);
}

void TCustomEdit::InvalidateLayout() { FLayoutValid = false; }

// Builds the line layout on demand and keeps it until InvalidateLayout. The reference points to
// the member FLayout, so after a rebuild it describes the new text; line numbers or TEditLine
// references taken earlier must not be used past a text change.
const TEditLayout& TCustomEdit::Layout() {
  if (FLayoutValid) return FLayout;
  DWORD style = EditStyle();
  String shown = FText;
  // One mask character stands in for each real one, so the indexes of the layout still match those
  // of FText.
  if ((style & ES_PASSWORD) && FPasswordChar && !(style & ES_MULTILINE)) shown.assign(FText.size(), FPasswordChar);
  TMeasureDC dc(FontHandle());
  TEXTMETRICW metrics;
  GetTextMetrics(dc.Handle(), &metrics);
  bool multiLine = (style & ES_MULTILINE) != 0;
  // Lines wrap only in a multi-line edit without horizontal auto-scroll.
  bool wrap = multiLine && !(style & ES_AUTOHSCROLL);
  FLayout.Build(shown, multiLine, wrap, FormatRect().Width(), metrics.tmAveCharWidth * 8,
                [&dc](const char16_t* text, int32_t count, int32_t* ends) {
                  int32_t fit = 0;
                  TSize size;
                  // Fills ends with the running width up to each character. INT_MAX as the largest
                  // extent keeps the measuring from stopping early.
                  GetTextExtentExPoint(dc.Handle(), text, count, INT_MAX, &fit, ends, &size);
                });
  FLayoutValid = true;
  return FLayout;
}

TRect TCustomEdit::DefaultFormatRect() {
  TRect r;
  GetClientRect(FHandle, &r);
  r.Left += FLeftMargin;
  r.Right -= FRightMargin;
  // Margins wider than the client area give an empty rectangle, never one of negative width.
  if (r.Right < r.Left) r.Right = r.Left;
  return r;
}

TRect TCustomEdit::FormatRect() { return FRectSet ? FRect : DefaultFormatRect(); }

int32_t TCustomEdit::LineX(int32_t line) {
  TRect r = FormatRect();
  int32_t width = Layout().Line(line).Width();
  int32_t x = r.Left - FScrollX;
  DWORD style = EditStyle();
  if (width < r.Width()) {
    // The spare pixel leaves room for the one-pixel caret behind the last character.
    if (style & ES_RIGHT) x = r.Right - width - 1;
    else if (style & ES_CENTER) x = r.Left + (r.Width() - width) / 2;
  }
  return x;
}

TPoint TCustomEdit::PosFromChar(int32_t index) {
  const TEditLayout& layout = Layout();
  int32_t line = layout.LineFromChar(index);
  // The line offset is negative for lines scrolled off the top, so the point can lie outside the
  // visible area.
  return {LineX(line) + layout.XOfChar(line, index), FormatRect().Top + (line - FTopLine) * LineHeight()};
}

int32_t TCustomEdit::CharFromPos(TPoint p, int32_t* lineOut) {
  const TEditLayout& layout = Layout();
  int32_t height = LineHeight();
  int32_t dy = p.y - FormatRect().Top;
  // Rounds down for points above the rectangle as well. With a height of 16, dy = -1 gives (1 +
  // 15) / 16 = 1 line up, where plain division would give 0. Dragging above the top thus reaches
  // the line before the first visible one, and ScrollCaret brings it into view.
  int32_t line = FTopLine + (dy < 0 ? -((-dy + height - 1) / height) : dy / height);
  line = std::clamp(line, 0, layout.LineCount() - 1);
  if (lineOut) *lineOut = line;
  return layout.CharFromX(line, p.x - LineX(line));
}

// At least 1 even in a very low control, so that paging still moves.
int32_t TCustomEdit::VisibleLines() { return std::max(FormatRect().Height() / LineHeight(), 1); }

// Brings an index into the text and never leaves it between CR and LF: in "ab\r\ncd" index 3
// becomes 2. This keeps an edit from splitting the pair.
int32_t TCustomEdit::ClampIndex(int32_t index) const {
  index = std::clamp(index, 0, TextLength());
  if (index > 0 && index < TextLength() && FText[static_cast<size_t>(index - 1)] == u'\r' &&
      FText[static_cast<size_t>(index)] == u'\n')
    --index;
  return index;
}

// Steps over CR LF as one unit, so the caret does not stop inside the pair. PrevChar does the same
// going left.
int32_t TCustomEdit::NextChar(int32_t index) const {
  if (index >= TextLength()) return TextLength();
  if (FText[static_cast<size_t>(index)] == u'\r' && index + 1 < TextLength() && FText[static_cast<size_t>(index + 1)] == u'\n')
    return index + 2;
  return index + 1;
}

int32_t TCustomEdit::PrevChar(int32_t index) const {
  if (index <= 0) return 0;
  if (index >= 2 && FText[static_cast<size_t>(index - 1)] == u'\n' && FText[static_cast<size_t>(index - 2)] == u'\r')
    return index - 2;
  return index - 1;
}

// Moves past the rest of the word and the spaces after it: in "foo  bar" index 0 leads to 5. At a
// line break it steps over just that break, and a break further on stops it.
int32_t TCustomEdit::NextWord(int32_t index) const {
  int32_t n = TextLength();
  if (index < n && (FText[static_cast<size_t>(index)] == u'\r' || FText[static_cast<size_t>(index)] == u'\n'))
    return NextChar(index);
  while (index < n && !IsBlank(FText[static_cast<size_t>(index)])) ++index;
  while (index < n && (FText[static_cast<size_t>(index)] == u' ' || FText[static_cast<size_t>(index)] == u'\t')) ++index;
  return index;
}

// The mirror of NextWord: in "foo  bar" index 8 leads to 5, and 5 leads to 0. Directly behind a
// line break it goes back over that break alone.
int32_t TCustomEdit::PrevWord(int32_t index) const {
  if (index > 0 && (FText[static_cast<size_t>(index - 1)] == u'\n' || FText[static_cast<size_t>(index - 1)] == u'\r'))
    return PrevChar(index);
  while (index > 0 && (FText[static_cast<size_t>(index - 1)] == u' ' || FText[static_cast<size_t>(index - 1)] == u'\t')) --index;
  while (index > 0 && !IsBlank(FText[static_cast<size_t>(index - 1)])) --index;
  return index;
}

// Finds the stretch of like characters, blank or not blank, around an index. In "foo bar" index 5
// gives 4 to 7, while index 3 gives just the space, 3 to 4. An index at the end uses the last
// character, and empty text gives an empty range.
void TCustomEdit::WordAt(int32_t index, int32_t& start, int32_t& end) const {
  int32_t n = TextLength();
  if (index >= n && index > 0) index = n - 1;
  start = end = index;
  if (n == 0) return;
  bool blank = IsBlank(FText[static_cast<size_t>(index)]);
  while (start > 0 && IsBlank(FText[static_cast<size_t>(start - 1)]) == blank) --start;
  while (end < n && IsBlank(FText[static_cast<size_t>(end)]) == blank) ++end;
}

// ---- selection, caret and scrolling -------------------------------------

void TCustomEdit::SetSel(int32_t anchor, int32_t caret) {
  anchor = ClampIndex(anchor);
  caret = ClampIndex(caret);
  // Placing the selection ends the undo run and forgets the remembered column, even if nothing
  // moves. Code that wants to keep the run going sets FAnchor and FCaret directly.
  FRun = TRun::None;
  FDesiredX = -1;
  if (anchor == FAnchor && caret == FCaret) return;
  FAnchor = anchor;
  FCaret = caret;
  Invalidate();
  ScrollCaret();
}

// Extending keeps the anchor where it is; otherwise both ends go to the new place and the
// selection is gone.
void TCustomEdit::MoveCaret(int32_t caret, bool extend) { SetSel(extend ? FAnchor : caret, caret); }

void TCustomEdit::ScrollCaret() {
  if (!FHandle) return;
  const TEditLayout& layout = Layout();
  TRect r = FormatRect();
  int32_t line = layout.LineFromChar(FCaret);
  int32_t top = FTopLine;
  if (IsMultiLine()) {
    int32_t visible = VisibleLines();
    if (line < top) top = line;
    if (line >= top + visible) top = line - visible + 1;
    top = std::clamp(top, 0, std::max(layout.LineCount() - 1, 0));
  }
  int32_t x = FScrollX;
  int32_t width = r.Width();
  // When the whole text of a single line fits, any leftover scroll offset is dropped.
  if (layout.Line(line).Width() < width && !(EditStyle() & ES_MULTILINE) && layout.MaxWidth() < width) x = 0;
  int32_t caretX = layout.XOfChar(line, FCaret);
  // Scroll a quarter of the width at a time, as far as needed.
  if (caretX - x >= width) x = std::min(caretX - width + std::max(width / 4, 1), std::max(layout.MaxWidth() - width + 1, 0));
  if (caretX < x) x = std::max(caretX - width / 4, 0);
  if (x < 0) x = 0;
  ScrollTo(x, top);
  // ScrollTo returns early when the view stays put, but the caret may have moved within it.
  UpdateCaret();
}

void TCustomEdit::ScrollTo(int32_t x, int32_t topLine) {
  if (x == FScrollX && topLine == FTopLine) {
    // The view has not moved, but the text or the size may have changed the range of the bars.
    UpdateScrollBars();
    return;
  }
  bool horizontal = x != FScrollX;
  FScrollX = x;
  FTopLine = topLine;
  Invalidate();
  UpdateScrollBars();
  UpdateCaret();
  // One code is sent for each move; if both directions changed, the horizontal one is reported.
  NotifyParent(horizontal ? EN_HSCROLL : EN_VSCROLL);
}

// Moves the view and leaves FCaret where it is, so the caret can scroll out of sight. A
// single-line edit takes part only in WM_HSCROLL.
LRESULT TCustomEdit::Scroll(TMessage& Message) {
  if (!IsMultiLine() && Message.Msg != WM_HSCROLL) return FALSE;
  const TEditLayout& layout = Layout();
  // The last line stops at the bottom of the view: 10 lines with 4 visible give 6 as the last top
  // line.
  int32_t lastTop = std::max(layout.LineCount() - VisibleLines(), 0);
  int32_t charWidth = LineHeight() / 2;
  int32_t maxX = std::max(layout.MaxWidth() - FormatRect().Width() + 1, 0);
  int32_t top = FTopLine, x = FScrollX;
  switch (Message.Msg) {
    case EM_LINESCROLL:
      x += static_cast<int32_t>(Message.WParam) * charWidth;
      top += static_cast<int32_t>(Message.LParam);
      break;
    case EM_SCROLL: case WM_VSCROLL:
      switch (LOWORD(Message.WParam)) {
        case SB_LINEUP: --top; break;
        case SB_LINEDOWN: ++top; break;
        case SB_PAGEUP: top -= VisibleLines(); break;
        case SB_PAGEDOWN: top += VisibleLines(); break;
        case SB_THUMBTRACK: case SB_THUMBPOSITION: top = HIWORD(Message.WParam); break;
        case SB_TOP: top = 0; break;
        case SB_BOTTOM: top = lastTop; break;
        default: return 0;
      }
      break;
    case WM_HSCROLL:
      switch (LOWORD(Message.WParam)) {
        case SB_LINELEFT: x -= charWidth; break;
        case SB_LINERIGHT: x += charWidth; break;
        case SB_PAGELEFT: x -= FormatRect().Width(); break;
        case SB_PAGERIGHT: x += FormatRect().Width(); break;
        case SB_THUMBTRACK: case SB_THUMBPOSITION: x = HIWORD(Message.WParam); break;
        case SB_LEFT: x = 0; break;
        case SB_RIGHT: x = maxX; break;
        default: return 0;
      }
      break;
    default: break;
  }
  // Worked out before ScrollTo, which overwrites FTopLine. EM_SCROLL reports this as the number of
  // lines really moved, after clamping.
  int32_t moved = std::clamp(top, 0, lastTop) - FTopLine;
  ScrollTo(std::clamp(x, 0, maxX), std::clamp(top, 0, lastTop));
  return Message.Msg == EM_SCROLL ? MAKELRESULT(moved, TRUE) : TRUE;
}

void TCustomEdit::UpdateScrollBars() {
  if (!FHandle) return;
  DWORD style = EditStyle();
  if (style & WS_VSCROLL) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    // The largest position a bar reaches is nMax - nPage + 1. With 10 lines and 4 visible that is
    // 9 - 4 + 1 = 6, the same limit that Scroll uses. The horizontal bar agrees with maxX there in
    // the same way.
    info.nMax = std::max(Layout().LineCount() - 1, 0);
    info.nPage = static_cast<UINT>(VisibleLines());
    info.nPos = FTopLine;
    SetScrollInfo(FHandle, SB_VERT, &info, TRUE);
  }
  if (style & WS_HSCROLL) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMax = std::max(Layout().MaxWidth(), 0);
    info.nPage = static_cast<UINT>(std::max(FormatRect().Width(), 1));
    info.nPos = FScrollX;
    SetScrollInfo(FHandle, SB_HORZ, &info, TRUE);
  }
}

void TCustomEdit::UpdateCaret() {
  // The system caret belongs to the focused window, so it is left alone when this one has no
  // focus.
  if (!FHandle || GetFocus() != FHandle) return;
  TPoint p = PosFromChar(FCaret);
  SetCaretPos(p.x, p.y);
}

void TCustomEdit::Beep() { MessageBeep(0); }

void TCustomEdit::ShowBalloon(const String& Title, const String& Text, int32_t Icon) {
  if (!FHandle || GetFocus() != FHandle) return;
  // The balloon is created at its first use and then kept for later ones.
  if (!FBalloon) FBalloon = std::make_unique<TEditBalloon>(nullptr);
  TPoint p = PosFromChar(FCaret);
  // One line further down, so the balloon does not cover the text at the caret.
  p.y += LineHeight();
  FBalloon->ShowAt(ClientToScreen(p), Title, Text, Icon);
}

void TCustomEdit::HideBalloon() {
  if (FBalloon) FBalloon->Close();
}

// ---- changing the text ---------------------------------------------------

void TCustomEdit::NotifyParent(WORD code) {
  if (!FHandle) return;
  HWND parent = GetParent(FHandle);
  if (!parent) return;
  // SendMessage returns after the parent has handled the code, so its handlers run in the middle
  // of the calling method. State should be consistent before this is called.
  SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<int32_t>(GetWindowLong(FHandle, GWL_ID)), code),
              reinterpret_cast<LPARAM>(FHandle));
}

// The common end of an edit or undo. The layout is dropped first because ScrollCaret and the
// scroll bars measure the new text, and the parent is told last, when it can read a finished
// state.
void TCustomEdit::TextChanged() {
  InvalidateLayout();
  Invalidate();
  ScrollCaret();
  UpdateScrollBars();
  NotifyParent(EN_UPDATE);
  NotifyParent(EN_CHANGE);
}

// Replaces the whole text on behalf of the program. Unlike typing, this does not apply FMaxLength,
// and it starts afresh: caret at 0, no undo, not modified.
void TCustomEdit::SetEditText(const String& text) {
  FText = FilterInsert(text);
  if (!IsMultiLine()) {
    // A single line keeps the text only up to its first line break.
    size_t br = FText.find_first_of(u"\r\n");
    if (br != String::npos) FText.resize(br);
  }
  FAnchor = FCaret = 0;
  FScrollX = 0;
  FTopLine = 0;
  FCanUndo = false;
  FRun = TRun::None;
  FModified = false;
  InvalidateLayout();
  Invalidate();
  UpdateScrollBars();
  UpdateCaret();
  // A multi-line edit does not report text set from outside.
  if (!IsMultiLine()) {
    NotifyParent(EN_UPDATE);
    NotifyParent(EN_CHANGE);
  }
}

String TCustomEdit::FilterInsert(const String& text) const {
  DWORD style = EditStyle();
  String result = text;
  if (!(style & ES_MULTILINE)) {
    size_t br = result.find_first_of(u"\r\n");
    if (br != String::npos) result.resize(br);
  }
  if (style & ES_UPPERCASE) result = WideUpperCase(result);
  else if (style & ES_LOWERCASE) result = WideLowerCase(result);
  return result;
}

// Keeps one undo state for a whole run of typing or deleting. Typing "a" then "b" saves the text
// before "a"; the second call finds the caret at FRunEnd and saves nothing, so one undo removes
// both. A deleting run goes on if the new range touches FRunEnd: at its upper end for Backspace,
// at its lower end for Delete.
void TCustomEdit::SaveUndo(TRun run) {
  bool continues = run != TRun::None && run == FRun &&
                   (run == TRun::Typing ? (FAnchor == FCaret && FCaret == FRunEnd)
                                        : (FRunEnd == SelMin() || FRunEnd == SelMax()));
  FRun = run;
  if (continues) return;
  FUndo = {FText, FAnchor, FCaret};
  FCanUndo = true;
}

// Returns the number of characters inserted, 0 for a plain deletion, or -1 if there was nothing to
// do and no change was made.
int32_t TCustomEdit::ReplaceSelection(const String& text, bool canUndo, TRun run) {
  String insert = FilterInsert(text);
  int32_t selLength = SelMax() - SelMin();
  // The selected text is about to go, so its space counts as free: limit 5, length 5 and 2
  // selected leave room for 2. Text set by the program may already exceed the limit, which makes
  // the room negative and is treated as 0 below.
  int64_t room = int64_t(Limit()) - (TextLength() - selLength);
  if (static_cast<int64_t>(insert.size()) > room) {
    insert.resize(static_cast<size_t>(std::max<int64_t>(room, 0)));
    NotifyParent(EN_MAXTEXT);
  }
  if (insert.empty() && selLength == 0) return -1;
  if (canUndo) {
    // Has to come before the text and selection change, as it stores both.
    SaveUndo(run);
  } else {
    FCanUndo = false;
    FRun = TRun::None;
  }
  int32_t start = SelMin();
  FText.replace(static_cast<size_t>(start), static_cast<size_t>(selLength), insert);
  // Set directly, since SetSel would end the undo run that SaveUndo has just begun or continued.
  FAnchor = FCaret = start + static_cast<int32_t>(insert.size());
  FRunEnd = FCaret;
  FDesiredX = -1;
  FModified = true;
  TextChanged();
  return static_cast<int32_t>(insert.size());
}

bool TCustomEdit::RefuseNonDigits(const String& text) {
  if (!(EditStyle() & ES_NUMBER)) return false;
  // The text is taken or refused as a whole: "12a" inserts nothing. Empty text passes, so deleting
  // works in a number edit.
  if (std::all_of(text.begin(), text.end(), IsDigit)) return false;
  Beep();
  ShowBalloon(kNumberTitle, kNumberText, TTI_ERROR);
  return true;
}

// The path for changes made by the user, adding the read-only and digit checks that
// ReplaceSelection lacks. It returns true if the text was changed.
bool TCustomEdit::UserReplace(const String& text, TRun run) {
  if (EditStyle() & ES_READONLY) {
    Beep();
    return false;
  }
  if (RefuseNonDigits(text)) return false;
  int32_t inserted = ReplaceSelection(text, true, run);
  // Beeps when text was offered but none of it went in, for example at the length limit.
  if (!text.empty() && inserted <= 0) Beep();
  return inserted >= 0;
}

void TCustomEdit::UndoChange() {
  if (!FCanUndo || (EditStyle() & ES_READONLY)) return;
  TUndoState redo{FText, FAnchor, FCaret};
  FText = FUndo.Text;
  // FText must be restored first, because ClampIndex checks against it.
  FAnchor = ClampIndex(FUndo.Anchor);
  FCaret = ClampIndex(FUndo.Caret);
  // The state just left becomes the undo state and FCanUndo stays true, so a second undo brings
  // the change back.
  FUndo = redo;
  FRun = TRun::None;
  FModified = true;
  TextChanged();
}

// ---- clipboard ------------------------------------------------------------

void TCustomEdit::Copy() {
  // The contents of a password edit never reach the clipboard from here, and with no selection the
  // clipboard keeps what it had.
  if ((EditStyle() & ES_PASSWORD) || SelMin() == SelMax()) return;
  String text = FText.substr(static_cast<size_t>(SelMin()), static_cast<size_t>(SelMax() - SelMin()));
  if (!OpenClipboard(FHandle)) return;
  EmptyClipboard();
  // One character more than the text, for the closing zero: "abc" takes 4 * 2 = 8 bytes.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
  if (auto* data = static_cast<char16_t*>(GlobalLock(block))) {
    std::copy(text.begin(), text.end(), data);
    data[text.size()] = 0;
    GlobalUnlock(block);
    // The block must be unlocked by now, and once the call succeeds it belongs to the system and
    // must not be freed here.
    SetClipboardData(CF_UNICODETEXT, block);
  }
  CloseClipboard();
}

void TCustomEdit::Cut() {
  if ((EditStyle() & ES_PASSWORD) || SelMin() == SelMax()) return;
  if (EditStyle() & ES_READONLY) {
    Beep();
    return;
  }
  // The copy has to come first, as the deletion removes the selected text.
  Copy();
  UserReplace(String(), TRun::None);
}

void TCustomEdit::Paste() {
  if (!OpenClipboard(FHandle)) return;
  String text;
  HANDLE block = GetClipboardData(CF_UNICODETEXT);
  if (const auto* data = static_cast<const char16_t*>(GlobalLock(block))) {
    size_t capacity = GlobalSize(block) / sizeof(char16_t);
    size_t length = 0;
    while (length < capacity && data[length]) ++length;
    text.assign(data, length);
    GlobalUnlock(block);
  }
  // Closed before the text goes in, because the edit notifies the parent, whose handlers may want
  // the clipboard themselves.
  CloseClipboard();
  if (!text.empty()) UserReplace(text, TRun::None);
}

// ---- keyboard --------------------------------------------------------------

void TCustomEdit::HandleKeyDown(TMessage& Message) {
  HideBalloon();
  TShiftState shift = KeyboardShiftState();
  bool extend = shift.Contains(ssShift), ctrl = shift.Contains(ssCtrl);
  bool multi = IsMultiLine();
  const TEditLayout& layout = Layout();
  int32_t line = layout.LineFromChar(FCaret);
  // Moves up or down by lines while holding the x position from which the vertical movement began,
  // so crossing a short line does not lose the column. The target is clamped to the first and last
  // line.
  auto moveLines = [&](int32_t delta) {
    int32_t x = FDesiredX >= 0 ? FDesiredX : LineX(line) + layout.XOfChar(line, FCaret);
    int32_t target = std::clamp(line + delta, 0, layout.LineCount() - 1);
    MoveCaret(layout.CharFromX(target, x - LineX(target)), extend);
    // Set after MoveCaret, because SetSel inside it resets the value to -1.
    FDesiredX = x;
  };
  switch (TWMKey(Message).CharCode()) {
    case VK_LEFT: case VK_UP:
      if (multi && TWMKey(Message).CharCode() == VK_UP) {
        moveLines(-1);
      } else if (!extend && FAnchor != FCaret && !ctrl) {
        // Without Shift or Ctrl, an arrow key only collapses the selection to the side it points
        // to and goes no further. In a single-line edit Up and Down act as Left and Right.
        SetSel(SelMin(), SelMin());
      } else {
        MoveCaret(ctrl ? PrevWord(FCaret) : PrevChar(FCaret), extend);
      }
      return;
    case VK_RIGHT: case VK_DOWN:
      if (multi && TWMKey(Message).CharCode() == VK_DOWN) {
        moveLines(1);
      } else if (!extend && FAnchor != FCaret && !ctrl) {
        SetSel(SelMax(), SelMax());
      } else {
        MoveCaret(ctrl ? NextWord(FCaret) : NextChar(FCaret), extend);
      }
      return;
    case VK_HOME:
      // Ctrl, or a single-line edit, goes to the very start of the text; otherwise the start of
      // the caret's line is meant. End works the same way.
      MoveCaret(multi && !ctrl ? layout.Line(line).Start : 0, extend);
      return;
    case VK_END:
      MoveCaret(multi && !ctrl ? layout.Line(line).Start + layout.Line(line).Length : TextLength(), extend);
      return;
    case VK_PRIOR:
      if (multi) moveLines(-VisibleLines());
      return;
    case VK_NEXT:
      if (multi) moveLines(VisibleLines());
      return;
    case VK_DELETE:
      if (extend) {
        Cut();
      } else if (EditStyle() & ES_READONLY) {
        Beep();
      } else {
        if (FAnchor == FCaret) {
          // Nothing follows the caret, so there is nothing to delete and no beep.
          if (FCaret >= TextLength()) return;
          // The range to delete is made by moving the anchor alone. Going through SetSel would end
          // the deleting run, and each key press would become its own undo state. The read-only
          // check comes before this, so a refused key leaves no stray selection.
          FAnchor = ctrl ? NextWord(FCaret) : NextChar(FCaret);
        }
        UserReplace(String(), TRun::Deleting);
      }
      return;
    case VK_INSERT:
      if (ctrl) Copy();
      else if (extend) Paste();
      return;
    default:
      TWinControl::DefaultHandler(Message);
  }
}

void TCustomEdit::HandleChar(TMessage& Message) {
  HideBalloon();
  char16_t ch = static_cast<char16_t>(TWMKey(Message).CharCode());
  bool multi = IsMultiLine();
  switch (ch) {
    case 1: SetSel(0, TextLength()); return;                        // Ctrl+A
    case 3: Copy(); return;                                          // Ctrl+C
    case 22: Paste(); return;                                        // Ctrl+V
    case 24: Cut(); return;                                          // Ctrl+X
    case 26: UndoChange(); return;                                   // Ctrl+Z
    case 8:
      if (EditStyle() & ES_READONLY) {
        Beep();
        return;
      }
      if (FAnchor == FCaret) {
        if (FCaret == 0) return;
        // Takes a CR LF pair as one character. As with Delete, the anchor is set directly so that
        // repeated presses share one undo state.
        FAnchor = PrevChar(FCaret);
      }
      UserReplace(String(), TRun::Deleting);
      return;
    case 13:
      // Counts as typing, so a line break and the characters around it are undone together.
      if (multi) UserReplace(u"\r\n", TRun::Typing);
      return;
    case 9:
      if (multi) UserReplace(u"\t", TRun::Typing);
      return;
    default:
      // Drops the control characters not handled above, so they do not end up in the text.
      if (ch < 32 || ch == 127) return;
      UserReplace(String(1, ch), TRun::Typing);
  }
}

// ---- mouse and focus -----------------------------------------------------

void TCustomEdit::HandleMouse(TMessage& Message) {
  TWMMouse mouse(Message);
  switch (Message.Msg) {
    case WM_LBUTTONDOWN: {
      // Focus is taken before the caret is placed, so whatever gaining focus does to the selection
      // is overridden by the click.
      if (GetFocus() != FHandle) {
        if (CanFocus()) SetFocus();
        else ::SetFocus(FHandle);
      }
      int32_t index = CharFromPos(mouse.Pos());
      MoveCaret(index, (mouse.Keys() & MK_SHIFT) != 0);
      FMouseSelecting = true;
      return;
    }
    case WM_LBUTTONDBLCLK: {
      int32_t start = 0, end = 0;
      WordAt(CharFromPos(mouse.Pos()), start, end);
      SetSel(start, end);
      // The word stays selected as it is; a small move with the button still down does not alter
      // it.
      FMouseSelecting = false;
      return;
    }
    case WM_MOUSEMOVE:
      if (FMouseSelecting && (mouse.Keys() & MK_LBUTTON)) MoveCaret(CharFromPos(mouse.Pos()), true);
      return;
    case WM_LBUTTONUP:
      FMouseSelecting = false;
      return;
    default: return;
  }
}

void TCustomEdit::HandleFocus(TMessage& Message, bool gained) {
  TWinControl::DefaultHandler(Message);
  if (gained) {
    // The system caret is shared among windows, so it is created on gaining focus and destroyed on
    // losing it.
    CreateCaret(FHandle, nullptr, 1, LineHeight());
    UpdateCaret();
    ShowCaret(FHandle);
  } else {
    HideBalloon();
    FMouseSelecting = false;
    DestroyCaret();
  }
  // Without ES_NOHIDESEL the highlight shows only with focus, so a selection has to be redrawn on
  // both changes.
  if (FAnchor != FCaret && !(EditStyle() & ES_NOHIDESEL)) Invalidate();
  NotifyParent(gained ? EN_SETFOCUS : EN_KILLFOCUS);
}

// ---- painting --------------------------------------------------------------

void TCustomEdit::Paint(HDC dc) {
  TRect client;
  GetClientRect(FHandle, &client);
  HBRUSH background = CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(Color())));
  // Covers the whole client area, margins included, since WM_ERASEBKGND paints nothing.
  FillRect(dc, &client, background);
  DeleteObject(background);

  // RestoreDC at the end undoes the clipping, font and background mode, which matters when the
  // caller supplied the DC.
  int32_t saved = SaveDC(dc);
  TRect r = FormatRect();
  IntersectClipRect(dc, r.Left, r.Top, r.Right, r.Bottom);
  SelectObject(dc, FontHandle());
  SetBkMode(dc, TRANSPARENT);
  bool showSelection = FAnchor != FCaret && (GetFocus() == FHandle || (EditStyle() & ES_NOHIDESEL));
  const TEditLayout& layout = Layout();
  int32_t height = LineHeight();
  String shown = FText;
  // The same masking as in Layout, so the characters drawn agree with the widths measured there.
  if ((EditStyle() & ES_PASSWORD) && FPasswordChar && !IsMultiLine()) shown.assign(FText.size(), FPasswordChar);
  for (int32_t line = FTopLine; line < layout.LineCount(); ++line) {
    int32_t y = r.Top + (line - FTopLine) * height;
    if (y >= r.Bottom) break;
    DrawLine(dc, line, shown, y, showSelection);
  }
  RestoreDC(dc, saved);
}

// Draws one line at the positions the layout gives, so text, highlight, caret and mouse hits
// agree. The string passed in must match FText index for index.
void TCustomEdit::DrawLine(HDC dc, int32_t line, const String& shown, int32_t y, bool showSelection) {
  const TEditLayout& layout = Layout();
  const TEditLine& l = layout.Line(line);
  int32_t x0 = LineX(line), height = LineHeight();
  int32_t lineEnd = l.Start + l.Length;
  COLORREF text = static_cast<COLORREF>(ColorToRGB(Enabled() ? Font()->Color() : TColor(clGrayText)));
  // The line in up to three runs: before, inside and after the selection.
  int32_t cuts[4] = {l.Start, lineEnd, lineEnd, lineEnd};
  if (showSelection) {
    // For a line from 10 to 20 with 13 to 16 selected the cuts are 10, 13, 16, 20. A selection
    // from 25 to 30 gives 10, 20, 20, 20, so the whole line falls into the first run and the empty
    // ones are skipped.
    cuts[1] = std::clamp(SelMin(), l.Start, lineEnd);
    cuts[2] = std::clamp(SelMax(), l.Start, lineEnd);
  }
  for (int32_t run = 0; run < 3; ++run) {
    int32_t from = cuts[run], to = cuts[run + 1];
    if (from >= to) continue;
    bool selected = run == 1;
    int32_t left = x0 + layout.XOfChar(line, from), right = x0 + layout.XOfChar(line, to);
    if (selected) {
      // The band is filled before the text and spans tabs too, so selected tabs show as
      // highlighted gaps.
      TRect band{left, y, right, y + height};
      HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
      FillRect(dc, &band, brush);
      DeleteObject(brush);
    }
    SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
    // Tabs are gaps: each stretch between them is drawn at its own place.
    int32_t i = from;
    while (i < to) {
      if (shown[static_cast<size_t>(i)] == u'\t') {
        ++i;
        continue;
      }
      int32_t j = i;
      while (j < to && shown[static_cast<size_t>(j)] != u'\t') ++j;
      TextOut(dc, x0 + layout.XOfChar(line, i), y, shown.data() + i, j - i);
      i = j;
    }
  }
}
