#pragma once
// `TRegistryWatch`: waits for changes of a registry key, as a watching thread
// does with change notification. The state of the key is taken when the
// watch is made and after every change reported, so no change in between is
// lost. Only the kinds of change in the filter (REG_NOTIFY_CHANGE_*) count.
#include "platform/rtl/registry.h"
#include "platform/rtl/sync_event.h"

class TRegistryWatch : public TObject {
 public:
  // key is a path below root, as TRegistry takes absolute keys.
  TRegistryWatch(HKEY root, const String& key, bool watchSubtree, uint32_t filter);

  // Blocks until the key (or, with the subtree, any key below it) changed in
  // a way the filter watches since the last state seen: true; or until stop
  // is set: false.
  bool WaitForChange(TEvent& stop);

 private:
  String FKey;
  bool FSubtree;
  uint32_t FFilter;
  String FSnapshot;
};
