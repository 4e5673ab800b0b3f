// Serves the spreadsheet application from start-up in every program that
// links the engine.
#include "xlsAdapter/automation/spreadsheet_server.h"

namespace {

const bool kServed = (RegisterSpreadsheetServer(), true);

}  // namespace
