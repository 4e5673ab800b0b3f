/*
 * Holds the points of a chart series as parallel value lists with optional colours, labels,
 * visuals and marks, and passes changes on to the chart and to the series fed from it. A point has
 * one index throughout: the X list picks it when a point is added, and the other lists insert at
 * the same place. Adding, deleting and clearing end in NotifyLinkedSeries, which calls the linked
 * series' own methods, so a change travels down a chain of series. Inside an update bracket those
 * events are dropped, and the outermost EndUpdate replaces them with one refresh. FX, FY,
 * FMandatory and FNotMandatory are plain pointers to lists that FValuesList owns.
 */
#include "chart/series/chart_series.h"

#include <algorithm>
#include <utility>

#include "chart/messages/chart_exceptions.h"
#include "chart/messages/chart_messages.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/functions/zad_function.h"
#include "chart/utils/default_palette.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/string_utils.h"

TChartSeries::TChartSeries(TComponent* AOwner)
    : TCustomChartSeries(AOwner),
      FValuesList(std::make_unique<TChartValueLists>()),
      FVisuals(std::make_unique<TVisualsList>(this)),
      FLabels(this),
      FMarks(std::make_unique<TSeriesMarks>(this)),
      FPercentFormat(ChartMessage(cmDefPercentFormat)),
      FValueFormat(ChartMessage(cmDefValueFormat)) {
  // X has to be created before Y: the loops over further lists start at index 2 and so take the
  // first two places as X and Y.
  FX = new TChartValueList(this, ChartMessage(cmX));
  FX->SetOrder(loAscending);
  FY = new TChartValueList(this, ChartMessage(cmY));
  FMandatory = FY;
  FNotMandatory = FX;
}

TChartSeries::~TChartSeries() {
  // What the series owns or feeds hears from here on that it is going away.
  TComponent::Destroying();
  // The field is already null when the function is told that it has no series, so nothing that
  // call leads back to can find the function here and use it.
  if (FZadFunction) {
    TZadFunction* function = std::exchange(FZadFunction, nullptr);
    function->SetParentSeries(nullptr);
    delete function;
  }
  // Runs while FDataSources still exists, since the source series to leave are found through it.
  UnlinkFromSources();
  if (FDataSources && FDataSources->Count() > 0) {
    TComponent* first = FDataSources->Get(0);
    if (first->Owner() == this) delete first;
  }
  FDataSources.reset();
  // The entry is erased directly from each follower's list. TDataSourcesList::Delete would make
  // the follower take its points again while this series is half gone.
  for (TChartSeries* linked : FLinkedSeries)
    if (linked->FDataSources) std::erase(linked->FDataSources->FItems, this);
  EmptyAllLists();
  // The series that follow its clearing drop the points they took from it,
  // rather than keep those of a series gone. OnClearValues does not fire:
  // the parts a series type added, which its handler may reach, are gone.
  NotifyLinkedSeries(sveCleared, 0);
  FLinkedSeries.clear();
  // The chart forgets the series while its data is still whole.
  if (TCustomAxisPanel* chart = ParentChart()) chart->RemoveSeries(this);
  // These four own nothing; the lists themselves are freed with FValuesList below.
  FX = FY = FMandatory = FNotMandatory = nullptr;
  FVisuals.reset();
  FValuesList.reset();
}

// ---- adding points

int32_t TChartSeries::AddXY(double AXValue, double AYValue, const String& ALabel, TColor AColor) {
  // The temp values let OnBeforeAdd see the point before it exists. X and Y are then stored from
  // the arguments, while the further lists take their own TempValue, which the caller or the
  // handler must have set beforehand.
  FX->SetTempValue(AXValue);
  FY->SetTempValue(AYValue);
  if (OnBeforeAdd && !OnBeforeAdd(this)) return -1;
  // X decides the index, as an ordered list may place the value before existing points: with X
  // values 1 and 3, adding 2 gives index 1. Y and the further lists must insert at that same
  // index, or the values of different points would mix.
  const int32_t index = FX->AddValue(AXValue);
  FY->InsertValue(index, AYValue);
  for (int32_t i = 2; i < FValuesList->Count(); ++i) {
    TChartValueList* list = FValuesList->Get(i);
    list->InsertValue(index, list->TempValue());
  }
  InsertColorAndLabel(index, AColor, ALabel);
  if (!Updating()) NotifyValueAdded(this, index);
  return index;
}

