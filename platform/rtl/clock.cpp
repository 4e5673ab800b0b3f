/*
 * Answers date-time and tick queries from one shared state that is either real or virtual. In real
 * mode the date comes from the system clock and the ticks from the steady clock; in virtual mode
 * both derive from one tick counter that AdvanceClock moves. Each access to the state takes its
 * mutex, which is not recursive, so code holding it must not call another public function here.
 */
#include "platform/rtl/clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace {

constexpr double kMillisecondsPerDay = 86400000.0;
// Days from 30 December 1899 to 1 January 1970.
constexpr double kUnixEpoch = 25569.0;

struct ClockState {
  std::mutex lock;
  bool isVirtual = false;
  TDateTime virtualStart = 0;
  uint64_t virtualStartTicks = 0;
  uint64_t virtualTicks = 0;
  // Set when the state is first used, so real ticks count from that first call and not from system
  // start.
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

ClockState& State() {
  static ClockState state;
  return state;
}

// Takes no lock itself, as ClockNow calls it with the mutex held. At noon UTC on 1 January 1970
// with an offset of 3600 seconds, 46800 local seconds give 25569.5417, which reads as 13:00.
TDateTime RealNow() {
  const auto now = std::chrono::system_clock::now();
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Shift by the local offset so that the serial shows the wall-clock time.
  const double localSeconds = static_cast<double>(seconds) + static_cast<double>(local.tm_gmtoff);
  return kUnixEpoch + (localSeconds * 1000.0 + static_cast<double>(milliseconds % 1000)) / kMillisecondsPerDay;
}

}  // namespace

TDateTime ClockNow() {
  ClockState& state = State();
  std::lock_guard guard(state.lock);
  if (!state.isVirtual) return RealNow();
  // Computed from the start, so that many small steps add no rounding error.
  return state.virtualStart + static_cast<double>(state.virtualTicks - state.virtualStartTicks) / kMillisecondsPerDay;
}

uint64_t GetTickCount64() {
  ClockState& state = State();
  std::lock_guard guard(state.lock);
  if (state.isVirtual) return state.virtualTicks;
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - state.start).count());
}

uint32_t GetTickCount() { return static_cast<uint32_t>(GetTickCount64()); }

void UseVirtualClock(TDateTime start, uint64_t ticks) {
  ClockState& state = State();
  std::lock_guard guard(state.lock);
  state.isVirtual = true;
  state.virtualStart = start;
  state.virtualStartTicks = ticks;
  state.virtualTicks = ticks;
}

void AdvanceClock(uint64_t milliseconds) {
  ClockState& state = State();
  std::lock_guard guard(state.lock);
  if (state.isVirtual) state.virtualTicks += milliseconds;
}

// The virtual values are left behind: real ticks resume from the unchanged start point, as if they
// had been running throughout.
void UseRealClock() {
  ClockState& state = State();
  std::lock_guard guard(state.lock);
  state.isVirtual = false;
}

bool IsVirtualClock() {
  ClockState& state = State();
  std::lock_guard guard(state.lock);
  return state.isVirtual;
}
