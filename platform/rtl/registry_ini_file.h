#pragma once
// `TRegistryIniFile`: the INI file interface over a registry key. The file
// name is the key path below the root key, a section is a subkey and a value
// a named registry value. Texts are stored as strings; integer values read
// as their decimal text. Every write reaches the registry at once.
#include "platform/rtl/ini_file.h"
#include "platform/rtl/registry.h"

class TRegistryIniFile : public TCustomIniFile {
 public:
  explicit TRegistryIniFile(const String& keyPath, HKEY root = HKEY_CURRENT_USER);

  String ReadString(const String& section, const String& ident, const String& defaultValue) override;
  // Raises ERegistryException when the key cannot be created or written.
  void WriteString(const String& section, const String& ident, const String& value) override;
  void ReadSection(const String& section, TStrings& strings) override;
  void ReadSections(TStrings& strings) override;
  void ReadSectionValues(const String& section, TStrings& strings) override;
  void EraseSection(const String& section) override;
  void DeleteKey(const String& section, const String& ident) override;
  void UpdateFile() override {}

 private:
  // The absolute path of a section's key ("" for the key itself).
  String SectionKey(const String& section) const;
  bool OpenSection(TRegistry& registry, const String& section) const;
  HKEY FRoot;
};
