// Presses on the parts of a chart: the click events, legend check boxes, the
// hand-over to tools and the cancelling of a press.
#include <algorithm>
#include <string>
#include <vector>

#include "chart/tests/control/test_chart_mouse.h"

namespace {

// A series whose point 1 lies under every pixel.
class TPointEverywhereSeries : public TChartSeries {
 public:
  using TChartSeries::TChartSeries;
  // Needs two points before it reports a hit; with fewer it answers -1.
  int32_t Clicked(int32_t, int32_t) override { return Count() > 1 ? 1 : -1; }
};

class ChartMouseClicksTest : public ChartMouseFixture {
 protected:
  // A point of the chart where the clicked part is Style (the first found,
  // scanning rows then columns); (-1, -1) when there is none.
  TPoint PointOfPart(TChartClickedPartStyle Style) {
    // Asks the chart itself pixel by pixel, so the result follows the current layout. Callers
    // check x for -1 before they press.
    for (int32_t y = 0; y < Chart->Height(); ++y)
      for (int32_t x = 0; x < Chart->Width(); ++x) {
        TChartClickedPart part;
        Chart->CalcClickedPart({x, y}, part);
        if (part.Part == Style) return {x, y};
      }
    return {-1, -1};
  }
  void Click(TPoint Client) {
    Press(Client);
    Release(Client);
  }
  std::vector<std::string> Log;
};

TEST_F(ChartMouseClicksTest, EachPartFiresItsOwnEventOnce) {
  Chart->Title()->Text()->Add(u"Weir counts");
  Chart->Repaint();
  // The title must have been laid out before PointOfPart can find it.
  Driver.RunUntilIdle();
  Chart->OnClickTitle = [&](TCustomChart*, TChartTitle* title, TMouseButton, TShiftState, int32_t, int32_t) {
    Log.push_back(title == Chart->Title() ? "title" : "other title");
  };
  Chart->OnClickAxis = [&](TCustomChart*, TChartAxis* axis, TMouseButton, TShiftState, int32_t, int32_t) {
    Log.push_back(axis == Chart->LeftAxis() ? "left axis" : "other axis");
  };
  Chart->OnClickBackground = [&](TCustomChart*, TMouseButton, TShiftState, int32_t, int32_t) {
    Log.push_back("background");
  };
  const struct {
    TChartClickedPartStyle Part;
    // The scan starts at the top row, so the first axis pixel it meets is expected to belong to
    // the left axis.
    const char* Event;
  } cases[] = {{cpTitle, "title"}, {cpAxis, "left axis"}, {cpChartRect, "background"}};
  for (const auto& c : cases) {
    const TPoint at = PointOfPart(c.Part);
    ASSERT_GE(at.x, 0) << c.Event;
    Log.clear();
    Click(at);
    // Comparing the whole log also catches a second firing or the event of another part.
    EXPECT_EQ(Log, std::vector<std::string>{c.Event});
    EXPECT_FALSE(Chart->Zoom()->Active()) << "a handled press starts no zoom";
  }
}

TEST_F(ChartMouseClicksTest, ABackgroundHandlerThatLetsTheChartGoOnFiresOncePerPress) {
  // With zooming and panning off, neither can take the press once the handler lets it go on, which
  // leaves the chart free to reach the background event again.
  Chart->Zoom()->SetAllow(false);
  Chart->SetAllowPanning(TPanningMode::pmNone);
  int fired = 0;
  Chart->OnClickBackground = [&](TCustomChart* sender, TMouseButton, TShiftState, int32_t, int32_t) {
    ++fired;
    // Clears the cancel flag from inside the event, so the chart does not treat the press as
    // finished.
    sender->SetCancelMouse(false);
  };
  Click(InPlot(0.5, 0.5));
  EXPECT_EQ(fired, 1);
}

TEST_F(ChartMouseClicksTest, ASeriesClickGoesToTheSeriesThenToTheChart) {
  // Created with the form as its owner, so the test does not delete it.
  auto* everywhere = new TPointEverywhereSeries(Form);
  everywhere->AddXY(10, 10);
  // Point 1 must exist for Clicked to report it; both handlers then get index 1.
  everywhere->AddXY(20, 20);
  everywhere->SetParentChart(Chart);
  everywhere->OnClick = [&](TChartSeries*, int32_t index, TMouseButton, TShiftState, int32_t, int32_t) {
    Log.push_back("series " + std::to_string(index));
  };
  Chart->OnClickSeries = [&](TCustomChart*, TChartSeries* series, int32_t index, TMouseButton, TShiftState, int32_t,
                             int32_t) {
    Log.push_back(std::string(series == everywhere ? "chart " : "?") + std::to_string(index));
  };
  Click(InPlot(0.5, 0.5));
  EXPECT_EQ(Log, (std::vector<std::string>{"series 1", "chart 1"}));
  EXPECT_FALSE(Chart->Zoom()->Active());
}

TEST_F(ChartMouseClicksTest, ALegendCheckBoxTogglesItsSeriesAndStartsNoZoom) {
  Chart->Legend()->SetVisible(true);
  Chart->Legend()->SetCheckBoxes(true);
  Chart->Repaint();
  Driver.RunUntilIdle();
  const TPoint item = PointOfPart(cpLegend);
  ASSERT_GE(item.x, 0);
  bool zoomed = false;
  Chart->OnZoom = [&](TObject*) { zoomed = true; };
  // The series is already off before the button is released, so the press does the toggling.
  Press(item);
  EXPECT_FALSE(Series->Active());
  EXPECT_FALSE(Chart->Zoom()->Active());
  // Had the press started a zoom, this move of 60 pixels left and down and the release would
  // complete it and fire OnZoom.
  MoveTo({item.x - 60, item.y + 60});
  Release({item.x - 60, item.y + 60});
  EXPECT_FALSE(zoomed);
  // The item is still at the same point while its series is off, so the click finds it again.
  Click(item);
  EXPECT_TRUE(Series->Active()) << "a second press checks it again";
}

TEST_F(ChartMouseClicksTest, AnOnMouseDownThatCancelsSuppressesClicksZoomAndPanning) {
  // The flag is set before the chart acts on the press, and everything checked below depends on it
  // being respected.
  Chart->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { Chart->SetCancelMouse(true); };
  int clicks = 0;
  Chart->OnClickBackground = [&](TCustomChart*, TMouseButton, TShiftState, int32_t, int32_t) { ++clicks; };
  const TAxisRange before = RangeOf(Chart->BottomAxis());
  Drag(InPlot(0.2, 0.2), InPlot(0.8, 0.8));
  // Drags with both buttons, so that neither zooming nor panning can slip through on the other
  // one.
  Drag(InPlot(0.2, 0.2), InPlot(0.8, 0.8), MouseButton::Right);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(Chart->Zoomed());
  EXPECT_EQ(RangeOf(Chart->BottomAxis()).Min, before.Min);
  EXPECT_EQ(RangeOf(Chart->BottomAxis()).Max, before.Max);
}

TEST_F(ChartMouseClicksTest, ToolsHearTheMouseFirstAndMayKeepThePress) {
  TMouseLoggingTool tool(Log);
  tool.SetParentChart(Chart);
  int clicks = 0;
  Chart->OnClickBackground = [&](TCustomChart*, TMouseButton, TShiftState, int32_t, int32_t) { ++clicks; };
  // The tool only listens here, so the background event still fires; this is the count the second
  // click is compared with.
  Click(InPlot(0.5, 0.5));
  EXPECT_EQ(clicks, 1);
  tool.CancelDown = true;
  Click(InPlot(0.5, 0.5));
  EXPECT_EQ(clicks, 1) << "the tool kept the press";
  EXPECT_EQ(std::count(Log.begin(), Log.end(), "down"), 2);
  // Keeping the press does not cost the tool its release: two clicks give two "down" and two "up"
  // entries.
  EXPECT_EQ(std::count(Log.begin(), Log.end(), "up"), 2);
  // The tool is a local and the chart outlives it, so it is detached before it goes.
  tool.SetParentChart(nullptr);
}

}  // namespace
