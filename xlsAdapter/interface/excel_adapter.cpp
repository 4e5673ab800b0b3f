#include "xlsAdapter/interface/excel_adapter.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "xlsAdapter/interface/xls_file.h"

std::unique_ptr<TExcelFile> TExcelAdapter::GetWorkbook() { throw EAbstractError(Messages::SAbstractError); }

TXLSAdapter::TXLSAdapter(TComponent* AOwner) : TExcelAdapter(AOwner), FSaveFormat{snXLS} {}

void TXLSAdapter::SetTemplateStore(TXlsBaseTemplateStore* value) {
  if (value == FTemplateStore) return;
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
  if (Operation == opRemove && AComponent == FTemplateStore) FTemplateStore = nullptr;
}
