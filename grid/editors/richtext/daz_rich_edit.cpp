/*
 * Extends the platform's rich edit with script offsets for the selection, size requests and a way
 * back to the grid. The role fixed at construction picks the path: a measuring control only
 * records the size its content asks for, while an in-place one may grow its row, end the edit when
 * the grid takes the focus, and pass Up and Down on. Size requests and keys also reach the base
 * class.
 */
#include "grid/editors/richtext/daz_rich_edit.h"

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_owner.h"
#include "grid/settings/size_while_typing.h"
#include "platform/ui/windowing/window.h"

namespace {

// A twip is a twentieth of a point, so 40 twips shift the text by 2 points.
constexpr int32_t kScriptOffsetTwips = 40;

}  // namespace

TDazRichEdit::TDazRichEdit(TComponent* AOwner, TRole Role)
    : TRichEdit(AOwner), FGrid(GridOfOwner(AOwner)), FRole(Role) {}

void TDazRichEdit::CreateParams(TCreateParams& Params) {
  TRichEdit::CreateParams(Params);
  if (FRole == TRole::Measuring) Params.ExStyle |= WS_EX_TRANSPARENT;
}

void TDazRichEdit::SetSelOffset(int32_t Twips) {
  CHARFORMAT2W format;
  format.dwMask = CFM_OFFSET;
  format.yOffset = Twips;
  SendMessage(Handle(), EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

int32_t TDazRichEdit::SelOffset() {
  CHARFORMAT2W format;
  SendMessage(Handle(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  return format.yOffset;
}

void TDazRichEdit::SelNormal() { SetSelOffset(0); }
void TDazRichEdit::SelSubscript() { SetSelOffset(-kScriptOffsetTwips); }
void TDazRichEdit::SelSuperscript() { SetSelOffset(kScriptOffsetTwips); }
bool TDazRichEdit::IsSelNormal() { return SelOffset() == 0; }
bool TDazRichEdit::IsSelSubscript() { return SelOffset() == -kScriptOffsetTwips; }
bool TDazRichEdit::IsSelSuperscript() { return SelOffset() == kScriptOffsetTwips; }

void TDazRichEdit::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_KILLFOCUS && FRole == TRole::InPlace) {
    // The grid moving the focus itself is no end of the edit.
    if (FGrid->InvokingFocusChange()) return;
    const auto target = reinterpret_cast<HWND>(Message.WParam);
    // Only focus going to the grid's own window ends the edit here. The HidingEditor test keeps a
    // hide already under way from starting a second one.
    if (FGrid->HandleAllocated() && target == FGrid->Handle() && !FGrid->HidingEditor()) FGrid->HideInplaceEdit();
  }
  TRichEdit::Dispatch(Message);
}

void TDazRichEdit::RequestSize(const TRect& Rect) {
  if (FRole == TRole::Measuring) {
    FReqWidth = Rect.Right - Rect.Left;
    FReqHeight = Rect.Bottom - Rect.Top;
  } else if (FGrid->SizeWhileTyping()->Height() && !FLocked) {
    GrowRow(Rect.Bottom - Rect.Top);
  }
  TRichEdit::RequestSize(Rect);
}

void TDazRichEdit::GrowRow(int32_t RequestedHeight) {
  const int32_t row = FGrid->Row();
  const TRect cell = FGrid->CellRect(FGrid->Col(), row);
  // A request of 20 in a row 24 high needs growth, as 24 is below 25: the editor becomes 29 high
  // and the row 30. Nothing grows once the cell's top plus 25 reaches the client height.
  if (FGrid->RowHeights(row) >= RequestedHeight + 5 || cell.Top + RequestedHeight + 5 >= FGrid->ClientHeight()) return;
  SetHeight(RequestedHeight + 9);
  FGrid->SetRowHeights(row, RequestedHeight + 10);
  if (FGrid->OnEndRowSize) FGrid->OnEndRowSize(FGrid, row);
}

void TDazRichEdit::KeyDown(WORD& Key, TShiftState Shift) {
  TRichEdit::KeyDown(Key, Shift);
  if (FRole != TRole::InPlace || (Key != VK_UP && Key != VK_DOWN)) return;
  // With word wrap or multi-line cells the arrows stay with the text, where they move between
  // lines.
  if (FGrid->WordWrap() || FGrid->Multilinecells()) return;
  if (FGrid->CanFocus()) FGrid->SetFocus();
  // The grid works on a copy, because Key is zeroed to tell the caller that the key is used up.
  WORD gridKey = Key;
  Key = 0;
  FGrid->KeyDown(gridKey, Shift);
}
