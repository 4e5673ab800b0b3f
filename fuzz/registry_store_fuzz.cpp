// fuzz-deps: vlm_platform
// The registry substitute's file: the input is the file, every key below the
// root keys is walked and each value read; then values of every type, named
// and holding text from the input, are written to the first key found and
// must read back unchanged.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/scratch_file.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/registry_store.h"

namespace {

void Walk(RegistryStore& store, const String& key, int depth, std::vector<String>& found) {
  if (found.size() < 256) found.push_back(key);
  TRegValue value;
  for (const String& name : store.ValueNames(key)) store.GetValue(key, name, value);
  if (depth == 4) return;
  int32_t visited = 0;
  for (const String& sub : store.SubKeyNames(key)) {
    if (++visited > 32) break;
    Walk(store, key + u"\\" + sub, depth + 1, found);
  }
}

bool SameValue(const TRegValue& a, const TRegValue& b) {
  if (a.Type != b.Type) return false;
  switch (a.Type) {
    case rdInteger: return a.Integer == b.Integer;
    case rdBinary: return a.Binary == b.Binary;
    default: return a.Text == b.Text;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  // Two names in turn: the store reads a file again when its name changes.
  static bool second = false;
  second = !second;
  const auto path = ScratchFile(second ? "registry-b.ini" : "registry-a.ini");
  WriteScratchFile(path, data, size);
  RegistryStore& store = RegistryStore::Instance();
  store.SetFileName(Utf8ToString(path.string()));
  try {
    std::vector<String> keys;
    for (const char16_t* root : {u"HKEY_CURRENT_USER", u"HKEY_LOCAL_MACHINE", u"HKEY_CLASSES_ROOT"})
      Walk(store, root, 0, keys);
    store.Snapshot(u"HKEY_CURRENT_USER", true, REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET);
    if (keys.size() < 2) return 0;
    const String key = keys[1];
    String text;
    for (size_t i = 0; i < size && i < 64; ++i) text.push_back(char16_t(data[i] | (i % 7 == 3 ? 0x2000 : 0)));
    TRegValue written[4];
    written[0].Type = rdString, written[0].Text = text;
    written[1].Type = rdExpandString, written[1].Text = text + u"%PATH%";
    written[2].Type = rdInteger, written[2].Integer = int32_t(uint32_t(size ? data[0] : 0) << 24 | uint32_t(size));
    written[3].Type = rdBinary, written[3].Binary.assign(data, data + std::min<size_t>(size, 64));
    for (const TRegValue& value : written) {
      const String name = text.substr(0, value.Type * 3);
      if (!store.SetValue(key, name, value)) continue;
      TRegValue back;
      if (!store.GetValue(key, name, back) || !SameValue(back, value)) std::abort();
    }
  } catch (const Exception&) {
  }
  return 0;
}
