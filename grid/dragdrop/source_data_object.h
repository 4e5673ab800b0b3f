#pragma once
// The data a grid offers when a drag starts from it: `TSourceDataObject`
// holds the dragged text, the rich text of the pressed cell, the dragged
// column or the private cell stream, and hands each out as a new global
// block; `TSourceEnumFormatEtc` lists its formats. BeginTextDrag and
// BeginColumnDrag run the drag loop with such an object.
#include <memory>

#include "grid/dragdrop/dsg_drop_source.h"
#include "platform/rtl/memory_stream.h"

class TSourceDataObject : public TInterfacedObject<IDataObject> {
 public:
  // Stream (may be nil) stays the caller's; its bytes are read at each GetData.
  TSourceDataObject(const String& Text, const String& Rtf, int32_t ColIdx, TMemoryStream* Stream);

  HRESULT GetData(const FORMATETC& format, STGMEDIUM* medium) override;
  HRESULT GetDataHere(const FORMATETC& format, STGMEDIUM* medium) override;
  HRESULT QueryGetData(const FORMATETC& format) override;
  HRESULT GetCanonicalFormatEtc(const FORMATETC& format, FORMATETC* canonical) override;
  HRESULT SetData(const FORMATETC& format, STGMEDIUM* medium, BOOL release) override;
  HRESULT EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumerator) override;
  HRESULT DAdvise(const FORMATETC& format, DWORD flags, IAdviseSink* sink, DWORD* connection) override;
  HRESULT DUnadvise(DWORD connection) override;
  HRESULT EnumDAdvise(IEnumSTATDATA** enumerator) override;

 private:
  HGLOBAL MakeBlock(CLIPFORMAT format) const;

  String textdata, rtfdata;
  int32_t scolidx;
  TMemoryStream* memstr;
};

// Lists CF_UNICODETEXT, the rich text, CF_TEXT (an extra form for readers
// of 8-bit text only), then the column and the cell stream when present.
class TSourceEnumFormatEtc : public TInterfacedObject<IEnumFORMATETC> {
 public:
  TSourceEnumFormatEtc(bool HasCol, bool HasGridCells, size_t Index = 0);
  HRESULT Next(ULONG count, FORMATETC* formats, ULONG* fetched) override;
  HRESULT Skip(ULONG count) override;
  HRESULT Reset() override;
  HRESULT Clone(IEnumFORMATETC** copy) override;

 private:
  std::vector<CLIPFORMAT> FFormats;
  size_t FIndex;
  bool FHasCol, FHasGridCells;
};

// Runs the drag loop with the text (and rich text and cell stream); answers
// DRAGDROP_S_CANCEL when no target took the data, else the loop's answer.
HRESULT BeginTextDrag(TDSGDropSource* Source, const String& Text, const String& Rtf, DROPEFFECT& Effect,
                      DROPEFFECT OkEffects, TMemoryStream* Stream);
HRESULT BeginColumnDrag(TDSGDropSource* Source, int32_t Column, DROPEFFECT OkEffects, DROPEFFECT& Effect);
