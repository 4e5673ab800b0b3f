/*
 * Keeps the data of a drag as byte vectors, one per format, and turns them into global memory
 * blocks only when a receiver asks. The setters all end in SetBytes, which replaces the entry of a
 * known format or appends a new one. GetData checks the request through QueryGetData and then
 * copies the entry into a fresh block, so a receiver never shares memory with the object. Requests
 * to fill a caller's medium or to watch for changes are refused.
 */
#include "platform/ui/dragdrop/data_object.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/dragdrop/drop_files.h"

bool operator==(const FORMATETC& a, const FORMATETC& b) {
  return a.cfFormat == b.cfFormat && a.ptd == b.ptd && a.dwAspect == b.dwAspect && a.lindex == b.lindex &&
         a.tymed == b.tymed;
}

FORMATETC GlobalFormat(CLIPFORMAT format) {
  FORMATETC f;
  f.cfFormat = format;
  return f;
}

void ReleaseStgMedium(STGMEDIUM* medium) {
  if (!medium) return;
  // A release object takes precedence: the block is then left to it and is not freed here.
  if (medium->pUnkForRelease) medium->pUnkForRelease->Release();
  else if (medium->tymed == TYMED_HGLOBAL && medium->hGlobal) GlobalFree(medium->hGlobal);
  *medium = STGMEDIUM();
}

HGLOBAL GlobalBlockOf(const void* data, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (!block) return nullptr;
  if (size) std::memcpy(GlobalLock(block), data, size);
  GlobalUnlock(block);
  return block;
}

std::vector<uint8_t> GlobalBytes(HGLOBAL block) {
  size_t size = GlobalSize(block);
  const auto* p = static_cast<const uint8_t*>(GlobalLock(block));
  // When the lock gives null, the range runs from null to null and the result is empty.
  std::vector<uint8_t> bytes(p, p ? p + size : p);
  GlobalUnlock(block);
  return bytes;
}

// ---- TFormatEtcList ----

HRESULT TFormatEtcList::Next(ULONG count, FORMATETC* formats, ULONG* fetched) {
  // Only a request for a single entry may leave fetched out, since S_OK or S_FALSE already tells
  // whether it came.
  if (!formats || (count > 1 && !fetched)) return E_POINTER;
  ULONG n = 0;
  while (n < count && FPosition < FFormats.size()) formats[n++] = FFormats[FPosition++];
  if (fetched) *fetched = n;
  // With 2 entries left, a request for 3 writes 2, sets fetched to 2 and answers S_FALSE.
  return n == count ? S_OK : S_FALSE;
}

HRESULT TFormatEtcList::Skip(ULONG count) {
  size_t left = FFormats.size() - FPosition;
  // Stopping at the end keeps the subtraction above from wrapping on the next call. At position 3
  // of 5, Skip(4) moves to 5 and answers S_FALSE.
  FPosition += std::min<size_t>(count, left);
  return count <= left ? S_OK : S_FALSE;
}

HRESULT TFormatEtcList::Reset() {
  FPosition = 0;
  return S_OK;
}

HRESULT TFormatEtcList::Clone(IEnumFORMATETC** copy) {
  if (!copy) return E_POINTER;
  *copy = new TFormatEtcList(FFormats, FPosition);
  (*copy)->AddRef();
  return S_OK;
}

// ---- TGlobalDataObject ----

TGlobalDataObject::~TGlobalDataObject() = default;

// The pointer leads into FEntries, so it must not be kept across a call that adds an entry.
const TGlobalDataObject::TEntry* TGlobalDataObject::Find(CLIPFORMAT format) const {
  auto it = std::find_if(FEntries.begin(), FEntries.end(), [&](const TEntry& e) { return e.Format == format; });
  return it == FEntries.end() ? nullptr : &*it;
}

void TGlobalDataObject::SetBytes(CLIPFORMAT format, const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  // The copy is made before the entry is touched, so data may point into the very bytes being
  // replaced.
  std::vector<uint8_t> bytes(p, p + size);
  if (auto* entry = const_cast<TEntry*>(Find(format))) entry->Bytes = std::move(bytes);
  else FEntries.push_back({format, std::move(bytes)});
}

