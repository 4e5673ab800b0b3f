/*
 * Gives the multi-line edit its line list, window styles, caret position and key rules. The line
 * list keeps no copy of the text: an operation on one line fetches the whole text from the memo,
 * cuts it into spans, edits the string and sets it back. Spans are found by CR LF alone, so text
 * coming in through the list has its breaks converted first. Scroll bars and word wrap are window
 * styles, which take effect when the window is made again.
 */
#include "platform/ui/controls/edits/memo.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/ui/windowing/window_styles.h"

namespace {

// Every line break as CR LF.
String WithCrLf(const String& text) {
  String result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      result += u"\r\n";
      // A CR directly followed by LF is one break, so the LF is skipped. "a\r\nb" stays as it is,
      // "a\nb" becomes "a\r\nb", and "\n\n" gives two breaks.
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      result += c;
    }
  }
  return result;
}

// Start of each hard line and the end of its text, in a CR LF text.
struct TLineSpan {
  // End leaves out the line break: "ab\r\ncd" gives {0, 2} and {4, 6}.
  size_t Start, End;
};

// Empty text has no lines. "a\r\n\r\n" gives {0, 1} and {3, 3}: the second line is empty, and
// nothing is added after the last break.
std::vector<TLineSpan> SplitLines(const String& text) {
  std::vector<TLineSpan> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t br = text.find(u"\r\n", start);
    size_t end = br == String::npos ? text.size() : br;
    lines.push_back({start, end});
    if (br == String::npos) return lines;
    start = br + 2;
  }
  return lines;
}

}  // namespace

// The memo's lines as a string list over its text.
class TMemoStrings : public TStrings {
 public:
  // The memo owns this list, so the plain pointer lives as long as it is needed.
  explicit TMemoStrings(TCustomMemo* memo) : FMemo(memo) {}
  int32_t Count() const override { return static_cast<int32_t>(SplitLines(FMemo->Text()).size()); }
  void Insert(int32_t index, const String& s) override {
    String text = FMemo->Text();
    std::vector<TLineSpan> lines = SplitLines(text);
    // An index equal to the count is allowed and appends. The code below indexes without a further
    // check and counts on Error raising.
    if (index < 0 || index > static_cast<int32_t>(lines.size())) Error(Messages::SListIndexError, index);
    String line = WithCrLf(s);
    if (index == static_cast<int32_t>(lines.size())) {
      // A last line without its break must be closed first, or the new line would run on from it:
      // adding "b" to "a" gives "a\r\nb\r\n".
      bool open = !text.empty() && !(text.size() >= 2 && text.compare(text.size() - 2, 2, u"\r\n") == 0);
      text += (open ? u"\r\n" : u"") + line + u"\r\n";
    } else {
      text.insert(lines[static_cast<size_t>(index)].Start, line + u"\r\n");
    }
    FMemo->SetText(text);
  }
  void Delete(int32_t index) override {
    String text = FMemo->Text();
    std::vector<TLineSpan> lines = SplitLines(text);
    if (index < 0 || index >= static_cast<int32_t>(lines.size())) Error(Messages::SListIndexError, index);
    const TLineSpan& l = lines[static_cast<size_t>(index)];
    size_t end = std::min(l.End + 2, text.size());
    text.erase(l.Start, end - l.Start);
    FMemo->SetText(text);
  }
  void Clear() override { FMemo->SetText(String()); }
  String Text() const override { return FMemo->Text(); }
  void SetText(const String& text) override { FMemo->SetText(WithCrLf(text)); }

 protected:
  String Get(int32_t index) const override {
    String text = FMemo->Text();
    std::vector<TLineSpan> lines = SplitLines(text);
    if (index < 0 || index >= static_cast<int32_t>(lines.size())) Error(Messages::SListIndexError, index);
    const TLineSpan& l = lines[static_cast<size_t>(index)];
    return text.substr(l.Start, l.End - l.Start);
  }
  void Put(int32_t index, const String& s) override {
    String text = FMemo->Text();
    std::vector<TLineSpan> lines = SplitLines(text);
    if (index < 0 || index >= static_cast<int32_t>(lines.size())) Error(Messages::SListIndexError, index);
    const TLineSpan& l = lines[static_cast<size_t>(index)];
    // The line's own break stays in place. Breaks inside s split the line into several.
    text.replace(l.Start, l.End - l.Start, WithCrLf(s));
    FMemo->SetText(text);
  }

