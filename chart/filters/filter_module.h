#pragma once
// Start-up and end of the bitmap filter module: the filters registered for
// streams in a fixed order, and the routine that turns gradient bitmaps.
class TBitmap;
class TCustomZadGradient;

void InitBitmapFilters();
void DoneBitmapFilters();
// Turns Bitmap by the gradient's Angle (nothing for more than 16,777,215
// pixels).
void RotateGradientBitmap(TCustomZadGradient* Gradient, TBitmap* Bitmap);