// Expects the point to be in the value lists already, so Count() includes it.
void TChartSeries::InsertColorAndLabel(int32_t Index, TColor AColor, const String& ALabel) {
  if (FColors) {
    FColors->insert(FColors->begin() + Index, AColor);
  } else if (AColor != clSeriesAuto) {
    // The first coloured point creates the whole vector at its final size, so the colour is
    // assigned and not inserted. With four plain points and a fifth added at index 2, five
    // automatic entries are made and entry 2 gets the colour.
    FColors = std::make_unique<std::vector<TColor>>(static_cast<size_t>(Count()), clSeriesAuto);
    (*FColors)[static_cast<size_t>(Index)] = AColor;
  }
  // Once there are labels, an empty one is inserted too, because the labels after Index have to
  // move along with their points.
  if (!ALabel.empty() || !FLabels.Empty()) FLabels.InsertAt(Index, ALabel);
}

// Both callers skip this inside an update bracket, so OnAfterAdd does not fire for points added
// there. The handler runs before the linked series copy the point, so they take over what it
// changes.
void TChartSeries::NotifyValueAdded(TChartSeries*, int32_t ValueIndex) {
  if (OnAfterAdd) OnAfterAdd(this, ValueIndex);
  NotifyLinkedSeries(sveAdded, ValueIndex);
  if (Active()) Repaint();
}

// The missing coordinate is the number of points so far: the third value added gets 2 as its X, or
// as its Y in a horizontal series.
int32_t TChartSeries::Add(double AValue, const String& ALabel, TColor AColor) {
  if (FYMandatory) return AddXY(Count(), AValue, ALabel, AColor);
  return AddXY(AValue, Count(), ALabel, AColor);
}

int32_t TChartSeries::AddX(double AXValue, const String& ALabel, TColor AColor) {
  return AddXY(AXValue, Count(), ALabel, AColor);
}

int32_t TChartSeries::AddY(double AYValue, const String& ALabel, TColor AColor) {
  return AddXY(Count(), AYValue, ALabel, AColor);
}

// A null point still has a value in each list and takes up an index; the colour clNullPoint alone
// marks it as null.
int32_t TChartSeries::AddNull(const String& ALabel) { return Add(FDefaultNull, ALabel, clNullPoint); }

int32_t TChartSeries::AddNull(double Value) { return Add(Value, String(), clNullPoint); }

int32_t TChartSeries::AddNullXY(double X, double Y, const String& ALabel) { return AddXY(X, Y, ALabel, clNullPoint); }

void TChartSeries::InUpdateBracket(const std::function<void()>& Body) {
  BeginUpdate();
  const TScopeExit endUpdate([this] { EndUpdate(); });
  Body();
}

// The result counts the values given, including those that OnBeforeAdd refused. Linked series copy
// the points once, when the bracket closes.
int32_t TChartSeries::AddArray(std::span<const double> Values) {
  InUpdateBracket([&] {
    for (double value : Values) Add(value);
  });
  return static_cast<int32_t>(Values.size());
}

int32_t TChartSeries::AddArray(std::span<const int32_t> Values) {
  InUpdateBracket([&] {
    for (int32_t value : Values) Add(value);
  });
  return static_cast<int32_t>(Values.size());
}

int32_t TChartSeries::AddArray(std::span<const double> XValues, std::span<const double> YValues) {
  // Pairs stop at the end of the shorter array: a second array shorter than
  // the first is never read past its end.
  const size_t pairs = std::min(XValues.size(), YValues.size());
  InUpdateBracket([&] {
    for (size_t i = 0; i < pairs; ++i) AddXY(XValues[i], YValues[i]);
  });
  return static_cast<int32_t>(pairs);
}

