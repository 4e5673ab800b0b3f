/*
 * Makes fonts from LOGFONTW requests and measures text with them. Creating a font only stores the
 * request; DCFont() later combines it with a DC's scale into a SizedFont, which opens the face,
 * works out the em size and metrics in device pixels, and is cached for the next call. The query
 * functions start from DCFont(), and GetTextMetrics() and the extent functions divide the pixel
 * results by the DC's scale to answer in logical units.
 */
#include "platform/graphics/fonts.h"

#include <ft2build.h>
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "platform/graphics/text_shaping.h"

namespace {

constexpr double kMaxEm = 16384;  // pixels; keeps rendering buffers bounded

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int32_t RoundInt(double v) { return int32_t(std::lround(v)); }

void RegisterStockFonts() {
  // The static's initializer runs once, however often the function is called.
  static bool done = [] {
    auto stock = [](int32_t index, int32_t height, int32_t weight, const char16_t* face) {
      LOGFONTW log;
      log.lfHeight = height, log.lfWeight = weight;
      SetFaceName(log, face);
      SetStockFont(index, CreateFontIndirect(log));
    };
    // Positive heights ask for the whole cell and negative ones for the em, so 16 and -11 are
    // measured differently; see the SizedFont constructor.
    stock(SYSTEM_FONT, 16, FW_BOLD, u"System");
    stock(DEVICE_DEFAULT_FONT, 16, FW_BOLD, u"System");
    stock(DEFAULT_GUI_FONT, -11, FW_NORMAL, u"MS Shell Dlg");
    stock(ANSI_VAR_FONT, -11, FW_NORMAL, u"MS Sans Serif");
    stock(ANSI_FIXED_FONT, 13, FW_NORMAL, u"Courier New");
    stock(OEM_FIXED_FONT, 16, FW_NORMAL, u"Courier New");
    stock(SYSTEM_FIXED_FONT, 16, FW_NORMAL, u"Courier New");
    return true;
  }();
  (void)done;
}

// Registers the stock fonts at program start. DCFont() calls the function as well, since static
// initialization in another source file may run before this one.
[[maybe_unused]] const bool kStockFontsRegistered = (RegisterStockFonts(), true);

// Figures in font units. os2 points into the open face, and is null when its table is missing or
// unusable.
struct FaceFigures {
  double upem, winAscent, winDescent, lineGapExtra, avgWidth, maxWidth;
  const TT_OS2* os2;
};

FaceFigures Figures(FT_Face face) {
  FaceFigures f{};
  // A face without an em size gets 1000, as the value is divided by later.
  f.upem = face->units_per_EM ? face->units_per_EM : 1000;
  f.os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  // FreeType marks a missing OS/2 table with version 0xFFFF. A table whose ascent and descent are
  // both zero is passed over too, since it would make the cell height zero.
  if (f.os2 && f.os2->version != 0xFFFF && f.os2->usWinAscent + f.os2->usWinDescent > 0) {
    f.winAscent = f.os2->usWinAscent;
    f.winDescent = f.os2->usWinDescent;
    f.avgWidth = f.os2->xAvgCharWidth;
  } else {
    f.os2 = nullptr;
    // At least 1, so that the cell height used as a divisor is not zero. avgWidth stays 0 on this
    // path, which tells SizedFont to take the width of "x".
    f.winAscent = std::max<double>(face->ascender, 1);
    f.winDescent = std::max<double>(-face->descender, 0);
  }
  // The part of the hhea line spacing that goes beyond the cell. With ascender 1900, descender
  // -500 and gap 100 the line is 2500, so a cell of 2400 leaves 100.
  if (hhea)
    f.lineGapExtra = std::max(0.0, double(hhea->Ascender - hhea->Descender + hhea->Line_Gap) -
                                       (f.winAscent + f.winDescent));
  f.maxWidth = double(face->bbox.xMax - face->bbox.xMin);
  return f;
}

}  // namespace

void SetFaceName(LOGFONTW& font, const String& name) {
  // The whole array is cleared, not just terminated, because DCFont() uses the raw bytes of the
  // LOGFONTW as a cache key and leftovers would make equal fonts differ.
  std::fill(std::begin(font.lfFaceName), std::end(font.lfFaceName), u'\0');
  std::copy_n(name.begin(), std::min<size_t>(name.size(), 31), font.lfFaceName);
}

String FaceName(const LOGFONTW& font) {
  // The bound is needed because a LOGFONTW filled in by a caller may use all 32 units without a
  // terminator.
  size_t n = 0;
  while (n < 32 && font.lfFaceName[n]) ++n;
  return String(font.lfFaceName, n);
}

