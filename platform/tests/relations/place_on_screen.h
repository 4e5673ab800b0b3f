#pragma once
// Place on the screen: the same form shown at another place on the screen,
// and a control nested at another place in its form (inside panels inside
// panels), gives the same control. What it opens outside itself (drop-down
// lists, hints, drag pictures, arrows, calendars) lies at the same place
// relative to the control: a window's screen rectangle less the control's
// screen origin is equal on both roads.
//
// The home road shows its form where the other tests do, the control
// straight on it; the other road's form and nesting come from a case's
// generator. Both stay far enough from the screen's edges that no popup is
// flipped or clamped there.
#include <algorithm>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/rtl/strings.h"
#include "platform/ui/components/form.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/windowing/window.h"

namespace place_on_screen {

// Where a road puts its form on the screen, the panels it nests the control
// in (each one's place in its parent) and the control's place in the
// innermost parent.
struct TPlace {
  TPoint Form;
  std::vector<TPoint> Panels;
  TPoint Control;
};

inline TPlace HomePlace() { return {{100, 100}, {}, {10, 10}}; }

// Another place: the form anywhere in the upper left of the screen, the
// control up to two panels deep. A control up to 460 by 300 with popups up
// to 400 below or beside it stays clear of the screen's edges there.
inline TPlace OtherPlace(std::mt19937_64& random) {
  auto between = [&random](int32_t low, int32_t high) {
    return low + static_cast<int32_t>(random() % static_cast<uint64_t>(high - low + 1));
  };
  TPlace place;
  place.Form = {between(40, 760), between(30, 230)};
  place.Panels.resize(static_cast<size_t>(between(0, 2)));
  for (TPoint& panel : place.Panels) panel = {between(3, 40), between(3, 40)};
  place.Control = {between(3, 40), between(3, 40)};
  return place;
}

inline std::string Describe(const TPlace& place) {
  auto point = [](TPoint p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; };
  std::string text = "form at " + point(place.Form);
  for (const TPoint& panel : place.Panels) text += ", in a panel at " + point(panel);
  return text + ", the control at " + point(place.Control);
}

// Room around the control inside its innermost parent: the pointer parks
// there, off the control.
constexpr int32_t kRoom = 30;

// A form of its own shown at a place, the panels of the place in it; the
// control goes on Host() at place.Control with the size given.
class TPlacedForm {
 public:
  TPlacedForm(const TPlace& place, TSize control) : FForm(MakeForm<TForm>(nullptr)) {
    // The extent each parent needs, from the innermost outwards.
    std::vector<TSize> extents{{place.Control.x + control.cx + kRoom, place.Control.y + control.cy + kRoom}};
    for (auto panel = place.Panels.rbegin(); panel != place.Panels.rend(); ++panel)
      extents.push_back({panel->x + extents.back().cx + 4, panel->y + extents.back().cy + 4});
    FForm->SetLeft(place.Form.x);
    FForm->SetTop(place.Form.y);
    FForm->SetClientWidth(extents.back().cx);
    FForm->SetClientHeight(extents.back().cy);
    FHost = FForm;
    for (size_t i = 0; i < place.Panels.size(); ++i) {
      auto* panel = new TPanel(FForm);
      const TSize extent = extents[extents.size() - 2 - i];
      panel->SetBounds(place.Panels[i].x, place.Panels[i].y, extent.cx, extent.cy);
      panel->SetBevelOuter(bvNone);
      panel->SetCaption(u"");
      panel->SetParent(FHost);
      FHost = panel;
    }
  }
  ~TPlacedForm() { delete FForm; }
  TPlacedForm(const TPlacedForm&) = delete;
  TPlacedForm& operator=(const TPlacedForm&) = delete;

  TForm* Form() const { return FForm; }
  TWinControl* Host() const { return FHost; }

 private:
  TForm* FForm;
  TWinControl* FHost;
};

inline void AddWindow(HWND window, TPoint origin, std::multiset<std::string>& windows) {
  TRect r;
  GetWindowRect(window, &r);
  windows.insert(StringToUtf8(GetClassName(window)) + " at (" + std::to_string(r.Left - origin.x) + ", " +
                 std::to_string(r.Top - origin.y) + ")-(" + std::to_string(r.Right - origin.x) + ", " +
                 std::to_string(r.Bottom - origin.y) + ")");
}

inline BOOL AddShownChild(HWND window, LPARAM data) {
  auto& [origin, windows] = *reinterpret_cast<std::pair<TPoint, std::multiset<std::string>*>*>(data);
  if (IsWindowVisible(window)) AddWindow(window, origin, *windows);
  return TRUE;
}

// The shown windows the control opened: those outside form and those in the
// control (a list it shows on itself), each as its class and its screen
// rectangle less the control's screen origin.
inline std::multiset<std::string> OpenedWindows(HWND form, HWND control) {
  TPoint origin{0, 0};
  ClientToScreen(control, &origin);
  std::multiset<std::string> windows;
  for (HWND top = GetTopWindow(nullptr); top; top = GetWindow(top, GW_HWNDNEXT))
    if (top != form && IsWindowVisible(top)) AddWindow(top, origin, windows);
  std::pair<TPoint, std::multiset<std::string>*> data{origin, &windows};
  EnumChildWindows(control, AddShownChild, reinterpret_cast<LPARAM>(&data));
  return windows;
}

// The lines of one multiset missing from the other, each headed by what.
inline std::string Unmatched(const std::multiset<std::string>& of, const std::multiset<std::string>& in,
                             const std::string& what) {
  std::vector<std::string> missing;
  std::ranges::set_difference(of, in, std::back_inserter(missing));
  std::string text;
  for (const std::string& line : missing) text += "  " + what + ": " + line + "\n";
  return text;
}

}  // namespace place_on_screen
