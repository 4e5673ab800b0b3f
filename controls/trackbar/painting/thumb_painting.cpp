// The thumb: its picture or colours for the state, and the outline, fill,
// edge lines and grip of each shape.

#include "controls/dropdown/appearance/color_mixing.h"
#include "controls/trackbar/custom_track_bar.h"
#include "controls/trackbar/painting/office_face.h"
#include "controls/trackbar/painting/thumb_polygons.h"
#include "controls/trackbar/painting/track_bar_drawing.h"

using namespace trackbar;

namespace {

// What the thumb shows in its state.
struct TThumbLook {
  TGDIPPicture* Picture;
  TColor Border;
  TFaceColors Face;
};

// Pressed before hot; disabled over both. A state without a picture of its
// own keeps the one chosen before.
TThumbLook ChooseLook(const TTrackBarThumb& t, bool down, bool hot, bool enabled) {
  TThumbLook look{t.Picture(), t.BorderColor(), {t.Color(), t.ColorTo(), t.ColorMirror(), t.ColorMirrorTo()}};
  // Only the picture falls back to the normal one. Border and face are replaced outright, so an
  // unset pressed colour stays unset and does not show the normal colour.
  if (down) {
    if (!t.PictureDown()->Empty()) look.Picture = t.PictureDown();
    look.Border = t.BorderColorDown();
    look.Face = {t.ColorDown(), t.ColorDownTo(), t.ColorMirrorDown(), t.ColorMirrorDownTo()};
  } else if (hot) {
    if (!t.PictureHot()->Empty()) look.Picture = t.PictureHot();
    look.Border = t.BorderColorHot();
    look.Face = {t.ColorHot(), t.ColorHotTo(), t.ColorMirrorHot(), t.ColorMirrorHotTo()};
  }
  // A separate test, not another else: a disabled thumb still flagged down takes the disabled
  // colours, but keeps the pressed picture if it has no disabled one.
  if (!enabled) {
    if (!t.PictureDisabled()->Empty()) look.Picture = t.PictureDisabled();
    look.Border = t.BorderColorDisabled();
    look.Face = {t.ColorDisabled(), t.ColorDisabledTo(), t.ColorMirrorDisabled(), t.ColorMirrorDisabledTo()};
  }
  return look;
}

// The direction of a single (not mirrored) banded fill.
TGradientDirection SingleFillDirection(TGDIPGradient gradient) {
  switch (gradient) {
    case ggRadial: return gdHorizontal;
    case ggDiagonalForward: return gdHorizontalInOut;
    default: return gdVertical;
  }
}

// Everything a shape drawer needs.
struct TThumbPainter {
  TCanvas* Canvas;
  // Both references must outlive the painter; DrawThumbShape keeps the look in a local for as long
  // as it draws.
  const TTrackBarThumb& Thumb;
  const TThumbLook& Look;
  TRect R;
  bool Vertical;

  // GDI's LineTo leaves out the end pixel, which is why some callers below add one to the end
  // coordinate.
  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    Canvas->MoveTo(x1, y1);
    Canvas->LineTo(x2, y2);
  }
  // Needs at least one point, and does not close the figure: a loop has to repeat its first point
  // at the end.
  void Polyline(const std::vector<TPoint>& points) const {
    Canvas->MoveTo(points.front().x, points.front().y);
    for (size_t i = 1; i < points.size(); ++i) Canvas->LineTo(points[i].x, points[i].y);
  }
  void Pen(TColor color) const {
    Canvas->Pen()->SetWidth(1);
    Canvas->Pen()->SetColor(color);
  }

  // The face inside an outline (a GDI region and the same outline as a
  // path): the mirrored face over face when all four colours are set, else a
  // banded or solid fill of R; nothing without Color.
  void FillFace(HRGN region, const TGPGraphicsPath& path, const TRect& face) const {
    // The caller gives region away: two branches delete it, the third passes it to the clip
    // object. Neither Pointer nor Box touches the handle after the call.
    const TFaceColors& c = Look.Face;
    if (c.AllSet()) {
      DeleteObject(region);
      TGPGraphics graphics(Canvas->Handle());
      // The face is painted as a plain rectangle, so this clip is what gives it the thumb's shape.
      // Both outline colours go in as clNone because the shapes draw their own edge lines.
      graphics.SetClip(&path);
      DrawOfficeFace(&graphics, face, bsRectangle, clNone, clNone, c, Thumb.Gradient(), Thumb.GradientMirror(),
                     Vertical);
      return;
    }
    if (c.Color == clNone) {
      DeleteObject(region);
      return;
    }
    TScopedCanvasClip clip(Canvas, region);
    if (c.ColorTo != clNone)
      DrawGradient(Canvas, c.Color, c.ColorTo, Thumb.GradientSteps(), R, SingleFillDirection(Thumb.Gradient()));
    else
      FillSolid(Canvas, R, c.Color);
  }

