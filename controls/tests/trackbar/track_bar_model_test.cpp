// The track bar's value, range, settings objects and label text.
#include "controls/tests/trackbar/track_bar_fixture.h"
#include "controls/trackbar/track_label_format.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/streaming/published_round_trip.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/ui/windowing/painting.h"

namespace {

using namespace trackbar;

class TrackBarModel : public TrackBarFixture {};

TEST_F(TrackBarModel, ConstructionSetsTheDefaults) {
  TDazTrackBar bar(nullptr);
  EXPECT_EQ(bar.Width(), 150);
  EXPECT_EQ(bar.Height(), 26);
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.Max(), 10);
  EXPECT_EQ(bar.Position(), 0);
  EXPECT_EQ(bar.PageSize(), 1);
  EXPECT_EQ(bar.Color(), clNone);
  EXPECT_TRUE(bar.TabStop());
  EXPECT_TRUE(bar.Transparent());
  EXPECT_FALSE(bar.TrackHint());
  EXPECT_FALSE(bar.ControlStyle().Contains(csDoubleClicks));
  EXPECT_EQ(bar.MoveOnClick(), mcStep);
  EXPECT_EQ(bar.Version(), u"1.6.3.3");
  // The setter drops what it is given: after a write of 9 the bar still reads 1.6.3.3.
  bar.SetVersion(u"9");
  EXPECT_EQ(bar.Version(), u"1.6.3.3");
  EXPECT_EQ(bar.Thumb()->Width(), 10);
  EXPECT_EQ(bar.Thumb()->Size(), 15);
  EXPECT_EQ(bar.Thumb()->GradientMirror(), ggRadial);
  EXPECT_EQ(bar.Slider()->BorderColor(), TColor(0xC29674));
  EXPECT_EQ(bar.Slider()->Offset(), 10);
  EXPECT_EQ(bar.TickMark()->Spacing(), 8);
  EXPECT_EQ(bar.Buttons()->InitRepeatPause(), 400);
  EXPECT_EQ(bar.Buttons()->RepeatPause(), 100);
  EXPECT_EQ(bar.TrackLabel()->Format(), u"Pos: %d");
  EXPECT_EQ(bar.TrackLabel()->Font()->Name(), u"Tahoma");
}

TEST_F(TrackBarModel, PositionWritesClampAndAnnounceOnce) {
  // The rows build on each other, so Position has to be 10 before the first one. A write is
  // compared with the stored value before it is clamped: 15 differs from 10, is cut to 10 and is
  // announced although the value stays the same, while -4 ends at 0 and the following 0 finds
  // nothing to do.
  Bar->SetPosition(10);
  Changes.clear();
  struct {
    int32_t Write;
    int32_t Stored;
    size_t Announced;
  } cases[] = {
      {10, 10, 0},  // the current value: nothing
      {15, 10, 1},  // beyond Max at Max: stored again and announced
      {-4, 0, 1},   // below Min
      {0, 0, 0},    // current again
      {7, 7, 1},
  };
  for (const auto& c : cases) {
    Changes.clear();
    Bar->SetPosition(c.Write);
    EXPECT_EQ(Bar->Position(), c.Stored) << c.Write;
    EXPECT_EQ(Changes.size(), c.Announced) << c.Write;
  }
}

TEST_F(TrackBarModel, AtDesignTimeAWriteRepaintsWithoutAnnouncing) {
  ShowForm();
  Bar->SetDesigning(true);
  Bar->SetPosition(4);
  EXPECT_EQ(Bar->Position(), 4);
  EXPECT_TRUE(Changes.empty());
  TRect update;
  // With FALSE the call only reads the waiting area and leaves it waiting. It spans the whole
  // client area here, where a bar at run time marks the parts that move.
  ASSERT_TRUE(GetUpdateRect(Bar->Handle(), &update, FALSE));
  EXPECT_EQ(update, Bar->ClientRect());
}

