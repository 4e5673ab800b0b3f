// Push buttons, radio buttons and check boxes ("button"), the drop-down
// button ("combobox") and the four arrow buttons ("spin").
#include <array>

#include "platform/graphics/gdi_objects.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/ui/themes/theme_drawing.h"
#include "platform/ui/themes/theme_part_table.h"
#include "platform/ui/themes/visual_styles.h"

namespace {

// The four looks of faces and boxes: normal, hot, pressed, disabled.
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

// Faces take the look of their state (a defaulted push button looks normal);
// boxes run through the four looks once per mark (none, checked, mixed).
TThemePartColors FaceColors(int32_t state) { return kFaceColors[state == PBS_DEFAULTED ? 0 : state - 1]; }
TThemePartColors BoxColors(int32_t state) { return kBoxColors[(state - 1) % 4]; }
int32_t MarkOf(int32_t state) { return (state - 1) / 4; }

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
    FillSolid(dc, TRect{box.Left + 3 + x, top, box.Left + 4 + x, top + 3}, color);
  }
}

void DrawRadio(HDC dc, const TRect& r, int32_t state, const TThemePartColors& colors) {
  TRect box = BoxOf(r);
  {
    ShapeColors shape(dc, colors.Border, colors.FillTop);
    Ellipse(dc, box.Left, box.Top, box.Right, box.Bottom);
  }
  if (MarkOf(state)) {
    ShapeColors dot(dc, colors.Glyph, colors.Glyph);
    Ellipse(dc, box.Left + 4, box.Top + 4, box.Right - 4, box.Bottom - 4);
  }
}

void DrawCheck(HDC dc, const TRect& r, int32_t state, const TThemePartColors& colors) {
  TRect box = BoxOf(r);
  FillSolid(dc, box, colors.Border);
  FillSolid(dc, TRect{box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1}, colors.FillTop);
  if (MarkOf(state) == 1) DrawCheckMark(dc, box, colors.Glyph);
  if (MarkOf(state) == 2) FillSolid(dc, TRect{box.Left + 3, box.Top + 3, box.Right - 3, box.Bottom - 3}, colors.Glyph);
}

void DrawPlainFace(HDC dc, const TRect& r, int32_t, const TThemePartColors& colors) { DrawFace(dc, r, colors); }

// A face with an arrow of the given width pointing the given way.
template <int32_t Width, TThemeDirection Direction>
void DrawArrowFace(HDC dc, const TRect& r, int32_t, const TThemePartColors& colors) {
  DrawFace(dc, r, colors);
  DrawArrow(dc, r, Width, Direction, colors.Glyph);
}

constexpr TSize kBoxSize{13, 13};

const TThemePart kParts[] = {
    {u"button", BP_PUSHBUTTON, PBS_DEFAULTED, FaceColors, DrawPlainFace, {}},
    {u"button", BP_RADIOBUTTON, RBS_CHECKEDDISABLED, BoxColors, DrawRadio, kBoxSize},
    {u"button", BP_CHECKBOX, CBS_MIXEDDISABLED, BoxColors, DrawCheck, kBoxSize},
    {u"combobox", CP_DROPDOWNBUTTON, CBXS_DISABLED, FaceColors, DrawArrowFace<7, TThemeDirection::Down>, {}},
    {u"spin", SPNP_UP, UPS_DISABLED, FaceColors, DrawArrowFace<5, TThemeDirection::Up>, {}},
    {u"spin", SPNP_DOWN, DNS_DISABLED, FaceColors, DrawArrowFace<5, TThemeDirection::Down>, {}},
    {u"spin", SPNP_UPHORZ, UPHZS_DISABLED, FaceColors, DrawArrowFace<5, TThemeDirection::Right>, {}},
    {u"spin", SPNP_DOWNHORZ, DNHZS_DISABLED, FaceColors, DrawArrowFace<5, TThemeDirection::Left>, {}},
};

}  // namespace

std::span<const TThemePart> ButtonThemeParts() { return kParts; }
