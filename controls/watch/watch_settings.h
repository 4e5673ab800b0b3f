#pragma once
// `TWatchSettings`: the clock's mode. In automatic mode it shows the current
// time plus TimeOffset minutes and runs, with a second hand when Second is on.
#include "platform/rtl/persistent.h"

class TWatchSettings : public TPersistent {
 public:
  // From other settings: Second and TimeOffset, then Auto through its setter.
  void Assign(TPersistent* source) override;
  const TPropertyTable& PublishedProperties() const override;

  bool Auto() const { return FAuto; }
  void SetAuto(bool value) { Store(FAuto, value); }
  bool Second() const { return FSecond; }
  void SetSecond(bool value) { Store(FSecond, value); }
  int32_t TimeOffset() const { return FTimeOffset; }
  void SetTimeOffset(int32_t value) { Store(FTimeOffset, value); }

  TNotifyEvent OnChange;

 private:
  template <class T>
  void Store(T& field, T value) {
    if (field == value) return;
    field = value;
    if (OnChange) OnChange(this);
  }
  bool FAuto = false;
  bool FSecond = true;
  int32_t FTimeOffset = 0;
};
