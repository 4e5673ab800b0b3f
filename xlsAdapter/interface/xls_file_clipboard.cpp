// TXLSFile and the clipboard: workbook data another spreadsheet program put
// on the clipboard in its binary format is pasted into the active sheet.
// Copying places nothing on the clipboard, and plain text is not pasted.
#include <algorithm>

#include "platform/rtl/memory_stream.h"
#include "platform/ui/components/clipboard_object.h"
#include "platform/ui/windowing/clipboard.h"
#include "xlsAdapter/formatting/format_records.h"
#include "xlsAdapter/interface/xls_file.h"
#include "xlsAdapter/sheets/workbook.h"
#include "xlsAdapter/sheets/worksheet.h"

namespace {

constexpr char16_t WorkbookClipboardFormat[] = u"Biff8";

// Keeps the clipboard open for one paste.
class TOpenClipboard {
 public:
  TOpenClipboard() { Clipboard()->Open(); }
  ~TOpenClipboard() { Clipboard()->Close(); }
  TOpenClipboard(const TOpenClipboard&) = delete;
  TOpenClipboard& operator=(const TOpenClipboard&) = delete;
};

// A copy of a global memory block.
void CopyBlock(HANDLE block, TMemoryStream& Stream) {
  const void* data = GlobalLock(block);
  if (!data) return;
  Stream.WriteBuffer(data, static_cast<int64_t>(GlobalSize(block)));
  GlobalUnlock(block);
  Stream.SetPosition(0);
}

// The block to paste: the source sheet's stored dimensions, held to the cells
// it really holds and to the sheet's size. Empty cells inside are pasted too,
// but a damaged or forged DIMENSIONS record cannot make a paste walk millions
// of cells that are not there.
TDimensionsRec PastedBlock(TWorkSheet& sheet) {
  TDimensionsRec block = sheet.OriginalDimensions;
  TCellList& cells = sheet.Cells().CellList();
  int64_t firstRow = -1, lastRow = -1;
  int32_t firstCol = -1, lastCol = -1;
  for (int32_t row = 0; row < cells.Count(); ++row) {
    const TCellRecordList* rowCells = cells.Items(row);
    if (!rowCells) continue;
    for (int32_t i = 0; i < rowCells->Count(); ++i) {
      const int32_t col = rowCells->Items(i)->Column();
      if (firstRow < 0) firstRow = row;
      lastRow = row;
      firstCol = firstCol < 0 ? col : std::min(firstCol, col);
      lastCol = std::max(lastCol, col);
    }
  }
  if (firstRow < 0) return {};
  block.FirstRow = static_cast<uint32_t>(std::max<int64_t>(block.FirstRow, firstRow));
  block.LastRow = static_cast<uint32_t>(std::min<int64_t>(block.LastRow, lastRow + 1));
  block.FirstCol = static_cast<uint16_t>(std::max<int32_t>(block.FirstCol, firstCol));
  block.LastCol = static_cast<uint16_t>(std::min<int32_t>(block.LastCol, lastCol + 1));
  return block;
}

// An XF names its font and number format by their indexes in its own
// workbook: equal bytes mean the same look in the destination only when it
// holds the same font and number format under those indexes.
bool SameLookInBoth(const TXFRecord& XF, TWorkbookGlobals& Source, TWorkbookGlobals& Target) {
  if (Source.Formats().GetFormat(XF.FormatIndex()) != Target.Formats().GetFormat(XF.FormatIndex())) return false;
  const TFontRecordList &from = Source.Fonts(), &to = Target.Fonts();
  if (from.Count() == 0 || to.Count() == 0) return from.Count() == to.Count();
  const TRecordData& a = from.Items(XF.GetActualFontIndex(from))->Data;
  const TRecordData& b = to.Items(XF.GetActualFontIndex(to))->Data;
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

void TXLSFile::CopyToClipboard() { CopyToClipboard(TXlsCellRange{1, 1, MaxCol(), MaxRow()}); }

void TXLSFile::PasteFromClipboard(int32_t Row, int32_t Col) {
  const UINT format = RegisterClipboardFormat(WorkbookClipboardFormat);
  if (!Clipboard()->HasFormat(format)) return;
  TOpenClipboard open;
  TMemoryStream stream;
  CopyBlock(Clipboard()->GetAsHandle(format), stream);
  PasteFromXlsClipboardFormat(Row, Col, stream);
}

void TXLSFile::PasteFromXlsClipboardFormat(int32_t Row, int32_t Col, TStream& Stream) {
  TWorkSheet* target = ActiveWorkSheet();
  if (!target) return;
  TXLSFile source;
  source.Connect();
  source.LoadFromStream(Stream);
  TWorkbook& from = source.GetTWorkbook();
  if (from.Sheets().Count() < 1 || !from.IsWorksheet(0)) return;
  TWorkSheet& sheet = *from.WorkSheets(0);
  const TDimensionsRec bounds = PastedBlock(sheet);
  IsFileModified = true;

  TWorkbookGlobals& sourceGlobals = from.Globals();
  TWorkbookGlobals& globals = GetTWorkbook().Globals();
  TFontRecordList& sourceFonts = sourceGlobals.Fonts();
  const bool dates1904 = Options1904Dates();
  for (int64_t r = bounds.FirstRow; r < bounds.LastRow; ++r)
    for (int32_t c = bounds.FirstCol; c < bounds.LastCol; ++c) {
      TXlsCellValue value;
      TRTFRunList runs;
      sheet.Cells().CellList().GetValueX2(static_cast<int32_t>(r), c, value, runs);

      // A source without formats leaves the destination's format; one
      // without fonts gives its runs the destination's first font.
      if (sourceGlobals.XF().Count() > 0) {
        const bool knownXF = value.XF >= 0 && value.XF < sourceGlobals.XF().Count();
        const TXFRecord& sourceXF = *sourceGlobals.XF().Items(knownXF ? value.XF : 0);
        int32_t xf = -1;
        if (!globals.XF().FindFormat(sourceXF, xf) || !SameLookInBoth(sourceXF, sourceGlobals, globals))
          xf = AddFormat(sourceXF.RazFormat(sourceFonts, sourceGlobals.Formats()));
        value.XF = xf;
      } else {
        value.XF = -1;
      }

      for (TRTFRun& run : runs) {
        const int32_t position = run.FontIndex > 4 ? run.FontIndex - 1 : run.FontIndex == 4 ? 0 : run.FontIndex;
        if (sourceFonts.Count() == 0) {
          run.FontIndex = 0;
          continue;
        }
        const TFontRecord& font = *sourceFonts.Items(position < sourceFonts.Count() ? position : 0);
        run.FontIndex = static_cast<uint16_t>(AddFont(font.RazFont()));
      }
      target->Cells().CellList().SetValueX2(Row - 1 + static_cast<int32_t>(r - bounds.FirstRow),
                                            Col - 1 + (c - bounds.FirstCol), value, runs, dates1904);
    }
}
