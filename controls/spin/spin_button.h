#pragma once
// `TZezSpinButton`: two `TDazTimerSpeedButton` halves, above each other
// (spVertical: up half on top) or side by side (spHorizontal: down half left).
// A click of a half raises OnUpClick or OnDownClick; pressing a half with the
// left button hands the focus to FocusControl, so that the edit beside the
// button keeps it. Space, Up and Down click the halves when the button itself
// has the focus.
#include <functional>

#include "controls/spin/timer_speed_button.h"
#include "platform/graphics/colors.h"
#include "platform/ui/components/win_control.h"

enum TSpinDirection { spVertical, spHorizontal };

class TZezSpinButton : public TWinControl {
 public:
  explicit TZezSpinButton(TComponent* AOwner);
  ~TZezSpinButton() override;

  TSpinDirection Direction() const { return FDirection; }
  void SetDirection(TSpinDirection value);
  TWinControl* FocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* value);
  TDazTimerSpeedButton* UpButton() const { return FUpButton; }
  TDazTimerSpeedButton* DownButton() const { return FDownButton; }
  TDazTimerSpeedButton* FocusedButton() const { return FFocusedButton; }
  // A half's glyph; nil brings back the built-in arrow with one image.
  TBitmap* UpGlyph() const { return FUpButton->Glyph(); }
  void SetUpGlyph(TBitmap* value) { SetHalfGlyph(FUpButton, value, u"ZezSpinUp"); }
  TBitmap* DownGlyph() const { return FDownButton->Glyph(); }
  void SetDownGlyph(TBitmap* value) { SetHalfGlyph(FDownButton, value, u"ZezSpinDown"); }
  int32_t UpNumGlyphs() const { return FUpButton->NumGlyphs(); }
  void SetUpNumGlyphs(int32_t value) { FUpButton->SetNumGlyphs(value); }
  int32_t DownNumGlyphs() const { return FDownButton->NumGlyphs(); }
  void SetDownNumGlyphs(int32_t value) { FDownButton->SetNumGlyphs(value); }
  void SetIsWinXP(bool value);
  bool IsWinXP() const { return FIsWinXP; }

  // Only the three button colours change the drawing; clNone keeps the
  // classic look.
  TColor ButtonColor() const { return FButtonColor; }
  void SetButtonColor(TColor value) { Store(FButtonColor, value); }
  TColor ButtonColorHot() const { return FButtonColorHot; }
  void SetButtonColorHot(TColor value) { Store(FButtonColorHot, value); }
  TColor ButtonColorDown() const { return FButtonColorDown; }
  void SetButtonColorDown(TColor value) { Store(FButtonColorDown, value); }
  // Kept for forms that set them; the arrows are always drawn black.
  TColor ButtonTextColor() const { return FButtonTextColor; }
  void SetButtonTextColor(TColor value) { FButtonTextColor = value; }
  TColor ButtonTextColorHot() const { return FButtonTextColorHot; }
  void SetButtonTextColorHot(TColor value) { FButtonTextColorHot = value; }
  TColor ButtonTextColorDown() const { return FButtonTextColorDown; }
  void SetButtonTextColorDown(TColor value) { FButtonTextColorDown = value; }
  TColor ButtonBorderColor() const { return FButtonBorderColor; }
  void SetButtonBorderColor(TColor value) { FButtonBorderColor = value; }

  const TPropertyTable& PublishedProperties() const override;

  std::function<void(TObject*)> OnUpClick;
  std::function<void(TObject*)> OnDownClick;

  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  void Dispatch(TMessage& Message) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 protected:
  // Lays the halves out, skipped while loading.
  void Loaded() override;
  void KeyDown(WORD& Key, TShiftState Shift) override;

 private:
  TDazTimerSpeedButton* MakeHalf(TButtonDirection direction);
  void HalfMouseDown(TDazTimerSpeedButton* half, TMouseButton button);
  void SetHalfGlyph(TDazTimerSpeedButton* half, TBitmap* glyph, const char16_t* builtIn);
  void SetFocusBtn(TDazTimerSpeedButton* half);
  // The width raised to the direction's minimum; as it is while loading or
  // before the halves exist.
  int32_t WidenedWidth(int32_t width) const;
  // Places the halves in the present size, widening the control when needed.
  void LayOutHalves();
  // Places the halves in the present size, skipped while loading.
  void PlaceHalves();
  void Store(TColor& field, TColor value);

  TDazTimerSpeedButton* FUpButton = nullptr;
  TDazTimerSpeedButton* FDownButton = nullptr;
  TDazTimerSpeedButton* FFocusedButton = nullptr;
  TWinControl* FFocusControl = nullptr;
  TSpinDirection FDirection = spVertical;
  bool FIsWinXP = false;
  TColor FButtonColor = clNone, FButtonColorHot = clNone, FButtonColorDown = clNone;
  TColor FButtonTextColor = clNone, FButtonTextColorHot = clNone, FButtonTextColorDown = clNone;
  TColor FButtonBorderColor = 0;
};
