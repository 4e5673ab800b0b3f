/*
 * SetUp clears the beep count and the clipboard once the base fixture is ready, so tests start
 * from known values. AddEdit also shows the form, and Focus, Type and Press run the driver until
 * idle, so state can be checked right after they return.
 */
#pragma once
// A form fixture for the edit controls: puts an edit on the form, gives it the
// focus, and reads the clipboard's text.
#include <string>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/windowing/beep.h"
#include "platform/ui/windowing/clipboard.h"

class EditTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ResetBeepCount();
    SetClipboardText(u"");
  }

  template <class T = TEdit>
  T* AddEdit(TRect bounds = {10, 10, 130, 31}) {
    T* edit = Add<T>(bounds);
    ShowForm();
    return edit;
  }
  void Focus(TWinControl* control) {
    control->SetFocus();
    Driver.RunUntilIdle();
  }
  void Type(const String& text) {
    Driver.TypeText(text);
    Driver.RunUntilIdle();
  }
  void Press(UINT key, TShiftState shift = {}) {
    Driver.PressKey(key, shift);
    Driver.RunUntilIdle();
  }
  static void SetClipboardText(const String& text, UINT format = CF_UNICODETEXT) {
    OpenClipboard(nullptr);
    EmptyClipboard();
    // With empty text nothing is put on the clipboard, which EmptyClipboard has just cleared.
    if (!text.empty()) {
      if (format == CF_UNICODETEXT) {
        // The size is in bytes: two for each character, and two for the zero that ClipboardText
        // relies on to find the end.
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * 2);
        auto* p = static_cast<char16_t*>(GlobalLock(h));
        std::copy(text.begin(), text.end(), p);
        p[text.size()] = 0;
        GlobalUnlock(h);
        // The clipboard owns the block from here on, so it is not freed.
        SetClipboardData(CF_UNICODETEXT, h);
      } else {
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        auto* p = static_cast<char*>(GlobalLock(h));
        for (size_t i = 0; i < text.size(); ++i) p[i] = static_cast<char>(text[i]);
        p[text.size()] = 0;
        GlobalUnlock(h);
        SetClipboardData(CF_TEXT, h);
      }
    }
    CloseClipboard();
  }
  static String ClipboardText() {
    String text;
    OpenClipboard(nullptr);
    // Without Unicode text the pointer is null and the result stays empty.
    if (const auto* p = static_cast<const char16_t*>(GlobalLock(GetClipboardData(CF_UNICODETEXT)))) {
      text = p;
      GlobalUnlock(GetClipboardData(CF_UNICODETEXT));
    }
    CloseClipboard();
    return text;
  }
  // The client point of the boundary before a character.
  static TPoint CharPos(TCustomEdit* edit, int32_t index) {
    LRESULT r = edit->Perform(EM_POSFROMCHAR, static_cast<WPARAM>(index));
    // Both coordinates come packed in 16 bits each. The signed casts keep positions scrolled out
    // of view negative: 0xFFF0 becomes -16.
    return {static_cast<int16_t>(LOWORD(r)), static_cast<int16_t>(HIWORD(r))};
  }
};
