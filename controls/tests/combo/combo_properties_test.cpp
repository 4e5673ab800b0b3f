/*
 * Sets properties on the fixture's combo and checks what it then reports, or the pixels it paints.
 * The colour tests rest on the difference between a colour set at run time and one set between
 * BeginLoading and EndLoading, because switching flat off goes back to the loaded one. Tests that
 * depend on the mouse or on pixels show the form first and run the driver until idle before they
 * look, so that the repaint has happened.
 */
#include "controls/tests/combo/combo_fixture.h"
#include "platform/ui/controls/standard_messages.h"

namespace {

using ComboProperties = ComboFixture;

TEST_F(ComboProperties, TakesButtonWidthsFrom14To32Only) {
  EXPECT_EQ(Combo->ButtonWidth(), GetSystemMetrics(SM_CXVSCROLL) + 2);
  // The pairs build on each other, starting from 19: 13 is ignored and leaves 19, while 14 and 32
  // are taken as the inclusive ends. 33 and 0 then leave the 32 set just before. A width out of
  // range is dropped, not clamped (13 would otherwise give 14), so reordering the pairs changes
  // the expected values.
  const std::pair<int32_t, int32_t> cases[] = {{13, 19}, {14, 14}, {32, 32}, {33, 32}, {0, 32}, {20, 20}};
  Combo->SetButtonWidth(19);
  for (auto [given, kept] : cases) {
    Combo->SetButtonWidth(given);
    EXPECT_EQ(Combo->ButtonWidth(), kept) << given;
  }
}

TEST_F(ComboProperties, FlatTakesTheParentColourAndGivesBackTheLoadedOne) {
  Form->SetColor(clMoneyGreen);
  Combo->SetColor(clYellow);  // at run time: not the loaded colour
  Combo->SetFlat(true);
  EXPECT_FALSE(Combo->Ctl3D());
  EXPECT_EQ(Combo->Color(), Form->Brush()->Color());
  Combo->SetFlat(false);
  EXPECT_TRUE(Combo->Ctl3D());
  // The clYellow set before going flat is not what comes back, because a run-time colour does not
  // replace the loaded one.
  EXPECT_EQ(Combo->Color(), clWindow);

  Combo->SetFlatParentColor(false);
  Combo->SetFlat(true);
  EXPECT_EQ(Combo->Color(), clWindow) << "without the parent-colour switch the loaded colour";
}

TEST_F(ComboProperties, AFlatComboTakesItsParentsColourWhileDisabled) {
  Form->SetColor(clMoneyGreen);
  // With this switch off, going flat does not bring in the form's colour, so the clMoneyGreen seen
  // below can come only from disabling.
  Combo->SetFlatParentColor(false);
  Combo->SetFlat(true);
  Combo->SetColor(clAqua);
  Combo->SetEnabled(false);
  EXPECT_TRUE(Combo->ParentColor());
  EXPECT_EQ(Combo->Color(), clMoneyGreen);
  Combo->SetEnabled(true);
  EXPECT_FALSE(Combo->ParentColor());
  EXPECT_EQ(Combo->Color(), clAqua);
}

TEST_F(ComboProperties, AComboMadeAtRunTimeReturnsToItsColourWhenTheFocusLeaves) {
  ShowForm();
  Focus(Other);
  // Set while another control has the focus, so clAqua counts as the combo's own colour and not as
  // a focus colour.
  Combo->SetColor(clAqua);
  Combo->SetFocusColor(clYellow);
  Focus(Combo);
  EXPECT_EQ(Combo->Color(), clYellow);
  Focus(Other);
  EXPECT_EQ(Combo->Color(), clAqua);
  Combo->SetColor(clLime);  // a new colour outside the focus is the one to return to
  Focus(Combo);
  Focus(Other);
  EXPECT_EQ(Combo->Color(), clLime);
}

TEST_F(ComboProperties, DropUpFiresOncePerCloseUp) {
  ShowForm();
  int32_t dropUps = 0;
  Combo->OnDropUp = [&](TObject* sender) {
    EXPECT_EQ(sender, Combo);
    ++dropUps;
  };
  // Two rounds show that opening again does not fire: the count is still i - 1 with the list open
  // and reaches i once it has closed.
  for (int32_t i = 1; i <= 2; ++i) {
    Combo->SetDroppedDown(true);
    Driver.RunUntilIdle();
    EXPECT_EQ(dropUps, i - 1);
    Combo->SetDroppedDown(false);
    Driver.RunUntilIdle();
    EXPECT_EQ(dropUps, i);
  }
}

TEST_F(ComboProperties, DropWidthWidensTheList) {
  Combo->SetDropWidth(300);
  EXPECT_EQ(Combo->DroppedWidth(), 300);
  // Zero is kept as the property's value but not applied, so the list still has the 300 from
  // before.
  Combo->SetDropWidth(0);
  EXPECT_EQ(Combo->DropWidth(), 0);
  EXPECT_EQ(Combo->DroppedWidth(), 300) << "0 leaves the list's width alone";
}

TEST_F(ComboProperties, ADropWidthGivenBeforeTheParentIsKept) {
  // The form is the owner here but not yet the parent, so the combo cannot have a window. The
  // width has to wait until SetParent makes one possible, and setting it must not force a handle.
  TZezComboBox* combo = new TZezComboBox(Form);
  EXPECT_NO_THROW(combo->SetDropWidth(280));
  EXPECT_FALSE(combo->HandleAllocated());
  combo->SetParent(Form);
  combo->SetBounds(60, 80, 150, 22);
  EXPECT_EQ(combo->DroppedWidth(), 280);
  EXPECT_EQ(combo->Perform(CB_GETDROPPEDWIDTH, 0, 0), 280);
}

TEST_F(ComboProperties, TheMouseOverTheButtonIsTracked) {
  ShowForm();
  Combo->SetButtonColor(clSilver);
  Combo->SetButtonColorHot(clRed);
  TRect client = Combo->ClientRect();
  TPoint inButton = Combo->ClientToScreen({client.Right - 5, client.Bottom / 2});
  TPoint inField = Combo->ClientToScreen({10, client.Bottom / 2});
  Driver.MouseMove(inField);
  Driver.RunUntilIdle();
  // Pixels read as 0x00BBGGRR, so 0x0000FF is clRed. The mouse is over the field here, which shows
  // that being over the combo is not enough to make the button hot.
  EXPECT_NE(Client({client.Right - 5, 5}), 0x0000FFu);
  Driver.MouseMove(inButton);
  Driver.RunUntilIdle();
  EXPECT_EQ(Client({client.Right - 5, 5}), 0x0000FFu) << "hot face";
  Driver.MouseMove(At(Other));
  Combo->Invalidate();  // leaving ends the hover without a repaint of its own
  Driver.RunUntilIdle();
  EXPECT_NE(Client({client.Right - 5, 5}), 0x0000FFu) << "leaving ends the hover";
}

}  // namespace