// ---- removing points

void TChartSeries::EmptyAllLists() {
  for (int32_t i = 0; i < FValuesList->Count(); ++i) FValuesList->Get(i)->EmptyValues();
  // Colours go back to a null pointer, not to an empty vector, because the pointer is what the
  // adding and colouring methods test.
  FColors.reset();
  FLabels.Clear();
  FMarks->Clear();
  FVisuals->Clear();
}

void TChartSeries::RepaintIfShown() {
  TCustomAxisPanel* chart = ParentChart();
  if (Active() && chart && !chart->ComponentState().Contains(csDestroying)) Repaint();
}

// The visible range goes first, since its indices name points about to vanish. OnClearValues and
// the linked series are called when the lists are already empty.
void TChartSeries::Clear() {
  SetVisibleRange(-1, -1);
  EmptyAllLists();
  if (OnClearValues) OnClearValues(this);
  NotifyLinkedSeries(sveCleared, 0);
  if (FZadFunction) FZadFunction->SeriesCleared();
  RepaintIfShown();
}

void TChartSeries::Delete(int32_t ValueIndex) {
  if (ValueIndex < 0 || ValueIndex >= Count())
    throw ChartException(ChartMessage(cmSeriesDeleteValueIndexOutOfBounds), {ValueIndex, Count() - 1});
  for (int32_t i = 0; i < FValuesList->Count(); ++i) FValuesList->Get(i)->Delete(ValueIndex);
  // Colours and visuals may be missing or shorter than the points, hence the tests against their
  // own sizes.
  if (FColors && ValueIndex < static_cast<int32_t>(FColors->size())) FColors->erase(FColors->begin() + ValueIndex);
  if (ValueIndex < FLabels.Count()) FLabels.RemoveAt(ValueIndex);
  if (ValueIndex < FVisuals->Count()) FVisuals->Delete(ValueIndex);
  FMarks->Positions().Delete(ValueIndex);
  FMarks->Items().Delete(ValueIndex, 1);
  NotifyLinkedSeries(sveDeleted, ValueIndex);
  if (Active()) Repaint();
}

void TChartSeries::Delete(int32_t Start, int32_t Quantity, bool RemoveGap) {
  if (Start >= Count()) return;
  // A run reaching past the end is cut: with 10 points, Start 7 and Quantity 5 remove the three
  // points 7 to 9. A Start beyond the last point returns above without an error, unlike the single
  // delete.
  Quantity = std::min(Quantity, Count() - Start);
  for (int32_t i = 0; i < FValuesList->Count(); ++i) FValuesList->Get(i)->Delete(Start, Quantity);
  if (FColors) {
    const int32_t colors = static_cast<int32_t>(FColors->size());
    if (Start < colors) FColors->erase(FColors->begin() + Start, FColors->begin() + std::min(colors, Start + Quantity));
    if (FColors->empty()) FColors.reset();
  }
  FLabels.RemoveRange(Start, Quantity);
  // Goes from back to front, so that a deletion does not shift the visuals still to be deleted.
  for (int32_t i = std::min(FVisuals->Count(), Start + Quantity) - 1; i >= Start; --i) FVisuals->Delete(i);
  FMarks->Positions().Delete(Start, Quantity);
  FMarks->Items().Delete(Start, Quantity);
  // The index -1 stands for a run of points and makes linked series without a function copy
  // everything again.
  NotifyLinkedSeries(sveDeleted, -1);
  if (Active()) Repaint();
  if (RemoveGap) FNotMandatory->FillSequence();
}

// Neither index is checked, so both must name existing points. The values are exchanged as they
// are, without regard to the order of any list.
void TChartSeries::SwapValueIndex(int32_t a, int32_t b) {
  for (int32_t i = 0; i < FValuesList->Count(); ++i) {
    TChartValues& values = FValuesList->Get(i)->Value;
    std::swap(values[static_cast<size_t>(a)], values[static_cast<size_t>(b)]);
  }
  if (FColors) std::swap((*FColors)[static_cast<size_t>(a)], (*FColors)[static_cast<size_t>(b)]);
  if (!FLabels.Empty()) FLabels.Exchange(a, b);
  if (FVisuals->Count() > 0) FVisuals->Exchange(a, b);
  FMarks->Positions().Exchange(a, b);
}

