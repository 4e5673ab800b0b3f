/*
 * Presents a list of items as a grid of equal cells that can be drawn, hit-tested and selected.
 * Items, layout settings and colours are read from the owning selector at each use; the panel
 * itself keeps the selected index, the hot index and the spacing. ArrangeItems has to run after a
 * change to the items or the layout, because it writes into the items the cell rectangles that
 * hit-testing, invalidation and drawing read. The mouse handlers turn a point into an index for
 * SetItemIndex or SetItemHot, which invalidate the old cell and draw the new one at once.
 */
#include "controls/dropdown/itemselector/custom_item_selector.h"

#include <algorithm>

#include "controls/dropdown/appearance/gradient_drawing.h"
#include "controls/dropdown/appearance/html_text_drawing.h"
#include "controls/dropdown/edit/number_text.h"
#include "controls/dropdown/itemselector/daz_custom_item_selector.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/string_utils.h"
#include "platform/system/geometry.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/windowing/painting.h"
#include "rendering/drawing/mirror_face.h"
#include "rendering/markup/markup_text.h"

namespace {

// Captions are measured in a box of this size.
constexpr TRect kCaptionMeasureBox{0, 0, 1000, 500};
// Room added to the widest caption.
constexpr int32_t kCaptionExtraWidth = 4;

// Runs in the constructor's initialiser list, so a wrong owner ends construction with an exception
// and FDazItemSelector is not null afterwards. The cast also succeeds while the owner creates the
// panel in its own constructor body, as its dynamic type is already TDazCustomItemSelector there.
TDazCustomItemSelector* SelectorOwner(TComponent* owner) {
  auto* selector = dynamic_cast<TDazCustomItemSelector*>(owner);
  if (!selector) throw Exception(u"Invalid parent");
  return selector;
}

TSize MeasureCaption(TCanvas* canvas, const String& caption, const TRect& box, TCustomImageList* images, HWND window) {
  TSize size{};
  DrawHTMLText(canvas, caption, box, images, false, window, size);
  return size;
}

}  // namespace

TCustomItemSelector::TCustomItemSelector(TComponent* AOwner)
    : TCustomControl(AOwner), FDazItemSelector(SelectorOwner(AOwner)) {
  SetParentColor(true);
}

TCustomItemSelector::~TCustomItemSelector() = default;

// These getters forward to the owner instead of keeping copies, so a changed setting counts at the
// next drawing, while the cells keep their places until ArrangeItems runs.
int32_t TCustomItemSelector::Columns() const { return FDazItemSelector->Columns(); }
TSelectorItems* TCustomItemSelector::Items() const { return FDazItemSelector->Items(); }
TSelectorType TCustomItemSelector::SelectorType() const { return FDazItemSelector->SelectorType(); }
TItemLayout TCustomItemSelector::ItemLayout() const { return FDazItemSelector->ItemLayout(); }
TCustomImageList* TCustomItemSelector::Images() const { return FDazItemSelector->Images(); }
TSelectionColorStyle TCustomItemSelector::ItemColorStyle() const {
  return FDazItemSelector->ItemAppearance()->ColorStyle();
}
TColor TCustomItemSelector::ItemColorHot() const { return FDazItemSelector->ItemAppearance()->ColorHot(); }
TColor TCustomItemSelector::ItemColorHotTo() const { return FDazItemSelector->ItemAppearance()->ColorHotTo(); }
TColor TCustomItemSelector::ItemColorSelected() const { return FDazItemSelector->ItemAppearance()->ColorSelected(); }
TColor TCustomItemSelector::ItemColorSelectedTo() const {
  return FDazItemSelector->ItemAppearance()->ColorSelectedTo();
}
int32_t TCustomItemSelector::ColorBoxHeight() const { return FDazItemSelector->ColorBoxHeight(); }
int32_t TCustomItemSelector::ColorBoxWidth() const { return FDazItemSelector->ColorBoxWidth(); }

int32_t TCustomItemSelector::ItemCount() const { return Items() ? Items()->Count() : 0; }

