/*
 * Turns keyboard, mouse, clipboard, menu and wheel input into caret moves and text edits. Moves
 * end in SetSel, directly or through MoveCaret and MoveCaretOnLine; edits end in UserReplace,
 * which replaces the current selection, so deleting with nothing selected first moves FAnchor to
 * select something. Clipboard and undo shortcuts and menu commands are sent to the control as
 * messages. A mouse drag lives in FMouseSelecting, FSelectingWords and FDragPoint, with a timer
 * that carries it on outside the text, until StopMouseSelecting ends it.
 */
#include "platform/ui/controls/edits/custom_edit.h"

#include "platform/ui/controls/edits/edit_balloon.h"
#include "platform/ui/controls/edits/edit_detail.h"
#include "platform/ui/windowing/caret.h"
#include "platform/ui/windowing/clipboard.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/menus.h"
#include "platform/ui/windowing/timers.h"
#include "platform/ui/windowing/window.h"

using namespace edit_detail;

// ---- clipboard ------------------------------------------------------------

void TCustomEdit::Copy() {
  // Checked before the clipboard is opened, so a password or an empty selection leaves its present
  // contents alone.
  if ((EditStyle() & ES_PASSWORD) || SelMin() == SelMax()) return;
  String text = FText.substr(static_cast<size_t>(SelMin()), static_cast<size_t>(SelMax() - SelMin()));
  if (!OpenClipboard(FHandle)) return;
  EmptyClipboard();
  // One extra unit holds the terminating zero that CF_UNICODETEXT requires: three characters take
  // 8 bytes. The clipboard needs a movable block.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
  if (auto* data = static_cast<char16_t*>(GlobalLock(block))) {
    std::copy(text.begin(), text.end(), data);
    data[text.size()] = 0;
    GlobalUnlock(block);
    // Once the clipboard accepts the block the system owns it, so it must not be freed or written
    // here afterwards.
    SetClipboardData(CF_UNICODETEXT, block);
  }
  CloseClipboard();
}

void TCustomEdit::Cut() {
  // These cases return before the read-only test, so they make no sound.
  if ((EditStyle() & ES_PASSWORD) || SelMin() == SelMax()) return;
  if (EditStyle() & ES_READONLY) {
    Beep();
    return;
  }
  Copy();
  // TRun::None gives the cut an undo step of its own, never joined to typing before it.
  UserReplace(String(), TRun::None);
}

// Returns an empty string both when the clipboard cannot be opened and when it holds no text, so
// callers cannot tell the two apart.
String TCustomEdit::ClipboardText() {
  if (!OpenClipboard(FHandle)) return String();
  String text;
  HANDLE block = GetClipboardData(CF_UNICODETEXT);
  if (const auto* data = static_cast<const char16_t*>(GlobalLock(block))) {
    // The scan is bounded by the block's size as well as by the zero, because another program's
    // data may lack the terminator. The text is copied out before the clipboard closes, since the
    // block still belongs to it.
    size_t capacity = GlobalSize(block) / sizeof(char16_t);
    size_t length = 0;
    while (length < capacity && data[length]) ++length;
    text.assign(data, length);
    GlobalUnlock(block);
  }
  CloseClipboard();
  return text;
}

void TCustomEdit::Paste() {
  String text = ClipboardText();
  // Empty text must stop here: UserReplace with an empty string would delete the selection.
  if (!text.empty()) UserReplace(text, TRun::None);
}

// ---- keyboard --------------------------------------------------------------

