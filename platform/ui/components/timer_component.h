#pragma once
// `TTimer`: OnTimer every Interval milliseconds while Enabled, delivered by the
// message loop. Enabling a running timer again does not restart it; a new
// Interval counts from the moment it is set.
#include "platform/rtl/component.h"
#include "platform/ui/windowing/win_types.h"

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);
  uint32_t Interval() const { return FInterval; }
  void SetInterval(uint32_t value);
  TNotifyEvent OnTimer;

 protected:
  virtual void Timer();

 private:
  void UpdateTimer();
  bool FEnabled = true;
  uint32_t FInterval = 1000;
  HWND FWindow = nullptr;
  bool FRunning = false;
};
