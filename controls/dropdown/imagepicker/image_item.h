#pragma once
// The items of the image picker: a picture (or an index into the picker's
// image list) with a caption and a hint.
#include <cstdint>
#include <memory>

#include "controls/dropdown/itemselector/picker_item_list.h"
#include "platform/graphics/picture.h"

// A changed Caption or ImageIndex is reported to the collection's OnChange.
class TImageItem : public TCollectionItem {
 public:
  explicit TImageItem(TCollection* collection);
  ~TImageItem() override;

  const String& Caption() const { return FCaption; }
  void SetCaption(const String& value);
  // Into the picker's Images; -1 for none.
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t value);
  TPicture* Image() const { return FImage.get(); }
  void SetImage(TPicture* value) { FImage->Assign(value); }
  const String& Hint() const { return FHint; }
  void SetHint(const String& value) { FHint = value; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value) { FEnabled = value; }

  // From another image item: Caption and ImageIndex through their writers,
  // the picture, the enabled state and the hint.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

 private:
  void ReportChange();

  String FCaption;
  int32_t FImageIndex = -1;
  std::unique_ptr<TPicture> FImage;
  String FHint;
  bool FEnabled = true;
};

class TImageItems : public TCollectionOf<TImageItem, TPickerItemList> {
 public:
  explicit TImageItems(TPersistent* AOwner);
  TPersistent* GetOwner() override { return FOwner; }

  TNotifyEvent OnChange;

 private:
  TPersistent* FOwner;
};
