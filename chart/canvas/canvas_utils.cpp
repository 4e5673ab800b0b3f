/*
 * Computes bounds, rotations and facing for projected shapes, rewrites bitmap headers, sorts
 * points and manages nested GDI clips. The clip routines share one stack of saved regions: a push
 * stores the current clip before narrowing it, and a pop selects the newest saved clip again, so
 * pushes and pops must pair in reverse order. The stack owns its region handles, and whatever
 * leaves it is deleted here. ClipRegionCount with DropClipRegions lets a caller note a depth and
 * later discard the entries above it.
 */
#include "chart/canvas/canvas_utils.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/rtl/math.h"
#include "platform/rtl/memory_stream.h"

namespace {

std::vector<HRGN>& ClipHistory() {
  static std::vector<HRGN> history;
  return history;
}

}  // namespace

TRect MakeRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) { return {Left, Top, Right, Bottom}; }

int32_t PercentOf(int32_t Percent, int32_t Length) {
  return static_cast<int32_t>(Round(static_cast<long double>(Percent) * Length * 0.01L));
}

TRect OrderedRect(const TRect& R) {
  TRect result = R;
  if (result.Right < result.Left) std::swap(result.Left, result.Right);
  if (result.Bottom < result.Top) std::swap(result.Top, result.Bottom);
  return result;
}

void OffsetPoint(TPoint& P, int32_t Amount) {
  P.x += Amount;
  P.y += Amount;
}

void ResizeBitmap(TBitmap* Bitmap, int32_t Width, int32_t Height) {
  if (Bitmap->Width() != Width || Bitmap->Height() != Height) Bitmap->SetSize(Width, Height);
}

void SetBitmapResolution(TBitmap* Bitmap, int32_t DPI) {
  // The low halves of the header's horizontal and vertical resolution fields.
  constexpr int64_t kHorizontalOffset = 38;
  constexpr int64_t kVerticalOffset = 42;
  // The resolution is changed by a round trip: save the bitmap to memory, patch its header, load
  // it back.
  TMemoryStream stream;
  Bitmap->SaveToStream(stream);
  // 96 DPI gives 3779.5, rounded to 3780 or 0x0EC4, stored low byte first as C4 0E. Only 16 bits
  // are kept, so the value fits up to 1664 DPI.
  const auto perMetre = static_cast<uint16_t>(Round(DPI * 39.370079));
  const uint8_t bytes[2] = {static_cast<uint8_t>(perMetre & 0xFF), static_cast<uint8_t>(perMetre >> 8)};
  auto writeAt = [&](int64_t offset) {
    // The size test keeps a write from extending a short stream; when either write fails, the
    // bitmap is left as it was.
    return offset + 2 <= stream.Size() && stream.Seek(offset, soBeginning) == offset && stream.Write(bytes, 2) == 2;
  };
  if (!writeAt(kHorizontalOffset) || !writeAt(kVerticalOffset)) return;
  // The writes leave the position inside the header, and loading must start at the file's first
  // byte.
  stream.Seek(0, soBeginning);
  Bitmap->LoadFromStream(stream);
}

void PolygonExtent(const TPoint* Points, int32_t High, TRect& R) {
  if (High < 0) {
    R = {0, 0, 0, 0};
    return;
  }
  R = {Points[0].x, Points[0].y, Points[0].x, Points[0].y};
  for (int32_t i = 1; i <= High; ++i) {
    R.Left = std::min(R.Left, Points[i].x);
    R.Right = std::max(R.Right, Points[i].x);
    R.Top = std::min(R.Top, Points[i].y);
    R.Bottom = std::max(R.Bottom, Points[i].y);
  }
}

TPointArray RotatedRectCorners(const TRect& R, double Angle) {
  const double a = Angle * std::numbers::pi / 180;
  const double s = std::sin(a);
  const double c = std::cos(a);
  const int32_t cx = (R.Left + R.Right) / 2;
  const int32_t cy = (R.Top + R.Bottom) / 2;
  TPointArray corners{{R.Left, R.Top}, {R.Right, R.Top}, {R.Right, R.Bottom}, {R.Left, R.Bottom}};
  for (TPoint& p : corners) {
    const int32_t dx = p.x - cx;
    const int32_t dy = p.y - cy;
    // For R = (0, 0, 10, 4) and 90 degrees the centre is (5, 2); the left-top corner has dx = -5,
    // dy = -2 and lands on (3, 7). Offsets are taken from the centre first, so only they are
    // rotated and rounded.
    p = {static_cast<int32_t>(Round(dx * c + dy * s)) + cx, static_cast<int32_t>(Round(-dx * s + dy * c)) + cy};
  }
  return corners;
}

