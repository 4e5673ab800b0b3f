/*
 * Keeps a process-wide table from upper-cased programmatic identifiers to factories and creates
 * automation objects from it. Registering, unregistering and lookup share one mutex, and each
 * upper-cases the identifier itself, so any spelling of case reaches the same entry. Creation
 * looks up a factory, then runs it and wraps the result in a variant.
 */
#include "platform/automation/ole_servers.h"

#include <map>
#include <mutex>

#include "platform/automation/database_objects.h"
#include "platform/automation/xml_document.h"
#include "platform/rtl/string_utils.h"

namespace {

// The platform's own servers are there from the start.
struct TServerTable {
  TServerTable() {
    Factories[UpperCase(u"Microsoft.XMLDOM")] = CreateXMLDocument;
    Factories[UpperCase(u"ADODB.Connection")] = CreateDatabaseConnection;
    Factories[UpperCase(u"ADODB.RecordSet")] = CreateRecordSet;
  }
  std::mutex Lock;
  std::map<String, TOleServerFactory> Factories;  // by upper-case ProgID
};

TServerTable& Servers() {
  static TServerTable table;
  return table;
}

// Returns a copy of the factory, so the caller runs it after the lock is released: a factory may
// itself register or create servers without deadlock. An unknown identifier gives an empty
// function, which callers test.
TOleServerFactory FactoryOf(const String& progId) {
  TServerTable& servers = Servers();
  std::lock_guard<std::mutex> guard(servers.Lock);
  const auto found = servers.Factories.find(UpperCase(progId));
  return found == servers.Factories.end() ? nullptr : found->second;
}

}  // namespace

void RegisterOleServer(const String& progId, TOleServerFactory factory) {
  TServerTable& servers = Servers();
  std::lock_guard<std::mutex> guard(servers.Lock);
  servers.Factories[UpperCase(progId)] = std::move(factory);
}

// Removing an identifier that is not registered does nothing.
void UnregisterOleServer(const String& progId) {
  TServerTable& servers = Servers();
  std::lock_guard<std::mutex> guard(servers.Lock);
  servers.Factories.erase(UpperCase(progId));
}

Variant CreateOleObject(const String& progId) {
  const TOleServerFactory factory = FactoryOf(progId);
  if (!factory) throw EOleServerNotFound(progId);
  return Variant::FromDispatch(factory());
}

Variant GetActiveOleObject(const String& progId) {
  if (!FactoryOf(progId)) throw EOleServerNotFound(progId);
  throw EOleSysError(u"Operation unavailable: no running instance of \"" + progId + u"\"", OLE_E_UNAVAILABLE);
}
