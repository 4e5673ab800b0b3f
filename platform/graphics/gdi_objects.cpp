/*
 * Keeps the drawing objects behind GDI handles: it creates pens, brushes and bitmaps, describes
 * them to callers and deletes them. The GdiObject constructor and destructor maintain one set of
 * live addresses, and handles are checked against it before they are followed. Stock objects are
 * built on first use, marked, and from then on refused by DeleteObject. Bitmaps draw on a Cairo
 * surface; one with separate DIB memory also joins a second set, and pixels move between memory
 * and surface in Surface and FlushToDib. Code that touches surface pixels directly must flush
 * Cairo before and mark the surface dirty after.
 */
#include "platform/graphics/gdi_objects.h"

#include "platform/graphics/dib_section.h"
#include "platform/system/live_resources.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_set>

namespace {

// The DIB sections with memory of their own, flushed together by GdiFlush.
std::unordered_set<BitmapObject*>& MirroredSections() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const sections = new std::unordered_set<BitmapObject*>;
  return *sections;
}

std::unordered_set<const GdiObject*>& LiveObjects() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const live = new std::unordered_set<const GdiObject*>;
  return *live;
}

// Hands back the same typed pointer, so a caller can still set fields on the object after marking
// it.
template <typename T>
T* Stock(T* object) {
  object->MarkStock();
  return object;
}

HBRUSH StockBrush(uint32_t style, COLORREF color) {
  auto* brush = new BrushObject;
  brush->Style = style, brush->Color = color;
  return Stock(brush);
}

HPEN StockPen(uint32_t style, COLORREF color) {
  auto* pen = new PenObject;
  pen->Style = style, pen->Color = color;
  return Stock(pen);
}

// Stock objects live for the whole process (the table is never destroyed).
std::map<int32_t, HGDIOBJ>& StockTable() {
  static auto* table = [] {
    auto* table = new std::map<int32_t, HGDIOBJ>;
    auto& t = *table;
    t[WHITE_BRUSH] = StockBrush(BS_SOLID, RGB(255, 255, 255));
    t[LTGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(192, 192, 192));
    t[GRAY_BRUSH] = StockBrush(BS_SOLID, RGB(128, 128, 128));
    t[DKGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(64, 64, 64));
    t[BLACK_BRUSH] = StockBrush(BS_SOLID, RGB(0, 0, 0));
    t[NULL_BRUSH] = StockBrush(BS_NULL, 0);
    t[WHITE_PEN] = StockPen(PS_SOLID, RGB(255, 255, 255));
    t[BLACK_PEN] = StockPen(PS_SOLID, RGB(0, 0, 0));
    t[NULL_PEN] = StockPen(PS_NULL, 0);
    // The two DC entries start out white and black; their flags tell them apart from the ordinary
    // solid white brush and black pen.
    auto* dcBrush = StockBrush(BS_SOLID, RGB(255, 255, 255));
    dcBrush->FollowsDCBrushColor = true;
    t[DC_BRUSH] = dcBrush;
    auto* dcPen = StockPen(PS_SOLID, 0);
    dcPen->FollowsDCPenColor = true;
    t[DC_PEN] = dcPen;
    return table;
  }();
  return *table;
}

}  // namespace

GdiObject::GdiObject(GdiKind kind) : FKind(kind) { LiveObjects().insert(this); }
// The base destructor runs after the derived ones, so the address stays registered until the
// derived part is gone.
GdiObject::~GdiObject() { LiveObjects().erase(this); }

// Looks up the address without dereferencing it, so a dangling pointer can be tested; null gives
// false.
bool IsGdiObject(const GdiObject* object) { return object && LiveObjects().count(object) != 0; }

// Walks the whole set, so the cost grows with the number of live objects; stock objects are
// counted too.
size_t LiveGdiObjects(GdiKind kind) {
  return static_cast<size_t>(std::count_if(LiveObjects().begin(), LiveObjects().end(),
                                           [kind](const GdiObject* object) { return object->Kind() == kind; }));
}

