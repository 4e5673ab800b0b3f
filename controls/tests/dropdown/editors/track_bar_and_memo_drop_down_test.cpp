// The track-bar drop-down (an integer with a track bar in the popup) and the
// memo drop-down (lines in a memo, the first one shown in the edit).
#include <gtest/gtest.h>

#include <functional>

#include "controls/dropdown/popup/drop_down_form.h"
#include "controls/dropdown/editors/memo_drop_down.h"
#include "controls/dropdown/editors/track_bar_drop_down.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/components/popup_menu.h"
#include "platform/ui/controls/edits/edit_messages.h"

namespace {

// Reaches the drag handling of the edit without the popup a click opens.
class TTrackBarDropDownProbe : public TDazTrackBarDropDown {
 public:
  using TDazTrackBarDropDown::TDazTrackBarDropDown;
  // Calls the mouse handlers directly, at a fixed height of 5. The button is released at the last
  // position moved to, or at the start if the list is empty, so the release adds no movement of
  // its own.
  void Drag(int32_t fromX, std::initializer_list<int32_t> toX) {
    MouseDown(mbLeft, {ssLeft}, fromX, 5);
    for (int32_t x : toX) MouseMove({ssLeft}, x, 5);
    MouseUp(mbLeft, {}, toX.size() ? *(toX.end() - 1) : fromX, 5);
  }
};

class TrackBarDropDownTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Form->SetBounds(100, 100, 400, 300);
    Track = Add<TTrackBarDropDownProbe>(Bounds(20, 20, 150, 21));
    Other = Add<TLoggingControl>(Bounds(20, 200, 60, 20), "other");
    Track->OnTrackChange = [this](TObject*) { ++TrackChanges; };
  }
  // The form must be visible before the popup can open, and the queue is run empty so that the
  // tests see the finished state.
  void Open() {
    ShowForm();
    Track->ShowDropDown();
    Driver.RunUntilIdle();
  }
  void Press(UINT key) {
    Driver.PressKey(key);
    Driver.RunUntilIdle();
  }
  TTrackBarDropDownProbe* Track = nullptr;
  TLoggingControl* Other = nullptr;
  int TrackChanges = 0;
};

TEST_F(TrackBarDropDownTest, ANewOneShowsZeroAndDropsATrackBarAsWideAsTheEdit) {
  EXPECT_EQ(Track->Text(), u"0");
  EXPECT_FALSE(Track->EditorEnabled());
  EXPECT_TRUE(Track->DropDownEnabled());
  Open();
  ASSERT_TRUE(Track->DroppedDown());
  TTrackBar* bar = Track->TrackBar();
  EXPECT_EQ(bar->Min(), 0);
  EXPECT_EQ(bar->Max(), 10);
  EXPECT_EQ(bar->Position(), 0);
  EXPECT_EQ(Track->DropDownForm()->Width(), Track->Width());
  // The popup is as wide as the edit and its border takes room on both sides, hence twice the
  // border width.
  EXPECT_EQ(bar->Width(), Track->Width() - 2 * Track->DropDownBorderWidth());
  EXPECT_FALSE(Track->DropDownForm()->CancelOnDeActivate());
}

TEST_F(TrackBarDropDownTest, MovingTheTrackBarShowsThePositionAndFiresOnce) {
  Open();
  Track->TrackBar()->SetPosition(7);
  Driver.RunUntilIdle();
  EXPECT_EQ(Track->Text(), u"7");
  EXPECT_EQ(Track->Position(), 7);
  // Moving the bar updates the edit; if that update came back to the bar as another change, the
  // count would be 2.
  EXPECT_EQ(TrackChanges, 1);
}