// ---- update bracket and linked series

void TChartSeries::EndUpdate() {
  if (IUpdating == 0) return;
  // The count has to reach 0 before the refresh, because NotifyLinkedSeries does nothing while the
  // series is updating. With two nested brackets the first EndUpdate goes from 2 to 1 and stays
  // silent; the second refreshes.
  if (--IUpdating == 0) RefreshSeries();
}

void TChartSeries::RefreshSeries() {
  NotifyLinkedSeries(sveRefreshed, 0);
  if (TCustomAxisPanel* chart = ParentChart()) chart->NotifySeriesEvent(this, seDataChanged);
}

void TChartSeries::NotifyLinkedSeries(TSeriesValueEvent Event, int32_t ValueIndex) {
  // Events inside a bracket are not queued. Nothing is lost to the linked series, as the
  // sveRefreshed sent at the end makes them copy all points, whatever their recalc options.
  if (Updating()) return;
  // A linked series may leave the list while it reacts.
  const std::vector<TChartSeries*> linked = FLinkedSeries;
  for (TChartSeries* series : linked) {
    const TSeriesRecalcOptions options = series->FRecalcOptions;
    // The points of a series with a function are results and do not match the source's points by
    // index. Single additions and deletions therefore pass it by; a refresh or modification
    // reaches the function through CopySourceValues.
    const bool computed = series->FZadFunction != nullptr;
    switch (Event) {
      case sveCleared:
        if (options.Contains(rOnClear)) series->Clear();
        break;
      case sveAdded:
        if (options.Contains(rOnInsert) && !computed) series->AddSourcePoint(this, ValueIndex);
        break;
      case sveDeleted:
        if (options.Contains(rOnDelete) && !computed) {
          // A run deleted from the source names no point: copy all again.
          if (ValueIndex < 0)
            series->CopySourceValues(this);
          else
            series->DeleteSourcePoint(this, ValueIndex);
        }
        break;
      case sveRefreshed: series->CopySourceValues(this); break;
      case sveModified:
        if (options.Contains(rOnModify)) series->CopySourceValues(this);
        break;
    }
  }
}

int32_t TChartSeries::CopySourceValue(TChartSeries* Source, int32_t ValueIndex) {
  double x = Source->FX->GetValue(ValueIndex);
  double y = Source->FY->GetValue(ValueIndex);
  // Between a vertical and a horizontal series the coordinates change places, so that mandatory
  // values stay mandatory: a vertical source's point (1, 20) becomes (20, 1) here.
  if (Source->FYMandatory != FYMandatory) std::swap(x, y);
  const int32_t index = FX->AddValue(x);
  FY->InsertValue(index, y);
  for (int32_t p = 2; p < FValuesList->Count(); ++p) {
    // A further list that the source lacks gets 0, so that all lists of this series keep the same
    // length.
    const double value = p < Source->FValuesList->Count() ? Source->FValuesList->Get(p)->GetValue(ValueIndex) : 0;
    FValuesList->Get(p)->InsertValue(index, value);
  }
  return index;
}

// Copies a point with its colour and label without asking OnBeforeAdd. The index here may differ
// from the source's, as this series' own X order decides it.
void TChartSeries::AddSourcePoint(TChartSeries* Source, int32_t ValueIndex) {
  const int32_t index = CopySourceValue(Source, ValueIndex);
  if (Source->FColors && ValueIndex < static_cast<int32_t>(Source->FColors->size())) {
    // The point is already in the value lists but its colour is inserted on the next line, hence
    // one entry fewer than Count(): with four points now, three entries are made and the insertion
    // gives the fourth.
    if (!FColors) FColors = std::make_unique<std::vector<TColor>>(static_cast<size_t>(Count() - 1), clSeriesAuto);
    FColors->insert(FColors->begin() + index, (*Source->FColors)[static_cast<size_t>(ValueIndex)]);
  } else if (FColors) {
    FColors->insert(FColors->begin() + index, clSeriesAuto);
  }
  const String label = Source->FLabels.GetLabel(ValueIndex);
  if (!label.empty() || !FLabels.Empty()) FLabels.InsertAt(index, label);
  if (!Updating()) NotifyValueAdded(this, index);
}

