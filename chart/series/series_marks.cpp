/*
 * Keeps the look, texts and places of a series' marks, and copies, stores and reloads them. The
 * marks object holds the common settings and creates its callout and symbol on first use, so code
 * that only asks whether they exist must not go through their getters. Points can have items of
 * their own in a list with gaps, and such an item takes the place of the common shape. Positions
 * moved by hand are kept apart and override the computed ones at drawing time. Items are not in
 * the property table but go into a binary block, whose reader and writer must stay in step.
 */
#include "chart/series/series_marks.h"

#include <algorithm>

#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "chart/settings/zad_gradient.h"
#include "chart/settings/zad_shadow.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"

namespace {
// The tooltip background colour, in which marks and their items start.
constexpr TColor kMarksColor = clInfoBk;
constexpr TColor kMarksShadowColor = 0x808080;

// Passing the current visibility back in leaves it as it is and changes only the colour and size.
void SetMarksShadowDefaults(TZadShadow* Shadow) { Shadow->PresetValues(Shadow->Visible(), kMarksShadowColor, 3); }
}  // namespace

// ---- symbol

TSeriesMarksSymbol::TSeriesMarksSymbol(TCustomZadPanel* AOwner) : TZadShape(AOwner) {
  // Auto repaint is off while the defaults are set, then returns to its earlier state, which may
  // already have been off.
  const bool autoRepaint = AOwner && AOwner->AutoRepaint();
  if (AOwner) AOwner->SetAutoRepaint(false);
  FVisible = false;
  InitTransparent(false);
  Shadow()->PresetValues(Shadow()->Visible(), Shadow()->Color(), 1);
  Emboss()->PresetValues(Emboss()->Visible(), Emboss()->Color(), 1);
  if (AOwner) AOwner->SetAutoRepaint(autoRepaint);
}

const TPropertyTable& TSeriesMarksSymbol::PublishedProperties() const {
  using P = TPropertyOf<TSeriesMarksSymbol>;
  using S = TSeriesMarksSymbol;
  // The shape's own entries for the settings the symbol shares with it; the
  // pen is stored once, as Frame.
  const TPropertyTable& shape = TZadShape::PublishedProperties();
  // The result of Find is used without a test, so each name asked for here must be published by
  // TZadShape.
  auto shared = [&shape](const char16_t* Name) { return *shape.Find(Name); };
  static const TPropertyTable table(
      TZadCustomShape::PublishedProperties(),
      {shared(u"Bevel"), shared(u"BevelWidth"), shared(u"Brush"), shared(u"Emboss"), shared(u"Frame"),
       shared(u"Gradient"), P::Object(u"Pen", &S::Pen, &S::SetPen, {.Stored = [](S&) { return false; }}),
       shared(u"Picture"), shared(u"Shadow"), shared(u"ShapeStyle"), shared(u"Transparency"),
       P::Boolean(u"Visible", &S::Visible, &S::SetVisible, {.Default = false})});
  return table;
}

// ---- items

TMarksItem::TMarksItem(TCustomZadPanel* AOwner) : TZadShape(AOwner) {}

// The list is created on first use. Any later edit of it, even one that empties it, marks the text
// as the item's own. The handler holds the item's address, so an item must stay where it was
// created.
TStringList* TMarksItem::Text() {
  if (!FText) {
    FText = std::make_unique<TStringList>();
    FText->OnChange = [this](TObject*) {
      FTextAssigned = true;
      Repaint();
    };
  }
  return FText.get();
}

void TMarksItem::SetText(TStrings* Value) {
  if (!Value) {
    // Null removes the list and the mark of ownership, so GetMarkText goes back to building the
    // text from the style.
    FText.reset();
    FTextAssigned = false;
    Repaint();
    return;
  }
  Text()->Assign(Value);
  // Set here as well, so that the text counts as the item's own even if the assignment fires no
  // change event.
  FTextAssigned = true;
}

const TPropertyTable& TMarksItem::PublishedProperties() const {
  using P = TPropertyOf<TMarksItem>;
  static const TPropertyTable table(TZadShape::PublishedProperties(),
                                    {P::Object(u"Text", &TMarksItem::Text, &TMarksItem::SetText,
                                               {.Stored = [](TMarksItem& item) { return item.TextAssigned(); }})});
  return table;
}

TMarksItem* TMarksItems::Existing(int32_t Index) const {
  // Null means either an index out of range or a slot never filled. Nothing is created, which
  // makes this the call for code that only looks.
  if (Index < 0 || Index >= Count()) return nullptr;
  return FItems[static_cast<size_t>(Index)].get();
}