  void Pointer(TTickMark ticks) const;
  void Box(int32_t corner) const;
  void Round() const;
  void LineThumb() const;
  void Polygon(TThumbShape shape, TTickMark ticks) const;
};

// The pointer's outline as a path, for the clip of its mirrored face.
std::unique_ptr<TGPGraphicsPath> CreatePointerPath(const std::vector<TPoint>& points) {
  auto path = std::make_unique<TGPGraphicsPath>();
  std::vector<TGPPoint> gp;
  for (const TPoint& p : points) gp.push_back(GPPointOf(p.x, p.y));
  path->AddPolygon(gp.data(), INT(gp.size()));
  return path;
}

HRGN PolygonRegion(const std::vector<TPoint>& points) {
  return CreatePolygonRgn(points.data(), int32_t(points.size()), ALTERNATE);
}

// A body with a pointed end towards each tick row.
void TThumbPainter::Pointer(TTickMark ticks) const {
  const int32_t L = R.Left, T = R.Top, Rr = R.Right, B = R.Bottom, W = Rr - L, H = B - T;
  const bool first = ticks == tmTopLeft || ticks == tmBoth;    // point up or left
  const bool second = ticks == tmBottomRight || ticks == tmBoth;  // point down or right
  TRect bd = R;
  TPoint P[3]{}, Q[3]{};
  if (!Vertical) {
    // The tip is half as high as the thumb is wide. For R 0, 0, 10, 20 with both tips k is 5, the
    // body keeps rows 5 to 15, P runs (0,5), (5,0), (10,5) and Q runs (0,15), (5,20), (10,15).
    const int32_t k = W / 2;
    if (first) {
      bd.Top += k;
      P[0] = {L, T + k}, P[1] = {L + k, T}, P[2] = {Rr, T + k};
    }
    if (second) {
      bd.Bottom -= k;
      Q[0] = {L, B - k}, Q[1] = {L + k, B}, Q[2] = {Rr, B - k};
    }
  } else {
    const int32_t k = H / 2;
    if (first) {
      bd.Left += k;
      P[0] = {L + k, B}, P[1] = {L, T + k}, P[2] = {L + k, T};
    }
    if (second) {
      bd.Right -= k;
      Q[0] = {Rr - k, B}, Q[1] = {Rr, B - k}, Q[2] = {Rr - k, T};
    }
  }

  // The outline, clockwise from the top-left corner.
  std::vector<TPoint> outline;
  if (!Vertical) {
    if (first) outline.insert(outline.end(), {P[0], P[1], P[2]});
    else outline.insert(outline.end(), {{bd.Left, bd.Top}, {bd.Right, bd.Top}});
    // Q is stored left to right like P, so it is walked backwards here; in stored order the
    // outline would cross itself.
    if (second) outline.insert(outline.end(), {Q[2], Q[1], Q[0]});
    else outline.insert(outline.end(), {{bd.Right, bd.Bottom}, {bd.Left, bd.Bottom}});
  } else {
    if (first) outline.insert(outline.end(), {P[0], P[1], P[2]});
    else outline.insert(outline.end(), {{bd.Left, bd.Bottom}, {bd.Left, bd.Top}});
    if (second) outline.insert(outline.end(), {Q[2], Q[1], Q[0]});
    else outline.insert(outline.end(), {{bd.Right, bd.Top}, {bd.Right, bd.Bottom}});
  }
  // The region is the body rectangle joined with one triangle per tip. CombineRgn writes the union
  // into region itself, so each triangle can be deleted straight after.
  HRGN region = CreateRectRgnIndirect(&bd);
  for (const auto* tip : {first ? P : nullptr, second ? Q : nullptr}) {
    if (!tip) continue;
    HRGN triangle = CreatePolygonRgn(tip, 3, ALTERNATE);
    CombineRgn(region, region, triangle, RGN_OR);
    DeleteObject(triangle);
  }
  FillFace(region, *CreatePointerPath(outline), R);

  // Without a border colour the thumb is fill only: the white lines and the grip are skipped as
  // well.
  if (Look.Border == clNone) return;
  Canvas->Brush()->SetStyle(bsClear);
  if (!Vertical) {
    // Three nested rings follow: white, border colour, white. bd shrinks by a pixel before each of
    // the later two, while the tip points are moved in by hand.
    Pen(clWhite);
    Line(bd.Left, bd.Top, bd.Left, bd.Bottom);
    Line(bd.Right, bd.Top, bd.Right, bd.Bottom + 1);
    if (first) Polyline({P[0], P[1], P[2]});
    else Line(bd.Left, bd.Top, bd.Right, bd.Top);
    if (second) Polyline({Q[0], Q[1], Q[2]});
    else Line(bd.Left, bd.Bottom, bd.Right, bd.Bottom);

    InflateRect(bd, -1, -1);
    Pen(Look.Border);
    Line(bd.Left, bd.Top, bd.Left, bd.Bottom + 1);
    Line(bd.Right, bd.Top, bd.Right, bd.Bottom + 1);
    if (first) Polyline({{P[0].x + 1, P[0].y}, {P[1].x, P[1].y + 1}, {P[2].x, P[2].y + 1}});
    else Line(bd.Left, bd.Top, bd.Right, bd.Top);
    if (second) Polyline({{Q[0].x + 1, Q[0].y}, {Q[1].x, Q[1].y - 1}, {Q[2].x, Q[2].y - 1}});
    else Line(bd.Left, bd.Bottom, bd.Right, bd.Bottom);

    InflateRect(bd, -1, -1);
    Pen(clWhite);
    // The inner side lines go on until they meet the tip lines. For R 0, 0, 10, 20 with a lower
    // tip bd.Bottom is now 13 and the tip line starts at row 15, so the side must end at 15 to
    // draw row 14. Without a tip, 1 is enough to cover the corner pixel.
    const int32_t e = second ? 2 : 1;
    Line(bd.Left, bd.Top, bd.Left, bd.Bottom + e);
    Line(bd.Right, bd.Top, bd.Right, bd.Bottom + e);
    if (first) Polyline({{P[0].x + 2, P[0].y}, {P[1].x, P[1].y + 2}, {P[2].x - 1, P[2].y + 1}});
    else Line(bd.Left, bd.Top, bd.Right, bd.Top);
    if (second) Polyline({{Q[0].x + 2, Q[0].y}, {Q[1].x, Q[1].y - 2}, {Q[2].x - 1, Q[2].y - 1}});
    else Line(bd.Left, bd.Bottom, bd.Right, bd.Bottom);

    // The grip is a little shorter than half the height and centred: H 20 gives 8 pixels starting
    // at T + 6.
    const int32_t g = H / 2 - 2;
    const int32_t x = bd.Left + (bd.Right - bd.Left) / 2, y = T + (H - g) / 2;
    Pen(Look.Border);
    Line(x, y, x, y + g);
    return;
  }
  Pen(clWhite);
  Line(bd.Left, bd.Top, bd.Right, bd.Top);
  Line(bd.Left, bd.Bottom, bd.Right, bd.Bottom);
  if (first) Polyline({P[0], P[1], P[2]});
  else Line(bd.Left, bd.Top, bd.Left, bd.Bottom);
  if (second) Polyline({Q[0], Q[1], {Q[2].x - 1, Q[2].y - 1}});
  else Line(bd.Right, bd.Top, bd.Right, bd.Bottom + 1);

  InflateRect(bd, -1, -1);
  Pen(Look.Border);
  Line(bd.Left, bd.Bottom, bd.Right + 1, bd.Bottom);
  Line(bd.Left, bd.Top, bd.Right + 1, bd.Top);
  if (first) Polyline({{P[0].x, P[0].y - 1}, {P[1].x + 1, P[1].y}, {P[2].x + 1, P[2].y}});
  else Line(bd.Left, bd.Top, bd.Left, bd.Bottom);
  if (second) Polyline({{Q[0].x, Q[0].y - 1}, {Q[1].x - 1, Q[1].y}, {Q[2].x - 1, Q[2].y}});
  else Line(bd.Right, bd.Top, bd.Right, bd.Bottom);

  InflateRect(bd, -1, -1);
  Pen(clWhite);
  const int32_t e = second ? 2 : 1;
  // With a left tip the level lines start a pixel earlier to join its lines. For R 0, 0, 20, 10
  // bd.Left is now 7 and the tip line begins at (5,8), so the level line has to start at 6.
  const int32_t from = first ? bd.Left - 1 : bd.Left;
  Line(from, bd.Bottom, bd.Right + e, bd.Bottom);
  Line(from, bd.Top, bd.Right + e, bd.Top);
  if (first) Polyline({{P[0].x, P[0].y - 2}, {P[1].x + 2, P[1].y}, {P[2].x + 1, P[2].y + 1}});
  else Line(bd.Left, bd.Top, bd.Left, bd.Bottom);
  if (second) Polyline({{Q[0].x, Q[0].y - 2}, {Q[1].x - 2, Q[1].y}, {Q[2].x - 1, Q[2].y + 1}});
  else Line(bd.Right, bd.Top, bd.Right, bd.Bottom);

  const int32_t g = W / 2 - 3;
  const int32_t x = L + (W - g + 1) / 2, y = T + H / 2;
  Pen(Look.Border);
  Line(x, y, x + g, y);
}

