#pragma once
// `TCustomTrackBar`: a styled slider. An integer Position between Min and Max
// is shown as a thumb travelling along a groove, with optional tick marks and
// texts, min/max step buttons at both ends, a track label printing the value
// and a hint that follows the mouse while the thumb is dragged. Keys, the
// wheel, presses, drags, the buttons and the repeat timer change the value
// only through the Position write, so every change, from code or from the
// user, ends in OnChange. `TDazTrackBar` is the same class as placed on forms.
//
// Every element is placed from the client rectangle when it is needed;
// nothing is cached. Rectangles are client pixels with Right and Bottom
// exclusive; an element that is not there has the rectangle (-1,-1,-1,-1).
#include <memory>
#include <optional>

#include "controls/trackbar/track_bar_buttons.h"
#include "controls/trackbar/track_bar_label.h"
#include "controls/trackbar/track_bar_slider.h"
#include "controls/trackbar/track_bar_thumb.h"
#include "controls/trackbar/track_bar_tick.h"
#include "controls/trackbar/track_bar_types.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/components/custom_control.h"
#include "rendering/pictures/gdip_picture.h"
#include "rendering/styles/style_interfaces.h"

class TTimer;
class TTrackHintWindow;

class TCustomTrackBar : public TCustomControl, public IZUVStyle {
 public:
  explicit TCustomTrackBar(TComponent* AOwner);
  ~TCustomTrackBar() override;

