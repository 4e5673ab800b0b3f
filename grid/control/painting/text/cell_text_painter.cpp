// The text layer of a cell's painting: selection colours, the display text
// (formulas evaluated, passwords hidden), the filter-row button, the cell's
// part of the background picture or gradient, the selection frame, and the
// text itself as mark-up, rich text or plain text with links, the error
// underline and the sort marker of a sorted column's header.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/painting/cell_paint_frame.h"
#include "grid/control/painting/graphics/cell_glyphs.h"
#include "grid/control/painting/text/cell_backgrounds.h"
#include "grid/control/painting/text/plain_text_flags.h"
#include "grid/control/painting/text/selection_rectangle.h"
#include "grid/control/painting/text/trailing_overhang.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/background.h"
#include "grid/options/filter.h"
#include "grid/options/filter_dropdown.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/sort_settings.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/draw_text.h"
#include "platform/graphics/font.h"
#include "platform/graphics/gdi_objects.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/ui/windowing/keyboard.h"
#include "rendering/drawing/keyed_bitmaps.h"
#include "rendering/drawing/markers.h"
#include "rendering/html/draw_markup_text.h"
#include "rendering/html/picture_container.h"
#include "rendering/text/links.h"
#include "rendering/text/text_kind.h"

namespace {

// The filter-row button's width and the room mark-up keeps from it.
constexpr int32_t kFilterButtonWidth = 16;
// Two pixels more than the button, so mark-up does not touch it.
constexpr int32_t kMarkupFilterRoom = 18;
// The room a sort marker takes beside the header text.
constexpr int32_t kSortGlyphRoom = 10;

bool DrawsBackgroundIn(TBackGroundCells Cells, bool Fixed) {
  return Fixed ? Cells == bcFixed || Cells == bcAll : Cells == bcNormal || Cells == bcAll;
}

// A cell's own colour normally suppresses the background gradient; cells holding one of these
// controls keep it. Without a graphic the answer is no.
bool KeepsGradientUnderOwnColour(const TCellGraphic* Graphic) {
  if (!Graphic) return false;
  const TCellType kind = Graphic->CellType();
  return kind == ctCheckBox || kind == ctDataCheckBox || kind == ctRadio || kind == ctButton || kind == ctRadioButton;
}

// Clips the canvas to a rectangle for the text layer and gives the old
// clipping back at the end.
class ScopedCellClip {
 public:
  explicit ScopedCellClip(HDC dc) : FDC(dc) {}
  ~ScopedCellClip() {
    // Without a ClipTo call there is nothing to give back, so an unused object leaves the clipping
    // alone.
    if (!FRegion) return;
    SelectClipRgn(FDC, FHadClip ? FRegion : nullptr);
    DeleteObject(FRegion);
  }
  ScopedCellClip(const ScopedCellClip&) = delete;
  ScopedCellClip& operator=(const ScopedCellClip&) = delete;
  // Call it at most once per object: a second call would overwrite the saved region and lose its
  // handle.
  void ClipTo(const TRect& R) {
    // GetClipRgn copies into an existing region, so an empty one is made first. It returns 1 only
    // if the context had a clip region; otherwise the destructor selects null, which removes
    // clipping altogether.
    FRegion = CreateRectRgn(0, 0, 0, 0);
    FHadClip = GetClipRgn(FDC, FRegion) == 1;
    // Intersecting can only narrow the area, so clipping set earlier by the caller still holds.
    IntersectClipRect(FDC, R.Left, R.Top, R.Right, R.Bottom);
  }

 private:
  HDC FDC;
  HRGN FRegion = nullptr;
  bool FHadClip = false;
};

// For a cell from 20 to 60 this gives 28 at the top, 40 in the centre and 52 at the bottom.
int32_t SortGlyphY(const TRect& TR, TVAlignment VA) {
  switch (VA) {
    case vtaCenter: return TR.Top + (TR.Bottom - TR.Top) / 2;
    case vtaBottom: return TR.Bottom - 8;
    case vtaTop: break;
  }
  return TR.Top + 8;
}

void PaintCellSortGlyph(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, CellPaintFrame& Frame, int32_t X,
                        const TRect& TR) {
  // FindIndex gives a negative number for a column outside the index list and 0 for its first
  // column; both get the marker. Columns further down the list get it only when IndexShow is set.
  if (P.FSortIndexList->FindIndex(Frame.RCol) < 1 || P.FSortSettings->IndexShow())
    Grid.DrawSortGlyph(Frame.Canvas, Frame.RCol, X, SortGlyphY(TR, Frame.VA));
}

}  // namespace

