#pragma once
// The chart pen: the class library's pen with what chart lines need: it can be
// hidden while keeping its other settings, drawn as sparse one-pixel dots, and
// given flat or square ends and joins when it is wider than one pixel. Four
// presets change the defaults.
#include <cstdint>

#include "platform/graphics/graphics_objects.h"

enum TPenEndStyle { esRound, esSquare, esFlat };

class TChartPen : public TPen {
 public:
  explicit TChartPen(TNotifyEvent OnChangeEvent = nullptr);
  // From another chart pen: Visible, SmallDots, SmallSpace and EndStyle
  // without notification, then colour, width, style and mode.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  TPenEndStyle EndStyle() const { return FEndStyle; }
  void SetEndStyle(TPenEndStyle Value);
  bool SmallDots() const { return FSmallDots; }
  void SetSmallDots(bool Value);
  int32_t SmallSpace() const { return FSmallSpace; }
  void SetSmallSpace(int32_t Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  void Hide() { SetVisible(false); }
  void Show() { SetVisible(true); }

  // What counts as the default in a form stream.
  TPenEndStyle DefaultEnd = esRound;
  bool DefaultVisible = true;

 private:
  TPenEndStyle FEndStyle = esRound;
  bool FSmallDots = false;
  int32_t FSmallSpace = 0;
  bool FVisible = true;
};

// Created hidden; Visible is streamed once it was shown.
class TChartHiddenPen : public TChartPen {
 public:
  explicit TChartHiddenPen(TNotifyEvent OnChangeEvent = nullptr);
};

// Grey dotted lines.
class TDottedGrayPen : public TChartPen {
 public:
  explicit TDottedGrayPen(TNotifyEvent OnChangeEvent = nullptr);
  const TPropertyTable& PublishedProperties() const override;
};

class TDarkGrayPen : public TChartPen {
 public:
  explicit TDarkGrayPen(TNotifyEvent OnChangeEvent = nullptr);
  const TPropertyTable& PublishedProperties() const override;
};

// White lines; Visible is always streamed.
class TWhitePen : public TChartPen {
 public:
  explicit TWhitePen(TNotifyEvent OnChangeEvent = nullptr);
  const TPropertyTable& PublishedProperties() const override;
};

// A pen of one-pixel dots in colour C: every other pixel when Space <= 0,
// otherwise one dot every Space + 1 pixels.
HPEN MakeSparseDotPen(TColor C, int32_t Space);
// Makes CanvasPen draw like APen in colour C: sparse dots, a geometric pen with
// APen's end caps and joins when it is 2 or more pixels wide, or a plain copy.
void MakeGeometricPen(TPen* CanvasPen, TChartPen* APen, TColor C);
