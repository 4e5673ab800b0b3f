#include "platform/rtl/streaming/writer.h"

#include <array>
#include <limits>
#include <string_view>

#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/streaming/extended.h"
#include "platform/rtl/streaming/value_bytes.h"

namespace {
// A short string of ASCII pieces (a length byte, then the characters) built
// on the stack: the names, identifiers and most texts of a component image,
// written without a copy on the heap. Anything else takes the general road.
class TAsciiShortString {
 public:
  // False when a piece holds a character above 127 or the whole is longer
  // than a short string holds.
  bool Set(std::u16string_view head, std::u16string_view tail = {}) {
    const size_t length = head.size() + tail.size();
    if (length > 255) return false;
    char* next = FBytes.data();
    *next++ = static_cast<char>(length);
    for (const std::u16string_view piece : {head, tail})
      for (const char16_t c : piece) {
        if (c >= 0x80) return false;
        *next++ = static_cast<char>(c);
      }
    FSize = length + 1;
    return true;
  }
  const char* Data() const { return FBytes.data(); }
  int64_t Size() const { return static_cast<int64_t>(FSize); }

 private:
  std::array<char, 256> FBytes;
  size_t FSize = 0;
};

// Restores the property path when an owned object's entries are written.
class TPathScope {
 public:
  TPathScope(String& path, String inner) : FPath(path), FSaved(path) { FPath = std::move(inner); }
  ~TPathScope() { FPath = FSaved; }

 private:
  String& FPath;
  String FSaved;
};
}  // namespace

void TWriter::WriteRootComponent(TComponent* root) {
  SetRoot(root);
  FLookupRoot = root;
  WriteSignature();
  WriteComponent(root);
}

void TWriter::WriteSignature() { WriteBytes("TPF0", 4); }

void TWriter::WriteComponent(TComponent* component) {
  if (FRoot == nullptr) SetRoot(component);
  if (FLookupRoot == nullptr) FLookupRoot = FRoot;
  component->FComponentState.Include(csWriting);
  const TScopeExit written([component] { component->FComponentState.Exclude(csWriting); });
  component->WriteState(*this);
}

void TWriter::WriteData(TComponent* instance) {
  WriteStr(instance->ClassName());
  WriteStr(instance->Name());
  {
    TPathScope scope(FPropPath, String());
    WriteProperties(instance);
  }
  WriteListEnd();
  instance->GetChildren([this](TComponent* child) { WriteComponent(child); }, FRoot);
  WriteListEnd();
}

void TWriter::WriteProperties(TPersistent* instance) {
  for (const TPropInfo& info : instance->PublishedProperties().Properties())
    if (info.HasSetter() && info.IsStored(*instance)) WriteProperty(instance, info);
  instance->DefineProperties(*this);
}

void TWriter::WriteProperty(TPersistent* instance, const TPropInfo& info) {
  switch (info.Kind) {
    case tkInteger:
    case tkEnumeration:
    case tkBoolean:
    case tkSet: {
      const int64_t value = info.GetOrd(*instance);
      if (info.Default && *info.Default == value) return;
      WritePropName(info.Name);
      String ident;
      if (info.Kind == tkBoolean) {
        WriteBoolean(value != 0);
      } else if (info.Kind == tkSet) {
        WriteSet(static_cast<uint64_t>(value), info.Names);
      } else if (info.Kind == tkEnumeration && value >= 0 && static_cast<uint64_t>(value) < info.Names.size()) {
        WriteIdent(info.Names[static_cast<size_t>(value)]);
      } else if (info.Kind == tkInteger && value >= std::numeric_limits<int32_t>::min() &&
                 value <= std::numeric_limits<int32_t>::max() &&
                 IntToIdent(static_cast<int32_t>(value), ident, info.Idents)) {
        WriteIdent(ident);
      } else {
        WriteInteger(value);
      }
      return;
    }
    case tkFloat: {
      const long double value = info.GetFloat(*instance);
      if (value == 0) return;
      WritePropName(info.Name);
      WriteFloat(value);
      return;
    }
    case tkString: {
      const String value = info.GetStr(*instance);
      if (value.empty()) return;
      WritePropName(info.Name);
      WriteString(value);
      return;
    }
    case tkClass:
      if (TPersistent* value = info.GetObject(*instance)) WriteObjectProperty(info, value);
      return;
    case tkComponent: {
      auto* component = dynamic_cast<TComponent*>(info.GetObject(*instance));
      const String name = component ? ComponentReferenceName(component) : String();
      if (name.empty()) return;
      WritePropName(info.Name);
      WriteIdent(name);
      return;
    }
  }
}

