#pragma once
// `TProgressBar`: a bar filled from Min toward Max in blocks (or smoothly)
// to show Position. StepIt moves by Step and starts over from Min once past
// Max; StepBy moves by a delta and stops at the ends. With visual styles
// (as they stand when the window is created) the bar and its blocks are the
// style's "progress" bar and chunks, without the classic sunken edge.
#include <vector>

#include "platform/ui/components/custom_control.h"

enum TProgressBarOrientation { pbHorizontal, pbVertical };

class TProgressBar : public TCustomControl {
 public:
  explicit TProgressBar(TComponent* AOwner);
  int32_t Min() const { return FMin; }
  void SetMin(int32_t value);
  int32_t Max() const { return FMax; }
  void SetMax(int32_t value);
  int32_t Position() const { return FPosition; }
  void SetPosition(int32_t value);
  int32_t Step() const { return FStep; }
  void SetStep(int32_t value) { FStep = value; }
  bool Smooth() const { return FSmooth; }
  void SetSmooth(bool value);
  TProgressBarOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TProgressBarOrientation value);
  void StepIt();
  void StepBy(int32_t Delta);
  // The filled part, in client coordinates, and the blocks drawn in it (one
  // block when smooth).
  TRect FilledRect();
  std::vector<TRect> BlockRects();

 protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;

 private:
  int32_t FMin = 0, FMax = 100, FPosition = 0, FStep = 10;
  bool FSmooth = false;
  TProgressBarOrientation FOrientation = pbHorizontal;
};
