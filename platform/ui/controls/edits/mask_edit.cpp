/*
 * Keeps the text of an edit control in the shape of a mask while the user types, deletes and
 * pastes. The base class holds the edit text with its literals and blanks, and Text and SetText
 * convert at the boundary through FMask. Keys and clipboard messages are caught before the base
 * acts on them and end in TypeChar or BlankRange, which overwrite positions in place so that
 * nothing shifts. Leaving the control validates the result.
 */
#include "platform/ui/controls/edits/mask_edit.h"

#include "platform/rtl/messages.h"
#include "platform/ui/windowing/beep.h"

TCustomMaskEdit::TCustomMaskEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

void TCustomMaskEdit::SetEditMask(const String& value) {
  if (value == FEditMask) return;
  // The text is read while the old mask still applies; after FMask changes, the old edit text
  // would be decoded by the wrong positions.
  String text = Text();
  FEditMask = value;
  FMask = TEditMask(value);
  SetMaxLength(IsMasked() ? FMask.Length() : 0);
  SetText(text);
}

String TCustomMaskEdit::EditText() { return TCustomEdit::Text(); }

void TCustomMaskEdit::SetEditText(const String& value) {
  TCustomEdit::SetText(IsMasked() ? FMask.EditTextOf(value) : value);
}

String TCustomMaskEdit::Text() {
  String edit = TCustomEdit::Text();
  return IsMasked() ? FMask.TextOf(edit) : edit;
}

void TCustomMaskEdit::SetText(const String& value) {
  if (!IsMasked()) {
    TCustomEdit::SetText(value);
    return;
  }
  TCustomEdit::SetText(FMask.EditTextOf(value));
}

void TCustomMaskEdit::ValidateEdit() {
  if (!IsMasked()) return;
  int32_t failed = 0;
  if (FMask.Validate(EditText(), failed)) return;
  // Focus and caret are set first because ValidateError throws and nothing after it runs.
  if (HandleAllocated() && CanFocus() && !Focused()) SetFocus();
  if (HandleAllocated()) Perform(EM_SETSEL, static_cast<WPARAM>(failed), failed);
  ValidateError();
}

void TCustomMaskEdit::ValidateError() {
  MessageBeep(0);
  throw EDBEditError(Messages::SMaskEditErr);
}

void TCustomMaskEdit::Reset() {
  if (!IsMasked()) return;
  // FOldValue is already edit text, so it goes straight to the base; this class's SetText would
  // run it through the mask again.
  TCustomEdit::SetText(FOldValue);
  SetModified(false);
}

bool TCustomMaskEdit::EditCanModify() { return !ReadOnly(); }

void TCustomMaskEdit::DoEnter() {
  FOldValue = EditText();
  TCustomEdit::DoEnter();
}

void TCustomMaskEdit::Dispatch(TMessage& Message) {
  if (IsMasked() && HandleAllocated()) {
    switch (Message.Msg) {
      case CM_EXIT:
        // A failed check throws here, so the base does not get to handle the exit.
        ValidateEdit();
        TCustomEdit::Dispatch(Message);
        return;
      case WM_PASTE:
        PasteMasked();
        return;
      case WM_CUT:
        if (SelLength() == 0) return;
        // The copy has to come before the fall through to WM_CLEAR, which blanks the selection.
        Perform(WM_COPY);
        [[fallthrough]];
      case WM_CLEAR:
        if (EditCanModify()) BlankRange(SelStart(), SelStart() + SelLength(), SelStart());
        return;
      default:
        break;
    }
  }
  TCustomEdit::Dispatch(Message);
}

void TCustomMaskEdit::KeyDown(WORD& Key, TShiftState Shift) {
  // The base runs first, and a Key it sets to 0 is taken as handled.
  TCustomEdit::KeyDown(Key, Shift);
  if (!IsMasked() || Key == 0) return;
  switch (Key) {
    case VK_ESCAPE:
      if (Modified()) {
        Reset();
        Key = 0;
      }
      return;
    case VK_DELETE:
      if (Shift.Contains(ssShift)) return;  // cut, through WM_CUT
      Key = 0;
      if (!EditCanModify()) {
        MessageBeep(0);
        return;
      }
      if (SelLength() > 0) {
        BlankRange(SelStart(), SelStart() + SelLength(), SelStart());
      } else if (SelStart() < FMask.Length()) {
        BlankRange(SelStart(), SelStart() + 1, SelStart());
      }
      return;
    default:
      return;
  }
}

