/*
 * Shifts the window origin by a relative step on construction and takes the same step back on
 * destruction, so nested objects add up.
 */
#include "grid/control/painting/mirrored_outlines.h"

#include "platform/graphics/device_context.h"

TMirroredOutlines::TMirroredOutlines(TCanvas* Canvas, bool Wanted)
    : FCanvas(Canvas), FShifted(Wanted && Canvas->CanvasOrientation() == coRightToLeft) {
  if (FShifted) OffsetWindowOrgEx(FCanvas->Handle(), -1, 0, nullptr);
}

TMirroredOutlines::~TMirroredOutlines() {
  if (FShifted) OffsetWindowOrgEx(FCanvas->Handle(), 1, 0, nullptr);
}
