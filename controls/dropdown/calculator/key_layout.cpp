// The calculator's key table, the key layout and the hit test.
#include <algorithm>
#include <array>

#include "controls/dropdown/calculator/button_panel.h"

namespace {

// One key of the default pad. The layout pairs entries with keys by index, so the table's order
// must match the order in the collection.
struct TKeyEntry {
  const char16_t* Name;
  const char16_t* Caption;
  int32_t Tag;
  bool Special;
  int32_t Row, Column;  // Column -1: one of the three wide keys of the top row
};

// In collection order. The "." caption is a full stop whatever the locale's
// decimal separator.
constexpr std::array<TKeyEntry, 28> kCalculatorKeys{{
    {u"BTN_ON", u"", 30, false, 0, 0},   {u"BTN_BACK", u"Back", 31, true, 0, -1},
    {u"BTN_CE", u"CE", 32, true, 0, -1}, {u"BTN_C", u"C", 16, true, 0, -1},
    {u"BTN_MC", u"MC", 33, true, 1, 0},  {u"BTN_MR", u"MR", 34, true, 2, 0},
    {u"BTN_MS", u"MS", 35, true, 3, 0},  {u"BTN_M+", u"M+", 36, true, 4, 0},
    {u"BTN_0", u"0", 0, false, 4, 1},    {u"BTN_1", u"1", 1, false, 3, 1},
    {u"BTN_4", u"4", 4, false, 2, 1},    {u"BTN_7", u"7", 7, false, 1, 1},
    {u"BTN_8", u"8", 8, false, 1, 2},    {u"BTN_5", u"5", 5, false, 2, 2},
    {u"BTN_2", u"2", 2, false, 3, 2},    {u"BTN_+/-", u"+/-", 14, false, 4, 2},
    {u"BTN_.", u".", 15, false, 4, 3},   {u"BTN_3", u"3", 3, false, 3, 3},
    {u"BTN_6", u"6", 6, false, 2, 3},    {u"BTN_9", u"9", 9, false, 1, 3},
    {u"BTN_/", u"/", 13, true, 1, 4},    {u"BTN_*", u"*", 12, true, 2, 4},
    {u"BTN_-", u"-", 11, true, 3, 4},    {u"BTN_+", u"+", 10, true, 4, 4},
    {u"BTN_=", u"=", 17, true, 4, 5},    {u"BTN_1/x", u"1/x", 38, false, 3, 5},
    {u"BTN_%", u"%", 18, false, 2, 5},   {u"BTN_sqrt", u"sqrt", 37, true, 1, 5},
}};

constexpr int32_t kBlockGap = 4;
constexpr TColor kSpecialCaptionColor = 0x000080;

}  // namespace

// Fills only an empty calculator pad, so existing keys are kept; the layout is run in either case.
void TCustomButtonPanel::CreateDefaultButtons() {
  if (FButtons->Count() == 0 && FButtonPanelType == calculator::plCalculator) {
    // Holds back the collection's notifications until EndUpdate, instead of reporting every key
    // and caption as it is added.
    FButtons->BeginUpdate();
    for (const TKeyEntry& entry : kCalculatorKeys) {
      TButtonItem* key = FButtons->Add();
      key->SetCaption(entry.Caption);
      key->SetTag(entry.Tag);
      key->SetSpecial(entry.Special);
      key->SetName(entry.Name);
      if (entry.Special) key->SetCaptionColor(kSpecialCaptionColor);
    }
    FButtons->EndUpdate();
  }
  ArrangeButtons();
}

