#pragma once
// `TGridTimepickerDropDown` (edTimePickerDropDown): the time picker drop-down
// as a cell editor. The cell's text is typed into the time mask or picked on
// the popup's clock; the keys the grid does not take step the part under the
// caret there.
#include "controls/dropdown/timepicker/daz_time_picker_drop_down.h"
#include "grid/editors/dropdowns/grid_drop_down_editor.h"
#include "platform/rtl/streaming/property_table.h"

class TGridTimepickerDropDown : public TGridDropDownEditor<TDazTimePickerDropDown> {
 public:
  explicit TGridTimepickerDropDown(TComponent* AOwner) : TGridDropDownEditor(AOwner) { SetFocusDraw(false); }
  // The editor draws no focus: FocusDraw declares the constructor's False.
  const TPropertyTable& PublishedProperties() const override {
    using T = TGridTimepickerDropDown;
    static const TPropertyTable table(
        TDazTimePickerDropDown::PublishedProperties(),
        {TPropertyOf<T>::Boolean(u"FocusDraw", &T::FocusDraw, &T::SetFocusDraw, {.Default = false})});
    return table;
  }

 protected:
  bool WantsEnterAndEscape() const override { return false; }
};
