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

// The list's height before its first layout.
constexpr int32_t kSelectorHeight = 150;
constexpr int32_t kDropDownHeight = 200;
// Room between the edit's edge, the colour box and the text.
constexpr int32_t kBoxMargin = 4;

struct NamedColor {
  const char16_t* Caption;
  TColor Color;
};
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
    : TDazCustomDropDown(AOwner),
      FColors(std::make_unique<TColorItems>(this)),
      FItemAppearance(std::make_unique<TItemAppearance>(this)) {
  FColors->OnChange = [](TObject*) {};
  SetAutoSize(false);
  SetEditorEnabled(false);
  SetDropDownEnabled(true);
  FTypeAhead = std::make_unique<TSelectorTypeAhead>(this);
  FDesignTime = Designing() && !OwnerStreaming(AOwner);
  SetDropDownHeight(kDropDownHeight);
  DropDownHeader()->SetVisible(false);
  DropDownFooter()->SetVisible(false);
  SetCursor(crArrow);
  // The base constructor made the popup before this class existed.
  if (DropDownForm()) EnsureItemSelector();
}

TDazColorPickerDropDown::~TDazColorPickerDropDown() = default;

void TDazColorPickerDropDown::CreateWnd() {
  TDazCustomDropDown::CreateWnd();
  if (FDesignTime && FColors->Count() == 0) AddDefaultColors();
  FDesignTime = false;
}

// ---- The colour. ----

void TDazColorPickerDropDown::SetItemIndex(int32_t value) {
  if (value >= FColors->Count()) return;
  FItemIndex = std::max(value, -1);
  if (FItemIndex >= 0) FSelectedColor = FColors->Items(FItemIndex)->Color();
  Invalidate();
  if (OnSelect) OnSelect(this);
}

void TDazColorPickerDropDown::SetSelectedColor(TColor value) {
  if (value == FSelectedColor) return;
  FSelectedColor = value;
  for (int32_t i = 0; i < FColors->Count(); ++i)
    if (FColors->Items(i)->Color() == value) return SetItemIndex(i);
  FItemIndex = -1;
  Invalidate();
}

