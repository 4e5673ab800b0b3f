#pragma once
// The relations every component class keeps, over generated recipes of its
// published settings:
// - other roads: a recipe set through the setters, through a binary form
//   stream, through a text form and through Assign gives one state and one
//   picture;
// - window timing: a recipe set before the control has a parent and a window
//   equals the recipe set afterwards, down to windows, tooltip tools and
//   timers;
// - kept pictures: paint, apply the recipe and paint again equals apply the
//   recipe to a fresh control and paint it;
// - stream order: a recipe set through the setters in an order of the
//   program's own, with the stream's defaults among its values, comes back
//   as it was set through a binary form stream, which reads the settings in
//   the order of the tables;
// - freed partners: a component a control links to (a popup menu, an image
//   list, a picture container, a data source) freed while linked leaves the
//   control as unlinking it before freeing it does.
// Each check answers the failing cases with their reproducers, empty when all
// hold.
#include "platform/graphics/image_list.h"
#include "platform/tests/relations/relations.h"
#include "platform/ui/components/popup_menu.h"
#include "platform/ui/controls/edits/custom_edit.h"

namespace relations {

// The settings of recipe a fresh control of the subject's class takes, in
// order. A setting refused on the probe may have left it changed (an axis
// writes its automatic range before it refuses a logarithmic scale), so that
// a later one was taken there only; each refusal starts on a fresh control
// again.
inline TRecipe TakenByAFreshControl(const TSubject& subject, TRecipe recipe) {
  for (bool refused = true; refused;) {
    refused = false;
    TRoadForm form;
    TComponent& fresh = subject.Target(*form.Make(subject));
    for (size_t i = 0; i < recipe.size() && !refused; ++i) {
      if (IsParentSetting(recipe[i])) continue;
      auto [object, info] = Resolve(fresh, recipe[i].Path);
      try {
        Apply(*object, *info, recipe[i]);
      } catch (const Exception&) {
        recipe.erase(recipe.begin() + static_cast<std::ptrdiff_t>(i));
        refused = true;
      }
    }
  }
  return recipe;
}

// A recipe made on an unplaced control of the subject's class, as the
// window-timing road sets it before the control has a parent.
inline TRecipe RecipeFor(const TSubject& subject, const TAllowList& allowed, std::mt19937_64& random,
                         uint64_t share = 8) {
  TRoadForm form;
  return TakenByAFreshControl(
      subject, MakeRecipe(subject.Target(*form.Make(subject)), subject.ClassName, allowed, random, share));
}

inline std::string RecipeText(const TSubject& subject, const TRecipe& recipe) {
  TRoadForm form;
  return Describe(recipe, subject.Target(*form.Make(subject)));
}

// The recipe less every setting the failure does not need: each one is left
// out in turn and stays out while the case still fails.
inline TRecipe Shrink(TRecipe recipe, const std::function<std::string(const TRecipe&)>& differences) {
  for (size_t i = recipe.size(); i-- > 0;) {
    TRecipe shorter = recipe;
    shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(i));
    if (!differences(shorter).empty()) recipe = std::move(shorter);
  }
  return recipe;
}

// How a relation makes the recipe of a case: the settings of a fresh
// control, about an eighth of them, in the tables' order.
using TRecipeMaker = std::function<TRecipe(const TSubject&, const TAllowList&, std::mt19937_64&)>;
inline TRecipe TablesRecipe(const TSubject& subject, const TAllowList& allowed, std::mt19937_64& random) {
  return RecipeFor(subject, allowed, random);
}

// Runs a relation over the generated cases of subject; answers each failing
// case shrunk, with its reproducer, empty when every case holds.
inline std::string Check(const std::string& relation, const TSubject& subject, const TAllowList& allowed,
                         const std::function<std::string(const TRecipe&)>& differs,
                         const TRecipeMaker& makeRecipe = TablesRecipe) {
  // A road that raises fails its case as a difference does.
  const auto differences = [&](const TRecipe& recipe) {
    try {
      return differs(recipe);
    } catch (const Exception& error) {
      return "  raised: " + StringToUtf8(error.Message()) + "\n";
    }
  };
  std::string failures;
  ForEachCase(subject.Cases, [&](int32_t caseNumber) {
    std::mt19937_64 random = CaseGenerator(relation + " " + subject.ClassName, caseNumber);
    const TRecipe recipe = makeRecipe(subject, allowed, random);
    if (differences(recipe).empty()) return;
    const TRecipe shrunk = Shrink(recipe, differences);
    failures += Reproducer(relation, subject.ClassName, caseNumber, RecipeText(subject, shrunk)) + differences(shrunk);
  });
  return failures;
}

