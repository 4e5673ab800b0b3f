/*
 * Runs bitmap filters in place, singly or as an ordered list, and keeps the list of filter classes
 * that can be created. Applying a filter first turns its optional region into an inclusive
 * rectangle within the bitmap, then hands that to the virtual Apply, where a subclass does its
 * work on the row pointers gathered by BuildLines. The list creates filters from class objects,
 * owns them and notes when one reports a change. Copying a list relies on the class lookup to
 * recreate each filter as its own class, and on the published property tables to carry over its
 * settings.
 */
#include "chart/filters/zad_filter.h"

#include <algorithm>

#include "platform/graphics/bitmap.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/streaming/property_table.h"

// Copies all four values from another region; a source of another type is left to the base class.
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

// The inverse of Rectangle: the corners (10, 20) and (30, 50) give Left 10, Top 20, Width 20 and
// Height 30.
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
    // Region creates a missing region, so both filters own one afterwards. A new region is all
    // zeros and still covers the whole bitmap.
    SetRegion(source->Region());
    // The filter's own settings come along too: a copied picture's filters
    // would otherwise all start again at their defaults.
    if (source->ClassName() == ClassName()) CopySettings(*source);
    return;
  }
  TCollectionItem::Assign(Source);
}

// Both filters must be of the same class, because the accessors in this object's table are applied
// to Source as well. Values go through the setters, and a property with none of the three accessor
// pairs is passed over.
void TZadFilter::CopySettings(TZadFilter& Source) {
  for (const TPropInfo& property : PublishedProperties().Properties()) {
    if (property.SetOrd && property.GetOrd) {
      property.SetOrd(*this, property.GetOrd(Source));
    } else if (property.SetFloat && property.GetFloat) {
      property.SetFloat(*this, property.GetFloat(Source));
    } else if (property.SetStr && property.GetStr) {
      property.SetStr(*this, property.GetStr(Source));
    }
  }
}

const TPropertyTable& TZadFilter::PublishedProperties() const {
  using P = TPropertyOf<TZadFilter>;
  using T = TZadFilter;
  // The Stored test asks HasRegion rather than Region, since Region would create the very object
  // whose existence is being tested.
  static const TPropertyTable table(
      TCollectionItem::PublishedProperties(),
      {P::Boolean(u"Enabled", &T::Enabled, &T::SetEnabled, {.Default = 1}),
       P::Object(u"Region", &T::Region, &T::SetRegion, {.Stored = [](T& f) { return f.HasRegion(); }})});
  return table;
}

void TZadFilter::SetEnabled(bool Value) {
  // Setting the same value again reports nothing, so the list's Changed flag is not raised without
  // cause.
  if (FEnabled == Value) return;
  FEnabled = Value;
  Changed(false);
}

TFilterRegion* TZadFilter::Region() {
  if (!FRegion) FRegion = std::make_unique<TFilterRegion>();
  return FRegion.get();
}

// Value is copied, not adopted, so it stays with the caller.
void TZadFilter::SetRegion(TFilterRegion* Value) {
  if (!Value) {
    FRegion.reset();
    return;
  }
  Region()->Assign(Value);
}

// Refills the row table that subclasses work on. The pointers belong to the bitmap and hold only
// as long as its pixel storage does, so a change of size or format calls for a new table.
void TZadFilter::BuildLines(TBitmap* Bitmap) {
  Lines.clear();
  LineWidth = 0;
  // Lines stays empty here, which is how a subclass recognises that there is nothing to filter.
  if (Bitmap->Empty() || Bitmap->Width() <= 0 || Bitmap->Height() <= 0) return;
  const bool has32BitRows = Bitmap->PixelFormat() == pf32bit || Bitmap->PixelFormat() == pfDevice;
  // The format is settled before the first ScanLine, so that the pointers refer to the converted
  // pixels.
  if (!RGBA || !has32BitRows) Bitmap->SetPixelFormat(RGBA ? pf32bit : pf24bit);
  Lines.reserve(Bitmap->Height());
  for (int32_t row = 0; row < Bitmap->Height(); ++row) Lines.push_back(static_cast<uint8_t*>(Bitmap->ScanLine(row)));
  LineWidth = Bitmap->Width();
}

// Copies row by row because the bitmap's rows need not adjoin in memory. In the copy, a width of 5
// at 3 bytes gives a stride of 15, so pixel (2, 1) starts at byte 21.
std::vector<uint8_t> TZadFilter::CopyOfLines() const {
  const size_t stride = static_cast<size_t>(LineWidth) * PixelBytes();
  std::vector<uint8_t> copy(stride * Lines.size());
  for (size_t y = 0; y < Lines.size(); ++y) std::copy_n(Lines[y], stride, copy.data() + y * stride);
  return copy;
}

// On a table of 100 by 40 pixels, (-5, 2, 200, 50) becomes (0, 2, 99, 39). With an empty table the
// right and bottom edges are at most -1 and the left and top at least 0, so loops over the result
// do not run.
TRect TZadFilter::ClippedToLines(const TRect& R) const {
  return {std::max(R.Left, 0), std::max(R.Top, 0), std::min(R.Right, LineWidth - 1),
          std::min(R.Bottom, static_cast<int32_t>(Lines.size()) - 1)};
}

