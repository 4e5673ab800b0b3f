#pragma once
// `TDazTimerSpeedButton`: a speed button that repeats its click while it is
// held down: the first repeat 400 ms after the press, then every 100 ms, and
// the speed button's own click on a release over it. It shows an arrow in the
// given direction in one of four looks: black with a white arrow under the
// system's high contrast; a flat face in the colour of its state (normal, hot,
// down) with a black arrow when the owning spin button's colours are set; the
// visual style's spin parts when the theme flag is on and styles are active;
// else the classic scroll arrows (left, right) or the speed button's face. A
// half marked with tbFocusRect shows the dotted focus mark over its look.
#include <memory>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/rtl/set.h"
#include "platform/ui/components/timer_component.h"
#include "platform/ui/controls/buttons/speed_button.h"

enum TButtonDirection { bdLeft, bdRight, bdUp, bdDown };
enum TTimeBtnStateItem { tbFocusRect, tbAllowTimer };
using TTimeBtnState = TSet<TTimeBtnStateItem>;

class TDazTimerSpeedButton : public TSpeedButton {
 public:
  explicit TDazTimerSpeedButton(TComponent* AOwner);
  ~TDazTimerSpeedButton() override;

  TTimeBtnState TimeBtnState() const { return FTimeBtnState; }
  void SetTimeBtnState(TTimeBtnState value) { FTimeBtnState = value; }
  TButtonDirection ButtonDirection() const { return FButtonDirection; }
  void SetButtonDirection(TButtonDirection value) { FButtonDirection = value; }
  bool IsWinXP() const { return FIsWinXP; }
  void SetIsWinXP(bool value) { FIsWinXP = value; }
  bool HasMouse() const { return FHasMouse; }
  // The repeat timer, nil before the first press.
  TTimer* RepeatTimer() const { return FRepeatTimer.get(); }

  void Dispatch(TMessage& Message) override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;

 private:
  void RepeatStep();
  // Repaints the whole spin button the half belongs to.
  void InvalidateOwner();
  void PaintHighContrast();
  // Paints the face in the owner's button colours; false when they are unset.
  bool PaintColored();
  // Paints the visual style's spin part; false when no style draws it.
  bool PaintThemed();
  void PaintClassic();
  // The dotted keyboard focus mark of a half marked with tbFocusRect.
  void PaintFocusMark();
  void FillArrow(TColor color, const std::vector<TPoint>& arrow);

  std::unique_ptr<TTimer> FRepeatTimer;
  TTimeBtnState FTimeBtnState;
  TButtonDirection FButtonDirection = bdUp;
  bool FIsWinXP = false;
  bool FHasMouse = false;
};
