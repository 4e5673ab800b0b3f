/*
 * Binds the metro picker base to this control's fixed look rules and adds its version text and two
 * published properties. A key press enters through the virtual KeyPress, which passes it to
 * HandleKeyPress and so to the base class.
 */
#include "controls/datepicker/zez_date_time_picker.h"

#include "controls/version_text.h"
#include "platform/rtl/streaming/property_table.h"

namespace {
// One byte per part, highest first: 0x01, 0, 0, 0 gives 1.0.0.0.
constexpr uint32_t kVersionNumber = 0x01000000;
constexpr TPickerLookRules kRules{.ThemedStripInset = 15,
                                  .OutlineAfterButton = false,
                                  .ThinBorderNeedsBorderColor = true,
                                  .TracksMouseAtDesignTime = false};
}  // namespace

TZezDateTimePicker::TZezDateTimePicker(TComponent* AOwner)
    : TMetroDateTimePicker(AOwner, kRules, clNone, /*ctl3D=*/true) {}

// The qualified call skips virtual dispatch, so a derived KeyPress that calls this step does not
// land in itself again.
void TZezDateTimePicker::HandleKeyPress(char16_t& Key) { TMetroDateTimePicker::KeyPress(Key); }

void TZezDateTimePicker::KeyPress(char16_t& Key) { HandleKeyPress(Key); }

String TZezDateTimePicker::Version() const { return VersionText(kVersionNumber); }

const TPropertyTable& TZezDateTimePicker::PublishedProperties() const {
  using P = TPropertyOf<TZezDateTimePicker>;
  static const TPropertyTable table(
      TMetroDateTimePicker::PublishedProperties(),
      {P::Boolean(u"Ctl3D", &TZezDateTimePicker::Ctl3D, &TZezDateTimePicker::SetCtl3D, {.Default = true}),
       P::Text(u"Version", &TZezDateTimePicker::Version, &TZezDateTimePicker::SetVersion)});
  return table;
}