String TDazColorPickerDropDown::SelectedColorText() const {
  if (FColorSelectionStyle == csList && FItemIndex >= 0) return FColors->Items(FItemIndex)->Caption();
  return ::ColorValueText(FSelectedColor, FColorValueText);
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

void TDazColorPickerDropDown::SelectFirstColor() {
  if (const int32_t to = MovedPickIndex(FItemIndex, FColors->Count(), TPickMove::First); to >= 0) SetItemIndex(to);
}

void TDazColorPickerDropDown::SelectLastColor() {
  if (const int32_t to = MovedPickIndex(FItemIndex, FColors->Count(), TPickMove::Last); to >= 0) SetItemIndex(to);
}

void TDazColorPickerDropDown::SelectNextColor() {
  if (const int32_t to = MovedPickIndex(FItemIndex, FColors->Count(), TPickMove::Next); to >= 0) SetItemIndex(to);
}

void TDazColorPickerDropDown::SelectPreviousColor() {
  if (const int32_t to = MovedPickIndex(FItemIndex, FColors->Count(), TPickMove::Previous); to >= 0) SetItemIndex(to);
}

// ---- The popup's controls. ----

void TDazColorPickerDropDown::CreateDropDownForm() {
  TDazCustomDropDown::CreateDropDownForm();
  EnsureStyleControl();
}

void TDazColorPickerDropDown::HostPanel(TControl* panel) {
  panel->SetParent(DropDownForm());
  panel->SetBounds(0, 0, panel->Width(), panel->Height());
  panel->SetColor(DropDownColor());
  SetDropDownControl(panel);
}

void TDazColorPickerDropDown::EnsureItemSelector() {
  if (!FItemSelector) {
    FItemSelector = new TDazCustomItemSelector(this);
    FItemSelector->SetParent(DropDownForm());
    FItemSelector->SetSelectorType(stColor);
    FItemSelector->SetBounds(0, 0, FItemSelector->Width(), kSelectorHeight);
  }
  FItemSelector->SetColor(DropDownColor());
  FItemSelector->UpdateSelectorPanel();
  SetDropDownControl(FItemSelector);
}

void TDazColorPickerDropDown::EnsureColorSelector() {
  const bool created = !FColorSelector;
  if (created) FColorSelector = new TCustomColorSelector(this);
  HostPanel(FColorSelector);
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
  if (!DropDownForm()) return;
  switch (FColorSelectionStyle) {
    case csList: EnsureItemSelector(); return;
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

void TDazColorPickerDropDown::PrepareStyleControl() {
  switch (FColorSelectionStyle) {
    case csList:
      if (!FItemSelector) return;
      LoadItemSelector();
      if (OnDrawColor)
        FItemSelector->OnDrawItem = [this](TObject*, TCanvas* Canvas, TRect R, int32_t Index) {
          OnDrawColor(this, Canvas, R, Index);
        };
      else
        FItemSelector->OnDrawItem = nullptr;
      FOldItemIndex = FItemIndex;
      return;
    case csDiscrete:
      if (!FColorSelector) return;
      // Showing the colour must not count as a pick of it.
      FColorSelector->OnItemSelect = nullptr;
      FColorSelector->SetSelectedColor(FSelectedColor);
      FColorSelector->ArrangeColorBoxes();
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

void TDazColorPickerDropDown::SetColorSelectionStyle(TColorSelectionStyle value) {
  if (value == FColorSelectionStyle) return;
  FColorSelectionStyle = value;
  if (Designing() || !DropDownForm()) return;
  if (DropDownControl()) DropDownControl()->SetAlign(alNone);
  if (FItemSelector) FItemSelector->SetVisible(false);
  EnsureStyleControl();
  HideOtherControls();
  PrepareStyleControl();
  FOldSelectedColor = FSelectedColor;
  SizeDropDownForm();
  if (DropDownControl()) DropDownControl()->SetAlign(alClient);
  DropDownForm()->Invalidate();
}

void TDazColorPickerDropDown::LoadItemSelector() {
  FItemSelector->OnItemSelect = nullptr;
  FItemSelector->SetColumns(FColumns);
  FItemSelector->SetImages(Images());
  FItemSelector->SetItemLayout(FLayout);
  FItemSelector->SetColor(DropDownColor());
  TSelectorItems* items = FItemSelector->Items();
  {
    // One layout after all items are in, not one per caption.
    const TNotifyEvent arrange = std::exchange(items->OnChange, nullptr);
    items->Clear();
    for (int32_t i = 0; i < FColors->Count(); ++i) {
      const TColorItem* source = FColors->Items(i);
      TSelectorItem* item = items->Add();
      item->SetCaption(source->Caption());
      item->SetColor(source->Color());
      item->SetHint(source->Hint());
    }
    items->OnChange = arrange;
  }
  FItemSelector->SetColorBoxHeight(FColorBoxHeight);
  FItemSelector->SetColorBoxWidth(FColorBoxWidth);
  FItemSelector->ItemAppearance()->Assign(FItemAppearance.get());
  FItemSelector->UpdateSelectorPanel();
  FItemSelector->SetItemIndex(FItemIndex);
  FItemSelector->OnItemSelect = [this](TObject*) { ListItemSelected(); };
  FItemSelector->SetShowHint(ShowHint());
}

void TDazColorPickerDropDown::BringSelectorUpToDate() {
  if (FItemSelector &&
      (FItemSelector->Items()->Count() != FColors->Count() || FItemSelector->ItemIndex() != FItemIndex))
    LoadItemSelector();
}

void TDazColorPickerDropDown::BeforeDropDown() {
  TDazCustomDropDown::BeforeDropDown();
  EnsureStyleControl();
  HideOtherControls();
  PrepareStyleControl();
  FOldSelectedColor = FSelectedColor;
}

void TDazColorPickerDropDown::PlaceDropDownControl() {
  TDazCustomDropDown::PlaceDropDownControl();
  if (FColorSelectionStyle != csList && DropDownForm()) DropDownForm()->SetSizeable(false);
}

void TDazColorPickerDropDown::SizeDropDownForm() {
  TDropDownForm* popup = DropDownForm();
  if (!popup) return;
  if (FColorSelectionStyle == csList) {
    if (!FItemSelector) return TDazCustomDropDown::SizeDropDownForm();
    FItemSelector->SetAlign(alNone);
    const TSize panel = FItemSelector->GetPanelSize();
    FItemSelector->SetBounds(FItemSelector->Left(), FItemSelector->Top(),
                             DropDownWidth() < 1 ? panel.cx : FItemSelector->Width(),
                             DropDownHeight() < 1 ? panel.cy : FItemSelector->Height());
    TDazCustomDropDown::SizeDropDownForm();
    if (FItemSelector->VertScrollBar()->IsScrollBarVisible())
      popup->SetBounds(popup->Left(), popup->Top(), popup->Width() + GetSystemMetrics(SM_CXVSCROLL), popup->Height());
    return;
  }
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
  FItemSelector = nullptr;
  FColorSelector = nullptr;
  FColorCubePanel = nullptr;
  FSpectrumPanel = nullptr;
}

// ---- Choosing and cancelling. ----

void TDazColorPickerDropDown::ListItemSelected() {
  SetItemIndex(FItemSelector->ItemIndex());
  if (!FInternalCall) CloseDropDownForm(false);
}

void TDazColorPickerDropDown::PanelColorSelected(TColor color, bool closeAlways) {
  SetSelectedColor(color);
  SetItemIndex(-1);
  if (closeAlways || !FInternalCall) CloseDropDownForm(false);
}

void TDazColorPickerDropDown::CloseDropDownForm(bool CancelChanges) {
  // Only an open popup has a colour to go back to; keys choose with it closed.
  const bool open = DropDownForm() && DropDownForm()->Visible();
  TDazCustomDropDown::CloseDropDownForm(CancelChanges);
  if (!CancelChanges || !open) return;
  if (FColorSelectionStyle == csList && FItemSelector) {
    SetItemIndex(FOldItemIndex);
  } else if (FColorSelectionStyle == csDiscrete && FColorSelector) {
    // Put back the palette's pick and the colour the popup opened with.
    const TNotifyEvent selected = std::exchange(FColorSelector->OnItemSelect, nullptr);
    FColorSelector->SetSelectedColor(FOldSelectedColor);
    FColorSelector->OnItemSelect = selected;
    SetSelectedColor(FOldSelectedColor);
  }
}

// ---- Wheel, keys and typing. ----

void TDazColorPickerDropDown::MoveInternally(const std::function<void()>& move) {
  TScopedValue<bool> internal(FInternalCall, true);
  move();
}

void TDazColorPickerDropDown::WheelStepDown() {
  TDazCustomDropDown::WheelStepDown();
  if (!Enabled() || ReadOnly()) return;
  if (FColorSelectionStyle == csList && FItemSelector) {
    if (DroppedDown()) return FItemSelector->HotNext();
    BringSelectorUpToDate();
    MoveInternally([this] { FItemSelector->SelectNext(); });
  } else if (FColorSelectionStyle == csDiscrete && FColorSelector) {
    const int32_t last = FColorSelector->Items()->Count() - 1;
    if (DroppedDown()) return FColorSelector->SetItemHot(std::min(FColorSelector->ItemHot() + 1, last));
    const int32_t next = FColorSelector->ItemIndex() + 1;
    if (next <= last) MoveInternally([&] { FColorSelector->SetItemIndex(next); });
  }
}

void TDazColorPickerDropDown::WheelStepUp() {
  TDazCustomDropDown::WheelStepUp();
  if (!Enabled() || ReadOnly()) return;
  if (FColorSelectionStyle == csList && FItemSelector) {
    if (DroppedDown()) return FItemSelector->HotPrevious();
    BringSelectorUpToDate();
    MoveInternally([this] { FItemSelector->SelectPrevious(); });
  } else if (FColorSelectionStyle == csDiscrete && FColorSelector && FColorSelector->Items()->Count() > 0) {
    if (DroppedDown()) return FColorSelector->SetItemHot(std::max(FColorSelector->ItemHot() - 1, 0));
    const int32_t previous = std::max(FColorSelector->ItemIndex() - 1, 0);
    MoveInternally([&] { FColorSelector->SetItemIndex(previous); });
  }
}

void TDazColorPickerDropDown::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_KEYDOWN: {
      const WORD key = static_cast<WORD>(Message.WParam);
      bool enterTaken = false;
      if (Enabled() && DroppedDown() && key == VK_RETURN) {
        if (FColorSelectionStyle == csList && FItemSelector && FItemSelector->ItemHot() >= 0) {
          FItemSelector->SetItemIndex(FItemSelector->ItemHot());
          enterTaken = true;
        } else if (FColorSelectionStyle == csDiscrete && FColorSelector && FColorSelector->ItemHot() >= 0) {
          FColorSelector->SetItemIndex(FColorSelector->ItemHot());
          enterTaken = true;
        }
      }
      TDazCustomDropDown::Dispatch(Message);
      if (!Enabled() || GetKeyState(VK_MENU) < 0) return;
      if (FColorSelectionStyle == csList && FItemSelector) {
        if (key != VK_RETURN) return HandleListKey(key);
      } else if (FColorSelectionStyle == csDiscrete && FColorSelector) {
        MoveInternally([&] { FColorSelector->HandleKey(key, EditorEnabled(), DroppedDown()); });
        if (key != VK_RETURN) return;
      } else {
        return;
      }
      if (!enterTaken && OnSelect) OnSelect(this);
      return;
    }
    case WM_CHAR: {
      // Type-ahead searches by the character typed, so that keypad digits,
      // punctuation and letters beyond ASCII are found as they read.
      const auto ch = static_cast<char16_t>(Message.WParam);
      if (Enabled() && ch >= u' ' && GetKeyState(VK_CONTROL) >= 0) TypeAhead(ch);
      TDazCustomDropDown::Dispatch(Message);
      return;
    }
    case WM_PAINT:
      TDazCustomDropDown::Dispatch(Message);
      DrawSelectedColor();
      return;
    default: TDazCustomDropDown::Dispatch(Message); return;
  }
}

void TDazColorPickerDropDown::HandleListKey(WORD key) {
  HandleSelectorKey(key, {.Selector = FItemSelector,
                          .Open = DroppedDown(),
                          .EditorEnabled = EditorEnabled(),
                          .RowStep = FColumns,
                          .PageNeedsVisibleRows = false,
                          .PageFrom =
                              [this] {
                                if (FItemSelector->Items()->Count() != FColors->Count()) LoadItemSelector();
                                return FItemIndex;
                              },
                          .MoveInternally = [this](const std::function<void()>& move) { MoveInternally(move); },
                          .MoveClosed =
                              [this](WORD closedKey) {
                                if (closedKey == VK_HOME) SelectFirstColor();
                                if (closedKey == VK_END) SelectLastColor();
                                if (closedKey == VK_UP) SelectPreviousColor();
                                if (closedKey == VK_DOWN) SelectNextColor();
                              }});
}

void TDazColorPickerDropDown::TypeAhead(char16_t ch) {
  if (FColorSelectionStyle != csList || !FItemSelector) return;
  BringSelectorUpToDate();
  FTypeAhead->Type(ch, FItemSelector, [this](const std::function<void()>& move) { MoveInternally(move); });
}

// ---- Drawing and styles. ----

void TDazColorPickerDropDown::DrawReadOnlyFocus() {
  TDazCustomDropDown::DrawReadOnlyFocus();
  DrawSelectedColor();
}

void TDazColorPickerDropDown::DrawSelectedColor() {
  if (!HandleAllocated()) return;
  const TRect R{1, 1, Width() - DropDownButtonWidth() - 2, Height() - 2};
  HDC dc = GetWindowDC(Handle());
  TCanvas canvas;
  canvas.SetHandle(dc);
  if (OnDrawSelectedColor) {
    OnDrawSelectedColor(this, &canvas, R);
  } else if (FSelectedColor != clNone) {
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
      canvas.FillRect(text);
      canvas.Brush()->SetStyle(bsClear);
      DrawText(canvas.Handle(), SelectedColorText(), &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    }
  }
  canvas.SetHandle(nullptr);
  ReleaseDC(Handle(), dc);
}

void TDazColorPickerDropDown::SetComponentStyle(TZUVStyle AStyle) {
  TDazCustomDropDown::SetComponentStyle(AStyle);
  if (FItemAppearance) ApplyItemAppearanceStyle(FItemAppearance.get(), AStyle);
}

void TDazColorPickerDropDown::SetSelectionColorStyle(TSelectionColorStyle value) {
  TDazCustomDropDown::SetSelectionColorStyle(value);
  // The picker's own appearance takes it too, or the next drop-down would
  // copy the old style back into the list.
  FItemAppearance->SetColorStyle(value);
  if (FItemSelector) FItemSelector->ItemAppearance()->SetColorStyle(value);
}
