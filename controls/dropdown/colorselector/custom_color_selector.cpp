/*
 * Lays colour boxes out in columns, paints them and moves a selected and a hot mark among them.
 * Mouse, keys and SetSelectedColor select through SetItemIndex, which moves the mark, takes the
 * box's colour and fires OnItemSelect. ArrangeColorBoxes gives the boxes their rectangles, and
 * both painting and hit testing read these, so a box added through Items() shows up only after the
 * next layout. FItemIndex and FItemHot are indexes into FItems, -1 for none.
 */
#include "controls/dropdown/colorselector/custom_color_selector.h"

#include <algorithm>
#include <array>

#include "platform/system/geometry.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/painting.h"

namespace {

// The standard palette: ten columns of a standalone row and a group of five
// shades below it.
constexpr int32_t kPaletteColumns = 10;
struct PaletteRow {
  TItemPos Pos;
  std::array<TColor, kPaletteColumns> Colors;
};
// Colours are 0xBBGGRR: 0x7D491F is red 0x1F, green 0x49, blue 0x7D. Boxes of one vertical group
// stand ten indexes apart, so the groups join up only while Columns is 10.
constexpr std::array<PaletteRow, 6> kPalette{{
    {ipStandAlone,
     {0xFFFFFF, 0x000000, 0xE1ECEE, 0x7D491F, 0xBD814F, 0x4D50C0, 0x59BB9B, 0xA26480, 0xC6AC4B, 0x4696F7}},
    {ipTop, {0xF2F2F2, 0x7F7F7F, 0xC3D9DD, 0xDACEC2, 0xF1E5DB, 0xDBDCF2, 0xDDF1EB, 0xECE0E5, 0xF3EEDB, 0xDAEAFD}},
    {ipMiddle, {0xD8D8D8, 0x595959, 0x97BDC4, 0xE2B38D, 0xE4CCB8, 0xB7B9E5, 0xBCE3D7, 0xD9C1CC, 0xE8DDB7, 0xB5D5FB}},
    {ipMiddle, {0xBFBFBF, 0x3F3F3F, 0x538993, 0xD48D54, 0xD7B395, 0x9496D9, 0x9BD6C3, 0xC7A2B2, 0xDCCD92, 0x8FC0FA}},
    {ipMiddle, {0xA5A5A5, 0x262626, 0x294449, 0x5D3617, 0x926036, 0x343795, 0x3C9276, 0x7A495F, 0x9B8531, 0x096CE3}},
    {ipBottom, {0x7F7F7F, 0x0C0C0C, 0x101B1D, 0x3E240F, 0x614024, 0x232463, 0x28614F, 0x51313F, 0x675820, 0x064897}},
}};

// The size of a control without boxes.
constexpr int32_t kEmptyWidth = 100;
constexpr int32_t kEmptyHeight = 50;

}  // namespace

TCustomColorSelector::TCustomColorSelector(TComponent* AOwner)
    : TDazCustomColorSelectorPanel(AOwner),
      FItems(std::make_unique<TColorBoxItems>(this)),
      FColorBoxAppearance(std::make_unique<TColorBoxAppearance>()) {
  SetParentColor(true);
  // A new colour needs only a repaint, since it moves no box.
  FItems->OnChange = [this](TObject*) { Invalidate(); };
}

TCustomColorSelector::~TCustomColorSelector() = default;

void TCustomColorSelector::SetItems(TColorBoxItems* value) {
  FItems->Assign(value);
  ArrangeColorBoxes();
}

