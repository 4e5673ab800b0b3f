#pragma once
// The two roads of the key and mouse relation: a form of its own for each
// road with the control on it, the input a road gives (a key, a click, the
// wheel, a move of the pointer), the events it logs and what it leaves
// behind; and one catalogue entry, an action with its two roads.
#include <cassert>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/tests/relations/relations.h"
#include "platform/tests/ui/control_test_support.h"

namespace control_key_and_mouse {

// What one road left behind.
struct TView {
  std::string State;
  std::vector<std::string> Events;
  std::vector<COLORREF> Pixels;
  int32_t Width = 0, Height = 0;
};

// One road's form with the control on it, and the events it logged.
class TRoad {
 public:
  explicit TRoad(TTestDriver& driver) : Driver(driver), Form(MakeForm<TForm>(nullptr)) {
    Form->SetBounds(100, 100, 400, 300);
    Other = new TLoggingControl(Form, "other");
    Other->SetBounds(20, 230, 60, 20);
    Other->SetParent(Form);
  }
  ~TRoad() { delete Form; }
  TRoad(const TRoad&) = delete;
  TRoad& operator=(const TRoad&) = delete;

  // Shows the form with the road's control, which takes the focus.
  void Show(TWinControl* control) {
    Shown = control;
    if (BeforeShow) BeforeShow(*control);
    Form->Show();
    control->SetFocus();
    Park();
  }
  void Settle() { relations::Settle(Driver, 1000); }
  // The pointer rests on the form's empty corner, where nothing shows a hover look.
  void Park() {
    Driver.MouseMove(Form->ClientToScreen({380, 280}));
    Settle();
  }
  // Every road waits as long before its input as a click does, so that a
  // blinking caret shows the same phase on both.
  void Key(UINT key, TShiftState shift = {}) {
    Driver.AdvanceClock(600);
    Driver.PressKey(key, shift);
    Settle();
  }
  // A click at a client point of control, apart from any click before.
  void Click(TControl* control, TPoint client) {
    Driver.AdvanceClock(600);
    Driver.Click(control->ClientToScreen(Pointed(control, client)));
    Settle();
  }
  // The pointer comes to rest at a client point of control.
  void Hover(TControl* control, TPoint client) {
    Driver.MouseMove(control->ClientToScreen(Pointed(control, client)));
    Settle();
  }
  // A press at a client point of control held for the given time, the clock
  // running on in short steps so that every timer tick comes, and the
  // release there.
  void Hold(TControl* control, TPoint client, uint64_t milliseconds) {
    Driver.AdvanceClock(600);
    const TPoint at = control->ClientToScreen(Pointed(control, client));
    Driver.MouseDown(at);
    Driver.RunUntilIdle();
    for (uint64_t held = 0; held < milliseconds; held += 10) {
      Driver.AdvanceClock(10);
      Driver.RunUntilIdle();
    }
    Driver.MouseUp(at);
    Settle();
  }
  // A press at one client point of control, the pointer moved with the
  // button held to another, and the release there.
  void Drag(TControl* control, TPoint from, TPoint to) {
    Driver.AdvanceClock(600);
    Driver.MouseDown(control->ClientToScreen(Pointed(control, from)));
    Settle();
    const TPoint at = control->ClientToScreen(Pointed(control, to));
    Driver.MouseMove(at);
    Settle();
    Driver.MouseUp(at);
    Settle();
  }
  void Wheel(TControl* control, int32_t notches) {
    Driver.AdvanceClock(600);
    Driver.Wheel(notches, control->ClientToScreen({control->Width() / 2, control->Height() / 2}));
    Settle();
  }
  // The event's Sender must be the control.
  void Log(TObject* sender, TObject* control, const std::string& event) {
    Events.push_back(event + (sender == control ? "" : " from another Sender"));
    if (OnLogged) OnLogged(control, event);
  }
  // Runs after each event is logged, with the control and the event's line,
  // inside the control's call of the handler: a check may act on the
  // control there as a program's handler would.
  std::function<void(TObject* control, const std::string& line)> OnLogged;

  TView Take(const std::string& state) {
    Park();
    TView view;
    view.State = state;
    view.Events = Events;
    view.Pixels = TTestDriver::Pixels(Form->Handle(), view.Width, view.Height);
    return view;
  }

  TTestDriver& Driver;
  TForm* Form;
  TLoggingControl* Other;
  std::vector<std::string> Events;
  // The control the road shows, and what is done to it before it is shown.
  TWinControl* Shown = nullptr;
  std::function<void(TWinControl&)> BeforeShow;
  // The client points the pointer went to, in order. A road that mirrors
  // another (MirrorOf holds the other's points) sends the pointer, inside a
  // control Mirrors names, to the mirror image of the other's point there;
  // elsewhere to the point asked.
  std::vector<TPoint> Points;
  const std::vector<TPoint>* MirrorOf = nullptr;
  std::function<bool(TControl&)> Mirrors;

 private:
  TPoint Pointed(TControl* control, TPoint client) {
    if (MirrorOf && Mirrors && Mirrors(*control)) {
      assert(Points.size() < MirrorOf->size());
      const TPoint other = (*MirrorOf)[Points.size()];
      client = {control->ClientWidth() - 1 - other.x, other.y};
    }
    Points.push_back(client);
    return client;
  }
};

// The roads the controls' rules give an action: a key and the mouse, or
// only a key (an operation of one road, which only the relations that run
// one road at a time take).
enum class TRoads { Both, KeysOnly };

// One action's two roads (or its one road) on a control made from a case's
// generator.
struct TPair {
  std::string Name;
  // The rule that gives the action both roads.
  std::string Rule;
  // Makes the control on the road's form and shows it; the roads act on it
  // and State describes it afterwards.
  struct TSubject {
    std::function<void(TRoad&)> Keys, Mouse;
    std::function<std::string()> State;
  };
  std::function<TSubject(TRoad&, std::mt19937_64&)> Make;
  // Where the action always shows in the state: a text the state after the
  // key road holds, so that two roads that both did nothing do not pass.
  std::string Shows = {};
  // A one-road operation's TSubject leaves Mouse empty.
  TRoads Roads = TRoads::Both;
};

inline std::string N(int64_t value) { return std::to_string(value); }
inline TPoint Middle(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// The catalogue: the actions of the controls that have a key road and a
// mouse road, and the operations that have only a key road.
const std::vector<TPair>& Pairs();

}  // namespace control_key_and_mouse
