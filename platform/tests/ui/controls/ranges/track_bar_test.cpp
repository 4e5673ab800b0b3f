// The track bar by keys and mouse, its bounds, ticks and drawing.
#include <gtest/gtest.h>

#include "platform/graphics/colors.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/ranges/track_bar.h"

namespace {

// A form that records the scroll codes its track bars send.
class TScrollRecordingForm : public TForm {
 public:
  using TForm::TForm;
  // Message and scroll code in the order they arrived.
  std::vector<std::pair<UINT, WORD>> Codes;
  void Dispatch(TMessage& Message) override {
    // The low word of WParam holds the scroll code. It is noted before the inherited dispatch,
    // which still handles the message.
    if (Message.Msg == WM_HSCROLL || Message.Msg == WM_VSCROLL) Codes.emplace_back(Message.Msg, LOWORD(Message.WParam));
    TForm::Dispatch(Message);
  }
};

class TrackBarTest : public ControlTest {
 protected:
  void SetUp() override {
    // The fixture's form gives way to the recording one before any control is added. Form and
    // Recording then point to the same object, so the fixture's helpers work on it.
    delete Form;
    Recording = MakeForm<TScrollRecordingForm>(nullptr);
    Form = Recording;
    Form->SetBounds(100, 100, 400, 300);
    Bar = Add<TTrackBar>({10, 10, 200, 45});
    Bar->OnChange = [this](TObject*) { Changes.push_back(Bar->Position()); };
    ShowForm();
    Bar->SetFocus();
    Driver.RunUntilIdle();
  }
  void Press(UINT key) {
    Driver.PressKey(key);
    Driver.RunUntilIdle();
  }
  TPoint Screen(TPoint client) { return Bar->ClientToScreen(client); }
  // In client coordinates, so a test passes it through Screen before handing it to the driver.
  TPoint ThumbCentre() {
    TRect r = Bar->ThumbRect();
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }

  TScrollRecordingForm* Recording = nullptr;
  TTrackBar* Bar = nullptr;
  std::vector<int32_t> Changes;
};

// Pages of 4 go 2, 6, 10 and back from 9 to 5. VK_RIGHT at 10 and VK_LEFT at 0 change nothing, so
// ten keys leave eight changes.
TEST_F(TrackBarTest, KeysMoveWithinTheBounds) {
  Bar->SetPageSize(4);
  struct {
    UINT Key;
    int32_t Expected;
  } steps[] = {{VK_RIGHT, 1}, {VK_DOWN, 2}, {VK_NEXT, 6}, {VK_NEXT, 10}, {VK_RIGHT, 10},
               {VK_UP, 9},    {VK_PRIOR, 5}, {VK_HOME, 0}, {VK_LEFT, 0}, {VK_END, 10}};
  for (auto& step : steps) {
    Press(step.Key);
    EXPECT_EQ(Bar->Position(), step.Expected) << step.Key;
  }
  EXPECT_EQ(Changes, (std::vector<int32_t>{1, 2, 6, 10, 9, 5, 0, 10}));
  ASSERT_GE(Recording->Codes.size(), 2u);
  // A single key press sends its step and then the end of tracking, so the first two codes both
  // belong to the first VK_RIGHT.
  EXPECT_EQ(Recording->Codes[0], (std::pair<UINT, WORD>{WM_HSCROLL, TB_LINEDOWN}));
  EXPECT_EQ(Recording->Codes[1], (std::pair<UINT, WORD>{WM_HSCROLL, TB_ENDTRACK}));
}

TEST_F(TrackBarTest, DraggingTheThumbFollowsThePointerAndStopsAtTheEnds) {
  TPoint start = ThumbCentre();
  Driver.MouseDown(Screen(start));
  Driver.MouseMove(Screen({Bar->PositionToPixel(7), start.y}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Bar->Position(), 7);
  // The pointer is now outside the bar, which must go on following it while the button is held.
  Driver.MouseMove(Screen({Bar->Width() + 50, start.y}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Bar->Position(), 10);
  Driver.MouseMove(Screen({-50, start.y}));
  Driver.MouseUp(Screen({-50, start.y}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Bar->Position(), 0);
  EXPECT_EQ(Recording->Codes.back(), (std::pair<UINT, WORD>{WM_HSCROLL, TB_ENDTRACK}));
}

// The press itself pages from 0 to 3, and holding it for 400 milliseconds adds the next page. A
// third full page would reach 9, past the pointer at 8, so the thumb stops at 8.
TEST_F(TrackBarTest, PressInTheChannelPagesTowardThePointerWhileHeld) {
  Bar->SetPageSize(3);
  TPoint target{Bar->PositionToPixel(8), ThumbCentre().y};
  Driver.MouseDown(Screen(target));
  Driver.RunUntilIdle();
  EXPECT_EQ(Bar->Position(), 3);
  Driver.AdvanceClock(400);
  EXPECT_EQ(Bar->Position(), 6);
  Driver.AdvanceClock(500);
  EXPECT_EQ(Bar->Position(), 8);  // stops under the pointer
  Driver.MouseUp(Screen(target));
  Driver.RunUntilIdle();
  EXPECT_EQ(Changes, (std::vector<int32_t>{3, 6, 8}));
}

TEST_F(TrackBarTest, VerticalBarSwapsItsSizeAndMovesDownward) {
  // Read before the turn, since the setter changes both.
  int32_t width = Bar->Width(), height = Bar->Height();
  Bar->SetOrientation(trVertical);
  EXPECT_EQ(Bar->Width(), height);
  EXPECT_EQ(Bar->Height(), width);
  Driver.RunUntilIdle();
  Bar->SetFocus();
  Driver.RunUntilIdle();
  Press(VK_DOWN);
  EXPECT_EQ(Bar->Position(), 1);
  // Greater positions lie further down, which is why VK_DOWN raises the position.
  EXPECT_GT(Bar->PositionToPixel(10), Bar->PositionToPixel(0));
  EXPECT_EQ(Recording->Codes.front().first, static_cast<UINT>(WM_VSCROLL));
}

TEST_F(TrackBarTest, BoundsClampThePositionAndTicksFollowFrequency) {
  Bar->SetMax(20);
  Bar->SetPosition(25);
  EXPECT_EQ(Bar->Position(), 20);
  Bar->SetMax(12);
  EXPECT_EQ(Bar->Position(), 12);
  Bar->SetFrequency(5);
  // Multiples of 5 give 0, 5 and 10, and the maximum gets its tick although 12 is no multiple.
  EXPECT_EQ(Bar->Ticks(), (std::vector<int32_t>{0, 5, 10, 12}));
  Bar->SetTickStyle(tsManual);
  Bar->SetTick(7);
  Bar->SetTick(40);
  // Manual ticks still include both ends. The tick at 40 lies beyond the maximum of 12 and does
  // not appear.
  EXPECT_EQ(Bar->Ticks(), (std::vector<int32_t>{0, 7, 12}));
  Bar->SetTickStyle(tsNone);
  EXPECT_TRUE(Bar->Ticks().empty());
}

// Position 3 lies inside the selection from 2 to 5 and position 7 outside it. The thumb is moved
// to 9 so that it covers neither point.
TEST_F(TrackBarTest, SelectionRangeIsDrawnInTheChannel) {
  Bar->SetSelStart(2);
  Bar->SetSelEnd(5);
  Bar->SetPosition(9);
  Driver.RunUntilIdle();
  TRect channel = Bar->ChannelRect();
  int32_t y = (channel.Top + channel.Bottom) / 2;
  COLORREF highlight = static_cast<COLORREF>(ColorToRGB(clHighlight));
  EXPECT_EQ(TTestDriver::Pixel(Bar->Handle(), {Bar->PositionToPixel(3), y}), highlight);
  EXPECT_NE(TTestDriver::Pixel(Bar->Handle(), {Bar->PositionToPixel(7), y}), highlight);
}

}  // namespace
