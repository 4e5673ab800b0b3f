#pragma once
// `TDazGridButton`: the grid's graphic button with glyphs, gradient faces, a
// hover look, grouping and an optional drop-down part; used by the find bar.
//
// Drawing state (`State`): 0 up, 1 disabled, 2 down (pressed, or a down
// toggle button), 3 exclusive (down as a member of a group). Buttons of one
// GroupIndex on one parent are exclusive: the one that goes down tells the
// others (CM_BUTTONPRESSED), which go up. A tasCheck button flips Down on
// each click. `Look` applies one of seven colour presets.
#include <memory>

#include "platform/graphics/bitmap.h"
#include "platform/ui/components/custom_control.h"
#include "platform/ui/controls/buttons/speed_button.h"

class TCustomAction;
class TPopupMenu;
class TDazGridButton;

enum TDazGridButtonStyle { tasButton, tasCheck };

// Keeps a button's caption, down state and group index in step with a
// custom action; each setter acts only while that property is linked.
class TDazGridButtonActionLink : public TObject {
 public:
  explicit TDazGridButtonActionLink(TObject* AClient) { AssignClient(AClient); }
  TCustomAction* Action() const { return FAction; }
  void SetAction(TCustomAction* value) { FAction = value; }

  // The client must be a grid button (EInvalidCast otherwise).
  virtual void AssignClient(TObject* AClient);
  virtual bool IsCaptionLinked();
  virtual bool IsCheckedLinked();
  virtual bool IsGroupIndexLinked();
  virtual void SetCaption(const String& Value);
  virtual void SetChecked(bool Value);
  virtual void SetGroupIndex(int32_t Value);

 private:
  TDazGridButton* FClient = nullptr;
  TCustomAction* FAction = nullptr;
};

class TDazGridButton : public TGraphicControl {
 public:
  explicit TDazGridButton(TComponent* AOwner);
  ~TDazGridButton() override;
  const TPropertyTable& PublishedProperties() const override;

  TBitmap* Glyph() const { return FGlyph.get(); }
  void SetGlyph(TBitmap* value);
  TBitmap* GlyphHot() const { return FGlyphHot.get(); }
  void SetGlyphHot(TBitmap* value);
  TBitmap* GlyphDown() const { return FGlyphDown.get(); }
  void SetGlyphDown(TBitmap* value);
  TBitmap* GlyphDisabled() const { return FGlyphDisabled.get(); }
  void SetGlyphDisabled(TBitmap* value);

