#pragma once
// The class library's folder dialog: SelectDirectory shows the folders under
// Root (the whole desktop when empty) with Directory selected and answers
// whether the user confirmed; Directory then holds the chosen folder, without
// a trailing delimiter. With sdValidateDir a folder that does not exist is
// refused with a message and the dialog comes back.
#include "platform/rtl/set.h"
#include "platform/ui/dialogs/dialog_request.h"

class TWinControl;

enum TSelectDirExtOpt { sdNewFolder, sdShowEdit, sdShowShares, sdNewUI, sdShowFiles, sdValidateDir };
using TSelectDirExtOpts = TSet<TSelectDirExtOpt, 8>;

bool SelectDirectory(const String& Caption, const String& Root, String& Directory,
                     TSelectDirExtOpts Options = TSelectDirExtOpts{sdNewUI}, TWinControl* Parent = nullptr);
