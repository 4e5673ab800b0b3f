/*
 * Makes font families, fonts and string formats as small heap objects, and uses them to measure
 * text, draw it or turn it into path outlines. The objects hold plain values: a font keeps its
 * family by name, and the face is resolved again at each use. The creating calls go through
 * NewFamily, NewFont, NewFormat or Generic, which refuse to work before GdiplusStartup. Measuring,
 * drawing and outlining each build a fresh TextLayout, which does the line breaking and placement,
 * and then only read its lines.
 */
#include "platform/graphics/gdiplus/text.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/gdiplus/startup.h"
#include "platform/graphics/gdiplus/text_layout.h"

namespace {

// Glyphs larger than this are not drawn.
constexpr double kMaxEmPixels = 65536;

// A DC mapping that turns an axis over (y growing upwards in the millimetre
// mappings) would mirror the glyphs. Text stays upright as GDI text does: the
// layout is first turned over inside its rectangle, so the first line shows at
// the rectangle's top on the device. A world transform that mirrors still
// mirrors the text.
cairo_matrix_t UprightInLayout(const GpGraphics& graphics, const GpRectF& layout) {
  // Only the signs of the scale factors count. The mirror maps the layout rectangle onto itself:
  // with Y = 10, Height = 20 and y turned, y becomes 40 - y, so the top edge 10 goes to 30 and the
  // bottom edge 30 to 10.
  const cairo_matrix_t mapping = TargetMapping(graphics);
  const bool xTurned = mapping.xx < 0, yTurned = mapping.yy < 0;
  cairo_matrix_t upright;
  cairo_matrix_init(&upright, xTurned ? -1 : 1, 0, 0, yTurned ? -1 : 1, xTurned ? 2 * layout.X + layout.Width : 0,
                    yTurned ? 2 * layout.Y + layout.Height : 0);
  return upright;
}

// Maps a rectangle through the matrix of UprightInLayout by two opposite corners. A mirror swaps
// which corner is the smaller one, hence the min; width and height carry over because that matrix
// only flips and shifts, never scales or rotates.
GpRectF Turned(const cairo_matrix_t& upright, const GpRectF& r) {
  double x0 = r.X, y0 = r.Y, x1 = r.X + r.Width, y1 = r.Y + r.Height;
  cairo_matrix_transform_point(&upright, &x0, &y0);
  cairo_matrix_transform_point(&upright, &x1, &y1);
  return {REAL(std::min(x0, x1)), REAL(std::min(y0, y1)), r.Width, r.Height};
}

// Each call allocates a new object with generic left false, so the caller owns it and ends it with
// GdipDeleteFontFamily.
Status NewFamily(const String& name, GpFontFamily** family) {
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  *family = new GpFontFamily{name};
  return Ok;
}

// Generic families are shared and live as long as the process.
Status Generic(const char16_t* name, GpFontFamily** family) {
  // Hands out a pointer to one of three static objects, so repeated calls give the same address.
  // The name must equal one of the three exactly, or family is left unset; the three callers below
  // pass just these names.
  if (!family) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  static GpFontFamily sans{u"Liberation Sans", true}, serif{u"Liberation Serif", true},
      mono{u"Liberation Mono", true};
  for (GpFontFamily* f : {&sans, &serif, &mono})
    if (f->name == name) *family = f;
  return Ok;
}

// Only bold and italic choose the face, with bold asking for weight 700 and anything else for 400.
// Underline and strikeout have no effect here because they are drawn as separate rectangles.
FT_Face FaceOf(const GpFontFamily& family, INT style) {
  return ResolveFontFace(family.name, (style & FontStyleBold) ? 700 : 400, (style & FontStyleItalic) != 0)->Face();
}

// Common body of the four design metric calls: value picks one number from the resolved face. The
// result is held to 0..65535, since a plain cast would turn a negative number into a large one.
template <typename T>
Status Metric(const GpFontFamily* family, INT style, uint16_t* out, T value) {
  if (!family || !out) return InvalidParameter;
  *out = uint16_t(std::clamp<long>(long(value(FaceOf(*family, style))), 0, 65535));
  return Ok;
}

Status NewFont(const String& family, REAL size, INT style, GpUnit unit, GpFont** font) {
  // Written as !(size > 0) so that NaN is refused along with zero and negative sizes; isfinite
  // then stops infinity. The unit is checked as a range, with UnitDisplay excluded by name.
  if (!font || !(size > 0) || !std::isfinite(size) || unit == UnitDisplay || unit < UnitWorld ||
      unit > UnitMillimeter)
    return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  *font = new GpFont{family, size, style & (FontStyleBoldItalic | FontStyleUnderline | FontStyleStrikeout), unit};
  return Ok;
}

// The new format is a full copy of value, so later changes to either one do not reach the other.
// The caller frees it with GdipDeleteStringFormat.
Status NewFormat(const GpStringFormat& value, GpStringFormat** format) {
  if (!format) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  *format = new GpStringFormat(value);
  return Ok;
}

bool ValidAlignment(StringAlignment a) { return a >= StringAlignmentNear && a <= StringAlignmentFar; }

}  // namespace

