#pragma once
// One state of a top-level window that both the layer and the window manager
// change (maximized, iconified): what the layer asked the window manager for
// and has not heard back about, and what the window manager last said. An
// answer to one of the layer's own requests is expected and changes nothing
// in the layer; a change nobody asked for is the window manager's own (its
// buttons, its keys, a taskbar) and the layer must follow it.
#include <vector>

class TWindowStateRequests {
 public:
  // The state the window manager has or has been asked for last.
  bool Wanted() const { return FRequested.empty() ? FKnown : FRequested.back(); }
  // The layer wants the state `value`; true when the window manager must be
  // asked (it is not there already nor asked for).
  bool Ask(bool value);
  // The window manager says the state is `value` now; true when that is its
  // own change, not an answer to the layer's requests.
  bool Answer(bool value);
  // The window manager let the requests go unanswered: the state is what it
  // last said. A late answer counts as its own change.
  void Unanswered() { FRequested.clear(); }

 private:
  std::vector<bool> FRequested;  // oldest first, each the opposite of the one before
  bool FKnown = false;
};
