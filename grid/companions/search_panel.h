#pragma once
// `TSearchPanel`: the find bar along the grid's bottom edge. The grid creates
// it bottom-aligned with height 0 and no border and connects its five click
// and change events to its own find-bar handlers. For now it is a panel with
// those events and its gradient end colour; the edit and buttons come with
// the find bar's own behaviour.
#include "platform/ui/controls/containers/panel.h"

class TRevUvarorEvur;

class TSearchPanel : public TCustomPanel {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TSearchPanel(TComponent* AOwner);
  TRevUvarorEvur* Grid() const { return FGrid; }

  TColor ColorTo() const { return FColorTo; }
  void SetColorTo(TColor value);

  TNotifyEvent OnForwardClick;
  TNotifyEvent OnBackwardClick;
  TNotifyEvent OnEditChange;
  TNotifyEvent OnExitClick;
  TNotifyEvent OnHighlightClick;

 private:
  TRevUvarorEvur* FGrid;
  TColor FColorTo = clNone;
};
