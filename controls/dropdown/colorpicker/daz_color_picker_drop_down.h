#pragma once
// `TDazColorPickerDropDown`: a drop-down holding one colour. The edit shows a
// colour box and the colour's text; the popup offers colours as a list of
// named colours, a palette of discrete boxes, a colour cube or a spectrum.
#include <cstdint>
#include <functional>
#include <memory>

#include "controls/dropdown/colorpicker/color_item.h"
#include "controls/dropdown/colorpicker/color_value_text.h"
#include "controls/dropdown/colorselector/custom_color_selector.h"
#include "controls/dropdown/colorselector/daz_color_cube_panel.h"
#include "controls/dropdown/colorselector/daz_color_spectrum_panel.h"
#include "controls/dropdown/edit/draw_selected_item_event.h"
#include "controls/dropdown/itemselector/item_selector_drop_down.h"

enum TColorSelectionStyle { csList, csDiscrete, csColorCube, csSpectrum };

class TDazColorPickerDropDown : public TItemSelectorDropDown {
 public:
  explicit TDazColorPickerDropDown(TComponent* AOwner);
  ~TDazColorPickerDropDown() override;

  TColorItems* Colors() const { return FColors.get(); }
  void SetColors(TColorItems* value) { FColors->Assign(value); }
  // ItemIndex: the chosen colour of Colors, -1 for none. A value not below
  // the number of colours is ignored; any other is stored (0 or more also
  // takes that colour), the edit repainted and OnSelect fired, also when
  // unchanged.
  void SetItemIndex(int32_t value) override;
  // A changed colour selects the first colour of Colors that has it (with
  // OnSelect), else clears ItemIndex silently.
  TColor SelectedColor() const { return FSelectedColor; }
  void SetSelectedColor(TColor value);
  // The chosen list colour's caption in the list style, else the colour by
  // ColorValueText.
  virtual String SelectedColorText() const;

  TColorSelectionStyle ColorSelectionStyle() const { return FColorSelectionStyle; }
  void SetColorSelectionStyle(TColorSelectionStyle value);
  TColorValueText ColorValueText() const { return FColorValueText; }
  // Repaints the edit, whose text follows it.
  void SetColorValueText(TColorValueText value);
  // Applied at the next drop-down.
  int32_t Columns() const { return FColumns; }
  void SetColumns(int32_t value) { FColumns = value; }
  int32_t ColorBoxWidth() const { return FColorBoxWidth; }
  void SetColorBoxWidth(int32_t value) { FColorBoxWidth = value; }
  int32_t ColorBoxHeight() const { return FColorBoxHeight; }
  void SetColorBoxHeight(int32_t value) { FColorBoxHeight = value; }
  bool ShowText() const { return FShowText; }
  void SetShowText(bool value);

  // Appends the 16 standard colours ("Black" ... "White").
  void AddDefaultColors();
  void SelectFirstColor() { SelectFirst(); }
  void SelectLastColor() { SelectLast(); }
  // Colour 0 when none is chosen, else the next (previous) one; nothing at the ends.
  void SelectNextColor() { SelectNext(); }
  void SelectPreviousColor() { SelectPrevious(); }

  // The popup's controls (ItemSelector the list's); nullptr until their style
  // first needs them.
  TCustomColorSelector* ColorSelector() const { return FColorSelector; }
  TDazColorCubePanel* ColorCubePanel() const { return FColorCubePanel; }
  TDazColorSpectrumPanel* SpectrumPanel() const { return FSpectrumPanel; }

  // Cancelling an open popup puts back the colour chosen when it opened.
  void CloseDropDownForm(bool CancelChanges) override;

  TOnDrawSelectedItem OnDrawSelectedColor;
  // The list's item drawing, with this control as Sender.
  dropdown::TDrawItemEvent OnDrawColor;

  // The colours before the chosen index, so that form data restores both.
  const TPropertyTable& PublishedProperties() const override;

 protected:
  void CreateWnd() override;
  int32_t ItemCount() const override { return FColors->Count(); }
  void FillSelectorItem(TSelectorItem* item, int32_t index) const override;
  void LoadSelectorSettings() override;
  // The control of the current style.
  void CreatePopupControl() override { EnsureStyleControl(); }
  void BeforeDropDown() override;
  void PlaceDropDownControl() override;
  void SizeDropDownForm() override;
  void DropDownFormDestroyed() override;
  void WheelStepDown() override;
  void WheelStepUp() override;
  bool PickHotItem() override;
  void KeyAfterEdit(WORD key, bool enterTaken) override;
  // In the list style only.
  void TypeAhead(char16_t ch) override;
  void DrawSelectedItem() override;

 private:
  // The popup control of a style, created once; made the hosted control.
  void EnsureColorSelector();
  void EnsureColorCube();
  void EnsureSpectrum();
  void EnsureStyleControl();
  void HostPanel(TControl* panel);
  // Hides every popup control but the one of the current style.
  void HideOtherControls();
  // The palette selects the box of the picker's colour, without an event.
  // Kept in step with every change of the colour (not only when the popup
  // opens), so that keys and the wheel in the closed edit step on from the
  // colour it shows.
  void ShowColourInPalette();
  // Prepares the current style's control for showing the colour.
  void PrepareStyleControl();
  // Gives the hosted panel of the current style its natural size.
  void FitPanelToContent();
  void PanelColorSelected(TColor color, bool closeAlways);

  std::unique_ptr<TColorItems> FColors;
  TCustomColorSelector* FColorSelector = nullptr;
  TDazColorCubePanel* FColorCubePanel = nullptr;
  TDazColorSpectrumPanel* FSpectrumPanel = nullptr;
  TColor FSelectedColor = clNone;
  TColor FOldSelectedColor = clNone;
  TColorSelectionStyle FColorSelectionStyle = csList;
  TColorValueText FColorValueText = cvtNone;
  int32_t FColorBoxWidth = 14;
  int32_t FColorBoxHeight = 14;
  bool FShowText = true;
  bool FDesignTime = false;
};
