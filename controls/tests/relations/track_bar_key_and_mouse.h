#pragma once
// The key and mouse roads of the track bar: the keys against the wheel, the
// min and max buttons, a press on the groove, a click-to-move press, a drag
// of the thumb and, in the rating mode, a click on a picture.
#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "controls/tests/relations/key_and_mouse_roads.h"
#include "controls/trackbar/custom_track_bar.h"
#include "platform/graphics/bitmap.h"

namespace control_key_and_mouse {

// The mouse road against a key: the wheel turned toward the user or away, a
// click on the min or the max button, a press on the groove beyond or before
// the thumb; or, at the value the key leads to, a click-to-move press at the
// end of the track, a drag of the thumb, or a click on the picture of the
// rating mode.
enum class TBarMouse {
  WheelToward,
  WheelAway,
  MinButton,
  MaxButton,
  GrooveBeyond,
  GrooveBefore,
  PressAt,
  Drag,
  Rating
};

// The value a key leads the bar to: Home and End go to the bounds (a
// vertical bar has Max at its top, where Home goes), Left and Down one
// back and Right and Up one on, stopping at the bounds.
inline int32_t KeyTarget(TCustomTrackBar& bar, UINT key) {
  const bool vertical = bar.Orientation() == trackbar::trVertical;
  switch (key) {
    case VK_HOME: return vertical ? bar.Max() : bar.Min();
    case VK_END: return vertical ? bar.Min() : bar.Max();
    case VK_LEFT:
    case VK_DOWN: return std::max(bar.Position() - 1, bar.Min());
    default: return std::min(bar.Position() + 1, bar.Max());
  }
}

// The client point along the track where the pointer takes the thumb to
// value, across it at the thumb's middle: a horizontal bar reads the pixel
// from the tick inset on, a vertical one from the thumb's top edge.
inline TPoint PointOfValue(TCustomTrackBar& bar, int32_t value) {
  const TRect track = bar.GetTrackRect();
  const TPoint thumb = Middle(bar.ThumbRect());
  const bool vertical = bar.Orientation() == trackbar::trVertical;
  const int32_t travel = (vertical ? track.Bottom - track.Top : track.Right - track.Left) - bar.GetThumbLength();
  const auto along =
      static_cast<int32_t>(std::lround(static_cast<double>(travel) * (value - bar.Min()) / (bar.Max() - bar.Min())));
  return vertical ? TPoint{thumb.x, track.Top + travel - along}
                  : TPoint{track.Left + bar.GetTickInset() + along, thumb.y};
}

// The last pixel of the track at the end that stands for value (Min or
// Max), across it at the thumb's middle.
inline TPoint TrackEndOf(TCustomTrackBar& bar, int32_t value) {
  const TRect track = bar.GetTrackRect();
  const TPoint thumb = Middle(bar.ThumbRect());
  const bool atMax = value == bar.Max();
  if (bar.Orientation() == trackbar::trVertical) return {thumb.x, atMax ? track.Top : track.Bottom - 1};
  return {atMax ? track.Right - 1 : track.Left, thumb.y};
}

// The click that rates value: on its picture, or just left of the first
// picture for Min.
inline TPoint RatingPointOf(TCustomTrackBar& bar, int32_t value) {
  if (value > bar.Min()) return Middle(bar.RatingCellRect(value));
  const TRect first = bar.RatingCellRect(bar.Min() + 1);
  return {first.Left - 2, (first.Top + first.Bottom) / 2};
}

inline std::unique_ptr<TGDIPPicture> RatingPicture(int32_t width, int32_t height, TColor colour) {
  TBitmap bitmap(width, height);
  bitmap.Canvas()->Brush()->SetColor(colour);
  bitmap.Canvas()->FillRect({0, 0, width, height});
  auto picture = std::make_unique<TGDIPPicture>();
  picture->Assign(&bitmap);
  return picture;
}

// The track bar with generated settings, key against mouse.
inline TPair::TSubject TrackBar(TRoad& road, std::mt19937_64& random, UINT key, TBarMouse mouse) {
  auto* bar = new TDazTrackBar(road.Form);
  bar->SetParent(road.Form);
  // The pictures of the rating mode lie in one row along a horizontal bar.
  const bool vertical = mouse != TBarMouse::Rating && random() % 2;
  bar->SetOrientation(vertical ? trackbar::trVertical : trackbar::trHorizontal);
  bar->SetBounds(20, 20, vertical ? 40 : 240, vertical ? 180 : 40);
  const int32_t min = static_cast<int32_t>(random() % 5), max = min + 1 + static_cast<int32_t>(random() % 10);
  bar->SetMin(min);
  bar->SetMax(max);
  const bool buttons = mouse == TBarMouse::MinButton || mouse == TBarMouse::MaxButton;
  bar->Buttons()->SetVisible(buttons);
  const bool groove = mouse == TBarMouse::GrooveBeyond || mouse == TBarMouse::GrooveBefore;
  if (groove) bar->SetPageSize(1 + static_cast<int32_t>(random() % 4));
  if (mouse == TBarMouse::PressAt) bar->SetMoveOnClick(random() % 2 ? trackbar::mcMove : trackbar::mcMoveSlide);
  if (mouse == TBarMouse::Drag) bar->SetTrackHint(random() % 2);
  if (mouse == TBarMouse::Rating) {
    bar->SetRateActive(RatingPicture(16, 16, clRed).get());
    bar->SetRateInActive(RatingPicture(18, 14, clGreen).get());
  }
  // Often at a bound, where the step stops. Allowed: Page Up at the last
  // value and Page Down at the first still write the clamped value (and so
  // report a change), where the press beyond or before the thumb lands on the
  // thumb itself and starts a drag: the page pairs start short of that bound.
  const int32_t low = mouse == TBarMouse::GrooveBefore ? min + 1 : min;
  const int32_t high = mouse == TBarMouse::GrooveBeyond ? max - 1 : max;
  const uint64_t at = random() % 4;
  bar->SetPosition(at == 0 ? low : at == 1 ? high : low + static_cast<int32_t>(random() % (high - low + 1)));
  bar->OnChange = [&road, bar](TObject* sender) { road.Log(sender, bar, "Change " + N(bar->Position())); };
  road.Show(bar);
  road.Events.clear();
  auto click = [bar, key, mouse, vertical](TRoad& r) {
    switch (mouse) {
      case TBarMouse::WheelToward: return r.Wheel(bar, -1);
      case TBarMouse::WheelAway: return r.Wheel(bar, 1);
      case TBarMouse::MinButton: return r.Click(bar, Middle(bar->GetMinButtonRect()));
      case TBarMouse::MaxButton: return r.Click(bar, Middle(bar->GetMaxButtonRect()));
      case TBarMouse::GrooveBeyond:
      case TBarMouse::GrooveBefore: {
        // Two pixels inside the track's far or near end, across the thumb's middle.
        const TRect track = bar->GetTrackRect();
        const TPoint thumb = Middle(bar->ThumbRect());
        const bool beyond = mouse == TBarMouse::GrooveBeyond;
        return r.Click(bar, vertical ? TPoint{thumb.x, beyond ? track.Top + 2 : track.Bottom - 3}
                                     : TPoint{beyond ? track.Right - 3 : track.Left + 2, thumb.y});
      }
      case TBarMouse::PressAt: return r.Click(bar, TrackEndOf(*bar, KeyTarget(*bar, key)));
      case TBarMouse::Drag: return r.Drag(bar, Middle(bar->ThumbRect()), PointOfValue(*bar, KeyTarget(*bar, key)));
      case TBarMouse::Rating: return r.Click(bar, RatingPointOf(*bar, KeyTarget(*bar, key)));
    }
  };
  return {[&road, key](TRoad&) { road.Key(key); }, click,
          [bar] {
            return std::string(bar->Orientation() == trackbar::trVertical ? "vertical" : "horizontal") +
                   (bar->IsRatingMode() ? " rating" : "") + " from " + N(bar->Min()) + " to " + N(bar->Max()) + " at " +
                   N(bar->Position());
          }};
}

}  // namespace control_key_and_mouse
