// The grid as an HTML table: one class per distinct cell look, merged cells
// as spans, pictures as JPEG files beside the page, addresses as links. Cell
// texts are escaped, so that no cell text can break the page; the grid's own
// mini-HTML cells are written as the mark-up they are.
#include <algorithm>
#include <utility>

#include "grid/control/core/grid_control.h"
#include "grid/exchange/html/html_cell_text.h"
#include "grid/exchange/html/html_pictures.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/int_list.h"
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
  const THTMLSettings& settings = *FHTMLSettings;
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

  // The class of a cell's look; Header gives it the fixed colour.
  const auto classOf = [&](int32_t c, int32_t r, bool header, bool& wrap) {
    TGridDrawState state;
    TColor colorTo, mirror, mirrorTo;
    TAlignment ha = taLeftJustify;
    TVAlignment va = vtaTop;
    TCellGradientDirection gradient{};
    wrap = false;
    GetVisualProperties(c, r, state, false, false, true, &brush, colorTo, mirror, mirrorTo, &font, ha, va, wrap,
                        gradient);
    THtmlCellLook look;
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
    return classes.ClassOf(look);
  };
  const auto cellText = [&](int32_t c, int32_t r) {
    String raw;
    GetCellSaveText(RealColIndex(c), r, raw);
    const bool markup = FEnableHTML && DetectTextKind(raw, true) == tkMarkup;
    String text = markup ? raw : HtmlEscapeText(raw, named);
    if (settings.NonBreakingText() && !markup && text.find(u' ') != String::npos)
      text = StringReplace(text, u" ", u"&nbsp;", {rfReplaceAll});
    // A CR LF line break is one <br>.
    if (text.find(u'\r') != String::npos) text = CrToBrTags(StringReplace(text, u"\r\n", u"\r", {rfReplaceAll}));
    if (FURLShow) text = HtmlLinkedText(raw, text, FURLFull, named);
    return std::pair{std::move(raw), std::move(text)};
  };
  const auto spans = [&](int32_t c, int32_t r) {
    String attributes;
    if (!IsBaseCell(c, r) || !IsMergedCell(c, r)) return attributes;
    const TPoint span = CellSpan(c, r);
    if (span.x > 0) attributes += u" COLSPAN=" + Quoted(IntToStr(span.x + 1));
    if (span.y > 0) attributes += u" ROWSPAN=" + Quoted(IntToStr(span.y + 1));
    return attributes;
  };
  // The content of a data cell with its pictures.
  const auto content = [&](int32_t c, int32_t r, String text) {
    const TCellGraphic* graphic = settings.ExportImages() ? GetCellGraphic(c, r) : nullptr;
    if (!graphic) return text;
    switch (graphic->CellType()) {
      case ctBitmap:
        if (auto* bitmap = dynamic_cast<TBitmap*>(graphic->CellBitmap())) return text + pictures.Write(*bitmap);
        break;
      case ctPicture:
        if (auto* picture = dynamic_cast<TPicture*>(graphic->CellBitmap()); picture && picture->Graphic())
          return text + pictures.Write(*picture->Graphic());
        break;
      case ctImageList:
        if (TCustomImageList* images = CellImageList(); HoldsImage(images, graphic->CellIndex())) {
          TBitmap bitmap;
          ImageOf(*images, graphic->CellIndex(), bitmap);
          return pictures.Write(bitmap) + text;
        }
        break;
      case ctDataImage: {
        int32_t index = -1;
        TCustomImageList* images = CellImageList();
        if (TryStrToInt(Cells(RealColIndex(c), r), index) && HoldsImage(images, index)) {
          TBitmap bitmap;
          ImageOf(*images, index, bitmap);
          return pictures.Write(bitmap);
        }
        return String();
      }
      case ctNode: return u"+" + text;
      case ctImages:
        if (TIntList* list = dynamic_cast<TIntList*>(graphic->CellBitmap()); list && CellImageList()) {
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

  String rows;
  // A cell's start tag up to its width; the caller closes it.
  const auto cellStart = [&](int32_t c, int32_t r, int32_t cls, bool wrap) {
    rows += u"<TD class=\"c";
    rows += IntToStr(cls);
    rows += u'"';
    rows += spans(c, r);
    if (!wrap) rows += u" nowrap";
  };
  const auto cellEnd = [&](const String& shown) {
    rows += u'>';
    if (shown.empty())
      rows += u"&nbsp;";
    else
      rows += shown;
    rows += u"</td>";
  };
  if (headerRow) {
    rows += u"<TR>";
    for (int32_t c = firstCol; c <= lastCol; ++c) {
      if (IsMergedNonBaseCell(c, 0)) continue;
      bool wrap = false;
      const int32_t cls = classOf(c, 0, true, wrap);
      const String text = cellText(c, 0).second;
      cellStart(c, 0, cls, wrap);
      if (c < widths.Count()) {
        rows += u" WIDTH=";
        rows += IntToStr(widths.Items(c));
      }
      cellEnd(text);
    }
    rows += u"</TR>\r\n";
    firstRow = std::max(firstRow, 1);
  }
  ExportNotification(esExportStart, firstRow);
  for (int32_t r = firstRow; r <= lastRow; ++r) {
    ExportNotification(esExportNextRow, r);
    rows += u"<TR>";
    for (int32_t c = firstCol; c <= lastCol; ++c) {
      if (IsMergedNonBaseCell(c, r)) continue;
      bool wrap = false;
      const int32_t cls = classOf(c, r, false, wrap);
      auto [raw, text] = cellText(c, r);
      const bool blank = std::all_of(raw.begin(), raw.end(), [](char16_t ch) { return ch <= u' '; });
      cellStart(c, r, cls, wrap);
      if (!headerRow && c - firstCol < widths.Count()) {
        rows += u" width=";
        rows += IntToStr(widths.Items(c - firstCol));
      }
      cellEnd(content(c, r, blank ? String() : std::move(text)));
    }
    rows += u"</TR>\r\n";
  }
  ExportNotification(esExportDone, -1);

  String page;
  if (settings.XHTML()) page += kXhtmlFrame;
  page += settings.PrefixTag();
  page += classes.StyleBlock();
  page += TableStartTag(settings) + u"\r\n" + rows + u"</TABLE>\r\n";
  if (!settings.SuffixTag().empty()) page += settings.SuffixTag() + u"\r\n";
  if (settings.XHTML()) page += u"</HTML>\r\n";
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
