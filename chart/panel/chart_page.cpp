/*
 * Splits a chart's points into pages and keeps track of the current one. The page count is not
 * stored: Count works it out from the active series at each call, and the setters limit FCurrent
 * by it. Setters repaint the parent chart, and those for the page and the page size also tell its
 * listeners. Without a parent there is one page and nobody to tell.
 */
#include "chart/panel/chart_page.h"

#include <algorithm>

#include "chart/messages/chart_exceptions.h"
#include "chart/messages/chart_messages.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "platform/rtl/streaming/property_table.h"

void TChartPage::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TChartPage*>(Source);
  if (!source) return TPersistent::Assign(Source);
  // The fields are copied directly, so the limit to Count, the repaint and the events of the
  // setters do not apply here.
  FAutoScale = source->FAutoScale;
  FCurrent = source->FCurrent;
  FPointsPerPage = source->FPointsPerPage;
  FScaleLastPage = source->FScaleLastPage;
}

void TChartPage::Repaint() {
  if (IParent) IParent->Invalidate();
}

void TChartPage::NotifyChange() {
  if (IParent) IParent->NotifyListenersOfKind<TChartChangePage>();
}

void TChartPage::SetAutoScale(bool Value) {
  if (FAutoScale == Value) return;
  FAutoScale = Value;
  Repaint();
}

void TChartPage::SetScaleLastPage(bool Value) {
  if (FScaleLastPage == Value) return;
  FScaleLastPage = Value;
  Repaint();
}

int32_t TChartPage::Count() const {
  if (FPointsPerPage <= 0 || !IParent || IParent->SeriesCount() == 0) return 1;
  auto* first = dynamic_cast<TChartSeries*>(IParent->Series(0));
  // The first series alone decides which pair of axes the pages run along; a first element that is
  // no TChartSeries counts as having horizontal pages.
  const bool yMandatory = !first || first->YMandatory();
  auto pagesOf = [&](const TChartAxis* Axis) {
    int32_t most = 0;
    for (TCustomChartSeries* element : IParent->SeriesList())
      if (auto* series = dynamic_cast<TChartSeries*>(element);
          series && series->Active() && series->AssociatedToAxis(Axis))
        most = std::max(most, series->Count());
    // Rounds up: 25 points at 10 per page give (25 + 9) / 10 = 3 pages. An axis without points
    // still has one page.
    return most == 0 ? 1 : (most + FPointsPerPage - 1) / FPointsPerPage;
  };
  return yMandatory ? std::max(pagesOf(IParent->TopAxis()), pagesOf(IParent->BottomAxis()))
                    : std::max(pagesOf(IParent->LeftAxis()), pagesOf(IParent->RightAxis()));
}

void TChartPage::SetCurrent(int32_t Value) {
  // While the chart loads its series are not there yet to count the pages.
  const bool loading = IParent && IParent->ComponentState().Contains(csLoading);
  // The lower limit is applied outermost, so 0 or a negative number becomes page 1 even while
  // loading.
  Value = std::max(1, loading ? Value : std::min(Value, Count()));
  if (FCurrent == Value) return;
  FCurrent = Value;
  Repaint();
  NotifyChange();
  if (IParent && IParent->OnPageChange) IParent->OnPageChange(this);
}

void TChartPage::SetMaxPointsPerPage(int32_t Value) {
  if (Value < 0) throw ChartException(ChartMessage(cmMaxPointsPerPageMustBe0));
  FPointsPerPage = Value;
  Repaint();
  // Larger pages can leave fewer of them: on page 5 with 40 points, a new size of 20 gives Count 2
  // and FCurrent drops to 2. The field is set directly, so OnPageChange is not called.
  FCurrent = std::min(FCurrent, Count());
  NotifyChange();
}

void TChartPage::NextPage() {
  if (FPointsPerPage > 0 && FCurrent < Count()) SetCurrent(FCurrent + 1);
}

void TChartPage::PreviousPage() {
  if (FPointsPerPage > 0 && FCurrent > 1) SetCurrent(FCurrent - 1);
}

const TPropertyTable& TChartPage::PublishedProperties() const {
  using P = TPropertyOf<TChartPage>;
  using C = TChartPage;
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"AutoScale", &C::AutoScale, &C::SetAutoScale, {.Default = false}),
       P::Integer(u"MaxPointsPerPage", &C::MaxPointsPerPage, &C::SetMaxPointsPerPage, {.Default = 0}),
       P::Boolean(u"ScaleLastPage", &C::ScaleLastPage, &C::SetScaleLastPage, {.Default = true})});
  return table;
}
