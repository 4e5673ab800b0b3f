#include "platform/automation/automation_object.h"

#include <algorithm>

#include "platform/rtl/string_utils.h"

namespace {

const Variant kAbsent;

}  // namespace

const Variant& TOleArguments::operator[](size_t index) const { return Has(index) ? FValues[index] : kAbsent; }

const Variant& TOleArguments::Required(size_t index) const {
  if (!Has(index)) throw EOleSysError(u"Parameter not optional", OLE_E_PARAMNOTOPTIONAL);
  return FValues[index];
}

void TAutomationObject::DefineMember(const String& name, std::vector<String> parameters, TGetter get, TSetter put) {
  FMembers[UpperCase(name)] = TMember{std::move(parameters), std::move(get), std::move(put)};
}

TSharedMembers::TSharedMembers(std::initializer_list<TMember> members, String defaultMember)
    : FDefaultMember(std::move(defaultMember)) {
  for (const TMember& member : members) FMembers[UpperCase(member.Name)] = member;
}

const TSharedMembers::TMember* TSharedMembers::Find(const String& upperName) const {
  const auto found = FMembers.find(upperName);
  return found == FMembers.end() ? nullptr : &found->second;
}

TOleArguments TAutomationObject::Arrange(const String& member, const std::vector<String>& parameters,
                                         const std::vector<Variant>& args, const std::vector<TNamedArg>& named) const {
  const size_t count = parameters.size();
  if (args.size() > count) throw EOleSysError(u"Invalid number of parameters: " + member, OLE_E_BADPARAMCOUNT);
  std::vector<Variant> values(args);
  values.resize(count);
  std::vector<bool> given(count, false);
  std::fill(given.begin(), given.begin() + static_cast<std::ptrdiff_t>(args.size()), true);
  for (const TNamedArg& arg : named) {
    size_t at = 0;
    while (at < count && !SameText(parameters[at], arg.Name)) ++at;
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
    throw;
  } catch (const Exception& e) {
    throw EOleException(e.Message(), OLE_E_EXCEPTION, FSource);
  }
}

Variant TAutomationObject::Invoke(const String& member, TInvokeKind kind, const std::vector<Variant>& args,
                                  const std::vector<TNamedArg>& named, const Variant& value) {
  const String& name = member.empty() ? FDefaultMember : member;
  if (name.empty()) throw EOleSysError(u"Unknown name: " + member, OLE_E_UNKNOWNNAME);
  const String upperName = UpperCase(name);
  const auto found = FMembers.find(upperName);
  if (found == FMembers.end()) {
    const TSharedMembers::TMember* shared = FShared ? FShared->Find(upperName) : nullptr;
    if (!shared) throw EOleSysError(u"Unknown name: " + member, OLE_E_UNKNOWNNAME);
    if (kind == TInvokeKind::Put)
      throw EOleSysError(u"Member not found: " + name + u" cannot be written", OLE_E_MEMBERNOTFOUND);
    const TOleArguments arguments = Arrange(name, shared->Parameters, args, named);
    return Guarded([&] { return shared->Get(*this, arguments); });
  }
  const TMember& definition = found->second;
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
  return *object.AsDispatch();
}
