// Painting of the key pad: the frame of a free-standing pad, the key faces
// by state and the keys' images and captions by the layout.
#include "controls/dropdown/calculator/button_panel.h"
#include "controls/dropdown/calculator/glow_button.h"
#include "platform/graphics/draw_text.h"

// The hot key is left out of the first pass and drawn last, so that it lies over its neighbours
// where they touch. With FButtonHot below 0 no key is hot, and the first pass draws them all.
void TCustomButtonPanel::Paint() {
  TCustomControl::Paint();
  if (!Hosted()) {
    Canvas()->Brush()->SetStyle(bsClear);
    Canvas()->Pen()->SetColor(clBlack);
    const TRect r = ClientRect();
    Canvas()->Rectangle(r.Left, r.Top, r.Right, r.Bottom);
  }
  PaintButtons(Canvas(), false);
  if (FButtonHot >= 0) DrawButton(FButtonHot, Canvas());
}

void TCustomButtonPanel::PaintButtons(TCanvas* Canvas, bool IncludeHot) {
  for (int32_t i = 0; i < FButtons->Count(); ++i)
    if (IncludeHot || i != FButtonHot) DrawButton(i, Canvas);
}

void TCustomButtonPanel::DrawButton(int32_t Index, TCanvas* Canvas) {
  // An index outside the list or a null canvas ends here, so callers need not check that the hot
  // index still fits the list.
  if (Index < 0 || Index >= FButtons->Count() || !Canvas) return;
  TButtonItem* key = FButtons->Items(Index);
  const TRect r = key->GetRect();
  // A key wholly left of the panel is skipped; one that reaches in from the left is still drawn.
  if (r.Left < 0 && r.Right < 0) return;
  const TButtonAppearance& look = *FButtonAppearance;
  TColor border = look.BorderColor(), upper = look.Color(), lower = look.ColorTo(), glow = clNone;
  // Pressed wins over hot: a key that is both shows the down colours. In the plain state the glow
  // stays clNone.
  if (Index == FButtonDown) {
    border = look.BorderColorDown(), upper = look.ColorDown(), lower = look.ColorDownTo();
    glow = look.GlowColorDown();
  } else if (Index == FButtonHot) {
    border = look.BorderColorHot(), upper = look.ColorHot(), lower = look.ColorHotTo();
    glow = look.GlowColorHot();
  }
  DrawGlowButton(Canvas, r, border, kKeyInnerLineColor, upper, lower, glow, look.ShineColor());
  TRect inset = r;
  // Negative amounts shrink the rectangle on both sides: an offset of 2 turns 10..40 into 12..38.
  InflateRect(inset, -FButtonOffSetX, -FButtonOffSetY);
  DrawContent(key, Canvas, inset);
}

// The item's own image goes before the image list, the same order as in DrawImage. If the two
// differed, the space reserved would not fit the picture drawn.
TSize TCustomButtonPanel::ImageSize(TButtonItem* item) const {
  if (!item->Image()->Empty()) return {item->Image()->Width(), item->Image()->Height()};
  if (FImages && item->ImageIndex() >= 0) return {FImages->Width(), FImages->Height()};
  return {0, 0};
}

void TCustomButtonPanel::DrawImage(TButtonItem* item, TCanvas* Canvas, int32_t X, int32_t Y) {
  if (!item->Image()->Empty())
    Canvas->Draw(X, Y, item->Image()->Graphic());
  else if (FImages && item->ImageIndex() >= 0)
    FImages->Draw(Canvas, X, Y, item->ImageIndex(), item->Enabled());
}

void TCustomButtonPanel::DrawContent(TButtonItem* item, TCanvas* Canvas, const TRect& inset) {
  using namespace calculator;
  const TSize image = ImageSize(item);
  const bool hasImage = image.cx > 0 || image.cy > 0;
  const String& caption = item->Caption();
  Canvas->Font()->Assign(FButtonAppearance->Font());
  Canvas->Font()->SetColor(item->Special() ? FButtonAppearance->SpecialTextColor() : FButtonAppearance->TextColor());
  Canvas->Brush()->SetStyle(bsClear);
  const bool stacked = FButtonLayout == ilCaptionTop || FButtonLayout == ilCaptionBottom;
  // Beside an image the caption is left-aligned; alone or stacked it is centred. DT_VCENTER takes
  // effect only together with DT_SINGLELINE.
  const uint32_t format = DT_SINGLELINE | DT_VCENTER | (!hasImage || stacked ? uint32_t{DT_CENTER} : 0u);
  auto drawCaption = [&](TRect text) {
    if (!caption.empty()) DrawText(Canvas->RealizedHandle(), caption, &text, format);
  };
  const int32_t yc = inset.Top + (inset.Bottom - inset.Top - image.cy) / 2;
  TRect text = inset;
  switch (FButtonLayout) {
    // The image follows the measured caption, so the font must be set before: left edge 4, caption
    // 20 wide and gap 2 put it at 26. An empty caption still leaves the gap.
    case ilCaptionLeft: {
      int32_t captionWidth = 0;
      if (!caption.empty()) {
        text.Right -= image.cx;
        drawCaption(text);
        captionWidth = Canvas->TextWidth(caption);
      }
      DrawImage(item, Canvas, inset.Left + captionWidth + FCaptionGap, yc);
      break;
    }
    case ilCaptionRight:
      DrawImage(item, Canvas, inset.Left, yc);
      text.Left = inset.Left + image.cx + FCaptionGap;
      drawCaption(text);
      break;
    case ilCaptionTop: {
      int32_t captionHeight = 0;
      if (!caption.empty()) {
        text.Bottom -= image.cy;
        drawCaption(text);
        captionHeight = Canvas->TextHeight(caption);
      }
      DrawImage(item, Canvas, inset.Left, inset.Top + captionHeight + FCaptionGap);
      break;
    }
    case ilCaptionBottom: {
      // Without a caption the image is centred vertically; with one it moves to the top to leave
      // room below.
      const int32_t imageTop = caption.empty() ? yc : inset.Top;
      DrawImage(item, Canvas, inset.Left, imageTop);
      text.Top = imageTop + image.cy + FCaptionGap;
      drawCaption(text);
      break;
    }
  }
}
