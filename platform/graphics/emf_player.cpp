/*
 * Plays an enhanced metafile held in memory onto a device context. PlayEnhMetaFile reads the
 * header, maps the picture's bounds onto the target rectangle, then walks the records by their
 * size fields and hands each to a Player, which turns it into GDI calls. The Player leaves created
 * objects and saved states to a MetafilePlayback and passes coordinates through its X and Y. The
 * context is saved before the mapping changes and restored after the last record. Bitmaps in
 * records go through StretchRecordDib, which checks their bytes before StretchDIBits reads them.
 */
#include "platform/graphics/emf_player.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/graphics/dib_functions.h"
#include "platform/graphics/gdi_blits.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/graphics/metafile_playback.h"
#include "platform/graphics/text_out.h"

namespace {

enum : uint32_t {
  EMR_HEADER = 1, EMR_EOF = 14, EMR_SETBKMODE = 18, EMR_SETTEXTALIGN = 22, EMR_SETTEXTCOLOR = 24,
  EMR_SETBKCOLOR = 25, EMR_MOVETOEX = 27, EMR_SAVEDC = 33, EMR_RESTOREDC = 34, EMR_SELECTOBJECT = 37,
  EMR_CREATEPEN = 38, EMR_CREATEBRUSHINDIRECT = 39, EMR_DELETEOBJECT = 40, EMR_ELLIPSE = 42, EMR_RECTANGLE = 43,
  EMR_LINETO = 54, EMR_STRETCHDIBITS = 81, EMR_EXTCREATEFONTINDIRECTW = 82, EMR_EXTTEXTOUTW = 84,
  EMR_POLYGON16 = 86, EMR_POLYLINE16 = 87
};

class Player {
 public:
  Player(HDC dc, uint16_t handles, const TRect& bounds) : FDC(dc), FState(dc, handles, bounds) {}

  // Offsets count from the start of the record, whose first 8 bytes are type and size, so the
  // fields begin at 8.
  void Play(uint32_t type, const MetafileRecord& r) {
    switch (type) {
      case EMR_SETBKMODE: SetBkMode(FDC, r.I32(8)); break;
      case EMR_SETTEXTALIGN: SetTextAlign(FDC, r.U32(8)); break;
      case EMR_SETTEXTCOLOR: SetTextColor(FDC, r.U32(8)); break;
      case EMR_SETBKCOLOR: SetBkColor(FDC, r.U32(8)); break;
      case EMR_MOVETOEX: MoveToEx(FDC, X(r.I32(8)), Y(r.I32(12)), nullptr); break;
      case EMR_LINETO: LineTo(FDC, X(r.I32(8)), Y(r.I32(12))); break;
      case EMR_SAVEDC: FState.SaveDC(); break;
      case EMR_RESTOREDC: FState.RestoreDC(r.I32(8)); break;
      case EMR_RECTANGLE: Rectangle(FDC, X(r.I32(8)), Y(r.I32(12)), X(r.I32(16)), Y(r.I32(20))); break;
      case EMR_ELLIPSE: Ellipse(FDC, X(r.I32(8)), Y(r.I32(12)), X(r.I32(16)), Y(r.I32(20))); break;
      case EMR_CREATEPEN:
        // A pen width that comes out negative is raised to 0.
        FState.Store(r.U32(8), CreatePen(r.U32(12), std::max(FState.Length(r.I32(16)), 0), r.U32(24)));
        break;
      case EMR_CREATEBRUSHINDIRECT: FState.Store(r.U32(8), CreateRecordBrush(r.U32(12), r.U32(16), r.U32(20))); break;
      case EMR_EXTCREATEFONTINDIRECTW:
        // The whole LOGFONTW is copied in one piece, so a record too short for it creates no font.
        if (r.Has(12, sizeof(LOGFONTW))) {
          LOGFONTW log;
          std::memcpy(&log, r.Bytes().data() + 12, sizeof log);
          FState.Store(r.U32(8), CreateFontIndirect(log));
        }
        break;
      case EMR_SELECTOBJECT: {
        // The high bit marks a stock object and the other 31 bits are its number: 0x80000005
        // selects stock object 5, while 5 selects table entry 5.
        uint32_t index = r.U32(8);
        (index & 0x80000000u) ? FState.SelectStock(int32_t(index & 0x7FFFFFFFu)) : FState.Select(index);
        break;
      }
      case EMR_DELETEOBJECT: FState.Delete(r.U32(8)); break;
      case EMR_POLYGON16:
      case EMR_POLYLINE16: {
        uint32_t count = r.U32(24);
        // The count comes from the record, so it is checked before points are read. The product is
        // taken in size_t because in 32 bits 0x40000000 * 4 would wrap to 0 and pass.
        if (!r.Has(28, size_t(count) * 4)) break;
        std::vector<TPoint> points;
        // Each point is two signed 16-bit values, so point 2 has its x at 36 and its y at 38.
        for (uint32_t i = 0; i < count; ++i) points.push_back({X(r.I16(28 + i * 4)), Y(r.I16(30 + i * 4))});
        if (type == EMR_POLYGON16)
          Polygon(FDC, points.data(), int32_t(points.size()));
        else
          Polyline(FDC, points.data(), int32_t(points.size()));
        break;
      }
      case EMR_EXTTEXTOUTW: {
        uint32_t count = r.U32(44), offset = r.U32(48), options = r.U32(52);
        // The text lies at an offset the record names itself, counted from the record's start, and
        // takes two bytes per character.
        if (!r.Has(offset, size_t(count) * 2)) break;
        std::u16string text(count, u'\0');
        std::memcpy(text.data(), r.Bytes().data() + offset, size_t(count) * 2);
        TRect clip{X(r.I32(56)), Y(r.I32(60)), X(r.I32(64)), Y(r.I32(68))};
        // Options other than these two are dropped, and the null spacing array leaves the advances
        // to the font.
        ExtTextOut(FDC, X(r.I32(36)), Y(r.I32(40)), options & (ETO_OPAQUE | ETO_CLIPPED), &clip, text.data(), count,
                   nullptr);
        break;
      }
      case EMR_STRETCHDIBITS: {
        uint32_t bmiOffset = r.U32(48), bmiSize = r.U32(52), bitsOffset = r.U32(56), bitsSize = r.U32(60);
        // Both ranges must lie inside the record before subspan is called, which does not check
        // them itself.
        if (!r.Has(bmiOffset, bmiSize) || !r.Has(bitsOffset, bitsSize)) break;
        StretchRecordDib(FDC, {X(r.I32(24)), Y(r.I32(28)), X(r.I32(72)), Y(r.I32(76))},
                         {r.I32(32), r.I32(36), r.I32(40), r.I32(44)}, r.Bytes().subspan(bmiOffset, bmiSize),
                         r.Bytes().subspan(bitsOffset, bitsSize), r.U32(64), r.U32(68));
        break;
      }
      // The header record ends up here too, along with kinds not handled above, so they are passed
      // over and playback goes on.
      default:
        break;
    }
  }

