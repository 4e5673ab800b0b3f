// Grouping, balloon, modified-row marks, drag scrolling, progress bars and
// the filter drop-down.
#include <gtest/gtest.h>

#include "grid/options/balloon_settings.h"
#include "grid/options/drag_scroll_options.h"
#include "grid/options/filter_dropdown.h"
#include "grid/options/grouping.h"
#include "grid/options/progress_appearance.h"
#include "grid/options/show_modified.h"

// The fields that Assign skips get values unlike their defaults, such as widths 5 and 6 against 2,
// so an accidental copy would show.
TEST(Grouping, AssignLeavesSummaryAndTheLinesAlone) {
  TGrouping source, target;
  source.SetSummary(true);
  source.SetHeaderLineWidth(5);
  source.SetSummaryLineWidth(6);
  source.SetHeaderLineColor(clRed);
  source.SetSummaryLineColor(clRed);
  // SummaryLine is copied while Summary is not, despite the similar names.
  source.SetSummaryLine(true);
  source.SetGroupCountFormat(u"(%d)");
  source.SetHeaderColorTo(clAqua);
  source.SetAutoCheckGroup(true);
  target.Assign(&source);
  EXPECT_TRUE(target.SummaryLine());
  EXPECT_EQ(target.GroupCountFormat(), u"(%d)");
  EXPECT_EQ(target.HeaderColorTo(), clAqua);
  EXPECT_TRUE(target.AutoCheckGroup());
  EXPECT_FALSE(target.Summary());
  EXPECT_EQ(target.HeaderLineWidth(), 2);
  EXPECT_EQ(target.SummaryLineWidth(), 2);
  EXPECT_EQ(target.HeaderLineColor(), clBlue);
  EXPECT_EQ(target.SummaryLineColor(), clBlue);
}

TEST(BalloonSettings, AssignCopiesEnableSilentlyButNotTransparency) {
  TBalloonSettings source, target;
  source.SetEnable(true);
  source.SetTransparency(120);
  source.SetTextColor(clNavy);
  source.SetAutoHideDelay(3000);
  int changes = 0;
  // The handler sits on the target, so it would count an event if Assign went through a notifying
  // setter.
  target.OnEnableChange = [&](TObject*) { ++changes; };
  target.Assign(&source);
  EXPECT_TRUE(target.Enable());
  EXPECT_EQ(target.TextColor(), clNavy);
  EXPECT_EQ(target.AutoHideDelay(), 3000);
  // The source holds 120; 0 is the value the target started with.
  EXPECT_EQ(target.Transparency(), 0);
  EXPECT_EQ(changes, 0);
}

TEST(ShowModified, AssignCopiesWithoutEvent) {
  TShowModified source, target;
  source.SetEnabled(true);
  source.SetColor(clLime);
  int changes = 0;
  // Both copied values differ from what the target held, so an event raised for a change would be
  // counted.
  target.OnChange = [&](TObject*) { ++changes; };
  target.Assign(&source);
  EXPECT_TRUE(target.Enabled());
  EXPECT_EQ(target.Color(), clLime);
  EXPECT_EQ(changes, 0);
}

TEST(DragScrollOptions, AssignCopiesMarginsDelaysAndActive) {
  TDragScrollOptions source, target;
  // These starting values give the later checks their meaning: the repeat delay must go from 250
  // to 100.
  EXPECT_EQ(target.Delays()->InitialDelay(), 1000);
  EXPECT_EQ(target.Delays()->RepeatDelay(), 250);
  EXPECT_EQ(target.Margins()->LeftMargin(), 50);
  source.SetActive(true);
  source.Delays()->SetRepeatDelay(100);
  source.Margins()->SetBottomMargin(20);
  target.Assign(&source);
  EXPECT_TRUE(target.Active());
  EXPECT_EQ(target.Delays()->RepeatDelay(), 100);
  EXPECT_EQ(target.Margins()->BottomMargin(), 20);
  // The values are copied into the target's own delays object. Sharing the pointer would let a
  // later change to one object alter the other.
  EXPECT_NE(target.Delays(), source.Delays());
}

TEST(ProgressAppearance, AssignCopiesEverythingAndFiresOnceEvenWhenNothingDiffers) {
  TGridProgressAppearance source, target;
  int changes = 0;
  target.OnChange = [&](TObject*) { ++changes; };
  // Source and target are still equal here, so the event follows from the call itself and not from
  // a comparison.
  target.Assign(&source);
  EXPECT_EQ(changes, 1);
  source.SetStyle(psClassic);
  source.SetLevel1Perc(40);
  source.SetUnCompleteColor(clSilver);
  source.SetStacked(true);
  target.Assign(&source);
  // Four properties were changed but the count rises by one, from 1 to 2: listeners hear of the
  // finished copy, not of each field.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(target.Style(), psClassic);
  EXPECT_EQ(target.Level1Perc(), 40);
  EXPECT_EQ(target.UnCompleteColor(), clSilver);
  EXPECT_TRUE(target.Stacked());
  // A single setter still reports after the two Assign calls, so they have not left notification
  // switched off.
  target.SetLevel1Perc(41);
  EXPECT_EQ(changes, 3);
}

TEST(FilterDropDown, BitmapChangesReportButFontChangesDoNot) {
  TFilterDropDown dropDown;
  int changes = 0;
  dropDown.OnChange = [&](TObject*) { ++changes; };
  TFont font;
  font.SetSize(16);
  dropDown.SetFont(&font);
  EXPECT_EQ(changes, 0);
  // The font was copied although no event was raised, so a listener has to learn of font changes
  // in some other way.
  EXPECT_EQ(dropDown.Font()->Size(), 16);
  TBitmap glyph;
  glyph.SetSize(12, 12);
  dropDown.SetGlyph(&glyph);
  // Copying a bitmap may report more than once, so the test remembers the count instead of
  // expecting an exact number.
  const int afterGlyph = changes;
  EXPECT_GT(afterGlyph, 0);
  // Resizing the owned bitmap in place is reported too, without any call to a setter of the
  // drop-down.
  dropDown.GlyphActive()->SetSize(3, 3);
  EXPECT_GT(changes, afterGlyph);
}

TEST(FilterDropDown, AssignLeavesAutoSize) {
  TFilterDropDown source, target;
  source.SetAutoSize(true);
  source.SetHeight(90);
  source.SetColumnWidth(true);
  source.Glyph()->SetSize(5, 6);
  target.Assign(&source);
  EXPECT_FALSE(target.AutoSize());
  EXPECT_EQ(target.Height(), 90);
  EXPECT_TRUE(target.ColumnWidth());
  // The glyph is 5 wide and 6 high; reading 6 shows that the picture was copied along with the
  // plain values.
  EXPECT_EQ(target.Glyph()->Height(), 6);
}