// The rectangle (corner 1) and the rounded rectangle (corner 8).
void TThumbPainter::Box(int32_t corner) const {
  const int32_t L = R.Left, T = R.Top, Rr = R.Right, B = R.Bottom, W = Rr - L, H = B - T;
  // The mirrored face stops a pixel short at the right and bottom; a single fill still takes the
  // whole of R inside the region.
  FillFace(CreateRoundRectRgn(L, T, Rr, B, corner, corner), *CreateRoundRectPath(L, T, W, H, corner),
           {L, T, Rr - 1, B - 1});
  if (Look.Border != clNone) {
    // A clear brush keeps RoundRect and Rectangle from painting over the face just filled.
    Canvas->Brush()->SetStyle(bsClear);
    Pen(clWhite);
    Canvas->RoundRect(L, T, Rr, B, corner, corner);
    Pen(Look.Border);
    Canvas->RoundRect(L + 1, T + 1, Rr - 1, B - 1, corner, corner);
    if (Thumb.Shape() == tsRectangle) {
      Pen(clWhite);
      Canvas->Rectangle(L + 2, T + 2, Rr - 2, B - 2);
    }
  }
  Pen(Look.Border);
  if (!Vertical) {
    const int32_t g = H / 2 - 2, x = L + W / 2, y = T + (H - g) / 2;
    Line(x, y, x, y + g);
  } else {
    const int32_t g = W / 2 - 2, x = L + (W - g) / 2, y = T + H / 2;
    Line(x, y, x + g, y);
  }
}

