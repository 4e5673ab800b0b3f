/*
 * Checks what a panel writes to a form stream, what it reads back, and what Assign copies from one
 * panel to another. Streams are compared in two ways: the raw bytes are searched for property
 * names, and the bytes are read into a second, new panel whose settings are then examined. A panel
 * subclass writes two settings in their older form to prove that the present reader still takes
 * them. Each test needs its TTestDriver before the first panel.
 */
#include <gtest/gtest.h>

#include "chart/canvas/view3d_options.h"
#include "chart/settings/chart_pen.h"
#include "chart/settings/zad_shadow.h"
#include "chart/tests/panel/test_panel.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/rtl/streaming/writer.h"

TEST(ChartPanelStreamTest, ADefaultPanelWritesNoneOfItsSettings) {
  TTestDriver driver;
  TCustomZadPanel panel(nullptr);
  const std::string bytes = StreamBytes(&panel);
  // The search is for parts of names, so one entry covers a family: "Margin" also catches
  // MarginLeft and MarginUnits, and "Border" also catches BorderWidth and BorderRound. A setting
  // that stops matching its default shows up here as an unexpected name.
  for (const char* name : {"Margin", "View3D", "Aspect", "Border", "Bevel", "Print", "Panning", "Shadow", "Emboss"})
    EXPECT_EQ(bytes.find(name), std::string::npos) << name;
}

TEST(ChartPanelStreamTest, PublishedSettingsTravelThroughAFormStream) {
  TTestDriver driver;
  TCustomZadPanel source(nullptr);
  source.SetBevelInner(bvLowered);
  source.SetBevelOuter(bvNone);
  source.SetBevelWidth(3);
  source.SetBorderWidth(2);
  source.Border()->SetVisible(true);
  source.Border()->SetColor(clRed);
  source.SetBorderRound(6);
  source.SetColor(clWhite);
  source.Emboss()->SetVisible(true);
  // The four margins get different values, 7 to 10, so that two sides mixed up in writing or
  // reading would show in the comparison below.
  source.SetMarginLeft(7);
  source.SetMarginTop(8);
  source.SetMarginRight(9);
  source.SetMarginBottom(10);
  source.SetMarginUnits(muPixels);
  source.SetMonochrome(true);
  source.Panning()->SetInsideBounds(true);
  source.SetPrintProportional(false);
  source.Shadow()->SetHorizSize(4);
  source.SetView3D(false);
  source.View3DOptions()->SetZoom(80);
  source.View3DOptions()->SetOrthogonal(false);
  source.View3DOptions()->SetZoomText(ztAuto);
  const std::string bytes = StreamBytes(&source);
  // Settings held in a nested object are written under a dotted path, the name of the object's
  // property first.
  EXPECT_NE(bytes.find("View3DOptions.Zoom"), std::string::npos);
  EXPECT_EQ(bytes.find("Aspect"), std::string::npos) << "the older name is never written";

  // The target starts with default settings, so a value that was not streamed would fail its check
  // below.
  TCustomZadPanel target(nullptr);
  ReadStreamBytes(bytes, &target);
  EXPECT_EQ(target.BevelInner(), bvLowered);
  EXPECT_EQ(target.BevelOuter(), bvNone);
  EXPECT_EQ(target.BevelWidth(), 3);
  EXPECT_EQ(target.BorderWidth(), 2);
  EXPECT_TRUE(target.Border()->Visible());
  EXPECT_EQ(target.Border()->Color(), clRed);
  EXPECT_EQ(target.BorderRound(), 6);
  EXPECT_EQ(target.Color(), clWhite);
  EXPECT_TRUE(target.Emboss()->Visible());
  EXPECT_EQ((TRect{target.MarginLeft(), target.MarginTop(), target.MarginRight(), target.MarginBottom()}),
            (TRect{7, 8, 9, 10}));
  EXPECT_EQ(target.MarginUnits(), muPixels);
  EXPECT_TRUE(target.Monochrome());
  EXPECT_TRUE(target.Panning()->InsideBounds());
  EXPECT_FALSE(target.PrintProportional());
  EXPECT_EQ(target.Shadow()->HorizSize(), 4);
  EXPECT_FALSE(target.View3D());
  EXPECT_EQ(target.View3DOptions()->Zoom(), 80);
  EXPECT_FALSE(target.View3DOptions()->Orthogonal());
  EXPECT_EQ(target.View3DOptions()->ZoomText(), ztAuto);
  EXPECT_TRUE(target.AutoRepaint()) << "reading turns repainting on again";
  // Reading also records the final size in InitialSize, the base for automatic font zoom. A panel
  // made in code and never loaded keeps 0, 0 there.
  EXPECT_EQ(target.InitialSize, (TPoint{target.Width(), target.Height()}));
}

