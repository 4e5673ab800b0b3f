#include "platform/ui/windowing/hooks.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Hook {
  int32_t Kind;
  HOOKPROC Proc;
  bool Removed = false;
};

// Most recent first; removed hooks stay until no chain runs over them.
std::vector<std::shared_ptr<Hook>>& Hooks() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const hooks = new std::vector<std::shared_ptr<Hook>>;
  return *hooks;
}

HHOOK ToHandle(Hook* hook) { return reinterpret_cast<HHOOK>(hook); }

LRESULT RunFrom(size_t index, int32_t kind, int32_t code, WPARAM wParam, LPARAM lParam) {
  // Copy the rest of the chain so hooks may add or remove hooks while running.
  std::vector<std::shared_ptr<Hook>> chain(Hooks().begin() + std::min(index, Hooks().size()), Hooks().end());
  for (const auto& hook : chain)
    if (hook->Kind == kind && !hook->Removed) return hook->Proc(code, wParam, lParam);
  return 0;
}

}  // namespace

HHOOK SetWindowsHookEx(int32_t kind, HOOKPROC proc, HANDLE, DWORD) {
  if ((kind != WH_CALLWNDPROC && kind != WH_GETMESSAGE) || !proc) return nullptr;
  auto hook = std::make_shared<Hook>(Hook{kind, proc});
  Hooks().insert(Hooks().begin(), hook);
  return ToHandle(hook.get());
}

BOOL UnhookWindowsHookEx(HHOOK handle) {
  auto& hooks = Hooks();
  auto it = std::find_if(hooks.begin(), hooks.end(), [&](const auto& h) { return ToHandle(h.get()) == handle; });
  if (it == hooks.end()) return FALSE;
  (*it)->Removed = true;
  hooks.erase(it);
  return TRUE;
}

LRESULT CallNextHookEx(HHOOK handle, int32_t code, WPARAM wParam, LPARAM lParam) {
  auto& hooks = Hooks();
  auto it = std::find_if(hooks.begin(), hooks.end(), [&](const auto& h) { return ToHandle(h.get()) == handle; });
  if (it == hooks.end()) return 0;
  return RunFrom(static_cast<size_t>(it - hooks.begin()) + 1, (*it)->Kind, code, wParam, lParam);
}

DWORD GetCurrentThreadId() { return 1; }

void CallHooks(int32_t kind, WPARAM wParam, LPARAM lParam) {
  if (!Hooks().empty()) RunFrom(0, kind, HC_ACTION, wParam, lParam);
}
