#pragma once
// Value types shared by the chart drawing surfaces.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/graphics/colors.h"
#include "platform/system/geometry.h"

struct TPoint3D {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  bool operator==(const TPoint3D&) const = default;
};

struct TPoint3DFloat {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

using TFourPoints = std::array<TPoint, 4>;
using TTrianglePoints = std::array<TPoint, 3>;
using TTrianglePoints3D = std::array<TPoint3D, 3>;
using TTriangleColors3D = std::array<TColor, 3>;
using TTriangleIndexes = std::array<int32_t, 3>;
using TPointArray = std::vector<TPoint>;
// The outline of a 3D ellipse: 64 points, the last repeating the first.
constexpr int32_t kEllipsePoints = 64;
using TCirclePoints = std::array<TPoint, kEllipsePoints>;

// The ordinal is the device context's background mode (1 transparent, 2 opaque).
enum TCanvasBackMode { cbmNone, cbmTransparent, cbmOpaque };
enum TCanvas3DPlane { cpX, cpY, cpZ };
enum TZadCanvasSurfaceStyle { tcsSolid, tcsWire, tcsDot };
// Scoped: the grid's editor types have an `edNone` of their own, and the
// application includes both.
enum class TEdgeStyle { edFlat, edCurved, edNone };
enum TGradientDirection {
  gdTopBottom, gdBottomTop, gdLeftRight, gdRightLeft, gdFromCenter,
  gdFromTopLeft, gdFromBottomLeft, gdRadial, gdDiagonalUp, gdDiagonalDown
};
// A percentage; 0 is opaque.
using TZadTransparency = int32_t;

// Fills one cell (x, z) of a grid surface; answers whether the cell is drawn.
using TZadCanvasCalcPoints =
    std::function<bool(int32_t x, int32_t z, TPoint3DFloat& P0, TPoint3DFloat& P1, TColor& Color0, TColor& Color1)>;
// Fills triangle number Index of a triangulated surface.
using TZadCanvasTriPoints = std::function<void(int32_t Index, TTrianglePoints3D& Points, TTriangleColors3D& Colors,
                                               TTriangleIndexes& Indexes)>;
