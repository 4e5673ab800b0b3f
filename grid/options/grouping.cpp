/*
 * Copies grouping settings between objects and publishes them by name for the property system.
 * Both parts are plain lists over the same fields and have no side effects: no event is fired and
 * nothing is repainted here. A new setting needs its field and accessors in the header, an entry
 * in the property table and, if it is to travel with a copy, a line in Assign.
 */
#include "grid/options/grouping.h"

#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

void TGrouping::Assign(TPersistent* Source) {
  // The cast yields null for a nil source as well as for another class, so one test covers both.
  auto* source = dynamic_cast<TGrouping*>(Source);
  if (!source) return;
  // Plain field copies: none depends on another, so their order is free, and assigning an object
  // to itself changes nothing.
  FGroupCountFormat = source->FGroupCountFormat;
  FHeaderColor = source->FHeaderColor;
  FHeaderColorTo = source->FHeaderColorTo;
  FHeaderTextColor = source->FHeaderTextColor;
  FHeaderUnderline = source->FHeaderUnderline;
  FMergeHeader = source->FMergeHeader;
  FMergeSummary = source->FMergeSummary;
  FShowGroupCount = source->FShowGroupCount;
  FSummaryColor = source->FSummaryColor;
  FSummaryColorTo = source->FSummaryColorTo;
  FSummaryTextColor = source->FSummaryTextColor;
  FSummaryLine = source->FSummaryLine;
  FAutoCheckGroup = source->FAutoCheckGroup;
  FAutoSelectGroup = source->FAutoSelectGroup;
}

const TPropertyTable& TGrouping::PublishedProperties() const {
  using P = TPropertyOf<TGrouping>;
  using G = TGrouping;
  // Built on the first call and shared by all objects. The defaults repeat the initialisers in the
  // header, such as 2 for the line widths and clBlue for the line colours; a change to one side
  // needs the same change to the other.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"MergeHeader", &G::MergeHeader, &G::SetMergeHeader, {.Default = false}),
       P::Boolean(u"MergeSummary", &G::MergeSummary, &G::SetMergeSummary, {.Default = false}),
       ColorProperty<G>(u"HeaderColor", &G::HeaderColor, &G::SetHeaderColor, {.Default = clNone}),
       ColorProperty<G>(u"SummaryColor", &G::SummaryColor, &G::SetSummaryColor, {.Default = clNone}),
       ColorProperty<G>(u"HeaderColorTo", &G::HeaderColorTo, &G::SetHeaderColorTo, {.Default = clNone}),
       ColorProperty<G>(u"HeaderTextColor", &G::HeaderTextColor, &G::SetHeaderTextColor, {.Default = clNone}),
       P::Boolean(u"Summary", &G::Summary, &G::SetSummary, {.Default = false}),
       ColorProperty<G>(u"SummaryTextColor", &G::SummaryTextColor, &G::SetSummaryTextColor, {.Default = clNone}),
       ColorProperty<G>(u"SummaryColorTo", &G::SummaryColorTo, &G::SetSummaryColorTo, {.Default = clNone}),
       P::Boolean(u"HeaderUnderline", &G::HeaderUnderline, &G::SetHeaderUnderline, {.Default = false}),
       P::Boolean(u"SummaryLine", &G::SummaryLine, &G::SetSummaryLine, {.Default = false}),
       P::Integer(u"SummaryLineWidth", &G::SummaryLineWidth, &G::SetSummaryLineWidth, {.Default = 2}),
       P::Integer(u"HeaderLineWidth", &G::HeaderLineWidth, &G::SetHeaderLineWidth, {.Default = 2}),
       ColorProperty<G>(u"SummaryLineColor", &G::SummaryLineColor, &G::SetSummaryLineColor, {.Default = clBlue}),
       ColorProperty<G>(u"HeaderLineColor", &G::HeaderLineColor, &G::SetHeaderLineColor, {.Default = clBlue}),
       P::Boolean(u"ShowGroupCount", &G::ShowGroupCount, &G::SetShowGroupCount, {.Default = false}),
       P::Text(u"GroupCountFormat", &G::GroupCountFormat, &G::SetGroupCountFormat),
       P::Boolean(u"AutoSelectGroup", &G::AutoSelectGroup, &G::SetAutoSelectGroup, {.Default = false}),
       P::Boolean(u"AutoCheckGroup", &G::AutoCheckGroup, &G::SetAutoCheckGroup, {.Default = false})});
  return table;
}