Status GdipCreateFontFamilyFromName(const WCHAR* name, GpFontCollection*, GpFontFamily** family) {
  if (!name || !family) return InvalidParameter;
  // The check comes before NewFamily, so an unknown name gives FontFamilyNotFound even when the
  // interface is not running.
  if (!FontFamilyAvailable(name)) return FontFamilyNotFound;
  return NewFamily(name, family);
}

Status GdipCloneFontFamily(GpFontFamily* family, GpFontFamily** clone) {
  if (!family || !clone) return InvalidParameter;
  // Only the name is taken over. The clone of a shared generic family is therefore an ordinary
  // family that can and must be deleted.
  return NewFamily(family->name, clone);
}

Status GdipDeleteFontFamily(GpFontFamily* family) {
  if (!family) return InvalidParameter;
  // The generic families are static objects, so delete on them would be undefined; for those the
  // call succeeds and does nothing.
  if (!family->generic) delete family;
  return Ok;
}

Status GdipGetFamilyName(const GpFontFamily* family, WCHAR* name, LANGID) {
  if (!family || !name) return InvalidParameter;
  // The caller's buffer must have room for 32 characters in the worst case, 31 of the name and the
  // zero. Longer names are cut without an error.
  size_t n = std::min<size_t>(family->name.size(), 31);
  std::copy_n(family->name.begin(), n, name);
  name[n] = 0;
  return Ok;
}

Status GdipGetGenericFontFamilySansSerif(GpFontFamily** family) { return Generic(u"Liberation Sans", family); }
Status GdipGetGenericFontFamilySerif(GpFontFamily** family) { return Generic(u"Liberation Serif", family); }
Status GdipGetGenericFontFamilyMonospace(GpFontFamily** family) { return Generic(u"Liberation Mono", family); }

Status GdipIsStyleAvailable(const GpFontFamily* family, INT, BOOL* available) {
  if (!family || !available) return InvalidParameter;
  *available = TRUE;  // missing bold and italic faces are synthesized
  return Ok;
}

Status GdipGetEmHeight(const GpFontFamily* family, INT style, uint16_t* height) {
  return Metric(family, style, height, [](FT_Face f) { return f->units_per_EM; });
}

Status GdipGetCellAscent(const GpFontFamily* family, INT style, uint16_t* ascent) {
  return Metric(family, style, ascent, [](FT_Face f) { return f->ascender; });
}

Status GdipGetCellDescent(const GpFontFamily* family, INT style, uint16_t* descent) {
  // FreeType gives the descender as a negative number below the baseline, while this call reports
  // a positive distance.
  return Metric(family, style, descent, [](FT_Face f) { return -f->descender; });
}

Status GdipGetLineSpacing(const GpFontFamily* family, INT style, uint16_t* spacing) {
  return Metric(family, style, spacing, [](FT_Face f) { return f->height; });
}

Status GdipCreateFont(const GpFontFamily* family, REAL emSize, INT style, GpUnit unit, GpFont** font) {
  if (!family) return InvalidParameter;
  return NewFont(family->name, emSize, style, unit, font);
}

