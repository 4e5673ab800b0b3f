/*
 * Keeps one colour in step between the edit, the list of named colours and the popup's panels.
 * SetItemIndex and SetSelectedColor are the two ways in; both store FSelectedColor, update the
 * palette and repaint the edit. Before the popup opens, the control of the current style is
 * created if needed, shown alone and wired, in that order, and the colour is remembered for a
 * cancel. Picks in a panel come back through PanelColorSelected, which stores the colour and may
 * close the popup. The panels live in the popup form, so their pointers are dropped when that form
 * is destroyed.
 */
#include "controls/dropdown/colorpicker/daz_color_picker_drop_down.h"

#include <algorithm>
#include <array>
#include <utility>

#include "controls/dropdown/itemselector/selector_key_moves.h"
#include "controls/dropdown/itemselector/selector_type_ahead.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "controls/dropdown/styles/item_appearance_style.h"
#include "platform/graphics/draw_text.h"
#include "platform/rtl/scoped_value.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"

namespace {

// The same value as the default of DropDownHeight in PublishedProperties; change both together, or
// a height left out of the form data comes back different.
constexpr int32_t kDropDownHeight = 200;
// Room between the edit's edge, the colour box and the text.
constexpr int32_t kBoxMargin = 4;

struct NamedColor {
  const char16_t* Caption;
  TColor Color;
};
// TColor values read blue, green, red from the high byte down: Maroon, 0x000080, is red 128 and
// Navy, 0x800000, is blue 128.
constexpr std::array<NamedColor, 16> kDefaultColors{{{u"Black", clBlack},
                                                     {u"Maroon", 0x000080},
                                                     {u"Green", 0x008000},
                                                     {u"Olive", 0x008080},
                                                     {u"Navy", 0x800000},
                                                     {u"Purple", 0x800080},
                                                     {u"Teal", 0x808000},
                                                     {u"Gray", 0x808080},
                                                     {u"Silver", 0xC0C0C0},
                                                     {u"Red", 0x0000FF},
                                                     {u"Lime", 0x00FF00},
                                                     {u"Yellow", 0x00FFFF},
                                                     {u"Blue", 0xFF0000},
                                                     {u"Fuchsia", 0xFF00FF},
                                                     {u"Aqua", 0xFFFF00},
                                                     {u"White", 0xFFFFFF}}};

bool OwnerStreaming(TComponent* owner) {
  return owner && (owner->ComponentState().Contains(csReading) || owner->ComponentState().Contains(csLoading));
}

}  // namespace

TDazColorPickerDropDown::TDazColorPickerDropDown(TComponent* AOwner)
    : TItemSelectorDropDown(AOwner, stColor), FColors(std::make_unique<TColorItems>(this)) {
  FColors->OnChange = [](TObject*) {};
  FColors->OnListChanged = [this](TObject*) { ItemListChanged(); };
  SetEditorEnabled(false);
  // Marks a picker newly placed in the designer. While the owner is being read from form data the
  // flag stays false, so that a list stored empty is not filled with the default colours.
  FDesignTime = Designing() && !OwnerStreaming(AOwner);
  SetDropDownHeight(kDropDownHeight);
  DropDownHeader()->SetVisible(false);
  DropDownFooter()->SetVisible(false);
  SetCursor(crArrow);
  CompleteCreation();
}

TDazColorPickerDropDown::~TDazColorPickerDropDown() = default;

void TDazColorPickerDropDown::CreateWnd() {
  TItemSelectorDropDown::CreateWnd();
  // The defaults wait for the first window and go only into an empty list. Clearing the flag
  // afterwards keeps a recreated window from refilling a list that was emptied on purpose.
  if (FDesignTime && FColors->Count() == 0) AddDefaultColors();
  FDesignTime = false;
}

// ---- The colour. ----

void TDazColorPickerDropDown::SetItemIndex(int32_t value) {
  if (value >= FColors->Count()) return;
  // Any negative value becomes -1, which leaves FSelectedColor as it is: the picker can hold a
  // colour that is not in the list.
  FItemIndex = std::max(value, -1);
  if (FItemIndex >= 0) {
    // The field is written directly, since SetSelectedColor would search the list again: with the
    // same colour at 1 and 4, choosing 4 would end up at 1.
    FSelectedColor = FColors->Items(FItemIndex)->Color();
    ShowColourInPalette();
  }
  Invalidate();
  if (OnSelect) OnSelect(this);
}

