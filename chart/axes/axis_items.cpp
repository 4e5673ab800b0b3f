/*
 * Holds the labels of one axis and the look they are drawn with. Changes to a label's value or
 * text, or removal of its own look, reach the chart through the owning list and its axis as a
 * repaint request. A label without a look of its own falls back to the list's, so items must not
 * outlive their list. The list is either automatic or custom, and Add is what turns it custom.
 */
#include "chart/axes/axis_items.h"

#include "chart/axes/chart_axis.h"
#include "chart/panel/custom_axis_panel.h"

namespace {

std::unique_ptr<TZadShape> MakeLabelShape(TChartAxis* Axis) {
  auto shape = std::make_unique<TZadShape>(Axis->ParentChart());
  shape->InitTransparent(true);
  return shape;
}

}  // namespace

TAxisItem::~TAxisItem() = default;

void TAxisItem::Repaint() { FOwner->Axis()->ParentChart()->Invalidate(); }

void TAxisItem::SetValue(double Value) {
  if (FValue == Value) return;
  FValue = Value;
  Repaint();
}

void TAxisItem::SetText(const String& Value) {
  if (FText == Value) return;
  FText = Value;
  Repaint();
}

TZadShape* TAxisItem::Format() {
  if (!FFormat) FFormat = MakeLabelShape(FOwner->Axis());
  return FFormat.get();
}

void TAxisItem::SetFormat(TZadShape* Value) {
  if (Value) {
    Format()->Assign(Value);
  } else if (FFormat) {
    // The label takes the common look again.
    FFormat.reset();
    Repaint();
  }
}

TZadShape* TAxisItem::EffectiveFormat() const { return FFormat ? FFormat.get() : FOwner->Format(); }

TAxisItems::TAxisItems(TChartAxis* AAxis) : FAxis(AAxis), FFormat(MakeLabelShape(AAxis)) {}

TAxisItems::~TAxisItems() = default;

TAxisItem* TAxisItems::Add(double Value, const String& Text) {
  // The first custom label replaces the labels of the last automatic pass.
  if (Automatic) FItems.clear();
  Automatic = false;
  auto item = std::make_unique<TAxisItem>(this);
  item->FValue = Value;
  item->FText = Text;
  FItems.push_back(std::move(item));
  FAxis->ParentChart()->Invalidate();
  return FItems.back().get();
}

// Requests no repaint, unlike Add: the label pass runs during drawing.
TAxisItem* TAxisItems::AddAutomatic(double Value, const String& Text, int32_t LabelPos) {
  auto item = std::make_unique<TAxisItem>(this);
  item->FValue = Value;
  item->FText = Text;
  item->LabelPos = LabelPos;
  FItems.push_back(std::move(item));
  return FItems.back().get();
}

void TAxisItems::Clear() {
  FItems.clear();
  FAxis->ParentChart()->Invalidate();
}

void TAxisItems::CopyFrom(TAxisItems* Source) {
  FFormat->Assign(Source->FFormat.get());
  // An automatic source gives only its look; the items and mode of this list stay.
  if (Source->Automatic) return;
  FItems.clear();
  // Set here as well as in Add, so that copying an empty custom list also leaves this one custom.
  Automatic = false;
  for (const auto& item : Source->FItems) Add(item->Value(), item->Text());
}
