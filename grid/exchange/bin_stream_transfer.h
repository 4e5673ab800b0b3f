#pragma once
// Copying between a cell's own records and the stream's records. Beyond the
// records' Assign, the gradient end colour and direction of the properties
// and the check-box state of the graphic travel too, so a cell comes back
// as it was written.
#include "grid/model/cell_graphic.h"
#include "grid/model/cell_properties.h"

inline void CopyStreamedCellProperties(TCellProperties* Source, TCellProperties* Target) {
  Target->Assign(Source);
  Target->SetBrushColorTo(Source->BrushColorTo());
  Target->SetGradientDirection(Source->GradientDirection());
}

inline void CopyStreamedCellGraphic(TCellGraphic* Source, TCellGraphic* Target) {
  Target->Assign(Source);
  Target->SetCellCheckBoxState(Source->CellCheckBoxState());
}
