/*
 * Keeps one process-wide list of canvas class records that are compared by address, so registering
 * a class twice leaves one entry. The GDI canvas's record is a function-local static, which gives
 * each call the same address.
 */
#include "chart/canvas/canvas_classes.h"

#include <algorithm>

#include "chart/canvas/zad_canvas3d.h"

namespace {

std::vector<TCanvasClass>& Classes() {
  static std::vector<TCanvasClass> classes;
  return classes;
}

}  // namespace

TCanvasClass ZadCanvas3DClass() {
  static const TCanvasClassInfo info{u"TZadCanvas3D", [] { return std::make_unique<TZadCanvas3D>(); }};
  return &info;
}

const std::vector<TCanvasClass>& CanvasClasses() { return Classes(); }

void RegisterCanvasClass(TCanvasClass Class) {
  if (std::find(Classes().begin(), Classes().end(), Class) == Classes().end()) Classes().push_back(Class);
}

void UnRegisterCanvasClass(TCanvasClass Class) { std::erase(Classes(), Class); }