// Turns the logical height into an em height in device pixels and stores it with UnitPixel, so the
// font no longer depends on the DC afterwards.
Status GdipCreateFontFromLogfontW(HDC hdc, const LOGFONTW* logfont, GpFont** font) {
  if (!hdc || !logfont || !IsDC(hdc)) return InvalidParameter;
  // A negative height is the em height, a positive one the cell height.
  double height = std::abs(logfont->lfHeight) * DCScaleY(*hdc);
  if (logfont->lfHeight > 0) {
    FT_Face face = ResolveFontFace(FaceName(*logfont), logfont->lfWeight, logfont->lfItalic != 0)->Face();
    // Scales the cell height down to the em by the face's own proportions. With 2048 units per em,
    // ascender 1854 and descender -434 the cell is 2288 units, so a height of 20 gives 20 * 2048 /
    // 2288, about 17.9 pixels. The max guards the division against a face without a usable cell
    // height.
    height *= double(face->units_per_EM) / std::max<long>(face->ascender - face->descender, 1);
  }
  // A logical height of 0 asks for a default size; without this NewFont would refuse it as not
  // positive.
  if (height == 0) height = 13;
  // The weight is reduced to one bold bit. A weight of 600 or 900 both become bold, and are later
  // resolved at 700.
  INT style = (logfont->lfWeight >= FW_SEMIBOLD ? FontStyleBold : 0) | (logfont->lfItalic ? FontStyleItalic : 0) |
              (logfont->lfUnderline ? FontStyleUnderline : 0) | (logfont->lfStrikeOut ? FontStyleStrikeout : 0);
  String family = FaceName(*logfont);
  if (!FontFamilyAvailable(family)) return FontFamilyNotFound;
  return NewFont(family, REAL(height), style, UnitPixel, font);
}

Status GdipCreateFontFromDC(HDC hdc, GpFont** font) {
  if (!hdc || !IsDC(hdc)) return InvalidParameter;
  // Reads back the logical font currently selected in the DC and continues as if the caller had
  // passed it, so the height rules above hold here too.
  LOGFONTW log{};
  if (!GetObject(GetCurrentObject(hdc, GdiKind::Font), sizeof log, &log)) return Win32Error;
  return GdipCreateFontFromLogfontW(hdc, &log, font);
}

Status GdipCloneFont(GpFont* font, GpFont** clone) {
  if (!font) return InvalidParameter;
  // A null clone is caught by NewFont, which also repeats the size and unit checks; these hold
  // already for a font made by NewFont.
  return NewFont(font->family, font->size, font->style, font->unit, clone);
}

Status GdipDeleteFont(GpFont* font) {
  if (!font) return InvalidParameter;
  delete font;
  return Ok;
}

Status GdipGetFamily(GpFont* font, GpFontFamily** family) {
  if (!font || !family) return InvalidParameter;
  // Builds a new family from the stored name rather than returning the one the font was made from,
  // which may have been deleted since. The caller deletes the result.
  return NewFamily(font->family, family);
}

Status GdipGetFontSize(GpFont* font, REAL* size) {
  if (!font || !size) return InvalidParameter;
  *size = font->size;
  return Ok;
}

Status GdipGetFontStyle(GpFont* font, INT* style) {
  if (!font || !style) return InvalidParameter;
  *style = font->style;
  return Ok;
}

Status GdipGetFontUnit(GpFont* font, GpUnit* unit) {
  if (!font || !unit) return InvalidParameter;
  *unit = font->unit;
  return Ok;
}

// Scales the face's line spacing to the font's em in pixels. An em of 16 pixels with a height of
// 2355 in 2048 units gives 16 * 2355 / 2048, about 18.4. The graphics argument is not used, so its
// transform and resolution do not change the result.
Status GdipGetFontHeight(const GpFont* font, const GpGraphics*, REAL* height) {
  if (!font || !height) return InvalidParameter;
  FT_Face face = ResolveFontFace(font->family, (font->style & FontStyleBold) ? 700 : 400,
                                 (font->style & FontStyleItalic) != 0)->Face();
  *height = REAL(FontEmPixels(*font) * face->height / std::max<int>(face->units_per_EM, 1));
  return Ok;
}

