// How large a cell's graphic is: on screen, beside or instead of the cell's
// text, and for printing at a given cell size and scale; and how far a node
// row's content is indented.
#include <cmath>

#include "grid/control/cellobjects/rating_stars.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/cell_properties.h"
#include "grid/model/grid_cell_object.h"
#include "grid/model/int_list.h"
#include "grid/options/control_look.h"
#include "grid/settings/cell_node.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/image_list.h"
#include "platform/rtl/string_list.h"

namespace {

bool BesideText(TCellHAlign align) { return align == haBeforeText || align == haAfterText; }
bool AboveOrUnderText(TCellVAlign align) { return align == vaUnderText || align == vaAboveText; }

bool IsCheckBoxKind(TCellType kind) {
  return kind == ctCheckBox || kind == ctDataCheckBox || kind == ctVirtCheckBox || kind == ctRowCheckBox ||
         kind == ctTriStateCheckBox;
}

// A null object, or one that is not a TGraphic, fails the cast and counts as 0 by 0.
TPoint GraphicObjectSize(const TObject* object) {
  if (const auto* graphic = dynamic_cast<const TGraphic*>(object)) return {graphic->Width(), graphic->Height()};
  return {0, 0};
}

// The size an interfaced cell's object asks for. A zero dimension takes the
// cell's; on screen, one zero dimension gives the object the whole cell.
TPoint InterfacedCellSize(const TCellGraphic& graphic, const TRect& cell, bool wholeCellOnZero = true) {
  auto* object = dynamic_cast<IGridCellObject*>(graphic.CellBitmap());
  TPoint size{object ? object->GetWidth() : 0, object ? object->GetHeight() : 0};
  // An object 50 wide with height 0 in a 100 by 20 cell gets 100 by 20 on screen. With
  // wholeCellOnZero false, as CalcCellGraphicRect asks, it keeps its width and gets 50 by 20.
  if (wholeCellOnZero && (size.x == 0 || size.y == 0)) return {cell.Width(), cell.Height()};
  if (size.x == 0) size.x = cell.Width();
  if (size.y == 0) size.y = cell.Height();
  return size;
}

// Undoes the packing of AddButtonOfKind: 1572944 gives 80 by 24.
TPoint ButtonSize(const TCellGraphic& graphic) {
  const auto packed = static_cast<uint32_t>(graphic.CellIndex());
  return {static_cast<int32_t>(packed & 0xFFFF), static_cast<int32_t>(packed >> 16)};
}

}  // namespace

// The options are measured in the canvas's font as it is: the cell's, as the
// caller chose it for the cell.
TPoint TRevUvarorEvurSteps::RadioGroupSize(const TCellGraphic& Graphic) {
  const auto* options = dynamic_cast<const TStrings*>(Graphic.CellBitmap());
  TCanvas* canvas = G.Canvas();
  const int32_t lineHeight = canvas->TextHeight(u"gh");
  const int32_t count = options ? options->Count() : 0;
  // The boolean means options side by side: their widths add up, each with 12 pixels on top of its
  // text, and the height is one line.
  if (Graphic.CellBoolean()) {
    int32_t width = 0;
    for (int32_t i = 0; i < count; ++i) width += canvas->TextWidth(options->Strings(i)) + 12;
    return {width, lineHeight};
  }
  int32_t width = 12;
  for (int32_t i = 0; i < count; ++i) width = std::max(width, canvas->TextWidth(options->Strings(i)) + 12);
  // Stacked options take at least 16 pixels each, so three with a text height of 13 need 48. No
  // options give height 0, though the width stays 12.
  return {width, std::max(16, lineHeight) * count};
}

TPoint TRevUvarorEvurSteps::ImagesSize(const TCellGraphic& Graphic) {
  TCustomImageList* images = G.CellImageList();
  const auto* indices = dynamic_cast<const TIntList*>(Graphic.CellBitmap());
  if (!images || !indices) return {0, 0};
  const int32_t count = indices->Count();
  // Three indices with 16 by 16 images give 48 by 16 side by side and 16 by 48 stacked. The
  // indices are just counted, not looked up.
  if (Graphic.CellBoolean()) return {count * images->Width(), images->Height()};
  return {images->Width(), count * images->Height()};
}