// Each road shows its own form and is taken while that form is the active
// one, so that focus and activation look alike on every road.
inline TOutcome ShowAndTake(TRoadForm& form, TControl& control, TTestDriver& driver, const TSubject& subject,
                            const TAllowList& allowed, bool withWindows) {
  form.Show(driver);
  TOutcome outcome = Take(subject.Target(control), control, withWindows);
  std::erase_if(outcome.Values, [&](const auto& value) { return IsAllowed(allowed, subject.ClassName, value.first); });
  return outcome;
}

// Setters, binary stream, text form and Assign.
// What a class's Assign copies, where it copies less than every published
// setting; the Assign road compares only these paths. Left names the endings
// of paths below them that the copy of an owned object leaves ("Shadow.Clip"
// leaves "Title.Shadow.Clip" too).
struct TAssignCopies {
  std::string ClassName;
  std::vector<std::string> Paths;
  std::vector<std::string> Left = {};
};
using TAssignCopiesList = std::vector<TAssignCopies>;

inline bool EndsWithPath(const std::string& path, const std::string& ending) {
  return path.ends_with(ending) && (path.size() == ending.size() || path[path.size() - ending.size() - 1] == '.');
}

inline void KeepCopied(TOutcome& outcome, const TAssignCopies& copies) {
  std::erase_if(outcome.Values, [&](const auto& value) {
    for (const std::string& ending : copies.Left)
      if (EndsWithPath(value.first, ending)) return true;
    for (const std::string& path : copies.Paths)
      if (IsWithin(value.first, path)) return false;
    return true;
  });
}

inline std::string OtherRoadsDiffer(const TSubject& subject, TTestDriver& driver, const TAllowList& allowed,
                                    const TAssignCopiesList& assignCopies, const TRecipe& recipe) {
  TRoadForm setterForm;
  TControl* bySetters = setterForm.Make(subject);
  bySetters->SetParent(setterForm.Get());
  ApplyParentSettings(*setterForm.Get(), recipe);
  ApplyRecipe(subject.Target(*bySetters), recipe);
  const TOutcome expected = ShowAndTake(setterForm, *bySetters, driver, subject, allowed, false);
  const auto road = [&](const std::string& name, const std::function<void(TComponent&)>& set,
                        const TAssignCopies* copied = nullptr) {
    TRoadForm form;
    TControl* control = form.Make(subject);
    control->SetParent(form.Get());
    ApplyParentSettings(*form.Get(), recipe);
    try {
      set(subject.Target(*control));
    } catch (const EConvertError&) {
      return std::string();  // Assign: the class copies from no other instance
    }
    TOutcome reference = expected, outcome = ShowAndTake(form, *control, driver, subject, allowed, false);
    if (copied) {
      KeepCopied(reference, *copied), KeepCopied(outcome, *copied);
      // What is not copied shows, the place among it.
      reference.Pixels.clear(), outcome.Pixels.clear(), reference.Place = outcome.Place;
    }
    return Differences(reference, outcome, name);
  };
  const TAssignCopies* copied = nullptr;
  for (const TAssignCopies& entry : assignCopies)
    if (entry.ClassName == subject.ClassName) copied = &entry;
  TComponent& source = subject.Target(*bySetters);
  return road("binary stream", [&](TComponent& target) { CopyThroughBinaryStream(source, target); }) +
         road("text form",
              [&](TComponent& target) {
                ReadText(target, RecipeAsText(target, StringToUtf8(target.ClassName()), recipe));
              }) +
         road(
             "Assign", [&](TComponent& target) { target.Assign(&source); }, copied);
}

inline std::string CheckOtherRoads(const TSubject& subject, TTestDriver& driver, const TAllowList& allowed = {},
                                   const TAssignCopiesList& assignCopies = {}) {
  return Check("other roads", subject, allowed,
               [&](const TRecipe& recipe) { return OtherRoadsDiffer(subject, driver, allowed, assignCopies, recipe); });
}

