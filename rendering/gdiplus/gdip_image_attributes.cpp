/*
 * Keeps one native GDI+ image attributes object and forwards each adjustment to it. Most setters
 * and their clearing partners share one native function, told apart by the TRUE or FALSE enable
 * argument; with FALSE the remaining values are only fillers. Settings are held per
 * ColorAdjustType, so clearing one has to name the same type that was used to set it.
 */
#include "rendering/gdiplus/gdip_image_attributes.h"

TGPImageAttributes::TGPImageAttributes() { lastResult = GdipCreateImageAttributes(&nativeImageAttr); }

TGPImageAttributes::TGPImageAttributes(GpImageAttributes* clone, Status status) : nativeImageAttr(clone) {
  lastResult = status;
}

TGPImageAttributes::~TGPImageAttributes() { GdipDisposeImageAttributes(nativeImageAttr); }

TGPImageAttributes* TGPImageAttributes::Clone() {
  GpImageAttributes* clone = nullptr;
  // The copy is given lastResult as SetStatus leaves it, not the returned status. An object comes
  // back even when cloning fails, so the caller checks its status and deletes it in either case.
  SetStatus(GdipCloneImageAttributes(nativeImageAttr, &clone));
  return new TGPImageAttributes(clone, lastResult);
}

// Gives the category an identity colour matrix, whereas Reset drops the category's adjustments
// altogether.
Status TGPImageAttributes::SetToIdentity(ColorAdjustType type) {
  return SetStatus(GdipSetImageAttributesToIdentity(nativeImageAttr, type));
}

Status TGPImageAttributes::Reset(ColorAdjustType type) {
  return SetStatus(GdipResetImageAttributes(nativeImageAttr, type));
}

Status TGPImageAttributes::SetColorMatrix(const ColorMatrix& colorMatrix, ColorMatrixFlags mode,
                                          ColorAdjustType type) {
  return SetStatus(GdipSetImageAttributesColorMatrix(nativeImageAttr, type, TRUE, &colorMatrix, nullptr, mode));
}

Status TGPImageAttributes::ClearColorMatrix(ColorAdjustType type) {
  // Disabling takes no matrices, and it switches off a gray matrix set through SetColorMatrices
  // too, which is why ClearColorMatrices can simply forward here.
  return SetStatus(GdipSetImageAttributesColorMatrix(nativeImageAttr, type, FALSE, nullptr, nullptr,
                                                     ColorMatrixFlagsDefault));
}

Status TGPImageAttributes::SetColorMatrices(const ColorMatrix& colorMatrix, const ColorMatrix& grayMatrix,
                                            ColorMatrixFlags mode, ColorAdjustType type) {
  // The gray matrix takes effect only with the ColorMatrixFlagsAltGray mode; under the default
  // mode grays go through colorMatrix like other colours.
  return SetStatus(
      GdipSetImageAttributesColorMatrix(nativeImageAttr, type, TRUE, &colorMatrix, &grayMatrix, mode));
}

Status TGPImageAttributes::ClearColorMatrices(ColorAdjustType type) { return ClearColorMatrix(type); }

Status TGPImageAttributes::SetThreshold(REAL threshold, ColorAdjustType type) {
  // The threshold is a fraction from 0 to 1 of the full component value: at 0.5 the cut lies at
  // 127.5, so a component of 200 becomes 255 and one of 100 becomes 0.
  return SetStatus(GdipSetImageAttributesThreshold(nativeImageAttr, type, TRUE, threshold));
}

Status TGPImageAttributes::ClearThreshold(ColorAdjustType type) {
  return SetStatus(GdipSetImageAttributesThreshold(nativeImageAttr, type, FALSE, 0.0f));
}

Status TGPImageAttributes::SetGamma(REAL gamma, ColorAdjustType type) {
  return SetStatus(GdipSetImageAttributesGamma(nativeImageAttr, type, TRUE, gamma));
}

