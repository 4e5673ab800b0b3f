/*
 * Turns a string into placed lines of glyphs. The constructor does all the work in one pass: it
 * reduces the text to units with glyphs and advances, breaks them into spans, picks the spans that
 * show in the layout height, then trims, aligns and stores each as a TextLine while gathering the
 * bounds. Each unit keeps its index in the caller's text, so the fitted count can be given in the
 * caller's terms. The drawing methods afterwards only read the stored lines.
 */
#include "platform/graphics/gdiplus/text_layout.h"

#include <ft2build.h>
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

#include "platform/graphics/gdiplus/pen.h"

namespace {

constexpr char16_t kEllipsis = u'\u2026';

// One unit of the text as shown: its glyph and advance and where it came from.
struct Unit {
  char16_t ch;
  uint32_t glyph = 0;
  bool hasGlyph = true;  // the second half of a surrogate pair has none
  double advance = 0;
  bool hotkey = false;
  INT source = 0;  // index in the caller's text
};

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t'; }

// A range of units making up one line. Spaces that end a wrapped line stay in its span; a line
// break belongs to none.
struct Span {
  size_t begin, end;  // units [begin, end)
  bool lastOfParagraph = false;
};

}  // namespace

double FontEmPixels(const GpFont& font) {
  double perUnit = UnitToPixels(font.unit);
  // A unit without a fixed pixel size, reported as 0, counts as one pixel each.
  return font.size * (perUnit == 0 ? 1 : perUnit);
}

