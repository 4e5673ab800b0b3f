// The key pad: the calculator's keys and their layout, the hit test, clicks
// by any mouse button, hover and press, the key faces and their glow, and
// painting hosted versus free-standing.
#include <algorithm>

#include "controls/dropdown/calculator/button_panel.h"
#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "platform/graphics/bitmap.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/painting.h"

namespace {

// A free-standing key pad of 230 x 150 client pixels on a form.
class KeyPadTest : public ControlTest {
 protected:
  // The three channels are equal, so a glow mixed into this background shows as one channel
  // exceeding another.
  static constexpr TColor kPadColor = 0xF0F0F0;
  void SetUp() override {
    ControlTest::SetUp();
    Form->SetBounds(100, 100, 400, 300);
    Pad = Add<TCustomButtonPanel>(Bounds(10, 10, 230, 150));
    Pad->SetColor(kPadColor);
    // The fixture asks for the keys itself; the pad is made in code here, and no test but the
    // loading one below calls Loaded.
    Pad->CreateDefaultButtons();
    Pad->OnButtonClick = [this](TObject*, int32_t index) { Clicks.push_back(index); };
  }
  // The tests think in the pad's client pixels, while the driver's mouse calls take screen
  // positions.
  TPoint Screen(int32_t x, int32_t y) { return Pad->ClientToScreen({x, y}); }
  COLORREF PixelAt(int32_t x, int32_t y) {
    // Waiting messages are handled first, so the pixel is read after any outstanding paint. This
    // also clears the update region, which the tests calling GetUpdateRect depend on.
    Driver.RunUntilIdle();
    return TTestDriver::Pixel(Pad->Handle(), {x, y});
  }
  // A COLORREF keeps red in its low byte, so a shift of 0 reads red, 8 green and 16 blue.
  static int Channel(COLORREF c, int shift) { return int(c >> shift & 0xFF); }

  TCustomButtonPanel* Pad = nullptr;
  std::vector<int32_t> Clicks;
};

TEST_F(KeyPadTest, TheCalculatorHasItsTwentyEightKeys) {
  struct {
    int32_t Index;
    const char16_t* Name;
    const char16_t* Caption;
    int32_t Tag;
    bool Special;
  } cases[] = {
      {0, u"BTN_ON", u"", 30, false},      {1, u"BTN_BACK", u"Back", 31, true},  {3, u"BTN_C", u"C", 16, true},
      {7, u"BTN_M+", u"M+", 36, true},     {8, u"BTN_0", u"0", 0, false},        {15, u"BTN_+/-", u"+/-", 14, false},
      {16, u"BTN_.", u".", 15, false},     {20, u"BTN_/", u"/", 13, true},       {24, u"BTN_=", u"=", 17, true},
      {25, u"BTN_1/x", u"1/x", 38, false}, {27, u"BTN_sqrt", u"sqrt", 37, true},
  };
  ASSERT_EQ(Pad->Buttons()->Count(), 28);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Index);
    TButtonItem* key = Pad->Buttons()->Items(c.Index);
    EXPECT_EQ(key->Name(), c.Name);
    EXPECT_EQ(key->Caption(), c.Caption);
    EXPECT_EQ(key->Tag(), c.Tag);
    EXPECT_EQ(key->Special(), c.Special);
    // The caption colour follows from the Special flag: special keys get 0x000080, a dark red as
    // the low byte is red, and the others white.
    EXPECT_EQ(key->CaptionColor(), c.Special ? TColor(0x000080) : clWhite);
  }
  Pad->CreateDefaultButtons();
  EXPECT_EQ(Pad->Buttons()->Count(), 28) << "only an empty pad gets the keys";
}

