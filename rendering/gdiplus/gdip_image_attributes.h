/*
 * Declares the owner of a native attributes object that a drawing call such as
 * TGPGraphics::DrawImage accepts alongside the image. A caller creates it, switches on the
 * adjustments it wants and passes it with each draw, as the settings stay in force until cleared
 * or reset. They alter what is drawn, not the pixels of the source image.
 */
#pragma once
// Image attributes of the object layer: colour adjustments applied while
// images are drawn. Each Set... enables an adjustment, each Clear... disables
// it through the same call.
#include "platform/rtl/strings.h"
#include "rendering/gdiplus/gdip_base.h"

class TGPImageAttributes : public TGdiplusBase {
 public:
  TGPImageAttributes();
  ~TGPImageAttributes() override;

  // A new object around the copy, starting with this object's status.
  TGPImageAttributes* Clone();
  // Replaces only the colour matrix of the category, with one that leaves colours unchanged.
  Status SetToIdentity(ColorAdjustType type = ColorAdjustTypeDefault);
  Status Reset(ColorAdjustType type = ColorAdjustTypeDefault);
  Status SetColorMatrix(const ColorMatrix& colorMatrix, ColorMatrixFlags mode = ColorMatrixFlagsDefault,
                        ColorAdjustType type = ColorAdjustTypeDefault);
  Status ClearColorMatrix(ColorAdjustType type = ColorAdjustTypeDefault);
  Status SetColorMatrices(const ColorMatrix& colorMatrix, const ColorMatrix& grayMatrix,
                          ColorMatrixFlags mode = ColorMatrixFlagsDefault,
                          ColorAdjustType type = ColorAdjustTypeDefault);
  Status ClearColorMatrices(ColorAdjustType type = ColorAdjustTypeDefault);
  Status SetThreshold(REAL threshold, ColorAdjustType type = ColorAdjustTypeDefault);
  Status ClearThreshold(ColorAdjustType type = ColorAdjustTypeDefault);
  Status SetGamma(REAL gamma, ColorAdjustType type = ColorAdjustTypeDefault);
  Status ClearGamma(ColorAdjustType type = ColorAdjustTypeDefault);
  Status SetNoOp(ColorAdjustType type = ColorAdjustTypeDefault);
  Status ClearNoOp(ColorAdjustType type = ColorAdjustTypeDefault);
  // Both bounds are inclusive and compared per component, so colorLow should not exceed colorHigh
  // in red, green or blue.
  Status SetColorKey(ARGB colorLow, ARGB colorHigh, ColorAdjustType type = ColorAdjustTypeDefault);
  Status ClearColorKey(ColorAdjustType type = ColorAdjustTypeDefault);
  Status SetOutputChannel(ColorChannelFlags channelFlags, ColorAdjustType type = ColorAdjustTypeDefault);
  Status ClearOutputChannel(ColorAdjustType type = ColorAdjustTypeDefault);
  Status SetOutputChannelColorProfile(const String& colorProfileFilename,
                                      ColorAdjustType type = ColorAdjustTypeDefault);
  Status ClearOutputChannelColorProfile(ColorAdjustType type = ColorAdjustTypeDefault);
  // Shares its slot with SetBrushRemapTable when type is ColorAdjustTypeBrush: the later call
  // replaces the earlier table.
  Status SetRemapTable(UINT mapSize, const ColorMap* map, ColorAdjustType type = ColorAdjustTypeDefault);
  Status ClearRemapTable(ColorAdjustType type = ColorAdjustTypeDefault);
  // The remap table for brushes.
  Status SetBrushRemapTable(UINT mapSize, const ColorMap* map);
  Status ClearBrushRemapTable();
  // The default colour is opaque black.
  Status SetWrapMode(GpWrapMode wrap, ARGB color = MakeARGB(255, 0, 0, 0), bool clamp = false);
  Status GetAdjustedPalette(ColorPalette* colorPalette, ColorAdjustType colorAdjustType);

  // The handle stays owned by this object and is disposed with it, so it must not be kept longer
  // or disposed by the caller.
  GpImageAttributes* NativeImageAttr() const { return nativeImageAttr; }

 private:
  // Private because it takes ownership of a handle; Clone uses it to wrap the native copy.
  TGPImageAttributes(GpImageAttributes* clone, Status status);
  GpImageAttributes* nativeImageAttr = nullptr;
};