void TDazColorPickerDropDown::SetSelectedColor(TColor value) {
  if (value == FSelectedColor) return;
  FSelectedColor = value;
  ShowColourInPalette();
  // The first match wins, and SetItemIndex then does the repaint and the event. With the 16
  // default colours, 0x00FF00 selects index 10, "Lime".
  for (int32_t i = 0; i < FColors->Count(); ++i)
    if (FColors->Items(i)->Color() == value) return SetItemIndex(i);
  FItemIndex = -1;
  Invalidate();
}

String TDazColorPickerDropDown::SelectedColorText() const {
  if (FColorSelectionStyle == csList && FItemIndex >= 0) return FColors->Items(FItemIndex)->Caption();
  // The leading :: is needed: inside the class, the member ColorValueText hides the free function
  // of the same name.
  return ::ColorValueText(FSelectedColor, FColorValueText);
}

void TDazColorPickerDropDown::SetColorValueText(TColorValueText value) {
  if (value == FColorValueText) return;
  FColorValueText = value;
  Invalidate();
}

void TDazColorPickerDropDown::SetShowText(bool value) {
  if (value == FShowText) return;
  FShowText = value;
  Invalidate();
}

void TDazColorPickerDropDown::AddDefaultColors() {
  for (const NamedColor& named : kDefaultColors) {
    TColorItem* item = FColors->Add();
    item->SetCaption(named.Caption);
    item->SetColor(named.Color);
  }
}

// ---- The popup's controls. ----

void TDazColorPickerDropDown::HostPanel(TControl* panel) {
  panel->SetParent(DropDownForm());
  panel->SetBounds(0, 0, panel->Width(), panel->Height());
  panel->SetColor(DropDownColor());
  SetDropDownControl(panel);
}

void TDazColorPickerDropDown::EnsureColorSelector() {
  const bool created = !FColorSelector;
  if (created) FColorSelector = new TCustomColorSelector(this);
  HostPanel(FColorSelector);
  // Loaded once, on creation, so that colours put into the palette later survive the next opening.
  if (created) FColorSelector->LoadDefaultColors();
  FColorSelector->ArrangeColorBoxes();
}

void TDazColorPickerDropDown::EnsureColorCube() {
  if (!FColorCubePanel) FColorCubePanel = new TDazColorCubePanel(this);
  HostPanel(FColorCubePanel);
}

void TDazColorPickerDropDown::EnsureSpectrum() {
  if (!FSpectrumPanel) FSpectrumPanel = new TDazColorSpectrumPanel(this);
  HostPanel(FSpectrumPanel);
}

void TDazColorPickerDropDown::EnsureStyleControl() {
  // The panels need the popup form as their parent; without it nothing is created, and the later
  // steps skip the null pointers.
  if (!DropDownForm()) return;
  switch (FColorSelectionStyle) {
    case csList: CreateItemSelector(); return;
    case csDiscrete: EnsureColorSelector(); return;
    case csColorCube: EnsureColorCube(); return;
    case csSpectrum: EnsureSpectrum(); return;
  }
}

void TDazColorPickerDropDown::HideOtherControls() {
  const std::array<std::pair<TControl*, TColorSelectionStyle>, 4> controls{{{FItemSelector, csList},
                                                                            {FColorSelector, csDiscrete},
                                                                            {FColorCubePanel, csColorCube},
                                                                            {FSpectrumPanel, csSpectrum}}};
  for (const auto& [control, style] : controls)
    if (control) control->SetVisible(style == FColorSelectionStyle);
}

