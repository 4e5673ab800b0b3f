/*
 * Stores colour adjustments separately for each kind of drawing and applies them to palettes and
 * whole surfaces. The setters validate their arguments, then record settings; nothing is computed
 * until a colour is adjusted. A kind that has been set replaces the default kind entirely, without
 * merging. AdjustColor runs the enabled steps in a fixed order, whatever order the setters were
 * called in, and both the surface and the palette paths go through it.
 */
#include "platform/graphics/gdiplus/image_attributes.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/gdiplus/image_pixels.h"
#include "platform/graphics/gdiplus/startup.h"

namespace {

bool ValidType(ColorAdjustType type) { return type >= ColorAdjustTypeDefault && type < ColorAdjustTypeCount; }

// The settings of a kind to change, or nullptr for a bad call.
ColorAdjustment* Settings(GpImageAttributes* attributes, ColorAdjustType type) {
  if (!attributes || !ValidType(type)) return nullptr;
  ColorAdjustment& adjustment = attributes->kinds[type];
  // Even a call that disables something marks the kind as set, so AdjustmentFor stops falling back
  // to the default kind for it.
  adjustment.set = true;
  return &adjustment;
}

uint8_t Channel(ARGB c, int shift) { return uint8_t(c >> shift); }

// Lets AdjustedSurface skip the pixel copy when no step is enabled.
bool Active(const ColorAdjustment& a) {
  return a.set && !a.noOp &&
         (a.hasMatrix || a.hasThreshold || a.hasGamma || a.hasColorKey || a.hasOutputChannel || !a.remap.empty());
}

// Multiplies the row vector (R, G, B, A, 1), scaled to 0..1, by the matrix. The fifth row is thus
// an offset: 0.2 in its first column adds 51 to red. The fifth column is not read.
ARGB ApplyMatrix(const ColorMatrix& m, ARGB color) {
  double in[5] = {Channel(color, 16) / 255.0, Channel(color, 8) / 255.0, Channel(color, 0) / 255.0,
                  Channel(color, 24) / 255.0, 1};
  double out[4];
  for (int column = 0; column < 4; ++column) {
    out[column] = 0;
    for (int row = 0; row < 5; ++row) out[column] += in[row] * m.m[row][column];
  }
  // Clamping comes before packing: 1.5 would otherwise give 383, whose ninth bit would spill into
  // the neighbouring channel.
  auto byte = [](double v) { return ARGB(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  return byte(out[3]) << 24 | byte(out[0]) << 16 | byte(out[1]) << 8 | byte(out[2]);
}

// Keeps alpha. The results of f are ORed in unmasked, so they must lie in 0..255.
ARGB MapChannels(ARGB color, auto&& f) {
  return (color & 0xFF000000u) | ARGB(f(Channel(color, 16))) << 16 | ARGB(f(Channel(color, 8))) << 8 |
         ARGB(f(Channel(color, 0)));
}

}  // namespace

const ColorAdjustment& AdjustmentFor(const GpImageAttributes& attributes, ColorAdjustType type) {
  if (ValidType(type) && attributes.kinds[type].set) return attributes.kinds[type];
  return attributes.kinds[ColorAdjustTypeDefault];
}

ARGB AdjustColor(const ColorAdjustment& a, ARGB color) {
  if (!a.set || a.noOp) return color;
  // The match includes alpha, and the first one wins; stopping there keeps a new colour from being
  // remapped again by a later entry.
  for (const ColorMap& map : a.remap)
    if (map.oldColor == color) {
      color = map.newColor;
      break;
    }
  // Tests blue, green and red against inclusive bounds, ignoring alpha. A colour inside all three
  // becomes transparent black and skips the remaining steps.
  if (a.hasColorKey) {
    bool inside = true;
    for (int shift = 0; shift < 24; shift += 8)
      inside &= Channel(color, shift) >= Channel(a.keyLow, shift) && Channel(color, shift) <= Channel(a.keyHigh, shift);
    if (inside) return 0;
  }
  if (a.hasMatrix) {
    // Greys take the main matrix under the default flag and the grey matrix under AltGray; with
    // the other flag they stay unchanged.
    bool gray = Channel(color, 16) == Channel(color, 8) && Channel(color, 8) == Channel(color, 0);
    if (!gray || a.matrixFlags == ColorMatrixFlagsDefault)
      color = ApplyMatrix(a.matrix, color);
    else if (a.matrixFlags == ColorMatrixFlagsAltGray)
      color = ApplyMatrix(a.grayMatrix, color);
  }
  // A positive exponent keeps 0..1 within 0..1, so the result fits a byte: gamma 2 turns 128 into
  // 64.
  if (a.hasGamma && a.gamma > 0)
    color = MapChannels(color, [&](uint8_t v) { return std::lround(std::pow(v / 255.0, a.gamma) * 255); });
  if (a.hasThreshold) {
    // The threshold is a fraction of full scale: 0.5 gives 127.5, so 127 becomes 0 and 128 becomes
    // 255.
    double limit = a.threshold * 255;
    color = MapChannels(color, [&](uint8_t v) { return v >= limit ? 255 : 0; });
  }
  if (a.hasOutputChannel && a.channel != ColorChannelFlagsLast) {
    // Ink of one process colour, shown as a grey level (no ink: white).
    int c = 255 - Channel(color, 16), m = 255 - Channel(color, 8), y = 255 - Channel(color, 0);
    // Black is the ink shared by all three. RGB 200, 100, 50 gives c 55, m 155, y 205 and k 55,
    // leaving inks 0, 100, 150 and 55; the yellow channel then shows as grey 105.
    int k = std::min({c, m, y});
    int ink[] = {c - k, m - k, y - k, k};
    uint8_t level = uint8_t(255 - ink[a.channel]);
    color = (color & 0xFF000000u) | ARGB(level) << 16 | ARGB(level) << 8 | level;
  }
  return color;
}

// The caller owns one reference to the result either way. Without an active adjustment it is the
// source surface itself, so drawing into it would change the source.
cairo_surface_t* AdjustedSurface(cairo_surface_t* surface, const GpImageAttributes* attributes,
                                 ColorAdjustType type) {
  if (!attributes || !Active(AdjustmentFor(*attributes, type))) return cairo_surface_reference(surface);
  const ColorAdjustment& adjustment = AdjustmentFor(*attributes, type);
  cairo_surface_t* copy = CopySurface(surface);
  int32_t w = cairo_image_surface_get_width(copy), h = cairo_image_surface_get_height(copy);
  for (int32_t y = 0; y < h; ++y) {
    uint32_t* row = SurfaceRow(copy, y);
    // Adjustments work on straight colours, and may change alpha, so each pixel is unpremultiplied
    // first and premultiplied again with its new alpha.
    for (int32_t x = 0; x < w; ++x) row[x] = Premultiply(AdjustColor(adjustment, Unpremultiply(row[x])));
  }
  // Cairo must be told that pixels were written behind its back.
  cairo_surface_mark_dirty(copy);
  return copy;
}

Status GdipCreateImageAttributes(GpImageAttributes** attributes) {
  if (!attributes) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  *attributes = new GpImageAttributes;
  return Ok;
}

Status GdipCloneImageAttributes(const GpImageAttributes* attributes, GpImageAttributes** clone) {
  if (!attributes || !clone) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  *clone = new GpImageAttributes(*attributes);
  return Ok;
}

Status GdipDisposeImageAttributes(GpImageAttributes* attributes) {
  if (!attributes) return InvalidParameter;
  delete attributes;
  return Ok;
}

Status GdipSetImageAttributesToIdentity(GpImageAttributes* attributes, ColorAdjustType type) {
  ColorAdjustment* a = Settings(attributes, type);
  if (!a) return InvalidParameter;
  *a = ColorAdjustment{};
  // The assignment above overwrote the flag raised by Settings. Raising it again makes this kind
  // an explicit identity that shields it from the default kind.
  a->set = true;
  return Ok;
}

Status GdipResetImageAttributes(GpImageAttributes* attributes, ColorAdjustType type) {
  if (!attributes || !ValidType(type)) return InvalidParameter;
  // Unlike the identity call, this leaves the kind unset, so it follows the default kind again.
  attributes->kinds[type] = ColorAdjustment{};
  return Ok;
}

Status GdipSetImageAttributesColorMatrix(GpImageAttributes* attributes, ColorAdjustType type, BOOL enable,
                                         const ColorMatrix* matrix, const ColorMatrix* grayMatrix,
                                         ColorMatrixFlags flags) {
  // Checked before Settings, so a rejected call leaves the kind untouched. Disabling needs neither
  // matrix nor valid flags.
  if (enable && (!matrix || flags < ColorMatrixFlagsDefault || flags > ColorMatrixFlagsAltGray ||
                 (flags == ColorMatrixFlagsAltGray && !grayMatrix)))
    return InvalidParameter;
  ColorAdjustment* a = Settings(attributes, type);
  if (!a) return InvalidParameter;
  a->hasMatrix = enable != FALSE;
  if (enable) {
    a->matrix = *matrix;
    if (grayMatrix) a->grayMatrix = *grayMatrix;
    a->matrixFlags = flags;
  }
  return Ok;
}

Status GdipSetImageAttributesThreshold(GpImageAttributes* attributes, ColorAdjustType type, BOOL enable,
                                       REAL threshold) {
  ColorAdjustment* a = Settings(attributes, type);
  if (!a) return InvalidParameter;
  a->hasThreshold = enable != FALSE;
  a->threshold = threshold;
  return Ok;
}

Status GdipSetImageAttributesGamma(GpImageAttributes* attributes, ColorAdjustType type, BOOL enable, REAL gamma) {
  // Written as a negation so that NaN is rejected too.
  if (enable && !(gamma > 0)) return InvalidParameter;
  ColorAdjustment* a = Settings(attributes, type);
  if (!a) return InvalidParameter;
  a->hasGamma = enable != FALSE;
  a->gamma = enable ? gamma : 1;
  return Ok;
}

Status GdipSetImageAttributesNoOp(GpImageAttributes* attributes, ColorAdjustType type, BOOL enable) {
  ColorAdjustment* a = Settings(attributes, type);
  if (!a) return InvalidParameter;
  // Suspends the kind's other settings without discarding them; clearing the flag brings them
  // back.
  a->noOp = enable != FALSE;
  return Ok;
}

Status GdipSetImageAttributesColorKeys(GpImageAttributes* attributes, ColorAdjustType type, BOOL enable,
                                       ARGB colorLow, ARGB colorHigh) {
  ColorAdjustment* a = Settings(attributes, type);
  if (!a) return InvalidParameter;
  a->hasColorKey = enable != FALSE;
  a->keyLow = colorLow, a->keyHigh = colorHigh;
  return Ok;
}

Status GdipSetImageAttributesOutputChannel(GpImageAttributes* attributes, ColorAdjustType type, BOOL enable,
                                           ColorChannelFlags channel) {
  // The channel must be valid even when disabling, because it is stored either way.
  if (channel < ColorChannelFlagsC || channel > ColorChannelFlagsLast) return InvalidParameter;
  ColorAdjustment* a = Settings(attributes, type);
  if (!a) return InvalidParameter;
  a->hasOutputChannel = enable != FALSE;
  a->channel = channel;
  return Ok;
}

Status GdipSetImageAttributesOutputChannelColorProfile(GpImageAttributes* attributes, ColorAdjustType type,
                                                       BOOL enable, const WCHAR* profileName) {
  if (enable && !profileName) return InvalidParameter;
  ColorAdjustment* a = Settings(attributes, type);
  if (!a) return InvalidParameter;
  // Colour profiles are kept but not applied: output is always screen RGB.
  a->outputProfile = enable ? String(profileName) : String();
  return Ok;
}

Status GdipSetImageAttributesRemapTable(GpImageAttributes* attributes, ColorAdjustType type, BOOL enable,
                                        UINT mapSize, const ColorMap* map) {
  if (enable && (!map || mapSize == 0)) return InvalidParameter;
  ColorAdjustment* a = Settings(attributes, type);
  if (!a) return InvalidParameter;
  // Enabling replaces the earlier table with a copy, so the caller's array need not outlive the
  // call.
  if (enable)
    a->remap.assign(map, map + mapSize);
  else
    a->remap.clear();
  return Ok;
}

Status GdipSetImageAttributesWrapMode(GpImageAttributes* attributes, GpWrapMode wrap, ARGB color, BOOL clamp) {
  if (!attributes || wrap < WrapModeTile || wrap > WrapModeClamp) return InvalidParameter;
  // Wrapping belongs to the whole object, not to one kind.
  attributes->wrap = wrap, attributes->wrapColor = color, attributes->clamp = clamp != FALSE;
  return Ok;
}

Status GdipGetImageAttributesAdjustedPalette(GpImageAttributes* attributes, ColorPalette* palette,
                                             ColorAdjustType type) {
  if (!attributes || !palette || palette->Count == 0 || !ValidType(type)) return InvalidParameter;
  const ColorAdjustment& a = AdjustmentFor(*attributes, type);
  ARGB* entries = palette->Entries;  // Count entries follow the header
  // Entries are rewritten in place, so a second call adjusts the already adjusted colours.
  for (UINT i = 0; i < palette->Count; ++i) entries[i] = AdjustColor(a, entries[i]);
  return Ok;
}
