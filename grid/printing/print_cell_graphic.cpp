// A cell's graphic on the printed page, in the graphic box the row placed:
// bitmaps, pictures and list images stretched into it, icons by their mask
// and colour bitmaps, check boxes and radio buttons at its top edge reaching
// down the page, tree nodes; value pictures and objects that draw
// themselves by the screen painter's routines at the print scale.
#include <algorithm>

#include "grid/model/file_picture.h"
#include "grid/model/int_list.h"
#include "grid/options/control_look.h"
#include "grid/printing/print_engine.h"
#include "grid/settings/cell_node.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/frame_controls.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/string_list.h"

namespace {

// The image at Index drawn on a bitmap of the list's image size in the
// background colour, stretched into Box.
void StretchListImage(TCanvas* Canvas, TCustomImageList* Images, int32_t Index, TColor Background, const TRect& Box) {
  if (!Images || Index < 0 || Index >= Images->Count()) return;
  TBitmap image;
  image.SetSize(Images->Width(), Images->Height());
  image.Canvas()->Brush()->SetColor(Background == clNone ? clWhite : Background);
  image.Canvas()->FillRect({0, 0, Images->Width(), Images->Height()});
  Images->Draw(image.Canvas(), 0, 0, Index, true);
  Canvas->StretchDraw(Box, &image);
}

// The box of a graphic drawn on a bitmap of its own size, stretched into Box.
void StretchGraphic(TCanvas* Canvas, TGraphic* Graphic, const TRect& Box) {
  if (!Graphic || Graphic->Width() <= 0 || Graphic->Height() <= 0) return;
  TBitmap image;
  image.SetSize(Graphic->Width(), Graphic->Height());
  image.Canvas()->Brush()->SetColor(clWhite);
  image.Canvas()->FillRect({0, 0, Graphic->Width(), Graphic->Height()});
  image.Canvas()->Draw(0, 0, Graphic);
  Canvas->StretchDraw(Box, &image);
}

}  // namespace

void TGridPrintEngine::DrawIcon(TIcon* Icon, const TRect& G) {
  if (!Icon || Icon->Empty()) return;
  TBitmap mask, color;
  Icon->GetMask(mask);
  Icon->GetColor(color);
  const TRect whole{0, 0, Icon->Width(), Icon->Height()};
  // The mask blacks out the icon's shape and keeps the cell around it; the
  // colour bitmap, black outside the shape, is laid over it by exclusive-or.
  const COLORREF text = SetTextColor(FDC, 0x000000), back = SetBkColor(FDC, 0xFFFFFF);
  const TCopyMode mode = FCanvas->CopyMode();
  FCanvas->SetCopyMode(cmSrcAnd);
  FCanvas->CopyRect(G, mask.Canvas(), whole);
  FCanvas->SetCopyMode(cmSrcInvert);
  FCanvas->CopyRect(G, color.Canvas(), whole);
  FCanvas->SetCopyMode(mode);
  SetTextColor(FDC, text);
  SetBkColor(FDC, back);
}