Status TGPImageAttributes::ClearGamma(ColorAdjustType type) {
  return SetStatus(GdipSetImageAttributesGamma(nativeImageAttr, type, FALSE, 0.0f));
}

Status TGPImageAttributes::SetNoOp(ColorAdjustType type) {
  // Suspends adjustment for the category without discarding its settings; ClearNoOp brings them
  // back into effect.
  return SetStatus(GdipSetImageAttributesNoOp(nativeImageAttr, type, TRUE));
}

Status TGPImageAttributes::ClearNoOp(ColorAdjustType type) {
  return SetStatus(GdipSetImageAttributesNoOp(nativeImageAttr, type, FALSE));
}

Status TGPImageAttributes::SetColorKey(ARGB colorLow, ARGB colorHigh, ColorAdjustType type) {
  // A colour turns transparent only if red, green and blue each lie within their own range. With
  // bounds (0, 0, 0) and (10, 10, 10), the colour (5, 5, 5) vanishes but (5, 5, 11) stays.
  return SetStatus(GdipSetImageAttributesColorKeys(nativeImageAttr, type, TRUE, colorLow, colorHigh));
}

Status TGPImageAttributes::ClearColorKey(ColorAdjustType type) {
  return SetStatus(GdipSetImageAttributesColorKeys(nativeImageAttr, type, FALSE, 0, 0));
}

Status TGPImageAttributes::SetOutputChannel(ColorChannelFlags channelFlags, ColorAdjustType type) {
  return SetStatus(GdipSetImageAttributesOutputChannel(nativeImageAttr, type, TRUE, channelFlags));
}

Status TGPImageAttributes::ClearOutputChannel(ColorAdjustType type) {
  return SetStatus(GdipSetImageAttributesOutputChannel(nativeImageAttr, type, FALSE, ColorChannelFlagsLast));
}

Status TGPImageAttributes::SetOutputChannelColorProfile(const String& colorProfileFilename, ColorAdjustType type) {
  return SetStatus(
      GdipSetImageAttributesOutputChannelColorProfile(nativeImageAttr, type, TRUE, colorProfileFilename.c_str()));
}

Status TGPImageAttributes::ClearOutputChannelColorProfile(ColorAdjustType type) {
  return SetStatus(GdipSetImageAttributesOutputChannelColorProfile(nativeImageAttr, type, FALSE, nullptr));
}

Status TGPImageAttributes::SetRemapTable(UINT mapSize, const ColorMap* map, ColorAdjustType type) {
  // mapSize counts ColorMap entries, not bytes, and map must hold at least that many; each entry
  // pairs an old colour with its replacement.
  return SetStatus(GdipSetImageAttributesRemapTable(nativeImageAttr, type, TRUE, mapSize, map));
}

Status TGPImageAttributes::ClearRemapTable(ColorAdjustType type) {
  return SetStatus(GdipSetImageAttributesRemapTable(nativeImageAttr, type, FALSE, 0, nullptr));
}

Status TGPImageAttributes::SetBrushRemapTable(UINT mapSize, const ColorMap* map) {
  return SetRemapTable(mapSize, map, ColorAdjustTypeBrush);
}

Status TGPImageAttributes::ClearBrushRemapTable() { return ClearRemapTable(ColorAdjustTypeBrush); }

Status TGPImageAttributes::SetWrapMode(GpWrapMode wrap, ARGB color, bool clamp) {
  // The wrap setting belongs to the whole object, so it takes no adjust type. The colour matters
  // for WrapModeClamp, where it fills the area outside the image.
  return SetStatus(GdipSetImageAttributesWrapMode(nativeImageAttr, wrap, color, clamp ? TRUE : FALSE));
}

Status TGPImageAttributes::GetAdjustedPalette(ColorPalette* colorPalette, ColorAdjustType colorAdjustType) {
  // The palette is input and output at once: the caller fills in its count and entries, and the
  // adjusted colours overwrite them.
  return SetStatus(GdipGetImageAttributesAdjustedPalette(nativeImageAttr, colorPalette, colorAdjustType));
}
