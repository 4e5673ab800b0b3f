#pragma once
// `TMargins`: the room between a chart box's frame and its text, in percent
// of the font size, in percent of the box size, or in pixels. The owner
// computes the pixel margins for the box it is about to draw.
#include <cstdint>

#include "platform/rtl/persistent.h"
#include "platform/system/geometry.h"

class TZadCustomShape;

enum TMarginUnits { maPercentFont, maPercentSize, maPixels };

class TMargins : public TPersistent {
 public:
  // Left and right start at DefaultLeftRight (which is also what is not
  // stored), top and bottom at 5.
  explicit TMargins(TZadCustomShape* AShape, int32_t DefaultLeftRight = 10);
  // From other margins the five values; anything else as persistents do.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // The pixel margins of a box of Width × Height whose font has FontSize.
  void Calculate(int32_t Width, int32_t Height, int32_t FontSize);
  // The pixel margins last calculated.
  const TRect& Size() const { return FSize; }
  int32_t HorizSize() const { return FSize.Left + FSize.Right; }
  int32_t VertSize() const { return FSize.Top + FSize.Bottom; }

  int32_t Left() const { return FLeft; }
  void SetLeft(int32_t Value) { Store(FLeft, Value); }
  int32_t Top() const { return FTop; }
  void SetTop(int32_t Value) { Store(FTop, Value); }
  int32_t Right() const { return FRight; }
  void SetRight(int32_t Value) { Store(FRight, Value); }
  int32_t Bottom() const { return FBottom; }
  void SetBottom(int32_t Value) { Store(FBottom, Value); }
  TMarginUnits Units() const { return FUnits; }
  void SetUnits(TMarginUnits Value) { Store(FUnits, Value); }
  int32_t DefaultLeftRight() const { return FDefaultLeftRight; }

 private:
  // Stores a different value and repaints the owning shape's panel.
  template <typename T>
  void Store(T& Field, T Value) {
    if (Field == Value) return;
    Field = Value;
    RepaintShape();
  }
  void RepaintShape();

  TZadCustomShape* FShape;
  int32_t FDefaultLeftRight;
  int32_t FLeft, FTop = 5, FRight, FBottom = 5;
  TMarginUnits FUnits = maPercentFont;
  TRect FSize{};
};
