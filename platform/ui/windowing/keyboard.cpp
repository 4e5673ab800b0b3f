/*
 * Keeps two tables of key states and translates between virtual keys, scan codes and the
 * characters of a US layout. The synchronous table follows messages as they are taken, the
 * asynchronous one follows input as it arrives. In both, bit 0x80 means down and bit 0x01 is the
 * toggle. SetKey makes the single-key changes to either table, while the shift-state functions and
 * the Caps Lock test read the synchronous one through GetKeyState.
 */
#include "platform/ui/windowing/keyboard.h"

#include <array>
#include <cstring>
#include <string_view>

#include "platform/ui/windowing/keypad_decimal.h"

namespace {

std::array<uint8_t, 256> gSync{};
std::array<uint8_t, 256> gAsync{};
char16_t gKeypadDecimal = u'.';

bool Down(const std::array<uint8_t, 256>& state, UINT vk) { return (state[vk & 0xFF] & 0x80) != 0; }

// The generic modifier keys follow their left and right variants.
void SetKey(std::array<uint8_t, 256>& state, UINT vk, bool down) {
  vk &= 0xFF;
  if (down) {
    // The toggle flips only when the key goes from up to down, so a repeating Caps Lock does not
    // switch back and forth.
    if (!(state[vk] & 0x80)) state[vk] ^= 0x01;
    state[vk] |= 0x80;
  } else {
    state[vk] &= ~0x80;
  }
  // A generic modifier stays down until both sides are up: with both Shift keys held, releasing
  // the left one leaves VK_SHIFT down. Only the down bit is carried over, not the toggle.
  auto pair = [&](UINT generic, UINT left, UINT right) {
    if (vk == left || vk == right) {
      bool any = Down(state, left) || Down(state, right);
      state[generic] = static_cast<uint8_t>(any ? (state[generic] | 0x80) : (state[generic] & ~0x80));
    }
  };
  pair(VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
  pair(VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
  pair(VK_MENU, VK_LMENU, VK_RMENU);
}

// US layout: the keys of the main block with their unshifted and shifted characters.
struct CharKey {
  UINT Vk;
  char16_t Plain, Shifted;
};
constexpr CharKey kCharKeys[] = {
    {'1', u'1', u'!'}, {'2', u'2', u'@'}, {'3', u'3', u'#'}, {'4', u'4', u'$'}, {'5', u'5', u'%'},
    {'6', u'6', u'^'}, {'7', u'7', u'&'}, {'8', u'8', u'*'}, {'9', u'9', u'('}, {'0', u'0', u')'},
    {VK_OEM_MINUS, u'-', u'_'}, {VK_OEM_PLUS, u'=', u'+'}, {VK_OEM_4, u'[', u'{'},
    {VK_OEM_6, u']', u'}'}, {VK_OEM_1, u';', u':'}, {VK_OEM_7, u'\'', u'"'}, {VK_OEM_3, u'`', u'~'},
    {VK_OEM_5, u'\\', u'|'}, {VK_OEM_COMMA, u',', u'<'}, {VK_OEM_PERIOD, u'.', u'>'},
    {VK_OEM_2, u'/', u'?'}, {VK_SPACE, u' ', u' '}};

constexpr std::u16string_view kLetterRow = u"QWERTYUIOPASDFGHJKLZXCVBNM";
// Runs parallel to kLetterRow, so the two must keep the same order: Q at index 0 has 0x10, A at
// index 10 has 0x1E.
constexpr uint8_t kLetterScan[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18,
                                   0x19, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25,
                                   0x26, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32};

}  // namespace

int16_t GetKeyState(int32_t virtualKey) {
  uint8_t s = gSync[virtualKey & 0xFF];
  // 0xFF80 makes the result negative for a key that is down, which is what the "< 0" tests rely
  // on. Down with the toggle set gives 0xFF81, or -127.
  return static_cast<int16_t>(((s & 0x80) ? 0xFF80 : 0) | (s & 0x01));
}

int16_t GetAsyncKeyState(int32_t virtualKey) {
  // Reports the down bit alone; the toggle is left out.
  return static_cast<int16_t>(Down(gAsync, static_cast<UINT>(virtualKey)) ? 0x8000 : 0);
}

BOOL GetKeyboardState(uint8_t* state256) {
  if (!state256) return FALSE;
  std::memcpy(state256, gSync.data(), 256);
  return TRUE;
}

BOOL SetKeyboardState(const uint8_t* state256) {
  if (!state256) return FALSE;
  // Copied as given: the generic modifiers are not worked out again from their sides, so the
  // caller's table has to agree with itself.
  std::memcpy(gSync.data(), state256, 256);
  return TRUE;
}

TShiftState KeyboardShiftState() {
  TShiftState s;
  if (GetKeyState(VK_SHIFT) < 0) s.Include(ssShift);
  if (GetKeyState(VK_CONTROL) < 0) s.Include(ssCtrl);
  if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
  if (GetKeyState(VK_LBUTTON) < 0) s.Include(ssLeft);
  if (GetKeyState(VK_RBUTTON) < 0) s.Include(ssRight);
  if (GetKeyState(VK_MBUTTON) < 0) s.Include(ssMiddle);
  return s;
}

TShiftState KeysToShiftState(WORD keys) {
  TShiftState s;
  if (keys & 0x0004) s.Include(ssShift);
  if (keys & 0x0008) s.Include(ssCtrl);
  if (keys & 0x0001) s.Include(ssLeft);
  if (keys & 0x0002) s.Include(ssRight);
  if (keys & 0x0010) s.Include(ssMiddle);
  // The mouse key flags have no bit for Alt, so it comes from the key state.
  if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
  return s;
}

TShiftState KeyDataToShiftState(LPARAM keyData) {
  TShiftState s;
  if (GetKeyState(VK_SHIFT) < 0) s.Include(ssShift);
  if (GetKeyState(VK_CONTROL) < 0) s.Include(ssCtrl);
  // Alt is taken from the message itself, so it fits the moment of the key press; key data has no
  // bits for Shift and Ctrl.
  if (keyData & KF_ALTDOWN_BIT) s.Include(ssAlt);
  return s;
}

KeyScan ScanCodeOfKey(UINT vk) {
  vk &= 0xFF;
  // Scan codes follow the rows of the keyboard, so letters need the lookup, while 1 to 9 and F1 to
  // F10 run in sequence: '3' gives 0x02 + 2 = 0x04.
  if (vk >= 'A' && vk <= 'Z') return {kLetterScan[kLetterRow.find(static_cast<char16_t>(vk))], false};
  if (vk >= '1' && vk <= '9') return {static_cast<uint8_t>(0x02 + vk - '1'), false};
  if (vk >= VK_F1 && vk <= VK_F1 + 9) return {static_cast<uint8_t>(0x3B + vk - VK_F1), false};
  switch (vk) {
    // The 0 key sits after 9 on the keyboard, so it does not fit the digit formula.
    case '0': return {0x0B, false};
    case VK_ESCAPE: return {0x01, false};
    case VK_OEM_MINUS: return {0x0C, false};
    case VK_OEM_PLUS: return {0x0D, false};
    case VK_BACK: return {0x0E, false};
    case VK_TAB: return {0x0F, false};
    case VK_OEM_4: return {0x1A, false};
    case VK_OEM_6: return {0x1B, false};
    case VK_RETURN: return {0x1C, false};
    case VK_CONTROL: case VK_LCONTROL: return {0x1D, false};
    case VK_RCONTROL: return {0x1D, true};
    case VK_OEM_1: return {0x27, false};
    case VK_OEM_7: return {0x28, false};
    case VK_OEM_3: return {0x29, false};
    case VK_SHIFT: case VK_LSHIFT: return {0x2A, false};
    case VK_OEM_5: return {0x2B, false};
    case VK_OEM_COMMA: return {0x33, false};
    case VK_OEM_PERIOD: return {0x34, false};
    case VK_OEM_2: return {0x35, false};
    case VK_DIVIDE: return {0x35, true};
    case VK_RSHIFT: return {0x36, false};
    case VK_MULTIPLY: return {0x37, false};
    case VK_MENU: case VK_LMENU: return {0x38, false};
    case VK_RMENU: return {0x38, true};
    case VK_SPACE: return {0x39, false};
    case VK_CAPITAL: return {0x3A, false};
    case VK_NUMLOCK: return {0x45, true};
    case VK_SCROLL: return {0x46, false};
    // Keypad and navigation keys share codes and differ in the extended flag: 0x47 is keypad 7
    // without it and Home with it.
    case VK_NUMPAD7: return {0x47, false};
    case VK_HOME: return {0x47, true};
    case VK_NUMPAD8: return {0x48, false};
    case VK_UP: return {0x48, true};
    case VK_NUMPAD9: return {0x49, false};
    case VK_PRIOR: return {0x49, true};
    case VK_SUBTRACT: return {0x4A, false};
    case VK_NUMPAD4: return {0x4B, false};
    case VK_LEFT: return {0x4B, true};
    case VK_NUMPAD5: return {0x4C, false};
    case VK_NUMPAD6: return {0x4D, false};
    case VK_RIGHT: return {0x4D, true};
    case VK_ADD: return {0x4E, false};
    case VK_NUMPAD1: return {0x4F, false};
    case VK_END: return {0x4F, true};
    case VK_NUMPAD2: return {0x50, false};
    case VK_DOWN: return {0x50, true};
    case VK_NUMPAD3: return {0x51, false};
    case VK_NEXT: return {0x51, true};
    case VK_NUMPAD0: return {0x52, false};
    case VK_INSERT: return {0x52, true};
    case VK_DECIMAL: return {0x53, false};
    case VK_DELETE: return {0x53, true};
    case VK_F11: return {0x57, false};
    case VK_F12: return {0x58, false};
    case VK_LWIN: return {0x5B, true};
    case VK_RWIN: return {0x5C, true};
    case VK_APPS: return {0x5D, true};
    // Code 0 stands for a key this table does not know.
    default: return {0, false};
  }
}

LPARAM KeyData(UINT virtualKey, bool down, bool wasDown, bool altDown) {
  KeyScan scan = ScanCodeOfKey(virtualKey);
  // The low word is the repeat count, fixed at 1. Releasing the right Ctrl (0x1D, extended) gives
  // 0xC11D0001.
  uint32_t data = 1u | (static_cast<uint32_t>(scan.Code) << 16);
  if (scan.Extended) data |= 1u << 24;
  if (altDown) data |= 1u << 29;
  // Bit 30 says the key was down before, which a release implies whatever wasDown holds.
  if (wasDown || !down) data |= 1u << 30;
  if (!down) data |= 1u << 31;
  return static_cast<LPARAM>(data);
}

void SetKeypadDecimalCharacter(char16_t character) { gKeypadDecimal = character; }
char16_t KeypadDecimalCharacter() { return gKeypadDecimal; }

char16_t CharacterOfKey(UINT vk, TShiftState shift) {
  bool shifted = shift.Contains(ssShift);
  bool ctrl = shift.Contains(ssCtrl);
  bool alt = shift.Contains(ssAlt);
  // Ctrl with Alt gives no character; Alt alone changes nothing here.
  if (ctrl && alt) return 0;
  if (vk >= 'A' && vk <= 'Z') {
    // Ctrl with a letter gives its place in the alphabet: Ctrl+A is 1, Ctrl+Z is 26.
    if (ctrl) return static_cast<char16_t>(vk - 'A' + 1);
    // Caps Lock reverses Shift, for letters only. Its toggle is read from the current key state,
    // not from the shift argument.
    bool upper = shifted != ((GetKeyState(VK_CAPITAL) & 1) != 0);
    return static_cast<char16_t>(upper ? vk : vk + 32);
  }
  switch (vk) {
    case VK_BACK: return ctrl ? 0x7F : 0x08;
    case VK_TAB: return ctrl ? 0 : 0x09;
    case VK_RETURN: return ctrl ? 0x0A : 0x0D;
    case VK_ESCAPE: return 0x1B;
    // Without Ctrl, this key and the next two go on to the table below.
    case VK_OEM_4: if (ctrl) return 0x1B; break;
    case VK_OEM_6: if (ctrl) return 0x1D; break;
    case VK_OEM_5: if (ctrl) return 0x1C; break;
    case VK_DECIMAL: return ctrl ? 0 : KeypadDecimalCharacter();
    case VK_MULTIPLY: return ctrl ? 0 : u'*';
    case VK_ADD: return ctrl ? 0 : u'+';
    case VK_SUBTRACT: return ctrl ? 0 : u'-';
    case VK_DIVIDE: return ctrl ? 0 : u'/';
    default: break;
  }
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return ctrl ? 0 : static_cast<char16_t>(u'0' + vk - VK_NUMPAD0);
  // The other Ctrl characters have been dealt with above, so only the space still gets through.
  if (ctrl && vk != VK_SPACE) return 0;
  for (const CharKey& k : kCharKeys)
    if (k.Vk == vk) return shifted ? k.Shifted : k.Plain;
  return 0;
}

// Finds a main-block key for a character: '+' gives Shift with VK_OEM_PLUS, not the keypad key.
// Caps Lock is not considered, and the outputs stay untouched when the result is false.
bool KeyOfCharacter(char16_t ch, UINT& virtualKey, bool& shift) {
  if (ch >= u'a' && ch <= u'z') return virtualKey = ch - 32, shift = false, true;
  if (ch >= u'A' && ch <= u'Z') return virtualKey = ch, shift = true, true;
  if (ch == u'\r') return virtualKey = VK_RETURN, shift = false, true;
  if (ch == u'\t') return virtualKey = VK_TAB, shift = false, true;
  if (ch == 0x08) return virtualKey = VK_BACK, shift = false, true;
  if (ch == 0x1B) return virtualKey = VK_ESCAPE, shift = false, true;
  for (const CharKey& k : kCharKeys) {
    // Plain is tested first, so the space, which is the same in both columns, needs no Shift.
    if (k.Plain == ch) return virtualKey = k.Vk, shift = false, true;
    if (k.Shifted == ch) return virtualKey = k.Vk, shift = true, true;
  }
  return false;
}

void SetAsyncKeyDown(UINT virtualKey, bool down) { SetKey(gAsync, virtualKey, down); }
void SetSyncKeyDown(UINT virtualKey, bool down) { SetKey(gSync, virtualKey, down); }
bool AsyncKeyDown(UINT virtualKey) { return Down(gAsync, virtualKey); }

// Clears the toggles along with the down bits, but keeps the keypad decimal character.
void ResetKeyboardState() {
  gSync.fill(0);
  gAsync.fill(0);
}
