#pragma once
// The German locale for tests that need one: provided from the system, or
// compiled into a temporary folder when the system has none, and switched on
// for the C library (numbers read and printed by strtod and printf) for the
// lifetime of a scope, as a display toolkit switches it on at start.
#include <gtest/gtest.h>

#include <locale.h>

#include <cstdlib>
#include <string>

#if defined(VLM_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>
#endif

// glibc's newlocale does not free its copy of the LOCPATH search list.
struct LocalePathLeakIgnored {
#if defined(VLM_ADDRESS_SANITIZER)
  LocalePathLeakIgnored() { __lsan_disable(); }
  ~LocalePathLeakIgnored() { __lsan_enable(); }
#endif
};

inline constexpr const char* kGermanLocaleName = "de_DE.UTF-8";

// Whether the German locale can be used, compiling it when the system lacks it.
inline bool ProvideGermanLocale() {
  const LocalePathLeakIgnored ignored;
  locale_t probe = newlocale(LC_ALL_MASK, kGermanLocaleName, nullptr);
  if (probe == nullptr) {
    const std::string folder = ::testing::TempDir() + "velmora_locales";
    const std::string command =
        "mkdir -p '" + folder + "' && localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return false;
    setenv("LOCPATH", folder.c_str(), 1);
    probe = newlocale(LC_ALL_MASK, kGermanLocaleName, nullptr);
    if (probe == nullptr) return false;
  }
  freelocale(probe);
  return true;
}

// The C library's locale is German for the scope's lifetime (when it could be
// switched: Active()), and what it was before afterwards.
class GermanCLocaleScope {
 public:
  GermanCLocaleScope() : FSaved(setlocale(LC_ALL, nullptr)) {
    const LocalePathLeakIgnored ignored;
    FActive = ProvideGermanLocale() && setlocale(LC_ALL, kGermanLocaleName) != nullptr;
  }
  ~GermanCLocaleScope() { setlocale(LC_ALL, FSaved.c_str()); }
  GermanCLocaleScope(const GermanCLocaleScope&) = delete;
  GermanCLocaleScope& operator=(const GermanCLocaleScope&) = delete;

  bool Active() const { return FActive; }

 private:
  std::string FSaved;
  bool FActive = false;
};
