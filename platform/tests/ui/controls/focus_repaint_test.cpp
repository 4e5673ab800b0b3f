// Controls whose look depends on the focus draw again as it comes and goes:
// what shows after the focus moved is what a fresh paint would show.
#include <gtest/gtest.h>

#include <functional>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/buttons/check_box.h"
#include "platform/ui/controls/buttons/radio_button.h"
#include "platform/ui/controls/containers/tab_set.h"
#include "platform/ui/controls/dates/date_time_picker.h"
#include "platform/ui/controls/dates/month_calendar.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/edits/memo.h"
#include "platform/ui/controls/lists/check_list_box.h"
#include "platform/ui/controls/lists/combo_box.h"
#include "platform/ui/controls/lists/list_box.h"
#include "platform/ui/controls/lists/tree_view.h"
#include "platform/ui/controls/ranges/track_bar.h"
#include "platform/ui/richedit/rich_edit.h"

namespace {

// A case holds a function and not a control, because the table is built without a form; each test
// calls Make with its own form and gets a new control.
struct TFocusLookCase {
  const char* Name;
  std::function<TWinControl*(TForm*)> Make;
};

template <class T>
T* Placed(TForm* form, TRect r = {10, 10, 200, 180}) {
  // The bounds are set before the parent, so the control joins the form already in its place.
  // Content set by the cases comes after that.
  T* control = new T(form);
  control->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  control->SetParent(form);
  return control;
}

// Every entry runs through all four tests below. The first demands that the focus changes the
// pixels, so a control that looks the same either way cannot be listed.
const TFocusLookCase kFocusLookCases[] = {
    {"Button",
     [](TForm* f) {
       auto* c = Placed<TButton>(f, {10, 10, 100, 35});
       c->SetCaption(u"Weir");
       return c;
     }},
    {"CheckBox",
     [](TForm* f) {
       auto* c = Placed<TCheckBox>(f, {10, 10, 120, 30});
       c->SetCaption(u"Weir");
       return c;
     }},
    {"RadioButton",
     [](TForm* f) {
       auto* c = Placed<TRadioButton>(f, {10, 10, 120, 30});
       c->SetCaption(u"Weir");
       c->SetChecked(true);
       return c;
     }},
    {"ListBox",
     [](TForm* f) {
       auto* c = Placed<TListBox>(f);
       c->Items()->Add(u"Pike");
       c->Items()->Add(u"Perch");
       c->SetItemIndex(1);
       return c;
     }},
    {"CheckListBox",
     [](TForm* f) {
       auto* c = Placed<TCheckListBox>(f);
       c->Items()->Add(u"Pike");
       c->Items()->Add(u"Perch");
       c->SetItemIndex(1);
       return c;
     }},
    {"ComboBoxList",
     [](TForm* f) {
       auto* c = Placed<TComboBox>(f, {10, 10, 150, 30});
       c->SetStyle(csDropDownList);
       c->Items()->Add(u"Pike");
       c->SetItemIndex(0);
       return c;
     }},
    {"TabSet",
     [](TForm* f) {
       auto* c = Placed<TTabSet>(f, {10, 10, 200, 30});
       c->Tabs()->Add(u"Pike");
       c->Tabs()->Add(u"Perch");
       c->SetTabIndex(0);
       return c;
     }},
    {"TrackBar",
     [](TForm* f) {
       return Placed<TTrackBar>(f, {10, 10, 200, 40});
     }},
    {"DateTimePicker",
     [](TForm* f) {
       return Placed<TDateTimePicker>(f, {10, 10, 160, 24});
     }},
    {"MonthCalendar",
     [](TForm* f) {
       return Placed<TMonthCalendar>(f, {10, 10, 250, 200});
     }},
    {"TreeView",
     [](TForm* f) {
       auto* c = Placed<TTreeView>(f);
       c->SetSelected(c->Items()->Add(nullptr, u"Pike"));
       return c;
     }},
    {"Edit",
     [](TForm* f) {
       auto* c = Placed<TEdit>(f, {10, 10, 150, 24});
       c->SetText(u"Weir");
       c->SetHideSelection(true);
       return c;
     }},
    {"Memo",
     [](TForm* f) {
       auto* c = Placed<TMemo>(f);
       c->SetText(u"Weir");
       return c;
     }},
    {"RichEdit",
     [](TForm* f) {
       auto* c = Placed<TRichEdit>(f);
       c->SetText(u"Weir");
       return c;
     }},
    {"StyledRichEdit",
     [](TForm* f) {
       auto* c = Placed<TRichEdit>(f);
       // The raw string keeps the RTF backslashes as they are. The text mixes a bold run, a 20
       // point run (\fs counts half points) and an italic second paragraph.
       c->LoadRichText(R"({\rtf1{\b Weir }{\fs40\cf1 pass}\par{\i fish}})");
       // Four characters from 2 take in "ir " of the bold run and the "p" of the larger one, so
       // the selection crosses a change of format.
       c->SetSelStart(2);
       c->SetSelLength(4);
       return c;
     }},
};

// Shown gives the pixels as they stand once pending work is done, and Repainted gives the
// reference, drawn afresh from the control's current state. A control that changes state without
// asking to be redrawn makes the two differ.
class FocusLook : public ControlTest, public ::testing::WithParamInterface<TFocusLookCase> {
 protected:
  std::vector<COLORREF> Shown(TWinControl* control) {
    // Waiting paints have to be carried out first, or the pixels could still date from before the
    // change.
    Driver.RunUntilIdle();
    int32_t w = 0, h = 0;
    return TTestDriver::Pixels(control->Handle(), w, h);
  }
  std::vector<COLORREF> Repainted(TWinControl* control) {
    // This only marks the control as needing paint; the drawing happens when Shown runs the driver
    // until idle.
    control->Invalidate();
    return Shown(control);
  }
};

TEST_P(FocusLook, FollowsTheFocusWithoutAnotherPaint) {
  TWinControl* control = GetParam().Make(Form);
  // Its bounds begin at y 200, where the lowest bounds in the table end, so the two do not
  // overlap.
  auto* other = Add<TEdit>({220, 200, 300, 224});
  ShowForm();
  // Showing the form could leave the focus on the tested control, so it is moved away before the
  // unfocused look is taken.
  other->SetFocus();
  const std::vector<COLORREF> unfocused = Repainted(control);
  control->SetFocus();
  // Kept in a variable before Repainted is called below, since that call draws the control again
  // and would cover up a repaint that never came.
  const std::vector<COLORREF> focused = Shown(control);
  EXPECT_NE(focused, unfocused) << "the look depends on the focus";
  EXPECT_EQ(focused, Repainted(control)) << "focus came";
  other->SetFocus();
  // Compared with the picture from the start, so losing the focus must bring back every pixel of
  // the earlier look.
  EXPECT_EQ(Shown(control), unfocused) << "focus went";
}

// The look's properties take effect at once, each a change of its own.
TEST_P(FocusLook, PropertyChangesShowWithoutAnotherPaint) {
  TWinControl* control = GetParam().Make(Form);
  ShowForm();
  // The changes add up on one control, and their order matters: enabling changes something only
  // because the step before disabled it.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"font colour", [&] { control->Font()->SetColor(clRed); }},
      {"font size", [&] { control->Font()->SetSize(14); }},
      {"colour", [&] { control->SetColor(clYellow); }},
      {"disabled", [&] { control->SetEnabled(false); }},
      {"enabled", [&] { control->SetEnabled(true); }},
  };
  for (const auto& [name, change] : changes) {
    change();
    EXPECT_EQ(Shown(control), Repainted(control)) << name;
  }
}