void PolygonRect(const TPoint* Points, int32_t Count, TRect& R) {
  PolygonExtent(Points, Count - 1, R);
  ++R.Right;
  ++R.Bottom;
}

void TriangleRect(const TTrianglePoints& P, TRect& R) { PolygonRect(P.data(), 3, R); }

bool IsBackFace(TPoint P0, TPoint P1, TPoint P2) {
  // 32-bit arithmetic that wraps, the differences included: points at the
  // ends of the range (a projection clamps to them) must not overflow.
  auto minus = [](int32_t a, int32_t b) { return static_cast<uint32_t>(a) - static_cast<uint32_t>(b); };
  // The sign of the cross product gives the direction of travel. (0, 0), (10, 0), (10, 10) runs
  // clockwise on the screen and gives -100, a back face; points on one line give 0 and count as
  // facing front.
  const auto cross =
      static_cast<int32_t>(minus(P0.x, P1.x) * minus(P2.y, P1.y) - minus(P2.x, P1.x) * minus(P0.y, P1.y));
  return cross < 0;
}

bool IsBackFaceArray(const TTrianglePoints& P) { return IsBackFace(P[0], P[1], P[2]); }

void PushClipRegion(HDC DC, HRGN Region, int32_t Mode) {
  if (!Region) return;
  // GetClipRgn fills an existing region, so an empty one is made first. It answers 1 only when the
  // context has a clip; with none, nothing is pushed, and the matching pop of an outermost push
  // finds the history empty and removes the clip.
  HRGN saved = CreateRectRgn(0, 0, 0, 0);
  if (GetClipRgn(DC, saved) == 1)
    ClipHistory().push_back(saved);
  else
    DeleteObject(saved);
  ExtSelectClipRgn(DC, Region, Mode);
  // ExtSelectClipRgn works with a copy, so the region handed over by the caller is finished with
  // here.
  DeleteObject(Region);
}

void PopClipRegion(TCanvas* Canvas) {
  std::vector<HRGN>& history = ClipHistory();
  if (history.empty()) {
    SelectClipRgn(Canvas->Handle(), nullptr);
    return;
  }
  HRGN last = history.back();
  history.pop_back();
  SelectClipRgn(Canvas->Handle(), last);
  DeleteObject(last);
}

void ClipToRect(TCanvas* Canvas, const TRect& Rect) {
  HDC dc = Canvas->Handle();
  TPoint corners[2] = {{Rect.Left, Rect.Top}, {Rect.Right, Rect.Bottom}};
  // Clip regions are measured in device units, so the logical corners are converted before the
  // region is made.
  LPtoDP(dc, corners, 2);
  PushClipRegion(dc, CreateRectRgn(corners[0].x, corners[0].y, corners[1].x, corners[1].y), RGN_AND);
}

HRGN DevicePolygonRegion(HDC DC, TPoint* Points, int32_t Count) {
  // The system makes no region of fewer than two points; such a polygon
  // encloses nothing, and a narrowing to it must still be saved and undone
  // like any other.
  if (Count < 2) return CreateRectRgn(0, 0, 0, 0);
  LPtoDP(DC, Points, Count);
  return CreatePolygonRgn(Points, Count, ALTERNATE);
}

TPointArray CopyPointArray(const TPoint* Points, int32_t Count) { return TPointArray(Points, Points + Count); }

void FreeClipRegions() { DropClipRegions(0); }

void DropClipRegions(size_t Count) {
  std::vector<HRGN>& history = ClipHistory();
  while (history.size() > Count) {
    DeleteObject(history.back());
    history.pop_back();
  }
}

size_t ClipRegionCount() { return ClipHistory().size(); }

void SortPointsByAngle(TPoint* Points, float* Keys, int32_t Low, int32_t High) {
  // An empty range has no middle key to sort around: the scans would run
  // off its ends.
  if (High < Low) return;
  int32_t i = Low;
  int32_t j = High;
  const float pivot = Keys[(Low + High) / 2];
  do {
    while (Keys[i] < pivot) ++i;
    while (pivot < Keys[j]) --j;
    if (i <= j) {
      // Points and keys are swapped together so each point stays with its key. Equal keys are
      // swapped too, so their order may change. Keys 3, 1, 2 with pivot 1 become 1, 3, 2, then the
      // upper part is sorted to 2, 3.
      std::swap(Points[i], Points[j]);
      std::swap(Keys[i], Keys[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (Low < j) SortPointsByAngle(Points, Keys, Low, j);
  if (i < High) SortPointsByAngle(Points, Keys, i, High);
}

double PointDistance(double A, double B) { return std::sqrt(A * A + B * B); }
