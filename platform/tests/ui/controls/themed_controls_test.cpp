// The platform's controls in both looks: with visual styles off they draw
// their classic look, with styles on the style's parts, in the states that
// change the drawing (hot, pressed, focused, disabled, open, expanded).
#include <gtest/gtest.h>

#include <tuple>

#include "platform/graphics/colors.h"
#include "platform/system/platform_profile.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/hint_window.h"
#include "platform/ui/controls/dates/date_time_picker.h"
#include "platform/ui/controls/dates/month_calendar.h"
#include "platform/ui/controls/display/progress_bar.h"
#include "platform/ui/controls/display/status_bar.h"
#include "platform/ui/controls/lists/tree_view.h"
#include "platform/ui/controls/lists/value_list_editor.h"
#include "platform/ui/controls/ranges/track_bar.h"
#include "platform/ui/controls/ranges/up_down.h"
#include "platform/ui/themes/visual_styles.h"

namespace {

// Declared ahead because LookCase takes the fixture in its function pointer, while the fixture's
// parameter contains a LookCase.
class ControlLookTest;

// A pixel of a control's window, in client coordinates.
struct Probe {
  TWinControl* Control;
  TPoint Point;
};

// One look to check: how to bring a control into a state, which pixel to read and the colour
// expected there with styles on and off.
struct LookCase {
  // Becomes part of the test's name, so it must be unique among the cases and made of letters,
  // digits or underscores.
  const char* Name;
  // Places the control on the shown form, brings it into the state and
  // answers the pixel to read.
  Probe (*Arrange)(ControlLookTest& test);
  // The colours expected: system colours or RGB values.
  TColor Themed;
  // Used when styles are off. Many states share one classic colour, because only the style tells
  // them apart.
  TColor Classic;
};

// Runs every case with styles on and off. The helpers are public because the cases are free
// functions and could not reach the fixture's protected members.
class ControlLookTest : public ControlTest, public ::testing::WithParamInterface<std::tuple<LookCase, bool>> {
 public:
  // Adds a control and shows the form, so that the control has its window and can take focus or
  // input at once.
  template <class T, class... Args>
  T* Place(TRect bounds, Args&&... args) {
    T* control = Add<T>(bounds, std::forward<Args>(args)...);
    ShowForm();
    return control;
  }
  void Show() { ShowForm(); }
  // Lets pending input and painting finish. A case calls it after changing a state, or the pixel
  // could still show the one before.
  void Settle() { Driver.RunUntilIdle(); }
  TTestDriver& Input() { return Driver; }
  TForm* Owner() { return Form; }

