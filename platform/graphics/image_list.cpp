/*
 * Keeps equally sized images with straight alpha and draws them by index. The adding methods turn
 * a mask, a key colour or an icon into pixels with alpha, so no separate mask is stored; bitmaps
 * are cut up by Cells, and new images join through Append. The short Draw and GetBitmap both end
 * in the full Draw, which alters a copy of the stored pixels and blends it onto the canvas.
 */
#include "platform/graphics/image_list.h"

#include <algorithm>

namespace {

uint32_t Opaque(TColor color) { return ColorRefToPixel(COLORREF(ColorToRGB(color)) & 0xFFFFFF); }

// a over b by weight w (0..255) of a, per channel; alpha kept from b.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
  uint32_t out = b & 0xFF000000u;
  // Adding 127 rounds to nearest: 255 over 0 at weight 128 gives 32767 / 255 = 128.
  for (int shift = 0; shift < 24; shift += 8)
    out |= ((((a >> shift) & 0xFF) * w + ((b >> shift) & 0xFF) * (255 - w) + 127) / 255) << shift;
  return out;
}

// Blends the image's pixels with straight alpha onto the canvas.
void Blend(TCanvas* canvas, int32_t x, int32_t y, const ImageData& image) {
  TBitmap bitmap;
  bitmap.SetImageData(image, pf32bit);
  bitmap.SetAlphaFormat(afDefined);
  canvas->Draw(x, y, &bitmap);
}

}  // namespace

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}

TCustomImageList::TCustomImageList(int32_t width, int32_t height) : TComponent(nullptr) {
  FWidth = std::max(width, 1), FHeight = std::max(height, 1);
}

void TCustomImageList::Changed() {
  if (OnChange) OnChange(this);
}

void TCustomImageList::SetWidth(int32_t value) {
  if (value == FWidth || value < 1) return;
  FWidth = value;
  Clear();
}

void TCustomImageList::SetHeight(int32_t value) {
  if (value == FHeight || value < 1) return;
  FHeight = value;
  Clear();
}

std::vector<ImageData> TCustomImageList::Cells(const ImageData& picture,
                                               const std::function<bool(int32_t, int32_t)>& transparent) {
  std::vector<ImageData> cells;
  // Columns that do not fill a cell are dropped, except that a narrow picture still gives one:
  // with Width 16, 40 columns make 2 cells and 10 make 1.
  int32_t count = std::max(1, picture.Width / FWidth);
  for (int32_t n = 0; n < count; ++n) {
    ImageData cell;
    cell.Width = FWidth, cell.Height = FHeight, cell.HasAlpha = true;
    cell.Pixels.assign(size_t(FWidth) * size_t(FHeight), 0);
    for (int32_t y = 0; y < std::min(FHeight, picture.Height); ++y)
      for (int32_t x = 0; x < FWidth && n * FWidth + x < picture.Width; ++x) {
        int32_t sx = n * FWidth + x;
        cell.At(x, y) = transparent(sx, y) ? 0 : picture.At(sx, y);
      }
    cells.push_back(std::move(cell));
  }
  return cells;
}

int32_t TCustomImageList::Append(std::vector<ImageData> cells) {
  int32_t first = Count();
  for (ImageData& cell : cells) FImages.push_back(std::move(cell));
  Changed();
  return first;
}

int32_t TCustomImageList::Add(TBitmap* image, TBitmap* mask) {
  if (!image || image->Empty()) return -1;
  ImageData picture = image->ToImageData();
  ImageData maskData = mask && !mask->Empty() ? mask->ToImageData() : ImageData();
  return Append(Cells(picture, [&](int32_t x, int32_t y) {
    // Inside the mask's area the mask alone decides; beyond it, or without a mask, the picture's
    // own alpha does.
    if (x < maskData.Width && y < maskData.Height) return (maskData.At(x, y) & 0xFFFFFF) != 0;
    return (picture.At(x, y) >> 24) == 0;
  }));
}

int32_t TCustomImageList::AddMasked(TBitmap* image, TColor maskColor) {
  if (!image || image->Empty()) return -1;
  ImageData picture = image->ToImageData();
  uint32_t key = maskColor == clDefault ? picture.At(0, picture.Height - 1) | 0xFF000000u : Opaque(maskColor);
  return Append(Cells(picture, [&](int32_t x, int32_t y) { return (picture.At(x, y) | 0xFF000000u) == key; }));
}

