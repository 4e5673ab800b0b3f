#pragma once
// How many of the objects a long run must not pile up are alive now:
// drawing objects by kind, device contexts, windows and timers (stock
// objects, which live for the whole process, count as well).
#include <cstddef>

enum class GdiKind;

size_t LiveGdiObjects(GdiKind kind);
size_t LiveDeviceContexts();
size_t LiveWindows();
size_t LiveTimers();