HFONT CreateFontIndirect(const LOGFONTW& font) {
  LOGFONTW log = font;
  log.lfFaceName[31] = 0;
  // The caller owns the new object and releases it with DeleteObject.
  return new FontObject(log);
}

HFONT CreateFont(int32_t height, int32_t width, int32_t escapement, int32_t orientation, int32_t weight,
                 uint32_t italic, uint32_t underline, uint32_t strikeOut, uint32_t charSet, uint32_t outPrecision,
                 uint32_t clipPrecision, uint32_t quality, uint32_t pitchAndFamily, const String& faceName) {
  LOGFONTW log;
  log.lfHeight = height, log.lfWidth = width, log.lfEscapement = escapement, log.lfOrientation = orientation;
  log.lfWeight = weight;
  log.lfItalic = italic != 0, log.lfUnderline = underline != 0, log.lfStrikeOut = strikeOut != 0;
  log.lfCharSet = uint8_t(charSet), log.lfOutPrecision = uint8_t(outPrecision);
  log.lfClipPrecision = uint8_t(clipPrecision), log.lfQuality = uint8_t(quality);
  log.lfPitchAndFamily = uint8_t(pitchAndFamily);
  SetFaceName(log, faceName);
  return CreateFontIndirect(log);
}

namespace {

// The face to use: the one named, or, when no such face exists, a monospaced
// one for a request of fixed pitch or the modern family.
String RequestedFace(const LOGFONTW& log) {
  String name = FaceName(log);
  // The low two bits hold the pitch and the high four the family.
  bool fixed = (log.lfPitchAndFamily & 0x03) == FIXED_PITCH || (log.lfPitchAndFamily & 0xF0) == FF_MODERN;
  // Without this step an unknown name would end at the proportional default family, even where the
  // request was for fixed pitch.
  return fixed && !FontFamilyAvailable(name) ? String(u"Courier New") : name;
}

}  // namespace

