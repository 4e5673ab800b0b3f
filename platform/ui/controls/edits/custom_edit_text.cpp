/*
 * Holds the text model of the edit control: layout, index and pixel conversion, selection,
 * scrolling, and text changes with undo. The layout is built lazily by Layout() and stays valid
 * until InvalidateLayout. User edits pass from UserReplace to ReplaceSelection, which filters the
 * text, applies the limit, saves undo state and alters FText; TextChanged then refreshes layout,
 * scrolling and scroll bars and notifies the parent. FAnchor and FCaret are indexes into FText,
 * while FCaretAtLineEnd settles which row the caret is on at a wrap point.
 */
#include "platform/ui/controls/edits/custom_edit.h"

#include <climits>

#include "platform/rtl/string_utils.h"
#include "platform/ui/controls/edits/edit_balloon.h"
#include "platform/ui/controls/edits/edit_detail.h"
#include "platform/ui/windowing/beep.h"
#include "platform/ui/windowing/caret.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/scroll_bars.h"
#include "platform/ui/windowing/window.h"

using namespace edit_detail;

namespace {
// What a number-only edit says when other characters are typed or pasted.
const char16_t kNumberTitle[] = u"Unacceptable Character";
const char16_t kNumberText[] = u"You can only type a number here.";
}  // namespace

// ---- layout and geometry ----------------------------------------------

HFONT TCustomEdit::FontHandle() { return Font()->Handle(); }

String TCustomEdit::ShownText() const {
  DWORD style = EditStyle();
  // One mask character per text character keeps every index valid for both strings. A multi-line
  // edit shows its text unmasked.
  if ((style & ES_PASSWORD) && FPasswordChar && !(style & ES_MULTILINE)) return String(FText.size(), FPasswordChar);
  return FText;
}

// Only marks the layout stale; the next Layout() call pays for the rebuild.
void TCustomEdit::InvalidateLayout() { FLayoutValid = false; }

void TCustomEdit::LayoutChanged() {
  InvalidateLayout();
  Invalidate();
  if (HandleAllocated()) ScrollCaret();
}

const TEditLayout& TCustomEdit::Layout() {
  // The reference returned is to the one FLayout, which a rebuild fills again in place, so line
  // data read earlier does not outlast a change of text.
  if (FLayoutValid) return FLayout;
  DWORD style = EditStyle();
  bool multiLine = (style & ES_MULTILINE) != 0;
  // Wrapping needs a multi-line edit without ES_AUTOHSCROLL. The result depends on the style, font
  // and format width as well as the text, so a change to one of these needs InvalidateLayout too.
  BuildLayout(FLayout, multiLine, multiLine && !(style & ES_AUTOHSCROLL), FormatRect().Width());
  FLayoutValid = true;
  return FLayout;
}

void TCustomEdit::BuildLayout(TEditLayout& layout, bool multiLine, bool wrap, int32_t width) {
  TMeasureDC dc(FontHandle());
  TEXTMETRICW metrics;
  GetTextMetrics(dc.Handle(), &metrics);
  // Tab stops are based on eight average character widths, and a line is at least one pixel high.
  // The callback fills ends with running widths from the start of the stretch; INT_MAX keeps the
  // measurement from stopping early.
  layout.Build(ShownText(), multiLine, wrap, width, metrics.tmAveCharWidth * 8, std::max(metrics.tmHeight, 1),
               [&dc](const char16_t* text, int32_t count, int32_t* ends) {
                 int32_t fit = 0;
                 TSize size;
                 GetTextExtentExPoint(dc.Handle(), text, count, INT_MAX, &fit, ends, &size);
               });
}

TRect TCustomEdit::DefaultFormatRect() {
  TRect r;
  GetClientRect(FHandle, &r);
  r.Left += FLeftMargin;
  r.Right -= FRightMargin;
  // Margins wider than the window give an empty rectangle instead of a negative width.
  if (r.Right < r.Left) r.Right = r.Left;
  return r;
}

TRect TCustomEdit::FormatRect() { return FRectSet ? FRect : DefaultFormatRect(); }

