// The grid as an HTML table: one class per distinct cell look, merged cells
// as spans, pictures as JPEG files beside the page, addresses as links. Cell
// texts are escaped, so that no cell text can break the page; the grid's own
// mini-HTML cells are written as the mark-up they are.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "grid/control/cellobjects/interfaced_cell_bitmap.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/exchange/html/html_cell_text.h"
#include "grid/exchange/html/html_pictures.h"
#include "grid/exchange/row_text_room.h"
#include "grid/exchange/shown_merged_area.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/int_list.h"
#include "grid/model/wide_text.h"
#include "grid/settings/html_settings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics_objects.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/files.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"
#include "platform/rtl/text_encoding.h"
#include "platform/ui/shell/shell_execute.h"
#include "rendering/text/line_breaks.h"
#include "rendering/text/text_kind.h"

namespace {

constexpr char16_t kXhtmlFrame[] =
    u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\"\r\n"
    u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\r\n"
    u"<HTML xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">\r\n";

String Quoted(const String& value) { return u"\"" + value + u"\""; }

String TableStartTag(const THTMLSettings& settings) {
  String tag = u"<TABLE BORDER=" + Quoted(IntToStr(settings.BorderSize())) + u" CELLSPACING=" +
               Quoted(IntToStr(settings.CellSpacing())) + u" CELLPADDING=" + Quoted(IntToStr(settings.CellPadding())) +
               u" ";
  if (!settings.Summary().empty()) tag += u"SUMMARY=" + HtmlAttribute(settings.Summary()) + u" ";
  if (!settings.TableStyle().empty()) tag += u" " + settings.TableStyle() + u" ";
  return tag + u" WIDTH=" + Quoted(IntToStr(settings.Width()) + u"%") + u">";
}

// An image list's picture as a bitmap of its own.
void ImageOf(TCustomImageList& images, int32_t index, TBitmap& bitmap) { images.GetBitmap(index, &bitmap); }

bool HoldsImage(const TCustomImageList* images, int32_t index) {
  return images && index >= 0 && index < images->Count();
}

}  // namespace

