/*
 * Reads and rewrites control tags directly in the mark-up string. No parsed form is kept between
 * calls: ControlSpans locates the tags anew, TagOf parses one of them, and FindControl joins the
 * two for the functions that take an ID. Spans are offsets into the text they were computed from,
 * so they are stale as soon as that text changes.
 */
#include "rendering/markup/markup_controls.h"

#include <vector>

#include "platform/rtl/string_utils.h"
#include "rendering/markup/markup_entities.h"
#include "rendering/markup/markup_strings.h"

namespace {

// A control's tag in a text: from its "<" up to and including its ">".
struct TControlSpan {
  size_t Start, End;  // [Start, End)
};

std::vector<TControlSpan> ControlSpans(const String& text) {
  std::vector<TControlSpan> spans;
  // Only the search uses the upper-cased copy. Its offsets are applied to text, which relies on
  // UpperCase keeping the length.
  const String upper = UpperCase(text);
  for (size_t at = upper.find(u"<CONTROL "); at != String::npos; at = upper.find(u"<CONTROL ", at + 1)) {
    // The first ">" ends the tag even inside a quoted value, so a ">" in VALUE or PROP has to be
    // stored as "&gt;".
    const size_t close = text.find(u'>', at);
    // With no ">" after this start there is none after a later one either.
    if (close == String::npos) break;
    spans.push_back({at, close + 1});
    // The search resumes behind the tag, so a "<CONTROL " inside it does not start another span.
    at = close;
  }
  return spans;
}

TMarkupControlTag TagOf(const String& text, const TControlSpan& span) {
  return ParseMarkupControlTag(text.substr(span.Start, span.End - span.Start));
}

// The first control whose ID is id; false when there is none.
bool FindControl(const String& text, const String& id, TControlSpan& found, TMarkupControlTag& tag) {
  for (const TControlSpan& span : ControlSpans(text)) {
    // Overwritten in each round: after a false return, tag holds the last control parsed, so
    // callers must test the result before using it.
    tag = TagOf(text, span);
    if (tag.ID == id) {
      found = span;
      return true;
    }
  }
  return false;
}

// The value of NAME="value" in the tag: the text between the first double
// quote after the key and the next one. The key counts only outside quoted
// values.
bool ReadAttribute(const String& tag, const String& upperTag, const String& key, String& value) {
  bool inQuotes = false;
  for (size_t i = 0; i < tag.size(); ++i) {
    // The key must be passed in upper case with its "=". The value is cut from tag, so it keeps
    // its own case.
    if (!inQuotes && upperTag.compare(i, key.size(), key) == 0) {
      const size_t open = tag.find(u'"', i + key.size());
      // A key with no quote after it still counts as present, with an empty value.
      if (open == String::npos) {
        value.clear();
      } else {
        // An unclosed value ends before the tag's closing ">".
        size_t close = tag.find(u'"', open + 1);
        if (close == String::npos) close = tag.ends_with(u'>') ? tag.size() - 1 : tag.size();
        value = tag.substr(open + 1, close - open - 1);
      }
      return true;
    }
    if (tag[i] == u'"') inQuotes = !inQuotes;
  }
  value.clear();
  return false;
}

String Attribute(const String& name, const String& value) { return u" " + name + u"=\"" + value + u"\""; }

}  // namespace

// Neither a blank after the word nor a closing ">" is asked for, so true does not promise that
// ControlSpans finds a tag.
bool ContainsMarkupControl(const String& text) { return PosIgnoreCase(u"<CONTROL", text) > 0; }

