/*
 * Reckons where a graphic sits in its cell by plain rectangle arithmetic, without drawing or
 * keeping state. The horizontal step comes first and returns a rectangle of the area's full
 * height, whose Top and Bottom the vertical step then sets. For check-box kinds the painter
 * replaces the left edge between the two steps. Outside the full alignments the graphic keeps its
 * own size, so one larger than the area reaches beyond it.
 */
#include "grid/control/painting/graphics/graphic_placement.h"

#include <algorithm>

namespace {

bool KeepsClearOfText(TCellType Kind) {
  return Kind == ctCheckBox || Kind == ctRadioButton || Kind == ctTriStateCheckBox;
}

}  // namespace

bool IsCheckBoxKind(TCellType Kind) {
  return Kind == ctCheckBox || Kind == ctDataCheckBox || Kind == ctVirtCheckBox || Kind == ctRowCheckBox ||
         Kind == ctRadioButton || Kind == ctTriStateCheckBox;
}

TRect PlaceGraphicHorizontally(const TGraphicPlacement& P, TCellHAlign Align) {
  const TRect& gr = P.Area;
  const int32_t width = gr.Right - gr.Left;
  int32_t left = gr.Left + 1;
  switch (Align) {
    case haLeft: break;
    case haRight: left = gr.Right - P.Width - 1; break;
    case haCenter: left = P.Width < width ? gr.Left + (width - P.Width) / 2 : gr.Left + 1; break;
    case haBeforeText:
      if (P.HA == taRightJustify) left = gr.Right - P.TextExtent - P.Width;
      // Text and graphic are centred as one group: in an area from 1 to 99 with a text extent of
      // 42 and a width of 13 the graphic starts at 1 + 43 / 2 = 22. After the text it starts at
      // 64.
      if (P.HA == taCenter) left = gr.Left + (width - P.TextExtent - P.Width) / 2;
      if (left < gr.Left) left = gr.Left + 1;
      break;
    case haAfterText:
      if (P.HA == taLeftJustify) left = gr.Left + P.TextExtent;
      if (P.HA == taRightJustify) left = gr.Right - P.Width - 1;
      if (P.HA == taCenter) left = std::max(gr.Left + P.TextExtent + (width - P.TextExtent - P.Width) / 2, gr.Left + 1);
      break;
    case haFull: return {gr.Left, gr.Top, gr.Right, gr.Bottom};
  }
  return {left, gr.Top, left + P.Width, gr.Bottom};
}

void PlaceGraphicVertically(const TGraphicPlacement& P, TCellVAlign Align, TRect& R) {
  const TRect& gr = P.Area;
  const int32_t height = gr.Bottom - gr.Top;
  switch (Align) {
    case vaTop:
    case vaAboveText: R.Top = gr.Top + 1; break;
    case vaBottom: R.Top = gr.Bottom - 1 - P.Height; break;
    case vaCenter: R.Top = P.Height < height ? gr.Top + (height - P.Height) / 2 : gr.Top + 1; break;
    case vaUnderText: R.Top = gr.Bottom - P.Height; break;
    case vaFull:
      R.Top = gr.Top;
      R.Bottom = gr.Bottom;
      return;
  }
  R.Bottom = R.Top + P.Height;
}

int32_t CheckBoxLeft(const TGraphicPlacement& P, TCellType Kind) {
  const TRect& gr = P.Area;
  int32_t left = gr.Left + 1;
  if (P.HA == taRightJustify) {
    const int32_t right = KeepsClearOfText(Kind) ? gr.Right - P.TextExtent : gr.Right;
    left = right - P.Width - 1;
  } else if (P.HA == taCenter) {
    // The box ends where the centred text begins: in an area from 1 to 99 with a text extent of 42
    // and a width of 13 the text begins at 29 and the box covers 16 to 29.
    if (KeepsClearOfText(Kind) && P.TextExtent > 0)
      left = gr.Left + std::max(0, gr.Right - P.TextExtent - gr.Left) / 2 - P.Width;
    else
      left = gr.Left + std::max(0, gr.Right - P.Width - gr.Left) / 2;
  }
  return std::max(left, gr.Left + 1);
}
