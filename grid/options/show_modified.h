#pragma once
// `TShowModified`: whether rows edited by the user are marked, and in which
// colour.
#include "platform/graphics/colors.h"
#include "platform/rtl/persistent.h"

class TShowModified : public TPersistent {
 public:
  // From another TShowModified: Color and Enabled, without OnChange. Other
  // sources are ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value) { FEnabled = value; }
  // Fires OnChange on every call, changed or not.
  TColor Color() const { return FColor; }
  void SetColor(TColor value);

  TNotifyEvent OnChange;

 private:
  bool FEnabled = false;
  TColor FColor = clYellow;
};
