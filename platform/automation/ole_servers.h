#pragma once
// The automation servers of this system, by programmatic identifier (matched
// without regard to case). Servers run in process: creating an object calls
// the server's factory. The platform serves "Microsoft.XMLDOM",
// "ADODB.Connection" and "ADODB.RecordSet"; higher layers register theirs.
#include <functional>
#include <memory>

#include "platform/automation/automation_object.h"

using TOleServerFactory = std::function<std::shared_ptr<TAutomationObject>()>;

// Adds or replaces the server of progId.
void RegisterOleServer(const String& progId, TOleServerFactory factory);
void UnregisterOleServer(const String& progId);

// A new object of the server; EOleServerNotFound when nobody serves progId.
Variant CreateOleObject(const String& progId);
// A running instance of the server. No instance outlives the call that
// created it here, so this always fails: EOleSysError "Operation unavailable"
// for a served ProgID, EOleServerNotFound for any other.
Variant GetActiveOleObject(const String& progId);