// Answers how much room the graphic adds to the cell's text, so a dimension is 0 where the text
// does not have to make way. ACol is the real column.
TPoint TRevUvarorEvur::GetCellGraphicSize(int32_t ACol, int32_t ARow) {
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) return {0, 0};
  const bool hasText = !Cells(ACol, ARow).empty();
  const TCellHAlign hAlign = graphic->CellHAlign();
  const TCellVAlign vAlign = graphic->CellVAlign();
  const TRect cell = CellRect(RealToDisplCol(ACol), ARow);
  TPoint size{0, 0};
  bool widthFromContent = false;
  const TCellType kind = graphic->CellType();
  switch (kind) {
    case ctBitmap: {
      const TPoint bitmap = GraphicObjectSize(graphic->CellBitmap());
      // A 32 by 16 bitmap before the text counts as 32 by 0, one under left-aligned text as 0 by
      // 16, and one without text as 32 by 16.
      size.x = BesideText(hAlign) || !hasText ? bitmap.x : 0;
      size.y = hasText && !AboveOrUnderText(vAlign) ? 0 : bitmap.y;
      break;
    }
    case ctIcon: {
      const TPoint icon = GraphicObjectSize(graphic->CellIcon());
      size.x = BesideText(hAlign) || !hasText ? icon.x : 0;
      // Unlike a bitmap, an icon counts with its height whatever the text and alignment.
      size.y = icon.y;
      break;
    }
    case ctImageList:
    case ctDataImage:
      if (TCustomImageList* images = CellImageList()) {
        size.x = BesideText(hAlign) || !hasText ? images->Width() : 0;
        size.y = AboveOrUnderText(vAlign) || !hasText ? images->Height() : 0;
      }
      break;
    case ctRadioButton: size = {Priv->FControlLook->RadioSize(), Priv->FControlLook->RadioSize()}; break;
    case ctRadio: size = TRevUvarorEvurSteps(*this).RadioGroupSize(*graphic); break;
    case ctImages: size = TRevUvarorEvurSteps(*this).ImagesSize(*graphic); break;
    case ctPicture:
    case ctFilePicture: size = graphic->GetPictureSize(cell.Width(), cell.Height(), hasText); break;
    case ctButton:
    case ctBitButton: {
      size = ButtonSize(*graphic);
      // For a button haFull means as wide as its caption, not as wide as the cell.
      const bool captionWidth = hAlign == haFull;
      if (captionWidth) {
        // Beside a text the caption is measured in the canvas's font as it
        // is (the cell's); alone, in the grid's.
        TCanvas* canvas = Canvas();
        // The canvas keeps the grid's font afterwards, so a caller that goes on measuring must
        // choose its font again.
        if (!hasText) canvas->Font()->Assign(Font());
        size.x = canvas->TextWidth(graphic->CellText()) + 4;
        // Without this flag the haFull rule at the end would put the cell's width over the
        // caption's.
        widthFromContent = true;
      }
      if (hasText) {
        // Centred, or above or under the text, a button takes no width from it; unless it is above
        // or under, it adds no height either.
        if (hAlign == haCenter || AboveOrUnderText(vAlign)) size.x = 0;
        if (!AboveOrUnderText(vAlign)) size.y = 0;
      }
      break;
    }
    case ctProgressPie: size = {20, 20}; break;
    case ctRating:
      size = {RatingRowWidth(graphic->CellAngle()), kRatingStarSize};
      widthFromContent = true;
      break;
    case ctInterface: size = InterfacedCellSize(*graphic, cell); break;
    default:
      if (IsCheckBoxKind(kind)) size = {Priv->FControlLook->CheckSize(), Priv->FControlLook->CheckSize()};
      break;
  }
  // The full alignments are applied last, so they override what the kind worked out, including a
  // dimension set to 0 because of text.
  if (vAlign == vaFull) size.y = cell.Height();
  if (hAlign == haFull && !widthFromContent) size.x = cell.Width();
  return size;
}

