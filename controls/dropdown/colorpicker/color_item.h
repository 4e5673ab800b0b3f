#pragma once
// The named colours a colour picker lists.
#include <cstdint>

#include "controls/dropdown/itemselector/picker_item_list.h"
#include "platform/graphics/canvas.h"

// A changed Caption or Color is reported to the collection's OnChange.
class TColorItem : public TCollectionItem {
 public:
  explicit TColorItem(TCollection* collection) : TCollectionItem(collection) {}

  const String& Caption() const { return FCaption; }
  void SetCaption(const String& value);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  const String& Hint() const { return FHint; }
  void SetHint(const String& value) { FHint = value; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value) { FEnabled = value; }

  // From another colour item: caption, colour, enabled flag and hint.
  void Assign(TPersistent* source) override;
  const TPropertyTable& PublishedProperties() const override;

 private:
  void ReportChange();

  String FCaption;
  TColor FColor = clNone;
  String FHint;
  bool FEnabled = true;
};

class TColorItems : public TCollectionOf<TColorItem, TPickerItemList> {
 public:
  explicit TColorItems(TPersistent* AOwner);
  TPersistent* GetOwner() override { return FMyOwner; }

  TNotifyEvent OnChange;

 private:
  TPersistent* FMyOwner;
};