TEST_F(KeyPadTest, TheKeysAreLaidOutInColumnsAndRows) {
  ASSERT_EQ(Pad->ClientRect(), (TRect{0, 0, 230, 150}));
  // Groups of keys are 4 pixels apart: key 0 ends at 42 and the next column starts at 46. Inside a
  // group the keys overlap by one pixel: key 11 covers 46 to 79 and key 12 starts at 79. The rows
  // do the same, 25 apart with keys 26 high. Keys 4 to 7 run down their column, while 9, 10 and 11
  // run up theirs.
  struct {
    int32_t Index;
    TRect Rect;
  } cases[] = {
      {0, Bounds(8, 8, 34, 26)},     {1, Bounds(46, 8, 54, 26)},     {2, Bounds(104, 8, 54, 26)},
      {3, Bounds(162, 8, 55, 26)},   {4, Bounds(8, 38, 34, 26)},     {7, Bounds(8, 113, 34, 26)},
      {11, Bounds(46, 38, 34, 26)},  {12, Bounds(79, 38, 34, 26)},   {19, Bounds(112, 38, 34, 26)},
      {20, Bounds(150, 38, 34, 26)}, {27, Bounds(183, 38, 34, 26)},  {10, Bounds(46, 63, 34, 26)},
      {9, Bounds(46, 88, 34, 26)},   {24, Bounds(183, 113, 34, 26)},
  };
  for (const auto& c : cases) EXPECT_EQ(Pad->GetButtonRect(c.Index), c.Rect) << c.Index;
  // An index outside the collection gives a rectangle of -1 on all sides, not an empty one at the
  // origin, and raises no error.
  EXPECT_EQ(Pad->GetButtonRect(28), (TRect{-1, -1, -1, -1}));
  EXPECT_EQ(Pad->GetButtonRect(-1), (TRect{-1, -1, -1, -1}));
  // A new size lays the keys out again.
  Pad->SetBounds(10, 10, 290, 180);
  Driver.RunUntilIdle();
  // Key 11 grows from 34 by 26 to 44 by 32, so both the position and the size are worked out again
  // from the client area.
  EXPECT_EQ(Pad->GetButtonRect(11), Bounds(56, 44, 44, 32));
}

// Earlier means the lower index, not the upper or left place. Column 79 is in keys 11 and 12 and
// goes to 11; row 63 is in keys 11 and 10 and goes to 10, although key 10 stands below. Right and
// bottom edges are exclusive: key 0 ends before 42, so 41 hits it and 42 does not.
TEST_F(KeyPadTest, ASharedEdgeBelongsToTheEarlierKey) {
  struct {
    int32_t X, Y, Index;
  } cases[] = {{79, 50, 11}, {80, 50, 12}, {78, 50, 11}, {50, 62, 11}, {50, 63, 10},
               {43, 20, -1}, {7, 8, -1},   {8, 8, 0},    {41, 33, 0},  {42, 33, -1}};
  for (const auto& c : cases) EXPECT_EQ(Pad->ButtonAtPos(c.X, c.Y), c.Index) << c.X << "," << c.Y;
  ShowForm();
  // A real click on the shared column must report the same key as ButtonAtPos does.
  Driver.Click(Screen(79, 50));
  Driver.RunUntilIdle();
  EXPECT_EQ(Clicks, std::vector<int32_t>{11});
}

TEST_F(KeyPadTest, AnyButtonClicksAndOnlyAReleaseOnThePressedKeyCounts) {
  ShowForm();
  Driver.Click(Screen(60, 50), MouseButton::Right);
  Driver.RunUntilIdle();
  EXPECT_EQ(Clicks, std::vector<int32_t>{11});
  Driver.MouseDown(Screen(60, 50));
  Driver.RunUntilIdle();
  EXPECT_EQ(Pad->ButtonDown(), 11);
  // The press began on key 11 and the release falls on key 12. Neither key is clicked, and the
  // pressed state is cleared all the same.
  Driver.MouseUp(Screen(95, 50));
  Driver.RunUntilIdle();
  EXPECT_EQ(Pad->ButtonDown(), -1);
  EXPECT_EQ(Clicks.size(), 1u);
  Pad->Buttons()->Items(12)->SetEnabled(false);
  Driver.Click(Screen(95, 50));
  // The pointer moves within the disabled key, so the hover is tested by a mouse move as well as
  // by the click.
  Driver.MouseMove(Screen(95, 52));
  Driver.RunUntilIdle();
  EXPECT_EQ(Clicks.size(), 1u) << "a disabled key takes no press";
  EXPECT_EQ(Pad->ButtonHot(), -1) << "nor the hover";
}

