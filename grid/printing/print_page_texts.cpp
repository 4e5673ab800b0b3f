// The header and footer texts of a printed page (time, date, page number
// and title at their six positions) and the frame drawn round a page's table.
#include <array>

#include "grid/printing/print_engine.h"
#include "platform/graphics/device_context.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"
#include "rendering/html/draw_markup_text.h"
#include "rendering/text/text_kind.h"

namespace {

bool AtLeft(TPrintPosition position) { return position == ppTopLeft || position == ppBottomLeft; }
bool AtTop(TPrintPosition position) {
  return position == ppTopLeft || position == ppTopRight || position == ppTopCenter;
}

// A part put at its position: in front of a left position's text, behind
// the others', one blank between them.
void Place(std::array<String, 7>& texts, TPrintPosition position, const String& part) {
  if (position == ppNone || part.empty()) return;
  // The position itself is the index, so parts sharing a position collect in one text.
  String& text = texts[position];
  if (text.empty())
    text = part;
  else
    text = AtLeft(position) ? part + u" " + text : text + u" " + part;
}

// The title is the title lines as one mark-up text: no title text is set
// and the lines hold mark-up.
bool IsMarkupTitle(const TPrintSettings& s) {
  return s.TitleText().empty() && s.TitleLines()->Count() > 0 &&
         DetectTextKind(s.TitleLines()->Text(), true) == tkMarkup;
}

}  // namespace

String TGridPrintEngine::PageText() const {
  String text;
  if (FSeveralBands) {
    // Across several bands a page is named by its place in the band and the band, so the third
    // page of band 2 reads "3-2". Offsets and the total are not used here.
    text = IntToStr(FPageInBand + 1) + u"-" + IntToStr(FBandNumber);
  } else {
    text = IntToStr(FPageIndex + 1 + FSettings.PageNumberOffset());
    // The total appears only with a separator and more than one page. Page index 0 with both
    // offsets 4, separator "/" and 3 pages reads "5/7". A total of 0, as passed when nothing was
    // counted, shows none.
    if (!FSettings.PageNumSep().empty() && FTotalPages > 1)
      text += FSettings.PageNumSep() + IntToStr(FTotalPages + FSettings.MaxPagesOffset());
  }
  // The handler comes last and can replace the finished text. It gets the plain page number,
  // without the offset.
  FGrid.DoPrintGetPageNum(FPageIndex + 1, FBandNumber, text);
  return text;
}

// Collects the parts of all positions first, then draws top and bottom. The result is the height a
// mark-up title at the top takes from the table, or 0.
int32_t TGridPrintEngine::DrawHeaderAndFooter() {
  const TPrintSettings& s = FSettings;
  std::array<String, 7> texts;
  // The clock is read once, so that time and date can't fall on either side of midnight.
  const TDateTime now = Now();
  // The order of these calls sets the order of parts sharing a position. At the right they read
  // time, date, page, title; at the left each new part goes in front, so the order is reversed.
  Place(texts, s.Time(), FormatDateTime(u"hh:nn", now));
  Place(texts, s.Date(), FormatDateTime(s.DateFormat(), now));
  if (s.PageNr() != ppNone) {
    String page = PageText();
    if (!s.PagePrefix().empty()) page = s.PagePrefix() + u" " + page;
    if (!s.PageSuffix().empty()) page += u" " + s.PageSuffix();
    Place(texts, s.PageNr(), page);
  }
  TStrings* titleLines = s.TitleLines();
  const bool markupTitle = IsMarkupTitle(s);
  if (s.Title() != ppNone && !markupTitle)
    Place(texts, s.Title(), !s.TitleText().empty() ? s.TitleText() : titleLines->Count() > 0 ? titleLines->Strings(0)
                                                                                            : String());

  TFont saved;
  saved.Assign(FCanvas->Font());
  FCanvas->Brush()->SetStyle(bsClear);
  int32_t extra = 0;
  for (const bool top : {true, false}) {
    TFont* font = top ? s.HeaderFont() : s.FooterFont();
    FCanvas->Font()->Assign(font);
    // Set after Assign, which would overwrite it: the height has to be in the page's tenths of a
    // millimetre.
    FCanvas->Font()->SetHeight(FGrid.MapFontHeight(font->Size()));
    // Upwards is positive on the page, so the header lies at a negative y and the footer is placed
    // by counting up from FH.
    const int32_t y = top ? -s.HeaderSize() : FH + s.FooterSize() + FU + FTf;
    const int32_t lineHeight = top ? FTh : FTf;
    const TPrintPosition positions[3] = {top ? ppTopLeft : ppBottomLeft, top ? ppTopRight : ppBottomRight,
                                         top ? ppTopCenter : ppBottomCenter};
    for (TPrintPosition position : positions) {
      const String& text = texts[position];
      const auto xFor = [&](const String& line) {
        const int32_t width = FCanvas->TextWidth(line);
        if (AtLeft(position)) return s.LeftSize();
        if (position == ppTopRight || position == ppBottomRight) return FW - s.RightSize() - 20 - width;
        // Centred between the page edges; the side margins play no part.
        return (FW - width) / 2;
      };
      if (!text.empty()) FCanvas->TextOut(xFor(text), y, text);
      // Further title lines below the first.
      if (position == s.Title() && s.TitleText().empty() && !markupTitle)
        for (int32_t i = 1; i < titleLines->Count(); ++i)
          FCanvas->TextOut(xFor(titleLines->Strings(i)), y - i * lineHeight, titleLines->Strings(i));
    }
    // The comparison lets the title be drawn in one of the two passes only, the one for its own
    // side of the page.
    if (markupTitle && AtTop(s.Title()) == top && s.Title() != ppNone) {
      const int32_t height = MarkupTitle(y, font, true);
      // Only a title at the top pushes the table down; one at the bottom leaves extra at 0.
      if (top) extra = height + FU;
    }
  }
  FCanvas->Font()->Assign(&saved);
  return extra;
}

