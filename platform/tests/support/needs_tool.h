#pragma once
// A test that needs a tool the machine may lack (a Python module, a locale)
// skips with its reason on a developer's machine, and fails when the
// environment variable CI is set, so that a missing install step can't pass
// unseen.
#include <gtest/gtest.h>

#include <cstdlib>

inline bool RunningUnderCI() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && *ci != 0;
}

// Ends the test unless `available` holds: skipped locally, failed under CI.
#define VLM_NEEDS_TOOL(available, reason)                             \
  if (available) {                                                    \
  } else if (RunningUnderCI())                                        \
    GTEST_FAIL() << (reason) << " (the CI environment must have it)"; \
  else                                                                \
    GTEST_SKIP() << (reason)
