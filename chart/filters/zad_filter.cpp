#include "chart/filters/zad_filter.h"

#include <algorithm>

#include "platform/graphics/bitmap.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/streaming/property_table.h"

void TFilterRegion::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TFilterRegion*>(Source)) {
    FHeight = source->FHeight;
    FLeft = source->FLeft;
    FTop = source->FTop;
    FWidth = source->FWidth;
    return;
  }
  TPersistent::Assign(Source);
}

const TPropertyTable& TFilterRegion::PublishedProperties() const {
  using P = TPropertyOf<TFilterRegion>;
  using T = TFilterRegion;
  static const TPropertyTable table(TPersistent::PublishedProperties(),
                                    {P::Integer(u"Height", &T::Height, &T::SetHeight, {.Default = 0}),
                                     P::Integer(u"Left", &T::Left, &T::SetLeft, {.Default = 0}),
                                     P::Integer(u"Top", &T::Top, &T::SetTop, {.Default = 0}),
                                     P::Integer(u"Width", &T::Width, &T::SetWidth, {.Default = 0})});
  return table;
}

void TFilterRegion::SetRectangle(const TRect& R) {
  FLeft = R.Left;
  FTop = R.Top;
  FWidth = R.Right - R.Left;
  FHeight = R.Bottom - R.Top;
}

TZadFilter::TZadFilter(TCollection* Collection) : TCollectionItem(Collection) {}

TZadFilter::~TZadFilter() = default;

void TZadFilter::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TZadFilter*>(Source)) {
    FEnabled = source->FEnabled;
    SetRegion(source->Region());
    return;
  }
  TCollectionItem::Assign(Source);
}

const TPropertyTable& TZadFilter::PublishedProperties() const {
  using P = TPropertyOf<TZadFilter>;
  using T = TZadFilter;
  static const TPropertyTable table(
      TCollectionItem::PublishedProperties(),
      {P::Boolean(u"Enabled", &T::Enabled, &T::SetEnabled, {.Default = 1}),
       P::Object(u"Region", &T::Region, &T::SetRegion, {.Stored = [](T& f) { return f.HasRegion(); }})});
  return table;
}

void TZadFilter::SetEnabled(bool Value) {
  if (FEnabled == Value) return;
  FEnabled = Value;
  Changed(false);
}

TFilterRegion* TZadFilter::Region() {
  if (!FRegion) FRegion = std::make_unique<TFilterRegion>();
  return FRegion.get();
}

void TZadFilter::SetRegion(TFilterRegion* Value) {
  if (!Value) {
    FRegion.reset();
    return;
  }
  Region()->Assign(Value);
}

void TZadFilter::BuildLines(TBitmap* Bitmap) {
  Lines.clear();
  if (Bitmap->Width() <= 0 || Bitmap->Height() <= 0) return;
  Bitmap->SetPixelFormat(RGBA ? pf32bit : pf24bit);
  Lines.reserve(Bitmap->Height());
  for (int32_t row = 0; row < Bitmap->Height(); ++row) Lines.push_back(static_cast<uint8_t*>(Bitmap->ScanLine(row)));
}

void TZadFilter::Apply(TBitmap* Bitmap, const TRect&) {
  if (!ReuseLines) BuildLines(Bitmap);
}

void TZadFilter::Apply(TBitmap* Bitmap) {
  TRect r{0, 0, Bitmap->Width() - 1, Bitmap->Height() - 1};
  if (FRegion) {
    r.Left = FRegion->Left();
    r.Top = FRegion->Top();
    if (FRegion->Width() != 0) r.Right = std::min(Bitmap->Width() - 1, r.Left + FRegion->Width());
    if (FRegion->Height() != 0) r.Bottom = std::min(Bitmap->Height() - 1, r.Top + FRegion->Height());
  }
  Apply(Bitmap, r);
}

void TZadFilter::ApplyTo(TPersistentClass FilterClass, TBitmap* Bitmap) {
  std::unique_ptr<TPersistent> created(FilterClass->Create(nullptr));
  if (auto* filter = dynamic_cast<TZadFilter*>(created.get())) filter->Apply(Bitmap);
}

TFilterItems::TFilterItems(TPersistent* Owner) : TOwnedCollection(Owner, &CreateCollectionItem<TZadFilter>) {}

TZadFilter* TFilterItems::Add(TPersistentClass FilterClass) {
  std::unique_ptr<TPersistent> created(FilterClass->Create(nullptr));
  auto* filter = dynamic_cast<TZadFilter*>(created.get());
  if (!filter) throw EInvalidCast(FilterClass->Name + u" is no bitmap filter");
  created.release();
  filter->SetCollection(this);
  return filter;
}

TZadFilter* TFilterItems::Item(int32_t Index) const { return static_cast<TZadFilter*>(Items(Index)); }

void TFilterItems::ApplyTo(TBitmap* ABitmap) {
  for (int32_t i = 0; i < Count(); ++i)
    if (Item(i)->Enabled()) Item(i)->Apply(ABitmap);
}

void TFilterItems::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TFilterItems*>(Source);
  if (!source) {
    TOwnedCollection::Assign(Source);
    return;
  }
  if (source == this) return;
  Clear();
  BeginUpdate();
  try {
    for (int32_t i = 0; i < source->Count(); ++i) Add(FilterClassOf(*source->Item(i)))->Assign(source->Item(i));
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TFilterItems::Update(TCollectionItem* Item) {
  TOwnedCollection::Update(Item);
  Changed = true;
}

namespace {

std::vector<TPersistentClass>& RegisteredFilters() {
  static std::vector<TPersistentClass> classes;
  return classes;
}

}  // namespace

const std::vector<TPersistentClass>& FilterClasses() { return RegisteredFilters(); }

void RegisterFilters(std::initializer_list<TPersistentClass> Classes) {
  for (TPersistentClass filterClass : Classes) {
    auto& known = RegisteredFilters();
    if (std::find(known.begin(), known.end(), filterClass) != known.end()) continue;
    known.push_back(filterClass);
    RegisterClass(filterClass);
  }
}

TPersistentClass FilterClassOf(const TZadFilter& Filter) {
  for (TPersistentClass filterClass : RegisteredFilters())
    if (filterClass->Name == Filter.ClassName() && filterClass->IsInstance(&Filter)) return filterClass;
  return FindClass(Filter.ClassName());
}