// With 5 items, 5 is ignored and leaves the selection alone, while -7 becomes -1 and clears it
// without firing OnItemSelect.
void TCustomItemSelector::SetItemIndex(int32_t value) {
  if (value >= ItemCount()) return;
  value = std::max(value, -1);
  if (FItemIndex >= 0 && value != FItemIndex) {
    const int32_t old = FItemIndex;
    // Cleared before the invalidation, so that a repaint of the old cell, whenever it comes, no
    // longer finds it selected.
    FItemIndex = -1;
    InvalidateItem(old);
  }
  FItemIndex = value;
  if (value < 0) return;
  // Drawn directly rather than through a paint message, and before the event, so that the new
  // selection already shows while the handler runs.
  DrawItemNow(value);
  if (OnItemSelect) OnItemSelect(this);
}

void TCustomItemSelector::SetItemHot(int32_t Index) {
  if (Index >= ItemCount()) return;
  Index = std::max(Index, -1);
  if (Index == FItemHot) return;
  if (FItemHot >= 0) {
    const int32_t old = FItemHot;
    FItemHot = -1;
    InvalidateItem(old);
  }
  FItemHot = Index;
  if (Index >= 0) DrawItemNow(Index);
}

void TCustomItemSelector::KeepIndexesInList() {
  if (FItemIndex >= ItemCount()) FItemIndex = -1;
  if (FItemHot >= ItemCount()) FItemHot = -1;
}

int32_t TCustomItemSelector::ItemAtPos(int32_t X, int32_t Y) const {
  for (int32_t i = 0; i < ItemCount(); ++i)
    if (PtInRect(Items()->Items(i)->Rect(), {X, Y})) return i;
  return -1;
}

TRect TCustomItemSelector::GetItemRect(int32_t Index) const {
  if (!ValidIndex(Index)) return {-1, -1, -1, -1};
  return Items()->Items(Index)->Rect();
}

void TCustomItemSelector::SelectFirst() {
  if (ItemCount() > 0) SetItemIndex(0);
}

void TCustomItemSelector::SelectLast() {
  // Without the count check an empty list would pass -1, which SetItemIndex takes as a request to
  // clear the selection.
  if (ItemCount() > 0) SetItemIndex(ItemCount() - 1);
}

void TCustomItemSelector::SelectNext() {
  if (ItemCount() == 0) return;
  if (FItemIndex < 0)
    SetItemIndex(0);
  else if (FItemIndex < ItemCount() - 1)
    SetItemIndex(FItemIndex + 1);
}

void TCustomItemSelector::SelectPrevious() {
  if (ItemCount() == 0) return;
  if (FItemIndex < 0)
    SetItemIndex(0);
  else if (FItemIndex > 0)
    SetItemIndex(FItemIndex - 1);
}

void TCustomItemSelector::HotNext() {
  if (ItemCount() == 0) return;
  if (FItemHot < 0)
    SetItemHot(0);
  else if (FItemHot < ItemCount() - 1)
    SetItemHot(FItemHot + 1);
}

void TCustomItemSelector::HotPrevious() {
  if (ItemCount() == 0) return;
  if (FItemHot < 0)
    SetItemHot(0);
  else if (FItemHot > 0)
    SetItemHot(FItemHot - 1);
}

bool TCustomItemSelector::LookupItem(const String& s) {
  for (int32_t i = 0; i < ItemCount(); ++i) {
    // Mark-up goes first, so that blanks between a tag and the text are trimmed too.
    const String caption = CaseFoldText(Trim(MarkupToPlainText(Items()->Items(i)->Caption())), false);
    if (caption.starts_with(s)) {
      SetItemIndex(i);
      return true;
    }
  }
  return false;
}

TRect TCustomItemSelector::GetItemsRect() {
  TRect rect = ClientRect();
  InflateRect(rect, -FOffSetX, -FOffSetY);
  return rect;
}

// DrawContent chooses between colour box, own picture and list image in the same order. Change
// both together, or the space reserved no longer fits what is drawn.
TSize TCustomItemSelector::ContentSize(TSelectorItem* item) const {
  if (SelectorType() == stColor) return {ColorBoxWidth(), ColorBoxHeight()};
  if (!item->Image()->Empty()) return {item->Image()->Width(), item->Image()->Height()};
  if (Images() && item->ImageIndex() >= 0) return {Images()->Width(), Images()->Height()};
  return {0, 0};
}

