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

TOleArguments TAutomationObject::Arrange(const String& member, const TMember& definition,
                                         const std::vector<Variant>& args, const std::vector<TNamedArg>& named) const {
  const size_t count = definition.Parameters.size();
  if (args.size() > count) throw EOleSysError(u"Invalid number of parameters: " + member, OLE_E_BADPARAMCOUNT);
  std::vector<Variant> values(args);
  values.resize(count);
  std::vector<bool> given(count, false);
  std::fill(given.begin(), given.begin() + static_cast<std::ptrdiff_t>(args.size()), true);
  for (const TNamedArg& arg : named) {
    size_t at = 0;
    while (at < count && !SameText(definition.Parameters[at], arg.Name)) ++at;
    if (at == count || given[at]) throw EOleSysError(u"Parameter not found: " + arg.Name, OLE_E_PARAMNOTFOUND);
    values[at] = arg.Value;
    given[at] = true;
  }
  return TOleArguments(std::move(values), std::move(given));
}

Variant TAutomationObject::Invoke(const String& member, TInvokeKind kind, const std::vector<Variant>& args,
                                  const std::vector<TNamedArg>& named, const Variant& value) {
  const String name = member.empty() ? FDefaultMember : member;
  const auto found = FMembers.find(UpperCase(name));
  if (name.empty() || found == FMembers.end()) throw EOleSysError(u"Unknown name: " + member, OLE_E_UNKNOWNNAME);
  const TMember& definition = found->second;
  if (kind == TInvokeKind::Put && !definition.Put)
    throw EOleSysError(u"Member not found: " + name + u" cannot be written", OLE_E_MEMBERNOTFOUND);
  const TOleArguments arguments = Arrange(name, definition, args, named);
  try {
    if (kind == TInvokeKind::Put) {
      definition.Put(arguments, value);
      return Variant();
    }
    return definition.Get(arguments);
  } catch (const EOleError&) {
    throw;
  } catch (const Exception& e) {
    throw EOleException(e.Message(), OLE_E_EXCEPTION, FSource);
  }
}

TAutomationObject& DispatchOf(const Variant& object) {
  if (!VarIsDispatch(object)) throw EOleSysError(u"Variant does not reference an automation object", OLE_E_NOTOBJECT);
  return *object.AsDispatch();
}
