#pragma once
// Where the grid keeps column widths and order between sessions: an INI file
// named by ColumnSize.Key, or the registry key of that path, with the values
// under ColumnSize.Section.
#include <cstdint>
#include <memory>

#include "platform/rtl/ini_file.h"

class TColumnSize;

// The store, or nullptr when Key or Section is empty or the grid is being
// designed (then nothing is read or written).
std::unique_ptr<TCustomIniFile> OpenColumnStore(const TColumnSize& columnSize, bool designing);

// Column widths read back (from a store or a column state text) are taken
// within 0 to this many pixels.
inline constexpr int32_t MaxStoredColumnWidth = 32767;
