#pragma once
// Makes the thread locale a Middle-East one (Hebrew) for the object's
// lifetime, so that right-to-left modes of controls take effect; the locale
// the test started with comes back when the scope ends.
#include <cstdint>

#include "platform/rtl/thread_locale.h"

inline constexpr uint32_t kHebrew = 0x040D;

class MiddleEastScope {
 public:
  explicit MiddleEastScope(uint32_t localeId = kHebrew) : FSaved(GetThreadLocale()) { SetThreadLocale(localeId); }
  ~MiddleEastScope() { SetThreadLocale(FSaved); }
  MiddleEastScope(const MiddleEastScope&) = delete;
  MiddleEastScope& operator=(const MiddleEastScope&) = delete;

 private:
  uint32_t FSaved;
};
