#pragma once
// Regions: an infinite, empty or path-shaped area combined step by step with
// further areas. Regions are turned into pixel masks (no antialiasing) where
// they clip: a pixel belongs to the region when its centre does.
#include <cairo.h>

#include <memory>
#include <vector>

#include "platform/graphics/gdiplus/path.h"

struct GpRegion;

struct RegionStep {
  enum Kind { Infinite, Empty, Shape, Nested } kind = Infinite;
  CombineMode mode = CombineModeReplace;
  GpPath path;                              // Shape
  std::shared_ptr<const GpRegion> nested;  // Nested
};

struct GpRegion {
  std::vector<RegionStep> steps{RegionStep{}};
};

Status GdipCreateRegion(GpRegion** region);
Status GdipCreateRegionRect(const GpRectF* rect, GpRegion** region);
Status GdipCreateRegionRectI(const GpRect* rect, GpRegion** region);
Status GdipCreateRegionPath(GpPath* path, GpRegion** region);
Status GdipCloneRegion(GpRegion* region, GpRegion** clone);
Status GdipDeleteRegion(GpRegion* region);
Status GdipSetInfinite(GpRegion* region);
Status GdipSetEmpty(GpRegion* region);
Status GdipCombineRegionRect(GpRegion* region, const GpRectF* rect, CombineMode mode);
Status GdipCombineRegionRectI(GpRegion* region, const GpRect* rect, CombineMode mode);
Status GdipCombineRegionPath(GpRegion* region, GpPath* path, CombineMode mode);
Status GdipCombineRegionRegion(GpRegion* region, GpRegion* other, CombineMode mode);
Status GdipTranslateRegion(GpRegion* region, REAL dx, REAL dy);
Status GdipTransformRegion(GpRegion* region, GpMatrix* matrix);
// The graphics (may be null) is not needed: regions are in device pixels once set as a clip.
Status GdipIsVisibleRegionPoint(GpRegion* region, REAL x, REAL y, GpGraphics* graphics, BOOL* result);
Status GdipIsEmptyRegion(GpRegion* region, GpGraphics* graphics, BOOL* result);
Status GdipIsInfiniteRegion(GpRegion* region, GpGraphics* graphics, BOOL* result);
Status GdipGetRegionBounds(GpRegion* region, GpGraphics* graphics, GpRectF* bounds);

// Combines other into region.
void CombineRegion(GpRegion& region, const GpRegion& other, CombineMode mode);
// The region with every path mapped through the matrix.
GpRegion TransformedRegion(const GpRegion& region, const cairo_matrix_t& matrix);
// An A8 mask of width x height pixels; pixel (x, y) has its centre at region
// point (x, y) after the matrix.
cairo_surface_t* RegionMask(const GpRegion& region, int32_t width, int32_t height, const cairo_matrix_t& matrix);
bool ValidCombineMode(CombineMode mode);
