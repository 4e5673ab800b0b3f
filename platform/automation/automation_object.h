#pragma once
// `TAutomationObject`: an object whose members are called by name at run time
// (late binding). Names of members and of named arguments are matched without
// regard to case. A member is read (property get and method call alike, with
// or without arguments) and may be written (property put). Failures of a
// member's own code reach the caller as EOleException carrying the object's
// message and the server's name.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "platform/automation/ole_errors.h"
#include "platform/rtl/object.h"
#include "platform/rtl/variant.h"

struct TNamedArg {
  String Name;
  Variant Value;
};

enum class TInvokeKind { Get, Put };

// The arguments of one call, by position; named arguments are already placed
// at their parameter's position. Absent arguments read as Empty.
class TOleArguments {
 public:
  explicit TOleArguments(std::vector<Variant> values, std::vector<bool> given)
      : FValues(std::move(values)), FGiven(std::move(given)) {}
  bool Has(size_t index) const { return index < FGiven.size() && FGiven[index]; }
  const Variant& operator[](size_t index) const;
  // The argument, or EOleSysError "Parameter not optional" when it is absent.
  const Variant& Required(size_t index) const;

 private:
  std::vector<Variant> FValues;
  std::vector<bool> FGiven;
};

class TAutomationObject;

// Orders member names (by length, then letter by letter) without regard to
// case (ASCII letters), as they are matched.
struct TMemberNameLess {
  bool operator()(const String& a, const String& b) const;
};

// Read-only members shared by every object of one class, defined once: each
// reads the object it is called on. Objects made in great numbers (the nodes
// of a document) take these instead of defining members of their own.
class TSharedMembers {
 public:
  using TGetter = Variant (*)(TAutomationObject& Self, const TOleArguments& Args);
  struct TMember {
    String Name;
    std::vector<String> Parameters;
    TGetter Get;
  };
  // `source` names the server in the errors the members raise;
  // `defaultMember` is called for an empty name.
  TSharedMembers(String source, std::initializer_list<TMember> members, String defaultMember = String());
  // The member of a name in any case; nullptr when there is none.
  const TMember* Find(const String& name) const;
  const String& Source() const { return FSource; }
  const String& DefaultMember() const { return FDefaultMember; }

 private:
  String FSource;
  std::map<String, TMember, TMemberNameLess> FMembers;
  String FDefaultMember;
};

class TAutomationObject : public TObject {
 public:
  // `source` names the server in the errors its members raise.
  explicit TAutomationObject(String source) : FSource(std::move(source)) {}
  // An object whose members are the shared ones (and any it defines itself,
  // which are found first); `shared` must outlive the object.
  explicit TAutomationObject(const TSharedMembers& shared) : FShared(&shared) {}

  // Calls `member` (an empty name is the default member). Errors:
  // EOleSysError "Unknown name" for a member the object lacks, "Member not
  // found" for a put of a read-only member, "Parameter not found" for a named
  // argument the member does not take, "Invalid number of parameters" for too
  // many; EOleException for a failure inside the member.
  Variant Invoke(const String& member, TInvokeKind kind, const std::vector<Variant>& args,
                 const std::vector<TNamedArg>& named, const Variant& value = Variant());

  const String& Source() const { return FShared ? FShared->Source() : FSource; }

 protected:
  using TGetter = std::function<Variant(const TOleArguments&)>;
  using TSetter = std::function<void(const TOleArguments&, const Variant&)>;
  // A member taking the parameters named (in order), all optional to the
  // caller (the member asks for the ones it needs); `put` only for writable
  // properties.
  void DefineMember(const String& name, std::vector<String> parameters, TGetter get, TSetter put = nullptr);
  void DefineDefaultMember(const String& name) { FDefaultMember = name; }
  const String& DefaultMember() const {
    return FDefaultMember.empty() && FShared ? FShared->DefaultMember() : FDefaultMember;
  }

 private:
  struct TMember {
    std::vector<String> Parameters;
    TGetter Get;
    TSetter Put;
  };
  TOleArguments Arrange(const String& member, const std::vector<String>& parameters, const std::vector<Variant>& args,
                        const std::vector<TNamedArg>& named) const;
  // Runs a member's own code: failures other than OLE errors become EOleException.
  template <class TCall>
  Variant Guarded(TCall call);

  String FSource;
  String FDefaultMember;
  std::map<String, TMember, TMemberNameLess> FMembers;
  const TSharedMembers* FShared = nullptr;
};

// The object held by a dispatch variant; EOleSysError when it holds none.
TAutomationObject& DispatchOf(const Variant& object);