BrushObject::~BrushObject() {
  if (Pattern) cairo_surface_destroy(Pattern);
}

BitmapObject::BitmapObject(int32_t width, int32_t height, bool monochrome)
    : GdiObject(GdiKind::Bitmap), FWidth(width), FHeight(height), FMonochrome(monochrome) {
  FSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // New bitmaps are black, opaque: one fill by the pixel library rather than
  // a loop of ours (which instrumented builds check store by store).
  cairo_t* cr = cairo_create(FSurface);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(FSurface);
}

// The bitmap has to leave the set here, or the next FlushDibSections would call into a destroyed
// object.
BitmapObject::~BitmapObject() {
  if (FDib) MirroredSections().erase(this);
  cairo_surface_destroy(FSurface);
}

// Refreshes the surface only when the DIB memory reports a write by the program. The flush
// finishes pending Cairo drawing before the rows are overwritten, and marking dirty makes Cairo
// drop anything it cached of the old pixels.
cairo_surface_t* BitmapObject::Surface() const {
  if (FDib && FDib->ProgramWrote()) {
    cairo_surface_flush(FSurface);
    FDib->CopyToRows(const_cast<BitmapObject&>(*this));
    cairo_surface_mark_dirty(FSurface);
  }
  return FSurface;
}

// Passing null detaches the memory and ends the mirroring; the surface keeps its last pixels.
void BitmapObject::SetDibMemory(std::unique_ptr<DibSectionMemory> memory) {
  FDib = std::move(memory);
  if (!FDib) {
    MirroredSections().erase(this);
    return;
  }
  MirroredSections().insert(this);
  cairo_surface_flush(FSurface);
  FDib->CopyToRows(*this);
  cairo_surface_mark_dirty(FSurface);
}

void BitmapObject::FlushToDib() {
  if (!FDib) return;
  // Surface() comes first because it brings in what the program wrote; copying out straight away
  // would overwrite those writes with older surface pixels.
  cairo_surface_flush(Surface());
  FDib->CopyFromRows(*this);
  // Back again, so GDI goes on from the colours the memory can hold.
  FDib->CopyToRows(*this);
  cairo_surface_mark_dirty(FSurface);
}

void FlushDibSections() {
  // Nothing called from here may add or remove mirrored sections, since that could invalidate the
  // iteration.
  for (BitmapObject* bitmap : MirroredSections()) bitmap->FlushToDib();
}

// Gives raw access without bringing in DIB memory or checking y. The casts to size_t keep the
// offset from overflowing 32-bit arithmetic on large bitmaps.
uint32_t* BitmapObject::Row(int32_t y) const {
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(FSurface) +
                                     size_t(y) * size_t(cairo_image_surface_get_stride(FSurface)));
}

HGDIOBJ GetStockObject(int32_t index) {
  // Uses find rather than operator[], so an unknown index such as 9 gives null without adding an
  // entry.
  auto it = StockTable().find(index);
  return it == StockTable().end() ? nullptr : it->second;
}

HBITMAP StockBitmap() {
  static HBITMAP bitmap = [] {
    auto* b = new BitmapObject(1, 1, true);
    b->MarkStock();
    return b;
  }();
  return bitmap;
}

// A null font is stored as it is, and GetStockObject then answers null for that index. A font
// already held there is replaced but not deleted.
void SetStockFont(int32_t index, HFONT font) {
  if (font) font->MarkStock();
  StockTable()[index] = font;
}

HPEN CreatePen(uint32_t style, int32_t width, COLORREF color) {
  uint32_t line = style & PS_STYLE_MASK;
  // Only the simple styles are accepted here: PS_USERSTYLE and PS_ALTERNATE fall back to solid.
  if (line > PS_INSIDEFRAME) line = PS_SOLID;
  auto* pen = new PenObject;
  pen->Width = std::max(width, 0);
  pen->Color = color & 0xFFFFFF;
  // Wide pens are geometric with round ends; their dashes are drawn solid.
  if (pen->Width > 1) {
    // For example, PS_DASH with width 5 becomes a solid geometric pen, while PS_NULL with width 5
    // stays invisible.
    pen->Style = PS_GEOMETRIC | PS_ENDCAP_ROUND | PS_JOIN_ROUND |
                 (line == PS_NULL || line == PS_INSIDEFRAME ? line : PS_SOLID);
  } else {
    pen->Style = line;
  }
  return pen;
}

