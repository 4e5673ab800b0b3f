#pragma once
// Place on the screen over a control that opens a window outside itself: a
// road makes the control from a case's generator on a form at one place on
// the screen (nested in panels elsewhere), opens its window and takes the
// control's published values, its events, its pixels and the windows it
// opened relative to it; one case compares the usual place with another.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/tests/relations/place_on_screen.h"
#include "platform/tests/relations/relations.h"

namespace control_place_on_screen {

using place_on_screen::TPlace;

// What one road leaves behind.
struct TView {
  std::map<std::string, std::string> Values;
  std::vector<std::string> Events;
  std::vector<COLORREF> Pixels;
  int32_t Width = 0, Height = 0;
  std::multiset<std::string> Windows;
};

class TRoad;

// One control of the catalogue: how it is made on a road and what opens its
// window.
struct TSubject {
  std::string Name;
  TSize Size;
  std::function<TWinControl*(TRoad&, std::mt19937_64&)> Make;
  std::function<void(TRoad&, TWinControl*)> Open;
};

// A control placed as a road's place says, the events it fires logged.
class TRoad {
 public:
  TRoad(TTestDriver& driver, const TPlace& place, const TSubject& subject, std::mt19937_64& random)
      : Driver(driver), Placed(place, subject.Size) {
    Control = subject.Make(*this, random);
    Control->SetBounds(place.Control.x, place.Control.y, subject.Size.cx, subject.Size.cy);
    Placed.Form()->Show();
    Control->SetFocus();
    Park();
    Events.clear();
  }

  void Settle() {
    Driver.RunUntilIdle();
    Driver.AdvanceClock(1000);
    Driver.RunUntilIdle();
  }
  // The pointer rests beside the control, where it shows no hover look.
  void Park() {
    Driver.MouseMove(Control->ClientToScreen({Control->Width() + place_on_screen::kRoom / 2, Control->Height() + 5}));
    Settle();
  }
  void Log(TObject* sender, const std::string& event) {
    Events.push_back(event + (sender == Control ? "" : " from another Sender"));
  }

  // The view while the control's window is open.
  TView Take() {
    Settle();
    TView view;
    relations::Snapshot(*Control, "", view.Values);
    // The control's own place is where the road put it.
    view.Values.erase("Left");
    view.Values.erase("Top");
    view.Events = Events;
    view.Pixels = TTestDriver::Pixels(Control->Handle(), view.Width, view.Height);
    view.Windows = place_on_screen::OpenedWindows(Placed.Form()->Handle(), Control->Handle());
    return view;
  }

  // A control of class T on the road's innermost parent.
  template <class T>
  T* Add() {
    auto* control = new T(Placed.Form());
    control->SetParent(Placed.Host());
    return control;
  }

  TTestDriver& Driver;
  // Before the form: a popup closed as the form goes still logs its event.
  std::vector<std::string> Events;
  place_on_screen::TPlacedForm Placed;
  TWinControl* Control = nullptr;
};

// A drop-down of class T with its events logged.
template <class T>
TSubject DropDown(const std::string& name) {
  return {name,
          {160, 21},
          [](TRoad& road, std::mt19937_64& random) -> TWinControl* {
            auto* edit = road.template Add<T>();
            edit->SetText(random() % 2 ? u"Weir 3" : u"12");
            edit->OnBeforeDropDown = [&road](TObject* sender) { road.Log(sender, "BeforeDropDown"); };
            edit->OnDropDown = [&road](TObject* sender, bool&) { road.Log(sender, "DropDown"); };
            edit->OnDropUp = [&road](TObject* sender, bool cancelled) {
              road.Log(sender, "DropUp " + std::to_string(cancelled));
            };
            return edit;
          },
          [](TRoad& road, TWinControl*) {
            road.Driver.PressKey(VK_DOWN, TShiftState{ssAlt});
            road.Settle();
          }};
}

inline TView RunRoad(TTestDriver& driver, const TPlace& place, const TSubject& subject, std::mt19937_64 random) {
  TRoad road(driver, place, subject, random);
  subject.Open(road, road.Control);
  TView view = road.Take();
  // A drag ends before its form goes.
  road.Driver.MouseUp(road.Control->ClientToScreen({0, 0}));
  road.Settle();
  return view;
}

inline std::string Differences(const TView& home, const TView& other) {
  std::string text;
  for (const auto& [path, value] : home.Values) {
    const auto found = other.Values.find(path);
    const std::string otherValue = found == other.Values.end() ? "(missing)" : found->second;
    if (otherValue != value) text += "  " + path + " " + value + " != " + otherValue + "\n";
  }
  text += relations::EventDifferences(home.Events, other.Events);
  if (home.Width != other.Width || home.Height != other.Height || home.Pixels != other.Pixels)
    text += "  the control's pixels differ\n";
  text += place_on_screen::Unmatched(home.Windows, other.Windows, "only at home");
  text += place_on_screen::Unmatched(other.Windows, home.Windows, "only elsewhere");
  return text;
}

// One case of a subject: the usual place against another the case's
// generator chooses.
inline void CheckCase(TTestDriver& driver, const TSubject& subject, int32_t caseNumber) {
  std::mt19937_64 random = relations::CaseGenerator("control place on screen " + subject.Name, caseNumber);
  const TPlace place = place_on_screen::OtherPlace(random);
  // Both roads make the control from the same generator.
  const std::mt19937_64 making = random;
  const TView home = RunRoad(driver, place_on_screen::HomePlace(), subject, making);
  const TView other = RunRoad(driver, place, subject, making);
  const std::string reproducer =
      relations::Reproducer("place on the screen", subject.Name, caseNumber, "  " + place_on_screen::Describe(place));
  EXPECT_FALSE(home.Windows.empty()) << "the control opened no window\n" << reproducer;
  const std::string differences = Differences(home, other);
  EXPECT_TRUE(differences.empty()) << reproducer << "\n" << differences;
}

}  // namespace control_place_on_screen