void TCustomEdit::HandleKeyDown(TMessage& Message) {
  HideBalloon();
  TShiftState shift = KeyboardShiftState();
  bool extend = shift.Contains(ssShift), ctrl = shift.Contains(ssCtrl);
  bool multi = IsMultiLine();
  const TEditLayout& layout = Layout();
  int32_t line = CaretLine();
  // Moves by lines while holding one horizontal position. From x = 120, crossing a line only 40
  // wide puts the caret at that line's end, yet the next long line gets it back near 120, because
  // FDesiredX and not the caret supplies x. A negative FDesiredX means no position is held.
  auto moveLines = [&](int32_t delta) {
    int32_t x = FDesiredX >= 0 ? FDesiredX : LineX(line) + layout.XOfChar(line, FCaret);
    int32_t target = std::clamp(line + delta, 0, layout.LineCount() - 1);
    MoveCaretOnLine(layout.CharFromX(target, x - LineX(target)), target, extend);
    // Stored after the move, since SetSel resets it to -1.
    FDesiredX = x;
  };
  switch (TWMKey(Message).CharCode()) {
    case VK_LEFT: case VK_UP:
      if (multi && TWMKey(Message).CharCode() == VK_UP) {
        moveLines(-1);
      } else if (!extend && FAnchor != FCaret && !ctrl) {
        // A plain arrow key with a selection only collapses it: for 3..7, Left puts the caret at 3
        // and Right at 7, with no further step.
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
      MoveCaret(multi && !ctrl ? layout.Line(line).Start : 0, extend);
      return;
    case VK_END:
      // On a wrapped line the end has the same index as the start of the next row, so the line is
      // passed along to keep the caret on this row.
      if (multi && !ctrl) MoveCaretOnLine(layout.Line(line).Start + layout.Line(line).Length, line, extend);
      else MoveCaret(TextLength(), extend);
      return;
    case VK_PRIOR:
      if (multi) moveLines(-VisibleLines());
      return;
    case VK_NEXT:
      if (multi) moveLines(VisibleLines());
      return;
    case VK_DELETE:
      if (extend) {
        Perform(WM_CUT);
      } else if (EditStyle() & ES_READONLY) {
        Beep();
      } else {
        if (FAnchor == FCaret) {
          if (FCaret >= TextLength()) return;
          // Selects what is to be deleted, as UserReplace works on the selection. NextChar takes a
          // CR LF pair as one, so half a line break is never left behind.
          FAnchor = ctrl ? NextWord(FCaret) : NextChar(FCaret);
        }
        UserReplace(String(), TRun::Deleting);
      }
      return;
    case VK_INSERT:
      if (ctrl) Perform(WM_COPY);
      else if (extend) Perform(WM_PASTE);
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
    // The clipboard keys go through their messages, so that descendants see them.
    case 3: Perform(WM_COPY); return;   // Ctrl+C
    case 22: Perform(WM_PASTE); return;  // Ctrl+V
    case 24: Perform(WM_CUT); return;    // Ctrl+X
    case 26: Perform(WM_UNDO); return;   // Ctrl+Z
    case 8:
      if (EditStyle() & ES_READONLY) {
        Beep();
        return;
      }
      if (FAnchor == FCaret) {
        if (FCaret == 0) return;
        // The anchor moves back while the caret stays, so the end of the previous edit equals
        // SelMax and repeated backspaces share one undo step.
        FAnchor = PrevChar(FCaret);
      }
      UserReplace(String(), TRun::Deleting);
      return;
    case 13:
      // A single-line edit consumes Enter and Tab without inserting anything.
      if (multi) UserReplace(u"\r\n", TRun::Typing);
      return;
    case 9:
      if (multi) UserReplace(u"\t", TRun::Typing);
      return;
    default:
      // Drops the remaining control characters, including 127, which Ctrl+Backspace produces.
      if (ch < 32 || ch == 127) return;
      UserReplace(String(1, ch), TRun::Typing);
  }
}

// ---- mouse and focus -----------------------------------------------------

void TCustomEdit::HandleMouse(TMessage& Message) {
  TWMMouse mouse(Message);
  switch (Message.Msg) {
    case WM_LBUTTONDOWN: {
      if (GetFocus() != FHandle) {
        if (CanFocus()) SetFocus();
        else ::SetFocus(FHandle);
      }
      // CharFromPos also reports the row that was hit, since an index at a wrap point fits two
      // rows.
      int32_t line = 0;
      int32_t index = CharFromPos(mouse.Pos(), &line);
      MoveCaretOnLine(index, line, (mouse.Keys() & MK_SHIFT) != 0);
      FMouseSelecting = true;
      FSelectingWords = false;
      return;
    }
    case WM_LBUTTONDBLCLK:
      // Selects the word; dragging on extends the selection word by word.
      WordAt(CharFromPos(mouse.Pos()), FWordStart, FWordEnd);
      // FWordStart and FWordEnd stay fixed during the drag, as the part that remains selected
      // whichever way the mouse goes.
      SetSel(FWordStart, FWordEnd);
      FMouseSelecting = FSelectingWords = true;
      return;
    case WM_MOUSEMOVE: {
      if (!FMouseSelecting || !(mouse.Keys() & MK_LBUTTON)) return;
      // Held outside the text, the selection goes on growing by the timer.
      FDragPoint = mouse.Pos();
      if (PtInRect(FormatRect(), FDragPoint)) KillTimer(FHandle, kDragScrollTimer);
      else SetTimer(FHandle, kDragScrollTimer, kDragScrollInterval, nullptr);
      int32_t line = 0;
      int32_t index = CharFromPos(mouse.Pos(), &line);
      if (!FSelectingWords) {
        MoveCaretOnLine(index, line, true);
        return;
      }
      int32_t start = 0, end = 0;
      WordAt(index, start, end);
      // The anchor sits at the far side of the first word. With 10..14 double-clicked, dragging
      // back to a word at 4..8 selects from 14 to 4, and dragging on to 16..20 selects from 10 to
      // 20.
      if (index < FWordStart) SetSel(FWordEnd, start);
      else SetSel(FWordStart, std::max(end, FWordEnd));
      return;
    }
    case WM_LBUTTONUP:
      StopMouseSelecting();
      return;
    default: return;
  }
}

// Called on button release, on loss of focus and from the timer step. The handle test lets it run
// without a window.
void TCustomEdit::StopMouseSelecting() {
  FMouseSelecting = FSelectingWords = false;
  if (FHandle) KillTimer(FHandle, kDragScrollTimer);
}

void TCustomEdit::DragScrollStep() {
  // A negative key state means the button is down. Checking it here ends a drag whose release
  // message never reached this window.
  if (!FMouseSelecting || !(GetKeyState(VK_LBUTTON) < 0)) {
    StopMouseSelecting();
    return;
  }
  TRect r = FormatRect();
  const TEditLayout& layout = Layout();
  int32_t line = CaretLine();
  // Each tick moves one line or one character towards the last mouse position, and SetSel scrolls
  // the caret into view. Above or below takes precedence over left or right.
  if (IsMultiLine() && (FDragPoint.y < r.Top || FDragPoint.y >= r.Bottom)) {
    int32_t target = std::clamp(line + (FDragPoint.y < r.Top ? -1 : 1), 0, layout.LineCount() - 1);
    MoveCaretOnLine(layout.CharFromX(target, FDragPoint.x - LineX(target)), target, true);
  } else if (FDragPoint.x < r.Left) {
    MoveCaret(PrevChar(FCaret), true);
  } else if (FDragPoint.x >= r.Right) {
    MoveCaret(NextChar(FCaret), true);
  }
}

void TCustomEdit::HandleFocus(TMessage& Message, bool gained) {
  TWinControl::DefaultHandler(Message);
  if (gained) {
    MakeCaret();
  } else {
    HideBalloon();
    StopMouseSelecting();
    DestroyCaret();
  }
  // Without ES_NOHIDESEL the selection is painted only while focused, so gaining or losing focus
  // changes its look.
  if (FAnchor != FCaret && !(EditStyle() & ES_NOHIDESEL)) Invalidate();
  NotifyParent(gained ? EN_SETFOCUS : EN_KILLFOCUS);
}

// ---- context menu and wheel -------------------------------------------------

namespace {
// Numbering starts at 1 because TrackPopupMenu returns 0 when nothing is chosen.
enum : UINT { kMenuUndo = 1, kMenuCut, kMenuCopy, kMenuPaste, kMenuDelete, kMenuSelectAll };
}  // namespace

void TCustomEdit::ShowContextMenu(TPoint screen) {
  if (GetFocus() != FHandle) ::SetFocus(FHandle);
  // Windows passes -1, -1 when the menu is opened from the keyboard; it then appears just below
  // the caret.
  if (screen.x == -1 && screen.y == -1) {
    TPoint p = CaretPoint();
    screen = ClientToScreen({p.x, p.y + CaretHeight()});
  }
  DWORD style = EditStyle();
  bool writable = !(style & ES_READONLY), selected = FAnchor != FCaret, secret = (style & ES_PASSWORD) != 0;
  bool canPaste = false;
  if (OpenClipboard(FHandle)) {
    // Plain CF_TEXT counts too, as the system converts it when CF_UNICODETEXT is requested.
    canPaste = IsClipboardFormatAvailable(CF_UNICODETEXT) || IsClipboardFormatAvailable(CF_TEXT);
    CloseClipboard();
  }
  auto flags = [](bool enabled) { return enabled ? MF_STRING : MF_STRING | MF_GRAYED; };
  HMENU menu = CreatePopupMenu();
  AppendMenu(menu, flags(FCanUndo && writable), kMenuUndo, u"&Undo");
  AppendMenu(menu, MF_SEPARATOR, 0, String());
  AppendMenu(menu, flags(selected && writable && !secret), kMenuCut, u"Cu&t");
  AppendMenu(menu, flags(selected && !secret), kMenuCopy, u"&Copy");
  AppendMenu(menu, flags(canPaste && writable), kMenuPaste, u"&Paste");
  AppendMenu(menu, flags(selected && writable), kMenuDelete, u"&Delete");
  AppendMenu(menu, MF_SEPARATOR, 0, String());
  AppendMenu(menu, flags(TextLength() > 0 && !(FAnchor == 0 && FCaret == TextLength())), kMenuSelectAll,
             u"Select &All");
  // TPM_RETURNCMD hands back the chosen id instead of sending WM_COMMAND, so the menu can be
  // destroyed before the command runs.
  UINT chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screen.x, screen.y, 0, FHandle, nullptr));
  DestroyMenu(menu);
  switch (chosen) {
    case kMenuUndo: Perform(WM_UNDO); break;
    case kMenuCut: Perform(WM_CUT); break;
    case kMenuCopy: Perform(WM_COPY); break;
    case kMenuPaste: Perform(WM_PASTE); break;
    case kMenuDelete: Perform(WM_CLEAR); break;
    case kMenuSelectAll: SetSel(0, TextLength()); break;
    default: break;
  }
}

void TCustomEdit::WheelScroll(int32_t delta) {
  constexpr int32_t kLinesPerNotch = 3;
  // Collects partial notches from fine-grained wheels. With WHEEL_DELTA at 120, two deltas of 60
  // give no lines and then -3; a single 180 gives -3 and leaves 60 for next time. Positive deltas
  // scroll up, hence the minus sign.
  FWheelRest += delta;
  int32_t lines = -(FWheelRest / WHEEL_DELTA) * kLinesPerNotch;
  FWheelRest %= WHEEL_DELTA;
  if (lines == 0) return;
  TMessage scroll = MakeMessage(EM_LINESCROLL, 0, lines);
  Scroll(scroll);
}
