// Drawing a framed shape: shadow and emboss, picture or brush fill, outline
// and bevel, optionally turned about the box's centre and blended.
#include <algorithm>

#include "chart/canvas/canvas3d.h"
#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/zad_blend.h"
#include "chart/panel/back_image.h"
#include "chart/panel/custom_zad_panel.h"
#include "chart/settings/zad_shadow.h"
#include "chart/shapes/zad_custom_shape.h"
#include "platform/rtl/scope_exit.h"

void TZadCustomShape::DrawRectRotated(const TRect& Rect, double Angle, int32_t AZ) {
  DrawRectRotated(FParent, Rect, Angle, AZ);
}

// Paints from back to front: shadow, emboss, fill, outline, bevel. With FTransparency above 0 all
// of this happens between BeginBlending and EndBlending. Panel is used unchecked and must not be
// null unless the shape is transparent.
void TZadCustomShape::DrawRectRotated(TCustomZadPanel* Panel, const TRect& Rect, double Angle, int32_t AZ) {
  if (FTransparent) return;
  TCanvas3D* canvas = Panel->Canvas();
  const bool fullRotation = canvas->SupportsFullRotation();
  TZadBlend* blend = nullptr;
  if (FTransparency > 0) {
    TRect area = Rect;
    // A turned box reaches beyond Rect, so the blended area becomes the rectangle around its
    // turned corners.
    if (Angle != 0) {
      const TPointArray corners = RotatedRectCorners(Rect, Angle);
      PolygonRect(corners.data(), static_cast<int32_t>(corners.size()), area);
    }
    blend = canvas->BeginBlending(area, FTransparency);
  }
  {
    // Acts only when drawing throws, so that a started blend is still ended. On success the blend
    // has to stay open past this block for the filters, and is ended below; exactly one of the two
    // calls runs.
    const TScopeExit endBlending(
        [canvas, blend] {
          if (blend) canvas->EndBlending(blend);
        },
        TScopeEnd::OnFailure);
    DrawBoxShadow(canvas, Rect, FShadow.get(), 1, Angle, AZ);
    DrawBoxShadow(canvas, Rect, FEmboss.get(), -1, Angle, AZ);
    if (FPicture && FPicture->Graphic()) {
      // The picture is cut to an ellipse or rounded box; a plain rectangle needs no clipping and
      // so no matching UnClipRectangle.
      const bool clipped = FShapeStyle != fosRectangle;
      if (FShapeStyle == fosEllipse)
        canvas->ClipEllipse(Rect, false);
      else if (FShapeStyle == fosRoundRectangle)
        canvas->ClipRectangle(Rect, FRoundSize, FRoundSize);
      FPicture->Draw(Panel, Rect, fullRotation ? AZ : 0);
      if (clipped) canvas->UnClipRectangle();
      // The outline is drawn over the picture next, and a filling brush would cover it.
      canvas->Brush()->SetStyle(bsClear);
    } else {
      canvas->AssignBrush(FBrush.get(), FColor, FBrush->Color());
    }
    canvas->AssignVisiblePen(FPen.get());
    DrawBoxOutline(canvas, Rect, Angle, AZ);
    if (Angle == 0) {
      TRect inside = Rect;
      Panel->DrawBevel(canvas, FBevel, inside, 0, FBevelWidth);
    }
  }
  if (blend) {
    // A picture object with filters but no graphic works on what has just been drawn, so the
    // filters must run before the blend is ended. They need the blend's bitmap and therefore a
    // transparency above 0.
    if (FPicture && FPicture->HasFilters() && !FPicture->Graphic()) FPicture->Filters()->ApplyTo(blend->Bitmap());
    canvas->EndBlending(blend);
  }
}

void TZadCustomShape::DrawBoxOutline(TCanvas3D* Canvas, const TRect& Rect, double Angle, int32_t AZ) {
  const bool fullRotation = Canvas->SupportsFullRotation();
  if (Angle != 0) {
    const TPointArray corners = RotatedRectCorners(Rect, Angle);
    if (fullRotation)
      Canvas->PolygonWithZ(corners, AZ);
    else
      Canvas->Polygon(corners);
    return;
  }
  switch (FShapeStyle) {
    case fosRectangle:
      if (fullRotation)
        Canvas->RectangleWithZ(Rect, AZ);
      else
        Canvas->Rectangle(Rect);
      break;
    case fosEllipse:
      if (fullRotation)
        Canvas->EllipseWithZ(Rect, AZ);
      else
        Canvas->Ellipse(Rect);
      break;
    case fosRoundRectangle:
      if (fullRotation)
        Canvas->RoundRect(Rect, FRoundSize, FRoundSize, AZ, AZ);
      else
        Canvas->RoundRect(Rect, FRoundSize, FRoundSize);
      break;
  }
}

void TZadCustomShape::DrawBoxShadow(TCanvas3D* Canvas, const TRect& Rect, TZadShadow* ShadowObject, int32_t Sign,
                                    double Angle, int32_t AZ) {
  // A box with a clear brush gets neither shadow nor emboss.
  if (!ShadowObject || !ShadowObject->Visible() || ShadowObject->Size() == 0 || FBrush->Style() == bsClear) return;
  if (FShapeStyle == fosEllipse) {
    ShadowObject->DrawEllipse(Canvas, Rect, AZ, 0);
  } else {
    const int32_t round = FShapeStyle == fosRoundRectangle ? FRoundSize : 0;
    if (Canvas->SupportsFullRotation()) {
      ShadowObject->Draw(Canvas, Rect, AZ + 2, round, Angle);
    } else {
      Canvas->FrontPlaneBegin();
      ShadowObject->Draw(Canvas, Rect, AZ, round, Angle);
      Canvas->FrontPlaneEnd();
    }
  }
  if (FTransparency <= 0) return;
  // A translucent box lets its shadow show through: fill the box once more
  // at the shadow's place.
  int32_t h = ShadowObject->HorizSize();
  int32_t v = ShadowObject->VertSize();
  // A visible pen widens both offsets. With offsets 3 and 3 and a pen 1 wide, a box {10, 10, 50,
  // 30} is filled again at {14, 14, 54, 34} for the shadow and at {6, 6, 46, 26} for the emboss.
  if (std::max(h, v) > 0 && FPen->Visible()) {
    h += FPen->Width();
    v += FPen->Width();
  }
  // No pen, so DrawBoxOutline only fills. The canvas keeps these settings; DrawRectRotated sets
  // its own brush and pen after the shadows.
  Canvas->Pen()->SetStyle(psClear);
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->Brush()->SetColor(ShadowObject->Color());
  const TRect moved{Rect.Left + h * Sign, Rect.Top + v * Sign, Rect.Right + h * Sign, Rect.Bottom + v * Sign};
  // This blend lies inside the one DrawRectRotated has opened for the whole box, so it must be
  // ended before returning.
  TZadBlend* blend =
      ShadowObject->Transparency() > 0 ? Canvas->BeginBlending(moved, ShadowObject->Transparency()) : nullptr;
  DrawBoxOutline(Canvas, moved, Angle, AZ);
  if (blend) Canvas->EndBlending(blend);
}
