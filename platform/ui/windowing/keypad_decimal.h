#pragma once
// The character the keypad's decimal key types under the keyboard layout: "."
// on most, "," on others (German). The display backend says which when the key
// is pressed; the translation of key messages into characters types it.

void SetKeypadDecimalCharacter(char16_t character);
char16_t KeypadDecimalCharacter();
