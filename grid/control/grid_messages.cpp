// The window messages the grid handles itself.
#include "grid/control/grid_control.h"
#include "platform/ui/window_messages.h"

void TRevUvarorEvur::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_PAINT: HandleWmPaint(Message); return;
    case WM_TIMER: HandleWmTimer(Message); return;
    default: TBaseGrid::Dispatch(Message);
  }
}