  // The range. Moving a bound past Position drags Position along (with OnChange).
  int32_t Min() const { return FMin; }
  void SetMin(int32_t value);
  int32_t Max() const { return FMax; }
  void SetMax(int32_t value);
  int32_t Position() const { return FPosition; }
  // Only a value equal to the current Position is ignored: anything else is
  // clamped into the range, stored, repainted and announced, even when the
  // clamped value is the current one.
  virtual void SetPosition(int32_t Value);
  int32_t PageSize() const { return FPageSize; }
  void SetPageSize(int32_t value) { FPageSize = value; }
  trackbar::TTrackBarOrientation Orientation() const { return FOrientation; }
  // Turning the bar exchanges its width and height (except while loading).
  void SetOrientation(trackbar::TTrackBarOrientation value);
  trackbar::TGradientDirection Direction() const { return FDirection; }
  void SetDirection(trackbar::TGradientDirection value);
  TColor ColorTo() const { return FColorTo; }
  void SetColorTo(TColor value);
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value);
  // The disabled look's colours are stored only.
  TColor ColorDisabled() const { return FColorDisabled; }
  void SetColorDisabled(TColor value) { FColorDisabled = value; }
  TColor ColorDisabledTo() const { return FColorDisabledTo; }
  void SetColorDisabledTo(TColor value) { FColorDisabledTo = value; }
  TColor BorderColorDisabled() const { return FBorderColorDisabled; }
  void SetBorderColorDisabled(TColor value) { FBorderColorDisabled = value; }
  // Pictures drawn as the background (enabled, disabled).
  TGDIPPicture* BackGround() const { return FBackGround.get(); }
  void SetBackGround(TGDIPPicture* value) { FBackGround->Assign(value); }
  TGDIPPicture* BackGroundDisabled() const { return FBackGroundDisabled.get(); }
  void SetBackGroundDisabled(TGDIPPicture* value) { FBackGroundDisabled->Assign(value); }
  bool BackGroundStretched() const { return FBackGroundStretched; }
  void SetBackGroundStretched(bool value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);

  TTrackBarSlider* Slider() const { return FSlider.get(); }
  void SetSlider(TTrackBarSlider* value) { FSlider->Assign(value); }
  TTrackBarThumb* Thumb() const { return FThumb.get(); }
  void SetThumb(TTrackBarThumb* value) { FThumb->Assign(value); }
  TTrackBarTick* TickMark() const { return FTickMark.get(); }
  void SetTickMark(TTrackBarTick* value) { FTickMark->Assign(value); }
  TTrackBarButtons* Buttons() const { return FButtons.get(); }
  void SetButtons(TTrackBarButtons* value) { FButtons->Assign(value); }
  TTrackBarLabel* TrackLabel() const { return FTrackLabel.get(); }
  void SetTrackLabel(TTrackBarLabel* value) { FTrackLabel->Assign(value); }
  // Images drawn as ticks; referenced, not owned (forgotten when it is freed).
  TCustomImageList* TickImages() const { return FTickImages; }
  void SetTickImages(TCustomImageList* value);

  // With both rating pictures the bar is a row of pictures, one per value
  // above Min: RateActive up to Position, RateInActive beyond.
  TGDIPPicture* RateActive() const { return FRateActive.get(); }
  void SetRateActive(TGDIPPicture* value) { FRateActive->Assign(value); }
  TGDIPPicture* RateInActive() const { return FRateInActive.get(); }
  void SetRateInActive(TGDIPPicture* value) { FRateInActive->Assign(value); }
  // A hint with the value follows the mouse while the thumb is dragged.
  bool TrackHint() const { return FTrackHint; }
  void SetTrackHint(bool value) { FTrackHint = value; }
  bool ShowFocus() const { return FShowFocus; }
  void SetShowFocus(bool value) { FShowFocus = value; }
  trackbar::TMoveOnClick MoveOnClick() const { return FMoveOnClick; }
  void SetMoveOnClick(trackbar::TMoveOnClick value) { FMoveOnClick = value; }
  // Loads the colours of a named look into the thumb, buttons, groove and ticks.
  void SetComponentStyle(TZUVStyle AStyle) override;
  // "1.6.3.3"; writes are ignored.
  String Version() const;
  void SetVersion(const String&) {}

  TNotifyEvent OnChange;
  TDrawTickEvent OnDrawTick;
  TGetTrackHintEvent OnGetTrackHint;
  TGetTrackLabelEvent OnGetTrackLabelText;
  TGetTickMarkTextEvent OnGetTickMarkText;

  // Layout.
  TRect GetInnerRect();
  TRect GetMinButtonRect();
  TRect GetMaxButtonRect();
  TRect GetTrackRect();
  // How far the tick rows are inset from the track's ends (by the thumb's point).
  int32_t GetTickInset();
  TRect GetSliderRect();
  // The label's band across the whole width (Aligned: narrowed to its text).
  // A vertical label runs upward: its rectangle keeps its start in Top and
  // its end in Bottom.
  TRect GetTrackLabelRect(bool Aligned);
  TRect ThumbRect() {
    TRect r;
    GetThumbRect(false, r);
    return r;
  }
  // The value a client point stands for, clamped into the range; the current
  // Position when IsValidPosition refuses it or when the track is no longer
  // than the thumb (no pixel then tells one value from another).
  int32_t ValueFromPixel(TPoint point);

  // Rating mode: one cell per value Min + 1 .. Max, left to right and row by
  // row from the track's top-left corner; a value with no room has the none
  // rectangle.
  bool IsRatingMode() const { return !FRateActive->Empty() && !FRateInActive->Empty(); }
  // The larger width and the larger height of the two rating pictures.
  TSize GetRatingCellSize() const;
  TRect RatingCellRect(int32_t value) { return RatingCellRect(value, GetRatingCellSize()); }
  TRect RatingCellRect(int32_t value, TSize cellSize);
  // The first value whose cell holds the point; none when no cell does (any
  // number would be a real value of a range that reaches below zero).
  std::optional<int32_t> RatingValueAt(int32_t X, int32_t Y) { return RatingValueAt(X, Y, GetRatingCellSize()); }
  std::optional<int32_t> RatingValueAt(int32_t X, int32_t Y, TSize cellSize);

  // Interaction state, for painting.
  bool Sliding() const { return FSliding; }
  bool ThumbHot() const { return FThumbHot; }
  bool ThumbDown() const { return FThumbDown; }
  bool MinButtonHot() const { return FMinButtonHot; }
  bool MinButtonDown() const { return FMinButtonDown; }
  bool MaxButtonHot() const { return FMaxButtonHot; }
  bool MaxButtonDown() const { return FMaxButtonDown; }
  bool SliderButtonDown() const { return FSliderButtonDown; }
  TTrackHintWindow* TrackHintWindow() const { return FTrackHintWnd; }
  bool TrackHintShowing() const { return FTrackHintShow; }
  // The repeat timer, once a press needed it.
  TTimer* RepeatTimer() const { return FRepeatTimer; }

  void Dispatch(TMessage& Message) override;

  // Virtual operations, in the order descendants know them (SetPosition first).
  virtual void RepeatTimerTick(TObject* Sender);
  virtual bool AllowSliderClick() { return true; }
  virtual void GetTrackLabelText(String& Text);
  virtual TTrackBarSlider* CreateSlider();
  virtual bool AllowThumbDrag() { return true; }
  virtual bool IsValidPosition(int32_t Value) { return FMin <= Value && Value <= FMax; }
  virtual int32_t GetMin() { return FMin; }
  virtual int32_t GetMax() { return FMax; }
  virtual void GetTopLeftTickRect(TRect& R);
  virtual void GetBottomRightTickRect(TRect& R);
  // Flag tells hit tests (true) from painting (false); the rectangle is the same.
  virtual void GetThumbRect(bool Flag, TRect& R);
  virtual bool HasTrackLabelHandler() { return static_cast<bool>(OnGetTrackLabelText); }
  virtual void MinButtonStep();
  virtual void MaxButtonStep();
  // One page step from Position towards the point where the groove was pressed.
  virtual void PageStepToPoint();
  virtual int32_t GetThumbLength() { return FThumb->Width(); }
  virtual bool AllowThumbPointerChange(TTrackBarThumb* /*Thumb*/, trackbar::TThumbPointer& /*NewPointer*/) {
    return true;
  }
  // The groove with its completed part and border.
  virtual void DrawSlider();
  // The thumb at the current Position in its hover and pressed state.
  virtual void DrawThumb();
  virtual void InvalidateTrackLabel();

 protected:
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  virtual void NotifyChange();
  void UpdateTickTextHeight();

  void KeyDown(WORD& Key, TShiftState Shift) override;
  bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
  bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void DoEnter() override;
  void DoExit() override;
  // Painting: the parent's background behind a transparent bar, then the
  // background, label, groove, ticks, thumb, buttons (or the rating cells
  // instead of all of these) and the focus rectangle.
  void Paint() override;
  void DrawBackground();
  void DrawTicks();
  void DrawTrackLabel();
  void DrawButtons();
  // The min and max buttons, also redrawn alone after their state changed.
  void DrawMinButton();
  void DrawMaxButton();
  void DrawRating();
  // The picture of one rating value (RateActive up to Position).
  void DrawRatingCell(int32_t Value);
  // A thumb with these settings at R, drawn for Value in the given state.
  void DrawThumbShape(TTrackBarThumb* Thumb, const TRect& R, int32_t Value, bool Down, bool Hot);

  bool Vertical() const { return FOrientation == trackbar::trVertical; }
  bool TopTicks() const;
  bool BottomTicks() const;
  // Position moved by delta, kept inside the 32-bit range (the write clamps further).
  int32_t Offset(int64_t delta) const;

  bool FSliding = false;
  bool FThumbHot = false, FThumbDown = false;
  bool FMinButtonHot = false, FMinButtonDown = false;
  bool FMaxButtonHot = false, FMaxButtonDown = false;
  bool FSliderButtonDown = false;
  TPoint FSliderDownPt;
  int32_t FTextHeight = 0;
  TTimer* FRepeatTimer = nullptr;
  // The value the drag hint last showed; none before the first one of a drag.
  std::optional<int32_t> FHintTickIndex;
  TTrackHintWindow* FTrackHintWnd = nullptr;
  bool FTrackHintShow = false;
  const int32_t FOffset = 2;
  const int32_t FTickTextOffset = 2;
  const int32_t FBorderWidth = 1;

 private:
  // The size of text in font, measured on the control's canvas.
  TSize TextSizeIn(TFont* font, const String& text);
  void SettingsChanged(TObject* Sender);
  void TickMarkChanged(TObject* Sender);
  void StartRepeatTimer(int32_t interval);
  void StopRepeatTimer();
  void ShowDragHint(int32_t value);
  void HideDragHint();
  // The thumb is no longer dragged: the hint goes.
  void EndDrag();
  // A press that lost the mouse to another window ends without a step.
  void CancelPress();
  // The min (isMax false) or max button in its state.
  void DrawStepButton(bool isMax);
  // The tick mark of value at pos in one row, with its image or text.
  void DrawTick(const TRect& row, trackbar::TTickMark side, int32_t value, int32_t pos, TColor color);
  // Hover over a button or the thumb: the flag follows the mouse.
  void TrackHover(int32_t X, int32_t Y);
  void ClearHover();
  // A release in rating mode: the value of the cell under the point.
  void RatingClick(TPoint point);
  // Invalidates what a move of the thumb from oldThumb to newThumb repaints.
  void InvalidateThumbMove(TRect oldThumb, TRect newThumb);
  // Invalidates the rating cells of the values from one position to another.
  void InvalidateRatingCells(int32_t from, int32_t to);
  // How far the thumb's leading edge (its left one, or upright its bottom one)
  // stands from the track's start at the current position.
  int32_t ThumbOffset();

  int32_t FMin = 0, FMax = 10, FPosition = 0, FPageSize = 1;
  trackbar::TTrackBarOrientation FOrientation = trackbar::trHorizontal;
  trackbar::TGradientDirection FDirection = trackbar::gdHorizontal;
  TColor FColorTo = clNone, FBorderColor = clNone;
  TColor FColorDisabled = clNone, FColorDisabledTo = clNone, FBorderColorDisabled = clNone;
  bool FBackGroundStretched = false;
  bool FTransparent = true;
  std::unique_ptr<TGDIPPicture> FBackGround, FBackGroundDisabled;
  std::unique_ptr<TGDIPPicture> FRateActive, FRateInActive;
  std::unique_ptr<TTrackBarThumb> FThumb;
  std::unique_ptr<TTrackBarSlider> FSlider;
  std::unique_ptr<TTrackBarTick> FTickMark;
  std::unique_ptr<TTrackBarButtons> FButtons;
  std::unique_ptr<TTrackBarLabel> FTrackLabel;
  TCustomImageList* FTickImages = nullptr;
  bool FTrackHint = false;
  bool FShowFocus = false;
  trackbar::TMoveOnClick FMoveOnClick = trackbar::mcStep;
};

class TDazTrackBar : public TCustomTrackBar {
 public:
  using TCustomTrackBar::TCustomTrackBar;
  const TPropertyTable& PublishedProperties() const override;
};
