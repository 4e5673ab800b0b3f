/*
 * Keeps the two corners and the active flag of a zoom or pan drag, and copies and publishes the
 * panning options.
 */
#include "chart/panel/zoom_panning.h"

#include <utility>

#include "platform/rtl/streaming/property_table.h"

void TZoomPanning::Activate(int32_t X, int32_t Y) {
  X0 = X1 = X;
  Y0 = Y1 = Y;
  FActive = true;
}

// Each axis is sorted by itself, so the corners may trade single coordinates: (30, 5)-(10, 20)
// becomes (10, 5)-(30, 20).
void TZoomPanning::Check() {
  if (X0 > X1) std::swap(X0, X1);
  if (Y0 > Y1) std::swap(Y0, Y1);
}

// Copies the two options and leaves this object's corners and active flag alone; a source of
// another type goes to the inherited Assign.
void TZadPanning::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TZadPanning*>(Source);
  if (!source) return TZoomPanning::Assign(Source);
  FInsideBounds = source->FInsideBounds;
  FMouseWheel = source->FMouseWheel;
}

namespace {
constexpr const char16_t* kPanMouseWheelNames[] = {u"pmwNormal", u"pmwInverted", u"pmwNone"};
}  // namespace

const TPropertyTable& TZadPanning::PublishedProperties() const {
  using P = TPropertyOf<TZadPanning>;
  using S = TZadPanning;
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"InsideBounds", &S::InsideBounds, &S::SetInsideBounds, {.Default = false}),
       P::Enumeration(u"MouseWheel", &S::MouseWheel, &S::SetMouseWheel, kPanMouseWheelNames, {.Default = pmwNormal})});
  return table;
}
