/*
 * Implements the line, grid and title settings of an axis: change detection, copying and storage
 * in form data. Pen setters go through one helper that reports real changes to the pen's OnChange
 * handler, while the title repaints itself. Copying takes the class's own fields first and then
 * hands over to the base class, so a source of another type still passes on what the base
 * understands.
 */
#include "chart/axes/axis_settings.h"

#include "chart/canvas/canvas_utils.h"
#include "chart/utils/hit_tests.h"

#include "platform/rtl/streaming/filer.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"

namespace {

// In the order of TPenLineMode, since names and values are matched by position.
constexpr const char16_t* kLineModeNames[] = {u"lmLine", u"lmCylinder", u"lmRectangle"};

// The field is written before OnChange runs, so the handler sees the new value. An equal value
// stays silent.
template <typename T>
void Store(TChartPen& pen, T& field, T value) {
  if (field == value) return;
  field = value;
  if (pen.OnChange) pen.OnChange(&pen);
}

}  // namespace

TChartAxisPen::TChartAxisPen(TNotifyEvent OnChangeEvent) : TChartPen() {
  // The width is set before the handler is attached, so construction does not call it.
  SetWidth(2);
  OnChange = std::move(OnChangeEvent);
}

void TChartAxisPen::Assign(TPersistent* Source) {
  if (auto* pen = dynamic_cast<TChartAxisPen*>(Source)) FLineMode = pen->FLineMode;
  TChartPen::Assign(Source);
}

void TChartAxisPen::SetLineMode(TPenLineMode Value) { Store(*this, FLineMode, Value); }

const TPropertyTable& TChartAxisPen::PublishedProperties() const {
  using P = TPropertyOf<TChartAxisPen>;
  // Width is listed again with default 2 to match the constructor.
  static const TPropertyTable table(TChartPen::PublishedProperties(),
                                    {P::Enumeration(u"LineMode", &TChartAxisPen::LineMode, &TChartAxisPen::SetLineMode,
                                                    kLineModeNames, {.Default = lmLine}),
                                     P::Integer(u"Width", &TPen::Width, &TPen::SetWidth, {.Default = 2})});
  return table;
}

TAxisGridPen::TAxisGridPen(TNotifyEvent OnChangeEvent) : TDottedGrayPen(std::move(OnChangeEvent)) {}

void TAxisGridPen::Assign(TPersistent* Source) {
  if (auto* pen = dynamic_cast<TAxisGridPen*>(Source)) {
    FCentered = pen->FCentered;
    FDrawEvery = pen->FDrawEvery;
    FZPosition = pen->FZPosition;
  }
  TDottedGrayPen::Assign(Source);
}

void TAxisGridPen::SetCentered(bool Value) { Store(*this, FCentered, Value); }
void TAxisGridPen::SetDrawEvery(int32_t Value) { Store(*this, FDrawEvery, Value); }
void TAxisGridPen::SetZPosition(double Value) { Store(*this, FZPosition, Value); }

const TPropertyTable& TAxisGridPen::PublishedProperties() const {
  using P = TPropertyOf<TAxisGridPen>;
  using G = TAxisGridPen;
  static const TPropertyTable table(TDottedGrayPen::PublishedProperties(),
                                    {P::Boolean(u"Centered", &G::Centered, &G::SetCentered, {.Default = false}),
                                     P::Integer(u"DrawEvery", &G::DrawEvery, &G::SetDrawEvery, {.Default = 1}),
                                     P::Float(u"ZPosition", &G::ZPosition, &G::SetZPosition, {.Stored = [](G& pen) {
                                                // Zero is left to the ZZero flag: with a default of
                                                // 100, position 50 is written as a number, position
                                                // 0 as ZZero, and 100 not at all.
                                                return pen.ZPosition() != pen.DefaultZPosition && pen.ZPosition() != 0;
                                              }})});
  return table;
}

void TAxisGridPen::DefineProperties(TFiler& Filer) {
  TDottedGrayPen::DefineProperties(Filer);
  // A depth of 0 where another one is the default: the float writer leaves
  // zeros out, so a flag carries it.
  Filer.DefineProperty(
      u"ZZero",
      [this](TReader& reader) {
        // Writes the field directly, so loading the flag does not call OnChange.
        if (reader.ReadBoolean()) FZPosition = 0;
      },
      [](TWriter& writer) { writer.WriteBoolean(true); }, FZPosition == 0 && DefaultZPosition != 0);
}

TChartAxisTitle::TChartAxisTitle(TCustomZadPanel* AOwner) : TZadShape(AOwner) { InitTransparent(true); }

void TChartAxisTitle::Assign(TPersistent* Source) {
  if (auto* title = dynamic_cast<TChartAxisTitle*>(Source)) {
    FAngle = title->FAngle;
    FCaption = title->FCaption;
  }
  TZadShape::Assign(Source);
}

void TChartAxisTitle::SetAngle(int32_t Value) {
  // The remainder keeps its sign: 450 becomes 90, but -90 stays -90. Reducing first lets 360 count
  // as no change on a title at 0.
  Value %= 360;
  if (FAngle == Value) return;
  FAngle = Value;
  Repaint();
}

void TChartAxisTitle::SetCaption(const String& Value) {
  if (FCaption == Value) return;
  FCaption = Value;
  Repaint();
}

bool TChartAxisTitle::Clicked(TPoint P) const {
  if (!Visible() || FCaption.empty()) return false;
  const TRect& r = ShapeBounds;
  // InitAngle stores its value unreduced, hence the remainder here. Unturned bounds include all
  // four edges; other angles test the turned corners.
  if (FAngle % 360 == 0) return P.x >= r.Left && P.x <= r.Right && P.y >= r.Top && P.y <= r.Bottom;
  return PointInsidePolygon(P, RotatedRectCorners(r, FAngle));
}

const TPropertyTable& TChartAxisTitle::PublishedProperties() const {
  using P = TPropertyOf<TChartAxisTitle>;
  using T = TChartAxisTitle;
  // Angle is compared with DefaultAngle instead of a fixed 0: a title set up with 90 stores 0 but
  // leaves out 90.
  static const TPropertyTable table(
      TZadShape::PublishedProperties(),
      {P::Integer(u"Angle", &T::Angle, &T::SetAngle,
                  {.Stored = [](T& title) { return title.Angle() != title.DefaultAngle; }}),
       P::Text(u"Caption", &T::Caption, &T::SetCaption)});
  return table;
}
