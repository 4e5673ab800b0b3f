/*
 * Turns a point near the edges of an area into a set of direction bits and keeps a timer running
 * while that set is not empty. Aim stores the set and starts, re-times or stops the timer. Repeat,
 * called from within a tick, changes to the shorter or longer delay of the later ticks, and Stop
 * clears the set and the timer together.
 */
#include "grid/control/window/drag_scroller.h"

#include <cassert>

#include "grid/options/drag_scroll_options.h"
#include "platform/ui/components/timer_component.h"

// With a Height of 100 and top and bottom margins of 20, a Y of 19 gives up, 80 gives nothing and
// 81 gives down; a corner gives two bits.
int32_t TDragScroller::DirectionsAt(int32_t X, int32_t Y, int32_t Width, int32_t Height,
                                    const TDragScrollMargins& Margins) {
  int32_t directions = 0;
  if (Y < Margins.TopMargin()) directions |= Bit(dsdUp);
  if (Y > Height - Margins.BottomMargin()) directions |= Bit(dsdDown);
  if (X < Margins.LeftMargin()) directions |= Bit(dsdLeft);
  if (X > Width - Margins.RightMargin()) directions |= Bit(dsdRight);
  return directions;
}

void TDragScroller::Aim(TComponent* TimerOwner, int32_t Directions, uint32_t InitialDelay,
                        const std::function<void()>& Tick) {
  const bool wasScrolling = FDirections != 0;
  FDirections = Directions;
  if (Directions == 0) {
    Stop();
  } else if (!Scrolling()) {
    if (!FTimer) {
      FTimer = new TTimer(TimerOwner);
      FTimer->SetEnabled(false);
      FTimer->OnTimer = [this, Tick](TObject* /*Sender*/) {
        // The timer runs only while the drag rests near an edge.
        assert(FDirections != 0);
        Tick();
      };
    }
    FTimer->SetInterval(InitialDelay);
    FTimer->SetEnabled(true);
  } else if (wasScrolling) {
    FTimer->SetInterval(InitialDelay);
  }
}

// Needs the timer, so it may run only after an Aim with directions, as it does inside a tick.
void TDragScroller::Repeat(uint32_t RepeatDelay) { FTimer->SetInterval(RepeatDelay); }

void TDragScroller::Stop() {
  if (FTimer) FTimer->SetEnabled(false);
  FDirections = 0;
}

bool TDragScroller::Scrolling() const { return FTimer && FTimer->Enabled(); }