TEST_F(KeyPadTest, HoverFollowsTheMouseAndRepaintsTheKeysWithTheirHalo) {
  ShowForm();
  // The first paint must be over before InvalidateButton is tested, or the update rectangle would
  // still hold the whole window.
  Driver.RunUntilIdle();
  Driver.MouseMove(Screen(20, 20));
  Driver.RunUntilIdle();
  EXPECT_EQ(Pad->ButtonHot(), 0);
  Driver.MouseMove(Screen(60, 50));
  Driver.RunUntilIdle();
  EXPECT_EQ(Pad->ButtonHot(), 11);
  // A key is repainted with its halo: 8 pixels around it.
  Pad->InvalidateButton(0);
  TRect update;
  ASSERT_TRUE(GetUpdateRect(Pad->Handle(), &update, FALSE));
  // Key 0 is 34 by 26 at (8, 8); 8 pixels more on each side give 50 by 42 at the origin. The
  // rectangle is read before messages are handled, since painting would empty it.
  EXPECT_EQ(update, Bounds(0, 0, 50, 42));
  Driver.RunUntilIdle();
  // Column 44 lies in the gap between key 0, which ends at 42, and key 1, which starts at 46. The
  // hover must end there and not stay with the last key.
  Driver.MouseMove(Screen(44, 20));
  Driver.RunUntilIdle();
  EXPECT_EQ(Pad->ButtonHot(), -1);
}

TEST_F(KeyPadTest, FacesGlowWhenHotOrDown) {
  TButtonAppearance* look = Pad->ButtonAppearance();
  // Start and end colours are equal in each state, so the gradient is flat and the lower face can
  // be compared with one exact value.
  look->SetColor(0x0000C0);
  look->SetColorTo(0x0000C0);
  look->SetColorHot(0x00C000);
  look->SetColorHotTo(0x00C000);
  look->SetColorDown(0xC00000);
  look->SetColorDownTo(0xC00000);
  look->SetGlowColorHot(0x00FF00);
  look->SetGlowColorDown(0xFF0000);
  ShowForm();
  // Key 0 is (8, 8)-(42, 34); its lower half, left of the halo, and above.
  const TPoint lowerFace{25, 28}, leftHalo{5, 21}, topHalo{25, 5};
  EXPECT_EQ(PixelAt(lowerFace.x, lowerFace.y), COLORREF(0x0000C0));
  EXPECT_EQ(PixelAt(leftHalo.x, leftHalo.y), COLORREF(kPadColor));
  EXPECT_EQ(PixelAt(topHalo.x, topHalo.y), COLORREF(kPadColor));
  // The upper half lies under a white shine.
  const COLORREF upper = PixelAt(25, 14);
  // The face has a red of 0xC0 and no green, so a rise in both channels shows that white was mixed
  // in.
  EXPECT_GT(Channel(upper, 0), 0xC0);
  EXPECT_GT(Channel(upper, 8), 0x40);

  Driver.MouseMove(Screen(20, 20));
  EXPECT_EQ(PixelAt(lowerFace.x, lowerFace.y), COLORREF(0x00C000));
  for (TPoint p : {leftHalo, topHalo}) {
    const COLORREF halo = PixelAt(p.x, p.y);
    EXPECT_GT(Channel(halo, 8), Channel(halo, 0)) << "green glow at " << p.x << "," << p.y;
  }
  // The pointer still rests on the key, so it is hot and down at once. The down colours must win
  // over the hot ones.
  Driver.MouseDown(Screen(20, 20));
  EXPECT_EQ(PixelAt(lowerFace.x, lowerFace.y), COLORREF(0xC00000));
  const COLORREF down = PixelAt(leftHalo.x, leftHalo.y);
  EXPECT_GT(Channel(down, 16), Channel(down, 8)) << "blue glow";
  Driver.MouseUp(Screen(20, 20));
  Driver.RunUntilIdle();
}

TEST_F(KeyPadTest, AFreeStandingPadFramesItselfAndRepaintsOnChanges) {
  ShowForm();
  EXPECT_EQ(PixelAt(0, 0), COLORREF(0));
  // This is the last pixel of the 230 by 150 client area, so together with (0, 0) it shows that
  // the frame runs along the outermost pixels.
  EXPECT_EQ(PixelAt(229, 149), COLORREF(0));
  Pad->ButtonAppearance()->SetColor(0x123456);
  // PixelAt above has finished the earlier painting, so a pending update here comes from the
  // colour change. The queue is emptied again before the caption change for the same reason.
  EXPECT_TRUE(GetUpdateRect(Pad->Handle(), nullptr, FALSE));
  Driver.RunUntilIdle();
  Pad->Buttons()->Items(0)->SetCaption(u"ON");
  EXPECT_TRUE(GetUpdateRect(Pad->Handle(), nullptr, FALSE));
}

