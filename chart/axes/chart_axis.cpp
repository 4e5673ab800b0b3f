// The axis object: creation and destruction within its panel, its settings
// with their checks, copying and the properties stored in form data.
#include "chart/axes/chart_axis.h"

#include <utility>

#include "chart/messages/chart_exceptions.h"
#include "chart/messages/chart_messages.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "chart/settings/zad_font.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/streaming/filer.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"

int32_t ZadMaxPixelPos = 32767;

namespace {

// Must agree with TChartAxes, whose Bottom to DepthTop read positions 0 to 5 of the list.
constexpr int32_t kStandardAxisCount = 6;
// The names stand in form data and are matched to the enumeration values by position, so renaming
// one breaks forms already stored and reordering them changes their meaning.
constexpr const char16_t* kLabelStyleNames[] = {u"talAuto", u"talNone", u"talValue",
                                                u"talMark", u"talText", u"talPointValue"};
constexpr const char16_t* kLabelAlignNames[] = {u"alDefault", u"alOpposite"};
constexpr const char16_t* kUnitsNames[] = {u"muPercent", u"muPixels"};

// Finds the panel through the collection, because the base class constructor needs it before any
// member of the axis is set. Another kind of collection, or null, ends in an exception.
TCustomAxisPanel* ChartOf(TCollection* Collection) {
  auto* axes = dynamic_cast<TChartCustomAxes*>(Collection);
  if (!axes) throw ChartException(u"An axis belongs to the custom axes of a chart");
  return axes->Chart;
}

// The first six axes of a panel are its standard axes, outside the collection.
TCollection* CollectionToJoin(TCollection* Collection) {
  // Counts the axes listed before the new one joins: with 5 present it becomes the sixth standard
  // axis and gets no collection, with 6 present it goes into the collection as a custom axis.
  return ChartOf(Collection)->Axes()->Count() < kStandardAxisCount ? nullptr : Collection;
}

}  // namespace

TChartAxis::TChartAxis(TCollection* Collection)
    : TCollectionItem(CollectionToJoin(Collection)), FParentChart(ChartOf(Collection)) {
  Init();
}

// Standard axes come this way too; for them the collection serves only to find the panel.
TChartAxis::TChartAxis(TCustomAxisPanel* Chart) : TChartAxis(Chart->CustomAxes()) {}

// Needs the panel's axis list to exist already, as both the choice of position functions and the
// final Add use it. The axis joins the list last, so a failure earlier in here leaves no pointer
// to a half-built axis behind. The title is not created here but on first use.
void TChartAxis::Init() {
  FAxisValuesFormat = ChartMessage(cmDefValueFormat);
  // Captures the axis itself; this holds because the pens that keep the handler belong to the axis
  // and are freed with it.
  const TNotifyEvent changed = [this](TObject* Sender) { FParentChart->CanvasChanged(Sender); };
  FItems = std::make_unique<TAxisItems>(this);
  FTicks = std::make_unique<TTicks>(changed);
  FMinorTicks = std::make_unique<TTicks>(changed);
  FTicksInner = std::make_unique<TTicks>(changed);
  FGrid = std::make_unique<TAxisGridPen>(changed);
  FMinorGrid = std::make_unique<TChartHiddenPen>(changed);
  FAxisPen = std::make_unique<TChartAxisPen>(changed);
  SetCalcPosValue();
  FParentChart->Axes()->Add(this);
}

// Frees the settings objects, then clears the references that series and other axes hold to this
// axis, and leaves the panel's list at the end. The panel must therefore keep its series list and
// axis list alive until its axes are gone.
TChartAxis::~TChartAxis() {
  FTicks.reset();
  FMinorTicks.reset();
  FTicksInner.reset();
  FGrid.reset();
  FMinorGrid.reset();
  FAxisPen.reset();
  FTitle.reset();
  FItems.reset();
  for (TCustomChartSeries* element : FParentChart->SeriesList())
    if (auto* series = dynamic_cast<TChartSeries*>(element)) {
      // A series may use the same axis in both directions, so the two are tested separately.
      if (series->CustomHorizAxis() == this) series->SetCustomHorizAxis(nullptr);
      if (series->CustomVertAxis() == this) series->SetCustomVertAxis(nullptr);
    }
  // Other axes forget this one as partner or master.
  for (TChartAxis* axis : FParentChart->Axes()->List()) {
    // The fields are cleared directly, so no setter runs against an axis that is being destroyed.
    if (axis->FPartnerAxis == this) axis->FPartnerAxis = nullptr;
    if (axis->FMasterAxis == this) axis->FMasterAxis = nullptr;
  }
  FParentChart->Axes()->Remove(this);
}

