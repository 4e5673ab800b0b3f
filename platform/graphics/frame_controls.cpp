/*
 * Paints classic edges, focus frames and frame controls straight into the pixels of a device
 * context. The public functions check their arguments, turn the logical rectangle into an ordered
 * device rectangle and hand it to a helper chosen by the flags or the type. The helpers compose
 * their shapes from filled rectangles and pixel regions through Painter, and framed controls call
 * DeviceEdge first, which paints the rings and shrinks the rectangle it was given to what is left
 * inside. DrawFocusRect works without Painter, because it inverts existing pixels instead of
 * filling. When adjustment is asked for, the device rectangle left after drawing is converted back
 * to logical units.
 */
#include "platform/graphics/frame_controls.h"

#include <algorithm>

#include "platform/graphics/raster.h"

namespace {

COLORREF Sys(int32_t index) { return GetSysColor(index); }

// Draws in device units with a plain copy, whatever the DC's ROP2 is.
class Painter {
 public:
  // The ROP2 is changed for the lifetime of the object, so Painters must be destroyed in reverse
  // order of creation. Nesting works: DeviceEdge creates its own while DrawButton's is alive,
  // saves R2_COPYPEN and puts that back, and the outer one finally restores the caller's value.
  explicit Painter(DeviceContext& dc) : FDC(dc), FRop(dc.State.rop2) { dc.State.rop2 = R2_COPYPEN; }
  ~Painter() { FDC.State.rop2 = FRop; }
  void Fill(const TRect& r, COLORREF color) {
    PixelWriter writer(FDC);
    writer.FillRegionColor(SpanRegion(r), color);
  }
  void Region(const SpanRegion& region, COLORREF color) {
    PixelWriter writer(FDC);
    writer.FillRegionColor(region, color);
  }

