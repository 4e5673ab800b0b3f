#pragma once
// Starting and stopping the anti-aliased drawing interface, and its memory.
// Objects can be created only while it runs (GdiplusNotInitialized otherwise);
// start-ups nest, each token ends one.
#include <cstddef>

#include "platform/graphics/gdiplus/gdiplus_types.h"

using DebugEventProc = void (*)(int32_t level, char* message);
using NotificationHookProc = Status (*)(ULONG_PTR* token);
using NotificationUnhookProc = void (*)(ULONG_PTR token);

struct GdiplusStartupInput {
  UINT32 GdiplusVersion = 1;
  DebugEventProc DebugEventCallback = nullptr;
  BOOL SuppressBackgroundThread = FALSE;
  BOOL SuppressExternalCodecs = FALSE;
};

struct GdiplusStartupOutput {
  NotificationHookProc NotificationHook = nullptr;
  NotificationUnhookProc NotificationUnhook = nullptr;
};

// Version 1 only. With SuppressBackgroundThread the caller takes part in the
// notification protocol through the hook and unhook given in output (required).
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output);
// Ends the start-up of token; unknown tokens are ignored.
void GdiplusShutdown(ULONG_PTR token);
bool GdiplusRunning();

// nullptr while not started.
void* GdipAlloc(size_t size);
void GdipFree(void* pointer);
