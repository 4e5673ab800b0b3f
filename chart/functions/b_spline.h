#pragma once
// `TBSpline`: a uniform cubic B-spline through a list of 2D points. The curve
// either approaches the inner points (the points are the control vertices) or
// passes through them (the control vertices are solved for). A knuckle point
// is taken three times, which gives the curve a corner there.
#include <cstddef>
#include <cstdint>
#include <vector>

struct TVertex {
  double X = 0;
  double Y = 0;
};

class TBSpline {
 public:
  static constexpr int32_t kMaxFragments = 600;

  TBSpline() { Clear(); }

  // No points, no vertices, not interpolated, 100 fragments.
  void Clear();
  void AddPoint(double X, double Y);
  // Works out the control vertices from the points.
  void Rebuild();
  // The curve point for Parameter in [0, 1] (values outside are taken as the
  // nearest end): the first point at 0, the last one at 1. A single point is
  // its own curve; without points the answer is (0, 0).
  TVertex Value(double Parameter);

  int32_t Count() const { return static_cast<int32_t>(FPoints.size()); }
  bool Build() const { return FBuild; }
  // Switching it off drops the vertices; switching it on rebuilds them.
  void SetBuild(bool Value);
  // How many pieces a user of the curve asks for: 1 .. kMaxFragments.
  int32_t Fragments() const { return FFragments; }
  void SetFragments(int32_t Value);
  bool Interpolated() const { return FInterpolated; }
  // A change makes the vertices out of date.
  void SetInterpolated(bool Value);
  // The number of real control vertices, rebuilt first when out of date.
  int32_t NumberOfVertices();

  // Points are numbered from 1; an index outside 1 .. Count raises the list
  // index error. Writing makes the vertices out of date.
  TVertex Point(int32_t Index) const;
  void SetPoint(int32_t Index, TVertex Value);
  // The first and last points are never knuckles.
  bool Knuckle(int32_t Index) const;
  void SetKnuckle(int32_t Index, bool Value);

 private:
  size_t CheckedIndex(int32_t Index) const;
  // Replaces the vertices 1 .. n by those whose curve passes through them.
  void SolveInterpolation();

  std::vector<TVertex> FPoints;
  std::vector<bool> FKnuckles;
  // Indexes 0 .. n + 1; 0 and n + 1 are the phantom vertices that make the
  // curve end exactly at the first and last vertex.
  std::vector<TVertex> FVertices;
  int32_t FNoVertices = 0;
  bool FBuild = false;
  bool FInterpolated = false;
  int32_t FFragments = 100;
};