// Up lowers the position and Down raises it. A step that would pass a limit is not taken at all,
// instead of being shortened to reach the limit.
TEST_F(TrackBarDropDownTest, UpAndDownStepByFrequencyWithinTheLimits) {
  ShowForm();
  Track->SetFocus();
  Driver.RunUntilIdle();
  Track->SetPosition(10);
  Press(VK_DOWN);
  EXPECT_EQ(Track->Position(), 10);
  Track->SetFrequency(2);
  Track->SetPosition(5);
  Press(VK_UP);
  EXPECT_EQ(Track->Position(), 3);
  EXPECT_EQ(Track->Text(), u"3");
  Press(VK_DOWN);
  EXPECT_EQ(Track->Position(), 5);
  // From 1 a step of 2 would lead to -1, below the minimum of 0, so the position stays at 1 and
  // does not go to 0.
  Track->SetPosition(1);
  Press(VK_UP);
  EXPECT_EQ(Track->Position(), 1);
}

TEST_F(TrackBarDropDownTest, APositionBeyondMaxReadsBackClamped) {
  Track->SetPosition(99);
  EXPECT_EQ(Track->Position(), 10);
  EXPECT_EQ(Track->Text(), u"10");
}

// The written values go to the setters in the order MinFirst selects; the last three are what the
// drop-down must report afterwards.
struct RangeWriteCase {
  bool MinFirst;
  int32_t WrittenMin, WrittenMax;
  int32_t Min, Max, Position;
};

class TrackBarDropDownRangeTest : public TrackBarDropDownTest, public ::testing::WithParamInterface<RangeWriteCase> {};

// A range end written past the other one moves the other one along in the
// track bar, and the drop-down reports the range its track bar holds: a form
// stream then brings back the same range, position and text.
TEST_P(TrackBarDropDownRangeTest, ReportsTheTrackBarsRangeAndKeepsItThroughAFormStream) {
  const RangeWriteCase& c = GetParam();
  // The order decides the outcome. Starting from 0 to 10, writing minimum 11 first pushes the
  // maximum to 11, and maximum 10 then pulls the minimum down to 10. The other way round, maximum
  // 10 changes nothing and minimum 11 pushes the maximum up, leaving 11 to 11.
  if (c.MinFirst) {
    Track->SetMin(c.WrittenMin);
    Track->SetMax(c.WrittenMax);
  } else {
    Track->SetMax(c.WrittenMax);
    Track->SetMin(c.WrittenMin);
  }
  EXPECT_EQ(Track->Min(), c.Min);
  EXPECT_EQ(Track->Max(), c.Max);
  EXPECT_EQ(Track->Position(), c.Position);
  EXPECT_EQ(Track->Text(), IntToStr(c.Position));
  auto* copy = Add<TDazTrackBarDropDown>(Bounds(20, 60, 150, 21));
  TMemoryStream stream;
  stream.WriteComponent(Track);
  // Reading starts at the current position, which is at the end after writing.
  stream.SetPosition(0);
  stream.ReadComponent(copy);
  EXPECT_EQ(copy->Min(), c.Min);
  EXPECT_EQ(copy->Max(), c.Max);
  EXPECT_EQ(copy->Position(), c.Position);
  EXPECT_EQ(copy->Text(), IntToStr(c.Position));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, TrackBarDropDownRangeTest,
    ::testing::Values(RangeWriteCase{true, 11, 10, 10, 10, 10}, RangeWriteCase{false, 11, 10, 11, 11, 11},
                      RangeWriteCase{false, 11, 5, 11, 11, 11}, RangeWriteCase{true, -5, -8, -8, -8, -8},
                      RangeWriteCase{true, 20, 30, 20, 30, 20}, RangeWriteCase{true, -3, 4, -3, 4, 0}));

// Text that is no integer leaves the position alone, whereas empty text is turned into "0" and
// moves the position there.
TEST_F(TrackBarDropDownTest, TextMovesThePositionAndANonIntegerLeavesIt) {
  Track->SetText(u"4");
  EXPECT_EQ(Track->Position(), 4);
  Track->SetText(u"abc");
  EXPECT_EQ(Track->Position(), 4);
  Track->SetText(u"");
  EXPECT_EQ(Track->Text(), u"0");
  EXPECT_EQ(Track->Position(), 0);
}

