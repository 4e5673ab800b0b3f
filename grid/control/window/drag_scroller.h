#pragma once
// `TDragScroller`: the timer and directions of drag scrolling. A drag that
// rests within a margin of an edge aims the scroller at that edge; its timer
// ticks first after the initial delay, then at the repeat delay, and is
// disabled while nothing scrolls. The timer is made on the first need and
// belongs to the owner given then (the grid), which frees it.
#include <cstdint>
#include <functional>

#include "grid/control/core/grid_control_types.h"

class TComponent;
class TDragScrollMargins;
class TTimer;

class TDragScroller {
 public:
  // The bit of one direction in a set of directions.
  static constexpr int32_t Bit(TDragScrollDirection Direction) { return 1 << Direction; }
  // The directions of a point within the margins of a Width x Height area.
  static int32_t DirectionsAt(int32_t X, int32_t Y, int32_t Width, int32_t Height, const TDragScrollMargins& Margins);

  // Scrolls towards Directions; none stops. Scrolling starts after
  // InitialDelay; a renewed aim once the ticks repeat waits the initial
  // delay again. Tick is what each tick runs; it is taken when the timer is
  // made.
  void Aim(TComponent* TimerOwner, int32_t Directions, uint32_t InitialDelay, const std::function<void()>& Tick);
  // The delay of the ticks after the first.
  void Repeat(uint32_t RepeatDelay);
  void Stop();
  bool Scrolling() const;
  int32_t Directions() const { return FDirections; }

 private:
  TTimer* FTimer = nullptr;
  int32_t FDirections = 0;
};
