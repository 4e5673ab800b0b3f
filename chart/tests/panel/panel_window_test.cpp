/*
 * Runs panels in real windows and checks when they draw, what reaches the screen, and how mouse
 * input, window messages and resizing are handled. DrawCount counts true drawings, so it tells a
 * new drawing apart from a repaint out of the kept image. The fixture hands each test a panel that
 * has been drawn once. Changes reach the screen only when the driver has run until idle, so the
 * usual order is change, RunUntilIdle, then look at DrawCount and pixels. Listeners are local
 * objects and are removed before they go out of scope.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/canvas/view3d_options.h"
#include "chart/settings/chart_pen.h"
#include "chart/settings/zad_shadow.h"
#include "chart/tests/panel/test_panel.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"

TEST_F(PanelWindowTest, PaintDrawsOnceAndShowsTheKeptImageAfterwards) {
  EXPECT_EQ(Panel->DrawCount, 1);
  // The left margin is 3 percent of the width of 400, which is 12 pixels: column 11 still belongs
  // to the panel and column 12 is the first of the chart. On the right, 387 is the last chart
  // column for the same reason.
  EXPECT_EQ(WindowPixel({12, 10}), kChartColor);
  EXPECT_EQ(WindowPixel({11, 10}), kPanelColor);
  EXPECT_EQ(WindowPixel({387, 239}), kChartColor);
  EXPECT_EQ(WindowPixel({388, 239}), kPanelColor);
  // Covering and uncovering the window repaints from the kept image.
  InvalidateRect(Panel->Handle(), nullptr, TRUE);
  Driver.RunUntilIdle();
  EXPECT_EQ(Panel->DrawCount, 1);
  EXPECT_EQ(WindowPixel({12, 10}), kChartColor);
  // A change draws anew.
  Panel->SetMarginLeft(10);
  Driver.RunUntilIdle();
  EXPECT_EQ(Panel->DrawCount, 2);
  // Ten percent of 400 moves the chart's left edge to column 40.
  EXPECT_EQ(WindowPixel({39, 10}), kPanelColor);
  EXPECT_EQ(WindowPixel({40, 10}), kChartColor);
}

TEST_F(PanelWindowTest, AResizedPanelDrawsAnewAtItsNewSize) {
  Panel->SetBounds(10, 20, 460, 300);
  Driver.RunUntilIdle();
  EXPECT_EQ(Panel->DrawCount, 2) << "the kept image has the old size";
  // The chart rectangle reaches into the area the panel gained.
  EXPECT_EQ(WindowPixel({430, 280}), kChartColor);
  // A drawing made from scratch serves as the reference, so the window is compared with what the
  // panel should look like at its new size, not with fixed colours. The points include the last
  // pixel of the old size, 399,249, and one in each strip gained on the right and at the bottom.
  const auto fresh = FreshDrawing(Panel);
  for (const TPoint p : {TPoint{5, 5}, TPoint{399, 249}, TPoint{455, 150}, TPoint{230, 295}})
    EXPECT_EQ(WindowPixel(p), fresh->Canvas()->Pixels(p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(PanelWindowTest, NothingRepaintsWithAutoRepaintOffOrAnUnchangedValue) {
  // Each entry writes the value the panel already has. The setters must notice this themselves,
  // since a needless repaint would throw away the kept image.
  const std::vector<std::pair<const char*, std::function<void()>>> unchanged = {
      {"MarginLeft", [&] { Panel->SetMarginLeft(3); }},
      {"MarginUnits", [&] { Panel->SetMarginUnits(muPercent); }},
      {"View3D", [&] { Panel->SetView3D(true); }},
      {"Zoom", [&] { Panel->View3DOptions()->SetZoom(100); }},
      {"ShadowColor", [&] { Panel->Shadow()->SetColor(Panel->Shadow()->Color()); }},
      {"BorderVisible", [&] { Panel->Border()->SetVisible(false); }},
      {"BevelInner", [&] { Panel->SetBevelInner(bvNone); }},
      {"Color", [&] { Panel->SetColor(kPanelColor); }},
  };
  for (const auto& [name, set] : unchanged) {
    set();
    Driver.RunUntilIdle();
    // The count is not reset between entries, so one setter that repaints also makes the entries
    // after it fail; the first name reported is the one to look at.
    EXPECT_EQ(Panel->DrawCount, 1) << name;
  }
  // With repainting off the setters still store their values, but the window is left alone until
  // it is invalidated.
  Panel->SetAutoRepaint(false);
  Panel->SetMarginLeft(20);
  Panel->View3DOptions()->SetZoom(80);
  Panel->Shadow()->SetHorizSize(4);
  Driver.RunUntilIdle();
  EXPECT_EQ(Panel->DrawCount, 1);
  EXPECT_EQ(WindowPixel({12, 10}), kChartColor) << "the window still shows the old image";
  Panel->SetAutoRepaint(true);
  Panel->Invalidate();
  Driver.RunUntilIdle();
  // Three changes were made, yet one drawing shows them together.
  EXPECT_EQ(Panel->DrawCount, 2);
  // The left margin of 20 percent now takes 80 pixels, so column 12 has become panel.
  EXPECT_EQ(WindowPixel({12, 10}), kPanelColor);
}

TEST_F(PanelWindowTest, View3DTellsTheListenersOnlyWhenItChanges) {
  std::vector<std::string> log;
  TRecordingListener listener("a", &log);
  Panel->Listeners().Add(&listener);
  // The panel starts in 3-D, so this writes the same value and must stay silent.
  Panel->SetView3D(true);
  EXPECT_TRUE(log.empty());
  Panel->SetView3D(false);
  EXPECT_EQ(log, std::vector<std::string>{"a.view3d"});
  EXPECT_EQ(listener.LastSender, Panel);
  Driver.RunUntilIdle();
  EXPECT_EQ(Panel->DrawCount, 2);
  Panel->Listeners().Remove(&listener);
}

TEST(ChartPanelListenersTest, AddKeepsOneEntryPerListenerAndRemoveAnswersTheOldIndex) {
  std::vector<std::string> log;
  TRecordingListener a("a", &log), b("b", &log), c("c", &log);
  TZadEventListeners listeners;
  EXPECT_EQ(listeners.Add(&a), 0);
  EXPECT_EQ(listeners.Add(&b), 1);
  // Adding a listener again gives back its existing index instead of a second entry, which would
  // make it hear each event twice.
  EXPECT_EQ(listeners.Add(&a), 0);
  EXPECT_EQ(listeners.Count(), 2);
  EXPECT_EQ(listeners.Remove(&c), -1);
  EXPECT_EQ(listeners.Remove(&a), 0);
  // Removal closes the gap: b moves from 1 to 0, and so the next Add answers 1.
  EXPECT_EQ(listeners.Get(0), &b);
  EXPECT_EQ(listeners.Add(&c), 1);
}

TEST_F(PanelWindowTest, AListenerThatCancelsStopsTheLaterOnes) {
  std::vector<std::string> log;
  TRecordingListener first("first", &log), second("second", &log);
  first.CancelDown = true;
  // The moves that come with a click are kept out of the log, so that only down and up are
  // compared.
  first.IgnoreMoves = second.IgnoreMoves = true;
  Panel->Listeners().Add(&first);
  Panel->Listeners().Add(&second);
  Driver.Click(ScreenAt({100, 100}));
  Driver.RunUntilIdle();
  // Cancelling holds for the one event only: the second listener misses the press, but the release
  // reaches both.
  EXPECT_EQ(log, (std::vector<std::string>{"first.down", "first.up", "second.up"}));
  EXPECT_TRUE(Panel->Focused()) << "a click focuses the panel";
  Panel->Listeners().Remove(&first);
  Panel->Listeners().Remove(&second);
}

TEST_F(PanelWindowTest, AnOnMouseDownThatCancelsStopsEveryListener) {
  std::vector<std::string> log;
  TRecordingListener listener("l", &log);
  Panel->Listeners().Add(&listener);
  // The panel's own handler runs before the listeners, so cancelling here keeps the press from all
  // of them. The release that follows is a new event and arrives.
  Panel->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int32_t, int32_t) {
    log.push_back("OnMouseDown");
    Panel->SetCancelMouse(true);
  };
  // A move before the click proves that the listener is connected, so its missing "l.down" later
  // is due to the cancelling.
  Driver.MouseMove(ScreenAt({50, 60}));
  Driver.RunUntilIdle();
  EXPECT_EQ(log, std::vector<std::string>{"l.move"});
  log.clear();
  listener.IgnoreMoves = true;
  Driver.Click(ScreenAt({50, 60}));
  Driver.RunUntilIdle();
  EXPECT_EQ(log, (std::vector<std::string>{"OnMouseDown", "l.up"}));
  Panel->Listeners().Remove(&listener);
}

TEST_F(PanelWindowTest, MouseEventsCarryTheirKindButtonAndClientPoint) {
  struct TSeen : IZadEventListener {
    struct TSeenEvent {
      TZadMouseEventKind Event;
      TMouseButton Button;
      int32_t X, Y;
    };
    void ReceiveChartEvent(TZadEvent* AEvent) override {
      // The fields are copied so that the checks do not depend on the event object living on.
      // Events of other kinds fail the cast and are passed over.
      if (auto* mouse = dynamic_cast<TZadMouseEvent*>(AEvent))
        Events.push_back({mouse->Event, mouse->Button, mouse->X, mouse->Y});
    }
    std::vector<TSeenEvent> Events;
  } seen;
  Panel->Listeners().Add(&seen);
  Driver.MouseMove(ScreenAt({30, 40}));
  Driver.MouseDown(ScreenAt({30, 40}), MouseButton::Right);
  Driver.RunUntilIdle();
  ASSERT_EQ(seen.Events.size(), 2u);
  EXPECT_EQ(seen.Events[0].Event, meMove);
  // A move is reported with mbLeft although no button is down, so a listener must look at the kind
  // of event before it trusts the button.
  EXPECT_EQ(seen.Events[0].Button, mbLeft);
  EXPECT_EQ(seen.Events[1].Event, meDown);
  EXPECT_EQ(seen.Events[1].Button, mbRight);
  // ScreenAt turned the client point into a screen point for the driver; the event must bring back
  // the client point 30,40.
  EXPECT_EQ(seen.Events[1].X, 30);
  EXPECT_EQ(seen.Events[1].Y, 40);
  Driver.MouseUp(ScreenAt({30, 40}), MouseButton::Right);
  Driver.RunUntilIdle();
  Panel->Listeners().Remove(&seen);
}

TEST_F(PanelWindowTest, ADoubleClickThatCancelsEndsTheActionSilently) {
  Panel->OnDblClick = [&](TObject*) { Panel->SetCancelMouse(true); };
  // The handler is called directly and not through the driver, so that the exception can be caught
  // here. EAbort is the exception that ends an action without an error message.
  EXPECT_THROW(Panel->DblClick(), EAbort);
  Panel->OnDblClick = nullptr;
  // An earlier cancelled double click must not spoil the next one.
  EXPECT_NO_THROW(Panel->DblClick());
}

TEST_F(PanelWindowTest, LeavingRestoresTheCursorEndsInsidePanningAndTellsTheListeners) {
  std::vector<std::string> log;
  TRecordingListener listener("l", &log);
  Panel->Listeners().Add(&listener);
  Panel->SetCursor(crCross);
  Panel->Panning()->SetInsideBounds(true);
  // Panning is started by hand; leaving the panel ends it only because InsideBounds is set, as the
  // second half shows with the setting off.
  Panel->Panning()->Activate(5, 5);
  Panel->Perform(CM_MOUSELEAVE);
  EXPECT_EQ(Panel->Cursor(), crDefault);
  EXPECT_FALSE(Panel->Panning()->Active());
  EXPECT_EQ(log, std::vector<std::string>{"l.leave"});
  Panel->Panning()->SetInsideBounds(false);
  Panel->Panning()->Activate(5, 5);
  Panel->Perform(CM_MOUSELEAVE);
  EXPECT_TRUE(Panel->Panning()->Active()) << "panning goes on outside unless kept inside";
  Panel->Listeners().Remove(&listener);
}

TEST_F(PanelWindowTest, MessagesAskForArrowsNeverEraseAndRepaintOnSystemColours) {
  // The answer to WM_GETDLGCODE makes Windows send the arrow keys to the panel instead of using
  // them to move between controls.
  EXPECT_TRUE(Panel->Perform(WM_GETDLGCODE) & DLGC_WANTARROWS);
  // A nonzero result tells Windows that the background is dealt with, so nothing is erased before
  // the panel paints its whole image.
  EXPECT_EQ(Panel->Perform(WM_ERASEBKGND), 1);
  Panel->Perform(CM_SYSCOLORCHANGE);
  Driver.RunUntilIdle();
  EXPECT_EQ(Panel->DrawCount, 2);
}

TEST_F(PanelWindowTest, ARoundBorderGivesTheWindowARoundedRegion) {
  // The first point lies in the part that a rounding of 40 cuts off, the second in the middle of
  // the top edge, which is never cut. Before the rounding both show the same colour.
  const TPoint corner = ScreenAt({1, 1});
  const TPoint inside = ScreenAt({200, 1});
  EXPECT_EQ(TTestDriver::ScreenPixel(corner), TTestDriver::ScreenPixel(inside));
  Panel->SetBorderRound(40);
  Driver.RunUntilIdle();
  EXPECT_NE(TTestDriver::ScreenPixel(corner), kPanelColor) << "the corner shows the form";
  EXPECT_EQ(TTestDriver::ScreenPixel(inside), kPanelColor);
  // At 300 by 200 the point 298,198 is in the new bottom right corner. A region left at the old
  // size would have it well inside and still show the panel. The top left stays at 10,20, so the
  // first two points remain usable.
  Panel->SetBounds(10, 20, 300, 200);
  Driver.RunUntilIdle();
  EXPECT_NE(TTestDriver::ScreenPixel(ScreenAt({298, 198})), kPanelColor) << "the region follows the size";
  Panel->SetBorderRound(0);
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::ScreenPixel(corner), kPanelColor);
}

TEST_F(PanelWindowTest, ARoundBorderSetBeforeThePanelHasAWindowRoundsItOnceItHasOne) {
  // The fixture's panel covers the same place and would hide what shows through the new one's
  // corner.
  Panel->SetVisible(false);
  auto* round = new TPatternPanel(Form);
  round->SetBorderRound(40);
  round->SetBounds(10, 20, 300, 200);
  round->SetParent(Form);
  Driver.RunUntilIdle();
  EXPECT_NE(TTestDriver::ScreenPixel(round->ClientToScreen({1, 1})), kPanelColor) << "the corner shows the form";
  EXPECT_EQ(TTestDriver::ScreenPixel(round->ClientToScreen({150, 1})), kPanelColor);
}

TEST_F(PanelWindowTest, ARoundBorderTakesTheSizeThePanelGetsWithItsWindow) {
  // Without a window of its form the panel waits with its alignment until the
  // windows are made.
  const std::unique_ptr<TForm> form(MakeForm<TForm>(nullptr));
  form->SetBounds(50, 50, 500, 400);
  auto* round = new TPatternPanel(form.get());
  round->SetBounds(10, 20, 160, 60);
  round->SetParent(form.get());
  round->SetAlign(alClient);
  // The rounding is set while the panel still measures 160 by 60; a region made from that size
  // would cut off most of the aligned panel.
  round->SetBorderRound(40);
  EXPECT_FALSE(round->HandleAllocated()) << "the setting makes no window before the form has one";
  form->Show();
  Driver.RunUntilIdle();
  // A width above 300 proves that the alignment has really been carried out, without which the
  // region checks would mean little.
  ASSERT_GT(round->Width(), 300);
  // GetWindowRgn copies into a region that must already exist, hence the empty one. The copy
  // belongs to the caller and is deleted at the end.
  HRGN shape = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(round->Handle(), shape), 0);
  EXPECT_TRUE(PtInRegion(shape, round->Width() - 2, round->Height() / 2)) << "the region has the aligned size";
  EXPECT_FALSE(PtInRegion(shape, 0, 0)) << "and its corners are round";
  DeleteObject(shape);
}

TEST_F(PanelWindowTest, AutomaticFontZoomFollowsTheSizeSinceLoading) {
  // Stands in for loading from a form: the size at EndLoading becomes InitialSize, the 100 percent
  // for the automatic font zoom.
  Panel->BeginLoading();
  Panel->SetBounds(10, 20, 400, 200);
  Panel->EndLoading();
  EXPECT_EQ(Panel->InitialSize, (TPoint{400, 200}));
  Panel->View3DOptions()->SetZoomText(ztAuto);
  // The larger of the two growth ratios against 400 by 200 decides. For 300 by 250 the width gives
  // 75 and the height 125, so the zoom is 125; 401 by 200 gives 100.25 and becomes 100.
  const struct {
    int32_t Width, Height, FontZoom;
  } cases[] = {{600, 200, 150}, {400, 300, 150}, {300, 250, 125}, {200, 100, 50}, {401, 200, 100}};
  for (const auto& c : cases) {
    Panel->SetBounds(10, 20, c.Width, c.Height);
    EXPECT_EQ(Panel->View3DOptions()->FontZoom(), c.FontZoom) << c.Width << " x " << c.Height;
  }
  Panel->View3DOptions()->SetZoomText(ztManual);
  // The last case left the zoom at 100. Doubling the width would make it 200 if the automatic zoom
  // were still at work.
  Panel->SetBounds(10, 20, 800, 200);
  EXPECT_EQ(Panel->View3DOptions()->FontZoom(), 100) << "manual zoom stays";
}

TEST_F(PanelWindowTest, APanelMadeAtRunTimeKeepsItsFontZoomWhenResized) {
  // Without loading there is no starting size, so no ratio can be formed: the zoom must stay as it
  // is instead of being divided by zero.
  EXPECT_EQ(Panel->InitialSize, (TPoint{0, 0}));
  Panel->View3DOptions()->SetZoomText(ztAuto);
  Panel->SetBounds(10, 20, 300, 100);
  Driver.RunUntilIdle();
  EXPECT_EQ(Panel->View3DOptions()->FontZoom(), 100);
  // Three percent of the new width of 300 is 9, the first chart column.
  EXPECT_EQ(WindowPixel({9, 4}), kChartColor) << "and still paints";
}

TEST_F(PanelWindowTest, CreateParamsAsksForAnOwnDeviceContext) {
  TCreateParams params;
  // Makes the inherited CreateParams callable from the test, so the window's parameters can be
  // read without making a window.
  struct TOpen : TPatternPanel {
    using TPatternPanel::CreateParams;
    using TPatternPanel::TPatternPanel;
  } open(nullptr);
  open.CreateParams(params);
  EXPECT_TRUE(params.WindowClass.style & CS_OWNDC);
  EXPECT_FALSE(params.ExStyle & WS_EX_TRANSPARENT);
  open.SetColor(clNone);
  // A second, empty record is used so that flags from the first call cannot be mistaken for those
  // of the second.
  TCreateParams transparent;
  open.CreateParams(transparent);
  EXPECT_TRUE(transparent.ExStyle & WS_EX_TRANSPARENT);
  EXPECT_EQ(open.Canvas()->View3DOptions(), nullptr) << "the canvas reads the options again";
}

TEST_F(PanelWindowTest, ChangingTheBorderRoundDrawsThePictureAnew) {
  Panel->Border()->SetVisible(true);
  Panel->Border()->SetColor(clRed);
  Driver.RunUntilIdle();
  // The border change has already caused drawing, so the count is taken from here and not from 1.
  const int drawn = Panel->DrawCount;
  Panel->SetBorderRound(40);
  Driver.RunUntilIdle();
  EXPECT_EQ(Panel->DrawCount, drawn + 1) << "the kept picture has square corners";
  const auto fresh = FreshDrawing(Panel);
  // Three points lie around the rounded top left corner, one on the top edge and one near the
  // bottom right, where square and round borders differ most.
  for (const TPoint p : {TPoint{6, 6}, TPoint{8, 4}, TPoint{4, 8}, TPoint{200, 0}, TPoint{392, 243}})
    EXPECT_EQ(WindowPixel(p), fresh->Canvas()->Pixels(p.x, p.y)) << p.x << "," << p.y;
}

// A view setting or the canvas's monochrome switch changed between repaints
// makes the kept image stale: the next paint draws anew instead of showing it.
TEST_F(PanelWindowTest, ChangedViewSettingsDrawAnewInsteadOfShowingTheKeptImage) {
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"Zoom", [&] { Panel->View3DOptions()->SetZoom(80); }},
      {"Rotation", [&] { Panel->View3DOptions()->SetRotation(20); }},
      {"Elevation", [&] { Panel->View3DOptions()->SetElevation(300); }},
      {"Perspective", [&] { Panel->View3DOptions()->SetPerspective(40); }},
      {"Orthogonal", [&] { Panel->View3DOptions()->SetOrthogonal(false); }},
      {"HorizOffset", [&] { Panel->View3DOptions()->SetHorizOffset(5); }},
      {"FontZoom", [&] { Panel->View3DOptions()->SetFontZoom(120); }},
      {"Monochrome", [&] { Panel->Canvas()->SetMonochrome(true); }},
  };
  int draws = Panel->DrawCount;
  for (const auto& [name, change] : changes) {
    change();
    Driver.RunUntilIdle();
    // Each change must cause exactly one more drawing; the counter moves on with it, so the
    // entries build on each other.
    EXPECT_EQ(Panel->DrawCount, ++draws) << name;
    // The drawing must also clear the stale mark, otherwise the kept image could never be used
    // again.
    EXPECT_FALSE(static_cast<TZadCanvas3D*>(Panel->Canvas())->Dirty()) << name;
  }
}

TEST(PanelWithoutWindowTest, ViewSettingsChangedBeforeTheWindowExistsShowInItsFirstDrawing) {
  TTestDriver driver;
  std::unique_ptr<TForm> form(MakeForm<TForm>(nullptr));
  form->SetBounds(50, 50, 300, 200);
  auto* panel = new TPatternPanel(form.get());
  panel->SetBounds(0, 0, 200, 100);
  panel->View3DOptions()->SetZoom(70);
  panel->Canvas()->SetMonochrome(true);
  EXPECT_EQ(panel->DrawCount, 0);
  EXPECT_FALSE(panel->HandleAllocated());
  panel->SetParent(form.get());
  form->Show();
  driver.RunUntilIdle();
  // Both settings were made without a window and must flow into a single first drawing, not cause
  // one each.
  EXPECT_EQ(panel->DrawCount, 1);
  EXPECT_TRUE(panel->Canvas()->Monochrome());
  EXPECT_EQ(static_cast<TZadCanvas3D*>(panel->Canvas())->ZoomFactor(), 1) << "a flat chart draws unzoomed";
}
