#pragma once
// `TTrackHintWindow`: the borderless hint beside the mouse that shows the
// value while the track bar's thumb is dragged. It casts a drop shadow, stays
// on its monitor, shows on top without taking the activation and paints a
// thin bevel around its centred text.
#include "platform/ui/components/hint_window.h"

class TTrackHintWindow : public THintWindow {
 public:
  explicit TTrackHintWindow(TComponent* AOwner);

  // (0, 0, w, h): the size of the window's current text in its font; the
  // given text and width are not used.
  TRect CalcHintRect(int32_t MaxWidth, const String& AHint, void* AData) override;
  // Shows AHint with Rect's top left corner, sized to the text plus a margin
  // and moved back onto the monitor nearest that corner.
  void ActivateHint(TRect Rect, const String& AHint) override;
  void Dispatch(TMessage& Message) override;

  int32_t TextWidth() const { return FTextWidth; }
  int32_t TextHeight() const { return FTextHeight; }

 protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;

 private:
  TSize MeasureText(const String& text);

  int32_t FTextWidth = 0;
  int32_t FTextHeight = 0;
};
