/*
 * Sizes, shows, paints and hides a hint window that carries a title above its text. ShowAt stores
 * the strings, measures them, activates the window and starts a timer. The timer's callback and
 * outside callers both end the tip through Close. Paint draws from the stored strings, so its
 * wrapping and bold title have to match what ShowAt measured.
 */
#include "platform/ui/controls/edits/edit_balloon.h"

#include <algorithm>

#include "platform/graphics/draw_text.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/timer_component.h"

namespace {
constexpr int32_t kPadding = 4;
constexpr int32_t kMaxWidth = 300;
// A tooltip shows for ten double-click times.
constexpr uint32_t kShowingTimeInDoubleClicks = 10;
}  // namespace

TEditBalloon::TEditBalloon(TComponent* AOwner) : THintWindow(AOwner), FHideTimer(std::make_unique<TTimer>(nullptr)) {
  FHideTimer->SetEnabled(false);
  FHideTimer->OnTimer = [this](TObject*) { Close(); };
}

TEditBalloon::~TEditBalloon() = default;

void TEditBalloon::ShowAt(TPoint Pos, const String& ATitle, const String& AText, int32_t AIcon) {
  FTitle = ATitle;
  FText = AText;
  FIcon = AIcon;
  TRect text = CalcHintRect(kMaxWidth, AText, nullptr);
  TFontStyles bold = Font()->Style();
  // The title is measured in bold because Paint draws it in bold; the saved style goes back before
  // the window is activated.
  Font()->SetStyle(bold + TFontStyles{fsBold});
  TRect title = ATitle.empty() ? TRect{} : CalcHintRect(kMaxWidth, ATitle, nullptr);
  Font()->SetStyle(bold);
  // A text 120 wide under a title 80 wide gives 120 + 2 * 4 = 128; heights add up because the
  // title stands above the text.
  int32_t width = std::max(text.Width(), title.Width()) + 2 * kPadding;
  int32_t height = text.Height() + title.Height() + 2 * kPadding;
  Application()->CancelHint();
  ActivateHint(Bounds(Pos.x, Pos.y, width, height), ATitle.empty() ? AText : ATitle + u"\r\n" + AText);
  FHideTimer->SetEnabled(false);
  FHideTimer->SetInterval(kShowingTimeInDoubleClicks * PlatformProfile().DoubleClickTime);
  FHideTimer->SetEnabled(true);
}

void TEditBalloon::Close() {
  FHideTimer->SetEnabled(false);
  if (!FVisible) return;
  FVisible = false;
  if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
}

void TEditBalloon::Paint() {
  COLORREF textColor = PaintTip();
  TRect r = ClientRect();
  InflateRect(r, -kPadding, -kPadding);
  HDC dc = Canvas()->Handle();
  SetTextColor(dc, textColor);
  SetBkMode(dc, TRANSPARENT);
  TFontStyles plain = Font()->Style();
  if (!FTitle.empty()) {
    Font()->SetStyle(plain + TFontStyles{fsBold});
    HGDIOBJ old = SelectObject(dc, Font()->Handle());
    // DT_CALCRECT changes the rectangle it is given, so a copy takes the title's height and r
    // keeps its full area for drawing.
    TRect measure = r;
    DrawText(dc, FTitle, &measure, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK | DT_CALCRECT);
    DrawText(dc, FTitle, &r, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK);
    SelectObject(dc, old);
    Font()->SetStyle(plain);
    r.Top += measure.Height();
  }
  HGDIOBJ old = SelectObject(dc, Font()->Handle());
  DrawText(dc, FText, &r, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK);
  SelectObject(dc, old);
}
