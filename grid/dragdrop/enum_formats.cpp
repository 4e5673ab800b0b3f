/*
 * Finds a format in a data object's list and copies its global block into a byte vector, which the
 * typed readers then decode. HasFormat leaves the match in FFormatEtc with FValid set, and
 * GlobalBytes reads whatever is current, so a search must precede each read. The object and its
 * enumerator are held by reference count until they are replaced or this reader is destroyed.
 */
#include "grid/dragdrop/enum_formats.h"

#include <algorithm>
#include <cstring>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/ui/dragdrop/drop_files.h"

TEnumFormats::TEnumFormats(IDataObject* DataObject) {
  RegisterDropFormats();
  SetDataObject(DataObject);
}

TEnumFormats::~TEnumFormats() {
  if (FEnumerator) FEnumerator->Release();
  if (FDataObject) FDataObject->Release();
}

void TEnumFormats::SetDataObject(IDataObject* value) {
  // The new object is referenced before the old one is released, so passing the object already
  // held does not destroy it.
  if (value) value->AddRef();
  if (FEnumerator) FEnumerator->Release();
  if (FDataObject) FDataObject->Release();
  FEnumerator = nullptr;
  FDataObject = value;
  if (!FDataObject || FAILED(FDataObject->EnumFormatEtc(DATADIR_GET, &FEnumerator)) || !FEnumerator) {
    // A throwing constructor runs no destructor: give the object back here.
    if (FEnumerator) FEnumerator->Release();
    FEnumerator = nullptr;
    if (FDataObject) FDataObject->Release();
    FDataObject = nullptr;
    throw EAssertionFailed(u"Cannot get the format enumerator");
  }
  Restart();
}

void TEnumFormats::Restart() {
  FEnumerator->Reset();
  FValid = false;
  FCount = 0;
}

bool TEnumFormats::HasFormat(CLIPFORMAT ClipFormat) {
  // A format that was never registered has the number 0 and counts as not found.
  if (ClipFormat == 0) return false;
  Restart();
  FORMATETC format;
  while (FEnumerator->Next(1, &format, nullptr) == S_OK) {
    // Counts the entries walked, the match included: a format found third leaves 3.
    ++FCount;
    if (format.cfFormat == ClipFormat) {
      FFormatEtc = format;
      FValid = true;
      return true;
    }
  }
  return false;
}

std::vector<uint8_t> TEnumFormats::GlobalBytes() {
  if (!FValid || !(FFormatEtc.tymed & TYMED_HGLOBAL)) return {};
  // An entry may offer several media at once; only the global block is asked for, since nothing
  // else is read here.
  FORMATETC wanted = FFormatEtc;
  wanted.tymed = TYMED_HGLOBAL;
  STGMEDIUM medium;
  if (FDataObject->GetData(wanted, &medium) != S_OK) return {};
  std::vector<uint8_t> bytes;
  if (medium.tymed == TYMED_HGLOBAL) bytes = ::GlobalBytes(medium.hGlobal);
  // The bytes are already copied, so the medium can go before they are used.
  ReleaseStgMedium(&medium);
  return bytes;
}

std::vector<uint8_t> TEnumFormats::FormatBytes(CLIPFORMAT ClipFormat) {
  if (!HasFormat(ClipFormat)) return {};
  return GlobalBytes();
}

int32_t TEnumFormats::GetFormatInteger(CLIPFORMAT ClipFormat) {
  const std::vector<uint8_t> bytes = FormatBytes(ClipFormat);
  // A stored -1 reads the same as a missing or short block.
  if (bytes.size() < sizeof(int32_t)) return -1;
  int32_t value;
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

std::unique_ptr<TMemoryStream> TEnumFormats::GetFormatStream(CLIPFORMAT ClipFormat) {
  if (!HasFormat(ClipFormat)) return nullptr;
  const std::vector<uint8_t> bytes = GlobalBytes();
  constexpr size_t header = 8;
  uint32_t length = 0;
  // The size is checked against the header before the subtraction, which would otherwise wrap
  // round. A block of 20 bytes allows a length up to 12; 13 raises the error.
  if (bytes.size() >= header) std::memcpy(&length, bytes.data(), sizeof length);
  // The length must describe what the block holds after its header.
  if (bytes.size() < header || length > bytes.size() - header) throw EReadError(Messages::SReadError);
  auto stream = std::make_unique<TMemoryStream>();
  stream->Write(bytes.data() + header, length);
  stream->SetPosition(0);
  return stream;
}

String TEnumFormats::GetFormatWideText(CLIPFORMAT ClipFormat) {
  const std::vector<uint8_t> bytes = FormatBytes(ClipFormat);
  // An odd last byte is dropped: 7 bytes give 3 characters.
  String text(bytes.size() / sizeof(char16_t), u'\0');
  // An empty block may have no storage at all.
  if (!text.empty()) std::memcpy(text.data(), bytes.data(), text.size() * sizeof(char16_t));
  // Without a terminator, find gives the largest size value, so min keeps the whole text.
  text.resize(std::min(text.size(), text.find(u'\0')));
  return text;
}

String TEnumFormats::GetFormatAnsiText(CLIPFORMAT ClipFormat) {
  const std::vector<uint8_t> bytes = FormatBytes(ClipFormat);
  const auto end = std::find(bytes.begin(), bytes.end(), uint8_t{0});
  return AnsiToString(std::string_view(reinterpret_cast<const char*>(bytes.data()), size_t(end - bytes.begin())));
}

bool TEnumFormats::GetFiles() {
  // Names from an earlier read never remain, even when no format is current and the block comes
  // back empty.
  FFiles.Clear();
  const std::vector<uint8_t> bytes = GlobalBytes();
  for (const String& name : DropFileNames(bytes.data(), bytes.size())) FFiles.Add(name);
  return FFiles.Count() > 0;
}