Status GdipCreateStringFormat(INT flags, LANGID language, GpStringFormat** format) {
  // Everything but flags and language keeps the defaults of GpStringFormat. The flags are stored
  // unchecked; the layout tests single bits of them.
  GpStringFormat value;
  value.flags = flags, value.language = language;
  return NewFormat(value, format);
}

// Gives the caller a private copy of the defaults, not a shared object, so it may be changed and
// has to be deleted.
Status GdipStringFormatGetGenericDefault(GpStringFormat** format) { return NewFormat({}, format); }

// Differs from the default by more than its flags: typographic drops the side padding of a sixth
// of an em, and no trimming means no ellipsis is added.
Status GdipStringFormatGetGenericTypographic(GpStringFormat** format) {
  GpStringFormat value;
  value.flags = StringFormatFlagsNoFitBlackBox | StringFormatFlagsLineLimit | StringFormatFlagsNoClip;
  value.trimming = StringTrimmingNone;
  value.typographic = true;
  return NewFormat(value, format);
}

Status GdipCloneStringFormat(const GpStringFormat* format, GpStringFormat** clone) {
  if (!format) return InvalidParameter;
  return NewFormat(*format, clone);
}

Status GdipDeleteStringFormat(GpStringFormat* format) {
  if (!format) return InvalidParameter;
  delete format;
  return Ok;
}

// Horizontal placement of each line in the layout rectangle; a value out of range leaves the
// format unchanged.
Status GdipSetStringFormatAlign(GpStringFormat* format, StringAlignment alignment) {
  if (!format || !ValidAlignment(alignment)) return InvalidParameter;
  format->alignment = alignment;
  return Ok;
}

Status GdipGetStringFormatAlign(GpStringFormat* format, StringAlignment* alignment) {
  if (!format || !alignment) return InvalidParameter;
  *alignment = format->alignment;
  return Ok;
}

// Vertical placement of the whole block of lines, not of each line separately.
Status GdipSetStringFormatLineAlign(GpStringFormat* format, StringAlignment alignment) {
  if (!format || !ValidAlignment(alignment)) return InvalidParameter;
  format->lineAlignment = alignment;
  return Ok;
}

Status GdipGetStringFormatLineAlign(GpStringFormat* format, StringAlignment* alignment) {
  if (!format || !alignment) return InvalidParameter;
  *alignment = format->lineAlignment;
  return Ok;
}

// Replaces the whole set of flags. To change one bit, read the flags first and write them back
// combined.
Status GdipSetStringFormatFlags(GpStringFormat* format, INT flags) {
  if (!format) return InvalidParameter;
  format->flags = flags;
  return Ok;
}

Status GdipGetStringFormatFlags(GpStringFormat* format, INT* flags) {
  if (!format || !flags) return InvalidParameter;
  *flags = format->flags;
  return Ok;
}

Status GdipSetStringFormatTrimming(GpStringFormat* format, StringTrimming trimming) {
  // A range check that relies on the order of the enumerators, from None up to EllipsisPath. The
  // layout compares by order as well.
  if (!format || trimming < StringTrimmingNone || trimming > StringTrimmingEllipsisPath) return InvalidParameter;
  format->trimming = trimming;
  return Ok;
}

Status GdipGetStringFormatTrimming(GpStringFormat* format, StringTrimming* trimming) {
  if (!format || !trimming) return InvalidParameter;
  *trimming = format->trimming;
  return Ok;
}

Status GdipSetStringFormatHotkeyPrefix(GpStringFormat* format, INT hotkeyPrefix) {
  // The value arrives as a plain INT, so it is checked before the cast to the enumeration.
  if (!format || hotkeyPrefix < HotkeyPrefixNone || hotkeyPrefix > HotkeyPrefixHide) return InvalidParameter;
  format->hotkeyPrefix = HotkeyPrefix(hotkeyPrefix);
  return Ok;
}

Status GdipGetStringFormatHotkeyPrefix(GpStringFormat* format, INT* hotkeyPrefix) {
  if (!format || !hotkeyPrefix) return InvalidParameter;
  *hotkeyPrefix = format->hotkeyPrefix;
  return Ok;
}

