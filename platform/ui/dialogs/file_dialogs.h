#pragma once
// `TOpenDialog` and `TSaveDialog`: choosing files to open or to save. The
// dialog starts in InitialDir with FileName proposed and the filter of
// FilterIndex (1-based) selected; a confirmed choice sets FileName, Files and
// FilterIndex. DefaultExt is appended to a chosen name without an extension.
// With ofFileMustExist (or ofPathMustExist) a name that does not exist (or
// whose folder does not) is refused with a message and the dialog comes back;
// a save dialog with ofOverwritePrompt asks before an existing file is chosen.
// The process's current folder is left as it is.
#include <memory>

#include "platform/rtl/set.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/dialogs/common_dialog.h"

enum TOpenOption {
  ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate, ofAllowMultiSelect,
  ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware, ofNoReadOnlyReturn,
  ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames, ofOldStyleDialog, ofNoDereferenceLinks,
  ofEnableIncludeNotify, ofEnableSizing, ofDontAddToRecent, ofForceShowHidden
};
using TOpenOptions = TSet<TOpenOption, 32>;

class TOpenDialog : public TCommonDialog {
 public:
  explicit TOpenDialog(TComponent* AOwner);
  ~TOpenDialog() override;

  const TPropertyTable& PublishedProperties() const override;

  bool Execute() override;

  const String& FileName() const { return FFileName; }
  void SetFileName(const String& value) { FFileName = value; }
  // Every file chosen (one unless ofAllowMultiSelect).
  TStrings* Files() const { return FFiles.get(); }
  const String& Filter() const { return FFilter; }
  void SetFilter(const String& value) { FFilter = value; }
  int32_t FilterIndex() const { return FFilterIndex; }
  void SetFilterIndex(int32_t value) { FFilterIndex = value; }
  const String& InitialDir() const { return FInitialDir; }
  void SetInitialDir(const String& value) { FInitialDir = value; }
  const String& DefaultExt() const { return FDefaultExt; }
  void SetDefaultExt(const String& value) { FDefaultExt = value; }
  const String& Title() const { return FTitle; }
  void SetTitle(const String& value) { FTitle = value; }
  const TOpenOptions& Options() const { return FOptions; }
  void SetOptions(const TOpenOptions& value) { FOptions = value; }

 protected:
  virtual TCommonDialogKind Kind() const { return TCommonDialogKind::Open; }
  // Whether a confirmed name may be taken; false brings the dialog back.
  virtual bool Acceptable(const String& file);

 private:
  String WithDefaultExt(const String& file) const;

  String FFileName;
  std::unique_ptr<TStringList> FFiles;
  String FFilter;
  int32_t FFilterIndex = 1;
  String FInitialDir;
  String FDefaultExt;
  String FTitle;
  TOpenOptions FOptions{ofHideReadOnly, ofEnableSizing};
};

class TSaveDialog : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;

 protected:
  TCommonDialogKind Kind() const override { return TCommonDialogKind::Save; }
  bool Acceptable(const String& file) override;
};
