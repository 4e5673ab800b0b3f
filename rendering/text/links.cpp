/*
 * Recognises links and row/column references in cell texts and turns a link into an HTML anchor.
 * WrapUrlAsAnchor escapes the whole text before it inserts its own tags, which would otherwise be
 * escaped too.
 */
#include "rendering/text/links.h"

#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"

namespace {

bool IsLinkChar(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
         String(u"%()-./:@\\_{}").find(c) != String::npos;
}

String EscapeAngleBrackets(const String& text) {
  String result;
  result.reserve(text.size());
  for (char16_t c : text) {
    if (c == u'<') {
      result += u"&lt;";
    } else if (c == u'>') {
      result += u"&gt;";
    } else {
      result.push_back(c);
    }
  }
  return result;
}

}  // namespace

bool LooksLikeUrl(const String& text) {
  return text.find(u"://") != String::npos || text.find(u"mailto:") != String::npos;
}

void RemoveUrlScheme(String& text) {
  for (const String scheme : {u"://", u"mailto:"}) {
    if (const size_t at = text.find(scheme); at != String::npos) {
      text.erase(0, at + scheme.size());
      return;
    }
  }
}

bool WrapUrlAsAnchor(const String& text, const String& prefix, String& dest) {
  if (Pos(prefix, UpperCase(text)) == 0) return false;
  dest = EscapeAngleBrackets(text);
  const int at = Pos(prefix, UpperCase(dest));
  if (at == 0) return true;  // the prefix held an angle bracket: nothing to link
  // The walk halts at the "&" of an escaped bracket, as that is no link character.
  size_t end = size_t(at - 1);
  while (end < dest.size() && IsLinkChar(dest[end])) ++end;
  const String link = dest.substr(size_t(at - 1), end - size_t(at - 1));
  dest.replace(size_t(at - 1), link.size(), u"<a href=\"" + link + u"\">" + link + u"</a>");
  return true;
}

bool ParseRowColRef(const String& text, TPoint& cell) {
  const String upper = UpperCase(text);
  if (upper.size() < 4 || upper[0] != u'R') return false;
  const size_t c = upper.find(u'C', 1);
  if (c == String::npos) return false;
  int32_t row = 0, column = 0;
  // Both numbers must convert before cell is written, so a failure leaves it unchanged. "r12c3"
  // has its C at index 3 and gives row 12, column 3.
  if (!TryStrToInt(upper.substr(1, c - 1), row) || !TryStrToInt(upper.substr(c + 1), column)) return false;
  cell.x = column;
  cell.y = row;
  return true;
}