TEST_F(KeyPadTest, AHostedPadDrawsNoFrameAndLeavesRepaintsToItsHost) {
  TDazCustomDropDown host(nullptr);
  Pad->SetDazDropDown(&host);
  ShowForm();
  // A full repaint is forced here, so the corner pixel read next shows how the pad paints with its
  // host set. That read also leaves the update region empty for the check below.
  Pad->Invalidate();
  EXPECT_EQ(PixelAt(0, 0), COLORREF(kPadColor));
  Pad->ButtonAppearance()->SetColor(0x123456);
  Pad->Buttons()->Items(0)->SetCaption(u"ON");
  EXPECT_FALSE(GetUpdateRect(Pad->Handle(), nullptr, FALSE));
  // The host is a local and is destroyed when the test body ends, while the pad lives on in the
  // fixture. Without this line the pad would keep a pointer to a destroyed host.
  Pad->SetDazDropDown(nullptr);
}

// A key pad whose loading a test can finish.
class TLoadableKeyPad : public TCustomButtonPanel {
 public:
  using TCustomButtonPanel::Loaded;
  using TCustomButtonPanel::TCustomButtonPanel;
};

TEST_F(KeyPadTest, LoadingAFreeStandingPadMakesItsKeys) {
  // This pad lies below the fixture's, which ends at 160. CreateDefaultButtons is not called for
  // it, so its keys must come from Loaded, already laid out.
  auto* loaded = Add<TLoadableKeyPad>(Bounds(10, 170, 230, 150));
  loaded->Loaded();
  EXPECT_EQ(loaded->Buttons()->Count(), 28);
  EXPECT_EQ(loaded->GetButtonRect(0), Bounds(8, 8, 34, 26));
}

TEST_F(KeyPadTest, AKeysPictureStandsByTheLayout) {
  constexpr COLORREF kRed = 0x0000FF;
  TBitmap bitmap(8, 8);
  bitmap.Canvas()->Brush()->SetColor(TColor(kRed));
  bitmap.Canvas()->FillRect({0, 0, 8, 8});
  // Key 0, (8, 8)-(42, 34), has no caption; its content area starts at (12, 12)
  // and is 18 pixels high.
  Pad->Buttons()->Items(0)->Image()->SetGraphic(&bitmap);
  ShowForm();
  // The content area begins 4 pixels inside the key and is 18 high. A picture 8 high, centred in
  // it, starts at 12 + (18 - 8) / 2 = 17. With ilCaptionTop it starts at the top of the area, at
  // 12.
  struct {
    calculator::TItemLayout Layout;
    TPoint TopLeft;
  } cases[] = {{calculator::ilCaptionRight, {12, 17}},
               {calculator::ilCaptionBottom, {12, 17}},
               {calculator::ilCaptionTop, {12, 12}},
               {calculator::ilCaptionLeft, {12, 17}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Layout);
    Pad->SetButtonLayout(c.Layout);
    Pad->Invalidate();
    // Two opposite corners must be red and the pixels diagonally outside them must not be, which
    // fixes both the picture's place and its size of 8 by 8.
    EXPECT_EQ(PixelAt(c.TopLeft.x, c.TopLeft.y), kRed);
    EXPECT_EQ(PixelAt(c.TopLeft.x + 7, c.TopLeft.y + 7), kRed);
    EXPECT_NE(PixelAt(c.TopLeft.x + 8, c.TopLeft.y + 8), kRed);
    EXPECT_NE(PixelAt(c.TopLeft.x - 1, c.TopLeft.y - 1), kRed);
  }
}

