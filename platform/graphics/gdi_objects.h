#pragma once
// GDI objects behind typed handles: pens, brushes, bitmaps, regions and fonts.
// A handle is a pointer to the object; every live object is registered, so a
// stale or foreign handle is refused instead of followed.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/colors.h"
#include "platform/graphics/span_region.h"

using BOOL = int32_t;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

enum class GdiKind { Pen, Brush, Bitmap, Region, Font };

class GdiObject {
 public:
  explicit GdiObject(GdiKind kind);
  virtual ~GdiObject();
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  GdiKind Kind() const { return FKind; }
  bool IsStock() const { return FStock; }
  void MarkStock() { FStock = true; }
  // Number of device contexts that have the object selected.
  int32_t SelectCount = 0;

 private:
  GdiKind FKind;
  bool FStock = false;
};

// Pen styles, end caps, joins and types.
enum : uint32_t {
  PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5,
  PS_INSIDEFRAME = 6, PS_USERSTYLE = 7, PS_ALTERNATE = 8, PS_STYLE_MASK = 0xF,
  PS_ENDCAP_ROUND = 0, PS_ENDCAP_SQUARE = 0x100, PS_ENDCAP_FLAT = 0x200, PS_ENDCAP_MASK = 0xF00,
  PS_JOIN_ROUND = 0, PS_JOIN_BEVEL = 0x1000, PS_JOIN_MITER = 0x2000, PS_JOIN_MASK = 0xF000,
  PS_COSMETIC = 0, PS_GEOMETRIC = 0x10000, PS_TYPE_MASK = 0xF0000
};

// Brush styles and hatches.
enum : uint32_t { BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = 1, BS_HATCHED = 2, BS_PATTERN = 3 };
enum : int32_t { HS_HORIZONTAL = 0, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS };

struct LOGBRUSH {
  uint32_t lbStyle = BS_SOLID;
  COLORREF lbColor = 0;
  uintptr_t lbHatch = 0;
};

struct LOGPEN {
  uint32_t lopnStyle = PS_SOLID;
  TPoint lopnWidth;
  COLORREF lopnColor = 0;
};

class BitmapObject;
class DibSectionMemory;

class PenObject : public GdiObject {
 public:
  PenObject() : GdiObject(GdiKind::Pen) {}
  uint32_t Style = PS_SOLID;  // all flags as given
  int32_t Width = 0;          // logical units; 0 and 1 are one device pixel
  COLORREF Color = 0;
  std::vector<uint32_t> UserStyle;
  bool FollowsDCPenColor = false;  // the stock DC pen
  uint32_t LineStyle() const { return Style & PS_STYLE_MASK; }
  bool IsGeometric() const { return (Style & PS_TYPE_MASK) == PS_GEOMETRIC; }
};

class BrushObject : public GdiObject {
 public:
  BrushObject() : GdiObject(GdiKind::Brush) {}
  ~BrushObject() override;
  uint32_t Style = BS_SOLID;
  COLORREF Color = 0;
  int32_t Hatch = HS_HORIZONTAL;
  // BS_PATTERN: a private copy of the pattern bitmap's pixels.
  cairo_surface_t* Pattern = nullptr;
  bool PatternMonochrome = false;
  bool FollowsDCBrushColor = false;  // the stock DC brush
};

// A bitmap over a Cairo ARGB32 image surface. Monochrome bitmaps hold black and
// white pixels only.
class BitmapObject : public GdiObject {
 public:
  BitmapObject(int32_t width, int32_t height, bool monochrome);
  ~BitmapObject() override;
  // The pixels GDI draws into and reads; for a DIB section, what the program
  // wrote into its memory is brought in first.
  cairo_surface_t* Surface() const;
  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  bool Monochrome() const { return FMonochrome; }
  uint32_t* Row(int32_t y) const;
  // The device context the bitmap is selected into, if any.
  class DeviceContext* Owner = nullptr;
  // Made by CreateDIBSection: its rows are memory the program reads and writes.
  bool DibSection = false;
  // The program's memory of a DIB section in a layout the surface cannot share.
  DibSectionMemory* DibMemory() const { return FDib.get(); }
  // Takes the memory and shows its pixels (new memory: palette entry 0 or black).
  void SetDibMemory(std::unique_ptr<DibSectionMemory> memory);
  // Copies GDI's drawing into the DIB section's memory (nothing for other bitmaps).
  void FlushToDib();

