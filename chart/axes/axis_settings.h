#pragma once
// The settings objects an axis owns besides its label list: the pen of the
// axis line, the tick pens, the grid pen and the axis title.
#include <cstdint>

#include "chart/settings/chart_pen.h"
#include "chart/shapes/zad_custom_shape.h"

enum TPenLineMode { lmLine, lmCylinder, lmRectangle };

// The axis line: two pixels wide by default; in 3-D drawn as a line, a
// cylinder or a box.
class TChartAxisPen : public TChartPen {
 public:
  explicit TChartAxisPen(TNotifyEvent OnChangeEvent = nullptr);
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  TPenLineMode LineMode() const { return FLineMode; }
  void SetLineMode(TPenLineMode Value);

 private:
  TPenLineMode FLineMode = lmLine;
};

// Tick marks: dark grey lines.
class TTicks : public TDarkGrayPen {
 public:
  using TDarkGrayPen::TDarkGrayPen;
};

// The grid lines of an axis: grey dots, optionally between the labels, only
// every n-th one, and at a depth of the 3-D chart.
class TAxisGridPen : public TDottedGrayPen {
 public:
  explicit TAxisGridPen(TNotifyEvent OnChangeEvent = nullptr);
  // From another grid pen Centered, DrawEvery and ZPosition, then the pen.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  bool Centered() const { return FCentered; }
  void SetCentered(bool Value);
  int32_t DrawEvery() const { return FDrawEvery; }
  void SetDrawEvery(int32_t Value);
  double ZPosition() const { return FZPosition; }
  void SetZPosition(double Value);
  // Sets ZPosition and what counts as its default together.
  void InitZPosition(double Value) {
    FZPosition = Value;
    DefaultZPosition = Value;
  }

  double DefaultZPosition = 0;

 protected:
  void DefineProperties(TFiler& Filer) override;

 private:
  bool FCentered = false;
  int32_t FDrawEvery = 1;
  double FZPosition = 0;
};

// The title of an axis: a transparent framed shape with a caption turned by
// Angle degrees.
class TChartAxisTitle : public TZadShape {
 public:
  explicit TChartAxisTitle(TCustomZadPanel* AOwner);
  // From another title Angle and Caption, then the shape.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  int32_t Angle() const { return FAngle; }
  // Stored modulo 360.
  void SetAngle(int32_t Value);
  const String& Caption() const { return FCaption; }
  void SetCaption(const String& Value);
  // Sets Angle and what counts as its default together.
  void InitAngle(int32_t Value) {
    FAngle = Value;
    DefaultAngle = Value;
  }

  // Whether P lies in the title's bounds of the last drawing (turned by Angle).
  bool Clicked(TPoint P) const;
  bool Clicked(int32_t x, int32_t y) const { return Clicked(TPoint{x, y}); }

  int32_t DefaultAngle = 0;

 private:
  int32_t FAngle = 0;
  String FCaption;
};
