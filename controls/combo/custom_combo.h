#pragma once
// `TZezCustomCombo`: the combo box with an own look. A flat mode draws a
// frame in the parent's colour that, with FocusBorder on, lights up as a
// sunken edge while the mouse is over the control or it has the focus; a
// single BorderColor and a FocusBorderColor replace that frame; the drop-down
// button is drawn in chosen colours (ButtonColor and friends), as a
// visual-styles part or as the classic scroll arrow; FocusColor colours the
// control while it has the focus; an attached caption label stays in place
// beside it. The frame goes on the whole window's device context, the button
// on the client area. `TZezComboBox` is the same control as placed on forms.
#include <memory>

#include "controls/combo/combo_types.h"
#include "platform/ui/components/ime_and_bevel.h"
#include "platform/ui/controls/display/label.h"
#include "platform/ui/controls/lists/combo_box.h"

class TZezCustomCombo : public TCustomComboBox {
 public:
  explicit TZezCustomCombo(TComponent* AOwner);
  ~TZezCustomCombo() override;

  bool AutoFocus() const { return FAutoFocus; }
  void SetAutoFocus(bool value) { FAutoFocus = value; }
  bool Flat() const { return FFlat; }
  void SetFlat(bool value);
  bool Etched() const { return FEtched; }
  void SetEtched(bool value);
  // Taken only from 14 to 32.
  int32_t ButtonWidth() const { return FButtonWidth; }
  void SetButtonWidth(int32_t value);
  bool FocusBorder() const { return FFocusBorder; }
  void SetFocusBorder(bool value) { FFocusBorder = value; }
  int32_t DropWidth() const { return FDropWidth; }
  void SetDropWidth(int32_t value);
  bool IsWinXP() const { return FIsWinXP; }
  void SetIsWinXP(bool value) { FIsWinXP = value; }
  bool IsVista() const { return FIsVista; }
  void SetIsVista(bool value) { FIsVista = value; }
  TColor FlatLineColor() const { return FFlatLineColor; }
  void SetFlatLineColor(TColor value);
  bool FlatParentColor() const { return FFlatParentColor; }
  void SetFlatParentColor(bool value);
  TColor FocusColor() const { return FFocusColor; }
  void SetFocusColor(TColor value) { FFocusColor = value; }
  TColor FocusBorderColor() const { return FFocusBorderColor; }
  void SetFocusBorderColor(TColor value) { FFocusBorderColor = value; }
  // A change redraws the frame at once.
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value);
  bool DisabledBorder() const { return FDisabledBorder; }
  void SetDisabledBorder(bool value) { FDisabledBorder = value; }
  bool FocusLabel() const { return FFocusLabel; }
  void SetFocusLabel(bool value) { FFocusLabel = value; }
  TColor ButtonColor() const { return FButtonColor; }
  void SetButtonColor(TColor value) { FButtonColor = value; }
  TColor ButtonColorHot() const { return FButtonColorHot; }
  void SetButtonColorHot(TColor value) { FButtonColorHot = value; }
  TColor ButtonColorDown() const { return FButtonColorDown; }
  void SetButtonColorDown(TColor value) { FButtonColorDown = value; }
  // The input-method and bevel settings: kept and streamed only (the combo
  // draws its own frame).
  TImeSettings& Ime() { return FIme; }
  TBevelSettings& Bevels() { return FBevels; }
  TColor ButtonTextColor() const { return FButtonTextColor; }
  void SetButtonTextColor(TColor value) { FButtonTextColor = value; }
  TColor ButtonTextColorHot() const { return FButtonTextColorHot; }
  void SetButtonTextColorHot(TColor value) { FButtonTextColorHot = value; }
  TColor ButtonTextColorDown() const { return FButtonTextColorDown; }
  void SetButtonTextColorDown(TColor value) { FButtonTextColorDown = value; }
  TColor ButtonBorderColor() const { return FButtonBorderColor; }
  void SetButtonBorderColor(TColor value) { FButtonBorderColor = value; }

  // While loading the colour is also kept as the loaded colour; outside the
  // focus it is also the colour the control returns to when the focus leaves.
  void SetColor(TColor value);
  void SetEnabled(bool value);
  void SetVisible(bool value) override;

  // The caption label: made on the first caption.
  TLabel* ComboLabel() const { return FLabel; }
  String LabelCaption();
  void SetLabelCaption(const String& value);
  TFont* LabelFont() const { return FLabelFont.get(); }
  // Taken only while ParentFont is off.
  void SetLabelFont(TFont* value);
  int32_t LabelMargin() const { return FLabelMargin; }
  void SetLabelMargin(int32_t value);
  combo::TLabelPosition LabelPosition() const { return FLabelPosition; }
  void SetLabelPosition(combo::TLabelPosition value);
  bool LabelTransparent() const { return FLabelTransparent; }
  void SetLabelTransparent(bool value);
  bool LabelAlwaysEnabled() const { return FLabelAlwaysEnabled; }
  void SetLabelAlwaysEnabled(bool value);

  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  // The label moves along to the new parent.
  void SetParent(TWinControl* AParent) override;
  // The colour restored when the focus leaves becomes the current colour.
  void Init();
  void Dispatch(TMessage& Message) override;

  TNotifyEvent OnDropUp;

 protected:
  void Loaded() override;
  void DoEnter() override;
  void DoExit() override;
  void DropDown() override;
  void CloseUp() override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void PaintWindow(HDC DC) override;
  // The focus message: repaint for a focus border, the focus colour, a bold label.
  void HandleSetFocusMessage(TMessage& Message);
  // Redraws the frame on the whole window.
  void DrawBorders();

 private:
  // Visual styles are on for this control.
  bool ThemeActive() const;
  bool Designing() const { return ComponentState().Contains(csDesigning); }
  bool Loading() const { return ComponentState().Contains(csLoading); }
  bool ActiveOrMouseInside();
  bool FocusLit();
  bool Hot();
  bool UsesOwnPainting();
  bool DisabledThemedFrame() const;
  void DrawFrame(HDC dc);
  void PrepareButtonArea(HDC dc, TRect w);
  void DrawButton(TCanvas* canvas);
  void DrawColouredButton(TCanvas* canvas, TRect r);
  void InvalidateButton();
  void SetLabelBold(bool bold);
  void LabelFontChanged();
  void PlaceLabel();
  void HandleMouseEnter();
  void HandleMouseLeave();
  void HandleEnabledChange();
  void RestoreNormalColor();

  bool FAutoFocus = false;
  bool FFlat = false;
  bool FEtched = false;
  TColor FOldColor = clWindow;
  TColor FLoadedColor = clWindow;
  bool FOldParentColor = false;
  int32_t FButtonWidth;
  bool FFocusBorder = false;
  bool FMouseInControl = false;
  int32_t FDropWidth = 0;
  bool FIsWinXP = false;
  bool FIsThemed;
  bool FButtonHover = false;
  bool FLabelAlwaysEnabled = false;
  bool FLabelTransparent = false;
  int32_t FLabelMargin = 4;
  std::unique_ptr<TFont> FLabelFont;
  combo::TLabelPosition FLabelPosition = combo::lpLeftTop;
  TLabel* FLabel = nullptr;
  TColor FFlatLineColor = clNone;
  bool FFlatParentColor = true;
  TColor FFocusColor = clNone;
  TColor FFocusBorderColor = clNone;
  TColor FBorderColor = clNone;
  bool FDisabledBorder = true;
  TColor FNormalColor;
  bool FHasFocus = false;
  bool FFocusLabel = false;
  TColor FButtonColor = clNone;
  TColor FButtonColorHot = clNone;
  TColor FButtonColorDown = clNone;
  TColor FButtonTextColor = clNone;
  TColor FButtonTextColorHot = clNone;
  TColor FButtonTextColorDown = clNone;
  TColor FButtonBorderColor = clNone;
  bool FIsVista = false;
  TImeSettings FIme;
  TBevelSettings FBevels;
};

class TZezComboBox : public TZezCustomCombo {
 public:
  using TZezCustomCombo::TZezCustomCombo;
  const TPropertyTable& PublishedProperties() const override;
};