// Creates what is missing: asking for index 4 in a list of 2 grows it to 5 and fills only slot 4,
// leaving 2 and 3 empty. Growing moves the owning pointers, not the items, so item pointers handed
// out earlier stay valid.
TMarksItem* TMarksItems::Items(int32_t Index) {
  if (Index >= Count()) FItems.resize(static_cast<size_t>(Index) + 1);
  // A negative index skips the resize, turns into a huge unsigned number and makes at() throw.
  auto& slot = FItems.at(static_cast<size_t>(Index));
  if (!slot) {
    slot = std::make_unique<TMarksItem>(Marks->ParentChart());
    slot->SetColor(kMarksColor);
    SetMarksShadowDefaults(slot->Shadow());
    SetMarksShadowDefaults(slot->Emboss());
  }
  return slot.get();
}

void TMarksItems::Clear() {
  FItems.clear();
  Marks->Repaint();
}

// Later items move down, so they stay with their points when points are removed. The end is cut to
// the list: from 5 items, deleting 4 from index 3 removes indexes 3 and 4.
void TMarksItems::Delete(int32_t Start, int32_t Quantity) {
  if (Start >= Count()) return;
  FItems.erase(FItems.begin() + Start, FItems.begin() + std::min(Count(), Start + Quantity));
}

// ---- marks

TSeriesMarks::TSeriesMarks(TChartSeries* ASeries)
    : TZadShape(ASeries ? ASeries->ParentChart() : nullptr),
      FMargins(std::make_unique<TMargins>(this, 20)),
      FSeries(ASeries) {
  FVisible = false;
  SetColor(kMarksColor);
  SetMarksShadowDefaults(Shadow());
  Gradient()->PresetValues(gdRightLeft, 0xC0C0C0, clWhite);
}

TSeriesMarks::~TSeriesMarks() = default;

void TSeriesMarks::SetEmbossDefaults(TZadEmboss* AEmboss) { SetMarksShadowDefaults(AEmboss); }

void TSeriesMarks::SetShadowDefaults(TZadShadow* AShadow) { SetMarksShadowDefaults(AShadow); }

// The callout, the symbol and the items each hold a chart of their own and must follow the marks
// to the new one. Parts that were never created are passed over, as they take the chart when they
// are made.
void TSeriesMarks::SetParentChart(TCustomZadPanel* Value) {
  TZadCustomShape::SetParentChart(Value);
  if (FCallout) FCallout->SetParentChart(Value);
  if (FSymbol) FSymbol->SetParentChart(Value);
  for (int32_t i = 0; i < FItems.Count(); ++i)
    if (TMarksItem* item = FItems.Existing(i)) item->SetParentChart(Value);
}

TMarksCallout* TSeriesMarks::Callout() {
  if (FCallout) return FCallout.get();
  TCustomZadPanel* chart = ParentChart();
  const bool autoRepaint = chart && chart->AutoRepaint();
  // Creating the callout must not repaint, as this getter can be called just to read a setting.
  if (chart) chart->SetAutoRepaint(false);
  FCallout = std::make_unique<TMarksCallout>(FSeries);
  FCallout->SetParentChart(chart);
  if (chart) chart->SetAutoRepaint(autoRepaint);
  return FCallout.get();
}

void TSeriesMarks::SetCallout(TMarksCallout* Value) {
  if (!Value)
    FCallout.reset();
  else
    Callout()->Assign(Value);
}

void TSeriesMarks::ApplyArrowLength(TSeriesMarkPosition& APosition) const {
  // Tests the member instead of calling Callout(), so a mark without a callout keeps its position
  // and none is created.
  if (FCallout) FCallout->OffsetMarkPosition(APosition);
}

void TSeriesMarks::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TSeriesMarks*>(Source)) {
    FAngle = source->FAngle;
    // A source without a callout passes null, which removes the callout here as well. The symbol
    // below is copied in the same way.
    SetCallout(source->FCallout.get());
    FClip = source->FClip;
    FDrawEvery = source->FDrawEvery;
    FMarkerStyle = source->FMarkerStyle;
    FMargins->Assign(source->FMargins.get());
    FMultiLine = source->FMultiLine;
    SetSymbol(source->FSymbol.get());
    FTextAlign = source->FTextAlign;
    FOnTop = source->FOnTop;
    FItems.Clear();
    for (int32_t i = 0; i < source->FItems.Count(); ++i)
      if (TMarksItem* item = source->FItems.Existing(i)) {
        TMarksItem* copy = FItems.Items(i);
        copy->Assign(item);
        // Only a text the source item owns is copied, since SetText would mark the copy as having
        // its own text and switch off the text built from the style.
        if (item->TextAssigned()) copy->SetText(item->Text());
      }
  }
  // Runs for any source, so an object that is not a TSeriesMarks still goes to the base class
  // copy.
  TZadCustomShape::Assign(Source);
}