void TWriter::WriteObjectProperty(const TPropInfo& info, TPersistent* value) {
  if (auto* collection = dynamic_cast<TCollection*>(value)) {
    WritePropName(info.Name);
    WriteCollection(collection);
    return;
  }
  TPathScope scope(FPropPath, FPropPath + info.Name + u".");
  WriteProperties(value);
}

void TWriter::WriteCollection(TCollection* collection) {
  WriteValue(vaCollection);
  for (int32_t i = 0; i < collection->Count(); ++i) {
    WriteListBegin();
    {
      TPathScope scope(FPropPath, String());
      WriteProperties(collection->Items(i));
    }
    WriteListEnd();
  }
  WriteListEnd();
}

String TWriter::ComponentReferenceName(TComponent* component) const {
  if (component->Name().empty()) return String();
  TComponent* owner = component->Owner();
  if (component == FLookupRoot || owner == FLookupRoot || owner == nullptr || owner->Name().empty())
    return component->Name();
  return owner->Name() + u"." + component->Name();
}

void TWriter::DefineProperty(const String& name, const TReaderProc&, const TWriterProc& writeData, bool hasData) {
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
  std::string bytes;
  AppendIntegerValue(bytes, value);
  WriteBytes(bytes.data(), static_cast<int64_t>(bytes.size()));
}

void TWriter::WriteBoolean(bool value) { WriteValue(value ? vaTrue : vaFalse); }

void TWriter::WriteFloat(long double value) {
  WriteValue(vaExtended);
  const TExtended80 bytes = EncodeExtended(value);
  WriteBytes(bytes.data(), static_cast<int64_t>(bytes.size()));
}

void TWriter::WriteString(const String& value) {
  if (TAsciiShortString ascii; ascii.Set(value)) {
    WriteValue(vaString);
    WriteBytes(ascii.Data(), ascii.Size());
    return;
  }
  std::string bytes;
  AppendStringValue(bytes, value);
  WriteBytes(bytes.data(), static_cast<int64_t>(bytes.size()));
}

void TWriter::WriteIdent(const String& ident) {
  WriteValue(vaIdent);
  WriteStr(ident);
}

void TWriter::WriteStr(const String& value) {
  if (TAsciiShortString ascii; ascii.Set(value)) {
    WriteBytes(ascii.Data(), ascii.Size());
    return;
  }
  std::string bytes;
  AppendShortString(bytes, value);
  WriteBytes(bytes.data(), static_cast<int64_t>(bytes.size()));
}

void TWriter::WriteSet(uint64_t mask, TEnumNames names) {
  WriteValue(vaSet);
  for (size_t i = 0; i < names.size() && i < 64; ++i)
    if ((mask >> i) & 1) WriteStr(names[i]);
  WriteStr(String());
}

void TWriter::WriteBinary(const TStreamProc& writeData) {
  TMemoryStream data;
  writeData(data);
  WriteValue(vaBinary);
  WriteInt32(static_cast<int32_t>(data.Size()));
  WriteBytes(data.Memory(), data.Size());
}

void TWriter::WritePropName(const String& name) {
  if (TAsciiShortString ascii; ascii.Set(FPropPath, name)) {
    WriteBytes(ascii.Data(), ascii.Size());
    return;
  }
  WriteStr(FPropPath + name);
}

int64_t TWriter::Position() { return FStream.Position(); }

void TWriter::WriteBytes(const void* data, int64_t count) { FStream.WriteBuffer(data, count); }

void TWriter::WriteInt32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  const uint8_t bytes[] = {uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), uint8_t(bits >> 24)};
  WriteBytes(bytes, 4);
}
