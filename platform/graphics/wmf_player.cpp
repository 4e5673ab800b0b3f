/*
 * Plays a Windows metafile on a device context by reading its 16-bit records and making the
 * matching GDI call for each. ReadWindowsMetafile settles where the metafile's own header starts,
 * how many objects it uses and which bounds the picture has; PlayWindowsMetaFile then maps those
 * bounds onto the target rectangle and hands the records from ForEachRecord to Player. Player
 * shares one MetafilePlayback between records for coordinates, saved states and the object table
 * that create, select and delete records address by index. The DC is saved before and restored
 * after, so its state outlasts the records.
 */
#include "platform/graphics/wmf_player.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/graphics/dib_functions.h"
#include "platform/graphics/emf_player.h"
#include "platform/graphics/fonts.h"
#include "platform/graphics/gdi_blits.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/graphics/metafile_playback.h"
#include "platform/graphics/text_out.h"
#include "platform/rtl/strings.h"

namespace {

constexpr size_t kPlaceableSize = 22;
// The metafile's own header: type, header size (9 words), version, size,
// object count, largest record, parameter count.
constexpr size_t kHeaderSize = 18;
// Where a record's parameters start: after its size (32 bits) and function.
constexpr size_t kParams = 6;

enum : uint16_t {
  META_EOF = 0x0000,
  META_CREATEPALETTE = 0x00F7,
  META_SAVEDC = 0x001E,
  META_SETBKMODE = 0x0102,
  META_SETROP2 = 0x0104,
  META_SETPOLYFILLMODE = 0x0106,
  META_SETSTRETCHBLTMODE = 0x0107,
  META_RESTOREDC = 0x0127,
  META_SELECTOBJECT = 0x012D,
  META_SETTEXTALIGN = 0x012E,
  META_DIBCREATEPATTERNBRUSH = 0x0142,
  META_DELETEOBJECT = 0x01F0,
  META_CREATEPATTERNBRUSH = 0x01F9,
  META_SETBKCOLOR = 0x0201,
  META_SETTEXTCOLOR = 0x0209,
  META_SETWINDOWORG = 0x020B,
  META_SETWINDOWEXT = 0x020C,
  META_OFFSETWINDOWORG = 0x020F,
  META_LINETO = 0x0213,
  META_MOVETO = 0x0214,
  META_OFFSETCLIPRGN = 0x0220,
  META_CREATEPENINDIRECT = 0x02FA,
  META_CREATEFONTINDIRECT = 0x02FB,
  META_CREATEBRUSHINDIRECT = 0x02FC,
  META_POLYGON = 0x0324,
  META_POLYLINE = 0x0325,
  META_SCALEWINDOWEXT = 0x0410,
  META_EXCLUDECLIPRECT = 0x0415,
  META_INTERSECTCLIPRECT = 0x0416,
  META_ELLIPSE = 0x0418,
  META_RECTANGLE = 0x041B,
  META_SETPIXEL = 0x041F,
  META_TEXTOUT = 0x0521,
  META_POLYPOLYGON = 0x0538,
  META_ROUNDRECT = 0x061C,
  META_PATBLT = 0x061D,
  META_CREATEREGION = 0x06FF,
  META_ARC = 0x0817,
  META_PIE = 0x081A,
  META_CHORD = 0x0830,
  META_EXTTEXTOUT = 0x0A32,
  META_DIBBITBLT = 0x0940,
  META_DIBSTRETCHBLT = 0x0B41,
  META_STRETCHDIB = 0x0F43
};

// The header and palette of a packed DIB (the header, the bit-field masks,
// the palette, then the rows); zero when the DIB is cut short.
size_t PackedDibInfoSize(std::span<const uint8_t> dib, uint32_t usage) {
  if (dib.size() < sizeof(BITMAPINFOHEADER)) return 0;
  BITMAPINFOHEADER h;
  std::memcpy(&h, dib.data(), sizeof h);
  if (h.biSize < sizeof h || h.biSize > dib.size()) return 0;
  // A zero biClrUsed means the full palette up to 8 bits per pixel: an 8-bit DIB with a 40-byte
  // header gives 40 + 256 * 4 = 1064 bytes, or 552 with 2-byte palette indexes. The sums are
  // 64-bit so that a huge biClrUsed fails the last test instead of wrapping.
  uint64_t colors = h.biClrUsed ? h.biClrUsed : h.biBitCount <= 8 ? uint64_t(1) << h.biBitCount : 0;
  uint64_t masks = h.biCompression == BI_BITFIELDS && h.biSize == sizeof h ? 12 : 0;
  uint64_t size = h.biSize + masks + colors * (usage == DIB_PAL_COLORS ? 2 : 4);
  return size <= dib.size() ? size_t(size) : 0;
}

// The records from the metafile's own header on: each calls visit(function,
// record) until the end record, the end of the bytes or a damaged size.
template <typename Visit>
void ForEachRecord(std::span<const uint8_t> body, Visit&& visit) {
  MetafileRecord header(body);
  size_t at = size_t(header.U16(2)) * 2;  // the header's size, in words
  if (at < kHeaderSize) return;
  while (at + kParams <= body.size()) {
    MetafileRecord head(body.subspan(at));
    const uint64_t size = uint64_t(head.U32(0)) * 2;
    const uint16_t function = head.U16(4);
    // A size below kParams must stop the walk: a zero would keep at where it is and loop forever.
    // Comparing with the bytes left keeps the subspan below inside body.
    if (size < kParams || size > body.size() - at || function == META_EOF) break;
    visit(function, MetafileRecord(body.subspan(at, size_t(size))));
    at += size_t(size);
  }
}

class Player {
 public:
  Player(HDC dc, uint16_t objects, const TRect& bounds) : FDC(dc), FState(dc, objects, bounds) {}