void TGridPrintEngine::DrawCellGraphic(int32_t ACol, int32_t RCol, int32_t ARow, const TCellGraphic& Graphic, TRect Box,
                                       TRect G) {
  const TColor background = FCanvas->Brush()->Color();
  const gridlook::TControlStyle style = FGrid.ControlLook()->ControlStyle();
  // Check boxes and radio buttons: a square of the graphic's scaled height
  // from the box's top edge downward.
  const int32_t side = PrintRound(FGrid.GetCellGraphicSize(RCol, ARow).y * FP);
  switch (Graphic.CellType()) {
    case ctBitmap:
      if (auto* bitmap = dynamic_cast<TBitmap*>(Graphic.CellBitmap())) FCanvas->StretchDraw(G, bitmap);
      break;
    case ctIcon:
      DrawIcon(dynamic_cast<TIcon*>(Graphic.CellIcon() ? Graphic.CellIcon() : Graphic.CellBitmap()), G);
      break;
    case ctPicture:
      if (auto* picture = dynamic_cast<TPicture*>(Graphic.CellBitmap())) StretchGraphic(FCanvas, picture->Graphic(), G);
      break;
    case ctFilePicture:
      if (auto* picture = dynamic_cast<TFilePicture*>(Graphic.CellBitmap())) picture->DrawPicture(FCanvas, G);
      break;
    case ctImageList: StretchListImage(FCanvas, FGrid.GridImages(), Graphic.CellIndex(), background, G); break;
    case ctDataImage: StretchListImage(FCanvas, FGrid.GridImages(), FGrid.Ints(RCol, ARow), background, G); break;
    case ctImages: {
      TCustomImageList* images = FGrid.CellImageList();
      auto* indexes = dynamic_cast<TIntList*>(Graphic.CellBitmap());
      if (!images || !indexes) break;
      const int32_t w = PrintRound(images->Width() * FP), h = PrintRound(images->Height() * FP);
      TRect r{G.Left, G.Top, G.Left + w, G.Top - h};
      for (int32_t i = 0; i < indexes->Count(); ++i) {
        StretchListImage(FCanvas, images, indexes->Items(i), background, r);
        if (Graphic.CellBoolean()) {
          r.Left += w;
          r.Right += w;
        } else {  // stacked down the page
          r.Top -= h;
          r.Bottom -= h;
        }
      }
      break;
    }
    case ctCheckBox:
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox: {
      bool checked = false;
      FGrid.GetCheckBoxState(RCol, FGrid.DisplToRealRow(ARow), checked);
      TRect box{G.Left, G.Top, G.Left + side, G.Top - side};
      uint32_t state = DFCS_BUTTONCHECK;
      if (checked) state |= DFCS_CHECKED;
      if (style == gridlook::csFlat) state |= DFCS_FLAT;
      DrawFrameControl(FDC, &box, DFC_BUTTON, state);
      break;
    }
    case ctTriStateCheckBox: {
      TCheckBoxState checkState = cbUnchecked;
      FGrid.GetCheckBoxState(RCol, FGrid.DisplToRealRow(ARow), checkState);
      TRect box{G.Left, G.Top, G.Left + side, G.Top - side};
      uint32_t state = DFCS_BUTTONCHECK;
      if (checkState == cbChecked) state |= DFCS_CHECKED;
      if (checkState == cbGrayed) state |= DFCS_BUTTON3STATE | DFCS_CHECKED;
      if (style == gridlook::csFlat) state |= DFCS_FLAT;
      DrawFrameControl(FDC, &box, DFC_BUTTON, state);
      break;
    }
    case ctRadioButton: {
      TRect box{G.Left, G.Top, G.Left + side, G.Top - side};
      uint32_t state = DFCS_BUTTONRADIO;
      if (Graphic.CellBoolean()) state |= DFCS_CHECKED;
      if (style == gridlook::csFlat) state |= DFCS_FLAT;
      DrawFrameControl(FDC, &box, DFC_BUTTON, state);
      break;
    }
    case ctRadio: {
      TStrings* items = FGrid.GetRadioStrings(RCol, ARow);
      const TRect box{G.Left, G.Top, G.Right, G.Top - side};
      FGrid.DrawRadioItems(FCanvas, box, items ? items->Count() : 0, Graphic.CellIndex(), Graphic.CellBoolean(), false,
                           items, false, RCol, ARow, style, FP, true);
      break;
    }
    case ctNode: {
      const int32_t cx = (Box.Left + Box.Right) / 2, cy = (Box.Top + Box.Bottom) / 2;
      const TRect square{cx - 10, cy + 10, cx + 10, cy - 10};
      TPen* pen = FCanvas->Pen();
      const TColor penColor = pen->Color();
      const int32_t penWidth = pen->Width();
      pen->SetColor(FGrid.CellNode()->NodeColor());
      pen->SetWidth(1);
      FCanvas->Brush()->SetStyle(bsClear);
      FCanvas->Rectangle(square);
      FCanvas->MoveTo(square.Left, cy);
      FCanvas->LineTo(square.Right - 2, cy);
      if (Graphic.CellBoolean()) {
        FCanvas->MoveTo(cx, square.Top);
        FCanvas->LineTo(cx, square.Bottom + 2);
      }
      pen->SetColor(penColor);
      pen->SetWidth(penWidth);
      break;
    }
    case ctProgress:
    case ctXPProgress:
    case ctRangeIndicator: {
      // Bars fill the cell as on screen, a little in from its top and bottom.
      const TRect room{Box.Left + PrintRound(FP), Box.Top - PrintRound(2 * FP), Box.Right,
                       Box.Bottom + PrintRound(4 * FP)};
      DrawScreenGraphic(ACol, RCol, ARow, Graphic, room, room);
      break;
    }
    case ctProgressPie:
    case ctShape:
    case ctRating: DrawScreenGraphic(ACol, RCol, ARow, Graphic, Box, G); break;
    case ctInterface: DrawScreenGraphic(ACol, RCol, ARow, Graphic, G, G); break;
    default: break;
  }
}
