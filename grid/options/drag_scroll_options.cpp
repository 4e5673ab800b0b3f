/*
 * Copies and publishes the settings for scrolling during a drag: a switch and two owned parts, the
 * delays and the margins. TDragScrollOptions makes both parts when it is constructed, and its
 * Assign passes the work on to theirs, so an assignment changes the contents of the parts and not
 * the objects. Each class ignores a source of another type.
 */
#include "grid/options/drag_scroll_options.h"

#include "platform/rtl/streaming/property_table.h"

void TDragScrollDelays::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TDragScrollDelays*>(Source);
  // Nil arrives here as well, as the cast then gives null, and the delays stay as they were.
  if (!source) return;
  FInitialDelay = source->FInitialDelay;
  FRepeatDelay = source->FRepeatDelay;
}

const TPropertyTable& TDragScrollDelays::PublishedProperties() const {
  using P = TPropertyOf<TDragScrollDelays>;
  using D = TDragScrollDelays;
  // The defaults 1000 and 250 are only declared here and set no field, so they have to agree with
  // the initial values of the class.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Integer(u"InitialDelay", &D::InitialDelay, &D::SetInitialDelay, {.Default = 1000}),
       P::Integer(u"RepeatDelay", &D::RepeatDelay, &D::SetRepeatDelay, {.Default = 250})});
  return table;
}

void TDragScrollMargins::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TDragScrollMargins*>(Source);
  if (!source) return;
  FTopMargin = source->FTopMargin;
  FBottomMargin = source->FBottomMargin;
  FLeftMargin = source->FLeftMargin;
  FRightMargin = source->FRightMargin;
}

const TPropertyTable& TDragScrollMargins::PublishedProperties() const {
  using P = TPropertyOf<TDragScrollMargins>;
  using M = TDragScrollMargins;
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Integer(u"TopMargin", &M::TopMargin, &M::SetTopMargin, {.Default = 50}),
       P::Integer(u"BottomMargin", &M::BottomMargin, &M::SetBottomMargin, {.Default = 50}),
       P::Integer(u"LeftMargin", &M::LeftMargin, &M::SetLeftMargin, {.Default = 50}),
       P::Integer(u"RightMargin", &M::RightMargin, &M::SetRightMargin, {.Default = 50})});
  return table;
}

// Both parts exist from the start, which lets Assign use them without a test for null.
TDragScrollOptions::TDragScrollOptions()
    : FDelays(std::make_unique<TDragScrollDelays>()), FMargins(std::make_unique<TDragScrollMargins>()) {}

TDragScrollOptions::~TDragScrollOptions() = default;

void TDragScrollOptions::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TDragScrollOptions*>(Source);
  if (!source) return;
  // Copied by value into the existing parts, so two options objects never share margins or delays.
  FMargins->Assign(source->FMargins.get());
  FDelays->Assign(source->FDelays.get());
  FActive = source->FActive;
}

const TPropertyTable& TDragScrollOptions::PublishedProperties() const {
  using P = TPropertyOf<TDragScrollOptions>;
  using O = TDragScrollOptions;
  // Delays and Margins state no default of their own; the defaults stand in the tables of the two
  // part classes.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"Active", &O::Active, &O::SetActive, {.Default = false}),
       P::Object(u"Delays", &O::Delays, &O::SetDelays), P::Object(u"Margins", &O::Margins, &O::SetMargins)});
  return table;
}
