/*
 * Checks the combo's own painting by reading single pixels from the real window, frame included,
 * and comparing them with expected colours or with pixels taken earlier from the same control.
 * Each test sets the colours and switches, puts the focus or the mouse where the case needs it,
 * forces a repaint and samples. Where the system look decides the colour, a reference is taken
 * first and only equality or difference is checked, so such tests do not depend on the current
 * colour scheme.
 */
#include "controls/tests/combo/combo_fixture.h"

namespace {

using ComboPainting = ComboFixture;

// A COLORREF holds red in its lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
constexpr COLORREF kRed = 0x0000FF, kBlue = 0xFF0000;

// Which frame shows on the window's edge for the border colours and focus.
struct BorderCase {
  const char* Name;
  TColor Border, FocusBorder;
  bool Focused;
  COLORREF Edge;  // 0xFFFFFFFF: the ordinary sunken edge (no own frame)
};

// The focus border wins while the combo has the focus and its colour is set; otherwise the border
// colour applies, and with neither the sunken edge stays.
TEST_F(ComboPainting, BorderColourAndFocusBorderColourTakePrecedenceInTurn) {
  const BorderCase cases[] = {
      {"border only, unfocused", kRed, clNone, false, kRed},
      {"border only, focused", kRed, clNone, true, kRed},
      {"focus border only, unfocused", clNone, kBlue, false, 0xFFFFFFFF},
      {"focus border only, focused", clNone, kBlue, true, kBlue},
      {"both, unfocused", kRed, kBlue, false, kRed},
      {"both, focused", kRed, kBlue, true, kBlue},
  };
  ShowForm();
  // The plain control's sunken edge, left and right.
  const COLORREF sunkenLeft = Frame({0, 8}), sunkenRight = Frame({Combo->Width() - 1, 8});
  // The cases share one combo, so every case sets both colours and the focus, and nothing carries
  // over from the case before.
  for (const BorderCase& c : cases) {
    Combo->SetBorderColor(c.Border);
    Combo->SetFocusBorderColor(c.FocusBorder);
    Focus(c.Focused ? static_cast<TWinControl*>(Combo) : Other);
    Combo->Invalidate();
    // Invalidate covers only the client area; the frame lies outside it and is repainted by this
    // message.
    SendMessage(Combo->Handle(), WM_NCPAINT, 0, 0);
    bool own = c.Edge != 0xFFFFFFFF;
    EXPECT_EQ(Frame({0, 8}), own ? c.Edge : sunkenLeft) << c.Name;
    EXPECT_EQ(Frame({Combo->Width() - 1, 8}), own ? c.Edge : sunkenRight) << c.Name << ", right edge";
  }
}

// The colour 0xB99D7F reads as blue B9, green 9D, red 7F. The frame is expected with
// DisabledBorder off and must be absent with it on.
TEST_F(ComboPainting, ADisabledComboUnderVisualStylesGetsTheBlueGreyFrame) {
  PlatformProfile().VisualStyles = true;
  ShowForm();
  for (bool disabledBorder : {false, true}) {
    Combo->SetDisabledBorder(disabledBorder);
    Combo->SetEnabled(false);
    SendMessage(Combo->Handle(), WM_NCPAINT, 0, 0);
    if (disabledBorder)
      EXPECT_NE(Frame({0, 8}), 0xB99D7Fu);
    else
      EXPECT_EQ(Frame({0, 8}), 0xB99D7Fu);
    // Enabled again so that the next round's SetEnabled(false) is a real change made under the
    // other setting.
    Combo->SetEnabled(true);
  }
}

TEST_F(ComboPainting, TheFlatFrameLightsUpWithTheFocus) {
  // The parent needs a colour unlike the combo's own, or the rings of the unlit frame could not be
  // told from the field.
  Form->SetColor(clMoneyGreen);
  Combo->SetFlatParentColor(false);
  Combo->SetFlat(true);
  Combo->SetFocusBorder(true);
  ShowForm();
  Focus(Other);
  const COLORREF parent = ColorToRGB(clMoneyGreen), white = ColorToRGB(clWindow);
  // Not lit: two rings in the parent's colour, then the control's colour.
  EXPECT_EQ(Frame({0, 8}), parent);
  EXPECT_EQ(Frame({1, 8}), parent);
  EXPECT_EQ(Frame({2, 8}), white);
  Focus(Combo);
  // Lit: a sunken edge, a ring of button face, then the control's colour.
  EXPECT_EQ(Frame({0, 8}), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(Frame({1, 8}), Sys(COLOR_BTNFACE));
  EXPECT_EQ(Frame({2, 8}), white);
  Focus(Other);
  EXPECT_EQ(Frame({0, 8}), parent);
  TRect client = Combo->ClientRect();
  // The focus is on the other control at this point, so only the mouse can light the frame.
  Driver.MouseMove(Combo->ClientToScreen({client.Right - 3, 3}));
  EXPECT_EQ(Frame({0, 8}), Sys(COLOR_BTNSHADOW)) << "the mouse over the control lights it too";
  // The mouse still rests over the combo, so this shows that the switch overrides hovering as
  // well.
  Combo->SetFocusBorder(false);
  SendMessage(Combo->Handle(), WM_NCPAINT, 0, 0);
  EXPECT_EQ(Frame({0, 8}), parent) << "without FocusBorder the frame never lights";
}

TEST_F(ComboPainting, SwitchingFlatOffBringsTheSunkenEdgeBack) {
  Form->SetColor(clMoneyGreen);
  ShowForm();
  Focus(Other);
  // The reference pixels must be taken before Flat is first set. Both sides are kept because a
  // sunken edge is shaded differently on the left and on the right.
  const COLORREF sunkenLeft = Frame({0, 8}), sunkenRight = Frame({Combo->Width() - 1, 8});
  Combo->SetFlat(true);
  EXPECT_EQ(Frame({0, 8}), COLORREF(ColorToRGB(clMoneyGreen)));
  Combo->SetFlat(false);
  EXPECT_EQ(Frame({0, 8}), sunkenLeft);
  EXPECT_EQ(Frame({Combo->Width() - 1, 8}), sunkenRight);
}

TEST_F(ComboPainting, TheFlatLineRunsAlongTheBottomUpToTheButton) {
  Combo->SetFlat(true);
  Combo->SetFlatLineColor(kRed);
  ShowForm();
  // The line covers x from 0 to end - 1. With a width of 150 and a button 17 wide, end is 130, so
  // pixel 129 is red and pixel 130 is not.
  int32_t y = Combo->Height() - 1, end = Combo->Width() - Combo->ButtonWidth() - 3;
  EXPECT_EQ(Frame({0, y}), kRed);
  EXPECT_EQ(Frame({end - 1, y}), kRed);
  EXPECT_NE(Frame({end, y}), kRed);
}

TEST_F(ComboPainting, TheColouredButtonHasItsFaceBorderLineAndArrowWhereExpected) {
  Combo->SetButtonColor(clSilver);
  Combo->SetButtonBorderColor(kRed);
  Combo->SetButtonTextColor(kBlue);
  ShowForm();
  Focus(Other);
  TRect client = Combo->ClientRect();
  // The face: from the window's right part, in client coordinates.
  int32_t left = client.Width() - Combo->ButtonWidth() + 2 + 1 - 1, top = 1 + 1;
  const COLORREF silver = ColorToRGB(clSilver);
  // The samples start at the button's border column; the next column is already face. The arrow is
  // tested at its left corner and inside, and the pixel three rows below the inner one must be
  // face again.
  EXPECT_EQ(Client({left, top + 3}), kRed) << "border line";
  EXPECT_EQ(Client({left + 1, top + 3}), silver) << "face";
  EXPECT_EQ(Client({left + 7, top + 8}), kBlue) << "arrow";
  EXPECT_EQ(Client({left + 4, top + 7}), kBlue) << "arrow's left corner";
  EXPECT_EQ(Client({left + 7, top + 11}), silver) << "below the arrow";
}

TEST_F(ComboPainting, WithVistaBehaviourAndNoButtonColourTheBaseLookStays) {
  ShowForm();
  Focus(Other);
  // This is taken before Flat is set, so the final comparison shows that Flat leaves the frame
  // unchanged when IsVista is on and no button colour is set.
  const COLORREF plain = Frame({0, 8});
  Combo->SetIsVista(true);
  Combo->SetFlat(true);
  Combo->Invalidate();
  SendMessage(Combo->Handle(), WM_NCPAINT, 0, 0);
  EXPECT_EQ(Frame({0, 8}), plain);
}

}  // namespace

namespace {

// The face needs the pointer over the button, while the arrow takes its pressed colour from any
// mouse button held anywhere. "Pressed elsewhere" therefore expects a silver face with a blue
// arrow.
TEST_F(ComboPainting, TheButtonFaceGoesDownOnlyOverTheButtonButTheArrowWheneverAButtonIsDown) {
  Combo->SetButtonColor(clSilver);
  Combo->SetButtonColorHot(clLime);
  Combo->SetButtonColorDown(kRed);
  Combo->SetButtonTextColor(clBlack);
  Combo->SetButtonTextColorDown(kBlue);
  ShowForm();
  Focus(Other);
  TRect client = Combo->ClientRect();
  int32_t left = client.Width() - Combo->ButtonWidth() + 2, top = 2;
  // One point lies on plain face and the other inside the arrow, so the two colours can be checked
  // separately.
  const TPoint face{left + 2, top + 3}, arrow{left + 7, top + 8};
  struct Case {
    const char* Name;
    bool OverButton, RightDown;
    COLORREF Face, Arrow;
  };
  const Case cases[] = {
      {"over the button", true, false, static_cast<COLORREF>(ColorToRGB(clLime)), 0},
      {"pressed over the button", true, true, kRed, kBlue},
      {"pressed elsewhere", false, true, static_cast<COLORREF>(ColorToRGB(clSilver)), kBlue},
      {"nothing", false, false, static_cast<COLORREF>(ColorToRGB(clSilver)), 0},
  };
  for (const Case& c : cases) {
    TPoint at = c.OverButton ? Combo->ClientToScreen({client.Right - 5, client.Bottom / 2}) : At(Other);
    Driver.MouseMove(at);
    if (c.RightDown) Driver.MouseDown(at, MouseButton::Right);
    Driver.RunUntilIdle();
    Combo->Invalidate();
    EXPECT_EQ(Client(face), c.Face) << c.Name;
    EXPECT_EQ(Client(arrow), c.Arrow) << c.Name;
    if (c.RightDown) Driver.MouseUp(at, MouseButton::Right);
    // The callback is queued before the loop runs because an open menu holds the loop until it
    // closes. The right button is released just before, so the next case starts with none down.
    Driver.WhenIdle([&] { Driver.PressKey(VK_ESCAPE); });  // a context menu, if any
    Driver.RunUntilIdle();
  }
}

TEST_F(ComboPainting, AFlatComboDrawsTheClassicArrowInItsOwnPlace) {
  Combo->SetFlatParentColor(false);
  Combo->SetFlat(true);
  ShowForm();
  Focus(Other);
  TRect client = Combo->ClientRect();
  // The scroll frame control spans from the button's left less 3 to the window's right less 1.
  int32_t left = client.Width() - Combo->ButtonWidth() + 2 + 1 - 4;
  // Only the amount of button text colour is counted, so the test does not depend on the exact
  // shape of the system's arrow.
  int32_t ink = 0;
  for (int32_t x = left; x < client.Width(); ++x)
    for (int32_t y = 0; y < client.Height(); ++y)
      if (Client({x, y}) == Sys(COLOR_BTNTEXT)) ++ink;
  EXPECT_GT(ink, 3) << "the arrow";
  EXPECT_EQ(Client({left - 3, client.Height() / 2}), ColorToRGB(clWindow)) << "the field left of the button";
}

}  // namespace

namespace {

TEST_F(ComboPainting, WithVisualStylesOnTheThemedDropDownButtonIsDrawn) {
  Combo->SetBorderColor(kRed);  // own painting
  ShowForm();
  Focus(Other);
  TRect client = Combo->ClientRect();
  // Each call repaints and then copies the pixels of the button area, so two results differ only
  // if the look has changed between the calls.
  auto buttonPixels = [&] {
    Combo->Invalidate();
    Driver.RunUntilIdle();
    std::vector<COLORREF> pixels;
    for (int32_t x = client.Width() - Combo->ButtonWidth() + 3; x < client.Width(); ++x)
      for (int32_t y = 2; y < client.Height() - 1; ++y) pixels.push_back(Client({x, y}));
    return pixels;
  };
  // The classic look must be captured before the profile switches visual styles on.
  auto classic = buttonPixels();
  PlatformProfile().VisualStyles = true;
  EXPECT_NE(buttonPixels(), classic);
  Combo->SetEnabled(false);
  auto disabled = buttonPixels();
  Combo->SetEnabled(true);
  EXPECT_NE(buttonPixels(), disabled) << "the disabled state has its own look";
}

}  // namespace
