/*
 * Keeps pens and brushes as plain fields and makes their GDI handles on demand. Most setters store
 * a value and call Rebuild, which drops the handle; Handle() creates a new one from the fields at
 * the next use. SetHandle works the other way round, taking over a handle and reading the fields
 * back from it. In both directions Changed() runs before the old handle is deleted, so that a
 * listener can first select it out of its device context.
 */
#include "platform/graphics/graphics_objects.h"

#include "platform/graphics/bitmap.h"
#include "platform/graphics/color_names.h"
#include "platform/graphics/device_context.h"
#include "platform/rtl/streaming/property_table.h"

int32_t PenModeToRop2(TPenMode mode) {
  // Indexed by TPenMode, so the entries must keep the order of that enumeration.
  static constexpr int32_t kRops[] = {R2_BLACK,      R2_WHITE,       R2_NOP,         R2_NOT,
                                      R2_COPYPEN,    R2_NOTCOPYPEN,  R2_MERGEPENNOT, R2_MASKPENNOT,
                                      R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN,    R2_NOTMERGEPEN,
                                      R2_MASKPEN,    R2_NOTMASKPEN,  R2_XORPEN,      R2_NOTXORPEN};
  return kRops[mode];
}

namespace {

// Drops a handle: the listener reselects first, so the old one is free to go.
template <typename Handle>
void Retire(Handle& handle, const std::function<void()>& notify) {
  // The field is cleared before the listener is told, so a call to Handle() from there builds a
  // new object instead of returning the old one.
  Handle old = handle;
  handle = nullptr;
  notify();
  if (old) DeleteObject(old);
}

// The same order as kRops above; a new or moved mode has to change both.
constexpr const char16_t* kPenModeNames[] = {
    u"pmBlack", u"pmWhite", u"pmNop", u"pmNot", u"pmCopy", u"pmNotCopy", u"pmMergePenNot", u"pmMaskPenNot",
    u"pmMergeNotPen", u"pmMaskNotPen", u"pmMerge", u"pmNotMerge", u"pmMask", u"pmNotMask", u"pmXor", u"pmNotXor"};
constexpr const char16_t* kPenStyleNames[] = {u"psSolid", u"psDash",        u"psDot",       u"psDashDot",  u"psDashDotDot",
                                              u"psClear", u"psInsideFrame", u"psUserStyle", u"psAlternate"};
constexpr const char16_t* kBrushStyleNames[] = {u"bsSolid",     u"bsClear",     u"bsHorizontal", u"bsVertical",
                                                u"bsFDiagonal", u"bsBDiagonal", u"bsCross",      u"bsDiagCross"};

}  // namespace

std::span<const char16_t* const> BrushStyleNames() { return kBrushStyleNames; }

const TPropertyTable& TPen::PublishedProperties() const {
  using P = TPropertyOf<TPen>;
  // Built once, at the first call, and shared by all pens; it extends the base class's table.
  static const TPropertyTable table(
      TGraphicsObject::PublishedProperties(),
      {ColorProperty<TPen>(u"Color", &TPen::Color, &TPen::SetColor, {.Default = clBlack}),
       P::Enumeration(u"Mode", &TPen::Mode, &TPen::SetMode, kPenModeNames, {.Default = pmCopy}),
       P::Enumeration(u"Style", &TPen::Style, &TPen::SetStyle, kPenStyleNames, {.Default = psSolid}),
       P::Integer(u"Width", &TPen::Width, &TPen::SetWidth, {.Default = 1})});
  return table;
}

const TPropertyTable& TBrush::PublishedProperties() const {
  using P = TPropertyOf<TBrush>;
  static const TPropertyTable table(
      TGraphicsObject::PublishedProperties(),
      {ColorProperty<TBrush>(u"Color", &TBrush::Color, &TBrush::SetColor, {.Default = clWhite}),
       P::Enumeration(u"Style", &TBrush::Style, &TBrush::SetStyle, kBrushStyleNames, {.Default = bsSolid})});
  return table;
}

TPen::~TPen() {
  if (FHandle) DeleteObject(FHandle);
}

void TPen::Rebuild() {
  Retire(FHandle, [this] { Changed(); });
}

void TPen::Assign(TPersistent* source) {
  auto* pen = dynamic_cast<TPen*>(source);
  if (!pen) return TGraphicsObject::Assign(source);
  // The fields are copied, not the handle: each pen owns and deletes its own.
  FColor = pen->FColor, FWidth = pen->FWidth, FStyle = pen->FStyle, FMode = pen->FMode;
  Rebuild();
}

void TPen::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  Rebuild();
}

void TPen::SetWidth(int32_t value) {
  // Negative widths are ignored without an error.
  if (value < 0 || value == FWidth) return;
  FWidth = value;
  Rebuild();
}

void TPen::SetStyle(TPenStyle value) {
  if (value == FStyle) return;
  FStyle = value;
  Rebuild();
}

