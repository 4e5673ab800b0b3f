#pragma once
// `TMetroDateTimePicker`: what the themed date picker and the date-and-time
// pickers share: the date-time picker with an optional own look, the metro
// style (a one-pixel frame in BorderColor and an own-drawn drop-down button
// in chosen colours, as a visual-styles part or as the classic scroll
// arrow), a thin border in the parent's colour when Ctl3D is off, and hover
// and focus tracking that redraw the frame.
//
// Painting: the picker paints itself first; then, on the whole window, the
// own parts follow unless Ctl3D is on without the metro look or the system
// is older than Vista: for a date picker with the metro look a strip in the
// control's colour and the button, then the frame. The frame and the button
// area are drawn again after every non-client paint.
//
// The two families of pickers differ in a few points, given by the rules
// passed at construction; the metro look itself is decided by each family.
#include "platform/ui/components/form.h"
#include "platform/ui/controls/dates/date_time_picker.h"

// Where the themed date picker and the date-and-time pickers differ.
struct TPickerLookRules {
  // Under an active visual style the strip before the button starts this
  // far left of the button.
  int32_t ThemedStripInset;
  // With Ctl3D off an outline in the thin border's colour follows the button.
  bool OutlineAfterButton;
  // The thin border needs a BorderColor (else it is drawn whenever Ctl3D is off).
  bool ThinBorderNeedsBorderColor;
  // Mouse enter and leave are tracked at design time too.
  bool TracksMouseAtDesignTime;
};

class TMetroDateTimePicker : public TDateTimePicker {
 public:
  ~TMetroDateTimePicker() override;

  bool MetroStyle() const { return FMetroStyle; }
  virtual void SetMetroStyle(bool value);
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  virtual void SetBorderStyle(TBorderStyle value);
  // The picker does not follow its parent's Ctl3D. On: the sunken 3-D edge;
  // off: a single line, which the thin border paints over.
  int32_t ButtonWidth() const { return FButtonWidth; }
  bool IsWinXP() const { return FIsWinXP; }

  TColor ButtonColor() const { return FButtonColor; }
  void SetButtonColor(TColor value) { FButtonColor = value; }
  TColor ButtonColorHot() const { return FButtonColorHot; }
  void SetButtonColorHot(TColor value) { FButtonColorHot = value; }
  TColor ButtonColorDown() const { return FButtonColorDown; }
  void SetButtonColorDown(TColor value) { FButtonColorDown = value; }
  TColor ButtonTextColor() const { return FButtonTextColor; }
  void SetButtonTextColor(TColor value) { FButtonTextColor = value; }
  TColor ButtonTextColorHot() const { return FButtonTextColorHot; }
  void SetButtonTextColorHot(TColor value) { FButtonTextColorHot = value; }
  TColor ButtonTextColorDown() const { return FButtonTextColorDown; }
  void SetButtonTextColorDown(TColor value) { FButtonTextColorDown = value; }
  TColor ButtonBorderColor() const { return FButtonBorderColor; }
  void SetButtonBorderColor(TColor value) { FButtonBorderColor = value; }

  // The non-client paint message: the picker's own handling, the thin
  // border, then the frame (disabled under an active visual style, and again
  // with a border colour); the result is 0.
  void HandleNcPaintMessage(TMessage& Message);
  // Any message: the picker's window procedure; after a non-client paint the
  // frame under the same two conditions.
  void HandleWindowMessage(TMessage& Message);
  void Dispatch(TMessage& Message) override;
  // The picker's own settings: Kind, ShowCheckbox, Checked, MinDate,
  // MaxDate, Format, Date and Time.
  const TPropertyTable& PublishedProperties() const override;

 protected:
  TMetroDateTimePicker(TComponent* AOwner, const TPickerLookRules& rules, TColor borderColor, bool ctl3D);

  // The metro look is on.
  virtual bool MetroLook() = 0;
  void WndProc(TMessage& Message) override;
  void CreateParams(TCreateParams& Params) override;
  void DoEnter() override;
  void DoExit() override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  bool Designing() const { return ComponentState().Contains(csDesigning); }
  bool Loading() const { return ComponentState().Contains(csLoading); }
  // Redraws the frame on the whole window.
  void DrawBorders();
  // Repaints the client area and the non-client area.
  void RepaintWhole();

 private:
  // Visual styles are on for this control.
  bool ThemeActive() const;
  bool Hot();
  void HandleMouseEnter();
  void HandleMouseLeave();
  void FramesAfterNcPaint();
  // The own parts drawn after the picker has painted its client area.
  void PaintOwnParts();
  void FillStripBeforeButton(HDC dc);
  void DrawButton(HDC dc);
  void DrawColouredButton(HDC dc, TRect r);
  void DrawFrame(HDC dc);
  void PrepareButtonArea(HDC dc, TRect w);
  TColor ThinBorderColor();
  void DrawThinBorder(HDC dc);
  void DrawOutlineAfterButton(HDC dc);

  TPickerLookRules FRules;
  TBorderStyle FBorderStyle = bsNone;
  TColor FBorderColor;
  bool FIsThemed;
  TColor FButtonColor = clNone;
  TColor FButtonColorHot = clNone;
  TColor FButtonColorDown = clNone;
  TColor FButtonTextColor = clNone;
  TColor FButtonTextColorHot = clNone;
  TColor FButtonTextColorDown = clNone;
  TColor FButtonBorderColor = clNone;
  int32_t FButtonWidth;
  bool FButtonHover = false;
  bool FMouseInControl = false;
  bool FIsWinXP;
  bool FMetroStyle = false;
};
