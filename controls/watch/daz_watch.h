#pragma once
// `TDazWatch`: an analogue clock. It shows a settable time that the user
// changes by clicking (inside the dial for the hour, outside it for the
// minute, on the AM/PM box for the half of the day) or by the keys a host
// hands to HandleKey, the hand moving there in decelerating steps; or, in
// automatic mode, it runs as a clock at the current time plus an offset.
#include <memory>

#include "controls/watch/watch_appearance.h"
#include "controls/watch/watch_settings.h"
#include "platform/rtl/date_time_type.h"
#include "platform/ui/components/custom_control.h"
#include "rendering/styles/style_interfaces.h"

class TBitmap;
class TGPGraphics;
class TTimer;

class TDazWatch : public TCustomControl, public IZUVStyle {
 public:
  explicit TDazWatch(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;
  ~TDazWatch() override;

  TWatchAppearance* Appearance() const { return FAppearance.get(); }
  void SetAppearance(TWatchAppearance* value) { FAppearance->Assign(value); }
  TWatchSettings* Settings() const { return FSettings.get(); }
  void SetSettings(TWatchSettings* value) { FSettings->Assign(value); }
  // The time shown in manual mode. Writing it moves the hands at once,
  // without animation and without OnChange, and ends a running animation.
  TDateTime Time() const { return FTime; }
  void SetTime(TDateTime value);
  // A look preset: the appearance is reset and the preset's values set.
  TWatchStyle Style() const { return FStyle; }
  void SetStyle(TWatchStyle value);
  bool ShowAMPM() const { return FShowAMPM; }
  void SetShowAMPM(bool value);
  bool ShowNumbers() const { return FShowNumbers; }
  void SetShowNumbers(bool value);
  bool Animation() const { return FAnimation; }
  void SetAnimation(bool value) { FAnimation = value; }
  // The animation moves the hand by a 1/AnimationFactor of the way left per
  // step; values below 1 are taken as 1.
  int32_t AnimationFactor() const { return FAnimationFactor; }
  void SetAnimationFactor(int32_t value) { FAnimationFactor = value < 1 ? 1 : value; }
  // Fired when the hour or the minute reaches the value it was set to.
  TNotifyEvent OnChange;

  // Sets the hour (0..23), animated when Animation is on.
  void SetHour(uint8_t Value);
  // A hand on its way is put at its target at once; OnChange fires as on its
  // arrival. Nothing happens while no hand moves.
  void FinishAnimation();
  // Sets the minute; 60 or more raises "Invalid time". Going to 0 from above
  // 30 advances the hour.
  void SetMinute(uint8_t Value);
  // The keys a host forwards: A/P switch the half of the day, Page Up/Down
  // step the hour, Home sets 12, End the full hour, Left/Right step the minute.
  void HandleKey(WORD Key);
  void SetComponentStyle(TZUVStyle AStyle) override;

  // Geometry, in client coordinates.
  TRect GetWatchRect();
  TPoint GetCenter();
  double GetRadius();
  // Empty (-1, -1, -1, -1) when ShowAMPM is off.
  TRect GetAMPMRect();
  // The minute (0..59) a point stands for: the top is 0, the right 15.
  int32_t MinuteFromPoint(int32_t X, int32_t Y);
  // The hour a point stands for, in the half of the day shown.
  int32_t HourFromPoint(int32_t X, int32_t Y);
  // Now plus the offset in automatic mode, else Time.
  TDateTime GetDisplayTime();
  bool IsAM() const { return FAM; }
  TTimer* AnimationTimer() const { return FAnimationTimer; }
  TTimer* WatchTimer() const { return FWatchTimer; }
  // The AM/PM roll: frames shown so far (one pixel row each, every 10 ms);
  // -1 while no roll runs.
  int32_t RollFrame() const;

  void Dispatch(TMessage& Message) override;

 protected:
  // The dial from the background cache (rebuilt when something on it
  // changed), then the hands over it.
  void Paint() override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  // Redraws the hands at the display time (keeps the AM flag current).
  virtual void RepaintPointers();

 private:
  void InternalSetTime(TDateTime value);
  void SetAM(bool value);
  void SettingsChanged(TObject* Sender);
  void AnimationTimerTick(TObject* Sender);
  void WatchTimerTick(TObject* Sender);
  bool CanAnimate() const;
  // The display time with the hour or minute replaced.
  TDateTime WithHour(uint8_t hour);
  TDateTime WithMinute(uint8_t hour, uint8_t minute);
  void SetHourDirect(uint8_t value);
  void SetMinuteDirect(uint8_t value);
  void ApplyStylePreset(TWatchStyle style);
  // Marks the dial for redrawing on the next paint.
  void InvalidateDial();
  // Whether the kept dial shows what the clock would draw now.
  bool DialIsCurrent();
  void PaintDial();
  void DrawBackground(TGPGraphics& graphics, const TRect& rect);
  void FillDial(TGPGraphics& graphics);
  void DrawBorder(TGPGraphics& graphics);
  void DrawTickMarks(TGPGraphics& graphics);
  void DrawNumbers(TCanvas* canvas);
  void DrawAMPM(TCanvas* canvas);
  void DrawPointers(TGPGraphics& graphics);
  void DrawCenterPoint(TGPGraphics& graphics);
  void RollTimerTick(TObject* Sender);
  // The box's text rolling from one half of the day to the other.
  void DrawAMPMRoll(TCanvas* canvas);

  std::unique_ptr<TWatchAppearance> FAppearance;
  std::unique_ptr<TWatchSettings> FSettings;
  TDateTime FTime = 0;
  TWatchStyle FStyle = wsClassic;
  bool FShowAMPM = true;
  bool FShowNumbers = true;
  bool FAnimation = true;
  int32_t FAnimationFactor = 10;
  bool FAM = true;
  uint8_t FCurrentHourTo = 0;
  uint8_t FCurrentMinuteTo = 0;
  uint8_t FMinuteFrom = 0;
  bool FHourAnimating = false;
  bool FInternalCall = false;
  bool FInternalSet = false;
  // Set while the animation timer moves a hand towards its target.
  bool FAnimationStep = false;
  TTimer* FWatchTimer = nullptr;
  TTimer* FAnimationTimer = nullptr;
  TTimer* FRollTimer = nullptr;
  int32_t FRollFrame = 0;
  std::unique_ptr<TBitmap> FBKGCache;
  bool FDialValid = false;
  // The AM/PM box colours change without a notice: the dial keeps the ones
  // it was drawn in, and is drawn again when they differ.
  TColor FDialAMPMColor = clNone, FDialAMPMBorderColor = clNone;
};

// The clock colours of a component style: the centre point's outer border and
// the fonts black, then (except for tsCustom) the style's row of colours.
void ApplyWatchComponentStyle(TWatchAppearance& appearance, TZUVStyle AStyle);
