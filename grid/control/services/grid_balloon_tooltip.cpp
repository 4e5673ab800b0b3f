// The grid's balloon tooltip window: made when balloons are switched on (once
// the grid has a window and has finished loading), one tool over the whole
// client area whose texts the grid's notification handling supplies, the
// delays and transparency of the Balloon settings, and its removal.
#include <algorithm>
#include <array>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/balloon_settings.h"
#include "platform/ui/controls/display/tooltip.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_styles.h"
#include "rendering/drawing/layered_window_calls.h"

namespace {

// The title travels in a zero-filled buffer of 512 bytes.
constexpr size_t kTitleBufferChars = 512 / sizeof(char16_t);

}  // namespace

void TRevUvarorEvurSteps::BalloonEnableChanged(TObject* /*Sender*/) {
  if (G.ComponentState().Contains(csLoading)) return;
  if (Priv->FBalloon->Enable())
    G.BalloonInit();
  else
    G.BalloonDone();
}

void TRevUvarorEvur::CreateToolTip() {
  RegisterToolTipClass();
  Priv->FHToolTip = CreateWindowEx(
      0, TOOLTIPS_CLASS, String(), DWORD{WS_POPUP} | TTS_ALWAYSTIP | TTS_NOPREFIX | TTS_BALLOON, CW_USEDEFAULT,
      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, HandleAllocated() ? Handle() : nullptr, 0, nullptr);
  if (Priv->FHToolTip)
    SetWindowPos(Priv->FHToolTip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

void TRevUvarorEvur::DestroyToolTip() {
  if (Priv->FHToolTip && IsWindow(Priv->FHToolTip)) DestroyWindow(Priv->FHToolTip);
  Priv->FHToolTip = nullptr;
}

void TRevUvarorEvur::AddToolTip(int32_t Icon, const String& Title) {
  if (!HandleAllocated() || !Priv->FHToolTip) return;
  TRect client;
  if (!GetClientRect(Handle(), &client)) return;
  TOOLINFOW info;
  info.uFlags = TTF_SUBCLASS | TTF_IDISHWND;
  info.hwnd = Handle();
  info.uId = reinterpret_cast<uintptr_t>(Handle());
  info.rect = client;
  info.lpszText = LPSTR_TEXTCALLBACKW;
  SendMessage(Priv->FHToolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
  std::array<char16_t, kTitleBufferChars> title{};
  std::copy_n(Title.begin(), std::min(Title.size(), title.size() - 1), title.begin());
  const int32_t icon = Icon >= 0 && Icon <= 3 ? Icon : 0;
  SendMessage(Priv->FHToolTip, TTM_SETTITLEW, static_cast<WPARAM>(icon), reinterpret_cast<LPARAM>(title.data()));
}

void TRevUvarorEvur::SetLayeredTransparency(HWND Window, uint8_t Alpha) {
  SetWindowLong(Window, GWL_EXSTYLE, GetWindowLong(Window, GWL_EXSTYLE) | WS_EX_LAYERED);
  InvokeLayeredAttributes(Window, 0, Alpha, LWA_ALPHA);
}

// Before the grid has a window the tooltip would have no owner and no tool:
// the window's creation sets it up.
void TRevUvarorEvur::BalloonInit() {
  if (Priv->FBalloon->ToolTipCreated() || !HandleAllocated()) return;
  Priv->FBalloon->SetToolTipCreated(true);
  CreateToolTip();
  AddToolTip(3, u"ToolTipText");
  if (!Priv->FHToolTip) return;
  const std::array<std::pair<WPARAM, int32_t>, 3> delays{{{TTDT_INITIAL, Priv->FBalloon->InitialDelay()},
                                                          {TTDT_RESHOW, Priv->FBalloon->ReshowDelay()},
                                                          {TTDT_AUTOPOP, Priv->FBalloon->AutoHideDelay()}}};
  for (const auto& [which, delay] : delays)
    if (delay != -1) SendMessage(Priv->FHToolTip, TTM_SETDELAYTIME, which, delay);
  if (Priv->FBalloon->Transparency() > 0)
    SetLayeredTransparency(Priv->FHToolTip, static_cast<uint8_t>(255 - Priv->FBalloon->Transparency()));
}

// The tooltip goes whenever it was set up, also right after Enable was
// switched off.
void TRevUvarorEvur::BalloonDone() {
  if (Priv->FBalloon->ToolTipCreated()) DestroyToolTip();
  Priv->FBalloon->SetToolTipCreated(false);
}