TPersistent* TChartAxis::GetOwner() { return FParentChart; }

// Follows the master links upwards from Value and refuses a loop. If B already takes its range
// from A, making B the master of A walks from B to A, meets this axis and throws, leaving the old
// master in place. The walk ends because every link set here has passed the same test. Null
// removes the master.
void TChartAxis::SetMasterAxis(TChartAxis* Value) {
  for (const TChartAxis* master = Value; master; master = master->FMasterAxis)
    if (master == this) throw AxisException(u"An axis cannot take its range from itself through its master axes");
  FMasterAxis = Value;
}

// Standard axes were given no collection at construction, which is what tells them apart.
bool TChartAxis::IsCustom() const { return Collection() != nullptr; }

void TChartAxis::DefineProperties(TFiler& Filer) {
  TCollectionItem::DefineProperties(Filer);
  // The partner is stored as its position in the panel's list, for example 2 for the left axis, so
  // the order of the axes must be the same when the form is loaded. Reading only notes the number,
  // since the partner may be a custom axis that does not exist yet; ResolveStoredPartner turns it
  // into an axis later.
  Filer.DefineProperty(
      u"PartnerAxis", [this](TReader& reader) { FStoredPartner = reader.ReadInteger(); },
      [this](TWriter& writer) { writer.WriteInteger(FParentChart->Axes()->IndexOf(FPartnerAxis)); },
      FPartnerAxis != nullptr);
}

void TChartAxis::ResolveStoredPartner() {
  // Taking the number out makes a second call do nothing, so a partner set after loading is not
  // overwritten.
  const std::optional<int32_t> position = std::exchange(FStoredPartner, std::nullopt);
  if (!position) return;
  const TChartAxes* axes = FParentChart->Axes();
  // A position outside the list, such as one of an axis that is gone, gives no partner instead of
  // an exception from Items.
  SetPartnerAxis(*position >= 0 && *position < axes->Count() ? axes->Items(*position) : nullptr);
}

void TChartAxis::Repaint() { FParentChart->Invalidate(); }

bool TChartAxis::ChartLoading() const { return FParentChart->ComponentState().Contains(csLoading); }

bool TChartAxis::ChartReading() const { return FParentChart->ComponentState().Contains(csReading); }

// ---- setters with rules

void TChartAxis::SetAutomatic(bool Value) {
  ChangeFlag(FAutomatic, Value);
  // While a form loads, the two single flags are left alone because they are stored as properties
  // of their own. With only the minimum fixed, the form holds Automatic and AutomaticMinimum as
  // false but omits AutomaticMaximum, whose default is true; passing the value on would turn that
  // one off as well.
  if (!ChartLoading()) {
    FAutomaticMinimum = Value;
    FAutomaticMaximum = Value;
  }
}

// Keeps Automatic equal to both single flags together: switching one off clears it, and switching
// one on sets it only if the other is on already.
void TChartAxis::SetAutomaticMaximum(bool Value) {
  ChangeFlag(FAutomaticMaximum, Value);
  if (!Value)
    FAutomatic = false;
  else if (FAutomaticMinimum)
    FAutomatic = true;
}

void TChartAxis::SetAutomaticMinimum(bool Value) {
  ChangeFlag(FAutomaticMinimum, Value);
  if (!Value)
    FAutomatic = false;
  else if (FAutomaticMaximum)
    FAutomatic = true;
}

void TChartAxis::SetMinimum(double Value) {
  // Equal limits are allowed. The check is off while reading, because the limits arrive one at a
  // time: on an axis from 0 to 10, a stored range of -20 to -10 brings the maximum -10 first,
  // which is below the old minimum. Outside reading the caller has to mind the order: going from
  // 0..10 to 20..30, the maximum must be set first.
  if (!ChartReading() && Value > FMaximum) throw AxisException(ChartMessage(cmAxisMinimumValueMustBeMaximum));
  ChangeValue(FMinimum, Value);
}

void TChartAxis::SetMaximum(double Value) {
  if (!ChartReading() && Value < FMinimum) throw AxisException(ChartMessage(cmAxisMaximumValueMustBeMinimum));
  ChangeValue(FMaximum, Value);
}

