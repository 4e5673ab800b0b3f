#pragma once
// The reflection table of a streamable class: its published properties in
// streaming order, each with its name, type, getter, setter, "stored" rule and
// default. The form-data writer and reader work from these tables alone.
//
// A class publishes its table by overriding TPersistent::PublishedProperties:
//
//   const TPropertyTable& TRecord::PublishedProperties() const {
//     using P = TPropertyOf<TRecord>;
//     static const TPropertyTable table(TComponent::PublishedProperties(), {
//         P::Integer(u"Col", &TRecord::Col, &TRecord::SetCol),
//         P::Text(u"Cell", &TRecord::Cell, &TRecord::SetCell),
//     });
//     return table;
//   }
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rtl/persistent.h"
#include "platform/rtl/set.h"
#include "platform/rtl/streaming/ident_map.h"

class TComponent;

enum TTypeKind {
  tkInteger,      // any integer type; streamed in the smallest integer form
  tkEnumeration,  // streamed as the value's identifier
  tkBoolean,      // streamed as False / True
  tkSet,          // streamed as the members' names
  tkFloat,        // streamed as an 80-bit extended value
  tkString,       // streamed in the shortest text form
  tkClass,        // an owned object, streamed as its own properties ("Owner.Prop")
  tkComponent     // a reference to a component, streamed as its name
};

// Names of an enumeration's values, indexed by ordinal.
using TEnumNames = std::span<const char16_t* const>;

struct TPropInfo {
  String Name;
  TTypeKind Kind = tkInteger;
  TEnumNames Names;                          // tkEnumeration, tkSet
  TIdentMap Idents;                          // tkInteger: values streamed by name (colours)
  std::optional<int64_t> Default;            // ordinal kinds: a value equal to it is not written
  std::function<bool(TPersistent&)> Stored;  // empty: stored
  // Ordinal kinds whose value reading leaves depends on entries read before
  // them (a look that sets colours, a switch that turns another on): that
  // value, which is then not written. Empty: Default.
  std::function<int64_t(TPersistent&)> DefaultAfterEarlierEntries;

  // Access through the kind's pair; a setter is empty when the property has none.
  std::function<int64_t(TPersistent&)> GetOrd;
  std::function<void(TPersistent&, int64_t)> SetOrd;
  std::function<long double(TPersistent&)> GetFloat;
  std::function<void(TPersistent&, long double)> SetFloat;
  std::function<String(TPersistent&)> GetStr;
  std::function<void(TPersistent&, const String&)> SetStr;
  std::function<TPersistent*(TPersistent&)> GetObject;
  std::function<void(TPersistent&, TPersistent*)> SetObject;

  bool HasSetter() const { return SetOrd || SetFloat || SetStr || SetObject; }
  // The property's "stored" rule for instance (true without one).
  bool IsStored(TPersistent& instance) const { return !Stored || Stored(instance); }
  // The value the writer leaves out for instance.
  std::optional<int64_t> UnwrittenValue(TPersistent& instance) const {
    if (DefaultAfterEarlierEntries) return DefaultAfterEarlierEntries(instance);
    return Default;
  }
};

class TPropertyTable {
 public:
  TPropertyTable() = default;
  // base's properties, then own ones; an own property named like one of base's
  // replaces it in base's position (a new default or stored rule).
  TPropertyTable(const TPropertyTable& base, std::initializer_list<TPropInfo> own);

  std::span<const TPropInfo> Properties() const { return FProperties; }
  // The property of that name (ignoring ASCII case), else nil.
  const TPropInfo* Find(const String& name) const;

 private:
  std::vector<TPropInfo> FProperties;
};

// The published property of instance named name, else nil.
const TPropInfo* GetPropInfo(const TPersistent& instance, const String& name);

// Options of a published property of class C.
template <class C>
struct TPropOptions {
  std::optional<int64_t> Default = std::nullopt;
  std::function<bool(C&)> Stored = nullptr;
  TIdentMap Idents = {};
  std::function<int64_t(C&)> DefaultAfterEarlierEntries = nullptr;
};

namespace streaming_detail {
template <class T>
struct SetTraits;
template <class E, size_t N>
struct SetTraits<TSet<E, N>> {
  using Enum = E;
};

template <class C, class Get>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<Get, C&>>;

template <class C>
C& Self(TPersistent& instance) {
  return static_cast<C&>(instance);
}
}  // namespace streaming_detail

// Builders of TPropInfo entries for class C. get is a member function (or any
// callable on C&) returning the value; set takes it and may be nullptr for a
// read-only property, which is never written.
template <class C>
struct TPropertyOf {
  template <class Get, class Setter = std::nullptr_t>
  static TPropInfo Integer(String name, Get get, Setter set = nullptr, TPropOptions<C> options = {}) {
    using V = streaming_detail::ValueOf<C, Get>;
    static_assert(std::is_integral_v<V>);
    // A 32-bit unsigned value travels as its 32-bit pattern, as signed ones do.
    using Wide = std::conditional_t<sizeof(V) == 4, int32_t, int64_t>;
    TPropInfo info = Base(std::move(name), tkInteger, options);
    info.Idents = options.Idents;
    info.GetOrd = [get](TPersistent& i) { return int64_t(static_cast<Wide>(std::invoke(get, Self(i)))); };
    if constexpr (!std::is_null_pointer_v<Setter>)
      info.SetOrd = [set](TPersistent& i, int64_t v) { std::invoke(set, Self(i), static_cast<V>(v)); };
    return info;
  }

