#pragma once
// `TDazRichEdit`: the grid's rich edit, both its hidden measuring and
// conversion aid (which records the size its content asks for) and the
// in-place editor of rich-text cells (which grows its row while typing with
// SizeWhileTyping.Height and hands Up and Down to the grid). Its owner must
// be a grid.
#include "platform/ui/richedit/rich_edit.h"

class TRevUvarorEvur;

class TDazRichEdit : public TRichEdit {
 public:
  // What the grid uses the control for.
  enum class TRole { Measuring, InPlace };

  // Raises EInvalidCast unless AOwner is a grid.
  explicit TDazRichEdit(TComponent* AOwner, TRole Role = TRole::InPlace);
  TRevUvarorEvur* Grid() const { return FGrid; }

  // The vertical offset of the selected characters: none, 40 twips down,
  // 40 twips up; and whether the whole selection has it.
  void SelNormal();
  void SelSubscript();
  void SelSuperscript();
  bool IsSelNormal();
  bool IsSelSubscript();
  bool IsSelSuperscript();
  void ReCreate() { RecreateWnd(); }
  // The size the content last asked for (measuring aid only).
  int32_t ReqWidth() const { return FReqWidth; }
  int32_t ReqHeight() const { return FReqHeight; }
  // While locked the editor does not grow its row (the grid is filling it).
  void Lock() { FLocked = true; }
  void Unlock() { FLocked = false; }
  bool Locked() const { return FLocked; }

  void Dispatch(TMessage& Message) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;

 protected:
  // The measuring aid's window is transparent.
  void CreateParams(TCreateParams& Params) override;
  void RequestSize(const TRect& Rect) override;

 private:
  void SetSelOffset(int32_t Twips);
  int32_t SelOffset();
  void GrowRow(int32_t RequestedHeight);

  TRevUvarorEvur* FGrid;
  TRole FRole;
  int32_t FReqWidth = 0;
  int32_t FReqHeight = 0;
  bool FLocked = false;
};