int32_t TCustomEdit::LineX(int32_t line) {
  TRect r = FormatRect();
  int32_t width = Layout().Line(line).Width();
  int32_t x = r.Left - FScrollX;
  DWORD style = EditStyle();
  // A window laid out right to left (WS_EX_RIGHT) aligns like ES_RIGHT.
  const bool right =
      (style & ES_RIGHT) || (!(style & ES_CENTER) && (GetWindowLong(FHandle, GWL_EXSTYLE) & WS_EX_RIGHT));
  if (width < r.Width()) {
    if (right)
      x = r.Right - width - 1;
    else if (style & ES_CENTER) x = r.Left + (r.Width() - width) / 2;
  }
  return x;
}

int32_t TCustomEdit::LineTop(int32_t line) {
  const TEditLayout& layout = Layout();
  return FormatRect().Top + layout.TopOf(line) - layout.TopOf(FTopLine);
}

TPoint TCustomEdit::PosFromChar(int32_t index) {
  const TEditLayout& layout = Layout();
  // FCaretAtLineEnd plays no part here; the caret's own position comes from CaretPoint.
  int32_t line = layout.LineFromChar(index);
  return {LineX(line) + layout.XOfChar(line, index), LineTop(line)};
}

int32_t TCustomEdit::CharFromPos(TPoint p, int32_t* lineOut) {
  const TEditLayout& layout = Layout();
  // Reverses LineTop: the window y becomes an offset from the first line of the text.
  int32_t line = layout.LineFromY(p.y - FormatRect().Top + layout.TopOf(FTopLine));
  if (lineOut) *lineOut = line;
  return layout.CharFromX(line, p.x - LineX(line));
}

int32_t TCustomEdit::VisibleLines() {
  const TEditLayout& layout = Layout();
  // Counts only lines that fit completely, but returns at least 1 so that paging moves even in a
  // very low window. With 16-pixel lines, a height of 100 holds 6.
  int32_t bottom = layout.TopOf(FTopLine) + FormatRect().Height();
  int32_t line = FTopLine;
  while (layout.TopOf(line + 1) <= bottom) ++line;
  return std::max(line - FTopLine, 1);
}

int32_t TCustomEdit::LastTopLine() {
  const TEditLayout& layout = Layout();
  int32_t end = layout.TopOf(layout.LineCount()), height = FormatRect().Height();
  int32_t top = layout.LineCount() - 1;
  while (top > 0 && end - layout.TopOf(top - 1) <= height) --top;
  return top;
}

int32_t TCustomEdit::ClampIndex(int32_t index) const {
  index = std::clamp(index, 0, TextLength());
  // An index between CR and LF moves back before the CR, so the caret never splits a line break:
  // in "a\r\nb", 2 becomes 1.
  if (index > 0 && index < TextLength() && FText[static_cast<size_t>(index - 1)] == u'\r' &&
      FText[static_cast<size_t>(index)] == u'\n')
    --index;
  return index;
}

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

int32_t TCustomEdit::NextWord(int32_t index) const {
  int32_t n = TextLength();
  // A line break is a stop of its own. Otherwise the rest of the word and the spaces or tabs after
  // it are skipped: in "one  two", 0 leads to 5.
  if (index < n && (FText[static_cast<size_t>(index)] == u'\r' || FText[static_cast<size_t>(index)] == u'\n'))
    return NextChar(index);
  while (index < n && !IsBlank(FText[static_cast<size_t>(index)])) ++index;
  while (index < n && (FText[static_cast<size_t>(index)] == u' ' || FText[static_cast<size_t>(index)] == u'\t')) ++index;
  return index;
}

int32_t TCustomEdit::PrevWord(int32_t index) const {
  // Mirrors NextWord, but skips the blanks first, so it lands on the start of a word: in "one
  // two", 5 leads to 0.
  if (index > 0 && (FText[static_cast<size_t>(index - 1)] == u'\n' || FText[static_cast<size_t>(index - 1)] == u'\r'))
    return PrevChar(index);
  while (index > 0 && (FText[static_cast<size_t>(index - 1)] == u' ' || FText[static_cast<size_t>(index - 1)] == u'\t')) --index;
  while (index > 0 && !IsBlank(FText[static_cast<size_t>(index - 1)])) --index;
  return index;
}

