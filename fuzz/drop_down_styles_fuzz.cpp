// fuzz-deps: vlm_controls vlm_rendering vlm_platform
// The two style ordinals a drop-down stores in its form data, read from
// arbitrary value bytes: the first byte says where the selection style's value
// ends and the preset's begins. Reading either succeeds or ends in a
// streaming error; a value read always lies in its enumeration, and an
// integer outside it reads as the default.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/reader.h"

namespace {

std::string ShortName(const std::string& text) { return std::string(1, char(text.size())) + text; }

// The integer a whole value holds, when it is one of the integer forms.
std::optional<int64_t> IntegerValue(const std::string& value) {
  auto bytes = [&](size_t count) {
    int64_t v = 0;
    for (size_t i = 0; i < count; ++i) v |= int64_t(uint8_t(value[1 + i])) << (8 * i);
    const int64_t sign = int64_t(1) << (8 * count - 1);
    return (v ^ sign) - sign;
  };
  if (value.size() == 2 && value[0] == 2) return bytes(1);
  if (value.size() == 3 && value[0] == 3) return bytes(2);
  if (value.size() == 5 && value[0] == 4) return bytes(4);
  return std::nullopt;
}

// Reads one entry into the drop-down; false when the data was refused.
bool ReadEntry(TDazCustomDropDown& dropDown, const std::string& name, const std::string& value) {
  const std::string bytes = ShortName(name) + value;
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  stream.SetPosition(0);
  TReader reader(stream);
  try {
    reader.ReadProperty(&dropDown);
  } catch (const Exception&) {
    return false;
  }
  return stream.Position() == stream.Size();
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 64) return 0;
  TTestDriver driver;
  TDazCustomDropDown dropDown(nullptr);
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t split = data[0] % (rest.size() + 1);
  const std::string selectionValue = rest.substr(0, split), styleValue = rest.substr(split);

  dropDown.SetSelectionColorStyle(scCustom);
  if (ReadEntry(dropDown, "SelectionColorStyle", selectionValue)) {
    if (const auto v = IntegerValue(selectionValue))
      Check(dropDown.SelectionColorStyle() == (*v >= 0 && *v <= scWindows7 ? *v : int64_t{scOffice2007}));
  }
  Check(dropDown.SelectionColorStyle() >= scCustom && dropDown.SelectionColorStyle() <= scWindows7);

  dropDown.SetComponentStyle(tsCustom);
  if (ReadEntry(dropDown, "ZUVStyle", styleValue)) {
    if (const auto v = IntegerValue(styleValue))
      Check(dropDown.GetComponentStyle() == (*v >= 0 && *v <= tsOffice2010Black ? *v : int64_t{tsOffice2007Luna}));
  }
  Check(dropDown.GetComponentStyle() >= tsOffice2003Blue && dropDown.GetComponentStyle() <= tsOffice2010Black);
  return 0;
}
