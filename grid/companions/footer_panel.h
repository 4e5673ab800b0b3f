#pragma once
// `TFooterPanel`: the strip below the cell area that shows the floating
// footer. The grid creates it bottom-aligned with height 0 and no border;
// for now it is an empty panel that knows its grid.
#include "platform/ui/controls/containers/panel.h"

class TRevUvarorEvur;

class TFooterPanel : public TCustomPanel {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TFooterPanel(TComponent* AOwner);
  TRevUvarorEvur* Grid() const { return FGrid; }

 private:
  TRevUvarorEvur* FGrid;
};
