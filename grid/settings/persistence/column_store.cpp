/*
 * Picks the INI file or registry store from the settings' Location; the caller owns the result and
 * must test it for null.
 */
#include "grid/settings/persistence/column_store.h"

#include "grid/settings/column_size.h"
#include "platform/rtl/registry_ini_file.h"

std::unique_ptr<TCustomIniFile> OpenColumnStore(const TColumnSize& columnSize, bool designing) {
  if (columnSize.Key().empty() || columnSize.Section().empty() || designing) return nullptr;
  if (columnSize.Location() == clIniFile) return std::make_unique<TMemIniFile>(columnSize.Key());
  return std::make_unique<TRegistryIniFile>(columnSize.Key());
}