  // Parameters are mostly stored last argument first, so Rectangle takes left, top, right, bottom
  // from words 3, 2, 1, 0. Drawing positions go through X and Y, and drawing distances through
  // FState.Length. A function without a case is skipped.
  void Play(uint16_t function, const MetafileRecord& r) {
    // Parameter k, counted in words after the function.
    auto p = [&](size_t k) { return r.I16(kParams + 2 * k); };
    auto u = [&](size_t k) { return r.U16(kParams + 2 * k); };
    // A colour takes two words, k and k + 1; its top byte is not part of the colour and is masked
    // off.
    auto color = [&](size_t k) { return COLORREF(r.U32(kParams + 2 * k) & 0xFFFFFF); };
    switch (function) {
      case META_SAVEDC: FState.SaveDC(); break;
      case META_RESTOREDC: FState.RestoreDC(p(0)); break;
      case META_SETBKMODE: SetBkMode(FDC, u(0)); break;
      case META_SETROP2: SetROP2(FDC, u(0)); break;
      case META_SETPOLYFILLMODE: SetPolyFillMode(FDC, u(0)); break;
      case META_SETSTRETCHBLTMODE: SetStretchBltMode(FDC, u(0)); break;
      case META_SETTEXTALIGN: SetTextAlign(FDC, u(0)); break;
      case META_SETBKCOLOR: SetBkColor(FDC, color(0)); break;
      case META_SETTEXTCOLOR: SetTextColor(FDC, color(0)); break;
      case META_SETWINDOWORG: SetWindowOrgEx(FDC, X(p(1)), Y(p(0)), nullptr); break;
      case META_SETWINDOWEXT:
        if (p(0) && p(1)) SetWindowExtEx(FDC, p(1), p(0), nullptr);
        break;
      case META_OFFSETWINDOWORG: OffsetWindowOrgEx(FDC, p(1), p(0), nullptr); break;
      case META_SCALEWINDOWEXT: ScaleWindow(p(3), p(2), p(1), p(0)); break;
      case META_INTERSECTCLIPRECT: IntersectClipRect(FDC, X(p(3)), Y(p(2)), X(p(1)), Y(p(0))); break;
      case META_EXCLUDECLIPRECT: ExcludeClipRect(FDC, X(p(3)), Y(p(2)), X(p(1)), Y(p(0))); break;
      case META_OFFSETCLIPRGN: OffsetClipRgn(FDC, FState.Length(p(1)), FState.Length(p(0))); break;
      case META_MOVETO: MoveToEx(FDC, X(p(1)), Y(p(0)), nullptr); break;
      case META_LINETO: LineTo(FDC, X(p(1)), Y(p(0))); break;
      case META_RECTANGLE: Rectangle(FDC, X(p(3)), Y(p(2)), X(p(1)), Y(p(0))); break;
      case META_ELLIPSE: Ellipse(FDC, X(p(3)), Y(p(2)), X(p(1)), Y(p(0))); break;
      case META_ROUNDRECT:
        RoundRect(FDC, X(p(5)), Y(p(4)), X(p(3)), Y(p(2)), FState.Length(p(1)), FState.Length(p(0)));
        break;
      case META_ARC:
      case META_PIE:
      case META_CHORD: {
        const auto shape = function == META_ARC ? Arc : function == META_PIE ? Pie : Chord;
        shape(FDC, X(p(7)), Y(p(6)), X(p(5)), Y(p(4)), X(p(3)), Y(p(2)), X(p(1)), Y(p(0)));
        break;
      }
      case META_SETPIXEL: SetPixel(FDC, X(p(3)), Y(p(2)), color(0)); break;
      case META_PATBLT: PatBlt(FDC, X(p(5)), Y(p(4)), FState.Length(p(3)), FState.Length(p(2)), r.U32(kParams)); break;
      case META_POLYGON:
      case META_POLYLINE: {
        // Word 0 is the count; the points follow in x, y order, unlike the reversed parameters. A
        // record too short for them yields an empty list.
        std::vector<TPoint> points = Points(r, kParams + 2, u(0));
        if (function == META_POLYGON)
          Polygon(FDC, points.data(), int32_t(points.size()));
        else
          Polyline(FDC, points.data(), int32_t(points.size()));
        break;
      }
      case META_POLYPOLYGON: PlayPolyPolygon(r, u(0)); break;
      case META_TEXTOUT: {
        const uint16_t count = u(0);
        // The text is padded to a whole word, and y and x follow it: 5 bytes from offset 8 take 6,
        // which puts y at 14 and x at 16.
        const size_t after = kParams + 2 + (size_t(count) + 1) / 2 * 2;
        if (!r.Has(kParams + 2, count) || !r.Has(after, 4)) break;
        const String text = Ansi(r, kParams + 2, count);
        TextOut(FDC, X(r.I16(after + 2)), Y(r.I16(after)), text.data(), int32_t(text.size()));
        break;
      }
      case META_EXTTEXTOUT: PlayExtTextOut(r); break;
      case META_CREATEPENINDIRECT:
        FState.Store(FState.FreeIndex(), CreatePen(u(0), std::max(FState.Length(p(1)), 0), color(3)));
        break;
      case META_CREATEBRUSHINDIRECT: FState.Store(FState.FreeIndex(), CreateRecordBrush(u(0), color(1), u(3))); break;
      case META_CREATEFONTINDIRECT: FState.Store(FState.FreeIndex(), CreateRecordFont(r)); break;
      // Nothing is created for these, yet they still pass through FreeIndex and Store: later
      // records name objects by table index, and skipping one would give the following objects
      // other numbers.
      case META_CREATEPALETTE:
      case META_CREATEPATTERNBRUSH:
      case META_DIBCREATEPATTERNBRUSH:
      case META_CREATEREGION: FState.Store(FState.FreeIndex(), nullptr); break;
      case META_SELECTOBJECT: FState.Select(u(0)); break;
      case META_DELETEOBJECT: FState.Delete(u(0)); break;
      // Both stretch layouts start with the raster operation at byte 6. This one has a usage word
      // at 10, so its eight rectangle words start at 12 and the DIB at 28; META_DIBSTRETCHBLT has
      // no usage word and starts them 2 bytes earlier.
      case META_STRETCHDIB: PlayDib(r, 12, 28, u(2), r.U32(kParams)); break;
      case META_DIBSTRETCHBLT: PlayDib(r, 10, 26, DIB_RGB_COLORS, r.U32(kParams)); break;
      case META_DIBBITBLT: {
        // The source's size is the destination's.
        const int32_t width = FState.Length(p(5)), height = FState.Length(p(4));
        const size_t dibAt = 22;
        if (dibAt > r.Bytes().size()) break;
        const std::span<const uint8_t> dib = r.Bytes().subspan(dibAt);
        if (const size_t info = PackedDibInfoSize(dib, DIB_RGB_COLORS))
          StretchRecordDib(FDC, {X(p(7)), Y(p(6)), width, height}, {p(3), p(2), width, height}, dib.first(info),
                           dib.subspan(info), DIB_RGB_COLORS, r.U32(kParams));
        break;
      }
      default: break;
    }
  }

