/*
 * Checks the button look's defaults, change notices and assignment. One table pairs each colour's
 * getter and setter with its default, and the tests loop over it through member pointers, so a
 * colour added there is covered by all the loops. Notices are counted through OnChange: a setter
 * fires it only when the value really changes. The font stands apart, as SetFont copies it
 * silently and Assign leaves it alone.
 */
#include "controls/dropdown/appearance/button_appearance.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "controls/dropdown/appearance/header_appearance.h"
#include "platform/rtl/exceptions.h"

namespace {

using namespace dropdown;

using A = TDazButtonAppearance;

// Get and Set are member pointers and need an object to act on, as in
// (appearance.*colour.Set)(clTeal).
struct ColourProperty {
  const char* Name;
  TColor (A::*Get)() const;
  void (A::*Set)(TColor);
  TColor Default;
};

// Every colour with its default; the checked ones are the hot ones with red
// and green at 90 per cent.
const ColourProperty kColours[] = {
    {"BorderColor", &A::BorderColor, &A::SetBorderColor, clNone},
    {"BorderColorHot", &A::BorderColorHot, &A::SetBorderColorHot, clGray},
    {"BorderColorDown", &A::BorderColorDown, &A::SetBorderColorDown, clNavy},
    {"BorderColorDisabled", &A::BorderColorDisabled, &A::SetBorderColorDisabled, clGray},
    {"BorderColorChecked", &A::BorderColorChecked, &A::SetBorderColorChecked, clBlue},
    {"Color", &A::Color, &A::SetColor, clNone},
    {"ColorTo", &A::ColorTo, &A::SetColorTo, clNone},
    {"ColorDown", &A::ColorDown, &A::SetColorDown, 0xF5D8CA},
    {"ColorDownTo", &A::ColorDownTo, &A::SetColorDownTo, 0xF9BDA0},
    {"ColorHot", &A::ColorHot, &A::SetColorHot, 0xF5F0E1},
    {"ColorHotTo", &A::ColorHotTo, &A::SetColorHotTo, 0xF9D2B2},
    {"ColorChecked", &A::ColorChecked, &A::SetColorChecked, 0xF5D8CA},
    {"ColorCheckedTo", &A::ColorCheckedTo, &A::SetColorCheckedTo, 0xF9BDA0},
    {"ColorDisabled", &A::ColorDisabled, &A::SetColorDisabled, 0xF2F2F2},
    {"ColorDisabledTo", &A::ColorDisabledTo, &A::SetColorDisabledTo, clNone},
};

TEST(ButtonAppearance, Defaults) {
  A appearance;
  for (const auto& colour : kColours) EXPECT_EQ((appearance.*colour.Get)(), colour.Default) << colour.Name;
  EXPECT_EQ(appearance.Gradient(), gdVertical);
  EXPECT_EQ(appearance.Font()->Name(), u"Tahoma");
  EXPECT_EQ(appearance.GetOwner(), nullptr);
}

TEST(ButtonAppearance, EveryChangedColourAndTheDirectionFireOnChange) {
  A appearance;
  int changes = 0;
  appearance.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &appearance);
    ++changes;
  };
  for (const auto& colour : kColours) {
    (appearance.*colour.Set)(colour.Default);
    EXPECT_EQ(changes, 0) << colour.Name;
    (appearance.*colour.Set)(clTeal);
    EXPECT_EQ(changes, 1) << colour.Name;
    EXPECT_EQ((appearance.*colour.Get)(), clTeal) << colour.Name;
    // Restarts the count, so that each colour is judged alone: no notice for its default, exactly
    // one for clTeal, which is no colour's default.
    changes = 0;
  }
  appearance.SetGradient(gdVertical);
  EXPECT_EQ(changes, 0);
  appearance.SetGradient(gdHorizontal);
  EXPECT_EQ(changes, 1);
  TFont font;
  font.SetSize(14);
  appearance.SetFont(&font);
  EXPECT_EQ(appearance.Font()->Size(), 14);
  EXPECT_EQ(changes, 1);  // the font is copied without a notice
}

TEST(ButtonAppearance, AssignCopiesColoursAndDirectionButNotTheFont) {
  A source, target;
  int i = 0;
  for (const auto& colour : kColours) (source.*colour.Set)(TColor(0x010101 * ++i));
  source.SetGradient(gdHorizontal);
  source.Font()->SetName(u"Arial");
  (target.*kColours[0].Set)(TColor(0x010101));  // already equal: no notice for it
  int changes = 0;
  // Attached only after the target's first colour was preset, so that call is not counted.
  target.OnChange = [&](TObject*) { ++changes; };
  target.Assign(&source);
  for (const auto& colour : kColours) EXPECT_EQ((target.*colour.Get)(), (source.*colour.Get)()) << colour.Name;
  EXPECT_EQ(target.Gradient(), gdHorizontal);
  EXPECT_EQ(target.Font()->Name(), u"Tahoma");
  // Each differing colour gives its own notice. The source holds 0x010101 to 0x0F0F0F, none of
  // them a default; of the 15 colours the preset one is equal already, which leaves 14, and the
  // direction adds one: 15.
  EXPECT_EQ(changes, int(std::size(kColours)) - 1 + 1);
}

// Another appearance class is refused just like null: Assign raises the error instead of ignoring
// the call.
TEST(ButtonAppearance, OtherSourcesRaiseTheAssignmentError) {
  A target;
  THeaderAppearance header(nullptr);
  EXPECT_THROW(target.Assign(&header), EConvertError);
  EXPECT_THROW(target.Assign(nullptr), EConvertError);
}

}  // namespace
