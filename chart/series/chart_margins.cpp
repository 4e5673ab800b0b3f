/*
 * Holds four margins in a chosen unit and turns them into pixel sizes for a shape. Calculate fills
 * FSize from the current margins and units, so FSize reflects a change only after the next call.
 */
#include "chart/series/chart_margins.h"

#include "chart/canvas/canvas_utils.h"
#include "chart/shapes/zad_custom_shape.h"
#include "platform/rtl/streaming/property_table.h"

// One number seeds both side margins and is kept, so that streaming can later tell whether they
// were changed.
TMargins::TMargins(TZadCustomShape* AShape, int32_t DefaultLeftRight)
    : FShape(AShape), FDefaultLeftRight(DefaultLeftRight), FLeft(DefaultLeftRight), FRight(DefaultLeftRight) {}

// A null source or one of another class goes to the inherited Assign. The shape and the default
// side margin stay this object's own.
void TMargins::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TMargins*>(Source);
  if (!source) {
    TPersistent::Assign(Source);
    return;
  }
  FLeft = source->FLeft;
  FTop = source->FTop;
  FRight = source->FRight;
  FBottom = source->FBottom;
  FUnits = source->FUnits;
  RepaintShape();
}

void TMargins::RepaintShape() {
  if (FShape) FShape->Repaint();
}

void TMargins::Calculate(int32_t Width, int32_t Height, int32_t FontSize) {
  // Whole-number percentages of whole pixels: an exact half (15 % of 35 x 2
  // is 10.5) goes to the even pixel, which a product of binary fractions
  // can miss.
  switch (FUnits) {
    case maPercentFont: {
      // With font size 10 the base is 20, so a margin of 5 gives 1 pixel.
      const int32_t base = 2 * FontSize;
      FSize = {PercentOf(FLeft, base), PercentOf(FTop, base), PercentOf(FRight, base), PercentOf(FBottom, base)};
      break;
    }
    case maPercentSize:
      FSize = {PercentOf(FLeft, Width), PercentOf(FTop, Height), PercentOf(FRight, Width), PercentOf(FBottom, Height)};
      break;
    case maPixels: FSize = {FLeft, FTop, FRight, FBottom}; break;
  }
}

namespace {
constexpr const char16_t* kMarginUnitNames[] = {u"maPercentFont", u"maPercentSize", u"maPixels"};
}  // namespace

const TPropertyTable& TMargins::PublishedProperties() const {
  using P = TPropertyOf<TMargins>;
  using M = TMargins;
  // The table is built once and shared by all instances, while the side default varies per object;
  // hence Left and Right compare with FDefaultLeftRight instead of naming a constant.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Integer(u"Left", &M::Left, &M::SetLeft,
                  {.Stored = [](M& margins) { return margins.FLeft != margins.FDefaultLeftRight; }}),
       P::Integer(u"Top", &M::Top, &M::SetTop, {.Default = 5}),
       P::Integer(u"Right", &M::Right, &M::SetRight,
                  {.Stored = [](M& margins) { return margins.FRight != margins.FDefaultLeftRight; }}),
       P::Integer(u"Bottom", &M::Bottom, &M::SetBottom, {.Default = 5}),
       P::Enumeration(u"Units", &M::Units, &M::SetUnits, kMarginUnitNames, {.Default = maPercentFont})});
  return table;
}
