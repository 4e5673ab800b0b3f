/*
 * Keeps a memo's plain text and a parallel document of character formats in step, and loads,
 * saves, paints and formats pages from that document. The memo's text leads: SyncDocument compares
 * it with FDocument and folds in the differences, so code that reads formats or positions calls it
 * first. TTextAttributes turns property access into EM_GETCHARFORMAT and EM_SETCHARFORMAT, which
 * DefaultHandler routes to GetCharFormat and SetCharFormat. Changes to the document pass through
 * DocumentChanged, whose revision count makes a layout kept by FormatRange stale, and
 * RequestResize tells the parent what size the content now needs.
 */
#include "platform/ui/richedit/rich_edit.h"

#include <algorithm>

#include "platform/graphics/fonts.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/rtl/math.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/components/control_properties.h"
#include "platform/ui/controls/edits/edit_properties.h"
#include "platform/system/flags.h"
#include "platform/ui/richedit/rich_layout.h"
#include "platform/ui/richedit/rtf_reader.h"
#include "platform/ui/richedit/rtf_writer.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window_styles.h"

namespace {

// Fills every member that ApplyCharFormat understands and sets its mask bit. A caller that wants
// to report fewer members clears bits afterwards, as GetCharFormat does for a mixed selection.
CHARFORMAT2W ToCharFormat(const TRichCharFormat& f) {
  CHARFORMAT2W c;
  c.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_OFFSET | CFM_FACE | CFM_COLOR | CFM_SIZE;
  c.dwEffects = FlagIf(f.Bold, CFE_BOLD) | FlagIf(f.Italic, CFE_ITALIC) | FlagIf(f.Underline, CFE_UNDERLINE) |
                FlagIf(f.StrikeOut, CFE_STRIKEOUT) | FlagIf(f.Color == clDefault, CFE_AUTOCOLOR);
  // A point is 20 twips, so a half point is 10: 12 points are 24 half points and become 240 twips.
  c.yHeight = f.HalfPoints * 10;
  c.yOffset = f.Offset;
  c.crTextColor = f.Color == clDefault ? 0 : static_cast<COLORREF>(ColorToRGB(f.Color));
  // The array has 32 zeroed elements; copying at most 31 characters leaves the last one zero,
  // which ends the name.
  String face = f.FaceName.substr(0, 31);
  std::copy(face.begin(), face.end(), c.szFaceName);
  return c;
}

// Members whose mask bit is clear keep their value in f, which lets one call change a single
// attribute across text of many formats.
void ApplyCharFormat(const CHARFORMAT2W& c, TRichCharFormat& f) {
  if (c.dwMask & CFM_BOLD) f.Bold = (c.dwEffects & CFE_BOLD) != 0;
  if (c.dwMask & CFM_ITALIC) f.Italic = (c.dwEffects & CFE_ITALIC) != 0;
  if (c.dwMask & CFM_UNDERLINE) f.Underline = (c.dwEffects & CFE_UNDERLINE) != 0;
  if (c.dwMask & CFM_STRIKEOUT) f.StrikeOut = (c.dwEffects & CFE_STRIKEOUT) != 0;
  if (c.dwMask & CFM_OFFSET) f.Offset = c.yOffset;
  // A height of zero or less is ignored. Heights of 1 to 9 twips would divide to 0, so the result
  // is held at one half point or more; 230 twips give 23 half points, that is 11.5 points.
  if ((c.dwMask & CFM_SIZE) && c.yHeight > 0) f.HalfPoints = std::max(c.yHeight / 10, 1);
  // The automatic flag wins over crTextColor and is stored as clDefault, the value ToCharFormat
  // turns back into the flag. Otherwise only the low 24 bits, the red, green and blue, are kept.
  if (c.dwMask & CFM_COLOR) f.Color = (c.dwEffects & CFE_AUTOCOLOR) ? clDefault : TColor(c.crTextColor & 0xFFFFFF);
  if ((c.dwMask & CFM_FACE) && c.szFaceName[0]) f.FaceName = String(c.szFaceName);
}

// The mask bits on which two formats differ.
// Messages after which the selection may have moved.
bool MovesSelection(UINT msg) {
  // Dispatch compares the selection before and after these messages only, so a message that moves
  // the caret but is absent here raises no OnSelectionChange. Mouse moves are listed because
  // dragging extends a selection.
  switch (msg) {
    case WM_KEYDOWN: case WM_CHAR: case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_MOUSEMOVE:
    case WM_LBUTTONUP: case EM_SETSEL: case EM_REPLACESEL: case WM_SETTEXT: case WM_PASTE: case WM_CUT:
    case WM_CLEAR: case EM_UNDO:
      return true;
    default:
      return false;
  }
}

// Compares the same eight members that ToCharFormat masks, so the result can be cleared straight
// out of such a mask. Two formats that differ only in weight and size give CFM_BOLD | CFM_SIZE.
DWORD Differences(const TRichCharFormat& a, const TRichCharFormat& b) {
  DWORD d = 0;
  if (a.Bold != b.Bold) d |= CFM_BOLD;
  if (a.Italic != b.Italic) d |= CFM_ITALIC;
  if (a.Underline != b.Underline) d |= CFM_UNDERLINE;
  if (a.StrikeOut != b.StrikeOut) d |= CFM_STRIKEOUT;
  if (a.Offset != b.Offset) d |= CFM_OFFSET;
  if (a.HalfPoints != b.HalfPoints) d |= CFM_SIZE;
  if (a.Color != b.Color) d |= CFM_COLOR;
  if (a.FaceName != b.FaceName) d |= CFM_FACE;
  return d;
}

}  // namespace

