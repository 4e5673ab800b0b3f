#pragma once
// A framed shape that is either laid out by its chart at every repaint or
// kept where the program put it: setting Left or Top fixes the position.
#include <cstdint>

#include "chart/shapes/zad_custom_shape.h"

class TZadCustomShapePosition : public TZadShape {
 public:
  using TZadShape::TZadShape;
  // From another positioned shape CustomPosition and, while it is set, Left
  // and Top; then the shape's settings.
  void Assign(TPersistent* Source) override;
  // Left and Top are written only while CustomPosition is set.
  const TPropertyTable& PublishedProperties() const override;

  // The box keeps ShapeBounds as set instead of being laid out.
  bool CustomPosition() const { return FCustomPosition; }
  void SetCustomPosition(bool Value);
  // Writing fixes the position (CustomPosition on) and moves the box's edge.
  int32_t Left() const { return ShapeBounds.Left; }
  void SetLeft(int32_t Value);
  int32_t Top() const { return ShapeBounds.Top; }
  void SetTop(int32_t Value);

  // The value of CustomPosition that is not written.
  bool DefaultCustom = false;

 protected:
  bool FCustomPosition = false;

 private:
  void StoreCoordinate(int32_t& Coordinate, int32_t Value);
};
