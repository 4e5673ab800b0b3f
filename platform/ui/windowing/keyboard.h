#pragma once
// Virtual keys with their standard values, the keyboard state, scan codes of
// the US layout and the characters keys make, and the class library's shift
// state.
#include "platform/rtl/set.h"
#include "platform/ui/windowing/win_types.h"

enum : UINT {
  VK_LBUTTON = 0x01, VK_RBUTTON = 0x02, VK_CANCEL = 0x03, VK_MBUTTON = 0x04, VK_BACK = 0x08,
  VK_TAB = 0x09, VK_CLEAR = 0x0C, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
  VK_MENU = 0x12, VK_PAUSE = 0x13, VK_CAPITAL = 0x14, VK_ESCAPE = 0x1B, VK_SPACE = 0x20,
  VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26,
  VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_SELECT = 0x29, VK_PRINT = 0x2A, VK_EXECUTE = 0x2B,
  VK_SNAPSHOT = 0x2C, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_HELP = 0x2F, VK_LWIN = 0x5B,
  VK_RWIN = 0x5C, VK_APPS = 0x5D, VK_NUMPAD0 = 0x60, VK_NUMPAD1, VK_NUMPAD2, VK_NUMPAD3,
  VK_NUMPAD4, VK_NUMPAD5, VK_NUMPAD6, VK_NUMPAD7, VK_NUMPAD8, VK_NUMPAD9, VK_MULTIPLY = 0x6A,
  VK_ADD = 0x6B, VK_SEPARATOR = 0x6C, VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E, VK_DIVIDE = 0x6F,
  VK_F1 = 0x70, VK_F2, VK_F3, VK_F4, VK_F5, VK_F6, VK_F7, VK_F8, VK_F9, VK_F10, VK_F11, VK_F12,
  VK_NUMLOCK = 0x90, VK_SCROLL = 0x91, VK_LSHIFT = 0xA0, VK_RSHIFT = 0xA1, VK_LCONTROL = 0xA2,
  VK_RCONTROL = 0xA3, VK_LMENU = 0xA4, VK_RMENU = 0xA5, VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB,
  VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD, VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF,
  VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC, VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE
};

// Key-message data bits (lParam of WM_KEYDOWN, WM_CHAR, ...).
enum : LPARAM {
  KF_EXTENDED_BIT = 1 << 24, KF_ALTDOWN_BIT = 1 << 29, KF_REPEAT_BIT = 1 << 30
};

enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem, 8>;

// High bit (negative answer) while the key is down, low bit when toggled.
// GetKeyState follows the messages taken from the queue; GetAsyncKeyState
// follows the input as it happens.
int16_t GetKeyState(int32_t virtualKey);
int16_t GetAsyncKeyState(int32_t virtualKey);
BOOL GetKeyboardState(uint8_t* state256);
BOOL SetKeyboardState(const uint8_t* state256);

// The shift state of the keyboard and mouse buttons as GetKeyState sees them.
TShiftState KeyboardShiftState();
TShiftState KeysToShiftState(WORD keys);
TShiftState KeyDataToShiftState(LPARAM keyData);

// Scan code (set 1) and whether the key is an extended one.
struct KeyScan {
  uint8_t Code = 0;
  bool Extended = false;
};
KeyScan ScanCodeOfKey(UINT virtualKey);
// The key data of a key message: repeat count 1, scan code, extended and Alt
// bits, previous state and transition.
LPARAM KeyData(UINT virtualKey, bool down, bool wasDown, bool altDown);
// The character a key makes under a shift state (US layout; Ctrl+letter gives
// the control characters); 0 for none.
char16_t CharacterOfKey(UINT virtualKey, TShiftState shift);
// The key and shift that type a character; false when no key makes it.
bool KeyOfCharacter(char16_t ch, UINT& virtualKey, bool& shift);

// Input side, used by the input router and the message queue.
void SetAsyncKeyDown(UINT virtualKey, bool down);
void SetSyncKeyDown(UINT virtualKey, bool down);
bool AsyncKeyDown(UINT virtualKey);
void ResetKeyboardState();