 private:
  int32_t X(int64_t v) const { return FState.X(v); }
  int32_t Y(int64_t v) const { return FState.Y(v); }

  // count x, y pairs from at on, as far as the record holds them.
  std::vector<TPoint> Points(const MetafileRecord& r, size_t at, size_t count) const {
    std::vector<TPoint> points;
    // All pairs or none, at 4 bytes each: if the record ends before the last one the list stays
    // empty, which PlayPolyPolygon tells by comparing its size with the total.
    if (!r.Has(at, count * 4)) return points;
    points.reserve(count);
    for (size_t i = 0; i < count; ++i) points.push_back({X(r.I16(at + 4 * i)), Y(r.I16(at + 4 * i + 2))});
    return points;
  }

  // Does not check the range itself; callers ask r.Has first. The result can have fewer characters
  // than count has bytes when the code page uses double-byte characters.
  static String Ansi(const MetafileRecord& r, size_t at, size_t count) {
    return AnsiToString(std::string_view(reinterpret_cast<const char*>(r.Bytes().data() + at), count));
  }

  void ScaleWindow(int32_t xNum, int32_t xDenom, int32_t yNum, int32_t yDenom) {
    // Zero factors and results that truncate to zero leave the window as it is: an extent of 100
    // scaled by 1/200 gives 0. Multiplying in 64 bits before dividing keeps the product from
    // overflowing and the fraction from being lost early.
    if (!xNum || !xDenom || !yNum || !yDenom) return;
    TSize extent;
    GetWindowExtEx(FDC, &extent);
    const int64_t cx = int64_t(extent.cx) * xNum / xDenom, cy = int64_t(extent.cy) * yNum / yDenom;
    if (cx && cy) SetWindowExtEx(FDC, FState.Length(cx), FState.Length(cy), nullptr);
  }

