// The spin edit as a component: loading, streaming, its switches for the
// spin halves' look, its layout and the keys its dialog code asks for.
#include "controls/font_height.h"
#include "controls/tests/spin/spin_edit_fixture.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/memory_stream.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

struct LoadCase {
  TZezSpinType Type;
  bool TypeBeforeValue;  // the order the stream sets them in
  bool ShowSeconds;
  TDateTime MinDate, MaxDate;
  const char16_t* Shown;
};

class SpinEditLoadTest : public SpinEditFixture, public ::testing::WithParamInterface<LoadCase> {};

// Values stored while loading show once loading ends, clamped by the range
// loaded with them, whichever order the stream sets the kind and the value in.
TEST_P(SpinEditLoadTest, StoredValueShowsAfterLoading) {
  const LoadCase& c = GetParam();
  const TDateTime stored = EncodeDate(2021, 5, 17) + EncodeTime(13, 45, 10, 0);
  Edit->BeginLoading();
  if (c.TypeBeforeValue) Edit->SetSpinType(c.Type);
  Edit->SetShowSeconds(c.ShowSeconds);
  Edit->SetMinDateValue(c.MinDate);
  Edit->SetMaxDateValue(c.MaxDate);
  if (c.Type == sptDate) Edit->SetDateValue(stored);
  if (c.Type == sptTime) Edit->SetTimeValue(stored - EncodeDate(2021, 5, 17));
  if (!c.TypeBeforeValue) Edit->SetSpinType(c.Type);
  EXPECT_EQ(Edit->Text(), u"0");  // nothing shown while loading
  Edit->EndLoading();
  EXPECT_FALSE(Edit->ComponentState().Contains(csLoading));
  EXPECT_EQ(Edit->Text(), c.Shown);
}

const TDateTime k2022 = EncodeDate(2022, 1, 1), kEnd2022 = EncodeDate(2022, 12, 31);

INSTANTIATE_TEST_SUITE_P(Streams, SpinEditLoadTest,
                         ::testing::Values(LoadCase{sptDate, true, true, 0, 0, u"17.05.2021"},
                                           LoadCase{sptDate, false, true, 0, 0, u"17.05.2021"},
                                           LoadCase{sptDate, false, true, k2022, kEnd2022, u"01.01.2022"},
                                           LoadCase{sptTime, true, true, 0, 0, u"13:45:10"},
                                           LoadCase{sptTime, false, false, 0, 0, u"13:45"}));

TEST_F(SpinEditFixture, AnIntegerLoadedIsClampedOnceLoadingEnds) {
  Edit->BeginLoading();
  Edit->SetText(u"250");
  Edit->EndLoading();
  EXPECT_EQ(Edit->Text(), u"100");
}

struct RangeLoadCase {
  TZezSpinType Type;
  bool ValueBeforeRange;  // the order the stream names them in
  double Stored, Low, High;
  const char16_t* Shown;
};

class SpinEditRangeLoadTest : public SpinEditFixture, public ::testing::WithParamInterface<RangeLoadCase> {};

// A stored value is clamped by the range loaded with it, not by the range
// known when the stream names the value: the order of the names loses nothing.
TEST_P(SpinEditRangeLoadTest, TheLoadedRangeClampsTheValueInAnyOrder) {
  const RangeLoadCase& c = GetParam();
  const auto setRange = [&] {
    if (c.Type == sptNormal) {
      Edit->SetMinValue(static_cast<int32_t>(c.Low));
      Edit->SetMaxValue(static_cast<int32_t>(c.High));
    } else {
      Edit->SetMinFloatValue(c.Low);
      Edit->SetMaxFloatValue(c.High);
    }
  };
  Edit->BeginLoading();
  Edit->SetSpinType(c.Type);
  if (!c.ValueBeforeRange) setRange();
  if (c.Type == sptNormal)
    Edit->SetValue(static_cast<int32_t>(c.Stored));
  else
    Edit->SetFloatValue(c.Stored);
  if (c.ValueBeforeRange) setRange();
  Edit->EndLoading();
  EXPECT_EQ(Edit->Text(), c.Shown);
}

INSTANTIATE_TEST_SUITE_P(Orders, SpinEditRangeLoadTest,
                         ::testing::Values(RangeLoadCase{sptNormal, true, 150, 0, 200, u"150"},
                                           RangeLoadCase{sptNormal, false, 150, 0, 200, u"150"},
                                           RangeLoadCase{sptNormal, true, -5, -10, 10, u"-5"},
                                           RangeLoadCase{sptNormal, true, 250, 0, 200, u"200"},
                                           RangeLoadCase{sptNormal, true, 3, 5, 10, u"5"},
                                           RangeLoadCase{sptFloat, true, 150.5, 0, 200, u"150,5"},
                                           RangeLoadCase{sptFloat, false, 150.5, 0, 200, u"150,5"},
                                           RangeLoadCase{sptFloat, true, 250.5, 0, 200, u"200"}));

