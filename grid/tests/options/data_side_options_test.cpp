// The option objects of the grid's data side: search footer, navigation,
// mouse actions, synchronised grid, bands and focus helper.
#include <gtest/gtest.h>

#include "grid/options/bands.h"
#include "grid/options/focus_helper.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/search_footer.h"
#include "grid/options/sync_grid.h"

TEST(SearchFooter, CaptionsAndHintsOnlyWithInitDesign) {
  // The second argument decides whether the constructor fills in the default texts; without it
  // they start out empty.
  TSearchFooter designed(nullptr, true), plain(nullptr, false);
  // Pointers to the getters let one loop check every text on both objects.
  const std::pair<const String& (TSearchFooter::*)() const, String> texts[] = {
      {&TSearchFooter::FindNextCaption, u"Find &next"},
      {&TSearchFooter::FindPrevCaption, u"Find &previous"},
      {&TSearchFooter::MatchCaseCaption, u"Match case"},
      {&TSearchFooter::HighLightCaption, u"Highlight"},
      {&TSearchFooter::HintClose, u"Close"},
      {&TSearchFooter::HintFindNext, u"Find next occurrence"},
      {&TSearchFooter::HintFindPrev, u"Find previous occurrence"},
      {&TSearchFooter::HintHighlight, u"Highlight occurrences"},
  };
  for (const auto& [getter, text] : texts) {
    EXPECT_EQ((designed.*getter)(), text);
    EXPECT_TRUE((plain.*getter)().empty());
  }
}

TEST(SearchFooter, AssignLeavesSearchStateAndThemeSwitchAlone) {
  TSearchFooter source(nullptr, true), target(nullptr, false);
  // Every value set here differs from what the target starts with, so each check below tells a
  // copied setting from one left alone. AutoSearch, for example, starts as true, and the target
  // still answers true after the source was set to false.
  source.SetAutoSearch(false);
  source.SetSearchFixedCells(true);
  source.SetAutoThemeAdapt(true);
  source.SetLastSearch(u"Barbe");
  source.SetSearchColumn(3);
  source.SetShowFindPrev(false);
  source.Font()->SetSize(14);
  int changes = 0;
  target.OnChange = [&](TObject*) { ++changes; };
  target.Assign(&source);
  // Assign stores the values without firing OnChange, so whoever needs a repaint after it has to
  // ask for one.
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(target.SearchColumn(), 3);
  EXPECT_FALSE(target.ShowFindPrev());
  EXPECT_EQ(target.FindNextCaption(), u"Find &next");
  EXPECT_EQ(target.Font()->Size(), 14);
  EXPECT_TRUE(target.AutoSearch());
  EXPECT_FALSE(target.SearchFixedCells());
  EXPECT_FALSE(target.AutoThemeAdapt());
  EXPECT_TRUE(target.LastSearch().empty());
}

// Switching AdvanceAuto on also sets AdvanceOnEnter, but switching it off does not take that back:
// the two are separate values afterwards.
TEST(Navigation, AdvanceAutoTurnsAdvanceOnEnterOnAndLeavesItOn) {
  TNavigation navigation;
  EXPECT_FALSE(navigation.AdvanceOnEnter());
  navigation.SetAdvanceAuto(true);
  EXPECT_TRUE(navigation.AdvanceOnEnter());
  navigation.SetAdvanceAuto(false);
  EXPECT_TRUE(navigation.AdvanceOnEnter());
  // Unchanged: nothing happens, even after AdvanceOnEnter went off.
  navigation.SetAdvanceOnEnter(false);
  navigation.SetAdvanceAuto(false);
  EXPECT_FALSE(navigation.AdvanceOnEnter());
}

TEST(Navigation, AssignCopiesBothDirectionsButNotKeepScrollOnSort) {
  TNavigation source, target;
  source.SetAdvanceDirection(adTopBottom);
  source.SetTabAdvanceDirection(adTopBottom);
  source.SetHomeEndKey(heFirstLastCell);
  source.SetKeepScrollOnSort(true);
  source.SetSkipFixedCells(false);
  // Counts from before Assign, to show that copying several settings reports no change at all.
  int changes = 0;
  target.OnChange = [&](TObject*) { ++changes; };
  target.Assign(&source);
  EXPECT_EQ(target.AdvanceDirection(), adTopBottom);
  EXPECT_EQ(target.TabAdvanceDirection(), adTopBottom);
  EXPECT_EQ(target.HomeEndKey(), heFirstLastCell);
  EXPECT_FALSE(target.SkipFixedCells());
  EXPECT_FALSE(target.KeepScrollOnSort());
  EXPECT_EQ(changes, 0);
}

TEST(MouseActions, HotmailRowSelectTurnsOnDisjunctRowsAndCheckAllAndAlwaysInvalidates) {
  TMouseActions actions(nullptr);
  int invalidates = 0;
  actions.OnInvalidate = [&](TObject*) { ++invalidates; };
  // HotmailRowSelect is already off, yet the setter fires OnInvalidate: it does not compare with
  // the old value first. Switching it on fires just once more, although it sets two other options
  // as well.
  actions.SetHotmailRowSelect(false);
  EXPECT_EQ(invalidates, 1);
  EXPECT_FALSE(actions.DisjunctRowSelect());
  actions.SetHotmailRowSelect(true);
  EXPECT_EQ(invalidates, 2);
  EXPECT_TRUE(actions.DisjunctRowSelect());
  EXPECT_TRUE(actions.CheckAllCheck());
}

