#pragma once
// Resources embedded in the program. cmake's vlm_embed_resources() turns a
// file into a source whose static `ResourceRegistration` adds its bytes under a
// name at start-up; the runtime finds them by name, ignoring ASCII case.
#include <cstddef>
#include <span>

#include "platform/rtl/strings.h"

struct ResourceRegistration {
  // Registers size bytes at data (kept, not copied) under name. A name that is
  // already registered keeps its first data.
  ResourceRegistration(const char16_t* name, const unsigned char* data, size_t size);
};

// The bytes registered under name; an empty span when there is none.
std::span<const unsigned char> FindResourceData(const String& name);
// True when a resource of that name exists (even an empty one).
bool ResourceExists(const String& name);