TextLayout::TextLayout(const WCHAR* text, INT length, const String& family, INT style, double emPixels,
                       const GpRectF& layout, const GpStringFormat& format)
    : FFace(ResolveFontFace(family, (style & FontStyleBold) ? 700 : 400, (style & FontStyleItalic) != 0)),
      FEm(emPixels),
      FStyle(style),
      FLayout(layout) {
  // The font is scaled to the em alone, without any device transform, and hinting is off. Advances
  // therefore stay fractional and the line breaks do not change with zoom.
  cairo_matrix_t fontMatrix, ctm;
  cairo_matrix_init_scale(&fontMatrix, FEm, FEm);
  cairo_matrix_init_identity(&ctm);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  FScaled = cairo_scaled_font_create(FFace->CairoFace(), &fontMatrix, &ctm, options);
  cairo_font_options_destroy(options);
  FT_Face ft = FFace->Face();
  double perUnit = FEm / std::max<int>(ft->units_per_EM, 1);
  FAscent = ft->ascender * perUnit;
  FLineHeight = ft->height * perUnit;

  // The text as shown: hotkey prefixes taken out, line breaks kept.
  std::vector<Unit> units;
  if (length < 0) {
    length = 0;
    while (text[length]) ++length;
  }
  bool prefix = format.hotkeyPrefix != HotkeyPrefixNone;
  bool underlineNext = false;
  for (INT i = 0; i < length; ++i) {
    char16_t c = text[i];
    // "&File" drops the sign and marks F. "&&" gives one plain "&" that is never underlined. A
    // sign at the very end of the text has nothing to mark and is kept.
    if (prefix && c == u'&' && !underlineNext && i + 1 < length) {
      underlineNext = true;
      if (text[i + 1] != u'&') continue;
      ++i, c = text[i];
    }
    // Dropped so that a carriage return and line feed make one break, not two.
    if (c == u'\r') continue;
    Unit u{c};
    u.source = i;
    u.hotkey = underlineNext && format.hotkeyPrefix == HotkeyPrefixShow && c != u'&';
    underlineNext = false;
    units.push_back(u);
  }
  for (size_t i = 0; i < units.size(); ++i) {
    Unit& u = units[i];
    if (u.ch == u'\n') continue;
    char32_t code = u.ch;
    // A surrogate pair is one character in two units. D83D DE00 gives 0x10000 + (0x3D << 10) +
    // 0x200 = 0x1F600. The first unit takes the glyph and the advance; the second stays in the
    // list with advance 0, so indices still match the text.
    if (u.ch >= 0xD800 && u.ch < 0xDC00 && i + 1 < units.size() && units[i + 1].ch >= 0xDC00 &&
        units[i + 1].ch < 0xE000) {
      code = 0x10000 + ((char32_t(u.ch) - 0xD800) << 10) + (units[i + 1].ch - 0xDC00);
      units[i + 1].hasGlyph = false;
    }
    if (!u.hasGlyph) continue;
    u.glyph = FFace->GlyphIndex(u.ch == u'\t' ? U' ' : code);
    u.advance = Advance(u.glyph);
  }

  bool typographic = format.typographic;
  double pad = typographic ? 0 : FEm / 6;
  bool wrap = layout.Width > 0 && !(format.flags & StringFormatFlagsNoWrap);
  // The room for glyphs between the paddings. An em of 12 pads by 2 on each side, so a width of
  // 100 leaves 96.
  double available = layout.Width - 2 * pad;
  bool trailing = (format.flags & StringFormatFlagsMeasureTrailingSpaces) != 0;
  auto width = [&](size_t begin, size_t end, bool withTrailing) {
    if (!withTrailing)
      while (end > begin && IsSpace(units[end - 1].ch)) --end;
    double w = 0;
    for (size_t i = begin; i < end; ++i) w += units[i].advance;
    return w;
  };

  // Break paragraphs into lines: at spaces, or inside a word too long for a line.
  std::vector<Span> spans;
  size_t paragraph = 0;
  // Runs one step past the end so that the last paragraph is closed like those ended by a line
  // break.
  for (size_t i = 0; i <= units.size(); ++i) {
    if (i < units.size() && units[i].ch != u'\n') continue;
    size_t lineStart = paragraph;
    size_t k = paragraph;
    while (wrap && k < i) {
      size_t wordEnd = k;
      while (wordEnd < i && !IsSpace(units[wordEnd].ch)) ++wordEnd;
      size_t next = wordEnd;
      while (next < i && IsSpace(units[next].ch)) ++next;
      // The word fits, or only spaces stand here. Spaces after the word are taken along without
      // being measured, so they may hang over the edge but never cause a break.
      if (width(lineStart, wordEnd, false) <= available || wordEnd == k) {
        k = next;
        continue;
      }
      // With 10 per character and 50 available, "ab cdefgh" first ends the line after "ab ". The
      // word is then tried again on a line of its own, is still too long, and is cut into "cdefg"
      // and "h".
      if (k > lineStart) {  // the word goes to the next line
        spans.push_back({lineStart, k});
        lineStart = k;
        continue;
      }
      // A word longer than the line: as many characters as fit, at least one.
      size_t cut = k + 1;
      while (cut < wordEnd && width(lineStart, cut + 1, true) <= available) ++cut;
      spans.push_back({lineStart, cut});
      lineStart = k = cut;
    }
    spans.push_back({lineStart, i, true});
    paragraph = i + 1;
  }
  // The loop leaves one empty span for an empty text; removing it gives no lines and an empty
  // bounding box.
  if (units.empty()) spans.clear();

  // Vertical placement and the lines that show.
  double block = spans.size() * FLineHeight;
  double top = layout.Y;
  double room = layout.Height;
  // Three lines of 20 in a height of 100 start 20 below the top when centred. Without a height,
  // layout.Y is itself the centre or the bottom edge of the block.
  if (format.lineAlignment == StringAlignmentCenter)
    top += room > 0 ? (room - block) / 2 : -block / 2;
  else if (format.lineAlignment == StringAlignmentFar)
    top += room > 0 ? room - block : -block;
  bool lineLimit = (format.flags & StringFormatFlagsLineLimit) != 0;
  std::vector<size_t> shown;
  for (size_t n = 0; n < spans.size(); ++n) {
    double lineTop = top + n * FLineHeight, lineBottom = lineTop + FLineHeight;
    if (room > 0) {
      // With the line limit only lines wholly inside show, with a small tolerance for rounding;
      // otherwise a line that overlaps the rectangle at all is kept.
      if (lineLimit ? (lineTop < layout.Y - 1e-3 || lineBottom > layout.Y + room + 1e-3)
                    : (lineBottom <= layout.Y || lineTop >= layout.Y + room))
        continue;
    }
    shown.push_back(n);
  }

  bool ellipsis = format.trimming >= StringTrimmingEllipsisCharacter;
  double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
  for (size_t s = 0; s < shown.size(); ++s) {
    const Span& span = spans[shown[s]];
    std::vector<Unit> line(units.begin() + ptrdiff_t(span.begin), units.begin() + ptrdiff_t(span.end));
    // True for the last line that shows when further lines were left out, so it gets an ellipsis
    // even if it fits.
    bool more = s + 1 == shown.size() && shown[s] + 1 < spans.size();
    auto measure = [&](const std::vector<Unit>& l) {
      double w = 0;
      size_t end = l.size();
      if (!trailing)
        while (end > 0 && IsSpace(l[end - 1].ch)) --end;
      for (size_t i = 0; i < end; ++i) w += l[i].advance;
      return w;
    };
    if (ellipsis && layout.Width > 0 && (more || measure(line) > available)) {
      Unit dots{kEllipsis};
      dots.glyph = FFace->GlyphIndex(U'\u2026');
      dots.advance = Advance(dots.glyph);
      while (!line.empty() && measure(line) + dots.advance > available) line.pop_back();
      dots.source = line.empty() ? 0 : line.back().source;
      line.push_back(dots);
    }
    TextLine out;
    double x = 0;
    for (const Unit& u : line) {
      if (u.hasGlyph && u.ch != u'\n') out.glyphs.push_back({u.glyph, x, 0});
      if (u.hotkey) out.hotkeys.push_back({x, x + u.advance});
      x += u.advance;
    }
    out.width = measure(line);
    // Without a width, layout.X is the point the line starts at, is centred on or ends at.
    if (layout.Width > 0) {
      if (format.alignment == StringAlignmentCenter)
        out.x = layout.X + pad + (available - out.width) / 2;
      else if (format.alignment == StringAlignmentFar)
        out.x = layout.X + layout.Width - pad - out.width;
      else
        out.x = layout.X + pad;
    } else {
      if (format.alignment == StringAlignmentCenter)
        out.x = layout.X - out.width / 2;
      else if (format.alignment == StringAlignmentFar)
        out.x = layout.X - pad - out.width;
      else
        out.x = layout.X + pad;
    }
    out.top = top + shown[s] * FLineHeight;
    x0 = std::min(x0, out.x - pad), x1 = std::max(x1, out.x + out.width + pad);
    y0 = std::min(y0, out.top), y1 = std::max(y1, out.top + FLineHeight);
    FLines.push_back(std::move(out));
    // The count is where the next line starts in the caller's text, including removed signs: for
    // "&ab cd" with "cd" not shown it is 4. The last line that shows decides.
    size_t next = shown[s] + 1 < spans.size() ? spans[shown[s] + 1].begin : units.size();
    FFitted = next < units.size() ? units[next].source : length;
  }
  if (FLines.empty()) {
    FBounds = {layout.X, layout.Y, 0, 0};
  } else {
    // Bounds are cut to the layout height, while the width may exceed it.
    if (layout.Height > 0) y0 = std::max(y0, double(layout.Y)), y1 = std::min(y1, double(layout.Y + layout.Height));
    FBounds = {REAL(x0), REAL(y0), REAL(x1 - x0), REAL(y1 - y0)};
  }
  FClipped = !(format.flags & StringFormatFlagsNoClip) && layout.Width > 0 && layout.Height > 0;
}

