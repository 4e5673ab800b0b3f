/*
 * Builds and reads the blocks that carry file lists. CreateDropFilesBlock gathers header and names
 * in a byte vector and copies it to global memory in one step. The readers work on a pointer and a
 * size and check both while walking the names, and DragQueryFile answers from the list they
 * return.
 */
#include "platform/ui/dragdrop/drop_files.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/dragdrop/data_object.h"

HGLOBAL CreateDropFilesBlock(const std::vector<String>& files, bool wide) {
  std::vector<uint8_t> bytes(sizeof(DROPFILES));
  DROPFILES header;
  header.pFiles = sizeof(DROPFILES);
  header.fWide = wide ? TRUE : FALSE;
  std::memcpy(bytes.data(), &header, sizeof header);
  auto append = [&](const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size);
  };
  for (const String& file : files) {
    if (file.empty()) continue;  // an empty name would end the list early
    if (wide) {
      append(file.c_str(), (file.size() + 1) * sizeof(char16_t));
    } else {
      AnsiString ansi = StringToAnsi(file);
      append(ansi.c_str(), ansi.size() + 1);
    }
  }
  // A wide list with the one name "ab" takes 20 bytes of header, 6 for the name and 2 for this
  // closing zero, 28 in all.
  if (wide) append(u"", sizeof(char16_t));
  else append("", 1);
  return GlobalBlockOf(bytes.data(), bytes.size());
}

std::vector<String> DropFileNames(const void* block, size_t size) {
  std::vector<String> names;
  if (!block || size < sizeof(DROPFILES)) return names;
  DROPFILES header;
  std::memcpy(&header, block, sizeof header);
  const auto* bytes = static_cast<const uint8_t*>(block);
  size_t pos = header.pFiles;
  if (pos > size) return names;
  if (header.fWide) {
    while (pos + sizeof(char16_t) <= size) {
      String name;
      bool terminated = false;
      for (; pos + sizeof(char16_t) <= size; pos += sizeof(char16_t)) {
        char16_t c;
        // Copied out byte by byte because the header's offset may be odd, which a direct char16_t
        // read does not allow.
        std::memcpy(&c, bytes + pos, sizeof c);
        if (c == 0) {
          terminated = true;
          pos += sizeof(char16_t);
          break;
        }
        name.push_back(c);
      }
      // A name cut off by the block's end is dropped, and an empty one marks the end of the list.
      if (!terminated || name.empty()) break;
      names.push_back(std::move(name));
    }
  } else {
    while (pos < size) {
      const uint8_t* start = bytes + pos;
      const uint8_t* end = std::find(start, bytes + size, 0);
      if (end == bytes + size || end == start) break;
      names.push_back(AnsiToString(AnsiString(reinterpret_cast<const char*>(start), size_t(end - start))));
      pos += size_t(end - start) + 1;
    }
  }
  return names;
}

std::vector<String> DropFileNames(HGLOBAL block) {
  std::vector<uint8_t> bytes = GlobalBytes(block);
  return DropFileNames(bytes.data(), bytes.size());
}

UINT DragQueryFile(HDROP drop, UINT index, String* name) {
  // Each call parses the whole block again, so a caller that needs every name does better with
  // DropFileNames.
  std::vector<String> names = DropFileNames(drop);
  if (index == 0xFFFFFFFFu) return static_cast<UINT>(names.size());
  if (index >= names.size()) return 0;
  if (name) *name = names[index];
  return static_cast<UINT>(names[index].size());
}
