#pragma once
// `TBands`: alternating row colours: PrimaryLength rows in PrimaryColor,
// then SecondaryLength rows in SecondaryColor, over and over.
#include <cstdint>

#include "platform/graphics/colors.h"
#include "platform/rtl/persistent.h"

class TBands : public TPersistent {
 public:
  // From another TBands: Active, both colours, both lengths and Print,
  // without firing OnChange. Other sources are ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // Fires OnChange when it changes.
  bool Active() const { return FActive; }
  void SetActive(bool value);
  bool Print() const { return FPrint; }
  void SetPrint(bool value) { FPrint = value; }
  // The colours and lengths fire OnChange when they change while Active.
  TColor PrimaryColor() const { return FPrimaryColor; }
  void SetPrimaryColor(TColor value);
  int32_t PrimaryLength() const { return FPrimaryLength; }
  void SetPrimaryLength(int32_t value);
  TColor SecondaryColor() const { return FSecondaryColor; }
  void SetSecondaryColor(TColor value);
  int32_t SecondaryLength() const { return FSecondaryLength; }
  void SetSecondaryLength(int32_t value);
  // PrimaryLength + SecondaryLength.
  int32_t TotalLength() const { return FTotalLength; }

  TNotifyEvent OnChange;

 private:
  template <typename T>
  void ChangeWhileActive(T& field, T value);

  bool FActive = false;
  bool FPrint = false;
  TColor FPrimaryColor = clInfoBk;
  int32_t FPrimaryLength = 1;
  TColor FSecondaryColor = clWindow;
  int32_t FSecondaryLength = 1;
  int32_t FTotalLength = 2;
};