 private:
  TCustomMemo* FMemo;
};

// TMemoStrings just stores the pointer, so it may be given a memo that is still being built.
TCustomMemo::TCustomMemo(TComponent* AOwner) : TCustomEdit(AOwner), FLines(std::make_unique<TMemoStrings>(this)) {
  SetAutoSize(false);
  SetBounds(FLeft, FTop, 185, 89);
}

TCustomMemo::~TCustomMemo() = default;

void TCustomMemo::CreateParams(TCreateParams& Params) {
  TCustomEdit::CreateParams(Params);
  Params.Style |= ES_MULTILINE;
  // An edit control wraps its lines when it lacks ES_AUTOHSCROLL, so wrapping means taking away
  // what the base class may have set.
  if (FWordWrap) Params.Style &= ~DWORD(ES_AUTOHSCROLL);
  if (FScrollBars == ssVertical || FScrollBars == ssBoth) Params.Style |= WS_VSCROLL;
  if (FScrollBars == ssHorizontal || FScrollBars == ssBoth) Params.Style |= WS_HSCROLL;
}

void TCustomMemo::SetScrollBars(TScrollStyle value) {
  if (FScrollBars == value) return;
  FScrollBars = value;
  // CreateParams reads the field while a window is made, so an existing window has to be built
  // anew. The test above spares that for an unchanged value.
  RecreateWnd();
}

void TCustomMemo::SetWordWrap(bool value) {
  if (FWordWrap == value) return;
  FWordWrap = value;
  RecreateWnd();
}

TPoint TCustomMemo::CaretPos() {
  DWORD start = 0, end = 0;
  HandleNeeded();
  Perform(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  int32_t caret = static_cast<int32_t>(end);
  int32_t line = static_cast<int32_t>(Perform(EM_LINEFROMCHAR, static_cast<WPARAM>(caret)));
  return {caret - static_cast<int32_t>(Perform(EM_LINEINDEX, static_cast<WPARAM>(line))), line};
}

void TCustomMemo::SetCaretPos(TPoint value) {
  HandleNeeded();
  LRESULT start = Perform(EM_LINEINDEX, static_cast<WPARAM>(value.y));
  // A line past the last one has no start (-1), and the caret stays where it is.
  if (start < 0) return;
  // EM_LINELENGTH takes a character index, not a line number. A column past the end lands at the
  // line's end: start 4, length 4 and x = 10 give 8.
  int32_t length = static_cast<int32_t>(Perform(EM_LINELENGTH, static_cast<WPARAM>(start)));
  int32_t index = static_cast<int32_t>(start) + std::clamp(value.x, 0, length);
  Perform(EM_SETSEL, static_cast<WPARAM>(index), index);
}

void TCustomMemo::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_GETDLGCODE) {
    // The base class fills in Result first; the Tab and Enter flags are then corrected, so this
    // order matters.
    TCustomEdit::Dispatch(Message);
    if (FWantTabs) Message.Result |= DLGC_WANTTAB;
    else Message.Result &= ~LRESULT(DLGC_WANTTAB);
    if (!FWantReturns) Message.Result &= ~LRESULT(DLGC_WANTALLKEYS);
    return;
  }
  TCustomEdit::Dispatch(Message);
}

void TCustomMemo::KeyPress(char16_t& Key) {
  TCustomEdit::KeyPress(Key);
  // Zero marks the key as used up. The base class has seen it by then, but no break or tab is
  // typed.
  if (Key == u'\r' && !FWantReturns) Key = 0;
  if (Key == u'\t' && !FWantTabs) Key = 0;
}
