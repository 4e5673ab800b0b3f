// The hint window for mark-up and wide-text hints: its size, where it stays
// on the monitor, its frame and text, and the grid's scroll hint through it.
#include <gtest/gtest.h>

#include "grid/companions/html_hint_window.h"
#include "grid/control/core/grid_control.h"
#include "grid/model/wide_text.h"
#include "platform/graphics/draw_text.h"
#include "platform/system/platform_profile.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_styles.h"

namespace {

// Checks how the hint window measures, places and paints its text. CalcHintRect only measures,
// while ActivateHint also places and shows the window. Mark-up hints come out 16 pixels wider and
// 4 higher than their text, packed wide text 8 wider and 4 higher. The monitor list and the hint
// font name are shared beyond a single test, so the fixture resets both each time. The last test
// reaches the same kind of window through a grid's scroll hint.
class HTMLHintWindowTest : public ControlTest {
 protected:
  void TearDown() override {
    PlatformProfile().Monitors.clear();
    THTMLHintWindow::SetHintFontName(String());
    ControlTest::TearDown();
  }
  THTMLHintWindow* NewHint() {
    auto* hint = new THTMLHintWindow(Form);
    hint->SetColor(clInfoBk);
    return hint;
  }
  // Takes a point relative to the hint's top left corner and reads the real screen there, so the
  // hint must be shown and the driver idle before the call.
  static COLORREF Shown(THTMLHintWindow* hint, TPoint p) {
    return TTestDriver::ScreenPixel({hint->Left() + p.x, hint->Top() + p.y});
  }
  // The width of a one-line text in a font, as drawn by DrawText.
  static int32_t LineWidth(TFont* font, const String& name, const String& text) {
    HDC screen = GetDC(nullptr);
    TCanvas canvas;
    canvas.SetHandle(screen);
    // Assign brings size and style over from the hint's font; only then is the face replaced. The
    // other way round, Assign would overwrite the name.
    canvas.Font()->Assign(font);
    canvas.Font()->SetName(name);
    TRect r{0, 0, 1000, 0};
    // DT_CALCRECT draws nothing; for a single line it moves the right edge of r to the end of the
    // text, which is the width returned.
    DrawText(canvas.RealizedHandle(), text, &r, DT_NOPREFIX | DT_CALCRECT | DT_SINGLELINE);
    // The canvas lets go of the device context before it is released, so it never holds a released
    // handle.
    canvas.SetHandle(nullptr);
    ReleaseDC(nullptr, screen);
    return r.Width();
  }
};

TEST_F(HTMLHintWindowTest, HasNoBorderButADropShadow) {
  THTMLHintWindow* hint = NewHint();
  hint->ActivateHint({10, 10, 10, 10}, u"trout");
  EXPECT_FALSE(GetWindowLong(hint->Handle(), GWL_STYLE) & WS_BORDER);
  EXPECT_TRUE(GetWindowLong(hint->Handle(), GWL_STYLE) & WS_POPUP);
  // The drop shadow is a style of the window class, not of the window, hence GetClassLong.
  EXPECT_TRUE(GetClassLong(hint->Handle(), GCL_STYLE) & CS_DROPSHADOW);
  EXPECT_TRUE(GetWindowLong(hint->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(HTMLHintWindowTest, ShowsWithoutTakingTheActivation) {
  ShowForm();
  THTMLHintWindow* hint = NewHint();
  hint->ActivateHint({300, 300, 300, 300}, u"<b>trout</b>");
  Driver.RunUntilIdle();
  EXPECT_TRUE(IsWindowVisible(hint->Handle()));
  EXPECT_TRUE(hint->Visible());
  EXPECT_EQ(GetActiveWindow(), Form->Handle());
}

TEST_F(HTMLHintWindowTest, MarkupHintsAreSizedToTheTextWithRoomAround) {
  THTMLHintWindow* hint = NewHint();
  const TRect measured = hint->CalcHintRect(1008, u"<b>Brown trout</b> in the upper river", nullptr);
  EXPECT_EQ(measured.Left, 0);
  EXPECT_EQ(measured.Top, 0);
  EXPECT_GT(measured.Right, 100);
  EXPECT_GT(measured.Bottom, 8);
  // Bold mark-up is measured, not the tags as letters.
  EXPECT_LT(hint->CalcHintRect(1008, u"<b>trout</b>", nullptr).Right,
            hint->CalcHintRect(1008, u"&lt;b&gt;trout&lt;/b&gt;", nullptr).Right);

  hint->ActivateHint({100, 120, 100, 120}, u"<b>Brown trout</b> in the upper river");
  EXPECT_EQ(hint->TextWidth(), measured.Right);
  EXPECT_EQ(hint->TextHeight(), measured.Bottom);
  // Only the top left corner is taken from the rectangle asked for. A text of 150 by 13 pixels
  // would give {100, 120, 266, 137}.
  EXPECT_EQ(hint->BoundsRect(), (TRect{100, 120, 100 + measured.Right + 16, 120 + measured.Bottom + 4}));
  EXPECT_EQ(hint->Caption(), u"<b>Brown trout</b> in the upper river");
}

TEST_F(HTMLHintWindowTest, WideTextIsUnpackedAndMeasuredInTheHintFont) {
  THTMLHintWindow* hint = NewHint();
  const String packed = PackWideText(u"Forelle im Fluss");
  for (const char16_t* name : {u"Courier New", u"Arial"}) {
    THTMLHintWindow::SetHintFontName(name);
    const int32_t width = LineWidth(hint->Font(), name, u"Forelle im Fluss");
    // The expected width comes from the plain text in the named face, so measuring the packed form
    // or ignoring the font name fails here.
    EXPECT_EQ(hint->CalcHintRect(1008, packed, nullptr).Right, width);
    hint->ActivateHint({50, 60, 50, 60}, packed);
    EXPECT_EQ(hint->TextWidth(), width);
    EXPECT_EQ(hint->Width(), width + 8);
    EXPECT_EQ(hint->Height(), hint->TextHeight() + 4);
  }
  // Guards the loop above: if both faces gave the same width, it would pass even with the font
  // name ignored.
  EXPECT_NE(LineWidth(hint->Font(), u"Courier New", u"Forelle im Fluss"),
            LineWidth(hint->Font(), u"Arial", u"Forelle im Fluss"));
}

struct HintPlaceCase {
  const char* Name;
  TPoint At;
  // Where the hint's right and bottom edges end up; 0 where it stays as asked.
  int32_t Right, Bottom;
};

class HTMLHintWindowPlace : public HTMLHintWindowTest, public ::testing::WithParamInterface<HintPlaceCase> {};

TEST_P(HTMLHintWindowPlace, StaysTwoPixelsInsideTheMonitor) {
  const HintPlaceCase& c = GetParam();
  // The primary monitor, and a narrow one to its left.
  PlatformProfile().Monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}, {{-200, 0, 0, 1080}, {-200, 0, 0, 1080}}};
  THTMLHintWindow* hint = NewHint();
  hint->ActivateHint({c.At.x, c.At.y, c.At.x, c.At.y}, u"<b>A brown trout</b> seen near the weir");
  const TRect r = hint->BoundsRect();
  EXPECT_EQ(r.Width(), hint->TextWidth() + 16);
  EXPECT_EQ(r.Height(), hint->TextHeight() + 4);
  // A 0 in the case means the hint stays where it was asked for. Past an edge the whole hint moves
  // and keeps its width: asked for at 1900, it ends at 1920 - 2 = 1918 and its left edge moves
  // along.
  EXPECT_EQ(r.Right, c.Right ? c.Right : c.At.x + r.Width());
  // The limit is 1080 - 2 = 1078, taken from the first rectangle of the monitor; the second one,
  // ending at 1040, plays no part.
  EXPECT_EQ(r.Bottom, c.Bottom ? c.Bottom : c.At.y + r.Height());
  TRect window;
  GetWindowRect(hint->Handle(), &window);
  EXPECT_EQ(window, r);
}

INSTANTIATE_TEST_SUITE_P(Places, HTMLHintWindowPlace,
                         ::testing::Values(HintPlaceCase{"Inside", {100, 100}, 0, 0},
                                           HintPlaceCase{"PastTheRightEdge", {1900, 100}, 1918, 0},
                                           HintPlaceCase{"PastTheBottomEdge", {100, 1075}, 0, 1078},
                                           HintPlaceCase{"PastBoth", {1910, 1079}, 1918, 1078},
                                           HintPlaceCase{"WiderThanTheNarrowMonitor", {-190, 10}, -2, 0}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(HTMLHintWindowTest, PaintsItsColourALightAndADarkEdgeAndBlueLinks) {
  ShowForm();
  THTMLHintWindow* hint = NewHint();
  hint->SetColor(TColor(0xE0FFFF));
  hint->ActivateHint({600, 400, 600, 400}, u"see <a href=\"x\">the weir</a>");
  Driver.RunUntilIdle();
  const int32_t w = hint->Width(), h = hint->Height();
  const COLORREF light = ColorToRGB(cl3DLight), dark = ColorToRGB(cl3DDkShadow);
  // With equal colours the frame checks below could not tell the light sides from the dark ones.
  ASSERT_NE(light, dark);
  EXPECT_EQ(Shown(hint, {0, 0}), light);
  EXPECT_EQ(Shown(hint, {0, h / 2}), light);
  EXPECT_EQ(Shown(hint, {w - 2, 0}), light);
  EXPECT_EQ(Shown(hint, {w - 1, h / 2}), dark);
  EXPECT_EQ(Shown(hint, {w / 2, h - 1}), dark);
  // The bottom left corner belongs to the dark edge, although the left side above it is light.
  EXPECT_EQ(Shown(hint, {0, h - 1}), dark);
  EXPECT_EQ(Shown(hint, {1, 1}), COLORREF(0xE0FFFF));
  int32_t blue = 0;
  for (int32_t y = 1; y < h - 1; ++y)
    for (int32_t x = 4; x < w - 4; ++x) {
      const COLORREF p = Shown(hint, {x, y});
      // Thresholds rather than one exact colour, since smoothed letters have mixed pixels. The
      // background has blue 224 but red 255 and is not counted, and black text fails the test for
      // blue.
      blue += GetBValue(p) > 150 && GetRValue(p) < 100 && GetGValue(p) < 100;
    }
  EXPECT_GT(blue, 5);
}

TEST_F(HTMLHintWindowTest, ANewCaptionIsRepainted) {
  ShowForm();
  THTMLHintWindow* hint = NewHint();
  hint->ActivateHint({600, 400, 600, 400}, u"<b>WWWW WWWW</b>");
  Driver.RunUntilIdle();
  // Counts dark pixels inside the frame. The size is read afresh on each call, so the count
  // follows the hint if it changes.
  const auto ink = [&] {
    int32_t dark = 0;
    for (int32_t y = 1; y < hint->Height() - 1; ++y)
      for (int32_t x = 4; x < hint->Width() - 4; ++x) dark += GetRValue(Shown(hint, {x, y})) < 128;
    return dark;
  };
  const int32_t before = ink();
  ASSERT_GT(before, 0);
  // There is no new ActivateHint here: the caption alone must bring about the repaint.
  hint->SetCaption(u"i");
  Driver.RunUntilIdle();
  EXPECT_LT(ink(), before);
}

class HTMLHintGridScrollHint : public HTMLHintWindowTest {};

TEST_F(HTMLHintGridScrollHint, TheScrollHintNearTheScreensEdgeStaysOnIt) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
  grid->SetColCount(10);
  grid->SetRowCount(40);
  grid->SetScrollHints(shVertical);
  ShowForm();
  // The pointer goes 5 and 4 pixels from the edges of a 1920 by 1080 screen before the scroll
  // message, so a hint placed by it has no room there.
  Driver.MouseMove({1915, 1076});
  // The low word is the scroll code and the high word the thumb position, as in a drag of the
  // system bar.
  grid->Perform(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 64), 0);
  THTMLHintWindow* hint = grid->ScrollHintWindow();
  ASSERT_TRUE(hint->HandleAllocated());
  EXPECT_TRUE(IsWindowVisible(hint->Handle()));
  EXPECT_EQ(hint->BoundsRect().Right, 1918);
  EXPECT_EQ(hint->BoundsRect().Bottom, 1078);
  // The 16 pixels are the room of a mark-up hint; packed wide text would get 8.
  EXPECT_EQ(hint->Width(), hint->TextWidth() + 16);
}

}  // namespace