void TCustomEdit::WordAt(int32_t index, int32_t& start, int32_t& end) const {
  int32_t n = TextLength();
  // Past the end, the last character decides. The result is the run of blanks or of non-blanks
  // around the index, with end exclusive: "one two" gives 4..7 for index 7 and 3..4 for index 3.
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
  // Reset even when the selection turns out unchanged, so any explicit move ends the undo run.
  // Callers that want FDesiredX or FCaretAtLineEnd kept must set them after this call.
  FRun = TRun::None;
  FDesiredX = -1;
  FCaretAtLineEnd = false;
  if (anchor == FAnchor && caret == FCaret) return;
  FAnchor = anchor;
  FCaret = caret;
  Invalidate();
  ScrollCaret();
}

void TCustomEdit::MoveCaret(int32_t caret, bool extend) { SetSel(extend ? FAnchor : caret, caret); }

void TCustomEdit::MoveCaretOnLine(int32_t caret, int32_t line, bool extend) {
  MoveCaret(caret, extend);
  const TEditLayout& layout = Layout();
  if (line < 0 || line + 1 >= layout.LineCount()) return;
  const TEditLine& l = layout.Line(line);
  // The flag is needed only where the line's end is also its Next, that is, where the index alone
  // would put the caret on the row below. An empty line is left out, as its start and end
  // coincide.
  if (FCaret != l.Start + l.Length || FCaret != l.Next || FCaret == l.Start) return;
  FCaretAtLineEnd = true;
  // SetSel scrolled with the flag cleared, thus for the other row, so the scroll is worked out
  // again.
  ScrollCaret();
}

int32_t TCustomEdit::CaretLine() {
  const TEditLayout& layout = Layout();
  int32_t line = layout.LineFromChar(FCaret);
  if (FCaretAtLineEnd && line > 0 && layout.Line(line).Start == FCaret) --line;
  return line;
}

TPoint TCustomEdit::CaretPoint() {
  int32_t line = CaretLine();
  return {LineX(line) + Layout().XOfChar(line, FCaret), LineTop(line)};
}

int32_t TCustomEdit::CaretHeight() { return Layout().Line(CaretLine()).Height; }

void TCustomEdit::MakeCaret() {
  // Must be set before UpdateCaret, which calls back into MakeCaret as long as the heights differ.
  FCaretHeight = CaretHeight();
  CreateCaret(FHandle, nullptr, 1, FCaretHeight);
  UpdateCaret();
  ShowCaret(FHandle);
}

void TCustomEdit::ScrollCaret() {
  if (!FHandle) return;
  const TEditLayout& layout = Layout();
  TRect r = FormatRect();
  int32_t line = CaretLine();
  int32_t top = FTopLine;
  if (IsMultiLine()) {
    if (line < top) top = line;
    // Moves the top down just far enough for the caret line's bottom to fit, stopping at the caret
    // line itself if that is taller than the rectangle.
    int32_t bottom = layout.TopOf(line + 1);
    while (top < line && bottom - layout.TopOf(top) > r.Height()) ++top;
    top = std::clamp(top, 0, std::max(layout.LineCount() - 1, 0));
  }
  int32_t x = FScrollX;
  int32_t width = r.Width();
  // Once a single-line text fits again, any leftover horizontal scroll is dropped.
  if (layout.Line(line).Width() < width && !(EditStyle() & ES_MULTILINE) && layout.MaxWidth() < width) x = 0;
  // With width 200, MaxWidth 1000 and x at 0, a caret at 250 scrolls to 250 - 200 + 50 = 100. A
  // caret at 1000 is held to 801, which leaves one pixel for the caret after the text.
  int32_t caretX = layout.XOfChar(line, FCaret);
  // Scroll a quarter of the width at a time, as far as needed.
  if (caretX - x >= width) x = std::min(caretX - width + std::max(width / 4, 1), std::max(layout.MaxWidth() - width + 1, 0));
  if (caretX < x) x = std::max(caretX - width / 4, 0);
  if (x < 0) x = 0;
  ScrollTo(x, top);
  // ScrollTo returns early when nothing scrolled, but the caret may still have moved.
  UpdateCaret();
}

