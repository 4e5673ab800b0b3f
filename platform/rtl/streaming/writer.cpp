/*
 * Turns a component tree into a stream of records by walking published properties, defined
 * properties and children. WriteComponent hands over to the component's WriteState, and WriteData
 * writes the record and calls WriteComponent again for the children. Most values and entry names
 * are gathered in FBytes and sent by WriteBuffered, so FBytes has to be empty between values.
 * FPropPath carries the prefix for entry names and is swapped for the duration of a nested object.
 */
#include "platform/rtl/streaming/writer.h"

#include <optional>
#include <string_view>

#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/streaming/extended.h"
#include "platform/rtl/streaming/name_lookup.h"
#include "platform/rtl/streaming/value_bytes.h"

namespace {
// Appends a short string (a length byte, then the characters) of ASCII
// bytes and ASCII characters: nearly every name, identifier and text of a
// component image. False, with nothing appended, when tail holds a
// character above 127 or the whole is longer than a short string holds.
bool AppendAsciiShortString(std::string& out, std::string_view head, std::u16string_view tail) {
  const size_t length = head.size() + tail.size();
  if (length > 255) return false;
  // Remembers where this string begins, so a failure can be undone without touching what the
  // buffer already held.
  const size_t start = out.size();
  out.reserve(start + 1 + length);
  out.push_back(static_cast<char>(length));
  out.append(head);
  for (const char16_t c : tail) {
    if (c >= 0x80) {
      // Takes back the length byte and the characters added so far; the caller then encodes the
      // whole text another way from the same place.
      out.resize(start);
      return false;
    }
    out.push_back(static_cast<char>(c));
  }
  return true;
}

// A short string: a length byte and at most 255 bytes of UTF-8.
void AppendShortStr(std::string& out, std::u16string_view text) {
  if (!AppendAsciiShortString(out, {}, text)) AppendShortString(out, String(text));
}

// The characters of an ASCII text as bytes; nothing when it holds others.
std::optional<std::string> AsciiBytesOf(const String& text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (const char16_t c : text) {
    if (c >= 0x80) return std::nullopt;
    bytes.push_back(static_cast<char>(c));
  }
  return bytes;
}

void AppendIdent(std::string& out, std::u16string_view ident) {
  out.push_back(static_cast<char>(vaIdent));
  AppendShortStr(out, ident);
}

void AppendText(std::string& out, const String& value) {
  // The code byte has to go as well when the short form fails, because AppendStringValue writes a
  // code of its own. An ASCII text of 300 characters ends up as vaLString with a four-byte length.
  const size_t start = out.size();
  out.push_back(static_cast<char>(vaString));
  if (AppendAsciiShortString(out, {}, value)) return;
  out.resize(start);
  AppendStringValue(out, value);
}

void AppendSet(std::string& out, uint64_t mask, TEnumNames names) {
  out.push_back(static_cast<char>(vaSet));
  // Mask 5 with the names a, b, c writes a and c. Bits without a name are passed over, and the
  // limit of 64 keeps the shift within the width of the mask.
  for (size_t i = 0; i < names.size() && i < 64; ++i)
    if ((mask >> i) & 1) AppendShortStr(out, names[i]);
  out.push_back(0);  // the empty name that ends the set
}

void AppendFloat(std::string& out, long double value) {
  out.push_back(static_cast<char>(vaExtended));
  const TExtended80 bytes = EncodeExtended(value);
  out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void AppendBoolean(std::string& out, bool value) { out.push_back(static_cast<char>(value ? vaTrue : vaFalse)); }

// Restores the property path when an owned object's entries are written.
class TPathScope {
 public:
  // FSaved must be a copy, made before the new path is set, since PropPath() refers to the very
  // string that SetPropPath overwrites. The destructor puts the path back when writing throws,
  // too.
  TPathScope(TWriter& writer, const String& inner) : FWriter(writer), FSaved(writer.PropPath()) {
    FWriter.SetPropPath(inner);
  }
  ~TPathScope() { FWriter.SetPropPath(FSaved); }

 private:
  TWriter& FWriter;
  String FSaved;
};
}  // namespace

void TWriter::WriteRootComponent(TComponent* root) {
  SetRoot(root);
  // References to components owned by this root are written without an owner's name; see
  // ComponentReferenceName.
  FLookupRoot = root;
  WriteSignature();
  WriteComponent(root);
}

void TWriter::WriteSignature() { WriteBytes("TPF0", 4); }

void TWriter::WriteComponent(TComponent* component) {
  // A component written without WriteRootComponent becomes its own root. For its children both
  // roots are set by then and stay as they are.
  if (FRoot == nullptr) SetRoot(component);
  if (FLookupRoot == nullptr) FLookupRoot = FRoot;
  component->FComponentState.Include(csWriting);
  // Clears the flag even when WriteState throws.
  const TScopeExit written([component] { component->FComponentState.Exclude(csWriting); });
  component->WriteState(*this);
}

void TWriter::WriteData(TComponent* instance) {
  WriteStr(instance->ClassName());
  WriteStr(instance->Name());
  {
    // Entry names are relative to the component, whatever path is in force at the call.
    TPathScope scope(*this, String());
    WriteProperties(instance);
  }
  WriteListEnd();
  instance->GetChildren([this](TComponent* child) { WriteComponent(child); }, FRoot);
  // The property list and the child list have separate end marks, so a component without either
  // still ends in two zero bytes.
  WriteListEnd();
}

void TWriter::WriteProperties(TPersistent* instance) {
  for (const TPropInfo& info : instance->PublishedProperties().Properties())
    if (info.HasSetter() && info.IsStored(*instance)) WriteProperty(instance, info);
  // Passing the writer as the filer lets the object call back DefineProperty and
  // DefineBinaryProperty, whose entry names get the same path prefix.
  instance->DefineProperties(*this);
}

void TWriter::WriteProperty(TPersistent* instance, const TPropInfo& info) {
  switch (info.Kind) {
    case tkInteger:
    case tkEnumeration:
    case tkBoolean:
    case tkSet: {
      const int64_t value = info.GetOrd(*instance);
      // Decided before the name is appended; a name left in FBytes without its value would spoil
      // the next entry.
      if (info.UnwrittenValue(*instance) == value) return;
      AppendEntryName(info.Name);
      if (info.Kind == tkBoolean) {
        AppendBoolean(FBytes, value != 0);
      } else if (info.Kind == tkSet) {
        AppendSet(FBytes, static_cast<uint64_t>(value), info.Names);
      } else if (info.Kind == tkEnumeration && value >= 0 && static_cast<uint64_t>(value) < info.Names.size()) {
        AppendIdent(FBytes, info.Names[static_cast<size_t>(value)]);
      } else if (const char16_t* ident = info.Kind == tkInteger ? FindValueIdent(value, info.Idents) : nullptr) {
        AppendIdent(FBytes, ident);
      } else {
        // Reached by an enumeration value outside its names and by an integer that has no
        // identifier.
        AppendIntegerValue(FBytes, value);
      }
      WriteBuffered();
      return;
    }
    case tkFloat: {
      // Zero is a float's implicit default; a property with a stored rule of
      // its own has another default, and what the rule stores is written.
      const long double value = info.GetFloat(*instance);
      if (value == 0 && !info.Stored) return;
      AppendEntryName(info.Name);
      AppendFloat(FBytes, value);
      WriteBuffered();
      return;
    }
    case tkString: {
      // An empty text is a text's implicit default; a property with a stored
      // rule of its own has another default, and what the rule stores is written.
      const String value = info.GetStr(*instance);
      if (value.empty() && !info.Stored) return;
      AppendEntryName(info.Name);
      AppendText(FBytes, value);
      WriteBuffered();
      return;
    }
    case tkClass:
      if (TPersistent* value = info.GetObject(*instance)) WriteObjectProperty(info, value);
      return;
    case tkComponent: {
      auto* component = dynamic_cast<TComponent*>(info.GetObject(*instance));
      // A nil reference and a component without a name both give an empty text, and then no entry
      // is written.
      const String name = component ? ComponentReferenceName(component) : String();
      if (name.empty()) return;
      AppendEntryName(info.Name);
      AppendIdent(FBytes, name);
      WriteBuffered();
      return;
    }
  }
}

void TWriter::WriteObjectProperty(const TPropInfo& info, TPersistent* value) {
  // A collection is one value under its own name. Another object gets no entry for itself: its
  // properties are written with a longer path, so Size inside Font becomes "Font.Size", and deeper
  // objects extend the path further.
  if (auto* collection = dynamic_cast<TCollection*>(value)) {
    WritePropName(info.Name);
    WriteCollection(collection);
    return;
  }
  TPathScope scope(*this, FPropPath + info.Name + u".");
  WriteProperties(value);
}

void TWriter::WriteCollection(TCollection* collection) {
  // Items are lists of entries, closed by 0, and one more 0 closes the collection; an empty
  // collection is therefore the two bytes 0E 00. The path is cleared for an item because its entry
  // names start afresh.
  WriteValue(vaCollection);
  for (int32_t i = 0; i < collection->Count(); ++i) {
    WriteListBegin();
    {
      TPathScope scope(*this, String());
      WriteProperties(collection->Items(i));
    }
    WriteListEnd();
  }
  WriteListEnd();
}

String TWriter::ComponentReferenceName(TComponent* component) const {
  if (component->Name().empty()) return String();
  TComponent* owner = component->Owner();
  // A component of another owner needs that owner's name in front: while MainForm is written,
  // Table1 owned by Data1 becomes "Data1.Table1". Without a named owner the plain name has to do.
  if (component == FLookupRoot || owner == FLookupRoot || owner == nullptr || owner->Name().empty())
    return component->Name();
  return owner->Name() + u"." + component->Name();
}

void TWriter::DefineProperty(const String& name, const TReaderProc&, const TWriterProc& writeData, bool hasData) {
  // Tested before the name goes out, since an entry is a name followed by a value. The callback
  // has to write that value.
  if (!hasData || !writeData) return;
  WritePropName(name);
  writeData(*this);
}

void TWriter::DefineBinaryProperty(const String& name, const TStreamProc&, const TStreamProc& writeData, bool hasData) {
  if (!hasData || !writeData) return;
  WritePropName(name);
  WriteBinary(writeData);
}

void TWriter::WriteValue(TValueType value) { WriteBytes(&value, 1); }

void TWriter::WriteInteger(int64_t value) {
  AppendIntegerValue(FBytes, value);
  WriteBuffered();
}

void TWriter::WriteBoolean(bool value) { WriteValue(value ? vaTrue : vaFalse); }

void TWriter::WriteFloat(long double value) {
  AppendFloat(FBytes, value);
  WriteBuffered();
}

void TWriter::WriteString(const String& value) {
  AppendText(FBytes, value);
  WriteBuffered();
}

void TWriter::WriteIdent(std::u16string_view ident) {
  AppendIdent(FBytes, ident);
  WriteBuffered();
}

void TWriter::WriteStr(std::u16string_view value) {
  AppendShortStr(FBytes, value);
  WriteBuffered();
}

void TWriter::WriteSet(uint64_t mask, TEnumNames names) {
  AppendSet(FBytes, mask, names);
  WriteBuffered();
}

void TWriter::WriteBinary(const TStreamProc& writeData) {
  // The byte count stands before the data, so the callback's output is collected in memory first
  // to learn its size.
  TMemoryStream data;
  writeData(data);
  WriteValue(vaBinary);
  WriteInt32(static_cast<int32_t>(data.Size()));
  WriteBytes(data.Memory(), data.Size());
}

void TWriter::WritePropName(std::u16string_view name) {
  AppendEntryName(name);
  WriteBuffered();
}

void TWriter::SetPropPath(const String& path) {
  FPropPath = path;
  // Both forms of the path must change together, as AppendEntryName uses the ASCII one when it
  // exists.
  FAsciiPropPath = AsciiBytesOf(path);
}

void TWriter::AppendEntryName(std::u16string_view name) {
  // The quick way fails when the path or the name is not ASCII, or when they exceed 255 bytes
  // together. It leaves FBytes as it was, and the general form then encodes or shortens the joined
  // name.
  if (FAsciiPropPath && AppendAsciiShortString(FBytes, *FAsciiPropPath, name)) return;
  AppendShortString(FBytes, FPropPath + String(name));
}

int64_t TWriter::Position() { return FStream.Position(); }

void TWriter::WriteBytes(const void* data, int64_t count) { FStream.WriteBuffer(data, count); }

void TWriter::WriteBuffered() {
  // Empties the buffer even if the stream throws; otherwise the leftover bytes would precede the
  // next value.
  const TScopeExit emptied([this] { FBytes.clear(); });
  WriteBytes(FBytes.data(), static_cast<int64_t>(FBytes.size()));
}

void TWriter::WriteInt32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  const uint8_t bytes[] = {uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), uint8_t(bits >> 24)};
  WriteBytes(bytes, 4);
}
