// A property that changes a control's look shows at once: after each change
// the form shows what a fresh paint of it would show.
#include <gtest/gtest.h>

#include <functional>

#include "platform/rtl/date_time.h"
#include "platform/rtl/string_list.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/buttons/check_box.h"
#include "platform/ui/controls/buttons/speed_button.h"
#include "platform/ui/controls/containers/group_box.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/containers/tab_set.h"
#include "platform/ui/controls/dates/date_time_picker.h"
#include "platform/ui/controls/dates/month_calendar.h"
#include "platform/ui/controls/display/label.h"
#include "platform/ui/controls/display/progress_bar.h"
#include "platform/ui/controls/display/status_bar.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/edits/memo.h"
#include "platform/ui/controls/lists/combo_box.h"
#include "platform/ui/controls/lists/list_box.h"
#include "platform/ui/controls/lists/tree_view.h"
#include "platform/ui/controls/lists/value_list_editor.h"
#include "platform/ui/controls/ranges/scroll_bar.h"
#include "platform/ui/controls/ranges/track_bar.h"
#include "platform/ui/controls/ranges/up_down.h"
#include "platform/ui/richedit/rich_edit.h"
#include "platform/ui/windowing/painting.h"

namespace {

// Takes each control through a row of property changes and compares pictures of the form. A table
// entry builds its control and returns named changes; the single parameterised test shows the
// form, applies the changes in order, and after each one compares the picture with the one before
// and with a forced full repaint. The changes build on one another, so a later one may need the
// text, items or mode that an earlier one set, and moving or removing an entry can break those
// after it. A change that leaves every pixel as it was fails the test, so starting values matter
// too.
template <class T>
T* PlacedOn(TForm* form, int32_t left, int32_t top, int32_t width, int32_t height) {
  // The form is handed over as owner and nothing here deletes the control. Setting the parent is
  // what puts it on the form.
  T* control = new T(form);
  control->SetBounds(left, top, width, height);
  control->SetParent(form);
  return control;
}

using TChange = std::pair<const char*, std::function<void()>>;

struct TPropertyLookCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold just
  // letters, digits and underscores, as GoogleTest requires.
  const char* Name;
  // Makes the control on the form and answers the changes to try on it, in order.
  std::function<std::vector<TChange>(TForm*)> Make;
};

