// Measuring a cell for the printed page: its text in the print font (mark-up
// in device units, word-wrapped text by the text layout, other text line by
// line), the room of a rotated text and of the cell's graphic, in 0.1 mm.
#include <algorithm>
#include <cmath>

#include "grid/control/painting/graphics/rotated_text_geometry.h"
#include "grid/editors/richtext/daz_rich_edit.h"
#include "grid/exchange/cell_plain_text.h"
#include "grid/printing/canvas_font_loan.h"
#include "grid/printing/print_engine.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/draw_text.h"
#include "platform/graphics/font.h"
#include "rendering/html/draw_markup_text.h"
#include "rendering/text/links.h"
#include "rendering/text/text_kind.h"
#include "platform/rtl/string_utils.h"

namespace {

// Stands for "no limit" in layout boxes, in whichever unit the canvas has at the time.
constexpr int32_t kUnbounded = 65535;

}  // namespace

std::vector<String> PrintTextLines(const String& text) {
  // Starting with one line means an empty text still counts as one. A trailing break adds an empty
  // last line: "a", CR LF, "b", LF gives "a", "b" and "".
  std::vector<String> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      // Steps over the LF of a CR LF pair, which would otherwise count as a second break.
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

String TGridPrintEngine::ShownLine(String Line) const {
  if (FGrid.URLShow() && !FGrid.URLFull()) RemoveUrlScheme(Line);
  return Line;
}

// Kind is detected from the formatted cell and stays as found when the text is replaced below, so
// a formula's result still comes back as tkFormula.
String TGridPrintEngine::PrintedText(int32_t RCol, int32_t ARow, int32_t& Kind) {
  if (FGrid.CellHoldsCheckValue(RCol, ARow)) {
    Kind = tkPlain;
    return String();
  }
  String text = FGrid.GetFormattedCell(RCol, ARow);
  Kind = DetectTextKind(text, FGrid.EnableHTML());
  // The grid's rich edit is used only once the grid has a window handle; before that the text is
  // converted without a control.
  if (Kind == tkRichText && FGrid.HandleAllocated()) {
    TDazRichEdit* rich = FGrid.RichEdit();
    rich->Clear();
    FGrid.CellToRich(RCol, ARow, rich);
    text = rich->Text();
  } else if (Kind == tkRichText) {
    text = RichTextToPlain(text);
  } else if (Kind == tkFormula) {
    text = FGrid.EvaluateCell(RCol, ARow);
  }
  return text;
}

int32_t TGridPrintEngine::WidestLine(TPrintTextMeasures::TFontExtents& Extents, const String& Text,
                                     int32_t& LineCount) {
  // ShownLine takes its text by value, so it is called only when there is a scheme to strip, which
  // spares a copy per line.
  const bool stripsSchemes = FGrid.URLShow() && !FGrid.URLFull();
  const auto lineWidth = [&](const String& line) {
    return stripsSchemes ? Extents.Extent(FCanvas, ShownLine(line)).cx : Extents.Extent(FCanvas, line).cx;
  };
  LineCount = 1;
  if (Text.find_first_of(u"\r\n") == String::npos) return lineWidth(Text);
  const std::vector<String> lines = PrintTextLines(Text);
  int32_t widest = 0;
  for (const String& line : lines) widest = std::max(widest, lineWidth(line));
  LineCount = static_cast<int32_t>(lines.size());
  return widest;
}

void TGridPrintEngine::SelectCellLook(int32_t RCol, int32_t ARow, TFont* Font, TBrush* Brush, TColor& ColorTo,
                                      TAlignment& HA, TVAlignment& VA) {
  TGridDrawState state;
  TColor mirror = clNone, mirrorTo = clNone;
  bool wordWrap = FGrid.WordWrap();
  TCellGradientDirection direction = GradientVertical;
  FGrid.GetVisualProperties(RCol, ARow, state, true, false, false, Brush, ColorTo, mirror, mirrorTo, Font, HA, VA,
                            wordWrap, direction);
  // Height is derived from the point size by the grid's own mapping, as in FontLineHeight, so that
  // cell text and line heights agree in scale.
  Font->SetHeight(FGrid.MapFontHeight(Font->Size()));
}

// Call this before the first MeasureCell: SelectCellLook is handed this brush for cell after cell,
// and EndMeasuring passes its final colour to the canvas.
void TGridPrintEngine::StartMeasuring() { FMeasureBrush.SetColor(FCanvas->Brush()->Color()); }

void TGridPrintEngine::EndMeasuring() { FCanvas->Brush()->SetColor(FMeasureBrush.Color()); }

// Mark-up is measured in device pixels and returns early, without graphic room or the custom size
// handler. Other text is measured in 0.1 mm, turned if rotated, raised to the graphic's size and
// then offered to the handler.
TSize TGridPrintEngine::MeasureCell(int32_t ACol, int32_t ARow) {
  const int32_t rc = FGrid.DisplToRealCol(ACol);
  int32_t kind = tkPlain;
  String text = PrintedText(rc, ARow, kind);
  TSize size;

  if (kind == tkMarkup) {
    SetMapMode(FDC, MM_TEXT);
    TFont markupFont;
    markupFont.Assign(FSettings.Font());
    // Fractions of a point are cut off: 10 points at a factor of 0.85 give 8.
    SizeForDevice(&markupFont, static_cast<int32_t>(std::trunc(FSettings.Font()->Size() * FFactor)));
    const TCanvasFontLoan loan(FCanvas, &markupFont);
    TMarkupCall call;
    call.Canvas = FCanvas;
    const int32_t width = FSettings.NoAutoSize() ? FGrid.ColWidths(ACol) + 12 : kUnbounded;
    call.Rect = {0, 0, width, kUnbounded};
    call.Images = FGrid.GridImages();
    call.MeasureOnly = true;
    TMarkupResults results;
    DrawMarkupText(call, text, results);
    // The rest of the run works in 0.1 mm, so the mode must be back before returning. The results
    // are still pixels and are converted: 600 pixels at 300 dpi become 508.
    SetMapMode(FDC, MM_LOMETRIC);
    return {DeviceToTenthsOfMillimetre(results.MeasuredWidth, FDC->Dpi),
            DeviceToTenthsOfMillimetre(results.MeasuredHeight, FDC->Dpi)};
  }

  TColor colorTo = clNone;
  TAlignment ha = taLeftJustify;
  TVAlignment va = vtaTop;
  SelectCellLook(rc, ARow, &FMeasureFont, &FMeasureBrush, colorTo, ha, va);
  int32_t angle = 0;
  const bool rotated = FGrid.IsRotated(rc, ARow, angle);
  angle = AngleWithinOneTurn(angle);
  // Font orientation counts tenths of a degree and runs the other way round, so 90 becomes -900.
  if (rotated) FMeasureFont.SetOrientation(angle * -10);

  int32_t gw = 0, gh = 0;
  if (FSettings.PrintGraphics()) {
    const TPoint graphic = FGrid.GetCellGraphicSize(rc, ARow);
    gw = PrintRound(graphic.x * FP);
    gh = PrintRound(graphic.y * FP);
  }
  // An empty cell, or one with a check value, is measured with sample text so that its row still
  // gets a line's height.
  if (text.empty()) text = u"gh";
  int32_t widest = 0;
  if (FGrid.WordWrap() && FSettings.NoAutoSize() && !rotated) {
    // A cell merged across columns must not be wrapped at the width of its first column alone.
    const int32_t boxWidth = MergeExtent(ACol, ARow).x > 0 ? kUnbounded : FWidths[ACol];
    TRect box{0, 0, boxWidth, 0};
    const TCanvasFontLoan loan(FCanvas, &FMeasureFont);
    // With DT_CALCRECT nothing is drawn. Since y grows upward in this mapping mode the height can
    // come back negative, hence the absolute value below.
    const int32_t height = DrawText(FDC, text, &box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    size = {boxWidth, std::abs(height)};
    widest = boxWidth;
  } else {
    TPrintTextMeasures::TFontExtents& measures = FMeasures.InFont(FCanvas, &FMeasureFont);
    int32_t lineCount = 1;
    widest = WidestLine(measures, text, lineCount) + gw;
    size = {widest, measures.LineHeight(FCanvas) * lineCount};
  }
  if (rotated) {
    const double radians = angle * 3.14159265358979323846 / 180.0;
    const double sine = std::sin(radians), cosine = std::cos(radians);
    // The upright box around the turned text: 300 by 40 at 90 degrees becomes 40 by 300. Both
    // values are worked out from the old size before it is replaced.
    size = {std::abs(PrintRound(cosine * size.cx)) + std::abs(PrintRound(sine * size.cy)),
            std::abs(PrintRound(sine * widest)) + std::abs(PrintRound(cosine * size.cy))};
  }
  size.cx = std::max(size.cx, gw);
  size.cy = std::max(size.cy, gh);
  TPoint custom{size.cx, size.cy};
  if (FGrid.OnCustomCellSize) {
    // The handler measures on the canvas in the cell's look.
    const TCanvasFontLoan loan(FCanvas, &FMeasureFont);
    FCanvas->Brush()->SetColor(FMeasureBrush.Color());
    FGrid.OnCustomCellSize(&FGrid, FCanvas, rc, ARow, custom, true);
  }
  // The handler has the last word: its size is not raised to the graphic's again.
  return {custom.x, custom.y};
}