namespace {

// Writes the older forms of two settings: the border line as "BorderStyle"
// and the view options as "Aspect".
class TOlderPanel : public TCustomZadPanel {
 public:
  using TCustomZadPanel::TCustomZadPanel;
  // Gives the plain panel's class name, so that the stream passes for one written by
  // TCustomZadPanel.
  String ClassName() const override { return u"TCustomZadPanel"; }
  const TPropertyTable& PublishedProperties() const override {
    using P = TPropertyOf<TOlderPanel>;
    // The table builds on TComponent's properties and not on the panel's, so View3DOptions is not
    // written under its present name as well. Being static, it is built once and can be returned
    // by reference.
    static const TPropertyTable table(
        TComponent::PublishedProperties(),
        {P::Object(u"Aspect", &TOlderPanel::View3DOptions, &TOlderPanel::SetView3DOptions)});
    return table;
  }

 protected:
  void DefineProperties(TFiler& Filer) override {
    // There is no read handler because this class is only ever written. The last argument says
    // that there is data, so the identifier is written without comparing it with a default.
    Filer.DefineProperty(
        u"BorderStyle", nullptr, [](TWriter& writer) { writer.WriteIdent(u"bsSingle"); }, true);
  }
};

}  // namespace

TEST(ChartPanelStreamTest, OlderFormsReadTheBorderStyleAndTheAspect) {
  TTestDriver driver;
  TOlderPanel older(nullptr);
  older.View3DOptions()->SetRotation(20);
  const std::string bytes = StreamBytes(&older);
  TCustomZadPanel target(nullptr);
  ReadStreamBytes(bytes, &target);
  // The older bsSingle arrives as a visible border pen, and BorderStyle then answers bsSingle
  // again.
  EXPECT_TRUE(target.Border()->Visible());
  EXPECT_EQ(target.BorderStyle(), bsSingle);
  // The rotation was written below "Aspect" and must end up in View3DOptions, which shows that the
  // older name leads to the same object.
  EXPECT_EQ(target.View3DOptions()->Rotation(), 20);
}

TEST(ChartPanelStreamTest, AssignCopiesThePanelSettings) {
  TTestDriver driver;
  TCustomZadPanel source(nullptr), target(nullptr);
  source.SetBevelOuter(bvLowered);
  source.SetMarginLeft(11);
  source.SetMarginUnits(muPixels);
  source.PrintMargins = {1, 2, 3, 4};
  source.SetPrintResolution(-20);
  source.SetView3D(false);
  source.View3DOptions()->SetElevation(300);
  source.Shadow()->SetVertSize(-3);
  // A wheel mode other than the default is set so that the check below can tell a copied value
  // from one left alone.
  source.Panning()->SetMouseWheel(pmwInverted);
  source.Panning()->SetInsideBounds(true);
  source.SetBufferedDisplay(false);
  std::vector<std::string> log;
  TRecordingListener listener("l", &log);
  // The listener is in place before Assign, because setting View3D directly to a new value would
  // send it an event.
  target.Listeners().Add(&listener);
  target.Assign(&source);
  EXPECT_EQ(target.BevelOuter(), bvLowered);
  EXPECT_EQ(target.MarginLeft(), 11);
  EXPECT_EQ(target.MarginUnits(), muPixels);
  EXPECT_EQ(target.PrintMargins, (TRect{1, 2, 3, 4}));
  EXPECT_EQ(target.PrintResolution(), -20);
  EXPECT_FALSE(target.View3D());
  EXPECT_TRUE(log.empty()) << "copying the 3-D switch sends no event";
  EXPECT_EQ(target.View3DOptions()->Elevation(), 300);
  EXPECT_EQ(target.Shadow()->VertSize(), -3);
  EXPECT_TRUE(target.Panning()->InsideBounds());
  EXPECT_EQ(target.Panning()->MouseWheel(), pmwNormal) << "the panning setter copies InsideBounds only";
  EXPECT_FALSE(target.BufferedDisplay());
  // The listener is declared after the panel and so is destroyed before it; it is taken off the
  // list first, so the panel is not left with a dangling pointer.
  target.Listeners().Remove(&listener);
}