void TChartAxis::SetIncrement(double Value) {
  // Written as a negated comparison so that NaN is refused too. Zero is accepted.
  if (!(Value >= 0)) throw AxisException(ChartMessage(cmAxisIncrementMustBe0));
  ChangeValue(FIncrement, Value);
}

void TChartAxis::SetLabelsSeparation(int32_t Value) {
  if (Value < 0) throw AxisException(ChartMessage(cmLabelsSeparationMustBeGreaterThan));
  ChangeValue(FLabelsSeparation, Value);
}

void TChartAxis::SetLogarithmicBase(double Value) {
  // Base 1 is refused because its logarithm is 0, which cannot serve as a divisor. The negated
  // test also catches NaN. Fractions such as 0.5 pass.
  if (Value == 1 || !(Value > 0)) throw AxisException(ChartMessage(cmAxisLogarithmicBaseShouldBe1));
  ChangeValue(FLogarithmicBase, Value);
}

void TChartAxis::SetLogarithmic(bool Value) {
  // The conditions are checked only when the scale is switched on, and before the flag changes, so
  // an axis that throws here stays linear. A limit of exactly 0 passes; only negative ones are
  // refused.
  if (Value && !FLogarithmic) {
    if (IsDateTime()) throw AxisException(ChartMessage(cmDateTimeAxisCannotBeLogarithmic));
    AdjustMaxMin();
    if (IMinimum < 0 || IMaximum < 0) throw AxisException(ChartMessage(cmLogarithmicAxisMinAndMaxValues));
  }
  ChangeFlag(FLogarithmic, Value);
  // The flag decides which position functions apply, so they must be chosen again after it
  // changes.
  SetCalcPosValue();
}

void TChartAxis::SetHorizontal(bool Value) {
  ChangeFlag(FHorizontal, Value);
  SetCalcPosValue();
}

void TChartAxis::SetInverted(bool Value) { ChangeFlag(FInverted, Value); }

// Zero is replaced by 0.01, a value the storage test of ZPosition treats as the default and leaves
// out of the form.
void TChartAxis::SetZPosition(double Value) { ChangeValue(FZPosition, Value == 0 ? 0.01 : Value); }

// The axis has no flag of its own for this: visibility and font of the labels live in the common
// look of the label list.
bool TChartAxis::Labels() const { return FItems->Format()->Visible(); }

void TChartAxis::SetLabels(bool Value) { FItems->Format()->SetVisible(Value); }

TZadFont* TChartAxis::LabelsFont() const { return FItems->Format()->Font(); }

void TChartAxis::SetLabelsFont(TZadFont* Value) { FItems->Format()->SetFont(Value); }

// Creates the title on first use, so merely asking for it adds one; code that only wants to know
// whether there is a title should use HasTitle. On the left and right axis the turned angle is set
// as the default too, so 90 or 270 is not written to the form.
TChartAxisTitle* TChartAxis::Title() {
  if (!FTitle) {
    FTitle = std::make_unique<TChartAxisTitle>(FParentChart);
    if (this == FParentChart->LeftAxis())
      FTitle->InitAngle(90);
    else if (this == FParentChart->RightAxis())
      FTitle->InitAngle(270);
  }
  return FTitle.get();
}

void TChartAxis::SetTitle(TChartAxisTitle* Value) {
  if (!Value) {
    FTitle.reset();
    Repaint();
  } else {
    // The title is copied, not taken over; the caller keeps Value.
    Title()->Assign(Value);
  }
}

// Picks the functions that turn values into pixels, in order of precedence: a depth axis ignores
// the logarithmic flag, and a logarithmic axis ignores FastCalc. The choice is cached in the two
// pointers, so code that changes one of these three inputs must call this again.
void TChartAxis::SetCalcPosValue() {
  if (IDepthAxis) {
    FCalcXPos = FCalcYPos = &TChartAxis::DepthPos;
  } else if (FLogarithmic) {
    FCalcXPos = &TChartAxis::LogXPos;
    FCalcYPos = &TChartAxis::LogYPos;
  } else if (FParentChart->Axes()->FastCalc()) {
    FCalcXPos = &TChartAxis::LinearXPos;
    FCalcYPos = &TChartAxis::LinearYPos;
  } else {
    FCalcXPos = &TChartAxis::ClampedXPos;
    FCalcYPos = &TChartAxis::ClampedYPos;
  }
}

// ---- copying

