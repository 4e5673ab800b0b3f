/*
 * Copies, publishes and tests the content of a rich hint. The notes list and the picture live as
 * long as the hint, and Assign fills them instead of replacing them.
 */
#include "grid/options/hint_info.h"

#include "platform/rtl/streaming/property_table.h"

TDazHintInfo::TDazHintInfo() : FNotes(std::make_unique<TStringList>()), FPicture(std::make_unique<TGDIPPicture>()) {}

TDazHintInfo::~TDazHintInfo() = default;

// Only these two texts count: a hint with just a picture, a wide title or ShowHelp set is still
// empty.
bool TDazHintInfo::IsEmpty() const { return FTitle.empty() && FNotes->Text().empty(); }

void TDazHintInfo::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TDazHintInfo*>(Source);
  // Copying itself would clear the notes before they are read.
  if (!source || source == this) return;
  FTitle = source->FTitle;
  FNotes->Assign(source->FNotes.get());
  FShowHelp = source->FShowHelp;
  FPicture->Assign(source->FPicture.get());
  FWideTitle = source->FWideTitle;
  FWideNotes = source->FWideNotes;
}

const TPropertyTable& TDazHintInfo::PublishedProperties() const {
  using P = TPropertyOf<TDazHintInfo>;
  using H = TDazHintInfo;
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Text(u"Title", &H::Title, &H::SetTitle), P::Object(u"Notes", &H::Notes, &H::SetNotes),
       P::Object(u"Picture", &H::Picture, &H::SetPicture),
       P::Boolean(u"ShowHelp", &H::ShowHelp, &H::SetShowHelp, {.Default = false})});
  return table;
}
