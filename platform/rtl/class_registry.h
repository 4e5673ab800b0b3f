#pragma once
// Class references and the registry that finds them by name, for component
// streaming: `RegisterClass`, `FindClass`, `GetClass`, and class groups.
//
// Registered classes live in class groups. The default group holds every
// class registered without a group of its own; StartClassGroup(C) opens a
// group for C, into which RegisterClass(C) then goes. Lookups search the
// active group first and then the default group.
#include <functional>
#include <initializer_list>
#include <type_traits>

#include "platform/rtl/component.h"

// What a class reference knows of its class.
struct TClassInfo {
  String Name;
  // Creates an instance; components are created with owner, other classes
  // ignore it. Empty for abstract classes.
  std::function<TPersistent*(TComponent* owner)> Create;
  // True when object is an instance of the class or of a descendant.
  std::function<bool(const TObject* object)> IsInstance;
};
using TPersistentClass = const TClassInfo*;

// The class reference of T, one per class.
template <typename T>
TPersistentClass ClassOf() {
  static_assert(std::is_base_of_v<TPersistent, T>);
  static const TClassInfo info{
      TypeClassName(typeid(T)),
      [] {
        std::function<TPersistent*(TComponent*)> create;
        if constexpr (std::is_abstract_v<T>) {
        } else if constexpr (std::is_constructible_v<T, TComponent*>) {
          create = [](TComponent* owner) -> TPersistent* { return new T(owner); };
        } else if constexpr (std::is_default_constructible_v<T>) {
          create = [](TComponent*) -> TPersistent* { return new T(); };
        }
        return create;
      }(),
      [](const TObject* object) { return dynamic_cast<const T*>(object) != nullptr; }};
  return &info;
}

// Registers a class under its name. Registering it again does nothing; another
// class of the same name in the same group raises EFilerError.
void RegisterClass(TPersistentClass aClass);
void RegisterClasses(std::initializer_list<TPersistentClass> classes);
void UnRegisterClass(TPersistentClass aClass);
void UnRegisterClasses(std::initializer_list<TPersistentClass> classes);
// The registered class of that name (ignoring ASCII case), else nil.
TPersistentClass GetClass(const String& name);
// Like GetClass, but raises EClassNotFound ("Klasse %s nicht gefunden").
TPersistentClass FindClass(const String& name);

// Opens a class group for groupClass (nothing when it has one).
void StartClassGroup(TPersistentClass groupClass);
// Makes the group of aClass (the group opened for it or the group it is
// registered in) the active one; returns the class of the group active
// before. A class in no group raises EClassNotFound.
TPersistentClass ActivateClassGroup(TPersistentClass aClass);
// The class of the group aClass belongs to; nil when it is in none.
TPersistentClass ClassGroupOf(TPersistentClass aClass);
// Would put the registered descendants of aClass into the group of
// aClassGroup. Class references here do not know their ancestors, so this
// does nothing; registering a class after opening its group has that effect.
void GroupDescendentsWith(TPersistentClass aClass, TPersistentClass aClassGroup);