// Before the parent and the window, or after them.
inline TOutcome WindowTimingRoad(const TSubject& subject, TTestDriver& driver, const TAllowList& allowed,
                                 const TRecipe& recipe, bool before) {
  TRoadForm form;
  // The parent's settings come first on both roads: what is timed is the
  // control's own.
  ApplyParentSettings(*form.Get(), recipe);
  TControl* control = form.Make(subject);
  if (before) ApplyRecipe(subject.Target(*control), recipe);
  control->SetParent(form.Get());
  form->HandleNeeded();
  if (auto* windowed = dynamic_cast<TWinControl*>(control)) windowed->HandleNeeded();
  if (!before) ApplyRecipe(subject.Target(*control), recipe);
  return ShowAndTake(form, *control, driver, subject, allowed, true);
}

inline std::string WindowTimingDiffers(const TSubject& subject, TTestDriver& driver, const TAllowList& allowed,
                                       const TRecipe& recipe) {
  const TOutcome before = WindowTimingRoad(subject, driver, allowed, recipe, true);
  TRoadForm::Settle(driver);
  const TOutcome after = WindowTimingRoad(subject, driver, allowed, recipe, false);
  return Differences(before, after, "set afterwards");
}

inline std::string CheckWindowTiming(const TSubject& subject, TTestDriver& driver, const TAllowList& allowed = {}) {
  return Check("window timing", subject, allowed,
               [&](const TRecipe& recipe) { return WindowTimingDiffers(subject, driver, allowed, recipe); });
}

// A picture drawn before the change, or a fresh control.
inline std::string KeptPictureDiffers(const TSubject& subject, TTestDriver& driver, const TRecipe& recipe) {
  TOutcome expected;
  {
    TRoadForm freshForm;
    TControl* fresh = freshForm.Make(subject);
    fresh->SetParent(freshForm.Get());
    ApplyParentSettings(*freshForm.Get(), recipe);
    ApplyRecipe(subject.Target(*fresh), recipe);
    freshForm.Show(driver);
    TakePixels(*fresh, expected);
  }
  TRoadForm paintedForm;
  TControl* painted = paintedForm.Make(subject);
  painted->SetParent(paintedForm.Get());
  paintedForm.Show(driver);
  ApplyParentSettings(*paintedForm.Get(), recipe);
  ApplyRecipe(subject.Target(*painted), recipe);
  painted->Invalidate();
  TRoadForm::Settle(driver);
  TOutcome actual;
  TakePixels(*painted, actual);
  return Differences(expected, actual, "painted before");
}

inline std::string CheckKeptPictures(const TSubject& subject, TTestDriver& driver, const TAllowList& allowed = {}) {
  return Check("kept pictures", subject, allowed,
               [&](const TRecipe& recipe) { return KeptPictureDiffers(subject, driver, recipe); });
}

// The recipe of a program that sets about a third of the settings, in an
// order of its own, and sets some back to the value a form stream leaves
// unwritten (the property's default), after settings that may have changed
// it: looks, styles and options that set other properties.
inline TRecipe ProgramRecipe(const TSubject& subject, const TAllowList& allowed, std::mt19937_64& random) {
  TRecipe recipe = RecipeFor(subject, allowed, random, 3);
  TRoadForm form;
  TComponent& probe = subject.Target(*form.Make(subject));
  for (TSetting& setting : recipe) {
    if (IsParentSetting(setting) || random() % 3 != 0) continue;
    const TPropInfo* info = Resolve(probe, setting.Path).second;
    if (info->Default && !IsAllowedValue(allowed, subject.ClassName, {setting.Path, setting.Kind, *info->Default}))
      setting.Ord = *info->Default;
  }
  std::ranges::shuffle(recipe, random);
  return TakenByAFreshControl(subject, recipe);
}

inline std::string StreamOrderDiffers(const TSubject& subject, TTestDriver& driver, const TAllowList& allowed,
                                      const TRecipe& recipe) {
  TRoadForm setterForm, streamForm;
  TControl* bySetters = setterForm.Make(subject);
  TControl* byStream = streamForm.Make(subject);
  bySetters->SetParent(setterForm.Get());
  byStream->SetParent(streamForm.Get());
  ApplyParentSettings(*setterForm.Get(), recipe);
  ApplyParentSettings(*streamForm.Get(), recipe);
  ApplyRecipe(subject.Target(*bySetters), recipe);
  const TOutcome expected = ShowAndTake(setterForm, *bySetters, driver, subject, allowed, false);
  CopyThroughBinaryStream(subject.Target(*bySetters), subject.Target(*byStream));
  return Differences(expected, ShowAndTake(streamForm, *byStream, driver, subject, allowed, false), "binary stream");
}

