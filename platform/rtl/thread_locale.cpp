/*
 * Derives a numeric locale id from the LC_ALL or LANG environment variable on first use. It is
 * kept in one static value shared by the whole process, so SetThreadLocale changes what callers on
 * other threads see too.
 */
#include "platform/rtl/thread_locale.h"

#include <cstdlib>
#include <cstring>

namespace {

// The locale id of the language named at the start of a POSIX locale name.
uint32_t LocaleIdOfName(const char* name) {
  struct Language {
    const char* Prefix;
    uint32_t Id;
  };
  static constexpr Language kLanguages[] = {{"ar", 0x0401}, {"de", 0x0407}, {"en_GB", 0x0809}, {"es", 0x0C0A},
                                            {"fa", 0x0429}, {"fr", 0x040C}, {"he", 0x040D},    {"it", 0x0410},
                                            {"ja", 0x0411}, {"nl", 0x0413}, {"pt", 0x0816},    {"ur", 0x0420}};
  if (name)
    for (const Language& language : kLanguages)
      if (std::strncmp(name, language.Prefix, std::strlen(language.Prefix)) == 0) return language.Id;
  // A missing name or an unlisted language gives US English, while "de_AT.UTF-8" matches "de" and
  // gives 0x0407.
  return 0x0409;
}

uint32_t& ThreadLocale() {
  static uint32_t locale = [] {
    const char* name = std::getenv("LC_ALL");
    if (!name || !*name) name = std::getenv("LANG");
    return LocaleIdOfName(name);
  }();
  return locale;
}

}  // namespace

uint32_t GetThreadLocale() { return ThreadLocale(); }
void SetThreadLocale(uint32_t localeId) { ThreadLocale() = localeId; }

bool MiddleEastLocale() {
  // Only the primary language counts: 0x0429 masks to 0x29 and answers true.
  switch (PRIMARYLANGID(GetThreadLocale())) {
    case 0x01:  // Arabic
    case 0x0D:  // Hebrew
    case 0x20:  // Urdu
    case 0x29:  // Farsi
      return true;
    default: return false;
  }
}