void TSeriesMarks::RepaintSeries() {
  if (FSeries) FSeries->Repaint();
}

// Marks can exist without a series. The field is then simply stored; otherwise the series makes
// the change.
void TSeriesMarks::SetAngle(int32_t Value) {
  if (FSeries)
    FSeries->ChangeIntValue(FAngle, Value);
  else
    FAngle = Value;
}

void TSeriesMarks::SetClip(bool Value) {
  if (FSeries)
    FSeries->ChangeFlagValue(FClip, Value);
  else
    FClip = Value;
}

void TSeriesMarks::SetDrawEvery(int32_t Value) {
  if (FSeries)
    FSeries->ChangeIntValue(FDrawEvery, Value);
  else
    FDrawEvery = Value;
}

void TSeriesMarks::SetMultiLine(bool Value) {
  if (FSeries)
    FSeries->ChangeFlagValue(FMultiLine, Value);
  else
    FMultiLine = Value;
}

void TSeriesMarks::SetFontSeriesColor(bool Value) {
  if (FSeries)
    FSeries->ChangeFlagValue(FFontSeriesColor, Value);
  else
    FFontSeriesColor = Value;
}

void TSeriesMarks::SetOnTop(bool Value) {
  if (FSeries)
    FSeries->ChangeFlagValue(FOnTop, Value);
  else
    FOnTop = Value;
}

void TSeriesMarks::SetStyle(TSeriesMarksStyle Value) {
  if (FMarkerStyle == Value) return;
  FMarkerStyle = Value;
  RepaintSeries();
}

void TSeriesMarks::SetTextAlign(TAlignment Value) {
  if (FTextAlign == Value) return;
  FTextAlign = Value;
  Repaint();
}

TSeriesMarksSymbol* TSeriesMarks::Symbol() {
  if (!FSymbol) FSymbol = std::make_unique<TSeriesMarksSymbol>(ParentChart());
  return FSymbol.get();
}

void TSeriesMarks::SetSymbol(TSeriesMarksSymbol* Value) {
  if (!Value)
    FSymbol.reset();
  else
    Symbol()->Assign(Value);
}

void TSeriesMarks::ResetPositions() {
  FPositions.ResetCustom();
  RepaintSeries();
}

void TSeriesMarks::Clear() {
  FPositions.Clear();
  // ReadItems sets the flag when it has read items, so clearing the points afterwards does not
  // throw away what was just loaded. Testing the count avoids a repaint for an empty list.
  if (!FItems.ILoadingCustom && FItems.Count() > 0) FItems.Clear();
}

// A point without an item gets the marks object itself, so a change to the returned shape then
// shows on all such points.
TZadCustomShape* TSeriesMarks::MarkShape(int32_t Index) const {
  if (TMarksItem* item = FItems.Existing(Index)) return item;
  return const_cast<TSeriesMarks*>(this);
}

// Position comes in as computed and goes out as the one to draw. If the stored one is not custom,
// it is refreshed from the computed one. If it is custom, it replaces the computed one.
void TSeriesMarks::UsePosition(int32_t Index, TSeriesMarkPosition& Position) {
  TSeriesMarkPosition* stored = FPositions.Position(Index);
  if (!stored) {
    FPositions.Put(Index, std::make_unique<TSeriesMarkPosition>());
    stored = FPositions.Position(Index);
  }
  if (!stored->Custom) {
    *stored = Position;
    // The copied position may carry the flag itself. Clearing it lets the next call refresh the
    // stored place again.
    stored->Custom = false;
    return;
  }
  const TPoint computedFrom = Position.ArrowFrom;
  // When both have ArrowFix, the mark stays where it was put but its arrow starts at the point's
  // current place: stored from (5,5) and computed from (10,20), it starts at (10,20).
  const bool keepFrom = Position.ArrowFix && stored->ArrowFix;
  Position = *stored;
  if (keepFrom) Position.ArrowFrom = computedFrom;
}

// ---- form data

