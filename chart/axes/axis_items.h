#pragma once
// The labels of an axis as a list: rebuilt from the axis at every drawing
// while Automatic, or custom labels added by hand and drawn as they are.
#include <cstdint>
#include <memory>
#include <vector>

#include "chart/shapes/zad_custom_shape.h"

class TAxisItems;
class TChartAxis;

class TAxisItem : public TObject {
 public:
  explicit TAxisItem(TAxisItems* AOwner) : FOwner(AOwner) {}
  ~TAxisItem() override;

  double Value() const { return FValue; }
  void SetValue(double Value);
  // Empty: the value's formatted text.
  const String& Text() const { return FText; }
  void SetText(const String& Value);
  // The item's own look, created on first read (transparent); while absent
  // the list's Format applies. Writing copies Value, nil frees it.
  TZadShape* Format();
  void SetFormat(TZadShape* Value);
  bool HasFormat() const { return FFormat != nullptr; }
  // The look in effect: the item's own or the list's.
  TZadShape* EffectiveFormat() const;

  // The pixel position of the last drawing.
  int32_t LabelPos = 0;

 private:
  friend class TAxisItems;
  void Repaint();

  TAxisItems* FOwner;
  double FValue = 0;
  String FText;
  std::unique_ptr<TZadShape> FFormat;
};

class TAxisItems : public TObject {
 public:
  explicit TAxisItems(TChartAxis* AAxis);
  ~TAxisItems() override;

  // Adds a custom label; the list stops being automatic (the labels an
  // automatic pass listed go).
  TAxisItem* Add(double Value, const String& Text = String());
  // Adds a label the automatic pass computed, keeping Automatic.
  TAxisItem* AddAutomatic(double Value, const String& Text, int32_t LabelPos);
  // Frees every item and repaints.
  void Clear();
  // Frees every item without repainting (the label pass).
  void ClearQuietly() { FItems.clear(); }
  // Copies Format; from a custom list also its items (text and value).
  void CopyFrom(TAxisItems* Source);

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TAxisItem* Items(int32_t Index) const { return FItems.at(static_cast<size_t>(Index)).get(); }
  bool Automatic = true;
  // The common look of all labels (transparent by default).
  TZadShape* Format() const { return FFormat.get(); }
  TChartAxis* Axis() const { return FAxis; }

 private:
  friend class TAxisItem;
  TChartAxis* FAxis;
  std::unique_ptr<TZadShape> FFormat;
  std::vector<std::unique_ptr<TAxisItem>> FItems;
};
