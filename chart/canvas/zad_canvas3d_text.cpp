// The GDI chart canvas's text output: a device font made from the chart font
// (size, quality, escapement) and the chart font's effects: shadow and emboss
// as moved copies, and outline, gradient and picture fills through the
// glyphs' path.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/zad_blend.h"
#include "chart/canvas/zad_canvas3d.h"
#include "chart/filters/convolve_filter.h"
#include "chart/markup/chart_markup.h"
#include "chart/settings/chart_pen.h"
#include "chart/settings/zad_font.h"
#include "chart/settings/zad_gradient.h"
#include "chart/settings/zad_picture.h"
#include "chart/settings/zad_shadow.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/gdi_paths.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/text_out.h"
#include "platform/rtl/math.h"

namespace {

int32_t RoundInt(double value) { return static_cast<int32_t>(Round(value)); }

uint8_t QualityCode(const TZadFont* font) {
  if (!font) return ANTIALIASED_QUALITY;
  switch (font->Quality()) {
    case TZadFontQuality::fqBest: return ANTIALIASED_QUALITY;
    case TZadFontQuality::fqNormal: return NONANTIALIASED_QUALITY;
    default: return DEFAULT_QUALITY;
  }
}

// Keeps the device context's clip while a path narrows it.
class TSavedClip {
 public:
  explicit TSavedClip(HDC dc) : FDC(dc), FRegion(CreateRectRgn(0, 0, 0, 0)) { FHadClip = GetClipRgn(dc, FRegion) == 1; }
  ~TSavedClip() {
    SelectClipRgn(FDC, FHadClip ? FRegion : nullptr);
    DeleteObject(FRegion);
  }
  TSavedClip(const TSavedClip&) = delete;
  TSavedClip& operator=(const TSavedClip&) = delete;

 private:
  HDC FDC;
  HRGN FRegion;
  bool FHadClip = false;
};

// The device font of one text output: selected into dc and kept in current
// while the text is drawn, then put back and deleted.
class TSelectedFont {
 public:
  TSelectedFont(HDC dc, HFONT font, HFONT& current)
      : FDC(dc), FFont(font), FCurrent(current), FPrevious(SelectObject(dc, font)) {
    FCurrent = font;
  }
  ~TSelectedFont() {
    FCurrent = nullptr;
    SelectObject(FDC, FPrevious);
    DeleteObject(FFont);
  }
  TSelectedFont(const TSelectedFont&) = delete;
  TSelectedFont& operator=(const TSelectedFont&) = delete;

 private:
  HDC FDC;
  HFONT FFont;
  HFONT& FCurrent;
  HGDIOBJ FPrevious;
};

}  // namespace

bool TZadCanvas3D::ZoomsText() const { return IZoomText && IZoomFactor != 1; }

HFONT TZadCanvas3D::CreateTextFont(int32_t Size, int32_t Escapement, bool TrueTypeOnly) {
  // The canvas font as it is now, not the applied chart font: the chart text
  // mark-up switches styles, face and size on the canvas font after the
  // chart font was applied, and a marked-up text would lose them.
  LOGFONTW log = FFont->Handle()->Log;
  log.lfHeight = -MulDiv(Size, FFont->PixelsPerInch(), 72);
  log.lfEscapement = log.lfOrientation = Escapement;
  if (TrueTypeOnly) log.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  log.lfQuality = QualityCode(IFont);
  return CreateFontIndirect(log);
}

void TZadCanvas3D::TextOut(int32_t X, int32_t Y, const String& Text) {
  HDC dc = Handle();
  TSelectedFont font(dc, CreateTextFont(FFont->Size(), FFont->Orientation(), false), ITextFont);
  DrawChartText(X, Y, Text);
}

