/*
 * Checks a clock's look and settings, first on objects of their own and then through a watch. On
 * their own, a counter on OnChange shows which writes announce a change, and Assign and Reset are
 * held against known values. Through the watch, SetStyle and SetComponentStyle write into the
 * watch's Appearance, where the results are read. The order of the style calls matters, since
 * setting the style already in place loads nothing. At the end a watch goes through a form stream
 * and its look is compared with the copy's.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/tests/watch/watch_fixture.h"
#include "controls/watch/watch_appearance.h"
#include "controls/watch/watch_settings.h"
#include "platform/graphics/bitmap.h"
#include "platform/tests/streaming/published_round_trip.h"

namespace {

struct CountingAppearance : TWatchAppearance {
  CountingAppearance() {
    OnChange = [this](TObject*) { ++Changes; };
  }
  int Changes = 0;
};

TEST(WatchAppearance, SettersNotifyOnlyForANewValue) {
  CountingAppearance a;
  // 4 and black are the values a new appearance has, so writing them changes nothing.
  a.SetBorderWidth(4);
  a.SetBorderColor(0x000000);
  EXPECT_EQ(a.Changes, 0);
  a.SetBorderWidth(2);
  a.SetTickMarks(tmHours);
  a.SetHourMarkLength(7);
  EXPECT_EQ(a.Changes, 3);
  // The AM/PM box colours are stored quietly.
  a.SetAMPMColor(0x123456);
  a.SetAMPMBorderColor(0x654321);
  EXPECT_EQ(a.Changes, 3);
  EXPECT_EQ(a.AMPMColor(), 0x123456);
  // Fonts are copied in and always announce.
  TFont same;
  // This font equals the one already in place, and writing it still announces.
  same.Assign(a.HourFont());
  a.SetHourFont(&same);
  EXPECT_EQ(a.Changes, 4);
  // A change made inside the owned font, not through a setter of the appearance, is passed on as
  // well.
  a.HourFont()->SetSize(20);
  EXPECT_EQ(a.Changes, 5);
}

TEST(WatchAppearance, ResetAndAssign) {
  CountingAppearance a;
  a.SetBackgroundColor(0x102030);
  a.SetCenterPointOuterBorderColor(0x0000FF);
  a.SetAMPMColor(clNone);
  a.HourFont()->SetName(u"Century");
  a.HourFont()->SetStyle({fsBold});
  TBitmap picture(4, 4);
  a.Picture()->SetGraphic(&picture);

  TWatchAppearance copy;
  copy.Assign(&a);
  EXPECT_EQ(copy.BackgroundColor(), 0x102030);
  EXPECT_EQ(copy.CenterPointOuterBorderColor(), 0x0000FF);
  EXPECT_EQ(copy.AMPMColor(), clNone);
  EXPECT_EQ(copy.HourFont()->Name(), u"Century");
  EXPECT_EQ(copy.Picture()->Width(), 4);

  // Reset has to clear the font style and the picture along with the colours. The literals below
  // pin values that a comparison with a fresh object alone would let drift.
  a.Reset();
  const TWatchAppearance fresh;
  EXPECT_EQ(a.BackgroundColor(), fresh.BackgroundColor());
  EXPECT_EQ(a.CenterPointOuterBorderColor(), clNone);
  EXPECT_EQ(a.AMPMColor(), 0xFFFFFF);
  EXPECT_EQ(a.HourFont()->Name(), u"Tahoma");
  EXPECT_EQ(a.HourFont()->Size(), 8);
  EXPECT_TRUE(a.HourFont()->Style().Empty());
  EXPECT_EQ(a.AMPMFont()->Size(), 10);
  EXPECT_TRUE(a.Picture()->Empty());
}

TEST(WatchSettings, AssignCopiesAndAnnouncesAuto) {
  TWatchSettings source, target;
  source.SetSecond(false);
  source.SetTimeOffset(-30);
  source.SetAuto(true);
  int changes = 0;
  target.OnChange = [&](TObject*) { ++changes; };
  target.Assign(&source);
  EXPECT_FALSE(target.Second());
  EXPECT_EQ(target.TimeOffset(), -30);
  EXPECT_TRUE(target.Auto());
  // Three values were taken over, but a single announcement comes.
  EXPECT_EQ(changes, 1);
}

TEST_F(WatchFixture, ClassicOnANewClockChangesNothing) {
  // A new clock has this style already, so no preset is loaded and Tahoma with mark length 0
  // stays. After the detour over wsTower the same call is a real change and brings Comic Sans MS
  // and 8.
  Watch->SetStyle(wsClassic);
  EXPECT_EQ(Watch->Appearance()->HourFont()->Name(), u"Tahoma");
  EXPECT_EQ(Watch->Appearance()->HourMarkLength(), 0);
  Watch->SetStyle(wsTower);
  EXPECT_EQ(Watch->Appearance()->Shape(), wsRect);
  EXPECT_EQ(Watch->Appearance()->AMPMColor(), 0xB1F0FE);
  EXPECT_FALSE(Watch->ShowNumbers());
  Watch->SetStyle(wsClassic);
  const TWatchAppearance& a = *Watch->Appearance();
  EXPECT_EQ(a.HourFont()->Name(), u"Comic Sans MS");
  EXPECT_EQ(a.HourFont()->Size(), 10);
  EXPECT_TRUE(a.HourFont()->Style().Contains(fsBold));
  EXPECT_EQ(a.Shape(), wsCircle);  // the reset undid the tower
  EXPECT_EQ(a.BackgroundColor(), 0xFFFFFF);
  EXPECT_EQ(a.HourMarkLength(), 8);
  EXPECT_EQ(a.HourPointerSize(), 5);
  EXPECT_TRUE(Watch->ShowNumbers());
}

TEST_F(WatchFixture, SizedPresetsFollowTheControl) {
  Watch->SetStyle(wsSuperNova);
  EXPECT_EQ(Watch->Appearance()->HourMarkLength(), 40);
  EXPECT_EQ(Watch->Appearance()->MinuteMarkLength(), 60);
  EXPECT_EQ(Watch->Appearance()->BorderColor(), clNone);
  EXPECT_FALSE(Watch->ShowAMPM());
  Watch->SetStyle(wsSports);
  EXPECT_EQ(Watch->Appearance()->CenterPointSize(), 50);
  // The 40 left by wsSuperNova is gone: a preset starts from a reset look, not from the one
  // before.
  EXPECT_EQ(Watch->Appearance()->HourMarkLength(), 0);
  EXPECT_EQ(Watch->Appearance()->HourFont()->Name(), u"Times New Roman");
}

TEST_F(WatchFixture, ComponentStyles) {
  TWatchAppearance& a = *Watch->Appearance();
  // Green, so that the black found after the preset must have been written by it.
  a.HourFont()->SetColor(0x00FF00);
  Watch->SetComponentStyle(tsCustom);
  EXPECT_EQ(a.CenterPointOuterBorderColor(), 0x000000);
  EXPECT_EQ(a.HourFont()->Color(), 0x000000);
  EXPECT_EQ(a.AMPMFont()->Color(), 0x000000);
  EXPECT_EQ(a.BackgroundColor(), 0xFFFFFF);
  EXPECT_EQ(a.HourPointerShadow(), clBtnShadow);

  Watch->SetComponentStyle(tsOffice2007Obsidian);
  EXPECT_EQ(a.BackgroundColor(), 0x5C534C);
  EXPECT_EQ(a.AMPMColor(), 0x5C534C);
  EXPECT_EQ(a.BorderColor(), 0xF2F1F0);
  EXPECT_EQ(a.CenterPointColor(), 0xFFEFE3);
  EXPECT_EQ(a.MinutePointer(), 0xF2F1F0);
  EXPECT_EQ(a.HourColor(), 0xF2F1F0);
  EXPECT_EQ(a.HourPointerShadow(), 0xFFFFFF);
  EXPECT_EQ(a.HourFont()->Color(), 0xF2F1F0);
  EXPECT_EQ(a.AMPMFont()->Color(), 0xF2F1F0);

  Watch->SetComponentStyle(tsOffice2010Silver);
  EXPECT_EQ(a.MinutePointerShadow(), 0xC0C0C0);
  EXPECT_EQ(a.HourFont()->Color(), 0x000000);
}

// The style's preset and the component style give the look values of their
// own: a look set back to the plain appearance's values comes back as it is
// through a form stream, not as the preset's.
TEST_F(WatchFixture, ALookAtThePlainValuesComesBackThroughAFormStream) {
  TWatchAppearance plain;
  for (TWatchStyle style : {wsClassic, wsEmerald, wsSports}) {
    Watch->SetStyle(style);
    // The look now holds plain values while Style still names the preset. Loading Style in the
    // copy can bring the preset in, for wsSports with Times New Roman, so the stream has to carry
    // even the values that equal a new appearance's.
    Watch->Appearance()->Assign(&plain);
    auto* copy = Add<TDazWatch>({20, 20, 200, 200});
    published_round_trip::CopyThroughStream(*Watch, *copy);
    EXPECT_EQ(copy->Style(), style);
    EXPECT_EQ(published_round_trip::PropertyDifferences(*Watch->Appearance(), *copy->Appearance()),
              std::vector<std::string>{})
        << style;
  }
}

}  // namespace
