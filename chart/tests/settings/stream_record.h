/*
 * Sends one settings object through a component's form stream and back. TSettingsRecord holds the
 * object by value, hands its constructor arguments on and publishes it as Settings, which is why
 * tests search for paths such as Settings.Color. StreamBytes gives the bytes that ReadStreamBytes
 * loads into another component.
 */
#pragma once
// A component that publishes one settings object, for streaming tests.
#include <string>

#include "platform/rtl/component.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/property_table.h"

template <class T>
class TSettingsRecord : public TComponent {
 public:
  template <class... Args>
  explicit TSettingsRecord(Args&&... args) : TComponent(nullptr), Settings(std::forward<Args>(args)...) {}
  T* Get() { return &Settings; }
  // The value is copied into the record's own object; the pointer is not kept.
  void Set(T* value) { Settings.Assign(value); }
  const TPropertyTable& PublishedProperties() const override {
    using P = TPropertyOf<TSettingsRecord>;
    // Built once for each T, on the first call, and chained to the table of TComponent.
    static const TPropertyTable table(TComponent::PublishedProperties(),
                                      {P::Object(u"Settings", &TSettingsRecord::Get, &TSettingsRecord::Set)});
    return table;
  }
  T Settings;
};

// The component's form stream as bytes.
inline std::string StreamBytes(TComponent* component) {
  TMemoryStream stream;
  stream.WriteComponent(component);
  // The length is passed along because binary stream data may contain zero bytes.
  return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

// Reads bytes written by StreamBytes into component.
inline void ReadStreamBytes(const std::string& bytes, TComponent* component) {
  TMemoryStream stream;
  stream.Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  // Writing leaves the position at the end, so without this step there would be nothing to read.
  stream.Seek(0, soBeginning);
  stream.ReadComponent(component);
}
