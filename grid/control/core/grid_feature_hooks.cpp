// Operations whose work belongs to grid features built on this class:
// footers, column persistence, the designer helper and the relays of the
// colour and image picker editors. Until a feature is there, its operations
// keep the answer of a grid without that feature.
#include "grid/control/core/grid_control.h"
#include "controls/dropdown/colorpicker/daz_color_picker_drop_down.h"
#include "controls/dropdown/imagepicker/daz_image_picker_drop_down.h"

void TRevUvarorEvur::MarkPastedRowsModified(TGridRect /*R*/) {}

void TRevUvarorEvur::PaintDesignHelper() {}

void TRevUvarorEvur::DesignHelperClick(int32_t /*X*/, int32_t /*Y*/) {}

void TRevUvarorEvur::DoColorSelect(TObject* Sender) {
  auto* picker = dynamic_cast<TDazColorPickerDropDown*>(Sender);
  if (OnColorSelect && picker)
    OnColorSelect(Sender, Col(), Row(), picker->SelectedColor(), picker->SelectedColorText());
}

void TRevUvarorEvur::DoImageSelect(TObject* Sender) {
  auto* picker = dynamic_cast<TDazImagePickerDropDown*>(Sender);
  if (OnImageSelect && picker) OnImageSelect(Sender, Col(), Row(), picker->ItemIndex());
}

void TRevUvarorEvur::SaveColPositions() {}

void TRevUvarorEvur::LoadColPositions() {}

// Balloon hints start and stop with the balloon tooltip.
void TRevUvarorEvur::BalloonEnableChanged(TObject* /*Sender*/) {}
