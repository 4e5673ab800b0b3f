#pragma once
// `TScopeExit`: runs a cleanup when the scope it lives in ends, however it
// ends; made with `TScopeEnd::OnFailure`, only when an exception ends it (the
// rollback of work the scope did not finish). For giving a variable a value
// for a while, `TScopedValue` says it shorter.
#include <exception>
#include <utility>

enum class TScopeEnd { Always, OnFailure };

template <class TCleanup>
class TScopeExit {
 public:
  explicit TScopeExit(TCleanup cleanup, TScopeEnd when = TScopeEnd::Always)
      : FCleanup(std::move(cleanup)), FWhen(when), FExceptions(std::uncaught_exceptions()) {}
  // A cleanup that fails after the scope succeeded reports its own exception.
  ~TScopeExit() noexcept(false) {
    if (std::uncaught_exceptions() <= FExceptions) {
      if (FWhen == TScopeEnd::Always) FCleanup();
      return;
    }
    // An exception is passing: one from the cleanup as well would end the
    // program, so the first one is the one reported.
    try {
      FCleanup();
    } catch (...) {
    }
  }
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;

 private:
  TCleanup FCleanup;
  TScopeEnd FWhen;
  int FExceptions;
};
