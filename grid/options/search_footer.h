/*
 * Holds the find bar's settings in three groups that differ in how a setter reports. The first
 * group goes through ChangeIfDiffers and reports real changes only, the second goes through Store
 * and reports each call, and the third just keeps the value. Both helpers end in Changed, which
 * calls OnChange. No search is run here; the search options are only kept for the code that reads
 * them.
 */
#pragma once
// `TSearchFooter`: the settings of the grid's find bar: its look, captions
// and hints, which buttons it shows, and how a search runs.
#include <memory>

#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/rtl/persistent.h"

// The order is also that of the name list in the .cpp file, so keep the two in step.
enum TSearchDirection : uint8_t { sdTopBottom, sdLeftRight };

class TSearchFooter : public TPersistent {
 public:
  // With InitDesign the captions and hints get their English texts;
  // otherwise they start empty.
  TSearchFooter(TPersistent* AOwner, bool InitDesign);
  ~TSearchFooter() override;

  // Hands back the pointer given to the constructor, which may be null if null was passed.
  TPersistent* GetOwner() override { return FOwner; }
  // From another search footer: everything but AutoSearch, SearchFixedCells,
  // AutoThemeAdapt and LastSearch, without firing OnChange. Other sources
  // are ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // Fire OnChange only when the value changes.
  bool Visible() const { return FVisible; }
  void SetVisible(bool value) { ChangeIfDiffers(FVisible, value); }
  bool ShowFindNext() const { return FShowFindNext; }
  void SetShowFindNext(bool value) { ChangeIfDiffers(FShowFindNext, value); }
  bool ShowFindPrev() const { return FShowFindPrev; }
  void SetShowFindPrev(bool value) { ChangeIfDiffers(FShowFindPrev, value); }
  bool ShowHighLight() const { return FShowHighLight; }
  void SetShowHighLight(bool value) { ChangeIfDiffers(FShowHighLight, value); }
  bool ShowMatchCase() const { return FShowMatchCase; }
  void SetShowMatchCase(bool value) { ChangeIfDiffers(FShowMatchCase, value); }

  // Fire OnChange on every call.
  TColor Color() const { return FColor; }
  void SetColor(TColor value) { Store(FColor, value); }
  TColor ColorTo() const { return FColorTo; }
  void SetColorTo(TColor value) { Store(FColorTo, value); }
  TFont* Font() const { return FFont.get(); }
  // Unlike its neighbours it does not use Store; a change is reported through the font's own hook.
  void SetFont(TFont* value);
  bool AutoThemeAdapt() const { return FAutoThemeAdapt; }
  void SetAutoThemeAdapt(bool value) { Store(FAutoThemeAdapt, value); }
  const String& FindNextCaption() const { return FFindNextCaption; }
  void SetFindNextCaption(const String& value) { Store(FFindNextCaption, value); }
  const String& FindPrevCaption() const { return FFindPrevCaption; }
  void SetFindPrevCaption(const String& value) { Store(FFindPrevCaption, value); }
  const String& MatchCaseCaption() const { return FMatchCaseCaption; }
  void SetMatchCaseCaption(const String& value) { Store(FMatchCaseCaption, value); }
  const String& HighLightCaption() const { return FHighLightCaption; }
  void SetHighLightCaption(const String& value) { Store(FHighLightCaption, value); }
  const String& HintClose() const { return FHintClose; }
  void SetHintClose(const String& value) { Store(FHintClose, value); }
  const String& HintFindNext() const { return FHintFindNext; }
  void SetHintFindNext(const String& value) { Store(FHintFindNext, value); }
  const String& HintFindPrev() const { return FHintFindPrev; }
  void SetHintFindPrev(const String& value) { Store(FHintFindPrev, value); }
  const String& HintHighlight() const { return FHintHighlight; }
  void SetHintHighlight(const String& value) { Store(FHintHighlight, value); }
  bool ShowClose() const { return FShowClose; }
  void SetShowClose(bool value) { Store(FShowClose, value); }

  // Plain values.
  bool AutoSearch() const { return FAutoSearch; }
  // From here on a setter notifies nobody, so code that depends on one of these values has to read
  // it when it needs it.
  void SetAutoSearch(bool value) { FAutoSearch = value; }
  bool AlwaysHighLight() const { return FAlwaysHighLight; }
  void SetAlwaysHighLight(bool value) { FAlwaysHighLight = value; }
  // -1: every column.
  int32_t SearchColumn() const { return FSearchColumn; }
  // Not checked against the number of columns, which this object does not know.
  void SetSearchColumn(int32_t value) { FSearchColumn = value; }
  bool SearchActiveColumnOnly() const { return FSearchActiveColumnOnly; }
  void SetSearchActiveColumnOnly(bool value) { FSearchActiveColumnOnly = value; }
  bool SearchMatchStart() const { return FSearchMatchStart; }
  void SetSearchMatchStart(bool value) { FSearchMatchStart = value; }
  bool SearchFixedCells() const { return FSearchFixedCells; }
  void SetSearchFixedCells(bool value) { FSearchFixedCells = value; }
  bool SearchHiddenRows() const { return FSearchHiddenRows; }
  void SetSearchHiddenRows(bool value) { FSearchHiddenRows = value; }
  TSearchDirection SearchDirection() const { return FSearchDirection; }
  void SetSearchDirection(TSearchDirection value) { FSearchDirection = value; }
  const String& LastSearch() const { return FLastSearch; }
  void SetLastSearch(const String& value) { FLastSearch = value; }

  // Fired by the setters of the first two groups and by changes made directly to the owned font,
  // for example through Font().
  TNotifyEvent OnChange;

 private:
  // On a new object SetVisible(false) does nothing, SetVisible(true) stores and fires, and a
  // second SetVisible(true) does nothing. SetColor(clWhite) on the same new object fires although
  // the colour was white already, because it goes to Store directly.
  template <typename T>
  void ChangeIfDiffers(T& field, const T& value) {
    if (field != value) Store(field, value);
  }
  // Stores first, so that a handler sees the new value. Nothing is compared here: a handler that
  // calls a setter of the second group on the same object would come back here again without end.
  template <typename T>
  void Store(T& field, const T& value) {
    field = value;
    Changed();
  }
  void Changed();

  // A plain reference that is not deleted here.
  TPersistent* FOwner;
  bool FVisible = false;
  TColor FColor = clWhite;
  TColor FColorTo = clBtnFace;
  // Created in the constructor and never replaced, so Font() is not null and returns the same
  // pointer for the object's whole life.
  std::unique_ptr<TFont> FFont;
  bool FAutoThemeAdapt = false;
  // This text and the seven after it stay empty unless the constructor was called with InitDesign.
  String FFindNextCaption;
  String FFindPrevCaption;
  String FMatchCaseCaption;
  String FHighLightCaption;
  String FHintClose;
  String FHintFindNext;
  String FHintFindPrev;
  String FHintHighlight;
  bool FShowClose = true;
  bool FShowFindNext = true;
  bool FShowFindPrev = true;
  bool FShowHighLight = true;
  bool FShowMatchCase = true;
  bool FAutoSearch = true;
  bool FAlwaysHighLight = false;
  // The same -1 is the default in the property table.
  int32_t FSearchColumn = -1;
  bool FSearchActiveColumnOnly = false;
  bool FSearchMatchStart = false;
  bool FSearchFixedCells = false;
  bool FSearchHiddenRows = false;
  TSearchDirection FSearchDirection = sdTopBottom;
  // Neither copied by Assign nor listed in the property table, so it stays with this one object.
  String FLastSearch;
};
