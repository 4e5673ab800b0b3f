// Drawing the texts of an axis: one label item in its row, a label or title
// text aligned and turned by its angle with its frame, the label event, line
// by line, and numbers in exponent form as a mantissa with a raised exponent.
#include <cmath>

#include "chart/axes/axis_angles.h"
#include "chart/axes/chart_axis.h"
#include "chart/canvas/canvas3d.h"
#include "chart/canvas/view3d_options.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/settings/zad_font.h"
#include "chart/utils/chart_text.h"
#include "platform/rtl/math.h"

namespace {

// Alignment by (horizontal × 2 + other side): left axis right-aligned, right
// axis left-aligned, bottom axis centred, top axis centred on the baseline below.
constexpr int32_t kAlignByAxis[4] = {TA_RIGHT, TA_LEFT, TA_CENTER, TA_CENTER | TA_BOTTOM};
// Alignment of upright texts by other side.
constexpr int32_t kAlignUpright[2] = {TA_CENTER, TA_CENTER | TA_BOTTOM};

// An empty text counts as no lines, which makes DrawAxisLabel draw nothing; a trailing separator
// adds an empty line.
int32_t LineCount(const String& Text) {
  if (Text.empty()) return 0;
  int32_t lines = 1;
  for (char16_t c : Text)
    if (c == LabelLineSeparator) ++lines;
  return lines;
}

}  // namespace

// The value p is the label's position along the axis; on a depth axis it goes on as the z of the
// text. Format must not be null here, and its font has to be on the canvas before DrawAxisLabel,
// which measures the line height first.
void TChartAxis::PaintLabel(int32_t p, const String& Text, TZadShape* Format) {
  TCanvas3D* canvas = FParentChart->Canvas();
  canvas->AssignFont(Format->Font());
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetStyle(bsClear);
  canvas->SetBackMode(cbmTransparent);
  if (IDepthAxis) {
    canvas->SetTextAlign(FOtherSide ? TA_LEFT : TA_RIGHT);
    const TView3DOptions* view = FParentChart->View3DOptions();
    if (view && (view->Rotation() == 360 || view->Orthogonal())) p += canvas->FontHeight() / 2;
    const int32_t x = FOtherSide ? PosLabels : PosLabels - canvas->TextWidth(u"W") / 2 - 2;
    DrawAxisLabel(x, DepthLabelsY(), FLabelsAngle, Text, Format, p);
    return;
  }
  int32_t row = PosLabels;
  // FInnerLabelRow flips with each label, so the rows alternate in the order of the calls. While
  // it is false, the label moves outwards, by a line height on a horizontal axis and by the widest
  // label on a vertical one.
  if (FLabelsAlternate) {
    if (!FInnerLabelRow && FHorizontal) {
      row = MoveOutwards(PosLabels, canvas->FontHeight());
    } else if (!FInnerLabelRow) {
      row = MoveOutwards(PosLabels, MaxLabelsWidth());
      // Measuring the widest label selects other fonts.
      canvas->AssignFont(Format->Font());
    }
    FInnerLabelRow = !FInnerLabelRow;
  }
  if (FHorizontal)
    DrawAxisLabel(p, row, FLabelsAngle, Text, Format, 0);
  else
    DrawAxisLabel(row, p, FLabelsAngle, Text, Format, 0);
}

