// fuzz-deps: vlm_rendering vlm_platform
// The cell-text codecs over arbitrary text (UTF-8 input): each encoding must
// decode to the text it started from wherever its rule promises that, the
// clipboard HTML header must point at the fragment's UTF-8 bytes, and the
// quote, link, reference and name helpers must keep their invariants.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/rtl/oem_code_page.h"
#include "rendering/text/clipboard_html.h"
#include "rendering/text/line_breaks.h"
#include "rendering/text/links.h"
#include "rendering/text/name_case.h"
#include "rendering/text/oem_text.h"
#include "rendering/text/quoting.h"

namespace {

bool Has(const String& text, char16_t c) { return text.find(c) != String::npos; }

// Every CR followed by an LF and every LF preceded by a CR.
bool OnlyPairedBreaks(const String& text) {
  // A break at either edge counts as unpaired: "a\r\n" passes, while "a\n\r" fails at index 1
  // because the character before the LF is "a".
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')) return false;
    if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) return false;
  }
  return true;
}

void CheckLineBreaks(const String& text) {
  // The round trip is required only when both CR and LF occur and the control characters 1, 8 and
  // 9 do not; other texts skip this check.
  if (Has(text, u'\r') && Has(text, u'\n') && !Has(text, 1) && !Has(text, 8) && !Has(text, 9) &&
      DecodeCellBreaks(EncodeCellBreaks(text), true) != text)
    std::abort();
  if (!Has(text, 11)) {
    String field = text;
    QuoteMultilineField(field);
    // Drops one character at each end, so the quoted form must be at least two long, even for
    // empty text.
    field = field.substr(1, field.size() - 2);
    RestoreVtLineBreaks(field);
    if (field != text) std::abort();
  }
  // A tilde already in the text could not be told from a converted break, and a lone CR or LF
  // would not come back as itself.
  if (!Has(text, u'~') && text != u"^" && OnlyPairedBreaks(text)) {
    String tilde = text;
    LineBreaksToTilde(tilde);
    TildeToLineBreaks(tilde);
    if (tilde != text) std::abort();
  }
  if (!Has(text, u'\\') && !Has(text, u'\n') && UnescapeNewlines(EscapeNewlines(text)) != text) std::abort();
  String rest = text, line;
  SplitFirstLine(rest, true, line);
  // The two parts may total less than the text, since the break between them can be dropped.
  if (line.size() + rest.size() > text.size() || Has(line, u'\r')) std::abort();
  if (LineCountOf(text, true) < 1 || LineCountOf(text, false) != 1) std::abort();
}

void CheckQuotes(const String& text) {
  if (CollapseDoubledChar(u'"', EscapeDoubleQuotes(text)) != text) std::abort();
  int32_t pos = 0;
  // A nonzero position lies just past a quote: a result of 2 requires text[1] to be one. Zero is
  // accepted without further checks.
  if (FindClosingQuote(u'"', text, pos) != pos || (pos != 0 && text[size_t(pos - 1)] != u'"')) std::abort();
  if (CountQuoteTerminators(u'"', text) > CountCharInText(u'"', text)) std::abort();
}

void CheckClipboardHtml(const String& text) {
  const std::string wrapped = WrapClipboardHtmlFragment(text);
  auto offset = [&](const std::string& name) {
    // Each header field is read as up to eight decimal digits directly after its label.
    return std::stoul(wrapped.substr(wrapped.find(name) + name.size(), 8));
  };
  const size_t start = offset("StartFragment:"), end = offset("EndFragment:");
  // Offsets count bytes, not UTF-16 units, so the slice is compared with the UTF-8 form; the end
  // offset is exclusive.
  if (offset("EndHTML:") != wrapped.size() || wrapped.substr(start, end - start) != StringToUtf8(text)) std::abort();
}

void CheckOemAndNames(const String& text) {
  String oem = text;
  ConvertToOem(oem);
  ConvertFromOem(oem);
  // Characters the OEM code page lacks may be lost, so the in-place route is compared with the
  // returning one, not with the original text.
  if (oem != OemToChar(CharToOem(text))) std::abort();
  if (ToNameCase(text).size() != text.size()) std::abort();
}

void CheckLinks(const String& text) {
  String dest, stripped = text;
  for (const String prefix : {u"HTTP://", u"WWW.", u"MAILTO:"})
    if (WrapUrlAsAnchor(text, prefix, dest) && dest.find(u"</a>") == String::npos) std::abort();
  RemoveUrlScheme(stripped);
  if (stripped.size() > text.size()) std::abort();
  // The results of this call and ParseRowColRef are ignored; they only have to return on any text.
  LooksLikeUrl(text);
  TPoint cell;
  ParseRowColRef(text, cell);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const String text = Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckLineBreaks(text);
  CheckQuotes(text);
  CheckClipboardHtml(text);
  CheckOemAndNames(text);
  CheckLinks(text);
  return 0;
}
