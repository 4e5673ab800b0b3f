/*
 * Stores three reals and reports their changes, first to the event and then to the owner block.
 * The setters of one coordinate report only a changed value, while SetPoint and Assign from
 * another point report every time, once for all three. Code that must stay silent writes Point
 * directly, as the ZZero reader does. IDefault decides which coordinates are streamed.
 */
#include "chart/settings/point_block.h"

#include "chart/settings/visual_block.h"
#include "chart/utils/zero_float_property.h"
#include "platform/rtl/streaming/filer.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"

void TPointBlock::Changed() {
  if (FOnChanged) FOnChanged(this);
  if (IOwner) IOwner->Repaint();
}

TPointXYZFloat::TPointXYZFloat(TVisualBlock* AOwner, double AValue, TNotifyEvent ChangedEvent)
    : IDefault(AValue), Point{AValue, AValue, AValue} {
  // The owner may still be under construction here, so nothing may call its Repaint yet.
  IOwner = AOwner;
  FOnChanged = std::move(ChangedEvent);
}

void TPointXYZFloat::Store(double& field, double value) {
  // NaN never equals itself, so storing it notifies each time.
  if (field == value) return;
  field = value;
  Changed();
}

void TPointXYZFloat::SetX(double Value) { Store(Point.X, Value); }
void TPointXYZFloat::SetY(double Value) { Store(Point.Y, Value); }
void TPointXYZFloat::SetZ(double Value) { Store(Point.Z, Value); }
void TPointXYZFloat::SetValue(double Value) { SetPoint(Value, Value, Value); }
void TPointXYZFloat::SetPoint(const TPoint3DFloat& Value) { SetPoint(Value.X, Value.Y, Value.Z); }

void TPointXYZFloat::SetPoint(double AX, double AY, double AZ) {
  Point = {AX, AY, AZ};
  Changed();
}

void TPointXYZFloat::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TPointXYZFloat*>(Source);
  if (!source) return TPointBlock::Assign(Source);
  SetPoint(source->Point);
}

const TPropertyTable& TPointXYZFloat::PublishedProperties() const {
  using P = TPropertyOf<TPointXYZFloat>;
  using T = TPointXYZFloat;
  // Value only mirrors X, so it is never streamed.
  static const TPropertyTable table(
      TPointBlock::PublishedProperties(),
      {P::Float(u"X", &T::X, &T::SetX, {.Stored = [](T& p) { return p.X() != p.IDefault; }}),
       P::Float(u"Y", &T::Y, &T::SetY, {.Stored = [](T& p) { return p.Y() != p.IDefault; }}),
       P::Float(u"Z", &T::Z, &T::SetZ, {.Stored = [](T& p) { return p.Z() != p.IDefault; }}),
       P::Float(u"Value", &T::Value, &T::SetValue, {.Stored = [](T&) { return false; }})});
  return table;
}

void TPointXYZFloat::DefineProperties(TFiler& filer) {
  TPointBlock::DefineProperties(filer);
  // X and Y of 0 under another default would be left out and read back as
  // the default; Z has "ZZero" for this.
  if (IDefault != 0) {
    DefineZeroFloat(filer, u"X", Point.X);
    DefineZeroFloat(filer, u"Y", Point.Y);
  }
  // With a default of 100 and Z at 0, the published Z would be lost and read back as 100, so a
  // True is written instead. Under a default of 0 nothing is written.
  filer.DefineProperty(
      u"ZZero",
      [this](TReader& reader) {
        if (reader.ReadBoolean()) Point.Z = 0;
      },
      [this](TWriter& writer) { writer.WriteBoolean(Point.Z == 0); }, IDefault != 0 && Point.Z == 0);
}
