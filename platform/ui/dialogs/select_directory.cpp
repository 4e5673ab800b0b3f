/*
 * Asks the backend for a folder directly, without a dialog component and so without OnShow or
 * OnClose, and repeats until the answer is cancelled or passes the check. Directory is written
 * just before success, so a cancel leaves it as it was.
 */
#include "platform/ui/dialogs/select_directory.h"

#include "platform/rtl/file_names.h"
#include "platform/rtl/files.h"
#include "platform/ui/components/win_control.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/message_box.h"

bool SelectDirectory(const String& Caption, const String& Root, String& Directory, TSelectDirExtOpts Options,
                     TWinControl* Parent) {
  TCommonDialogRequest request;
  request.Kind = TCommonDialogKind::Folder;
  request.Owner = Parent && Parent->HandleAllocated() ? Parent->Handle() : GetActiveWindow();
  request.Title = Caption;
  request.Root = Root;
  request.InitialDir = Directory;
  request.NewStyle = Options.Contains(sdNewUI);
  for (;;) {
    TCommonDialogAnswer answer = RunCommonDialog(request);
    if (!answer.Ok || answer.Files.empty()) return false;
    // Stripped first, so that the check, the message and the result use the same text.
    String chosen = ExcludeTrailingPathDelimiter(answer.Files.front());
    if (Options.Contains(sdValidateDir) && !DirectoryExists(chosen)) {
      MessageBox(request.Owner, chosen + u"\nThe folder does not exist.", Caption, MB_OK | MB_ICONWARNING);
      // The next round starts from the refused folder.
      request.InitialDir = chosen;
      continue;
    }
    Directory = chosen;
    return true;
  }
}