TEST(MouseActions, DisjunctModesExcludeEachOtherOnlyWhileDesigning) {
  for (bool designing : {false, true}) {
    TMouseActions actions(nullptr);
    // The object asks its owner through the reference parameter whether it is being designed.
    // While designing, each mode switched on clears the other two, so after row, column and cell
    // only cell is left; at run time all three stay on.
    actions.OnIsDesigning = [designing](TObject*, bool& IsDesigning) { IsDesigning = designing; };
    actions.SetDisjunctRowSelect(true);
    actions.SetDisjunctColSelect(true);
    actions.SetDisjunctCellSelect(true);
    EXPECT_TRUE(actions.DisjunctCellSelect());
    EXPECT_EQ(actions.DisjunctRowSelect(), !designing) << designing;
    EXPECT_EQ(actions.DisjunctColSelect(), !designing) << designing;
    // Turning one off never touches the others.
    actions.SetDisjunctCellSelect(false);
    EXPECT_EQ(actions.DisjunctRowSelect(), !designing);
  }
}

TEST(MouseActions, EditOnDblClickOnlyDisablesEditingWhenTurnedOn) {
  TMouseActions actions(nullptr);
  int disabled = 0;
  actions.OnDisableEdit = [&](TObject*) { ++disabled; };
  // Setting it to false must not fire OnDisableEdit, so the count of 1 comes from the next call
  // alone.
  actions.SetEditOnDblClickOnly(false);
  actions.SetEditOnDblClickOnly(true);
  EXPECT_EQ(disabled, 1);
}

TEST(MouseActions, AssignLeavesFourSettingsAlone) {
  TMouseActions source(nullptr), target(nullptr);
  source.SetEditOnDblClickOnly(true);
  // Also switches on DisjunctRowSelect in the source. Assign copies that result but not
  // HotmailRowSelect itself, so the target ends up with the one and without the other.
  source.SetHotmailRowSelect(true);
  source.SetSizeFixedRow(true);
  source.FixedComboValues()->Add(u"Aal");
  source.SetSizeFixedCol(true);
  source.SetWheelAction(waScroll);
  source.SetFixedColsEditor(fceComboList);
  int events = 0;
  // One handler on all three events, so a single count of zero proves that Assign fires none of
  // them.
  target.OnChange = target.OnInvalidate = target.OnDisableEdit = [&](TObject*) { ++events; };
  target.Assign(&source);
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(target.SizeFixedCol());
  EXPECT_EQ(target.WheelAction(), waScroll);
  EXPECT_EQ(target.FixedColsEditor(), fceComboList);
  EXPECT_TRUE(target.DisjunctRowSelect());  // copied as a value of its own
  EXPECT_FALSE(target.EditOnDblClickOnly());
  EXPECT_FALSE(target.HotmailRowSelect());
  EXPECT_FALSE(target.SizeFixedRow());
  EXPECT_EQ(target.FixedComboValues()->Count(), 0);
}

TEST(SyncGrid, RefusesItsOwnerAndCopiesThroughTheSetter) {
  TStringGrid owner(nullptr), other(nullptr);
  TSyncGrid sync(&owner);
  // The setter ignores the owner, because a grid synchronised with itself would follow its own
  // moves; Grid() stays null.
  sync.SetGrid(&owner);
  EXPECT_EQ(sync.Grid(), nullptr);
  sync.SetGrid(&other);
  EXPECT_EQ(sync.Grid(), &other);

  // A copy made for the other grid cannot point that grid at itself.
  TSyncGrid pointsAtOther(&owner);
  pointsAtOther.SetGrid(&other);
  pointsAtOther.SetMoveRow(true);
  TSyncGrid otherSync(&other);
  // Assign hands the grid to SetGrid, which checks it against otherSync's own owner and refuses
  // it. The remaining settings, such as MoveRow, are copied all the same.
  otherSync.Assign(&pointsAtOther);
  EXPECT_EQ(otherSync.Grid(), nullptr);
  EXPECT_TRUE(otherSync.MoveRow());
}

TEST(Bands, TotalLengthFollowsTheLengthsAndChangesReportOnlyWhileActive) {
  TBands bands;
  EXPECT_EQ(bands.TotalLength(), 2);
  int changes = 0;
  bands.OnChange = [&](TObject*) { ++changes; };
  // Lengths and colours set while the bands are inactive are stored silently. The total is already
  // up to date: 3 + 2 = 5.
  bands.SetSecondaryLength(2);
  bands.SetPrimaryLength(3);
  bands.SetPrimaryColor(clAqua);
  EXPECT_EQ(bands.TotalLength(), 5);
  EXPECT_EQ(changes, 0);
  // Switching on is itself reported, as change 1. The repeated length of 3 adds nothing; the
  // colour and the new secondary length make changes 2 and 3, and the total becomes 3 + 4 = 7.
  bands.SetActive(true);
  EXPECT_EQ(changes, 1);
  bands.SetPrimaryLength(3);  // unchanged
  bands.SetSecondaryColor(clAqua);
  bands.SetSecondaryLength(4);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(bands.TotalLength(), 7);

  TBands copy;
  int copyChanges = 0;
  copy.OnChange = [&](TObject*) { ++copyChanges; };
  // Copies Active as well, but without the report that SetActive would give.
  copy.Assign(&bands);
  EXPECT_EQ(copy.TotalLength(), 7);
  EXPECT_TRUE(copy.Active());
  EXPECT_EQ(copyChanges, 0);
}

TEST(FocusHelper, CopiesEnabledFromItsOwnKindOnly) {
  TFocusHelper source(nullptr), target(nullptr);
  source.SetEnabled(true);
  TBands bands;
  // An object of another class is passed over without an error, and the target keeps its value.
  target.Assign(&bands);
  EXPECT_FALSE(target.Enabled());
  target.Assign(&source);
  EXPECT_TRUE(target.Enabled());
}