 private:
  cairo_surface_t* FSurface;
  std::unique_ptr<DibSectionMemory> FDib;
  int32_t FWidth, FHeight;
  bool FMonochrome;
};

class RegionObject : public GdiObject {
 public:
  RegionObject() : GdiObject(GdiKind::Region) {}
  explicit RegionObject(SpanRegion region) : GdiObject(GdiKind::Region), Region(std::move(region)) {}
  SpanRegion Region;
};

// A logical font as an application describes it (heights and widths in logical units).
struct LOGFONTW {
  int32_t lfHeight = 0;  // > 0: cell height, < 0: character (em) height, 0: default
  int32_t lfWidth = 0;   // average character width; 0: the face's own
  int32_t lfEscapement = 0;   // tenths of a degree, counter-clockwise
  int32_t lfOrientation = 0;
  int32_t lfWeight = 0;  // 0: normal (400)
  uint8_t lfItalic = 0, lfUnderline = 0, lfStrikeOut = 0, lfCharSet = 0;
  uint8_t lfOutPrecision = 0, lfClipPrecision = 0, lfQuality = 0, lfPitchAndFamily = 0;
  char16_t lfFaceName[32] = {};
};
using LOGFONT = LOGFONTW;

// The text layer creates fonts and resolves their face on first use.
class FontObject : public GdiObject {
 public:
  explicit FontObject(const LOGFONTW& log) : GdiObject(GdiKind::Font), Log(log) {}
  const LOGFONTW Log;
};

using HGDIOBJ = GdiObject*;
using HPEN = PenObject*;
using HBRUSH = BrushObject*;
using HBITMAP = BitmapObject*;
using HRGN = RegionObject*;
using HFONT = FontObject*;

// True for a live object (stock objects included).
bool IsGdiObject(const GdiObject* object);
// Casts a handle to an object of the given kind; nullptr when it is not one.
template <typename T>
T* GdiCast(HGDIOBJ object, GdiKind kind) {
  return IsGdiObject(object) && object->Kind() == kind ? static_cast<T*>(object) : nullptr;
}

enum : int32_t {
  WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4,
  NULL_BRUSH = 5, HOLLOW_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8,
  OEM_FIXED_FONT = 10, ANSI_FIXED_FONT = 11, ANSI_VAR_FONT = 12, SYSTEM_FONT = 13, DEVICE_DEFAULT_FONT = 14,
  SYSTEM_FIXED_FONT = 16, DEFAULT_GUI_FONT = 17, DC_BRUSH = 18, DC_PEN = 19
};
// Stock pens and brushes; nullptr for other indexes (fonts come with the text layer).
HGDIOBJ GetStockObject(int32_t index);
// The 1 x 1 monochrome bitmap selected into new memory DCs.
HBITMAP StockBitmap();
// The text layer registers its stock fonts here.
void SetStockFont(int32_t index, HFONT font);

HPEN CreatePen(uint32_t style, int32_t width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN& pen);
// Geometric or cosmetic pen; userStyle is used with PS_USERSTYLE.
HPEN ExtCreatePen(uint32_t style, uint32_t width, const LOGBRUSH& brush, uint32_t styleCount,
                  const uint32_t* userStyle);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int32_t hatch, COLORREF color);
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HBRUSH CreateBrushIndirect(const LOGBRUSH& brush);
// 32 bits per pixel, or 1 for monochrome; bits (may be null) are rows of 32-bit
// 0x00RRGGBB pixels, or of bits (most significant first, rows padded to 16 bits).
HBITMAP CreateBitmap(int32_t width, int32_t height, uint32_t planes, uint32_t bitsPerPixel, const void* bits);
// Deleting a stock object does nothing; a selected object is not deleted.
BOOL DeleteObject(HGDIOBJ object);
// Copies GDI's drawing into the memory of every DIB section that has its own.
void FlushDibSections();

struct BITMAP {
  int32_t bmType = 0, bmWidth = 0, bmHeight = 0, bmWidthBytes = 0;
  uint16_t bmPlanes = 1, bmBitsPixel = 32;
  void* bmBits = nullptr;
};
// Fills LOGPEN, LOGBRUSH or BITMAP by the object's kind; answers the bytes written, 0 on error.
int32_t GetObject(HGDIOBJ object, int32_t size, void* buffer);
