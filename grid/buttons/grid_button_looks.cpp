// The grid button's seven colour presets and its action link.
#include <array>

#include "grid/buttons/grid_button.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/ui/actions/action.h"

namespace {

// Applies a row of a fixed colour table to a grid button, and ties a button to an action. SetLook
// copies one row into the colour fields that painting reads. SetAction creates the link on demand
// and copies the action's caption, group and checked state to the button; after that the link's
// setters pass on changes, each only while button and action still agree on that value. The button
// owns the link, while the link merely points back to the button.
struct TGridButtonLook {
  TColor Color, ColorTo, ColorHot, ColorHotTo, ColorDown, ColorDownTo, ColorChecked, ColorCheckedTo, Border;
  bool Rounded;
};

// TColor keeps red in the lowest byte: 0xC56A31 is red 0x31, green 0x6A and blue 0xC5.
constexpr TColor C(uint32_t rgb) { return static_cast<TColor>(rgb); }

// The colours shared by looks 2, 3 and 4 beside their own face.
constexpr TColor kHot = C(0xCCF4FF), kHotTo = C(0x91D0FF), kDown = C(0x4E91FE), kDownTo = C(0x8ED3FF),
                 kChecked = C(0x8ED3FF), kCheckedTo = C(0x55ADFF);

// The index is the look number, and ThemeAdapt asks for 1 to 4 by number, so the rows must keep
// their places.
const std::array<TGridButtonLook, 7> kLooks = {{
    {C(0xEDF1F1), C(0xDFEBEB), C(0xFAFCFC), C(0xE5ECED), C(0xE0E6E7), C(0xD8E0E1), C(0xFFFFFF), clNone, clNone, true},
    {clBtnFace, clNone, C(0xEED2C1), clNone, C(0xE2B598), clNone, C(0xE8E6E1), clNone, C(0xC56A31), false},
    {C(0xFDEADA), C(0xE4AE88), kHot, kHotTo, kDown, kDownTo, kChecked, kCheckedTo, C(0x000000), false},
    {C(0xCFF0EA), C(0x8CC0B1), kHot, kHotTo, kDown, kDownTo, kChecked, kCheckedTo, C(0x000000), false},
    {C(0xECE2E1), C(0xB39698), kHot, kHotTo, kDown, kDownTo, kChecked, kCheckedTo, C(0x000000), false},
    {clBtnFace, clNone, clBtnFace, clNone, C(0xD8D3D2), clNone, C(0xCAC7C7), clNone, clNone, false},
    {C(0xCAFFFF), C(0xA6FFFF), C(0xA8F0FD), C(0x7CE9FC), C(0x4DE0FB), C(0x7AE9FC), C(0xB5E6F2), C(0x9CDDED),
     C(0x808080), false},
}};

}  // namespace

void TDazGridButton::SetLook(int32_t value) {
  if (value < 0 || value >= static_cast<int32_t>(kLooks.size())) return;
  const TGridButtonLook& look = kLooks[static_cast<size_t>(value)];
  FLook = value;
  SetColor(look.Color);
  FColorTo = look.ColorTo;
  FColorHot = look.ColorHot;
  FColorHotTo = look.ColorHotTo;
  FColorDown = look.ColorDown;
  FColorDownTo = look.ColorDownTo;
  FColorChecked = look.ColorChecked;
  FColorCheckedTo = look.ColorCheckedTo;
  // Look 0 has a border of its own for each of the two states.
  FBorderDownColor = value == 0 ? C(0xAF987A) : look.Border;
  FBorderHotColor = value == 0 ? C(0xC3CECE) : look.Border;
  FBorderColor = clNone;
  FRounded = look.Rounded;
  // The hover and down fills are drawn only on a flat face.
  FFlat = true;
  Invalidate();
}

// ---- action link ------------------------------------------------------------

void TDazGridButtonActionLink::AssignClient(TObject* AClient) {
  // The setters use FClient without a test, so no link may exist without a grid button; null fails
  // the cast as well.
  FClient = dynamic_cast<TDazGridButton*>(AClient);
  if (!FClient) throw EInvalidCast(Messages::SInvalidCast);
}

// Equality is the link: SetCaption has to run while the action still holds the old caption,
// otherwise the two differ and the button keeps its text.
bool TDazGridButtonActionLink::IsCaptionLinked() { return FAction && FClient->Caption() == FAction->Caption(); }

bool TDazGridButtonActionLink::IsCheckedLinked() {
  return FAction && FClient->GroupIndex() != 0 && FClient->AllowAllUp() && FAction->Checked() == FClient->Down();
}

bool TDazGridButtonActionLink::IsGroupIndexLinked() {
  return FAction && FAction->GroupIndex() == FClient->GroupIndex();
}

void TDazGridButtonActionLink::SetCaption(const String& Value) {
  if (IsCaptionLinked()) FClient->SetCaption(Value);
}

void TDazGridButtonActionLink::SetChecked(bool Value) {
  if (IsCheckedLinked()) FClient->SetDown(Value);
}

void TDazGridButtonActionLink::SetGroupIndex(int32_t Value) {
  if (IsGroupIndexLinked()) FClient->SetGroupIndex(Value);
}

TCustomAction* TDazGridButton::Action() const { return FActionLink ? FActionLink->Action() : nullptr; }

void TDazGridButton::SetAction(TCustomAction* value) {
  if (!value) {
    FActionLink.reset();
    return;
  }
  if (!FActionLink) FActionLink = std::make_unique<TDazGridButtonActionLink>(this);
  FActionLink->SetAction(value);
  value->FreeNotification(this);
  // A new action gives the button its caption and group.
  SetCaption(value->Caption());
  // Comes before SetDown, which forces an ungrouped tasButton up.
  SetGroupIndex(value->GroupIndex());
  if (FGroupIndex != 0 || FStyle == tasCheck) SetDown(value->Checked());
}