int32_t TCustomImageList::AddIcon(TIcon* icon) {
  if (!icon || icon->Empty()) return -1;
  // The icon image nearest the list's size, scaled to it by nearest pixels.
  const ImageData& source = icon->Images().Images[BestIconImage(icon->Images(), FWidth)].Image;
  ImageData cell;
  cell.Width = FWidth, cell.Height = FHeight, cell.HasAlpha = true;
  // Rows must stay the outer loop because the pixels are appended in order. With a 32-wide source
  // and Width 16, x = 5 reads column 10.
  for (int32_t y = 0; y < FHeight; ++y)
    for (int32_t x = 0; x < FWidth; ++x)
      cell.Pixels.push_back(source.At(x * source.Width / FWidth, y * source.Height / FHeight));
  return Append({cell});
}

void TCustomImageList::Replace(int32_t index, TBitmap* image, TBitmap* mask) {
  if (!Valid(index)) return;
  // A temporary list cuts the bitmap the same way as Add and has no OnChange of its own, so
  // listeners hear one change. Only the first cell is used.
  TCustomImageList single(FWidth, FHeight);
  if (single.Add(image, mask) < 0) return;
  FImages[size_t(index)] = single.FImages.front();
  Changed();
}

void TCustomImageList::Delete(int32_t index) {
  if (!Valid(index)) return;
  FImages.erase(FImages.begin() + index);
  Changed();
}

void TCustomImageList::Clear() {
  FImages.clear();
  Changed();
}

void TCustomImageList::Move(int32_t from, int32_t to) {
  if (!Valid(from) || !Valid(to) || from == to) return;
  ImageData image = std::move(FImages[size_t(from)]);
  FImages.erase(FImages.begin() + from);
  // The target counts positions after the removal: moving 0 to 2 in A B C D gives B C A D.
  FImages.insert(FImages.begin() + to, std::move(image));
  Changed();
}

void TCustomImageList::GetBitmap(int32_t index, TBitmap* image) {
  if (!image || !Valid(index)) return;
  image->SetSize(FWidth, FHeight);
  TCanvas* canvas = image->Canvas();
  // The background is painted here, so the image is drawn with dsTransparent, whatever the list's
  // own style.
  canvas->Brush()->SetColor(FBkColor == clNone ? clBtnFace : FBkColor);
  canvas->FillRect({0, 0, FWidth, FHeight});
  Draw(canvas, 0, 0, index, dsTransparent, itImage);
}

void TCustomImageList::Draw(TCanvas* canvas, int32_t x, int32_t y, int32_t index, bool enabled) {
  Draw(canvas, x, y, index, FDrawingStyle, FImageType, enabled);
}

void TCustomImageList::Draw(TCanvas* canvas, int32_t x, int32_t y, int32_t index, TDrawingStyle style,
                            TImageType type, bool enabled) {
  if (!canvas || !Valid(index)) return;
  ImageData image = FImages[size_t(index)];
  if (type == itMask) {
    for (uint32_t& p : image.Pixels) p = (p >> 24) == 0 ? 0xFFFFFFFFu : 0xFF000000u;
    return Blend(canvas, x, y, image);
  }
  if (!enabled) {
    ImageData shape = image;
    for (uint32_t& p : shape.Pixels) p = (p >> 24) < 128 ? 0 : Opaque(clBtnHighlight);
    Blend(canvas, x + 1, y + 1, shape);
    for (uint32_t& p : shape.Pixels) p = p == 0 ? 0 : Opaque(clBtnShadow);
    // The shadow goes on second, leaving the highlight visible only where the shifted shape sticks
    // out.
    return Blend(canvas, x, y, shape);
  }
  if (style == dsFocus || style == dsSelected) {
    TColor blend = FBlendColor == clNone || FBlendColor == clDefault ? clHighlight : FBlendColor;
    // Selected images take about half of the blend colour, focused ones a quarter; Mix keeps the
    // pixel's alpha, so transparent pixels stay transparent.
    uint32_t weight = style == dsSelected ? 128 : 64;
    for (uint32_t& p : image.Pixels) p = Mix(Opaque(blend), p, weight);
  }
  if (style != dsTransparent && FBkColor != clNone && FBkColor != clDefault) {
    // Each pixel's alpha serves as its weight over the background, and the result is opaque over
    // the whole cell. This follows the tint, so the background itself is not tinted.
    uint32_t back = Opaque(FBkColor);
    for (uint32_t& p : image.Pixels) p = Mix(p | 0xFF000000u, back, p >> 24) | 0xFF000000u;
  }
  Blend(canvas, x, y, image);
}
