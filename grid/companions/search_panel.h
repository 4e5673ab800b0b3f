#pragma once
// `TSearchPanel`: the find bar along the grid's bottom edge. The grid creates
// it bottom-aligned with height 0 and no border and connects its five click
// and change events to its own find-bar handlers. For now it is a panel with
// those events, its gradient end colour and the state the handlers read (the
// search text, the highlight button, the match-case box and the text's
// colour); the edit and buttons that show that state come with the find
// bar's own behaviour.
#include "platform/ui/controls/containers/panel.h"

class TRevUvarorEvur;

class TSearchPanel : public TCustomPanel {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TSearchPanel(TComponent* AOwner);
  TRevUvarorEvur* Grid() const { return FGrid; }

  TColor ColorTo() const { return FColorTo; }
  void SetColorTo(TColor value);

  // What the find bar's actions read and show: the search text, the
  // highlight button's state, the match-case box, and the colour the text
  // is shown on (red while it is not found).
  const String& SearchText() const { return FSearchText; }
  void SetSearchText(const String& value) { FSearchText = value; }
  bool HighlightDown() const { return FHighlightDown; }
  void SetHighlightDown(bool value) { FHighlightDown = value; }
  bool MatchCase() const { return FMatchCase; }
  void SetMatchCase(bool value) { FMatchCase = value; }
  TColor EditColor() const { return FEditColor; }
  void SetEditColor(TColor value) { FEditColor = value; }

  TNotifyEvent OnForwardClick;
  TNotifyEvent OnBackwardClick;
  TNotifyEvent OnEditChange;
  TNotifyEvent OnExitClick;
  TNotifyEvent OnHighlightClick;

 private:
  TRevUvarorEvur* FGrid;
  TColor FColorTo = clNone;
  String FSearchText;
  bool FHighlightDown = false;
  bool FMatchCase = false;
  TColor FEditColor = clWindow;
};
