/*
 * Turns mark-up text into the values a renderer works with: entities into characters, attributes
 * into strings, colour text into a TColor. No function keeps state between calls. An attribute is
 * read by finding its name and handing the rest of the tag to FirstQuotedValue; the resulting
 * string can go on to MarkupAttributeColor. Attribute searches fold ASCII letters only, and a
 * missing name or quote gives an empty string, not an error.
 */
#include "rendering/html/markup_syntax.h"

#include <algorithm>

#include "platform/graphics/draw_text.h"
#include "rendering/markup/markup_colors.h"

namespace {

char16_t AsciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }
char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// Needs at <= text.size(): the subtraction is unsigned and would wrap for a larger value, letting
// the loop read past the end.
bool StartsWithIgnoringCase(std::u16string_view text, size_t at, std::u16string_view word) {
  if (text.size() - at < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (AsciiUpper(text[at + i]) != AsciiUpper(word[i])) return false;
  return true;
}

size_t FindIgnoringCase(std::u16string_view text, std::u16string_view word) {
  if (word.empty()) return 0;
  // The sum stays on the left because text.size() - word.size() would wrap when the text is
  // shorter than the word.
  for (size_t at = 0; at + word.size() <= text.size(); ++at)
    if (AsciiUpper(text[at]) == AsciiUpper(word[0]) && StartsWithIgnoringCase(text, at, word)) return at;
  return std::u16string_view::npos;
}

struct Entity {
  std::u16string_view Name;
  std::u16string_view Replacement;
};
constexpr Entity kEntities[] = {{u"&amp;", u"&&"},        {u"&quot;", u"\""},      {u"&sect;", u"\u00A7"},
                                {u"&permil;", u"\u2030"}, {u"&reg;", u"\u00AE"},   {u"&copy;", u"\u00A9"},
                                {u"&para;", u"\u00B6"},   {u"&trade;", u"\u2122"}, {u"&euro;", u"\u20AC"}};

}  // namespace

String ReplaceMarkupEntities(const String& text) {
  if (text.find(u'&') == String::npos) return text;
  String out;
  out.reserve(text.size());
  // "&amp;" leaves an "&" that is read again together with the text after
  // the entity; pending says such an "&" stands before position i.
  bool pending = false;
  size_t i = 0;
  // A pending "&" keeps the loop going after the text has run out. For "&amp;" alone, the first
  // round writes "&" and moves i to 5, the end; the second finds no entity there and writes the
  // other "&", giving "&&".
  while (i < text.size() || pending) {
    const bool amp = pending || text[i] == u'&';
    if (!amp) {
      out.push_back(text[i++]);
      continue;
    }
    // The entity candidate starts with the "&" (pending or text[i]).
    const size_t rest = pending ? i : i + 1;
    const Entity* found = nullptr;
    for (const Entity& entity : kEntities)
      if (StartsWithIgnoringCase(text, rest, entity.Name.substr(1))) {
        found = &entity;
        break;
      }
    if (!found) {
      out.push_back(u'&');
      i = rest;
      pending = false;
      continue;
    }
    i = rest + found->Name.size() - 1;
    // The "&&" entry acts as a marker: only its first "&" is written now, the second is held back
    // as the possible start of another entity.
    if (found->Replacement == u"&&") {
      out.push_back(u'&');
      pending = true;
    } else {
      out.append(found->Replacement);
      pending = false;
    }
  }
  return out;
}

String ReplacePieceEntities(std::u16string_view piece) {
  String out;
  out.reserve(piece.size());
  for (size_t i = 0; i < piece.size(); ++i) {
    if (piece[i] == u'&') {
      std::u16string_view rest = piece.substr(i);
      if (rest.starts_with(u"&nbsp;")) {
        out.push_back(u' ');
        // The loop's own increment adds the sixth character of the entity.
        i += 5;
        continue;
      }
      if (rest.starts_with(u"&lt;") || rest.starts_with(u"&gt;")) {
        out.push_back(rest[1] == u'l' ? u'<' : u'>');
        i += 3;
        continue;
      }
    }
    out.push_back(piece[i]);
  }
  return out;
}

// Matches anywhere in the tag, inside a longer name or a quoted value too, so the caller must pass
// a name distinct enough.
bool HasMarkupAttribute(std::u16string_view tag, std::u16string_view name) {
  return FindIgnoringCase(tag, name) != std::u16string_view::npos;
}

String MarkupAttribute(std::u16string_view tag, std::u16string_view name) {
  const size_t at = FindIgnoringCase(tag, name);
  if (at == std::u16string_view::npos) return {};
  return FirstQuotedValue(tag.substr(at + name.size()));
}

String FirstQuotedValue(std::u16string_view tag) {
  const size_t open = tag.find(u'"');
  if (open == std::u16string_view::npos) return {};
  const size_t close = tag.find(u'"', open + 1);
  if (close == std::u16string_view::npos) return {};
  return String(tag.substr(open + 1, close - open - 1));
}

TColor MarkupAttributeColor(const String& value) {
  if (value.empty()) return clNone;
  if (value[0] == u'#') return MarkupHexColor(value);
  String lower(value);
  for (char16_t& c : lower) c = AsciiLower(c);
  return MarkupColorByName(lower);
}

String UpperTag(std::u16string_view tag) {
  String out(tag);
  for (char16_t& c : out) c = AsciiUpper(c);
  return out;
}

// The limit is 1048576 either way, so 5000000 becomes 1048576.
int32_t ClampedMarkupExtent(int32_t value) {
  constexpr int32_t kMaxExtent = 1 << 20;
  return std::clamp(value, -kMaxExtent, kMaxExtent);
}

uint32_t MarkupBiDiFlags(uint32_t flags, int32_t biDiMode, bool middleEast) {
  return BiDiTextFlags(flags, middleEast && biDiMode == 1, middleEast && biDiMode != 0);
}