TextLayout::~TextLayout() { cairo_scaled_font_destroy(FScaled); }

double TextLayout::Advance(uint32_t glyph) {
  // Advances are cached by glyph index, with -1 marking an entry not yet measured. Indices from
  // 65536 up are measured each time, which limits the size of the cache.
  if (glyph < FAdvanceCache.size() && FAdvanceCache[glyph] >= 0) return FAdvanceCache[glyph];
  cairo_glyph_t g{glyph, 0, 0};
  cairo_text_extents_t extents;
  cairo_scaled_font_glyph_extents(FScaled, &g, 1, &extents);
  if (glyph < 65536) {
    if (FAdvanceCache.size() <= glyph) FAdvanceCache.resize(glyph + 1, -1);
    FAdvanceCache[glyph] = extents.x_advance;
  }
  return extents.x_advance;
}

void TextLayout::SelectFont(cairo_t* cr) const { cairo_set_scaled_font(cr, FScaled); }

void TextLayout::AddDecorations(cairo_t* cr) const {
  FT_Face ft = FFace->Face();
  double perUnit = FEm / std::max<int>(ft->units_per_EM, 1);
  // Font positions are measured upwards from the baseline but y grows downwards here, hence the
  // minus sign. A position of -217 in 2048 units at an em of 16 lands about 1.7 below the
  // baseline.
  double underlineAt = -ft->underline_position * perUnit;
  double underlineSize = std::max(ft->underline_thickness * perUnit, 1.0);
  double strikeAt = -FAscent * 0.3, strikeSize = underlineSize;
  // The strikeout comes from the font's OS/2 table when it gives a size; otherwise it lies at 0.3
  // of the ascent, as thick as the underline.
  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2)); os2 && os2->yStrikeoutSize > 0) {
    strikeAt = -os2->yStrikeoutPosition * perUnit;
    strikeSize = std::max(os2->yStrikeoutSize * perUnit, 1.0);
  }
  for (const TextLine& line : FLines) {
    double baseline = line.top + FAscent;
    if (FStyle & FontStyleUnderline) cairo_rectangle(cr, line.x, baseline + underlineAt, line.width, underlineSize);
    if (FStyle & FontStyleStrikeout)
      cairo_rectangle(cr, line.x, baseline + strikeAt - strikeSize / 2, line.width, strikeSize);
    // Hotkey underlines are drawn whatever the font style, each as wide as its own character.
    for (auto [from, to] : line.hotkeys)
      cairo_rectangle(cr, line.x + from, baseline + underlineAt, to - from, underlineSize);
  }
}
