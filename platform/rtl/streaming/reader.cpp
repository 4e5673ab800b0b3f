/*
 * Turns a binary form stream into live components in one pass from front to back.
 * ReadRootComponent drives a load: it reads the record header, then the component's ReadState
 * takes over, with ReadData reading a record's properties before its child records. Children,
 * collections and skipped values recurse and share one depth counter. References to other
 * components are queued in FFixups as they are met and set once the tree is complete, before
 * Loaded runs. FOwner, FParent, FItems and FPropName hold the context of the record being read,
 * and nested reads put them back through scope guards.
 */
#include "platform/rtl/streaming/reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/rtl/class_registry.h"
#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/scoped_value.h"
#include "platform/rtl/streaming/extended.h"
#include "platform/rtl/streaming/name_lookup.h"
#include "platform/rtl/string_utils.h"

namespace {
// Lists, collections and child records deeper than this are not data anyone
// wrote; refusing them keeps damaged input from exhausting the stack.
constexpr int kMaxDepth = 64;

[[noreturn]] void InvalidImage() { throw EReadError(Messages::SInvalidImage); }

// A component's name is an identifier (a letter or '_', then letters, digits
// and '_'): references to it are written as its name, with a '.' between owner
// and component, and a form in text lists it as a word. A stream naming a
// component otherwise was not written by a writer and is refused as damaged.
// An empty name (an unnamed component) is allowed.
void CheckComponentName(const String& name) {
  const auto isLetter = [](char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; };
  const auto isLetterOrDigit = [&](char16_t c) { return isLetter(c) || (c >= u'0' && c <= u'9'); };
  if (!name.empty() && (!isLetter(name.front()) || !std::all_of(name.begin(), name.end(), isLetterOrDigit)))
    InvalidImage();
}

// A name, identifier or short text read as characters without a string
// on the heap: ASCII (nearly every name) widened into a buffer on the
// stack, anything else decoded from UTF-8.
class TShortText {
 public:
  // The view returned points into this object, so it lasts until the next Set or the end of the
  // object. Callers need the copy: the bytes from TakeStr may lie in FBuffer, which a later read
  // overwrites.
  std::u16string_view Set(std::span<const uint8_t> bytes) {
    if (std::all_of(bytes.begin(), bytes.end(), [](uint8_t c) { return c < 0x80; })) {
      std::copy(bytes.begin(), bytes.end(), FChars.begin());
      return {FChars.data(), bytes.size()};
    }
    FDecoded = Utf8ToString(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return FDecoded;
  }

 private:
  // 255 is the longest string a one-byte length can announce, so what TakeStr returns fits without
  // a check.
  std::array<char16_t, 255> FChars;
  String FDecoded;
};

std::span<const uint8_t> AsciiBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

const TPropInfo* PublishedProperty(const TPersistent& instance, std::u16string_view name) {
  return FindProperty(instance.PublishedProperties().Properties(), name);
}

// The name a root read from a stream takes: the stored one, or, when its
// owner has another component of that name (a second window of one kind),
// the stored one with "_1", "_2", ... appended.
String UniqueRootName(const TComponent& root, const String& name) {
  const TComponent* owner = root.Owner();
  String unique = name;
  // Without an owner the loop does not run and the stored name is kept. With Form1 and Form1_1
  // both taken, i = 1 builds Form1_1 and i = 2 builds Form1_2, which is free. Finding root itself
  // under the name counts as free.
  for (int32_t i = 1; owner; ++i) {
    const TComponent* other = owner->FindComponent(unique);
    if (other == nullptr || other == &root) break;
    unique = name + u"_" + IntToStr(i);
  }
  return unique;
}
}  // namespace

TReader::TReader(TStream& stream) : TFiler(stream), FMemory(dynamic_cast<TCustomMemoryStream*>(&stream)) {}

// Counts nesting for ReadComponent, ReadCollection and SkipValue together, so a mix of children,
// collections and lists shares the one limit. Level 64 is still accepted and level 65 raises the
// error.
class TReader::TDepthGuard {
 public:
  explicit TDepthGuard(int& depth) : FDepth(depth) {
    if (++FDepth > kMaxDepth) {
      // A constructor that throws gets no destructor call, so the count is taken back here.
      --FDepth;
      InvalidImage();
    }
  }
  ~TDepthGuard() { --FDepth; }