TEST_F(TrackBarDropDownTest, DraggingInTheEditMovesOnePerPageSizePixels) {
  Track->SetPosition(5);
  // Six pixels at a page size of 2 make three steps, from 5 to 8.
  Track->Drag(10, {16});
  EXPECT_EQ(Track->Position(), 8);
  // Steps shorter than the page size are lost.
  Track->Drag(10, {11, 12, 13});
  // Each move is measured from the one before, so three moves of one pixel give nothing. Measured
  // from the press, the three pixels together would have made one step.
  EXPECT_EQ(Track->Position(), 8);
  Track->Drag(20, {14});
  EXPECT_EQ(Track->Position(), 5);
  // A page size of 0 must be caught before the distance is divided by it; dragging then has no
  // effect.
  Track->SetPageSize(0);
  Track->Drag(10, {40});
  EXPECT_EQ(Track->Position(), 5);
  // With the editor on, the mouse selects text instead.
  Track->SetPageSize(2);
  Track->SetEditorEnabled(true);
  Track->Drag(10, {30});
  EXPECT_EQ(Track->Position(), 5);
}

// The keys, a drag in the edit and the track bar in the popup each move the
// position the same way: the edit shows it, OnChange and OnTrackChange fire
// once, and the popup's track bar stands on it.
TEST_F(TrackBarDropDownTest, KeysDragAndTrackBarMoveThePositionAlike) {
  int changes = 0;
  Track->OnChange = [&](TObject* Sender) {
    EXPECT_EQ(Sender, Track);
    ++changes;
  };
  // The roads run in this order on one control, each starting where the last one ended: the key
  // goes from 5 to 6, four pixels of dragging add 2 to reach 8, and the bar is then put on 3.
  const struct {
    const char* road;
    std::function<void()> move;
    int32_t position;
  } roads[] = {{"key", [&] { Press(VK_DOWN); }, 6},
               {"drag", [&] { Track->Drag(10, {14}); }, 8},
               {"track bar", [&] { Track->TrackBar()->SetPosition(3); }, 3}};
  ShowForm();
  Track->SetPosition(5);
  Track->SetFocus();
  Driver.RunUntilIdle();
  for (const auto& road : roads) {
    SCOPED_TRACE(road.road);
    // Cleared for each road, since setting the start position and the road before may have fired
    // events too.
    changes = TrackChanges = 0;
    road.move();
    Driver.RunUntilIdle();
    EXPECT_EQ(Track->Position(), road.position);
    EXPECT_EQ(Track->Text(), IntToStr(road.position));
    // The test does not open the popup, so the bar has to exist and follow the position while it
    // is closed.
    EXPECT_EQ(Track->TrackBar()->Position(), road.position);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(TrackChanges, 1);
  }
}

// Three things are kept apart here: Text is the one line shown in the edit, MemoText holds the
// lines themselves, and Memo()->Lines() is what the popup's memo is editing.
class MemoDropDownTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Form->SetBounds(100, 100, 400, 300);
    Memo = Add<TDazMemoDropDown>(Bounds(20, 20, 150, 21));
    Other = Add<TLoggingControl>(Bounds(20, 200, 60, 20), "other");
  }
  void SetLines(const String& text) { Memo->MemoText()->SetText(text); }
  void Open() {
    ShowForm();
    Memo->ShowDropDown();
    Driver.RunUntilIdle();
  }
  TDazMemoDropDown* Memo = nullptr;
  TLoggingControl* Other = nullptr;
};

TEST_F(MemoDropDownTest, ShowsTheFirstLineWithDotsWhenMoreFollow) {
  ShowForm();
  SetLines(u"one\r\ntwo\r\nthree");
  EXPECT_EQ(Memo->Text(), u"one...");
  SetLines(u"single");
  EXPECT_EQ(Memo->Text(), u"single");
  SetLines(u"");
  EXPECT_EQ(Memo->Text(), u"");
}