// A round face with its own round outline and a dot in the middle.
void TThumbPainter::Round() const {
  const int32_t L = R.Left, T = R.Top, Rr = R.Right, B = R.Bottom, W = Rr - L, H = B - T;
  const int32_t corner = Thumb.Size() / 2;
  const TFaceColors& c = Look.Face;
  if (c.AllSet()) {
    const std::unique_ptr<TGPGraphicsPath> path = CreateRoundRectPath(L, T, W, H, corner);
    TGPGraphics graphics(Canvas->Handle());
    graphics.SetClip(path.get());
    // This branch gets its outline from DrawOfficeFace, white and then the border colour a pixel
    // further in, both cut by the clip.
    DrawOfficeFace(&graphics, R, bsRound, clWhite, Look.Border, c, Thumb.Gradient(), Thumb.GradientMirror(),
                   Vertical);
  } else if (c.Color != clNone) {
    TScopedCanvasClip clip(Canvas, CreateRoundRectRgn(L, T, Rr, B, corner, corner));
    if (c.ColorTo != clNone)
      DrawGradient(Canvas, c.Color, c.ColorTo, Thumb.GradientSteps(), R, SingleFillDirection(Thumb.Gradient()));
    else
      FillSolid(Canvas, R, c.Color);
  }
  // The dot is a four pixel box round this point: W 20 puts it from L + 9 to L + 13.
  const int32_t cx = L + W / 2 + 1, cy = T + H / 2 + 1;
  if (Look.Border != clNone) {
    Canvas->Brush()->SetColor(Look.Border);
    Canvas->Brush()->SetStyle(bsSolid);
  } else {
    Canvas->Brush()->SetStyle(bsClear);
  }
  Canvas->RoundRect(cx - 2, cy - 2, cx + 2, cy + 2, 5, 5);
}

