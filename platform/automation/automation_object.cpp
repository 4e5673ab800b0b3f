/*
 * Finds a member by name at run time and calls it with its arguments laid out by parameter
 * position. Invoke searches the object's own members, then the shared ones; Arrange merges
 * positional and named arguments, and Guarded runs the member's code. Errors in the name, the kind
 * of access or the argument list are raised before that code starts.
 */
#include "platform/automation/automation_object.h"

#include <algorithm>

#include "platform/rtl/string_utils.h"

namespace {

// operator[] returns a reference, so an absent argument needs a lasting Empty value to refer to.
const Variant kAbsent;

char16_t NameUpper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }

}  // namespace

const Variant& TOleArguments::operator[](size_t index) const { return Has(index) ? FValues[index] : kAbsent; }

const Variant& TOleArguments::Required(size_t index) const {
  if (!Has(index)) throw EOleSysError(u"Parameter not optional", OLE_E_PARAMNOTOPTIONAL);
  return FValues[index];
}

// Two names are the same key when neither is less: "open" and "OPEN" compare equal, while "Eof"
// precedes "Open" because 3 is less than 4.
bool TMemberNameLess::operator()(const String& a, const String& b) const {
  // Shorter names first: most names differ in length, then no letter is read.
  if (a.size() != b.size()) return a.size() < b.size();
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    const char16_t x = NameUpper(a[i]), y = NameUpper(b[i]);
    if (x != y) return x < y;
  }
  return false;
}

void TAutomationObject::DefineMember(const String& name, std::vector<String> parameters, TGetter get, TSetter put) {
  // Defining a name again, in whatever case, replaces the earlier definition.
  FMembers.insert_or_assign(name, TMember{std::move(parameters), std::move(get), std::move(put)});
}

TSharedMembers::TSharedMembers(String source, std::initializer_list<TMember> members, String defaultMember)
    : FSource(std::move(source)), FDefaultMember(std::move(defaultMember)) {
  for (const TMember& member : members) FMembers.insert_or_assign(member.Name, member);
}

const TSharedMembers::TMember* TSharedMembers::Find(const String& name) const {
  const auto found = FMembers.find(name);
  return found == FMembers.end() ? nullptr : &found->second;
}

TOleArguments TAutomationObject::Arrange(const String& member, const std::vector<String>& parameters,
                                         const std::vector<Variant>& args, const std::vector<TNamedArg>& named) const {
  // With parameters Query, Connection, CursorType, one positional argument q and a named
  // CursorType of 1, the values become q, Empty, 1 and the flags true, false, true. The flags let
  // a member tell an omitted argument from one passed as Empty.
  const size_t count = parameters.size();
  if (args.size() > count) throw EOleSysError(u"Invalid number of parameters: " + member, OLE_E_BADPARAMCOUNT);
  std::vector<Variant> values(args);
  values.resize(count);
  std::vector<bool> given(count, false);
  std::fill(given.begin(), given.begin() + static_cast<std::ptrdiff_t>(args.size()), true);
  for (const TNamedArg& arg : named) {
    size_t at = 0;
    while (at < count && !SameText(parameters[at], arg.Name)) ++at;
    // Naming a parameter that already has a value, by position or by an earlier name, gives the
    // same error as an unknown name.
    if (at == count || given[at]) throw EOleSysError(u"Parameter not found: " + arg.Name, OLE_E_PARAMNOTFOUND);
    values[at] = arg.Value;
    given[at] = true;
  }
  return TOleArguments(std::move(values), std::move(given));
}

template <class TCall>
Variant TAutomationObject::Guarded(TCall call) {
  try {
    return call();
  } catch (const EOleError&) {
    // OLE errors pass unchanged, so a member that calls another object keeps the inner error's own
    // kind and message.
    throw;
  } catch (const Exception& e) {
    throw EOleException(e.Message(), OLE_E_EXCEPTION, Source());
  }
}

Variant TAutomationObject::Invoke(const String& member, TInvokeKind kind, const std::vector<Variant>& args,
                                  const std::vector<TNamedArg>& named, const Variant& value) {
  const String& name = member.empty() ? DefaultMember() : member;
  // Reached with an empty name only when the call gave none and there is no default member either.
  if (name.empty()) throw EOleSysError(u"Unknown name: " + member, OLE_E_UNKNOWNNAME);
  const auto found = FMembers.find(name);
  if (found == FMembers.end()) {
    const TSharedMembers::TMember* shared = FShared ? FShared->Find(name) : nullptr;
    if (!shared) throw EOleSysError(u"Unknown name: " + member, OLE_E_UNKNOWNNAME);
    // Shared members have a getter only, so every put ends here.
    if (kind == TInvokeKind::Put)
      throw EOleSysError(u"Member not found: " + name + u" cannot be written", OLE_E_MEMBERNOTFOUND);
    const TOleArguments arguments = Arrange(name, shared->Parameters, args, named);
    return Guarded([&] { return shared->Get(*this, arguments); });
  }
  const TMember& definition = found->second;
  // Tested before the arguments, so writing a read-only member reports this error even if the
  // argument list is wrong as well.
  if (kind == TInvokeKind::Put && !definition.Put)
    throw EOleSysError(u"Member not found: " + name + u" cannot be written", OLE_E_MEMBERNOTFOUND);
  const TOleArguments arguments = Arrange(name, definition.Parameters, args, named);
  return Guarded([&] {
    if (kind == TInvokeKind::Put) {
      definition.Put(arguments, value);
      return Variant();
    }
    return definition.Get(arguments);
  });
}

TAutomationObject& DispatchOf(const Variant& object) {
  if (!VarIsDispatch(object)) throw EOleSysError(u"Variant does not reference an automation object", OLE_E_NOTOBJECT);
  // The reference carries no ownership; the caller must keep the object alive while using it.
  return *object.AsDispatch();
}
