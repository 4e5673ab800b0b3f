#pragma once
// The chart canvas classes a chart can draw with (the GDI canvas from the
// canvas module's start-up), for choosing one by name.
#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/strings.h"

class TCanvas3D;

struct TCanvasClassInfo {
  String Name;
  std::function<std::unique_ptr<TCanvas3D>()> Create;
};
using TCanvasClass = const TCanvasClassInfo*;

// The GDI chart canvas's class.
TCanvasClass ZadCanvas3DClass();
const std::vector<TCanvasClass>& CanvasClasses();
// Adds a class not yet listed.
void RegisterCanvasClass(TCanvasClass Class);
void UnRegisterCanvasClass(TCanvasClass Class);
