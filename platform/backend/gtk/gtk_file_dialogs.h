#pragma once
// The desktop's own dialogs for opening and saving files and choosing a
// folder, behind the layer's common-dialog requests. The layer itself asks
// before replacing a file, so the dialog does not.
#include "platform/ui/dialogs/dialog_request.h"

typedef struct _GtkWindow GtkWindow;

// Shows the dialog modally over parent (may be null); answers a cancel for
// kinds it does not show (fonts, colours).
TCommonDialogAnswer ShowGtkFileDialog(GtkWindow* parent, const TCommonDialogRequest& request);