void TChartAxis::DrawAxisLabel(int32_t x, int32_t y, int32_t Angle, const String& St, TZadShape* Format, int32_t z) {
  TCanvas3D* canvas = FParentChart->Canvas();
  if (!Format) Format = FItems->Format();
  int32_t h = canvas->FontHeight();
  const int32_t angle = NormalAngle(Angle);
  const int32_t side = FOtherSide ? 1 : 0;
  const int32_t across = FHorizontal ? 2 : 0;

  // Alignment and anchor by angle.
  int32_t align = kAlignByAxis[across + side];
  switch (angle) {
    case 0:
      // Opposite alignment flips the side the text hangs on and moves the anchor by the labels'
      // room, so the texts line up at the far edge of it.
      if (!FHorizontal && FLabelsAlign == alOpposite) {
        align = FOtherSide ? TA_RIGHT : TA_LEFT;
        const int32_t space = LabelsSpace();
        // Measuring the labels' room selects other fonts.
        canvas->AssignFont(Format->Font());
        x = FOtherSide ? x + space : x - space;
      }
      if (!FHorizontal && !IDepthAxis) y -= h / 2;
      break;
    case 45: {
      align = TA_LEFT;
      const int32_t wj = canvas->TextWidth(u"Wj");
      // A diagonal text covers its width times sin 45° in each direction: 100 pixels of text reach
      // 71 across and 71 down.
      const int32_t w = static_cast<int32_t>(Round(canvas->TextWidth(St) * std::sin(M_PI / 4)));
      if (FHorizontal) {
        if (FOtherSide) {
          x -= wj;
          y -= wj;
        } else {
          x -= w;
          y += w;
        }
      } else if (FOtherSide) {
        y += wj / 2;
      } else {
        x -= w + 10;
        y += w / 2;
      }
      break;
    }
    case 90:
      // Upright texts on horizontal axes end (90) or start (270) at the labels' row.
      if (FHorizontal) {
        align = kAlignByAxis[side];
        x -= h;
      } else {
        align = kAlignUpright[1 - side];
        if (IDepthAxis) y += h / 2;
      }
      break;
    case 180:
      // A text turned by 180 degrees runs backwards from its anchor, so it takes the alignment of
      // the other side.
      align = kAlignByAxis[across + 1 - side];
      if (!FHorizontal) y += IDepthAxis ? h + h / 2 : h;
      break;
    case 270:
      if (FHorizontal) {
        align = kAlignByAxis[1 - side];
        x += h / 2;
      } else {
        align = kAlignUpright[side];
        if (IDepthAxis) y += h / 2;
      }
      break;
    default: break;
  }

  // Depth and the shift of several lines.
  if (!IDepthAxis) z = IZPos;
  String text = St;
  int32_t lines = LineCount(text);
  // At these angles the next line lies above or to the left, so a negative height lets the drawing
  // loop keep adding h.
  if (angle == 180 || angle == 270) h = -h;
  // The drawing loop adds h before each line, so the start is moved back first. On a vertical axis
  // at angle 0 with h = 10 and two lines, y has already lost 5 and now loses 15; the lines then
  // start 10 above the label position and at it, which centres the block.
  if (FHorizontal) {
    if (angle == 0)
      y -= FOtherSide ? h * lines : h;
    else if (angle == 180)
      y -= FOtherSide ? h : h * lines;
    else if (angle == 90 || angle == 270)
      x -= static_cast<int32_t>(Round(h * 0.5 * (lines + 1)));
  } else if (angle == 0 || angle == 180) {
    y -= static_cast<int32_t>(Round(h * 0.5 * (lines + 1)));
  } else if (angle == 90) {
    x -= FOtherSide ? h : h * lines;
  } else if (angle == 270) {
    x -= FOtherSide ? h * lines : h;
  }

  // The frame of a title or of a label with a look of its own.
  if (Format != FItems->Format()) {
    int32_t n = 0;
    const int32_t tw = FParentChart->MultiLineTextWidth(text, n);
    // At 180 and 270 degrees h is negative and so is th, so subtracting it below moves the frame
    // to larger coordinates.
    const int32_t th = h * n;
    const int32_t W = canvas->TextWidth(u"W");
    const int32_t hw = W / 2;
    TRect r{x, y + h, 0, 0};
    int32_t a = align;
    const bool hadBottom = (a & TA_BOTTOM) != 0;
    if (hadBottom) {
      r.Top -= th;
      a &= ~TA_BOTTOM;
    }
    if (angle == 90) {
      if (a == TA_CENTER) {
        r.Left = FOtherSide ? x + th + hw : x + th / 2;
        r.Top = y - tw / 2 + th + hw;
      } else if (a == TA_RIGHT) {
        r.Left = x + tw - W;
        r.Top = y + th + W;
      } else {
        r.Left = x - th / 2 + hw;
        r.Top = y - 2 * th;
      }
    } else if (angle == 180) {
      if (a == TA_CENTER) {
        r.Top = hadBottom ? y - th : y - 2 * th;
      } else if (a == TA_RIGHT) {
        r.Left = x + tw + hw / 2;
        r.Top = y - 2 * th;
      } else {
        r.Left = x - tw;
        r.Top = y - 2 * th;
      }
    } else if (angle == 270) {
      if (a == TA_CENTER) {
        r.Left = FOtherSide ? x - th / 2 : x - tw / 2;
        r.Top = y - W;
      } else if (a == TA_RIGHT) {
        r.Top = y - tw / 2 - W;
      } else {
        r.Left = x - tw + W;
        r.Top = y + th + W;
      }
    }
    r.Right = r.Left + tw;
    r.Bottom = r.Top + th;
    // Moves the frame as the alignment moves the text and pads it by half a W on both sides. A
    // centred text of 60 pixels at 100 with hw = 5 gets Left = 100 - 35 = 65 and Right = 160 - 25
    // = 135.
    const int32_t shift = a == TA_RIGHT ? tw : (a == TA_CENTER ? tw / 2 : 0);
    r.Left -= shift + hw;
    r.Right += hw - shift;
    if (z != 0) r = canvas->CalcRect3D(r, z);
    Format->ShapeBounds = r;
    if (!Format->Transparent()) {
      Format->DrawRectRotated(FParentChart, r, angle, 0);
      canvas->AssignFont(Format->Font());
      canvas->SetBackMode(cbmTransparent);
    }
  }

  canvas->SetTextAlign(align);
  // The frame is already drawn at this point, so a handler that clears draw suppresses only the
  // text.
  if (OnDrawLabel) {
    bool draw = true;
    const String before = text;
    OnDrawLabel(this, x, y, z, text, draw);
    if (!draw) {
      canvas->SetTextAlign(TA_LEFT);
      return;
    }
    if (text != before) lines = LineCount(text);
  }

  // Only level texts can show a raised exponent or HTML; turned ones go to RotateLabel3D without
  // either setting.
  const bool exponent = FLabelsExponent && !FExponentSuspended;
  const bool html = Format->TextFormat() == ttfHtml;
  if (lines > 0)
    for (const String& line : SplitLines(text)) {
      if (angle == 0) {
        y += h;
        if (exponent)
          DrawExponentText(x, y, z, line, align);
        else
          canvas->TextOut3D(x, y, z, line, html);
        continue;
      }
      if (angle == 90 || angle == 270)
        x += h;
      else if (angle == 180)
        y += h;
      canvas->RotateLabel3D(x, y, z, line, angle);
    }
  canvas->SetTextAlign(TA_LEFT);
}