  template <class Get, class Setter = std::nullptr_t>
  static TPropInfo Enumeration(String name, Get get, Setter set, TEnumNames names, TPropOptions<C> options = {}) {
    using V = streaming_detail::ValueOf<C, Get>;
    static_assert(std::is_enum_v<V>);
    TPropInfo info = Base(std::move(name), tkEnumeration, options);
    info.Names = names;
    info.GetOrd = [get](TPersistent& i) { return static_cast<int64_t>(std::invoke(get, Self(i))); };
    if constexpr (!std::is_null_pointer_v<Setter>)
      info.SetOrd = [set](TPersistent& i, int64_t v) { std::invoke(set, Self(i), static_cast<V>(v)); };
    return info;
  }

  template <class Get, class Setter = std::nullptr_t>
  static TPropInfo Boolean(String name, Get get, Setter set = nullptr, TPropOptions<C> options = {}) {
    static_assert(std::is_same_v<streaming_detail::ValueOf<C, Get>, bool>);
    TPropInfo info = Base(std::move(name), tkBoolean, options);
    info.GetOrd = [get](TPersistent& i) { return static_cast<int64_t>(std::invoke(get, Self(i))); };
    if constexpr (!std::is_null_pointer_v<Setter>)
      info.SetOrd = [set](TPersistent& i, int64_t v) { std::invoke(set, Self(i), v != 0); };
    return info;
  }

  // The set's members are the ordinals 0 .. names.size() - 1 (at most 64).
  template <class Get, class Setter = std::nullptr_t>
  static TPropInfo Set(String name, Get get, Setter set, TEnumNames names, TPropOptions<C> options = {}) {
    using V = streaming_detail::ValueOf<C, Get>;
    using E = typename streaming_detail::SetTraits<V>::Enum;
    const size_t count = names.size() < 64 ? names.size() : 64;
    TPropInfo info = Base(std::move(name), tkSet, options);
    info.Names = names;
    info.GetOrd = [get, count](TPersistent& i) {
      const V value = std::invoke(get, Self(i));
      uint64_t mask = 0;
      for (size_t bit = 0; bit < count; ++bit)
        if (value.Contains(static_cast<E>(bit))) mask |= uint64_t(1) << bit;
      return static_cast<int64_t>(mask);
    };
    if constexpr (!std::is_null_pointer_v<Setter>)
      info.SetOrd = [set, count](TPersistent& i, int64_t mask) {
        V value;
        for (size_t bit = 0; bit < count; ++bit)
          if ((static_cast<uint64_t>(mask) >> bit) & 1) value.Include(static_cast<E>(bit));
        std::invoke(set, Self(i), value);
      };
    return info;
  }

  template <class Get, class Setter = std::nullptr_t>
  static TPropInfo Float(String name, Get get, Setter set = nullptr, TPropOptions<C> options = {}) {
    using V = streaming_detail::ValueOf<C, Get>;
    static_assert(std::is_floating_point_v<V>);
    TPropInfo info = Base(std::move(name), tkFloat, options);
    info.GetFloat = [get](TPersistent& i) { return static_cast<long double>(std::invoke(get, Self(i))); };
    if constexpr (!std::is_null_pointer_v<Setter>)
      info.SetFloat = [set](TPersistent& i, long double v) { std::invoke(set, Self(i), static_cast<V>(v)); };
    return info;
  }

  template <class Get, class Setter = std::nullptr_t>
  static TPropInfo Text(String name, Get get, Setter set = nullptr, TPropOptions<C> options = {}) {
    TPropInfo info = Base(std::move(name), tkString, options);
    info.GetStr = [get](TPersistent& i) { return String(std::invoke(get, Self(i))); };
    if constexpr (!std::is_null_pointer_v<Setter>)
      info.SetStr = [set](TPersistent& i, const String& v) { std::invoke(set, Self(i), v); };
    return info;
  }

  // An object the instance holds (settings, strings, a collection): written as
  // its own properties under "Name.", a collection item by item.
  template <class Get, class Setter = std::nullptr_t>
  static TPropInfo Object(String name, Get get, Setter set = nullptr, TPropOptions<C> options = {}) {
    return ObjectLike(std::move(name), tkClass, get, set, options);
  }

  // A reference to another component: written as that component's name,
  // resolved among the root's components when the whole stream is read.
  template <class Get, class Setter = std::nullptr_t>
  static TPropInfo Component(String name, Get get, Setter set = nullptr, TPropOptions<C> options = {}) {
    return ObjectLike(std::move(name), tkComponent, get, set, options);
  }

 private:
  static C& Self(TPersistent& instance) { return streaming_detail::Self<C>(instance); }

  static TPropInfo Base(String name, TTypeKind kind, const TPropOptions<C>& options) {
    TPropInfo info;
    info.Name = std::move(name);
    info.Kind = kind;
    info.Default = options.Default;
    if (options.Stored) info.Stored = [stored = options.Stored](TPersistent& i) { return stored(Self(i)); };
    if (options.DefaultAfterEarlierEntries)
      info.DefaultAfterEarlierEntries = [left = options.DefaultAfterEarlierEntries](TPersistent& i) {
        return left(Self(i));
      };
    return info;
  }

  template <class Get, class Setter>
  static TPropInfo ObjectLike(String name, TTypeKind kind, Get get, Setter set, const TPropOptions<C>& options) {
    using V = streaming_detail::ValueOf<C, Get>;
    static_assert(std::is_pointer_v<V>);
    using T = std::remove_cv_t<std::remove_pointer_t<V>>;
    TPropInfo info = Base(std::move(name), kind, options);
    info.GetObject = [get](TPersistent& i) -> TPersistent* { return const_cast<T*>(std::invoke(get, Self(i))); };
    if constexpr (!std::is_null_pointer_v<Setter>)
      info.SetObject = [set](TPersistent& i, TPersistent* value) {
        T* typed = dynamic_cast<T*>(value);
        if (value == nullptr || typed != nullptr) std::invoke(set, Self(i), typed);
      };
    return info;
  }
};
