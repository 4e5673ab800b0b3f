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
  for (const TPropInfo& info : FProperties)
    if (SameText(info.Name, name)) return &info;
  return nullptr;
}

const TPropInfo* GetPropInfo(const TPersistent& instance, const String& name) {
  return instance.PublishedProperties().Find(name);
}
