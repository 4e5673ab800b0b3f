/*
 * Lays out, paints and operates a row of overlapping tabs that starts at FFirstIndex. ItemRect is
 * the common measure: it gives an empty rectangle for a tab that is scrolled off or does not fit
 * whole, and painting, hit testing and scrolling take that to mean hidden. Clicks and arrow keys
 * go through SetTabIndex, which asks CanChange before it stores the index, brings the tab into
 * view and fires Click. ShowSelected and Resize move FFirstIndex to suit the selected tab.
 */
#include "platform/ui/controls/containers/tab_set.h"

#include <algorithm>

#include "platform/graphics/frame_controls.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/system/flags.h"

namespace {

// The slanted edge of a tab takes this much width on each side.
constexpr int32_t kEdge = 9;

}  // namespace

TTabSet::TTabSet(TComponent* AOwner) : TCustomControl(AOwner), FTabs(std::make_unique<TStringList>()) {
  FControlStyle = TControlStyle{csCaptureMouse, csDoubleClicks, csOpaque};
  FWidth = 185;
  FHeight = 21;
  // Runs after the list changes and brings both indexes back into range: with the last tab
  // selected, deleting it selects the new last one, and an empty list gives -1. CanChange is not
  // asked here.
  FTabs->OnChange = [this](TObject*) {
    if (FTabIndex >= FTabs->Count()) FTabIndex = FTabs->Count() - 1;
    FFirstIndex = std::clamp(FFirstIndex, 0, std::max(0, FTabs->Count() - 1));
    Invalidate();
  };
}

// The handler captures this control, so it is unhooked before the members are destroyed.
TTabSet::~TTabSet() { FTabs->OnChange = nullptr; }

bool TTabSet::CanChange(int32_t NewIndex) {
  bool allow = true;
  // The change is allowed if there is no handler or the handler leaves the flag alone.
  if (OnChange) OnChange(this, NewIndex, allow);
  return allow;
}

void TTabSet::SetTabIndex(int32_t value) {
  // -1 is accepted and clears the selection. Setting the current index again asks nothing and
  // fires nothing.
  if (value == FTabIndex || value < -1 || value >= FTabs->Count()) return;
  if (!CanChange(value)) return;
  FTabIndex = value;
  ShowSelected();
  Invalidate();
  Click();
}

void TTabSet::SetFirstIndex(int32_t value) {
  // The lower bound of 1 keeps index 0 valid for an empty list.
  if (value < 0 || value >= std::max(FTabs->Count(), 1) || value == FFirstIndex) return;
  FFirstIndex = value;
  Invalidate();
}

void TTabSet::SetTabHeight(int32_t value) {
  if (value <= 0 || FTabHeight == value) return;
  FTabHeight = value;
  Invalidate();
}

void TTabSet::SetStartMargin(int32_t value) {
  FStartMargin = value;
  Invalidate();
}

void TTabSet::SetSoftTop(bool value) {
  FSoftTop = value;
  Invalidate();
}

void TTabSet::SetSelectedColor(TColor value) {
  FSelectedColor = value;
  Invalidate();
}

void TTabSet::SetUnselectedColor(TColor value) {
  FUnselectedColor = value;
  Invalidate();
}

void TTabSet::SetBackgroundColor(TColor value) {
  FBackgroundColor = value;
  Invalidate();
}

void TTabSet::SetDitherBackground(bool value) {
  FDitherBackground = value;
  Invalidate();
}

int32_t TTabSet::TabWidth(int32_t Item) {
  // Measuring also happens outside Paint, so the canvas is given the control's font first.
  Canvas()->Font()->Assign(Font());
  return Canvas()->TextWidth(FTabs->Strings(Item)) + 2 * kEdge + 4;
}

// Neighbours overlap by kEdge. With a margin of 5 and widths of 62 and 52 the second tab starts at
// 58 and the row ends at 110.
int32_t TTabSet::TabsRight(int32_t First) {
  int32_t x = FStartMargin;
  for (int32_t i = First; i < FTabs->Count(); ++i) x += TabWidth(i) - kEdge;
  return x + kEdge;
}

