#pragma once
// `TResourceStream`: a read-only stream over an embedded resource.
#include "platform/rtl/memory_stream.h"

class TResourceStream : public TCustomMemoryStream {
 public:
  // Raises EResNotFound when no resource has that name.
  explicit TResourceStream(const String& name);
  // Raises EStreamError: resources cannot be written.
  int64_t Write(const void* buffer, int64_t count) override;
};
