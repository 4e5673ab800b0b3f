/*
 * Implements the two adapter components: property tables that extend the parent's table, the
 * factory for file objects, and the link to a template store owned elsewhere. That link has two
 * halves: SetTemplateStore registers for the store's removal and Notification reacts to it.
 */
#include "xlsAdapter/interface/excel_adapter.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/streaming/property_table.h"
#include "xlsAdapter/interface/xls_file.h"

namespace {
constexpr const char16_t* kSaveFormatNames[] = {u"snXLS", u"snCSVComma", u"snCSVSemiColon", u"snTabDelimited"};
}  // namespace

const TPropertyTable& TExcelAdapter::PublishedProperties() const {
  using A = TExcelAdapter;
  // A function-local static is built once, on the first call, and then serves all instances; it
  // holds member pointers, not one object's values.
  static const TPropertyTable table(
      TComponent::PublishedProperties(),
      {TPropertyOf<A>::Text(u"BasePathToOpen", &A::BasePathToOpen, &A::SetBasePathToOpen)});
  return table;
}

std::unique_ptr<TExcelFile> TExcelAdapter::GetWorkbook() { throw EAbstractError(Messages::SAbstractError); }

TXLSAdapter::TXLSAdapter(TComponent* AOwner) : TExcelAdapter(AOwner), FSaveFormat{snXLS} {}

const TPropertyTable& TXLSAdapter::PublishedProperties() const {
  using A = TXLSAdapter;
  using P = TPropertyOf<A>;
  // AllowOverwritingFiles declares no default: it is always written.
  static const TPropertyTable table(
      TExcelAdapter::PublishedProperties(),
      {P::Component(u"TemplateStore", &A::TemplateStore, &A::SetTemplateStore),
       P::Set(u"SaveFormat", &A::SaveFormat, &A::SetSaveFormat, kSaveFormatNames, {.Default = 1 << snXLS}),
       P::Boolean(u"AllowOverwritingFiles", &A::AllowOverwritingFiles, &A::SetAllowOverwritingFiles)});
  return table;
}

void TXLSAdapter::SetTemplateStore(TXlsBaseTemplateStore* value) {
  if (value == FTemplateStore) return;
  // The old store is unregistered before the pointer is replaced, as afterwards nothing here would
  // still know it.
  if (FTemplateStore) RemoveFreeNotification(FTemplateStore);
  FTemplateStore = value;
  // A store owned elsewhere would otherwise leave a dangling reference when freed.
  if (FTemplateStore) FreeNotification(FTemplateStore);
}

std::unique_ptr<TExcelFile> TXLSAdapter::GetWorkbook() {
  return std::make_unique<TXLSFile>(this, FAllowOverwritingFiles);
}

void TXLSAdapter::Notification(TComponent* AComponent, TOperation Operation) {
  TExcelAdapter::Notification(AComponent, Operation);
  // The pointer comparison lets removals of other components pass without touching the link.
  if (Operation == opRemove && AComponent == FTemplateStore) FTemplateStore = nullptr;
}