void TCustomEdit::ScrollTo(int32_t x, int32_t topLine) {
  if (x == FScrollX && topLine == FTopLine) {
    // The position is the same, yet the range or page may have changed with the text.
    UpdateScrollBars();
    return;
  }
  bool horizontal = x != FScrollX;
  FScrollX = x;
  FTopLine = topLine;
  Invalidate();
  UpdateScrollBars();
  UpdateCaret();
  NotifyParent(horizontal ? EN_HSCROLL : EN_VSCROLL);
}

LRESULT TCustomEdit::Scroll(TMessage& Message) {
  if (!IsMultiLine() && Message.Msg != WM_HSCROLL) return FALSE;
  const TEditLayout& layout = Layout();
  int32_t lastTop = LastTopLine();
  // Half the line height stands in for a character's width as the horizontal step.
  int32_t charWidth = layout.Line(0).Height / 2;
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
    // The range is inclusive, and Windows limits the thumb to nMax - nPage + 1. Ten lines with six
    // visible give 9 - 6 + 1 = 4, the same as LastTopLine for equal heights.
    info.nMax = std::max(Layout().LineCount() - 1, 0);
    info.nPage = static_cast<UINT>(VisibleLines());
    info.nPos = FTopLine;
    SetScrollInfo(FHandle, SB_VERT, &info, TRUE);
  }
  if (style & WS_HSCROLL) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    // By the same rule the greatest thumb position is MaxWidth - width + 1, matching maxX in
    // Scroll.
    info.nMax = std::max(Layout().MaxWidth(), 0);
    info.nPage = static_cast<UINT>(std::max(FormatRect().Width(), 1));
    info.nPos = FScrollX;
    SetScrollInfo(FHandle, SB_HORZ, &info, TRUE);
  }
}

void TCustomEdit::UpdateCaret() {
  // The system caret is shared between windows, so only the focused one may move it.
  if (!FHandle || GetFocus() != FHandle) return;
  // A caret moved onto a line of another height is made again at that height.
  if (CaretHeight() != FCaretHeight) {
    MakeCaret();
    return;
  }
  TPoint p = CaretPoint();
  SetCaretPos(p.x, p.y);
}

void TCustomEdit::Beep() { MessageBeep(0); }

void TCustomEdit::ShowBalloon(const String& Title, const String& Text, int32_t Icon) {
  if (!FHandle || GetFocus() != FHandle) return;
  if (!FBalloon) FBalloon = std::make_unique<TEditBalloon>(nullptr);
  TPoint p = CaretPoint();
  p.y += CaretHeight();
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
  // SendMessage returns only after the parent has handled the notification, so the parent's
  // reaction, including calls back into this control, happens inside this call.
  SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<int32_t>(GetWindowLong(FHandle, GWL_ID)), code),
              reinterpret_cast<LPARAM>(FHandle));
}

void TCustomEdit::TextChanged() {
  // The layout must be marked stale first, since ScrollCaret and UpdateScrollBars measure with it.
  // EN_UPDATE goes out before EN_CHANGE, as in the standard edit control.
  InvalidateLayout();
  Invalidate();
  ScrollCaret();
  UpdateScrollBars();
  NotifyParent(EN_UPDATE);
  NotifyParent(EN_CHANGE);
}

void TCustomEdit::SetEditText(const String& text) {
  FText = FilterInsert(text);
  if (!IsMultiLine()) {
    // A single line keeps the text only up to its first line break.
    size_t br = FText.find_first_of(u"\r\n");
    if (br != String::npos) FText.resize(br);
  }
  FAnchor = FCaret = 0;
  FCaretAtLineEnd = false;
  FScrollX = 0;
  FTopLine = 0;
  // Text set from outside starts afresh: no undo, no open run and not modified.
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
    // Pasting "12\r\n34" into a single-line edit thus inserts just "12".
    size_t br = result.find_first_of(u"\r\n");
    if (br != String::npos) result.resize(br);
  }
  return InStyleCase(result);
}

