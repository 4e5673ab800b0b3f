#pragma once
// `THintWindow`: the small topmost window hints appear in, shown without
// taking the activation. `THintInfo` travels with CM_HINTSHOW so that the
// control can change the text, place, timing or window class of its hint. With visual
// styles a hint in the usual colours (clInfoBk on clInfoText) is drawn as the
// style's standard "tooltip" part, without the classic black border.
#include <functional>

#include "platform/ui/components/custom_control.h"

class THintWindow;

struct THintInfo {
  TControl* HintControl = nullptr;
  TPoint HintPos;          // screen point of the hint's top left corner
  int32_t HintMaxWidth = 0;
  TColor HintColor = clInfoBk;
  TRect CursorRect;        // in HintControl's client coordinates
  TPoint CursorPos;        // in HintControl's client coordinates
  int32_t ReshowTimeout = 0;
  int32_t HideTimeout = 0;
  String HintStr;
  void* HintData = nullptr;
  // The class of window this hint shows in; empty for the application's.
  std::function<THintWindow*(TComponent* owner)> HintWindowClass;
};

class THintWindow : public TCustomControl {
 public:
  explicit THintWindow(TComponent* AOwner);
  // The rectangle (at 0,0) the hint text needs, at most MaxWidth wide.
  virtual TRect CalcHintRect(int32_t MaxWidth, const String& AHint, void* AData);
  // Shows the hint in Rect (screen coordinates, kept on the screen).
  virtual void ActivateHint(TRect Rect, const String& AHint);
  void ReleaseHandle() { DestroyHandle(); }
  // The mouse passes through a hint to the window beneath it.
  void Dispatch(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;
  // Draws the style's tip over the client area when styles are on and the
  // hint has the usual colours (else the background stays as erased);
  // answers the colour the text takes.
  COLORREF PaintTip();
};