void TChartAxis::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TChartAxis*>(Source);
  // A source that is no axis, null included, is left to the base class.
  if (!source) {
    TCollectionItem::Assign(Source);
    return;
  }
  // The owned settings objects tell the panel of their changes: it does not
  // repaint meanwhile.
  const bool autoRepaint = FParentChart->AutoRepaint();
  FParentChart->SetAutoRepaint(false);
  // Puts back the earlier setting even when copying throws, and leaves repainting off if it was
  // off before.
  const TScopeExit restore([this, autoRepaint] { FParentChart->SetAutoRepaint(autoRepaint); });
  AssignSettings(source);
}

// Copies plain fields directly instead of through their setters, so limits are not checked against
// a half-copied range and no setter fires for each of them. Owned objects are copied by content,
// so the two axes share none. The links to master and partner axis are not copied, nor is
// ZPosition.
void TChartAxis::AssignSettings(TChartAxis* source) {
  FAxisPen->Assign(source->FAxisPen.get());
  FItems->CopyFrom(source->FItems.get());
  FLabelsAlign = source->FLabelsAlign;
  FLabelsAlternate = source->FLabelsAlternate;
  FLabelsAngle = source->FLabelsAngle;
  FLabelsExponent = source->FLabelsExponent;
  FLabelsMultiLine = source->FLabelsMultiLine;
  FLabelsSeparation = source->FLabelsSeparation;
  FLabelsSize = source->FLabelsSize;
  FLabelStyle = source->FLabelStyle;
  FLabelsOnAxis = source->FLabelsOnAxis;
  FTicks->Assign(source->FTicks.get());
  FTicksInner->Assign(source->FTicksInner.get());
  FTitleSize = source->FTitleSize;
  FGrid->Assign(source->FGrid.get());
  FMinorTicks->Assign(source->FMinorTicks.get());
  FMinorGrid->Assign(source->FMinorGrid.get());
  FTickLength = source->FTickLength;
  FMinorTickLength = source->FMinorTickLength;
  FMinorTickCount = source->FMinorTickCount;
  FTickInnerLength = source->FTickInnerLength;
  FAxisValuesFormat = source->FAxisValuesFormat;
  FIncrement = source->FIncrement;
  FMaximum = source->FMaximum;
  FMaximumOffset = source->FMaximumOffset;
  FMaximumRound = source->FMaximumRound;
  FMinimum = source->FMinimum;
  FMinimumOffset = source->FMinimumOffset;
  FMinimumRound = source->FMinimumRound;
  FAutomatic = source->FAutomatic;
  FAutomaticMaximum = source->FAutomaticMaximum;
  FAutomaticMinimum = source->FAutomaticMinimum;
  // Looks at the field, not at Title(), which would create a title in the source. A source without
  // a title removes the one here.
  if (source->FTitle)
    Title()->Assign(source->FTitle.get());
  else
    FTitle.reset();
  FDateTimeFormat = source->FDateTimeFormat;
  FGrid->SetCentered(source->FGrid->Centered());
  FLogarithmic = source->FLogarithmic;
  FLogarithmicBase = source->FLogarithmicBase;
  FInverted = source->FInverted;
  FExactDateTime = source->FExactDateTime;
  FRoundFirstLabel = source->FRoundFirstLabel;
  FTickOnLabelsOnly = source->FTickOnLabelsOnly;
  IDepthAxis = source->IDepthAxis;
  FStartPosition = source->FStartPosition;
  FEndPosition = source->FEndPosition;
  FPositionPercent = source->FPositionPercent;
  FPositionUnits = source->FPositionUnits;
  FVisible = source->FVisible;
  FHorizontal = source->FHorizontal;
  FOtherSide = source->FOtherSide;
  // Comes after the depth and logarithmic flags were copied without their setters; until then the
  // position functions still match the old settings.
  SetCalcPosValue();
}

// ---- form data