SizedFont::SizedFont(const LOGFONTW& log, double deviceHeight, int32_t deviceWidth)
    : FLog(log), FFace(ResolveFontFace(RequestedFace(log), log.lfWeight, log.lfItalic != 0)) {
  FT_Face face = FFace->Face();
  FaceFigures f = Figures(face);
  // A negative height is the em itself; a positive one is the cell, which the em is derived from.
  // With 2048 units per em and a cell of 2400 units, a height of 16 gives an em of 16 * 2048 /
  // 2400 = 13.65 pixels. Zero is treated as a cell of 16.
  double cellUnits = f.winAscent + f.winDescent;
  if (deviceHeight < 0)
    FEm = -deviceHeight;
  else if (deviceHeight > 0)
    FEm = deviceHeight * f.upem / cellUnits;
  else
    FEm = 16 * f.upem / cellUnits;
  FEm = std::clamp(FEm, 1.0, kMaxEm);
  FScale = FEm / f.upem;
  // A requested width is the average character width, reached by stretching horizontally: a
  // natural average of 6 pixels and a request for 9 give a factor of 1.5. The sign of the request
  // is ignored.
  double naturalAverage = f.avgWidth * FScale;
  // The widened em stays within kMaxEm too: FreeType refuses larger sizes, and
  // the scaled font would fail.
  if (deviceWidth != 0 && naturalAverage > 0)
    FXScale = std::clamp(std::abs(deviceWidth) / naturalAverage, 0.01, std::min(100.0, kMaxEm / FEm));

  // Other qualities, the default among them, are drawn without smoothing and with full hinting.
  FAntialiased = log.lfQuality == ANTIALIASED_QUALITY || log.lfQuality == CLEARTYPE_QUALITY;
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, FAntialiased ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_hint_style(options, FAntialiased ? CAIRO_HINT_STYLE_SLIGHT : CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
  cairo_matrix_t matrix, identity;
  // The size sits in the font matrix and the other matrix is the identity, so Cairo's extents come
  // out in device pixels. Rotation is left out and available through Angle().
  cairo_matrix_init_scale(&matrix, FEm * FXScale, FEm);
  cairo_matrix_init_identity(&identity);
  FScaled = cairo_scaled_font_create(FFace->CairoFace(), &matrix, &identity, options);
  cairo_font_options_destroy(options);

  TEXTMETRICW& m = FMetrics;
  m.tmAscent = RoundInt(f.winAscent * FScale);
  m.tmDescent = RoundInt(f.winDescent * FScale);
  // Adding the rounded parts keeps height equal to ascent plus descent: 12.4 and 3.4 give 12 + 3 =
  // 15, where rounding their sum would give 16.
  m.tmHeight = m.tmAscent + m.tmDescent;
  m.tmInternalLeading = std::max(0, m.tmHeight - RoundInt(FEm));
  m.tmExternalLeading = RoundInt(f.lineGapExtra * FScale);
  uint32_t x = FFace->GlyphIndex(U'x');
  // Advance() measures with FScaled, so this must come after the scaled font is created.
  m.tmAveCharWidth = naturalAverage > 0 ? RoundInt(naturalAverage * FXScale) : Advance(x);
  m.tmMaxCharWidth = RoundInt(f.maxWidth * FScale * FXScale);
  m.tmWeight = log.lfWeight == 0 ? FW_NORMAL : log.lfWeight;
  m.tmItalic = log.lfItalic ? 1 : 0;
  m.tmUnderlined = log.lfUnderline ? 1 : 0;
  m.tmStruckOut = log.lfStrikeOut ? 1 : 0;
  m.tmCharSet = log.lfCharSet;
  bool fixed = FT_IS_FIXED_WIDTH(face);
  // TMPF_FIXED_PITCH has the reverse meaning of its name in GDI: it is set for variable pitch.
  m.tmPitchAndFamily = uint8_t((fixed ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE |
                               (log.lfPitchAndFamily & 0xF0));
}

SizedFont::~SizedFont() { cairo_scaled_font_destroy(FScaled); }

// The escapement is in tenths of a degree, so 900 gives a quarter turn, pi / 2.
double SizedFont::Angle() const { return FLog.lfEscapement * M_PI / 1800.0; }

int32_t SizedFont::Advance(uint32_t glyph) const {
  // UINT32_MAX stands for no glyph and takes no room.
  if (glyph == UINT32_MAX) return 0;
  // An entry of -1 has not been measured yet; 0 is a real advance. Glyphs from 4096 up are
  // measured at each call, which keeps a high index from stretching the vector.
  if (glyph < 4096 && glyph < FAdvanceCache.size() && FAdvanceCache[glyph] >= 0) return FAdvanceCache[glyph];
  cairo_glyph_t g{glyph, 0, 0};
  cairo_text_extents_t e;
  cairo_scaled_font_glyph_extents(FScaled, &g, 1, &e);
  int32_t advance = RoundInt(e.x_advance);
  if (glyph < 4096) {
    if (FAdvanceCache.size() <= glyph) FAdvanceCache.resize(glyph + 1, -1);
    FAdvanceCache[glyph] = advance;
  }
  return advance;
}

ABC SizedFont::GlyphABC(uint32_t glyph) const {
  cairo_glyph_t g{glyph, 0, 0};
  cairo_text_extents_t e;
  cairo_scaled_font_glyph_extents(FScaled, &g, 1, &e);
  int32_t advance = Advance(glyph);
  ABC abc;
  // A glyph without ink, such as a space, puts its whole advance into C.
  if (e.width <= 0) {
    abc.abcA = 0, abc.abcB = 0, abc.abcC = advance;
    return abc;
  }
  // Rounding outwards keeps the ink inside B. A bearing of 0.6 and a width of 5.1 give A = 0 and B
  // = 6; with an advance of 7, C is 1. C turns negative when the ink reaches past the advance.
  abc.abcA = int32_t(std::floor(e.x_bearing));
  abc.abcB = uint32_t(std::max(1, int32_t(std::ceil(e.x_bearing + e.width)) - abc.abcA));
  abc.abcC = advance - abc.abcA - int32_t(abc.abcB);
  return abc;
}

int32_t SizedFont::UnderlinePosition() const {
  FT_Face face = FFace->Face();
  // FreeType counts upwards from the baseline and this result downwards, hence the sign. The
  // minimum of 1 keeps the line below the baseline.
  int32_t position = RoundInt(-face->underline_position * FScale);
  return std::max(1, position);
}

int32_t SizedFont::UnderlineThickness() const {
  return std::max(1, RoundInt(FFace->Face()->underline_thickness * FScale));
}

int32_t SizedFont::StrikeoutPosition() const {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(FFace->Face(), FT_SFNT_OS2));
  // Without a usable OS/2 value the line sits a quarter em up; for a 16 pixel em that returns -4,
  // negative being above the baseline.
  double units = os2 && os2->yStrikeoutPosition > 0 ? os2->yStrikeoutPosition : FFace->Face()->units_per_EM * 0.25;
  return -RoundInt(units * FScale);
}

int32_t SizedFont::StrikeoutThickness() const {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(FFace->Face(), FT_SFNT_OS2));
  return os2 && os2->yStrikeoutSize > 0 ? std::max(1, RoundInt(os2->yStrikeoutSize * FScale)) : UnderlineThickness();
}

