#pragma once
// Point blocks: persistent groups of reals that tell an owner block when they
// change. TPointXYZFloat holds a 3D point with the value that counts as its
// default in a form stream.
#include "chart/canvas/canvas_types.h"
#include "platform/graphics/graphics_objects.h"

class TVisualBlock;

class TPointBlock : public TPersistent {
 public:
  TNotifyEvent FOnChanged;
  TVisualBlock* IOwner = nullptr;

 protected:
  // The change event, then the owner's Repaint.
  void Changed();
};

class TPointXYZFloat : public TPointBlock {
 public:
  TPointXYZFloat(TVisualBlock* AOwner, double AValue, TNotifyEvent ChangedEvent = nullptr);
  // From another point: the three reals, with one notification.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  double X() const { return Point.X; }
  void SetX(double Value);
  double Y() const { return Point.Y; }
  void SetY(double Value);
  double Z() const { return Point.Z; }
  void SetZ(double Value);
  // Reads X; writing sets all three and notifies once.
  double Value() const { return Point.X; }
  void SetValue(double Value);
  void SetPoint(const TPoint3DFloat& Value);
  void SetPoint(double AX, double AY, double AZ);

  double IDefault;
  TPoint3DFloat Point;

 protected:
  // "ZZero", and X or Y written as 0: a zero of a point whose default is not
  // zero (a zero real is not written as a published value).
  void DefineProperties(TFiler& filer) override;

 private:
  void Store(double& field, double value);
};
