#pragma once
// `TDazHintInfo`: a rich hint: a title, lines of notes and a picture, with
// a switch for a help line.
#include <memory>

#include "platform/rtl/persistent.h"
#include "platform/rtl/string_list.h"
#include "rendering/pictures/gdip_picture.h"

class TDazHintInfo : public TPersistent {
 public:
  TDazHintInfo();
  ~TDazHintInfo() override;

  // From another hint info: title, notes, ShowHelp, picture, wide title and
  // wide notes. Other sources are ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // True when neither the title nor the notes hold text.
  bool IsEmpty() const;

  const String& Title() const { return FTitle; }
  void SetTitle(const String& value) { FTitle = value; }
  // These copy the given object into the owned one.
  TStrings* Notes() const { return FNotes.get(); }
  void SetNotes(TStrings* value) {
    if (value != FNotes.get()) FNotes->Assign(value);
  }
  TGDIPPicture* Picture() const { return FPicture.get(); }
  void SetPicture(TGDIPPicture* value) { FPicture->Assign(value); }
  bool ShowHelp() const { return FShowHelp; }
  void SetShowHelp(bool value) { FShowHelp = value; }
  // Not published.
  const String& WideTitle() const { return FWideTitle; }
  void SetWideTitle(const String& value) { FWideTitle = value; }
  const String& WideNotes() const { return FWideNotes; }
  void SetWideNotes(const String& value) { FWideNotes = value; }

 private:
  String FTitle;
  std::unique_ptr<TStringList> FNotes;
  std::unique_ptr<TGDIPPicture> FPicture;
  bool FShowHelp = false;
  String FWideTitle;
  String FWideNotes;
};
