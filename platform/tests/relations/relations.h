#pragma once
// Relations checked by machine over generated cases: a seeded generator makes
// recipes of published property values, each recipe reaches a control by two
// roads, and the two results must agree in their property values, their
// pixels and what they hold of the window system (windows by class, tooltip
// tools, timers).
//
// The seed is VLM_RELATIONS_SEED (a fixed one without it), the number of
// cases per class and relation VLM_RELATIONS_CASES, and VLM_RELATIONS_CASE
// runs only that case. A failing case prints these with its recipe, so the
// same run can be made again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/text_form.h"
#include "platform/rtl/string_list.h"
#include "platform/system/live_resources.h"
#include "platform/tests/streaming/published_round_trip.h"
#include "platform/ui/components/custom_control.h"
#include "platform/ui/components/form.h"
#include "platform/ui/components/win_control.h"
#include "platform/ui/controls/display/tooltip.h"
#include "platform/ui/windowing/window.h"

namespace relations {

inline uint64_t EnvNumber(const char* name, uint64_t fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

inline uint64_t BaseSeed() { return EnvNumber("VLM_RELATIONS_SEED", 20261215); }
// The number of cases per class and relation: fewer by default for a class
// whose cases are dear.
inline int32_t CaseCount(int32_t fallback) {
  return static_cast<int32_t>(EnvNumber("VLM_RELATIONS_CASES", static_cast<uint64_t>(fallback)));
}
inline std::optional<int32_t> OnlyCase() {
  if (!std::getenv("VLM_RELATIONS_CASE")) return std::nullopt;
  return static_cast<int32_t>(EnvNumber("VLM_RELATIONS_CASE", 0));
}

// The generator of one case: the same seed, subject and case number give the
// same values on every run.
inline std::mt19937_64 CaseGenerator(const std::string& subject, int32_t caseNumber) {
  uint64_t hash = BaseSeed() * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(caseNumber);
  for (char c : subject) hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001B3ull;
  return std::mt19937_64(hash);
}

// What two roads' event lists differ in, for a failing case's report; empty
// when they agree.
inline std::string EventDifferences(const std::vector<std::string>& first, const std::vector<std::string>& second) {
  if (first == second) return "";
  std::string text = "  events:";
  for (const std::string& event : first) text += " [" + event + "]";
  text += "\n  !=";
  for (const std::string& event : second) text += " [" + event + "]";
  return text + "\n";
}

// What two pictures (rows of pixels) differ in: their sizes, or how many
// pixels and the first of them; empty when they agree.
inline std::string PictureDifferences(const std::vector<COLORREF>& first, int32_t firstWidth, int32_t firstHeight,
                                      const std::vector<COLORREF>& second, int32_t secondWidth, int32_t secondHeight) {
  if (firstWidth != secondWidth || firstHeight != secondHeight) return "  picture sizes differ\n";
  if (first == second) return "";
  size_t differing = 0, at = first.size();
  for (size_t i = 0; i < first.size(); ++i)
    if (first[i] != second[i]) differing++, at = std::min(at, i);
  const size_t width = static_cast<size_t>(std::max(firstWidth, 1));
  return "  " + std::to_string(differing) + " pixels differ, the first at (" + std::to_string(at % width) + ", " +
         std::to_string(at / width) + ")\n";
}

// A catalogue entry's name as a test's name: letters and digits kept, every
// other character an underscore.
inline std::string TestName(const std::string& name) {
  std::string testName;
  for (char c : name) testName += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return testName;
}

// Lets the posted work, and the timers due within the given time, run out.
inline void Settle(TTestDriver& driver, uint64_t milliseconds) {
  driver.RunUntilIdle();
  driver.AdvanceClock(milliseconds);
  driver.RunUntilIdle();
}

// Runs body for every case number of the run.
inline void ForEachCase(int32_t fallbackCount, const std::function<void(int32_t)>& body) {
  if (const auto only = OnlyCase()) return body(*only);
  for (int32_t caseNumber = 0, count = CaseCount(fallbackCount); caseNumber < count; ++caseNumber) body(caseNumber);
}

// What a failing case prints to be made again.
inline std::string Reproducer(const std::string& relation, const std::string& subject, int32_t caseNumber,
                              const std::string& recipe) {
  return "reproduce: VLM_RELATIONS_SEED=" + std::to_string(BaseSeed()) +
         " VLM_RELATIONS_CASE=" + std::to_string(caseNumber) + " (" + relation + ", " + subject + ")\n" + recipe;
}

// One published property set to one value; Path names owned objects on the
// way ("Font.Color").
struct TSetting {
  std::string Path;
  TTypeKind Kind = tkInteger;
  int64_t Ord = 0;
  long double Float = 0;
  String Str;
};
using TRecipe = std::vector<TSetting>;

// Paths a relation leaves out of its recipes and its comparisons for one
// class, each with the rule that makes the relation not hold there. An entry
// with a value leaves out only the settings of its path to that value; the
// path is still set to others and compared.
struct TAllowed {
  std::string ClassName;
  std::string Path;
  std::string Rule;
  std::optional<int64_t> Value = std::nullopt;
};
using TAllowList = std::vector<TAllowed>;

// A rule that makes what one road shows differ from what the relation
// expects of it, and what the comparison does there (the mirror relations
// name each such place of a picture this way).
struct TPictureRule {
  const char* What;
  const char* Rule;
};

// True when path is top or a path below it ("Font" holds "Font.Color").
inline bool IsWithin(const std::string& path, const std::string& top) {
  return path.starts_with(top) && (path.size() == top.size() || path[top.size()] == '.');
}

// An entry for the class "*" holds for every class.
inline bool IsAllowed(const TAllowList& allowed, const std::string& className, const std::string& path) {
  for (const TAllowed& entry : allowed)
    if (!entry.Value && (entry.ClassName == className || entry.ClassName == "*") && IsWithin(path, entry.Path))
      return true;
  return false;
}

// True when an entry with a value leaves setting out.
inline bool IsAllowedValue(const TAllowList& allowed, const std::string& className, const TSetting& setting) {
  for (const TAllowed& entry : allowed)
    if (entry.Value && (entry.ClassName == className || entry.ClassName == "*") && setting.Path == entry.Path &&
        setting.Ord == *entry.Value)
      return true;
  return false;
}

inline bool Settable(TPersistent& instance, const TPropInfo& info) {
  // The name heads a component's record; it is no property entry.
  return info.HasSetter() && !(dynamic_cast<TComponent*>(&instance) && info.Name == u"Name");
}

// Objects whose settings the recipes reach property by property: not lists
// and not collections (their own round-trip tests stream them).
inline bool HasOwnSettings(TPersistent* value) {
  return value && !dynamic_cast<TCollection*>(value) && !dynamic_cast<TStrings*>(value) &&
         !dynamic_cast<TComponent*>(value);
}

inline String RandomText(std::mt19937_64& random) {
  static const char16_t* const kTexts[] = {u"", u"Ab", u"x y", u"Fisch\u00E9", u"12", u"Weir 3"};
  return kTexts[random() % std::size(kTexts)];
}

inline int64_t RandomColour(const TPropInfo& info, std::mt19937_64& random) {
  if (random() % 2 && !info.Idents.empty()) {
    return info.Idents[random() % info.Idents.size()].Value;
  }
  return static_cast<int64_t>(random() % 0x1000000);
}

// A value of info's type, near the present one for plain numbers (sizes,
// counts and positions take small steps).
inline std::optional<TSetting> RandomSetting(TPersistent& instance, const TPropInfo& info, const std::string& path,
                                             std::mt19937_64& random) {
  TSetting setting;
  setting.Path = path;
  setting.Kind = info.Kind;
  switch (info.Kind) {
    case tkBoolean: setting.Ord = static_cast<int64_t>(random() % 2); break;
    case tkEnumeration:
      if (info.Names.empty()) return std::nullopt;
      setting.Ord = static_cast<int64_t>(random() % info.Names.size());
      break;
    case tkSet:
      if (info.Names.empty()) return std::nullopt;
      setting.Ord = static_cast<int64_t>(random() % (uint64_t{1} << std::min<size_t>(info.Names.size(), 16)));
      break;
    case tkInteger:
      setting.Ord = !info.Idents.empty() ? RandomColour(info, random)
                                         : info.GetOrd(instance) + static_cast<int64_t>(random() % 15) - 3;
      break;
    case tkFloat:
      setting.Float = info.GetFloat(instance) + static_cast<long double>(random() % 9) * 0.25L - 0.5L;
      break;
    case tkString: setting.Str = RandomText(random); break;
    default: return std::nullopt;
  }
  return setting;
}

inline void Apply(TPersistent& instance, const TPropInfo& info, const TSetting& setting) {
  switch (setting.Kind) {
    case tkFloat: info.SetFloat(instance, setting.Float); break;
    case tkString: info.SetStr(instance, setting.Str); break;
    default: info.SetOrd(instance, setting.Ord); break;
  }
}

// The object a path's owned objects lead to, and the property at its end.
inline std::pair<TPersistent*, const TPropInfo*> Resolve(TPersistent& root, const std::string& path) {
  TPersistent* object = &root;
  size_t start = 0;
  for (;;) {
    const size_t dot = path.find('.', start);
    const TPropInfo* info = GetPropInfo(*object, Utf8ToString(path.substr(start, dot - start)));
    if (!info) return {nullptr, nullptr};
    if (dot == std::string::npos) return {object, info};
    object = info->GetObject(*object);
    if (!object) return {nullptr, nullptr};
    start = dot + 1;
  }
}

// Settings of the parent form (its colour and font, which controls may take
// over) are written "Parent.<path>"; the rest are the control's own.
inline const std::string kParent = "Parent.";
inline bool IsParentSetting(const TSetting& setting) { return setting.Path.starts_with(kParent); }

// Sets each of the control's own settings through its setter, in order.
inline void ApplyRecipe(TPersistent& instance, const TRecipe& recipe) {
  for (const TSetting& setting : recipe) {
    if (IsParentSetting(setting)) continue;
    auto [object, info] = Resolve(instance, setting.Path);
    assert(object && info);
    Apply(*object, *info, setting);
  }
}

// Sets each parent setting on parent through its setter, in order.
inline void ApplyParentSettings(TPersistent& parent, const TRecipe& recipe) {
  for (const TSetting& setting : recipe) {
    if (!IsParentSetting(setting)) continue;
    auto [object, info] = Resolve(parent, setting.Path.substr(kParent.size()));
    assert(object && info);
    Apply(*object, *info, setting);
  }
}

// The parent settings a recipe may hold.
inline void CollectParentSettings(TPersistent& parent, std::mt19937_64& random, TRecipe& recipe) {
  for (const std::string path : {"Color", "Font.Color", "Font.Size"}) {
    if (random() % 3 != 0) continue;
    auto [object, info] = Resolve(parent, path);
    assert(object && info);
    if (auto setting = RandomSetting(*object, *info, kParent + path, random)) recipe.push_back(*setting);
  }
}

// share: one setting in that many is taken.
inline void CollectSettings(TPersistent& instance, const std::string& prefix, const std::string& className,
                            const TAllowList& allowed, std::mt19937_64& random, TRecipe& recipe, int depth,
                            uint64_t share) {
  for (const TPropInfo& info : instance.PublishedProperties().Properties()) {
    if (!Settable(instance, info)) continue;
    const std::string path = prefix + StringToUtf8(info.Name);
    if (IsAllowed(allowed, className, path)) continue;
    if (info.Kind == tkClass) {
      TPersistent* value = info.GetObject(instance);
      if (depth < 2 && HasOwnSettings(value) && random() % 3 == 0)
        CollectSettings(*value, path + ".", className, allowed, random, recipe, depth + 1, share);
      continue;
    }
    if (random() % share != 0) continue;
    try {
      if (auto setting = RandomSetting(instance, info, path, random)) recipe.push_back(*setting);
    } catch (const Exception&) {
      // A value read only through the control's window: the probe has none.
    }
  }
}

// A recipe for instance's class: about one in share of its published
// settings with generated values, in the order of its tables (the order a
// form stream gives). Values the setters refuse on a probe are left out.
inline TRecipe MakeRecipe(TComponent& probe, const std::string& className, const TAllowList& allowed,
                          std::mt19937_64& random, uint64_t share = 8) {
  TRecipe candidates;
  CollectSettings(probe, "", className, allowed, random, candidates, 0, share);
  std::unique_ptr<TForm> parentProbe(MakeForm<TForm>(nullptr));
  CollectParentSettings(*parentProbe, random, candidates);
  TRecipe recipe;
  for (const TSetting& setting : candidates) {
    if (IsAllowedValue(allowed, className, setting)) continue;
    if (IsParentSetting(setting)) {
      recipe.push_back(setting);
      continue;
    }
    auto [object, info] = Resolve(probe, setting.Path);
    try {
      Apply(*object, *info, setting);
      recipe.push_back(setting);
    } catch (const Exception&) {
    }
  }
  return recipe;
}

inline std::string TextValue(const TSetting& setting, const TPropInfo& info) {
  switch (setting.Kind) {
    case tkBoolean: return setting.Ord ? "True" : "False";
    case tkEnumeration: return StringToUtf8(info.Names[static_cast<size_t>(setting.Ord)]);
    case tkSet: {
      std::string text = "[";
      for (size_t bit = 0; bit < info.Names.size(); ++bit)
        if (setting.Ord & (int64_t{1} << bit)) text += (text.size() > 1 ? ", " : "") + StringToUtf8(info.Names[bit]);
      return text + "]";
    }
    case tkFloat: {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "%.6Lf", setting.Float);
      return buffer;
    }
    case tkString: {
      std::string text = "''";
      if (setting.Str.empty()) return text;
      text.clear();
      for (char16_t c : setting.Str) text += "#" + std::to_string(static_cast<int>(c));
      return text;
    }
    default: return std::to_string(setting.Ord);
  }
}

// The recipe as the text form of a component record of className.
// The control's own settings of the recipe as the text form of a component
// record of className.
inline std::string RecipeAsText(TPersistent& instance, const std::string& className, const TRecipe& recipe) {
  std::string text = "object " + className + "\n";
  for (const TSetting& setting : recipe)
    if (!IsParentSetting(setting))
      text += "  " + setting.Path + " = " + TextValue(setting, *Resolve(instance, setting.Path).second) + "\n";
  return text + "end\n";
}

inline std::string Describe(const TRecipe& recipe, TPersistent& instance) {
  std::unique_ptr<TForm> parent(MakeForm<TForm>(nullptr));
  std::string text;
  for (const TSetting& setting : recipe) {
    const TPropInfo* info = IsParentSetting(setting) ? Resolve(*parent, setting.Path.substr(kParent.size())).second
                                                     : Resolve(instance, setting.Path).second;
    text += "  " + setting.Path + " = " + TextValue(setting, *info) + "\n";
  }
  return text;
}

// Every published value of instance as "path = value", owned objects
// property by property, lists by their text, collections by their count.
inline void Snapshot(TPersistent& instance, const std::string& prefix, std::map<std::string, std::string>& values,
                     int depth = 0) {
  if (auto* strings = dynamic_cast<TStrings*>(&instance)) {
    values[prefix + "Text"] = StringToUtf8(strings->Text());
    return;
  }
  if (auto* collection = dynamic_cast<TCollection*>(&instance)) {
    values[prefix + "Count"] = std::to_string(collection->Count());
    for (int32_t i = 0; i < collection->Count() && depth < 4; ++i)
      Snapshot(*collection->Items(i), prefix + std::to_string(i) + ".", values, depth + 1);
    return;
  }
  for (const TPropInfo& info : instance.PublishedProperties().Properties()) {
    if (!Settable(instance, info)) continue;
    const std::string path = prefix + StringToUtf8(info.Name);
    if (info.Kind == tkClass) {
      if (TPersistent* value = info.GetObject(instance); value && depth < 4 && !dynamic_cast<TComponent*>(value))
        Snapshot(*value, path + ".", values, depth + 1);
    } else if (info.Kind == tkComponent) {
      auto* value = dynamic_cast<TComponent*>(info.GetObject(instance));
      values[path] = value ? StringToUtf8(value->Name()) : "nil";
    } else {
      values[path] = published_round_trip::Show(info, instance);
    }
  }
}

// What one road left behind: the published values, the pixels of the
// control's place on its parent, and the windows, tooltip tools and timers
// alive.
struct TOutcome {
  std::map<std::string, std::string> Values;
  TRect Place;
  std::vector<COLORREF> Pixels;
  std::multiset<std::string> Windows;
  int64_t Tools = 0;
  size_t Timers = 0;
};

inline BOOL CountWindow(HWND window, LPARAM data) {
  auto* outcome = reinterpret_cast<TOutcome*>(data);
  outcome->Windows.insert(StringToUtf8(GetClassName(window)));
  if (GetClassName(window) == TOOLTIPS_CLASS) outcome->Tools += SendMessage(window, TTM_GETTOOLCOUNT, 0, 0);
  return TRUE;
}

inline void TakeWindows(TOutcome& outcome) {
  for (HWND top = GetTopWindow(nullptr); top; top = GetWindow(top, GW_HWNDNEXT)) {
    CountWindow(top, reinterpret_cast<LPARAM>(&outcome));
    EnumChildWindows(top, CountWindow, reinterpret_cast<LPARAM>(&outcome));
  }
  outcome.Timers = LiveTimers();
}

inline void TakePixels(TControl& control, TOutcome& outcome) {
  outcome.Place = control.BoundsRect();
  TWinControl* parent = control.Parent();
  if (!parent || !control.Visible()) return;
  const HWND window = parent->Handle();
  for (int32_t y = outcome.Place.Top; y < outcome.Place.Bottom; ++y)
    for (int32_t x = outcome.Place.Left; x < outcome.Place.Right; ++x)
      outcome.Pixels.push_back(TTestDriver::Pixel(window, {x, y}));
}

inline TOutcome Take(TComponent& target, TControl& control, bool withWindows) {
  TOutcome outcome;
  Snapshot(target, "", outcome.Values);
  TakePixels(control, outcome);
  // A hidden control's windows are made when they are needed.
  if (withWindows && control.Visible()) TakeWindows(outcome);
  return outcome;
}

// How two outcomes differ, one line per difference; empty when they agree.
inline std::string Differences(const TOutcome& expected, const TOutcome& actual, const std::string& road) {
  std::string text;
  for (const auto& [path, value] : expected.Values) {
    const auto other = actual.Values.find(path);
    const std::string otherValue = other == actual.Values.end() ? "(missing)" : other->second;
    if (otherValue != value) text += "  " + road + ": " + path + " " + value + " != " + otherValue + "\n";
  }
  if (expected.Place != actual.Place) {
    text += "  " + road + ": placed elsewhere\n";
  } else if (expected.Pixels != actual.Pixels) {
    size_t differing = 0, first = expected.Pixels.size();
    for (size_t i = 0; i < std::min(expected.Pixels.size(), actual.Pixels.size()); ++i)
      if (expected.Pixels[i] != actual.Pixels[i]) differing++, first = std::min(first, i);
    const int32_t width = std::max(expected.Place.Width(), 1);
    text += "  " + road + ": " + std::to_string(differing) + " pixels differ, the first at (" +
            std::to_string(first % width) + ", " + std::to_string(first / width) + ")\n";
  }
  if (expected.Windows != actual.Windows) text += "  " + road + ": other windows\n";
  if (expected.Tools != actual.Tools) text += "  " + road + ": other tooltip tools\n";
  if (expected.Timers != actual.Timers) text += "  " + road + ": other timers\n";
  return text;
}

// The classes the relations drive: a name and how to make one with an owner.
// A component that is no control is shown by a control it belongs to: Create
// makes that control with the component in it, and Part finds the component
// in the control. The recipes set the component, the pictures are the
// control's.
struct TSubject {
  std::string ClassName;
  std::function<TControl*(TComponent* owner)> Create;
  std::function<TComponent*(TControl& control)> Part;
  // Cases per relation without VLM_RELATIONS_CASES.
  int32_t Cases = 3;

