// fuzz-deps: vlm_controls
// The split of a value text into number and unit over arbitrary texts and unit
// lists: the first line is the text, every further line a unit. A split must
// give back the text when joined, name a listed unit, and no longer listed
// unit may end the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "controls/editbutton/text_and_unit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const String input = Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  size_t lineEnd = input.find(u'\n');
  const String text = input.substr(0, lineEnd);
  TStringList units;
  while (lineEnd != String::npos) {
    size_t next = input.find(u'\n', lineEnd + 1);
    units.Add(input.substr(lineEnd + 1, next == String::npos ? String::npos : next - lineEnd - 1));
    lineEnd = next;
  }
  auto split = SplitTextAndUnit(text, units);
  bool anyEnds = false;
  for (int32_t i = 0; i < units.Count(); ++i) {
    String unit = units.Strings(i);
    bool ends = !unit.empty() && unit.size() <= text.size() && text.ends_with(unit);
    anyEnds = anyEnds || ends;
    if (split && ends && unit.size() > split->Unit.size()) std::abort();
  }
  if (anyEnds != split.has_value()) std::abort();
  if (split && (split->Text + split->Unit != text || units.IndexOf(split->Unit) < 0)) std::abort();
  return 0;
}
