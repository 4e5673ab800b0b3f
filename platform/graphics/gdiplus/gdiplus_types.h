/*
 * Gives callers and the drawing code one shared vocabulary of plain data. Many of the numbers
 * carry meaning of their own: style flags combine by bits, pen fill kinds equal brush kinds, and
 * pixel formats pack depth and flags into one integer. The records own nothing they point to, and
 * drawing objects are only declared, so a caller can hold a pointer to one without seeing its
 * fields. Small constexpr helpers build format and encoder identifiers and packed colours at
 * compile time.
 */
#pragma once
// Values, records and enumerations of the anti-aliased drawing interface.
// Every call answers a Status; the ordinals of all enumerations are fixed.
#include <cstdint>

#include "platform/graphics/gdi_objects.h"
#include "platform/rtl/guid.h"

using REAL = float;
using INT = int32_t;
using UINT = uint32_t;
using UINT32 = uint32_t;
using ARGB = uint32_t;
using WCHAR = char16_t;
using ULONG_PTR = uintptr_t;
using LANGID = uint16_t;
using PixelFormat = int32_t;

// Ok is zero and the drawing code tests for failure by comparing with Ok. The names are numbered
// by position, so inserting one in the middle would shift the codes that follow it.
enum Status : int32_t {
  Ok, GenericError, InvalidParameter, OutOfMemory, ObjectBusy, InsufficientBuffer, NotImplemented,
  Win32Error, WrongState, Aborted, FileNotFound, ValueOverflow, AccessDenied, UnknownImageFormat,
  FontFamilyNotFound, FontStyleNotFound, NotTrueTypeFont, UnsupportedGdiplusVersion, GdiplusNotInitialized,
  PropertyNotFound, PropertyNotSupported
};
using GpStatus = Status;