// Lays the text out exactly as GdipDrawString does and reports the result without painting. An
// absent format means the default one.
Status GdipMeasureString(GpGraphics* graphics, const WCHAR* text, INT length, const GpFont* font,
                         const GpRectF* layoutRect, const GpStringFormat* format, GpRectF* boundingBox,
                         INT* codepointsFitted, INT* linesFilled) {
  if (Status s = GraphicsReady(graphics); s != Ok) return s;
  if (!text || !font || !layoutRect || !boundingBox) return InvalidParameter;
  TextLayout layout(text, length, font->family, font->style, FontEmPixels(*font), *layoutRect,
                    format ? *format : GpStringFormat{});
  *boundingBox = Turned(UprightInLayout(*graphics, *layoutRect), layout.Bounds());
  // The two counts are optional, unlike boundingBox. They describe the lines that show, so text
  // cut off at the bottom is not counted.
  if (codepointsFitted) *codepointsFitted = layout.Fitted();
  if (linesFilled) *linesFilled = INT(layout.Lines().size());
  return Ok;
}

Status GdipDrawString(GpGraphics* graphics, const WCHAR* text, INT length, const GpFont* font,
                      const GpRectF* layoutRect, const GpStringFormat* format, const GpBrush* brush) {
  if (Status s = GraphicsReady(graphics); s != Ok) return s;
  if (!text || !font || !layoutRect || !brush) return InvalidParameter;
  // The layout rectangle is tested as a path against the device limits before any glyph work is
  // done.
  GpPath area;
  AddRectangleToPath(area, layoutRect->X, layoutRect->Y, layoutRect->Width, layoutRect->Height);
  cairo_matrix_t device = DeviceMatrix(*graphics);
  // The root of the determinant is the mean scale of the transform. Scaling by 2 across and 8 down
  // gives 4, so an em of 20000 pixels counts as 80000 and is refused with ValueOverflow.
  double scale = std::sqrt(std::abs(device.xx * device.yy - device.xy * device.yx));
  if (!PathWithinLimit(area, device) || FontEmPixels(*font) * scale > kMaxEmPixels) return ValueOverflow;
  TextLayout layout(text, length, font->family, font->style, FontEmPixels(*font), *layoutRect,
                    format ? *format : GpStringFormat{});
  // The two single-bit hints switch smoothing off both for the coverage and for the glyphs below;
  // the two settings have to agree for hard edges.
  bool aliased = graphics->textHint == TextRenderingHintSingleBitPerPixel ||
                 graphics->textHint == TextRenderingHintSingleBitPerPixelGridFit;
  bool deviceAligned = false;
  cairo_pattern_t* pattern = BrushPattern(*brush, deviceAligned);
  const cairo_matrix_t upright = UprightInLayout(*graphics, *layoutRect);
  Status status = PaintCoverage(graphics, pattern, deviceAligned,
                                aliased ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GRAY, [&](cairo_t* cr) {
    // Glyph outlines are placed by their own pixel grid, not by pixel centres.
    cairo_translate(cr, -0.5, -0.5);
    // Cairo applies the transform added last to the coordinates first. A layout point is thus
    // mirrored inside its rectangle, then goes through the world transform, then gets the
    // half-pixel shift; another order would mirror about the wrong axis.
    ApplyWorld(cr, *graphics);
    cairo_transform(cr, &upright);
    // The clip is set after the transforms so that it can be given in layout coordinates. Being
    // mirrored does not move it, as the rectangle maps onto itself.
    if (layout.Clipped()) {
      const GpRectF& r = layout.Layout();
      cairo_rectangle(cr, r.X, r.Y, r.Width, r.Height);
      cairo_clip(cr);
    }
    // Must come before the options are set: selecting a scaled font replaces the context's font
    // options with those of that font, which would undo the antialias choice.
    layout.SelectFont(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, aliased ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    for (const TextLine& line : layout.Lines()) {
      // Works on a copy because the layout is const and its glyphs are relative to the line start.
      // Adding line.x and setting y to the line top plus the ascent puts them on the baseline.
      std::vector<cairo_glyph_t> glyphs = line.glyphs;
      for (cairo_glyph_t& g : glyphs) g.x += line.x, g.y = line.top + layout.Ascent();
      cairo_show_glyphs(cr, glyphs.data(), int(glyphs.size()));
    }
    // Only adds rectangles to the current path, so the fill that follows is what makes underlines
    // and strikeouts appear.
    layout.AddDecorations(cr);
    cairo_fill(cr);
  });
  cairo_pattern_destroy(pattern);
  return status;
}

Status GdipAddPathString(GpPath* path, const WCHAR* text, INT length, const GpFontFamily* family, INT style,
                         REAL emSize, const GpRectF* layoutRect, const GpStringFormat* format) {
  if (!path || !text || !family || !layoutRect || !(emSize > 0)) return InvalidParameter;
  TextLayout layout(text, length, family->name, style, emSize, *layoutRect, format ? *format : GpStringFormat{});
  // The surface is never painted; it is there because cairo needs a target for a context, and the
  // context collects the outlines. With its identity transform the points come out in the units of
  // emSize and layoutRect.
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  layout.SelectFont(cr);
  for (const TextLine& line : layout.Lines()) {
    std::vector<cairo_glyph_t> glyphs = line.glyphs;
    for (cairo_glyph_t& g : glyphs) g.x += line.x, g.y = line.top + layout.Ascent();
    // Appends the outlines to the current path instead of painting them, so all lines and the
    // decorations end up in one path to copy.
    cairo_glyph_path(cr, glyphs.data(), int(glyphs.size()));
  }
  layout.AddDecorations(cr);
  cairo_path_t* outline = cairo_copy_path(cr);
  PathString string;
  // Remembers where this string's points begin and how to mirror them. No graphics is given here,
  // so it is not known whether an axis is turned over; both mirrors are kept, each mapping the
  // layout rectangle onto itself as in UprightInLayout.
  string.first = path->points.size();
  const GpRectF& r = *layoutRect;
  cairo_matrix_init(&string.turnX, -1, 0, 0, 1, 2.0 * r.X + r.Width, 0);
  cairo_matrix_init(&string.turnY, 1, 0, 0, -1, 0, 2.0 * r.Y + r.Height);
  // Keeps the text from being joined to a figure left open in the path.
  path->newFigure = true;
  // A cairo path is a run of elements, each a header followed by its points. The header's length
  // counts itself too, so adding it lands on the next header, and the points start at index 1.
  for (int i = 0; i < outline->num_data; i += outline->data[i].header.length) {
    const cairo_path_data_t* d = &outline->data[i];
    auto at = [&](int k) { return GpPointF{REAL(d[k].point.x), REAL(d[k].point.y)}; };
    switch (d->header.type) {
      case CAIRO_PATH_MOVE_TO:
        path->points.push_back(at(1));
        path->types.push_back(PathPointTypeStart);
        path->newFigure = false;
        break;
      case CAIRO_PATH_LINE_TO:
        path->points.push_back(at(1));
        path->types.push_back(PathPointTypeLine);
        break;
      case CAIRO_PATH_CURVE_TO:
        // Two control points and the end point; the start is the last point already in the path.
        for (int k = 1; k <= 3; ++k) path->points.push_back(at(k)), path->types.push_back(PathPointTypeBezier);
        break;
      case CAIRO_PATH_CLOSE_PATH:
        // A close element carries no points; it marks the figure just added as closed.
        ClosePathFigure(*path);
        break;
    }
  }
  cairo_path_destroy(outline);
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  string.count = path->points.size() - string.first;
  // Text without outlines, such as an empty string or spaces alone, adds no points and leaves no
  // record.
  if (string.count) path->strings.push_back(string);
  return Ok;
}

Status GdipAddPathStringI(GpPath* path, const WCHAR* text, INT length, const GpFontFamily* family, INT style,
                          REAL emSize, const GpRect* layoutRect, const GpStringFormat* format) {
  // Checked here because the rectangle is read before the call; the other arguments are checked by
  // GdipAddPathString.
  if (!layoutRect) return InvalidParameter;
  GpRectF r{REAL(layoutRect->X), REAL(layoutRect->Y), REAL(layoutRect->Width), REAL(layoutRect->Height)};
  return GdipAddPathString(path, text, length, family, style, emSize, &r, format);
}
