/*
 * Implements a drop-down edit whose rows come from FItems, while the selector in the popup holds a
 * copy of them for display and picking. SetItemIndex is where a pick turns into text, selection
 * and OnSelect; clicks, keys and the wheel in the open list reach it through SelectorItemSelected.
 * Typing takes another path: KeyDown decides through FWorkMode whether completion may run, Change
 * completes the text and records the match, and KeyUp brings the open list into line. FWritingText
 * marks text written by the control itself, so that Change does not complete its own output.
 */
#include "controls/dropdown/detail/daz_detail_drop_down.h"

#include <algorithm>
#include <utility>

#include "controls/dropdown/edit/number_text.h"
#include "controls/dropdown/itemselector/selector_key_moves.h"
#include "controls/dropdown/itemselector/selector_type_ahead.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "controls/dropdown/styles/item_appearance_style.h"
#include "platform/graphics/draw_text.h"
#include "platform/rtl/scoped_value.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"
#include "rendering/html/draw_markup_text.h"

namespace {

// The list's height when the popup's height is computed.
constexpr int32_t kDetailListHeight = 100;

// Home and End are left out, so HandleMovingKey returns false for them even while the popup is
// open.
bool IsMovingKey(WORD key) {
  return key == VK_PRIOR || key == VK_NEXT || key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

}  // namespace

TDazDetailDropDown::TDazDetailDropDown(TComponent* AOwner)
    : TItemSelectorDropDown(AOwner, stImage),
      FItems(std::make_unique<TDetailItems>(this)),
      FCaptionFont(std::make_unique<TFont>()),
      FNotesFont(std::make_unique<TFont>()) {
  // A change inside an item needs no action here; changes to the list itself go to
  // ItemListChanged.
  FItems->OnChange = [](TObject*) {};
  FItems->OnListChanged = [this](TObject*) { ItemListChanged(); };
  FCaptionFont->Assign(Font());
  FNotesFont->Assign(Font());
  SetEditorEnabled(true);
  // Comes last, when the items and fonts exist. During the base constructor, virtual calls would
  // not yet reach the overrides of this class.
  CompleteCreation();
}

TDazDetailDropDown::~TDazDetailDropDown() = default;

void TDazDetailDropDown::SetUpItemSelector() {
  FItemSelector->SetDoubleBuffered(true);
  FItemSelector->OnDrawItem = [this](TObject*, TCanvas* Canvas, TRect R, int32_t Index) {
    DrawDetailItem(Canvas, R, Index);
  };
  FItemSelector->OnItemSize = [this](TObject*, TSize& ASize) { GetDetailItemSize(ASize); };
  // The drawing and size handlers are set before this first layout, so a request for the row size
  // is answered by GetDetailItemSize.
  FItemSelector->UpdateSelectorPanel();
  FItemSelector->OnResize = [this](TObject*) { FItemSelector->UpdateSelectorPanel(); };
}

// ---- The pick. ----

void TDazDetailDropDown::SetItemIndex(int32_t value) {
  if (value == FItemIndex) return;
  if (value >= 0 && value < FItems->Count()) {
    // The index moves before the text is written and OnSelect fires, so code run from either reads
    // the new pick, and a nested call with the same index returns at once.
    FItemIndex = value;
    ShowTextUncompleted(FItems->Items(value)->Caption());
    SelectAll();
    Invalidate();
    if (FItemSelector) FItemSelector->Invalidate();
    if (OnSelect) OnSelect(this);
  } else if (value == -1) {
    ShowTextUncompleted(String());
    FItemIndex = -1;
  }
}

// ---- The selector in the popup. ----

void TDazDetailDropDown::FillSelectorItem(TSelectorItem* item, int32_t index) const {
  // Notes are not copied: DrawDetailItem reads them from FItems by row number, so selector rows
  // must keep the order of FItems.
  const TDetailItem* source = FItems->Items(index);
  item->SetCaption(source->Caption());
  item->SetImage(source->Image());
  item->SetImageIndex(source->ImageIndex());
}

void TDazDetailDropDown::SelectorItemSelected() {
  const int32_t index = FItemSelector->ItemIndex();
  SetItemIndex(index);
  if (index >= 0 && index < FItems->Count()) {
    // SetItemIndex does nothing when the row is already the pick. If the user has typed over the
    // caption and clicks the same row again, this puts the caption back.
    ShowTextUncompleted(FItems->Items(index)->Caption());
    SelectAll();
  }
  // FInternalCall marks moves made by keys, wheel or look-up, which leave the popup open; a click
  // closes it.
  if (!FInternalCall) CloseDropDownForm(false);
}

void TDazDetailDropDown::SelectInSelector(int32_t index) {
  SelectSelectorItem(FItemSelector, index, [this](const std::function<void()>& move) { MoveInternally(move); });
}

void TDazDetailDropDown::BeforeDropDown() {
  TItemSelectorDropDown::BeforeDropDown();
  LoadSelector();
  // Picks made in the open list change FItemIndex at once, so the pick to return to on cancel has
  // to be saved here.
  FOldItemIndex = FItemIndex;
}

void TDazDetailDropDown::OpenDropDownForm() {
  TItemSelectorDropDown::OpenDropDownForm();
  // The base may refuse to open, and then the focus stays where it was.
  if (DroppedDown() && FItemSelector && FItemSelector->CanFocus()) FItemSelector->SetFocus();
}

void TDazDetailDropDown::CloseDropDownForm(bool CancelChanges) {
  // Only an open popup has a pick to go back to; keys pick with it closed.
  const bool open = DropDownForm() && DropDownForm()->Visible();
  TItemSelectorDropDown::CloseDropDownForm(CancelChanges);
  if (CancelChanges && open && FItemSelector && FOldItemIndex != -1) SetItemIndex(FOldItemIndex);
}

void TDazDetailDropDown::SizeDropDownForm() {
  // Rows of the computed width and list height, not the selector's panel size.
  if (FItemSelector) {
    // An aligned control would not keep the bounds set next. With both sizes 0, a 200-pixel edit
    // gives a selector of 200 by 100, and with a 1-pixel border and no strips a popup of 200 by
    // 102.
    FItemSelector->SetAlign(alNone);
    FItemSelector->SetBounds(FItemSelector->Left(), FItemSelector->Top(),
                             DropDownWidth() <= 0 ? Width() : FItemSelector->Width(),
                             DropDownHeight() <= 0 ? kDetailListHeight : FItemSelector->Height());
  }
  // Calls the frame's version directly and passes over the one in TItemSelectorDropDown, which
  // would bring back the panel size.
  TDazCustomDropDown::SizeDropDownForm();
}

void TDazDetailDropDown::DropDownFormSizing() {
  TItemSelectorDropDown::DropDownFormSizing();
  if (FItemSelector) FItemSelector->UpdateSelectorPanel();
}

void TDazDetailDropDown::GetDetailItemSize(TSize& ASize) {
  int32_t width = DropDownWidth() > 0 ? DropDownWidth() : (DropDownForm() ? DropDownForm()->Width() : Width());
  if (FItemSelector && FItemSelector->VertScrollBar()->IsScrollBarVisible()) width -= GetSystemMetrics(SM_CXVSCROLL);
  // A 200-pixel popup with a 17-pixel scroll bar and 1-pixel borders gives rows of 200 - 17 - 2 -
  // 4 = 177 pixels; without the scroll bar, 194.
  width -= 2 * GetSystemMetrics(SM_CXBORDER) + 4;
  ASize = TSize{width, FItemHeight};
}

// ---- Drawing and styles. ----

void TDazDetailDropDown::DrawDetailItem(TCanvas* Canvas, TRect R, int32_t Index) {
  // A handler replaces the whole row drawing, caption and notes included.
  if (OnDrawSelectedImage) return OnDrawSelectedImage(this, Canvas, R);
  if (Index < 0 || Index >= FItems->Count()) return;
  const TDetailItem* item = FItems->Items(Index);
  // An item without a caption has its picture centred: 16 pixels in a row of 100 start at 42. With
  // a caption the picture starts at 2.
  const bool centred = item->Caption().empty();
  if (!item->Image()->Empty()) {
    TGraphic* picture = item->Image()->Graphic();
    if (auto* bitmap = dynamic_cast<TBitmap*>(picture)) {
      bitmap->SetTransparentMode(tmAuto);
      bitmap->SetTransparent(true);
    }
    const int32_t x = centred ? R.Left + (R.Width() - picture->Width()) / 2 : R.Left + 2;
    Canvas->Draw(x, R.Top + (R.Height() - picture->Height()) / 2, picture);
    R.Left += picture->Width() + 4;
  } else if (Images() && item->ImageIndex() >= 0) {
    const int32_t x = centred ? R.Left + (R.Width() - Images()->Width()) / 2 : R.Left + 2;
    Images()->Draw(Canvas, x, R.Top + (R.Height() - Images()->Height()) / 2, item->ImageIndex(), true);
    R.Left += Images()->Width() + 4;
  }
  TColor textColor = clNone;
  if (FItemSelector && Index == FItemSelector->ItemHot()) textColor = FItemAppearance->ColorHotText();
  // Tested after the hot row, so a row that is both hot and picked gets the selected colour.
  // clNone keeps the colour of the caption and notes fonts.
  if (Index == FItemIndex) textColor = FItemAppearance->ColorSelectedText();
  Canvas->Font()->Assign(FCaptionFont.get());
  if (textColor != clNone) Canvas->Font()->SetColor(textColor);
  Canvas->Brush()->SetStyle(bsClear);
  R.Left += 4;
  R.Top += 2;
  R.Right -= 4;
  TRect captionRect = R;
  DrawText(Canvas->RealizedHandle(), item->Caption(), &captionRect,
           DT_LEFT | DT_TOP | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  if (item->Notes().empty()) return;
  // Measured while the caption font is still on the canvas; after the switch to the notes font the
  // offset would follow the wrong font.
  R.Top += Canvas->TextHeight(u"gh");
  Canvas->Font()->Assign(FNotesFont.get());
  // Assigning the notes font replaced the colour set for the caption, so it is applied again.
  if (textColor != clNone) Canvas->Font()->SetColor(textColor);
  TMarkupCall call;
  call.Canvas = Canvas;
  call.Rect = R;
  call.Images = Images();
  call.ShadowOffset = 2;
  call.WordWrap = true;
  call.ScaleFactor = 1.0;
  call.URLColor = clBlue;
  call.HoverBackColor = clNone;
  call.HoverFontColor = clNone;
  call.ShadowColor = clGray;
  TMarkupResults results;
  DrawMarkupText(call, item->Notes(), results);
}

// ---- Completion in the edit. ----

void TDazDetailDropDown::WriteTextQuietly(const String& text) {
  TScopedValue<bool> writing(FWritingText, true);
  // Goes round SetText so that a half-typed completion does not become the text a cancel puts
  // back.
  SetWindowText(text);
}

void TDazDetailDropDown::ShowTextUncompleted(const String& text) {
  TScopedValue<bool> writing(FWritingText, true);
  SetText(text);
}

void TDazDetailDropDown::Change() {
  // Writing the completed text comes back here; that pass keeps the
  // completion for the key-up to take.
  if (!FWritingText) FItemChange = false;
  TItemSelectorDropDown::Change();
  if (FWritingText || Designing() || !FWorkMode) return;
  const String text = WindowText();
  SetModifiedState(!text.empty());
  const auto caret = static_cast<size_t>(std::clamp<int32_t>(SelStart(), 0, static_cast<int32_t>(text.size())));
  // Only the part before the caret is matched. With "ap" typed and an item "Apple", the key
  // matches at that item, the text becomes "apple", and "ple" is selected.
  const String typed = text.substr(0, caret);
  const String key = CaseFoldText(typed, FMatchCase);
  if (!key.empty()) {
    for (int32_t i = 0; i < FItems->Count(); ++i) {
      const String& caption = FItems->Items(i)->Caption();
      if (!CaseFoldText(caption, FMatchCase).starts_with(key)) continue;
      // The typed part stays as typed; the whole rest of the caption follows.
      const String completed = typed + caption.substr(std::min(typed.size(), caption.size()));
      // Written directly, because SetItemIndex would put the whole caption, all selected, over
      // what is being typed. The first match in list order wins.
      FItemIndex = FItemIdx = i;
      FItemSel = static_cast<int32_t>(typed.size());
      FItemChange = true;
      WriteTextQuietly(completed);
      // The anchor at the end, the caret after the typed part: the next
      // typed character replaces the completed tail.
      Perform(EM_SETSEL, static_cast<WPARAM>(completed.size()), static_cast<LPARAM>(typed.size()));
      return;
    }
  }
  // With the caret at the start there is nothing to complete, and the text stays as it is.
  if (typed.empty()) return;
  // With no matching caption, only the part before the caret is kept, and the earlier pick stays.
  if (typed != text) WriteTextQuietly(typed);
  Perform(EM_SETSEL, static_cast<WPARAM>(typed.size()), static_cast<LPARAM>(typed.size()));
}

void TDazDetailDropDown::KeyDown(WORD& Key, TShiftState Shift) {
  if (FItems->Count() == 0) return TItemSelectorDropDown::KeyDown(Key, Shift);
  // Completing after a deletion would undo it: with "ple" of "Apple" selected, Backspace leaves
  // "Ap", which would become "Apple" again.
  FWorkMode = Key != VK_BACK && Key != VK_ESCAPE && Key != VK_DELETE;
  if (Key == VK_RETURN) {
    const int32_t index = FItems->IndexOf(Text());
    if (index >= 0) {
      // Written separately because SetItemIndex returns early when this item is already the pick,
      // which would leave the text in the letter case it was typed in.
      ShowTextUncompleted(FItems->Items(index)->Caption());
      SetItemIndex(index);
      // Called with FWritingText clear, so it also drops a completion still waiting for the
      // key-up.
      Change();
    }
  }
  // The base receives Key by reference and may change it, so the Escape test below uses a copy.
  const WORD key = Key;
  TItemSelectorDropDown::KeyDown(Key, Shift);
  if (key == VK_ESCAPE) {
    // Looked up after the base has handled Escape, so the pick follows whatever text that left in
    // the edit.
    const int32_t index = FItems->IndexOf(Text());
    if (index >= 0) SetItemIndex(index);
  }
}

void TDazDetailDropDown::KeyUp(WORD& Key, TShiftState Shift) {
  TItemSelectorDropDown::KeyUp(Key, Shift);
  if (!FItemChange) return;
  FItemChange = false;
  SetItemIndex(FItemIdx);
  // The open list follows the completed pick without taking it as a pick of
  // its own, which would write the whole caption over the typed part.
  if (DroppedDown() && FItemSelector && FItemSelector->ItemIndex() != FItemIndex) {
    // With the handler in place, this move would also run SelectorItemSelected, which can close
    // the popup. The handler returns at the end of the block.
    TScopedValue<TNotifyEvent> quiet(FItemSelector->OnItemSelect, nullptr);
    FItemSelector->SetItemIndex(FItemIndex);
  }
}

// ---- Keys, typing and the wheel. ----

bool TDazDetailDropDown::HandleMovingKey(WORD key) {
  // Taken before the key is handled, so the result depends on the state the key found.
  const bool open = DroppedDown();
  // The page keys move from the pick: the selector is loaded again also when
  // the keys or the completion of a closed edit moved the pick since it was.
  TSelectorKeyMoves moves = ListKeyMoves();
  moves.MoveClosed = [this](WORD closedKey) {
    // An editable edit keeps Home and End for its text.
    if (closedKey == VK_HOME && !EditorEnabled()) SelectFirst();
    if (closedKey == VK_END && !EditorEnabled()) SelectLast();
    if (closedKey == VK_UP) SelectPrevious();
    if (closedKey == VK_DOWN) SelectNext();
  };
  HandleSelectorKey(key, moves);
  if (open && FItemSelector && (key == VK_UP || key == VK_DOWN)) Invalidate();
  return open && IsMovingKey(key);
}

void TDazDetailDropDown::TypeAhead(char16_t ch) {
  if (EditorEnabled() || !FItemSelector) return;
  // The selector is loaded when the popup opens, so before that it may hold no rows to search. A
  // differing count triggers the load.
  if (FItemSelector->Items()->Count() != FItems->Count()) LoadSelector();
  FTypeAhead->Type(ch, FItemSelector, [this](const std::function<void()>& move) { MoveInternally(move); });
}

void TDazDetailDropDown::StepInOpenList(int32_t delta) {
  const int32_t current = FItemSelector->ItemIndex();
  // With no row selected, a step in either direction goes to row 0; from row 4 a step of 1 goes to
  // row 5. Callers must have checked that FItemSelector exists.
  SelectInSelector(current < 0 ? 0 : current + delta);
  Invalidate();
}

void TDazDetailDropDown::WheelStepDown() {
  // An open list moves through the selector, so that its highlighted row and the pick stay
  // together; a closed one moves the pick directly.
  if (DroppedDown() && FItemSelector)
    StepInOpenList(1);
  else
    SelectNext();
}

void TDazDetailDropDown::WheelStepUp() {
  if (DroppedDown() && FItemSelector)
    StepInOpenList(-1);
  else
    SelectPrevious();
}
