/*
 * Turns the dialog's properties into a request, shows it until the answer is cancelled or
 * acceptable, and then stores the choice. Execute is shared by the open and save dialogs, which
 * differ through the virtual Kind and Acceptable. The properties stay untouched until the whole
 * choice has passed, so a cancel after a refused name leaves the earlier FileName and Files in
 * place.
 */
#include "platform/ui/dialogs/file_dialogs.h"

#include "platform/rtl/file_names.h"
#include "platform/rtl/files.h"
#include "platform/ui/windowing/message_box.h"

namespace {

// Without a title the dialog and its messages are captioned as the system's
// are: "Open" or "Save As".
String ShownTitle(const String& title, TCommonDialogKind kind) {
  if (!title.empty()) return title;
  return kind == TCommonDialogKind::Save ? u"Save As" : u"Open";
}

}  // namespace

TOpenDialog::TOpenDialog(TComponent* AOwner) : TCommonDialog(AOwner), FFiles(std::make_unique<TStringList>()) {}

TOpenDialog::~TOpenDialog() = default;

String TOpenDialog::WithDefaultExt(const String& file) const {
  // A name that already has an extension is kept, even if it differs from DefaultExt: with "pdf",
  // "report" becomes "report.pdf" and "report.txt" stays.
  if (FDefaultExt.empty() || !ExtractFileExt(file).empty()) return file;
  return file + u"." + FDefaultExt;
}

bool TOpenDialog::Acceptable(const String& file) {
  if (FOptions.Contains(ofFileMustExist) && !FileExists(file)) {
    MessageBox(OwnerWindow(), file + u"\nFile not found.\nCheck the file name and try again.",
               ShownTitle(FTitle, Kind()), MB_OK | MB_ICONWARNING);
    return false;
  }
  String folder = ExtractFileDir(file);
  // A bare file name has no folder part to check and passes.
  if (FOptions.Contains(ofPathMustExist) && !folder.empty() && !DirectoryExists(folder)) {
    MessageBox(OwnerWindow(), file + u"\nPath does not exist.\nCheck the path and try again.",
               ShownTitle(FTitle, Kind()), MB_OK | MB_ICONWARNING);
    return false;
  }
  return true;
}

bool TSaveDialog::Acceptable(const String& file) {
  // The base checks come first, so the user is not asked about replacing a file whose name is
  // refused anyway.
  if (!TOpenDialog::Acceptable(file)) return false;
  if (!Options().Contains(ofOverwritePrompt) || !FileExists(file)) return true;
  return MessageBox(OwnerWindow(), file + u" already exists.\nDo you want to replace it?", ShownTitle(Title(), Kind()),
                    MB_YESNO | MB_ICONWARNING) == IDYES;
}

bool TOpenDialog::Execute() {
  TCommonDialogRequest request;
  request.Kind = Kind();
  request.Title = ShownTitle(FTitle, Kind());
  request.InitialDir = FInitialDir;
  request.FileName = FFileName;
  request.Filters = ParseFileFilter(FFilter);
  request.FilterIndex = FFilterIndex;
  request.MultiSelect = FOptions.Contains(ofAllowMultiSelect);
  for (;;) {
    // Run fires OnShow and OnClose in each round, so a refused name makes both fire again.
    TCommonDialogAnswer answer = Run(request);
    if (!answer.Ok || answer.Files.empty()) return false;
    std::vector<String> files;
    bool acceptable = true;
    for (const String& chosen : answer.Files) {
      files.push_back(WithDefaultExt(chosen));
      // The name is checked with its default extension added, and the first refusal ends the check
      // of the rest.
      if (!(acceptable = Acceptable(files.back()))) break;
    }
    if (!acceptable) {
      request.FileName = answer.Files.front();
      continue;
    }
    if (!request.MultiSelect) files.resize(1);
    FFiles->Clear();
    for (const String& f : files) FFiles->Add(f);
    FFileName = files.front();
    if (answer.FilterIndex > 0) FFilterIndex = answer.FilterIndex;
    return true;
  }
}