TSize TCustomItemSelector::GetItemSize() {
  // The handler's size is final: no padding or gap is added, and a handler that leaves it alone
  // yields cells of 0 by 0.
  if (FDazItemSelector->OnItemSize) {
    TSize size{};
    FDazItemSelector->OnItemSize(this, size);
    return size;
  }
  TSize content = SelectorType() == stColor ? TSize{ColorBoxWidth(), ColorBoxHeight()} : TSize{0, 0};
  TSize caption{0, 0};
  // The small bitmap only lends a canvas, so captions can be measured before the panel has a
  // window.
  TBitmap measure(1, 1);
  TCanvas* canvas = measure.Canvas();
  canvas->SetFont(FDazItemSelector->ItemAppearance()->Font());
  for (int32_t i = 0; i < ItemCount(); ++i) {
    TSelectorItem* item = Items()->Items(i);
    // Pictures differ in size, unlike colour boxes, so the largest width and the largest height
    // are gathered separately and may come from different items.
    if (SelectorType() == stImage) {
      const TSize picture = ContentSize(item);
      content.cx = std::max(content.cx, picture.cx);
      content.cy = std::max(content.cy, picture.cy);
    }
    const TSize text = MeasureCaption(canvas, item->Caption(), kCaptionMeasureBox, Images(), nullptr);
    caption.cx = std::max(caption.cx, text.cx);
    caption.cy = std::max(caption.cy, text.cy);
  }
  if (caption.cx > 0) caption.cx += kCaptionExtraWidth;
  // Side by side, the widths add up and the larger height counts; the gap needs both parts. A 14
  // by 14 box and a widest caption of 54 (50 measured plus 4) by 13 give 8 + 14 + 4 + 54 = 80 wide
  // and 8 + 14 = 22 high. Stacked, they give 62 by 39.
  if (ItemLayout() == ilCaptionLeft || ItemLayout() == ilCaptionRight) {
    const int32_t gap = content.cx > 0 && caption.cx > 0 ? FCaptionGap : 0;
    return {2 * FItemOffSetX + content.cx + gap + caption.cx, 2 * FItemOffSetY + std::max(caption.cy, content.cy)};
  }
  const int32_t gap = content.cy > 0 && caption.cy > 0 ? FCaptionGap : 0;
  return {2 * FItemOffSetX + std::max(caption.cx, content.cx), 2 * FItemOffSetY + content.cy + gap + caption.cy};
}

// Five cells of 80 by 22 in two columns start at x = 2 and 82 and at y = 2, 24 and 46. The panel
// becomes 82 + 80 + 2 = 164 wide and 46 + 22 + 2 = 70 high, so the far sides get the same margin.
// Only the left and top of GetItemsRect are used, so the panel's former size does not matter.
void TCustomItemSelector::ArrangeItems() {
  const int32_t count = ItemCount();
  if (count == 0) {
    SetBounds(Left(), Top(), 100, 50);
    return;
  }
  FItemHot = -1;
  const TSize size = GetItemSize();
  const TRect area = GetItemsRect();
  int32_t x = area.Left, y = area.Top, inRow = 1, widest = x;
  for (int32_t i = 0; i < count; ++i) {
    Items()->Items(i)->SetRect({x, y, x + size.cx, y + size.cy});
    widest = std::max(widest, x);
    // Leaving before the step keeps y on the last row. Otherwise a full last row, such as four
    // items in two columns, would add an empty one to the height.
    if (i == count - 1) break;
    if (inRow < Columns()) {
      x += size.cx;
      ++inRow;
    } else {
      y += size.cy;
      x = area.Left;
      inRow = 1;
    }
  }
  SetBounds(Left(), Top(), widest + size.cx + area.Left, y + size.cy + area.Top);
  Invalidate();
}

void TCustomItemSelector::InvalidateItem(int32_t Index) {
  if (!ValidIndex(Index) || !HandleAllocated()) return;
  const TRect cell = Items()->Items(Index)->Rect();
  InvalidateRect(Handle(), &cell, TRUE);
}