TEST_F(KeyPadTest, TheKeySizeFollowsTheLongestCaption) {
  int32_t width = 0, height = 0;
  // The canvas needs the pad's font before measuring, or TextExtent would work with another font
  // than the one the key size is based on.
  Pad->Canvas()->Font()->Assign(Pad->Font());
  TSize longest{0, 0};
  for (int32_t i = 0; i < Pad->Buttons()->Count(); ++i) {
    const TSize text = Pad->Canvas()->TextExtent(Pad->Buttons()->Items(i)->Caption());
    // Width and height are taken separately, so the widest and the tallest caption may belong to
    // different keys.
    longest = {std::max(longest.cx, text.cx), std::max(longest.cy, text.cy)};
  }
  Pad->CalcButtonSize(width, height);
  // The 8 is a margin of 4 on either side. A longest caption of 30 by 16, for example, gives a key
  // of 38 by 24.
  EXPECT_EQ(width, 8 + longest.cx);
  EXPECT_EQ(height, 8 + longest.cy);
  Pad->SetButtonLayout(calculator::ilCaptionTop);
  Pad->CalcButtonSize(width, height);
  EXPECT_EQ(width, 8 + longest.cx);
}

TEST_F(KeyPadTest, ACustomPadKeepsItsKeysWhereTheyAre) {
  Pad->SetButtonPanelType(calculator::plCustom);
  // ResetButtons empties a custom pad and does not bring the calculator's keys back, so the key
  // added next has index 0.
  Pad->ResetButtons();
  EXPECT_EQ(Pad->Buttons()->Count(), 0);
  TButtonItem* key = Pad->Buttons()->Add();
  key->SetBounds(3, 4, 20, 10);
  // ArrangeButtons would place the keys of a calculator pad by its layout; for the custom type it
  // must leave the bounds set above untouched.
  Pad->ArrangeButtons();
  EXPECT_EQ(Pad->GetButtonRect(0), Bounds(3, 4, 20, 10));
}

TEST(KeyItemsTest, AssignCopiesAllButThePlaceAndTheSpecialFlag) {
  TButtonItems keys(nullptr);
  TButtonItem* from = keys.Add();
  from->SetCaption(u"x");
  from->SetCaptionColor(clRed);
  from->SetTag(5);
  from->SetImageIndex(2);
  from->SetEnabled(false);
  from->SetName(u"BTN_x");
  from->SetSpecial(true);
  from->SetBounds(1, 2, 3, 4);
  TButtonItem* to = keys.Add();
  to->Assign(from);
  EXPECT_EQ(to->Caption(), u"x");
  EXPECT_EQ(to->CaptionColor(), clRed);
  EXPECT_EQ(to->Tag(), 5);
  EXPECT_EQ(to->ImageIndex(), 2);
  EXPECT_FALSE(to->Enabled());
  EXPECT_EQ(to->Name(), u"BTN_x");
  // The flag was true in the source, so it was left out of the copy. The same goes for the bounds
  // below, which stay empty until someone places the new key.
  EXPECT_FALSE(to->Special());
  EXPECT_EQ(to->GetRect(), (TRect{0, 0, 0, 0}));
}

TEST(KeyLookTest, DefaultsAndWhatAnnouncesAChange) {
  TButtonAppearance look;
  EXPECT_EQ(look.Color(), TColor(0x9A915F));
  EXPECT_EQ(look.ColorHotTo(), TColor(0xD5C244));
  EXPECT_EQ(look.GlowColorDown(), TColor(0xD5C244));
  EXPECT_EQ(look.SpecialTextColor(), TColor(0x000080));
  EXPECT_EQ(look.Font()->Size(), 10);
  EXPECT_TRUE(look.Font()->Style().Contains(fsBold));
  int changes = 0;
  look.OnChange = [&](TObject*) { ++changes; };
  // Glow and shine colours change silently, so whoever needs them shown at once must ask for a
  // repaint. A border colour does announce its change, but once: setting the same value again adds
  // no event.
  look.SetGlowColorHot(1);
  look.SetShineColor(2);
  EXPECT_EQ(changes, 0);
  look.SetBorderColorDown(3);
  look.SetBorderColorDown(3);
  EXPECT_EQ(changes, 1);
  TButtonAppearance copy;
  // Assign must also carry over the glow and shine colours, although their setters fire nothing.
  copy.Assign(&look);
  EXPECT_EQ(copy.GlowColorHot(), TColor(1));
  EXPECT_EQ(copy.ShineColor(), TColor(2));
  EXPECT_EQ(copy.BorderColorDown(), TColor(3));
}

}  // namespace