void TPen::SetMode(TPenMode value) {
  if (value == FMode) return;
  // The mode is not part of the GDI pen, so the handle stays and listeners are merely told.
  FMode = value;
  Changed();
}

HPEN TPen::Handle() {
  if (!FHandle) {
    // Keeps the three colour bytes and drops the top one.
    COLORREF color = COLORREF(ColorToRGB(FColor)) & 0xFFFFFF;
    if (FStyle == psAlternate) {
      LOGBRUSH brush{BS_SOLID, color, 0};
      // CreatePen does not offer the alternate style. A cosmetic pen must have width 1, so FWidth
      // plays no part here.
      FHandle = ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, brush, 0, nullptr);
    } else {
      // Indexed by TPenStyle. User style falls back to solid; psAlternate comes after the last
      // entry and is handled above.
      static constexpr uint32_t kStyles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT,
                                             PS_NULL,  PS_INSIDEFRAME, PS_SOLID};
      FHandle = CreatePen(kStyles[FStyle], FWidth, color);
    }
  }
  return FHandle;
}

void TPen::SetHandle(HPEN value) {
  LOGPEN pen;
  // A value GDI does not recognise leaves the pen and its present handle as they were.
  if (!GetObject(value, sizeof pen, &pen)) return;
  HPEN old = FHandle;
  FHandle = value;
  FColor = TColor(pen.lopnColor);
  FWidth = pen.lopnWidth.x;
  uint32_t style = pen.lopnStyle & PS_STYLE_MASK;
  // The style numbers of GDI and TPenStyle agree, so 3 is dash-dot in both; a larger value than
  // psUserStyle, other than PS_ALTERNATE, is capped there.
  FStyle = style == PS_NULL ? psClear : style == PS_ALTERNATE ? psAlternate : TPenStyle(std::min<uint32_t>(style, psUserStyle));
  Changed();
  // Setting the handle the pen already has must not delete it.
  if (old && old != value) DeleteObject(old);
}

TBrush::~TBrush() {
  if (FHandle) DeleteObject(FHandle);
}

void TBrush::Rebuild() {
  Retire(FHandle, [this] { Changed(); });
}

void TBrush::Assign(TPersistent* source) {
  auto* brush = dynamic_cast<TBrush*>(source);
  if (!brush) return TGraphicsObject::Assign(source);
  // Both brushes then refer to the same bitmap, while each makes its own handle.
  FColor = brush->FColor, FStyle = brush->FStyle, FBitmap = brush->FBitmap;
  Rebuild();
}

void TBrush::SetColor(TColor value) {
  // A clear brush becomes solid when it gets a colour, also the colour it
  // has: "colour, then fill" fills whatever the brush was left at.
  if (value == FColor && FStyle != bsClear) return;
  FColor = value;
  if (FStyle == bsClear) FStyle = bsSolid;
  Rebuild();
}

void TBrush::SetStyle(TBrushStyle value) {
  if (value == FStyle) return;
  FStyle = value;
  Rebuild();
}

void TBrush::SetBitmap(TBitmap* value) {
  if (value == FBitmap) return;
  FBitmap = value;
  Rebuild();
}

HBRUSH TBrush::Handle() {
  // A bitmap with content takes precedence over style and colour. If no pattern brush results, the
  // code below still makes one from the fields.
  if (!FHandle && FBitmap && !FBitmap->Empty()) FHandle = CreatePatternBrush(FBitmap->Handle());
  if (!FHandle) {
    COLORREF color = COLORREF(ColorToRGB(FColor)) & 0xFFFFFF;
    LOGBRUSH brush{BS_SOLID, color, 0};
    if (FStyle == bsClear || FColor == clNone) brush.lbStyle = BS_NULL;
    // The hatch styles follow bsHorizontal in GDI's own order, so subtracting it gives the hatch
    // number: bsCross is 4 places on, and HS_CROSS is 4.
    if (FStyle >= bsHorizontal) brush.lbStyle = BS_HATCHED, brush.lbHatch = uintptr_t(FStyle - bsHorizontal);
    FHandle = CreateBrushIndirect(brush);
  }
  return FHandle;
}

void TBrush::SetHandle(HBRUSH value) {
  LOGBRUSH brush;
  if (!GetObject(value, sizeof brush, &brush)) return;
  HBRUSH old = FHandle;
  FHandle = value;
  // The new handle replaces the bitmap; if it were kept, the next rebuild would bring the old
  // pattern back.
  FBitmap = nullptr;
  FColor = TColor(brush.lbColor);
  // The reverse of the mapping in Handle(). Kinds other than null and hatched, patterns included,
  // are recorded as solid, though the handle itself keeps painting its pattern until a rebuild.
  FStyle = brush.lbStyle == BS_NULL      ? bsClear
         : brush.lbStyle == BS_HATCHED ? TBrushStyle(bsHorizontal + int(brush.lbHatch))
                                       : bsSolid;
  Changed();
  if (old && old != value) DeleteObject(old);
}