  void PlayPolyPolygon(const MetafileRecord& r, uint16_t polygons) {
    // A word for each polygon's point count comes before all the points: with 2 polygons the
    // counts are at 8 and 10 and the points from 12, 3 + 4 of them taking 28 bytes.
    const size_t countsAt = kParams + 2, pointsAt = countsAt + size_t(polygons) * 2;
    if (!polygons || !r.Has(countsAt, size_t(polygons) * 2)) return;
    std::vector<int32_t> counts;
    size_t total = 0;
    for (uint16_t i = 0; i < polygons; ++i) {
      counts.push_back(r.U16(countsAt + 2 * i));
      total += size_t(counts.back());
    }
    std::vector<TPoint> points = Points(r, pointsAt, total);
    if (points.size() != total) return;
    PolyPolygon(FDC, points.data(), counts.data(), int32_t(counts.size()));
  }

  void PlayExtTextOut(const MetafileRecord& r) {
    const int32_t y = r.I16(kParams), x = r.I16(kParams + 2);
    const uint16_t count = r.U16(kParams + 4), options = r.U16(kParams + 6);
    size_t at = kParams + 8;
    TRect clip;
    const bool hasRect = (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
    // The rectangle is in the record only with one of these options, in left, top, right, bottom
    // order. The text then starts at byte 22 instead of 14.
    if (hasRect) {
      if (!r.Has(at, 8)) return;
      clip = {X(r.I16(at)), Y(r.I16(at + 2)), X(r.I16(at + 4)), Y(r.I16(at + 6))};
      at += 8;
    }
    if (!r.Has(at, count)) return;
    const String text = Ansi(r, at, count);
    at += (size_t(count) + 1) / 2 * 2;
    // The advances, when the record holds one for each character.
    std::vector<int32_t> dx;
    // Advances are stored per byte of the text, so they fit only when each byte became one UTF-16
    // unit; otherwise, or when the record ends too early, the font's own advances are used.
    if (text.size() == count && r.Has(at, size_t(count) * 2))
      for (uint16_t i = 0; i < count; ++i) dx.push_back(FState.Length(r.I16(at + 2 * i)));
    // Other option bits are dropped: with ETO_GLYPH_INDEX, ExtTextOut would take the converted
    // characters for glyph numbers.
    ExtTextOut(FDC, X(x), Y(y), options & (ETO_OPAQUE | ETO_CLIPPED), hasRect ? &clip : nullptr, text.data(),
               uint32_t(text.size()), dx.empty() ? nullptr : dx.data());
  }

  static HFONT CreateRecordFont(const MetafileRecord& r) {
    const size_t at = kParams;
    LOGFONTW log;
    log.lfHeight = r.I16(at), log.lfWidth = r.I16(at + 2);
    log.lfEscapement = r.I16(at + 4), log.lfOrientation = r.I16(at + 6), log.lfWeight = r.I16(at + 8);
    const std::span<const uint8_t> bytes = r.Bytes();
    auto byte = [&](size_t k) { return r.Has(at + k, 1) ? bytes[at + k] : uint8_t(0); };
    log.lfItalic = byte(10), log.lfUnderline = byte(11), log.lfStrikeOut = byte(12), log.lfCharSet = byte(13);
    log.lfOutPrecision = byte(14), log.lfClipPrecision = byte(15), log.lfQuality = byte(16);
    log.lfPitchAndFamily = byte(17);
    // The face name: up to 32 bytes, ended by a zero or the record.
    size_t length = 0;
    while (length < 31 && r.Has(at + 18 + length, 1) && bytes[at + 18 + length]) ++length;
    SetFaceName(log, AnsiToString(std::string_view(reinterpret_cast<const char*>(bytes.data()) + at + 18, length)));
    return CreateFontIndirect(log);
  }

  // Draws the packed DIB that starts at dibAt; the rectangles are read from
  // the words before it, last parameter first, as the records store them.
  void PlayDib(const MetafileRecord& r, size_t rectsAt, size_t dibAt, uint32_t usage, uint32_t rop) {
    if (dibAt > r.Bytes().size()) return;
    const std::span<const uint8_t> dib = r.Bytes().subspan(dibAt);
    const size_t info = PackedDibInfoSize(dib, usage);
    if (!info) return;
    // Words 7 to 4 are the destination x, y, width, height and words 3 to 0 the source. Only the
    // destination is converted, since the source counts pixels of the DIB. The words are known to
    // be in the record because the DIB after them is.
    auto at = [&](int k) { return int32_t(r.I16(rectsAt + 2 * size_t(k))); };
    StretchRecordDib(FDC, {X(at(7)), Y(at(6)), FState.Length(at(5)), FState.Length(at(4))},
                     {at(3), at(2), at(1), at(0)}, dib.first(info), dib.subspan(info), usage, rop);
  }

  HDC FDC;
  MetafilePlayback FState;
};

// The window a metafile without placeable header sets first; false without an extent.
bool ReadWindow(std::span<const uint8_t> body, TRect& window) {
  bool hasOrigin = false, hasExtent = false;
  TPoint origin;
  TSize extent;
  // The first origin and the first nonzero extent win over later ones. Both records store y before
  // x. Origin 10, 20 with extent 100, 50 gives the window 10, 20, 110, 70.
  ForEachRecord(body, [&](uint16_t function, const MetafileRecord& r) {
    if (function == META_SETWINDOWORG && !hasOrigin)
      origin = {r.I16(kParams + 2), r.I16(kParams)}, hasOrigin = true;
    else if (function == META_SETWINDOWEXT && !hasExtent && r.I16(kParams) && r.I16(kParams + 2))
      extent = {r.I16(kParams + 2), r.I16(kParams)}, hasExtent = true;
  });
  window = {origin.x, origin.y, origin.x + extent.cx, origin.y + extent.cy};
  return hasExtent;
}

}  // namespace

bool ReadPlaceableHeader(std::span<const uint8_t> bytes, PlaceableHeader& header) {
  MetafileRecord r(bytes);
  // The size is checked before any field is read, and header is written only once all tests have
  // passed. A zero Inch is refused along with a wrong key.
  if (bytes.size() < kPlaceableSize || r.U32(0) != kPlaceableKey || r.U16(14) == 0) return false;
  header.Bounds = {r.I16(6), r.I16(8), r.I16(10), r.I16(12)};
  header.Inch = r.U16(14);
  return true;
}

bool ReadWindowsMetafile(std::span<const uint8_t> bytes, WindowsMetafile& metafile) {
  if (ReadPlaceableHeader(bytes, metafile.Picture)) {
    metafile.HeaderAt = kPlaceableSize;
  } else {
    // The metafile's own header: in memory (1) or on disk (2), nine words, version 1 or 3.
    MetafileRecord r(bytes);
    const uint16_t version = r.U16(4);
    if (!r.Has(0, kHeaderSize) || (r.U16(0) != 1 && r.U16(0) != 2) || r.U16(2) != 9 ||
        (version != 0x100 && version != 0x300))
      return false;
    metafile.HeaderAt = 0;
    metafile.Picture.Inch = 96;
    if (!ReadWindow(bytes, metafile.Picture.Bounds)) return false;
  }
  // The object count sits at byte 10 of the metafile's own header, so it has to be read from
  // HeaderAt on.
  metafile.Objects = MetafileRecord(bytes.subspan(metafile.HeaderAt)).U16(10);
  return true;
}

bool PlayWindowsMetaFile(HDC dc, std::span<const uint8_t> bytes, const TRect& rect) {
  WindowsMetafile metafile;
  if (!IsDC(dc) || !ReadWindowsMetafile(bytes, metafile)) return false;
  const TRect& bounds = metafile.Picture.Bounds;
  // Restoring to this level also undoes saves that the records made and never restored.
  const int32_t saved = SaveDC(dc);
  MapPictureOnto(dc, {bounds.Left, bounds.Top}, {bounds.Right - bounds.Left, bounds.Bottom - bounds.Top}, rect);
  {
    Player player(dc, metafile.Objects, bounds);
    ForEachRecord(bytes.subspan(metafile.HeaderAt),
                  [&](uint16_t function, const MetafileRecord& r) { player.Play(function, r); });
    // Has to run before player is destroyed: the DC then no longer has objects from its table
    // selected when FState goes.
    RestoreDC(dc, saved);
  }
  return true;
}