namespace {
// The names carry no values and are matched by position, so they must follow the order of the
// enumeration.
constexpr const char16_t* kMarksStyleNames[] = {
    u"smsValue",          u"smsPercent", u"smsLabel",        u"smsLabelPercent",
    u"smsLabelValue",     u"smsLegend",  u"smsPercentTotal", u"smsLabelPercentTotal",
    u"smsXValue",         u"smsXY",      u"smsSeriesTitle",  u"smsPointIndex",
    u"smsPercentRelative"};
constexpr const char16_t* kAlignmentNames[] = {u"taLeftJustify", u"taRightJustify", u"taCenter"};
}  // namespace

const TPropertyTable& TSeriesMarks::PublishedProperties() const {
  using P = TPropertyOf<TSeriesMarks>;
  using M = TSeriesMarks;
  // One table serves all marks, so the tests take the object as an argument. They ask HasCallout
  // or HasSymbol first, because the getters would create the part while merely checking whether to
  // store it.
  static const TPropertyTable table(
      TZadShape::PublishedProperties(),
      {P::Integer(u"Angle", &M::Angle, &M::SetAngle, {.Default = 0}),
       P::Object(u"Arrow", &M::Arrow, &M::SetArrow, {.Stored = [](M& marks) { return marks.HasCallout(); }}),
       P::Integer(
           u"ArrowLength", &M::ArrowLength, &M::SetArrowLength,
           {.Stored =
                [](M& marks) { return marks.HasCallout() && marks.ArrowLength() != marks.Callout()->DefaultLength; }}),
       P::Object(u"Callout", &M::Callout, &M::SetCallout, {.Stored = [](M& marks) { return marks.HasCallout(); }}),
       ColorProperty<M>(u"BackColor", &M::BackColor, &M::SetBackColor, {.Default = kMarksColor}),
       ColorProperty<M>(u"Color", &M::Color, &M::SetColor, {.Default = kMarksColor}),
       P::Boolean(u"Clip", &M::Clip, &M::SetClip, {.Default = false}),
       P::Integer(u"DrawEvery", &M::DrawEvery, &M::SetDrawEvery, {.Default = 1}),
       P::Object(u"Margins", &M::Margins, &M::SetMargins),
       P::Boolean(u"MultiLine", &M::MultiLine, &M::SetMultiLine, {.Default = false}),
       P::Enumeration(u"Style", &M::Style, &M::SetStyle, kMarksStyleNames, {.Default = smsLabel}),
       P::Object(u"Symbol", &M::Symbol, &M::SetSymbol, {.Stored = [](M& marks) { return marks.HasSymbol(); }}),
       P::Enumeration(u"TextAlign", &M::TextAlign, &M::SetTextAlign, kAlignmentNames, {.Default = taCenter}),
       P::Boolean(u"Visible", &M::Visible, &M::SetVisible,
                  {.Stored = [](M& marks) { return marks.Visible() != marks.DefaultVisible; }})});
  return table;
}

void TSeriesMarks::DefineProperties(TFiler& Filer) {
  TZadCustomShape::DefineProperties(Filer);
  Filer.DefineBinaryProperty(
      u"Items", [this](TStream& Stream) { ReadItems(Stream); }, [this](TStream& Stream) { WriteItems(Stream); },
      FItems.Count() > 0);
}

// Writes the raw count, then one property list per slot. Items() fills the gaps, so that each
// list's place is its point index: with only slots 0 and 3 in use, the count is 4 and four lists
// follow.
void TSeriesMarks::WriteItems(TStream& Stream) {
  TWriter writer(Stream);
  const int32_t count = FItems.Count();
  Stream.WriteBuffer(&count, sizeof count);
  for (int32_t i = 0; i < count; ++i) {
    writer.WriteListBegin();
    writer.WriteProperties(FItems.Items(i));
    writer.WriteListEnd();
  }
}

void TSeriesMarks::ReadItems(TStream& Stream) {
  int32_t count = 0;
  Stream.ReadBuffer(&count, sizeof count);
  // Rejected before the present items are cleared, so a bad count leaves them untouched.
  if (count < 0) throw EReadError(Messages::SInvalidPropertyValue);
  TReader reader(Stream);
  FItems.Clear();
  // Set before the items are read, so that Clear keeps them. An empty block resets the flag.
  FItems.ILoadingCustom = count > 0;
  for (int32_t i = 0; i < count; ++i) {
    reader.ReadListBegin();
    // Creates the item with its default colours first, so properties absent from the list keep
    // their defaults.
    TMarksItem* item = FItems.Items(i);
    while (!reader.EndOfList()) reader.ReadProperty(item);
    reader.ReadListEnd();
  }
}
