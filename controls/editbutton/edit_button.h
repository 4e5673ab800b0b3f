#pragma once
// `TZezEditButton`: a small window that hosts one `TDazSpeedButton` filling
// it. A left-button release after a press on the speed button (which holds
// the mouse capture, so the release may be anywhere) raises OnClick and then
// hands the focus to FocusControl, or takes it itself when it is a tab stop.
#include "controls/editbutton/daz_speed_button.h"
#include "platform/ui/components/win_control.h"

class TZezEditButton : public TWinControl {
 public:
  explicit TZezEditButton(TComponent* AOwner);

  const TPropertyTable& PublishedProperties() const override;
  TDazSpeedButton* Button() const { return FButton; }
  TWinControl* FocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* value);
  bool Flat() const { return FFlat; }
  void SetFlat(bool value);
  TBitmap* Glyph() const { return FButton->Glyph(); }
  void SetGlyph(TBitmap* value) { FButton->SetGlyph(value); }
  int32_t NumGlyphs() const { return FButton->NumGlyphs(); }
  void SetNumGlyphs(int32_t value) { FButton->SetNumGlyphs(value); }
  String ButtonCaption() { return FButton->Caption(); }
  void SetButtonCaption(const String& value) { FButton->SetCaption(value); }

  // A ButtonColor other than clNone selects the coloured face; the text and
  // border colours are kept but not drawn (the caption is always black).
  TColor ButtonColor() const { return FButtonColor; }
  void SetButtonColor(TColor value) { SetFaceColor(FButtonColor, value); }
  TColor ButtonColorHot() const { return FButtonColorHot; }
  void SetButtonColorHot(TColor value) { SetFaceColor(FButtonColorHot, value); }
  TColor ButtonColorDown() const { return FButtonColorDown; }
  void SetButtonColorDown(TColor value) { SetFaceColor(FButtonColorDown, value); }
  TColor ButtonTextColor() const { return FButtonTextColor; }
  void SetButtonTextColor(TColor value) { FButtonTextColor = value; }
  TColor ButtonTextColorHot() const { return FButtonTextColorHot; }
  void SetButtonTextColorHot(TColor value) { FButtonTextColorHot = value; }
  TColor ButtonTextColorDown() const { return FButtonTextColorDown; }
  void SetButtonTextColorDown(TColor value) { FButtonTextColorDown = value; }
  TColor ButtonBorderColor() const { return FButtonBorderColor; }
  void SetButtonBorderColor(TColor value) { FButtonBorderColor = value; }

  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  void Dispatch(TMessage& Message) override;

  TNotifyEvent OnClick;

 protected:
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void SetFaceColor(TColor& field, TColor value);
  // Puts the speed button over the whole control (not while loading).
  void PlaceButton();
  void ButtonReleased(TMouseButton Button);

  TDazSpeedButton* FButton = nullptr;
  TWinControl* FFocusControl = nullptr;
  bool FFlat = false;
  bool FPressed = false;
  TColor FButtonColor = clNone;
  TColor FButtonColorHot = clNone;
  TColor FButtonColorDown = clNone;
  TColor FButtonTextColor = clNone;
  TColor FButtonTextColorHot = clNone;
  TColor FButtonTextColorDown = clNone;
  TColor FButtonBorderColor = clNone;
};