int32_t TGridPrintEngine::MarkupTitle(int32_t Y, TFont* Font, bool Draw) {
  TPoint corners[2] = {{FSettings.LeftSize(), Y}, {FW, FH}};
  // The corners are converted while the metric mapping still holds. After the switch to MM_TEXT
  // the same numbers would mean pixels.
  LPtoDP(FDC, corners, 2);
  TFont saved;
  saved.Assign(FCanvas->Font());
  SetMapMode(FDC, MM_TEXT);
  FCanvas->Font()->Assign(Font);
  // A height in tenths of a millimetre would be wrong in pixel mode, so the font is sized anew for
  // the device.
  SizeForDevice(FCanvas->Font(), Font->Size());
  TMarkupCall call;
  call.Canvas = FCanvas;
  call.Rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  call.MeasureOnly = !Draw;
  TMarkupResults results;
  DrawMarkupText(call, FSettings.TitleLines()->Text(), results);
  // The metric mode returns before the saved font, whose height is meant for it.
  SetMapMode(FDC, MM_LOMETRIC);
  FCanvas->Font()->Assign(&saved);
  // The title's height is measured in the canvas's pixels; the table moves
  // down by that height on the page.
  return DeviceToTenthsOfMillimetre(results.MeasuredHeight, FDC->Dpi);
}

// Finds, without drawing, the same height DrawHeaderAndFooter returns: same start, same font and
// the same added FU. The two have to stay in step, or a page would be laid out for a different
// table position than the one drawn.
int32_t TGridPrintEngine::TitleExtra() {
  const TPrintSettings& s = FSettings;
  if (!IsMarkupTitle(s) || !AtTop(s.Title())) return 0;
  return MarkupTitle(-s.HeaderSize(), s.HeaderFont(), false) + FU;
}

void TGridPrintEngine::DrawPageFrame(int32_t LastY) {
  if (!CurrentPageDrawn()) return;
  const TPrintBorders borders = FSettings.Borders();
  // The frame takes in the repeated fixed columns when the band has them; otherwise it starts at
  // the band's first column.
  const int32_t left = FRepeatCols ? FFixedIndents[0] : FIndents[FBandStart];
  const int32_t right = FIndents[FBandEnd + 1];
  const int32_t top = FTableTop - FSettings.TitleSpacing();
  // Subtracting moves down the page, so the frame closes half of FU below the last row.
  const int32_t bottom = LastY - FU / 2;
  FCanvas->Brush()->SetStyle(bsClear);
  if (borders == pbAround || borders == pbAroundVertical || borders == pbAroundHorizontal)
    FCanvas->Rectangle(TRect{left, top, right, bottom});
  if (borders == pbDouble || borders == pbHorizontal || borders == pbAroundHorizontal) {
    FCanvas->MoveTo(left, LastY);
    FCanvas->LineTo(right, LastY);
  }
  // The repeated columns get their own vertical lines here, running the full height of the frame.
  if (FRepeatCols && (borders == pbDouble || borders == pbVertical || borders == pbAroundVertical))
    for (int32_t c = 0; c < FGrid.FixedCols(); ++c) {
      FCanvas->MoveTo(FFixedIndents[c], top);
      FCanvas->LineTo(FFixedIndents[c], bottom);
    }
}
