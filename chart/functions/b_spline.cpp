// The spline's points, vertices, interpolation and evaluation.
#include "chart/functions/b_spline.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

namespace {
// Vertices closer than this in both coordinates count as one knuckle point.
constexpr double kKnuckleTolerance = 0.00001;

bool SamePlace(const TVertex& A, const TVertex& B) {
  return std::fabs(A.X - B.X) < kKnuckleTolerance && std::fabs(A.Y - B.Y) < kKnuckleTolerance;
}

// The uniform cubic B-spline basis at distance D from a vertex.
double BasisWeight(double D) {
  if (D < 1) return 2.0 / 3.0 - D * D + D * D * D / 2;
  if (D < 2) return (2 - D) * (2 - D) * (2 - D) / 6;
  return 0;
}
}  // namespace

void TBSpline::Clear() {
  FVertices.clear();
  FNoVertices = 0;
  FPoints.clear();
  FKnuckles.clear();
  FBuild = false;
  FInterpolated = false;
  FFragments = 100;
}

void TBSpline::AddPoint(double X, double Y) {
  FPoints.push_back({X, Y});
  FKnuckles.push_back(false);
  SetBuild(false);
}

void TBSpline::SetBuild(bool Value) {
  if (Value == FBuild) return;
  if (Value) {
    Rebuild();
  } else {
    FVertices.clear();
    FNoVertices = 0;
    FBuild = false;
  }
}

void TBSpline::SetFragments(int32_t Value) { FFragments = std::clamp(Value, 1, kMaxFragments); }

void TBSpline::SetInterpolated(bool Value) {
  if (Value == FInterpolated) return;
  FInterpolated = Value;
  SetBuild(false);
}

int32_t TBSpline::NumberOfVertices() {
  if (!FBuild) Rebuild();
  return FNoVertices;
}

size_t TBSpline::CheckedIndex(int32_t Index) const {
  if (Index < 1 || Index > Count()) throw EListError(Messages::SListIndexError, {Index});
  return static_cast<size_t>(Index - 1);
}

TVertex TBSpline::Point(int32_t Index) const { return FPoints[CheckedIndex(Index)]; }

void TBSpline::SetPoint(int32_t Index, TVertex Value) {
  FPoints[CheckedIndex(Index)] = Value;
  SetBuild(false);
}

bool TBSpline::Knuckle(int32_t Index) const {
  const size_t index = CheckedIndex(Index);
  if (Index == 1 || Index == Count()) return false;
  return FKnuckles[index];
}

void TBSpline::SetKnuckle(int32_t Index, bool Value) {
  FKnuckles[CheckedIndex(Index)] = Value;
  SetBuild(false);
}

void TBSpline::Rebuild() {
  FVertices.clear();
  FNoVertices = 0;
  if (Count() >= 2) {
    int32_t n = 0;
    for (int32_t i = 1; i <= Count(); ++i) n += Knuckle(i) ? 3 : 1;
    FNoVertices = n;
    FVertices.reserve(static_cast<size_t>(n) + 2);
    FVertices.push_back({});
    for (int32_t i = 1; i <= Count(); ++i)
      FVertices.insert(FVertices.end(), Knuckle(i) ? 3 : 1, FPoints[static_cast<size_t>(i - 1)]);
    FVertices.push_back({});
    if (FInterpolated && n >= 3) SolveInterpolation();
  }
  FBuild = true;
  if (FNoVertices >= 2) {
    const auto n = static_cast<size_t>(FNoVertices);
    FVertices[0] = {2 * FVertices[1].X - FVertices[2].X, 2 * FVertices[1].Y - FVertices[2].Y};
    FVertices[n + 1] = {2 * FVertices[n].X - FVertices[n - 1].X, 2 * FVertices[n].Y - FVertices[n - 1].Y};
  }
}

void TBSpline::SolveInterpolation() {
  // The system is tridiagonal: the curve at vertex i is (V[i-1] + 4 V[i] +
  // V[i+1]) / 6, except at the ends and around knuckles, whose rows keep the
  // vertex as it is. Only the three diagonals are held (memory linear in n).
  const auto n = static_cast<size_t>(FNoVertices);
  std::vector<double> below(n + 1, 1.0 / 6), diagonal(n + 1, 2.0 / 3), above(n + 1, 1.0 / 6);
  const auto identityRow = [&](size_t Row) {
    below[Row] = 0;
    diagonal[Row] = 1;
    above[Row] = 0;
  };
  identityRow(1);
  identityRow(n);
  for (size_t j = 3; j + 1 < n;) {
    if (SamePlace(FVertices[j], FVertices[j - 1]) && SamePlace(FVertices[j], FVertices[j + 1])) {
      identityRow(j - 1);
      identityRow(j);
      identityRow(j + 1);
      j += 2;
    } else {
      ++j;
    }
  }
  // Elimination without pivoting (the matrix is diagonally dominant), then
  // back substitution, for X and Y together.
  for (size_t i = 1; i < n; ++i) {
    const double factor = below[i + 1] / diagonal[i];
    diagonal[i + 1] -= factor * above[i];
    FVertices[i + 1].X -= factor * FVertices[i].X;
    FVertices[i + 1].Y -= factor * FVertices[i].Y;
  }
  FVertices[n].X /= diagonal[n];
  FVertices[n].Y /= diagonal[n];
  for (size_t i = n - 1; i >= 1; --i) {
    FVertices[i].X = (FVertices[i].X - above[i] * FVertices[i + 1].X) / diagonal[i];
    FVertices[i].Y = (FVertices[i].Y - above[i] * FVertices[i + 1].Y) / diagonal[i];
  }
}

TVertex TBSpline::Value(double Parameter) {
  if (Count() == 0) return {};
  if (Count() == 1) return FPoints.front();
  if (!FBuild) Rebuild();
  // NaN and values outside [0, 1] are taken as the nearest end.
  const double p = std::isnan(Parameter) ? 0 : std::clamp(Parameter, 0.0, 1.0);
  const int32_t n = FNoVertices;
  const double t = (n - 1) * p + 1;
  const int32_t c = std::max(0, static_cast<int32_t>(std::trunc(t - 1)));
  TVertex result;
  // The phantom vertex n + 1 is the last one there is.
  for (int32_t i = std::min(c, n + 1); i <= std::min(c + 3, n + 1); ++i) {
    const double w = BasisWeight(std::fabs(i - t));
    result.X += w * FVertices[static_cast<size_t>(i)].X;
    result.Y += w * FVertices[static_cast<size_t>(i)].Y;
  }
  return result;
}
