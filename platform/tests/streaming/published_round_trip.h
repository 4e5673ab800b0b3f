#pragma once
// Checks of a class's published properties through component streaming:
// change every property its table lists, copy the object through form data
// into a fresh one, and list what came back different. A property missing
// from a table, a setter that drops its value or a declared default that the
// constructor does not set all show up as a difference.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/writer.h"
#include "platform/rtl/string_list.h"

namespace published_round_trip {

inline std::string PathOf(const std::string& path, const TPropInfo& info) { return path + StringToUtf8(info.Name); }

inline bool Settable(TPersistent& instance, const TPropInfo& info) {
  // The name heads a component's record; it is no property entry.
  return info.HasSetter() && !(dynamic_cast<TComponent*>(&instance) && info.Name == u"Name");
}

// Values to try for an ordinal property, other than current.
inline std::vector<int64_t> OrdinalCandidates(const TPropInfo& info, int64_t current) {
  switch (info.Kind) {
    case tkBoolean: return {current == 0 ? 1 : 0};
    case tkEnumeration: {
      std::vector<int64_t> values;
      for (int64_t step = 1; step < static_cast<int64_t>(info.Names.size()); ++step)
        values.push_back((current + step) % static_cast<int64_t>(info.Names.size()));
      return values;
    }
    case tkSet: return {current ^ 1, current ^ 2, current ^ 4};
    default:
      // A colour far from the named ones first; narrower named values step by one.
      if (!info.Idents.empty()) return {current == 0x123456 ? 0x654321 : 0x123456, current + 1, current - 1};
      return {current + 1, current - 1, current + 7};
  }
}

// Paths of properties the checks leave alone: views of another property
// (an editor's value read from its text), which follow that one.
using TSkipped = std::set<std::string>;

inline void ChangeObject(TPersistent& instance, const std::string& path, const TSkipped& skipped,
                         std::vector<std::string>& unchanged);

// Calls a setter; a value the setter refuses with an exception counts as not taken.
template <class Set>
void TrySet(const Set& set) {
  try {
    set();
  } catch (const Exception&) {
  }
}

// Sets one property to a value other than its present one; adds the path to
// unchanged when every value tried was refused.
inline void ChangeProperty(TPersistent& instance, const TPropInfo& info, const std::string& path,
                           const TSkipped& skipped, std::vector<std::string>& unchanged) {
  switch (info.Kind) {
    case tkInteger:
    case tkEnumeration:
    case tkBoolean:
    case tkSet: {
      const int64_t before = info.GetOrd(instance);
      for (int64_t value : OrdinalCandidates(info, before)) {
        TrySet([&] { info.SetOrd(instance, value); });
        if (info.GetOrd(instance) == value) return;
      }
      break;
    }
    case tkFloat: {
      const long double before = info.GetFloat(instance);
      TrySet([&] { info.SetFloat(instance, before + 1.25L); });
      if (info.GetFloat(instance) != before) return;
      break;
    }
    case tkString: {
      const String before = info.GetStr(instance);
      TrySet([&] { info.SetStr(instance, before + u"Qx"); });
      if (info.GetStr(instance) != before) return;
      break;
    }
    case tkClass:
      if (TPersistent* value = info.GetObject(instance)) ChangeObject(*value, path + ".", skipped, unchanged);
      return;
    case tkComponent: return;  // needs another component to point at
  }
  unchanged.push_back(path);
}

inline void ChangeObject(TPersistent& instance, const std::string& path, const TSkipped& skipped,
                         std::vector<std::string>& unchanged) {
  if (auto* collection = dynamic_cast<TCollection*>(&instance)) {
    if (collection->Count() == 0) collection->Add();
    for (int32_t i = 0; i < collection->Count(); ++i)
      ChangeObject(*collection->Items(i), path + std::to_string(i) + ".", skipped, unchanged);
    return;
  }
  if (auto* strings = dynamic_cast<TStrings*>(&instance)) {
    strings->Add(u"Qx line");
    return;
  }
  for (const TPropInfo& info : instance.PublishedProperties().Properties())
    if (Settable(instance, info) && !skipped.contains(PathOf(path, info)))
      ChangeProperty(instance, info, PathOf(path, info), skipped, unchanged);
}

// Changes every settable published property of instance (owned objects
// property by property; a collection gets an item when empty, a string list a
// line). Returns the paths of the properties that kept their value.
inline std::vector<std::string> ChangeEveryProperty(TPersistent& instance, const TSkipped& skipped = {}) {
  std::vector<std::string> unchanged;
  ChangeObject(instance, "", skipped, unchanged);
  return unchanged;
}

inline std::string Show(const TPropInfo& info, TPersistent& instance) {
  switch (info.Kind) {
    case tkFloat: return std::to_string(static_cast<double>(info.GetFloat(instance)));
    case tkString: return "'" + StringToUtf8(info.GetStr(instance)) + "'";
    default: return std::to_string(info.GetOrd(instance));
  }
}

inline void CompareObjects(TPersistent& expected, TPersistent& actual, const std::string& path, const TSkipped& skipped,
                           std::vector<std::string>& differences);

inline void CompareProperty(const TPropInfo& info, TPersistent& expected, TPersistent& actual, const std::string& path,
                            const TSkipped& skipped, std::vector<std::string>& differences) {
  switch (info.Kind) {
    case tkClass: {
      TPersistent* a = info.GetObject(expected);
      TPersistent* b = info.GetObject(actual);
      if (a && b)
        CompareObjects(*a, *b, path + ".", skipped, differences);
      else if (a != b)
        differences.push_back(path + ": present on one side only");
      return;
    }
    case tkComponent: {
      auto* a = dynamic_cast<TComponent*>(info.GetObject(expected));
      auto* b = dynamic_cast<TComponent*>(info.GetObject(actual));
      if ((a ? a->Name() : String()) != (b ? b->Name() : String()))
        differences.push_back(path + ": refers to another component");
      return;
    }
    default: {
      const std::string a = Show(info, expected), b = Show(info, actual);
      if (a != b) differences.push_back(path + ": " + a + " != " + b);
    }
  }
}

inline void CompareObjects(TPersistent& expected, TPersistent& actual, const std::string& path, const TSkipped& skipped,
                           std::vector<std::string>& differences) {
  if (auto* a = dynamic_cast<TCollection*>(&expected)) {
    auto* b = dynamic_cast<TCollection*>(&actual);
    if (!b || a->Count() != b->Count()) {
      differences.push_back(path + "Count: " + std::to_string(a->Count()) +
                            " != " + std::to_string(b ? b->Count() : -1));
      return;
    }
    for (int32_t i = 0; i < a->Count(); ++i)
      CompareObjects(*a->Items(i), *b->Items(i), path + std::to_string(i) + ".", skipped, differences);
    return;
  }
  if (auto* a = dynamic_cast<TStrings*>(&expected)) {
    auto* b = dynamic_cast<TStrings*>(&actual);
    if (!b || a->Text() != b->Text()) differences.push_back(path + "Strings differ");
    return;
  }
  for (const TPropInfo& info : expected.PublishedProperties().Properties())
    if (Settable(expected, info) && !skipped.contains(PathOf(path, info)))
      CompareProperty(info, expected, actual, PathOf(path, info), skipped, differences);
}

// The published properties whose values differ between two objects of one
// class, as "path: expected != actual".
inline std::vector<std::string> PropertyDifferences(TPersistent& expected, TPersistent& actual,
                                                    const TSkipped& skipped = {}) {
  std::vector<std::string> differences;
  CompareObjects(expected, actual, "", skipped, differences);
  return differences;
}

// The ordinal properties (owned objects included) whose declared default is
// not the value instance holds: a value equal to the default is not written,
// so a fresh object must hold it.
// Owned objects named in skipped are left out.
inline std::vector<std::string> DefaultsNotHeld(TPersistent& instance, const TSkipped& skipped = {},
                                                const std::string& path = "") {
  std::vector<std::string> wrong;
  for (const TPropInfo& info : instance.PublishedProperties().Properties()) {
    if (!Settable(instance, info) || skipped.contains(PathOf(path, info))) continue;
    if (info.Kind == tkClass) {
      TPersistent* value = info.GetObject(instance);
      if (value && !dynamic_cast<TCollection*>(value)) {
        const std::vector<std::string> inner = DefaultsNotHeld(*value, skipped, PathOf(path, info) + ".");
        wrong.insert(wrong.end(), inner.begin(), inner.end());
      }
    } else if (info.Default && info.GetOrd && info.GetOrd(instance) != *info.Default) {
      wrong.push_back(PathOf(path, info) + ": holds " + std::to_string(info.GetOrd(instance)) + ", declares " +
                      std::to_string(*info.Default));
    }
  }
  return wrong;
}

// The stored published settings of instance as form-data bytes.
inline std::string StoredBytes(TPersistent& instance) {
  TMemoryStream stream;
  TWriter writer(stream);
  writer.WriteProperties(&instance);
  return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

// Writes source as a component and reads it into target.
inline void CopyThroughStream(TComponent& source, TComponent& target) {
  TMemoryStream stream;
  stream.WriteComponent(&source);
  stream.SetPosition(0);
  stream.ReadComponent(&target);
}

}  // namespace published_round_trip
