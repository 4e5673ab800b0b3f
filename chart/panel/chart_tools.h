#pragma once
// Tools and animations: chart elements that hear their chart's drawing
// stages and its mouse, keyboard, wheel and drag events, kept in the chart's
// tool and animation lists. The bases here define the hooks; a concrete tool
// overrides them.
#include <cstdint>
#include <vector>

#include "chart/series/custom_chart_element.h"
#include "platform/system/geometry.h"
#include "platform/ui/components/control.h"
#include "platform/ui/windowing/keyboard.h"

class TChartAxis;
class TChartSeries;
class TChartTools;

// The kind of chart part under a point.
enum TChartClickedPartStyle {
  cpNone,
  cpLegend,
  cpAxis,
  cpSeries,
  cpTitle,
  cpFoot,
  cpChartRect,
  cpSeriesMarks,
  cpSeriesPointer,
  cpSubTitle,
  cpSubFoot,
  cpAxisTitle
};

struct TChartClickedPart {
  TChartClickedPartStyle Part = cpNone;
  int32_t PointIndex = -1;
  TChartSeries* ASeries = nullptr;
  TChartAxis* AAxis = nullptr;
};

enum TAnimationTrigger { atMouseClick, atMouseOver };

enum TChartKeyKind { ckDown, ckUp, ckPress };
enum TChartDragKind { cdOver, cdDrop, cdStart, cdEnd };

// What the mouse did: pressed, moved or released.
enum TChartMouseKind { cmkDown, cmkMove, cmkUp };
// What the wheel did: one notch towards the user, a turn by a delta, one
// notch away from the user.
enum TChartWheelKind { cwkDown, cwkTurn, cwkUp };

class TZadCustomTool : public TCustomChartElement {
 public:
  using TCustomChartElement::TCustomChartElement;
  // Leaves the list of its chart.
  ~TZadCustomTool() override;
  // Another chart: out of the old chart's list (which repaints when the tool
  // goes to no chart), into the new one's.
  void SetParentChart(TCustomAxisPanel* Value) override;

  // The chart's drawing reached Stage (0 after drawing .. 5).
  virtual void ChartStage(int32_t) {}
  virtual void ChartMouse(TChartMouseKind, TMouseButton, TShiftState, int32_t, int32_t) {}
  // A drag over (Kind cdOver), dropped on (cdDrop), started from (cdStart)
  // or ended on (cdEnd) the chart; SourceOrTarget is the dragged object or
  // the drop target.
  virtual void ChartDrag(TChartDragKind, TObject*, int32_t, int32_t, TDragState, bool&) {}
  // A key pressed (ckDown), released (ckUp) or typed (ckPress, with Char).
  virtual void ChartKey(TChartKeyKind, uint16_t&, TShiftState, char16_t&) {}
  // A series bound to the tool: 1 before it draws its values, 4 after.
  virtual void SeriesStage(int32_t) {}
  // The wheel: a turn by Delta (cwkTurn), then each notch down or up (Delta
  // 0); (X, Y) is the mouse in client pixels.
  virtual void ChartWheel(TChartWheelKind, int32_t, int32_t, int32_t) {}
  // The short name and the description editors show.
  virtual String Description() const { return String(); }
  virtual String LongDescription() const { return String(); }

 protected:
  // The list of Chart the element belongs in.
  virtual TChartTools& ListOf(TCustomAxisPanel& Chart) const;
};

class TZadCustomAnimation : public TZadCustomTool {
 public:
  using TZadCustomTool::TZadCustomTool;
  // Leaves the animation list of its chart.
  ~TZadCustomAnimation() override;

  // After drawing, a running animation takes its next step.
  void ChartStage(int32_t Stage) override;
  // Finds the part under the mouse, then the press, move or release.
  void ChartMouse(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;

  int32_t Speed() const { return FSpeed; }
  void SetSpeed(int32_t Value) { FSpeed = Value; }
  TChartClickedPartStyle Target() const { return FTarget; }
  void SetTarget(TChartClickedPartStyle Value) { FTarget = Value; }
  TAnimationTrigger Trigger() const { return FTrigger; }
  void SetTrigger(TAnimationTrigger Value) { FTrigger = Value; }
  // The animation is running.
  bool Drawing() const { return IDrawing; }
  // Visible, then Speed, Target and Trigger.
  const TPropertyTable& PublishedProperties() const override;

  // The part under the mouse.
  TChartClickedPart Part;

 protected:
  TChartTools& ListOf(TCustomAxisPanel& Chart) const override;
  // Fills Part for the mouse at (X, Y).
  virtual void ClickedPartAt(int32_t X, int32_t Y) = 0;
  virtual void AnimateStep() {}
  // With a click trigger: runs while the target is pressed.
  virtual void AnimationMouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  virtual void AnimationMouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  // With a mouse-over trigger: runs while the mouse is over the target; the
  // chart repaints once on entering and once on leaving.
  virtual void AnimationMouseMove(TShiftState Shift, int32_t X, int32_t Y);

 private:
  int32_t FSpeed = 10;
  TChartClickedPartStyle FTarget = cpNone;
  TAnimationTrigger FTrigger = atMouseOver;
  bool IMouseDone = false;
  bool IDrawing = false;
};

// The tools of a chart, in the order they joined.
class TChartTools {
 public:
  explicit TChartTools(TCustomAxisPanel* AOwner = nullptr) : FOwner(AOwner) {}
  // Forgets the tools without freeing them (their owners do).
  virtual ~TChartTools();
  TChartTools(const TChartTools&) = delete;
  TChartTools& operator=(const TChartTools&) = delete;

  TCustomAxisPanel* Owner() const { return FOwner; }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TZadCustomTool* Items(int32_t Index) const { return FItems.at(static_cast<size_t>(Index)); }
  int32_t IndexOf(const TZadCustomTool* Tool) const;
  // With an owner the tool joins the owner chart (and so this list);
  // without one it is only appended. Returns the tool.
  TZadCustomTool* Add(TZadCustomTool* Tool);
  // A new tool of class T owned by the owner chart, added.
  template <class T>
  T* Add() {
    return static_cast<T*>(Add(new T(OwnerComponent())));
  }
  // Every tool becomes active or inactive.
  void SetActive(bool Value);
  // Frees every tool.
  void Clear();
  const std::vector<TZadCustomTool*>& List() const { return FItems; }

 private:
  friend class TZadCustomTool;
  friend class TZadCustomAnimation;
  TComponent* OwnerComponent() const;
  void Append(TZadCustomTool* Tool) { FItems.push_back(Tool); }
  void Remove(TZadCustomTool* Tool);

  TCustomAxisPanel* FOwner;
  std::vector<TZadCustomTool*> FItems;
};

class TChartAnimations : public TChartTools {
 public:
  using TChartTools::TChartTools;
  TZadCustomAnimation* Items(int32_t Index) const {
    return static_cast<TZadCustomAnimation*>(TChartTools::Items(Index));
  }
};
