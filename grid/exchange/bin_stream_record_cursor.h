#pragma once
// Reads the values of a record of the binary cell stream in the form the
// stream's writer gives them, straight from the block of a memory stream.
// Every step fails, leaving the rest unread, on anything else, so that the
// caller can leave the record to the component reader from its start.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/extended.h"
#include "platform/rtl/streaming/name_bytes.h"
#include "platform/rtl/streaming/value_bytes.h"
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

  // A float in the 80-bit extended form.
  std::optional<long double> Extended() {
    TExtended80 bytes;
    if (Remaining() < 1 + bytes.size() || *FPos != vaExtended) return std::nullopt;
    std::memcpy(bytes.data(), FPos + 1, bytes.size());
    FPos += 1 + bytes.size();
    return DecodeExtended(bytes);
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

// A record's fixed bytes (signature, class name, empty component name) and
// the short strings of its entries' names, made once.
template <size_t EntryCount>
struct TRecordNames {
  static constexpr size_t Count = EntryCount;

  TRecordNames(const char16_t* recordClass, const char16_t* const (&entryNames)[Count])
      : Head("TPF0" + ShortStringBytes(recordClass) + ShortStringBytes(String())) {
    for (size_t i = 0; i < Count; ++i) EntryNames[i] = ShortStringBytes(entryNames[i]);
  }

  std::string Head;
  std::array<std::string, Count> EntryNames;
};

// For each entry of a record of Form, the place in its table where the name
// of its value was found (TNameBytes::ValueOf).
template <class Form>
using TNamePlaces = std::array<size_t, Form::Count>;

// Takes the entries of a record of the writer's form, each its name and its
// value. Form is the record's TRecordNames, entries indexed in their order.
// With places, the names of values are compared first where the record
// before found its own, and the places are left where this one's were found.
template <class Form>
class TEntryCursor {
 public:
  TEntryCursor(TRecordCursor& cursor, const Form& form, TNamePlaces<Form>* places = nullptr)
      : FCursor(cursor), FForm(form), FPlaces(places) {}

  bool Head() { return FCursor.Take(FForm.Head); }
  bool Present(size_t entry) { return FCursor.Take(FForm.EntryNames[entry]); }
  bool Boolean(size_t entry, bool& value) { return Present(entry) && Assign(FCursor.Boolean(), value); }
  bool Integer(size_t entry, int32_t& value) { return Present(entry) && Assign(FCursor.Integer(), value); }
  bool Enumeration(size_t entry, const TNameBytes& names, int32_t& value) {
    if (!Present(entry)) return false;
    const std::optional<std::string_view> name = FCursor.Ident();
    return name && Assign(ValueOf(entry, names, *name), value);
  }
  // Absent, or an extended float.
  bool OptionalFloat(size_t entry, std::optional<long double>& value) {
    if (!Present(entry)) return true;
    value = FCursor.Extended();
    return value.has_value();
  }
  // Absent, or a text.
  bool OptionalText(size_t entry, std::optional<String>& value) {
    if (!Present(entry)) return true;
    value = FCursor.Text();
    return value.has_value();
  }
  // The property list's end and the (empty) child list's end.
  bool End() { return FCursor.Take(std::string_view("\0\0", 2)); }

 protected:
  std::optional<int32_t> ValueOf(size_t entry, const TNameBytes& names, std::string_view name) {
    return FPlaces ? names.ValueOf(name, (*FPlaces)[entry]) : names.ValueOf(name);
  }

  template <class T, class U>
  static bool Assign(const std::optional<T>& read, U& value) {
    if (read) value = static_cast<U>(*read);
    return read.has_value();
  }

  TRecordCursor& FCursor;
  const Form& FForm;
  TNamePlaces<Form>* FPlaces;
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
