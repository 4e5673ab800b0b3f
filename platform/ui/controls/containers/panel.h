#pragma once
// `TCustomPanel` / `TPanel`: a container with an outer bevel, a border of
// BorderWidth pixels in the panel's colour, an inner bevel and a caption. The
// client area children are aligned in lies inside all three. `Frame3D` draws
// the bevels: Width rings, top and left in one colour, right and bottom (and
// the two corners they share with the others) in the second.
#include "platform/graphics/canvas.h"
#include "platform/ui/components/custom_control.h"
#include "platform/ui/components/form.h"
#include "platform/ui/controls/alignment.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
using TPanelBevel = TBevelCut;
using TBevelWidth = int32_t;

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int32_t Width);

class TCustomPanel : public TCustomControl {
 public:
  explicit TCustomPanel(TComponent* AOwner);

  TPanelBevel BevelInner() const { return FBevelInner; }
  void SetBevelInner(TPanelBevel value);
  TPanelBevel BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TPanelBevel value);
  TBevelWidth BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(TBevelWidth value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);
  // Where the caption sits across the panel (vertically it is centred).
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  bool ShowCaption() const { return FShowCaption; }
  void SetShowCaption(bool value);
  void Dispatch(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void AdjustClientRect(TRect& Rect) override;
  void Paint() override;

 private:
  // The width the bevels take on each side.
  int32_t BevelSize() const;

  TPanelBevel FBevelInner = bvNone;
  TPanelBevel FBevelOuter = bvRaised;
  TBevelWidth FBevelWidth = 1;
  TBorderStyle FBorderStyle = bsNone;
  TAlignment FAlignment = taCenter;
  bool FShowCaption = true;
};

class TPanel : public TCustomPanel {
 public:
  using TCustomPanel::TCustomPanel;

  const TPropertyTable& PublishedProperties() const override;
};
