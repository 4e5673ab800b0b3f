// fuzz-deps: vlm_rendering vlm_platform
// The mark-up string operations on imported cell texts (UTF-8 input; the first
// line is the cell text, the rest a new control value): entities decode to
// what was encoded, visible positions point at the visible characters, the
// first editable in-text control takes the new value and gives it back, and
// highlights come off as they went on. Everything but the highlighting runs in
// time linear in the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rendering/markup/markup_colors.h"
#include "rendering/markup/markup_controls.h"
#include "rendering/markup/markup_entities.h"
#include "rendering/markup/markup_strings.h"
#include "rendering/markup/markup_text.h"

namespace {

void CheckEntities(const String& text) {
  if (DecodeMarkupEntities(EncodeMarkupEntities(text)) != text) std::abort();
  if (DecodeMarkupEntities(text).size() > text.size()) std::abort();
}

void CheckVisibleText(const String& text) {
  const String visible = MarkupVisibleText(text);
  MarkupToPlainText(text);
  // Past a "<" that no ">" follows, the position walk and the visible text differ.
  const size_t lastOpen = text.rfind(u'<');
  if (lastOpen != String::npos && text.find(u'>', lastOpen) == String::npos) return;
  const auto count = int32_t(visible.size());
  for (int32_t n : {1, count / 2, count}) {
    if (n < 1) continue;
    const int32_t at = VisibleToTextPos(text, n);
    if (at < 1 || text[size_t(at - 1)] != visible[size_t(n - 1)]) std::abort();
  }
  if (VisibleToTextPos(text, count + 1) != int32_t(text.size() + 1) || VisibleToTextPos(text, count + 2) != 0)
    std::abort();
}

void CheckControls(const String& text, const String& value) {
  const String id = NextEditableControlID(text, u"");
  if (ContainsMarkupControl(text)) ResetMarkupRadioButtons(text);
  if (id.empty()) return;
  String rewritten = text, read;
  if (!SetMarkupControlValue(rewritten, id, value) || !GetMarkupControlValue(rewritten, id, read) || read != value)
    std::abort();
  GetMarkupControlMaxLength(rewritten, id);
  String prop;
  GetMarkupControlProp(rewritten, id, prop);
}

void CheckHighlights(const String& text, const String& search) {
  // The wrapping inserts tags match by match: kept to short texts.
  if (text.size() > 512 || search.size() > 8) return;
  const String wrapped = WrapMatchesInTag(text, search, u"HI", false);
  if (text.find_first_of(u"<>") == String::npos && text.find(u"&lt;") == String::npos &&
      text.find(u"&gt;") == String::npos && RemoveTagPairs(wrapped, u"HI") != text)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const String input = Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  const size_t lineEnd = input.find(u'\n');
  const String text = input.substr(0, lineEnd);
  const String value = lineEnd == String::npos ? String() : input.substr(lineEnd + 1);
  CheckEntities(input);
  CheckVisibleText(text);
  CheckControls(text, value);
  CheckHighlights(text, value);
  LeadingInteger(text);
  UnwrapHashTags(text);
  MarkupColorByName(text);
  MarkupHexColor(text);
  return 0;
}
