#pragma once
// The base of components that hold workbook files in memory and hand them out
// by name. When the spreadsheet-file adapter has a store, opening a file takes
// its bytes from the store instead of the disk. The engine has no concrete store.
#include <cstdint>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/strings.h"

class TXlsBaseTemplateStore : public TComponent {
 public:
  using TComponent::TComponent;

  // Each raises the abstract-method error in the base.
  // The complete bytes of the stored file called Name.
  virtual std::vector<uint8_t> GetStoredFile(const String& Name);
  // Whether the stored files match their sources (for the application).
  virtual bool IsUpToDate();
  // Reloads the stored files from their sources (for the application).
  virtual void Refresh();
};

// Fills Stream with the stored file called Name (exactly as given, no path
// search) and rewinds it, ready to be read as a compound document.
void LoadStoredFile(TXlsBaseTemplateStore& Store, const String& Name, TMemoryStream& Stream);
