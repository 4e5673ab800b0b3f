/*
 * Reduces grid texts to what a sheet cell can show, with cheap searches first so that ordinary
 * texts skip the replacements.
 */
#include "grid/excelio/sheet_cell_text.h"

#include "grid/exchange/cell_plain_text.h"
#include "platform/rtl/string_utils.h"
#include "rendering/markup/markup_text.h"
#include "rendering/text/line_breaks.h"

namespace {

constexpr char16_t kRichTextStart[] = u"{\\rtf";

String ReplaceEveryCase(const String& text, const String& pattern, const String& replacement) {
  return StringReplace(text, pattern, replacement, TReplaceFlags{rfReplaceAll, rfIgnoreCase});
}

}  // namespace

String SheetCellText(const String& Text, bool KeepRawRtf) {
  // The prefix is compared exactly, so rich text is recognised only at the very start and in lower
  // case.
  String plain = !KeepRawRtf && Text.starts_with(kRichTextStart) ? RichTextToPlain(Text) : Text;
  // Most cells hold no line break at all.
  if (plain.find(u'\r') == String::npos) return plain;
  DropCarriageReturns(plain);
  return CarriageReturnsToLineFeeds(plain);
}

String BreakTagsToLineFeeds(const String& Text) {
  if (Text.find(u'<') == String::npos) return Text;
  return ReplaceEveryCase(Text, u"<br>", u"\n");
}

String MarkupToSheetText(const String& Text) {
  // Only a closing tag marks the text as mark-up, so a plain comparison such as a < b comes
  // through unchanged.
  String plain = Text.find(u"</") == String::npos ? Text : MarkupToPlainText(Text);
  if (plain.find(u'&') == String::npos) return plain;
  plain = ReplaceEveryCase(plain, u"&nbsp;", u" ");
  plain = ReplaceEveryCase(plain, u"&amp;", u"&");
  return ReplaceEveryCase(plain, u"&quot;", u"\"");
}
