#include "grid/exchange/bin_stream_cell_record.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "grid/exchange/bin_stream_records.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/value_bytes.h"
#include "platform/rtl/streaming/value_type.h"

namespace {

constexpr char16_t kRecordClass[] = u"TGridCellIO";

std::string ShortString(const String& text) {
  std::string bytes;
  AppendShortString(bytes, text);
  return bytes;
}

// The bytes up to the Col entry's value: signature, class name, empty
// component name, the entry's name.
const std::string& RecordHead() {
  static const std::string head = "TPF0" + ShortString(kRecordClass) + ShortString(String()) + ShortString(u"Col");
  return head;
}

const std::string& RowName() {
  static const std::string name = ShortString(u"Row");
  return name;
}

const std::string& CellName() {
  static const std::string name = ShortString(u"Cell");
  return name;
}

const std::string& HasPropName() {
  static const std::string name = ShortString(u"HasProp");
  return name;
}

// Reads values of the canonical record form; every step fails, leaving the
// rest unread, on anything else.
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

// The record at the memory stream's position in the canonical form, or
// false with nothing read.
bool ReadCanonicalRecord(TCustomMemoryStream& Stream, TGridCellIO& Cell) {
  const int64_t position = Stream.Position();
  const int64_t size = Stream.Size();
  if (Stream.Memory() == nullptr || position < 0 || position >= size) return false;
  const uint8_t* begin = Stream.Memory() + position;
  TRecordCursor cursor(begin, Stream.Memory() + size);
  if (!cursor.Take(RecordHead())) return false;
  const std::optional<int32_t> col = cursor.Integer();
  if (!col || !cursor.Take(RowName())) return false;
  const std::optional<int32_t> row = cursor.Integer();
  if (!row) return false;
  std::optional<String> text;
  if (cursor.Take(CellName())) {
    text = cursor.Text();
    if (!text) return false;
  }
  if (!cursor.Take(HasPropName())) return false;
  const std::optional<bool> hasProp = cursor.Boolean();
  // The property list's end and the (empty) child list's end.
  if (!hasProp || !cursor.Take(std::string_view("\0\0", 2))) return false;

  Cell.Col = *col;
  Cell.Row = *row;
  if (text) Cell.Cell = std::move(*text);
  Cell.HasProp = *hasProp;
  Stream.Seek(static_cast<int64_t>(cursor.Consumed(begin)), soCurrent);
  return true;
}

}  // namespace

void TCellRecordWriter::Write(TStream& Stream, TGridCellIO& Cell) {
  if (!Cell.Name().empty()) {
    WriteBinRecord(Stream, &Cell);
    return;
  }
  FBytes = RecordHead();
  AppendIntegerValue(FBytes, Cell.Col);
  FBytes += RowName();
  AppendIntegerValue(FBytes, Cell.Row);
  if (!Cell.Cell.empty()) {
    FBytes += CellName();
    AppendStringValue(FBytes, Cell.Cell);
  }
  FBytes += HasPropName();
  FBytes.push_back(static_cast<char>(Cell.HasProp ? vaTrue : vaFalse));
  FBytes.push_back(static_cast<char>(vaNull));
  FBytes.push_back(static_cast<char>(vaNull));
  Stream.WriteBuffer(FBytes.data(), static_cast<int64_t>(FBytes.size()));
}

void ReadCellRecord(TStream& Stream, TGridCellIO& Cell) {
  auto* memory = dynamic_cast<TCustomMemoryStream*>(&Stream);
  if (memory && ReadCanonicalRecord(*memory, Cell)) return;
  ReadBinRecord(Stream, &Cell);
}
