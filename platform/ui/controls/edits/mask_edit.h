#pragma once
// `TCustomMaskEdit` and `TMaskEdit`: an edit whose input follows an edit mask
// (see edit_mask.h). Without a mask it is a plain edit.
//
// With a mask the window holds the edit text: every position of the mask,
// literals in place and the blank character where nothing was typed. Typing
// overwrites the input position at or after the caret, skipping literals (a
// typed literal jumps past it); a character the position does not take is
// refused with a beep. Backspace and Delete blank positions instead of
// removing them; pasting types the clipboard's characters one by one; Escape
// brings back the text the edit had when the focus came. Leaving the edit
// validates it: a partly filled mask beeps, keeps the focus and raises
// EDBEditError with the class library's message.
//
// Text is the edit text as the mask's second field says (with or without the
// literals, blanks as spaces); EditText is what the window shows.
#include "platform/rtl/exceptions.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/edits/edit_mask.h"

class EDBEditError : public Exception {
 public:
  using Exception::Exception;
};

class TCustomMaskEdit : public TCustomEdit {
 public:
  explicit TCustomMaskEdit(TComponent* AOwner);

  const String& EditMask() const { return FEditMask; }
  // Keeps the text, shown again through the new mask.
  void SetEditMask(const String& value);
  bool IsMasked() const { return !FMask.Empty(); }
  String EditText();
  void SetEditText(const String& value);
  String Text();
  void SetText(const String& value);
  // Raises EDBEditError (after a beep) when the edit text does not satisfy the mask.
  virtual void ValidateEdit();
  // Brings back the text the edit had when it got the focus.
  virtual void Reset();

  void Dispatch(TMessage& Message) override;

 protected:
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char16_t& Key) override;
  void DoEnter() override;
  // Whether the text may change now (not read-only).
  virtual bool EditCanModify();
  virtual void ValidateError();
  const TEditMask& Mask() const { return FMask; }

 private:
  // Types one character at the caret; false when the mask refused it.
  bool TypeChar(char16_t ch);
  // Blanks the input positions in [from, to) and puts the caret at caret.
  void BlankRange(int32_t from, int32_t to, int32_t caret);
  void PasteMasked();
  String FEditMask;
  TEditMask FMask;
  String FOldValue;  // edit text when the focus came, for Escape
};

class TMaskEdit : public TCustomMaskEdit {
 public:
  explicit TMaskEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner) {}
};