// Alternate is the even-odd rule, which leaves an area enclosed twice unfilled. Winding keeps it
// filled when both outlines turn the same way.
enum GpFillMode : int32_t { FillModeAlternate, FillModeWinding };
// A pen width in UnitWorld follows the world transform, while other units are turned into device
// pixels and ignore it. For the source rectangle of an image, UnitWorld counts as pixels.
enum GpUnit : int32_t {
  UnitWorld, UnitDisplay, UnitPixel, UnitPoint, UnitInch, UnitDocument, UnitMillimeter
};
enum HatchStyle : int32_t {
  HatchStyleHorizontal, HatchStyleVertical, HatchStyleForwardDiagonal, HatchStyleBackwardDiagonal,
  HatchStyleCross, HatchStyleDiagonalCross, HatchStyle05Percent, HatchStyle10Percent, HatchStyle20Percent,
  HatchStyle25Percent, HatchStyle30Percent, HatchStyle40Percent, HatchStyle50Percent, HatchStyle60Percent,
  HatchStyle70Percent, HatchStyle75Percent
};
enum GpDashStyle : int32_t {
  DashStyleSolid, DashStyleDash, DashStyleDot, DashStyleDashDot, DashStyleDashDotDot, DashStyleCustom
};
// Plain caps are as wide as the line and anchors, from 0x11 on, are drawn twice as wide.
// LineCapNoAnchor adds nothing to the line's end.
enum GpLineCap : int32_t {
  LineCapFlat = 0, LineCapSquare = 1, LineCapRound = 2, LineCapTriangle = 3, LineCapNoAnchor = 0x10,
  LineCapSquareAnchor = 0x11, LineCapRoundAnchor = 0x12, LineCapDiamondAnchor = 0x13,
  LineCapArrowAnchor = 0x14
};
// StrokeCoverage uses the ordinal as an index into its table of cairo joins, so the order here and
// there must agree.
enum GpLineJoin : int32_t { LineJoinMiter, LineJoinBevel, LineJoinRound, LineJoinMiterClipped };
enum GpWrapMode : int32_t {
  WrapModeTile, WrapModeTileFlipX, WrapModeTileFlipY, WrapModeTileFlipXY, WrapModeClamp
};
enum LinearGradientMode : int32_t {
  LinearGradientModeHorizontal, LinearGradientModeVertical, LinearGradientModeForwardDiagonal,
  LinearGradientModeBackwardDiagonal
};
enum CombineMode : int32_t {
  CombineModeReplace, CombineModeIntersect, CombineModeUnion, CombineModeXor, CombineModeExclude,
  CombineModeComplement
};
// Prepend applies the new transform before the existing one, append after it. With a scale of 2 in
// place, a prepended translation by 10 moves drawing by 20, an appended one by 10.
enum GpMatrixOrder : int32_t { MatrixOrderPrepend, MatrixOrderAppend };
enum ColorMatrixFlags : int32_t { ColorMatrixFlagsDefault, ColorMatrixFlagsSkipGrays, ColorMatrixFlagsAltGray };
enum ColorChannelFlags : int32_t {
  ColorChannelFlagsC, ColorChannelFlagsM, ColorChannelFlagsY, ColorChannelFlagsK, ColorChannelFlagsLast
};
enum TextRenderingHint : int32_t {
  TextRenderingHintSystemDefault, TextRenderingHintSingleBitPerPixelGridFit, TextRenderingHintSingleBitPerPixel,
  TextRenderingHintAntiAliasGridFit, TextRenderingHintAntiAlias, TextRenderingHintClearTypeGridFit
};
// AntiAlias8x4 shares the value 4 with AntiAlias, so 8x8 is 5. Invalid lies below Default and
// fails the range check of the setter.
enum SmoothingMode : int32_t {
  SmoothingModeInvalid = -1, SmoothingModeDefault, SmoothingModeHighSpeed, SmoothingModeHighQuality,
  SmoothingModeNone, SmoothingModeAntiAlias, SmoothingModeAntiAlias8x4 = SmoothingModeAntiAlias,
  SmoothingModeAntiAlias8x8
};
enum CompositingQuality : int32_t {
  CompositingQualityInvalid = -1, CompositingQualityDefault, CompositingQualityHighSpeed,
  CompositingQualityHighQuality, CompositingQualityGammaCorrected, CompositingQualityAssumeLinear
};
enum StringAlignment : int32_t { StringAlignmentNear, StringAlignmentCenter, StringAlignmentFar };
enum StringTrimming : int32_t {
  StringTrimmingNone, StringTrimmingCharacter, StringTrimmingWord, StringTrimmingEllipsisCharacter,
  StringTrimmingEllipsisWord, StringTrimmingEllipsisPath
};
enum HotkeyPrefix : int32_t { HotkeyPrefixNone, HotkeyPrefixShow, HotkeyPrefixHide };
// Each flag is a bit of its own, so they are combined with a bitwise or.
enum StringFormatFlags : int32_t {
  StringFormatFlagsDirectionRightToLeft = 0x0001, StringFormatFlagsDirectionVertical = 0x0002,
  StringFormatFlagsNoFitBlackBox = 0x0004, StringFormatFlagsDisplayFormatControl = 0x0020,
  StringFormatFlagsNoFontFallback = 0x0400, StringFormatFlagsMeasureTrailingSpaces = 0x0800,
  StringFormatFlagsNoWrap = 0x1000, StringFormatFlagsLineLimit = 0x2000, StringFormatFlagsNoClip = 0x4000
};
// The values are bits: bold 1 and italic 2 give 3, which is BoldItalic. Underline and strikeout
// can be added to any of these.
enum FontStyle : int32_t {
  FontStyleRegular = 0, FontStyleBold = 1, FontStyleItalic = 2, FontStyleBoldItalic = 3,
  FontStyleUnderline = 4, FontStyleStrikeout = 8
};
enum FlushIntention : int32_t { FlushIntentionFlush, FlushIntentionSync };
// Sixteen names share eight values, because a flip on both axes equals a half turn. Rotate180FlipX
// is 6 and so is RotateNoneFlipY; Rotate180FlipXY undoes itself and is 0. A switch can list only
// one name of each pair.
enum RotateFlipType : int32_t {
  RotateNoneFlipNone, Rotate90FlipNone, Rotate180FlipNone, Rotate270FlipNone, RotateNoneFlipX, Rotate90FlipX,
  Rotate180FlipX, Rotate270FlipX,
  RotateNoneFlipY = Rotate180FlipX, Rotate90FlipY = Rotate270FlipX, Rotate180FlipY = RotateNoneFlipX,
  Rotate270FlipY = Rotate90FlipX, RotateNoneFlipXY = Rotate180FlipNone, Rotate90FlipXY = Rotate270FlipNone,
  Rotate180FlipXY = RotateNoneFlipNone, Rotate270FlipXY = Rotate90FlipNone
};
// Count is 5, the number of kinds before it, and can size a table indexed by them. Any comes after
// it and lies outside such a table.
enum ColorAdjustType : int32_t {
  ColorAdjustTypeDefault, ColorAdjustTypeBitmap, ColorAdjustTypeBrush, ColorAdjustTypePen, ColorAdjustTypeText,
  ColorAdjustTypeCount, ColorAdjustTypeAny
};
// The kind of a brush, and of a pen's fill (GdipGetPenFillType).
enum GpBrushType : int32_t {
  BrushTypeSolidColor, BrushTypeHatchFill, BrushTypeTextureFill, BrushTypePathGradient, BrushTypeLinearGradient
};
// The values are taken from GpBrushType, so the kind of a pen's brush can be reported as the pen's
// own without a lookup.
enum GpPenType : int32_t {
  PenTypeSolidColor = BrushTypeSolidColor, PenTypeHatchFill = BrushTypeHatchFill,
  PenTypeTextureFill = BrushTypeTextureFill, PenTypePathGradient = BrushTypePathGradient,
  PenTypeLinearGradient = BrushTypeLinearGradient, PenTypeUnknown = -1
};
enum GpImageType : int32_t { ImageTypeUnknown, ImageTypeBitmap, ImageTypeMetafile };

