/*
 * Keeps a growable array of doubles in which the length of Value is the capacity and FCount the
 * number in use, so loops and shifts stop at FCount. Changes to the numbers set FModified, and the
 * four statistics getters go through RecalcStats, which does its work only while that flag is set.
 * SetValue, Exchange and FillSequence also tell the owning series, while adding, inserting and
 * deleting leave that to the caller. Sort swaps through the owner when there is one, so that whole
 * points move rather than single numbers.
 */
#include "chart/series/chart_value_list.h"

#include <algorithm>
#include <cmath>

#include "chart/series/chart_error_box.h"
#include "chart/series/chart_series.h"
#include "chart/utils/index_sort.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/streaming/filer.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/reader.h"

// Must stay above zero, because Grow repeats this step until the storage is large enough.
int32_t ChartValueListGrowth = 1000;

TChartValueList::TChartValueList(TChartSeries* AOwner, const String& AName) : FName(AName), FOwner(AOwner) {
  // The owner's collection holds its members by unique_ptr, so a list built with an owner has to
  // come from new and must not be deleted by its creator.
  if (FOwner) FOwner->ValuesList()->Add(this);
}

TChartValueList::~TChartValueList() { Value.clear(); }

// Capacity rises in whole steps: with a step of 1000, a full list of 1000 that needs 1001 is
// resized to 2000. The resize may move the storage, so callers take their iterators afterwards.
void TChartValueList::Grow(int32_t Needed) {
  while (static_cast<int64_t>(Value.size()) < Needed) Value.resize(Value.size() + ChartValueListGrowth);
}

void TChartValueList::NotifyModified(int32_t Index) {
  if (FOwner) FOwner->NotifyLinkedSeries(sveModified, Index);
}

// An unordered list appends. An ordered one first tries the end, then searches backwards: with 1,
// 3, 3, 5 ascending, adding 3 passes the 5, stops at index 2 and stores at index 3.
int32_t TChartValueList::AddValue(double AValue) {
  FTempValue = AValue;
  int32_t index = FCount;
  // Both the test against the last value and the search rely on the values being in order already.
  // SetOrder only stores the order, so Sort has to run before values are added to a list filled in
  // another order.
  if (FOrder != loNone && FCount > 0) {
    const double last = Value[static_cast<size_t>(FCount - 1)];
    const bool appends = FOrder == loAscending ? AValue >= last : AValue <= last;
    if (!appends) {
      // Back from the end past every value that belongs after AValue, so equal
      // values keep their order of arrival.
      index = FCount - 1;
      while (index >= 0 && (FOrder == loAscending ? Value[static_cast<size_t>(index)] > AValue
                                                  : Value[static_cast<size_t>(index)] < AValue))
        --index;
      ++index;
    }
  }
  Grow(FCount + 1);
  // The ranges overlap and move up, so the copy runs from the back; a forward copy would overwrite
  // values not yet moved.
  std::copy_backward(Value.begin() + index, Value.begin() + FCount, Value.begin() + FCount + 1);
  Value[static_cast<size_t>(index)] = AValue;
  ++FCount;
  FModified = true;
  return index;
}

// Ignores Order, so the caller picks a place that keeps an ordered list ordered. ValueIndex may
// run from 0 to FCount, where FCount appends.
void TChartValueList::InsertValue(int32_t ValueIndex, double AValue) {
  Grow(FCount + 1);
  std::copy_backward(Value.begin() + ValueIndex, Value.begin() + FCount, Value.begin() + FCount + 1);
  Value[static_cast<size_t>(ValueIndex)] = AValue;
  ++FCount;
  FModified = true;
}

void TChartValueList::Delete(int32_t ValueIndex) { Delete(ValueIndex, 1); }

void TChartValueList::Delete(int32_t Start, int32_t Quantity) {
  // With 5 values, Start 3 and Quantity 10 this leaves 2 to remove. A Start at or past the end
  // gives zero or less, and the list stays untouched.
  Quantity = std::min(Quantity, FCount - Start);
  if (Quantity <= 0) return;
  std::copy(Value.begin() + Start + Quantity, Value.begin() + FCount, Value.begin() + Start);
  FCount -= Quantity;
  FModified = true;
}

void TChartValueList::EmptyValues() {
  FCount = 0;
  // Swapping with an empty temporary gives the memory back, which clear() need not do.
  TChartValues().swap(Value);
  FModified = true;
}

void TChartValueList::Scroll() {
  if (FCount <= 0) return;
  // 1, 2, 3 becomes 2, 3, 1. The same values remain, so the statistics are not marked stale.
  std::rotate(Value.begin(), Value.begin() + 1, Value.begin() + FCount);
}

// LastIndex is included. On an empty list the one-argument form passes -1 here, so the loop does
// not run.
int32_t TChartValueList::Locate(double AValue, int32_t FirstIndex, int32_t LastIndex) const {
  for (int32_t i = FirstIndex; i <= LastIndex; ++i)
    if (Value[static_cast<size_t>(i)] == AValue) return i;
  return -1;
}

void TChartValueList::SetValue(int32_t Index, double AValue) {
  Value[static_cast<size_t>(Index)] = AValue;
  // Set before the owner is told, so that a listener reading the minimum or maximum gets fresh
  // figures. The value stays at its index even when Order is set.
  FModified = true;
  NotifyModified(Index);
}

