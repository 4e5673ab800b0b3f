#pragma once
// The boxes of a colour selector: a colour and where the box sits in a
// vertical group of joined boxes.
#include <cstdint>

#include "platform/graphics/canvas.h"
#include "platform/rtl/collection.h"

// Where a box sits in a vertical group of joined boxes.
enum TItemPos { ipStandAlone, ipTop, ipMiddle, ipBottom };

// A changed Color is reported to the collection's OnChange.
class TColorBoxItem : public TCollectionItem {
 public:
  explicit TColorBoxItem(TCollection* collection) : TCollectionItem(collection) {}

  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  TItemPos ColorBoxPos() const { return FColorBoxPos; }
  void SetColorBoxPos(TItemPos value) { FColorBoxPos = value; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value) { FEnabled = value; }
  // The box in the selector, set by its layout; empty until then.
  const TRect& Rect() const { return FRect; }
  void SetRect(const TRect& value) { FRect = value; }

  // From another box: Color and Enabled (the position stays).
  void Assign(TPersistent* source) override;

 private:
  TColor FColor = clNone;
  TItemPos FColorBoxPos = ipStandAlone;
  bool FEnabled = true;
  TRect FRect{};
};

class TColorBoxItems : public TCollectionOf<TColorBoxItem> {
 public:
  explicit TColorBoxItems(TPersistent* AOwner);
  TPersistent* GetOwner() override { return FMyOwner; }


  TNotifyEvent OnChange;

 private:
  TPersistent* FMyOwner;
};
