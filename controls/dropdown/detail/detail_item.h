#pragma once
// The items of the detail drop-down: a caption, notes in the mini-HTML
// mark-up and a picture (or an index into the drop-down's image list).
#include <cstdint>
#include <memory>

#include "controls/dropdown/itemselector/picker_item_list.h"
#include "platform/graphics/picture.h"

// A changed Caption or ImageIndex is reported to the collection's OnChange.
class TDetailItem : public TCollectionItem {
 public:
  explicit TDetailItem(TCollection* collection);
  ~TDetailItem() override;

  const String& Caption() const { return FCaption; }
  void SetCaption(const String& value);
  // Into the drop-down's Images; -1 for none.
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t value);
  TPicture* Image() const { return FImage.get(); }
  void SetImage(TPicture* value) { FImage->Assign(value); }
  const String& Notes() const { return FNotes; }
  void SetNotes(const String& value) { FNotes = value; }

  // From another detail item: Caption and ImageIndex through their writers,
  // then the picture and the notes.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

 private:
  void ReportChange();

  String FCaption;
  int32_t FImageIndex = -1;
  std::unique_ptr<TPicture> FImage;
  String FNotes;
};

class TDetailItems : public TCollectionOf<TDetailItem, TPickerItemList> {
 public:
  explicit TDetailItems(TPersistent* AOwner);
  TPersistent* GetOwner() override { return FOwner; }

  // The first item whose caption equals AValue exactly (case-sensitive); -1 when none.
  int32_t IndexOf(const String& AValue) const;

  TNotifyEvent OnChange;

 private:
  TPersistent* FOwner;
};
