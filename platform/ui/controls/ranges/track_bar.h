#pragma once
// `TTrackBar`: a thumb that slides along a channel between Min and Max,
// with tick marks every Frequency positions and an optional selection range
// (SelStart..SelEnd) shown in the channel.
//
// Keys: Left/Up step back LineSize, Right/Down forward; Page Up/Page Down by
// PageSize; Home/End go to Min/Max. The mouse drags the thumb; a press in
// the channel beside the thumb pages toward the pointer, repeating while
// held until the thumb reaches it. Each move by the user sends the parent
// WM_HSCROLL (WM_VSCROLL when vertical) with the TB_* code; every change of
// Position fires OnChange.
//
// With visual styles the channel, tick marks and thumb are the style's
// "trackbar" parts; the thumb shows hot under the mouse, pressed while
// dragged, focused and disabled.
#include "platform/ui/components/custom_control.h"

enum TTrackBarOrientation { trHorizontal, trVertical };
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum TTickStyle { tsNone, tsAuto, tsManual };

enum : WORD {
  TB_LINEUP = 0, TB_LINEDOWN = 1, TB_PAGEUP = 2, TB_PAGEDOWN = 3, TB_THUMBPOSITION = 4,
  TB_THUMBTRACK = 5, TB_TOP = 6, TB_BOTTOM = 7, TB_ENDTRACK = 8
};

class TTrackBar : public TCustomControl {
 public:
  explicit TTrackBar(TComponent* AOwner);

  TTrackBarOrientation Orientation() const { return FOrientation; }
  // Turns the control, exchanging its width and height.
  void SetOrientation(TTrackBarOrientation value);
  int32_t Min() const { return FMin; }
  void SetMin(int32_t value);
  int32_t Max() const { return FMax; }
  void SetMax(int32_t value);
  int32_t Position() const { return FPosition; }
  void SetPosition(int32_t value);
  int32_t Frequency() const { return FFrequency; }
  void SetFrequency(int32_t value);
  int32_t LineSize() const { return FLineSize; }
  void SetLineSize(int32_t value) { FLineSize = value; }
  int32_t PageSize() const { return FPageSize; }
  void SetPageSize(int32_t value) { FPageSize = value; }
  TTickMark TickMarks() const { return FTickMarks; }
  void SetTickMarks(TTickMark value);
  TTickStyle TickStyle() const { return FTickStyle; }
  void SetTickStyle(TTickStyle value);
  // Ticks of tsManual (besides the two ends).
  void SetTick(int32_t value);
  // Positions with a tick, Min and Max included (none with tsNone).
  std::vector<int32_t> Ticks() const;
  int32_t SelStart() const { return FSelStart; }
  void SetSelStart(int32_t value);
  int32_t SelEnd() const { return FSelEnd; }
  void SetSelEnd(int32_t value);
  int32_t ThumbLength() const { return FThumbLength; }
  void SetThumbLength(int32_t value);
  bool SliderVisible() const { return FSliderVisible; }
  void SetSliderVisible(bool value);

  // Geometry in client coordinates: the channel, the thumb and the point of
  // the channel a position lies at.
  TRect ChannelRect();
  TRect ThumbRect();
  int32_t PositionToPixel(int32_t position);
  // The tick marks, one rectangle each (a pixel wide across the channel).
  std::vector<TRect> TickRects();
  // Whether the mouse rests on the thumb (the visual style shows it hot).
  bool ThumbHot() const { return FThumbHot; }

  TNotifyEvent OnChange;

  void Dispatch(TMessage& Message) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  virtual void Changed();

 private:
  bool Vertical() const { return FOrientation == trVertical; }
  int32_t PixelToPosition(int32_t pixel);
  int32_t Along(int32_t x, int32_t y) const { return Vertical() ? y : x; }
  // Moves by the user: sets the position and tells the parent.
  void UserMove(int32_t position, WORD code);
  void NotifyParent(WORD code);
  void PageTowardPointer();
  void SetThumbHot(bool hot);
  // The visual style's thumb: square with ticks on both sides, else pointing
  // toward the ticks; and its state.
  int32_t ThumbPart() const;
  int32_t ThumbState();

  TTrackBarOrientation FOrientation = trHorizontal;
  int32_t FMin = 0, FMax = 10, FPosition = 0, FFrequency = 1, FLineSize = 1, FPageSize = 2;
  int32_t FSelStart = 0, FSelEnd = 0, FThumbLength = 20;
  TTickMark FTickMarks = tmBottomRight;
  TTickStyle FTickStyle = tsAuto;
  std::vector<int32_t> FManualTicks;
  bool FSliderVisible = true;
  bool FDragging = false, FPaging = false, FThumbHot = false;
  int32_t FDragOffset = 0;
  TPoint FPagePoint;
};
