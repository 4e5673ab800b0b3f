#pragma once
// The chart picture: a picture carrying a list of bitmap filters, which hands
// out a filtered copy of its graphic for drawing. The filters travel in form
// streams as the property "FilterItems".
#include <memory>

#include "chart/filters/zad_filter.h"
#include "platform/graphics/picture.h"

class TReader;
class TWriter;

class TZadPicture : public TPicture {
 public:
  TZadPicture();
  ~TZadPicture() override;
  // Copies the filters first (a source without filters removes ours), then
  // the graphic.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // Created on first read.
  TFilterItems* Filters();
  // Copies Value into the own filters; nullptr frees them.
  void SetFilters(TFilterItems* Value);
  bool HasFilters() const { return FFilters && FFilters->Count() > 0; }

  // The graphic itself without a graphic or filters; otherwise a bitmap of
  // it with every enabled filter applied, rebuilt on every call.
  TGraphic* Filtered();
  // Fires OnChange.
  void Repaint();

  // ABitmap takes AGraphic: an icon is drawn at (0, 0) at its own size,
  // any other graphic is assigned.
  static void AssignGraphic(TBitmap* ABitmap, TGraphic* AGraphic);
  // The "FilterItems" form: a collection code, per filter a list with
  // "ItemClass" and the class name, then its properties and an end mark,
  // and a final end mark.
  static void WriteFilters(TWriter& Writer, TFilterItems* Filters);
  // Replaces the filters by those of the stream; an unregistered class
  // raises the class-not-found error and keeps the filters read so far.
  static void ReadFilters(TReader& Reader, TFilterItems* Filters);

 protected:
  void DefineProperties(TFiler& Filer) override;

 private:
  std::unique_ptr<TFilterItems> FFilters;
  std::unique_ptr<TBitmap> IBitmap;
};