// The rich edit's lines: the memo's, loading and saving rich text format.
class TRichEditStrings : public TStrings {
 public:
  // Both pointers are borrowed: the edit owns this object, and the wrapped lines come from the
  // memo base class.
  TRichEditStrings(TCustomRichEdit* edit, TStrings* lines) : FEdit(edit), FLines(lines) {}
  int32_t Count() const override { return FLines->Count(); }
  void Insert(int32_t index, const String& s) override { FLines->Insert(index, s); }
  void Delete(int32_t index) override { FLines->Delete(index); }
  void Clear() override { FLines->Clear(); }
  String Text() const override { return FLines->Text(); }
  void SetText(const String& text) override { FLines->SetText(text); }

  void LoadFromStream(TStream& stream, const TEncoding* encoding = nullptr) override {
    int64_t start = stream.Position();
    std::string bytes(static_cast<size_t>(std::max<int64_t>(stream.Size() - start, 0)), '\0');
    // Read may deliver fewer bytes than asked for, so the buffer is cut to what arrived before its
    // content is examined.
    bytes.resize(static_cast<size_t>(stream.Read(bytes.data(), static_cast<int64_t>(bytes.size()))));
    if (!FEdit->PlainText() && IsRichText(bytes)) {
      FEdit->LoadRichText(bytes);
      return;
    }
    // The test for rich text consumed the stream. Going back to the start position lets the plain
    // loader see the same bytes and apply the encoding itself.
    stream.SetPosition(start);
    FLines->LoadFromStream(stream, encoding);
  }
  void SaveToStream(TStream& stream, const TEncoding* encoding = nullptr) const override {
    if (FEdit->PlainText()) {
      FLines->SaveToStream(stream, encoding);
      return;
    }
    // RichText syncs first, so edits made since the last sync are part of what is saved. The
    // encoding argument plays no part on this path.
    AnsiString rtf = WriteRichText(FEdit->RichText());
    stream.WriteBuffer(rtf.data(), static_cast<int64_t>(rtf.size()));
  }

 protected:
  String Get(int32_t index) const override { return FLines->Strings(index); }
  void Put(int32_t index, const String& s) override { FLines->SetStrings(index, s); }

 private:
  TCustomRichEdit* FEdit;
  TStrings* FLines;
};

// The layout of the last EM_FORMATRANGE, kept for the next page or the
// drawing after measuring.
struct TCustomRichEdit::TFormatCache {
  // These fields are the key under which FormatRange may reuse Layout. The rectangle's height is
  // not among them, because the layout covers the whole range and the height only decides how many
  // of its lines fit.
  HDC DC = nullptr;
  int32_t DpiY = 0, Start = 0, End = 0, Width = 0;
  uint64_t Revision = 0;
  std::unique_ptr<TRichLayout> Layout;
};

// ---- text attributes ----------------------------------------------------