String TRevUvarorEvur::SaveToHTMLString(const String& Dir) {
  const THTMLSettings& settings = *Priv->FHTMLSettings;
  const int32_t firstCol = SaveFixedCells || SaveFixedCols ? 0 : FixedCols();
  int32_t firstRow = SaveFixedCells || SaveFixedRows ? 0 : FixedRows();
  const int32_t lastCol = ColCount() - 1, lastRow = RowCount() - 1;
  const bool headerRow = FixedRows() > 0 && (SaveFixedCells || SaveFixedRows);
  const bool named = settings.ConvertSpecialChars();
  TIntList& widths = *settings.ColWidths();

  THtmlStyleClasses classes;
  THtmlPictureWriter pictures(Dir);
  TFont font;
  TBrush brush;
  const TColor gridColor = ColorToRGB(Color());
  const TColor gridFontColor = ColorToRGB(Font()->Color());

  // Cells of a column mostly look alike: each column keeps its last look and
  // that look's class, so most cells need no look-up.
  std::vector<std::pair<THtmlCellLook, int32_t>> columnLooks(std::max(lastCol - firstCol + 1, 0),
                                                             {THtmlCellLook{}, -1});
  THtmlCellLook look;
  // The class of the look of the cell at display column c, or of the real
  // column source that stands there; Header gives it the fixed colour.
  const auto classOf = [&](int32_t c, int32_t source, int32_t r, bool header, bool& wrap) {
    TGridDrawState state;
    TColor colorTo, mirror, mirrorTo;
    TAlignment ha = taLeftJustify;
    TVAlignment va = vtaTop;
    TCellGradientDirection gradient{};
    wrap = false;
    const bool shown = source == RealColIndex(c);
    GetVisualProperties(shown ? c : source, r, state, false, false, shown, &brush, colorTo, mirror, mirrorTo, &font, ha,
                        va, wrap, gradient);
    const TColor background = header ? ColorToRGB(FixedColor()) : ColorToRGB(brush.Color());
    look.HasBackground = settings.SaveColor() && (header || background != gridColor);
    look.Background = background;
    look.HasColor = settings.SaveColor() && ColorToRGB(font.Color()) != gridFontColor;
    look.Color = ColorToRGB(font.Color());
    look.WithFont = settings.SaveFonts();
    look.FontSize = font.Size();
    look.Italic = font.Style().Contains(fsItalic);
    look.Bold = font.Style().Contains(fsBold);
    look.FontName = font.Name();
    look.HAlign = ha == taRightJustify ? 'r' : ha == taCenter ? 'c' : 'l';
    look.VAlign = va == vtaCenter ? 'm' : va == vtaBottom ? 'b' : 't';
    auto& [lastLook, lastClass] = columnLooks[c - firstCol];
    if (lastClass < 0 || !(lastLook == look)) {
      lastLook = look;
      lastClass = classes.ClassOf(look);
    }
    return lastClass;
  };
  // A cell's export text (by real column) in Raw and as the page shows it in
  // Shown; both are reused from cell to cell. Blanks are made non-breaking in
  // data rows only.
  String raw, shown;
  const auto readCell = [&](int32_t col, int32_t r, bool header) {
    GetCellSaveText(col, r, raw);
    // The page shows the text a packed UTF-16 text packs.
    if (IsPackedWideText(raw)) raw = UnpackWideText(raw);
    const bool markup = Priv->FEnableHTML && DetectTextKind(raw, true) == tkMarkup;
    shown.clear();
    if (markup)
      shown = raw;
    else
      AppendHtmlEscaped(shown, raw, named);
    if (!header && settings.NonBreakingText() && !markup && shown.find(u' ') != String::npos)
      shown = StringReplace(shown, u" ", u"&nbsp;", {rfReplaceAll});
    // A CR LF line break is one <br>.
    if (shown.find(u'\r') != String::npos) shown = CrToBrTags(StringReplace(shown, u"\r\n", u"\r", {rfReplaceAll}));
    if (Priv->FURLShow) shown = HtmlLinkedText(raw, shown, Priv->FURLFull, named);
  };
  // The content of a data cell (by real column) with its pictures.
  const auto content = [&](const TCellGraphic& graphic, int32_t col, int32_t r, const String& text) -> String {
    switch (graphic.CellType()) {
      case ctBitmap:
        if (auto* bitmap = dynamic_cast<TBitmap*>(graphic.CellBitmap())) return text + pictures.Write(*bitmap);
        break;
      case ctPicture:
        if (auto* picture = dynamic_cast<TPicture*>(graphic.CellBitmap()); picture && picture->Graphic())
          return text + pictures.Write(*picture->Graphic());
        break;
      case ctInterface:
        if (const auto drawn = InterfacedCellBitmap(*this, graphic, col, r)) return text + pictures.Write(*drawn);
        break;
      case ctImageList:
        if (TCustomImageList* images = CellImageList(); HoldsImage(images, graphic.CellIndex())) {
          TBitmap bitmap;
          ImageOf(*images, graphic.CellIndex(), bitmap);
          return pictures.Write(bitmap) + text;
        }
        break;
      case ctDataImage: {
        int32_t index = -1;
        TCustomImageList* images = CellImageList();
        if (TryStrToInt(Cells(col, r), index) && HoldsImage(images, index)) {
          TBitmap bitmap;
          ImageOf(*images, index, bitmap);
          return pictures.Write(bitmap);
        }
        return String();
      }
      case ctNode: return u"+" + text;
      case ctImages:
        if (TIntList* list = dynamic_cast<TIntList*>(graphic.CellBitmap()); list && CellImageList()) {
          String tags;
          for (int32_t i = 0; i < list->Count(); ++i) {
            if (!HoldsImage(CellImageList(), list->Items(i))) continue;
            TBitmap bitmap;
            ImageOf(*CellImageList(), list->Items(i), bitmap);
            tags += pictures.Write(bitmap);
          }
          return tags + text;
        }
        break;
      default: break;
    }
    return text;
  };

  String page;
  if (settings.XHTML()) page += kXhtmlFrame;
  page += settings.PrefixTag();
  // The style block and the table's start tag go here once every class is known.
  const size_t tableAt = page.size();
  // A cell's start tag up to its width; the caller closes it. Source is the
  // real column of the cell that stands at display column c.
  const auto cellStart = [&](int32_t c, int32_t source, int32_t r, int32_t cls, bool wrap) {
    page += u"<TD class=\"c";
    page += IntToStr(cls);
    page += u'"';
    // Merged areas are kept by real column; an area spans the shown columns
    // up to its last real one.
    const int32_t realCol = source;
    if (IsBaseCell(realCol, r) && IsMergedCell(realCol, r)) {
      const TPoint span = CellSpan(realCol, r);
      int32_t columns = 1;
      while (c + columns <= lastCol && RealColIndex(c + columns) <= realCol + span.x) ++columns;
      if (columns > 1) page += u" COLSPAN=" + Quoted(IntToStr(columns));
      if (span.y > 0) page += u" ROWSPAN=" + Quoted(IntToStr(span.y + 1));
    }
    if (!wrap) page += u" nowrap";
  };
  // A cell with nothing to show gets a blank that keeps it open; a picture
  // beside an empty text needs none.
  const auto cellEnd = [&](const String& text) {
    page += u'>';
    if (text.empty())
      page += u"&nbsp;";
    else
      page += text;
    page += u"</td>";
  };
  if (headerRow) {
    page += u"<TR>";
    for (int32_t c = firstCol; c <= lastCol; ++c) {
      const std::optional<int32_t> source = ShownAreaSource(*this, RealColIndex(c), 0);
      if (!source) continue;
      bool wrap = false;
      const int32_t cls = classOf(c, *source, 0, true, wrap);
      readCell(*source, 0, true);
      cellStart(c, *source, 0, cls, wrap);
      if (c < widths.Count()) {
        page += u" WIDTH=";
        page += IntToStr(widths.Items(c));
      }
      cellEnd(shown);
    }
    page += u"</TR>\r\n";
    firstRow = std::max(firstRow, 1);
  }
  ExportNotification(esExportStart, firstRow);
  for (int32_t r = firstRow; r <= lastRow; ++r) {
    ExportNotification(esExportNextRow, r);
    const size_t rowStart = page.size();
    page += u"<TR>";
    for (int32_t c = firstCol; c <= lastCol; ++c) {
      const std::optional<int32_t> source = ShownAreaSource(*this, RealColIndex(c), r);
      if (!source) continue;
      bool wrap = false;
      const int32_t cls = classOf(c, *source, r, false, wrap);
      readCell(*source, r, false);
      if (std::all_of(raw.begin(), raw.end(), [](char16_t ch) { return ch <= u' '; })) shown.clear();
      cellStart(c, *source, r, cls, wrap);
      if (!headerRow && c - firstCol < widths.Count()) {
        page += u" width=";
        page += IntToStr(widths.Items(c - firstCol));
      }
      const TCellGraphic* graphic = settings.ExportImages() ? GetCellGraphic(*source, r) : nullptr;
      cellEnd(graphic ? content(*graphic, *source, r, shown) : shown);
    }
    page += u"</TR>\r\n";
    if (r == firstRow) MakeRoomForRowsLike(page, page.size() - rowStart, lastRow - r);
  }
  ExportNotification(esExportDone, -1);
  page += u"</TABLE>\r\n";
  if (!settings.SuffixTag().empty()) page += settings.SuffixTag() + u"\r\n";
  if (settings.XHTML()) page += u"</HTML>\r\n";
  page.insert(tableAt, classes.StyleBlock() + TableStartTag(settings) + u"\r\n");
  return page;
}