// The arrows stay while tabs are scrolled off to the left, even if the rest fits, so that there is
// a way back.
bool TTabSet::ScrollerShown() { return FFirstIndex > 0 || TabsRight(FFirstIndex) > ClientWidth(); }

TRect TTabSet::ScrollerRect() {
  if (!ScrollerShown()) return {};
  // Two square buttons side by side: a tab height of 20 gives 18 pixels a button, so in a width of
  // 185 they take 148 to 184.
  int32_t size = std::min(FTabHeight, ClientHeight()) - 2;
  return {ClientWidth() - 2 * size - 1, 1, ClientWidth() - 1, 1 + size};
}

TRect TTabSet::ItemRect(int32_t Item) {
  if (Item < FFirstIndex || Item >= FTabs->Count()) return {};
  int32_t x = FStartMargin;
  for (int32_t i = FFirstIndex; i < Item; ++i) x += TabWidth(i) - kEdge;
  TRect r{x, 0, x + TabWidth(Item), std::min(FTabHeight, ClientHeight())};
  TRect scroller = ScrollerRect();
  // A tab has to end before the arrows, or before the client edge when there are none.
  if (r.Right > (IsRectEmpty(scroller) ? ClientWidth() : scroller.Left)) return {};
  return r;
}

int32_t TTabSet::ItemAtPos(TPoint Pos) {
  if (Pos.y < 0 || Pos.y >= FTabHeight) return -1;
  // The selected tab lies on top of its neighbours' edges.
  TRect selected = ItemRect(FTabIndex);
  if (PtInRect(selected, Pos)) return FTabIndex;
  for (int32_t i = FFirstIndex; i < FTabs->Count(); ++i) {
    TRect r = ItemRect(i);
    // Later tabs lie further right, so none of them can fit either.
    if (IsRectEmpty(r)) break;
    if (PtInRect(r, Pos)) return i;
  }
  return -1;
}

// Scrolls back at once to a tab before the first shown one, otherwise forward step by step. The
// loop ends at the selected tab itself, even if that is too wide to fit.
void TTabSet::ShowSelected() {
  if (FTabIndex < 0) return;
  if (FTabIndex < FFirstIndex) FFirstIndex = FTabIndex;
  // Tabs are measured in the window; a tab set that has none and no form to
  // make one in (built headless) keeps its first shown tab.
  if (!HandleAllocated() && !GetParentForm(this)) return;
  // The window that measuring makes is sized first, which shows the tab too.
  HandleNeeded();
  while (FFirstIndex < FTabIndex && IsRectEmpty(ItemRect(FTabIndex))) ++FFirstIndex;
}

void TTabSet::Resize() {
  const int32_t first = FFirstIndex;
  ShowSelected();
  // More width shows the tabs that less width hid before the selected one.
  while (HandleAllocated() && FFirstIndex > 0 && FFirstIndex <= FTabIndex) {
    // Goes back one tab at a time while the selected one still fits, then undoes the step that
    // pushed it out. With nothing selected the loop does not run.
    --FFirstIndex;
    if (!IsRectEmpty(ItemRect(FTabIndex))) continue;
    ++FFirstIndex;
    break;
  }
  if (FFirstIndex != first) Invalidate();
  TCustomControl::Resize();
}

void TTabSet::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TRect scroller = ScrollerRect();
  if (Button == mbLeft && PtInRect(scroller, {X, Y})) {
    // The left half scrolls back, the right half on while tabs are hidden.
    bool back = X < (scroller.Left + scroller.Right) / 2;
    // At the first tab this passes -1, which SetFirstIndex ignores.
    if (back)
      SetFirstIndex(FFirstIndex - 1);
    else if (IsRectEmpty(ItemRect(FTabs->Count() - 1)))
      SetFirstIndex(FFirstIndex + 1);
    TCustomControl::MouseDown(Button, Shift, X, Y);
    return;
  }
  if (Button == mbLeft) {
    if (TabStop() && CanFocus()) SetFocus();
    int32_t item = ItemAtPos({X, Y});
    if (item >= 0) SetTabIndex(item);
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TTabSet::KeyDown(WORD& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  if (FTabs->Count() == 0) return;
  // With nothing selected, either arrow key picks tab 0. At the ends the index stays the same and
  // SetTabIndex returns early.
  if (Key == VK_LEFT) SetTabIndex(std::max(FTabIndex - 1, 0));
  else if (Key == VK_RIGHT) SetTabIndex(std::min(FTabIndex + 1, FTabs->Count() - 1));
  else return;
  // Marks the key as used, also when the handler refused the change.
  Key = 0;
}

void TTabSet::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    // Without this, dialog navigation would take the arrow keys before KeyDown sees them.
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS; return;
    case WM_SETFOCUS: case WM_KILLFOCUS: Invalidate(); break;
    case CM_FONTCHANGED: Invalidate(); break;
    default: break;
  }
  TCustomControl::Dispatch(Message);
}

