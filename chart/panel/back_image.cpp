/*
 * Paints a panel's background picture and carries its settings through copying and streaming. Draw
 * takes the filtered graphic, finishes early in the stretched mode, and otherwise clips, adjusts
 * the rectangle for depth and either hands over to DrawTiles or places a single copy. Depth is
 * handled in two ways: an orthogonal view projects the rectangle first and then draws flat, while
 * a perspective one passes Z on to the canvas.
 */
#include "chart/panel/back_image.h"

#include "chart/canvas/canvas3d.h"
#include "chart/canvas/view3d_options.h"
#include "chart/panel/custom_zad_panel_extended.h"
#include "platform/rtl/streaming/property_table.h"

void TBackImage::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TBackImage*>(Source)) {
    FInside = source->FInside;
    FLeft = source->FLeft;
    FMode = source->FMode;
    FTop = source->FTop;
  }
  // Runs for any source, so one that is not a back picture leaves the four fields above unchanged
  // and is handled by the base class alone.
  TZadPicture::Assign(Source);
}

namespace {

// The names go by position, so their order must follow TZadBackImageMode.
constexpr const char16_t* kModeNames[] = {u"pbmStretch", u"pbmTile", u"pbmCenter", u"pbmCustom"};

// Rect seen at depth Z; a 2-D chart's projected top lies one pixel lower.
TRect ProjectedRect(TCustomZadPanel* Panel, const TRect& Rect, int32_t Z) {
  TRect r = Panel->Canvas()->CalcRect3D(Rect, Z);
  if (!Panel->View3D()) ++r.Top;
  return r;
}

}  // namespace

const TPropertyTable& TBackImage::PublishedProperties() const {
  using P = TPropertyOf<TBackImage>;
  using S = TBackImage;
  static const TPropertyTable table(
      TZadPicture::PublishedProperties(),
      {P::Boolean(u"Inside", &S::Inside, &S::SetInside, {.Default = false}),
       P::Integer(u"Left", &S::Left, &S::SetLeft, {.Default = 0}),
       P::Enumeration(u"Mode", &S::Mode, &S::SetMode, kModeNames, {.Default = pbmStretch}),
       P::Integer(u"Top", &S::Top, &S::SetTop, {.Default = 0})});
  return table;
}

void TBackImage::Draw(TCustomZadPanel* Panel, TRect Rect, int32_t Z) {
  TGraphic* graphic = Filtered();
  if (!graphic) return;
  TCanvas3D* canvas = Panel->Canvas();
  const bool orthogonal = Panel->View3DOptions()->Orthogonal();
  if (FMode == pbmStretch) {
    if (Z != 0 && orthogonal)
      canvas->StretchDraw(ProjectedRect(Panel, Rect, Z), graphic);
    else if (Z != 0)
      canvas->StretchDraw(Rect, graphic, Z, cpZ);
    else
      canvas->StretchDraw(Rect, graphic);
    return;
  }
  const bool clip = Panel->CanClip();
  if (clip) {
    if (Z != 0)
      canvas->ClipCube(Rect, 0, Panel->Width3D());
    else
      canvas->ClipRectangle(Rect);
  }
  // Comes after the clipping, which takes the unprojected rectangle. From here on the tiles and
  // the single copy can be drawn flat.
  if (Z != 0 && orthogonal) Rect = ProjectedRect(Panel, Rect, Z);
  if (FMode == pbmTile) {
    DrawTiles(Panel, Rect, graphic, Z, orthogonal);
  } else {
    if (auto* extended = dynamic_cast<TCustomZadPanelExtended*>(Panel)) extended->FillPanelBackground(Rect);
    TRect r = Rect;
    if (FMode == pbmCustom) {
      r.Left += FLeft;
      r.Top += FTop;
    } else {
      const int32_t dx = (graphic->Width() - (r.Right - r.Left)) / 2;
      const int32_t dy = (graphic->Height() - (r.Bottom - r.Top)) / 2;
      // A graphic 100 wide in a rectangle from 0 to 300 gives dx = -100, so it spans 100 to 200. A
      // larger graphic gives a positive dx and starts left of the rectangle.
      r = {r.Left - dx, r.Top - dy, r.Right + dx, r.Bottom + dy};
    }
    if (Z == 0 || orthogonal)
      canvas->Draw(r.Left, r.Top, graphic);
    else
      canvas->StretchDraw({r.Left, r.Top, r.Left + graphic->Width(), r.Top + graphic->Height()}, graphic, Z, cpZ);
  }
  if (clip) canvas->UnClipRectangle();
}

void TBackImage::DrawTiles(TCustomZadPanel* Panel, const TRect& Rect, TGraphic* Graphic, int32_t Z, bool Orthogonal) {
  const int32_t w = Graphic->Width();
  const int32_t h = Graphic->Height();
  // With a size of 0 the loops below would never advance.
  if (w <= 0 || h <= 0) return;
  TCanvas3D* canvas = Panel->Canvas();
  const int32_t width = Rect.Right - Rect.Left;
  const int32_t height = Rect.Bottom - Rect.Top;
  // Tiles are not cut to fit: a width of 250 with tiles of 100 starts them at 0, 100 and 200, the
  // last reaching 300. Only the caller's clipping trims that.
  for (int32_t y = 0; y < height; y += h)
    for (int32_t x = 0; x < width; x += w) {
      const int32_t left = Rect.Left + x, top = Rect.Top + y;
      if (Z > 0 && !Orthogonal)
        canvas->StretchDraw({left, top, left + w, top + h}, Graphic, Z, cpZ);
      else
        canvas->Draw(left, top, Graphic);
    }
}
