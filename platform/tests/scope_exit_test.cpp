// A scope-exit guard runs its cleanup once when its scope ends: always, or
// with OnFailure only when an exception ends it. A cleanup's own exception
// reaches the caller after a success; while another exception passes, that
// first exception is the one the caller sees.
#include "platform/rtl/scope_exit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Runs a scope holding a guard of `when` that counts its cleanups; the scope
// throws when `fail` is set.
int CleanupsOf(TScopeEnd when, bool fail) {
  int cleanups = 0;
  try {
    const TScopeExit guard([&] { ++cleanups; }, when);
    if (fail) throw std::runtime_error("fails");
  } catch (const std::runtime_error&) {
  }
  return cleanups;
}

}  // namespace

TEST(ScopeExit, RunsOnceAtTheEndOfItsScopeAsItsModeSays) {
  const struct {
    TScopeEnd when;
    bool fail;
    int cleanups;
  } cases[] = {{TScopeEnd::Always, false, 1},
               {TScopeEnd::Always, true, 1},
               {TScopeEnd::OnFailure, false, 0},
               {TScopeEnd::OnFailure, true, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(CleanupsOf(c.when, c.fail), c.cleanups) << static_cast<int>(c.when) << " " << c.fail;
}

TEST(ScopeExit, RunsWhenTheScopeEndsNotBefore) {
  std::string log;
  {
    const TScopeExit guard([&] { log += "cleanup"; });
    log += "work,";
  }
  EXPECT_EQ(log, "work,cleanup");
}

TEST(ScopeExit, ACleanupFailingAfterASuccessReportsItsOwnException) {
  EXPECT_THROW({ const TScopeExit guard([] { throw std::logic_error("cleanup"); }); }, std::logic_error);
}

TEST(ScopeExit, ACleanupFailingWhileAnExceptionPassesLeavesTheFirstOne) {
  try {
    const TScopeExit guard([] { throw std::logic_error("cleanup"); });
    throw std::runtime_error("work");
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "work");
  } catch (...) {
    ADD_FAILURE() << "the cleanup's exception replaced the work's";
  }
}
