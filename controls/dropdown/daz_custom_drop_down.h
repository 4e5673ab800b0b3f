#pragma once
// `TDazCustomDropDown`: a single-line edit with a drop-down button at its
// right edge and a borderless popup (`TDropDownForm`) that shows a header
// strip, a hosted control and a footer strip.
//
// This is the edit's frame as far as the popup and its strips need it: the
// popup's colours, border, gradient and sizing, the three appearances, the
// images, opening and closing (with the text put back on cancel) and the
// strip events. Label, edit types, styles, key handling and the edit's own
// frame painting are not here yet.
#include <memory>

#include "controls/dropdown/button_appearance.h"
#include "controls/dropdown/drop_down_events.h"
#include "controls/dropdown/footer_appearance.h"
#include "controls/dropdown/header_appearance.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/controls/edits/mask_edit.h"

class TDropDownForm;
class TDropDownEditButton;

class TDazCustomDropDown : public TCustomMaskEdit {
 public:
  explicit TDazCustomDropDown(TComponent* AOwner);
  ~TDazCustomDropDown() override;

  // The popup's size; 0 or less computes it from the strips and the hosted
  // control. Writing a new value forgets the size the user left the popup at.
  int32_t DropDownWidth() const { return FDropDownWidth; }
  void SetDropDownWidth(int32_t value);
  int32_t DropDownHeight() const { return FDropDownHeight; }
  void SetDropDownHeight(int32_t value);
  // The popup's background: DropDownColor alone fills it, with DropDownColorTo
  // it is a gradient; clNone leaves the form's own colour.
  TColor DropDownColor() const { return FDropDownColor; }
  void SetDropDownColor(TColor value) { FDropDownColor = value; }
  TColor DropDownColorTo() const { return FDropDownColorTo; }
  void SetDropDownColorTo(TColor value) { FDropDownColorTo = value; }
  dropdown::TGradientDirection DropDownGradient() const { return FDropDownGradient; }
  void SetDropDownGradient(dropdown::TGradientDirection value) { FDropDownGradient = value; }
  TColor DropDownBorderColor() const { return FDropDownBorderColor; }
  void SetDropDownBorderColor(TColor value) { FDropDownBorderColor = value; }
  int32_t DropDownBorderWidth() const { return FDropDownBorderWidth; }
  void SetDropDownBorderWidth(int32_t value) { FDropDownBorderWidth = value; }
  bool DropDownShadow() const { return FDropDownShadow; }
  void SetDropDownShadow(bool value) { FDropDownShadow = value; }
  // The user may resize the popup by its bottom-right corner and the footer's grip.
  bool DropDownSizeable() const { return FDropDownSizeable; }
  void SetDropDownSizeable(bool value) { FDropDownSizeable = value; }
  // The frame colour of the edit and the drop-down button's separator.
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value);

  THeaderAppearance* DropDownHeader() const { return FDropDownHeader.get(); }
  void SetDropDownHeader(THeaderAppearance* value) { FDropDownHeader->Assign(value); }
  TFooterAppearance* DropDownFooter() const { return FDropDownFooter.get(); }
  void SetDropDownFooter(TFooterAppearance* value) { FDropDownFooter->Assign(value); }
  TDazButtonAppearance* ButtonAppearance() const { return FButtonAppearance.get(); }
  void SetButtonAppearance(TDazButtonAppearance* value) { FButtonAppearance->Assign(value); }
  // Header, footer and item images; not owned, cleared when the list goes.
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* value);

  // The width the drop-down button keeps.
  int32_t DropDownButtonWidth() const { return FDropDownButtonWidth; }
  void SetDropDownButtonWidth(int32_t value);
  TDropDownEditButton* Button() const { return FButton; }
  TDropDownForm* DropDownForm() const { return FDropDownForm; }
  // The control shown in the popup between the strips; not owned.
  TControl* DropDownControl() const { return FControl; }
  void SetDropDownControl(TControl* value);
  bool DroppedDown() const { return FDroppedDown; }

  // The text; writing it also remembers it as the text a cancelled popup puts back.
  String Text() { return TCustomMaskEdit::Text(); }
  void SetText(const String& value);

  void ShowDropDown() { OpenDropDownForm(); }
  void HideDropDown(bool CancelChanges) { CloseDropDownForm(CancelChanges); }
  // Shows the popup below the edit with its strips; refused while it is
  // shown, when the edit is disabled or read-only, or when OnDropDown says no.
  virtual void OpenDropDownForm();
  // Hides the popup, keeping the size the user left it at for the next
  // opening; CancelChanges puts back the text last written through SetText.
  virtual void CloseDropDownForm(bool CancelChanges);

  TNotifyEvent OnBeforeDropDown;
  TDropDown OnDropDown;
  TNotifyEvent OnBeforeDropUp;
  TDropUp OnDropUp;
  TDropDownButtonItemClick OnDropDownHeaderButtonClick;
  TDropDownButtonItemClick OnDropDownFooterButtonClick;
  TDrawBackGroundEvent OnDrawHeader;
  TDrawBackGroundEvent OnDrawFooter;
  TGetTextEvent OnGetHeaderText;
  TGetTextEvent OnGetFooterText;

  void Dispatch(TMessage& Message) override;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void CreateParams(TCreateParams& Params) override;
  virtual void BeforeDropDown();
  // Parents the hosted control into the popup below the header.
  virtual void PlaceDropDownControl();
  virtual void SizeDropDownForm();
  virtual void DropDownFormHidden();
  // The button's click and a click into a non-editable edit: opens the popup
  // unless it was closed by deactivation less than 250 ms ago (that click
  // closed it).
  void ClickDropDown();

 private:
  void CreateDropDownForm();
  void CreateDropDownButton();
  // The button at the right edge of the edit's client area, as high as it.
  void AdjustEditSize();
  // Re-initialises the strips of an open popup after an appearance changed.
  void AppearanceChanged(TObject* Sender);

  int32_t FDropDownWidth = 0;
  int32_t FDropDownHeight = 0;
  TColor FDropDownColor = clWhite;
  TColor FDropDownColorTo = clNone;
  dropdown::TGradientDirection FDropDownGradient = dropdown::gdHorizontal;
  TColor FDropDownBorderColor = clBlack;
  int32_t FDropDownBorderWidth = 1;
  bool FDropDownShadow = true;
  bool FDropDownSizeable = true;
  TColor FBorderColor = clNone;
  int32_t FDropDownButtonWidth = 17;
  std::unique_ptr<THeaderAppearance> FDropDownHeader;
  std::unique_ptr<TFooterAppearance> FDropDownFooter;
  std::unique_ptr<TDazButtonAppearance> FButtonAppearance;
  TCustomImageList* FImages = nullptr;
  TDropDownForm* FDropDownForm = nullptr;
  TDropDownEditButton* FButton = nullptr;
  TControl* FControl = nullptr;
  bool FDroppedDown = false;
  String FOldText;
  int32_t FUserDropDownWidth = -1;
  int32_t FUserDropDownHeight = -1;
};
