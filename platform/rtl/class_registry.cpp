/*
 * Keeps class references in one process-wide list of groups, each mapping upper-cased names to
 * references. A class is registered in the group opened for it, or else in the first, default
 * group, so StartClassGroup has to come before RegisterClass for a class to land in its own group.
 * GetClass and FindClass read the group chosen by ActivateClassGroup and fall back to the default
 * one.
 */
#include "platform/rtl/class_registry.h"

#include <map>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/string_utils.h"

namespace {
struct TClassGroup {
  TPersistentClass GroupClass;
  std::map<String, TPersistentClass> Classes;  // by upper-cased name
};

struct TClassGroups {
  // Opening the default group for TPersistent lets ActivateClassGroup find it again and switch
  // back to it.
  std::vector<TClassGroup> Groups{TClassGroup{ClassOf<TPersistent>(), {}}};
  // An index rather than a pointer, because opening another group can reallocate the vector.
  size_t Active = 0;

  TClassGroup& Default() { return Groups.front(); }
  TClassGroup* OpenedFor(TPersistentClass aClass) {
    for (TClassGroup& group : Groups)
      if (group.GroupClass == aClass) return &group;
    return nullptr;
  }
  // Compares the reference as well as the name, since a different class may be registered under
  // the same name.
  TClassGroup* Holding(TPersistentClass aClass) {
    for (TClassGroup& group : Groups) {
      const auto found = group.Classes.find(UpperCase(aClass->Name));
      if (found != group.Classes.end() && found->second == aClass) return &group;
    }
    return nullptr;
  }
};

TClassGroups& Groups() {
  static TClassGroups groups;
  return groups;
}
}  // namespace

void RegisterClass(TPersistentClass aClass) {
  TClassGroups& groups = Groups();
  TClassGroup* group = groups.OpenedFor(aClass);
  if (group == nullptr) group = &groups.Default();
  // emplace leaves an existing entry untouched, so a name clash raises without replacing the class
  // registered first.
  const auto [entry, added] = group->Classes.emplace(UpperCase(aClass->Name), aClass);
  if (!added && entry->second != aClass) throw EFilerError(Messages::SDuplicateClass, {aClass->Name});
}

void RegisterClasses(std::initializer_list<TPersistentClass> classes) {
  for (TPersistentClass aClass : classes) RegisterClass(aClass);
}

void UnRegisterClass(TPersistentClass aClass) {
  for (TClassGroup& group : Groups().Groups) {
    const auto found = group.Classes.find(UpperCase(aClass->Name));
    if (found != group.Classes.end() && found->second == aClass) group.Classes.erase(found);
  }
}

void UnRegisterClasses(std::initializer_list<TPersistentClass> classes) {
  for (TPersistentClass aClass : classes) UnRegisterClass(aClass);
}

TPersistentClass GetClass(const String& name) {
  TClassGroups& groups = Groups();
  const String key = UpperCase(name);
  for (const TClassGroup* group : {&groups.Groups[groups.Active], &groups.Default()}) {
    const auto found = group->Classes.find(key);
    if (found != group->Classes.end()) return found->second;
  }
  return nullptr;
}

TPersistentClass FindClass(const String& name) {
  TPersistentClass found = GetClass(name);
  if (!found) throw EClassNotFound(Messages::SClassNotFound, {name});
  return found;
}

void StartClassGroup(TPersistentClass groupClass) {
  TClassGroups& groups = Groups();
  if (groups.OpenedFor(groupClass) == nullptr) groups.Groups.push_back(TClassGroup{groupClass, {}});
}

TPersistentClass ActivateClassGroup(TPersistentClass aClass) {
  TClassGroups& groups = Groups();
  // The opened group wins here, while ClassGroupOf prefers the holding one. A class registered
  // before its own group was opened stays in the default group: activating it selects its own
  // group, yet ClassGroupOf reports TPersistent.
  TClassGroup* group = groups.OpenedFor(aClass);
  if (group == nullptr) group = groups.Holding(aClass);
  if (group == nullptr) throw EClassNotFound(Messages::SClassNotFound, {aClass->Name});
  const TPersistentClass previous = groups.Groups[groups.Active].GroupClass;
  groups.Active = static_cast<size_t>(group - groups.Groups.data());
  return previous;
}

TPersistentClass ClassGroupOf(TPersistentClass aClass) {
  TClassGroups& groups = Groups();
  TClassGroup* group = groups.Holding(aClass);
  if (group == nullptr) group = groups.OpenedFor(aClass);
  return group ? group->GroupClass : nullptr;
}

void GroupDescendentsWith(TPersistentClass, TPersistentClass) {}
