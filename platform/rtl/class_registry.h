#pragma once
// Class references and the registry that finds them by name, for component
// streaming: `RegisterClass`, `FindClass`, `GetClass`.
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
// class of the same name raises EFilerError.
void RegisterClass(TPersistentClass aClass);
void RegisterClasses(std::initializer_list<TPersistentClass> classes);
void UnRegisterClass(TPersistentClass aClass);
void UnRegisterClasses(std::initializer_list<TPersistentClass> classes);
// The registered class of that name (ignoring ASCII case), else nil.
TPersistentClass GetClass(const String& name);
// Like GetClass, but raises EClassNotFound ("Klasse %s nicht gefunden").
TPersistentClass FindClass(const String& name);
