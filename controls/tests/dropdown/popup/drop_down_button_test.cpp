// The drop-down button beside the edit: its width, its click and its faces.
#include "controls/tests/dropdown/drop_down_fixture.h"
#include "controls/xp_style_parts.h"
#include "platform/ui/windowing/system_functions.h"
#include "rendering/styles/office_theme.h"
#include "rendering/styles/visual_style_binding.h"

namespace {

// Checks the button beside the edit by reading single pixels of it and by clicking it with the
// simulated mouse. The outer button holds a speed button that fills it and does the painting, so a
// pixel read from the outer one shows the inner one's face. The look depends on the colours set,
// the visual styles, the glyph and the button style, which tests set up mostly before the form is
// shown. Whether the speed button is enabled is brought up to date when it paints, so some tests
// force a paint before they ask.
class DropDownButton : public DropDownFixture {
 protected:
  TDropDownEditButton* Host() { return DropDown->Button(); }
  TDazDropDownSpeedButton* Speed() { return Host()->Button(); }
  // Takes a point in the button's own coordinates, while the mouse driver expects screen
  // coordinates such as Centre returns.
  COLORREF At(TPoint p) { return PixelOf(Host(), p); }
  TPoint Centre() { return TTestDriver::ScreenPoint(Host()->Handle(), {Host()->Width() / 2, Host()->Height() / 2}); }
};

TEST_F(DropDownButton, KeepsItsWidthAndIsCoveredByItsSpeedButton) {
  ShowForm();
  auto* button = Add<TDropDownEditButton>(Bounds(10, 100, 30, 20));
  // The requested width of 30 is dropped in favour of the button's own 16, and the same happens to
  // the 40 below. Height and position are taken as given, and SetButtonWidth is what changes the
  // width.
  EXPECT_EQ(button->BoundsRect(), Bounds(10, 100, 16, 20));
  EXPECT_EQ(button->Button()->BoundsRect(), Bounds(0, 0, 16, 20));
  button->SetBounds(12, 100, 40, 25);
  EXPECT_EQ(button->BoundsRect(), Bounds(12, 100, 16, 25));
  EXPECT_EQ(button->Button()->BoundsRect(), Bounds(0, 0, 16, 25));
  button->SetButtonWidth(20);
  EXPECT_EQ(button->Width(), 20);
  EXPECT_EQ(button->Button()->Width(), 20);
  EXPECT_EQ(Speed()->ButtonStyle(), bsDropDown);
  EXPECT_EQ(Host()->Width(), DropDown->DropDownButtonWidth()) << "the drop-down sets its button's width";
  button->SetEnabled(false);
  EXPECT_FALSE(button->Button()->Enabled()) << "the speed button follows";
}

TEST_F(DropDownButton, ALeftReleaseAfterAPressIsTheClick) {
  ShowForm();
  auto* button = Add<TDropDownEditButton>(Bounds(10, 100, 16, 20));
  std::vector<TObject*> senders;
  button->OnClick = [&](TObject* sender) { senders.push_back(sender); };
  const TPoint on = TTestDriver::ScreenPoint(button->Handle(), {5, 5});
  // Lets the button paint once, because painting is where its enabled state could change.
  Driver.RunUntilIdle();
  EXPECT_TRUE(button->Button()->Enabled()) << "painted without a drop-down, the arrow stays live";
  Driver.Click(on, MouseButton::Right);
  Driver.RunUntilIdle();
  EXPECT_TRUE(senders.empty()) << "a right click is no click";
  Driver.MouseDown(on);
  // The pointer goes 100 pixels to the right, well outside the 16 pixel wide button, before the
  // release.
  Driver.MouseMove({on.x + 100, on.y});
  Driver.MouseUp({on.x + 100, on.y});
  Driver.RunUntilIdle();
  EXPECT_EQ(senders, std::vector<TObject*>{button}) << "the release counts wherever it happens";
}

TEST_F(DropDownButton, TheColouredArrowFollowsHoverAndPress) {
  // A pixel value holds blue in its high byte and red in its low one, so clRed reads back as
  // 0x0000FF and the pressed face 0xFF0000 is blue.
  DropDown->SetBorderColor(clRed);
  Host()->SetButtonColor(0x00FF00);
  Host()->SetButtonColorHot(0x00FFFF);
  Host()->SetButtonColorDown(0xFF0000);
  Host()->SetButtonTextColor(0x000080);
  Host()->SetButtonTextColorHot(0x008000);
  Host()->SetButtonTextColorDown(0x800000);
  ShowForm();
  const struct {
    const char* State;
    COLORREF Face, Arrow;
  } expected[] = {{"normal", 0x00FF00, 0x000080}, {"hot", 0x00FFFF, 0x008000}, {"down", 0xFF0000, 0x800000}};
  // The states build on each other: the pointer moves in for "hot" and stays there for "down", and
  // the button is held until after the loop. Changing the order of the cases would break the
  // expectations.
  for (const auto& e : expected) {
    SCOPED_TRACE(e.State);
    if (std::string(e.State) == "hot") Driver.MouseMove(Centre());
    if (std::string(e.State) == "down") Driver.MouseDown(Centre());
    EXPECT_EQ(At({3, 3}), e.Face);
    EXPECT_EQ(At({8, 8}), e.Arrow);
    EXPECT_EQ(At({0, 12}), 0x0000FFu) << "the separator in the drop-down's border colour";
  }
  Driver.MouseUp(Centre());
  Driver.RunUntilIdle();
  EXPECT_TRUE(DropDown->DroppedDown()) << "the release opens the popup";
}

TEST_F(DropDownButton, TheClassicArrowIsBlackOnARaisedFace) {
  ShowForm();
  EXPECT_EQ(At({8, 8}), 0u);
  EXPECT_EQ(At({5, 7}), 0u);
  // The white pixels down the left side are the light edge of the raised face, and the ones beside
  // and below the arrow have the plain face colour.
  EXPECT_EQ(At({1, 1}), 0xFFFFFFu);
  EXPECT_EQ(At({1, 6}), 0xFFFFFFu);
  EXPECT_EQ(At({0, 0}), ColorToRGB(clBtnFace));
  EXPECT_EQ(At({8, 13}), ColorToRGB(clBtnFace));
  EXPECT_TRUE(Speed()->Enabled());
  DropDown->SetReadOnly(true);
  Speed()->Invalidate();
  // The pixel value is not used: reading it makes the invalidated button paint, and that paint
  // takes over the drop-down's read-only or disabled state.
  At({0, 0});
  EXPECT_FALSE(Speed()->Enabled()) << "a read-only drop-down shows the disabled face";
  DropDown->SetReadOnly(false);
  DropDown->SetEnabled(false);
  Speed()->Invalidate();
  At({0, 0});
  EXPECT_FALSE(Speed()->Enabled());
}

TEST_F(DropDownButton, TheThemedArrowShowsTheDisabledState) {
  PlatformProfile().VisualStyles = true;
  DropDown->SetReadOnly(true);
  ShowForm();
  ASSERT_TRUE(XPStyleActive());
  const int32_t w = Speed()->Width(), h = Speed()->Height();
  // Draws the expected part into a bitmap, to be compared with the button at its middle. Both
  // branches start at the left edge 1, but the second reaches one pixel further on the other
  // sides: for a width of 16 the rectangle runs from 1 to 16 in the first and from 1 to 17 in the
  // second.
  auto themed = [&](int32_t state) {
    TBitmap expected(w, h);
    TRect r{0, 0, w, h};
    if (KernelHasLocaleInfoEx())
      r.Left += 1;
    else
      InflateRect(r, 1, 1), r.Left += 2;
    DrawXPStylePart(nullptr, expected.Canvas()->Handle(), u"combobox", 1, state, r);
    return COLORREF(expected.Canvas()->Pixels(w / 2, h / 2));
  };
  // If both states had the same middle pixel, the comparisons below would pass whatever state the
  // button drew.
  ASSERT_NE(themed(4), themed(1)) << "the states look different";
  EXPECT_EQ(At({w / 2, h / 2}), themed(4));
  DropDown->SetReadOnly(false);
  Speed()->Invalidate();
  EXPECT_EQ(At({w / 2, h / 2}), themed(1));
}

// The drop-down controls draw their themed parts through a binding of the
// visual-style library of their own, apart from the one of the drawing
// routines, the grid and the cell editors.
TEST_F(DropDownButton, TheArrowDrawsThroughTheDropDownsOwnVisualStyleBinding) {
  PlatformProfile().VisualStyles = true;
  ShowForm();
  // Invalidates first, so that the pixels come from a new paint with the bindings as they are now
  // and not from the earlier picture.
  auto face = [&] {
    Speed()->Invalidate();
    Driver.RunUntilIdle();
    std::vector<COLORREF> pixels;
    for (int32_t y = 0; y < Host()->Height(); ++y)
      for (int32_t x = 0; x < Host()->Width(); ++x) pixels.push_back(At({x, y}));
    return pixels;
  };
  const std::vector<COLORREF> themed = face();
  // Once unbound, neither binding can bind again.
  SetLibraryAvailable(u"UXTHEME.DLL", false);
  DazXPVS().Release();
  const std::vector<COLORREF> withoutTheOther = face();
  DropDownXPVS().Release();
  const std::vector<COLORREF> withoutBoth = face();
  // The library has to be available again before the bindings can be bound. All of this comes
  // before the expectations, so that later tests find both bindings restored even if one of these
  // fails.
  ResetFunctionAvailability();
  DazXPVS().Bind();
  DropDownXPVS().Bind();
  EXPECT_EQ(withoutTheOther, themed) << "the drawing routines' binding is not the drop-downs'";
  EXPECT_NE(withoutBoth, themed) << "without its own binding the arrow is classic";
}

TEST_F(DropDownButton, AGlyphIsDrawnOnAGreyFramedFace) {
  TBitmap glyph(6, 6);
  glyph.Canvas()->Brush()->SetColor(clLime);
  glyph.Canvas()->FillRect({0, 0, 6, 6});
  // The bottom left pixel gives a bitmap its transparent colour. The second pixel of that colour,
  // inside the glyph, is the one checked for the face showing through.
  glyph.Canvas()->SetPixels(0, 5, clFuchsia);
  glyph.Canvas()->SetPixels(1, 1, clFuchsia);
  Host()->SetGlyph(&glyph);
  ShowForm();
  EXPECT_EQ(At({3, 3}), 0x00FF00u);
  EXPECT_EQ(At({1, 1}), ColorToRGB(clBtnFace)) << "the glyph's transparent colour lets the face through";
  EXPECT_EQ(At({Host()->Width() - 1, 3}), 0x808080u) << "the grey frame beside the glyph";
  EXPECT_EQ(At({Host()->Width() - 1, 10}), 0x808080u) << "the grey frame";
  EXPECT_EQ(At({10, 10}), ColorToRGB(clBtnFace));
}

TEST_F(DropDownButton, ThePushButtonStyleShowsItsCaption) {
  Speed()->SetButtonStyle(bsButton);
  Host()->SetButtonCaption(u"-");
  ShowForm();
  bool ink = false;
  // Where the caption's strokes fall depends on the font, so the whole face is searched for a
  // black pixel.
  for (int32_t x = 0; x < Host()->Width(); ++x)
    for (int32_t y = 0; y < Host()->Height(); ++y) ink = ink || At({x, y}) == 0u;
  EXPECT_TRUE(ink) << "a caption in black";
  // These are the corners of the classic arrow, which is 7 pixels wide at row 7, from 5 to 11, and
  // narrows to its tip at (8, 10).
  for (TPoint p : {TPoint{5, 7}, TPoint{11, 7}, TPoint{8, 10}}) EXPECT_NE(At(p), 0u) << "no arrow";
}

TEST_F(DropDownButton, TheFlatPushButtonIsEtchedOrRaisedAndFlatWhileDown) {
  Speed()->SetButtonStyle(bsButton);
  Speed()->SetFlat(true);
  ShowForm();
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  EXPECT_NE(At({0, 0}), shadow) << "raised: light at the top left";
  EXPECT_EQ(At({5, 5}), ColorToRGB(clBtnFace));
  Speed()->SetEtched(true);
  EXPECT_EQ(At({0, 0}), shadow) << "etched: a groove";
  Speed()->SetEtched(false);
  Driver.MouseDown(Centre());
  // The pixel has to be read while the mouse is held, and is compared with the same corner after
  // the release.
  const COLORREF pressed = At({0, 0});
  Driver.MouseUp(Centre());
  EXPECT_NE(pressed, At({0, 0})) << "the edge is flat while down";
}

}  // namespace

namespace {

// A drop-down without a frame colour draws no separator: the face runs to the edge.
TEST_F(DropDownButton, TheColouredArrowHasNoSeparatorWithoutAFrameColour) {
  Host()->SetButtonColor(0x00FF00);
  Host()->SetButtonTextColor(0x000080);
  ShowForm();
  ASSERT_EQ(DropDown->BorderColor(), clNone);
  // This is the pixel where the separator stands when the drop-down has a border colour.
  EXPECT_EQ(At({0, 12}), 0x00FF00u);
  EXPECT_EQ(At({8, 8}), 0x000080u);
}

}  // namespace
