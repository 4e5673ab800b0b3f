#pragma once
// Colour adjustments applied to images as they are drawn: remap table, colour
// key range, colour matrix, gamma, threshold and output channel, per kind of
// object (bitmap, brush, pen, text); a kind without settings of its own uses
// the default kind's.
#include <cairo.h>

#include <vector>

#include "platform/graphics/gdiplus/gdiplus_types.h"
#include "platform/rtl/strings.h"

struct ColorAdjustment {
  bool set = false;  // something was set for this kind
  bool noOp = false;
  bool hasMatrix = false;
  ColorMatrix matrix, grayMatrix;
  ColorMatrixFlags matrixFlags = ColorMatrixFlagsDefault;
  bool hasThreshold = false;
  REAL threshold = 0;
  bool hasGamma = false;
  REAL gamma = 1;
  bool hasColorKey = false;
  ARGB keyLow = 0, keyHigh = 0;
  bool hasOutputChannel = false;
  ColorChannelFlags channel = ColorChannelFlagsLast;
  String outputProfile;
  std::vector<ColorMap> remap;
};

struct GpImageAttributes {
  ColorAdjustment kinds[ColorAdjustTypeCount];
  GpWrapMode wrap = WrapModeClamp;
  ARGB wrapColor = 0;
  bool clamp = false;
};

struct ColorPalette {
  UINT Flags = 0;
  UINT Count = 0;
  ARGB Entries[1];
};

Status GdipCreateImageAttributes(GpImageAttributes** attributes);
Status GdipCloneImageAttributes(const GpImageAttributes* attributes, GpImageAttributes** clone);
Status GdipDisposeImageAttributes(GpImageAttributes* attributes);
// Clears the settings of one kind (identity: no adjustment).
Status GdipSetImageAttributesToIdentity(GpImageAttributes* attributes, ColorAdjustType type);
Status GdipResetImageAttributes(GpImageAttributes* attributes, ColorAdjustType type);
Status GdipSetImageAttributesColorMatrix(GpImageAttributes* attributes, ColorAdjustType type, BOOL enable,
                                         const ColorMatrix* matrix, const ColorMatrix* grayMatrix,
                                         ColorMatrixFlags flags);
Status GdipSetImageAttributesThreshold(GpImageAttributes* attributes, ColorAdjustType type, BOOL enable,
                                       REAL threshold);
Status GdipSetImageAttributesGamma(GpImageAttributes* attributes, ColorAdjustType type, BOOL enable, REAL gamma);
Status GdipSetImageAttributesNoOp(GpImageAttributes* attributes, ColorAdjustType type, BOOL enable);
// Pixels whose red, green and blue each lie within low..high become transparent.
Status GdipSetImageAttributesColorKeys(GpImageAttributes* attributes, ColorAdjustType type, BOOL enable,
                                       ARGB colorLow, ARGB colorHigh);
Status GdipSetImageAttributesOutputChannel(GpImageAttributes* attributes, ColorAdjustType type, BOOL enable,
                                           ColorChannelFlags channel);
Status GdipSetImageAttributesOutputChannelColorProfile(GpImageAttributes* attributes, ColorAdjustType type,
                                                       BOOL enable, const WCHAR* profileName);
Status GdipSetImageAttributesRemapTable(GpImageAttributes* attributes, ColorAdjustType type, BOOL enable,
                                        UINT mapSize, const ColorMap* map);
Status GdipSetImageAttributesWrapMode(GpImageAttributes* attributes, GpWrapMode wrap, ARGB color, BOOL clamp);
Status GdipGetImageAttributesAdjustedPalette(GpImageAttributes* attributes, ColorPalette* palette,
                                             ColorAdjustType type);

// The settings that apply to a kind of object.
const ColorAdjustment& AdjustmentFor(const GpImageAttributes& attributes, ColorAdjustType type);
ARGB AdjustColor(const ColorAdjustment& adjustment, ARGB color);
// A new surface with the adjustments applied, or a new reference to surface
// when there is nothing to apply.
cairo_surface_t* AdjustedSurface(cairo_surface_t* surface, const GpImageAttributes* attributes,
                                 ColorAdjustType type);
