/*
 * Holds a chart panel's view settings and tells the panel when one changes. The setters go through
 * Store, which drops equal values, writes the field and invalidates the parent control; the offset
 * and zoom setters also raise events. Angles, offsets and zoom are kept as doubles, with rounded
 * integer forms for the published properties.
 */
#include "chart/canvas/view3d_options.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/rtl/math.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/components/win_control.h"

TView3DOptions::TView3DOptions(TWinControl* AParent) : FParent(AParent) {}

void TView3DOptions::Repaint() {
  if (FParent) FParent->Invalidate();
}

// The result tells the caller whether anything changed, which is how the offset setters avoid
// raising OnScrolled for an equal value. The comparison is exact, so even a tiny difference in a
// double counts as a change.
template <typename T>
bool TView3DOptions::Store(T& field, T value) {
  if (field == value) return false;
  field = value;
  Repaint();
  return true;
}

void TView3DOptions::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TView3DOptions*>(Source);
  if (!source) return;
  // The fields are written directly because the setters would repaint and raise the scroll and
  // zoom events along the way.
  FElevation = source->FElevation;
  FFontZoom = source->FFontZoom;
  FHorizOffset = source->FHorizOffset;
  FOrthoAngle = source->FOrthoAngle;
  FOrthogonal = source->FOrthogonal;
  FPerspective = source->FPerspective;
  FRotation = source->FRotation;
  FTilt = source->FTilt;
  FVertOffset = source->FVertOffset;
  FZoom = source->FZoom;
  FZoomText = source->FZoomText;
}

void TView3DOptions::SetElevationFloat(double Value) { Store(FElevation, Value); }
// Only the reading is rounded: a stored 344.6 reads as 345 here, while ElevationFloat still gives
// 344.6.
int32_t TView3DOptions::Elevation() const { return static_cast<int32_t>(Round(FElevation)); }
void TView3DOptions::SetFontZoom(int32_t Value) { Store(FFontZoom, Value); }

void TView3DOptions::SetHorizOffsetFloat(double Value) {
  if (Store(FHorizOffset, Value) && OnScrolled) OnScrolled(true);
}
int32_t TView3DOptions::HorizOffset() const { return static_cast<int32_t>(Round(FHorizOffset)); }

void TView3DOptions::SetOrthogonal(bool Value) { Store(FOrthogonal, Value); }
void TView3DOptions::SetOrthoAngle(int32_t Value) { Store(FOrthoAngle, Value); }
// The limit applies before the comparison, so setting 150 when 100 is stored changes nothing and
// does not repaint.
void TView3DOptions::SetPerspective(int32_t Value) { Store(FPerspective, std::min(Value, 100)); }

void TView3DOptions::SetRotationFloat(double Value) { Store(FRotation, Value); }
int32_t TView3DOptions::Rotation() const { return static_cast<int32_t>(Round(FRotation)); }
void TView3DOptions::SetTiltFloat(double Value) { Store(FTilt, Value); }
int32_t TView3DOptions::Tilt() const { return static_cast<int32_t>(Round(FTilt)); }

void TView3DOptions::SetVertOffsetFloat(double Value) {
  if (Store(FVertOffset, Value) && OnScrolled) OnScrolled(false);
}
int32_t TView3DOptions::VertOffset() const { return static_cast<int32_t>(Round(FVertOffset)); }

void TView3DOptions::SetZOffset(double Value) {
  // A depth offset is reported as a scroll that is not horizontal, just like the vertical offset.
  if (Store(FZOffset, Value) && OnScrolled) OnScrolled(false);
}

void TView3DOptions::SetZoomFloat(double Value) {
  if (FZoom == Value) return;
  // The event comes before the store: a handler gets the new zoom, rounded, as its argument, while
  // Zoom() still returns the old one. The test above keeps an unchanged zoom from raising it.
  if (OnChangedZoom) OnChangedZoom(static_cast<int32_t>(Round(Value)));
  Store(FZoom, Value);
}
int32_t TView3DOptions::Zoom() const { return static_cast<int32_t>(Round(FZoom)); }

void TView3DOptions::SetZoomText(TCanvasZoomText Value) { Store(FZoomText, Value); }

double TView3DOptions::OrthoSlope() const {
  if (!FOrthogonal) return 1;
  // Angles past 90 are mirrored, so 135 becomes 45 and gives slope 1, and 120 becomes 60 and gives
  // about 1.73. Close to the right angle, 89 still gives about 57.3, but 89.5 has a cosine of
  // about 0.0087 and falls under the limit below.
  const double angle = (FOrthoAngle > 90 ? 180 - FOrthoAngle : FOrthoAngle) * std::numbers::pi / 180;
  // Where the canvas draws the depth with slope 1 (a cosine below 0.01, a
  // right angle among them), the layout takes that slope too: the tangent
  // there is astronomically large, and a depth laid out with it does not fit
  // the chart, nor even an integer.
  if (std::cos(angle) < 0.01) return 1;
  return std::tan(angle);
}

namespace {
// Indexed by the value of TCanvasZoomText, so the order has to follow the enumeration.
constexpr const char16_t* kZoomTextNames[] = {u"ztManual", u"ztNo", u"ztAuto"};
}  // namespace

const TPropertyTable& TView3DOptions::PublishedProperties() const {
  using P = TPropertyOf<TView3DOptions>;
  using S = TView3DOptions;
  // Built once, on the first call, and shared by all instances. The defaults repeat the field
  // initialisers of the class, so the two have to be changed together.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Integer(u"Elevation", &S::Elevation, &S::SetElevation, {.Default = 345}),
       P::Integer(u"FontZoom", &S::FontZoom, &S::SetFontZoom, {.Default = 100}),
       P::Integer(u"HorizOffset", &S::HorizOffset, &S::SetHorizOffset, {.Default = 0}),
       P::Integer(u"OrthoAngle", &S::OrthoAngle, &S::SetOrthoAngle, {.Default = 45}),
       P::Boolean(u"Orthogonal", &S::Orthogonal, &S::SetOrthogonal, {.Default = true}),
       P::Integer(u"Perspective", &S::Perspective, &S::SetPerspective, {.Default = 15}),
       P::Integer(u"Rotation", &S::Rotation, &S::SetRotation, {.Default = 345}),
       P::Integer(u"Tilt", &S::Tilt, &S::SetTilt, {.Default = 0}),
       P::Integer(u"VertOffset", &S::VertOffset, &S::SetVertOffset, {.Default = 0}),
       P::Integer(u"Zoom", &S::Zoom, &S::SetZoom, {.Default = 100}),
       P::Enumeration(u"ZoomText", &S::ZoomText, &S::SetZoomText, kZoomTextNames, {.Default = ztManual})});
  return table;
}
