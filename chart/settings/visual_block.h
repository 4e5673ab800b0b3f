#pragma once
// A visual block: a component with a location and a size in chart space that
// chart walls and series can carry and draw. Descendants draw it.
#include <memory>

#include "chart/settings/point_block.h"
#include "platform/rtl/component.h"

class TChartBrush;
class TChartPen;
class TControl;

class TVisualBlock : public TComponent {
 public:
  explicit TVisualBlock(TComponent* AOwner);
  ~TVisualBlock() override;
  // From another block: Location, Size and IsCloneable.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  virtual void BlockHookA(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
  virtual void BlockHookB() {}
  virtual void DrawBlock(TChartPen* Pen, TChartBrush* Brush) = 0;
  // The change handler of Size.
  virtual void SizeNotify(TObject*) {}
  virtual void Repaint() = 0;
  virtual TControl* Editor(TComponent* AOwner, bool Embeddable) = 0;

  TPointXYZFloat* Location() const { return FLocation.get(); }
  void SetLocation(TPointXYZFloat* Value);
  TPointXYZFloat* Size() const { return FSize.get(); }
  void SetSize(TPointXYZFloat* Value);
  // Centres the block on R horizontally and between A and B vertically; its
  // depth spans R's height. Stores the values without notification.
  void PlaceBlock(const TRect& R, int32_t Height, double A, double B);

  bool IsCloneable = true;

 private:
  std::unique_ptr<TPointXYZFloat> FLocation;
  std::unique_ptr<TPointXYZFloat> FSize;
};
