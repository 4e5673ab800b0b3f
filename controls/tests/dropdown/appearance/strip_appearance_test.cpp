// Defaults, change hooks and copying of the popup's header and footer appearances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/dropdown/appearance/footer_appearance.h"
#include "controls/dropdown/appearance/header_appearance.h"
#include "controls/tests/dropdown/settings_bytes.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"

namespace {

using namespace dropdown;

// Changes every setting shared by both appearances away from its default.
void ChangeEverything(TStripAppearance& appearance) {
  // Visible goes from its default true to false here, which is the one change in this function
  // that fires OnChange. The tests that count events rely on that.
  appearance.SetVisible(false);
  appearance.SetHeight(30);
  appearance.SetBorderWidth(2);
  appearance.SetImageIndex(3);
  appearance.SetCaption(u"Fänge");
  appearance.SetColorTo(clNone);
  appearance.SetColor(clInfoBk);
  appearance.SetBorderColor(clNavy);
  // The size is changed on the font object the appearance owns, so this reaches the appearance
  // without passing through one of its own setters.
  appearance.Font()->SetSize(12);
  appearance.SetGradientDirection(gdHorizontal);
  appearance.SetButtonAlignment(baLeft);
}

// The fixture is empty; it exists so that a TYPED_TEST body runs once with the header type and
// once with the footer type as TypeParam.
template <class T>
class StripAppearances : public testing::Test {};
using AppearanceTypes = testing::Types<THeaderAppearance, TFooterAppearance>;
TYPED_TEST_SUITE(StripAppearances, AppearanceTypes);

TYPED_TEST(StripAppearances, Defaults) {
  // The owner is declared before the appearance, so it is destroyed after it and the pointer the
  // appearance holds stays valid throughout.
  TComponent owner(nullptr);
  TypeParam appearance(&owner);
  EXPECT_TRUE(appearance.Visible());
  EXPECT_EQ(appearance.Height(), 22);
  EXPECT_EQ(appearance.BorderWidth(), 1);
  EXPECT_EQ(appearance.ImageIndex(), -1);
  EXPECT_EQ(appearance.Caption(), u"");
  EXPECT_EQ(appearance.Color(), clSilver);
  EXPECT_EQ(appearance.ColorTo(), clWhite);
  EXPECT_EQ(appearance.BorderColor(), clBlack);
  EXPECT_EQ(appearance.GradientDirection(), gdVertical);
  EXPECT_EQ(appearance.ButtonAlignment(), baRight);
  EXPECT_EQ(appearance.Font()->Name(), u"Tahoma");
  EXPECT_EQ(appearance.Buttons()->Count(), 0);
  EXPECT_EQ(appearance.GetOwner(), &owner);
  // The button collection reports the same component as the appearance does, not the appearance
  // itself.
  EXPECT_EQ(appearance.Buttons()->GetOwner(), &owner);
  EXPECT_FALSE(appearance.OnChange);
  EXPECT_FALSE(appearance.OnButtonsChanged);
}

// SizeGrip is tested on the footer alone, hence a plain TEST. Typed suites register under indexed
// names such as StripAppearances/0, so sharing the name with them causes no clash.
TEST(StripAppearances, FooterAsksForTheSizeGrip) {
  TFooterAppearance footer(nullptr);
  EXPECT_TRUE(footer.SizeGrip());
}

TYPED_TEST(StripAppearances, OnlyAChangeOfVisibleFiresOnChange) {
  TypeParam appearance(nullptr);
  std::vector<TObject*> senders;
  appearance.OnChange = [&](TObject* sender) { senders.push_back(sender); };
  appearance.OnButtonsChanged = [&](TObject*) { ADD_FAILURE() << "no button changed"; };
  // Visible is already true, so this call sets the value it has and must stay silent. The later
  // calls go true to false and false to true, which makes two events in total.
  appearance.SetVisible(true);
  EXPECT_TRUE(senders.empty());
  ChangeEverything(appearance);  // Visible among them
  EXPECT_EQ(senders, std::vector<TObject*>{&appearance});
  appearance.SetVisible(true);
  EXPECT_EQ(senders.size(), 2u);
}

TYPED_TEST(StripAppearances, AssignCopiesEverythingAndFiresOnChangeBeforeTheButtons) {
  TypeParam source(nullptr), target(nullptr);
  ChangeEverything(source);
  source.Buttons()->Add()->SetCaption(u"OK");
  source.Buttons()->Add()->SetCaption(u"Abbrechen");
  // The target starts with one button and the source with two, so the count seen inside the hook
  // tells whether the buttons were replaced before or after OnChange fired.
  target.Buttons()->Add()->SetCaption(u"old");

  // The hook runs in the middle of Assign, while the target is partly copied. The values are
  // stored as a snapshot because the target goes on changing once the hook returns.
  struct Seen {
    bool Visible;
    TButtonAlignment Alignment;
    int32_t Buttons;
    int32_t Height;
    int32_t FontSize;
    String Caption;
  };
  std::vector<Seen> seen;
  target.OnChange = [&](TObject*) {
    seen.push_back({target.Visible(), target.ButtonAlignment(), target.Buttons()->Count(), target.Height(),
                    target.Font()->Size(), target.Caption()});
  };
  // The target's Visible goes from true to false here, which fires the hook once. Code in an
  // OnChange handler therefore sees the new height, font and caption, but still the old button
  // alignment and buttons. Reordering the copy steps in Assign would change what handlers see and
  // break the checks below.
  target.Assign(&source);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].Visible);
  EXPECT_EQ(seen[0].Alignment, baRight);  // not yet copied
  EXPECT_EQ(seen[0].Buttons, 1);          // the old buttons are still there
  EXPECT_EQ(seen[0].Height, 30);          // copied before Visible
  EXPECT_EQ(seen[0].FontSize, 12);
  EXPECT_EQ(seen[0].Caption, u"Fänge");
  EXPECT_EQ(SettingsOf(target), SettingsOf(source));
  ASSERT_EQ(target.Buttons()->Count(), 2);
  EXPECT_EQ(target.Buttons()->Items(1)->Caption(), u"Abbrechen");
  // The items are different objects: the target gets buttons of its own and does not share the
  // source's.
  EXPECT_NE(target.Buttons()->Items(0), source.Buttons()->Items(0));

  // Copying again leaves Visible as it is: no OnChange, whatever else changes.
  source.SetHeight(40);
  source.SetCaption(u"neu");
  // Visible is false on both sides by now, so the height and caption arrive without a second
  // event.
  target.Assign(&source);
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(target.Height(), 40);
}

