#pragma once
// `TCustomChartElement`: the base of the components that belong to one chart
// (series, tools, animations): an Active switch, a brush and a pen, the chart
// they belong to, and the repaint rule: a changed value repaints the chart.
#include <memory>

#include "chart/settings/chart_brush.h"
#include "chart/settings/chart_pen.h"
#include "platform/rtl/component.h"

class TCustomAxisPanel;

class TCustomChartElement : public TComponent {
 public:
  explicit TCustomChartElement(TComponent* AOwner);
  // Frees pen and brush and leaves the chart.
  ~TCustomChartElement() override;
  // From another element: Active (no repaint), brush, pen and Tag; any other
  // source raises the assignment error.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // Change handler of brush and pen: repaints.
  virtual void StyleChanged(TObject* Sender);
  // The name of the element's editor class; none here.
  virtual String EditorClassName() const { return String(); }
  String EditorClass() const { return EditorClassName(); }

  bool Active() const { return FActive; }
  // Stores and repaints when changed.
  virtual void SetActive(bool Value);
  bool Visible() const { return FActive; }
  void SetVisible(bool Value) { SetActive(Value); }
  TCustomAxisPanel* ParentChart() const { return FParent; }
  // Stores the chart.
  virtual void SetParentChart(TCustomAxisPanel* Value);
  TChartBrush* Brush() const { return FBrush.get(); }
  void SetBrush(TChartBrush* Value) { FBrush->Assign(Value); }
  TChartPen* Pen() const { return FPen.get(); }
  virtual void SetPen(TChartPen* Value) { FPen->Assign(Value); }
  // Editors list the element only when set.
  bool ShowInEditor() const { return FShowInEditor; }
  void SetShowInEditor(bool Value) { FShowInEditor = Value; }

  // The chart invalidates itself when there is one.
  void Repaint();

  // A changed value is stored and repaints; an equal one changes nothing.
  void ChangeFlagValue(bool& Value, bool NewValue);
  void ChangeColorValue(TColor& Value, TColor NewValue);
  void ChangeRealValue(double& Value, double NewValue);
  void ChangeIntValue(int32_t& Value, int32_t NewValue);
  void ChangeTextValue(String& Value, const String& NewValue);

  // The chart is the element's parent in a form stream.
  TComponent* GetParentComponent() const override;
  bool HasParent() const override { return true; }

  // The chart does not stream the element as its child.
  bool DontSerialize = false;
  // The element is for the chart's internal use.
  bool IInternalUse = false;

 protected:
  // A chart pen whose changes repaint the element.
  std::unique_ptr<TChartPen> CreateChartPen();
  void SetParentComponent(TComponent* AParent) override;
  // Forgets a chart that is being freed.
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  bool FActive = true;
  std::unique_ptr<TChartBrush> FBrush;
  TCustomAxisPanel* FParent = nullptr;
  std::unique_ptr<TChartPen> FPen;
  bool FShowInEditor = true;
};