// Loads the current colour into the style's control and sets its event handlers. Runs after
// EnsureStyleControl, both at each opening and at a change of style while the popup form exists.
void TDazColorPickerDropDown::PrepareStyleControl() {
  switch (FColorSelectionStyle) {
    case csList:
      if (!FItemSelector) return;
      LoadSelector();
      // The handler is passed on only when one is set, and cleared otherwise, so that a handler
      // removed since the last opening leaves no forwarder behind.
      if (OnDrawColor)
        FItemSelector->OnDrawItem = [this](TObject*, TCanvas* Canvas, TRect R, int32_t Index) {
          OnDrawColor(this, Canvas, R, Index);
        };
      else
        FItemSelector->OnDrawItem = nullptr;
      // CloseDropDownForm goes back to this index when the list is cancelled.
      FOldItemIndex = FItemIndex;
      return;
    case csDiscrete:
      if (!FColorSelector) return;
      ShowColourInPalette();
      FColorSelector->ArrangeColorBoxes();
      // A palette pick passes false, since keys and the wheel also move the palette's selection
      // and must not close the popup. A pick in the cube or the spectrum passes true and closes it
      // in any case.
      FColorSelector->OnItemSelect = [this](TObject*) { PanelColorSelected(FColorSelector->SelectedColor(), false); };
      FColorSelector->SetItemColorStyle(SelectionColorStyle());
      return;
    case csColorCube:
      if (!FColorCubePanel) return;
      FColorCubePanel->SetSelectedColor(FSelectedColor);
      FColorCubePanel->InitCube();
      FColorCubePanel->ClearHotCell();
      FColorCubePanel->SetCubeSize();
      FColorCubePanel->OnSelect = [this](TObject*) { PanelColorSelected(FColorCubePanel->SelectedColor(), true); };
      return;
    case csSpectrum:
      if (!FSpectrumPanel) return;
      FSpectrumPanel->SetSelectedColor(FSelectedColor);
      FSpectrumPanel->ArrangeSpectrum();
      FSpectrumPanel->OnSelect = [this](TObject*) { PanelColorSelected(FSpectrumPanel->SelectedColor(), true); };
      return;
  }
}

void TDazColorPickerDropDown::ShowColourInPalette() {
  if (!FColorSelector) return;
  // Showing the colour must not count as a pick of it.
  const TNotifyEvent selected = std::exchange(FColorSelector->OnItemSelect, nullptr);
  FColorSelector->SetSelectedColor(FSelectedColor);
  FColorSelector->OnItemSelect = selected;
}

void TDazColorPickerDropDown::SetColorSelectionStyle(TColorSelectionStyle value) {
  if (value == FColorSelectionStyle) return;
  FColorSelectionStyle = value;
  // Without a popup form the stored style is enough: BeforeDropDown sets up its control at the
  // next opening.
  if (Designing() || !DropDownForm()) return;
  // The size the popup was last closed at belongs to the previous style's
  // control: kept, it would clip the new panel or leave room around it (the
  // panels' popups cannot be resized, so it is no size the user chose).
  ForgetUserDropDownSize();
  // The old control is released from its client alignment before another one is hosted; the new
  // one gets alClient only after the popup has been sized to it.
  if (DropDownControl()) DropDownControl()->SetAlign(alNone);
  if (FItemSelector) FItemSelector->SetVisible(false);
  EnsureStyleControl();
  HideOtherControls();
  PrepareStyleControl();
  // A cancel after the switch returns to the colour held at the switch, not to the one the popup
  // first opened with.
  FOldSelectedColor = FSelectedColor;
  SizeDropDownForm();
  if (DropDownControl()) DropDownControl()->SetAlign(alClient);
  DropDownForm()->Invalidate();
}

void TDazColorPickerDropDown::FillSelectorItem(TSelectorItem* item, int32_t index) const {
  const TColorItem* source = FColors->Items(index);
  item->SetCaption(source->Caption());
  item->SetColor(source->Color());
  item->SetHint(source->Hint());
}

void TDazColorPickerDropDown::LoadSelectorSettings() {
  FItemSelector->SetColorBoxHeight(FColorBoxHeight);
  FItemSelector->SetColorBoxWidth(FColorBoxWidth);
}

void TDazColorPickerDropDown::BeforeDropDown() {
  TItemSelectorDropDown::BeforeDropDown();
  // The control must exist before it can be shown and prepared, as both later steps pass over null
  // pointers.
  EnsureStyleControl();
  HideOtherControls();
  PrepareStyleControl();
  FOldSelectedColor = FSelectedColor;
}

void TDazColorPickerDropDown::PlaceDropDownControl() {
  TItemSelectorDropDown::PlaceDropDownControl();
  if (FColorSelectionStyle != csList && DropDownForm()) DropDownForm()->SetSizeable(false);
}