HPEN CreatePenIndirect(const LOGPEN& pen) { return CreatePen(pen.lopnStyle, pen.lopnWidth.x, pen.lopnColor); }

HPEN ExtCreatePen(uint32_t style, uint32_t width, const LOGBRUSH& brush, uint32_t styleCount,
                  const uint32_t* userStyle) {
  bool geometric = (style & PS_TYPE_MASK) == PS_GEOMETRIC;
  uint32_t line = style & PS_STYLE_MASK;
  // Cosmetic pens must have width 1, and PS_ALTERNATE exists only for them.
  if (line > PS_ALTERNATE || (!geometric && width != 1) || (line == PS_ALTERNATE && geometric)) return nullptr;
  if (line == PS_USERSTYLE && (styleCount == 0 || styleCount > 16 || !userStyle)) return nullptr;
  auto* pen = new PenObject;
  pen->Style = style;
  // The cap of 1048576 keeps the unsigned width positive once it is converted to int32_t.
  pen->Width = int32_t(std::min<uint32_t>(width, 1u << 20));
  pen->Color = brush.lbStyle == BS_NULL ? 0 : brush.lbColor & 0xFFFFFF;
  // A null brush makes the pen invisible: only the style bits are replaced, so type, caps and
  // joins survive.
  if (brush.lbStyle == BS_NULL) pen->Style = (style & ~PS_STYLE_MASK) | PS_NULL;
  if (line == PS_USERSTYLE) pen->UserStyle.assign(userStyle, userStyle + styleCount);
  return pen;
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto* brush = new BrushObject;
  brush->Color = color & 0xFFFFFF;
  return brush;
}

HBRUSH CreateHatchBrush(int32_t hatch, COLORREF color) {
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
  auto* brush = new BrushObject;
  brush->Style = BS_HATCHED, brush->Color = color & 0xFFFFFF, brush->Hatch = hatch;
  return brush;
}

// Copies the pixels, so the bitmap may be changed or deleted afterwards without affecting the
// brush.
HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  if (!GdiCast<BitmapObject>(bitmap, GdiKind::Bitmap)) return nullptr;
  auto* brush = new BrushObject;
  brush->Style = BS_PATTERN;
  brush->PatternMonochrome = bitmap->Monochrome();
  brush->Pattern = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap->Width(), bitmap->Height());
  cairo_t* cr = cairo_create(brush->Pattern);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, bitmap->Surface(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return brush;
}

HBRUSH CreateBrushIndirect(const LOGBRUSH& brush) {
  switch (brush.lbStyle) {
    case BS_SOLID: return CreateSolidBrush(brush.lbColor);
    case BS_NULL: {
      auto* b = new BrushObject;
      b->Style = BS_NULL;
      return b;
    }
    case BS_HATCHED: return CreateHatchBrush(int32_t(brush.lbHatch), brush.lbColor);
    // lbHatch carries the bitmap handle here; CreatePatternBrush checks it against the live
    // objects before using it.
    case BS_PATTERN: return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush.lbHatch));
    default: return nullptr;
  }
}