String TCustomEdit::InStyleCase(const String& text) const {
  const DWORD style = EditStyle();
  if (style & ES_UPPERCASE) return WideUpperCase(text);
  if (style & ES_LOWERCASE) return WideLowerCase(text);
  return text;
}

void TCustomEdit::SaveUndo(TRun run) {
  // Decides whether this edit joins the previous one's undo step. Typing must go on exactly at
  // FRunEnd with nothing selected; for deleting, FRunEnd may be either edge, as Delete selects
  // forwards from it and Backspace backwards. Typing "abc" in a row thus takes one snapshot,
  // before the "a".
  bool continues = run != TRun::None && run == FRun &&
                   (run == TRun::Typing ? (FAnchor == FCaret && FCaret == FRunEnd)
                                        : (FRunEnd == SelMin() || FRunEnd == SelMax()));
  FRun = run;
  if (continues) return;
  // A single level: each new run overwrites the former snapshot. The call must come before FText
  // changes.
  FUndo = {FText, FAnchor, FCaret};
  FCanUndo = true;
}

int32_t TCustomEdit::ReplaceSelection(const String& text, bool canUndo, TRun run) {
  String insert = FilterInsert(text);
  int32_t selLength = SelMax() - SelMin();
  // The selected text is about to go, so it counts as room: limit 10, length 8 and 3 selected
  // leave 5. Text already over the limit can make this negative, which is treated as 0 below.
  int64_t room = int64_t(Limit()) - (TextLength() - selLength);
  if (static_cast<int64_t>(insert.size()) > room) {
    insert.resize(static_cast<size_t>(std::max<int64_t>(room, 0)));
    NotifyParent(EN_MAXTEXT);
  }
  // -1 means nothing changed, while 0 means that text was only removed.
  if (insert.empty() && selLength == 0) return -1;
  if (canUndo) {
    SaveUndo(run);
  } else {
    // An older snapshot would skip over this change, so it is given up.
    FCanUndo = false;
    FRun = TRun::None;
  }
  int32_t start = SelMin();
  FText.replace(static_cast<size_t>(start), static_cast<size_t>(selLength), insert);
  FAnchor = FCaret = start + static_cast<int32_t>(insert.size());
  FRunEnd = FCaret;
  FDesiredX = -1;
  FCaretAtLineEnd = false;
  FModified = true;
  TextChanged();
  return static_cast<int32_t>(insert.size());
}

bool TCustomEdit::RefuseNonDigits(const String& text) {
  if (!(EditStyle() & ES_NUMBER)) return false;
  // Empty text passes, so deleting stays possible in a number-only edit.
  if (std::all_of(text.begin(), text.end(), IsDigit)) return false;
  Beep();
  ShowBalloon(kNumberTitle, kNumberText, TTI_ERROR);
  return true;
}

bool TCustomEdit::UserReplace(const String& text, TRun run) {
  if (EditStyle() & ES_READONLY) {
    Beep();
    return false;
  }
  // Tests the text as it would be inserted: "12\r\nab" in a single-line edit is cut to "12" and
  // accepted.
  if (RefuseNonDigits(FilterInsert(text))) return false;
  int32_t inserted = ReplaceSelection(text, true, run);
  // Text was given but none went in, for instance at the limit. Plain deletions pass empty text
  // and stay silent.
  if (!text.empty() && inserted <= 0) Beep();
  return inserted >= 0;
}

void TCustomEdit::UndoChange() {
  if (!FCanUndo || (EditStyle() & ES_READONLY)) return;
  // Undo swaps the current state with the saved one, so a second undo brings the change back.
  TUndoState redo{FText, FAnchor, FCaret};
  FText = FUndo.Text;
  // ClampIndex looks at FText, so the text has to be restored first.
  FAnchor = ClampIndex(FUndo.Anchor);
  FCaret = ClampIndex(FUndo.Caret);
  FUndo = redo;
  FRun = TRun::None;
  FCaretAtLineEnd = false;
  FModified = true;
  TextChanged();
}
