#pragma once
// `TDropDownForm`: the borderless topmost popup of a drop-down edit. It paints
// the drop-down's popup background and border, carries the header and footer
// strips inside the border, closes through the drop-down when another window
// takes the activation (unless that window belongs to the popup), keeps the
// caption of the window holding the edit active meanwhile, and with Sizeable
// lets its bottom-right corner resize it.
#include "controls/dropdown/popup/popup_strips.h"
#include "platform/ui/components/custom_control.h"
#include "platform/ui/components/form.h"

class TDazCustomDropDown;

class TDropDownForm : public TForm {
 public:
  // An empty form (no description is loaded); Dummy is unused.
  explicit TDropDownForm(TComponent* AOwner, int32_t Dummy = 0);
  ~TDropDownForm() override;

  TDazCustomDropDown* DazDropDown() const { return FDazDropDown; }
  void SetDazDropDown(TDazCustomDropDown* value) { FDazDropDown = value; }
  // Created by InitializeAndUpdate when first needed; owned by the form.
  TDazHeader* Header() const { return FHeader; }
  TDazFooter* Footer() const { return FFooter; }
  bool Shadow() const { return FShadow; }
  void SetShadow(bool value) { FShadow = value; }
  bool Sizeable() const { return FSizeable; }
  void SetSizeable(bool value) { FSizeable = value; }
  // Closing by deactivation cancels the changes.
  bool CancelOnDeActivate() const { return FCancelOnDeActivate; }
  void SetCancelOnDeActivate(bool value) { FCancelOnDeActivate = value; }
  // The tick count of the last deactivation while visible.
  uint32_t DeActivateTime() const { return FDeActivate; }
  // While on, activation changes are ignored entirely.
  bool BlockActivate() const { return FBlockActivate; }
  void SetBlockActivate(bool value) { FBlockActivate = value; }

  // Creates, attaches and rebuilds the strips from the drop-down's
  // appearances and hands them the drop-down's strip events.
  void InitializeAndUpdate();

  // Fired while the user resizes the form.
  TNotifyEvent OnSizing;

  void Dispatch(TMessage& Message) override;
  // The form holding the drop-down, when it sits on one.
  HWND PopupOwnerWindow() override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void AdjustClientRect(TRect& Rect) override;
  void PaintWindow(HDC DC) override;

 private:
  void PaintBackgroundAndBorder();
  void Activated();
  void Deactivated(HWND activated);

  TDazCustomDropDown* FDazDropDown = nullptr;
  TDazHeader* FHeader = nullptr;
  TDazFooter* FFooter = nullptr;
  bool FShadow = true;
  bool FSizeable = false;
  bool FCancelOnDeActivate = true;
  uint32_t FDeActivate = 0;
  bool FBlockActivate = false;
  TControlCanvas FCanvas;
};