void TChartSeries::DeleteSourcePoint(TChartSeries* Source, int32_t ValueIndex) {
  // The index is the source's. It names the same point here only while both
  // series place points alike: the same X order, and for an ordered X list
  // the same mandatory list (a copy across them sorts by the source's other
  // values). Otherwise another point sits at that index: all are copied again.
  const TChartListOrder order = FX->Order();
  const bool placedAlike = order == Source->FX->Order() && (order == loNone || FYMandatory == Source->FYMandatory);
  if (!placedAlike) return CopySourceValues(Source);
  // A series that did not take the source's additions may not hold the point;
  // the source's deletion must not fail because of it.
  if (ValueIndex >= 0 && ValueIndex < Count()) Delete(ValueIndex);
}

void TChartSeries::CopySourceValues(TChartSeries* Source) {
  // The bracket keeps the clearing and the single additions from reaching linked series. Its end
  // refreshes them once, and they copy in turn, which carries the change along a chain.
  InUpdateBracket([&] {
    Clear();
    // A function computes the points from the source instead of copying them. A source refused by
    // IsValidSourceOf leaves the series empty, as it has been cleared by then.
    if (FZadFunction) {
      FX->SetDateTime(Source->FX->DateTime());
      FY->SetDateTime(Source->FY->DateTime());
      FZadFunction->AddPoints(Source);
    } else if (IsValidSourceOf(Source)) {
      for (int32_t i = 0; i < Source->Count(); ++i) AddSourcePoint(Source, i);
    }
  });
}

// ---- values, colours and labels

void TChartSeries::SetXValues(TChartValueList* Value) {
  FX->Assign(Value);
  Repaint();
}

void TChartSeries::SetYValues(TChartValueList* Value) {
  FY->Assign(Value);
  Repaint();
}

// Only the roles change, not the stored values. FYMandatory must always agree with the two
// pointers, because adding and copying test the flag and not the pointers.
void TChartSeries::MakeHorizontal() {
  FMandatory = FX;
  FNotMandatory = FY;
  FYMandatory = false;
}

void TChartSeries::ReplaceList(TChartValueList* OldList, TChartValueList* NewList) {
  const int32_t old = FValuesList->IndexOf(OldList);
  if (old < 0 || OldList == NewList) return;
  std::unique_ptr<TChartValueList> incoming;
  // A NewList that is already among the series' lists is taken out first, so that it has one owner
  // and one place. Otherwise the series takes ownership of the pointer here, and the caller must
  // not free it.
  if (const int32_t index = FValuesList->IndexOf(NewList); index >= 0) {
    incoming = FValuesList->Extract(index);
  } else {
    incoming.reset(NewList);
  }
  NewList->SetName(OldList->Name());
  // The index is looked up again because taking NewList out may have moved OldList: with NewList
  // at 2 and OldList at 3, OldList is now at 2. The old list lives until the method ends, after
  // the role pointers have left it.
  const std::unique_ptr<TChartValueList> replaced =
      FValuesList->Replace(FValuesList->IndexOf(OldList), std::move(incoming));
  auto retarget = [&](TChartValueList*& role) {
    if (role == OldList) role = NewList;
  };
  retarget(FX);
  retarget(FY);
  retarget(FMandatory);
  retarget(FNotMandatory);
}

TChartValueList* TChartSeries::GetYValueList(const String& AListName) const {
  const String wanted = AnsiUpperCase(AListName);
  // X and Y are not searched, so asking for either by name gives the mandatory list, just as an
  // unknown name does.
  for (int32_t i = 2; i < FValuesList->Count(); ++i)
    if (AnsiUpperCase(FValuesList->Get(i)->Name()) == wanted) return FValuesList->Get(i);
  return FMandatory;
}

