/*
 * Draws a picture in the client area of a control, scaled or centred as its flags ask. A change in
 * the picture comes back through OnChange to PictureChanged, which resizes and repaints the
 * control. DestRect works out the geometry, and Paint hands its result to the canvas.
 */
#include "platform/ui/controls/display/image.h"

#include "platform/graphics/graphic.h"

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>()) {
  FControlStyle.Include(csReplicatable);
  FWidth = 105;
  FHeight = 105;
  FPicture->OnChange = [this](TObject*) { PictureChanged(); };
}

// The handler captures this, so it is cut before FPicture is destroyed.
TImage::~TImage() { FPicture->OnChange = nullptr; }

void TImage::PictureChanged() {
  // The flag lives in the control and is handed to whatever graphic the picture holds now.
  if (TGraphic* graphic = FPicture->Graphic(); graphic && !FPicture->Empty())
    graphic->SetTransparent(FTransparent);
  AdjustSize();
  Invalidate();
}

bool TImage::CanAutoSize(int32_t& NewWidth, int32_t& NewHeight) {
  if (FPicture->Empty()) return false;
  NewWidth = FPicture->Width();
  NewHeight = FPicture->Height();
  return true;
}

// A 200x100 picture fitted proportionally into 100x100 becomes 100x50, and centring moves it down
// by 25. An unscaled picture larger than the control gets a negative offset when centred, so its
// middle shows.
TRect TImage::DestRect() {
  int32_t w = FPicture->Width(), h = FPicture->Height();
  int32_t cw = ClientWidth(), ch = ClientHeight();
  if (FStretch || (FProportional && (w > cw || h > ch))) {
    if (FProportional && w > 0 && h > 0) {
      // The larger ratio decides which side fills the control.
      if (int64_t(w) * ch > int64_t(h) * cw) {
        h = static_cast<int32_t>(int64_t(h) * cw / w);
        w = cw;
      } else {
        w = static_cast<int32_t>(int64_t(w) * ch / h);
        h = ch;
      }
    } else {
      w = cw;
      h = ch;
    }
  }
  TRect r{0, 0, w, h};
  if (FCenter) OffsetRect(r, (cw - w) / 2, (ch - h) / 2);
  return r;
}

void TImage::SetStretch(bool value) {
  if (FStretch == value) return;
  FStretch = value;
  Invalidate();
}

void TImage::SetProportional(bool value) {
  if (FProportional == value) return;
  FProportional = value;
  Invalidate();
}

void TImage::SetCenter(bool value) {
  if (FCenter == value) return;
  FCenter = value;
  Invalidate();
}

void TImage::SetTransparent(bool value) {
  if (FTransparent == value) return;
  FTransparent = value;
  PictureChanged();
}

void TImage::Paint() {
  if (FPicture->Empty()) return;
  Canvas()->StretchDraw(DestRect(), FPicture->Graphic());
}
