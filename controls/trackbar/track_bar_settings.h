#pragma once
// The common ground of the track bar's settings objects: a change event that
// the track bar assigns, and the setter rule "store a new value and announce
// it, ignore the current one".
#include "platform/rtl/persistent.h"

class TCustomTrackBar;

class TTrackBarSettings : public TPersistent {
 public:
  TNotifyEvent OnChange;

 protected:
  void Changed() {
    if (OnChange) OnChange(this);
  }
  template <class T>
  void Store(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Changed();
  }
};