void TChartSeries::SetXValue(int32_t Index, double Value) {
  // The index is not checked and the point keeps its place even when the new value breaks the
  // list's order; CheckOrder sorts an ordered list again.
  FX->Value[static_cast<size_t>(Index)] = Value;
  FX->SetModified(true);
  Repaint();
}

void TChartSeries::SetYValue(int32_t Index, double Value) {
  FY->Value[static_cast<size_t>(Index)] = Value;
  FY->SetModified(true);
  Repaint();
}

TColor TChartSeries::StoredColor(int32_t Index) const {
  if (!FColors || Index < 0 || Index >= static_cast<int32_t>(FColors->size())) return clSeriesAuto;
  return (*FColors)[static_cast<size_t>(Index)];
}

// A colour of the point's own wins, clNullPoint included, which IsNull relies on. Next comes the
// series colour, or with ColorEachPoint the palette entry for the index, from the chart if there
// is one.
TColor TChartSeries::GetValueColor(int32_t ValueIndex) const {
  const TColor stored = StoredColor(ValueIndex);
  if (stored != clSeriesAuto) return stored;
  if (!FColorEachPoint) return SeriesColor();
  if (TCustomAxisPanel* chart = ParentChart()) return chart->GetDefaultColor(ValueIndex);
  return DefaultPaletteColor(ValueIndex);
}

void TChartSeries::SetColorTo(int32_t Index, TColor AColor) {
  if (!FColors && AColor == clSeriesAuto) return;
  if (!FColors) FColors = std::make_unique<std::vector<TColor>>(static_cast<size_t>(Count()), clSeriesAuto);
  // Grows a vector that is too short; the entries in between become automatic.
  if (Index >= static_cast<int32_t>(FColors->size())) FColors->resize(static_cast<size_t>(Index) + 1, clSeriesAuto);
  (*FColors)[static_cast<size_t>(Index)] = AColor;
}

void TChartSeries::SetValueColor(int32_t Index, TColor Value) {
  if (!FColors && Value == clSeriesAuto) return;
  SetColorTo(Index, Value);
  Repaint();
}

// Making a point null overwrites its colour, so undoing it leaves the automatic colour and not the
// one it had before. Its values are untouched.
void TChartSeries::SetNull(int32_t ValueIndex, bool Null) {
  SetValueColor(ValueIndex, Null ? clNullPoint : clSeriesAuto);
}

void TChartSeries::ColorRange(TChartValueList* AValueList, double FromValue, double ToValue, TColor AColor) {
  for (int32_t i = 0; i < Count(); ++i) {
    const double value = AValueList->GetValue(i);
    // Both bounds belong to the range: from 10 to 20 colours points at exactly 10 and 20 as well.
    // Null points are skipped, since a new colour would turn them into ordinary points.
    if (value >= FromValue && value <= ToValue && !IsNull(i)) SetColorTo(i, AColor);
  }
  Repaint();
}

// ---- series colour

void TChartSeries::SetSeriesColor(TColor Value) {
  // An automatic series that is given the colour it already shows stays automatic, so a later
  // palette can still change it.
  if (FColor == clSeriesAuto && (Value == ISeriesColor || Value == clSeriesAuto)) return;
  ChangeColorValue(FColor, Value);
  // Made automatic again, the series keeps the colour in effect until a
  // palette gives it another: the automatic colour is no colour to draw in.
  if (Value != clSeriesAuto) ISeriesColor = FColor;
  if (TCustomAxisPanel* chart = ParentChart()) {
    chart->NotifySeriesEvent(this, seChangeColor);
    if (chart->Designer) chart->Designer->Refresh();
  }
}

void TChartSeries::ApplyPaletteColor(TColor Value) {
  // Setting the colour in effect first is what keeps an automatic series automatic: SetSeriesColor
  // then finds Value equal to ISeriesColor and returns. A series with a fixed colour passes that
  // test and has it replaced.
  ISeriesColor = Value;
  SetSeriesColor(Value);
}

