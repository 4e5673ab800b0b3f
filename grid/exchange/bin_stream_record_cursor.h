#pragma once
// Reads the values of a record of the binary cell stream in the form the
// stream's writer gives them, straight from the block of a memory stream.
// Every step fails, leaving the rest unread, on anything else, so that the
// caller can leave the record to the component reader from its start.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <typeinfo>

#include "platform/rtl/memory_stream.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/streaming/value_type.h"

class TRecordCursor {
 public:
  TRecordCursor(const uint8_t* begin, const uint8_t* end) : FPos(begin), FEnd(end) {}

  size_t Consumed(const uint8_t* begin) const { return static_cast<size_t>(FPos - begin); }

  bool Take(std::string_view bytes) {
    if (Remaining() < bytes.size() || std::string_view(reinterpret_cast<const char*>(FPos), bytes.size()) != bytes)
      return false;
    FPos += bytes.size();
    return true;
  }

  // An integer in its 8, 16 or 32-bit form.
  std::optional<int32_t> Integer() {
    if (Remaining() < 1) return std::nullopt;
    const uint8_t type = *FPos;
    const size_t width = type == vaInt8 ? 1 : type == vaInt16 ? 2 : type == vaInt32 ? 4 : 0;
    if (width == 0 || Remaining() < 1 + width) return std::nullopt;
    const uint32_t bits = LittleEndian(FPos + 1, width);
    FPos += 1 + width;
    if (width == 1) return static_cast<int8_t>(bits);
    if (width == 2) return static_cast<int16_t>(bits);
    return static_cast<int32_t>(bits);
  }

  std::optional<bool> Boolean() {
    if (Remaining() < 1 || (*FPos != vaFalse && *FPos != vaTrue)) return std::nullopt;
    return *FPos++ == vaTrue;
  }

  // A short string (its length byte and its bytes), as written for an entry's
  // name or a set's member.
  std::optional<std::string_view> ShortString() {
    if (Remaining() < 1 || Remaining() - 1 < *FPos) return std::nullopt;
    const std::string_view bytes(reinterpret_cast<const char*>(FPos), size_t(1) + *FPos);
    FPos += bytes.size();
    return bytes;
  }

  // An identifier value's name as a short string.
  std::optional<std::string_view> Ident() {
    if (Remaining() < 1 || *FPos != vaIdent) return std::nullopt;
    ++FPos;
    const std::optional<std::string_view> name = ShortString();
    if (!name) --FPos;
    return name;
  }

  // A text in the ASCII, UTF-8 or UTF-16 form; ANSI bytes beyond ASCII
  // depend on the code page and are left to the component reader.
  std::optional<String> Text() {
    if (Remaining() < 1) return std::nullopt;
    const uint8_t type = *FPos;
    size_t header = 0, length = 0, unit = 1;
    if (type == vaString && Remaining() >= 2) {
      header = 2;
      length = FPos[1];
    } else if ((type == vaLString || type == vaUTF8String || type == vaWString) && Remaining() >= 5) {
      header = 5;
      length = LittleEndian(FPos + 1, 4);
      if (type == vaWString) unit = 2;
      // A negative length is damage the component reader reports.
      if (length > INT32_MAX) return std::nullopt;
    } else {
      return std::nullopt;
    }
    if ((Remaining() - header) / unit < length) return std::nullopt;
    const uint8_t* body = FPos + header;
    String text;
    if (type == vaUTF8String) {
      text = Utf8ToString(std::string_view(reinterpret_cast<const char*>(body), length));
    } else if (type == vaWString) {
      text.resize(length);
      for (size_t i = 0; i < length; ++i) text[i] = static_cast<char16_t>(body[2 * i] | (body[2 * i + 1] << 8));
    } else {
      text.resize(length);
      for (size_t i = 0; i < length; ++i) {
        if (body[i] >= 0x80) return std::nullopt;
        text[i] = body[i];
      }
    }
    FPos = body + length * unit;
    return text;
  }

 private:
  size_t Remaining() const { return static_cast<size_t>(FEnd - FPos); }

  static uint32_t LittleEndian(const uint8_t* bytes, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= uint32_t(bytes[i]) << (8 * i);
    return value;
  }

  const uint8_t* FPos;
  const uint8_t* FEnd;
};

// The memory stream behind Stream, nil for a stream of another kind. A
// stream is nearly always a plain memory stream, known without walking the
// class hierarchy for each record.
inline TCustomMemoryStream* MemoryStreamOf(TStream& Stream) {
  if (typeid(Stream) == typeid(TMemoryStream)) return static_cast<TMemoryStream*>(&Stream);
  return dynamic_cast<TCustomMemoryStream*>(&Stream);
}

// Reads a record with read (a function of a cursor over the bytes from the
// stream's position to its end, true when it took the whole record) when the
// stream is a memory stream, and moves the stream past the record. False,
// with the stream where it was, when the stream is of another kind or read
// fails.
template <class Read>
bool ReadRecordInPlace(TStream& Stream, Read read) {
  TCustomMemoryStream* memory = MemoryStreamOf(Stream);
  if (memory == nullptr || memory->Memory() == nullptr) return false;
  const int64_t position = memory->Position();
  const int64_t size = memory->Size();
  if (position < 0 || position >= size) return false;
  const uint8_t* begin = memory->Memory() + position;
  TRecordCursor cursor(begin, memory->Memory() + size);
  if (!read(cursor)) return false;
  memory->Seek(static_cast<int64_t>(cursor.Consumed(begin)), soCurrent);
  return true;
}