void TCustomColorSelector::SetItemIndex(int32_t value) {
  // Runs before any state changes, so a refused or out-of-range index leaves the old selection as
  // it was.
  if (value != -1 && !FItems->Items(value)->Enabled()) return;
  if (FItemIndex >= 0 && value != FItemIndex) {
    const int32_t old = FItemIndex;
    // Cleared first, so that the old box is repainted without its mark.
    FItemIndex = -1;
    InvalidateColorBox(old);
  }
  FItemIndex = value;
  // Clearing the selection leaves FSelectedColor alone; SetSelectedColor relies on this to keep a
  // colour that no box has.
  if (value < 0) return;
  FSelectedColor = FItems->Items(value)->Color();
  DrawColorBoxNow(value);
  if (OnItemSelect) OnItemSelect(this);
}

void TCustomColorSelector::SetSelectedColor(TColor value) {
  if (value == FSelectedColor) return;
  FSelectedColor = value;
  int32_t found = -1;
  // clNone is also the colour of a box that was never given one, so it is not searched for.
  if (value != clNone)
    for (int32_t i = 0; i < ItemCount() && found < 0; ++i)
      if (FItems->Items(i)->Color() == value) found = i;
  SetItemIndex(found);
}

void TCustomColorSelector::SetItemHot(int32_t Index) {
  // Moving within the hot box ends here, which saves a redraw on each mouse move.
  if (Index == FItemHot || (Index >= 0 && !BoxEnabled(Index))) return;
  if (FItemHot >= 0) {
    const int32_t old = FItemHot;
    FItemHot = -1;
    InvalidateColorBox(old);
  }
  FItemHot = Index < 0 ? -1 : Index;
  if (FItemHot >= 0) DrawColorBoxNow(FItemHot);
}

void TCustomColorSelector::SetColumns(int32_t value) {
  // A column count of 0 would make ArrangeColorBoxes divide by zero in i % FColumns.
  if (value < 1 || value == FColumns) return;
  FColumns = value;
  ArrangeColorBoxes();
}

void TCustomColorSelector::SetColumnGap(int32_t value) {
  if (value == FColumnGap) return;
  FColumnGap = value;
  ArrangeColorBoxes();
}

void TCustomColorSelector::SetColorBoxWidth(int32_t value) {
  if (value == FColorBoxWidth) return;
  FColorBoxWidth = value;
  ArrangeColorBoxes();
}

void TCustomColorSelector::SetColorBoxHeight(int32_t value) {
  if (value == FColorBoxHeight) return;
  FColorBoxHeight = value;
  ArrangeColorBoxes();
}

void TCustomColorSelector::SetItemColorStyle(TSelectionColorStyle value) {
  if (value == FItemColorStyle) return;
  FItemColorStyle = value;
  if (value != scCustom) FColorBoxAppearance->Reset();
  Invalidate();
}

int32_t TCustomColorSelector::ItemAtPos(int32_t X, int32_t Y) const {
  for (int32_t i = 0; i < ItemCount(); ++i)
    if (PtInRect(FItems->Items(i)->Rect(), {X, Y})) return i;
  return -1;
}

void TCustomColorSelector::SelectWithin(int32_t Index) {
  // Keeps key moves inside the boxes: -1 would otherwise clear the selection and an index past the
  // end would raise an error.
  if (ValidIndex(Index)) SetItemIndex(Index);
}

void TCustomColorSelector::SelectPrevious() {
  if (ItemCount() == 0) return;
  SelectWithin(FItemIndex < 0 ? 0 : FItemIndex - 1);
}

void TCustomColorSelector::SelectNext() {
  if (ItemCount() == 0) return;
  SelectWithin(FItemIndex < 0 ? 0 : FItemIndex + 1);
}