const TPropertyTable& TChartAxis::PublishedProperties() const {
  using P = TPropertyOf<TChartAxis>;
  using A = TChartAxis;
  // A limit is written only if it is fixed by hand. An automatic one is left out of the form.
  auto maximumStored = [](A& axis) { return !axis.FAutomatic && !axis.FAutomaticMaximum; };
  auto minimumStored = [](A& axis) { return !axis.FAutomatic && !axis.FAutomaticMinimum; };
  // Built once, on the first call, and shared by all axes, so the conditions get the axis as an
  // argument instead of capturing one. A value equal to its Default is not written, so each
  // Default has to match what a new axis starts with, or the setting is lost on loading.
  static const TPropertyTable table(
      TCollectionItem::PublishedProperties(),
      {P::Boolean(u"Automatic", &A::Automatic, &A::SetAutomatic, {.Default = true}),
       P::Boolean(u"AutomaticMaximum", &A::AutomaticMaximum, &A::SetAutomaticMaximum, {.Default = true}),
       P::Boolean(u"AutomaticMinimum", &A::AutomaticMinimum, &A::SetAutomaticMinimum, {.Default = true}),
       P::Object(u"Axis", &A::Axis, &A::SetAxis),
       P::Text(u"AxisValuesFormat", &A::AxisValuesFormat, &A::SetAxisValuesFormat,
               {.Stored = [](A& axis) { return axis.AxisValuesFormat() != ChartMessage(cmDefValueFormat); }}),
       P::Text(u"DateTimeFormat", &A::DateTimeFormat, &A::SetDateTimeFormat),
       P::Boolean(u"ExactDateTime", &A::ExactDateTime, &A::SetExactDateTime, {.Default = true}),
       P::Object(u"Grid", &A::Grid, &A::SetGrid),
       P::Boolean(u"GridCentered", &A::GridCentered, &A::SetGridCentered, {.Default = false}),
       P::Float(u"Increment", &A::Increment, &A::SetIncrement),
       P::Boolean(u"Inverted", &A::Inverted, &A::SetInverted, {.Default = false}),
       P::Boolean(u"Horizontal", &A::Horizontal, &A::SetHorizontal,
                  {.Stored = [](A& axis) { return axis.IsCustom(); }}),
       P::Boolean(u"OtherSide", &A::OtherSide, &A::SetOtherSide,
                  {.Stored = [](A& axis) { return axis.FOtherSide != axis.FDefaultOtherSide; }}),
       P::Boolean(u"Labels", &A::Labels, &A::SetLabels, {.Default = true}),
       P::Enumeration(u"LabelsAlign", &A::LabelsAlign, &A::SetLabelsAlign, kLabelAlignNames, {.Default = alDefault}),
       P::Boolean(u"LabelsAlternate", &A::LabelsAlternate, &A::SetLabelsAlternate, {.Default = false}),
       P::Integer(u"LabelsAngle", &A::LabelsAngle, &A::SetLabelsAngle, {.Default = 0}),
       P::Boolean(u"LabelsExponent", &A::LabelsExponent, &A::SetLabelsExponent, {.Default = false}),
       P::Object(u"LabelsFont", &A::LabelsFont, &A::SetLabelsFont),
       P::Boolean(u"LabelsMultiLine", &A::LabelsMultiLine, &A::SetLabelsMultiLine, {.Default = false}),
       P::Boolean(u"LabelsOnAxis", &A::LabelsOnAxis, &A::SetLabelsOnAxis, {.Default = true}),
       P::Integer(u"LabelsSeparation", &A::LabelsSeparation, &A::SetLabelsSeparation, {.Default = 10}),
       P::Integer(u"LabelsSize", &A::LabelsSize, &A::SetLabelsSize, {.Default = 0}),
       P::Enumeration(u"LabelStyle", &A::LabelStyle, &A::SetLabelStyle, kLabelStyleNames, {.Default = talAuto}),
       P::Boolean(u"LabelsBehind", &A::LabelsBehind, &A::SetLabelsBehind, {.Default = false}),
       P::Boolean(u"Logarithmic", &A::Logarithmic, &A::SetLogarithmic, {.Default = false}),
       P::Float(u"LogarithmicBase", &A::LogarithmicBase, &A::SetLogarithmicBase,
                {.Stored = [](A& axis) { return axis.LogarithmicBase() != 10; }}),
       P::Float(u"Maximum", &A::Maximum, &A::SetMaximum, {.Stored = maximumStored}),
       P::Integer(u"MaximumOffset", &A::MaximumOffset, &A::SetMaximumOffset, {.Default = 0}),
       P::Boolean(u"MaximumRound", &A::MaximumRound, &A::SetMaximumRound, {.Default = false}),
       P::Float(u"Minimum", &A::Minimum, &A::SetMinimum, {.Stored = minimumStored}),
       P::Integer(u"MinimumOffset", &A::MinimumOffset, &A::SetMinimumOffset, {.Default = 0}),
       P::Boolean(u"MinimumRound", &A::MinimumRound, &A::SetMinimumRound, {.Default = false}),
       P::Object(u"MinorGrid", &A::MinorGrid, &A::SetMinorGrid),
       P::Integer(u"MinorTickCount", &A::MinorTickCount, &A::SetMinorTickCount, {.Default = 3}),
       P::Integer(u"MinorTickLength", &A::MinorTickLength, &A::SetMinorTickLength, {.Default = 2}),
       P::Object(u"MinorTicks", &A::MinorTicks, &A::SetMinorTicks),
       P::Float(u"StartPosition", &A::StartPosition, &A::SetStartPosition,
                {.Stored = [](A& axis) { return axis.StartPosition() != 0; }}),
       P::Float(u"EndPosition", &A::EndPosition, &A::SetEndPosition,
                {.Stored = [](A& axis) { return axis.EndPosition() != 100; }}),
       P::Float(u"PositionPercent", &A::PositionPercent, &A::SetPositionPercent,
                {.Stored = [](A& axis) { return axis.PositionPercent() != 0; }}),
       P::Enumeration(u"PositionUnits", &A::PositionUnits, &A::SetPositionUnits, kUnitsNames, {.Default = muPercent}),
       P::Boolean(u"RoundFirstLabel", &A::RoundFirstLabel, &A::SetRoundFirstLabel, {.Default = true}),
       P::Integer(u"TickInnerLength", &A::TickInnerLength, &A::SetTickInnerLength, {.Default = 0}),
       P::Integer(u"TickLength", &A::TickLength, &A::SetTickLength, {.Default = 4}),
       P::Object(u"Ticks", &A::Ticks, &A::SetTicks),
       P::Object(u"TicksInner", &A::TicksInner, &A::SetTicksInner),
       P::Boolean(u"TickOnLabelsOnly", &A::TickOnLabelsOnly, &A::SetTickOnLabelsOnly, {.Default = true}),
       P::Object(u"Title", &A::Title, &A::SetTitle, {.Stored = [](A& axis) { return axis.HasTitle(); }}),
       P::Integer(u"TitleSize", &A::TitleSize, &A::SetTitleSize, {.Default = 0}),
       P::Boolean(u"UsePartnerAxis", &A::UsePartnerAxis, &A::SetUsePartnerAxis, {.Default = false}),
       P::Boolean(u"Visible", &A::Visible, &A::SetVisible, {.Default = true}),
       P::Float(u"ZPosition", &A::ZPosition, &A::SetZPosition, {.Stored = [](A& axis) {
                  // The usual depth differs by axis: 100 on the other side, near 0 elsewhere. The
                  // limit 0.011 lies just above the 0.01 that SetZPosition puts in place of 0, so
                  // that value is not stored. Depth axes never store it.
                  if (axis.IsDepthAxis()) return false;
                  if (axis.OtherSide()) return axis.ZPosition() != 100;
                  return axis.ZPosition() > 0.011;
                }})});
  return table;
}