// ---- copying a series

void TChartSeries::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TChartSeries*>(Source);
  TCustomChartSeries::Assign(Source);
  if (!source) return;
  SetDataSource(nullptr);
  // When one series is horizontal and the other is not, X and Y are taken crosswise, as in
  // CopySourceValue.
  const bool crossed = source->FYMandatory != FYMandatory;
  FX->Assign(crossed ? source->FY : source->FX);
  FY->Assign(crossed ? source->FX : source->FY);
  FLabelsSource = source->FLabelsSource;
  FColorSource = source->FColorSource;
  for (int32_t i = 2; i < std::min(FValuesList->Count(), source->FValuesList->Count()); ++i)
    FValuesList->Get(i)->Assign(source->FValuesList->Get(i));
  // Has to precede ApplyPaletteColor, which goes by FColor to tell whether the copy is automatic.
  FColor = source->FColor;
  // A source that was never in a chart has no colour in effect: the automatic
  // value is no colour to draw in, so the copy keeps the one it has.
  if (source->ISeriesColor != clSeriesAuto) ApplyPaletteColor(source->ISeriesColor);
  FColorEachPoint = source->FColorEachPoint;
  FValueFormat = source->FValueFormat;
  FPercentFormat = source->FPercentFormat;
  FRecalcOptions = source->FRecalcOptions;
  FHorizAxis = source->FHorizAxis;
  FVertAxis = source->FVertAxis;
  FCustomHorizAxis = source->FCustomHorizAxis;
  FCustomVertAxis = source->FCustomVertAxis;
  // Custom axes belong to their chart: a copy outside it goes back to the
  // standard axes, as the custom-axis writers do for none.
  if (FCustomHorizAxis && FCustomHorizAxis->ParentChart() != ParentChart()) {
    FCustomHorizAxis = nullptr;
    FHorizAxis = aBottomAxis;
  }
  if (FCustomVertAxis && FCustomVertAxis->ParentChart() != ParentChart()) {
    FCustomVertAxis = nullptr;
    FVertAxis = aLeftAxis;
  }
  // The axis fields were written directly, without their setters, so the axes are bound once here.
  ResolveAxes();
  FCursor = source->FCursor;
  FDepth = source->FDepth;
  // The function moves and is not copied: the source is left without one. If this series has a
  // function already, both keep their own. The free notification moves too, so that this series
  // hears when the function goes.
  if (source->FZadFunction && !FZadFunction) {
    FZadFunction = std::exchange(source->FZadFunction, nullptr);
    FZadFunction->SetParentSeries(this);
    source->RemoveFreeNotification(FZadFunction);
    FZadFunction->FreeNotification(this);
  }
  ManualData = source->ManualData;
  if (!source->HasDataSources() || source->ManualData) {
    // Points of a source that is being designed are copied only if they are manual data.
    const bool designOnly = source->ComponentState().Contains(csDesigning) && !source->ManualData;
    if (!designOnly) AssignValues(source);
  } else {
    DataSources()->Clear();
    // A copy of the list: a loader taken over leaves the source's list. A
    // source that is this series or takes its points from it is left out, as
    // adding it would be refused: the points would run round in a circle.
    const std::vector<TComponent*> entries = source->FDataSources->Items();
    for (TComponent* entry : entries)
      if (entry != this && !Feeds(entry)) AddDataSourceEntry(entry);
  }
  // After the points: copying them clears the series, mark items included,
  // and the source's items belong to the points just copied.
  FMarks->Assign(source->FMarks.get());
  CheckDataSource();
}

// ---- order

void TChartSeries::CheckOrder() {
  bool sorted = false;
  if (FMandatory->Order() != loNone) {
    FMandatory->Sort();
    // After sorting by the mandatory values the other list is numbered afresh, so positions follow
    // the new order. Values that come from a value source are kept.
    if (FNotMandatory->ValueSource().empty()) FNotMandatory->FillSequence();
    sorted = true;
  }
  if (FNotMandatory->Order() != loNone) {
    FNotMandatory->Sort();
    sorted = true;
  }
  if (sorted) Repaint();
}