TEST_F(MemoDropDownTest, ALongLineIsCutToTheEditsWidth) {
  ShowForm();
  const String line(200, u'W');
  SetLines(line);
  const String shown = Memo->Text();
  ASSERT_TRUE(shown.ends_with(u"..."));
  EXPECT_LT(shown.size(), line.size());
  // Without the three dots, the shown text must be an unchanged beginning of the line.
  EXPECT_TRUE(line.starts_with(shown.substr(0, shown.size() - 3)));
  TRect rect{};
  // Asks the edit for the rectangle it draws text in, which can be smaller than the control. The
  // text is then measured in the edit's own font, dots included.
  Memo->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  TBitmap measure(1, 1);
  measure.Canvas()->SetFont(Memo->Font());
  EXPECT_LT(measure.Canvas()->TextWidth(shown), rect.Width());
}

// The edit's text and the lines are both in the form data: the lines read
// after the text leave the text as it was written, a typed text wider than
// the edit included.
// Lines given before the edit has its window are cut to the same width as
// lines given afterwards.
TEST_F(MemoDropDownTest, ALongLineIsCutAlikeBeforeAndAfterTheWindowExists) {
  const String line(200, u'W');
  // If the window already existed, both halves of the test would measure the same way and prove
  // nothing.
  ASSERT_FALSE(Memo->HandleAllocated());
  SetLines(line);
  const String before = Memo->Text();
  ShowForm();
  // Puts other text in between, so that the long line is cut afresh and the result from before the
  // window is not simply left standing.
  SetLines(u"x");
  SetLines(line);
  EXPECT_EQ(Memo->Text(), before);
  EXPECT_LT(before.size(), line.size());
}

TEST_F(MemoDropDownTest, TheTextAndTheLinesComeBackThroughAFormStream) {
  ShowForm();
  const String wide(200, u'W');
  // Text set directly is not cut, unlike a long line given through MemoText. A copy that worked
  // its text out again from the lines would therefore show something shorter than the original.
  const auto typed = [&] { Memo->SetText(wide); };
  const auto lines = [&] { SetLines(u"one\r\ntwo"); };
  for (const std::function<void()>& change : {std::function<void()>(typed), std::function<void()>(lines)}) {
    change();
    auto* copy = Add<TDazMemoDropDown>(Bounds(20, 60, 150, 21));
    TMemoryStream stream;
    stream.WriteComponent(Memo);
    stream.SetPosition(0);
    stream.ReadComponent(copy);
    EXPECT_EQ(copy->Text(), Memo->Text());
    EXPECT_EQ(copy->MemoText()->Text(), Memo->MemoText()->Text());
  }
}

TEST_F(MemoDropDownTest, TypingIntoTheEditReplacesTheLines) {
  ShowForm();
  SetLines(u"one\r\ntwo");
  Memo->SetFocus();
  Driver.RunUntilIdle();
  // Selecting everything makes the typing replace the shown "one...", so neither the old line nor
  // its dots end up in the new lines.
  Memo->SelectAll();
  Driver.TypeText(u"xy");
  Driver.RunUntilIdle();
  EXPECT_EQ(Memo->Text(), u"xy");
  ASSERT_EQ(Memo->MemoText()->Count(), 1);
  EXPECT_EQ(Memo->MemoText()->Strings(0), u"xy");
}

TEST_F(MemoDropDownTest, OpeningPutsTheLinesIntoTheMemoWithTheSettings) {
  SetLines(u"one\r\ntwo");
  Memo->SetMemoReadOnly(true);
  Memo->SetMemoScrollBars(ssVertical);
  Memo->SetMaxLength(40);
  Open();
  ASSERT_TRUE(Memo->DroppedDown());
  EXPECT_EQ(Memo->Memo()->Lines()->Count(), 2);
  EXPECT_TRUE(Memo->Memo()->ReadOnly());
  EXPECT_EQ(Memo->Memo()->ScrollBars(), ssVertical);
  EXPECT_EQ(Memo->Memo()->MaxLength(), 40);
  // The popup is still open, so the setting has to reach the live memo at once and not just at the
  // next opening.
  Memo->SetMemoReadOnly(false);
  EXPECT_FALSE(Memo->Memo()->ReadOnly());
}