// The changes run after Make has returned, so they capture the control's pointer by value;
// capturing the local variable by reference would leave it dangling.
const TPropertyLookCase kPropertyLookCases[] = {
    {"Label",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = new TLabel(f);
       // Auto-sizing is off so the label keeps its 200 by 60 box. A box fitted to the text would
       // leave no room for the alignment and the layout to show.
       c->SetAutoSize(false);
       c->SetBounds(10, 10, 200, 60);
       c->SetParent(f);
       c->SetCaption(u"Weir");
       return {{"caption", [c] { c->SetCaption(u"Fish pass"); }},
               {"alignment", [c] { c->SetAlignment(taRightJustify); }},
               {"layout", [c] { c->SetLayout(tlCenter); }},
               {"word wrap", [c] {
                  // The longer caption belongs to this step: the short one fits on one line, so
                  // wrapping it would change nothing.
                  c->SetCaption(u"Fish pass by the weir at the mill");
                  c->SetWordWrap(true);
                }}};
     }},
    {"Panel",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TPanel>(f, 10, 10, 200, 60);
       // The caption comes first because the alignment needs a text to move, and it is hidden last
       // because nothing after that could show it.
       return {{"caption", [c] { c->SetCaption(u"Fish pass"); }},
               {"outer bevel", [c] { c->SetBevelOuter(bvLowered); }},
               {"inner bevel", [c] { c->SetBevelInner(bvRaised); }},
               {"bevel width", [c] { c->SetBevelWidth(3); }},
               {"alignment", [c] { c->SetAlignment(taLeftJustify); }},
               {"caption hidden", [c] { c->SetShowCaption(false); }}};
     }},
    {"GroupBox",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TGroupBox>(f, 10, 10, 200, 60);
       return {{"caption", [c] { c->SetCaption(u"Fish pass"); }}};
     }},
    {"ProgressBar",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TProgressBar>(f, 10, 10, 200, 24);
       // Position comes before max: with 60 reached, a max of 80 makes the bar three quarters
       // full, whereas a bar at zero would look the same under either max.
       return {{"position", [c] { c->SetPosition(60); }},
               {"max", [c] { c->SetMax(80); }},
               {"smooth", [c] { c->SetSmooth(true); }},
               {"orientation", [c] { c->SetOrientation(pbVertical); }}};
     }},
    {"StatusBar",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TStatusBar>(f, 10, 10, 300, 24);
       // Takes the bar out of the form's alignment, so that its place does not depend on the
       // form's layout.
       c->SetAlign(alNone);
       // With two panels, narrowing the first from 120 to 60 also moves the place where the second
       // begins.
       c->Panels()->Add()->SetWidth(120);
       c->Panels()->Add();
       // The simple panel is turned on before the simple text is set, as the text shows in that
       // mode and not among the panels.
       return {{"panel text", [c] { c->Panels()->Items(0)->SetText(u"Weir"); }},
               {"panel width", [c] { c->Panels()->Items(0)->SetWidth(60); }},
               {"panel alignment", [c] { c->Panels()->Items(0)->SetAlignment(taRightJustify); }},
               {"simple panel", [c] { c->SetSimplePanel(true); }},
               {"simple text", [c] { c->SetSimpleText(u"Fish pass"); }}};
     }},
    {"SpeedButton",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TSpeedButton>(f, 10, 10, 100, 30);
       // A group index other than zero lets the button stay down, and AllowAllUp lets the only
       // button of the group come up again for the last change.
       c->SetGroupIndex(1);
       c->SetAllowAllUp(true);
       return {{"caption", [c] { c->SetCaption(u"Weir"); }},
               {"down", [c] { c->SetDown(true); }},
               {"flat", [c] { c->SetFlat(true); }},
               {"up", [c] { c->SetDown(false); }}};
     }},
    {"UpDown",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TUpDown>(f, 10, 10, 17, 40);
       return {{"orientation", [c] { c->SetOrientation(udHorizontal); }}};
     }},
    {"ScrollBar",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TScrollBar>(f, 10, 10, 200, 20);
       // Each step alters the thumb in its own way: position moves it, page size resizes it, and
       // max changes the range both are measured against.
       return {{"position", [c] { c->SetPosition(50); }}, {"page size", [c] { c->SetPageSize(30); }}, {"max", [c] {
                                                                                                         c->SetMax(60);
                                                                                                       }}};
     }},
    {"TrackBar",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TTrackBar>(f, 10, 10, 200, 40);
       // Frequency is tried before the tick style turns the ticks off, and thumb length before the
       // slider is hidden; the other way round, neither would show.
       return {{"position", [c] { c->SetPosition(5); }},
               {"max", [c] { c->SetMax(20); }},
               {"frequency", [c] { c->SetFrequency(5); }},
               {"selection",
                [c] {
                  // A range needs both its ends, so the two calls make one change, marking 2 to 8.
                  c->SetSelStart(2);
                  c->SetSelEnd(8);
                }},
               {"thumb length", [c] { c->SetThumbLength(14); }},
               {"tick style", [c] { c->SetTickStyle(tsNone); }},
               {"slider hidden", [c] { c->SetSliderVisible(false); }},
               {"orientation", [c] { c->SetOrientation(trVertical); }}};
     }},
    {"CheckBox",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TCheckBox>(f, 10, 10, 150, 24);
       // Set before the first picture, so that the alignment change has a text to move to the
       // other side.
       c->SetCaption(u"Weir");
       return {{"checked", [c] { c->SetChecked(true); }},
               {"grayed",
                [c] {
                  // The gray state is allowed first and then chosen directly, from the checked
                  // state left by the change before.
                  c->SetAllowGrayed(true);
                  c->SetState(cbGrayed);
                }},
               {"alignment", [c] { c->SetAlignment(taLeftJustify); }},
               {"caption", [c] { c->SetCaption(u"Fish pass"); }}};
     }},
    {"Edit",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TEdit>(f, 10, 10, 150, 24);
       // The text must come first, as the others act on it. The password character is taken off
       // again before the case changes, because masked text looks the same in capitals: "Weir"
       // would not be seen turning into "WEIR".
       return {{"text", [c] { c->SetText(u"Weir"); }},
               {"password", [c] { c->SetPasswordChar(u'*'); }},
               {"no password", [c] { c->SetPasswordChar(0); }},
               {"char case", [c] { c->SetCharCase(ecUpperCase); }},
               {"border", [c] { c->SetBorderStyle(bsNone); }}};
     }},
    {"Memo",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TMemo>(f, 10, 10, 150, 100);
       return {{"lines",
                [c] {
                  // Long enough to wrap in a memo 150 wide, so that turning word wrap off later
                  // has something to change.
                  c->Lines()->Add(u"Pike below the weir at the old mill race");
                  c->Lines()->Add(u"Perch");
                }},
               {"line changed", [c] { c->Lines()->SetStrings(1, u"Trout"); }},
               {"word wrap", [c] { c->SetWordWrap(false); }},
               {"lines assigned",
                [c] {
                  // The source list is gone when the change returns, before the picture is taken,
                  // so the memo has to show its lines without it. The other assigning steps in the
                  // table check the same.
                  TStringList other;
                  other.Add(u"Roach");
                  c->Lines()->Assign(&other);
                }},
               {"lines cleared", [c] { c->Lines()->Clear(); }}};
     }},
    {"RichEdit",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TRichEdit>(f, 10, 10, 150, 100);
       return {{"lines", [c] { c->Lines()->Add(u"Pike below the weir"); }},
               {"selection bold",
                [c] {
                  // SelAttributes acts on the selection, so the whole text is selected before the
                  // style is set.
                  c->SelectAll();
                  c->SelAttributes()->SetStyle({fsBold});
                }},
               {"lines assigned",
                [c] {
                  TStringList other;
                  other.Add(u"Roach");
                  c->Lines()->Assign(&other);
                }},
               {"lines cleared", [c] { c->Lines()->Clear(); }}};
     }},
    {"ListBox",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TListBox>(f, 10, 10, 150, 100);
       return {{"items",
                [c] {
                  // The steps after this count on two items: index 1 is selected, item 0 is
                  // renamed, and item 0 is then deleted, which leaves Perch alone.
                  c->Items()->Add(u"Pike");
                  c->Items()->Add(u"Perch");
                }},
               {"item index", [c] { c->SetItemIndex(1); }},
               {"item changed", [c] { c->Items()->SetStrings(0, u"Trout"); }},
               {"item deleted", [c] { c->Items()->Delete(0); }},
               {"items assigned", [c] {
                  TStringList other;
                  other.Add(u"Roach");
                  other.Add(u"Carp");
                  other.Add(u"Eel");
                  c->Items()->Assign(&other);
                }}};
     }},
    {"ValueListEditor",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TValueListEditor>(f, 10, 10, 250, 150);
       // One text with bare carriage returns as line ends has to give two lines. The next change
       // then finds Perch by its key and turns its 5 into 7.
       return {{"strings as one text", [c] { c->Strings()->SetText(u"Pike=3\rPerch=5\r"); }},
               {"value", [c] { c->SetValues(u"Perch", u"7"); }},
               {"title", [c] { c->TitleCaptions()->SetStrings(0, u"Total - Year 2"); }},
               {"strings assigned",
                [c] {
                  TStringList other;
                  other.Add(u"Roach=1");
                  c->Strings()->Assign(&other);
                }},
               {"strings cleared", [c] { c->Strings()->Clear(); }}};
     }},
    {"TabSet",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TTabSet>(f, 10, 10, 250, 30);
       // Tab 1 is chosen, renamed and then deleted, so the deletion hits the chosen tab and leaves
       // an index that no longer has a tab. Assigning new tabs follows from that state.
       return {{"tabs",
                [c] {
                  c->Tabs()->Add(u"Pike");
                  c->Tabs()->Add(u"Perch");
                }},
               {"tab index", [c] { c->SetTabIndex(1); }},
               {"tab renamed", [c] { c->Tabs()->SetStrings(1, u"Trout"); }},
               {"chosen tab deleted", [c] { c->Tabs()->Delete(1); }},
               {"tabs assigned", [c] {
                  TStringList other;
                  other.Add(u"Roach");
                  other.Add(u"Carp");
                  c->Tabs()->Assign(&other);
                }}};
     }},
    {"DateTimePicker",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TDateTimePicker>(f, 10, 10, 200, 24);
       // The order carries the look along: the empty format goes back to the default one, the
       // check box has to be shown before its state can be seen, and the kind becomes time before
       // a time of day is set, since the date look would not show it.
       return {{"date", [c] { c->SetDate(EncodeDate(2026, 3, 14)); }},
               {"format", [c] { c->SetFormat(u"yyyy MMMM d"); }},
               {"default format", [c] { c->SetFormat(u""); }},
               {"up-down", [c] { c->SetDateMode(dmUpDown); }},
               {"check box", [c] { c->SetShowCheckbox(true); }},
               {"unchecked", [c] { c->SetChecked(false); }},
               {"checked", [c] { c->SetChecked(true); }},
               {"time", [c] { c->SetKind(dtkTime); }},
               {"time of day", [c] { c->SetTime(EncodeTime(14, 30, 0, 0)); }}};
     }},
    {"MonthCalendar",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TMonthCalendar>(f, 10, 10, 250, 200);
       // A fixed start keeps the steps apart: 14 to 20 March moves the day within one page, and 20
       // May then turns to another month.
       c->SetDate(EncodeDate(2026, 3, 14));
       return {{"day", [c] { c->SetDate(EncodeDate(2026, 3, 20)); }},
               {"month", [c] { c->SetDate(EncodeDate(2026, 5, 20)); }},
               {"today hidden", [c] { c->SetShowToday(false); }}};
     }},
    {"ComboBox",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TComboBox>(f, 10, 10, 150, 24);
       return {{"items and index",
                [c] {
                  c->Items()->Add(u"Pike");
                  c->Items()->Add(u"Perch");
                  // Choosing Perch makes the closed box show a text; adding items alone would
                  // leave it as it was.
                  c->SetItemIndex(1);
                }},
               {"index", [c] { c->SetItemIndex(0); }},
               {"list style", [c] { c->SetStyle(csDropDownList); }},
               {"no index", [c] { c->SetItemIndex(-1); }},
               {"item renamed",
                [c] {
                  // The change before cleared the index, so the item is chosen again first.
                  // Renaming it then has to reach the text in the closed box and not just the
                  // list.
                  c->SetItemIndex(1);
                  c->Items()->SetStrings(1, u"Trout");
                }},
               {"selected item deleted", [c] { c->Items()->Delete(1); }},
               {"first item chosen", [c] { c->SetItemIndex(0); }},
               {"items assigned", [c] {
                  // Replaces the items while one of them is chosen, so the box must not go on
                  // showing the old text.
                  TStringList other;
                  other.Add(u"Roach");
                  c->Items()->Assign(&other);
                }}};
     }},
    {"TreeView",
     [](TForm* f) -> std::vector<TChange> {
       auto* c = PlacedOn<TTreeView>(f, 10, 10, 200, 150);
       TTreeNode* pike = c->Items()->Add(nullptr, u"Pike");
       c->Items()->AddChild(pike, u"Young");
       // The node is opened first, so that its child has a row when the indent grows. Deleting it
       // comes last, because the other changes hold the same pointer and could not use it
       // afterwards.
       return {{"expanded", [pike] { pike->SetExpanded(true); }},
               {"renamed", [pike] { pike->SetText(u"Trout"); }},
               {"selected", [c, pike] { c->SetSelected(pike); }},
               {"row select", [c] { c->SetRowSelect(true); }},
               {"indent", [c] { c->SetIndent(30); }},
               {"collapsed", [pike] { pike->SetExpanded(false); }},
               {"deleted", [c, pike] { c->Items()->Delete(pike); }}};
     }},
};

