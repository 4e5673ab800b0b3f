#pragma once
// Removing storages from a compound document's directory: the dropped entries
// and everything below them are marked, and the sibling trees are re-linked
// around them. Entry indexes do not change.
#include <cstdint>
#include <vector>

#include "xlsAdapter/storage/compound_document.h"

struct TDirectoryRelinking {
  std::vector<uint32_t> Left, Right, Child;
  std::vector<bool> Deleted;
  // A dropped entry was black: every kept entry must become black.
  bool ResetColors = false;
};

// entries: the whole directory in order; names: storages to drop (exact names).
TDirectoryRelinking DeleteStorages(const std::vector<TOle2Directory>& entries, const std::vector<String>& names);
