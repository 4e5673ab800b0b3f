/*
 * Ties a key path to its last seen snapshot and leaves comparing and waiting to RegistryStore.
 */
#include "platform/rtl/registry_watch.h"

TRegistryWatch::TRegistryWatch(HKEY root, const String& key, bool watchSubtree, uint32_t filter)
    : FSubtree(watchSubtree), FFilter(filter) {
  TRegistry registry;
  registry.SetRootKey(root);
  // The added delimiter makes the key absolute; a doubled one is dropped by FullPath.
  FKey = registry.FullPath(u'\\' + key);
  FSnapshot = RegistryStore::Instance().Snapshot(FKey, FSubtree, FFilter);
}

bool TRegistryWatch::WaitForChange(TEvent& stop) {
  return RegistryStore::Instance().WaitForChange(FKey, FSubtree, FFilter, FSnapshot, stop);
}
