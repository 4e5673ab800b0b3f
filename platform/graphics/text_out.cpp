/*
 * Draws a line of characters or glyph indexes on a device context by way of a layout in the font's
 * own unrotated frame. ExtTextOut lays the run out first, since alignment and the current position
 * need its width, then turns and shifts a Frame that places it on the device. From there the run
 * either becomes figures of the open path, or backgrounds are filled and the glyphs blended
 * through a coverage mask within the clip. On a printed page the run also goes to the vector side
 * as text.
 */
#include "platform/graphics/text_out.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/graphics/gdi_paths.h"
#include "platform/graphics/raster.h"
#include "platform/graphics/text_shaping.h"
#include "platform/graphics/vector_page.h"
#include "platform/rtl/strings.h"

namespace {

// A line of text laid out in the font's own frame: x along the baseline, y down.
struct GlyphRun {
  std::vector<cairo_glyph_t> glyphs;
  int32_t width = 0;
};

GlyphRun LayoutRun(const DeviceContext& dc, const SizedFont& font, uint32_t options, const char16_t* text,
                   uint32_t count, const int32_t* dx) {
  // Character extra is in logical units, so it is scaled like dx. It is added only where the
  // font's own advances are used; a dx array replaces both.
  const double extra = dc.State.charExtra * DCScaleX(dc);
  GlyphRun run;
  double x = 0;
  if (options & ETO_GLYPH_INDEX) {
    for (uint32_t i = 0; i < count; ++i) {
      run.glyphs.push_back({text[i], x, 0});
      x += dx ? dx[i] * DCScaleX(dc) : font.Advance(text[i]) + extra;
    }
    run.width = int32_t(std::lround(x));
    return run;
  }
  // Right-to-left lines show their bidirectional display order; left-to-right
  // ones keep the order of their characters, as the edit controls' caret and
  // selection arithmetic expects.
  const TShapedLine line =
      ShapeLine(font, text, count, (options & ETO_RTLREADING) ? TGlyphOrder::RightToLeft : TGlyphOrder::Logical);
  for (size_t g = 0; g < line.Glyphs.size();) {
    // The glyphs of one cluster from its start; then the pen moves by the
    // cluster's characters, as measured or as dx spaces them.
    const TShapedGlyph& first = line.Glyphs[g];
    // pen runs inside the cluster while x stays at its start, so marks keep their places even when
    // dx spaces the characters differently. After a base 8 wide with a dx of 10 pixels, a mark is
    // placed from x + 8, yet the next cluster starts at x + 10.
    for (double pen = x; g < line.Glyphs.size() && line.Glyphs[g].FirstUnit == first.FirstUnit; ++g) {
      const TShapedGlyph& glyph = line.Glyphs[g];
      run.glyphs.push_back({glyph.Glyph, pen + glyph.OffsetX, glyph.OffsetY});
      pen += glyph.Advance;
    }
    // dx has an entry for each UTF-16 unit, so both halves of a surrogate pair count. Without dx
    // only a unit that starts a character adds its advance and the extra, or a pair would get the
    // extra twice.
    for (uint32_t unit = first.FirstUnit; unit < first.FirstUnit + first.UnitCount; ++unit) {
      if (dx)
        x += dx[unit] * DCScaleX(dc);
      else if (StartsCharacter(text, unit))
        x += line.UnitAdvances[unit] + extra;
    }
  }
  run.width = int32_t(std::lround(x));
  return run;
}

// The device transform of the font frame: origin at the baseline start.
struct Frame {
  TPointF origin;
  double cosA, sinA;
  // y grows downwards on the device, so a positive angle turns the run counterclockwise: at 90
  // degrees (cosA 0, sinA 1) the point 10 along the baseline lies 10 pixels above origin, and 5
  // below the baseline becomes 5 to the right.
  TPointF At(double x, double y) const {
    return {origin.x + x * cosA + y * sinA, origin.y - x * sinA + y * cosA};
  }
};

// The font-frame rectangle x0..x1, y0..y1 on the device; a turned one is scanned
// only within limit (the clip's bounds), so a huge font costs no more than the clip.
SpanRegion Quad(const Frame& f, double x0, double y0, double x1, double y1, const TRect& limit) {
  // The exact comparison works because ExtTextOut takes quarter turns from a table. An upright
  // rectangle is rounded corner by corner and is not cut to limit, so callers still intersect the
  // result with the clip.
  if (f.sinA == 0 && f.cosA == 1) {
    auto r = [](double v) { return int32_t(std::lround(v)); };
    TPointF a = f.At(x0, y0), b = f.At(x1, y1);
    return SpanRegion(TRect{r(a.x), r(a.y), r(b.x), r(b.y)});
  }
  return ScanPolygons({{f.At(x0, y0), f.At(x1, y0), f.At(x1, y1), f.At(x0, y1)}}, FillRule::Alternate, limit);
}

void FillSolid(DeviceContext& dc, const SpanRegion& area, const SpanRegion& clip, COLORREF color) {
  PixelWriter writer(dc);
  writer.FillRegionColor(SpanRegion::Combine(area, clip, RegionOp::And), color, R2_COPYPEN);
}

// Adds the font frame to whatever transform cr already has; RenderGlyphs relies on this to shift
// into its mask first. cairo's positive rotation is clockwise with y down, hence the negated
// angle.
void SetupContext(cairo_t* cr, const SizedFont& font, const Frame& frame) {
  cairo_translate(cr, frame.origin.x, frame.origin.y);
  cairo_rotate(cr, -font.Angle());
  cairo_matrix_t matrix;
  cairo_scaled_font_get_font_matrix(font.Scaled(), &matrix);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_scaled_font_get_font_options(font.Scaled(), options);
  cairo_set_font_face(cr, font.Face().CairoFace());
  cairo_set_font_matrix(cr, &matrix);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_set_antialias(cr, font.Antialiased() ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
}

// Only adds rectangles to the current path, so the caller must fill or copy it afterwards. A
// strikeout 3 thick starts 1 above its position.
void AddLines(cairo_t* cr, const SizedFont& font, int32_t width) {
  if (font.Log().lfUnderline)
    cairo_rectangle(cr, 0, font.UnderlinePosition(), width, font.UnderlineThickness());
  if (font.Log().lfStrikeOut) {
    int32_t thickness = font.StrikeoutThickness();
    cairo_rectangle(cr, 0, font.StrikeoutPosition() - thickness / 2, width, thickness);
  }
}

void GlyphsToPath(DeviceContext& dc, const SizedFont& font, const Frame& frame, const GlyphRun& run) {
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  SetupContext(cr, font, frame);
  cairo_glyph_path(cr, run.glyphs.data(), int(run.glyphs.size()));
  AddLines(cr, font, run.width);
  // cairo hands a path back in the current user space, so resetting the matrix after the outlines
  // are added yields device coordinates for the figures.
  cairo_identity_matrix(cr);
  cairo_path_t* path = cairo_copy_path_flat(cr);
  std::vector<TPointF> figure;
  // Figures of a single point are dropped. cairo follows a closed contour with a move to its
  // start, and that lone point would otherwise be added as a figure of its own.
  auto flush = [&](bool closed) {
    if (figure.size() > 1) PathAddFigure(dc, figure, closed, false);
    figure.clear();
  };
  // The path array mixes headers and points, so the step is the header's length. Flattening has
  // turned curves into lines, leaving move, line and close as the kinds to handle.
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t& d = path->data[i];
    switch (d.header.type) {
      case CAIRO_PATH_MOVE_TO:
        flush(false);
        figure.push_back({path->data[i + 1].point.x, path->data[i + 1].point.y});
        break;
      case CAIRO_PATH_LINE_TO:
        figure.push_back({path->data[i + 1].point.x, path->data[i + 1].point.y});
        break;
      case CAIRO_PATH_CLOSE_PATH:
        flush(true);
        break;
      default:
        break;
    }
  }
  flush(false);
  cairo_path_destroy(path);
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
}

// The glyphs on a printed page's vector side as text in the font: readable
// is what they show, empty for glyph indexes.
void ShowGlyphs(const VectorPage& page, const DeviceContext& dc, const SizedFont& font, const Frame& frame,
                const GlyphRun& run, const SpanRegion& clip, std::u16string_view readable) {
  CairoContext cr = page.Begin(clip);
  SetupContext(cr.get(), font, frame);
  // The file's units are points: hinting there would fit the outlines to a
  // grid eight dots wide.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_get_font_options(cr.get(), options);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr.get(), options);
  cairo_font_options_destroy(options);
  SetSourceColor(cr.get(), dc.State.textColor);
  const std::string utf8 = StringToUtf8(readable);
  if (!utf8.empty() && !run.glyphs.empty()) {
    // One cluster: the text as a whole is what the glyphs as a whole show.
    cairo_text_cluster_t cluster{int(utf8.size()), int(run.glyphs.size())};
    cairo_show_text_glyphs(cr.get(), utf8.data(), int(utf8.size()), run.glyphs.data(), int(run.glyphs.size()), &cluster,
                           1, cairo_text_cluster_flags_t(0));
  } else {
    cairo_show_glyphs(cr.get(), run.glyphs.data(), int(run.glyphs.size()));
  }
  AddLines(cr.get(), font, run.width);
  cairo_fill(cr.get());
}

void RenderGlyphs(DeviceContext& dc, const SizedFont& font, const Frame& frame, const GlyphRun& run,
                  const SpanRegion& clip, std::u16string_view readable) {
  const TEXTMETRICW& m = font.Metrics();
  int32_t reach = m.tmMaxCharWidth + m.tmHeight;
  TRect box = Quad(frame, -reach, -m.tmAscent - reach, run.width + reach, m.tmDescent + reach, clip.Bounds()).Bounds();
  TRect area;
  if (!IntersectRect(area, box, clip.Bounds())) return;
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, area.Width(), area.Height());
  if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(mask);
    return;
  }
  cairo_t* cr = cairo_create(mask);
  cairo_translate(cr, -area.Left, -area.Top);
  SetupContext(cr, font, frame);
  cairo_show_glyphs(cr, run.glyphs.data(), int(run.glyphs.size()));
  AddLines(cr, font, run.width);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(mask);

  const uint8_t* data = cairo_image_surface_get_data(mask);
  int32_t stride = cairo_image_surface_get_stride(mask);
  uint32_t color = ColorRefToPixel(dc.State.textColor);
  PixelWriter writer(dc);
  std::optional<PixelWriter::VectorDrawn> drawn;
  // The page receives the text as glyphs, and the mask is still blended into the bitmap below.
  // drawn is built before those pixel writes and lives until after them; keep that order.
  if (const VectorPage* page = writer.Vector()) {
    ShowGlyphs(*page, dc, font, frame, run, clip, readable);
    drawn.emplace(writer);
  }
  SpanRegion::Combine(clip, SpanRegion(area), RegionOp::And).ForEachSpan([&](int32_t y, int32_t x0, int32_t x1) {
    const uint8_t* row = data + size_t(y - area.Top) * size_t(stride);
    for (int32_t x = x0; x < x1; ++x) {
      uint32_t coverage = row[x - area.Left];
      if (coverage == 0) continue;
      uint32_t& pixel = writer.Pixel(x, y);
      if (coverage == 255) {
        pixel = color;
        continue;
      }
      // Blends each colour byte with rounding and sets alpha to opaque. Text 0 on background 255
      // at coverage 128 gives (255 * 127 + 127) / 255 = 127; the largest sum, 255 * 255 + 127,
      // still divides to 255, so no byte spills into the next.
      uint32_t out = 0xFF000000u;
      for (int shift = 0; shift < 24; shift += 8) {
        uint32_t fg = (color >> shift) & 0xFF, bg = (pixel >> shift) & 0xFF;
        out |= ((fg * coverage + bg * (255 - coverage) + 127) / 255) << shift;
      }
      pixel = out;
    }
  });
  cairo_surface_destroy(mask);
}

}  // namespace