CHARFORMAT2W TTextAttributes::Get() const {
  // The mask is returned but the getters below do not look at it. For a selection of mixed formats
  // they therefore report the values of its first run, which is what GetCharFormat fills in.
  CHARFORMAT2W format;
  FOwner->Perform(EM_GETCHARFORMAT, FType == atSelected ? SCF_SELECTION : SCF_DEFAULT,
                  reinterpret_cast<LPARAM>(&format));
  return format;
}

void TTextAttributes::Set(CHARFORMAT2W& format) {
  FOwner->Perform(EM_SETCHARFORMAT, FType == atSelected ? SCF_SELECTION : SCF_DEFAULT,
                  reinterpret_cast<LPARAM>(&format));
}

String TTextAttributes::Name() const { return String(Get().szFaceName); }

// Only CFM_FACE is masked, so size, style and colour stay as they are. An empty name changes
// nothing, since ApplyCharFormat skips an empty face.
void TTextAttributes::SetName(const String& value) {
  CHARFORMAT2W format;
  format.dwMask = CFM_FACE;
  String face = value.substr(0, 31);
  std::copy(face.begin(), face.end(), format.szFaceName);
  Set(format);
}

// Whole points, rounded down: 230 twips, or 11.5 points, read as 11.
int32_t TTextAttributes::Size() const { return Get().yHeight / 20; }

// Zero and negative sizes have no effect, because ApplyCharFormat takes positive heights only.
void TTextAttributes::SetSize(int32_t value) {
  CHARFORMAT2W format;
  format.dwMask = CFM_SIZE;
  format.yHeight = value * 20;
  Set(format);
}

TFontStyles TTextAttributes::Style() const {
  CHARFORMAT2W format = Get();
  TFontStyles style;
  if (format.dwEffects & CFE_BOLD) style.Include(fsBold);
  if (format.dwEffects & CFE_ITALIC) style.Include(fsItalic);
  if (format.dwEffects & CFE_UNDERLINE) style.Include(fsUnderline);
  if (format.dwEffects & CFE_STRIKEOUT) style.Include(fsStrikeOut);
  return style;
}

void TTextAttributes::SetStyle(TFontStyles value) {
  CHARFORMAT2W format;
  // All four bits are masked even when value lacks a style; that is what switches the missing
  // styles off.
  format.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
  format.dwEffects = FlagIf(value.Contains(fsBold), CFE_BOLD) | FlagIf(value.Contains(fsItalic), CFE_ITALIC) |
                     FlagIf(value.Contains(fsUnderline), CFE_UNDERLINE) |
                     FlagIf(value.Contains(fsStrikeOut), CFE_STRIKEOUT);
  Set(format);
}

TColor TTextAttributes::Color() const {
  CHARFORMAT2W format = Get();
  return (format.dwEffects & CFE_AUTOCOLOR) ? TColor(clWindowText) : TColor(format.crTextColor);
}

void TTextAttributes::SetColor(TColor value) {
  CHARFORMAT2W format;
  format.dwMask = CFM_COLOR;
  // clWindowText stands for the automatic colour here and in Color, so the text follows the colour
  // chosen at painting time instead of a fixed RGB value.
  if (value == clWindowText) format.dwEffects = CFE_AUTOCOLOR;
  else format.crTextColor = static_cast<COLORREF>(ColorToRGB(value));
  Set(format);
}

void TTextAttributes::Assign(TPersistent* source) {
  auto* font = dynamic_cast<TFont*>(source);
  if (!font) {
    TPersistent::Assign(source);
    return;
  }
  // Each setter sends its own message, so assigning a font to a non-empty selection changes the
  // document and lays it out four times.
  SetName(font->Name());
  SetSize(font->Size());
  SetStyle(font->Style());
  SetColor(font->Color());
}

// ---- the control ----------------------------------------------------------

TCustomRichEdit::TCustomRichEdit(TComponent* AOwner)
    : TCustomMemo(AOwner),
      FRichLines(std::make_unique<TRichEditStrings>(this, TCustomMemo::Lines())),
      FSelAttributes(std::make_unique<TTextAttributes>(this, atSelected)),
      FDefAttributes(std::make_unique<TTextAttributes>(this, atDefaultText)) {
  FDocument.Clear(FontFormat());
}

// Defined here rather than in the header because destroying FFormatCache needs the complete
// TFormatCache, which only this source file defines.
TCustomRichEdit::~TCustomRichEdit() = default;

