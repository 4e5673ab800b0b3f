#pragma once
// `TScrollingWinControl` and `TScrollBox`: a container whose children may
// reach beyond its client area; its window scroll bars move them. With
// AutoScroll (the default) each bar's Range is the extent of the children
// (plus the bar's Margin) and a bar shows when its range exceeds the client
// size; setting a Range turns AutoScroll off. Dragging the thumb scrolls live
// only with Tracking. A child that gets the focus is scrolled into view; the
// mouse wheel scrolls vertically. Form descriptions hold AutoScroll and both
// bars; the children are written where they stand scrolled, so a position
// read with them is taken as it is, without moving them again.
#include "platform/ui/components/form.h"
#include "platform/ui/controls/ranges/scroll_bar.h"
#include "platform/ui/windowing/scroll_bars.h"

class TScrollingWinControl;

class TControlScrollBar : public TPersistent {
 public:
  TControlScrollBar(TScrollingWinControl* control, TScrollBarKind kind) : FControl(control), FKind(kind) {}
  // Increment, Margin, Position, Range (written while the range is fixed),
  // Tracking and Visible.
  const TPropertyTable& PublishedProperties() const override;

  TScrollBarKind Kind() const { return FKind; }
  int32_t Range() const { return FRange; }
  void SetRange(int32_t value);
  int32_t Position() const { return FPosition; }
  void SetPosition(int32_t value);
  // Pixels a line step scrolls.
  int32_t Increment() const { return FIncrement; }
  void SetIncrement(int32_t value) { FIncrement = value; }
  // Room kept beyond the children (auto range) and around a control scrolled into view.
  int32_t Margin() const { return FMargin; }
  void SetMargin(int32_t value);
  bool Tracking() const { return FTracking; }
  void SetTracking(bool value) { FTracking = value; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  bool IsScrollBarVisible() const { return FShown; }
  void Assign(TPersistent* source) override;

 private:
  friend class TScrollingWinControl;
  int32_t Bar() const { return FKind == sbVertical ? SB_VERT : SB_HORZ; }
  void ScrollMessage(WORD code);

  TScrollingWinControl* FControl;
  TScrollBarKind FKind;
  int32_t FRange = 0, FPosition = 0, FIncrement = 8, FMargin = 0;
  int32_t FPage = 0;
  bool FTracking = false, FVisible = true, FShown = false;
};

class TScrollingWinControl : public TWinControl {
 public:
  explicit TScrollingWinControl(TComponent* AOwner);
  ~TScrollingWinControl() override;

  bool AutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool value);
  TControlScrollBar* HorzScrollBar() const { return FHorzScrollBar.get(); }
  void SetHorzScrollBar(TControlScrollBar* value) { FHorzScrollBar->Assign(value); }
  TControlScrollBar* VertScrollBar() const { return FVertScrollBar.get(); }
  void SetVertScrollBar(TControlScrollBar* value) { FVertScrollBar->Assign(value); }
  // Scrolls so that the control (a descendant) shows whole, with the bars' margins.
  void ScrollInView(TControl* AControl);
  void Dispatch(TMessage& Message) override;

 protected:
  void AlignControls(TControl* AControl, TRect& Rect) override;
  bool DoMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint MousePos) override;
  void CreateWnd() override;
  // Positions read from a form description are checked against the ranges.
  void Loaded() override;

 private:
  friend class TControlScrollBar;
  // Recomputes the ranges (AutoScroll), shows the bars that are needed and
  // keeps the positions within them.
  void UpdateScrollBars();
  // Moves the children by the change of a bar's position.
  void ScrollTo(TControlScrollBar* bar, int32_t position);
  int32_t AutoRange(TScrollBarKind kind);

  std::unique_ptr<TControlScrollBar> FHorzScrollBar, FVertScrollBar;
  bool FAutoScroll = true;
  bool FUpdating = false;
};

class TScrollBox : public TScrollingWinControl {
 public:
  explicit TScrollBox(TComponent* AOwner);

  // With AutoScroll, HorzScrollBar and VertScrollBar.
  const TPropertyTable& PublishedProperties() const override;

  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);
  void Dispatch(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;

 private:
  TBorderStyle FBorderStyle = bsSingle;
};
