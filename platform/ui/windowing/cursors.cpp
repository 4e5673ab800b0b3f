/*
 * Turns cursor ids and resource names into handles and keeps the decoded pictures of resource
 * cursors in one map. Numbers outside the standard range go through the lookup by name, which
 * searches the map before it reads a resource. Entries are not removed, so handles and the
 * pointers from CursorImage stay valid as more cursors load.
 */
#include "platform/ui/windowing/cursors.h"

#include <map>
#include <memory>

#include "platform/rtl/resources.h"
#include "platform/graphics/image_data.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/string_utils.h"

namespace {

bool IsStandardCursor(intptr_t id) { return id >= IDC_ARROW && id <= IDC_HELP; }

struct TLoadedCursor {
  String Name;
  IconImage Image;
};

// Handles of resource cursors start above every standard id.
constexpr intptr_t kFirstResourceCursor = 0x10000;

std::map<intptr_t, TLoadedCursor>& LoadedCursors() {
  static std::map<intptr_t, TLoadedCursor> cursors;
  return cursors;
}

}  // namespace

HCURSOR LoadCursor(HANDLE instance, intptr_t id) {
  if (IsStandardCursor(id)) return id;
  // Id 101 is looked up as "#101".
  return LoadCursor(instance, u"#" + IntToStr(static_cast<int32_t>(id)));
}

HCURSOR LoadCursor(HANDLE, const String& name) {
  auto& cursors = LoadedCursors();
  for (const auto& [handle, cursor] : cursors)
    if (SameText(cursor.Name, name)) return handle;
  std::span<const unsigned char> bytes = FindResourceData(name);
  if (bytes.empty()) return 0;
  try {
    IconFile file = ReadIcon(bytes);
    if (!file.Cursor) return 0;
    // With nothing erased, the map's size gives an unused number: 0x10000 first, then 0x10001.
    intptr_t handle = kFirstResourceCursor + static_cast<intptr_t>(cursors.size());
    cursors[handle] = {name, std::move(file.Images[BestIconImage(file, 32)])};
    return handle;
  } catch (const EInvalidGraphic&) {
    return 0;
  }
}

BOOL DestroyCursor(HCURSOR cursor) { return IsStandardCursor(cursor) || LoadedCursors().count(cursor) ? TRUE : FALSE; }

const IconImage* CursorImage(HCURSOR cursor) {
  auto& cursors = LoadedCursors();
  auto found = cursors.find(cursor);
  return found == cursors.end() ? nullptr : &found->second.Image;
}