TMarkupControlTag ParseMarkupControlTag(const String& tag) {
  const String upper = UpperCase(tag);
  TMarkupControlTag result;
  ReadAttribute(tag, upper, u"TYPE=", result.Type);
  // Lets the comparisons with "BUTTON", "CHECK" and "RADIO" work for any spelling of the type.
  result.Type = UpperCase(result.Type);
  ReadAttribute(tag, upper, u"ID=", result.ID);
  ReadAttribute(tag, upper, u"WIDTH=", result.Width);
  // The flag tells an empty attribute from an absent one, so that a rewrite keeps the former and
  // does not add the latter.
  result.HasHeight = ReadAttribute(tag, upper, u"HEIGHT=", result.Height);
  result.HasMaxLen = ReadAttribute(tag, upper, u"MAXLEN=", result.MaxLen);
  ReadAttribute(tag, upper, u"VALUE=", result.Value);
  // Decoding must follow the cutting: a "&quot;" decoded earlier would end the value too soon.
  result.Value = DecodeMarkupEntities(result.Value);
  result.HasProp = ReadAttribute(tag, upper, u"PROP=", result.Prop);
  result.Prop = DecodeMarkupEntities(result.Prop);
  return result;
}

String NextEditableControlID(const String& text, const String& id) {
  // An empty id counts as already passed, which makes the first control eligible. An unknown id
  // never sets the flag, and the result is empty.
  bool passedNamed = id.empty();
  for (const TControlSpan& span : ControlSpans(text)) {
    const TMarkupControlTag tag = TagOf(text, span);
    if (!passedNamed) {
      passedNamed = tag.ID == id;
      continue;
    }
    if (tag.Type != u"BUTTON" && tag.Type != u"CHECK" && tag.Type != u"RADIO") return tag.ID;
  }
  return {};
}

bool GetMarkupControlValue(const String& text, const String& id, String& value) {
  TControlSpan span{};
  TMarkupControlTag tag;
  if (!FindControl(text, id, span, tag)) return false;
  // Reached only when the control exists; for an unknown id the caller's value stays untouched,
  // whereas GetMarkupControlProp empties its output.
  value = tag.Value;
  return true;
}

void GetMarkupControlProp(const String& text, const String& id, String& prop) {
  TControlSpan span{};
  TMarkupControlTag tag;
  prop = FindControl(text, id, span, tag) ? tag.Prop : String();
}

int32_t GetMarkupControlMaxLength(const String& text, const String& id) {
  TControlSpan span{};
  TMarkupControlTag tag;
  // A control without MAXLEN gives 0 as well, because LeadingInteger reads an empty text as 0.
  return FindControl(text, id, span, tag) ? LeadingInteger(tag.MaxLen) : 0;
}

bool SetMarkupControlValue(String& text, const String& id, const String& value) {
  TControlSpan span{};
  TMarkupControlTag tag;
  if (!FindControl(text, id, span, tag)) return false;
  String rewritten = u"CONTROL" + Attribute(u"ID", tag.ID) + Attribute(u"VALUE", EncodeMarkupEntities(value)) +
                     Attribute(u"WIDTH", tag.Width) + Attribute(u"TYPE", tag.Type);
  if (tag.HasHeight) rewritten += Attribute(u"HEIGHT", tag.Height);
  // Parsing decoded PROP, so it has to be encoded again; a bare quote or ">" in it would cut the
  // new tag short.
  if (tag.HasProp) rewritten += Attribute(u"PROP", EncodeMarkupEntities(tag.Prop));
  if (tag.HasMaxLen) rewritten += Attribute(u"MAXLEN", tag.MaxLen);
  // Start + 1 keeps the old "<", while the replaced range includes the old ">", hence the new one
  // at the end.
  text.replace(span.Start + 1, span.End - span.Start - 1, rewritten + u">");
  return true;
}

String ResetMarkupRadioButtons(const String& text) {
  std::vector<String> radios;
  for (const TControlSpan& span : ControlSpans(text)) {
    TMarkupControlTag tag = TagOf(text, span);
    if (tag.Type == u"RADIO") radios.push_back(tag.ID);
  }
  String result = text;
  // The IDs were collected beforehand because each rewrite can shift the tags behind it. Every
  // call therefore searches result afresh.
  for (const String& id : radios) SetMarkupControlValue(result, id, u"FALSE");
  return result;
}

String PasswordMask(const String& text) { return StringOfChar(u'*', int(text.size())); }
