#pragma once
// `TTabSet`: a row of tabs hanging from a line along the top edge, usually
// below a notebook or grid. The selected tab joins the area above it. A click
// on a tab, or Left/Right while the tab set has the focus, asks OnChange with
// the new index (the handler may refuse); a change repaints and fires
// OnClick. When the tabs do not fit, two arrow buttons at the right end
// scroll them; the first shown tab is FirstIndex, which follows the selected
// tab.
#include <functional>
#include <memory>

#include "platform/rtl/string_list.h"
#include "platform/ui/components/custom_control.h"

using TTabChangeEvent = std::function<void(TObject* Sender, int32_t NewTab, bool& AllowChange)>;

class TTabSet : public TCustomControl {
 public:
  explicit TTabSet(TComponent* AOwner);
  ~TTabSet() override;

  TStrings* Tabs() const { return FTabs.get(); }
  void SetTabs(TStrings* value) { FTabs->Assign(value); }
  int32_t TabIndex() const { return FTabIndex; }
  void SetTabIndex(int32_t value);
  int32_t FirstIndex() const { return FFirstIndex; }
  void SetFirstIndex(int32_t value);
  // Height of a tab; the control is as high by default.
  int32_t TabHeight() const { return FTabHeight; }
  void SetTabHeight(int32_t value);
  int32_t StartMargin() const { return FStartMargin; }
  void SetStartMargin(int32_t value);
  // The top line is drawn in the shadow colour instead of black.
  bool SoftTop() const { return FSoftTop; }
  void SetSoftTop(bool value);
  TColor SelectedColor() const { return FSelectedColor; }
  void SetSelectedColor(TColor value);
  TColor UnselectedColor() const { return FUnselectedColor; }
  void SetUnselectedColor(TColor value);
  TColor BackgroundColor() const { return FBackgroundColor; }
  void SetBackgroundColor(TColor value);
  // The background is a checked pattern of BackgroundColor and the highlight colour.
  bool DitherBackground() const { return FDitherBackground; }
  void SetDitherBackground(bool value);

  // The tab at a client point, -1 for none; the rectangle of a shown tab.
  int32_t ItemAtPos(TPoint Pos);
  TRect ItemRect(int32_t Item);
  void Dispatch(TMessage& Message) override;

  TTabChangeEvent OnChange;

 protected:
  virtual bool CanChange(int32_t NewIndex);
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  // A tab selected before the tabs could be measured shows once they can be;
  // more width shows the tabs that less width hid before the selected one.
  void Resize() override;

 private:
  int32_t TabWidth(int32_t Item);
  // The right end of the tabs laid out from First on.
  int32_t TabsRight(int32_t First);
  bool ScrollerShown();
  // The two scroll arrows, empty while every tab fits.
  TRect ScrollerRect();
  // Moves FirstIndex so that the selected tab shows.
  void ShowSelected();

  std::unique_ptr<TStringList> FTabs;
  int32_t FTabIndex = -1;
  int32_t FFirstIndex = 0;
  int32_t FTabHeight = 20;
  int32_t FStartMargin = 5;
  bool FSoftTop = false;
  TColor FSelectedColor = clBtnFace;
  TColor FUnselectedColor = clWindow;
  TColor FBackgroundColor = clBtnFace;
  bool FDitherBackground = true;
};
