#pragma once
// Bitmap filters: a filter changes the pixels of a bitmap (or of a region of
// it) in place; a picture carries an ordered list of them. This is the
// framework every filter class builds on: the region, row access to the
// bitmap, the collection and the registration that lets streams create
// filters by class name.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/rtl/class_registry.h"
#include "platform/rtl/collection.h"
#include "platform/system/geometry.h"

class TBitmap;
class TScrollBar;

// What a filter editor offers a filter for describing its settings: one
// field per published property, in the order the filter declares them.
class IFormCreator {
 public:
  virtual ~IFormCreator() = default;
  // A check box for the Boolean property Name; OnClick runs when it changes.
  virtual void AddBooleanField(const String& Name, const String& Caption, TNotifyEvent OnClick = nullptr,
                               TObject* OnClickData = nullptr) = 0;
  virtual void AddColorField(const String& Name, const String& Caption) = 0;
  // A list of the values of an enumerated property.
  virtual void AddChoiceField(const String& Name) = 0;
  virtual void AddIntegerField(const String& Name, const String& Caption, int32_t Min, int32_t Max) = 0;
  // A scroll bar for an integer property.
  virtual TScrollBar* AddSliderField(const String& Name, int32_t Min, int32_t Max) = 0;
};

// The part of the bitmap a filter works on; a Width (Height) of 0 reaches
// the last column (row).
class TFilterRegion : public TPersistent {
 public:
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  int32_t Height() const { return FHeight; }
  void SetHeight(int32_t Value) { FHeight = Value; }
  int32_t Left() const { return FLeft; }
  void SetLeft(int32_t Value) { FLeft = Value; }
  int32_t Top() const { return FTop; }
  void SetTop(int32_t Value) { FTop = Value; }
  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t Value) { FWidth = Value; }
  TRect Rectangle() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
  void SetRectangle(const TRect& R);

 private:
  int32_t FHeight = 0;
  int32_t FLeft = 0;
  int32_t FTop = 0;
  int32_t FWidth = 0;
};

class TZadFilter : public TCollectionItem {
 public:
  // Without a collection (nullptr) the filter stands alone.
  explicit TZadFilter(TCollection* Collection = nullptr);
  ~TZadFilter() override;

  // Copies Enabled and the region, and from a filter of the same class its
  // own published settings.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // Filters the inclusive rectangle R of Bitmap. The base builds the row
  // table (unless ReuseLines) and changes nothing.
  virtual void Apply(TBitmap* Bitmap, const TRect& R);
  // Keeps AChanged for the fields' changes; subclasses then declare their
  // settings to Creator.
  virtual void CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged);
  // A text naming the filter; the class name here.
  virtual String Description() const { return ClassName(); }

  // Filters the region (the whole bitmap without one).
  void Apply(TBitmap* Bitmap);
  // A filter of the class applied once to the whole bitmap.
  static void ApplyTo(TPersistentClass FilterClass, TBitmap* Bitmap);

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  // Created on first read.
  TFilterRegion* Region();
  // Copies Value into the own region; nullptr frees it.
  void SetRegion(TFilterRegion* Value);
  bool HasRegion() const { return FRegion != nullptr; }

  // Whether editors offer a region for the filter.
  bool AllowsRegion() const { return AllowRegion; }

  // Rows of 32-bit pixels (blue, green, red, alpha) instead of 24-bit.
  bool RGBA = false;
  // The rows of the bitmap being filtered, row 0 first, and their width in
  // pixels.
  std::vector<uint8_t*> Lines;
  int32_t LineWidth = 0;

 protected:
  // Copies the published settings of a filter of the same class.
  void CopySettings(TZadFilter& Source);
  // Fills Lines from Bitmap's rows (24- or 32-bit); a bitmap whose rows are
  // 32-bit already keeps its format when RGBA is set.
  void BuildLines(TBitmap* Bitmap);
  // The pixels of the row table, row after row without gaps.
  std::vector<uint8_t> CopyOfLines() const;
  // R limited to the rows and columns of the row table (Left > Right or
  // Top > Bottom when nothing of R lies on the bitmap).
  TRect ClippedToLines(const TRect& R) const;
  // Bytes per pixel of the row table.
  int32_t PixelBytes() const { return RGBA ? 4 : 3; }

  // Stores a setting and reports the change to the collection.
  template <typename T>
  void StoreSetting(T& Field, T Value) {
    if (Field == Value) return;
    Field = Value;
    Changed(false);
  }

  bool AllowRegion = true;
  bool ReuseLines = false;
  TNotifyEvent FChanged;

 private:
  bool FEnabled = true;
  std::unique_ptr<TFilterRegion> FRegion;
};

// The ordered filters of a picture.
class TFilterItems : public TOwnedCollection {
 public:
  explicit TFilterItems(TPersistent* Owner);

  // A new filter of the class at the end.
  TZadFilter* Add(TPersistentClass FilterClass);
  TZadFilter* Item(int32_t Index) const;
  // Assigns Value to the filter at Index.
  void SetItem(int32_t Index, TZadFilter* Value) { Item(Index)->Assign(Value); }
  // Every enabled filter in order, each on its own region.
  void ApplyTo(TBitmap* ABitmap);
  // From another filter list: filters of the same classes, assigned.
  void Assign(TPersistent* Source) override;

  // Set whenever a filter reports a change.
  bool Changed = false;

 protected:
  void Update(TCollectionItem* Item) override;
};

// The registered filter classes, in registration order.
const std::vector<TPersistentClass>& FilterClasses();
// Adds each class not yet known and registers it for streaming.
void RegisterFilters(std::initializer_list<TPersistentClass> Classes);
// Empties the list (the module's end); the classes stay known to streams.
void ForgetFilterClasses();
// The class of a filter object (registered or not).
TPersistentClass FilterClassOf(const TZadFilter& Filter);