OUTLINETEXTMETRICW SizedFont::OutlineMetrics() const {
  FT_Face face = FFace->Face();
  FaceFigures f = Figures(face);
  OUTLINETEXTMETRICW o;
  o.otmTextMetrics = FMetrics;
  o.otmEMSquare = uint32_t(f.upem);
  auto px = [&](double units) { return RoundInt(units * FScale); };
  if (f.os2) {
    o.otmfsSelection = f.os2->fsSelection, o.otmfsType = f.os2->fsType;
    o.otmAscent = px(f.os2->sTypoAscender), o.otmDescent = px(f.os2->sTypoDescender);
    o.otmLineGap = uint32_t(std::max(0, px(f.os2->sTypoLineGap)));
    // The cap height and x-height fields exist only from version 2 of the table.
    if (f.os2->version >= 2) {
      o.otmsCapEmHeight = uint32_t(std::max(0, px(f.os2->sCapHeight)));
      o.otmsXHeight = uint32_t(std::max(0, px(f.os2->sxHeight)));
    }
  } else {
    o.otmAscent = px(face->ascender), o.otmDescent = px(face->descender);
  }
  o.otmrcFontBox = {px(face->bbox.xMin), px(face->bbox.yMax), px(face->bbox.xMax), px(face->bbox.yMin)};
  o.otmMacAscent = px(face->ascender), o.otmMacDescent = px(face->descender);
  // The descender is negative, so this leaves the line gap: 2400 - 1900 - 450 = 50 units.
  o.otmMacLineGap = uint32_t(std::max(0, px(face->height - face->ascender + face->descender)));
  o.otmItalicAngle = FLog.lfItalic ? -120 : 0;
  o.otmsStrikeoutSize = StrikeoutThickness();
  // The positions are turned back to counting upwards, as the ascent and descent here do.
  o.otmsStrikeoutPosition = -StrikeoutPosition();
  o.otmsUnderscoreSize = UnderlineThickness();
  o.otmsUnderscorePosition = -UnderlinePosition();
  return o;
}

double DCScaleX(const DeviceContext& dc) {
  // Only the size of the scale counts, so a mirrored axis measures like a plain one. The window
  // extent must not be zero.
  return std::abs(double(dc.State.viewportExt.cx) / dc.State.windowExt.cx);
}

double DCScaleY(const DeviceContext& dc) {
  return std::abs(double(dc.State.viewportExt.cy) / dc.State.windowExt.cy);
}

std::shared_ptr<SizedFont> DCFont(const DeviceContext& dc) {
  RegisterStockFonts();
  static std::map<std::string, std::shared_ptr<SizedFont>> cache;
  HFONT font = dc.State.font ? dc.State.font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  // The sign survives the scaling, as it decides between em and cell height.
  double height = std::clamp(font->Log.lfHeight * DCScaleY(dc), -kMaxEm * 4, kMaxEm * 4);
  int32_t width = int32_t(std::clamp(std::lround(font->Log.lfWidth * DCScaleX(dc)), -100000L, 100000L));
  std::string key(reinterpret_cast<const char*>(&font->Log), sizeof(LOGFONTW));
  // The scaled sizes belong to the key because one LOGFONTW can be used in DCs of different
  // scales.
  key.append(reinterpret_cast<const char*>(&height), sizeof height);
  key.append(reinterpret_cast<const char*>(&width), sizeof width);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  // The cache is emptied as a whole when it grows past 512 entries; fonts in use survive through
  // their shared pointers.
  if (cache.size() > 512) cache.clear();
  auto sized = std::make_shared<SizedFont>(font->Log, height, width);
  cache.emplace(key, sized);
  return sized;
}

namespace {

int32_t ToLogicalX(const DeviceContext& dc, double v) { return RoundInt(v / DCScaleX(dc)); }
int32_t ToLogicalY(const DeviceContext& dc, double v) { return RoundInt(v / DCScaleY(dc)); }

}  // namespace