 protected:
  void SetUp() override {
    ResetPlatformProfile();
    // The look is chosen before the base creates anything, so no window starts out in the other
    // look.
    PlatformProfile().VisualStyles = std::get<1>(GetParam());
    ControlTest::SetUp();
  }
  void TearDown() override {
    // The controls go first, while their look is still in force. Only then are the profile and the
    // style state put back, so that no later test inherits this one's look.
    ControlTest::TearDown();
    ResetPlatformProfile();
    ResetVisualStyleState();
  }
};

TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// Another control holds the focus, so that the bar shows focused only when
// focused on purpose.
TTrackBar* PlaceTrackBar(ControlLookTest& test) {
  // Placed and focused first, and so far down at the right that it does not cover the track bar.
  test.Place<TLoggingControl>({300, 200, 350, 220}, "focus")->SetFocus();
  return test.Place<TTrackBar>({10, 10, 210, 55});
}

// The thumb's top edge, one pixel in from its left.
Probe ThumbTop(TTrackBar* bar) {
  TRect thumb = bar->ThumbRect();
  // One pixel in from the left keeps the probe off the corner, where a style may draw something
  // else than the edge.
  return {bar, {thumb.Left + 1, thumb.Top}};
}

TUpDown* PlaceUpDown(ControlLookTest& test) { return test.Place<TUpDown>({10, 10, 27, 50}); }

// Like ThumbTop, reads the top edge beside the corner, here of the button asked for.
Probe ButtonTop(TUpDown* upDown, TUDBtnType button) {
  TRect r = upDown->ButtonRect(button);
  return {upDown, {r.Left + 1, r.Top}};
}

TProgressBar* PlaceProgressBar(ControlLookTest& test) {
  auto* bar = test.Place<TProgressBar>({10, 10, 210, 30});
  // A position above 0 is needed so that there is a first block to probe.
  bar->SetPosition(50);
  test.Settle();
  return bar;
}

TStatusBar* PlaceStatusBar(ControlLookTest& test) {
  auto* bar = new TStatusBar(test.Owner());
  bar->SetParent(test.Owner());
  // Only the first pane gets a width. Its right edge serves for the separator and the second
  // pane's for the side next to the grip.
  bar->Panels()->Add()->SetWidth(80);
  bar->Panels()->Add();
  test.Show();
  return bar;
}

// A root with one child, collapsed; the probe is a point of the root's glyph.
Probe TreeGlyph(ControlLookTest& test, bool expanded, TPoint (*at)(const TRect&)) {
  auto* tree = test.Place<TTreeView>({10, 10, 210, 110});
  // A known background colour, which the cases expect wherever the glyph leaves the tree
  // uncovered.
  tree->SetColor(clWindow);
  TTreeNode* root = tree->Items()->Add(nullptr, u"Weirs");
  // The root needs a child, or it would have no glyph to expand or collapse.
  tree->Items()->AddChild(root, u"Weir 1");
  root->SetExpanded(expanded);
  test.Settle();
  // The caller picks the point by a plain function pointer, so the lambdas passed in cannot
  // capture anything.
  return {tree, at(tree->ButtonRect(root))};
}

TDateTimePicker* PlacePicker(ControlLookTest& test) { return test.Place<TDateTimePicker>({10, 10, 150, 31}); }

// A point of the value-list editor's "Key" title cell.
Probe TitleCell(ControlLookTest& test, TPoint (*at)(const TRect&)) {
  auto* editor = test.Place<TValueListEditor>({10, 10, 330, 200});
  // One row of data below the titles; the probe itself reads the title cell at column 0, row 0.
  editor->Strings()->Add(u"Species=Trout");
  test.Settle();
  return {editor, at(editor->CellRect(0, 0))};
}

Probe DropButtonTop(TDateTimePicker* picker) {
  TRect r = picker->ButtonRect();
  return {picker, {r.Left + 1, r.Top}};
}

// In each entry the themed colour comes before the classic one. The lambdas capture nothing, which
// lets them convert to the function pointer in LookCase, and each builds its control anew on the
// test's own form.
const LookCase kCases[] = {
    // Track bar: the pointed thumb in its five states, its tip, the channel and a tick.
    {"TrackBarThumb", [](ControlLookTest& t) { return ThumbTop(PlaceTrackBar(t)); }, RGB(112, 112, 112), cl3DLight},
    {"TrackBarThumbTip",
     [](ControlLookTest& t) {
       TTrackBar* bar = PlaceTrackBar(t);
       TRect thumb = bar->ThumbRect();
       // The bottom left corner of the thumb's rectangle. The style's thumb narrows to a tip and
       // leaves the form's colour there, while the classic one has its dark edge.
       return Probe{bar, {thumb.Left, thumb.Bottom - 1}};
     },
     clBtnFace, cl3DDkShadow},
    {"TrackBarThumbFocused",
     [](ControlLookTest& t) {
       TTrackBar* bar = PlaceTrackBar(t);
       // Takes the focus from the control that PlaceTrackBar gave it to.
       bar->SetFocus();
       t.Settle();
       return ThumbTop(bar);
     },
     RGB(38, 160, 218), cl3DLight},
    {"TrackBarThumbHot",
     [](ControlLookTest& t) {
       TTrackBar* bar = PlaceTrackBar(t);
       // Only moves the pointer over the thumb; no button goes down, so this is the hot state and
       // not the pressed one.
       t.Input().MouseMove(bar->ClientToScreen(Centre(bar->ThumbRect())));
       t.Settle();
       return ThumbTop(bar);
     },
     RGB(60, 127, 177), cl3DLight},
    {"TrackBarThumbPressed",
     [](ControlLookTest& t) {
       TTrackBar* bar = PlaceTrackBar(t);
       // No release follows, so the thumb is still pressed when the pixel is read.
       t.Input().MouseDown(bar->ClientToScreen(Centre(bar->ThumbRect())));
       t.Settle();
       return ThumbTop(bar);
     },
     RGB(44, 98, 139), cl3DLight},
    {"TrackBarThumbDisabled",
     [](ControlLookTest& t) {
       TTrackBar* bar = PlaceTrackBar(t);
       bar->SetEnabled(false);
       t.Settle();
       return ThumbTop(bar);
     },
     RGB(173, 178, 181), cl3DLight},
    {"TrackBarVerticalThumbPointsLeft",
     [](ControlLookTest& t) {
       TTrackBar* bar = PlaceTrackBar(t);
       bar->SetOrientation(trVertical);
       // Ticks on the left turn the tip to the left. The rectangle's top left corner then lies
       // beside the tip in the style and on the light edge in the classic look.
       bar->SetTickMarks(tmTopLeft);
       t.Settle();
       TRect thumb = bar->ThumbRect();
       return Probe{bar, {thumb.Left, thumb.Top}};
     },
     clBtnFace, cl3DLight},
    {"TrackBarChannel",
     [](ControlLookTest& t) {
       TTrackBar* bar = PlaceTrackBar(t);
       // The top edge at the far end (the thumb stands at the near one).
       TRect channel = bar->ChannelRect();
       return Probe{bar, {channel.Right - 3, channel.Top}};
     },
     RGB(176, 176, 176), clBtnShadow},
    {"TrackBarTick",
     [](ControlLookTest& t) {
       TTrackBar* bar = PlaceTrackBar(t);
       // The second tick, so not the one at the bar's minimum.
       TRect tick = bar->TickRects().at(1);
       return Probe{bar, {tick.Left, tick.Top}};
     },
     RGB(120, 120, 120), clWindowText},
    // Up-down: the buttons' top edges.
    {"UpDownButton", [](ControlLookTest& t) { return ButtonTop(PlaceUpDown(t), btNext); }, RGB(112, 112, 112),
     cl3DLight},
    {"UpDownButtonHot",
     [](ControlLookTest& t) {
       TUpDown* upDown = PlaceUpDown(t);
       t.Input().MouseMove(upDown->ClientToScreen(Centre(upDown->ButtonRect(btNext))));
       t.Settle();
       return ButtonTop(upDown, btNext);
     },
     RGB(60, 127, 177), cl3DLight},
    {"UpDownOtherButtonStaysNormal",
     [](ControlLookTest& t) {
       TUpDown* upDown = PlaceUpDown(t);
       // The pointer is over btNext, but the probe reads btPrev: only the button under the pointer
       // may turn hot.
       t.Input().MouseMove(upDown->ClientToScreen(Centre(upDown->ButtonRect(btNext))));
       t.Settle();
       return ButtonTop(upDown, btPrev);
     },
     RGB(112, 112, 112), cl3DLight},
    {"UpDownButtonPressed",
     [](ControlLookTest& t) {
       TUpDown* upDown = PlaceUpDown(t);
       // Held down while the pixel is read. Here the classic look changes too, from the light edge
       // to the shadow colour.
       t.Input().MouseDown(upDown->ClientToScreen(Centre(upDown->ButtonRect(btPrev))));
       t.Settle();
       return ButtonTop(upDown, btPrev);
     },
     RGB(44, 98, 139), clBtnShadow},
    {"UpDownDisabled",
     [](ControlLookTest& t) {
       TUpDown* upDown = PlaceUpDown(t);
       upDown->SetEnabled(false);
       t.Settle();
       return ButtonTop(upDown, btNext);
     },
     RGB(173, 178, 181), cl3DLight},
    {"UpDownHorizontalRightArrow",
     [](ControlLookTest& t) {
       TUpDown* upDown = t.Place<TUpDown>({10, 10, 50, 27});
       upDown->SetOrientation(udHorizontal);
       t.Settle();
       // The arrow's base: three columns wide, five pixels tall, centred.
       TRect r = upDown->ButtonRect(btNext);
       // The base is the arrow's left column, and the probe takes its top pixel. In a button of 20
       // by 17 that is (20 - 3) / 2 = 8 to the right and (17 - 5) / 2 = 6 down.
       return Probe{upDown, {r.Left + (r.Width() - 3) / 2, r.Top + (r.Height() - 5) / 2}};
     },
     RGB(0, 0, 0), clBtnText},
    // Progress bar: the first block, the bar's own border and a vertical smooth bar.
    {"ProgressChunk",
     [](ControlLookTest& t) {
       TProgressBar* bar = PlaceProgressBar(t);
       TRect block = bar->BlockRects().at(0);
       return Probe{bar, {block.Left, block.Top}};
     },
     RGB(124, 226, 124), clHighlight},
    {"ProgressBorder",
     [](ControlLookTest& t) {
       // The style draws its border inside the client area, one pixel from the corner here. The
       // classic edge lies outside the client area, so the same point shows only the face colour.
       return Probe{PlaceProgressBar(t), {1, 0}};
     },
     RGB(188, 188, 188), clBtnFace},
    {"ProgressVerticalSmooth",
     [](ControlLookTest& t) {
       TProgressBar* bar = PlaceProgressBar(t);
       bar->SetOrientation(pbVertical);
       bar->SetSmooth(true);
       t.Settle();
       TRect block = bar->BlockRects().at(0);
       // Right and bottom are the first pixels outside a rectangle, so one less gives the block's
       // last pixel in each direction.
       return Probe{bar, {block.Right - 1, block.Bottom - 1}};
     },
     RGB(6, 176, 37), clHighlight},
    // Status bar: a pane's separator, the last pane's right edge and the grip.
    {"StatusPaneSeparator",
     [](ControlLookTest& t) {
       TStatusBar* bar = PlaceStatusBar(t);
       TRect pane = bar->PanelRect(0);
       // The style's separator runs one column before the pane's last one.
       return Probe{bar, {pane.Right - 2, pane.Top + 2}};
     },
     RGB(160, 160, 160), clBtnFace},
    {"StatusPaneBesideTheGrip",
     [](ControlLookTest& t) {
       TStatusBar* bar = PlaceStatusBar(t);
       TRect pane = bar->PanelRect(1);
       // Beside the grip the style draws no separator, so the face colour shows, while the classic
       // pane still has its light right edge.
       return Probe{bar, {pane.Right - 1, pane.Top + 2}};
     },
     clBtnFace, clBtnHighlight},
    {"StatusGrip",
     [](ControlLookTest& t) {
       TStatusBar* bar = PlaceStatusBar(t);
       // Four pixels in from the bottom right corner, where the style has one of the grip's marks
       // and the classic grip shows a gap.
       return Probe{bar, {bar->ClientWidth() - 4, bar->ClientHeight() - 4}};
     },
     RGB(160, 160, 160), clBtnFace},
    // Tree view: the glyph's corner (cut off by the style), edge and sign.
    {"TreeGlyphCorner",
     [](ControlLookTest& t) { return TreeGlyph(t, false, [](const TRect& r) {
                                // The style rounds the corner away and the tree's background
                                // shows; the classic box is square and has its line there.
                                return TPoint{r.Left, r.Top};
                              }); },
     clWindow, clGrayText},
    {"TreeGlyphEdge",
     [](ControlLookTest& t) { return TreeGlyph(t, false, [](const TRect& r) {
                                return TPoint{r.Left + 1, r.Top};
                              }); },
     RGB(142, 143, 143), clGrayText},
    {"TreeGlyphPlus",
     [](ControlLookTest& t) {
       // Two pixels below the top in the middle column, a point that only a plus sign's upright
       // stroke covers.
       return TreeGlyph(t, false, [](const TRect& r) { return TPoint{(r.Left + r.Right) / 2, r.Top + 2}; });
     },
     RGB(0, 0, 0), clWindowText},
    {"TreeGlyphMinus",
     [](ControlLookTest& t) {
       // The same point as for the plus sign. A minus has no upright stroke, so the glyph's fill
       // is seen.
       return TreeGlyph(t, true, [](const TRect& r) { return TPoint{(r.Left + r.Right) / 2, r.Top + 2}; });
     },
     RGB(246, 246, 246), clWindow},
    // Value-list editor: the title row's cells are header items.
    {"ValueListTitleBottom",
     [](ControlLookTest& t) { return TitleCell(t, [](const TRect& r) {
                                return TPoint{r.Left + 5, r.Bottom - 1};
                              }); },
     RGB(213, 213, 213), clBtnShadow},
    {"ValueListTitleSeparator",
     [](ControlLookTest& t) { return TitleCell(t, [](const TRect& r) {
                                return TPoint{r.Right - 1, r.Top + 5};
                              }); },
     RGB(213, 213, 213), clBtnShadow},
    {"ValueListTitleFill",
     [](ControlLookTest& t) { return TitleCell(t, [](const TRect& r) {
                                // Near the top right, clear of the title's text and of the
                                // separator in the last column.
                                return TPoint{r.Right - 5, r.Top + 1};
                              }); },
     RGB(255, 255, 255), clBtnFace},
    // Date-time picker: the drop-down button in its states, the check box and
    // a time picker's up button.
    {"PickerDropButton", [](ControlLookTest& t) { return DropButtonTop(PlacePicker(t)); }, RGB(112, 112, 112),
     cl3DLight},
    {"PickerDropButtonHot",
     [](ControlLookTest& t) {
       TDateTimePicker* picker = PlacePicker(t);
       // The point is near the picker's own corner and is not taken from the button's rectangle:
       // the button turns hot when the pointer is over the picker.
       t.Input().MouseMove(picker->ClientToScreen({5, 5}));
       t.Settle();
       return DropButtonTop(picker);
     },
     RGB(60, 127, 177), cl3DLight},
    {"PickerDropButtonOpen",
     [](ControlLookTest& t) {
       TDateTimePicker* picker = PlacePicker(t);
       picker->SetFocus();
       // F4 opens the calendar and needs the picker focused. It stays open while the pixel is
       // read, and the button then looks pressed.
       t.Input().PressKey(VK_F4);
       t.Settle();
       return DropButtonTop(picker);
     },
     RGB(44, 98, 139), clBtnShadow},
    {"PickerDropButtonDisabled",
     [](ControlLookTest& t) {
       TDateTimePicker* picker = PlacePicker(t);
       picker->SetEnabled(false);
       t.Settle();
       return DropButtonTop(picker);
     },
     RGB(173, 178, 181), cl3DLight},
    {"PickerCheckBox",
     [](ControlLookTest& t) {
       TDateTimePicker* picker = PlacePicker(t);
       picker->SetShowCheckbox(true);
       t.Settle();
       // The left edge of the 13-pixel box centred in the check box's place.
       TRect r = picker->CheckBoxRect();
       // Half of the space left over lies before the box: in a place 17 wide the box starts (17 -
       // 13) / 2 = 2 pixels in.
       return Probe{picker, {r.Left + (r.Width() - 13) / 2, r.Top + r.Height() / 2}};
     },
     RGB(142, 143, 143), clBtnShadow},
    {"PickerTimeUpButton",
     [](ControlLookTest& t) {
       TDateTimePicker* picker = PlacePicker(t);
       // A time picker has up and down buttons instead of the drop-down one, and ButtonRect then
       // answers the upper.
       picker->SetKind(dtkTime);
       t.Settle();
       return DropButtonTop(picker);
     },
     RGB(112, 112, 112), cl3DLight},
    // Month calendar: the title's button for the month before.
    {"CalendarPrevButton",
     [](ControlLookTest& t) {
       auto* calendar = t.Place<TMonthCalendar>({10, 10, 240, 190});
       TRect r = calendar->PrevButtonRect();
       return Probe{calendar, {r.Left + 1, r.Top}};
     },
     RGB(112, 112, 112), cl3DLight},
};

// Arrange does all the work on the control; the test only picks the expected colour for the look
// in force and compares one pixel with it.
TEST_P(ControlLookTest, DrawsTheStylesPartsOrTheClassicLook) {
  const auto& [look, themed] = GetParam();
  Probe probe = look.Arrange(*this);
  // ColorToRGB turns system colours into RGB values and leaves RGB values as they are, so the
  // table may hold either.
  COLORREF expected = static_cast<COLORREF>(ColorToRGB(themed ? look.Themed : look.Classic));
  EXPECT_EQ(TTestDriver::Pixel(probe.Control->Handle(), probe.Point), expected)
      << (themed ? "themed" : "classic") << " at " << probe.Point.x << "," << probe.Point.y;
}

// Combines each case with both looks. The suffix keeps the two names apart, as in
// TrackBarThumbThemed and TrackBarThumbClassic.
INSTANTIATE_TEST_SUITE_P(Controls, ControlLookTest, ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).Name) +
                                  (std::get<1>(info.param) ? "Themed" : "Classic");
                         });

}  // namespace

