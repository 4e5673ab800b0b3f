#pragma once
// `TRegistry`: the class library's registry access over the registry
// substitute (see registry_store.h). Keys are paths with '\' between names;
// a key starting with '\' starts at the root key, any other is relative to the
// open key. Reading a value of another type, or a missing integer or binary
// value, raises ERegistryException "Ungültiger Datentyp für '<name>'"; a write
// that fails (no key open, opened read-only, file not writable) raises
// "Fehler beim Setzen der Daten für '<name>'".
#include <cstdint>

#include "platform/rtl/registry_store.h"
#include "platform/rtl/string_list.h"

using HKEY = uintptr_t;
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002;
inline constexpr HKEY HKEY_USERS = 0x80000003;
inline constexpr HKEY HKEY_CURRENT_CONFIG = 0x80000005;

// The name of a root key ("HKEY_CURRENT_USER"), empty for unknown ones.
String RootKeyName(HKEY root);

class TRegistry : public TObject {
 public:
  TRegistry() = default;
  ~TRegistry() override = default;

  // Where the substitute keeps its data; tests point it at a file of their own.
  static void SetStoreFileName(const String& fileName) { RegistryStore::Instance().SetFileName(fileName); }
  static String StoreFileName() { return RegistryStore::Instance().FileName(); }

  HKEY RootKey() const { return FRootKey; }
  // Closes the open key.
  void SetRootKey(HKEY root);
  // The open key's path below the root, "" when none is open.
  const String& CurrentPath() const { return FCurrentPath; }
  bool KeyOpen() const { return FKeyOpen; }

  // Opens key, creating it (and its parents) when canCreate is set.
  bool OpenKey(const String& key, bool canCreate);
  bool OpenKeyReadOnly(const String& key);
  void CloseKey();
  // Raises ERegistryException "Erzeugen von Schlüssel <key> fehlgeschlagen"
  // when the key cannot be created.
  bool CreateKey(const String& key);
  // Deletes key with its subkeys.
  bool DeleteKey(const String& key);
  bool KeyExists(const String& key);
  bool HasSubKeys();
  void GetKeyNames(TStrings& strings);
  void GetValueNames(TStrings& strings);

  bool ValueExists(const String& name);
  bool DeleteValue(const String& name);
  TRegDataType GetDataType(const String& name);
  // Bytes of the value (texts count UTF-16 units and a terminating NUL); -1 when missing.
  int32_t GetDataSize(const String& name);

  // A missing value reads as "".
  String ReadString(const String& name);
  void WriteString(const String& name, const String& value);
  void WriteExpandString(const String& name, const String& value);
  int32_t ReadInteger(const String& name);
  void WriteInteger(const String& name, int32_t value);
  bool ReadBool(const String& name) { return ReadInteger(name) != 0; }
  void WriteBool(const String& name, bool value) { WriteInteger(name, value ? 1 : 0); }
  // Copies the value into buffer and returns its size; a buffer smaller than
  // the value raises.
  int32_t ReadBinaryData(const String& name, void* buffer, int32_t bufferSize);
  void WriteBinaryData(const String& name, const void* buffer, int32_t bufferSize);

  // The full path of a key given as OpenKey takes it.
  String FullPath(const String& key) const;

 private:
  String CurrentKey() const;
  void Put(const String& name, const TRegValue& value);
  TRegValue Get(const String& name);
  HKEY FRootKey = HKEY_CURRENT_USER;
  String FCurrentPath;
  bool FKeyOpen = false;
  bool FReadOnly = false;
};