namespace {

TEST_F(ComboProperties, AfterLoadingAFlatComboShowsItsLoadedColour) {
  Form->SetColor(clMoneyGreen);
  Combo->SetFocusColor(clYellow);
  Combo->BeginLoading();
  Combo->SetColor(clAqua);
  Combo->SetFlat(true);
  Combo->SetDropWidth(250);
  Combo->EndLoading();
  EXPECT_EQ(Combo->Color(), clAqua) << "not the parent's colour";
  EXPECT_EQ(Combo->DroppedWidth(), 250);
  ShowForm();
  Focus(Combo);
  Focus(Other);
  EXPECT_EQ(Combo->Color(), clAqua);
  // The loaded colour won over the parent's only because flat was set during loading. Switching it
  // off and on again at run time follows the usual rule and takes the parent's colour.
  Combo->SetFlat(false);
  Combo->SetFlat(true);
  EXPECT_EQ(Combo->Color(), clMoneyGreen) << "switched on later, the parent's colour";
  Combo->SetFlat(false);
  EXPECT_EQ(Combo->Color(), clAqua) << "switched off, the loaded colour";
}

// A combo that takes its parent's colour still takes it after loading: the
// loaded colour replaces only a colour of the combo's own.
TEST_F(ComboProperties, AfterLoadingAComboKeepsTakingItsParentsColour) {
  Form->SetColor(clMoneyGreen);
  Combo->BeginLoading();
  // Rules out the flat switch as the source of the parent's colour, leaving ParentColor alone.
  Combo->SetFlatParentColor(false);
  Combo->SetParentColor(true);
  Combo->EndLoading();
  EXPECT_TRUE(Combo->ParentColor());
  EXPECT_EQ(Combo->Color(), clMoneyGreen);
}

TEST_F(ComboProperties, AutoFocusTakesTheFocusWhenTheMouseEnters) {
  Combo->SetAutoFocus(true);
  ShowForm();
  Focus(Other);
  TRect client = Combo->ClientRect();
  Driver.MouseMove(Combo->ClientToScreen({client.Right - 5, client.Bottom / 2}));
  Driver.RunUntilIdle();
  EXPECT_TRUE(Combo->Focused());
}

TEST_F(ComboProperties, EtchedIsKeptButChangesNothingDrawn) {
  Combo->SetFlat(true);
  ShowForm();
  Focus(Other);
  // The picture to compare with is taken after a full repaint with the focus elsewhere, so that
  // Etched is the one thing that differs between the two.
  Combo->Invalidate();
  Driver.RunUntilIdle();
  int32_t w = 0, h = 0;
  auto before = TTestDriver::Pixels(Combo->Handle(), w, h);
  Combo->SetEtched(true);
  EXPECT_TRUE(Combo->Etched());
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixels(Combo->Handle(), w, h), before);
}

// A lower-case combo shows its text in lower case whether the text came
// before its window or after it.
TEST_F(ComboProperties, ALowerCaseComboLowersATextGivenBeforeItsWindow) {
  Combo->SetCharCase(ecLowerCase);
  Combo->SetText(u"Fisché");
  ShowForm();
  EXPECT_EQ(Combo->Text(), u"fisché");
  // This text reaches a window that already exists, and its capital is outside ASCII, so lowering
  // must cover such letters too.
  Combo->SetText(u"Äsche");
  EXPECT_EQ(Combo->Text(), u"äsche");
}

}  // namespace