// ---- depth axes

const TPropertyTable& TChartDepthAxis::PublishedProperties() const {
  using P = TPropertyOf<TChartDepthAxis>;
  using A = TChartDepthAxis;
  // Lists Visible again with the opposite default, so a depth axis writes it when shown, not when
  // hidden.
  static const TPropertyTable table(TChartAxis::PublishedProperties(),
                                    {P::Boolean(u"Visible", &A::Visible, &A::SetVisible, {.Default = false})});
  return table;
}

// One active series with depth values, or with differing Z limits, is enough for numeric labels.
// If every active series lies at a single depth, say from 0 to 0, or there is none, the labels are
// texts.
TAxisLabelStyle TChartDepthAxis::AutomaticLabelStyle() {
  for (TCustomChartSeries* element : ParentChart()->SeriesList())
    if (auto* series = dynamic_cast<TChartSeries*>(element); series && series->Active())
      if (series->HasZValues || series->MinZValue() != series->MaxZValue()) return talValue;
  return talText;
}

// Keeps the two depth axes turned the same way, whichever of them is set.
void TChartDepthAxis::SetInverted(bool Value) {
  TChartAxis::SetInverted(Value);
  TChartAxis* other = this == ParentChart()->DepthAxis() ? ParentChart()->DepthTopAxis() : ParentChart()->DepthAxis();
  // The qualified call bypasses the override; a virtual call would bounce between the two axes
  // without end. The other axis can be null, and then only this one changes.
  if (other && other != this) other->TChartAxis::SetInverted(Value);
}
