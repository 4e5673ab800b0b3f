// The relays of the colour and image picker editors to the grid's events.
#include "grid/control/core/grid_control.h"
#include "controls/dropdown/colorpicker/daz_color_picker_drop_down.h"
#include "controls/dropdown/imagepicker/daz_image_picker_drop_down.h"

void TRevUvarorEvur::DoColorSelect(TObject* Sender) {
  auto* picker = dynamic_cast<TDazColorPickerDropDown*>(Sender);
  if (OnColorSelect && picker)
    OnColorSelect(Sender, Col(), Row(), picker->SelectedColor(), picker->SelectedColorText());
}

void TRevUvarorEvur::DoImageSelect(TObject* Sender) {
  auto* picker = dynamic_cast<TDazImagePickerDropDown*>(Sender);
  if (OnImageSelect && picker) OnImageSelect(Sender, Col(), Row(), picker->ItemIndex());
}