namespace {

// Writes the page's lines: UTF-16 with its byte-order mark when asked (and
// declared so), UTF-8 when the page declares an encoding, else 7-bit text.
void WriteHtmlLines(TStringList& lines, const String& FileName, bool Unicode, bool Declared) {
  if (Unicode && Declared)
    lines.SetText(StringReplace(lines.Text(), u"encoding=\"utf-8\"", u"encoding=\"utf-16\"", {}));
  const TEncoding* encoding = Unicode ? TEncoding::Unicode() : Declared ? TEncoding::UTF8() : TEncoding::ASCII();
  lines.SetWriteBOM(Unicode);
  lines.SaveToFile(FileName, encoding);
}

// The page's file: the existing lines when appending (a missing file has
// none), the header file's lines, the page, the footer file's lines. Header
// and footer are read before anything is written.
void WriteHtmlFile(TRevUvarorEvur& grid, const String& FileName, bool Show, bool Unicode, bool Append) {
  const THTMLSettings& settings = *grid.HTMLSettings();
  TStringList lines;
  if (Append && FileExists(FileName)) lines.LoadFromFile(FileName);
  if (!settings.HeaderFile().empty()) {
    TStringList header;
    header.LoadFromFile(settings.HeaderFile());
    lines.AddStrings(header);
  }
  TStringList footer;
  if (!settings.FooterFile().empty()) footer.LoadFromFile(settings.FooterFile());
  lines.Add(grid.SaveToHTMLString(StringReplace(ExtractFilePath(FileName), u"\\", u"/", {rfReplaceAll})));
  lines.AddStrings(footer);
  WriteHtmlLines(lines, FileName, Unicode, settings.XHTML());
  // A page that cannot be shown is still written.
  if (Show || settings.AutoPreview()) ShellExecute(nullptr, u"open", FileName, String(), String(), SW_SHOWNORMAL);
}

}  // namespace

void TRevUvarorEvur::SaveToHTML(const String& FileName, bool Show, bool Unicode) {
  WriteHtmlFile(*this, FileName, Show, Unicode, false);
}

void TRevUvarorEvur::AppendToHTML(const String& FileName, bool Show, bool Unicode) {
  WriteHtmlFile(*this, FileName, Show, Unicode, true);
}
