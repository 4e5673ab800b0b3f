#pragma once
// What the popup's header and footer appearances share: the look of the strip
// and a collection of button descriptions. Each appearance adds its own button
// class, streaming order and copying (header_appearance.h, footer_appearance.h).
#include <cstdint>
#include <memory>

#include "controls/dropdown/popup/popup_strip_types.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/rtl/collection.h"

// A button of a strip. A changed Caption, Enabled or Width is reported to the
// owning collection's OnChange; Height and ImageIndex are stored silently.
// Width and Height of 0 size the button from its content.
class TStripButton : public TCollectionItem {
 public:
  explicit TStripButton(TCollection* collection) : TCollectionItem(collection) {}

  const String& Caption() const { return FCaption; }
  void SetCaption(const String& value);
  // Into the drop-down's image list; -1 shows no image.
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t value) { FImageIndex = value; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);
  int32_t Height() const { return FHeight; }
  void SetHeight(int32_t value) { FHeight = value; }
  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t value);

 protected:
  // Copies what every strip button has, through the setters (so changes are
  // reported); each button class checks the source's class first.
  void AssignButton(const TStripButton& source);

 private:
  void ReportChange();

  String FCaption;
  int32_t FImageIndex = -1;
  bool FEnabled = true;
  int32_t FHeight = 0;
  int32_t FWidth = 0;
};

// The buttons of a strip. Their owner is the appearance's owner; OnChange
// hears of every change a button reports.
class TStripButtons : public TOwnedCollection {
 public:
  TStripButtons(TPersistent* owner, TCollectionItemClass itemClass) : TOwnedCollection(owner, itemClass) {}

  TNotifyEvent OnChange;
};

// The strip's settings. Only a change of Visible fires OnChange; the other
// settings are plain stores. OnButtonsChanged fires for each change a button
// reports (Sender: the appearance).
class TStripAppearance : public TPersistent {
 public:
  // The component that made the appearance (a drop-down or a grid).
  TPersistent* GetOwner() override { return FOwner; }

  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  int32_t Height() const { return FHeight; }
  void SetHeight(int32_t value) { FHeight = value; }
  int32_t BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int32_t value) { FBorderWidth = value; }
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t value) { FImageIndex = value; }
  const String& Caption() const { return FCaption; }
  void SetCaption(const String& value) { FCaption = value; }
  // clNone: a solid Color fill instead of a gradient.
  TColor ColorTo() const { return FColorTo; }
  void SetColorTo(TColor value) { FColorTo = value; }
  TColor Color() const { return FColor; }
  void SetColor(TColor value) { FColor = value; }
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value) { FBorderColor = value; }
  TFont* Font() const { return FFont.get(); }
  // Copies value's settings into the owned font.
  void SetFont(TFont* value) { FFont->Assign(value); }
  dropdown::TGradientDirection GradientDirection() const { return FGradientDirection; }
  void SetGradientDirection(dropdown::TGradientDirection value) { FGradientDirection = value; }
  dropdown::TButtonAlignment ButtonAlignment() const { return FButtonAlignment; }
  void SetButtonAlignment(dropdown::TButtonAlignment value) { FButtonAlignment = value; }

  TNotifyEvent OnChange;
  TNotifyEvent OnButtonsChanged;

 protected:
  explicit TStripAppearance(TPersistent* owner);
  // Turns the changes buttons reports into OnButtonsChanged.
  void ReportButtonChanges(TStripButtons& buttons);
  // Copies the strip's settings; of them only Visible is reported.
  void AssignStrip(const TStripAppearance& source);

  TPersistent* FOwner;
  bool FVisible = true;
  int32_t FHeight = 22;
  int32_t FBorderWidth = 1;
  int32_t FImageIndex = -1;
  String FCaption;
  TColor FColorTo = clWhite;
  TColor FColor = clSilver;
  TColor FBorderColor = clBlack;
  std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
  dropdown::TGradientDirection FGradientDirection = dropdown::gdVertical;
  dropdown::TButtonAlignment FButtonAlignment = dropdown::baRight;
};
