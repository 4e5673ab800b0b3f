#pragma once
// `TGridDropSource`: the drop source of a drag that starts from a grid. It
// keeps the floating picture of the cells or the header button at the
// cursor, frees the picture when the drag ends and remembers the last copy
// or move effect a target showed.
#include "grid/dragdrop/dsg_drop_source.h"

class TRevUvarorEvur;

class TGridDropSource : public TDSGDropSource {
 public:
  explicit TGridDropSource(TRevUvarorEvur* Grid) : FGrid(Grid) {}
  DROPEFFECT LastEffect() const { return FLastEffect; }

 protected:
  void DragDropStop() override;
  void CurrentEffect(DROPEFFECT dwEffect) override;
  void QueryDrag() override;

 private:
  TRevUvarorEvur* FGrid;
  DROPEFFECT FLastEffect = DROPEFFECT_NONE;
};