 private:
  int& FDepth;
};

// Components

TComponent* TReader::ReadRootComponent(TComponent* root) {
  ReadSignature();
  uint8_t flags = 0;
  int32_t childPos = 0;
  ReadPrefix(flags, childPos);
  const String className = ReadStr();
  const String name = ReadStr();
  CheckComponentName(name);
  // Owns a root made here until loading has succeeded; a root passed in by the caller is left out
  // of it and survives a failure.
  std::unique_ptr<TComponent> created;
  if (root == nullptr) {
    created.reset(CreateComponent(className, nullptr));
    root = created.get();
  }
  SetRoot(root);
  FOwner = root;
  FParent = root;
  {
    // Runs on an exception only. As it lies in the inner block, it clears the loading flags before
    // created deletes a new root.
    const TScopeExit abandon([this] { AbandonLoading(); }, TScopeEnd::OnFailure);
    if (!name.empty() && name != root->Name()) root->SetName(UniqueRootName(*root, name));
    ReadComponentState(root);
    // Waits for the whole tree, because a reference may name a component that comes later in the
    // stream. It also precedes EndLoading, so Loaded methods find their references set.
    ResolveFixups();
  }
  EndLoading();
  // Comes after EndLoading so that an exception from a Loaded method still frees the new root.
  created.release();
  return root;
}

void TReader::ReadSignature() {
  char signature[4] = {};
  if (FStream.Read(signature, 4) != 4 || std::memcmp(signature, "TPF0", 4) != 0) InvalidImage();
}

TComponent* TReader::ReadComponent(TComponent* component) {
  TDepthGuard guard(FDepth);
  uint8_t flags = 0;
  int32_t childPos = 0;
  ReadPrefix(flags, childPos);
  const String className = ReadStr();
  const String name = ReadStr();
  CheckComponentName(name);
  TComponent* owner = FOwner ? FOwner : Root();
  // Looking the name up first lets a record change a component that already exists, such as one
  // its owner made in its constructor, instead of adding a second one.
  if (component == nullptr && owner != nullptr) component = owner->FindComponent(name);
  if (component == nullptr) component = CreateComponent(className, owner);
  if (Root() == nullptr) SetRoot(component);
  if (!name.empty() && name != component->Name()) component->SetName(name);
  // The second test keeps a component from becoming its own parent when the caller passes the one
  // that Parent() already names.
  if (FParent != nullptr && FParent != component) component->SetParentComponent(FParent);
  ReadComponentState(component);
  return component;
}

TComponent* TReader::CreateComponent(const String& className, TComponent* owner) {
  TPersistentClass componentClass = FindClass(className);
  TPersistent* created = componentClass->Create ? componentClass->Create(owner) : nullptr;
  auto* component = dynamic_cast<TComponent*>(created);
  if (component == nullptr) {
    delete created;
    throw EClassNotFound(Messages::SClassNotFound, {className});
  }
  return component;
}

void TReader::ReadComponentState(TComponent* component) {
  component->FComponentState.Include(csLoading).Include(csReading);
  // A component met twice in the stream is listed once, so EndLoading calls its Loaded once.
  if (std::find(FLoaded.begin(), FLoaded.end(), component) == FLoaded.end()) FLoaded.push_back(component);
  component->ReadState(*this);
  component->FComponentState.Exclude(csReading);
}

void TReader::ReadData(TComponent* instance) {
  while (!EndOfList()) ReadProperty(instance);
  ReadListEnd();
  // The children of instance may have another owner and parent than instance has itself. The old
  // pair is saved for the next sibling of instance and comes back even if a child throws.
  TComponent* const savedOwner = FOwner;
  TComponent* const savedParent = FParent;
  FParent = instance->GetChildParent();
  FOwner = instance->GetChildOwner();
  if (FOwner == nullptr) FOwner = Root();
  const TScopeExit restore([this, savedOwner, savedParent] {
    FOwner = savedOwner;
    FParent = savedParent;
  });
  while (!EndOfList()) ReadComponent(nullptr);
  ReadListEnd();
}

void TReader::ReadPrefix(uint8_t& flags, int32_t& childPos) {
  flags = 0;
  // A record without flags starts with the length byte of its class name. A byte of F1 hex is
  // therefore taken as a prefix with flags 1, while 07 is left in place as the length of a
  // seven-letter name. childPos is written only when its flag is set, so callers preset it.
  if ((PeekByte() & 0xF0) != 0xF0) return;
  flags = ReadByte() & 0x0F;
  if (flags & ffChildPos) childPos = ReadInteger();
}

void TReader::EndLoading() {
  // Taken out of the field first, so a Loaded method that uses this reader again does not change
  // the list while it is walked.
  const std::vector<TComponent*> loaded = std::move(FLoaded);
  FLoaded.clear();
  for (TComponent* component : loaded) component->Loaded();
}

void TReader::AbandonLoading() {
  for (TComponent* component : FLoaded) component->FComponentState.Exclude(csReading).Exclude(csLoading);
  FLoaded.clear();
  FFixups.clear();
}

// Component references

void TReader::ResolveFixups() {
  const std::vector<TFixup> fixups = std::move(FFixups);
  FFixups.clear();
  TComponent* root = Root();
  for (const TFixup& fixup : fixups) {
    String name = fixup.Name;
    // Form1.Button1 is split at index 5: Form1 must match the root's name, then Button1 is looked
    // up in the root. A reference into another root, or to a name not found, leaves the property
    // as it was.
    const size_t dot = name.find(u'.');
    if (dot != String::npos) {
      if (!SameText(name.substr(0, dot), root->Name())) continue;
      name.erase(0, dot + 1);
    }
    TComponent* found = SameText(name, root->Name()) ? root : root->FindComponent(name);
    if (found) fixup.Info->SetObject(*fixup.Instance, found);
  }
}

// Runs before Clear removes the items, since a fixup left behind would later set a property on a
// deleted object. Searching the whole Items path also catches an instance inside a collection
// nested in one of these items.
void TReader::DropFixupsOf(TCollection* collection) {
  std::erase_if(FFixups, [collection](const TFixup& fixup) {
    for (TCollectionItem* item : fixup.Items)
      for (int32_t i = 0; i < collection->Count(); ++i)
        if (collection->Items(i) == item) return true;
    return false;
  });
}

// Properties

void TReader::ReadProperty(TPersistent* instance) {
  TShortText text;
  const std::u16string_view fullName = text.Set(TakeStr());
  TPersistent* target = instance;
  size_t start = 0;
  // Walks the owned objects: for Font.Style, Font is looked up on instance and must hold an
  // object, start moves to 5, and Style is left as the name to look up on that object.
  for (size_t dot = fullName.find(u'.'); dot != fullName.npos; dot = fullName.find(u'.', start)) {
    const TPropInfo* info = PublishedProperty(*target, fullName.substr(start, dot - start));
    TPersistent* inner = info && info->Kind == tkClass ? info->GetObject(*target) : nullptr;
    if (inner == nullptr) PropertyError(String(fullName));
    target = inner;
    start = dot + 1;
  }
  const std::u16string_view name = fullName.substr(start);
  if (const TPropInfo* info = PublishedProperty(*target, name)) {
    ReadPropValue(target, *info);
    return;
  }
  bool handled = false;
  {
    // These two fields tell DefineProperty and DefineBinaryProperty which name is wanted, and tell
    // this method whether one of them took it. They are scoped because a handler may read further
    // properties through this reader, and the result is copied out before the old value returns.
    const TScopedValue<String> propName(FPropName, String(name));
    const TScopedValue<bool> propHandled(FPropHandled, false);
    target->DefineProperties(*this);
    handled = FPropHandled;
  }
  if (!handled) PropertyError(String(fullName));
}

void TReader::ReadPropValue(TPersistent* instance, const TPropInfo& info) {
  // Class properties pass without a setter because ReadCollection fills the existing object. For
  // the others the value must still be consumed, or the next property name would be read from its
  // middle.
  if (!info.HasSetter() && info.Kind != tkClass) {
    SkipValue();  // a read-only property keeps its value
    return;
  }
  switch (info.Kind) {
    case tkInteger: {
      if (NextValue() == vaIdent && !info.Idents.empty()) {
        int32_t value = 0;
        TShortText text;
        if (!FindIdentValue(text.Set(TakeIdent()), info.Idents, value)) PropValueError();
        info.SetOrd(*instance, value);
      } else {
        info.SetOrd(*instance, ReadInt64());
      }
      return;
    }
    case tkEnumeration: {
      TShortText text;
      const std::u16string_view ident = text.Set(TakeIdent());
      // The ordinal is the position in Names: the third name stores 2. TakeIdent turns the codes
      // vaTrue and vaFalse into words, so a member called True matches too.
      for (size_t i = 0; i < info.Names.size(); ++i)
        if (SameIdent(ident, info.Names[i])) {
          info.SetOrd(*instance, static_cast<int64_t>(i));
          return;
        }
      PropValueError();
    }
    case tkBoolean:
      info.SetOrd(*instance, ReadBoolean() ? 1 : 0);
      return;
    case tkSet:
      info.SetOrd(*instance, static_cast<int64_t>(ReadSet(info.Names)));
      return;
    case tkFloat:
      info.SetFloat(*instance, ReadFloat());
      return;
    case tkString:
      info.SetStr(*instance, ReadString());
      return;
    case tkClass: {
      auto* collection = dynamic_cast<TCollection*>(info.GetObject(*instance));
      if (collection == nullptr || ReadValue() != vaCollection) PropValueError();
      ReadCollection(collection);
      return;
    }
    case tkComponent:
      if (NextValue() == vaNil) {
        ReadValue();
        info.SetObject(*instance, nullptr);
      } else {
        // Tested here because ReadIdent would also accept True, False and Null. The fixup keeps a
        // pointer to info, which has to stay valid until ResolveFixups, and a copy of FItems for
        // DropFixupsOf.
        if (NextValue() != vaIdent) PropValueError();
        FFixups.push_back({instance, &info, ReadIdent(), FItems});
      }
      return;
  }
}

void TReader::ReadCollection(TCollection* collection) {
  TDepthGuard guard(FDepth);
  collection->BeginUpdate();
  // Pairs with BeginUpdate even when an item fails to read.
  const TScopeExit endUpdate([collection] { collection->EndUpdate(); });
  if (!EndOfList()) {
    DropFixupsOf(collection);
    collection->Clear();
  }
  while (!EndOfList()) {
    const TValueType next = NextValue();
    if (next == vaInt8 || next == vaInt16 || next == vaInt32) ReadInteger();  // an item index: ignored
    TCollectionItem* item = collection->Add();
    ReadListBegin();
    {
      FItems.push_back(item);
      const TScopeExit popItem([this] { FItems.pop_back(); });
      while (!EndOfList()) ReadProperty(item);
    }
    ReadListEnd();
  }
  ReadListEnd();
}

void TReader::DefineProperty(const String& name, const TReaderProc& readData, const TWriterProc&, bool) {
  if (FPropHandled || !readData || !SameText(name, FPropName)) return;
  FPropHandled = true;
  readData(*this);
}

void TReader::DefineBinaryProperty(const String& name, const TStreamProc& readData, const TStreamProc&, bool) {
  if (FPropHandled || !readData || !SameText(name, FPropName)) return;
  FPropHandled = true;
  if (ReadValue() != vaBinary) PropValueError();
  const int64_t length = ReadLength(1);
  // The callback gets a stream of its own holding just this value. It cannot run into the next
  // property, and the reader already stands behind the value however little the callback takes.
  TMemoryStream data;
  data.WriteBuffer(Take(length), length);
  data.SetPosition(0);
  readData(data);
}

// Values

TValueType TReader::ReadValue() {
  const uint8_t code = ReadByte();
  if (code > vaDouble) InvalidImage();
  return static_cast<TValueType>(code);
}

TValueType TReader::NextValue() { return static_cast<TValueType>(PeekByte()); }

void TReader::CheckValue(TValueType value) {
  if (ReadValue() != value) PropValueError();
}

int32_t TReader::ReadInteger() {
  const int64_t value = ReadInt64();
  // A value stored in 64-bit form passes if it fits: 2147483647 is accepted, 2147483648 raises the
  // error.
  if (value < INT32_MIN || value > INT32_MAX) PropValueError();
  return static_cast<int32_t>(value);
}

int64_t TReader::ReadInt64() {
  switch (ReadValue()) {
    case vaInt8:
      return static_cast<int8_t>(ReadByte());
    case vaInt16: {
      const uint8_t* bytes = Take(2);
      // Low byte first, then the cast restores the sign: FE FF gives 65534 and returns -2.
      return static_cast<int16_t>(bytes[0] | (bytes[1] << 8));
    }
    case vaInt32:
      return ReadInt32();
    case vaInt64: {
      const uint8_t* bytes = Take(8);
      uint64_t value = 0;
      for (int i = 0; i < 8; ++i) value |= uint64_t(bytes[i]) << (8 * i);
      return static_cast<int64_t>(value);
    }
    default:
      PropValueError();
  }
}

bool TReader::ReadBoolean() {
  switch (ReadValue()) {
    case vaFalse:
      return false;
    case vaTrue:
      return true;
    default:
      PropValueError();
  }
}

long double TReader::ReadFloat() {
  // The code is only peeked at here, because ReadInt64 reads it again for itself. The other forms
  // consume it through ReadValue, which also rejects unknown codes.
  const TValueType type = NextValue();
  if (type == vaInt8 || type == vaInt16 || type == vaInt32 || type == vaInt64)
    return static_cast<long double>(ReadInt64());
  ReadValue();
  switch (type) {
    case vaExtended: {
      TExtended80 extended;
      std::memcpy(extended.data(), Take(10), extended.size());
      return DecodeExtended(extended);
    }
    case vaSingle: {
      float value;
      std::memcpy(&value, Take(4), 4);
      return value;
    }
    case vaDouble:
    case vaDate: {
      double value;
      std::memcpy(&value, Take(8), 8);
      return value;
    }
    case vaCurrency: {  // a 64-bit count of ten-thousandths
      int64_t value;
      std::memcpy(&value, Take(8), 8);
      // A stored 12500 returns 1.25.
      return static_cast<long double>(value) / 10000;
    }
    default:
      PropValueError();
  }
}

String TReader::ReadString() {
  switch (ReadValue()) {
    case vaString: return AnsiToString(TakeChars(ReadByte()));
    case vaLString: return AnsiToString(TakeChars(ReadLength(1)));
    case vaUTF8String: return Utf8ToString(TakeChars(ReadLength(1)));
    case vaWString: {
      const int64_t length = ReadLength(2);
      const uint8_t* bytes = Take(length * 2);
      String text(static_cast<size_t>(length), u'\0');
      for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
      return text;
    }
    default:
      PropValueError();
  }
}

String TReader::ReadIdent() {
  TShortText text;
  return String(text.Set(TakeIdent()));
}

std::span<const uint8_t> TReader::TakeIdent() {
  switch (ReadValue()) {
    case vaIdent: return TakeStr();
    // These words are stored as bare codes with no text after them; giving the words back lets
    // callers match them like other identifiers.
    case vaFalse: return AsciiBytes("False");
    case vaTrue: return AsciiBytes("True");
    case vaNil: return AsciiBytes("nil");
    case vaNull: return AsciiBytes("Null");
    default:
      PropValueError();
  }
}

String TReader::ReadStr() {
  TShortText text;
  return String(text.Set(TakeStr()));
}

std::span<const uint8_t> TReader::TakeStr() {
  const uint8_t length = ReadByte();
  return {Take(length), length};
}

uint64_t TReader::ReadSet(TEnumNames names) {
  CheckValue(vaSet);
  uint64_t mask = 0;
  for (;;) {
    TShortText text;
    const std::u16string_view name = text.Set(TakeStr());
    if (name.empty()) return mask;
    // The stop at 64 keeps the shift within the mask. Members 0 and 2 give 1 | 4 = 5; a repeated
    // name sets the same bit again, and an unknown one raises the error.
    size_t member = 0;
    while (member < names.size() && member < 64 && !SameIdent(name, names[member])) ++member;
    if (member == names.size() || member == 64) PropValueError();
    mask |= uint64_t(1) << member;
  }
}

void TReader::SkipValue() {
  TDepthGuard guard(FDepth);
  switch (ReadValue()) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil:
      return;
    case vaList:
      while (!EndOfList()) SkipValue();
      ReadListEnd();
      return;
    case vaInt8:
      return SkipBytes(1);
    case vaInt16:
      return SkipBytes(2);
    case vaInt32:
    case vaSingle:
      return SkipBytes(4);
    case vaInt64:
    case vaDouble:
    case vaDate:
    case vaCurrency:
      return SkipBytes(8);
    case vaExtended:
      return SkipBytes(10);
    case vaString:
    case vaIdent:
      return SkipBytes(ReadByte());
    case vaBinary:
    case vaLString:
    case vaUTF8String:
      return SkipBytes(ReadLength(1));
    case vaWString:
      return SkipBytes(ReadLength(2) * 2);
    case vaSet:
      while (!ReadStr().empty()) {
      }
      return;
    case vaCollection:
      // Follows the layout ReadCollection reads: an optional index, then a list of name and value
      // pairs for each item.
      while (!EndOfList()) {
        const TValueType next = NextValue();
        if (next == vaInt8 || next == vaInt16 || next == vaInt32) ReadInteger();
        ReadListBegin();
        while (!EndOfList()) {
          ReadStr();
          SkipValue();
        }
        ReadListEnd();
      }
      ReadListEnd();
      return;
  }
}