// The format for new and empty documents. Once SCF_DEFAULT has set FDefaultFormat, that takes the
// place of the control's font, and later font changes no longer show here. A size of 10 points
// gives 20 half points.
TRichCharFormat TCustomRichEdit::FontFormat() {
  if (FDefaultFormat) return *FDefaultFormat;
  TRichCharFormat f;
  f.FaceName = Font()->Name();
  f.HalfPoints = std::max(Font()->Size() * 2, 1);
  TFontStyles style = Font()->Style();
  f.Bold = style.Contains(fsBold);
  f.Italic = style.Contains(fsItalic);
  f.Underline = style.Contains(fsUnderline);
  f.StrikeOut = style.Contains(fsStrikeOut);
  return f;
}

// Returns at once when the texts match, so repeated calls leave formats and revision alone. An
// empty document is first cleared to the current default format, as the font may have changed
// since. The pending insert format is handed to Reconcile and then dropped, so it serves one
// change. It does not call RequestResize, which itself calls this method.
void TCustomRichEdit::SyncDocument() {
  String text = Text();
  if (text == FDocument.Text()) return;
  if (FDocument.Empty()) FDocument.Clear(FontFormat());
  FDocument.Reconcile(text, FInsertFormat ? &*FInsertFormat : nullptr);
  FInsertFormat.reset();
  DocumentChanged();
}

void TCustomRichEdit::DocumentChanged() {
  ++FRevision;
  if (HandleAllocated()) Invalidate();
}

const TRichText& TCustomRichEdit::RichText() {
  SyncDocument();
  return FDocument;
}

void TCustomRichEdit::LoadRichText(std::string_view bytes) {
  if (IsRichText(bytes)) {
    // The document is replaced before SetText below. A sync that runs while the memo takes the
    // text then finds both equal and leaves the loaded formats untouched; the other order would
    // reconcile the new text against the old document.
    FDocument = ReadRichText(bytes, FontFormat());
  } else {
    FDocument.Clear(FontFormat());
    FDocument.Append(AnsiToString(bytes), FontFormat());
  }
  FInsertFormat.reset();
  DocumentChanged();
  SetText(FDocument.Text());
  // The control may have changed the text (its character case); what it
  // holds counts.
  SyncDocument();
  LayoutChanged();  // also when only the formats differ
  RequestResize();
}

void TCustomRichEdit::Change() {
  SyncDocument();
  RequestResize();
  TCustomMemo::Change();
}

void TCustomRichEdit::RequestSize(const TRect& Rect) {
  if (OnResizeRequest) OnResizeRequest(this, Rect);
}

void TCustomRichEdit::SelectionChange() {
  if (OnSelectionChange) OnSelectionChange(this);
}

void TCustomRichEdit::RequestResize() {
  if (!HandleAllocated() || !(FEventMask & ENM_REQUESTRESIZE)) return;
  HWND parent = GetParent(FHandle);
  if (!parent) return;
  SyncDocument();
  // The rectangle starts at the memo's formatting corner. With wrapping off, a widest line of 300
  // pixels and Left at 4 give a Right of 304.
  TRect format;
  Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  // Measured at the screen's resolution (a window without area has no surface of its own).
  HDC dc = CreateCompatibleDC(nullptr);
  REQRESIZE request;
  {
    TRichLayout layout(dc, FDocument, 0, FDocument.Length(), format.Width(), WordWrap());
    int32_t width = WordWrap() ? format.Width() : layout.Width();
    request.rc = TRect{format.Left, format.Top, format.Left + width, format.Top + layout.Height()};
  }
  // The inner block has already destroyed the layout, which was built on this device context,
  // before the context goes.
  DeleteDC(dc);
  request.nmhdr.hwndFrom = FHandle;
  request.nmhdr.idFrom = static_cast<uintptr_t>(GetWindowLong(FHandle, GWL_ID));
  request.nmhdr.code = EN_REQUESTRESIZE;
  // SendMessage returns only after the parent has handled the notification, so passing a record on
  // the stack is sound.
  SendMessage(parent, WM_NOTIFY, request.nmhdr.idFrom, reinterpret_cast<LPARAM>(&request));
}