// The spin button belongs to the edit, yet writing the edit writes no child.
TEST_F(SpinEditFixture, TheEmbeddedButtonIsNeverStreamed) {
  std::vector<TComponent*> children;
  Edit->GetChildren([&](TComponent* child) { children.push_back(child); }, Edit);
  EXPECT_TRUE(children.empty());
  ASSERT_EQ(Edit->Button()->Owner(), Edit);

  TMemoryStream stream;
  stream.WriteComponent(Edit);
  const auto* bytes = reinterpret_cast<const char*>(stream.Memory());
  const std::string written(bytes, bytes + stream.Size());
  EXPECT_NE(written.find("TZezSpinEdit"), std::string::npos);
  EXPECT_EQ(written.find("TZezSpinButton"), std::string::npos);
}

struct LookCase {
  bool Flat, Transparent;
  COLORREF Corner;  // the top-left pixel of the up half
};

class SpinEditHalvesLookTest : public SpinEditFixture, public ::testing::WithParamInterface<LookCase> {};

// Flat halves drop their edge; transparent flat ones let the spin button's
// own colour show through.
TEST_P(SpinEditHalvesLookTest, FlatAndTransparentHalves) {
  TZezSpinButton* button = Edit->Button();
  button->SetColor(clYellow);
  const int32_t width = Edit->Width();
  Edit->SetSpinFlat(GetParam().Flat);
  Edit->SetSpinTransparent(GetParam().Transparent);
  Driver.RunUntilIdle();
  for (TDazTimerSpeedButton* half : {button->UpButton(), button->DownButton()}) {
    EXPECT_EQ(half->Flat(), GetParam().Flat);
    EXPECT_EQ(half->Transparent(), GetParam().Transparent);
  }
  EXPECT_EQ(Edit->Width(), width);
  button->Invalidate();
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(button->Handle(), {0, 0}), GetParam().Corner);
}

// The halves start transparent while SpinTransparent starts off: opaque
// halves given by the switch stay opaque through a form stream.
TEST_P(SpinEditHalvesLookTest, TheHalvesLookComesBackThroughAFormStream) {
  Edit->SetSpinFlat(GetParam().Flat);
  Edit->SetSpinTransparent(GetParam().Transparent);
  TMemoryStream stream;
  stream.WriteComponent(Edit);
  stream.SetPosition(0);
  TZezSpinEdit copy(nullptr);
  stream.ReadComponent(&copy);
  EXPECT_EQ(copy.SpinFlat(), GetParam().Flat);
  EXPECT_EQ(copy.SpinTransparent(), GetParam().Transparent);
  for (TDazTimerSpeedButton* half : {copy.Button()->UpButton(), copy.Button()->DownButton()}) {
    EXPECT_EQ(half->Flat(), GetParam().Flat);
    EXPECT_EQ(half->Transparent(), GetParam().Transparent);
  }
}

INSTANTIATE_TEST_SUITE_P(Switches, SpinEditHalvesLookTest,
                         ::testing::Values(LookCase{false, false, GetSysColor(COLOR_BTNHIGHLIGHT)},
                                           LookCase{false, true, GetSysColor(COLOR_BTNHIGHLIGHT)},
                                           LookCase{true, false, GetSysColor(COLOR_BTNFACE)},
                                           LookCase{true, true, COLORREF(clYellow)}));

TEST_F(SpinEditFixture, AllowEmptyValueIsAPlainSwitch) {
  EXPECT_FALSE(Edit->AllowEmptyValue());
  Edit->SetAllowEmptyValue(true);
  Edit->SetText(u"");
  EXPECT_TRUE(Edit->AllowEmptyValue());
  EXPECT_EQ(Edit->Value(), 0);  // the editor reads an empty text as before
  EXPECT_EQ(Edit->Text(), u"");
}

// The edit is multi-line: it wants characters, arrows, Enter and Escape, but
// Tab still moves the focus on.
TEST_F(SpinEditFixture, DialogCodeKeepsTabForTheForm) {
  const LRESULT code = Edit->Perform(WM_GETDLGCODE, 0, 0);
  EXPECT_EQ(code & (DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_WANTALLKEYS),
            DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_WANTALLKEYS);
  EXPECT_EQ(code & DLGC_WANTTAB, 0);
  auto* next = Add<TZezSpinEdit>({10, 50, 120, 24});
  next->SetTabStop(true);
  Press(VK_ESCAPE);  // the edit's own key (its filter refuses the character)
  EXPECT_TRUE(Edit->Focused());
  Press(VK_TAB);
  EXPECT_TRUE(next->Focused());
}

struct HeightCase {
  TBorderStyle Border;
  int32_t FontSize;
};

class SpinEditMinHeightTest : public SpinEditFixture, public ::testing::WithParamInterface<HeightCase> {};

// The smallest height: the font's character height, a quarter of the smaller
// of it and the system font's, 2, and four border heights for a single border.
TEST_P(SpinEditMinHeightTest, ShrinkingStopsAtTheMinimumHeight) {
  Edit->SetBorderStyle(GetParam().Border);
  Edit->Font()->SetSize(GetParam().FontSize);
  Edit->SetHeight(3);
  const int32_t font = FontHeight(Edit->Font()->Handle()), system = FontHeight(GetStockObject(SYSTEM_FONT));
  ASSERT_GT(system, 0);
  const int32_t border = GetParam().Border == bsSingle ? 4 * GetSystemMetrics(SM_CYBORDER) : 0;
  EXPECT_EQ(Edit->Height(), font + std::min(font, system) / 4 + 2 + border);
  Edit->SetHeight(Edit->Height() + 7);  // above the minimum a height is kept
  EXPECT_EQ(Edit->Height(), font + std::min(font, system) / 4 + 9 + border);
}

