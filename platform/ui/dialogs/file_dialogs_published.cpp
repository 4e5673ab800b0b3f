// The published properties of the file dialogs.
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/dialogs/file_dialogs.h"

namespace {
// In the order of TOpenOption, so a name's index is also the option's bit number in the set; an
// option added to the enum needs its name at the same place here.
constexpr const char16_t* kOpenOptionNames[] = {
    u"ofReadOnly",         u"ofOverwritePrompt",    u"ofHideReadOnly",        u"ofNoChangeDir",
    u"ofShowHelp",         u"ofNoValidate",         u"ofAllowMultiSelect",    u"ofExtensionDifferent",
    u"ofPathMustExist",    u"ofFileMustExist",      u"ofCreatePrompt",        u"ofShareAware",
    u"ofNoReadOnlyReturn", u"ofNoTestFileCreate",   u"ofNoNetworkButton",     u"ofNoLongNames",
    u"ofOldStyleDialog",   u"ofNoDereferenceLinks", u"ofEnableIncludeNotify", u"ofEnableSizing",
    u"ofDontAddToRecent",  u"ofForceShowHidden"};
// Bits 2 and 19, which make 4 + 524288 = 524292. This is the same pair that FOptions starts with
// in the class, and the two have to agree for the default to describe a new dialog.
constexpr int64_t kOpenOptionsDefault = (int64_t(1) << ofHideReadOnly) | (int64_t(1) << ofEnableSizing);
}  // namespace

// TSaveDialog does not override this, so both dialogs answer with the one static table.
const TPropertyTable& TOpenDialog::PublishedProperties() const {
  using C = TOpenDialog;
  using P = TPropertyOf<C>;
  static const TPropertyTable table(
      TComponent::PublishedProperties(),
      {P::Text(u"DefaultExt", &C::DefaultExt, &C::SetDefaultExt), P::Text(u"FileName", &C::FileName, &C::SetFileName),
       P::Text(u"Filter", &C::Filter, &C::SetFilter),
       P::Integer(u"FilterIndex", &C::FilterIndex, &C::SetFilterIndex, {.Default = 1}),
       P::Text(u"InitialDir", &C::InitialDir, &C::SetInitialDir),
       P::Set(u"Options", &C::Options, &C::SetOptions, kOpenOptionNames, {.Default = kOpenOptionsDefault}),
       P::Text(u"Title", &C::Title, &C::SetTitle)});
  return table;
}