// Any target other than SCF_SELECTION reports the default format. For a bare caret the pending
// insert format comes first, then that of the character before it: at position 5 character 4
// counts, at position 0 the first.
CHARFORMAT2W TCustomRichEdit::GetCharFormat(WPARAM target) {
  SyncDocument();
  if (target != SCF_SELECTION) return ToCharFormat(FontFormat());
  int32_t start = SelStart(), end = start + SelLength();
  if (start == end) {
    if (FInsertFormat) return ToCharFormat(*FInsertFormat);
    return ToCharFormat(FDocument.FormatAt(start > 0 ? start - 1 : 0));
  }
  // Members that differ within the selection are left out of the mask.
  std::vector<TRichRun> runs = FDocument.Runs(start, end);
  CHARFORMAT2W format = ToCharFormat(*runs.front().Format);
  // Each run is compared with the first one, so a bit survives only if the whole selection agrees
  // on that member.
  for (const TRichRun& run : runs) format.dwMask &= ~Differences(*runs.front().Format, *run.Format);
  return format;
}

void TCustomRichEdit::SetCharFormat(WPARAM target, const CHARFORMAT2W& format) {
  SyncDocument();
  auto apply = [&format](TRichCharFormat& f) { ApplyCharFormat(format, f); };
  // SCF_DEFAULT is 0 and has no bit to test, hence the equality check ahead of the bit test for
  // SCF_ALL. Existing text keeps its formats; only an empty document takes the new default.
  if (target == SCF_DEFAULT) {
    TRichCharFormat f = FontFormat();
    apply(f);
    FDefaultFormat = f;
    if (FDocument.Empty()) FDocument.Clear(f);
  } else if (target & SCF_ALL) {
    FDocument.ChangeFormat(0, FDocument.Length(), apply);
  } else {
    int32_t start = SelStart(), end = start + SelLength();
    if (start == end) {
      // Starting from a format already pending lets changes add up: bold and then italic at the
      // same caret give bold italic. The text itself is unchanged, so the early return skips the
      // new revision, layout and resize request.
      TRichCharFormat f = FInsertFormat.value_or(FDocument.FormatAt(start > 0 ? start - 1 : 0));
      apply(f);
      FInsertFormat = f;
      return;
    }
    FDocument.ChangeFormat(start, end, apply);
  }
  DocumentChanged();
  LayoutChanged();
  RequestResize();
}

void TCustomRichEdit::BuildLayout(TEditLayout& layout, bool, bool wrap, int32_t width) {
  SyncDocument();
  // Measured at the screen's resolution, on which the text is painted.
  HDC dc = CreateCompatibleDC(nullptr);
  // Paint lays out the same document by the same width and wrapping rules, and pairs its line
  // numbers with the positions of these lines.
  layout.SetLines(TRichLayout(dc, FDocument, 0, FDocument.Length(), width, wrap).EditLines(dc));
  DeleteDC(dc);
}

