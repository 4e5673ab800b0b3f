/*
 * Points the memory stream base at an embedded resource's registered bytes and refuses writes.
 */
#include "platform/rtl/resource_stream.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/resources.h"

TResourceStream::TResourceStream(const String& name) {
  // An empty resource and a missing one both give an empty span, so existence is asked first.
  if (!ResourceExists(name)) throw EResNotFound(Messages::SResNotFound, {name});
  const auto data = FindResourceData(name);
  SetPointer(data.data(), static_cast<int64_t>(data.size()));
}

int64_t TResourceStream::Write(const void*, int64_t) { throw EStreamError(Messages::SCantWriteResourceStream); }
