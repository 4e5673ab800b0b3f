#include "platform/rtl/streaming/property_table.h"

#include "platform/rtl/string_utils.h"

TPropertyTable::TPropertyTable(const TPropertyTable& base, std::initializer_list<TPropInfo> own)
    : FProperties(base.FProperties) {
  for (const TPropInfo& info : own) {
    bool replaced = false;
    for (TPropInfo& inherited : FProperties)
      if (SameText(inherited.Name, info.Name)) {
        inherited = info;
        replaced = true;
        break;
      }
    if (!replaced) FProperties.push_back(info);
  }
}

const TPropInfo* TPropertyTable::Find(const String& name) const {
  // A name read back is mostly spelt as declared, and most others differ in
  // length: both are seen without the case-blind comparison.
  for (const TPropInfo& info : FProperties)
    if (info.Name.size() == name.size() && (info.Name == name || SameText(info.Name, name))) return &info;
  return nullptr;
}

const TPropInfo* GetPropInfo(const TPersistent& instance, const String& name) {
  return instance.PublishedProperties().Find(name);
}
