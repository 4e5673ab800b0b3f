/*
 * Gives the store methods bodies that raise the abstract error until overridden, and copies a
 * store's bytes into a stream.
 */
#include "xlsAdapter/sheets/template_store.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

std::vector<uint8_t> TXlsBaseTemplateStore::GetStoredFile(const String&) {
  throw EAbstractError(Messages::SAbstractError);
}

bool TXlsBaseTemplateStore::IsUpToDate() { throw EAbstractError(Messages::SAbstractError); }

void TXlsBaseTemplateStore::Refresh() { throw EAbstractError(Messages::SAbstractError); }

void LoadStoredFile(TXlsBaseTemplateStore& Store, const String& Name, TMemoryStream& Stream) {
  // Fetched before the stream is cleared, so a store that throws leaves the stream's contents
  // alone.
  const std::vector<uint8_t> bytes = Store.GetStoredFile(Name);
  Stream.Clear();
  if (!bytes.empty()) Stream.Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  Stream.Seek(0, soBeginning);
}
