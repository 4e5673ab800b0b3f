#pragma once
// The state of a mouse drag that zooms or pans a chart: whether one is in
// progress and its start and current corners; panning adds its options.
#include <cstdint>

#include "platform/rtl/persistent.h"

class TZoomPanning : public TPersistent {
 public:
  bool Active() const { return FActive; }
  void SetActive(bool Value) { FActive = Value; }
  // Starts a drag at (X, Y): both corners there.
  void Activate(int32_t X, int32_t Y);
  // Orders the corners so that X0 <= X1 and Y0 <= Y1.
  void Check();

  int32_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;

 private:
  bool FActive = false;
};

enum TPanMouseWheel { pmwNormal, pmwInverted, pmwNone };

class TZadPanning : public TZoomPanning {
 public:
  // Copies InsideBounds and MouseWheel from another panning object.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // Panning ends when the mouse leaves the panel.
  bool InsideBounds() const { return FInsideBounds; }
  void SetInsideBounds(bool Value) { FInsideBounds = Value; }
  // How the mouse wheel scrolls the chart.
  TPanMouseWheel MouseWheel() const { return FMouseWheel; }
  void SetMouseWheel(TPanMouseWheel Value) { FMouseWheel = Value; }

 private:
  bool FInsideBounds = false;
  TPanMouseWheel FMouseWheel = pmwNormal;
};