HBITMAP CreateBitmap(int32_t width, int32_t height, uint32_t planes, uint32_t bitsPerPixel, const void* bits) {
  constexpr int32_t kMaxSide = 32767;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || planes != 1) return nullptr;
  // The area is computed in 64 bits and limited to 268435456 pixels: 16384 x 16384 still passes,
  // 32767 x 32767 does not.
  if (int64_t(width) * height > (int64_t(1) << 28)) return nullptr;
  if (bitsPerPixel != 1 && bitsPerPixel != 32) return nullptr;
  auto* bitmap = new BitmapObject(width, height, bitsPerPixel == 1);
  // Cairo reports a failed allocation through the surface status, not through a null pointer.
  if (cairo_surface_status(bitmap->Surface()) != CAIRO_STATUS_SUCCESS) {
    delete bitmap;
    return nullptr;
  }
  if (bits) {
    const auto* bytes = static_cast<const uint8_t*>(bits);
    // Rows are padded to 16 bits: a width of 17 gives 32 / 16 * 2 = 4 bytes.
    size_t monoStride = size_t((width + 15) / 16) * 2;
    for (int32_t y = 0; y < height; ++y) {
      uint32_t* row = bitmap->Row(y);
      for (int32_t x = 0; x < width; ++x) {
        if (bitsPerPixel == 1) {
          // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
          bool set = (bytes[size_t(y) * monoStride + size_t(x / 8)] >> (7 - x % 8)) & 1;
          row[x] = set ? 0xFFFFFFFFu : 0xFF000000u;
        } else {
          uint32_t p;
          // memcpy allows bits to have any alignment. The source's top byte is discarded and the
          // pixel made opaque.
          std::memcpy(&p, bytes + (size_t(y) * size_t(width) + size_t(x)) * 4, 4);
          row[x] = 0xFF000000u | (p & 0xFFFFFF);
        }
      }
    }
    cairo_surface_mark_dirty(bitmap->Surface());
  }
  return bitmap;
}

BOOL DeleteObject(HGDIOBJ object) {
  // The live check must come first, because the following tests read the object. Stock objects
  // report success though they stay alive; an object selected in a device context reports failure.
  if (!IsGdiObject(object)) return FALSE;
  if (object->IsStock()) return TRUE;
  if (object->SelectCount > 0) return FALSE;
  delete object;
  return TRUE;
}

int32_t GetObject(HGDIOBJ object, int32_t size, void* buffer) {
  if (!IsGdiObject(object)) return 0;
  // A null buffer asks for the size needed; a buffer that is too small gets nothing, not a partial
  // copy.
  auto fill = [&](const auto& value) -> int32_t {
    if (!buffer) return int32_t(sizeof(value));
    if (size < int32_t(sizeof(value))) return 0;
    std::memcpy(buffer, &value, sizeof(value));
    return int32_t(sizeof(value));
  };
  switch (object->Kind()) {
    case GdiKind::Pen: {
      auto* pen = static_cast<PenObject*>(object);
      return fill(LOGPEN{pen->Style, {pen->Width, 0}, pen->Color});
    }
    case GdiKind::Brush: {
      auto* brush = static_cast<BrushObject*>(object);
      return fill(LOGBRUSH{brush->Style, brush->Color, uintptr_t(brush->Hatch)});
    }
    case GdiKind::Bitmap: {
      auto* bitmap = static_cast<BitmapObject*>(object);
      BITMAP info;
      info.bmWidth = bitmap->Width(), info.bmHeight = bitmap->Height();
      info.bmBitsPixel = bitmap->Monochrome() ? 1 : 32;
      info.bmWidthBytes = bitmap->Monochrome() ? (bitmap->Width() + 15) / 16 * 2 : bitmap->Width() * 4;
      // Separate DIB memory replaces the surface's figures with its own depth, stride and address.
      // A section without it exposes the surface rows directly, and for other bitmaps bmBits stays
      // null.
      if (DibSectionMemory* memory = bitmap->DibMemory()) {
        info.bmBitsPixel = memory->BitCount();
        info.bmWidthBytes = memory->Stride();
        info.bmBits = memory->Bits();
      } else if (bitmap->DibSection) {
        info.bmBits = bitmap->Row(0);
      }
      return fill(info);
    }
    case GdiKind::Font:
      return fill(static_cast<FontObject*>(object)->Log);
    default:
      return 0;
  }
}
