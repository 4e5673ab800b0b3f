#pragma once
// The laid-out items of a chart legend: where each item's text and symbol
// were drawn, and the texts, fonts and positions a program fixed by hand.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/persistent.h"
#include "platform/rtl/strings.h"
#include "platform/system/geometry.h"

class TCustomChartLegend;
class TZadFont;

class TLegendItem : public TPersistent {
 public:
  explicit TLegendItem(TCustomChartLegend* ALegend);
  ~TLegendItem() override;
  const TPropertyTable& PublishedProperties() const override;

  // The canvas text-alignment code the item was drawn with.
  int32_t Align() const { return FAlign; }
  void SetAlign(int32_t Value);
  // Created on first read as a copy of the legend's font whose changes
  // repaint the chart.
  TZadFont* Font();
  // Copies Value; nothing frees the item font.
  void SetFont(TZadFont* Value);
  bool HasFont() const { return FFont != nullptr; }
  // Where the item's text was drawn.
  int32_t Left() const { return FLeft; }
  void SetLeft(int32_t Value);
  int32_t Top() const { return FTop; }
  void SetTop(int32_t Value);
  // Where the item's symbol was drawn.
  const TRect& SymbolRect() const { return FSymbol; }
  void SetSymbolRect(const TRect& Value) { FSymbol = Value; }
  // Notes where and how the legend drew the item's text, without marking
  // anything as fixed by hand.
  void RecordPosition(int32_t ALeft, int32_t ATop, int32_t AAlign);
  void RecordTexts(const String& AText, const String& AText2);
  // The texts of the item's two columns.
  const String& Text() const { return FText; }
  void SetText(const String& Value);
  const String& Text2() const { return FText2; }
  void SetText2(const String& Value);

 private:
  // A changed text or alignment marks the items' texts as fixed by hand; a
  // changed position also their positions.
  void Changed(bool Position);

  int32_t FAlign = 0;
  std::unique_ptr<TZadFont> FFont;
  int32_t FLeft = 0;
  int32_t FTop = 0;
  TRect FSymbol;
  String FText;
  String FText2;
  TCustomChartLegend* ILegend;
};

class TLegendItems {
 public:
  explicit TLegendItems(TCustomChartLegend* ALegend) : ILegend(ALegend) {}

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // The item at Index, appending empty entries up to it and creating the
  // item when its entry is empty.
  TLegendItem* Get(int32_t Index);
  // The item at Index when it exists, else nothing.
  TLegendItem* Existing(int32_t Index) const;
  // Frees every item and repaints.
  void Clear();
  // Frees every item without repainting (before a layout of its own).
  void FreeItems() { FItems.clear(); }

  // The item texts are fixed by hand.
  bool Custom() const { return FCustom; }
  void SetCustom(bool Value);
  // The item positions and symbol rectangles are fixed by hand.
  bool CustomPosition() const { return FCustomPosition; }
  void SetCustomPosition(bool Value);

 private:
  void Repaint();

  std::vector<std::unique_ptr<TLegendItem>> FItems;
  bool FCustom = false;
  bool FCustomPosition = false;
  TCustomChartLegend* ILegend;
};
