// Which setters of the option objects compare with the old value first and
// which notify on every call: each case sets a property to the value it
// already has and counts the notifications.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "grid/options/background.h"
#include "grid/options/balloon_settings.h"
#include "grid/options/bands.h"
#include "grid/options/control_look.h"
#include "grid/options/floating_footer.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/progress_appearance.h"
#include "grid/options/search_footer.h"
#include "grid/options/show_modified.h"
#include "grid/options/sort_settings.h"
#include "grid/tests/options/fake_options_owner.h"
#include "platform/ui/controls/containers/panel.h"

namespace {

// Run creates its own objects on each call, so the cases share no state and can run in any order.
struct SameValueCase {
  const char* Name;
  // Sets the property to its current value once; returns the notifications.
  std::function<int()> Run;
  int Expected;
};

// Counts OnChange-style events of an object with such an event.
template <typename T, typename Set>
std::function<int()> EventCount(TNotifyEvent T::*event, Set set) {
  // The captures are by value because the returned function runs after this call has ended. Each
  // run starts from a default-constructed object, so the value a case sets must be the one the
  // constructor leaves. The handler is attached after construction, so only events raised from
  // then on are counted.
  return [event, set] {
    T object;
    int count = 0;
    object.*event = [&](TObject*) { ++count; };
    set(object);
    return count;
  };
}

// Counts repaints of the grid that owns the object.
template <typename T, typename Set>
std::function<int()> RepaintCount(Set set) {
  return [set] {
    TFakeOptionsOwner grid;
    T object(&grid);
    // Drops any repaints requested while the object was being built, so that the result is the
    // setter's alone.
    grid.Repaints = 0;
    set(object);
    return grid.Repaints;
  };
}

// Counts repaints of the floating footer's panel.
template <typename Set>
std::function<int()> PanelRepaintCount(Set set) {
  return [set] {
    // Invalidate does not call the base, so a repaint request is counted here and goes no further.
    struct CountingPanel : TPanel {
      using TPanel::TPanel;
      void Invalidate() override { ++Repaints; }
      int Repaints = 0;
    } panel(nullptr);
    TFakeOptionsOwner grid;
    // The footer reaches the panel through the grid, so the panel is attached before the footer is
    // built. The count is cleared only after that, to leave out requests made during construction.
    grid.Panel = &panel;
    TFloatingFooter footer(&grid);
    panel.Repaints = 0;
    set(footer);
    return panel.Repaints;
  };
}

// Supplies the default constructor that EventCount needs. The table names this type explicitly as
// T, because OnChange is declared in a base class and deduction from the member pointer would pick
// that base instead.
struct SearchFooter : TSearchFooter {
  SearchFooter() : TSearchFooter(nullptr, true) {}
};
struct MouseActions : TMouseActions {
  MouseActions() : TMouseActions(nullptr) {}
};

// An expected 0 marks a setter that compares first, a 1 one that notifies regardless. One class
// can have both: setting ShowFindNext to true raises nothing, setting Color to clWhite raises one
// event. When a default changes, the value here must follow. A case expecting 0 would otherwise
// see a real change and fail, while one expecting 1 could go on passing without setting the same
// value any more.
const SameValueCase kSameValueCases[] = {
    {"SearchFooter.ShowFindNext",
     EventCount<SearchFooter>(&SearchFooter::OnChange, [](SearchFooter& f) { f.SetShowFindNext(true); }), 0},
    {"SearchFooter.Visible",
     EventCount<SearchFooter>(&SearchFooter::OnChange, [](SearchFooter& f) { f.SetVisible(false); }), 0},
    {"SearchFooter.Color",
     EventCount<SearchFooter>(&SearchFooter::OnChange, [](SearchFooter& f) { f.SetColor(clWhite); }), 1},
    {"SearchFooter.HintClose",
     EventCount<SearchFooter>(&SearchFooter::OnChange, [](SearchFooter& f) { f.SetHintClose(u"Close"); }), 1},
    {"Navigation.AdvanceDirection",
     EventCount<TNavigation>(&TNavigation::OnChange, [](TNavigation& n) { n.SetAdvanceDirection(adLeftRight); }), 0},
    {"MouseActions.WheelAction",
     EventCount<MouseActions>(&MouseActions::OnChange, [](MouseActions& m) { m.SetWheelAction(waMoveSelection); }), 0},
    {"Bands.Active", EventCount<TBands>(&TBands::OnChange, [](TBands& b) { b.SetActive(false); }), 0},
    {"Balloon.Enable",
     EventCount<TBalloonSettings>(&TBalloonSettings::OnEnableChange, [](TBalloonSettings& b) { b.SetEnable(false); }),
     1},
    {"ShowModified.Color",
     EventCount<TShowModified>(&TShowModified::OnChange, [](TShowModified& s) { s.SetColor(clYellow); }), 1},
    {"ProgressAppearance.Steps",
     EventCount<TGridProgressAppearance>(&TGridProgressAppearance::OnChange,
                                         [](TGridProgressAppearance& p) { p.SetSteps(11); }),
     0},
    {"ProgressAppearance.Level2Color",
     EventCount<TGridProgressAppearance>(&TGridProgressAppearance::OnChange,
                                         [](TGridProgressAppearance& p) { p.SetLevel2Color(0x53A9FF); }),
     0},
    {"ProgressAppearance.Style",
     EventCount<TGridProgressAppearance>(&TGridProgressAppearance::OnChange,
                                         [](TGridProgressAppearance& p) { p.SetStyle(psXP); }),
     0},
    {"ControlLook.Color", RepaintCount<TControlLook>([](TControlLook& l) { l.SetColor(clBlack); }), 1},
    {"ControlLook.ProgressXP", RepaintCount<TControlLook>([](TControlLook& l) { l.SetProgressXP(false); }), 1},
    {"ControlLook.ProgressBorderColor",
     RepaintCount<TControlLook>([](TControlLook& l) { l.SetProgressBorderColor(clGray); }), 0},
    {"ControlLook.FixedGradientFrom",
     RepaintCount<TControlLook>([](TControlLook& l) { l.SetFixedGradientFrom(clNone); }), 0},
    {"SortSettings.Show", RepaintCount<TSortSettings>([](TSortSettings& s) { s.SetShow(false); }), 0},
    {"BackGround.Top", RepaintCount<TBackGround>([](TBackGround& b) { b.SetTop(0); }), 1},
    {"BackGround.Color", RepaintCount<TBackGround>([](TBackGround& b) { b.SetColor(clWindow); }), 1},
    {"FloatingFooter.Color", PanelRepaintCount([](TFloatingFooter& f) { f.SetColor(clBtnFace); }), 1},
    {"FloatingFooter.BorderColor", PanelRepaintCount([](TFloatingFooter& f) { f.SetBorderColor(clNone); }), 0},
};

class SameValueSetter : public ::testing::TestWithParam<SameValueCase> {};

// The count must match exactly, so a setter that notifies twice fails just as a silent one does
// where 1 is expected.
TEST_P(SameValueSetter, NotifiesAsItsKindSays) { EXPECT_EQ(GetParam().Run(), GetParam().Expected); }

INSTANTIATE_TEST_SUITE_P(OptionObjects, SameValueSetter, ::testing::ValuesIn(kSameValueCases),
                         [](const ::testing::TestParamInfo<SameValueCase>& info) {
                           std::string name = info.param.Name;
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "SearchFooter.Visible" becomes "SearchFooter_Visible". The names must
                           // still differ from each other after the replacement.
                           for (char& c : name)
                             if (c == '.') c = '_';
                           return name;
                         });

}  // namespace
