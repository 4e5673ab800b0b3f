/*
 * Registers the bitmap filter classes and connects the gradient code to the rotation filter
 * through a hook. DoneBitmapFilters undoes both, so the hook is set only between the two calls.
 */
#include "chart/filters/filter_module.h"

#include "chart/filters/bitmap_filters.h"
#include "chart/settings/zad_gradient.h"
#include "platform/graphics/bitmap.h"

void RotateGradientBitmap(TCustomZadGradient* Gradient, TBitmap* Bitmap) {
  // Multiplied in 64 bits, as two large sides could overflow 32 bits and slip under the limit.
  if (int64_t{Bitmap->Width()} * Bitmap->Height() > 0xFFFFFF) return;
  TRotateFilter rotate;
  rotate.SetAngle(Gradient->Angle());
  rotate.Apply(Bitmap);
}

void InitBitmapFilters() {
  RegisterFilters({ClassOf<TInvertFilter>(), ClassOf<TGrayScaleFilter>(), ClassOf<TMosaicFilter>(),
                   ClassOf<TFlipFilter>(), ClassOf<TReverseFilter>(), ClassOf<TBrightnessFilter>(),
                   ClassOf<TContrastFilter>(), ClassOf<TColorFilter>(), ClassOf<THueLumSatFilter>(),
                   ClassOf<TBlurFilter>(), ClassOf<TSharpenFilter>(), ClassOf<TGammaCorrectionFilter>(),
                   ClassOf<TEmbossFilter>(), ClassOf<TSoftenFilter>(), ClassOf<TCropFilter>(),
                   ClassOf<TResizeFilter>(), ClassOf<TRotateFilter>(), ClassOf<TMirrorFilter>(),
                   ClassOf<TTileFilter>(), ClassOf<TBevelFilter>(), ClassOf<TZoomFilter>()});
  GradientRotateHook() = RotateGradientBitmap;
}

void DoneBitmapFilters() {
  // Cleared before the classes are forgotten, so the hook no longer leads into this module.
  GradientRotateHook() = nullptr;
  ForgetFilterClasses();
}
