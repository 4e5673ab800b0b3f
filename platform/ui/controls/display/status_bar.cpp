/*
 * Paints a strip of text panels or a single text, and lets its corner grip size the surrounding
 * top-level window. Panel changes arrive through TStatusPanels::Update, which repaints the whole
 * bar, and hints arrive through the receiver that SetAutoHint registers with the application.
 * PanelRect lays the panels out from left to right for Paint. The grip works in two steps: the hit
 * test claims the corner, and the button press that follows is passed to the root window.
 */
#include "platform/ui/controls/display/status_bar.h"

#include <algorithm>

#include "platform/graphics/draw_text.h"
#include "platform/graphics/frame_controls.h"
#include "platform/ui/components/application.h"
#include "platform/ui/themes/window_theme.h"

namespace {
constexpr int32_t kGripSize = 14;
constexpr int32_t kPanelGap = 2;
}  // namespace

// The test is made in client coordinates: with a 200x19 client area the grip starts at x 186 and y
// 5. A root window that is maximized or has no sizing border cannot be sized, so the corner then
// acts as plain bar.
bool TStatusBar::OnWorkingGrip(TPoint screen) {
  if (!FSizeGrip || !HandleAllocated()) return false;
  const LONG_PTR style = GetWindowLongPtr(GetAncestor(Handle(), GA_ROOT), GWL_STYLE);
  if (!(style & WS_THICKFRAME) || (style & WS_MAXIMIZE)) return false;
  const TPoint client = ScreenToClient(screen);
  return client.x >= ClientWidth() - kGripSize && client.y >= ClientHeight() - kGripSize &&
         PtInRect(ClientRect(), client);
}

void TStatusBar::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_NCHITTEST:
      if (OnWorkingGrip(LParamToPoint(Message.LParam))) {
        Message.Result = HTBOTTOMRIGHT;
        return;
      }
      break;
    case WM_NCLBUTTONDOWN:
      if (Message.WParam == HTBOTTOMRIGHT) {
        // Answering HTBOTTOMRIGHT in the hit test brings the press here as a non-client message.
        // LParam holds screen coordinates, so it goes to the root window unchanged.
        Message.Result = SendMessage(GetAncestor(Handle(), GA_ROOT), WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, Message.LParam);
        return;
      }
      break;
    default: break;
  }
  TCustomControl::Dispatch(Message);
}

void TStatusPanel::SetText(const String& value) {
  if (FText == value) return;
  FText = value;
  Changed(false);
}

void TStatusPanel::SetWidth(int32_t value) {
  if (FWidth == value) return;
  FWidth = value;
  Changed(true);
}

void TStatusPanel::SetAlignment(TAlignment value) {
  FAlignment = value;
  Changed(false);
}

void TStatusPanel::SetBevel(TStatusPanelBevel value) {
  FBevel = value;
  Changed(false);
}

void TStatusPanel::Assign(TPersistent* source) {
  // The fields are copied directly rather than through the setters, so one change is reported
  // instead of several.
  if (auto* panel = dynamic_cast<TStatusPanel*>(source)) {
    FText = panel->FText;
    FWidth = panel->FWidth;
    FAlignment = panel->FAlignment;
    FBevel = panel->FBevel;
    Changed(true);
    return;
  }
  TCollectionItem::Assign(source);
}

TStatusPanels::TStatusPanels(TStatusBar* owner)
    : TCollection(&CreateCollectionItem<TStatusPanel>), FOwner(owner) {}

TPersistent* TStatusPanels::GetOwner() { return FOwner; }

// The changed item is ignored and the whole bar repainted, since a new width moves the panels
// after it.
void TStatusPanels::Update(TCollectionItem*) {
  if (FOwner) FOwner->Invalidate();
}

TStatusBar::TStatusBar(TComponent* AOwner) : TCustomControl(AOwner), FPanels(std::make_unique<TStatusPanels>(this)) {
  SetBounds(0, 0, 200, 19);
  SetAlign(alBottom);
  SetColor(clBtnFace);
}

TStatusBar::~TStatusBar() {
  // The receiver captures this, so it must be gone before the bar is.
  Application()->RemoveHintReceiver(this);
  FPanels.reset();
}