void TZadCanvas3D::RotateLabel(int32_t x, int32_t y, const String& St, double RotDegree) {
  // Whole turns come off above one turn, all at once: taking them off one
  // by one never ends for an angle so large that a turn is below its
  // precision.
  if (RotDegree > 360) {
    RotDegree = std::fmod(RotDegree, 360);
    if (RotDegree == 0) RotDegree = 360;
  }
  if (RotDegree == 0 && !ZoomsText()) {
    TextOut(x, y, St);
    return;
  }
  const int32_t size = ZoomsText() ? std::max(1, RoundInt(FFont->Size() * IZoomFactor)) : FFont->Size();
  HDC dc = Handle();
  TSelectedFont font(dc, CreateTextFont(size, RoundInt(RotDegree * 10), true), ITextFont);
  DrawChartText(x, y, St);
}

void TZadCanvas3D::RotateLabel3D(int32_t x, int32_t y, int32_t z, const String& St, double RotDegree) {
  const TPoint p = Calculate3DPosition(x, y, z);
  RotateLabel(p.x, p.y, St, RotDegree);
}

void TZadCanvas3D::TextOut3D(int32_t x, int32_t y, int32_t z, const String& Text) { TextOut3D(x, y, z, Text, false); }

void TZadCanvas3D::TextOut3D(int32_t x, int32_t y, int32_t z, const String& Text, bool AllowHTML) {
  const TPoint p = Calculate3DPosition(x, y, z);
  const int32_t size = ZoomsText() ? std::max(1, RoundInt(FFont->Size() * IZoomFactor)) : FFont->Size();
  HDC dc = Handle();
  TSelectedFont font(dc, CreateTextFont(size, FFont->Orientation(), false), ITextFont);
  if (AllowHTML)
    ChartMarkupTextOut(this, p.x, p.y, Text);
  else
    DrawChartText(p.x, p.y, Text);
}

int32_t TZadCanvas3D::TurnedEscapement() const { return ITextFont ? ITextFont->Log.lfEscapement % 3600 : 0; }

TRect TZadCanvas3D::TextRectangle(int32_t X, int32_t Y, const String& Text) {
  // Measured with the device font being drawn: measuring through the
  // reference canvas would select the canvas font in its place, and the text
  // would go on level and unzoomed.
  const int32_t width = WideTextWidth(Text);
  const int32_t height = WideTextHeight(Text);
  int32_t align = TextAlign();
  // Text standing on Y (the labels above an axis) lies above it: its fills
  // and its shadow's blend and blur must cover it there.
  const int32_t top = (align & TA_BASELINE) == TA_BOTTOM ? Y - height : Y;
  if (align > 7) align -= TA_BOTTOM;
  TRect rect{X, top, X + width, top + height};
  if (align == static_cast<int32_t>(TA_RIGHT)) rect = {X - width, top, X, top + height};
  if (align == static_cast<int32_t>(TA_CENTER)) rect = {X - width / 2, top, X + width / 2, top + height};
  const int32_t escapement = TurnedEscapement();
  if (escapement == 0) return rect;
  // Turned text (a label at an angle) lies on the rectangle turned about its
  // point, anticlockwise on the screen: the box around that one holds it.
  const double angle = escapement * std::numbers::pi / 1800;
  const double c = std::cos(angle), s = std::sin(angle);
  TPoint corners[4] = {
      {rect.Left, rect.Top}, {rect.Right, rect.Top}, {rect.Right, rect.Bottom}, {rect.Left, rect.Bottom}};
  for (TPoint& p : corners) {
    const double dx = p.x - X, dy = p.y - Y;
    p = {X + RoundInt(dx * c + dy * s), Y + RoundInt(-dx * s + dy * c)};
  }
  PolygonRect(corners, 4, rect);
  return rect;
}

void TZadCanvas3D::DrawTextEffect(TZadShadow* Effect, int32_t Sign, int32_t& X, int32_t& Y, const String& Text) {
  if (!Effect->Visible() || (Effect->HorizSize() == 0 && Effect->VertSize() == 0)) return;
  // Per axis: a negative size keeps the effect at the text and moves the text.
  auto place = [Sign](int32_t size, int32_t& text) {
    int32_t effect = text;
    if (size < 0)
      text -= size * Sign;
    else
      effect += size * Sign;
    return effect;
  };
  const int32_t effectX = place(Effect->HorizSize(), X);
  const int32_t effectY = place(Effect->VertSize(), Y);
  // A shadow without a colour keeps its room but draws nothing.
  if (Effect->Color() == clNone) return;
  TZadBlend* blend = Effect->Transparency() > 0
                         ? BeginBlending(TextRectangle(effectX, effectY, Text), Effect->Transparency())
                         : nullptr;
  HDC dc = Handle();
  SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(Effect->Color())));
  ::TextOut(dc, effectX, effectY, Text);
  if (Effect->Smooth() && DrawingBitmap()) BlurText(std::max(Effect->SmoothBlur(), 1), effectX, effectY, Text);
  if (blend) EndBlending(blend);
}

