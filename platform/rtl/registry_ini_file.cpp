/*
 * Maps INI calls to registry calls through short-lived TRegistry objects, so no key stays open
 * between calls. SectionKey builds the absolute path of a section. Reads go through OpenSection,
 * which opens read-only and creates nothing, while WriteString creates the key it needs.
 */
#include "platform/rtl/registry_ini_file.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/number_format.h"

TRegistryIniFile::TRegistryIniFile(const String& keyPath, HKEY root) : TCustomIniFile(keyPath), FRoot(root) {}

String TRegistryIniFile::SectionKey(const String& section) const {
  String path = FFileName;
  while (!path.empty() && path.front() == u'\\') path.erase(0, 1);
  while (!path.empty() && path.back() == u'\\') path.pop_back();
  if (!section.empty()) path += (path.empty() ? u"" : u"\\") + section;
  return u"\\" + path;
}

bool TRegistryIniFile::OpenSection(TRegistry& registry, const String& section) const {
  registry.SetRootKey(FRoot);
  return registry.OpenKeyReadOnly(SectionKey(section));
}

String TRegistryIniFile::ReadString(const String& section, const String& ident, const String& defaultValue) {
  TRegistry registry;
  // TRegistry::ReadString gives an empty text for a missing value, which would hide defaultValue.
  if (!OpenSection(registry, section) || !registry.ValueExists(ident)) return defaultValue;
  switch (registry.GetDataType(ident)) {
    case rdString:
    case rdExpandString: return registry.ReadString(ident);
    case rdInteger: return IntToStr(registry.ReadInteger(ident));
    default: return defaultValue;
  }
}

void TRegistryIniFile::WriteString(const String& section, const String& ident, const String& value) {
  TRegistry registry;
  registry.SetRootKey(FRoot);
  if (!registry.OpenKey(SectionKey(section), true))
    throw ERegistryException(Messages::SRegCreateFailed, {SectionKey(section)});
  registry.WriteString(ident, value);
}

void TRegistryIniFile::ReadSection(const String& section, TStrings& strings) {
  strings.Clear();
  TRegistry registry;
  if (OpenSection(registry, section)) registry.GetValueNames(strings);
}

void TRegistryIniFile::ReadSections(TStrings& strings) {
  strings.Clear();
  TRegistry registry;
  if (OpenSection(registry, String())) registry.GetKeyNames(strings);
}

void TRegistryIniFile::ReadSectionValues(const String& section, TStrings& strings) {
  TStringList names;
  ReadSection(section, names);
  strings.Clear();
  // A binary value has no text form here, so its line ends after the equals sign.
  for (int32_t i = 0; i < names.Count(); ++i)
    strings.Add(names.Strings(i) + u"=" + ReadString(section, names.Strings(i), String()));
}

void TRegistryIniFile::EraseSection(const String& section) {
  TRegistry registry;
  registry.SetRootKey(FRoot);
  // An empty section names the key itself, which then goes with all its subkeys.
  registry.DeleteKey(SectionKey(section));
}

void TRegistryIniFile::DeleteKey(const String& section, const String& ident) {
  TRegistry registry;
  registry.SetRootKey(FRoot);
  // Opened writable, since DeleteValue refuses a read-only key; a missing key is not created.
  if (registry.OpenKey(SectionKey(section), false)) registry.DeleteValue(ident);
}
