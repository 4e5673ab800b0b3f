/*
 * Turns the OLE drop-target calls into calls of the virtual hooks. DragEnter reads the offered
 * formats into DropFormats and settles FOk; DragOver and Drop rely on that verdict without
 * checking the formats against the Accept flags again. Drop opens the data anew and passes each
 * kind it finds to its hook.
 */
#include "grid/dragdrop/dsg_drop_target.h"

#include "grid/dragdrop/enum_formats.h"
#include "grid/dragdrop/rtf_drop_switch.h"

HRESULT TDSGDropTarget::DragEnter(IDataObject* data, DWORD keyState, TPoint /*screen*/, DROPEFFECT* effect) {
  if (!data || !effect) return E_INVALIDARG;
  TEnumFormats formats(data);
  DropFormats = TDropFormats();
  if (formats.HasText()) DropFormats.Include(dfText);
  if (formats.HasFile()) DropFormats.Include(dfFile);
  if (formats.HasRTF()) DropFormats.Include(dfRTF);
  if (formats.HasCol()) DropFormats.Include(dfCol);
  if (formats.HasURL()) DropFormats.Include(dfURL);
  if (formats.HasGridCells()) DropFormats.Include(dfGridCells);
  // One acceptable format is enough. Rich text needs both its own switch and AcceptText; grid
  // cells are taken whatever the flags say.
  FOk = (DropFormats.Contains(dfText) && AcceptText) || (DropFormats.Contains(dfFile) && AcceptFiles) ||
        (DropFormats.Contains(dfRTF) && RTFDropEnabled() && AcceptText) ||
        (DropFormats.Contains(dfCol) && AcceptCols) || (DropFormats.Contains(dfURL) && AcceptURLs) ||
        DropFormats.Contains(dfGridCells);
  *effect = FOk ? DropEffectFromKeys(keyState, *effect) : DROPEFFECT_NONE;
  DragMouseEnter();
  return S_OK;
}

HRESULT TDSGDropTarget::DragOver(DWORD keyState, TPoint screen, DROPEFFECT* effect) {
  if (!effect) return E_INVALIDARG;
  *effect = FOk ? DropEffectFromKeys(keyState, *effect) : DROPEFFECT_NONE;
  bool allow = *effect != DROPEFFECT_NONE;
  // The hook can only veto: setting allow to true does not bring back an effect that is already
  // none.
  DragMouseMove(screen, allow, DropFormats);
  if (!allow) *effect = DROPEFFECT_NONE;
  return S_OK;
}

HRESULT TDSGDropTarget::DragLeave() {
  DragMouseLeave();
  return S_OK;
}

HRESULT TDSGDropTarget::Drop(IDataObject* data, DWORD keyState, TPoint screen, DROPEFFECT* effect) {
  if (!data || !effect) return E_INVALIDARG;
  if (!FOk) {
    *effect = DROPEFFECT_NONE;
    return S_OK;
  }
  TEnumFormats formats(data);
  FDropRefused = false;
  if (formats.HasCol()) {
    DropCol(screen, formats.Col());
  } else {
    const String rtf = RTFDropEnabled() && formats.HasRTF() ? formats.RTF() : String();
    // The first match wins: cells, then rich text, then plain text. The stream is freed after the
    // hook returns, so a hook must not keep the pointer.
    if (std::unique_ptr<TMemoryStream> stream = formats.Stream())
      DropStream(screen, stream.get());
    else if (!rtf.empty())
      DropRTF(screen, rtf);
    else if (formats.HasText())
      DropText(screen, formats.Text());
    // GetFiles reads the current format, so HasFile has to run just before it.
    if (formats.HasFile() && formats.GetFiles()) DropFiles(screen, formats.Files());
    if (formats.HasURL()) DropURL(screen, formats.Text());
  }
  // The move a source carries out after the drop would lose data that did
  // not land.
  *effect = FDropRefused ? DROPEFFECT_NONE : DropEffectFromKeys(keyState, *effect);
  return S_OK;
}