void TZadCanvas3D::BlurText(int32_t Steps, int32_t X, int32_t Y, const String& Text) {
  // The area runs the whole text width from where the alignment put the
  // text, so a centred text of an odd width keeps its last column; turned
  // text has its box.
  const TRect text = TextRectangle(X, Y, Text);
  const int32_t right = TurnedEscapement() == 0 ? text.Left + WideTextWidth(Text) : text.Right;
  TBlurFilter blur;
  blur.SetSteps(Steps);
  blur.Apply(FBitmap, {std::max(text.Left - 1, 0), std::max(text.Top, 0), std::min(FBitmap->Width() - 1, right),
                       std::min(FBitmap->Height() - 1, text.Bottom - 1)});
  SetBackMode(cbmTransparent);
}

void TZadCanvas3D::DrawChartText(int32_t X, int32_t Y, const String& Text) {
  if (IFont && IFont->HasShadow()) DrawTextEffect(IFont->Shadow(), +1, X, Y, Text);
  if (IFont && IFont->HasEmboss()) DrawTextEffect(IFont->Emboss(), -1, X, Y, Text);
  const TColor fontColor = FFont->Color();
  SetTextColor(Handle(), static_cast<COLORREF>(ColorToRGB(fontColor)));

  const bool outline = IFont && IFont->HasOutLine() && IFont->OutLine()->Visible();
  const bool gradient = IFont && IFont->HasGradient() && IFont->Gradient()->Visible();
  const bool picture = IFont && IFont->HasPicture() && IFont->Picture()->Graphic();
  if (!outline && !gradient && !picture) {
    ::TextOut(Handle(), X, Y, Text);
    return;
  }

  // The glyphs become a path drawn with the outline pen and a brush of the
  // font colour; the canvas's pen and brush are put back afterwards.
  TPen savedPen;
  savedPen.Assign(FPen);
  TBrush savedBrush;
  savedBrush.Assign(FBrush);
  if (outline)
    AssignVisiblePen(IFont->OutLine());
  else
    FPen->SetStyle(psClear);
  FBrush->SetBitmap(nullptr);
  FBrush->SetColor(fontColor);
  FBrush->SetStyle(bsSolid);
  SetBackMode(cbmTransparent);
  HDC dc = ShapeDC();
  SelectObject(dc, ITextFont);
  auto buildPath = [&] {
    SelectObject(dc, ITextFont);
    BeginPath(dc);
    ::TextOut(dc, X, Y, Text);
    EndPath(dc);
  };
  auto clearBrush = [&] {
    FBrush->SetStyle(bsClear);
    SelectObject(ShapeDC(), ITextFont);
  };

  buildPath();
  bool strokeOutline = outline;
  if (gradient || picture) {
    const TRect rect = TextRectangle(X, Y, Text);
    const bool gradientOutline = gradient && IFont->Gradient()->Outline();
    {
      TSavedClip clip(dc);
      if (gradientOutline) WidenPath(dc);
      SelectClipPath(dc, RGN_AND);
      if (gradient)
        GradientFill(IFont->Gradient(), rect);
      else
        FCanvas->StretchDraw(rect, IFont->Picture()->Filtered());
    }
    if (gradientOutline) strokeOutline = false;
    if (strokeOutline) {
      buildPath();
      clearBrush();
    }
  }
  if (strokeOutline) {
    if (fontColor == clNone)
      StrokePath(dc);
    else
      StrokeAndFillPath(dc);
  }
  AbortPath(dc);
  FPen->Assign(&savedPen);
  FBrush->Assign(&savedBrush);
  SelectObject(Handle(), ITextFont);
}