// The list keeps the base class's sizing; for a panel the popup is fitted around the panel's
// natural size.
void TDazColorPickerDropDown::SizeDropDownForm() {
  TDropDownForm* popup = DropDownForm();
  if (!popup) return;
  if (FColorSelectionStyle == csList) return TItemSelectorDropDown::SizeDropDownForm();
  TControl* hosted = DropDownControl();
  if (hosted) {
    // Aligned to the popup the panel took the popup's size: give it its own back.
    hosted->SetAlign(alNone);
    FitPanelToContent();
  }
  const bool shown = hosted && hosted->Visible();
  const int32_t border = 2 * DropDownBorderWidth();
  const TDazHeader* header = popup->Header();
  const TDazFooter* footer = popup->Footer();
  // A panel of 150 by 120 with a border of 1 and no header or footer gives a popup of 152 by 122.
  // Without a visible panel the popup takes the picker's own width and just the height of border,
  // header and footer.
  const int32_t width = shown ? hosted->Width() + border : Width();
  const int32_t height = border + (header && header->Visible() ? header->Height() : 0) +
                         (footer && footer->Visible() ? footer->Height() : 0) + (shown ? hosted->Height() : 0);
  popup->SetBounds(popup->Left(), popup->Top(), width, height);
  if (hosted) hosted->SetAlign(alClient);
}

void TDazColorPickerDropDown::FitPanelToContent() {
  switch (FColorSelectionStyle) {
    case csList: return;
    case csDiscrete:
      if (FColorSelector) FColorSelector->ArrangeColorBoxes();
      return;
    case csColorCube:
      if (FColorCubePanel) FColorCubePanel->SetCubeSize();
      return;
    case csSpectrum:
      if (FSpectrumPanel) FSpectrumPanel->ArrangeSpectrum();
      return;
  }
}

void TDazColorPickerDropDown::DropDownFormDestroyed() {
  if (ComponentState().Contains(csDestroying)) return;
  // The controls are children of the popup form and go with it. Cleared pointers make the Ensure
  // methods build new ones for the next form; while the picker itself is being destroyed they are
  // left alone.
  FItemSelector = nullptr;
  FColorSelector = nullptr;
  FColorCubePanel = nullptr;
  FSpectrumPanel = nullptr;
}

// ---- Choosing and cancelling. ----

void TDazColorPickerDropDown::PanelColorSelected(TColor color, bool closeAlways) {
  SetSelectedColor(color);
  // A colour picked in a panel is no choice from the list, so the index found by SetSelectedColor
  // is dropped again. The colour stays, and OnSelect fires.
  SetItemIndex(-1);
  if (closeAlways || !FInternalCall) CloseDropDownForm(false);
}

void TDazColorPickerDropDown::CloseDropDownForm(bool CancelChanges) {
  // Only an open popup has a colour to go back to; keys choose with it closed.
  const bool open = DropDownForm() && DropDownForm()->Visible();
  TItemSelectorDropDown::CloseDropDownForm(CancelChanges);
  if (!CancelChanges || !open) return;
  // Cube and spectrum need no way back: their picks close the popup at once as accepted.
  if (FColorSelectionStyle == csList && FItemSelector) {
    SetItemIndex(FOldItemIndex);
  } else if (FColorSelectionStyle == csDiscrete && FColorSelector) {
    // Put back the colour the popup opened with, and the palette's pick of it.
    SetSelectedColor(FOldSelectedColor);
    // SetSelectedColor returns early when the colour is unchanged, so the palette is set here as
    // well.
    ShowColourInPalette();
  }
}

// ---- Wheel, keys and typing. ----

void TDazColorPickerDropDown::WheelStepDown() {
  if (FColorSelectionStyle == csList) return TItemSelectorDropDown::WheelStepDown();
  if (!Enabled() || ReadOnly() || FColorSelectionStyle != csDiscrete || !FColorSelector) return;
  const int32_t last = FColorSelector->Items()->Count() - 1;
  // In the open popup the wheel moves just the hot box; the colour changes when PickHotItem takes
  // it. With an empty palette last is -1, so a hot index of -1 stays -1.
  if (DroppedDown()) return FColorSelector->SetItemHot(std::min(FColorSelector->ItemHot() + 1, last));
  const int32_t next = FColorSelector->ItemIndex() + 1;
  // With no box chosen, ItemIndex -1 steps to 0; at the last box nothing happens.
  if (next <= last) MoveInternally([&] { FColorSelector->SetItemIndex(next); });
}

void TDazColorPickerDropDown::WheelStepUp() {
  if (FColorSelectionStyle == csList) return TItemSelectorDropDown::WheelStepUp();
  if (!Enabled() || ReadOnly() || FColorSelectionStyle != csDiscrete || !FColorSelector ||
      FColorSelector->Items()->Count() == 0)
    return;
  if (DroppedDown()) return FColorSelector->SetItemHot(std::max(FColorSelector->ItemHot() - 1, 0));
  // A step back stops at the first box, as Up does: choosing it again would
  // report a choice nobody made.
  const int32_t current = FColorSelector->ItemIndex();
  if (current == 0) return;
  // From box 3 this goes to 2; with none chosen, max(-2, 0) takes the first box.
  MoveInternally([&] { FColorSelector->SetItemIndex(std::max(current - 1, 0)); });
}

