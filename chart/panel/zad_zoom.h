#pragma once
// The settings of mouse zooming: when a drag zooms, in which directions, how
// the zoom rectangle looks, and the kept axis scales of every zoom step.
#include <cstdint>
#include <memory>
#include <vector>

#include "chart/panel/zoom_panning.h"
#include "chart/settings/chart_brush.h"
#include "chart/settings/chart_pen.h"
#include "platform/ui/components/control.h"
#include "platform/ui/windowing/keyboard.h"

enum TZadZoomDirection { tzdHorizontal, tzdVertical, tzdBoth };

// The outline of the zoom rectangle: white, its colour stored only when it
// differs from DefaultColor.
class TZadZoomPen : public TChartPen {
 public:
  explicit TZadZoomPen(TNotifyEvent OnChangeEvent = nullptr);
  const TPropertyTable& PublishedProperties() const override;

  TColor DefaultColor = clWhite;
};

// The fill of the zoom rectangle, created white and clear: only colour and
// style travel in a form.
class TZadZoomBrush : public TChartBrush {
 public:
  explicit TZadZoomBrush(TNotifyEvent OnChangeEvent = nullptr);
  const TPropertyTable& PublishedProperties() const override;
};

// The axis scales before one zoom step: minimum and maximum of the left, top,
// right and bottom axes, then of each custom axis.
class TZoomSnapshot : public TObject {
 public:
  double AxesMinMax[8] = {};
  int32_t CustomCount = 0;
  std::vector<double> CustomMinMax;
};

// The kept snapshots, oldest first. The list owns them.
class TZoomSnapshots : public TObject {
 public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TZoomSnapshot* Item(int32_t Index) const { return FItems.at(static_cast<size_t>(Index)).get(); }
  // Replaces the entry at Index, freeing the one it held.
  void SetItem(int32_t Index, std::unique_ptr<TZoomSnapshot> Value);
  // Appends Value and returns its index.
  int32_t Add(std::unique_ptr<TZoomSnapshot> Value);
  // Frees and removes the entry at Index.
  void Delete(int32_t Index);
  // Frees every snapshot, then empties the list.
  void Clear();

 private:
  std::vector<std::unique_ptr<TZoomSnapshot>> FItems;
};

class TZadZoom : public TZoomPanning {
 public:
  TZadZoom();
  ~TZadZoom() override;
  // From another zoom: Allow, Animated, AnimatedSteps, Brush, Direction,
  // History, KeepAspectRatio, KeyShift, MouseButton and Pen. MinimumPixels,
  // UpLeftZooms and the kept history stay; other sources are ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // Zooming by dragging is possible.
  bool Allow() const { return FAllow; }
  void SetAllow(bool Value) { FAllow = Value; }
  bool Animated() const { return FAnimated; }
  void SetAnimated(bool Value) { FAnimated = Value; }
  int32_t AnimatedSteps() const { return FAnimatedSteps; }
  void SetAnimatedSteps(int32_t Value) { FAnimatedSteps = Value; }
  // The axis scales before each zoom step; created on first read.
  TZoomSnapshots* AxesHistory();
  bool HasAxesHistory() const { return FAxesHistory != nullptr; }
  // Created white with the clear style on first read; writing copies Value,
  // nil frees it.
  TZadZoomBrush* Brush();
  void SetBrush(TZadZoomBrush* Value);
  bool HasBrush() const { return FBrush != nullptr; }
  TZadZoomDirection Direction() const { return FDirection; }
  void SetDirection(TZadZoomDirection Value) { FDirection = Value; }
  // Keep the axis scales of every zoom step; turning it off empties the kept
  // history.
  bool History() const { return FHistory; }
  void SetHistory(bool Value);
  bool KeepAspectRatio() const { return FKeepAspect; }
  void SetKeepAspectRatio(bool Value) { FKeepAspect = Value; }
  // Keys that must be held to start a zoom drag.
  TShiftState KeyShift() const { return FKeyShift; }
  void SetKeyShift(TShiftState Value) { FKeyShift = Value; }
  // A drag zooms only when it spans more than this many pixels.
  int32_t MinimumPixels() const { return FMinimumPixels; }
  void SetMinimumPixels(int32_t Value) { FMinimumPixels = Value; }
  TMouseButton MouseButton() const { return FMouseButton; }
  void SetMouseButton(TMouseButton Value) { FMouseButton = Value; }
  // Created white on first read; writing copies Value, nil frees it.
  TZadZoomPen* Pen();
  void SetPen(TZadZoomPen* Value);
  bool HasPen() const { return FPen != nullptr; }
  // A drag up or to the left zooms too instead of undoing the zoom.
  bool UpLeftZooms() const { return FUpLeftZooms; }
  void SetUpLeftZooms(bool Value) { FUpLeftZooms = Value; }

 private:
  bool FAllow = true;
  bool FAnimated = false;
  int32_t FAnimatedSteps = 8;
  std::unique_ptr<TZoomSnapshots> FAxesHistory;
  std::unique_ptr<TZadZoomBrush> FBrush;
  TZadZoomDirection FDirection = tzdBoth;
  bool FHistory = false;
  bool FKeepAspect = false;
  TShiftState FKeyShift;
  int32_t FMinimumPixels = 16;
  TMouseButton FMouseButton = mbLeft;
  std::unique_ptr<TZadZoomPen> FPen;
  bool FUpLeftZooms = false;
};