void TCustomItemSelector::DrawItemNow(int32_t Index) {
  if (HandleAllocated()) DrawItem(Index, Canvas());
}

void TCustomItemSelector::Paint() {
  TCustomControl::Paint();
  for (int32_t i = 0; i < ItemCount(); ++i) DrawItem(i, Canvas());
}

// The hot state is taken first and the selected one second, so an item that is both shows the
// selected fill. A state's own border colour also clears top, bottom and edge, and the cleared top
// is what leads to the plain gradient instead of the mirrored one.
void TCustomItemSelector::DrawItemFace(int32_t Index, TCanvas* ACanvas, const TRect& cell) {
  const TItemAppearance* look = FDazItemSelector->ItemAppearance();
  const bool hot = Index == FItemHot, selected = Index == FItemIndex;
  TColor fill = clNone, fillTo = clNone, mirror = clNone, mirrorTo = clNone;
  TColor border = look->BorderColor(), top = look->BorderColorTop(), bottom = look->BorderColorBottom(),
         edge = look->EdgeColor();
  auto takeState = [&](TColor from, TColor to, TColor mirrorFrom, TColor mirrorEnd, TColor ownBorder) {
    fill = from;
    fillTo = to;
    mirror = mirrorFrom;
    mirrorTo = mirrorEnd;
    // With clNone the state brings no border, and the ones gathered so far stay; for an item both
    // hot and selected they may come from the hot state.
    if (ownBorder == clNone) return;
    border = ownBorder;
    top = bottom = edge = clNone;
  };
  if (hot)
    takeState(look->ColorHot(), look->ColorHotTo(), look->ColorMirrorHot(), look->ColorMirrorHotTo(),
              look->BorderColorHot());
  if (selected)
    takeState(look->ColorSelected(), look->ColorSelectedTo(), look->ColorMirrorSelected(),
              look->ColorMirrorSelectedTo(), look->BorderColorSelected());
  if (!hot && !selected) {
    ACanvas->Brush()->SetStyle(bsSolid);
    ACanvas->Brush()->SetColor(Color());
    ACanvas->FillRect(cell);
  } else if (top != clNone) {
    DrawMirrorGradientFace(ACanvas, fill, fillTo, mirror, mirrorTo, top, bottom, border, edge, Color(), cell,
                           mfBothEnds);
  } else {
    DrawGradientRect(ACanvas, cell, fill, fillTo, border, 1, true);
  }
}

void TCustomItemSelector::DrawContent(TSelectorItem* item, TCanvas* ACanvas, int32_t x, int32_t y, TSize size) {
  if (SelectorType() == stColor) {
    ACanvas->Pen()->SetColor(clBlack);
    ACanvas->Brush()->SetStyle(bsSolid);
    ACanvas->Brush()->SetColor(item->Color());
    ACanvas->Rectangle(x, y, x + size.cx, y + size.cy);
  } else if (!item->Image()->Empty()) {
    ACanvas->Draw(x, y, item->Image()->Graphic());
  } else if (Images() && item->ImageIndex() >= 0) {
    Images()->Draw(ACanvas, x, y, item->ImageIndex(), true);
  }
}

