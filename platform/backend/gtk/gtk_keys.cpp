/*
 * Translates a GDK keyval into a virtual key or, where no key fits, into the character it types.
 * Named, function and keypad keys are looked up first, and what remains goes through its Unicode
 * character and the layer's US key translation. At most one half of the result is set; both are
 * zero when the keyval means neither.
 */
#include "platform/backend/gtk/gtk_keys.h"

#include <gdk/gdk.h>

#include "platform/ui/windowing/keyboard.h"

namespace {

struct KeyvalToKey {
  uint32_t Keyval;
  UINT VirtualKey;
};

// The keypad's decimal key is VK_DECIMAL whether the layout makes it type a
// full stop (KP_Decimal) or a comma (KP_Separator).
constexpr KeyvalToKey kNamedKeys[] = {
    {GDK_KEY_BackSpace, VK_BACK}, {GDK_KEY_Tab, VK_TAB}, {GDK_KEY_ISO_Left_Tab, VK_TAB},
    {GDK_KEY_Clear, VK_CLEAR}, {GDK_KEY_Return, VK_RETURN}, {GDK_KEY_KP_Enter, VK_RETURN},
    {GDK_KEY_Shift_L, VK_SHIFT}, {GDK_KEY_Shift_R, VK_SHIFT}, {GDK_KEY_Control_L, VK_CONTROL},
    {GDK_KEY_Control_R, VK_CONTROL}, {GDK_KEY_Alt_L, VK_MENU}, {GDK_KEY_Alt_R, VK_MENU},
    {GDK_KEY_Meta_L, VK_MENU}, {GDK_KEY_Meta_R, VK_MENU}, {GDK_KEY_Pause, VK_PAUSE},
    {GDK_KEY_Caps_Lock, VK_CAPITAL}, {GDK_KEY_Escape, VK_ESCAPE}, {GDK_KEY_Page_Up, VK_PRIOR},
    {GDK_KEY_Page_Down, VK_NEXT}, {GDK_KEY_End, VK_END}, {GDK_KEY_Home, VK_HOME},
    {GDK_KEY_Left, VK_LEFT}, {GDK_KEY_Up, VK_UP}, {GDK_KEY_Right, VK_RIGHT}, {GDK_KEY_Down, VK_DOWN},
    {GDK_KEY_Select, VK_SELECT}, {GDK_KEY_Print, VK_SNAPSHOT}, {GDK_KEY_Execute, VK_EXECUTE},
    {GDK_KEY_Insert, VK_INSERT}, {GDK_KEY_Delete, VK_DELETE}, {GDK_KEY_Help, VK_HELP},
    {GDK_KEY_Super_L, VK_LWIN}, {GDK_KEY_Super_R, VK_RWIN}, {GDK_KEY_Menu, VK_APPS},
    {GDK_KEY_KP_Home, VK_HOME}, {GDK_KEY_KP_End, VK_END}, {GDK_KEY_KP_Left, VK_LEFT},
    {GDK_KEY_KP_Right, VK_RIGHT}, {GDK_KEY_KP_Up, VK_UP}, {GDK_KEY_KP_Down, VK_DOWN},
    {GDK_KEY_KP_Page_Up, VK_PRIOR}, {GDK_KEY_KP_Page_Down, VK_NEXT}, {GDK_KEY_KP_Insert, VK_INSERT},
    {GDK_KEY_KP_Delete, VK_DELETE}, {GDK_KEY_KP_Multiply, VK_MULTIPLY}, {GDK_KEY_KP_Add, VK_ADD},
    {GDK_KEY_KP_Separator, VK_DECIMAL}, {GDK_KEY_KP_Subtract, VK_SUBTRACT},
    {GDK_KEY_KP_Decimal, VK_DECIMAL}, {GDK_KEY_KP_Divide, VK_DIVIDE}, {GDK_KEY_Num_Lock, VK_NUMLOCK},
    {GDK_KEY_Scroll_Lock, VK_SCROLL},
};

UINT NamedKey(uint32_t keyval) {
  // Both ranges are contiguous in GDK and in the virtual keys, so the offset carries over: F3 is 2
  // past F1 and gives VK_F1 + 2. Function keys above F12 are not in the table either and give 0.
  if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F12) return VK_F1 + (keyval - GDK_KEY_F1);
  if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9) return VK_NUMPAD0 + (keyval - GDK_KEY_KP_0);
  for (const KeyvalToKey& k : kNamedKeys)
    if (k.Keyval == keyval) return k.VirtualKey;
  return 0;
}

}  // namespace

bool IsDeadKeyval(uint32_t keyval) { return keyval >= GDK_KEY_dead_grave && keyval <= GDK_KEY_dead_greek; }

TKeyTranslation TranslateKeyval(uint32_t keyval, bool shift, bool ctrlOrAlt) {
  // Comes before the character lookup because keys such as Return and the keypad's plus also have
  // a character, and would lose their own key there.
  if (UINT key = NamedKey(keyval)) return {key, 0};
  char32_t ch = gdk_keyval_to_unicode(keyval);
  // Keyvals without a character, such as dead keys, give an empty translation.
  if (!ch) return {};
  UINT key = 0;
  bool keyShift = false;
  if (ch < 0x80 && KeyOfCharacter(static_cast<char16_t>(ch), key, keyShift)) {
    // Shortcuts name the key; plain typing keeps the key only when the US
    // translation gives back the character typed.
    if (ctrlOrAlt) return {key, 0};
    TShiftState state;
    if (shift) state.Include(ssShift);
    // On a layout where Shift and 7 type a slash, the slash leads to the US slash key, but with
    // Shift that key gives a question mark. The two differ, so the slash goes out as a character
    // below.
    if (CharacterOfKey(key, state) == static_cast<char16_t>(ch)) return {key, 0};
  }
  // Characters beyond ASCII end here too: é gives key 0 and character 0xE9, even with Ctrl or Alt
  // down.
  return {0, ch};
}
