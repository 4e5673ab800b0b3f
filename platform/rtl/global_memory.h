#pragma once
// Global memory blocks: movable blocks known by handle, as the clipboard,
// drag and drop and stream-on-memory code pass them around. Safe to use
// from several threads.
#include <cstddef>
#include <cstdint>

using HGLOBAL = void*;
enum : uint32_t { GMEM_FIXED = 0, GMEM_MOVEABLE = 2, GMEM_ZEROINIT = 0x40, GHND = 0x42 };
// Blocks larger than this are refused (nullptr), as an allocation failure.
inline constexpr size_t kMaxGlobalBlock = size_t(1) << 30;

// A zero-filled block; nullptr when bytes exceed the limit.
HGLOBAL GlobalAlloc(uint32_t flags, size_t bytes);
// Resizes a live block, keeping its bytes (new ones are zero); nullptr when
// the block is not live or the size exceeds the limit (the block is kept).
HGLOBAL GlobalReAlloc(HGLOBAL memory, size_t bytes, uint32_t flags);
// The block's bytes, valid until it is resized or freed; nullptr for a
// handle that is not a live block.
void* GlobalLock(HGLOBAL memory);
int32_t GlobalUnlock(HGLOBAL memory);
size_t GlobalSize(HGLOBAL memory);
// True for the handle of a live block.
bool IsGlobalBlock(HGLOBAL memory);
// Answers nullptr on success, the handle when it is not a live block.
HGLOBAL GlobalFree(HGLOBAL memory);

// For tests: a lower limit for new and resized blocks, to take the paths of
// a failed allocation; ResetGlobalMemoryLimit puts kMaxGlobalBlock back.
void SetGlobalMemoryLimit(size_t bytes);
void ResetGlobalMemoryLimit();
