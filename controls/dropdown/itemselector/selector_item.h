#pragma once
// The items an item selector lays out: a caption in the mini-HTML mark-up
// with a picture, an image of an image list or a colour box, and a hint.
#include <cstdint>
#include <functional>
#include <memory>

#include "controls/dropdown/itemselector/picker_item_list.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"

// What an item shows beside its caption.
enum TSelectorType { stImage, stColor };
// Where the caption stands relative to the picture or colour box.
enum TItemLayout { ilCaptionLeft, ilCaptionRight, ilCaptionTop, ilCaptionBottom };
// The names of the layouts in form data.
inline constexpr const char16_t* kItemLayoutNames[] = {u"ilCaptionLeft", u"ilCaptionRight", u"ilCaptionTop",
                                                       u"ilCaptionBottom"};

namespace dropdown {
// Draws item Index into R instead of the selector (the list box's event of
// this name has other parameters).
using TDrawItemEvent = std::function<void(TObject* Sender, TCanvas* Canvas, TRect R, int32_t Index)>;
// Decides the size of every item cell; the handler sets both width and height.
using TItemSizeEvent = std::function<void(TObject* Sender, TSize& ASize)>;
}  // namespace dropdown

// A changed Caption, Color or ImageIndex is reported to the collection's
// OnChange; Image and Hint are stored silently.
class TSelectorItem : public TCollectionItem {
 public:
  explicit TSelectorItem(TCollection* collection);
  ~TSelectorItem() override;

  const String& Caption() const { return FCaption; }
  void SetCaption(const String& value);
  // The colour box's colour.
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  // Into the selector's image list; -1 for none.
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t value);
  TPicture* Image() const { return FImage.get(); }
  void SetImage(TPicture* value) { FImage->Assign(value); }
  const String& Hint() const { return FHint; }
  void SetHint(const String& value) { FHint = value; }
  // The item's cell in the selector's panel, set by the layout.
  const TRect& Rect() const { return FRect; }
  void SetRect(const TRect& value) { FRect = value; }

  // From another selector item: Caption, Color and ImageIndex through their
  // writers, then the picture and the hint.
  void Assign(TPersistent* source) override;
  const TPropertyTable& PublishedProperties() const override;

 private:
  void ReportChange();

  String FCaption;
  int32_t FImageIndex = -1;
  TColor FColor = clNone;
  std::unique_ptr<TPicture> FImage;
  TRect FRect{};
  String FHint;
};

// Only the items' property writes fire OnChange; adding, deleting or moving
// items does not.
class TSelectorItems : public TCollectionOf<TSelectorItem, TPickerItemList> {
 public:
  explicit TSelectorItems(TPersistent* AOwner);
  TPersistent* GetOwner() override { return FMyOwner; }

  TNotifyEvent OnChange;

 private:
  TPersistent* FMyOwner;
};
