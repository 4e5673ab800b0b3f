/*
 * Sets up a short-lived, ownerless save dialog from the proposed path and copies the chosen name
 * back after a confirmation, leaving fileName alone on a cancel.
 */
#include "platform/ui/dialogs/print_file_dialog.h"

#include "platform/rtl/file_names.h"
#include "platform/ui/dialogs/file_dialogs.h"

bool ChoosePrintFile(String& fileName) {
  TSaveDialog dialog(nullptr);
  dialog.SetTitle(u"Print to File");
  dialog.SetFilter(u"PDF documents (*.pdf)|*.pdf");
  dialog.SetDefaultExt(u"pdf");
  dialog.SetInitialDir(ExtractFilePath(fileName));
  dialog.SetFileName(ExtractFileName(fileName));
  // Adds to the dialog's default options instead of replacing them.
  TOpenOptions options = dialog.Options();
  options.Include(ofOverwritePrompt);
  options.Include(ofPathMustExist);
  dialog.SetOptions(options);
  if (!dialog.Execute()) return false;
  fileName = dialog.FileName();
  return true;
}
