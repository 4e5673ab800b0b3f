#pragma once
// `TReader`: reads components and values from binary form data (see
// writer.h for the layout).
//
// A property entry names a published property of the object being read,
// "Owner.Prop" names one of an owned object, and any other name goes to the
// object's DefineProperties. An integer property takes any integer form (or
// the name of one of its named values), a text property any text form.
//
// Every component read has csLoading from the start and csReading while its
// own record (properties and children) is read; after the whole tree is read,
// references to components are resolved by name and Loaded runs for each
// component in the order they were read (a parent before its children).
//
// Errors: a missing "TPF0" or an unknown value code raises EReadError
// "Ungültiges Stream-Format", an unknown property "Eigenschaft %s existiert
// nicht", a value of the wrong form "Ungültiger Eigenschaftswert", a stream
// that ends inside a record the stream read error; an unregistered class
// raises EClassNotFound. Lengths are checked against the bytes left before
// anything is allocated, and nesting is limited, so damaged data ends in one
// of these errors.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/streaming/filer.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/value_type.h"

class TCollection;
class TCollectionItem;
class TCustomMemoryStream;

class TReader : public TFiler {
 public:
  explicit TReader(TStream& stream);

  // Reads "TPF0" and a component record into root, or into a new component
  // of the registered class the record names when root is nil (the class
  // name is not checked against root's). Returns the component read. A root
  // whose owner already has a component of the stored name takes that name
  // with "_1", "_2", ... appended.
  TComponent* ReadRootComponent(TComponent* root);
  void ReadSignature();
  // A child record: into component, else into the component of that name
  // owned by Owner(), else into a new component of the registered class.
  TComponent* ReadComponent(TComponent* component);
  // The properties and children of instance, each list up to its 0.
  void ReadData(TComponent* instance);
  // One property entry of instance.
  void ReadProperty(TPersistent* instance);
  // The items of a collection value (after its vaCollection code): replaces
  // the collection's items when the value holds any.
  void ReadCollection(TCollection* collection);
  // The optional flags byte before a component record.
  void ReadPrefix(uint8_t& flags, int32_t& childPos);

  void DefineProperty(const String& name, const TReaderProc& readData, const TWriterProc& writeData,
                      bool hasData) override;
  void DefineBinaryProperty(const String& name, const TStreamProc& readData, const TStreamProc& writeData,
                            bool hasData) override;

  // Values.
  TValueType ReadValue();
  // The code of the next value, left in the stream (unchecked: the byte may
  // as well start a property name).
  TValueType NextValue();
  bool EndOfList() { return NextValue() == vaNull; }
  // Reads a value code; another one raises the wrong-value error.
  void CheckValue(TValueType value);
  void ReadListBegin() { CheckValue(vaList); }
  void ReadListEnd() { CheckValue(vaNull); }
  int32_t ReadInteger();
  // Also takes the 64-bit form.
  int64_t ReadInt64();
  bool ReadBoolean();
  // Any floating or integer form.
  long double ReadFloat();
  // Any text form.
  String ReadString();
  // An identifier; False, True, nil and Null also come as their own codes.
  String ReadIdent();
  // A short string (length byte, UTF-8).
  String ReadStr();
  // A set value of members named names[i]; returns the mask.
  uint64_t ReadSet(TEnumNames names);
  void SkipValue();

  // Where children read go (nil: the root) and their parent component.
  TComponent* Owner() const { return FOwner; }
  void SetOwner(TComponent* owner) { FOwner = owner; }
  TComponent* Parent() const { return FParent; }
  void SetParent(TComponent* parent) { FParent = parent; }
  int64_t Position();

 private:
  struct TFixup {
    TPersistent* Instance;
    const TPropInfo* Info;
    String Name;
    std::vector<TCollectionItem*> Items;  // the collection items Instance lies in
  };
  class TDepthGuard;

  void ReadPropValue(TPersistent* instance, const TPropInfo& info);
  void ReadComponentState(TComponent* component);
  TComponent* CreateComponent(const String& className, TComponent* owner);
  void ResolveFixups();
  void DropFixupsOf(TCollection* collection);
  void EndLoading();
  void AbandonLoading();
  uint8_t ReadByte();
  uint8_t PeekByte();
  int32_t ReadInt32();
  // The next count bytes, moving past them: in place in a memory stream,
  // else read into FBuffer (valid up to the next read). Fewer left than
  // count raises the read error.
  const uint8_t* Take(int64_t count);
  // Take's bytes as characters.
  std::string_view TakeChars(int64_t count);
  void SkipBytes(int64_t count);
  int64_t BytesLeft();
  // The bytes of a short string (after its length byte).
  std::span<const uint8_t> TakeStr();
  // The UTF-8 bytes of an identifier value (see ReadIdent).
  std::span<const uint8_t> TakeIdent();
  // A length field of a value; negative or beyond the stream's end raises the read error.
  int64_t ReadLength(int64_t unitSize);
  [[noreturn]] void PropValueError();
  [[noreturn]] void PropertyError(const String& name);

  TComponent* FOwner = nullptr;
  TComponent* FParent = nullptr;
  std::vector<TComponent*> FLoaded;
  std::vector<TFixup> FFixups;
  std::vector<TCollectionItem*> FItems;
  String FPropName;
  bool FPropHandled = false;
  int FDepth = 0;
  TCustomMemoryStream* const FMemory;  // the stream, when it is one
  std::string FBuffer;
};
