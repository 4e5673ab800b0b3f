#include "platform/ui/themes/theme_parts.h"

#include <algorithm>
#include <array>

#include "platform/graphics/gdi_objects.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/rtl/string_utils.h"
#include "platform/ui/themes/visual_styles.h"

namespace {

enum class Kind { Face, Radio, Check };
enum class Glyph { None, ArrowDown, ArrowUp, ArrowDownSmall };

// The four looks every part has: normal, hot, pressed, disabled.
constexpr std::array<TThemePartColors, 4> kFaceColors = {{
    {RGB(112, 112, 112), RGB(242, 242, 242), RGB(221, 221, 221), RGB(0, 0, 0)},
    {RGB(60, 127, 177), RGB(234, 246, 253), RGB(190, 230, 253), RGB(0, 0, 0)},
    {RGB(44, 98, 139), RGB(229, 244, 252), RGB(152, 209, 239), RGB(0, 0, 0)},
    {RGB(173, 178, 181), RGB(244, 244, 244), RGB(244, 244, 244), RGB(160, 160, 160)},
}};
constexpr std::array<TThemePartColors, 4> kBoxColors = {{
    {RGB(142, 143, 143), RGB(255, 255, 255), RGB(255, 255, 255), RGB(33, 33, 33)},
    {RGB(60, 127, 177), RGB(222, 249, 250), RGB(222, 249, 250), RGB(33, 33, 33)},
    {RGB(44, 98, 139), RGB(194, 228, 246), RGB(194, 228, 246), RGB(33, 33, 33)},
    {RGB(188, 188, 188), RGB(230, 230, 230), RGB(230, 230, 230), RGB(141, 141, 141)},
}};

struct PartInfo {
  Kind kind;
  int32_t states;
  Glyph glyph;
};

std::optional<PartInfo> Part(const String& themeClass, int32_t part) {
  if (themeClass == u"button") {
    if (part == BP_PUSHBUTTON) return PartInfo{Kind::Face, PBS_DEFAULTED, Glyph::None};
    if (part == BP_RADIOBUTTON) return PartInfo{Kind::Radio, RBS_CHECKEDDISABLED, Glyph::None};
    if (part == BP_CHECKBOX) return PartInfo{Kind::Check, CBS_MIXEDDISABLED, Glyph::None};
  } else if (themeClass == u"combobox") {
    if (part == CP_DROPDOWNBUTTON) return PartInfo{Kind::Face, CBXS_DISABLED, Glyph::ArrowDown};
  } else if (themeClass == u"spin") {
    if (part == SPNP_UP) return PartInfo{Kind::Face, UPS_DISABLED, Glyph::ArrowUp};
    if (part == SPNP_DOWN) return PartInfo{Kind::Face, DNS_DISABLED, Glyph::ArrowDownSmall};
  }
  return std::nullopt;
}

// Which of the four looks a state takes, and for boxes which mark:
// 0 none, 1 checked, 2 mixed.
int32_t LookOf(const PartInfo& info, int32_t state) {
  if (info.kind == Kind::Face) return state == PBS_DEFAULTED ? 0 : state - 1;
  return (state - 1) % 4;
}
int32_t MarkOf(const PartInfo& info, int32_t state) { return info.kind == Kind::Face ? 0 : (state - 1) / 4; }

COLORREF Mix(COLORREF a, COLORREF b, int32_t step, int32_t steps) {
  auto channel = [&](int shift) {
    int32_t from = (a >> shift) & 0xFF, to = (b >> shift) & 0xFF;
    return COLORREF(from + (to - from) * step / std::max(steps, 1)) << shift;
  };
  return channel(0) | channel(8) | channel(16);
}

void Fill(HDC dc, const TRect& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

// Shapes drawn with a pen and brush of one colour each.
class ShapeColors {
 public:
  ShapeColors(HDC dc, COLORREF pen, COLORREF brush)
      : FDC(dc), FPen(CreatePen(PS_SOLID, 1, pen)), FBrush(CreateSolidBrush(brush)) {
    FOldPen = SelectObject(dc, FPen);
    FOldBrush = SelectObject(dc, FBrush);
  }
  ~ShapeColors() {
    SelectObject(FDC, FOldPen);
    SelectObject(FDC, FOldBrush);
    DeleteObject(FPen);
    DeleteObject(FBrush);
  }
  ShapeColors(const ShapeColors&) = delete;
  ShapeColors& operator=(const ShapeColors&) = delete;

 private:
  HDC FDC;
  HPEN FPen;
  HBRUSH FBrush;
  HGDIOBJ FOldPen, FOldBrush;
};

void DrawFace(HDC dc, const TRect& r, const TThemePartColors& colors) {
  const int32_t height = r.Bottom - r.Top;
  for (int32_t y = r.Top + 1; y < r.Bottom - 1; ++y)
    Fill(dc, TRect{r.Left + 1, y, r.Right - 1, y + 1}, Mix(colors.FillTop, colors.FillBottom, y - r.Top - 1, height - 3));
  Fill(dc, TRect{r.Left + 1, r.Top, r.Right - 1, r.Top + 1}, colors.Border);
  Fill(dc, TRect{r.Left + 1, r.Bottom - 1, r.Right - 1, r.Bottom}, colors.Border);
  Fill(dc, TRect{r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1}, colors.Border);
  Fill(dc, TRect{r.Right - 1, r.Top + 1, r.Right, r.Bottom - 1}, colors.Border);
}

// A filled triangle pointing down (or up), width pixels wide at its base.
void DrawArrow(HDC dc, const TRect& r, int32_t width, bool up, COLORREF color) {
  const int32_t rows = (width + 1) / 2;
  const int32_t left = r.Left + (r.Right - r.Left - width) / 2;
  const int32_t top = r.Top + (r.Bottom - r.Top - rows) / 2;
  for (int32_t row = 0; row < rows; ++row) {
    int32_t inset = up ? rows - 1 - row : row;
    Fill(dc, TRect{left + inset, top + row, left + width - inset, top + row + 1}, color);
  }
}

// The 13-pixel box of radio buttons and check boxes, centred.
TRect BoxOf(const TRect& r) {
  const int32_t size = 13;
  const int32_t left = r.Left + (r.Right - r.Left - size) / 2;
  const int32_t top = r.Top + (r.Bottom - r.Top - size) / 2;
  return TRect{left, top, left + size, top + size};
}

void DrawCheckMark(HDC dc, const TRect& box, COLORREF color) {
  // Seven columns: down for three, then up for four, three pixels tall.
  static constexpr int32_t kDrop[7] = {2, 3, 4, 3, 2, 1, 0};
  for (int32_t x = 0; x < 7; ++x) {
    int32_t top = box.Top + 3 + kDrop[x];
    Fill(dc, TRect{box.Left + 3 + x, top, box.Left + 4 + x, top + 3}, color);
  }
}

void DrawBox(HDC dc, const TRect& r, const PartInfo& info, const TThemePartColors& colors, int32_t mark) {
  TRect box = BoxOf(r);
  if (info.kind == Kind::Radio) {
    {
      ShapeColors shape(dc, colors.Border, colors.FillTop);
      Ellipse(dc, box.Left, box.Top, box.Right, box.Bottom);
    }
    if (mark) {
      ShapeColors dot(dc, colors.Glyph, colors.Glyph);
      Ellipse(dc, box.Left + 4, box.Top + 4, box.Right - 4, box.Bottom - 4);
    }
    return;
  }
  Fill(dc, box, colors.Border);
  Fill(dc, TRect{box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1}, colors.FillTop);
  if (mark == 1) DrawCheckMark(dc, box, colors.Glyph);
  if (mark == 2) Fill(dc, TRect{box.Left + 3, box.Top + 3, box.Right - 3, box.Bottom - 3}, colors.Glyph);
}

}  // namespace

String ThemeClassOf(const String& themeClass) {
  for (const char16_t* known : {u"button", u"combobox", u"spin"})
    if (SameText(themeClass, known)) return known;
  return String();
}

bool ThemePartDefined(const String& themeClass, int32_t part, int32_t state) {
  std::optional<PartInfo> info = Part(themeClass, part);
  return info && state >= 0 && state <= info->states;
}

std::optional<TThemePartColors> ThemePartColors(const String& themeClass, int32_t part, int32_t state) {
  std::optional<PartInfo> info = Part(themeClass, part);
  if (!info || state < 1 || state > info->states) return std::nullopt;
  return (info->kind == Kind::Face ? kFaceColors : kBoxColors)[LookOf(*info, state)];
}

bool DrawThemePart(HDC dc, const String& themeClass, int32_t part, int32_t state, const TRect& rect) {
  std::optional<PartInfo> info = Part(themeClass, part);
  if (!info || state < 1 || state > info->states) return false;
  if (IsRectEmpty(rect)) return true;
  const TThemePartColors colors = *ThemePartColors(themeClass, part, state);
  if (info->kind != Kind::Face) {
    DrawBox(dc, rect, *info, colors, MarkOf(*info, state));
    return true;
  }
  DrawFace(dc, rect, colors);
  switch (info->glyph) {
    case Glyph::ArrowDown: DrawArrow(dc, rect, 7, false, colors.Glyph); break;
    case Glyph::ArrowUp: DrawArrow(dc, rect, 5, true, colors.Glyph); break;
    case Glyph::ArrowDownSmall: DrawArrow(dc, rect, 5, false, colors.Glyph); break;
    case Glyph::None: break;
  }
  return true;
}
