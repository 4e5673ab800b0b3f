/*
 * Turns key names, which may be relative to an open key, into full paths and passes them to the
 * RegistryStore singleton, which holds the data. An object itself keeps only the root, the open
 * path and two flags, so a key must be opened before its values can be read or written. Reads go
 * through Get and writes through Put, while the typed methods around them check or set the value's
 * type. A type mismatch or a failed write raises, whereas a failed open returns false.
 */
#include "platform/rtl/registry.h"

#include <cstring>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

namespace {
// The path with single delimiters and none at either end.
String Normalized(const String& path) {
  String out;
  for (char16_t c : path) {
    if (c == u'\\' && (out.empty() || out.back() == u'\\')) continue;
    out.push_back(c);
  }
  if (!out.empty() && out.back() == u'\\') out.pop_back();
  return out;
}

// An empty side adds no delimiter, so joining a root name with an empty path gives the root name
// alone.
String Join(const String& parent, const String& child) {
  return parent.empty() ? child : child.empty() ? parent : parent + u'\\' + child;
}
}  // namespace

String RootKeyName(HKEY root) {
  switch (root) {
    case HKEY_CLASSES_ROOT: return u"HKEY_CLASSES_ROOT";
    case HKEY_CURRENT_USER: return u"HKEY_CURRENT_USER";
    case HKEY_LOCAL_MACHINE: return u"HKEY_LOCAL_MACHINE";
    case HKEY_USERS: return u"HKEY_USERS";
    case HKEY_CURRENT_CONFIG: return u"HKEY_CURRENT_CONFIG";
    default: return String();
  }
}

void TRegistry::SetRootKey(HKEY root) {
  // FCurrentPath is relative to the root, so if it stayed open it would name a different key under
  // the new one.
  CloseKey();
  FRootKey = root;
}

// With Software open under HKEY_CURRENT_USER, Velmora gives HKEY_CURRENT_USER\Software\Velmora and
// \Velmora gives HKEY_CURRENT_USER\Velmora. An empty key names the open key itself.
String TRegistry::FullPath(const String& key) const {
  // This has to be tested before Normalized removes the leading delimiter.
  const bool absolute = !key.empty() && key[0] == u'\\';
  const String relative = Normalized(key);
  return Join(RootKeyName(FRootKey), absolute || !FKeyOpen ? relative : Join(FCurrentPath, relative));
}

String TRegistry::CurrentKey() const { return Join(RootKeyName(FRootKey), FCurrentPath); }

bool TRegistry::OpenKey(const String& key, bool canCreate) {
  if (RootKeyName(FRootKey).empty()) return false;
  const String path = FullPath(key);
  RegistryStore& store = RegistryStore::Instance();
  // A failure returns before any member changes, so a key opened earlier stays open.
  if (!store.KeyExists(path) && !(canCreate && store.CreateKey(path))) return false;
  // Cuts off the root name and its delimiter: HKEY_CURRENT_USER has 17 characters, so
  // HKEY_CURRENT_USER\Software is cut at 18. For the root alone there is no delimiter to skip and
  // the path becomes empty.
  FCurrentPath = path.substr(RootKeyName(FRootKey).size() + (path.size() > RootKeyName(FRootKey).size() ? 1 : 0));
  FKeyOpen = true;
  FReadOnly = false;
  return true;
}

bool TRegistry::OpenKeyReadOnly(const String& key) {
  if (!OpenKey(key, false)) return false;
  // Set last, because OpenKey clears the flag.
  FReadOnly = true;
  return true;
}

void TRegistry::CloseKey() {
  FCurrentPath.clear();
  FKeyOpen = false;
  FReadOnly = false;
}

bool TRegistry::CreateKey(const String& key) {
  const String path = FullPath(key);
  if (RootKeyName(FRootKey).empty() || !RegistryStore::Instance().CreateKey(path))
    throw ERegistryException(Messages::SRegCreateFailed, {key});
  return true;
}

bool TRegistry::DeleteKey(const String& key) {
  const String path = FullPath(key);
  return path != RootKeyName(FRootKey) && RegistryStore::Instance().DeleteKey(path);
}