class PropertyLook : public ControlTest, public ::testing::WithParamInterface<TPropertyLookCase> {
 protected:
  // Runs until idle first, so a repaint that a change has asked for is in the picture, while one
  // it forgot to ask for is missing. The width and height are filled by the call and not needed
  // here.
  std::vector<COLORREF> Shown() {
    Driver.RunUntilIdle();
    int32_t w = 0, h = 0;
    return TTestDriver::Pixels(Form->Handle(), w, h);
  }
  std::vector<COLORREF> Repainted() {
    // No rectangle and no region means the whole form, and RDW_ALLCHILDREN includes the controls
    // with windows of their own. The call marks everything for painting and erasing; the painting
    // itself is done while Shown runs until idle.
    RedrawWindow(Form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return Shown();
  }
};

TEST_P(PropertyLook, ShowsAtOnce) {
  // Make runs before the form is shown, so the control is there from the first picture on.
  std::vector<TChange> changes = GetParam().Make(Form);
  ShowForm();
  for (const auto& [name, change] : changes) {
    // Taken anew for each change, so each is measured against the result of the one before it and
    // not against the first look.
    const std::vector<COLORREF> before = Shown();
    change();
    const std::vector<COLORREF> after = Shown();
    // Catches a property that asks for no repaint at all, and also a table entry that sets a value
    // already in force. Without it the comparison below could pass on two equal pictures that
    // prove nothing.
    EXPECT_NE(after, before) << name << " changes nothing to see";

    // Compared last, because Repainted paints over the form. A difference here means that the
    // change repainted too little, such as a new caption drawn with part of the old one still
    // beside it.
    EXPECT_EQ(after, Repainted()) << name;
  }
}

// Names each test after its case, so a failure reads as ShowsAtOnce/Label instead of a bare
// number.
std::string PropertyLookName(const ::testing::TestParamInfo<TPropertyLookCase>& info) { return info.param.Name; }

INSTANTIATE_TEST_SUITE_P(Controls, PropertyLook, ::testing::ValuesIn(kPropertyLookCases), PropertyLookName);

}  // namespace
