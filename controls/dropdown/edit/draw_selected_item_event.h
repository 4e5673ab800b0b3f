#pragma once
// The event by which a picker's owner draws the picked item into R of the
// edit instead of the picker.
#include <functional>

#include "platform/graphics/canvas.h"

class TObject;

using TOnDrawSelectedItem = std::function<void(TObject* Sender, TCanvas* Canvas, TRect R)>;
