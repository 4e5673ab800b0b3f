/*
 * Checks how an extended panel's settings pass through a form stream and through Assign. Panels
 * are written to bytes, which are searched for property names as plain text, and two tests then
 * read the bytes into a second panel whose getters must give the written values. A helper panel
 * writes entries in an older layout so that reading those can be tested as well. The last test
 * leaves the stream aside and counts the change signals of a back image.
 */
#include <gtest/gtest.h>

#include "chart/panel/custom_zad_panel_extended.h"
#include "chart/tests/panel/test_panel.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/rtl/streaming/writer.h"

namespace {

// Writes the zoom settings and print margins as older forms kept them.
class TOlderExtendedPanel : public TCustomZadPanelExtended {
 public:
  using TCustomZadPanelExtended::TCustomZadPanelExtended;
  // Answers with the base class's name, so code that asks for the writer's class by name sees the
  // class the target panel really has.
  String ClassName() const override { return u"TCustomZadPanelExtended"; }
  // Handing back only the component's table keeps the panel's own published properties out, so the
  // zoom values can reach the target only through the entries defined below.
  const TPropertyTable& PublishedProperties() const override { return TComponent::PublishedProperties(); }

 protected:
  // The base version is not called, so these three zoom entries are all that is defined here. The
  // reader argument is null because this class is only written, and the final true says that there
  // is data to write.
  void DefineProperties(TFiler& Filer) override {
    Filer.DefineProperty(
        u"AllowZoom", nullptr, [](TWriter& writer) { writer.WriteBoolean(false); }, true);
    Filer.DefineProperty(
        u"AnimatedZoom", nullptr, [](TWriter& writer) { writer.WriteBoolean(true); }, true);
    Filer.DefineProperty(
        u"AnimatedZoomSteps", nullptr, [](TWriter& writer) { writer.WriteInteger(3); }, true);
  }
};

}  // namespace

TEST(ExtendedPanelStreamTest, ADefaultPanelWritesNoneOfItsObjectsOrMargins) {
  TTestDriver driver;
  TCustomZadPanelExtended panel(nullptr);
  const std::string bytes = StreamBytes(&panel);
  for (const char* name : {"BackImage", "Gradient", "PrintMargins", "AllowPanning", "ScrollMouseButton", "AllowZoom"})
    EXPECT_EQ(bytes.find(name), std::string::npos) << name;
  // Asked after the writing, so streaming itself must not have brought a gradient or back image
  // into being.
  EXPECT_FALSE(panel.HasGradient());
  EXPECT_FALSE(panel.HasBackImage());
}

TEST(ExtendedPanelStreamTest, SettingsAndPrintMarginsTravelThroughAFormStream) {
  TTestDriver driver;
  TCustomZadPanelExtended source(nullptr);
  source.SetAllowPanning(TPanningMode::pmVertical);
  source.SetScrollMouseButton(mbMiddle);
  source.Zoom()->SetMinimumPixels(30);
  source.Gradient()->SetVisible(true);
  source.Gradient()->SetStartColor(clRed);
  source.BackImage()->SetMode(pbmTile);
  source.BackImage()->SetInside(true);
  // Four different numbers, so that two sides swapped on the way would show.
  source.PrintMargins = {10, 11, 12, 13};
  const std::string bytes = StreamBytes(&source);
  EXPECT_NE(bytes.find("PrintMargins"), std::string::npos);
  EXPECT_NE(bytes.find("Zoom.MinimumPixels"), std::string::npos);

  TCustomZadPanelExtended target(nullptr);
  ReadStreamBytes(bytes, &target);
  EXPECT_EQ(target.AllowPanning(), TPanningMode::pmVertical);
  EXPECT_EQ(target.ScrollMouseButton(), mbMiddle);
  EXPECT_EQ(target.Zoom()->MinimumPixels(), 30);
  // An assertion rather than an expectation: without a stored gradient the checks on its values
  // would mean nothing, so the test stops here.
  ASSERT_TRUE(target.HasGradient());
  EXPECT_TRUE(target.Gradient()->Visible());
  EXPECT_EQ(target.Gradient()->StartColor(), clRed);
  EXPECT_EQ(target.BackImage()->Mode(), pbmTile);
  EXPECT_TRUE(target.BackImage()->Inside());
  EXPECT_EQ(target.PrintMargins, (TRect{10, 11, 12, 13}));
}