void TCustomMaskEdit::KeyPress(char16_t& Key) {
  TCustomEdit::KeyPress(Key);
  if (!IsMasked() || Key == 0) return;
  // The clipboard and select-all keys keep their usual meaning.
  if (Key == 1 || Key == 3 || Key == 22 || Key == 24) return;
  char16_t ch = Key;
  // Clearing Key keeps the base from inserting the character itself; from here on the text changes
  // only through TypeChar and BlankRange.
  Key = 0;
  if (ch == 8) {
    if (!EditCanModify()) {
      MessageBeep(0);
      return;
    }
    if (SelLength() > 0) {
      BlankRange(SelStart(), SelStart() + SelLength(), SelStart());
    } else {
      // Backspace passes over literals: in "00/00" with the caret at 3, position 1 is blanked and
      // the caret lands on 1.
      int32_t previous = FMask.PreviousInput(SelStart());
      if (previous >= 0) BlankRange(previous, previous + 1, previous);
    }
    return;
  }
  if (ch < 32) return;
  if (!EditCanModify() || !TypeChar(ch)) MessageBeep(0);
}

bool TCustomMaskEdit::TypeChar(char16_t ch) {
  int32_t start = SelStart(), length = SelLength();
  int32_t pos = start;
  // A typed literal moves past the same literal at or after the caret, and
  // is taken as read right after the caret skipped it.
  if (pos > 0 && pos <= FMask.Length() && FMask.IsLiteral(pos - 1) && FMask.Position(pos - 1).Literal == ch &&
      length == 0)
    return true;
  for (int32_t i = pos; i < FMask.Length() && FMask.IsLiteral(i); ++i)
    if (FMask.Position(i).Literal == ch) {
      Perform(EM_SETSEL, static_cast<WPARAM>(i + 1), i + 1);
      return true;
    }
  pos = FMask.NextInput(pos);
  char16_t accepted = FMask.Accept(pos, ch);
  // A refused character returns before the selection is blanked, so a wrong key does not cost the
  // user the selected text.
  if (!accepted) return false;
  if (length > 0) BlankRange(start, start + length, start);
  String one(1, accepted);
  // Selecting exactly one position makes the replacement an overwrite, which keeps the length
  // equal to the mask's.
  Perform(EM_SETSEL, static_cast<WPARAM>(pos), pos + 1);
  Perform(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(&one));
  // In "00/00" a digit typed at 1 puts the caret at 3; a '/' typed next matches the literal just
  // before the caret and is accepted without any change.
  int32_t next = FMask.NextInput(pos + 1);
  Perform(EM_SETSEL, static_cast<WPARAM>(next), next);
  return true;
}

void TCustomMaskEdit::BlankRange(int32_t from, int32_t to, int32_t caret) {
  String edit = EditText();
  to = std::min(to, static_cast<int32_t>(edit.size()));
  if (from >= to) return;
  String part = edit.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
  // Literals inside the range are written back as they were; only input positions turn blank.
  for (int32_t i = from; i < to; ++i)
    if (!FMask.IsLiteral(i)) part[static_cast<size_t>(i - from)] = FMask.Blank();
  Perform(EM_SETSEL, static_cast<WPARAM>(from), to);
  Perform(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(&part));
  Perform(EM_SETSEL, static_cast<WPARAM>(caret), caret);
}

void TCustomMaskEdit::PasteMasked() {
  if (!EditCanModify()) {
    MessageBeep(0);
    return;
  }
  // Pasting replays the characters as typing, so "1234" and "12/34" both fill "00/00". The first
  // refused character ends the paste, and what was entered before it stays.
  for (char16_t ch : ClipboardText()) {
    if (SelStart() >= FMask.Length()) break;
    if (!TypeChar(ch)) {
      MessageBeep(0);
      break;
    }
  }
}
