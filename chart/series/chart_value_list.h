#pragma once
// `TChartValueList`: one named column of numbers of a series (X values, Y
// values, or a further value a series type needs), unordered or kept in
// ascending or descending order, with its minimum, maximum and totals
// computed when first read after a change.
#include <cstdint>
#include <vector>

#include "platform/rtl/persistent.h"
#include "platform/rtl/strings.h"

class TChartSeries;

enum TChartListOrder { loNone, loAscending, loDescending };
using TChartValues = std::vector<double>;

// The number of values by which the storage grows.
extern int32_t ChartValueListGrowth;

class TChartValueList : public TPersistent {
 public:
  // Registers itself in the owner's value lists when there is an owner.
  TChartValueList(TChartSeries* AOwner, const String& AName);
  ~TChartValueList() override;
  // From another value list: Order, DateTime and ValueSource (not the values
  // or the name); anything else is ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // Adds Value at its place by Order (after equal values) and returns the
  // index used.
  virtual int32_t AddValue(double Value);
  // Count := 0 and the storage is released.
  virtual void EmptyValues();
  // Moves the values from ValueIndex on up by one and stores Value there.
  virtual void InsertValue(int32_t ValueIndex, double Value);
  virtual void Delete(int32_t ValueIndex);
  // Removes Quantity values from Start, at most up to the end.
  void Delete(int32_t Start, int32_t Quantity);
  // Moves the first value to the end and every other one place forward.
  virtual void Scroll();

  double First() const { return Value[0]; }
  double Last() const { return Value[static_cast<size_t>(FCount - 1)]; }
  // The first index whose value equals AValue exactly, else -1.
  int32_t Locate(double AValue) const { return Locate(AValue, 0, FCount - 1); }
  int32_t Locate(double AValue, int32_t FirstIndex, int32_t LastIndex) const;
  // Swaps two values; the owner hears that point Index1 was modified.
  void Exchange(int32_t Index1, int32_t Index2);
  // Value i := i for every index; the owner hears that point 0 was modified.
  void FillSequence();
  // Reorders the owner's points by this list; nothing for loNone.
  void Sort();
  double Range() { return MaxValue() - MinValue(); }
  // The shortest decimal text of the value, with the user's decimal separator.
  String ValueToString(int32_t Index) const;

  int32_t Count() const { return FCount; }
  double MaxValue();
  double MinValue();
  double Total();
  double TotalABS();
  void SetTotalABS(double Value) { FTotalABS = Value; }
  bool Modified() const { return FModified; }
  void SetModified(bool Value) { FModified = Value; }
  TChartSeries* Owner() const { return FOwner; }
  double TempValue() const { return FTempValue; }
  void SetTempValue(double Value) { FTempValue = Value; }
  // The stored value, unchecked.
  double GetValue(int32_t Index) const { return Value[static_cast<size_t>(Index)]; }
  // Stores Value; the owner hears that point Index was modified.
  void SetValue(int32_t Index, double AValue);

  // The values are date-times; stored through the owner's repaint rule.
  bool DateTime() const { return FDateTime; }
  void SetDateTime(bool Value);
  const String& Name() const { return FName; }
  void SetName(const String& Value) { FName = Value; }
  TChartListOrder Order() const { return FOrder; }
  void SetOrder(TChartListOrder Value) { FOrder = Value; }
  // The field or list that feeds this list from a data source; a change
  // makes the owner check its data source again.
  const String& ValueSource() const { return FValueSource; }
  void SetValueSource(const String& Value);

  // The default of DateTime: DateTime is stored in a form when it differs.
  bool IDefDateTime = false;
  // An extension slot; nothing sets it.
  TObject* IData = nullptr;
  // The storage: its length is the capacity.
  TChartValues Value;

 protected:
  // Reads the obsolete "Multiplier": a value other than 1 shows an error box.
  void DefineProperties(TFiler& Filer) override;

 private:
  // Makes room for at least Needed values.
  void Grow(int32_t Needed);
  // Recomputes the statistics when they are stale.
  void RecalcStats();
  void NotifyModified(int32_t Index);

  int32_t FCount = 0;
  bool FDateTime = false;
  double FMaxValue = 0;
  double FMinValue = 0;
  String FName;
  TChartListOrder FOrder = loNone;
  TChartSeries* FOwner = nullptr;
  double FTempValue = 0;
  double FTotal = 0;
  double FTotalABS = 0;
  String FValueSource;
  bool FModified = true;
};