bool TRegistry::KeyExists(const String& key) { return RegistryStore::Instance().KeyExists(FullPath(key)); }

bool TRegistry::HasSubKeys() { return FKeyOpen && !RegistryStore::Instance().SubKeyNames(CurrentKey()).empty(); }

void TRegistry::GetKeyNames(TStrings& strings) {
  strings.Clear();
  if (!FKeyOpen) return;
  for (const String& name : RegistryStore::Instance().SubKeyNames(CurrentKey())) strings.Add(name);
}

void TRegistry::GetValueNames(TStrings& strings) {
  strings.Clear();
  if (!FKeyOpen) return;
  for (const String& name : RegistryStore::Instance().ValueNames(CurrentKey())) strings.Add(name);
}

bool TRegistry::ValueExists(const String& name) { return GetDataType(name) != rdUnknown; }

bool TRegistry::DeleteValue(const String& name) {
  return FKeyOpen && !FReadOnly && RegistryStore::Instance().DeleteValue(CurrentKey(), name);
}

TRegValue TRegistry::Get(const String& name) {
  TRegValue value;
  // Decode may have set a type before it failed, as with a dword whose number does not parse, so a
  // fresh value is returned to report rdUnknown.
  if (!FKeyOpen || !RegistryStore::Instance().GetValue(CurrentKey(), name, value)) return TRegValue();
  return value;
}

TRegDataType TRegistry::GetDataType(const String& name) { return Get(name).Type; }

int32_t TRegistry::GetDataSize(const String& name) {
  const TRegValue value = Get(name);
  switch (value.Type) {
    case rdString:
    // The text abc takes (3 + 1) * 2 = 8 bytes.
    case rdExpandString: return static_cast<int32_t>((value.Text.size() + 1) * 2);
    case rdInteger: return 4;
    case rdBinary: return static_cast<int32_t>(value.Binary.size());
    default: return -1;
  }
}

void TRegistry::Put(const String& name, const TRegValue& value) {
  if (!FKeyOpen || FReadOnly || !RegistryStore::Instance().SetValue(CurrentKey(), name, value))
    throw ERegistryException(Messages::SRegSetDataFailed, {name});
}

String TRegistry::ReadString(const String& name) {
  const TRegValue value = Get(name);
  if (value.Type == rdUnknown) return String();
  if (value.Type != rdString && value.Type != rdExpandString) throw ERegistryException(Messages::SRegGetDataFailed, {name});
  return value.Text;
}

void TRegistry::WriteString(const String& name, const String& text) {
  TRegValue value;
  value.Type = rdString;
  value.Text = text;
  Put(name, value);
}

void TRegistry::WriteExpandString(const String& name, const String& text) {
  TRegValue value;
  value.Type = rdExpandString;
  value.Text = text;
  Put(name, value);
}

int32_t TRegistry::ReadInteger(const String& name) {
  const TRegValue value = Get(name);
  if (value.Type != rdInteger) throw ERegistryException(Messages::SRegGetDataFailed, {name});
  return value.Integer;
}

void TRegistry::WriteInteger(const String& name, int32_t integer) {
  TRegValue value;
  value.Type = rdInteger;
  value.Integer = integer;
  Put(name, value);
}

int32_t TRegistry::ReadBinaryData(const String& name, void* buffer, int32_t bufferSize) {
  const TRegValue value = Get(name);
  const auto size = static_cast<int32_t>(value.Binary.size());
  // A missing value has the type rdUnknown and so raises here too.
  if (value.Type != rdBinary || size > bufferSize) throw ERegistryException(Messages::SRegGetDataFailed, {name});
  // An empty value leaves buffer untouched.
  if (size > 0) std::memcpy(buffer, value.Binary.data(), value.Binary.size());
  return size;
}

void TRegistry::WriteBinaryData(const String& name, const void* buffer, int32_t bufferSize) {
  TRegValue value;
  value.Type = rdBinary;
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  if (bufferSize > 0) value.Binary.assign(bytes, bytes + bufferSize);
  Put(name, value);
}