BOOL ExtTextOut(HDC dc, int32_t x, int32_t y, uint32_t options, const TRect* rect, const char16_t* text,
                uint32_t count, const int32_t* dx) {
  if (!IsDC(dc) || (count > 0 && !text)) return FALSE;
  auto font = DCFont(*dc);
  const TEXTMETRICW& m = font->Metrics();
  DCState& s = dc->State;
  GlyphRun run = LayoutRun(*dc, *font, options, text, count, dx);

  bool updateCP = (s.textAlign & TA_UPDATECP) != 0;
  TPoint reference = updateCP ? s.position : TPoint{x, y};
  Frame frame{dc->ToDeviceF({double(reference.x), double(reference.y)}), 1, 0};
  // Brings the angle, in tenths of a degree, into 0..3599, as % keeps the sign: -900 becomes 2700,
  // the table's fourth entry. Table values are exact, while std::cos of a right angle leaves a
  // tiny remainder.
  int32_t escapement = ((font->Log().lfEscapement % 3600) + 3600) % 3600;
  if (escapement % 900 == 0) {
    static constexpr double kQuarter[][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    frame.cosA = kQuarter[escapement / 900][0], frame.sinA = kQuarter[escapement / 900][1];
  } else {
    frame.cosA = std::cos(font->Angle()), frame.sinA = std::sin(font->Angle());
  }
  const Frame atReference = frame;
  double along = 0, down = 0;
  switch (s.textAlign & (TA_CENTER | TA_RIGHT)) {
    case TA_RIGHT: along = -run.width; break;
    case TA_CENTER: along = -(run.width / 2); break;
    default: break;
  }
  switch (s.textAlign & TA_BASELINE) {
    case TA_BASELINE: break;
    case TA_BOTTOM: down = -m.tmDescent; break;
    default: down = m.tmAscent; break;
  }
  // At applies the turn, so alignment follows the rotated text: at 90 degrees a top reference puts
  // the baseline tmAscent to its right.
  frame.origin = frame.At(along, down);
  if (updateCP) {
    // TA_CENTER contains the TA_RIGHT bit, so it has to be compared whole and first. Centred text
    // leaves the position at the reference; right-aligned text moves it back by the width.
    double advance = (s.textAlign & TA_CENTER) == TA_CENTER ? 0 : (s.textAlign & TA_RIGHT) ? -run.width : run.width;
    TPointF end = atReference.At(advance, 0);
    s.position = dc->ToLogical({int32_t(std::lround(end.x)), int32_t(std::lround(end.y))});
  }

  // An open path takes only outlines: neither background nor rect applies, though the current
  // position has already moved.
  if (dc->PathOpen) {
    GlyphsToPath(*dc, *font, frame, run);
    return TRUE;
  }

  SpanRegion clip = dc->EffectiveClip();
  SpanRegion box;
  if (rect) {
    TPoint a = dc->ToDevice({rect->Left, rect->Top}), b = dc->ToDevice({rect->Right, rect->Bottom});
    box = SpanRegion(NormalizedRect({a.x, a.y, b.x, b.y}));
  }
  if ((options & ETO_OPAQUE) && rect) FillSolid(*dc, box, clip, s.bkColor);
  if ((options & ETO_CLIPPED) && rect) clip = clip.Intersected(box);
  if (s.bkMode == OPAQUE && run.width > 0)
    FillSolid(*dc, Quad(frame, 0, -m.tmAscent, run.width, m.tmDescent, clip.Bounds()), clip, s.bkColor);
  const std::u16string_view readable =
      (options & ETO_GLYPH_INDEX) ? std::u16string_view() : std::u16string_view(text, count);
  if (!clip.IsEmpty()) RenderGlyphs(*dc, *font, frame, run, clip, readable);
  return TRUE;
}

BOOL TextOut(HDC dc, int32_t x, int32_t y, const char16_t* text, int32_t count) {
  // A negative count would turn into a huge one in the cast to unsigned.
  if (count < 0) return FALSE;
  return ExtTextOut(dc, x, y, 0, nullptr, text, uint32_t(count), nullptr);
}

BOOL TextOut(HDC dc, int32_t x, int32_t y, const String& text) {
  return TextOut(dc, x, y, text.data(), int32_t(text.size()));
}
