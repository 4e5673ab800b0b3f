#include "platform/rtl/registry_watch.h"

TRegistryWatch::TRegistryWatch(HKEY root, const String& key, bool watchSubtree) : FSubtree(watchSubtree) {
  TRegistry registry;
  registry.SetRootKey(root);
  FKey = registry.FullPath(u'\\' + key);
  FSnapshot = RegistryStore::Instance().Snapshot(FKey, FSubtree);
}

bool TRegistryWatch::WaitForChange(TEvent& stop) {
  return RegistryStore::Instance().WaitForChange(FKey, FSubtree, FSnapshot, stop);
}
