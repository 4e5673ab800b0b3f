#pragma once
// The keys of a key pad: `TButtonItem` (caption, image, tag for the host,
// enabled state and the rectangle the layout gives it) and their collection
// `TButtonItems`.
#include <memory>

#include "platform/graphics/colors.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/collection.h"
#include "platform/system/geometry.h"

class TButtonItem : public TCollectionItem {
 public:
  explicit TButtonItem(TCollection* collection);
  ~TButtonItem() override;
  const TPropertyTable& PublishedProperties() const override;

  const String& Caption() const { return FCaption; }
  void SetCaption(const String& value);
  // Stored and copied; the key pad draws captions in its look's text colours.
  TColor CaptionColor() const { return FCaptionColor; }
  void SetCaptionColor(TColor value);
  // Into the key pad's Images; -1 none.
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t value) { FImageIndex = value; }
  // Drawn instead of the ImageIndex image while it holds a graphic.
  TPicture* Image() const { return FImage.get(); }
  void SetImage(TPicture* value) { FImage->Assign(value); }
  // The key's meaning for the host.
  int32_t Tag() const { return FTag; }
  void SetTag(int32_t value) { FTag = value; }
  // A disabled key takes no hover and no press.
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value) { FEnabled = value; }
  const String& Name() const { return FName; }
  void SetName(const String& value) { FName = value; }
  // Its caption is drawn in the look's SpecialTextColor.
  bool Special() const { return FSpecial; }
  void SetSpecial(bool value) { FSpecial = value; }

  // The key's place in key pad coordinates, set by the layout.
  int32_t Left() const { return FLeft; }
  int32_t Top() const { return FTop; }
  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  TRect GetRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }

  // From another key: Caption, CaptionColor, Tag, ImageIndex, Image, the
  // enabled state and the name (neither the place nor the special flag).
  void Assign(TPersistent* source) override;

 private:
  String FCaption;
  TColor FCaptionColor = clWhite;
  int32_t FImageIndex = -1;
  std::unique_ptr<TPicture> FImage;
  int32_t FTag = 0;
  bool FEnabled = true;
  int32_t FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  String FName;
  bool FSpecial = false;
};

// The keys of one key pad, in hit-test and paint order. OnChange hears of
// every change reported by the collection.
class TButtonItems : public TCollectionOf<TButtonItem, TOwnedCollection> {
 public:
  explicit TButtonItems(TPersistent* owner);


  TNotifyEvent OnChange;

 protected:
  void Update(TCollectionItem* item) override;
};