void TTabSet::Paint() {
  TCanvas* canvas = Canvas();
  HDC dc = canvas->Handle();
  TRect client = ClientRect();
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(FBackgroundColor);
  canvas->FillRect(client);
  if (FDitherBackground) {
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    // Row 0 is left for the line. Odd rows start at x 1 and even rows at 0, which makes the
    // checked pattern.
    for (int32_t y = 1; y < client.Bottom; ++y)
      for (int32_t x = (y & 1); x < client.Right; x += 2) SetPixelV(dc, x, y, light);
  }
  TColor line = FSoftTop ? clBtnShadow : clWindowFrame;
  canvas->Pen()->SetColor(line);
  canvas->MoveTo(0, 0);
  canvas->LineTo(client.Right, 0);
  canvas->Font()->Assign(Font());
  // Unselected tabs first, the selected one over them.
  auto drawTab = [&](int32_t i) {
    TRect r = ItemRect(i);
    if (IsRectEmpty(r)) return;
    bool selected = i == FTabIndex;
    // A trapezoid with its wide side on the top line; the bottom is drawn in by kEdge / 2, that is
    // 4 pixels, on each side.
    std::vector<TPoint> shape{{r.Left, r.Top}, {r.Right - 1, r.Top}, {r.Right - 1 - kEdge / 2, r.Bottom - 1},
                              {r.Left + kEdge / 2, r.Bottom - 1}};
    canvas->Brush()->SetColor(selected ? FSelectedColor : FUnselectedColor);
    canvas->Pen()->SetColor(clWindowFrame);
    canvas->Polygon(shape);
    if (selected) {
      // The selected tab opens upwards into the area it belongs to.
      canvas->Pen()->SetColor(FSelectedColor);
      canvas->MoveTo(r.Left + 1, 0);
      canvas->LineTo(r.Right - 1, 0);
    }
    TSize extent = canvas->TextExtent(FTabs->Strings(i));
    int32_t x = r.Left + (r.Width() - extent.cx) / 2, y = r.Top + (r.Height() - extent.cy) / 2;
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextOut(x, y, FTabs->Strings(i));
    // The text needed a clear brush; the next tab's polygon needs a solid one again.
    canvas->Brush()->SetStyle(bsSolid);
    if (selected && Focused()) {
      TRect focus{x - 2, y, x + extent.cx + 2, y + extent.cy};
      canvas->DrawFocusRect(focus);
    }
  };
  for (int32_t i = FFirstIndex; i < FTabs->Count(); ++i)
    if (i != FTabIndex) drawTab(i);
  // The test also leaves out -1, when no tab is selected.
  if (FTabIndex >= FFirstIndex) drawTab(FTabIndex);
  TRect scroller = ScrollerRect();
  if (IsRectEmpty(scroller)) return;
  int32_t half = scroller.Width() / 2;
  TRect back{scroller.Left, scroller.Top, scroller.Left + half, scroller.Bottom};
  TRect next{scroller.Left + half, scroller.Top, scroller.Right, scroller.Bottom};
  DrawFrameControl(dc, &back, DFC_SCROLL, DFCS_SCROLLLEFT | FlagIf(FFirstIndex <= 0, DFCS_INACTIVE));
  // The same test as in MouseDown, so the right arrow looks active just when a click on it
  // scrolls.
  bool more = IsRectEmpty(ItemRect(FTabs->Count() - 1));
  DrawFrameControl(dc, &next, DFC_SCROLL, DFCS_SCROLLRIGHT | FlagIf(!more, DFCS_INACTIVE));
}
