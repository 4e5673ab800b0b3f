/*
 * Ties a component to one chart and turns changes of its look into repaints of that chart. Brush
 * and pen report through StyleChanged, and plain fields of descendants go through the
 * Change...Value helpers; both ways end in Repaint, which does nothing without a chart. The chart
 * pointer is not owned: SetParentChart asks for a free notification, and Notification drops the
 * pointer when the chart goes first.
 */
#include "chart/series/custom_chart_element.h"

#include "chart/panel/custom_axis_panel.h"
#include "platform/rtl/streaming/property_table.h"

TCustomChartElement::TCustomChartElement(TComponent* AOwner) : TComponent(AOwner) {
  FBrush = std::make_unique<TChartBrush>([this](TObject* sender) { StyleChanged(sender); });
  FPen = CreateChartPen();
}

TCustomChartElement::~TCustomChartElement() {
  FPen.reset();
  FBrush.reset();
  // A virtual call in a destructor runs this class's own version, which withdraws the free
  // notification so that the chart keeps no pointer to a freed element.
  SetParentChart(nullptr);
}

std::unique_ptr<TChartPen> TCustomChartElement::CreateChartPen() {
  return std::make_unique<TChartPen>([this](TObject* sender) { StyleChanged(sender); });
}

void TCustomChartElement::StyleChanged(TObject*) { Repaint(); }

void TCustomChartElement::Repaint() {
  if (FParent) FParent->Invalidate();
}

void TCustomChartElement::SetActive(bool Value) { ChangeFlagValue(FActive, Value); }

void TCustomChartElement::SetParentChart(TCustomAxisPanel* Value) {
  if (FParent == Value) return;
  // Leaves the old chart before joining the new one, so an element is registered with one chart at
  // a time.
  if (FParent) FParent->RemoveFreeNotification(this);
  FParent = Value;
  if (FParent) FParent->FreeNotification(this);
}

TComponent* TCustomChartElement::GetParentComponent() const { return FParent; }

void TCustomChartElement::SetParentComponent(TComponent* AParent) {
  // A parent of another type is ignored and the present chart stays.
  if (auto* chart = dynamic_cast<TCustomAxisPanel*>(AParent)) SetParentChart(chart);
}

void TCustomChartElement::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FParent) FParent = nullptr;
}

void TCustomChartElement::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TCustomChartElement*>(Source);
  if (!source) return TComponent::Assign(Source);
  FActive = source->FActive;
  FBrush->Assign(source->FBrush.get());
  SetPen(source->FPen.get());
  SetTag(source->Tag());
}

// Value refers to the caller's own field, which need not belong to this class: a value list passes
// its date-time flag here to get the repaint.
void TCustomChartElement::ChangeFlagValue(bool& Value, bool NewValue) {
  if (Value == NewValue) return;
  Value = NewValue;
  Repaint();
}

void TCustomChartElement::ChangeColorValue(TColor& Value, TColor NewValue) {
  if (Value == NewValue) return;
  Value = NewValue;
  Repaint();
}

void TCustomChartElement::ChangeRealValue(double& Value, double NewValue) {
  if (Value == NewValue) return;
  Value = NewValue;
  Repaint();
}

void TCustomChartElement::ChangeIntValue(int32_t& Value, int32_t NewValue) {
  if (Value == NewValue) return;
  Value = NewValue;
  Repaint();
}

void TCustomChartElement::ChangeTextValue(String& Value, const String& NewValue) {
  if (Value == NewValue) return;
  Value = NewValue;
  Repaint();
}

const TPropertyTable& TCustomChartElement::PublishedProperties() const {
  using P = TPropertyOf<TCustomChartElement>;
  using S = TCustomChartElement;
  // Streams the Active switch under the name Visible; true is the default.
  static const TPropertyTable table(TComponent::PublishedProperties(),
                                    {P::Boolean(u"Visible", &S::Visible, &S::SetVisible, {.Default = true})});
  return table;
}