// Pixel formats: bits 8-15 the depth, flag bits above.
inline constexpr PixelFormat PixelFormatIndexed = 0x00010000;
inline constexpr PixelFormat PixelFormatGDI = 0x00020000;
inline constexpr PixelFormat PixelFormatAlpha = 0x00040000;
inline constexpr PixelFormat PixelFormatPAlpha = 0x00080000;
inline constexpr PixelFormat PixelFormatExtended = 0x00100000;
inline constexpr PixelFormat PixelFormatCanonical = 0x00200000;
inline constexpr PixelFormat PixelFormatUndefined = 0;
// The low byte numbers the format. Here 0x00030101 is number 1, depth 1, with the flags
// PixelFormatIndexed and PixelFormatGDI.
inline constexpr PixelFormat PixelFormat1bppIndexed = 0x00030101;
inline constexpr PixelFormat PixelFormat4bppIndexed = 0x00030402;
inline constexpr PixelFormat PixelFormat8bppIndexed = 0x00030803;
inline constexpr PixelFormat PixelFormat16bppGrayScale = 0x00101004;
inline constexpr PixelFormat PixelFormat16bppRGB555 = 0x00021005;
inline constexpr PixelFormat PixelFormat16bppRGB565 = 0x00021006;
inline constexpr PixelFormat PixelFormat16bppARGB1555 = 0x00061007;
inline constexpr PixelFormat PixelFormat24bppRGB = 0x00021808;
inline constexpr PixelFormat PixelFormat32bppRGB = 0x00022009;
// Depth byte 0x20 is 32 bits, and 0x260000 is the sum of PixelFormatCanonical, PixelFormatAlpha
// and PixelFormatGDI.
inline constexpr PixelFormat PixelFormat32bppARGB = 0x0026200A;
// PixelFormatPAlpha joins PixelFormatAlpha here: the colour channels are already multiplied by
// alpha, so pixels can't be exchanged with the plain ARGB format without conversion.
inline constexpr PixelFormat PixelFormat32bppPARGB = 0x000E200B;
inline constexpr PixelFormat PixelFormat48bppRGB = 0x0010300C;
inline constexpr PixelFormat PixelFormat64bppARGB = 0x0034400D;

struct GpPointF {
  REAL X = 0, Y = 0;
};
struct GpPoint {
  INT X = 0, Y = 0;
};
// Width and Height are extents, not the far corner: X 10 with Width 5 ends at 15.
struct GpRectF {
  REAL X = 0, Y = 0, Width = 0, Height = 0;
};
struct GpRect {
  INT X = 0, Y = 0, Width = 0, Height = 0;
};
using PointF = GpPointF;
using RectF = GpRectF;

