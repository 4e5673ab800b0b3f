// Cells to and from a rich edit. Rich text travels as its format's text,
// which is plain ASCII: characters beyond the code page go as \u escapes, so
// any UTF-16 text comes back as it went in. A cell whose text is not rich
// text goes into the rich edit as plain text, its line breaks as CR LF.
#include <string>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/wide_text.h"
#include "platform/rtl/memory_stream.h"
#include "platform/ui/richedit/rich_edit.h"
#include "platform/ui/richedit/rtf_reader.h"
#include "rendering/text/line_breaks.h"

namespace {

// Rich text held in a cell as bytes for the reader: ASCII as it stands, any
// other character as a \u escape (with a question mark as its fallback).
std::string RichTextBytes(const String& text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (char16_t c : text) {
    if (c < 0x80)
      bytes += static_cast<char>(c);
    else
      bytes += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
  }
  return bytes;
}

bool StartsAsRichText(const String& text) { return text.compare(0, 5, u"{\\rtf") == 0; }

}  // namespace

void TRevUvarorEvur::CellToRich(int32_t ACol, int32_t ARow, TRichEdit* Rich) {
  const String text = UnpackWideText(Cells(ACol, ARow));
  if (text.empty()) {
    Rich->SetText(String());
    return;
  }
  if (StartsAsRichText(text) && !Rich->PlainText()) {
    const std::string bytes = RichTextBytes(text);
    if (IsRichText(bytes)) {
      Rich->LoadRichText(bytes);
      return;
    }
  }
  // The rich edit's line breaks are CR LF, as rich text gives them back.
  Rich->SetText(CrLfLineBreaks(text));
}

String TRevUvarorEvur::RichToString(TRichEdit* Rich) {
  if (Priv->FDestroying || !Rich) return String();
  // A rich edit kept to plain text has no rich text to give.
  if (Rich->PlainText()) return Rich->Text();
  TMemoryStream stream;
  Rich->Lines()->SaveToStream(stream);
  const auto* data = reinterpret_cast<const char*>(stream.Memory());
  return AnsiToString(std::string_view(data, static_cast<size_t>(stream.Size())));
}

void TRevUvarorEvur::RichToCell(int32_t ACol, int32_t ARow, TRichEdit* Rich) {
  SetCellEx(ACol, ARow, RichToString(Rich));
}

void TRevUvarorEvur::RichSelectionChanged(TObject* Sender) {
  if (OnRichEditSelectionChange) OnRichEditSelectionChange(Sender);
}