// Swaps within this list alone; the other lists of the series keep their places, unlike the swaps
// made by Sort.
void TChartValueList::Exchange(int32_t Index1, int32_t Index2) {
  std::swap(Value[static_cast<size_t>(Index1)], Value[static_cast<size_t>(Index2)]);
  FModified = true;
  NotifyModified(Index1);
}

void TChartValueList::FillSequence() {
  for (int32_t i = 0; i < FCount; ++i) Value[static_cast<size_t>(i)] = i;
  FModified = true;
  NotifyModified(0);
}

void TChartValueList::Sort() {
  if (FOrder == loNone || FCount < 2) return;
  // The sign turns the comparison round for descending order: 2 against 5 gives -1 ascending and 1
  // descending, which puts 5 first.
  const int32_t sign = FOrder == loAscending ? 1 : -1;
  SortIndexRange(
      0, FCount - 1,
      [this, sign](int32_t a, int32_t b) {
        const double x = Value[static_cast<size_t>(a)], y = Value[static_cast<size_t>(b)];
        return sign * (x < y ? -1 : x > y ? 1 : 0);
      },
      [this](int32_t a, int32_t b) {
        if (FOwner)
          FOwner->SwapValueIndex(a, b);
        else
          std::swap(Value[static_cast<size_t>(a)], Value[static_cast<size_t>(b)]);
      });
  FModified = true;
}

String TChartValueList::ValueToString(int32_t Index) const { return FloatToStr(Value[static_cast<size_t>(Index)]); }

void TChartValueList::RecalcStats() {
  if (!FModified) return;
  // Value is public and may have been replaced by a shorter vector, so the count is cut to what
  // the storage holds before anything is read.
  FCount = std::min<int32_t>(FCount, static_cast<int32_t>(Value.size()));
  if (FCount == 0) {
    FMinValue = FMaxValue = FTotal = FTotalABS = 0;
  } else {
    // Minimum and maximum both start at the first value, so a later value below the minimum cannot
    // also exceed the maximum and one else-if is enough. For -2 and 3 the total is 1 and the
    // absolute total 5.
    FMinValue = FMaxValue = FTotal = Value[0];
    FTotalABS = std::fabs(Value[0]);
    for (int32_t i = 1; i < FCount; ++i) {
      const double x = Value[static_cast<size_t>(i)];
      if (x < FMinValue)
        FMinValue = x;
      else if (x > FMaxValue)
        FMaxValue = x;
      FTotal += x;
      FTotalABS += std::fabs(x);
    }
  }
  FModified = false;
}

double TChartValueList::MaxValue() {
  RecalcStats();
  return FMaxValue;
}

double TChartValueList::MinValue() {
  RecalcStats();
  return FMinValue;
}

double TChartValueList::Total() {
  RecalcStats();
  return FTotal;
}

double TChartValueList::TotalABS() {
  RecalcStats();
  return FTotalABS;
}

void TChartValueList::SetDateTime(bool AValue) {
  if (FOwner)
    FOwner->ChangeFlagValue(FDateTime, AValue);
  else
    FDateTime = AValue;
}

void TChartValueList::SetValueSource(const String& AValue) {
  if (FValueSource == AValue) return;
  FValueSource = AValue;
  if (FOwner) FOwner->CheckDataSource();
}

void TChartValueList::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TChartValueList*>(Source);
  if (!source) return;
  // Written straight to the fields: the values are not sorted again and the owner does not check
  // its data source.
  FOrder = source->FOrder;
  FDateTime = source->FDateTime;
  FValueSource = source->FValueSource;
}

void TChartValueList::DefineProperties(TFiler& Filer) {
  TPersistent::DefineProperties(Filer);
  // Values were once scaled by a multiplier; forms may still hold one.
  Filer.DefineProperty(
      u"Multiplier",
      [](TReader& reader) {
        // The number is read even though it is not kept, so that the reader moves on to the next
        // property. With no writer and a false condition the property is not written again.
        if (reader.ReadFloat() != 1)
          ShowChartError(u"Error: Multiplier property is obsolete.\rModify ZadDefs (enable Multiplier) and recompile.");
      },
      nullptr, false);
}

namespace {
// Indexed by the enum's value, so the names must follow the order of TChartListOrder.
constexpr const char16_t* kOrderNames[] = {u"loNone", u"loAscending", u"loDescending"};
}  // namespace

const TPropertyTable& TChartValueList::PublishedProperties() const {
  using P = TPropertyOf<TChartValueList>;
  using S = TChartValueList;
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"DateTime", &S::DateTime, &S::SetDateTime,
                  {.Stored = [](S& list) { return list.DateTime() != list.IDefDateTime; }}),
       // Written even when empty: a list is created with a name of its own,
       // so an emptied name would otherwise read back as that one.
       P::Text(u"Name", &S::Name, &S::SetName, {.Stored = [](S&) { return true; }}),
       P::Enumeration(u"Order", &S::Order, &S::SetOrder, kOrderNames),
       P::Text(u"ValueSource", &S::ValueSource, &S::SetValueSource)});
  return table;
}