namespace {

// A test's visual styles, put back to the profile's default afterwards.
class StylesTest : public ControlTest {
 protected:
  // The same order as in ControlLookTest: the windows go before the look they were drawn in.
  void TearDown() override {
    ControlTest::TearDown();
    ResetPlatformProfile();
    ResetVisualStyleState();
  }
  // The tests call this before they create a control, so that the control is made in the chosen
  // look.
  static void SetStyles(bool on) { PlatformProfile().VisualStyles = on; }
};

TEST_F(StylesTest, TheStylesProgressBarHasItsOwnBorderInsteadOfTheSunkenEdge) {
  for (bool themed : {false, true}) {
    SetStyles(themed);
    // The themed bar stands 40 pixels lower, from 50 to 70, so it does not cover the classic one
    // from 10 to 30.
    auto* bar = Add<TProgressBar>({10, 10 + (themed ? 40 : 0), 210, 30 + (themed ? 40 : 0)});
    ShowForm();
    // The classic sunken edge takes two pixels on each side from the width of 200; the style's
    // border takes none.
    EXPECT_EQ(bar->ClientWidth(), themed ? 200 : 196) << themed;
    EXPECT_EQ(bar->FilledRect().Left, 1) << "inside the border either way";
  }
}

TEST_F(StylesTest, AWindowWithItsThemingOffKeepsTheClassicLook) {
  SetStyles(true);
  auto* bar = Add<TProgressBar>({10, 10, 210, 30});
  bar->SetPosition(50);
  ShowForm();
  TRect block = bar->BlockRects().at(0);
  EXPECT_EQ(TTestDriver::Pixel(bar->Handle(), {block.Left, block.Top}), RGB(124, 226, 124));
  // Acts on this one window only; the profile still has its styles on.
  SetWindowTheme(bar->Handle(), u"", u"");
  // Asks for a new picture, since the pixel read next must come from drawing after the change.
  bar->Invalidate();
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(bar->Handle(), {block.Left, block.Top}), static_cast<COLORREF>(ColorToRGB(clHighlight)));
}

