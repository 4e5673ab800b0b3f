/*
 * Keeps the tool and animation lists in step with each element's parent chart and starts and stops
 * animations by the mouse. Adding to a list with an owner goes through the tool's SetParentChart,
 * where ListOf picks the chart's tool or animation list. For an animation, ChartMouse fills Part,
 * the handlers compare it with FTarget to set IDrawing and ask for a repaint, and ChartStage(0)
 * then takes one step while IDrawing holds.
 */
#include "chart/panel/chart_tools.h"

#include <algorithm>
#include <utility>

#include "chart/panel/custom_axis_panel.h"
#include "platform/rtl/streaming/property_table.h"

namespace {
// Both name tables go by position and must keep the order of their enums.
constexpr const char16_t* kAnimationTargetNames[] = {
    u"cpNone",      u"cpLegend",      u"cpAxis",          u"cpSeries",   u"cpTitle",   u"cpFoot",
    u"cpChartRect", u"cpSeriesMarks", u"cpSeriesPointer", u"cpSubTitle", u"cpSubFoot", u"cpAxisTitle"};
constexpr const char16_t* kAnimationTriggerNames[] = {u"atMouseClick", u"atMouseOver"};
}  // namespace

// ---- tools

TZadCustomTool::~TZadCustomTool() {
  if (ParentChart()) ListOf(*ParentChart()).Remove(this);
}

TChartTools& TZadCustomTool::ListOf(TCustomAxisPanel& Chart) const { return Chart.Tools(); }

void TZadCustomTool::SetParentChart(TCustomAxisPanel* Value) {
  TCustomAxisPanel* old = ParentChart();
  // Setting the same chart again ends here, which keeps the tool from being listed twice.
  if (old == Value) return;
  if (old) {
    ListOf(*old).Remove(this);
    if (!Value) old->Invalidate();
  }
  TCustomChartElement::SetParentChart(Value);
  if (Value) ListOf(*Value).Append(this);
}

// ---- animations

TZadCustomAnimation::~TZadCustomAnimation() {
  // Needed besides the base destructor: there ListOf no longer reaches this class's override and
  // would search the tool list. That later search finds nothing, which Remove accepts.
  if (ParentChart()) ListOf(*ParentChart()).Remove(this);
}

TChartTools& TZadCustomAnimation::ListOf(TCustomAxisPanel& Chart) const { return Chart.Animations(); }

const TPropertyTable& TZadCustomAnimation::PublishedProperties() const {
  using A = TZadCustomAnimation;
  using P = TPropertyOf<A>;
  static const TPropertyTable table(
      TZadCustomTool::PublishedProperties(),
      {P::Integer(u"Speed", &A::Speed, &A::SetSpeed, {.Default = 10}),
       P::Enumeration(u"Target", &A::Target, &A::SetTarget, kAnimationTargetNames, {.Default = cpNone}),
       P::Enumeration(u"Trigger", &A::Trigger, &A::SetTrigger, kAnimationTriggerNames, {.Default = atMouseOver})});
  return table;
}

void TZadCustomAnimation::ChartStage(int32_t Stage) {
  if (Stage == 0 && IDrawing) AnimateStep();
}

void TZadCustomAnimation::ChartMouse(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int32_t X,
                                     int32_t Y) {
  ClickedPartAt(X, Y);
  switch (Kind) {
    case cmkDown: AnimationMouseDown(Button, Shift, X, Y); break;
    case cmkMove: AnimationMouseMove(Shift, X, Y); break;
    case cmkUp: AnimationMouseUp(Button, Shift, X, Y); break;
  }
}

void TZadCustomAnimation::AnimationMouseDown(TMouseButton, TShiftState, int32_t, int32_t) {
  if (FTrigger != atMouseClick) return;
  // A press elsewhere also stops an animation that is still running.
  IDrawing = Part.Part == FTarget;
  if (IDrawing) Repaint();
}

void TZadCustomAnimation::AnimationMouseUp(TMouseButton, TShiftState, int32_t, int32_t) {
  if (FTrigger != atMouseClick) return;
  IDrawing = false;
  Repaint();
}

void TZadCustomAnimation::AnimationMouseMove(TShiftState, int32_t, int32_t) {
  if (FTrigger != atMouseOver) return;
  IDrawing = Part.Part == FTarget;
  // IMouseDone remembers that the entry was already repainted; without it every move over the
  // target would repaint the chart.
  if (IDrawing && !IMouseDone) {
    IMouseDone = true;
    Repaint();
  } else if (!IDrawing && IMouseDone) {
    IMouseDone = false;
    Repaint();
  }
}

// ---- lists

TChartTools::~TChartTools() {
  if (!FOwner) return;
  // The qualified call passes by the tool's own SetParentChart, which would reach back into the
  // owner's list while that list is being destroyed.
  for (TZadCustomTool* tool : std::exchange(FItems, {}))
    if (tool->ParentChart() == FOwner) tool->TCustomChartElement::SetParentChart(nullptr);
}

TComponent* TChartTools::OwnerComponent() const { return FOwner; }

int32_t TChartTools::IndexOf(const TZadCustomTool* Tool) const {
  auto it = std::find(FItems.begin(), FItems.end(), Tool);
  return it == FItems.end() ? -1 : static_cast<int32_t>(it - FItems.begin());
}

TZadCustomTool* TChartTools::Add(TZadCustomTool* Tool) {
  if (FOwner)
    Tool->SetParentChart(FOwner);
  else
    Append(Tool);
  return Tool;
}

void TChartTools::Remove(TZadCustomTool* Tool) {
  auto it = std::find(FItems.begin(), FItems.end(), Tool);
  if (it != FItems.end()) FItems.erase(it);
}

void TChartTools::SetActive(bool Value) {
  for (TZadCustomTool* tool : FItems) tool->SetActive(Value);
}

void TChartTools::Clear() {
  while (!FItems.empty()) {
    TZadCustomTool* tool = FItems.front();
    // A tool whose parent is the owner leaves the list in its destructor. The others would stay as
    // dangling pointers and keep the loop going, so they are taken out first.
    if (tool->ParentChart() != FOwner || !FOwner) FItems.erase(FItems.begin());
    delete tool;
  }
}