TEST_F(TrackBarModel, OnChangeReadsTheNewValue) {
  int32_t seen = -1;
  // The handler asks the bar itself, so the new value must be stored before the event is raised.
  // The start value -1 lies outside the range and would show that the handler did not run.
  Bar->OnChange = [&](TObject*) { seen = Bar->Position(); };
  Bar->SetPosition(6);
  EXPECT_EQ(seen, 6);
}

TEST_F(TrackBarModel, MovingABoundPastPositionDragsItAlong) {
  Bar->SetPosition(5);
  Changes.clear();
  // Min 7 lifts Position from 5 to 7 and Max 4 pulls it from 7 to 4; the Min 2 between them moves
  // nothing. Three bound writes therefore give two announcements, each with the position after the
  // move.
  Bar->SetMin(7);
  Bar->SetMin(2);  // Position 7 stays inside
  Bar->SetMax(4);
  EXPECT_EQ(Changes, (std::vector<int32_t>{7, 4}));
  EXPECT_EQ(Bar->Position(), 4);
}

TEST_F(TrackBarModel, MovingThePositionInvalidatesTheOldAndNewThumb) {
  ShowForm();
  EXPECT_FALSE(GetUpdateRect(Bar->Handle(), nullptr, FALSE));
  // Taken before the write, because ThumbRect follows Position and would no longer give the old
  // place.
  const TRect oldThumb = Bar->ThumbRect();
  Bar->SetPosition(8);
  const TRect newThumb = Bar->ThumbRect();
  TRect update;
  ASSERT_TRUE(GetUpdateRect(Bar->Handle(), &update, FALSE));
  // GetUpdateRect answers the bounding box of what is waiting. On a move to the right its left
  // edge comes from the old thumb and its right edge from the new one, each widened by one pixel.
  EXPECT_EQ(update, (TRect{oldThumb.Left - 1, oldThumb.Top - 1, newThumb.Right + 1, newThumb.Bottom + 1}));
}

// A groove that shows a completed part in the bar's present state is
// repainted between the thumbs, the disabled look's own colour too.
TEST_F(TrackBarModel, MovingThePositionRepaintsTheCompletedGrooveItShows) {
  struct {
    bool Enabled;
    TColor Completed, CompletedDisabled;
  } cases[] = {{true, 0x0000FF, clNone}, {false, clNone, 0x0000FF}, {false, 0x00FF00, 0x0000FF}};
  ShowForm();
  for (const auto& c : cases) {
    Bar->SetPosition(0);
    Bar->Slider()->SetColorCompleted(c.Completed);
    Bar->Slider()->SetColorCompletedDisabled(c.CompletedDisabled);
    Bar->SetEnabled(c.Enabled);
    // The colour and state changes cause repaints of their own; these are worked off first, so
    // that only the move is left in the update region.
    Driver.RunUntilIdle();
    Bar->SetPosition(8);
    const TRect groove = Bar->GetSliderRect();
    // GetUpdateRgn fills a region that must already exist, hence the empty one. The region is
    // asked instead of the rectangle because a bounding box would cover the stretch between the
    // thumbs even if only the thumbs were waiting.
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetUpdateRgn(Bar->Handle(), update, FALSE), NULLREGION);
    EXPECT_TRUE(PtInRegion(update, 60, groove.Top)) << c.Enabled;
    DeleteObject(update);
    Driver.RunUntilIdle();
  }
}

TEST_F(TrackBarModel, MovingThePositionInvalidatesTheLabelToo) {
  MakeYearSlider();
  ShowForm();
  const TRect label = Bar->GetTrackLabelRect(true);
  Bar->SetPosition(25);
  TRect update;
  ASSERT_TRUE(GetUpdateRect(Bar->Handle(), &update, FALSE));
  EXPECT_LE(update.Left, Bar->ThumbRect().Left - 1) << "the thumb";
  EXPECT_LE(update.Left, label.Left - 5) << "the label widened by 5";
  EXPECT_GE(update.Right, label.Right + 5);
  EXPECT_GE(update.Bottom, label.Bottom);
}

