#pragma once
// Data offered between programs (and inside this one) by drag and drop:
// `IDataObject` answers for the formats it holds, `IEnumFORMATETC` lists
// them, `FORMATETC` describes one format and `STGMEDIUM` carries the data.
// Only global memory blocks are carried here (TYMED_HGLOBAL); the receiver of
// a medium owns its block and frees it with ReleaseStgMedium.
//
// `TFormatEtcList` is a ready enumerator over a list of formats, and
// `TGlobalDataObject` a ready data object that keeps one block per format.
#include <vector>

#include "platform/rtl/com_object.h"
#include "platform/rtl/strings.h"
#include "platform/ui/windowing/clipboard.h"

using CLIPFORMAT = uint16_t;

enum : DWORD { DVASPECT_CONTENT = 1, DVASPECT_THUMBNAIL = 2, DVASPECT_ICON = 4, DVASPECT_DOCPRINT = 8 };
enum : DWORD {
  TYMED_NULL = 0, TYMED_HGLOBAL = 1, TYMED_FILE = 2, TYMED_ISTREAM = 4, TYMED_ISTORAGE = 8, TYMED_GDI = 16,
  TYMED_MFPICT = 32, TYMED_ENHMF = 64
};
enum : DWORD { DATADIR_GET = 1, DATADIR_SET = 2 };

inline constexpr HRESULT DV_E_FORMATETC = HRESULT(0x80040064u);
inline constexpr HRESULT DV_E_TYMED = HRESULT(0x80040069u);
inline constexpr HRESULT DV_E_DVASPECT = HRESULT(0x8004006Bu);
inline constexpr HRESULT DATA_S_SAMEFORMATETC = HRESULT(0x00040130);
inline constexpr HRESULT OLE_E_ADVISENOTSUPPORTED = HRESULT(0x80040003u);

// A target device description; this layer never carries one (ptd is null).
struct DVTARGETDEVICE;

struct FORMATETC {
  CLIPFORMAT cfFormat = 0;
  DVTARGETDEVICE* ptd = nullptr;
  DWORD dwAspect = DVASPECT_CONTENT;
  int32_t lindex = -1;
  DWORD tymed = TYMED_HGLOBAL;
};
bool operator==(const FORMATETC& a, const FORMATETC& b);

// The usual description of a format carried in global memory.
FORMATETC GlobalFormat(CLIPFORMAT format);

struct STGMEDIUM {
  DWORD tymed = TYMED_NULL;
  HGLOBAL hGlobal = nullptr;
  // An object to release instead of freeing the block; the data objects here set none.
  IUnknown* pUnkForRelease = nullptr;
};
// Frees the block (or releases the object named to release it) and empties the medium.
void ReleaseStgMedium(STGMEDIUM* medium);

class IEnumFORMATETC : public IUnknown {
 public:
  // Hands out up to count entries from the current position; fetched (may be
  // null when count is 1) receives how many. S_FALSE when fewer were left.
  virtual HRESULT Next(ULONG count, FORMATETC* formats, ULONG* fetched) = 0;
  // Moves on by count; S_FALSE when the end came first.
  virtual HRESULT Skip(ULONG count) = 0;
  virtual HRESULT Reset() = 0;
  // A new enumerator at the same position; the caller holds its reference.
  virtual HRESULT Clone(IEnumFORMATETC** copy) = 0;
};

// Notification sinks for data changes; no data object here supports them.
class IAdviseSink;
class IEnumSTATDATA;

class IDataObject : public IUnknown {
 public:
  // A new medium the caller owns.
  virtual HRESULT GetData(const FORMATETC& format, STGMEDIUM* medium) = 0;
  // Fills the caller's medium.
  virtual HRESULT GetDataHere(const FORMATETC& format, STGMEDIUM* medium) = 0;
  // S_OK when GetData would succeed for this format.
  virtual HRESULT QueryGetData(const FORMATETC& format) = 0;
  virtual HRESULT GetCanonicalFormatEtc(const FORMATETC& format, FORMATETC* canonical) = 0;
  // With release set the object takes the medium, else it copies it.
  virtual HRESULT SetData(const FORMATETC& format, STGMEDIUM* medium, BOOL release) = 0;
  // The caller holds the enumerator's reference.
  virtual HRESULT EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumerator) = 0;
  virtual HRESULT DAdvise(const FORMATETC& format, DWORD flags, IAdviseSink* sink, DWORD* connection) = 0;
  virtual HRESULT DUnadvise(DWORD connection) = 0;
  virtual HRESULT EnumDAdvise(IEnumSTATDATA** enumerator) = 0;
};

// An enumerator over a fixed list of formats.
class TFormatEtcList : public TInterfacedObject<IEnumFORMATETC> {
 public:
  explicit TFormatEtcList(std::vector<FORMATETC> formats, size_t position = 0)
      : FFormats(std::move(formats)), FPosition(position) {}
  HRESULT Next(ULONG count, FORMATETC* formats, ULONG* fetched) override;
  HRESULT Skip(ULONG count) override;
  HRESULT Reset() override;
  HRESULT Clone(IEnumFORMATETC** copy) override;

 private:
  std::vector<FORMATETC> FFormats;
  size_t FPosition;
};

// A data object holding one global block per format, in the order they were
// set. GetData hands out a copy of a block; SetData takes or copies one.
class TGlobalDataObject : public TInterfacedObject<IDataObject> {
 public:
  // Convenience fillers: the bytes as a block under a format.
  void SetBytes(CLIPFORMAT format, const void* data, size_t size);
  // CF_UNICODETEXT, zero-terminated UTF-16.
  void SetUnicodeText(const String& text);
  // CF_TEXT, zero-terminated bytes of the ANSI code page.
  void SetAnsiText(CLIPFORMAT format, const String& text);
  // CF_HDROP, a drop-files block with wide names.
  void SetFiles(const std::vector<String>& files);
  bool HasFormat(CLIPFORMAT format) const { return Find(format) != nullptr; }

  HRESULT GetData(const FORMATETC& format, STGMEDIUM* medium) override;
  HRESULT GetDataHere(const FORMATETC& format, STGMEDIUM* medium) override;
  HRESULT QueryGetData(const FORMATETC& format) override;
  HRESULT GetCanonicalFormatEtc(const FORMATETC& format, FORMATETC* canonical) override;
  HRESULT SetData(const FORMATETC& format, STGMEDIUM* medium, BOOL release) override;
  HRESULT EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumerator) override;
  HRESULT DAdvise(const FORMATETC& format, DWORD flags, IAdviseSink* sink, DWORD* connection) override;
  HRESULT DUnadvise(DWORD connection) override;
  HRESULT EnumDAdvise(IEnumSTATDATA** enumerator) override;

 protected:
  ~TGlobalDataObject() override;

 private:
  struct TEntry {
    CLIPFORMAT Format;
    std::vector<uint8_t> Bytes;
  };
  const TEntry* Find(CLIPFORMAT format) const;
  std::vector<TEntry> FEntries;
};

// A global block holding a copy of the bytes; nullptr when memory runs out.
HGLOBAL GlobalBlockOf(const void* data, size_t size);
// The bytes of a global block (empty for an unknown handle).
std::vector<uint8_t> GlobalBytes(HGLOBAL block);
