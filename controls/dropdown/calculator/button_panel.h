#pragma once
// `TCustomButtonPanel`: a key pad of owner-drawn keys with one shared look.
// As plCalculator it builds and places the 28 keys of a pocket calculator;
// it reports a click by the key's index and leaves the key's meaning (its
// Tag) to its host. Hovered and pressed keys glow; the hovered key is painted
// last so that its halo lies over its neighbours.
//
// Hosted by a drop-down (DazDropDown set) it draws no frame and leaves
// repainting after look or key changes to its host; free-standing it frames
// itself, repaints after such changes and makes its keys when loaded.
#include <functional>
#include <memory>

#include "controls/dropdown/calculator/key_items.h"
#include "controls/dropdown/calculator/key_look.h"
#include "controls/dropdown/styles/selection_drawing.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/components/custom_control.h"

class TDazCustomDropDown;

namespace calculator {
// Where a key's caption stands beside its image.
enum TItemLayout { ilCaptionLeft, ilCaptionRight, ilCaptionTop, ilCaptionBottom };
enum TButtonPanelType { plCalculator, plCustom };
}  // namespace calculator

using TCalculatorButtonClickEvent = std::function<void(TObject* Sender, int32_t Index)>;

class TCustomButtonPanel : public TCustomControl {
 public:
  explicit TCustomButtonPanel(TComponent* AOwner);
  ~TCustomButtonPanel() override;

  TDazCustomDropDown* DazDropDown() const { return FDazDropDown; }
  void SetDazDropDown(TDazCustomDropDown* value) { FDazDropDown = value; }
  TButtonItems* Buttons() const { return FButtons.get(); }
  void SetButtons(TButtonItems* value) { FButtons->Assign(value); }
  TButtonAppearance* ButtonAppearance() const { return FButtonAppearance.get(); }
  void SetButtonAppearance(TButtonAppearance* value) { FButtonAppearance->Assign(value); }
  // Not owned; forgotten when the list is freed.
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* value);
  calculator::TItemLayout ButtonLayout() const { return FButtonLayout; }
  void SetButtonLayout(calculator::TItemLayout value) { FButtonLayout = value; }
  calculator::TButtonPanelType ButtonPanelType() const { return FButtonPanelType; }
  void SetButtonPanelType(calculator::TButtonPanelType value);
  TSelectionColorStyle ItemColorStyle() const { return FItemColorStyle; }
  void SetItemColorStyle(TSelectionColorStyle value) { FItemColorStyle = value; }
  // Stored only; forgotten when that control is freed.
  TWinControl* Edit() const { return FEdit; }
  void SetEdit(TWinControl* value);

  TCalculatorButtonClickEvent OnButtonClick;

  // The key's rectangle; (-1, -1, -1, -1) for an index out of range.
  TRect GetButtonRect(int32_t Index) const;
  // The first key whose rectangle holds the point (left and top edges in,
  // right and bottom edges out), -1 when none: on a shared edge the key with
  // the lower index wins.
  int32_t ButtonAtPos(int32_t X, int32_t Y) const;
  int32_t ButtonHot() const { return FButtonHot; }
  int32_t ButtonDown() const { return FButtonDown; }

  virtual void DrawButton(int32_t Index, TCanvas* Canvas);
  // The client rectangle inset by FOffSetX and FOffSetY.
  virtual void GetButtonsRect(TRect& Rect);
  // The preferred key size for the images and captions of the keys.
  virtual void CalcButtonSize(int32_t& Width, int32_t& Height);
  virtual void ClearButtons();
  virtual void ResetButtons();
  // The 28 calculator keys, only into an empty collection of a plCalculator
  // pad; lays the keys out in any case.
  virtual void CreateDefaultButtons();
  virtual void ArrangeButtons();
  // Repaints the key's rectangle grown by 8 pixels (its halo).
  virtual void InvalidateButton(int32_t Index);
  virtual void ButtonClick(int32_t Index);

  void Dispatch(TMessage& Message) override;

 protected:
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;

  // Every key, the hovered one only when IncludeHot.
  void PaintButtons(TCanvas* Canvas, bool IncludeHot);
  void SetButtonHot(int32_t Index);
  void SetButtonDown(int32_t Index);

  const int32_t FOffSetX = 8, FOffSetY = 8;
  const int32_t FButtonOffSetX = 4, FButtonOffSetY = 4;
  const int32_t FCaptionGap = 0;

 private:
  bool Hosted() const { return FDazDropDown != nullptr; }
  bool IsEnabledKey(int32_t Index) const;
  // Clears the old index (repainting it), stores the new one and paints it.
  void MoveMark(int32_t& mark, int32_t Index);
  void ButtonsChanged(TObject* Sender);
  void AppearanceChanged(TObject* Sender);
  // The key's image and its size (0 x 0 without one).
  TSize ImageSize(TButtonItem* item) const;
  void DrawImage(TButtonItem* item, TCanvas* Canvas, int32_t X, int32_t Y);
  void DrawContent(TButtonItem* item, TCanvas* Canvas, const TRect& inset);

  std::unique_ptr<TButtonItems> FButtons;
  std::unique_ptr<TButtonAppearance> FButtonAppearance;
  TCustomImageList* FImages = nullptr;
  calculator::TItemLayout FButtonLayout = calculator::ilCaptionRight;
  calculator::TButtonPanelType FButtonPanelType = calculator::plCalculator;
  TSelectionColorStyle FItemColorStyle = scCustom;
  TWinControl* FEdit = nullptr;
  TDazCustomDropDown* FDazDropDown = nullptr;
  int32_t FButtonHot = -1, FButtonDown = -1;
};
