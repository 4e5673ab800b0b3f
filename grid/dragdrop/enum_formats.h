#pragma once
// `TEnumFormats`: reads what a dropped data object carries. It walks the
// object's format list to find a format, and reads that format's global
// block as an integer, a cell stream, text or a file list. Every read stays
// inside the block the object handed out.
#include <memory>
#include <vector>

#include "grid/dragdrop/drop_formats.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/object.h"
#include "platform/rtl/string_list.h"

class TEnumFormats : public TObject {
 public:
  // Registers the drop formats; a data object without a format list raises
  // the assertion failure "Cannot get the format enumerator".
  explicit TEnumFormats(IDataObject* DataObject);
  ~TEnumFormats() override;
  TEnumFormats(const TEnumFormats&) = delete;
  TEnumFormats& operator=(const TEnumFormats&) = delete;

  // Walks the list from its start until the format; it stays current.
  bool HasFormat(CLIPFORMAT ClipFormat);
  // The bytes of the current format's global block (empty when the object
  // does not hand it out).
  std::vector<uint8_t> GlobalBytes();

  // The block's first 32-bit value; -1 without the format or with a block
  // too short for it.
  int32_t GetFormatInteger(CLIPFORMAT ClipFormat);
  // The cell stream of a private cell block: its length at offset 0, the
  // stream from offset 8. A length that does not fit the block raises the
  // stream read error; without the format the answer is empty.
  std::unique_ptr<TMemoryStream> GetFormatStream(CLIPFORMAT ClipFormat);
  // The zero-terminated text of the block (UTF-16, or bytes of the ANSI
  // code page); a block without a terminator gives what it holds.
  String GetFormatWideText(CLIPFORMAT ClipFormat);
  String GetFormatAnsiText(CLIPFORMAT ClipFormat);
  // Fills the file list from the current format's drop-files block.
  bool GetFiles();

  bool HasText() { return HasFormat(CF_UNICODETEXT); }
  bool HasFile() { return HasFormat(CF_HDROP); }
  bool HasRTF() { return HasFormat(RichTextClipFormat()); }
  bool HasCol() { return HasFormat(GridColumnClipFormat()); }
  bool HasURL() { return HasFormat(URLClipFormat()); }
  bool HasGridCells() { return HasFormat(GridCellsClipFormat()); }
  String Text() { return GetFormatWideText(CF_UNICODETEXT); }
  String RTF() { return GetFormatAnsiText(RichTextClipFormat()); }
  int32_t Col() { return GetFormatInteger(GridColumnClipFormat()); }
  std::unique_ptr<TMemoryStream> Stream() { return GetFormatStream(GridCellsClipFormat()); }

  IDataObject* DataObject() const { return FDataObject; }
  // Takes another data object and restarts on its format list.
  void SetDataObject(IDataObject* value);
  const FORMATETC& FormatEtc() const { return FFormatEtc; }
  bool Valid() const { return FValid; }
  int32_t Count() const { return FCount; }
  TStringList* Files() { return &FFiles; }

 private:
  void Restart();
  std::vector<uint8_t> FormatBytes(CLIPFORMAT ClipFormat);

  IDataObject* FDataObject = nullptr;
  IEnumFORMATETC* FEnumerator = nullptr;
  FORMATETC FFormatEtc{};
  bool FValid = false;
  int32_t FCount = 0;
  TStringList FFiles;
};