// Raw formats of images and the encoders that save them: each family of
// identifiers differs in its first field only.
constexpr GUID ImageFormatId(uint32_t first) {
  return {first, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
}
constexpr CLSID EncoderId(uint32_t first) {
  return {first, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
}
inline constexpr GUID ImageFormatUndefined = ImageFormatId(0xb96b3ca9);
inline constexpr GUID ImageFormatMemoryBMP = ImageFormatId(0xb96b3caa);
inline constexpr GUID ImageFormatBMP = ImageFormatId(0xb96b3cab);
inline constexpr GUID ImageFormatEMF = ImageFormatId(0xb96b3cac);
inline constexpr GUID ImageFormatWMF = ImageFormatId(0xb96b3cad);
inline constexpr GUID ImageFormatJPEG = ImageFormatId(0xb96b3cae);
inline constexpr GUID ImageFormatPNG = ImageFormatId(0xb96b3caf);
inline constexpr GUID ImageFormatGIF = ImageFormatId(0xb96b3cb0);
inline constexpr GUID ImageFormatTIFF = ImageFormatId(0xb96b3cb1);
inline constexpr GUID ImageFormatEXIF = ImageFormatId(0xb96b3cb2);
inline constexpr GUID ImageFormatIcon = ImageFormatId(0xb96b3cb5);

inline constexpr CLSID EncoderClsidBMP = EncoderId(0x557cf400);
inline constexpr CLSID EncoderClsidJPEG = EncoderId(0x557cf401);
inline constexpr CLSID EncoderClsidGIF = EncoderId(0x557cf402);
inline constexpr CLSID EncoderClsidTIFF = EncoderId(0x557cf405);
inline constexpr CLSID EncoderClsidPNG = EncoderId(0x557cf406);
// This identifies a parameter of an encoder, not an encoder, and shares no fields with the
// EncoderId family.
inline constexpr GUID EncoderQuality{0x1d5be4b5, 0xfa4a, 0x452d, {0x9c, 0xdd, 0x5d, 0xb3, 0x51, 0x05, 0xe7, 0xeb}};

enum EncoderParameterValueType : uint32_t { EncoderParameterValueTypeLong = 4 };
// Value points to NumberOfValues items of the kind given by Type. The record doesn't own them, so
// they must outlive the call that reads them.
struct EncoderParameter {
  GUID Guid;
  uint32_t NumberOfValues = 0;
  uint32_t Type = 0;
  void* Value = nullptr;
};
// Parameter is declared with one entry but is the start of a run of Count entries. More than one
// needs a larger block of memory than sizeof gives.
struct EncoderParameters {
  uint32_t Count = 0;
  EncoderParameter Parameter[1];
};

// Colour adjustments of image attributes.
struct ColorMatrix {
  // The default is all zeros, not the identity, so a caller must fill in the diagonal even to
  // leave colours unchanged.
  REAL m[5][5] = {};
};
struct ColorMap {
  ARGB oldColor = 0, newColor = 0;
};

// Object handles; each kind is opaque to callers.
struct GpGraphics;
struct GpPen;
struct GpBrush;
struct GpSolidFill;
struct GpHatch;
struct GpTexture;
struct GpLineGradient;
struct GpPathGradient;
struct GpPath;
struct GpRegion;
struct GpMatrix;
struct GpStringFormat;
struct GpFontFamily;
struct GpFont;
struct GpFontCollection;
struct GpImage;
struct GpBitmap;
struct GpImageAttributes;

using ImageAbort = BOOL (*)(void* data);
using GetThumbnailImageAbort = ImageAbort;
using DrawImageAbort = ImageAbort;

// Each channel is widened before its shift, since a promoted uint8_t would be a signed int and
// 0xFF shifted by 24 would not fit it. MakeARGB(0xFF, 0x12, 0x34, 0x56) gives 0xFF123456.
constexpr ARGB MakeARGB(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  return ARGB(a) << 24 | ARGB(r) << 16 | ARGB(g) << 8 | ARGB(b);
}