INSTANTIATE_TEST_SUITE_P(Fonts, SpinEditMinHeightTest,
                         ::testing::Values(HeightCase{bsSingle, 8}, HeightCase{bsNone, 8}, HeightCase{bsSingle, 24}));

// A font grown while the edit does not size itself leaves its height alone;
// the next size change raises it to what the font needs.
TEST_F(SpinEditFixture, AGrownFontRaisesTheHeightAtTheNextSizeChangeOnly) {
  Edit->SetAutoSize(false);
  Edit->SetHeight(3);
  const int32_t height = Edit->Height();
  Edit->Font()->SetSize(Edit->Font()->Size() + 9);
  const int32_t font = FontHeight(Edit->Font()->Handle()), system = FontHeight(GetStockObject(SYSTEM_FONT));
  const int32_t needed = font + std::min(font, system) / 4 + 2 + 4 * GetSystemMetrics(SM_CYBORDER);
  ASSERT_GT(needed, height);
  EXPECT_EQ(Edit->Height(), height);
  Edit->SetWidth(Edit->Width() + 1);
  EXPECT_EQ(Edit->Height(), needed);
}

// Loading ends by applying the bounds read, which changes no size: a height
// a grown font left alone comes back through a form stream as it was written.
TEST_F(SpinEditFixture, AHeightKeptBelowAGrownFontsNeedComesBackThroughAFormStream) {
  Edit->SetAutoSize(false);
  Edit->SetHeight(3);
  const int32_t height = Edit->Height();
  Edit->Font()->SetSize(Edit->Font()->Size() + 9);
  ASSERT_EQ(Edit->Height(), height);
  TMemoryStream stream;
  stream.WriteComponent(Edit);
  stream.SetPosition(0);
  TZezSpinEdit copy(nullptr);
  stream.ReadComponent(&copy);
  EXPECT_EQ(copy.Font()->Size(), Edit->Font()->Size());
  EXPECT_EQ(copy.Height(), height);
}

// A form names the height before the font: a height fitted to a small font
// comes back, fitted again to the font read after it.
TEST_F(SpinEditFixture, AHeightFittedToASmallFontComesBackThroughAFormStream) {
  Edit->Font()->SetHeight(-5);
  const int32_t height = Edit->Height();
  TMemoryStream stream;
  stream.WriteComponent(Edit);
  stream.SetPosition(0);
  TZezSpinEdit copy(nullptr);
  stream.ReadComponent(&copy);
  EXPECT_EQ(copy.Font()->Height(), -5);
  EXPECT_EQ(copy.Height(), height);
}

// A hidden edit that never had a window keeps the smallest height as well: a
// height below it (its font's fitted height among them) is raised to it.
TEST_F(SpinEditFixture, WithoutAWindowShrinkingStopsAtTheMinimumHeight) {
  auto* hidden = new TZezSpinEdit(Form);
  hidden->SetVisible(false);
  hidden->SetParent(Form);
  hidden->SetHeight(3);
  EXPECT_FALSE(hidden->HandleAllocated());
  const int32_t font = FontHeight(hidden->Font()->Handle()), system = FontHeight(GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(hidden->Height(), font + std::min(font, system) / 4 + 2 + 4 * GetSystemMetrics(SM_CYBORDER));
}

}  // namespace

namespace {

struct LayoutCase {
  TBorderStyle Border;
  TSpinDirection Direction;
  TRect Button;  // in the edit's client area
  TRect Text;    // the formatting rectangle
};

class SpinEditLayoutTest : public SpinEditFixture, public ::testing::WithParamInterface<LayoutCase> {};

// The button sits at the right edge (5 pixels in with a border, 1 without);
// the text stops 2 pixels before it and is inset by 3 without a border.
TEST_P(SpinEditLayoutTest, ButtonAndTextShareTheEdit) {
  Edit->SetBounds(10, 10, 120, 24);
  Edit->SetBorderStyle(GetParam().Border);
  Edit->SetDirection(GetParam().Direction);
  Driver.RunUntilIdle();
  EXPECT_EQ(Edit->Width(), 120);
  EXPECT_EQ(Edit->Button()->BoundsRect(), GetParam().Button);
  TRect text{};
  Edit->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
  EXPECT_EQ(text, GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SpinEditLayoutTest,
                         ::testing::Values(LayoutCase{bsSingle, spVertical, {100, 0, 115, 19}, {0, 0, 99, 21}},
                                           LayoutCase{bsSingle, spHorizontal, {95, 0, 115, 19}, {0, 0, 94, 21}},
                                           LayoutCase{bsNone, spVertical, {104, 0, 119, 23}, {3, 3, 100, 25}}));

}  // namespace
