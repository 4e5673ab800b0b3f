#pragma once
// The event types a drop-down edit hands to its popup and the popup's strips.
#include <functional>

#include "platform/graphics/canvas.h"
#include "platform/rtl/strings.h"

class TObject;

// Paints a strip's background instead of its own look.
using TDrawBackGroundEvent = std::function<void(TObject* Sender, TCanvas* ACanvas, TRect ARect)>;
// May change a strip's caption before it is drawn.
using TGetTextEvent = std::function<void(TObject* Sender, String& Text)>;
// A header or footer button was clicked; ButtonIndex is its place in the strip's collection.
using TDropDownButtonItemClick = std::function<void(TObject* Sender, int32_t ButtonIndex)>;
// acceptdrop false keeps the popup closed.
using TDropDown = std::function<void(TObject* Sender, bool& acceptdrop)>;
using TDropUp = std::function<void(TObject* Sender, bool Cancelled)>;
// Draws the picked item into R of the edit (or of a row) instead of the drop-down.
using TOnDrawSelectedItem = std::function<void(TObject* Sender, TCanvas* Canvas, TRect R)>;
// A cut, copy or paste with the text it moves; allow false refuses it.
using TDropDownClipboardEvent = std::function<void(TObject* Sender, const String& value, bool& allow)>;