// The graphic's own size for printing and export, mostly without regard to the text. Scale,
// CellWidth and CellHeight matter just for the picture kinds.
TPoint TRevUvarorEvur::CalcCellGraphicRect(int32_t ACol, int32_t ARow, double Scale, int32_t CellWidth,
                                           int32_t CellHeight) {
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) return {0, 0};
  const TCellType kind = graphic->CellType();
  TCustomImageList* images = CellImageList();
  switch (kind) {
    case ctIcon: return GraphicObjectSize(graphic->CellIcon());
    case ctBitmap: return GraphicObjectSize(graphic->CellBitmap());
    case ctDataImage: return images ? TPoint{images->Width(), images->Height()} : TPoint{0, 0};
    case ctImageList: {
      if (!images) return {0, 0};
      // An image list drops its width when text is present and the image is not beside it; the
      // height stays.
      const bool beside = BesideText(graphic->CellHAlign()) || Cells(ACol, ARow).empty();
      return {beside ? images->Width() : 0, images->Height()};
    }
    case ctRadioButton: return {Priv->FControlLook->RadioSize(), Priv->FControlLook->RadioSize()};
    case ctProgressPie:
    case ctNode: return {20, 20};
    case ctRadio: return TRevUvarorEvurSteps(*this).RadioGroupSize(*graphic);
    case ctImages: return TRevUvarorEvurSteps(*this).ImagesSize(*graphic);
    case ctPicture:
    case ctFilePicture: {
      const TPoint size = graphic->GetPictureSize(CellWidth, CellHeight, !Cells(ACol, ARow).empty());
      // A scale of 0 means no scaling and must not reach the division. Otherwise 100 at scale 2
      // gives 50, and in the default rounding mode 25 gives 12, since halves go to the even
      // neighbour.
      if (Scale == 0) return size;
      return {static_cast<int32_t>(std::nearbyint(size.x / Scale)),
              static_cast<int32_t>(std::nearbyint(size.y / Scale))};
    }
    case ctButton:
    // The stored size is used even with haFull, where the screen version measures the caption.
    case ctBitButton: return ButtonSize(*graphic);
    case ctInterface: {
      // A cell of a hidden column has no place on screen; exports that
      // write it give it its column's width.
      const TRect cell = IsHiddenColumn(ACol) ? Rect(0, 0, AllColWidths(ACol), RowHeights(ARow))
                                              : CellRect(RealToDisplCol(ACol), ARow);
      return InterfacedCellSize(*graphic, cell, false);
    }
    case ctProgress:
    case ctXPProgress: return {ColWidths(RealToDisplCol(ACol)), RowHeights(ARow)};
    case ctShape: {
      // A square that leaves the vertical text offset free above and below: a row of 22 with an
      // offset of 2 gives 18 by 18.
      const int32_t side = RowHeights(ARow) - 2 * XYOffset().y;
      return {side, side};
    }
    // Ratings are printed too: the printer places their stars in a graphic
    // box of the size they have on screen.
    case ctRating: return {RatingRowWidth(graphic->CellAngle()), kRatingStarSize};
    default:
      if (IsCheckBoxKind(kind)) return {Priv->FControlLook->CheckSize(), Priv->FControlLook->CheckSize()};
      return {0, 0};
  }
}

// The node level is kept with the cell in column 0: level 2 with a NodeIndent of 10 indents by 20.
// A grid without nodes, or a row with no properties there, gives 0.
int32_t TRevUvarorEvur::GetRowIndent(int32_t ARow) {
  if (!HasNodes() || ARow < 0) return 0;
  const TCellProperties* props = PropsAt(0, ARow);
  return props ? props->NodeLevel() * Priv->FCellNode->NodeIndent() : 0;
}