TEST_F(TrackBarModel, AShorterLabelTextRepaintsWhereTheLongerOneWas) {
  MakeYearSlider();
  Bar->SetMax(100000);
  for (TLabelPosition position : {lpBottomLeft, lpBottomCenter, lpBottomRight}) {
    Bar->TrackLabel()->SetPosition(position);
    Bar->SetPosition(100000);
    ShowForm();
    Driver.RunUntilIdle();
    const TRect before = Bar->GetTrackLabelRect(true);
    Bar->SetPosition(1);
    // The label's area is widened by 5 on either side, 10 in all. A text more than 20 pixels
    // narrower shows that the old place is repainted too, and not just the new one with its
    // margin.
    ASSERT_LT(Bar->GetTrackLabelRect(true).Width(), before.Width() - 20);
    // Every pixel of the longer text's band waits to be repainted.
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetUpdateRgn(Bar->Handle(), update, FALSE), NULLREGION);
    const int32_t y = (before.Top + before.Bottom) / 2;
    for (int32_t x = before.Left; x < before.Right; ++x) {
      EXPECT_TRUE(PtInRegion(update, x, y)) << position << " at " << x;
      if (!PtInRegion(update, x, y)) break;
    }
    DeleteObject(update);
    Driver.RunUntilIdle();
  }
}

TEST_F(TrackBarModel, SettingsChangesRepaintAndTickChangesRemeasure) {
  ShowForm();
  Bar->Thumb()->SetColorMirrorHot(0x123456);
  EXPECT_FALSE(GetUpdateRect(Bar->Handle(), nullptr, FALSE)) << "a plain field announces nothing";
  Bar->Thumb()->SetColor(0x123456);
  EXPECT_TRUE(GetUpdateRect(Bar->Handle(), nullptr, FALSE));
  Driver.RunUntilIdle();
  Bar->TickMark()->SetShowText(true);
  TRect ticks;
  Bar->GetBottomRightTickRect(ticks);
  EXPECT_GT(ticks.Height(), 4 + 4) << "tick texts add the font's height plus 4";
}

TEST_F(TrackBarModel, AssignCopiesWhatEachSettingsObjectCopies) {
  // The values differ from those of a new bar (thumb width 14 against 10, groove offset 3 against
  // 10, tick spacing 2 against 8), so a match afterwards shows a copy and a mismatch a setting
  // left alone.
  TDazTrackBar other(nullptr);
  other.Thumb()->SetWidth(14);
  other.Thumb()->SetShowAtMinMax(false);
  other.Thumb()->SetColorMirrorDown(0x0102);
  other.Slider()->SetOffset(3);
  other.Slider()->SetDirection(gdVertical);
  other.TickMark()->SetSpacing(2);
  other.TickMark()->SetRotateFontVert(false);
  other.Buttons()->SetStep(5);
  other.Buttons()->SetSpacing(9);
  other.TrackLabel()->SetFormat(u"Year %d");
  other.TrackLabel()->SetSpacing(11);
  // The setters copy into the objects Bar already has instead of adopting the ones passed in:
  // ShowAtMinMax stays true on Bar although the source holds false.
  Bar->SetThumb(other.Thumb());
  Bar->SetSlider(other.Slider());
  Bar->SetTickMark(other.TickMark());
  Bar->SetButtons(other.Buttons());
  Bar->SetTrackLabel(other.TrackLabel());
  EXPECT_EQ(Bar->Thumb()->Width(), 14);
  EXPECT_TRUE(Bar->Thumb()->ShowAtMinMax()) << "not copied";
  EXPECT_EQ(Bar->Thumb()->ColorMirrorDown(), TColor(0x0102));
  EXPECT_EQ(Bar->Slider()->Offset(), 3);
  EXPECT_EQ(Bar->Slider()->Direction(), gdHorizontal) << "not copied";
  EXPECT_EQ(Bar->TickMark()->Spacing(), 2);
  EXPECT_TRUE(Bar->TickMark()->RotateFontVert()) << "not copied";
  EXPECT_EQ(Bar->Buttons()->Step(), 5);
  EXPECT_EQ(Bar->Buttons()->Spacing(), 9);
  EXPECT_EQ(Bar->TrackLabel()->Format(), u"Year %d");
  EXPECT_EQ(Bar->TrackLabel()->Spacing(), 4) << "not copied";
  // A thumb ignores other sources; the other settings raise the assignment error.
  Bar->Thumb()->Assign(other.Slider());
  EXPECT_EQ(Bar->Thumb()->Width(), 14);
  EXPECT_THROW(Bar->Slider()->Assign(other.Thumb()), EConvertError);
}

