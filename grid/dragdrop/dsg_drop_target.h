#pragma once
// `TDSGDropTarget`: the drop-target protocol over what a data object
// carries. It decides at the entry whether it takes the data and what it
// offers, and hands the data of a drop to its virtual drop operations,
// which do nothing here.
#include "grid/dragdrop/drop_formats.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/string_list.h"

class TDSGDropTarget : public TInterfacedObject<IDropTarget> {
 public:
  HRESULT DragEnter(IDataObject* data, DWORD keyState, TPoint screen, DROPEFFECT* effect) override;
  HRESULT DragOver(DWORD keyState, TPoint screen, DROPEFFECT* effect) override;
  HRESULT DragLeave() override;
  HRESULT Drop(IDataObject* data, DWORD keyState, TPoint screen, DROPEFFECT* effect) override;

  bool AcceptText = true;
  bool AcceptFiles = true;
  bool AcceptCols = false;
  bool AcceptURLs = true;
  // What the data entered last carries.
  TDropFormats DropFormats;
  bool Ok() const { return FOk; }

  // The drops, with the screen point.
  virtual void DropText(TPoint /*pt*/, const String& /*s*/) {}
  virtual void DropStream(TPoint /*pt*/, TMemoryStream* /*ms*/) {}
  virtual void DropCol(TPoint /*pt*/, int32_t /*Col*/) {}
  virtual void DropRTF(TPoint /*pt*/, const String& /*s*/) {}
  virtual void DropFiles(TPoint /*pt*/, TStrings* /*files*/) {}
  virtual void DropURL(TPoint /*pt*/, const String& /*s*/) {}
  virtual void DragMouseMove(TPoint /*pt*/, bool& /*Allow*/, TDropFormats /*DropFormats*/) {}
  virtual void DragMouseEnter() {}
  virtual void DragMouseLeave() {}

 protected:
  // A drop operation that took nothing of the data: the drop answers no
  // effect, so that a moving source keeps what it offered.
  void RefuseDrop() { FDropRefused = true; }

 private:
  bool FOk = false;
  bool FDropRefused = false;
};
