#pragma once
// Enumerations and event types of the styled track bar. They live in the track
// bar's own name scope: other controls have label positions, gradient
// directions and tick kinds of the same names with other value lists.
#include <functional>

#include "platform/graphics/canvas.h"
#include "platform/rtl/strings.h"
#include "platform/system/geometry.h"

namespace trackbar {

enum TTrackBarOrientation { trHorizontal, trVertical };
// How the background and the groove colours run.
enum TGradientDirection { gdHorizontal, gdVertical, gdHorizontalInOut, gdVerticalInOut };
// The fill of a thumb or button face half.
enum TGDIPGradient { ggRadial, ggVertical, ggDiagonalForward, ggDiagonalBackward };
enum TThumbShape {
  tsPointer,
  tsRectangle,
  tsRoundRect,
  tsRound,
  tsLine,
  tsPointerLeftUp,
  tsPointerRightUp,
  tsTriangle,
  tsTriangleLeft,
  tsTriangleRight
};
// Where the thumb's point sits on its value: the tick rows are inset by it.
enum TThumbPointer { tpLeft, tpCenter, tpRight };
enum TThumbStyle { tstOffice2007 };
enum TTickStyle { tsNone, tsAuto, tsManual };
// Which side of the groove carries the ticks.
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum TTrackButtonShape { bsRound, bsRectangle };
enum TLabelPosition { lpTopCenter, lpTopLeft, lpTopRight, lpBottomCenter, lpBottomLeft, lpBottomRight };
// What a left press beside the thumb does: page towards the point, jump
// there, or jump there and go on dragging.
enum TMoveOnClick { mcStep, mcMove, mcMoveSlide };

// The rectangle of an element that is not there.
inline constexpr TRect kNoneRect{-1, -1, -1, -1};

}  // namespace trackbar

using TDrawTickEvent = std::function<void(TObject* Sender, TCanvas* Canvas, const TPoint& Location, int32_t Position,
                                          trackbar::TTickMark TickPos, int32_t& Length, TColor& Color,
                                          TColor& TextColor, String& Text, bool& DefaultDraw)>;
using TGetTrackHintEvent = std::function<void(TObject* Sender, int32_t Position, String& HintStr)>;
using TGetTrackLabelEvent = std::function<void(TObject* Sender, int32_t Position, String& value)>;
using TGetTickMarkTextEvent = std::function<void(TObject* Sender, int32_t Index, String& value)>;