// Expects the alignment to be set on the canvas already and uses Align only to place the two
// parts. For 1.5E+03 the mantissa is 1.5 and the power +03; a text without E or e is drawn whole.
void TChartAxis::DrawExponentText(int32_t x, int32_t y, int32_t z, const String& Text, int32_t Align) {
  TCanvas3D* canvas = FParentChart->Canvas();
  const size_t e = Text.find_first_of(u"Ee");
  if (e == String::npos) {
    canvas->TextOut3D(x, y, z, Text);
    return;
  }
  const String mantissa = Text.substr(0, e);
  const String power = Text.substr(e + 1);
  const int32_t hh = (canvas->FontHeight() - 1) / 2;
  TFont* font = canvas->Font();
  const int32_t size = font->Size();
  const int32_t raised = y - hh + 2;
  // TA_CENTER contains the bit of TA_RIGHT, so this mask keeps the horizontal alignment and
  // ignores TA_BOTTOM.
  if ((Align & TA_CENTER) == TA_LEFT) {
    canvas->TextOut3D(x, y, z, mantissa);
    // The mantissa has to be measured before the font shrinks, for example from size 12 to 9.
    const int32_t mantissaWidth = canvas->TextWidth(mantissa);
    font->SetSize(size - size / 4);
    canvas->TextOut3D(x + mantissaWidth + 1, raised, z, power);
  } else {
    // The width of the power decides where the mantissa goes, so the small font comes first.
    // Right-aligned at 100 with a power 12 wide, the power ends at 100 and the mantissa, back in
    // full size, at 87.
    font->SetSize(size - size / 4);
    const int32_t powerWidth = canvas->TextWidth(power);
    canvas->TextOut3D((Align & TA_CENTER) == TA_CENTER ? x + powerWidth / 2 + 1 : x, raised, z, power);
    font->SetSize(size);
    canvas->TextOut3D(x - powerWidth - 1, y, z, mantissa);
  }
  // The font is the canvas's own, so the next line would be drawn small without this.
  font->SetSize(size);
}
