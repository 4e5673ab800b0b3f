/*
 * Checks the key and the value before reading; a registry exception from the read, such as for a
 * value of another type, also ends in Default.
 */
#include "chart/utils/editor_settings.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/registry.h"

int32_t ReadEditorSetting(const String& Name, int32_t Default) {
  TRegistry registry;
  registry.SetRootKey(HKEY_CURRENT_USER);
  if (!registry.OpenKeyReadOnly(ChartEditorKey) || !registry.ValueExists(Name)) return Default;
  try {
    return registry.ReadInteger(Name);
  } catch (const ERegistryException&) {
    return Default;
  }
}