  TColor ColorTo() const { return FColorTo; }
  void SetColorTo(TColor value);
  TColor ColorHot() const { return FColorHot; }
  void SetColorHot(TColor value) { FColorHot = value; }
  TColor ColorHotTo() const { return FColorHotTo; }
  void SetColorHotTo(TColor value) { FColorHotTo = value; }
  TColor ColorDown() const { return FColorDown; }
  void SetColorDown(TColor value) { FColorDown = value; }
  TColor ColorDownTo() const { return FColorDownTo; }
  void SetColorDownTo(TColor value) { FColorDownTo = value; }
  TColor ColorChecked() const { return FColorChecked; }
  void SetColorChecked(TColor value);
  TColor ColorCheckedTo() const { return FColorCheckedTo; }
  void SetColorCheckedTo(TColor value);
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value);
  TColor BorderDownColor() const { return FBorderDownColor; }
  void SetBorderDownColor(TColor value) { FBorderDownColor = value; }
  TColor BorderHotColor() const { return FBorderHotColor; }
  void SetBorderHotColor(TColor value) { FBorderHotColor = value; }

  TDazGridButtonStyle Style() const { return FStyle; }
  void SetStyle(TDazGridButtonStyle value);
  int32_t GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int32_t value);
  bool Down() const { return FDown; }
  void SetDown(bool value);
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool value);
  bool Flat() const { return FFlat; }
  void SetFlat(bool value);
  TButtonLayout Layout() const { return FLayout; }
  void SetLayout(TButtonLayout value);
  // Values below -1 are refused; -1 centres glyph and caption.
  int32_t Margin() const { return FMargin; }
  void SetMargin(int32_t value);
  int32_t Spacing() const { return FSpacing; }
  void SetSpacing(int32_t value);
  bool Shaded() const { return FShaded; }
  void SetShaded(bool value);
  bool ShowCaption() const { return FShowCaption; }
  void SetShowCaption(bool value);
  bool Rounded() const { return FRounded; }
  void SetRounded(bool value);
  bool DropDownButton() const { return FDropDownButton; }
  void SetDropDownButton(bool value);
  TPopupMenu* DropDownMenu() const { return FDropDownMenu; }
  void SetDropDownMenu(TPopupMenu* value);
  bool AutoThemeAdapt() const { return FAutoThemeAdapt; }
  void SetAutoThemeAdapt(bool value);
  bool AutoXPStyle() const { return FAutoXPStyle; }
  void SetAutoXPStyle(bool value) { FAutoXPStyle = value; }
  // The last preset applied (0 to 6).
  int32_t Look() const { return FLook; }
  void SetLook(int32_t value);

  TCustomAction* Action() const;
  void SetAction(TCustomAction* value);
  TDazGridButtonActionLink* ActionLink() const { return FActionLink.get(); }

  int32_t State() const { return FState; }
  bool MouseInControl() const { return FMouseInControl; }
  // The shade drawn under the glyph of a hovered shaded button.
  TBitmap* ShadeGlyph() const { return FShade.get(); }

  void Loaded() override;
  void Dispatch(TMessage& Message) override;

  TNotifyEvent OnDropDown;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void DblClick() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TDazGridButtonActionLink;
  // Tells the other grid buttons of the group on the parent that this one changed.
  void UpdateExclusive();
  void ButtonPressed(TDazGridButton* Sender);
  // What a click inside does to the down state, for the accelerator.
  void PressByKey();
  void MouseEntered();
  void MouseLeft();
  // Behaves as if the mouse had entered or left, by where the cursor is now.
  void SyncHoverWithCursor();
  // Look 2, 3, 4 or 1 by the visual style's colour scheme.
  void ThemeAdapt();
  void BuildShadeGlyph();
  void DeriveDisabledGlyph();
  void GlyphChanged(TObject* Sender);
  // Painting steps.
  void PaintFlatFace(TRect& R, bool Hovered);
  void PaintRaisedFace(TRect& R);
  void PaintContent(TRect R, bool Hovered, TPoint Offset);

  std::unique_ptr<TBitmap> FGlyph, FGlyphHot, FGlyphDown, FGlyphDisabled, FShade;
  std::unique_ptr<TDazGridButtonActionLink> FActionLink;
  TColor FColorTo = clNone;
  TColor FColorHot = static_cast<TColor>(0xCAC7C7);
  TColor FColorHotTo = clNone;
  TColor FColorDown = static_cast<TColor>(0xD8D3D2);
  TColor FColorDownTo = clNone;
  TColor FColorChecked = clGray;
  TColor FColorCheckedTo = clNone;
  TColor FBorderColor = clNone;
  TColor FBorderDownColor = clNone;
  TColor FBorderHotColor = clNone;
  TDazGridButtonStyle FStyle = tasButton;
  int32_t FGroupIndex = 0;
  bool FDown = false;
  bool FAllowAllUp = false;
  bool FFlat = true;
  TButtonLayout FLayout = blGlyphLeft;
  int32_t FMargin = -1;
  int32_t FSpacing = 4;
  bool FShaded = true;
  bool FShowCaption = true;
  bool FRounded = false;
  bool FDropDownButton = false;
  TPopupMenu* FDropDownMenu = nullptr;
  bool FAutoThemeAdapt = false;
  bool FAutoXPStyle = false;
  int32_t FLook = 0;
  bool FIsComCtl6 = false;
  bool FMouseInControl = false;
  bool FDragging = false;
  int32_t FState = 0;
};
