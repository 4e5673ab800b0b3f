/*
 * Offers the dragged data to OLE drop targets as global memory blocks and runs the drag itself.
 * QueryGetData decides what can be had, and GetData asks it before MakeBlock copies the data. The
 * two Begin functions build the data object for text or for a column and pass it to RunDrag, which
 * returns when the drag is over.
 */
#include "grid/dragdrop/source_data_object.h"

#include <cstring>

#include "grid/dragdrop/drop_formats.h"
#include "grid/dragdrop/rtf_drop_switch.h"

TSourceDataObject::TSourceDataObject(const String& Text, const String& Rtf, int32_t ColIdx, TMemoryStream* Stream)
    : textdata(Text), rtfdata(Rtf), scolidx(ColIdx), memstr(Stream) {
  RegisterDropFormats();
}

HRESULT TSourceDataObject::QueryGetData(const FORMATETC& format) {
  // The medium must be exactly global memory; a request that combines several media is refused.
  if (format.dwAspect != DVASPECT_CONTENT || format.tymed != TYMED_HGLOBAL) return DV_E_FORMATETC;
  const CLIPFORMAT f = format.cfFormat;
  if (!textdata.empty() && (f == CF_UNICODETEXT || f == CF_TEXT)) return S_OK;
  // Rich text is 8-bit: text its code page cannot hold goes as Unicode text only.
  if (!textdata.empty() && f == RichTextClipFormat() && RTFDropEnabled() &&
      AnsiToString(StringToAnsi(rtfdata)) == rtfdata)
    return S_OK;
  if (memstr && f == GridCellsClipFormat()) return S_OK;
  if (scolidx >= 0 && f == GridColumnClipFormat()) return S_OK;
  return DV_E_FORMATETC;
}

// Call it only for a format QueryGetData accepted: whatever is not matched earlier is taken for
// the cell stream, and memstr is read without a null test.
HGLOBAL TSourceDataObject::MakeBlock(CLIPFORMAT format) const {
  // The added unit carries the terminating zero: two characters make 6 bytes.
  if (format == CF_UNICODETEXT) return GlobalBlockOf(textdata.c_str(), (textdata.size() + 1) * sizeof(char16_t));
  if (format == CF_TEXT || format == RichTextClipFormat()) {
    const AnsiString bytes = StringToAnsi(format == CF_TEXT ? textdata : rtfdata);
    return GlobalBlockOf(bytes.c_str(), bytes.size() + 1);
  }
  if (format == GridColumnClipFormat()) return GlobalBlockOf(&scolidx, sizeof scolidx);
  // The cell stream: its length, four zero bytes, the stream.
  const auto length = static_cast<uint32_t>(memstr->Size());
  // A stream of 100 bytes makes a block of 108, with the data from byte 8 on.
  std::vector<uint8_t> block(8 + size_t(length), 0);
  std::memcpy(block.data(), &length, sizeof length);
  std::memcpy(block.data() + 8, memstr->Memory(), length);
  return GlobalBlockOf(block.data(), block.size());
}

HRESULT TSourceDataObject::GetData(const FORMATETC& format, STGMEDIUM* medium) {
  if (!medium) return E_POINTER;
  if (QueryGetData(format) != S_OK) return DV_E_FORMATETC;
  HGLOBAL block = MakeBlock(format.cfFormat);
  if (!block) return DV_E_FORMATETC;
  medium->tymed = TYMED_HGLOBAL;
  medium->hGlobal = block;
  // With no release object named, the receiver owns the block and frees it through
  // ReleaseStgMedium.
  medium->pUnkForRelease = nullptr;
  return S_OK;
}

HRESULT TSourceDataObject::GetDataHere(const FORMATETC&, STGMEDIUM*) { return DV_E_FORMATETC; }

HRESULT TSourceDataObject::GetCanonicalFormatEtc(const FORMATETC&, FORMATETC* canonical) {
  // COM asks for a null device pointer even when the call is not implemented.
  if (canonical) canonical->ptd = nullptr;
  return E_NOTIMPL;
}

HRESULT TSourceDataObject::SetData(const FORMATETC&, STGMEDIUM*, BOOL) { return DV_E_FORMATETC; }

