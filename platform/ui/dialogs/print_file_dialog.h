#pragma once
// The output file of printing, chosen in the save dialog ("Print to File"):
// it starts in the folder of the proposed name with that name, shows PDF
// documents, adds ".pdf" to a name without an extension and asks before
// replacing a file. The printer's file chooser (TPrinter::SetFileChooser).
#include "platform/rtl/strings.h"

// fileName: the name proposed in, the name chosen out; false when cancelled.
bool ChoosePrintFile(String& fileName);
