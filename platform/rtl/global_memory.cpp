/*
 * Keeps byte blocks in one process-wide map guarded by a mutex. A handle is the address of its
 * Block object and serves as a lookup key, so an unknown or freed handle is simply not found
 * instead of being dereferenced.
 */
#include "platform/rtl/global_memory.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

struct Block {
  std::vector<uint8_t> Bytes;
};

struct Blocks {
  std::mutex Mutex;
  std::map<HGLOBAL, std::unique_ptr<Block>> Live;
};

// Built on first use, so static initializers elsewhere can already allocate.
Blocks& AllBlocks() {
  static Blocks blocks;
  return blocks;
}

std::atomic<size_t> gLimit{kMaxGlobalBlock};

// The live block of a handle; the caller holds the mutex.
Block* FindLocked(HGLOBAL memory) {
  auto& live = AllBlocks().Live;
  auto it = live.find(memory);
  return it == live.end() ? nullptr : it->second.get();
}

}  // namespace

HGLOBAL GlobalAlloc(uint32_t, size_t bytes) {
  if (bytes > gLimit) return nullptr;
  auto block = std::make_unique<Block>();
  block->Bytes.resize(bytes);
  // Taken before the move below, which leaves `block` empty.
  HGLOBAL handle = block.get();
  std::lock_guard lock(AllBlocks().Mutex);
  AllBlocks().Live[handle] = std::move(block);
  return handle;
}

HGLOBAL GlobalReAlloc(HGLOBAL memory, size_t bytes, uint32_t) {
  std::lock_guard lock(AllBlocks().Mutex);
  Block* block = FindLocked(memory);
  if (!block || bytes > gLimit) return nullptr;
  // Growth may move the bytes, but the Block object and thus the handle stay the same.
  block->Bytes.resize(bytes);
  return memory;
}

// No lock count is kept. A live block of zero bytes may also give nullptr.
void* GlobalLock(HGLOBAL memory) {
  std::lock_guard lock(AllBlocks().Mutex);
  Block* block = FindLocked(memory);
  return block ? block->Bytes.data() : nullptr;
}

int32_t GlobalUnlock(HGLOBAL memory) {
  std::lock_guard lock(AllBlocks().Mutex);
  return FindLocked(memory) ? 1 : 0;
}

size_t GlobalSize(HGLOBAL memory) {
  std::lock_guard lock(AllBlocks().Mutex);
  Block* block = FindLocked(memory);
  return block ? block->Bytes.size() : 0;
}

bool IsGlobalBlock(HGLOBAL memory) {
  std::lock_guard lock(AllBlocks().Mutex);
  return FindLocked(memory) != nullptr;
}

HGLOBAL GlobalFree(HGLOBAL memory) {
  std::lock_guard lock(AllBlocks().Mutex);
  return AllBlocks().Live.erase(memory) ? nullptr : memory;
}

void SetGlobalMemoryLimit(size_t bytes) { gLimit = bytes; }
void ResetGlobalMemoryLimit() { gLimit = kMaxGlobalBlock; }
