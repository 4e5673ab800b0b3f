/*
 * Checks how a GDK key value, together with Shift and Ctrl or Alt, becomes a virtual key or a
 * character, and which key values count as dead keys. A table drives the first check: each row is
 * translated once and both results are compared, so a row naming a key also proves that no
 * character comes with it. No window is needed.
 */
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>

#include "platform/backend/gtk/gtk_keys.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

// A zero in key or character means that the translation must give none.
struct KeyCase {
  const char* name;
  uint32_t keyval;
  bool shift, ctrlOrAlt;
  UINT key;
  char32_t character;
};

const KeyCase kKeyCases[] = {
    {"letter", GDK_KEY_a, false, false, 'A', 0},
    {"capital with Shift", GDK_KEY_A, true, false, 'A', 0},
    {"US shifted digit", GDK_KEY_exclam, true, false, '1', 0},
    {"space", GDK_KEY_space, false, false, VK_SPACE, 0},
    {"named key", GDK_KEY_Return, false, false, VK_RETURN, 0},
    {"keypad digit", GDK_KEY_KP_7, false, false, VK_NUMPAD7, 0},
    {"keypad decimal key", GDK_KEY_KP_Decimal, false, false, VK_DECIMAL, 0},
    {"keypad decimal key typing a comma", GDK_KEY_KP_Separator, false, false, VK_DECIMAL, 0},
    {"function key", GDK_KEY_F10, false, false, VK_F10, 0},
    {"left tab is Tab", GDK_KEY_ISO_Left_Tab, true, false, VK_TAB, 0},
    {"shortcut keeps the key", GDK_KEY_c, false, true, 'C', 0},
    // A slash typed with Shift (another layout) is no US key with Shift.
    {"other layout's shifted slash", GDK_KEY_slash, true, false, 0, U'/'},
    {"AltGr character", GDK_KEY_EuroSign, false, false, 0, U'\u20AC'},
    {"accented letter", GDK_KEY_udiaeresis, false, false, 0, U'\u00FC'},
    {"no character, no key", GDK_KEY_ISO_Level3_Shift, false, false, 0, 0},
};

TEST(GtkKeysTest, KeyValuesBecomeKeysOrCharacters) {
  for (const KeyCase& c : kKeyCases) {
    TKeyTranslation t = TranslateKeyval(c.keyval, c.shift, c.ctrlOrAlt);
    EXPECT_EQ(t.VirtualKey, c.key) << c.name;
    EXPECT_EQ(t.Character, c.character) << c.name;
  }
}

TEST(GtkKeysTest, DeadKeysStartACompositionOthersDoNot) {
  EXPECT_TRUE(IsDeadKeyval(GDK_KEY_dead_acute));
  EXPECT_TRUE(IsDeadKeyval(GDK_KEY_dead_diaeresis));
  // The plain acute accent is a character of its own and must not be mistaken for the dead key.
  EXPECT_FALSE(IsDeadKeyval(GDK_KEY_acute));
  EXPECT_FALSE(IsDeadKeyval(GDK_KEY_a));
}

}  // namespace
