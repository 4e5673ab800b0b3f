#pragma once
// Record images of the binary cell stream built by hand, for tests that
// compare them with what the writers make or hand them to the readers.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Builds a record image of the binary cell stream entry by entry.
class RecordImage {
 public:
  RecordImage& Raw(const std::string& bytes) {
    FBytes += bytes;
    return *this;
  }
  RecordImage& Byte(uint8_t value) {
    FBytes += static_cast<char>(value);
    return *this;
  }
  RecordImage& Short(const std::string& text) { return Byte(static_cast<uint8_t>(text.size())).Raw(text); }
  RecordImage& Begin(const std::string& className) { return Raw("TPF0").Short(className).Byte(0); }
  RecordImage& End() { return Byte(0).Byte(0); }
  RecordImage& Int32(int32_t value) {
    for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    return *this;
  }
  // A property entry with an integer value in its smallest form.
  RecordImage& Int(const std::string& name, int32_t value) {
    Short(name);
    if (value >= -128 && value <= 127) return Byte(2).Byte(static_cast<uint8_t>(value));
    if (value >= -32768 && value <= 32767)
      return Byte(3).Byte(static_cast<uint8_t>(value)).Byte(static_cast<uint8_t>(value >> 8));
    return Byte(4).Int32(value);
  }
  RecordImage& Bool(const std::string& name, bool value) { return Short(name).Byte(value ? 9 : 8); }
  RecordImage& Ident(const std::string& name, const std::string& ident) { return Short(name).Byte(7).Short(ident); }
  RecordImage& Text(const std::string& name, const std::string& ascii) { return Short(name).Byte(6).Short(ascii); }
  const std::string& Bytes() const { return FBytes; }

 private:
  std::string FBytes;
};

// One entry's bytes as build makes them.
inline std::string EntryBytes(const std::function<void(RecordImage&)>& build) {
  RecordImage image;
  build(image);
  return image.Bytes();
}

// A record of className holding entries, each a piece of bytes, in order.
inline std::string RecordOfEntries(const std::string& className, const std::vector<std::string>& entries) {
  RecordImage image;
  image.Begin(className);
  for (const std::string& entry : entries) image.Raw(entry);
  return image.End().Bytes();
}

// Records of one class made from a writer's entries, each a piece of bytes,
// with some of them replaced, dropped, reordered or added to.
class RecordVariants {
 public:
  RecordVariants(std::string className, std::vector<std::string> entries)
      : FClassName(std::move(className)), FEntries(std::move(entries)) {}

  std::string With(const std::function<void(std::vector<std::string>&)>& change) const {
    std::vector<std::string> entries = FEntries;
    change(entries);
    return RecordOfEntries(FClassName, entries);
  }
  std::string Replaced(size_t index, const std::function<void(RecordImage&)>& build) const {
    return With([&](std::vector<std::string>& e) { e[index] = EntryBytes(build); });
  }

 private:
  std::string FClassName;
  std::vector<std::string> FEntries;
};

// A record's bytes in some form, and whether the one-step reader takes them.
struct RecordForm {
  const char* Name;
  std::string Bytes;
  bool OneStep;
};