// RCol is a real column. A column counts as sorted if it is the sort column or stands anywhere in
// the index list; a fixed column also needs the FixedCols setting. Grids of two rows or fewer, or
// without fixed rows, have no sort header.
bool TRevUvarorEvur::IsSortHeader(int32_t RCol, int32_t ARow) {
  const TSortSettings& sort = *Priv->FSortSettings;
  return sort.Show() && ARow == sort.Row() && RowCount() > 2 &&
         (RCol == sort.Column() || Priv->FSortIndexList->FindIndex(RCol) >= 0) && FixedRows() > 0 &&
         (RCol >= FixedCols() || sort.FixedCols());
}

// Starts from the font and brush already set on the canvas and hands LinkColor, TextLineHeight and
// TextExtentX back in Frame. Contents are read by the real column RCol, while fixed tests, hover
// and background placement use the displayed DCol. Colours are settled first, then backgrounds and
// the selection frame are drawn, then the text over them. TR is the working rectangle, narrowed
// step by step, while Frame.R stays the whole cell.
void TRevUvarorEvur::PaintCellText(CellPaintFrame& Frame) {
  TCanvas* canvas = Frame.Canvas;
  HDC dc = canvas->Handle();
  Frame.LinkColor = Priv->FURLColor;

  // Selected cells take the selection colours.
  const TGridRect selection = Selection();
  // Row selection covers the whole row except the fixed columns on either side, even where the
  // cell's own state lacks gdSelected.
  const bool rowSelected = Options().Contains(goRowSelect) && Frame.SelRow >= selection.Top &&
                           Frame.SelRow <= selection.Bottom && Frame.RCol >= FixedCols() &&
                           Frame.RCol < ColCount() - Priv->FFixedRightCols;
  if ((Frame.AState.Contains(gdSelected) || rowSelected) && !IsFixed(Frame.DCol, Frame.SelRow)) {
    if (Priv->FShowSelection) {
      if (Priv->FSelectionColor != clNone) canvas->Brush()->SetColor(Priv->FSelectionColor);
      if (Priv->FSelectionTextColor != clNone) canvas->Font()->SetColor(Priv->FSelectionTextColor);
      Frame.LinkColor = Priv->FSelectionTextColor;
    } else if (!(HandleAllocated() && Focused()) || HasCheckBox(Frame.RCol, Frame.ARow)) {
      // With the selection hidden, an unfocused grid or a check box cell goes back to the colours
      // saved in Frame; other cells keep what the canvas has.
      canvas->Brush()->SetColor(Frame.SavedBrushColor);
      canvas->Font()->SetColor(Frame.SavedFontColor);
      Frame.LinkColor = Priv->FURLColor;
    }
  }

  // The display text.
  String text = GetFormattedCell(Frame.RCol, Frame.ARow);
  int32_t kind = DetectTextKind(text, Priv->FEnableHTML);
  if (kind == tkFormula) {
    text = EvaluateCell(Frame.RCol, Frame.ARow);
    // A formula's result can itself be mark-up or rich text, so the kind is decided again.
    kind = DetectTextKind(text, Priv->FEnableHTML);
  }
  // With 10 characters, a marker at 8 of length 5 is cut to 2; one at 12 gets length -2, which the
  // test before the underline rejects.
  int32_t errorPos = 0, errorLen = 0;
  GetMarker(Frame.RCol, Frame.ARow, errorPos, errorLen);
  // The marked range ends with the text: one from a damaged file may run
  // far past it.
  errorLen = int32_t(std::min<int64_t>(errorLen, int64_t(text.size()) - errorPos));
  // One mask character replaces each character, so the length stays the same. The kind was decided
  // from the real text above.
  if (CellIsPassword(Frame.RCol, Frame.ARow)) text = String(text.size(), Priv->FPasswordChar);

  TRect TR = Frame.R;
  if (IsFixed(Frame.DCol, Frame.ARow)) {
    TR.Left += GridLineWidth();
    TR.Top += GridLineWidth();
  }
  // Text scrolled inside its cell stays inside the cell.
  ScopedCellClip clip(dc);
  // The clip is taken from the unscrolled cell before TR moves up, and it stays in force until the
  // method returns.
  if (Frame.ScrollPosition > 0) {
    clip.ClipTo(Frame.R);
    TR.Top -= Frame.ScrollPosition;
  }

  if (Frame.FilterHasValues) {
    // A column with an active filter shows its own glyph; if the chosen glyph is missing or empty,
    // the built-in bitmap is drawn.
    TBitmap* glyph =
        Priv->FFilter->HasFilter(Frame.RCol) ? Priv->FFilterDropDown->GlyphActive() : Priv->FFilterDropDown->Glyph();
    // A mirrored grid shows the button the right way round at its mirrored place.
    DrawUnmirrored({TR.Right - kFilterButtonWidth, TR.Top, TR.Right, TR.Bottom}, [&](const TRect& button) {
      if (!glyph || glyph->Empty())
        DrawResourceBitmapKeyed(canvas, FixedColor(), button, u"DSGFILT");
      else
        DrawGlyphTransparent(canvas, glyph, button.Left, button.Top);
    });
    TR = Frame.R;
  }

  // Cells outside a disjunct selection look unselected.
  if (Frame.RCol >= FixedCols() && Frame.ARow >= FixedRows() && !Priv->FMouseIsDown &&
      ((Priv->FMouseActions->DisjunctRowSelect() && !RowSelect(Frame.SelRow)) ||
       (Priv->FMouseActions->DisjunctColSelect() && !ColSelect(Frame.DCol)))) {
    // The grid's plain colours go in first and DoGetCellColor runs after them, so the colours it
    // sets win. While the mouse button is down this is skipped, as the selection is still
    // changing.
    Frame.LinkColor = Priv->FURLColor;
    canvas->Brush()->SetColor(Color());
    canvas->Font()->SetColor(Font()->Color());
    DoGetCellColor(Frame.RCol, Frame.ARow, canvas->Font(), canvas->Brush(), Frame.AState);
    canvas->Font()->SetSize(canvas->Font()->Size() + Priv->FZoomFactor);
  }

  const bool fixedState = Frame.AState.Contains(gdFixed);
  const bool selectedShown = Priv->FShowSelection && Frame.AState.Contains(gdSelected);
  const bool ownColour = Colors(Frame.RCol, Frame.ARow) != clNone;
  TBitmap* picture = Priv->FBackGround->Bitmap();
  // A picture gives way to the cell's own colour and to a shown selection, focused or not.
  if (picture && !picture->Empty() && !ownColour && DrawsBackgroundIn(Priv->FBackGround->Cells(), fixedState) &&
      !selectedShown) {
    // With grid lines of width 1 the area starts at TR.Left, with width 0 one pixel further in.
    // The tiled painter begins one pixel before the area it is given.
    const TRect area{TR.Left + 1 - GridLineWidth(), TR.Top + 1 - GridLineWidth(), TR.Right, TR.Bottom};
    if (Priv->FBackGround->Display() == bdTile)
      DrawCellBackgroundTiled(*this, canvas, area, Frame.DCol, Frame.ARow);
    else
      DrawCellBackgroundFixed(*this, canvas, area);
  }
  const bool gradientDisplay =
      Priv->FBackGround->Display() == bdGradientHorz || Priv->FBackGround->Display() == bdGradientVert;
  const bool focusedState = Frame.AState.Contains(gdFocused);
  // Unlike the picture, the gradient stays under a selected cell that has the focus, unless
  // goDrawFocusSelected is set.
  const bool selectionPainted = selectedShown && (!focusedState || Options().Contains(goDrawFocusSelected));
  if (gradientDisplay && (!ownColour || KeepsGradientUnderOwnColour(Frame.Graphic)) &&
      DrawsBackgroundIn(Priv->FBackGround->Cells(), fixedState) && !selectionPainted) {
    DrawCellBackgroundGradient(*this, canvas,
                               {TR.Left - 1, TR.Top - GridLineWidth(), TR.Right, TR.Bottom + GridLineWidth() - 1});
  }

  // Drawn after the backgrounds, which would otherwise cover it, and before the text.
  if (Priv->FSelectionRectangle && !fixedState) DrawSelectionRectanglePart(*this, canvas, TR, Frame.DCol, Frame.ARow);

  // Set before the early return, so Frame carries the line height even for a cell whose text is
  // not drawn.
  Frame.TextLineHeight = canvas->TextHeight(u"hg");
  if (!Frame.TextAllowed) return;

  // The text's own rectangle: offsets, the graphic's room, the tree indent.
  TR.Left += Priv->FXYOffset.x;
  TR.Top += Priv->FXYOffset.y;
  if (!Priv->FXYOffsetTopLeftOnly) TR.Right -= Priv->FXYOffset.x;
  // Used only to place the sort marker of a left-aligned plain header. For haLeft the text
  // rectangle is not narrowed here; only the marker moves.
  int32_t graphicOffset = 0;
  switch (Frame.GraphicHAlign) {
    case haBeforeText:
      TR.Left += Frame.GraphicWidth;
      if (Frame.HA == taLeftJustify) graphicOffset = Frame.GraphicWidth;
      break;
    case haLeft: graphicOffset = Frame.GraphicWidth; break;
    case haAfterText: TR.Right -= Frame.GraphicWidth; break;
    default: break;
  }
  if (Frame.GraphicVAlign == vaAboveText) TR.Top += Frame.GraphicHeight;
  if (Frame.GraphicVAlign == vaUnderText) TR.Bottom -= Frame.GraphicHeight;
  // The first real column is indented to its row's tree level, except for cells that are nodes
  // themselves.
  if (Frame.RCol == 0 && HasNodes() && GetCellType(0, Frame.ARow) != ctNode) TR.Left += GetRowIndent(Frame.ARow);

  const bool sortHeader = IsSortHeader(Frame.RCol, Frame.ARow);

  if (kind == tkMarkup) {
    if (Frame.FilterHasValues) TR.Right -= kMarkupFilterRoom;
    TR.Left -= 1;
    // The marker is drawn at TR.Right + 2, inside this room: a right edge of 100 becomes 90 and
    // the marker goes to 92.
    if (sortHeader) TR.Right -= kSortGlyphRoom;
    TMarkupCall call;
    call.Canvas = canvas;
    call.Images = CellImageList();
    // Only the displayed cell under the mouse gets a highlighted link; the others keep the call's
    // default.
    if (Priv->FHover.LinkCell == TPoint{Frame.DCol, Frame.ARow}) call.HoverLink = Priv->FHover.LinkIndex;
    call.ShadowOffset = 1;
    call.BlinkVisible = Priv->FGridBlink;
    call.HoverOnly = Priv->FURLUnderlineOnHover;
    call.WordWrap = !Priv->FEnhTextSize;
    // GetKeyState is negative while a key is held, so this follows the Ctrl key and not a mouse
    // button.
    call.MouseDown = GetKeyState(VK_CONTROL) < 0;
    call.URLColor = Frame.LinkColor;
    call.ShadowColor = clGray;
    call.PictureContainer = dynamic_cast<TPictureContainer*>(Priv->FPictureContainer);
    // Asking for Handle would create the window, so it is read only once one exists.
    call.ThemeWindow = HandleAllocated() ? Handle() : nullptr;
    call.BiDiMode = BiDiMode();
    TMarkupResults results;
    // The rectangle and the hit origin are known only inside the callback, which may show the cell
    // at a mirrored place.
    DrawUnmirrored(TR, [&](const TRect& shown) {
      call.Rect = shown;
      call.HitX = shown.Left;
      call.HitY = shown.Top;
      DrawMarkupText(call, text, results);
    });
    if (sortHeader) PaintCellSortGlyph(*this, *Priv, Frame, TR.Right + 2, TR);
    Frame.TextExtentX = results.MeasuredWidth + 2;
  } else if (kind == tkRichText) {
    canvas->Pen()->SetColor(canvas->Brush()->Color());
    // A selected cell without the focus and without a selection colour keeps what is already
    // painted under it; otherwise the fill covers TR with the brush colour.
    const bool keepsCellColour = Frame.AState.Contains(gdSelected) && !focusedState && Priv->FSelectionColor == clNone;
    if (!keepsCellColour) canvas->FillRect(TR);
    // The clear brush keeps that background behind the rich text; it is made solid again for later
    // drawing.
    canvas->Brush()->SetStyle(bsClear);
    DrawUnmirrored(TR, [&](const TRect& shown) { RenderRichTextCell(Frame.RCol, Frame.ARow, canvas, shown); });
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Font()->SetColor(clBlack);
  } else {
    // A centred header has its marker at the left edge, so the text is moved clear of it.
    if (sortHeader && Frame.HA == taCenter) TR.Left += kSortGlyphRoom;
    const bool link = Priv->FURLShow && LooksLikeUrl(text);
    if (link) {
      // The scheme is removed before the flags, the measuring and the drawing, so all of them work
      // on the shortened text.
      if (!Priv->FURLFull) RemoveUrlScheme(text);
      TFontStyles style = canvas->Font()->Style();
      style.Include(fsUnderline);
      canvas->Font()->SetStyle(style);
      canvas->Font()->SetColor(Frame.LinkColor);
    }
    // Right-to-left reading can swap left and right alignment, so the code below tests these flags
    // and not Frame.HA.
    const uint32_t flags = DrawTextBiDiModeFlags(
        PlainTextFlags(text, {Priv->FMultilinecells, Frame.WW, Priv->FEnhTextSize, Frame.HA, Frame.VA}));
    HDC textDC = canvas->RealizedHandle();
    SetBkMode(textDC, TRANSPARENT);
    if (Frame.FilterHasValues) TR.Right -= kFilterButtonWidth;
    const TCellType graphicKind = Frame.Graphic ? Frame.Graphic->CellType() : ctEmpty;
    DrawUnmirrored(TR, [&](TRect shown) {
      if (Frame.Graphic && !text.empty()) {
        // DT_CALCRECT changes the rectangle instead of drawing, so a copy is measured and shown
        // stays whole for the real call.
        TRect measured = shown;
        DrawText(textDC, text, &measured, flags | DT_CALCRECT);
        Frame.TextExtentX = measured.Right - shown.Left + 2;
      }
      // Set against the right edge, the text keeps room there for the ink
      // its last glyph draws past its advance, and that ink is shown whole.
      const int32_t overhang = (flags & DT_RIGHT) && !(flags & DT_CENTER) ? TrailingOverhang(textDC, text) : 0;
      ScopedCellClip inkClip(textDC);
      // The clip must be set before the rectangle shrinks. With a right edge of 100 and an
      // overhang of 3, the text aligns to 97 and its ink may run to 100 but no further; DT_NOCLIP
      // stops DrawText from cutting it at 97.
      if (overhang > 0) {
        inkClip.ClipTo(shown);
        shown.Right -= overhang;
      }
      DrawText(textDC, text, &shown, overhang > 0 ? flags | DT_NOCLIP : flags);
      // Uses the same shrunken rectangle as the text, so the underline lines up with it. A cell
      // without a graphic counts as ctEmpty here.
      if (errorLen > 0 && (graphicKind == ctEmpty || graphicKind == ctValue || graphicKind == ctNone))
        DrawSquiggleUnderline(this, canvas, text, shown, Frame.TextLineHeight, errorPos, errorLen);
    });
    // The marker is placed from the whole cell again, without the offsets and graphic room taken
    // off for the text.
    TR = Frame.R;
    if (Frame.FilterHasValues) TR.Right -= kFilterButtonWidth;
    if (sortHeader) {
      // Long text is capped so the marker stays in the cell: at 100 pixels wide, text of 120
      // counts as 84 and a left-aligned marker goes to 94. The outer limit keeps very narrow cells
      // from going negative.
      const int32_t room = std::max(0, std::min(TR.Right - TR.Left - 16, canvas->TextWidth(text)));
      int32_t x = TR.Left + 8;
      if (Frame.HA == taLeftJustify) x = TR.Left + room + kSortGlyphRoom + graphicOffset;
      if (Frame.HA == taRightJustify) x = TR.Right - room - kSortGlyphRoom;
      PaintCellSortGlyph(*this, *Priv, Frame, x, TR);
    }
    // Only a link takes its underline off again: the font of any other cell
    // keeps its own underline for the graphic drawn after the text.
    if (link) {
      TFontStyles style = canvas->Font()->Style();
      style.Exclude(fsUnderline);
      canvas->Font()->SetStyle(style);
    }
  }
}
