/*
 * Builds the not-found message from progId before moving it into its field.
 */
#include "platform/automation/ole_errors.h"

EOleServerNotFound::EOleServerNotFound(String progId)
    : EOleSysError(u"Server not found: \"" + progId + u"\" is not served on this system", OLE_E_CLASSSTRING),
      FProgID(std::move(progId)) {}