 private:
  int32_t X(int64_t v) const { return FState.X(v); }
  int32_t Y(int64_t v) const { return FState.Y(v); }

  HDC FDC;
  MetafilePlayback FState;
};

}  // namespace

// Right and Bottom of both rectangles carry a width and a height, not edges; they are handed to
// StretchDIBits as such.
bool StretchRecordDib(HDC dc, const TRect& dest, const TRect& source, std::span<const uint8_t> info,
                      std::span<const uint8_t> bits, uint32_t usage, uint32_t rop) {
  if (info.size() < sizeof(BITMAPINFOHEADER)) return false;
  // The header, its palette and the rows, checked against the record by the
  // rule StretchDIBits draws by; a palette the record leaves short is black.
  BITMAPINFOHEADER h;
  std::memcpy(&h, info.data(), sizeof h);
  DibSizes sizes;
  // Missing pixel bytes refuse the picture, whereas a short info block is only padded below.
  if (!MeasureDib(h, sizes) || sizes.Bits > bits.size()) return false;
  std::vector<uint8_t> padded(info.begin(), info.end());
  // An 8-bit DIB with biClrUsed 0 but just 16 stored colours grows from 104 to 1064 bytes. The
  // size of BITMAPINFO is a lower limit because the buffer is read through that type.
  padded.resize(std::max({padded.size(), sizes.Info, sizeof(BITMAPINFO)}), 0);
  const auto* header = reinterpret_cast<const BITMAPINFO*>(padded.data());
  return StretchDIBits(dc, dest.Left, dest.Top, dest.Right, dest.Bottom, source.Left, source.Top, source.Right,
                       source.Bottom, bits.data(), header, usage, rop) != 0;
}

bool ReadEmfHeader(std::span<const uint8_t> bytes, EmfHeader& header) {
  MetafileRecord r(bytes);
  if (r.U32(0) != EMR_HEADER || r.U32(4) < 88 || r.U32(40) != kEmfSignature) return false;
  header.Bounds = {r.I32(8), r.I32(12), r.I32(16), r.I32(20)};
  header.Frame = {r.I32(24), r.I32(28), r.I32(32), r.I32(36)};
  header.Records = r.U32(52);
  // The handle count is a 16-bit field; the cast drops the two bytes that follow it.
  header.Handles = uint16_t(r.U32(56));
  return true;
}

bool PlayEnhMetaFile(HDC dc, std::span<const uint8_t> bytes, const TRect& rect) {
  EmfHeader header;
  if (!IsDC(dc) || !ReadEmfHeader(bytes, header)) return false;
  int32_t saved = SaveDC(dc);
  // The bounds are inclusive.
  auto extent = [](int32_t from, int32_t to) {
    // Bounds from 0 to 99 span 100 units. The sum is taken in 64 bits so that extreme bounds
    // cannot overflow, and reversed bounds give 1 rather than zero or less.
    return int32_t(std::clamp<int64_t>(int64_t(to) - from + 1, 1, INT32_MAX));
  };
  MapPictureOnto(dc, {header.Bounds.Left, header.Bounds.Top},
                 {extent(header.Bounds.Left, header.Bounds.Right), extent(header.Bounds.Top, header.Bounds.Bottom)},
                 rect);
  {
    Player player(dc, header.Handles, header.Bounds);
    size_t at = 0;
    while (at + 8 <= bytes.size()) {
      MetafileRecord head(bytes.subspan(at));
      uint32_t type = head.U32(0), size = head.U32(4);
      // A size below 8 could keep the loop in place or end inside the record's own head. Comparing
      // with the bytes left, instead of adding size to at, avoids an overflow.
      if (size < 8 || size % 4 != 0 || size > bytes.size() - at) break;
      if (type == EMR_EOF) break;
      // The record is cut to its own size, so the Has checks in Play cannot reach into the next
      // one.
      player.Play(type, MetafileRecord(bytes.subspan(at, size)));
      at += size;
    }
    // Returning to the saved level also drops any levels the records saved and never restored. It
    // happens inside the block, so the caller's pens, brushes and fonts are selected again before
    // the player is destroyed.
    RestoreDC(dc, saved);
  }
  // A broken record size only ends playback: what was drawn before it stays, and the answer is
  // still true.
  return true;
}
