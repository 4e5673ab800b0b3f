/*
 * Keeps a position within a range and paints it as one strip or a row of blocks. Every change of
 * position goes through SetPosition, which clamps it to the range, and a change of either limit
 * clamps it again. Paint takes its shapes from BlockRects, which cuts them from FilledRect, so the
 * geometry is the same for themed and classic drawing.
 */
#include "platform/ui/controls/display/progress_bar.h"

#include <algorithm>

#include "platform/ui/themes/window_theme.h"
#include "platform/ui/windowing/window_styles.h"

namespace {
constexpr int32_t kBlockGap = 2;
}

TProgressBar::TProgressBar(TComponent* AOwner) : TCustomControl(AOwner) { SetBounds(0, 0, 150, 16); }

void TProgressBar::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  // The visual style's bar has a border of its own.
  if (!IsAppThemed()) Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TProgressBar::SetMin(int32_t value) {
  FMin = value;
  // The other limit gives way to the new value, which also keeps the range valid for std::clamp in
  // SetPosition.
  if (FMax < FMin) FMax = FMin;
  SetPosition(FPosition);
  Invalidate();
}

void TProgressBar::SetMax(int32_t value) {
  FMax = value;
  if (FMin > FMax) FMin = FMax;
  SetPosition(FPosition);
  Invalidate();
}

void TProgressBar::SetPosition(int32_t value) {
  value = std::clamp(value, FMin, FMax);
  if (FPosition == value) return;
  FPosition = value;
  Invalidate();
}

void TProgressBar::SetSmooth(bool value) {
  FSmooth = value;
  Invalidate();
}

void TProgressBar::SetOrientation(TProgressBarOrientation value) {
  if (FOrientation == value) return;
  FOrientation = value;
  // Width and height change places, so a 150x16 bar becomes 16x150.
  SetBounds(Left(), Top(), Height(), Width());
  Invalidate();
}

void TProgressBar::StepIt() {
  int64_t next = static_cast<int64_t>(FPosition) + FStep;
  // With 0..100 and a step of 10, position 95 gives 105 and wraps to 5, while 90 stops at exactly
  // 100 and wraps to 10 on the next step. The divisor is at least 1, so an empty range does not
  // divide by zero.
  if (next > FMax) next = FMin + (next - FMax) % std::max<int64_t>(1, static_cast<int64_t>(FMax) - FMin);
  // A negative step that falls below FMin lands on FMax, with no remainder carried over.
  if (next < FMin) next = FMax;
  SetPosition(static_cast<int32_t>(next));
}

void TProgressBar::StepBy(int32_t Delta) {
  SetPosition(static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(FPosition) + Delta, FMin, FMax)));
}

TRect TProgressBar::FilledRect() {
  TRect client = ClientRect();
  InflateRect(client, -1, -1);
  // An empty range has no fraction to work out, so nothing is filled.
  if (FMax == FMin) return {};
  double fraction = static_cast<double>(FPosition - FMin) / (static_cast<double>(FMax) - FMin);
  if (FOrientation == pbHorizontal) {
    client.Right = client.Left + static_cast<int32_t>(client.Width() * fraction);
  } else {
    client.Top = client.Bottom - static_cast<int32_t>(client.Height() * fraction);
  }
  return client;
}

std::vector<TRect> TProgressBar::BlockRects() {
  TRect filled = FilledRect();
  if (IsRectEmpty(filled)) return {};
  if (FSmooth) return {filled};
  // Blocks about two thirds as long as the bar is thick, with a gap between.
  std::vector<TRect> blocks;
  bool horizontal = FOrientation == pbHorizontal;
  int32_t thickness = horizontal ? filled.Height() : filled.Width();
  // A fill 14 pixels thick gets blocks of 9 that start 11 apart, and the last block is cut at the
  // end of the fill.
  int32_t block = std::max(2, thickness * 2 / 3);
  if (horizontal) {
    for (int32_t x = filled.Left; x < filled.Right; x += block + kBlockGap)
      blocks.push_back({x, filled.Top, std::min(x + block, filled.Right), filled.Bottom});
  } else {
    for (int32_t y = filled.Bottom; y > filled.Top; y -= block + kBlockGap)
      blocks.push_back({filled.Left, std::max(y - block, filled.Top), filled.Right, y});
  }
  return blocks;
}

void TProgressBar::Paint() {
  TCanvas* c = Canvas();
  HDC dc = c->Handle();
  TWindowTheme theme(Handle(), u"progress");
  bool horizontal = FOrientation == pbHorizontal;
  if (theme) {
    theme.Draw(dc, horizontal ? PP_BAR : PP_BARVERT, PBBS_NORMAL, ClientRect());
  } else {
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(ClientRect());
  }
  c->Brush()->SetColor(clHighlight);
  for (const TRect& block : BlockRects()) {
    if (theme) {
      theme.Draw(dc, horizontal ? PP_CHUNK : PP_CHUNKVERT, 1, block);
    } else {
      c->FillRect(block);
    }
  }
}