// Source and target are one object here, so a copy that cleared the target before reading the
// source would destroy its own input.
TYPED_TEST(StripAppearances, AssigningItselfChangesNothing) {
  TypeParam appearance(nullptr);
  ChangeEverything(appearance);
  appearance.Buttons()->Add()->SetCaption(u"OK");
  const std::string before = SettingsOf(appearance);
  appearance.Assign(&appearance);
  EXPECT_EQ(SettingsOf(appearance), before);
}

// A header appearance refuses a footer appearance and the reverse, silently.
template <class Target, class Foreign>
void ExpectForeignSourcesIgnored() {
  Target target(nullptr);
  Foreign foreign(nullptr);
  // The foreign source differs from the defaults in every shared setting and has a button, so a
  // partial copy would show up in the settings or in the event count.
  ChangeEverything(foreign);
  foreign.Buttons()->Add()->SetCaption(u"OK");
  int events = 0;
  // Both hooks share one counter, so an event from either of them fails the test.
  target.OnChange = target.OnButtonsChanged = [&](TObject*) { ++events; };
  const std::string before = SettingsOf(target);
  EXPECT_NO_THROW(target.Assign(&foreign));
  EXPECT_NO_THROW(target.Assign(nullptr));
  TStringList unrelated;
  // A string list is no appearance at all. It must be ignored like the null source and the sibling
  // type, without an exception.
  EXPECT_NO_THROW(target.Assign(&unrelated));
  EXPECT_EQ(SettingsOf(target), before);
  EXPECT_EQ(events, 0);
}

// The refusal is checked in both directions, because Assign is called on a different target type
// in each.
TEST(StripAppearances, ForeignSourcesAreIgnored) {
  ExpectForeignSourcesIgnored<THeaderAppearance, TFooterAppearance>();
  ExpectForeignSourcesIgnored<TFooterAppearance, THeaderAppearance>();
}

TEST(StripAppearances, FooterAssignCopiesTheSizeGrip) {
  TFooterAppearance source(nullptr), target(nullptr);
  // The grip is on by default, so a false value in the target can only have come from the copy.
  source.SetSizeGrip(false);
  target.Assign(&source);
  EXPECT_FALSE(target.SizeGrip());
}

}  // namespace