HRESULT TSourceDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumerator) {
  if (!enumerator) return E_POINTER;
  *enumerator = nullptr;
  if (direction != DATADIR_GET) return E_NOTIMPL;
  *enumerator = new TSourceEnumFormatEtc(scolidx >= 0, memstr != nullptr);
  (*enumerator)->AddRef();
  return S_OK;
}

HRESULT TSourceDataObject::DAdvise(const FORMATETC&, DWORD, IAdviseSink*, DWORD*) { return OLE_E_ADVISENOTSUPPORTED; }
HRESULT TSourceDataObject::DUnadvise(DWORD) { return OLE_E_ADVISENOTSUPPORTED; }
HRESULT TSourceDataObject::EnumDAdvise(IEnumSTATDATA**) { return OLE_E_ADVISENOTSUPPORTED; }

TSourceEnumFormatEtc::TSourceEnumFormatEtc(bool HasCol, bool HasGridCells, size_t Index)
    : FIndex(Index), FHasCol(HasCol), FHasGridCells(HasGridCells) {
  // The list only says what may be asked for; QueryGetData still decides, for instance when rich
  // text is switched off.
  FFormats = {CF_UNICODETEXT, RichTextClipFormat(), CF_TEXT};
  if (HasCol) FFormats.push_back(GridColumnClipFormat());
  if (HasGridCells) FFormats.push_back(GridCellsClipFormat());
}

HRESULT TSourceEnumFormatEtc::Next(ULONG count, FORMATETC* formats, ULONG* fetched) {
  // By the COM rule, the count may be left out only when a single format is requested.
  if (!formats || (!fetched && count != 1)) return E_POINTER;
  ULONG n = 0;
  // The position lasts between calls: with 5 formats, two requests for 3 give 3, then 2 with
  // S_FALSE.
  for (; n < count && FIndex < FFormats.size(); ++n, ++FIndex) formats[n] = GlobalFormat(FFormats[FIndex]);
  if (fetched) *fetched = n;
  return n == count ? S_OK : S_FALSE;
}

HRESULT TSourceEnumFormatEtc::Skip(ULONG count) {
  const size_t left = FFormats.size() - FIndex;
  // Stops at the end: from position 3 of 5, skipping 4 goes to 5 and returns S_FALSE.
  FIndex += std::min<size_t>(count, left);
  return count <= left ? S_OK : S_FALSE;
}

HRESULT TSourceEnumFormatEtc::Reset() {
  FIndex = 0;
  return S_OK;
}

// The copy starts at the current position, not at the beginning.
HRESULT TSourceEnumFormatEtc::Clone(IEnumFORMATETC** copy) {
  if (!copy) return E_POINTER;
  *copy = new TSourceEnumFormatEtc(FHasCol, FHasGridCells, FIndex);
  (*copy)->AddRef();
  return S_OK;
}

namespace {
// Holds a reference to both objects while the drag runs, so callers can pass a newly made data
// object and forget it.
HRESULT RunDrag(IDataObject* data, TDSGDropSource* Source, DROPEFFECT OkEffects, DROPEFFECT& Effect) {
  TComPtr<IDataObject> held(data);
  TComPtr<IDropSource> source(Source);
  const HRESULT result = DoDragDrop(held.Get(), source.Get(), OkEffects, &Effect);
  // A drop nobody took counts as cancelled, which keeps OleDragStart from removing the dragged
  // cells.
  if (result == DRAGDROP_S_DROP && (Source->NoAccept() || Effect == DROPEFFECT_NONE)) return DRAGDROP_S_CANCEL;
  return result;
}
}  // namespace

HRESULT BeginTextDrag(TDSGDropSource* Source, const String& Text, const String& Rtf, DROPEFFECT& Effect,
                      DROPEFFECT OkEffects, TMemoryStream* Stream) {
  // Column -1 means that no column is offered, and a null Stream that no cells are. OleDragStart
  // keeps ownership of the stream until the drag has returned.
  return RunDrag(new TSourceDataObject(Text, Rtf, -1, Stream), Source, OkEffects, Effect);
}

HRESULT BeginColumnDrag(TDSGDropSource* Source, int32_t Column, DROPEFFECT OkEffects, DROPEFFECT& Effect) {
  // Without text or stream, the column is the only format QueryGetData accepts, and only if its
  // index is not negative.
  return RunDrag(new TSourceDataObject(String(), String(), Column, nullptr), Source, OkEffects, Effect);
}