void TStatusBar::SetSimplePanel(bool value) {
  if (FSimplePanel == value) return;
  FSimplePanel = value;
  Invalidate();
}

void TStatusBar::SetSimpleText(const String& value) {
  if (FSimpleText == value) return;
  FSimpleText = value;
  Invalidate();
}

void TStatusBar::SetAutoHint(bool value) {
  if (FAutoHint == value) return;
  FAutoHint = value;
  if (value) {
    Application()->AddHintReceiver(this, [this](const String& hint) { ShowHintText(hint); });
  } else {
    Application()->RemoveHintReceiver(this);
  }
}

void TStatusBar::SetSizeGrip(bool value) {
  FSizeGrip = value;
  Invalidate();
}

void TStatusBar::ShowHintText(const String& hint) {
  // A handler replaces the default display altogether. It is given the bar, not the hint text.
  if (OnHint) {
    OnHint(this);
    return;
  }
  if (FSimplePanel || FPanels->Count() == 0) {
    SetSimpleText(hint);
  } else {
    FPanels->Items(0)->SetText(hint);
  }
}

// On a client area 200 wide with a grip, three panels of which the first two are 50 and 80 wide
// lie at 0..50, 52..132 and 134..186; the last one's own width is not used. When earlier panels
// take up all the room, the last gets zero width instead of a reversed rectangle. An index out of
// range gives an empty rectangle.
TRect TStatusBar::PanelRect(int32_t index) {
  TRect client = ClientRect();
  client.Top += kPanelGap;
  int32_t left = 0;
  for (int32_t i = 0; i < FPanels->Count(); ++i) {
    bool last = i == FPanels->Count() - 1;
    int32_t right = last ? client.Right - (FSizeGrip ? kGripSize : 0) : left + FPanels->Items(i)->Width();
    if (i == index) return {left, client.Top, std::max(left, right), client.Bottom};
    left = right + kPanelGap;
  }
  return {};
}

void TStatusBar::Paint() {
  TCanvas* c = Canvas();
  c->Brush()->SetColor(Color());
  c->FillRect(ClientRect());
  c->Font()->Assign(Font());
  c->Brush()->SetStyle(bsClear);
  HDC dc = c->Handle();
  TWindowTheme theme(Handle(), u"status");
  auto text = [&](TRect r, const String& s, TAlignment alignment) {
    InflateRect(r, -2, -1);
    // An ampersand in the text shows as it is, and text too long for its panel ends in an
    // ellipsis.
    uint32_t format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                      (alignment == taCenter ? DT_CENTER : alignment == taRightJustify ? DT_RIGHT : DT_LEFT);
    c->Font()->Assign(Font());
    HGDIOBJ old = SelectObject(dc, Font()->Handle());
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(Font()->Color())));
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, s, &r, format);
    SelectObject(dc, old);
  };
  if (FSimplePanel || FPanels->Count() == 0) {
    TRect r = ClientRect();
    r.Top += kPanelGap;
    if (FSizeGrip) r.Right -= kGripSize;
    text(r, FSimpleText, taLeftJustify);
  } else {
    for (int32_t i = 0; i < FPanels->Count(); ++i) {
      TStatusPanel* panel = FPanels->Items(i);
      TRect r = PanelRect(i);
      bool last = i == FPanels->Count() - 1;
      if (panel->Bevel() != pbNone && theme) {
        theme.Draw(dc, last && FSizeGrip ? SP_GRIPPERPANE : SP_PANE, 1, r);
      } else if (panel->Bevel() != pbNone) {
        TRect edge = r;
        DrawEdge(dc, &edge, panel->Bevel() == pbLowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
      }
      text(r, panel->Text(), panel->Alignment());
    }
  }
  if (FSizeGrip) {
    TRect grip = ClientRect();
    grip.Left = grip.Right - kGripSize;
    grip.Top = grip.Bottom - kGripSize;
    if (theme) {
      theme.Draw(dc, SP_GRIPPER, 1, grip);
    } else {
      DrawFrameControl(dc, &grip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
    }
  }
  // The clear style set for the text would otherwise stay on the canvas.
  c->Brush()->SetStyle(bsSolid);
}