void TCustomColorSelector::HandleKey(uint16_t Key, bool EditorEnabled, bool DroppedDown) {
  if (!Enabled()) return;
  // With an editor and the list closed, Left and Right do not touch the selection.
  const bool arrowsMoveSelection = !EditorEnabled || DroppedDown;
  const int32_t rowStep = FItemIndex < 0 ? 0 : FColumns;
  switch (Key) {
    case VK_PRIOR:
    case VK_HOME: SelectWithin(0); break;
    case VK_NEXT:
    case VK_END: SelectWithin(ItemCount() - 1); break;
    case VK_LEFT:
      if (arrowsMoveSelection) SelectPrevious();
      break;
    case VK_RIGHT:
      if (arrowsMoveSelection) SelectNext();
      break;
    case VK_UP:
      if (!DroppedDown)
        SelectPrevious();
      else
        SelectWithin(FItemIndex < 0 ? 0 : FItemIndex - rowStep);
      break;
    case VK_DOWN:
      if (!DroppedDown)
        SelectNext();
      else
        SelectWithin(FItemIndex < 0 ? 0 : FItemIndex + rowStep);
      break;
    default: break;
  }
}

void TCustomColorSelector::LoadDefaultColors() {
  FItems->BeginUpdate();
  FItems->Clear();
  for (const PaletteRow& row : kPalette)
    for (TColor color : row.Colors) {
      TColorBoxItem* item = FItems->Add();
      item->SetColor(color);
      item->SetColorBoxPos(row.Pos);
    }
  FItems->EndUpdate();
  // Set directly rather than through SetItemIndex, so OnItemSelect does not fire and
  // FSelectedColor stays.
  FItemIndex = -1;
  ArrangeColorBoxes();
}

void TCustomColorSelector::GetItemsRect(TRect& R) {
  R = ClientRect();
  InflateRect(R, -FOffSetX, -FOffSetY);
}

void TCustomColorSelector::GetColorBoxSize(int32_t& W, int32_t& H) {
  W = FColorBoxWidth;
  H = FColorBoxHeight;
}

void TCustomColorSelector::ArrangeColorBoxes() {
  if (ItemCount() == 0) {
    SetWidth(kEmptyWidth);
    SetHeight(kEmptyHeight);
    FItemIndex = FItemHot = -1;
    return;
  }
  // Boxes removed since the last layout may have taken the selection along.
  if (FItemIndex >= ItemCount()) FItemIndex = -1;
  // The boxes may move under the pointer; the next mouse move finds the hot one again.
  FItemHot = -1;
  TRect area;
  GetItemsRect(area);
  int32_t w = 0, h = 0;
  GetColorBoxSize(w, h);
  int32_t x = area.Left, y = area.Top, rightmost = area.Left;
  bool rowHasStandAlone = false;
  for (int32_t i = 0; i < ItemCount(); ++i) {
    if (i > 0 && i % FColumns == 0) {
      x = area.Left;
      // Rows of joined boxes touch; the gap follows only a row holding a standalone box. With the
      // defaults the palette's rows start at y = 4, 20, 32, 44, 56 and 68.
      y += h + (rowHasStandAlone ? FColumnGap : 0);
      rowHasStandAlone = false;
    }
    TColorBoxItem* item = FItems->Items(i);
    item->SetRect({x, y, x + w, y + h});
    rowHasStandAlone = rowHasStandAlone || item->ColorBoxPos() == ipStandAlone;
    // Holds the left edge of the rightmost box, which is why the width below adds w once more.
    rightmost = std::max(rightmost, x);
    x += w + FColumnGap;
  }
  // The default palette gives a height of 68 + 12 + 4 = 84 and a width of 148 + 12 + 4 + 1 = 165.
  SetHeight(y + h + FOffSetY);
  SetWidth(rightmost + w + FOffSetX + 1);
  Invalidate();
}

void TCustomColorSelector::InvalidateColorBox(int32_t Index) {
  if (!ValidIndex(Index) || !HandleAllocated()) return;
  const TRect box = FItems->Items(Index)->Rect();
  InvalidateRect(Handle(), &box, TRUE);
}

void TCustomColorSelector::DrawColorBoxNow(int32_t Index) {
  // Draws at once instead of waiting for a paint message; without a window there is nothing to
  // draw on.
  if (HandleAllocated()) DrawColorBox(Index, Canvas());
}