 private:
  DeviceContext& FDC;
  int32_t FRop;
};

// The mapping may flip an axis, so the corners are put in order afterwards. Ring, Shrink and the
// centring arithmetic rely on Left not exceeding Right and Top not exceeding Bottom.
TRect ToDevice(const DeviceContext& dc, const TRect& r) {
  TPoint a = dc.ToDevice({r.Left, r.Top}), b = dc.ToDevice({r.Right, r.Bottom});
  return NormalizedRect({a.x, a.y, b.x, b.y});
}

// One ring of an edge: top and left in one colour, bottom and right (drawn last,
// so they own the corners they share) in the other.
void Ring(Painter& p, const TRect& r, uint32_t sides, COLORREF topLeft, COLORREF bottomRight) {
  // An outer ring can use up a tiny rectangle completely, so the inner ring may arrive here with
  // nothing left to draw.
  if (IsRectEmpty(r)) return;
  if (sides & BF_LEFT) p.Fill({r.Left, r.Top, r.Left + 1, r.Bottom}, topLeft);
  if (sides & BF_TOP) p.Fill({r.Left, r.Top, r.Right, r.Top + 1}, topLeft);
  if (sides & BF_BOTTOM) p.Fill({r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
  if (sides & BF_RIGHT) p.Fill({r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
}

// Moves in by one pixel only on the sides that were drawn; an omitted side keeps its position, so
// the next ring and the middle reach right up to it.
void Shrink(TRect& r, uint32_t sides) {
  if (sides & BF_LEFT) ++r.Left;
  if (sides & BF_TOP) ++r.Top;
  if (sides & BF_RIGHT) --r.Right;
  if (sides & BF_BOTTOM) --r.Bottom;
}

// Edge colours: [outer/inner][top-left/bottom-right] for raised and sunken.
void EdgeColours(uint32_t edge, uint32_t flags, bool outer, COLORREF& tl, COLORREF& br) {
  // BF_MONO is tested before BF_FLAT and wins when both are set. Either one makes both colours
  // equal, so the raised and sunken bits no longer matter.
  if (flags & BF_MONO) {
    tl = br = outer ? Sys(COLOR_WINDOWFRAME) : Sys(COLOR_WINDOW);
    return;
  }
  if (flags & BF_FLAT) {
    tl = br = outer ? Sys(COLOR_BTNSHADOW) : Sys(COLOR_BTNFACE);
    return;
  }
  bool soft = flags & BF_SOFT;
  // If the raised and the sunken bit of the same ring are both set, raised wins.
  bool raised = outer ? (edge & BDR_RAISEDOUTER) : (edge & BDR_RAISEDINNER);
  if (outer) {
    tl = raised ? Sys(soft ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT) : Sys(COLOR_BTNSHADOW);
    br = raised ? Sys(COLOR_3DDKSHADOW) : Sys(COLOR_BTNHIGHLIGHT);
  } else {
    tl = raised ? Sys(soft ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT) : Sys(soft ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW);
    br = raised ? Sys(COLOR_BTNSHADOW) : Sys(COLOR_3DLIGHT);
  }
}

// Draws up to two nested rings and leaves in r the area inside them. With EDGE_RAISED and BF_RECT,
// {0, 0, 20, 20} gets its outer ring at the border, its inner ring on {1, 1, 19, 19}, and r ends
// as {2, 2, 18, 18}. A single-ring edge such as BDR_SUNKENOUTER shrinks r by one pixel only. The
// middle is filled last because it needs the final r.
void DeviceEdge(DeviceContext& dc, TRect& r, uint32_t edge, uint32_t flags) {
  Painter p(dc);
  uint32_t sides = flags & BF_RECT;
  for (bool outer : {true, false}) {
    uint32_t bits = outer ? (edge & BDR_OUTER) : (edge & BDR_INNER);
    if (!bits) continue;
    COLORREF tl, br;
    EdgeColours(edge, flags, outer, tl, br);
    Ring(p, r, sides, tl, br);
    Shrink(r, sides);
  }
  if ((flags & BF_MIDDLE) && !IsRectEmpty(r)) p.Fill(r, Sys((flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE));
}

// A filled triangle pointing in a direction, centred in r.
void Arrow(Painter& p, const TRect& r, uint32_t direction, COLORREF color, int32_t offset = 0) {
  // The loop below paints size + 1 lines. In a 16 by 16 rectangle size is (16 - 4) / 3 = 4, giving
  // five lines of 1, 3, 5, 7 and 9 pixels. The lower limit of 1 keeps a small arrow visible in
  // tiny rectangles.
  int32_t size = std::max(1, (std::min(r.Width(), r.Height()) - 4) / 3);  // rows of the triangle
  int32_t cx = r.Left + (r.Width() - 1) / 2 + offset, cy = r.Top + (r.Height() - 1) / 2 + offset;
  for (int32_t i = 0; i < size + 1 && i <= size; ++i) {
    // Only the downward arrow uses half, which starts wide and narrows to the tip. The other
    // directions start at the tip and widen with i; left and right paint columns instead of rows.
    int32_t half = size - i;
    switch (direction) {
      case DFCS_SCROLLUP: p.Fill({cx - i, cy - size / 2 + i, cx + i + 1, cy - size / 2 + i + 1}, color); break;
      case DFCS_SCROLLLEFT: p.Fill({cx - size / 2 + i, cy - i, cx - size / 2 + i + 1, cy + i + 1}, color); break;
      case DFCS_SCROLLRIGHT:
        p.Fill({cx + size / 2 - i, cy - i, cx + size / 2 - i + 1, cy + i + 1}, color);
        break;
      // Down is the default, so a direction value without a case of its own also points down.
      default: p.Fill({cx - half, cy - size / 2 + i, cx + half + 1, cy - size / 2 + i + 1}, color); break;
    }
  }
}

void CheckMark(Painter& p, const TRect& box, COLORREF color) {
  // A seven-pixel tick, three pixels thick, in the middle of the box.
  int32_t x = box.Left + (box.Width() - 7) / 2, y = box.Top + (box.Height() - 7) / 2;
  for (int32_t i = 0; i < 7; ++i) {
    // The tick falls for three columns and then climbs: the tops are y + 2, 3, 4 and then y + 4,
    // 3, 2, 1. The size is fixed, so a larger box only gets more space around it.
    int32_t top = i < 3 ? y + 2 + i : y + 4 - (i - 2) + 1;
    p.Fill({x + i, top, x + i + 1, top + 3}, color);
  }
}

void DrawButton(DeviceContext& dc, TRect& r, uint32_t state) {
  // The low five bits hold the button kind; the modifier flags start at 0x100 and must be masked
  // off before comparing.
  uint32_t kind = state & 0x1F;
  bool inactive = state & DFCS_INACTIVE, pushed = state & DFCS_PUSHED, checked = state & DFCS_CHECKED;
  Painter p(dc);
  if (kind == DFCS_BUTTONPUSH) {
    // Works on a copy so that the caller's rectangle only changes when DFCS_ADJUSTRECT asks for
    // it. Radio buttons and check boxes leave r alone.
    TRect face = r;
    if (state & DFCS_FLAT)
      DeviceEdge(dc, face, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_FLAT);
    else if (pushed || checked)
      DeviceEdge(dc, face, EDGE_SUNKEN, BF_RECT | BF_MIDDLE);
    else
      DeviceEdge(dc, face, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_SOFT);
    if (state & DFCS_ADJUSTRECT) r = face;
    return;
  }
  // Radio buttons and check boxes use the largest centred square: in a 20 by 13 rectangle side is
  // 13 and the box starts 3 pixels from the left.
  int32_t side = std::min(r.Width(), r.Height());
  TRect box{r.Left + (r.Width() - side) / 2, r.Top + (r.Height() - side) / 2, 0, 0};
  box.Right = box.Left + side, box.Bottom = box.Top + side;
  COLORREF inside = (inactive || pushed) ? Sys(COLOR_BTNFACE) : Sys(COLOR_WINDOW);
  COLORREF mark = inactive ? Sys(COLOR_GRAYTEXT) : Sys(COLOR_WINDOWTEXT);
  if (kind == DFCS_BUTTONRADIO) {
    // Three ellipses, each one pixel further in, are subtracted from one another to give two
    // one-pixel rings and a core. Because the pieces do not overlap, their painting order does not
    // matter.
    SpanRegion outer = ScanEllipse(box);
    TRect innerBox{box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1};
    SpanRegion inner = ScanEllipse(innerBox);
    TRect coreBox{box.Left + 2, box.Top + 2, box.Right - 2, box.Bottom - 2};
    SpanRegion core = ScanEllipse(coreBox);
    // Upper-left half of a ring in one colour, lower-right in the other.
    auto halves = [&](const SpanRegion& ring, COLORREF tl, COLORREF br) {
      // The triangle covers the box above the diagonal from top right to bottom left. And takes
      // the ring pixels inside it, Diff the remaining ones, so each ring pixel gets exactly one of
      // the two colours.
      std::vector<TPointF> upper{{double(box.Left), double(box.Top)}, {double(box.Right), double(box.Top)},
                                 {double(box.Left), double(box.Bottom)}};
      SpanRegion upperHalf = ScanPolygons({upper}, FillRule::Alternate);
      p.Region(SpanRegion::Combine(ring, upperHalf, RegionOp::And), tl);
      p.Region(SpanRegion::Combine(ring, upperHalf, RegionOp::Diff), br);
    };
    halves(SpanRegion::Combine(outer, inner, RegionOp::Diff), Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNHIGHLIGHT));
    halves(SpanRegion::Combine(inner, core, RegionOp::Diff), Sys(COLOR_3DDKSHADOW), Sys(COLOR_3DLIGHT));
    p.Region(core, inside);
    if (checked) {
      // A box of side 13 gets a dot of 4 pixels, placed 4 pixels in from its left and top.
      int32_t dot = std::max(2, side / 3);
      TRect dotBox{box.Left + (side - dot) / 2, box.Top + (side - dot) / 2, 0, 0};
      dotBox.Right = dotBox.Left + dot, dotBox.Bottom = dotBox.Top + dot;
      p.Region(ScanEllipse(dotBox), mark);
    }
    return;
  }
  // Check box, also three-state: a sunken square with a tick.
  bool grey = (kind & DFCS_BUTTON3STATE) && checked;
  TRect face = box;
  DeviceEdge(dc, face, EDGE_SUNKEN, BF_RECT);
  // DeviceEdge was called without BF_MIDDLE because the inside colour depends on the state; face
  // is already shrunk to the area within the edge.
  p.Fill(face, grey ? Sys(COLOR_BTNFACE) : inside);
  if (checked) CheckMark(p, face, grey ? Sys(COLOR_BTNSHADOW) : mark);
}

void DrawScroll(DeviceContext& dc, TRect& r, uint32_t state) {
  uint32_t kind = state & 0xF;
  TRect face = r;
  if (state & DFCS_FLAT)
    DeviceEdge(dc, face, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_FLAT);
  else if (state & DFCS_PUSHED)
    DeviceEdge(dc, face, BDR_SUNKENOUTER, BF_RECT | BF_MIDDLE | BF_FLAT);
  else
    DeviceEdge(dc, face, EDGE_RAISED, BF_RECT | BF_MIDDLE);
  Painter p(dc);
  uint32_t direction = kind == DFCS_SCROLLCOMBOBOX ? DFCS_SCROLLDOWN : kind;
  // The size grip gets only the face drawn above, without an arrow.
  if (kind == DFCS_SCROLLSIZEGRIP) return;
  int32_t shift = (state & DFCS_PUSHED) ? 1 : 0;
  if (state & DFCS_INACTIVE) {
    // The highlight copy goes first, one pixel down and right, so that the grey arrow covers it
    // and only a light rim remains, which gives the engraved look.
    Arrow(p, r, direction, Sys(COLOR_BTNHIGHLIGHT), 1);
    Arrow(p, r, direction, Sys(COLOR_GRAYTEXT));
  } else {
    Arrow(p, r, direction, Sys(COLOR_BTNTEXT), shift);
  }
}

}  // namespace

namespace {

// One diagonal line from the start corner to the end corner of r, one pixel
// per row, moved shift pixels sideways (pixels leaving r are left out).
void DiagonalLine(Painter& p, const TRect& r, bool endTop, bool endRight, int32_t shift, COLORREF color) {
  // The step is interpolated so that the first and last rows hit opposite corners. With 5 rows and
  // 9 columns the steps are 0, 2, 4, 6 and 8. A single row would divide by zero and therefore uses
  // step 0.
  int32_t rows = r.Height(), cols = r.Width();
  if (rows <= 0 || cols <= 0) return;
  for (int32_t i = 0; i < rows; ++i) {
    int32_t y = endTop ? r.Bottom - 1 - i : r.Top + i;
    int32_t step = rows > 1 ? i * (cols - 1) / (rows - 1) : 0;
    int32_t x = (endRight ? r.Left + step : r.Right - 1 - step) + shift;
    if (x >= r.Left && x < r.Right) p.Fill({x, y, x + 1, y + 1}, color);
  }
}

void DiagonalEdge(DeviceContext& dc, const TRect& r, uint32_t edge, uint32_t flags) {
  Painter p(dc);
  bool endTop = flags & BF_TOP, endRight = flags & BF_RIGHT;
  // The inner line lies one pixel towards the rectangle's far side.
  int32_t inward = endRight == endTop ? 1 : -1;
  int32_t shift = 0;
  for (bool outer : {true, false}) {
    uint32_t bits = outer ? (edge & BDR_OUTER) : (edge & BDR_INNER);
    if (!bits) continue;
    COLORREF tl, br;
    EdgeColours(edge, flags, outer, tl, br);
    DiagonalLine(p, r, endTop, endRight, shift, endTop ? tl : br);
    // Advances only after a line was drawn, so an edge with just an inner part still runs exactly
    // from corner to corner.
    shift += inward;
  }
}

// The glyph of a caption button, in a square of side s at (x, y).
void CaptionGlyph(Painter& p, uint32_t kind, int32_t x, int32_t y, int32_t s, COLORREF color) {
  switch (kind) {
    case DFCS_CAPTIONCLOSE:
      // Each row paints two pixels of both strokes, one moving right and the other left, so that
      // they cross in the middle.
      for (int32_t i = 0; i < s; ++i) {
        p.Fill({x + i, y + i, x + i + 2, y + i + 1}, color);
        p.Fill({x + s - 1 - i - 1, y + i, x + s - i, y + i + 1}, color);
      }
      break;
    case DFCS_CAPTIONMIN:
      p.Fill({x + 1, y + s - 2, x + s - 2, y + s}, color);
      break;
    case DFCS_CAPTIONMAX:
      p.Fill({x, y, x + s, y + 2}, color);
      p.Fill({x, y + s - 1, x + s, y + s}, color);
      p.Fill({x, y, x + 1, y + s}, color);
      p.Fill({x + s - 1, y, x + s, y + s}, color);
      break;
    case DFCS_CAPTIONRESTORE: {
      // Two frames of two thirds of the side overlap, one at the top right and one at the bottom
      // left. With s = 9 they are 6 pixels wide and offset by 3. They are outlines only, so both
      // stay visible where they cross.
      int32_t b = s * 2 / 3;
      for (TPoint o : {TPoint{s - b, 0}, TPoint{0, s - b}}) {
        p.Fill({x + o.x, y + o.y, x + o.x + b, y + o.y + 2}, color);
        p.Fill({x + o.x, y + o.y + b - 1, x + o.x + b, y + o.y + b}, color);
        p.Fill({x + o.x, y + o.y, x + o.x + 1, y + o.y + b}, color);
        p.Fill({x + o.x + b - 1, y + o.y, x + o.x + b, y + o.y + b}, color);
      }
      break;
    }
    case DFCS_CAPTIONHELP: {
      int32_t cx = x + s / 2;
      p.Fill({cx - 2, y, cx + 2, y + 1}, color);
      p.Fill({cx + 2, y + 1, cx + 3, y + s / 2 - 1}, color);
      p.Fill({cx, y + s / 2 - 1, cx + 2, y + s / 2}, color);
      p.Fill({cx, y + s / 2, cx + 1, y + s - 3}, color);
      p.Fill({cx, y + s - 2, cx + 1, y + s}, color);
      break;
    }
    default: break;
  }
}

void DrawCaptionButton(DeviceContext& dc, const TRect& r, uint32_t state) {
  bool pushed = state & DFCS_PUSHED;
  TRect face = r;
  DeviceEdge(dc, face, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | ((state & DFCS_FLAT) ? uint32_t{BF_FLAT} : 0u));
  Painter p(dc);
  // The margin of 7 leaves room for the two-pixel edges and some face. An 18 by 16 button gives s
  // = 9, with the glyph 4 pixels from the left and 3 from the top, or one more each way when
  // pushed.
  int32_t s = std::max(2, std::min(r.Width(), r.Height()) - 7);
  int32_t x = r.Left + (r.Width() - s) / 2 + (pushed ? 1 : 0), y = r.Top + (r.Height() - s) / 2 + (pushed ? 1 : 0);
  uint32_t kind = state & 0xFF;
  if (state & DFCS_INACTIVE) {
    CaptionGlyph(p, kind, x + 1, y + 1, s, Sys(COLOR_BTNHIGHLIGHT));
    CaptionGlyph(p, kind, x, y, s, Sys(COLOR_BTNSHADOW));
  } else {
    CaptionGlyph(p, kind, x, y, s, Sys(COLOR_BTNTEXT));
  }
}

void DrawMenuGlyph(DeviceContext& dc, const TRect& r, uint32_t state) {
  Painter p(dc);
  // The whole rectangle turns white first, so a kind without a case below leaves a blank white
  // box.
  p.Fill(r, RGB(255, 255, 255));
  COLORREF black = RGB(0, 0, 0);
  switch (state & 0xFF) {
    case DFCS_MENUARROW: Arrow(p, r, DFCS_SCROLLRIGHT, black); break;
    case DFCS_MENUARROWRIGHT: Arrow(p, r, DFCS_SCROLLLEFT, black); break;
    case DFCS_MENUCHECK: CheckMark(p, r, black); break;
    case DFCS_MENUBULLET: {
      int32_t d = std::max(2, std::min(r.Width(), r.Height()) / 3);
      int32_t x = r.Left + (r.Width() - d) / 2, y = r.Top + (r.Height() - d) / 2;
      for (int32_t row = 0; row < d; ++row) {
        // Dropping one pixel at each end of the first and last rows rounds the bullet. With d = 5
        // the rows are 3, 5, 5, 5 and 3 pixels wide; up to d = 3 it stays square.
        int32_t inset = (row == 0 || row == d - 1) && d > 3 ? 1 : 0;
        p.Fill({x + inset, y + row, x + d - inset, y + row + 1}, black);
      }
      break;
    }
    default: break;
  }
}

}  // namespace

BOOL DrawFocusRect(HDC dc, const TRect* rect) {
  if (!IsDC(dc) || !rect) return FALSE;
  TRect r = ToDevice(*dc, *rect);
  if (IsRectEmpty(r)) return TRUE;
  PixelWriter writer(*dc);
  auto invert = [&](int32_t x, int32_t y) {
    // The dots are chosen by device coordinates, not relative to the rectangle, so the same
    // rectangle hits the same pixels again and a second call undoes the first. The mask leaves the
    // top byte of the pixel alone.
    if ((x + y) % 2 == 0 && writer.Visible(x, y)) writer.Pixel(x, y) ^= 0x00FFFFFFu;
  };
  for (int32_t x = r.Left; x < r.Right; ++x) {
    invert(x, r.Top);
    // In a frame one pixel high the top and bottom rows coincide, and inverting twice would erase
    // it. For the same reason the columns below skip the corner rows and check for a width of one.
    if (r.Bottom - 1 > r.Top) invert(x, r.Bottom - 1);
  }
  for (int32_t y = r.Top + 1; y < r.Bottom - 1; ++y) {
    invert(r.Left, y);
    if (r.Right - 1 > r.Left) invert(r.Right - 1, y);
  }
  return TRUE;
}

BOOL DrawEdge(HDC dc, TRect* rect, uint32_t edge, uint32_t flags) {
  if (!IsDC(dc) || !rect) return FALSE;
  TRect r = ToDevice(*dc, *rect);
  // Diagonal edges return before the BF_ADJUST step, so the caller's rectangle stays unchanged.
  if (flags & BF_DIAGONAL) {
    DiagonalEdge(*dc, r, edge, flags);
    return TRUE;
  }
  DeviceEdge(*dc, r, edge, flags);
  if (flags & BF_ADJUST) {
    TPoint a = dc->ToLogical({r.Left, r.Top}), b = dc->ToLogical({r.Right, r.Bottom});
    *rect = {a.x, a.y, b.x, b.y};
  }
  return TRUE;
}

BOOL DrawFrameControl(HDC dc, TRect* rect, uint32_t type, uint32_t state) {
  if (!IsDC(dc) || !rect) return FALSE;
  TRect r = ToDevice(*dc, *rect);
  switch (type) {
    case DFC_BUTTON: DrawButton(*dc, r, state); break;
    case DFC_SCROLL: DrawScroll(*dc, r, state); break;
    case DFC_CAPTION: DrawCaptionButton(*dc, r, state); break;
    case DFC_MENU: DrawMenuGlyph(*dc, r, state); break;
    // An unknown type fails before anything is drawn or written back.
    default: return FALSE;
  }
  // Only a push button has changed r by now. For the other kinds this writes back the rectangle
  // after its trip through device units, with its corners in device order.
  if (state & DFCS_ADJUSTRECT) {
    TPoint a = dc->ToLogical({r.Left, r.Top}), b = dc->ToLogical({r.Right, r.Bottom});
    *rect = {a.x, a.y, b.x, b.y};
  }
  return TRUE;
}