LRESULT TCustomRichEdit::FormatRange(bool render, FORMATRANGE* range) {
  if (!range) {
    FFormatCache.reset();
    return 0;
  }
  SyncDocument();
  HDC dc = range->hdc;
  if (!dc) return 0;
  int32_t dpiX = std::max(GetDeviceCaps(dc, LOGPIXELSX), 1);
  int32_t dpiY = std::max(GetDeviceCaps(dc, LOGPIXELSY), 1);
  int32_t length = FDocument.Length();
  // Out-of-range positions are brought inside the text, and an end before the start yields an
  // empty range. With 100 characters, cpMin 40 and cpMax -1 format 40 to 100.
  int32_t start = std::clamp(range->chrg.cpMin, 0, length);
  int32_t end = range->chrg.cpMax < 0 || range->chrg.cpMax > length ? length : std::max(range->chrg.cpMax, start);

  int32_t saved = SaveDC(dc);
  // One unit is now one pixel, but an origin set by the caller still applies, so DPtoLP takes the
  // pixel corners through it. At 600 dpi, 1440 twips are 600 pixels. RestoreDC later undoes the
  // mapping and the clipping.
  SetMapMode(dc, MM_TEXT);
  TPoint corners[2] = {{MulDiv(range->rc.Left, dpiX, 1440), MulDiv(range->rc.Top, dpiY, 1440)},
                       {MulDiv(range->rc.Right, dpiX, 1440), MulDiv(range->rc.Bottom, dpiY, 1440)}};
  DPtoLP(dc, corners, 2);
  TRect r{corners[0].x, corners[0].y, corners[1].x, corners[1].y};

  TFormatCache* cache = FFormatCache.get();
  if (!cache || cache->DC != dc || cache->DpiY != dpiY || cache->Start != start || cache->End != end ||
      cache->Width != r.Width() || cache->Revision != FRevision) {
    // Measuring and then drawing the same range reuses one layout. A following page starts at
    // another character and so gets a layout of its own.
    FFormatCache = std::make_unique<TFormatCache>();
    cache = FFormatCache.get();
    *cache = {dc, dpiY, start, end, r.Width(), FRevision,
              std::make_unique<TRichLayout>(dc, FDocument, start, end, r.Width(), true)};
  }
  const std::vector<TRichLine>& lines = cache->Layout->Lines();
  // At least one line per call, clipped to the rectangle: a page or a cell lower than the
  // first line still shows its top, and a caller going page by page always moves on.
  size_t fitting = lines.empty() ? 0 : 1;
  while (fitting < lines.size() && lines[fitting].Bottom() <= r.Height()) ++fitting;
  // With line bottoms at 20, 40 and 60 and a height of 50, two lines fit and 40 is used. With a
  // height of 10 the first line still counts, and the used height is cut to 10.
  int32_t used = fitting > 0 ? std::min(lines[fitting - 1].Bottom(), r.Height()) : 0;
  if (render && fitting > 0) {
    IntersectClipRect(dc, r.Left, r.Top, r.Right, r.Bottom);
    cache->Layout->Draw(dc, r.Left, r.Top, 0, fitting, static_cast<COLORREF>(ColorToRGB(Font()->Color())));
  }
  RestoreDC(dc, saved);
  // Set when measuring as well as when drawing, so the caller learns the height taken: 40 pixels
  // at 96 dpi are 600 twips.
  range->rc.Bottom = range->rc.Top + MulDiv(used, 1440, dpiY);
  // The first character not yet formatted, which the caller passes as the next cpMin; when
  // everything fitted it is the end of the range.
  return fitting < lines.size() ? lines[fitting].Start : end;
}

void TCustomRichEdit::Paint(HDC dc) {
  SyncDocument();
  TRect client;
  GetClientRect(FHandle, &client);
  HBRUSH background = CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(Color())));
  FillRect(dc, &client, background);
  DeleteObject(background);
  TRect r;
  Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
  TRichLayout layout(dc, FDocument, 0, FDocument.Length(), r.Width(), WordWrap());
  const size_t count = layout.Lines().size();
  // Clamped at both ends, so a scroll position beyond the last line leaves the loop below with
  // nothing to draw.
  size_t first = std::min(static_cast<size_t>(std::max<LRESULT>(Perform(EM_GETFIRSTVISIBLELINE), 0)), count);
  bool showSelection = Focused() || (GetWindowLong(FHandle, GWL_STYLE) & ES_NOHIDESEL);
  // A hidden selection is passed to Draw as the empty range 0 to 0.
  int32_t selStart = showSelection ? SelStart() : 0;
  int32_t selEnd = showSelection ? selStart + SelLength() : 0;
  int32_t saved = SaveDC(dc);
  IntersectClipRect(dc, r.Left, r.Top, r.Right, r.Bottom);
  COLORREF autoColor = static_cast<COLORREF>(ColorToRGB(Enabled() ? Font()->Color() : TColor(clGrayText)));
  // Each line where the caret and clicks take it to be: scrolled sideways and aligned.
  for (size_t line = first; line < count; ++line) {
    const auto index = static_cast<int32_t>(line);
    layout.Draw(dc, LineX(index), LineTop(index), line, line + 1, autoColor, selStart, selEnd);
  }
  RestoreDC(dc, saved);
}