inline std::string CheckStreamOrder(const TSubject& subject, TTestDriver& driver, const TAllowList& allowed = {}) {
  return Check(
      "stream order", subject, allowed,
      [&](const TRecipe& recipe) { return StreamOrderDiffers(subject, driver, allowed, recipe); }, ProgramRecipe);
}

// Makes a component that linked may link to, owned by owner.
using TPartnerMaker = std::function<TComponent*(TComponent& owner, TComponent& linked)>;

// The partners every control may take: a popup menu, an image list and a
// control to focus.
inline std::vector<TPartnerMaker> ControlPartners() {
  return {[](TComponent& owner, TComponent&) -> TComponent* { return new TPopupMenu(&owner); },
          [](TComponent& owner, TComponent&) -> TComponent* { return new TCustomImageList(&owner); },
          [](TComponent& owner, TComponent&) -> TComponent* { return new TEdit(&owner); }};
}

// The published component references of instance and of the objects it owns.
inline void PartnerPaths(TPersistent& instance, const std::string& prefix, int depth, std::vector<std::string>& paths) {
  for (const TPropInfo& info : instance.PublishedProperties().Properties()) {
    if (!Settable(instance, info)) continue;
    const std::string path = prefix + StringToUtf8(info.Name);
    if (info.Kind == tkComponent) {
      paths.push_back(path);
    } else if (TPersistent* value = info.Kind == tkClass ? info.GetObject(instance) : nullptr;
               depth < 2 && HasOwnSettings(value)) {
      PartnerPaths(*value, path + ".", depth + 1, paths);
    }
  }
}

// The control with the recipe, linked at path to a partner the maker made,
// shown, and then its partner freed, unlinked first or not; nothing when the
// control does not take the maker's partner there.
inline std::optional<TOutcome> PartnerRoad(const TSubject& subject, TTestDriver& driver, const TAllowList& allowed,
                                           const TRecipe& recipe, const std::string& path, const TPartnerMaker& make,
                                           bool unlinkedFirst) {
  TRoadForm form;
  TControl* control = form.Make(subject);
  control->SetParent(form.Get());
  ApplyParentSettings(*form.Get(), recipe);
  TComponent& target = subject.Target(*control);
  ApplyRecipe(target, recipe);
  TComponent* partner = make(*form.Get(), target);
  partner->SetName(u"Partner");
  auto [object, info] = Resolve(target, path);
  try {
    info->SetObject(*object, partner);
  } catch (const Exception&) {
    // A partner of another kind than the link takes.
  }
  if (info->GetObject(*object) != partner) return std::nullopt;
  form.Show(driver);
  if (!unlinkedFirst) info->SetObject(*object, nullptr);
  delete partner;
  return ShowAndTake(form, *control, driver, subject, allowed, true);
}

inline std::string FreedPartnerDiffers(const TSubject& subject, TTestDriver& driver, const TAllowList& allowed,
                                       const std::vector<TPartnerMaker>& makers, const TRecipe& recipe) {
  std::vector<std::string> paths;
  {
    TRoadForm form;
    PartnerPaths(subject.Target(*form.Make(subject)), "", 0, paths);
  }
  std::string text;
  for (const std::string& path : paths) {
    if (IsAllowed(allowed, subject.ClassName, path)) continue;
    for (const TPartnerMaker& make : makers) {
      const std::optional<TOutcome> unlinked = PartnerRoad(subject, driver, allowed, recipe, path, make, true);
      if (!unlinked) continue;
      TRoadForm::Settle(driver);
      const std::optional<TOutcome> freed = PartnerRoad(subject, driver, allowed, recipe, path, make, false);
      assert(freed);
      text += Differences(*unlinked, *freed, "freed at " + path);
      break;
    }
  }
  return text;
}

inline std::string CheckFreedPartners(const TSubject& subject, TTestDriver& driver,
                                      const std::vector<TPartnerMaker>& makers, const TAllowList& allowed = {}) {
  return Check("freed partners", subject, allowed,
               [&](const TRecipe& recipe) { return FreedPartnerDiffers(subject, driver, allowed, makers, recipe); });
}

}  // namespace relations
