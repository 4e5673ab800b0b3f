#pragma once
// `TDazHeader` and `TDazFooter`: the strips above and below a drop-down
// popup's hosted control. A strip paints its background (or lets
// OnDrawBackGround do it), its border, image and mark-up caption, and carries
// one `TDazButton` per button of its appearance, placed right to left from
// the right edge or left to right from the left edge. Its appearance is a
// private copy of the drop-down's, taken each time the popup is prepared; a
// change of the copy's Visible shows or hides the strip at its height. The
// footer can show a size grip that resizes the popup.
#include <memory>
#include <vector>

#include "controls/dropdown/popup/daz_button.h"
#include "controls/dropdown/popup/dbg_list.h"
#include "controls/dropdown/popup/drop_down_events.h"
#include "controls/dropdown/appearance/footer_appearance.h"
#include "controls/dropdown/appearance/header_appearance.h"
#include "platform/ui/components/ime_and_bevel.h"

class TDazCustomDropDown;

// What the header and footer share.
class TDazPopupStrip : public TCustomControl {
 public:
  ~TDazPopupStrip() override;

  TStripAppearance* StripAppearance() const { return FStripAppearance; }
  // Not owned; cleared when the list goes.
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* value);
  TDazCustomDropDown* DazDropDown() const { return FDazDropDown; }
  // The strip's buttons in collection order.
  const TDbgList& ButtonList() const { return FButtonList; }

  // Takes the drop-down's images and a copy of its appearance for this strip;
  // nil detaches and clears the images.
  void AttachDropDown(TDazCustomDropDown* ADropDown);
  // Builds the buttons when a drop-down is attached.
  void InitButtons();
  // Builds one button per item of Buttons, sized to its content (an item's
  // own width and height win), no higher than the button area.
  virtual void BuildButtons();
  virtual void RemoveButtons();
  virtual void PositionButtons();
  // Gives the existing buttons the current appearance, images and items.
  virtual void RefreshButtons();
  // Where the buttons stand.
  virtual TRect ButtonArea() = 0;

  // The bevel settings: kept and streamed only (the strip draws its own border).
  TBevelSettings& Bevels() { return FBevels; }

  TDrawBackGroundEvent OnDrawBackGround;
  TGetTextEvent OnGetText;

  void Dispatch(TMessage& Message) override;

 protected:
  explicit TDazPopupStrip(TComponent* AOwner);
  // The strip's own appearance: its Visible and Height become the strip's.
  void BindAppearance(TStripAppearance* appearance);
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Paint() override;

  // The drop-down's buttons of this strip; nil when detached.
  virtual TStripButtons* StripButtons() const = 0;
  // Copies the drop-down's appearance of this strip into the strip's own.
  virtual void TakeAppearance() = 0;
  // The border lines along the edge facing the hosted control, and the other
  // three sides when allSides.
  virtual void PaintBorderLines(const TRect& r, bool allSides) = 0;
  // The strip's rectangle without its border on the side facing the control.
  virtual TRect InnerFrame(TRect r, int32_t borderWidth) = 0;
  // Footer buttons learn the drop-down and their modal result.
  virtual void SetUpButton(TDazButton*, TCollectionItem*) {}
  virtual void ButtonClicked(int32_t ButtonIndex) = 0;
  // Painted last (the footer's grip).
  virtual void PaintExtras() {}

  TDazCustomDropDown* FDazDropDown = nullptr;

 private:
  void AppearanceChanged();
  void PaintCaption(TRect content);

  TStripAppearance* FStripAppearance = nullptr;
  TCustomImageList* FImages = nullptr;
  TDbgList FButtonList;
  // Removed buttons still handling the message that removed them (their
  // click handler changed the strip): hidden, freed by a later removal or
  // with the strip.
  std::vector<TDazButton*> FRetiredButtons;
  TBevelSettings FBevels;
};

class TDazHeader : public TDazPopupStrip {
 public:
  explicit TDazHeader(TComponent* AOwner);
  ~TDazHeader() override;

  THeaderAppearance* Appearance() const { return FAppearance.get(); }
  void SetAppearance(THeaderAppearance* value) { FAppearance->Assign(value); }
  // The attached drop-down's header buttons; nil when detached.
  THeaderButtons* Buttons() const;
  TRect ButtonArea() override;
  const TPropertyTable& PublishedProperties() const override;

 protected:
  TStripButtons* StripButtons() const override { return Buttons(); }
  void TakeAppearance() override;
  void PaintBorderLines(const TRect& r, bool allSides) override;
  TRect InnerFrame(TRect r, int32_t borderWidth) override;
  void ButtonClicked(int32_t ButtonIndex) override;

 private:
  std::unique_ptr<THeaderAppearance> FAppearance;
};

class TDazFooter : public TDazPopupStrip {
 public:
  explicit TDazFooter(TComponent* AOwner);
  ~TDazFooter() override;

  TFooterAppearance* Appearance() const { return FAppearance.get(); }
  void SetAppearance(TFooterAppearance* value) { FAppearance->Assign(value); }
  TFooterButtons* Buttons() const;
  TRect ButtonArea() override;
  const TPropertyTable& PublishedProperties() const override;
  // The grip is asked for, and the attached drop-down is sizeable.
  bool GripShown() const;

  void Dispatch(TMessage& Message) override;

 protected:
  TStripButtons* StripButtons() const override { return Buttons(); }
  void TakeAppearance() override;
  void PaintBorderLines(const TRect& r, bool allSides) override;
  TRect InnerFrame(TRect r, int32_t borderWidth) override;
  void SetUpButton(TDazButton* button, TCollectionItem* item) override;
  void ButtonClicked(int32_t ButtonIndex) override;
  void PaintExtras() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;

 private:
  bool InGripZone(int32_t X, int32_t Y);
  void RestoreCursor();

  std::unique_ptr<TFooterAppearance> FAppearance;
  TCursor FOldCursor = crDefault;
};