BOOL GetTextMetrics(HDC dc, TEXTMETRICW* metrics) {
  if (!IsDC(dc) || !metrics) return FALSE;
  TEXTMETRICW m = DCFont(*dc)->Metrics();
  if (DCScaleX(*dc) != 1 || DCScaleY(*dc) != 1) {
    // Vertical figures go through the Y scale and the two widths below through the X scale, as the
    // scales can differ.
    for (int32_t* v : {&m.tmHeight, &m.tmAscent, &m.tmDescent, &m.tmInternalLeading, &m.tmExternalLeading})
      *v = ToLogicalY(*dc, *v);
    m.tmAveCharWidth = ToLogicalX(*dc, m.tmAveCharWidth);
    m.tmMaxCharWidth = ToLogicalX(*dc, m.tmMaxCharWidth);
  }
  *metrics = m;
  return TRUE;
}

BOOL GetTextExtentExPoint(HDC dc, const char16_t* text, int32_t count, int32_t maxExtent, int32_t* fit,
                          int32_t* dx, TSize* size) {
  if (!IsDC(dc) || count < 0 || (count > 0 && !text)) return FALSE;
  auto font = DCFont(*dc);
  // Logical order makes UnitAdvances line up with the text's own indexes.
  const TShapedLine line = ShapeLine(*font, text, uint32_t(count), TGlyphOrder::Logical);
  double extra = dc->State.charExtra * DCScaleX(*dc);
  double total = 0;
  int32_t fitting = 0;
  for (int32_t i = 0; i < count; ++i) {
    // A unit that does not start a character adds nothing, so its dx repeats the total before it.
    if (StartsCharacter(text, uint32_t(i))) total += line.UnitAdvances[i] + extra;
    // Rounding the running total keeps errors from adding up: at scale 2, advances of 3 pixels end
    // at 2, 3 and 5, where rounding each one would give 2, 4 and 6.
    int32_t logical = ToLogicalX(*dc, total);
    if (dx) dx[i] = logical;
    // Comparing with i counts only an unbroken run from the start. Ends at 4, 9 and 13 with a
    // limit of 10 give a fit of 2.
    if (logical <= maxExtent && fitting == i) fitting = i + 1;
  }
  if (fit) *fit = fitting;
  if (size) *size = {ToLogicalX(*dc, total), ToLogicalY(*dc, font->Metrics().tmHeight)};
  return TRUE;
}

BOOL GetTextExtentPoint32(HDC dc, const char16_t* text, int32_t count, TSize* size) {
  if (!size) return FALSE;
  return GetTextExtentExPoint(dc, text, count, INT32_MAX, nullptr, nullptr, size);
}

BOOL GetTextExtentPoint32(HDC dc, const String& text, TSize* size) {
  return GetTextExtentPoint32(dc, text.data(), int32_t(text.size()), size);
}

BOOL GetCharWidth32(HDC dc, uint32_t first, uint32_t last, int32_t* widths) {
  // The upper limit is the last Unicode code point, which also keeps the loop counter from
  // wrapping. The array must hold last - first + 1 entries.
  if (!IsDC(dc) || !widths || last < first || last > 0x10FFFF) return FALSE;
  auto font = DCFont(*dc);
  for (uint32_t c = first; c <= last; ++c)
    widths[c - first] = ToLogicalX(*dc, font->Advance(font->Face().GlyphIndex(c)));
  return TRUE;
}

BOOL GetCharABCWidths(HDC dc, uint32_t first, uint32_t last, ABC* widths) {
  if (!IsDC(dc) || !widths || last < first || last > 0x10FFFF) return FALSE;
  auto font = DCFont(*dc);
  for (uint32_t c = first; c <= last; ++c) widths[c - first] = font->GlyphABC(font->Face().GlyphIndex(c));
  return TRUE;
}

uint32_t GetOutlineTextMetrics(HDC dc, uint32_t size, OUTLINETEXTMETRICW* metrics) {
  if (!IsDC(dc)) return 0;
  // A call without a buffer asks for the size needed.
  if (size == 0 || !metrics) return sizeof(OUTLINETEXTMETRICW);
  if (size < sizeof(OUTLINETEXTMETRICW)) return 0;
  *metrics = DCFont(*dc)->OutlineMetrics();
  return sizeof(OUTLINETEXTMETRICW);
}

int32_t GetTextFace(HDC dc, int32_t count, char16_t* name) {
  if (!IsDC(dc)) return 0;
  String face = FaceName(DCFont(*dc)->Log());
  // Without a buffer the answer includes the terminator, whereas the copy below returns the length
  // without it: "Tahoma" into 5 units gives "Taho" and 4.
  if (!name || count <= 0) return int32_t(face.size()) + 1;
  int32_t n = std::min(int32_t(face.size()), count - 1);
  std::copy_n(face.begin(), n, name);
  name[n] = 0;
  return n;
}
