/*
 * Adds a switch between automatic and fixed placement to the framed shape. Left and Top are the
 * edges of ShapeBounds, and both setters go through StoreCoordinate, which turns the switch on.
 * Changes are passed to the parent panel when there is one and are stored directly otherwise.
 */
#include "chart/shapes/zad_custom_shape_position.h"

#include "chart/panel/custom_zad_panel.h"
#include "platform/rtl/streaming/property_table.h"

void TZadCustomShapePosition::SetCustomPosition(bool Value) {
  if (FParent)
    FParent->ChangeFlagValue(FCustomPosition, Value);
  else
    FCustomPosition = Value;
}

void TZadCustomShapePosition::StoreCoordinate(int32_t& Coordinate, int32_t Value) {
  // Set before the coordinate and without comparing, so even writing the present value fixes the
  // position.
  FCustomPosition = true;
  if (FParent)
    FParent->ChangeIntValue(Coordinate, Value);
  else
    Coordinate = Value;
}

void TZadCustomShapePosition::SetLeft(int32_t Value) { StoreCoordinate(ShapeBounds.Left, Value); }

void TZadCustomShapePosition::SetTop(int32_t Value) { StoreCoordinate(ShapeBounds.Top, Value); }

void TZadCustomShapePosition::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TZadCustomShapePosition*>(Source)) {
    SetCustomPosition(source->FCustomPosition);
    // From an automatically placed source the coordinates stay as they are; calling SetLeft or
    // SetTop would turn the switch on again.
    if (FCustomPosition) {
      SetLeft(source->Left());
      SetTop(source->Top());
    }
  }
  TZadShape::Assign(Source);
}

const TPropertyTable& TZadCustomShapePosition::PublishedProperties() const {
  using P = TPropertyOf<TZadCustomShapePosition>;
  using S = TZadCustomShapePosition;
  static const TPropertyTable table(
      TZadShape::PublishedProperties(),
      {P::Boolean(u"CustomPosition", &S::CustomPosition, &S::SetCustomPosition,
                  {.Stored = [](S& shape) { return shape.CustomPosition() != shape.DefaultCustom; }}),
       P::Integer(u"Left", &S::Left, &S::SetLeft, {.Stored = [](S& shape) { return shape.CustomPosition(); }}),
       P::Integer(u"Top", &S::Top, &S::SetTop, {.Stored = [](S& shape) { return shape.CustomPosition(); }})});
  return table;
}
