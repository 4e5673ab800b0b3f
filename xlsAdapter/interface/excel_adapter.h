#pragma once
// Adapters: components that hand out spreadsheet-file objects. `TXLSAdapter`
// also carries the settings its files consult when opening and saving.
#include <memory>

#include "platform/rtl/component.h"
#include "platform/rtl/strings.h"
#include "xlsAdapter/interface/excel_file.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/sheets/template_store.h"

class TExcelAdapter : public TComponent {
 public:
  using TComponent::TComponent;
  const TPropertyTable& PublishedProperties() const override;

  // The folder in which OpenFileAndSearch looks first.
  const String& BasePathToOpen() const { return FBasePathToOpen; }
  void SetBasePathToOpen(const String& value) { FBasePathToOpen = value; }

  // A new file object, owned by the caller. Abstract in the base.
  virtual std::unique_ptr<TExcelFile> GetWorkbook();

 protected:
  String FBasePathToOpen;
};

class TXLSAdapter : public TExcelAdapter {
 public:
  // SaveFormat starts as the native format alone; AllowOverwritingFiles as false.
  explicit TXLSAdapter(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;

  // When set, files are opened from this store instead of the disk. The store
  // is not owned; the reference is cleared when the store is freed.
  TXlsBaseTemplateStore* TemplateStore() const { return FTemplateStore; }
  void SetTemplateStore(TXlsBaseTemplateStore* value);
  const TSetOfExcelSaveFormatNative& SaveFormat() const { return FSaveFormat; }
  void SetSaveFormat(const TSetOfExcelSaveFormatNative& value) { FSaveFormat = value; }
  bool AllowOverwritingFiles() const { return FAllowOverwritingFiles; }
  void SetAllowOverwritingFiles(bool value) { FAllowOverwritingFiles = value; }

  // A new TXLSFile of this adapter, with its AllowOverwritingFiles, on every call.
  std::unique_ptr<TExcelFile> GetWorkbook() override;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TXlsBaseTemplateStore* FTemplateStore = nullptr;
  TSetOfExcelSaveFormatNative FSaveFormat;
  bool FAllowOverwritingFiles = false;
};