void TCustomColorSelector::DrawBorderLines(TCanvas* ACanvas, const TRect& R, TItemPos Pos, TColor Color) {
  ACanvas->Pen()->SetColor(Color);
  const int32_t left = R.Left, top = R.Top, right = R.Right - 1, bottom = R.Bottom - 1;
  ACanvas->MoveTo(left, top);
  // LineTo leaves out its end point, hence the + 1 to reach the bottom pixel.
  ACanvas->LineTo(left, bottom + 1);
  ACanvas->MoveTo(right, top);
  ACanvas->LineTo(right, bottom + 1);
  // A middle box gets no horizontal line, a top box none below and a bottom box none above, so a
  // group looks like one strip.
  if (Pos == ipStandAlone || Pos == ipTop) {
    ACanvas->MoveTo(left, top);
    ACanvas->LineTo(right, top);
  }
  if (Pos == ipStandAlone || Pos == ipBottom) {
    ACanvas->MoveTo(left, bottom);
    ACanvas->LineTo(right, bottom);
  }
}

void TCustomColorSelector::DrawColorBox(int32_t Index, TCanvas* ACanvas) {
  if (!ValidIndex(Index) || !ACanvas) return;
  TColorBoxItem* item = FItems->Items(Index);
  TRect box = item->Rect();
  // A box that has not been laid out yet has an empty rectangle.
  if (IsRectEmpty(box)) return;
  const TColorBoxAppearance* look = FColorBoxAppearance.get();
  TColor outer = look->BorderColor(), inner = clNone;
  const bool selected = Index == FItemIndex, hot = Index == FItemHot;
  // Tested before hot, so a selected box keeps its look under the pointer.
  if (selected) {
    outer = look->OuterBorderColorSelected();
    inner = look->InnerBorderColorSelected();
  } else if (hot) {
    outer = look->OuterBorderColorHot();
    inner = look->InnerBorderColorHot();
  }
  if (item->Color() != clNone) {
    ACanvas->Brush()->SetStyle(bsSolid);
    ACanvas->Brush()->SetColor(item->Color());
    ACanvas->Pen()->SetColor(item->Color());
    ACanvas->Rectangle(box);
  }
  if (!selected && !hot) {
    DrawBorderLines(ACanvas, box, item->ColorBoxPos(), outer);
    return;
  }
  // The clear brush keeps the fill visible inside the outlines.
  ACanvas->Brush()->SetStyle(bsClear);
  if (outer != clNone) {
    ACanvas->Pen()->SetColor(outer);
    ACanvas->Rectangle(box);
    // Makes room for the inner outline; when the outer colour is clNone, the inner one takes the
    // edge itself.
    InflateRect(box, -1, -1);
  }
  if (inner != clNone) {
    ACanvas->Pen()->SetColor(inner);
    ACanvas->Rectangle(box);
  }
}

void TCustomColorSelector::Paint() {
  TDazCustomColorSelectorPanel::Paint();
  for (int32_t i = 0; i < ItemCount(); ++i) DrawColorBox(i, Canvas());
}

void TCustomColorSelector::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TDazCustomColorSelectorPanel::MouseDown(Button, Shift, X, Y);
  const int32_t Index = ItemAtPos(X, Y);
  // A press in a gap or on a disabled box keeps the selection. The button is not looked at.
  if (BoxEnabled(Index)) SetItemIndex(Index);
}

void TCustomColorSelector::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TDazCustomColorSelectorPanel::MouseMove(Shift, X, Y);
  const int32_t Index = ItemAtPos(X, Y);
  SetItemHot(BoxEnabled(Index) ? Index : -1);
}

void TCustomColorSelector::Dispatch(TMessage& Message) {
  TDazCustomColorSelectorPanel::Dispatch(Message);
  // No mouse move arrives once the pointer is outside, so the hot mark is taken off here.
  if (Message.Msg == CM_MOUSELEAVE) SetItemHot(-1);
}
