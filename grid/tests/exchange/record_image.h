#pragma once
// Record images of the binary cell stream built by hand, for tests that
// compare them with what the writers make or hand them to the readers.
#include <cstdint>
#include <string>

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
