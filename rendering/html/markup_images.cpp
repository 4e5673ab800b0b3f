// The image tag of mark-up text: pictures from the picture container or
// cache, images of the image list ("IDX:n") and shell icons ("SSYS:" small,
// "LSYS:" large), and the tiled picture of <BODY BACKGROUND>.
#include <cmath>

#include "platform/graphics/gdi_regions.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/math.h"
#include "platform/rtl/string_utils.h"
#include "rendering/html/markup_line.h"
#include "rendering/html/markup_piece_measure.h"
#include "rendering/html/markup_syntax.h"
#include "rendering/markup/markup_strings.h"

namespace {

// The picture a source names: without ":" an item of the container, with
// "://" a picture of the cache, loaded into it when first asked for.
THTMLPicture* FindMarkupPicture(const TMarkupCall& call, const String& name) {
  if (name.find(u':') == String::npos)
    return call.PictureContainer ? call.PictureContainer->FindPicture(name) : nullptr;
  if (name.find(u"://") == String::npos || !call.PictureCache) return nullptr;
  if (THTMLPicture* picture = call.PictureCache->FindPicture(name)) return picture;
  THTMLPicture* picture = call.PictureCache->AddPicture();
  picture->SetAsynch(false);
  try {
    picture->LoadFromURL(name);
  } catch (const Exception&) {
    // A resource that holds no picture leaves it empty: it takes no space.
  }
  return call.PictureCache->FindPicture(name);
}

int32_t RoundedRatio(int32_t value, int32_t numerator, int32_t denominator) {
  if (denominator == 0) return 0;
  const double ratio = double(value) * numerator / denominator;
  return std::fabs(ratio) < 1e9 ? int32_t(std::nearbyint(ratio)) : 0;
}

bool StartsWithUpper(const String& text, std::u16string_view prefix) {
  return UpperTag(std::u16string_view(text).substr(0, prefix.size())) == prefix;
}

// The pixels an image of its own width covers as drawn: with ScaledImages it
// is stretched by the scale factor.
int32_t DrawnWidth(const TMarkupCall& call, int32_t ownWidth) {
  return call.ScaledImages ? ScaledRound(ownWidth, call.ScaleFactor) : ownWidth;
}

}  // namespace

