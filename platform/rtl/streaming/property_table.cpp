/*
 * Merges a class's own properties into a copy of its base's table and finds entries by a
 * front-to-back scan.
 */
#include "platform/rtl/streaming/property_table.h"

#include "platform/rtl/streaming/name_lookup.h"

TPropertyTable::TPropertyTable(const TPropertyTable& base, std::initializer_list<TPropInfo> own)
    : FProperties(base.FProperties) {
  for (const TPropInfo& info : own) {
    bool replaced = false;
    for (TPropInfo& inherited : FProperties)
      if (SameIdent(inherited.Name, info.Name)) {
        // The whole entry is replaced, so a setter, default or stored rule that own leaves out is
        // not inherited.
        inherited = info;
        replaced = true;
        break;
      }
    if (!replaced) FProperties.push_back(info);
  }
}

const TPropInfo* TPropertyTable::Find(const String& name) const { return FindProperty(FProperties, name); }

const TPropInfo* GetPropInfo(const TPersistent& instance, const String& name) {
  return instance.PublishedProperties().Find(name);
}

const TPropInfo* FindProperty(std::span<const TPropInfo> properties, std::u16string_view name) {
  // The result points into the caller's table and is valid only while that table is.
  for (const TPropInfo& info : properties)
    if (info.Name.size() == name.size() && SameIdent(info.Name, name)) return &info;
  return nullptr;
}