TEST_F(MemoDropDownTest, EscapeInTheMemoRestoresTheLines) {
  SetLines(u"one\r\ntwo");
  Open();
  Memo->Memo()->SetFocus();
  Driver.RunUntilIdle();
  // Changes the memo's own lines only. Escape has to discard them, which leaves MemoText with its
  // two lines and the edit with "one...".
  Memo->Memo()->Lines()->SetText(u"changed");
  Driver.PressKey(VK_ESCAPE);
  Driver.RunUntilIdle();
  EXPECT_FALSE(Memo->DroppedDown());
  ASSERT_EQ(Memo->MemoText()->Count(), 2);
  EXPECT_EQ(Memo->MemoText()->Strings(1), u"two");
  EXPECT_EQ(Memo->Text(), u"one...");
}

TEST_F(MemoDropDownTest, AClickOutsideKeepsTheEditedLines) {
  int memoChanges = 0;
  Memo->OnMemoChange = [&](TObject*) { ++memoChanges; };
  SetLines(u"one\r\ntwo");
  Open();
  Memo->Memo()->SetFocus();
  Driver.RunUntilIdle();
  Driver.TypeText(u"x");
  Driver.RunUntilIdle();
  // Only a lower bound, because the exact number of notifications is not part of what is tested.
  EXPECT_GE(memoChanges, 1);
  // Leaving by a click elsewhere accepts the edit, unlike Escape: the typed x stands before the
  // first line and the shown text is worked out again.
  Driver.Click(TTestDriver::ScreenPoint(Other->Handle(), {5, 5}));
  Driver.RunUntilIdle();
  EXPECT_FALSE(Memo->DroppedDown());
  ASSERT_EQ(Memo->MemoText()->Count(), 2);
  EXPECT_EQ(Memo->MemoText()->Strings(0), u"xone");
  EXPECT_EQ(Memo->Text(), u"xone...");
}

TEST_F(MemoDropDownTest, AutoDropOpensOnEnteringButNotAfterClosing) {
  Memo->SetAutoDrop(true);
  ShowForm();
  // Puts the focus elsewhere first, so that the later SetFocus is a real entry into the edit.
  Other->SetFocus();
  Driver.RunUntilIdle();
  ASSERT_FALSE(Memo->DroppedDown());
  Memo->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_TRUE(Memo->DroppedDown());
  // Closing may hand the focus back to the edit. That must not count as entering, or the popup
  // would open again at once; AutoDrop itself stays on.
  Memo->HideDropDown(true);
  Driver.RunUntilIdle();
  EXPECT_FALSE(Memo->DroppedDown());
  EXPECT_TRUE(Memo->AutoDrop());
}

TEST_F(MemoDropDownTest, AFreedContextMenuIsForgottenBeforeTheNextOpening) {
  auto* menu = new TPopupMenu(Form);
  Memo->SetMemoPopup(menu);
  Open();
  EXPECT_EQ(Memo->Memo()->PopupMenu(), menu);
  // The popup is closed before the menu is freed, so its memo may still refer to the menu. The
  // next opening has to pass on the cleared MemoPopup, or the memo would keep a dangling pointer.
  Memo->HideDropDown(false);
  delete menu;
  EXPECT_EQ(Memo->MemoPopup(), nullptr);
  Memo->ShowDropDown();
  Driver.RunUntilIdle();
  ASSERT_TRUE(Memo->DroppedDown());
  EXPECT_EQ(Memo->Memo()->PopupMenu(), nullptr);
}

}  // namespace