TEST_F(TrackBarModel, ThumbPointerNeedsATrackBar) {
  TTrackBarThumb loose(nullptr);
  loose.SetThumbPointer(tpRight);
  EXPECT_EQ(loose.ThumbPointer(), tpCenter);
  Bar->Thumb()->SetThumbPointer(tpRight);
  EXPECT_EQ(Bar->Thumb()->ThumbPointer(), tpRight);
}

TEST_F(TrackBarModel, AFreedImageListIsForgotten) {
  auto* images = new TCustomImageList(Form);
  Bar->SetTickImages(images);
  EXPECT_EQ(Bar->TickImages(), images);
  delete images;
  EXPECT_EQ(Bar->TickImages(), nullptr);
}

TEST_F(TrackBarModel, TheLabelTextComesFromTheFormatAndTheHandler) {
  Bar->SetPosition(7);
  String text;
  Bar->GetTrackLabelText(text);
  EXPECT_EQ(text, u"Pos: 7");
  Bar->OnGetTrackLabelText = [](TObject*, int32_t position, String& value) { value += u" / " + IntToStr(position); };
  // The variable still holds the first text. The result is not joined to it, so the call starts
  // from the freshly formatted text and hands that to the handler, which appends its own part.
  Bar->GetTrackLabelText(text);
  EXPECT_EQ(text, u"Pos: 7 / 7");
}

// The format starts as "Pos: %d": an emptied format comes back empty through
// a form stream, and the initial one as it is.
TEST_F(TrackBarModel, AnEmptiedLabelFormatComesBackEmptyThroughAFormStream) {
  for (const char16_t* format : {u"", u"Pos: %d", u"Year %d"}) {
    Bar->TrackLabel()->SetFormat(format);
    // The copy starts out with the initial format, so a stream that left out an empty one would
    // leave "Pos: %d" in place.
    auto* copy = Add<TDazTrackBar>({10, 50, 160, 36});
    published_round_trip::CopyThroughStream(*Bar, *copy);
    EXPECT_EQ(copy->TrackLabel()->Format(), format);
  }
}

TEST(TrackLabelFormat, OnlyPercentDIsReplaced) {
  // A percent sign counts only when d follows directly; there are no widths or escapes. In "%%d"
  // the first sign stands before another sign and is kept, and the second makes "%d", which gives
  // "%9". INT32_MIN has no positive counterpart in 32 bits, so it tests the conversion of the
  // number.
  struct {
    const char16_t* Format;
    int32_t Value;
    const char16_t* Text;
  } cases[] = {
      {u"Pos: %d", 7, u"Pos: 7"},
      {u"Year", 12, u"Year"},
      {u"%d of %d", -3, u"-3 of -3"},
      {u"%s and %n", 5, u"%s and %n"},
      {u"%x %5d %%d", 9, u"%x %5d %9"},
      {u"100%", 1, u"100%"},
      {u"", 4, u""},
      {u"%d", INT32_MIN, u"-2147483648"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatTrackLabel(c.Format, c.Value), String(c.Text)) << c.Value;
}

}  // namespace
