#pragma once
// `THTMLHintWindow`: the hint window for mark-up and wide-text hints (the
// grid's scroll and sizing hints). For now the class library's hint window
// with the measured text size it will paint by.
#include "platform/ui/hint_window.h"

class THTMLHintWindow : public THintWindow {
 public:
  using THintWindow::THintWindow;
  int32_t TextHeight() const { return FTextHeight; }
  int32_t TextWidth() const { return FTextWidth; }

 private:
  int32_t FTextHeight = 0;
  int32_t FTextWidth = 0;
};
