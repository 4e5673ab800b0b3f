#pragma once
// `TDragScrollOptions`: scrolling while something is dragged near the grid's
// edges: whether it happens, how long it waits and repeats
// (`TDragScrollDelays`) and how near the edges it starts
// (`TDragScrollMargins`).
#include <cstdint>
#include <memory>

#include "platform/rtl/persistent.h"

class TDragScrollDelays : public TPersistent {
 public:
  // From another TDragScrollDelays; other sources are ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // Milliseconds.
  int32_t InitialDelay() const { return FInitialDelay; }
  void SetInitialDelay(int32_t value) { FInitialDelay = value; }
  int32_t RepeatDelay() const { return FRepeatDelay; }
  void SetRepeatDelay(int32_t value) { FRepeatDelay = value; }

 private:
  int32_t FInitialDelay = 1000;
  int32_t FRepeatDelay = 250;
};

class TDragScrollMargins : public TPersistent {
 public:
  // From another TDragScrollMargins; other sources are ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // Pixels.
  int32_t TopMargin() const { return FTopMargin; }
  void SetTopMargin(int32_t value) { FTopMargin = value; }
  int32_t BottomMargin() const { return FBottomMargin; }
  void SetBottomMargin(int32_t value) { FBottomMargin = value; }
  int32_t LeftMargin() const { return FLeftMargin; }
  void SetLeftMargin(int32_t value) { FLeftMargin = value; }
  int32_t RightMargin() const { return FRightMargin; }
  void SetRightMargin(int32_t value) { FRightMargin = value; }

 private:
  int32_t FTopMargin = 50;
  int32_t FBottomMargin = 50;
  int32_t FLeftMargin = 50;
  int32_t FRightMargin = 50;
};

class TDragScrollOptions : public TPersistent {
 public:
  TDragScrollOptions();
  ~TDragScrollOptions() override;

  // From another TDragScrollOptions: Margins, Delays, then Active. Other
  // sources are ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  bool Active() const { return FActive; }
  void SetActive(bool value) { FActive = value; }
  TDragScrollDelays* Delays() const { return FDelays.get(); }
  void SetDelays(TDragScrollDelays* value) { FDelays->Assign(value); }
  TDragScrollMargins* Margins() const { return FMargins.get(); }
  void SetMargins(TDragScrollMargins* value) { FMargins->Assign(value); }

 private:
  bool FActive = false;
  std::unique_ptr<TDragScrollDelays> FDelays;
  std::unique_ptr<TDragScrollMargins> FMargins;
};
