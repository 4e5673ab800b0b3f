#pragma once
// `TFocusHelper`: whether the grid shows its translucent focus frame around
// the current cell.
#include "platform/rtl/persistent.h"

class TFocusHelper : public TPersistent {
 public:
  explicit TFocusHelper(TPersistent* AOwner) : FOwner(AOwner) {}

  TPersistent* GetOwner() override { return FOwner; }
  // From another TFocusHelper: Enabled. Other sources are ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value) { FEnabled = value; }

 private:
  TPersistent* FOwner;
  bool FEnabled = false;
};