// ---- chart

void TChartSeries::SetParentChart(TCustomAxisPanel* Value) {
  TCustomAxisPanel* old = ParentChart();
  if (old == Value) return;
  // The membership tests here and below let chart and series call each other without going round
  // in circles: if the chart has already taken the series out or in, it is not asked again.
  if (old && old->IndexOfSeries(this) >= 0) old->RemoveSeries(this);
  TCustomChartElement::SetParentChart(Value);
  FMarks->SetParentChart(Value);
  ResolveAxes();
  if (Value && Value->IndexOfSeries(this) < 0) Value->AttachSeries(this);
}

// Needs the parent chart to be set already, as it is used without a test.
void TChartSeries::AttachedToChart() {
  TCustomAxisPanel* chart = ParentChart();
  ResolveAxes();
  if (FColor == clSeriesAuto) ApplyPaletteColor(chart->GetFreeSeriesColor(true, nullptr));
  // Sent explicitly, because ApplyPaletteColor on an automatic series returns before it notifies
  // the chart.
  chart->NotifySeriesEvent(this, seChangeColor);
  if (chart->Designer) chart->Designer->Refresh();
  CheckDataSource();
}

void TChartSeries::DetachedFromChart() {
  // The chart gets its own cursor back only if it is still showing this series' cursor; one set by
  // something else stays.
  if (TCustomAxisPanel* chart = ParentChart(); chart && FCursor != crDefault && chart->Cursor() == FCursor)
    chart->SetCursor(chart->OriginalCursor());
  // Custom axes belong to the chart being left and go with it: the series
  // returns to the standard axes.
  if (FCustomHorizAxis) SetCustomHorizAxis(nullptr);
  if (FCustomVertAxis) SetCustomVertAxis(nullptr);
  UnlinkFromSources();
  WatchSeriesSources();
  // Cleared after the custom axes are given up, since changing the axis choice binds the axes
  // again.
  FGetHorizAxis = nullptr;
  FGetVertAxis = nullptr;
  TCustomChartSeries::DetachedFromChart();
  FMarks->SetParentChart(nullptr);
}

const TPropertyTable& TChartSeries::PublishedProperties() const {
  using P = TPropertyOf<TChartSeries>;
  using S = TChartSeries;
  // Built once, on the first call, on top of the base class's table. The Stored tests keep
  // defaults out of form data: formats equal to the default texts, the colour of an automatic
  // series, and DataSource unless there is exactly one source.
  static const TPropertyTable table(
      TCustomChartSeries::PublishedProperties(),
      {P::Boolean(u"ColorEachPoint", &S::ColorEachPoint, &S::SetColorEachPoint, {.Default = 0}),
       P::Text(u"ColorSource", &S::ColorSource, &S::SetColorSource),
       P::Component(u"DataSource", &S::DataSource, &S::SetDataSource,
                    {.Stored = [](S& series) { return series.DataSources()->Count() == 1; }}),
       P::Object(u"Marks", &S::Marks, &S::SetMarks),
       P::Text(u"PercentFormat", &S::PercentFormat, &S::SetPercentFormat,
               {.Stored = [](S& series) { return series.PercentFormat() != ChartMessage(cmDefPercentFormat); }}),
       ColorProperty<S>(u"SeriesColor", &S::SeriesColor, &S::SetSeriesColor,
                        {.Stored = [](S& series) { return series.FColor != clSeriesAuto; }}),
       P::Text(u"ValueFormat", &S::ValueFormat, &S::SetValueFormat,
               {.Stored = [](S& series) { return series.ValueFormat() != ChartMessage(cmDefValueFormat); }}),
       P::Text(u"XLabelsSource", &S::XLabelsSource, &S::SetXLabelsSource),
       P::Object(u"XValues", &S::XValues, &S::SetXValues), P::Object(u"YValues", &S::YValues, &S::SetYValues)});
  return table;
}
