#pragma once
// The walls that frame a chart's plot: in 2-D the back wall is the rectangle
// behind the plot; in 3-D the back, left, right and bottom walls are planes
// (size 0) or boxes around the series. These are the walls' settings; the
// chart sizes and draws them.
#include <cstdint>
#include <memory>

#include "chart/shapes/zad_custom_shape.h"

class TCustomAxisPanel;

class TCustomChartWall : public TZadCustomShape {
 public:
  // The colour is not yet fixed (clSeriesAuto) until the owner gives the
  // wall its own with InitWallColor.
  explicit TCustomChartWall(TCustomZadPanel* AOwner);
  // From another wall AutoHide, Dark3D, EndPosition, Size and StartPosition,
  // then the shape's settings.
  void Assign(TPersistent* Source) override;

  // Sets the colour and what counts as its default together.
  void InitWallColor(TColor Value);

  // Not drawn in front of the series.
  bool AutoHide() const { return FAutoHide; }
  void SetAutoHide(bool Value);
  // The sides of a thick wall are darkened.
  bool Dark3D() const { return FDark3D; }
  void SetDark3D(bool Value);
  // Start and end of the wall along its length, in percent.
  int32_t StartPosition() const { return FStart; }
  void SetStartPosition(int32_t Value);
  int32_t EndPosition() const { return FEnd; }
  void SetEndPosition(int32_t Value);
  // Thickness in pixels: 0 draws a plane, above 0 a box.
  int32_t Size() const { return FSize; }
  void SetSize(int32_t Value);

  // The colour that is not written.
  TColor DefaultColor = clSeriesAuto;
  // The visibility that is not written.
  bool DefaultVisible = true;

 private:
  void StoreInteger(int32_t& Field, int32_t Value);
  void StoreFlag(bool& Field, bool Value);

  bool FAutoHide = false;
  bool FDark3D = true;
  int32_t FEnd = 100;
  int32_t FSize = 0;
  int32_t FStart = 0;
};

// A wall with its settings published.
class TChartWall : public TCustomChartWall {
 public:
  using TCustomChartWall::TCustomChartWall;
  const TPropertyTable& PublishedProperties() const override;
};

// The wall behind the plot: grey, transparent by default, with a hidden
// dark-grey shadow and emboss.
class TChartBackWall : public TChartWall {
 public:
  explicit TChartBackWall(TCustomZadPanel* AOwner);
  const TPropertyTable& PublishedProperties() const override;
  void SetEmbossDefaults(TZadEmboss* AEmboss) override;
  void SetShadowDefaults(TZadShadow* AShadow) override;
};

// A side or bottom wall; these publish their picture too.
class TChartPictureWall : public TChartWall {
 public:
  using TChartWall::TChartWall;
  const TPropertyTable& PublishedProperties() const override;
};

class TChartLeftWall : public TChartPictureWall {
 public:
  explicit TChartLeftWall(TCustomZadPanel* AOwner);
};

class TChartBottomWall : public TChartPictureWall {
 public:
  explicit TChartBottomWall(TCustomZadPanel* AOwner);
};

// Hidden by default.
class TChartRightWall : public TChartPictureWall {
 public:
  explicit TChartRightWall(TCustomZadPanel* AOwner);
};

// The four walls of a chart.
class TChartWalls : public TPersistent {
 public:
  explicit TChartWalls(TCustomAxisPanel* Chart);
  ~TChartWalls() override;
  // From other walls each wall; any other source is refused with the class
  // library's assignment error.
  void Assign(TPersistent* Source) override;

  TChartBackWall* Back() const { return FBack.get(); }
  void SetBack(TChartBackWall* Value) { FBack->Assign(Value); }
  TChartBottomWall* Bottom() const { return FBottom.get(); }
  void SetBottom(TChartBottomWall* Value) { FBottom->Assign(Value); }
  TChartLeftWall* Left() const { return FLeft.get(); }
  void SetLeft(TChartLeftWall* Value) { FLeft->Assign(Value); }
  TChartRightWall* Right() const { return FRight.get(); }
  void SetRight(TChartRightWall* Value) { FRight->Assign(Value); }
  // The same thickness for the left, right, back and bottom wall.
  void SetSize(int32_t Value);
  // The chart's View3DWalls.
  bool Visible() const;
  void SetVisible(bool Value);
  void Hide() { SetVisible(false); }
  void Show() { SetVisible(true); }

 private:
  std::unique_ptr<TChartBackWall> FBack;
  std::unique_ptr<TChartBottomWall> FBottom;
  std::unique_ptr<TChartLeftWall> FLeft;
  std::unique_ptr<TChartRightWall> FRight;
  TCustomAxisPanel* FChart;
};