bool TDazColorPickerDropDown::PickHotItem() {
  if (FColorSelectionStyle == csList) return TItemSelectorDropDown::PickHotItem();
  if (FColorSelectionStyle != csDiscrete || !FColorSelector || FColorSelector->ItemHot() < 0) return false;
  // Called outside MoveInternally, unlike the wheel and key steps, so the pick can close the popup
  // through PanelColorSelected.
  FColorSelector->SetItemIndex(FColorSelector->ItemHot());
  return true;
}

// In the list style Enter skips the key moves and goes straight to the report at the end. The
// palette is given every key, Enter included, but only Enter is reported. Cube and spectrum take
// no keys.
void TDazColorPickerDropDown::KeyAfterEdit(WORD key, bool enterTaken) {
  if (FColorSelectionStyle == csList && FItemSelector) {
    if (key != VK_RETURN) {
      TSelectorKeyMoves moves = ListKeyMoves();
      // Paging has to work with the popup closed too, when the list shows no rows.
      moves.PageNeedsVisibleRows = false;
      moves.PageFrom = [this] {
        // Colours added or removed since the last load leave the list with another count; it is
        // reloaded before a page step is reckoned from the chosen index.
        if (FItemSelector->Items()->Count() != FColors->Count()) LoadSelector();
        return FItemIndex;
      };
      return HandleSelectorKey(key, moves);
    }
  } else if (FColorSelectionStyle == csDiscrete && FColorSelector) {
    MoveInternally([&] { FColorSelector->HandleKey(key, EditorEnabled(), DroppedDown()); });
    if (key != VK_RETURN) return;
  } else {
    return;
  }
  // An Enter already taken by the edit is not reported a second time.
  if (!enterTaken && OnSelect) OnSelect(this);
}

void TDazColorPickerDropDown::TypeAhead(char16_t ch) {
  if (FColorSelectionStyle == csList) TItemSelectorDropDown::TypeAhead(ch);
}

// ---- Drawing. ----

void TDazColorPickerDropDown::DrawSelectedItem() {
  if (!HandleAllocated()) return;
  // The window DC counts from the window's outer corner, so R leaves out a one-pixel edge and the
  // button: a width of 145 with a button of 17 gives a right side of 126.
  const TRect R{1, 1, Width() - DropDownButtonWidth() - 2, Height() - 2};
  HDC dc = GetWindowDC(Handle());
  TCanvas canvas;
  canvas.SetHandle(dc);
  // A handler replaces the whole drawing, box and text, and is called even for clNone, for which
  // the picker itself draws nothing.
  if (OnDrawSelectedColor) {
    OnDrawSelectedColor(this, &canvas, R);
  } else if (FSelectedColor != clNone) {
    // For a height of 21 and a box of 14 by 14, the top is 1 + 7 / 2 = 4 and the left 1 + 4 = 5;
    // the box ends at 19 and the text starts at 23.
    const TRect box =
        Bounds(R.Left + kBoxMargin, R.Top + (Height() - FColorBoxHeight) / 2, FColorBoxWidth, FColorBoxHeight);
    canvas.Pen()->SetColor(clBlack);
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(FSelectedColor);
    canvas.Rectangle(box);
    if (FShowText) {
      const bool focused = Focused();
      canvas.Font()->Assign(Font());
      if (focused && !EditorEnabled()) canvas.Font()->SetColor(clHighlightText);
      canvas.Brush()->SetColor(focused ? clHighlight : Color());
      TRect text{box.Right + kBoxMargin, R.Top, R.Right, R.Bottom};
      // The fill wipes the previous text; the brush is then cleared so that the new text is drawn
      // without a background of its own.
      canvas.FillRect(text);
      canvas.Brush()->SetStyle(bsClear);
      DrawText(canvas.Handle(), SelectedColorText(), &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    }
  }
  // The canvas lets go of the DC before it is released, so its destructor does not work on a
  // handle that is gone.
  canvas.SetHandle(nullptr);
  ReleaseDC(Handle(), dc);
}
