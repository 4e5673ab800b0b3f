/*
 * Keeps the items of a chart legend, both as a record of what was drawn and as a store for what a
 * program fixed by hand. The painting writes through the Record methods, which leave the flags
 * alone. The property setters go through Changed, which marks the whole list as custom and
 * repaints the legend. Items are created when first asked for, so the list may hold empty entries.
 */
#include "chart/legend/legend_items.h"

#include "chart/legend/custom_chart_legend.h"
#include "chart/panel/custom_zad_panel.h"
#include "chart/settings/zad_font.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/streaming/property_table.h"

TLegendItem::TLegendItem(TCustomChartLegend* ALegend) : ILegend(ALegend) {}

TLegendItem::~TLegendItem() { FFont.reset(); }

// The flags belong to the list, so changing one item fixes the others as they were last recorded.
void TLegendItem::Changed(bool Position) {
  ILegend->Items()->SetCustom(true);
  if (Position) ILegend->Items()->SetCustomPosition(true);
  ILegend->Repaint();
}

void TLegendItem::SetAlign(int32_t Value) {
  if (FAlign == Value) return;
  FAlign = Value;
  Changed(false);
}

void TLegendItem::SetText(const String& Value) {
  if (FText == Value) return;
  FText = Value;
  Changed(false);
}

void TLegendItem::SetText2(const String& Value) {
  if (FText2 == Value) return;
  FText2 = Value;
  Changed(false);
}

void TLegendItem::SetLeft(int32_t Value) {
  if (FLeft == Value) return;
  FLeft = Value;
  Changed(true);
}

void TLegendItem::SetTop(int32_t Value) {
  if (FTop == Value) return;
  FTop = Value;
  Changed(true);
}

void TLegendItem::RecordPosition(int32_t ALeft, int32_t ATop, int32_t AAlign) {
  FLeft = ALeft;
  FTop = ATop;
  FAlign = AAlign;
}

void TLegendItem::RecordTexts(const String& AText, const String& AText2) {
  FText = AText;
  FText2 = AText2;
}

TZadFont* TLegendItem::Font() {
  if (!FFont) {
    FFont = std::make_unique<TZadFont>();
    // Copied before OnChange is attached, so that creating the font does not itself cause a
    // repaint.
    FFont->Assign(ILegend->Font());
    FFont->OnChange = [this](TObject*) { ILegend->Repaint(); };
  }
  return FFont.get();
}

// Null drops the item's own font, and the item is drawn with the legend's again.
void TLegendItem::SetFont(TZadFont* Value) {
  if (Value)
    Font()->Assign(Value);
  else
    FFont.reset();
  ILegend->Repaint();
}

const TPropertyTable& TLegendItem::PublishedProperties() const {
  using P = TPropertyOf<TLegendItem>;
  using S = TLegendItem;
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Integer(u"Align", &S::Align, &S::SetAlign),
       P::Object(u"Font", &S::Font, &S::SetFont, {.Stored = [](S& item) { return item.HasFont(); }}),
       P::Integer(u"Left", &S::Left, &S::SetLeft), P::Text(u"Text", &S::Text, &S::SetText),
       P::Text(u"Text2", &S::Text2, &S::SetText2), P::Integer(u"Top", &S::Top, &S::SetTop)});
  return table;
}

TLegendItem* TLegendItems::Get(int32_t Index) {
  if (Index < 0) throw EListError(Messages::SListIndexError, {Index});
  // Get(5) on an empty list makes six entries, five of them empty. Growing moves the owning
  // pointers, not the items, so item addresses stay valid.
  if (Index >= Count()) FItems.resize(static_cast<size_t>(Index) + 1);
  auto& slot = FItems.at(static_cast<size_t>(Index));
  if (!slot) slot = std::make_unique<TLegendItem>(ILegend);
  return slot.get();
}

TLegendItem* TLegendItems::Existing(int32_t Index) const {
  if (Index < 0 || Index >= Count()) return nullptr;
  return FItems[static_cast<size_t>(Index)].get();
}

void TLegendItems::Repaint() { ILegend->Repaint(); }

void TLegendItems::Clear() {
  // The custom flags stay as they are.
  FItems.clear();
  Repaint();
}

void TLegendItems::SetCustom(bool Value) {
  if (FCustom == Value) return;
  FCustom = Value;
  Repaint();
}

void TLegendItems::SetCustomPosition(bool Value) {
  if (FCustomPosition == Value) return;
  FCustomPosition = Value;
  Repaint();
}
