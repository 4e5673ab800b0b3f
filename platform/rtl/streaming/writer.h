#pragma once
// `TWriter`: writes components and values as binary form data.
//
// A component record is: its class name and its name as short strings, one
// entry per stored property (the name as a short string, then a value), 0,
// the records of its children, 0. WriteComponent prefixes the signature
// "TPF0". Values take the smallest form that holds them: integers in 8, 16 or
// 32 bits, texts as short or long ASCII, UTF-8 when that is shorter than the
// UTF-16 form, else UTF-16.
//
// Which published properties are written: integers, enumerations, sets and
// Booleans unless equal to their declared default; floats unless 0; texts
// unless empty; objects as their own properties under "Name."; collections
// item by item, an empty one as an empty list; component references by name
// unless nil; never a property without a setter or whose "stored" rule says no.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/rtl/streaming/filer.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/value_type.h"

class TCollection;

class TWriter : public TFiler {
 public:
  explicit TWriter(TStream& stream) : TFiler(stream) {}

  // "TPF0", then root's record.
  void WriteRootComponent(TComponent* root);
  void WriteSignature();
  // The component's record (class name, name, properties, children).
  void WriteComponent(TComponent* component);
  // The properties and children of instance, each list ended by 0.
  void WriteData(TComponent* instance);
  // The stored published properties of instance, then its defined ones.
  void WriteProperties(TPersistent* instance);
  void WriteCollection(TCollection* collection);

  void DefineProperty(const String& name, const TReaderProc& readData, const TWriterProc& writeData,
                      bool hasData) override;
  void DefineBinaryProperty(const String& name, const TStreamProc& readData, const TStreamProc& writeData,
                            bool hasData) override;

  // Values.
  void WriteValue(TValueType value);
  void WriteInteger(int64_t value);
  void WriteBoolean(bool value);
  void WriteFloat(long double value);
  void WriteString(const String& value);
  void WriteIdent(std::u16string_view ident);
  // A short string: a length byte and at most 255 bytes of UTF-8.
  void WriteStr(std::u16string_view value);
  // The names of a set's members (mask bit i = names[i]), then an empty name.
  void WriteSet(uint64_t mask, TEnumNames names);
  void WriteBinary(const TStreamProc& writeData);
  void WriteListBegin() { WriteValue(vaList); }
  void WriteListEnd() { WriteValue(vaNull); }
  // Writes PropPath() + name as the next entry's name.
  void WritePropName(std::u16string_view name);

  // The prefix of entry names while an owned object's properties are written
  // ("Font." inside a Font property).
  const String& PropPath() const { return FPropPath; }
  void SetPropPath(const String& path);

  // Where the next byte goes.
  int64_t Position();

 private:
  void WriteProperty(TPersistent* instance, const TPropInfo& info);
  void WriteObjectProperty(const TPropInfo& info, TPersistent* value);
  void WriteBytes(const void* data, int64_t count);
  // Writes what FBytes holds and empties it: a value, or an entry's name
  // and value, goes to the stream in one write.
  void WriteBuffered();
  // PropPath() + name as a short string into FBytes.
  void AppendEntryName(std::u16string_view name);
  void WriteInt32(int32_t value);
  String ComponentReferenceName(TComponent* component) const;

  String FPropPath;
  std::optional<std::string> FAsciiPropPath = std::string();  // the path's bytes when it is ASCII
  TComponent* FLookupRoot = nullptr;
  std::string FBytes;
};
