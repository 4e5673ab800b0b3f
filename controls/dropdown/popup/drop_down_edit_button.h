#pragma once
// The drop-down button at the right edge of a drop-down edit:
// `TDropDownEditButton`, a narrow window that keeps its width and holds one
// `TDazDropDownSpeedButton` filling it. The speed button draws a combo-box
// arrow (in the host's button colours when it has them, else themed or
// classic) or a glyph, or with bsButton a push-button face; a left-button
// release after a press on it is the host's OnClick.
#include "platform/ui/components/win_control.h"
#include "platform/ui/controls/buttons/speed_button.h"

class TDazCustomDropDown;
class TDropDownEditButton;

enum TButtonStyle { bsButton, bsDropDown };

class TDazDropDownSpeedButton : public TSpeedButton {
 public:
  explicit TDazDropDownSpeedButton(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;

  TButtonStyle ButtonStyle() const { return FButtonStyle; }
  void SetButtonStyle(TButtonStyle value);
  bool Etched() const { return FEtched; }
  void SetEtched(bool value);
  // The drop-down's focus state; kept for its frame, not drawn.
  bool Focused() const { return FFocused; }
  void SetFocused(bool value);
  // The pointer is over the button.
  bool Hot() const { return FHot; }
  // Never draws the pressed look again.
  void SetUp() { FUp = true; }

  void Dispatch(TMessage& Message) override;

 protected:
  void Paint() override;

 private:
  TDropDownEditButton* Host() const;
  TDazCustomDropDown* DropDown() const;
  bool Pressed() const;
  // Button colours of the host; false when it has none.
  bool PaintColouredArrow();
  void PaintThemedArrow();
  void PaintClassicArrow();
  void PaintPushButton();
  void PaintFaceContent(TRect area, int32_t pressedShift);

  bool FEtched = false;
  bool FFocused = false;
  bool FHot = false;
  bool FIsWinXP = false;
  TButtonStyle FButtonStyle = bsDropDown;
  bool FUp = false;
};

class TDropDownEditButton : public TWinControl {
 public:
  explicit TDropDownEditButton(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;

  TDazDropDownSpeedButton* Button() const { return FButton; }
  TWinControl* FocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* value);
  // The width the control always keeps (16 unless the drop-down sets it).
  int32_t ButtonWidth() const { return FBWidth; }
  void SetButtonWidth(int32_t value);
  TBitmap* Glyph() const { return FButton->Glyph(); }
  void SetGlyph(TBitmap* value) { FButton->SetGlyph(value); }
  int32_t NumGlyphs() const { return FButton->NumGlyphs(); }
  void SetNumGlyphs(int32_t value) { FButton->SetNumGlyphs(value); }
  String ButtonCaption() { return FButton->Caption(); }
  void SetButtonCaption(const String& value) { FButton->SetCaption(value); }

  // A ButtonColor other than clNone draws the arrow in these colours.
  TColor ButtonColor() const { return FButtonColor; }
  void SetButtonColor(TColor value) { FButtonColor = value; }
  TColor ButtonColorHot() const { return FButtonColorHot; }
  void SetButtonColorHot(TColor value) { FButtonColorHot = value; }
  TColor ButtonColorDown() const { return FButtonColorDown; }
  void SetButtonColorDown(TColor value) { FButtonColorDown = value; }
  TColor ButtonTextColor() const { return FButtonTextColor; }
  void SetButtonTextColor(TColor value) { FButtonTextColor = value; }
  TColor ButtonTextColorHot() const { return FButtonTextColorHot; }
  void SetButtonTextColorHot(TColor value) { FButtonTextColorHot = value; }
  TColor ButtonTextColorDown() const { return FButtonTextColorDown; }
  void SetButtonTextColorDown(TColor value) { FButtonTextColorDown = value; }
  // Stored; the drawing uses the drop-down's border colour.
  TColor ButtonBorderColor() const { return FButtonBorderColor; }
  void SetButtonBorderColor(TColor value) { FButtonBorderColor = value; }

  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  void Dispatch(TMessage& Message) override;

  TNotifyEvent OnClick;

 protected:
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  // Applies the kept width and puts the speed button over the whole control.
  void AdjustBounds();

  TDazDropDownSpeedButton* FButton = nullptr;
  TWinControl* FFocusControl = nullptr;
  int32_t FBWidth = 16;
  TColor FButtonColor = clNone;
  TColor FButtonColorHot = clNone;
  TColor FButtonColorDown = clNone;
  TColor FButtonTextColor = clNone;
  TColor FButtonTextColorHot = clNone;
  TColor FButtonTextColorDown = clNone;
  TColor FButtonBorderColor = clNone;
};