  TComponent& Target(TControl& control) const { return Part ? *Part(control) : control; }
};

template <class T>
TSubject SubjectOf(const std::string& className) {
  return {className, [](TComponent* owner) -> TControl* { return new T(owner); }, nullptr};
}

// A form of its own for each road, shown at one place; deleted with what it
// owns. A sibling below the control holds the focus, so that what a control
// draws while focused (taken over at the focus's arrival by the controls'
// rules) stays out of the pictures compared.
class TRoadForm {
 public:
  TRoadForm() : FForm(MakeForm<TForm>(nullptr)) {
    FForm->SetBounds(100, 100, 400, 300);
    auto* focusHolder = new TCustomControl(FForm);
    focusHolder->SetBounds(0, 250, 40, 20);
    focusHolder->SetTabStop(true);
    focusHolder->SetParent(FForm);
    FForm->SetActiveControl(focusHolder);
  }
  ~TRoadForm() { delete FForm; }
  TRoadForm(const TRoadForm&) = delete;
  TRoadForm& operator=(const TRoadForm&) = delete;
  TForm* operator->() const { return FForm; }
  TForm* Get() const { return FForm; }

  // A control of the subject's class owned by the form, not yet on it.
  TControl* Make(const TSubject& subject) {
    TControl* control = subject.Create(FForm);
    control->SetBounds(10, 10, 160, 60);
    return control;
  }
  void Show(TTestDriver& driver) {
    FForm->Show();
    Settle(driver);
  }
  // Lets animations and delayed work end.
  static void Settle(TTestDriver& driver) { relations::Settle(driver, 3000); }

 private:
  TForm* FForm;
};

// Reads the text form into component.
inline void ReadText(TComponent& component, const std::string& text) { ReadComponentFromText(text, component); }

// Writes source as a component and reads it into target.
inline void CopyThroughBinaryStream(TComponent& source, TComponent& target) {
  TMemoryStream stream;
  stream.WriteComponent(&source);
  stream.SetPosition(0);
  stream.ReadComponent(&target);
}

}  // namespace relations
