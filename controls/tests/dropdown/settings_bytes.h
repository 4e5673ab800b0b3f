#pragma once
// Every stored published setting of an object as form-data bytes, for
// comparing two objects' settings at once.
#include <string>

#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/writer.h"

inline std::string SettingsOf(TPersistent& instance) {
  TMemoryStream stream;
  TWriter writer(stream);
  writer.WriteProperties(&instance);
  return std::string(reinterpret_cast<const char*>(stream.Memory()), size_t(stream.Size()));
}