int64_t TReader::Position() { return FStream.Position(); }

// Bytes

// A memory stream is read in place; any other stream a read at a time.

uint8_t TReader::ReadByte() {
  if (FMemory) return *Take(1);
  uint8_t byte = 0;
  FStream.ReadBuffer(&byte, 1);
  return byte;
}

uint8_t TReader::PeekByte() {
  if (FMemory) {
    const int64_t position = FMemory->Position();
    if (position < 0 || position >= FMemory->Size()) throw EReadError(Messages::SReadError);
    return FMemory->Memory()[position];
  }
  // Needs a stream that can seek, as the byte is read and then stepped back over.
  const uint8_t byte = ReadByte();
  FStream.Seek(-1, soCurrent);
  return byte;
}

int32_t TReader::ReadInt32() {
  const uint8_t* bytes = Take(4);
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= uint32_t(bytes[i]) << (8 * i);
  return static_cast<int32_t>(value);
}

const uint8_t* TReader::Take(int64_t count) {
  if (FMemory) {
    const int64_t position = FMemory->Position();
    // Subtracting from the size avoids the overflow that position + count could have with a huge
    // count.
    if (count < 0 || position < 0 || count > FMemory->Size() - position) throw EReadError(Messages::SReadError);
    FMemory->Seek(count, soCurrent);
    return FMemory->Memory() + position;
  }
  if (count < 0 || count > BytesLeft()) throw EReadError(Messages::SReadError);
  FBuffer.resize(static_cast<size_t>(count));
  FStream.ReadBuffer(FBuffer.data(), count);
  return reinterpret_cast<const uint8_t*>(FBuffer.data());
}

std::string_view TReader::TakeChars(int64_t count) {
  return {reinterpret_cast<const char*>(Take(count)), static_cast<size_t>(count)};
}

void TReader::SkipBytes(int64_t count) {
  if (count < 0 || count > BytesLeft()) throw EReadError(Messages::SReadError);
  FStream.Seek(count, soCurrent);
}

int64_t TReader::BytesLeft() { return FStream.Size() - FStream.Position(); }

int64_t TReader::ReadLength(int64_t unitSize) {
  const int64_t length = ReadInt32();
  // Works in 64 bits, so doubling the largest 32-bit length cannot overflow. Ten characters at
  // unitSize 2 need 20 bytes; with 15 left the error is raised.
  if (length < 0 || length * unitSize > BytesLeft()) throw EReadError(Messages::SReadError);
  return length;
}

void TReader::PropValueError() { throw EReadError(Messages::SInvalidPropertyValue); }

void TReader::PropertyError(const String& name) { throw EReadError(Messages::SUnknownProperty, {name}); }