TEST_F(StylesTest, TitlesStandOnTheStylesHeaderItems) {
  SetStyles(true);
  auto* editor = Add<TValueListEditor>({10, 10, 330, 200});
  ShowForm();
  TRect title = editor->CellRect(1, 0);
  int32_t text = 0, fill = 0;
  // The last row and column are left out, because the style draws its bottom line and separator
  // there.
  for (int32_t y = title.Top; y < title.Bottom - 1; ++y)
    for (int32_t x = title.Left; x < title.Right - 1; ++x) {
      COLORREF pixel = TTestDriver::Pixel(editor->Handle(), {x, y});
      // Each comparison adds 1 or 0, so the sums count the pixels of that colour.
      text += pixel == static_cast<COLORREF>(ColorToRGB(clWindowText));
      fill += pixel == RGB(255, 255, 255);
    }
  EXPECT_GT(text, 10) << "\"Value\" is drawn over the item";
  // More white pixels than one row of the cell can hold, so the fill spans several rows.
  EXPECT_GT(fill, title.Width()) << "the item's light top shows around the text";
}

// Only the usual colour clInfoBk is replaced by the style's tip, with its grey border and white
// inside. A hint with a colour of its own, such as clYellow, is filled with it even when styles
// are on.
TEST_F(StylesTest, HintsInTheUsualColoursAreTheStylesStandardTip) {
  struct Case {
    bool themed;
    TColor color;
    TColor top, inside;  // the client area's top row and a pixel below it
  };
  const Case cases[] = {
      {false, clInfoBk, clInfoBk, clInfoBk},
      {true, clInfoBk, TColor(RGB(118, 118, 118)), TColor(RGB(255, 255, 255))},
      {true, clYellow, clYellow, clYellow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.themed);
    SetStyles(c.themed);
    // Lives for one pass only, so the next case creates its window in its own look.
    THintWindow hint(nullptr);
    hint.SetColor(c.color);
    hint.ActivateHint({100, 100, 200, 118}, u"Weir 3");
    Driver.RunUntilIdle();
    TRect window;
    GetWindowRect(hint.Handle(), &window);
    // The classic border lies outside the client area, one pixel on each side. With styles on the
    // client area fills the whole window, and the tip's border is drawn in its top row.
    EXPECT_EQ(hint.ClientWidth(), window.Width() - (c.themed ? 0 : 2)) << "the classic hint's black border";
    EXPECT_EQ(TTestDriver::Pixel(hint.Handle(), {50, 0}), static_cast<COLORREF>(ColorToRGB(c.top)));
    EXPECT_EQ(TTestDriver::Pixel(hint.Handle(), {50, 1}), static_cast<COLORREF>(ColorToRGB(c.inside)));
  }
}

}  // namespace