// A look that follows the mouse (hot parts) shows as the mouse comes and goes.
TEST_P(FocusLook, HoverShowsWithoutAnotherPaint) {
  TWinControl* control = GetParam().Make(Form);
  ShowForm();
  const TRect client = control->ClientRect();
  // The points are near the right edge at half height, near the top left corner, and near the top
  // in the middle. A client area of 100 by 20 gives (94, 10), (5, 5) and (50, 8).
  for (TPoint p : {TPoint{client.Right - 6, client.Bottom / 2}, TPoint{5, 5}, TPoint{client.Right / 2, 8}}) {
    Driver.MouseMove(At(control, p));
    EXPECT_EQ(Shown(control), Repainted(control)) << "over " << p.x << "," << p.y;
  }
  // This point lies outside all bounds in the table, so the mouse is over the bare form and any
  // hot part has to go back to normal.
  Driver.MouseMove(At(Form, {380, 260}));
  EXPECT_EQ(Shown(control), Repainted(control)) << "left";
}

// What was set before the window existed, and the focus, survive a new window.
TEST_P(FocusLook, AWindowMadeAgainLooksTheSame) {
  TWinControl* control = GetParam().Make(Form);
  ShowForm();
  control->SetFocus();
  // The focus is set before this picture and not again later, so the new window must get it back
  // by itself to match.
  const std::vector<COLORREF> shown = Repainted(control);
  control->RecreateWnd();
  // Shown asks for the handle again, so these pixels come from the new window.
  EXPECT_EQ(Repainted(control), shown);
}

// gtest makes this part of the test's name, so names in the table must be unique and free of
// blanks and punctuation.
std::string FocusLookName(const ::testing::TestParamInfo<TFocusLookCase>& info) { return info.param.Name; }

INSTANTIATE_TEST_SUITE_P(Controls, FocusLook, ::testing::ValuesIn(kFocusLookCases), FocusLookName);

}  // namespace