void TZadFilter::CreateEditor(IFormCreator*, TNotifyEvent AChanged) { FChanged = std::move(AChanged); }

void TZadFilter::Apply(TBitmap* Bitmap, const TRect&) {
  // With ReuseLines set, Lines must already describe this bitmap.
  if (!ReuseLines) BuildLines(Bitmap);
}

// Entry point for callers: it works out the rectangle and passes it to the virtual overload.
// Bitmap must not be null.
void TZadFilter::Apply(TBitmap* Bitmap) {
  TRect r{0, 0, Bitmap->Width() - 1, Bitmap->Height() - 1};
  if (FRegion) {
    // A region read from a stream may reach beyond the bitmap on any side:
    // the rectangle keeps to the bitmap (and is empty when they miss).
    auto limit = [](int32_t start, int32_t extent, int32_t last) {
      // The result is the last index included: start 10 and extent 20 give 30, while start 90 on a
      // bitmap ending at 99 gives 99. The sum is formed in 64 bits because two large stream values
      // could overflow 32.
      if (extent == 0) return last;
      return static_cast<int32_t>(std::min<int64_t>(last, int64_t{start} + extent));
    };
    r.Right = limit(FRegion->Left(), FRegion->Width(), r.Right);
    r.Bottom = limit(FRegion->Top(), FRegion->Height(), r.Bottom);
    r.Left = std::max(FRegion->Left(), 0);
    r.Top = std::max(FRegion->Top(), 0);
  }
  Apply(Bitmap, r);
}

// The filter lives only for this call and belongs to no collection. A class that is not a filter
// does nothing here, whereas Add throws for it.
void TZadFilter::ApplyTo(TPersistentClass FilterClass, TBitmap* Bitmap) {
  std::unique_ptr<TPersistent> created(FilterClass->Create(nullptr));
  if (auto* filter = dynamic_cast<TZadFilter*>(created.get())) filter->Apply(Bitmap);
}

TFilterItems::TFilterItems(TPersistent* Owner) : TOwnedCollection(Owner, &CreateCollectionItem<TZadFilter>) {}

TZadFilter* TFilterItems::Add(TPersistentClass FilterClass) {
  // The pointer owns the new object until its type is confirmed, so the exception below does not
  // leak it. After that the collection takes over.
  std::unique_ptr<TPersistent> created(FilterClass->Create(nullptr));
  auto* filter = dynamic_cast<TZadFilter*>(created.get());
  if (!filter) throw EInvalidCast(FilterClass->Name + u" is no bitmap filter");
  created.release();
  filter->SetCollection(this);
  return filter;
}

TZadFilter* TFilterItems::Item(int32_t Index) const { return static_cast<TZadFilter*>(Items(Index)); }

// Each filter works on the pixels the previous one left, so the order of the list affects the
// picture.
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
  // Must come before Clear, which would otherwise empty the very list being copied.
  if (source == this) return;
  Clear();
  BeginUpdate();
  // Ends the update even when creating or assigning a filter throws.
  const TScopeExit endUpdate([this] { EndUpdate(); });
  // Looking up the source filter's actual class makes the class names match, and only then does
  // the filter's Assign copy its own settings.
  for (int32_t i = 0; i < source->Count(); ++i) Add(FilterClassOf(*source->Item(i)))->Assign(source->Item(i));
}

// Raises the flag for changes reported by the items; nothing in this class lowers it again.
void TFilterItems::Update(TCollectionItem* Item) {
  TOwnedCollection::Update(Item);
  Changed = true;
}

namespace {

// The list is created on first use, so classes can be registered during static initialisation,
// whatever the order of the source files.
std::vector<TPersistentClass>& RegisteredFilters() {
  static std::vector<TPersistentClass> classes;
  return classes;
}

}  // namespace

const std::vector<TPersistentClass>& FilterClasses() { return RegisteredFilters(); }

void RegisterFilters(std::initializer_list<TPersistentClass> Classes) {
  for (TPersistentClass filterClass : Classes) {
    auto& known = RegisteredFilters();
    // A class listed already is skipped entirely, so repeated registration neither duplicates the
    // entry nor changes its position.
    if (std::find(known.begin(), known.end(), filterClass) != known.end()) continue;
    known.push_back(filterClass);
    RegisterClass(filterClass);
  }
}

void ForgetFilterClasses() { RegisteredFilters().clear(); }

// Both the name and the instance test must match before a registered class is taken; otherwise the
// general class registry is asked by name.
TPersistentClass FilterClassOf(const TZadFilter& Filter) {
  for (TPersistentClass filterClass : RegisteredFilters())
    if (filterClass->Name == Filter.ClassName() && filterClass->IsInstance(&Filter)) return filterClass;
  return FindClass(Filter.ClassName());
}
