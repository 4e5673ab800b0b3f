#pragma once
// `TBalloonSettings`: the balloon tooltip the grid shows for cell hints and
// refused edits: colours, delays, transparency and whether it is on.
#include <cstdint>

#include "platform/graphics/colors.h"
#include "platform/rtl/persistent.h"

class TBalloonSettings : public TPersistent {
 public:
  // From another TBalloonSettings: the colours, the three delays and Enable,
  // without firing OnEnableChange; Transparency stays. Other sources are
  // ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // Whether the grid has set up its balloon tooltip window.
  bool ToolTipCreated() const { return FToolTipCreated; }
  void SetToolTipCreated(bool value) { FToolTipCreated = value; }

  // clNone: the tooltip's own colour.
  TColor BackgroundColor() const { return FBackgroundColor; }
  void SetBackgroundColor(TColor value) { FBackgroundColor = value; }
  TColor TextColor() const { return FTextColor; }
  void SetTextColor(TColor value) { FTextColor = value; }
  // Milliseconds; -1: the system's delay.
  int32_t ReshowDelay() const { return FReshowDelay; }
  void SetReshowDelay(int32_t value) { FReshowDelay = value; }
  int32_t InitialDelay() const { return FInitialDelay; }
  void SetInitialDelay(int32_t value) { FInitialDelay = value; }
  int32_t AutoHideDelay() const { return FAutoHideDelay; }
  void SetAutoHideDelay(int32_t value) { FAutoHideDelay = value; }
  uint8_t Transparency() const { return FTransparency; }
  void SetTransparency(uint8_t value) { FTransparency = value; }
  // Fires OnEnableChange on every call, changed or not.
  bool Enable() const { return FEnable; }
  void SetEnable(bool value);

  TNotifyEvent OnEnableChange;

 private:
  bool FToolTipCreated = false;
  TColor FBackgroundColor = clNone;
  TColor FTextColor = clNone;
  int32_t FReshowDelay = -1;
  int32_t FInitialDelay = -1;
  int32_t FAutoHideDelay = -1;
  uint8_t FTransparency = 0;
  bool FEnable = false;
};
