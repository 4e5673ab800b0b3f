// Writing the grid's export range as an XML document: one record element per
// row, one field element per written cell.
#include <algorithm>
#include <optional>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_error.h"
#include "grid/exchange/shown_merged_area.h"
#include "grid/exchange/text_file_io.h"
#include "grid/exchange/xml/xml_text.h"
#include "grid/model/wide_text.h"
#include "platform/rtl/durable_file.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/string_list.h"

namespace {

// The element name of the field at a column offset.
String FieldName(TStrings* fieldDescr, int32_t offset) {
  if (fieldDescr && offset < fieldDescr->Count()) return fieldDescr->Strings(offset);
  return u"FIELD" + IntToStr(offset);
}

}  // namespace

void TRevUvarorEvur::SaveToXML(const String& FileName, const String& ListDescr, const String& RecordDescr,
                               TStrings* FieldDescr, bool ExportEmptyCells) {
  std::unique_ptr<TDurableFile> file;
  try {
    file = std::make_unique<TDurableFile>(FileName);
    file->Create();
  } catch (const EFCreateError&) {
    throw EDazGridError(u"Cannot Create file " + FileName);
  }
  const String encoding = XMLEncoding();
  // Text is encoded and written in pieces, so that no copy of the whole document is held.
  constexpr size_t PieceLength = 1 << 16;
  file->Write([&](TStream& out) { WriteBytes(out, XmlDocumentPreamble(encoding)); });
  String piece = u"<?xml version=\"1.0\" encoding=\"" + encoding + u"\" ?>\r\n<" + ListDescr + u">\r\n";
  const int32_t lastCol = SaveEndCol() + (SaveHiddenCells ? NumHiddenColumns() : 0);
  String text;
  TProgressReporter progress;
  ExportNotification(esExportStart, SaveStartRow());
  for (int32_t r = SaveStartRow(); r <= SaveEndRow(); ++r) {
    ExportNotification(esExportNextRow, r);
    piece += u"<" + RecordDescr + u">\r\n";
    for (int32_t c = SaveStartCol(); c <= lastCol; ++c) {
      const int32_t realCol = SaveHiddenCells ? c : RealColIndex(c);
      // A merged area is written once, by the cell that stands for it: among
      // the shown columns its first one when the base cell's column is hidden.
      const std::optional<int32_t> source =
          SaveHiddenCells ? std::optional<int32_t>(realCol) : ShownAreaSource(*this, realCol, r);
      if (!source || IsMergedNonBaseCell(*source, r)) continue;
      GetCellSaveText(*source, r, text);
      // Packed UTF-16 text holds character 0, which no XML document carries.
      if (IsPackedWideText(text)) text = UnpackWideText(text);
      if (text.empty() && !ExportEmptyCells) continue;
      if (text.empty() && QuoteEmptyCells) text = u"\"\"";
      const String field = FieldName(FieldDescr, c - SaveStartCol());
      piece += u"<" + field + u">" + XmlEscapedText(text) + u"</" + field + u">\r\n";
    }
    piece += u"</" + RecordDescr + u">\r\n";
    if (piece.size() >= PieceLength) {
      file->Write([&](TStream& out) { WriteBytes(out, XmlDocumentBytes(piece, encoding)); });
      piece.clear();
    }
    progress.Report(OnFileProgress, this, (r - SaveStartRow()) * 100.0 / std::max(1, SaveEndRow() - SaveStartRow()));
  }
  ExportNotification(esExportDone, -1);
  piece += u"</" + ListDescr + u">\r\n";
  file->Write([&](TStream& out) { WriteBytes(out, XmlDocumentBytes(piece, encoding)); });
  file->PutInPlace();
}