// Four lines across the bar: a shadow, the colour and two lighter ones.
void TThumbPainter::LineThumb() const {
  const TColor c1 = Look.Face.Color, c2 = Look.Face.ColorTo;
  // clNone marks a missing colour and is no colour to mix, so it is tested before blending and its
  // line is left out below.
  const TColor colors[4] = {c2, c1, c1 == clNone ? clNone : BlendColor(c1, clWhite, 60),
                            c1 == clNone ? clNone : BlendColor(c1, clWhite, 10)};
  // Offset of the main colour's line. With 20 pixels across, c is 10 and the four lines lie at 9,
  // 10, 11 and 12; a skipped line leaves its place empty.
  const int32_t c = Vertical ? (R.Bottom - R.Top) / 2 : (R.Right - R.Left) / 2;
  for (int32_t i = 0; i < 4; ++i) {
    if (colors[i] == clNone) continue;
    Pen(colors[i]);
    if (Vertical)
      Line(R.Left, R.Top + c - 1 + i, R.Right, R.Top + c - 1 + i);
    else
      Line(R.Left + c - 1 + i, R.Top, R.Left + c - 1 + i, R.Bottom);
  }
}

// Pointers with a slanted end and triangles: a banded fill inside the
// polygon, two white loops and a border-colour loop between them, and a grip.
void TThumbPainter::Polygon(TThumbShape shape, TTickMark ticks) const {
  const TThumbPolygon polygon = ThumbPolygon(shape, ThumbPolygonVariant(shape, Vertical, ticks), R);
  // The clip lasts until the method returns, so it cuts the loops and the grip to the polygon as
  // well as the fill.
  TScopedCanvasClip clip(Canvas, PolygonRegion(polygon.Outline));
  DrawGradient(Canvas, Look.Face.Color, Look.Face.ColorTo, Thumb.GradientSteps(), R,
               SingleFillDirection(Thumb.Gradient()));
  const bool level = polygon.GripFrom.y == polygon.GripTo.y;
  const int32_t dx = level ? 0 : 1, dy = level ? 1 : 0;
  Pen(clWhite);
  Polyline(polygon.OuterLoop);
  Polyline(polygon.InnerLoop);
  Line(polygon.GripFrom.x + dx, polygon.GripFrom.y + dy, polygon.GripTo.x + dx, polygon.GripTo.y + dy);
  // Unlike Pointer, this drawer keeps its white loops and white grip when no border colour is set.
  if (Look.Border == clNone) return;
  Pen(Look.Border);
  Polyline(polygon.BorderLoop);
  Line(polygon.GripFrom.x, polygon.GripFrom.y, polygon.GripTo.x, polygon.GripTo.y);
}

}  // namespace

void TCustomTrackBar::DrawThumb() { DrawThumbShape(FThumb.get(), ThumbRect(), FPosition, FThumbDown, FThumbHot); }

// Decides in a fixed order: a hidden thumb leaves first, a picture then replaces the whole
// drawing, and only after that does the shape matter. R's top-left corner places the picture; its
// size is not used for that.
void TCustomTrackBar::DrawThumbShape(TTrackBarThumb* Thumb, const TRect& R, int32_t Value, bool Down, bool Hot) {
  if (IsRatingMode() || Thumb->Size() < 1) return;
  if (!Thumb->ShowAtMinMax() && (Value == FMin || Value == FMax)) return;
  const TThumbLook look = ChooseLook(*Thumb, Down, Hot, Enabled());
  if (!look.Picture->Empty()) {
    DrawPictureAt(Canvas(), look.Picture, R.Left, R.Top);
    return;
  }
  const TThumbPainter painter{Canvas(), *Thumb, look, R, Vertical()};
  switch (Thumb->Shape()) {
    case tsPointer: painter.Pointer(FTickMark->Position()); break;
    case tsRectangle: painter.Box(1); break;
    case tsRoundRect: painter.Box(8); break;
    case tsRound: painter.Round(); break;
    case tsLine: painter.LineThumb(); break;
    // The triangles and slanted pointers come here, and so does any shape without a case above;
    // ThumbPolygon treats the ones it does not list as triangles.
    default: painter.Polygon(Thumb->Shape(), FTickMark->Position()); break;
  }
}