TEST(ExtendedPanelStreamTest, OlderFormsReadTheZoomSettingsIntoTheZoom) {
  TTestDriver driver;
  TOlderExtendedPanel older(nullptr);
  const std::string bytes = StreamBytes(&older);
  TCustomZadPanelExtended target(nullptr);
  ReadStreamBytes(bytes, &target);
  EXPECT_FALSE(target.AllowZoom());
  EXPECT_FALSE(target.Zoom()->Allow());
  EXPECT_TRUE(target.AnimatedZoom());
  EXPECT_EQ(target.AnimatedZoomSteps(), 3);
  // Reading old and writing again moves the setting to its new place. "AllowZoom" is not a part of
  // "Zoom.Allow", so the two searches cannot be mistaken for each other.
  const std::string rewritten = StreamBytes(&target);
  EXPECT_EQ(rewritten.find("AllowZoom"), std::string::npos) << "the older names are never written";
  EXPECT_NE(rewritten.find("Zoom.Allow"), std::string::npos);
}

TEST(ExtendedPanelStreamTest, AssignCopiesPictureGradientPanningAndZoomThenThePanel) {
  TTestDriver driver;
  TCustomZadPanelExtended source(nullptr), target(nullptr);
  source.BackImage()->SetMode(pbmCenter);
  source.BackImage()->SetLeft(7);
  source.Gradient()->SetEndColor(clBlue);
  source.SetAllowPanning(TPanningMode::pmNone);
  source.SetScrollMouseButton(mbLeft);
  source.Zoom()->SetDirection(tzdVertical);
  source.SetMarginLeft(9);
  target.Assign(&source);
  // The target keeps an image object of its own; only the contents are copied.
  EXPECT_NE(target.BackImage(), source.BackImage());
  EXPECT_EQ(target.BackImage()->Mode(), pbmCenter);
  EXPECT_EQ(target.BackImage()->Left(), 7);
  EXPECT_EQ(target.Gradient()->EndColor(), clBlue);
  EXPECT_EQ(target.AllowPanning(), TPanningMode::pmNone);
  EXPECT_EQ(target.ScrollMouseButton(), mbLeft);
  EXPECT_EQ(target.Zoom()->Direction(), tzdVertical);
  EXPECT_EQ(target.MarginLeft(), 9);

  // A plain chart panel as source still copies the panel settings.
  TCustomZadPanel plain(nullptr);
  plain.SetMarginLeft(2);
  target.Assign(&plain);
  EXPECT_EQ(target.MarginLeft(), 2);
  // The plain panel has no panning mode to give, so the pmNone from the first Assign must still
  // stand.
  EXPECT_EQ(target.AllowPanning(), TPanningMode::pmNone);
}

TEST(ExtendedPanelStreamTest, BackImageSettersSignalAChangeOnlyWhenTheValueChanges) {
  TBackImage image;
  int changes = 0;
  image.OnChange = [&](TObject*) { ++changes; };
  // Three calls count: the first SetMode, SetLeft(3) and SetInside(true). The repeated mode and
  // SetTop(0), which equals the starting value, stay silent.
  image.SetMode(pbmTile);
  image.SetMode(pbmTile);
  image.SetLeft(3);
  image.SetTop(0);
  image.SetInside(true);
  EXPECT_EQ(changes, 3);
  TBackImage copy;
  copy.Assign(&image);
  EXPECT_EQ(copy.Mode(), pbmTile);
  EXPECT_EQ(copy.Left(), 3);
  EXPECT_TRUE(copy.Inside());
}