void TGlobalDataObject::SetUnicodeText(const String& text) {
  // The size counts the terminator: 2 characters take (2 + 1) * 2 = 6 bytes.
  SetBytes(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(char16_t));
}

void TGlobalDataObject::SetAnsiText(CLIPFORMAT format, const String& text) {
  AnsiString ansi = StringToAnsi(text);
  SetBytes(format, ansi.c_str(), ansi.size() + 1);
}

void TGlobalDataObject::SetFiles(const std::vector<String>& files) {
  HGLOBAL block = CreateDropFilesBlock(files);
  std::vector<uint8_t> bytes = GlobalBytes(block);
  GlobalFree(block);
  SetBytes(CF_HDROP, bytes.data(), bytes.size());
}

HRESULT TGlobalDataObject::QueryGetData(const FORMATETC& format) {
  if (format.dwAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  // tymed is a set of flags, so a request that lists global memory among other media passes.
  if (!(format.tymed & TYMED_HGLOBAL)) return DV_E_TYMED;
  return Find(format.cfFormat) ? S_OK : DV_E_FORMATETC;
}

HRESULT TGlobalDataObject::GetData(const FORMATETC& format, STGMEDIUM* medium) {
  if (!medium) return E_POINTER;
  if (HRESULT hr = QueryGetData(format); hr != S_OK) return hr;
  // QueryGetData found the format, so the entry is not null. The medium is written only once the
  // block exists; an error leaves it as it was.
  const TEntry* entry = Find(format.cfFormat);
  HGLOBAL block = GlobalBlockOf(entry->Bytes.data(), entry->Bytes.size());
  if (!block) return E_OUTOFMEMORY;
  medium->tymed = TYMED_HGLOBAL;
  medium->hGlobal = block;
  medium->pUnkForRelease = nullptr;
  return S_OK;
}

HRESULT TGlobalDataObject::GetDataHere(const FORMATETC&, STGMEDIUM*) { return DV_E_FORMATETC; }

HRESULT TGlobalDataObject::GetCanonicalFormatEtc(const FORMATETC& format, FORMATETC* canonical) {
  if (!canonical) return E_POINTER;
  *canonical = format;
  canonical->ptd = nullptr;
  return DATA_S_SAMEFORMATETC;
}

HRESULT TGlobalDataObject::SetData(const FORMATETC& format, STGMEDIUM* medium, BOOL release) {
  if (!medium || medium->tymed != TYMED_HGLOBAL || !(format.tymed & TYMED_HGLOBAL)) return DV_E_TYMED;
  if (format.dwAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  // The bytes are copied whatever release says; it only decides whether the medium is freed
  // afterwards. On the error returns above the medium stays with the caller.
  std::vector<uint8_t> bytes = GlobalBytes(medium->hGlobal);
  SetBytes(format.cfFormat, bytes.data(), bytes.size());
  if (release) ReleaseStgMedium(medium);
  return S_OK;
}

HRESULT TGlobalDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumerator) {
  if (!enumerator) return E_POINTER;
  *enumerator = nullptr;
  if (direction != DATADIR_GET) return E_NOTIMPL;
  std::vector<FORMATETC> formats;
  // The list is a snapshot: formats set later do not appear in an enumerator already handed out.
  for (const TEntry& e : FEntries) formats.push_back(GlobalFormat(e.Format));
  *enumerator = new TFormatEtcList(std::move(formats));
  (*enumerator)->AddRef();
  return S_OK;
}

HRESULT TGlobalDataObject::DAdvise(const FORMATETC&, DWORD, IAdviseSink*, DWORD*) { return OLE_E_ADVISENOTSUPPORTED; }
HRESULT TGlobalDataObject::DUnadvise(DWORD) { return OLE_E_ADVISENOTSUPPORTED; }
HRESULT TGlobalDataObject::EnumDAdvise(IEnumSTATDATA**) { return OLE_E_ADVISENOTSUPPORTED; }
