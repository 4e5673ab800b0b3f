#pragma once
// The thread locale as a numeric locale id (0x0409 English (United States),
// 0x0411 Japanese, ...): read from the process locale's language at start-up;
// tests set it.
#include <cstdint>

inline constexpr uint16_t LANG_JAPANESE = 0x11;

// The primary language of a locale id: its low ten bits.
constexpr uint16_t PRIMARYLANGID(uint32_t localeId) { return static_cast<uint16_t>(localeId & 0x3FF); }

uint32_t GetThreadLocale();
void SetThreadLocale(uint32_t localeId);

// Whether the locale's language is written right to left (Arabic, Hebrew,
// Urdu, Farsi): only then do controls honour a right-to-left BiDiMode.
bool MiddleEastLocale();