void PlaceMarkupImage(TMarkupLineRun& run, std::u16string_view tag) {
  TMarkupRenderState& state = run.State;
  const TMarkupCall& call = state.Call;
  TCanvas* canvas = call.Canvas;
  const std::u16string_view attributes = tag.substr(std::min<size_t>(2, tag.size()));
  const String upper = UpperTag(attributes);
  ++state.ImageCounter;
  // Sources keep their case: file names here tell case apart.
  String source = MarkupAttribute(attributes, u"SRC");
  if (HasMarkupAttribute(upper, u"ALT") && state.ImageCounter == state.ImageUnderPoint)
    source = MarkupAttribute(attributes, u"ALT");
  const int32_t givenWidth = ClampedMarkupExtent(LeadingInteger(MarkupAttribute(upper, u"WIDTH")));
  const int32_t givenHeight = ClampedMarkupExtent(LeadingInteger(MarkupAttribute(upper, u"HEIGHT")));
  const int32_t ppiX = CanvasPixelsPerInchX(canvas), ppiY = CanvasPixelsPerInchY(canvas);
  // Read right to left an image stands left of what came before it, as the
  // text does, drawn the right way round; a linked image is found there.
  const int32_t top = run.Line.Top;
  int32_t width = 0, height = 0;
  String name = source;

  if (StartsWithUpper(source, u"IDX:")) {
    name = source.substr(4);
    const int32_t index = LeadingInteger(name);
    if (call.Images && index >= 0 && index < call.Images->Count()) {
      width = AtPixelsPerInch(call.Images->Width(), ppiX);
      height = AtPixelsPerInch(call.Images->Height(), ppiY);
      const int32_t drawnWidth = DrawnWidth(call, call.Images->Width());
      const int32_t left = MarkupObjectLeft(run, drawnWidth);
      if (run.Drawing && !call.ScaledImages) {
        call.Images->Draw(canvas, left, top, index, true);
      } else if (run.Drawing) {
        TBitmap image;
        call.Images->GetBitmap(index, &image);
        StretchBitmapToRect(
            canvas, TRect{left, top, left + drawnWidth, top + ScaledRound(call.Images->Height(), call.ScaleFactor)},
            &image);
      }
    }
  } else if (StartsWithUpper(source, u"SSYS:") || StartsWithUpper(source, u"LSYS:")) {
    name = source.substr(5);
    const bool large = StartsWithUpper(source, u"LSYS:");
    int32_t left = run.PenX;
    if (run.Drawing) {
      // The icon's own size (without a canvas, at 96 pixels per inch) tells
      // how wide it is drawn, and so where it starts.
      TSize own;
      DrawSystemFileIcon(nullptr, 0, 0, own, 1.0, false, false, large, name);
      left = MarkupObjectLeft(run, DrawnWidth(call, own.cx));
    }
    TSize size;
    DrawSystemFileIcon(canvas, left, top, size, call.ScaleFactor, call.ScaledImages, run.Drawing, large, name);
    width = size.cx;
    height = size.cy;
  }

  THTMLPicture* picture = FindMarkupPicture(call, name);
  if (picture && !picture->Empty()) {
    if (givenWidth > 0 || givenHeight > 0) {
      int32_t w = givenWidth, h = givenHeight;
      if (w <= 0) w = RoundedRatio(picture->Width(), h, picture->Height());
      if (h <= 0) h = RoundedRatio(picture->Height(), w, picture->Width());
      picture->SetStretch(true);
      const int32_t left = MarkupObjectLeft(run, w);
      if (run.Drawing) canvas->StretchDraw(TRect{left, top, left + w, top + h}, picture);
      width = AtPixelsPerInch(w, ppiX);
      height = AtPixelsPerInch(h, ppiY);
    } else {
      const int32_t left = MarkupObjectLeft(run, picture->MaxWidth());
      if (run.Drawing && picture->FrameCount() > 1) {
        const TColor pen = canvas->Pen()->Color(), brush = canvas->Brush()->Color();
        const TBrushStyle brushStyle = canvas->Brush()->Style();
        canvas->Pen()->SetColor(state.StartBrushColor);
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(state.StartBrushColor);
        canvas->Rectangle(left, top, left + picture->MaxWidth(), top + picture->MaxHeight());
        canvas->Pen()->SetColor(pen);
        canvas->Brush()->SetColor(brush);
        canvas->Brush()->SetStyle(brushStyle);
      }
      if (run.Drawing) canvas->Draw(left + picture->FrameXPos(), top + picture->FrameYPos(), picture);
      width = AtPixelsPerInch(picture->MaxWidth(), ppiX);
      height = AtPixelsPerInch(picture->MaxHeight(), ppiY);
    }
  }

  if (state.Interaction) state.Interaction->ImagePlaced(run, width, height);
  const int32_t room = run.Line.Right - run.Line.Left;
  // An image as wide as the line goes to a line of its own, after its bullet or indent.
  if (run.LineOffset + width > room && (width < room || !MarkupLineStartsAt(run, run.LineOffset))) {
    run.Break = true;
  } else {
    AdvancePastMarkupObject(run, width, height);
  }
  if (HasMarkupAttribute(upper, u"ALIGN")) {
    const int32_t gh = MarkupFontHeight(MarkupTextDC(canvas));
    if (upper.find(u"\"TOP") != String::npos)
      run.TextOffset = run.Height - gh;
    else if (upper.find(u"\"MIDDLE") != String::npos)
      run.TextOffset = (run.Height - gh) / 2;
  }
}

void TileMarkupBackground(TMarkupLineRun& run, const String& source) {
  const TMarkupCall& call = run.State.Call;
  TCanvas* canvas = call.Canvas;
  THTMLPicture* picture = FindMarkupPicture(call, source);
  if (!picture || picture->Empty() || picture->Width() <= 0 || picture->Height() <= 0) return;
  HDC dc = canvas->Handle();
  const int32_t saved = SaveDC(dc);
  IntersectClipRect(dc, call.Rect.Left, call.Rect.Top, call.Rect.Right, call.Rect.Bottom);
  for (int32_t y = call.Rect.Top; y < call.Rect.Bottom; y += picture->Height())
    for (int32_t x = call.Rect.Left; x < call.Rect.Right; x += picture->Width()) canvas->Draw(x, y, picture);
  RestoreDC(dc, saved);
}