void TCustomItemSelector::DrawItem(int32_t Index, TCanvas* ACanvas) {
  if (!ValidIndex(Index) || !ACanvas) return;
  TSelectorItem* item = Items()->Items(Index);
  const TRect cell = item->Rect();
  if (cell.Left < 0 && cell.Right < 0) return;
  DrawItemFace(Index, ACanvas, cell);
  // The face is drawn already, so a handler paints over the hot or selected background and
  // replaces only the content and the caption.
  if (FDazItemSelector->OnDrawItem) {
    FDazItemSelector->OnDrawItem(this, ACanvas, cell, Index);
    return;
  }
  const TSize content = ContentSize(item);
  const bool hasContent = content.cx > 0 || content.cy > 0;
  TRect r2 = cell;
  InflateRect(r2, -FItemOffSetX, -FItemOffSetY);
  TRect r3 = r2;
  const TItemAppearance* look = FDazItemSelector->ItemAppearance();
  ACanvas->SetFont(look->Font());
  if (Index == FItemHot) ACanvas->Font()->SetColor(look->ColorHotText());
  if (Index == FItemIndex) ACanvas->Font()->SetColor(look->ColorSelectedText());
  const String& caption = item->Caption();
  const HWND window = HandleAllocated() ? Handle() : nullptr;
  auto drawCaption = [&](const TRect& r) {
    // A clear brush keeps the text background from covering the gradient.
    ACanvas->Brush()->SetStyle(bsClear);
    TSize drawn{};
    DrawHTMLText(ACanvas, caption, r, Images(), true, window, drawn);
  };
  // Moves only the top: in a box 30 high, a caption 14 high starts 8 lower, and one that fills the
  // box or exceeds it stays at the top. The size is returned because ilCaptionLeft places the
  // content by it.
  auto centreCaption = [&](TRect& r) {
    const TSize size = MeasureCaption(ACanvas, caption, r, Images(), window);
    if (size.cy < r.Height()) r.Top += (r.Height() - size.cy) / 2;
    return size;
  };
  // A colour box stands at the top; pictures and images are centred vertically.
  auto contentTopIn = [&](const TRect& r) {
    return SelectorType() == stColor ? r.Top : r.Top + (r.Height() - content.cy) / 2;
  };
  switch (ItemLayout()) {
    case ilCaptionLeft:
      if (!caption.empty()) {
        // The content follows the text instead of standing at the right edge. A cell from 2 to 82
        // leaves 6 to 78 inside the padding; a box 14 wide cuts the caption's room to 6 to 64, and
        // a caption 50 wide puts the box at 6 + 50 + 4 = 60.
        r2.Right -= content.cx;
        const TSize size = centreCaption(r2);
        drawCaption(r2);
        r3.Left = r2.Left + size.cx + FCaptionGap;
      }
      DrawContent(item, ACanvas, r3.Left, contentTopIn(r3), content);
      break;
    case ilCaptionRight:
      DrawContent(item, ACanvas, r3.Left, contentTopIn(r3), content);
      if (hasContent) r2.Left = r3.Left + content.cx + FCaptionGap;
      if (!caption.empty()) {
        centreCaption(r2);
        drawCaption(r2);
      }
      break;
    case ilCaptionTop:
      if (!caption.empty()) {
        // The caption keeps the top and the content goes below its measured height, centred
        // sideways only. Without a caption the content is centred both ways.
        r2.Bottom -= content.cy;
        const TSize size = MeasureCaption(ACanvas, caption, r2, Images(), window);
        drawCaption(r2);
        r3.Top = r2.Top + size.cy + FCaptionGap;
      } else {
        r3.Top += (r3.Height() - content.cy) / 2;
      }
      r3.Left += (r3.Width() - content.cx) / 2;
      DrawContent(item, ACanvas, r3.Left, r3.Top, content);
      break;
    case ilCaptionBottom:
      if (caption.empty()) r3.Top += (r3.Height() - content.cy) / 2;
      r3.Left += (r3.Width() - content.cx) / 2;
      DrawContent(item, ACanvas, r3.Left, r3.Top, content);
      if (hasContent) r2.Top = r3.Top + content.cy + FCaptionGap;
      if (!caption.empty()) drawCaption(r2);
      break;
  }
}

void TCustomItemSelector::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  // Any button selects. A press outside the cells keeps the selection, and one on the selected
  // item fires OnItemSelect again, since SetItemIndex does not filter repeats.
  const int32_t index = ItemAtPos(X, Y);
  if (index >= 0) SetItemIndex(index);
}

void TCustomItemSelector::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  const int32_t index = ItemAtPos(X, Y);
  // Acts only when the pointer enters another item, so moves within a cell draw nothing. The new
  // hint is set before CancelHint drops the former item's.
  if (index >= 0 && index != FItemHot) {
    SetItemHot(index);
    SetHint(Items()->Items(index)->Hint());
    Application()->CancelHint();
  } else if (index < 0 && FItemHot >= 0) {
    SetItemHot(-1);
  }
}

void TCustomItemSelector::Dispatch(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  // A pointer that leaves the panel straight from a cell sends no further move to MouseMove, so
  // the hot face is cleared here.
  if (Message.Msg == CM_MOUSELEAVE) SetItemHot(-1);
}
