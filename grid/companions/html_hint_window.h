#pragma once
// `THTMLHintWindow`: the hint window for mark-up and wide-text hints (the
// grid's scroll, sizing and cell hints, and every hint of the application
// with HTML hints on). Packed wide texts are drawn as one line in the hint
// font name the grids set; all other texts are drawn as mark-up with blue
// links. The window has no border of its own but a drop shadow, a light and
// a dark 3D edge, and stays 2 pixels inside the monitor it appears on.
#include "platform/ui/components/hint_window.h"

class THTMLHintWindow : public THintWindow {
 public:
  using THintWindow::THintWindow;
  // The text's size (0, 0, width, height) with at most MaxWidth for it.
  TRect CalcHintRect(int32_t MaxWidth, const String& AHint, void* AData) override;
  // Shows AHint at Rect's top left, sized to the text, topmost and without
  // taking the activation, moved left (up) to end 2 pixels before the
  // monitor's right (bottom) edge when it would pass it.
  void ActivateHint(TRect Rect, const String& AHint) override;
  void Dispatch(TMessage& Message) override;

  int32_t TextHeight() const { return FTextHeight; }
  int32_t TextWidth() const { return FTextWidth; }

  // The font name wide-text hints are drawn in, shared by all hint windows;
  // the grid sets it to its own font's name before it shows a hint.
  static const String& HintFontName();
  static void SetHintFontName(const String& value);

 protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;

 private:
  // The size of AHint's text with at most MaxWidth, and the unpacked text
  // when it is packed wide text.
  TSize MeasureText(int32_t MaxWidth, const String& AHint, String* Wide);
  TSize MeasureOn(TCanvas& Canvas, int32_t MaxWidth, const String& AHint, String* Wide);
  bool WideCaption() const { return !FWideCaption.empty(); }

  int32_t FTextHeight = 0;
  int32_t FTextWidth = 0;
  // The unpacked text of a wide-text hint being shown; empty otherwise.
  String FWideCaption;
};