// Places keys by their index in the table, not by tag or name. A custom pad is left alone, and
// keys beyond the table's 28 keep the bounds they had.
void TCustomButtonPanel::ArrangeButtons() {
  if (FButtons->Count() == 0 || FButtonPanelType == calculator::plCustom) return;
  TRect area;
  GetButtonsRect(area);
  // Six columns with two gaps of 4, and five rows with one gap of 4. An area of 212 by 154 gives
  // keys of 34 by 30.
  const int32_t W = (area.Right - area.Left - 8) / 6, H = (area.Bottom - area.Top - 4) / 5;
  // A gap after the memory column and after the digit block; neighbours
  // inside a block share their edge pixel.
  std::array<int32_t, 6> columns{area.Left};
  // With W 34 and a left edge of 0, the columns start at 0, 38, 71, 104, 142 and 175.
  columns[1] = columns[0] + W + kBlockGap;
  columns[2] = columns[1] + W - 1;
  columns[3] = columns[2] + W - 1;
  columns[4] = columns[3] + W + kBlockGap;
  columns[5] = columns[4] + W - 1;
  std::array<int32_t, 5> rows{area.Top};
  rows[1] = rows[0] + H + kBlockGap;
  for (size_t r = 2; r < rows.size(); ++r) rows[r] = rows[r - 1] + H - 1;
  // The three wide keys share the top row from the digit column to the end.
  const int32_t wideStart = columns[1], wideEnd = columns[5] + W;
  // Two gaps separate the three keys. In the same example they span 38 to 209, so W3 is (171 - 8)
  // / 3 = 54.
  const int32_t W3 = (wideEnd - wideStart - 8) / 3;
  const int32_t count = std::min<int32_t>(FButtons->Count(), int32_t(kCalculatorKeys.size()));
  for (int32_t i = 0, wide = 0; i < count; ++i) {
    const TKeyEntry& entry = kCalculatorKeys[size_t(i)];
    TButtonItem* key = FButtons->Items(i);
    if (entry.Column >= 0) {
      key->SetBounds(columns[size_t(entry.Column)], rows[size_t(entry.Row)], W, H);
      continue;
    }
    const int32_t left = wideStart + wide * (W3 + kBlockGap);
    // The last wide key takes what the division left over, so it ends flush with the last column:
    // it starts at 154 and is 55 wide instead of 54.
    key->SetBounds(left, rows[0], wide == 2 ? wideEnd - left : W3, H);
    ++wide;
  }
}

void TCustomButtonPanel::GetButtonsRect(TRect& Rect) {
  // The offsets are taken off on both sides, so the area shrinks by twice each offset.
  Rect = ClientRect();
  InflateRect(Rect, -FOffSetX, -FOffSetY);
}

TRect TCustomButtonPanel::GetButtonRect(int32_t Index) const {
  // An index outside the collection gives a rectangle of -1s instead of reaching into the list.
  if (Index < 0 || Index >= FButtons->Count()) return {-1, -1, -1, -1};
  return FButtons->Items(Index)->GetRect();
}

int32_t TCustomButtonPanel::ButtonAtPos(int32_t X, int32_t Y) const {
  for (int32_t i = 0; i < FButtons->Count(); ++i) {
    const TRect r = FButtons->Items(i)->GetRect();
    // Right and bottom are exclusive, yet neighbours in a block overlap by one pixel; there the
    // key earlier in the collection wins. A point in a gap finds no key and gives -1.
    if (X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom) return i;
  }
  return -1;
}

// Finds one size that fits every key, from the widest and highest image and caption, which may
// belong to different keys.
void TCustomButtonPanel::CalcButtonSize(int32_t& Width, int32_t& Height) {
  int32_t imageW = 0, imageH = 0, textW = 0, textH = 0;
  // TextExtent measures with the canvas's font, so the pad's font has to be set first.
  Canvas()->Font()->Assign(Font());
  for (int32_t i = 0; i < FButtons->Count(); ++i) {
    TButtonItem* key = FButtons->Items(i);
    const TSize image = ImageSize(key);
    imageW = std::max(imageW, image.cx);
    imageH = std::max(imageH, image.cy);
    if (key->Caption().empty()) continue;
    const TSize text = Canvas()->TextExtent(key->Caption());
    textW = std::max(textW, text.cx);
    textH = std::max(textH, text.cy);
  }
  // The gap counts only when there are both images and captions to separate.
  const int32_t gap = imageW != 0 && textW != 0 ? FCaptionGap : 0;
  if (FButtonLayout == calculator::ilCaptionLeft || FButtonLayout == calculator::ilCaptionRight) {
    // Side by side, widths add up and the greater height counts: image 16, gap 4, caption 30 and
    // offset 2 give a width of 54. Stacked, it is the other way round.
    Width = 2 * FButtonOffSetX + imageW + gap + textW;
    Height = std::max(imageH, textH) + 2 * FButtonOffSetY;
  } else {
    Width = std::max(imageW, textW) + 2 * FButtonOffSetX;
    Height = 2 * FButtonOffSetY + imageH + (imageH != 0 && textH != 0 ? FCaptionGap : 0) + textH;
  }
}