void TCustomRichEdit::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CN_NOTIFY: {
      NMHDR* header = TWMNotify(Message).NMHdr();
      if (header && header->code == EN_REQUESTRESIZE) RequestSize(reinterpret_cast<REQRESIZE*>(header)->rc);
      return;
    }
    case CM_FONTCHANGED:
      // The base class handles the change first, and then an empty document takes the new font.
      // Text already present keeps its formats.
      TCustomMemo::Dispatch(Message);
      if (FDocument.Empty()) FDocument.Clear(FontFormat());
      return;
    default:
      break;
  }
  bool tracked = HandleAllocated() && (FEventMask & ENM_SELCHANGE) && MovesSelection(Message.Msg);
  int32_t start = tracked ? SelStart() : 0, length = tracked ? SelLength() : 0;
  TCustomMemo::Dispatch(Message);
  // The handle is checked again because handling the message may have destroyed the window. The
  // pending format is dropped only now, so a sync run during the message can still give it to
  // typed text.
  if (tracked && HandleAllocated() && (SelStart() != start || SelLength() != length)) {
    FInsertFormat.reset();
    SelectionChange();
  }
}

void TCustomRichEdit::DefaultHandler(TMessage& Message) {
  switch (Message.Msg) {
    case EM_GETCHARFORMAT:
      if (Message.LParam) *reinterpret_cast<CHARFORMAT2W*>(Message.LParam) = GetCharFormat(Message.WParam);
      return;
    case EM_SETCHARFORMAT:
      if (Message.LParam) SetCharFormat(Message.WParam, *reinterpret_cast<const CHARFORMAT2W*>(Message.LParam));
      Message.Result = Message.LParam ? TRUE : FALSE;
      return;
    case EM_FORMATRANGE:
      Message.Result = FormatRange(Message.WParam != 0, reinterpret_cast<FORMATRANGE*>(Message.LParam));
      return;
    case EM_SETEVENTMASK:
      // The old mask must be put into the result before the new one overwrites it.
      Message.Result = static_cast<LRESULT>(FEventMask);
      FEventMask = static_cast<DWORD>(Message.LParam);
      return;
    case EM_GETEVENTMASK:
      Message.Result = static_cast<LRESULT>(FEventMask);
      return;
    case EM_REQUESTRESIZE:
      RequestResize();
      return;
    case WM_PAINT:
      if (!FHandle) break;
      // A context supplied with the message is drawn on directly. Otherwise BeginPaint and
      // EndPaint are needed to validate the update region, or Windows would keep sending WM_PAINT.
      if (HDC given = TWMPaint(Message).DC()) {
        Paint(given);
      } else {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(FHandle, &ps);
        Paint(dc);
        EndPaint(FHandle, &ps);
      }
      return;
    default:
      break;
  }
  TCustomMemo::DefaultHandler(Message);
}

// PlainText before Lines: the lines are read as the kind of text they are.
const TPropertyTable& TRichEdit::PublishedProperties() const {
  using R = TRichEdit;
  using P = TPropertyOf<R>;
  namespace cp = control_properties;
  namespace ep = edit_properties;
  static constexpr const char16_t* kRichEditScrollStyleNames[] = {u"ssNone", u"ssHorizontal", u"ssVertical", u"ssBoth"};
  // Built once, on the first call, and shared by all later calls.
  static const TPropertyTable table(
      ControlProperties(*this),
      {cp::Align(),
       cp::Anchors(),
       cp::BiDiMode(),
       ep::BorderStyle(),
       cp::Color(clWindow),
       cp::Ctl3D(),
       cp::DragCursor(),
       cp::DragMode(),
       cp::Enabled(),
       cp::Font(),
       P::Boolean(u"HideSelection", &R::HideSelection, &R::SetHideSelection, {.Default = true}),
       P::Boolean(u"PlainText", &R::PlainText, &R::SetPlainText, {.Default = false}),
       P::Object(u"Lines", &R::Lines, &R::SetLines),
       ep::MaxLength(),
       cp::ParentBiDiMode(),
       cp::ParentColor(false),
       cp::ParentCtl3D(),
       cp::ParentFont(),
       cp::ParentShowHint(),
       cp::PopupMenu(),
       ep::ReadOnly(),
       P::Enumeration(u"ScrollBars", &R::ScrollBars, &R::SetScrollBars, kRichEditScrollStyleNames, {.Default = ssNone}),
       cp::ShowHint(),
       cp::TabOrder(),
       cp::TabStop(true),
       cp::Visible(),
       P::Boolean(u"WantReturns", &R::WantReturns, &R::SetWantReturns, {.Default = true}),
       P::Boolean(u"WantTabs", &R::WantTabs, &R::SetWantTabs, {.Default = false}),
       P::Boolean(u"WordWrap", &R::WordWrap, &R::SetWordWrap, {.Default = true})});
  return table;
}
