/*
 * Sets up the find bar's settings, copies them between objects and lists them for streaming.
 * Changes reach OnChange by two ways: the setters call Changed, and so does the owned font through
 * a hook placed in the constructor. Assign avoids both, by writing fields directly and by
 * switching the font's hook off while it copies.
 */
#include "grid/options/search_footer.h"

#include "platform/graphics/color_names.h"
#include "platform/rtl/scoped_value.h"
#include "platform/rtl/streaming/property_table.h"

namespace {
// In the order of TSearchDirection: position 0 names sdTopBottom, position 1 sdLeftRight. A new
// enum value needs its name at the same position.
constexpr const char16_t* kSearchDirectionNames[] = {u"sdTopBottom", u"sdLeftRight"};
}

// The font exists before the body runs, so its hook can be set at once, with or without
// InitDesign. The hook captures this, which holds because the font belongs to this object and the
// object can be neither copied nor moved.
TSearchFooter::TSearchFooter(TPersistent* AOwner, bool InitDesign) : FOwner(AOwner), FFont(std::make_unique<TFont>()) {
  // A change of the font's own settings reaches the find bar as well.
  FFont->OnChange = [this](TObject*) { Changed(); };
  if (!InitDesign) return;
  // Written straight to the fields, so nothing is notified during construction. The & marks the
  // letter after it as the access key, here n and p.
  FFindNextCaption = u"Find &next";
  FFindPrevCaption = u"Find &previous";
  FMatchCaseCaption = u"Match case";
  FHighLightCaption = u"Highlight";
  FHintClose = u"Close";
  FHintFindNext = u"Find next occurrence";
  FHintFindPrev = u"Find previous occurrence";
  FHintHighlight = u"Highlight occurrences";
}

TSearchFooter::~TSearchFooter() = default;

// Writes into the owned font instead of taking over the pointer, so a pointer got earlier from
// Font() stays valid. The notification comes from the font's hook, not from this method.
void TSearchFooter::SetFont(TFont* value) { FFont->Assign(value); }

void TSearchFooter::Changed() {
  if (OnChange) OnChange(this);
}

void TSearchFooter::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TSearchFooter*>(Source);
  // Reached with null for a null Source as well as for another class; nothing has been changed by
  // then.
  if (!source) return;
  // The setters would fire OnChange, so the fields are written directly. A caller that shows these
  // settings has to refresh its display itself after the copy.
  FVisible = source->FVisible;
  FColor = source->FColor;
  FColorTo = source->FColorTo;
  {
    // Copying tells the owner nothing.
    const TScopedValue<TNotifyEvent> quiet(FFont->OnChange, nullptr);
    // The block around this line limits how long the hook is off: it has to be back afterwards, or
    // later edits of the font would go unreported. The source's font is copied, so the two objects
    // never share one.
    FFont->Assign(source->FFont.get());
  }
  FFindNextCaption = source->FFindNextCaption;
  FFindPrevCaption = source->FFindPrevCaption;
  FMatchCaseCaption = source->FMatchCaseCaption;
  FHighLightCaption = source->FHighLightCaption;
  FHintClose = source->FHintClose;
  FHintFindNext = source->FHintFindNext;
  FHintFindPrev = source->FHintFindPrev;
  FHintHighlight = source->FHintHighlight;
  FShowClose = source->FShowClose;
  FShowFindNext = source->FShowFindNext;
  FShowFindPrev = source->FShowFindPrev;
  FShowHighLight = source->FShowHighLight;
  FShowMatchCase = source->FShowMatchCase;
  FAlwaysHighLight = source->FAlwaysHighLight;
  FSearchColumn = source->FSearchColumn;
  FSearchActiveColumnOnly = source->FSearchActiveColumnOnly;
  FSearchMatchStart = source->FSearchMatchStart;
  FSearchHiddenRows = source->FSearchHiddenRows;
  FSearchDirection = source->FSearchDirection;
}

const TPropertyTable& TSearchFooter::PublishedProperties() const {
  using P = TPropertyOf<TSearchFooter>;
  using S = TSearchFooter;
  // Made once and shared by all instances. The captions and hints carry no default, as their
  // starting text depends on InitDesign; the defaults given for other entries repeat the
  // initialisers in the header. AutoThemeAdapt and LastSearch have no entry and are set by code
  // only.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"Visible", &S::Visible, &S::SetVisible, {.Default = false}),
       ColorProperty<S>(u"Color", &S::Color, &S::SetColor, {.Default = clWhite}),
       ColorProperty<S>(u"ColorTo", &S::ColorTo, &S::SetColorTo, {.Default = clBtnFace}),
       P::Object(u"Font", &S::Font, &S::SetFont),
       P::Text(u"FindNextCaption", &S::FindNextCaption, &S::SetFindNextCaption),
       P::Text(u"FindPrevCaption", &S::FindPrevCaption, &S::SetFindPrevCaption),
       P::Text(u"MatchCaseCaption", &S::MatchCaseCaption, &S::SetMatchCaseCaption),
       P::Text(u"HighLightCaption", &S::HighLightCaption, &S::SetHighLightCaption),
       P::Text(u"HintClose", &S::HintClose, &S::SetHintClose),
       P::Text(u"HintFindNext", &S::HintFindNext, &S::SetHintFindNext),
       P::Text(u"HintFindPrev", &S::HintFindPrev, &S::SetHintFindPrev),
       P::Text(u"HintHighlight", &S::HintHighlight, &S::SetHintHighlight),
       P::Boolean(u"ShowClose", &S::ShowClose, &S::SetShowClose, {.Default = true}),
       P::Boolean(u"ShowFindNext", &S::ShowFindNext, &S::SetShowFindNext, {.Default = true}),
       P::Boolean(u"ShowFindPrev", &S::ShowFindPrev, &S::SetShowFindPrev, {.Default = true}),
       P::Boolean(u"ShowHighLight", &S::ShowHighLight, &S::SetShowHighLight, {.Default = true}),
       P::Boolean(u"ShowMatchCase", &S::ShowMatchCase, &S::SetShowMatchCase, {.Default = true}),
       P::Boolean(u"AutoSearch", &S::AutoSearch, &S::SetAutoSearch, {.Default = true}),
       P::Boolean(u"AlwaysHighLight", &S::AlwaysHighLight, &S::SetAlwaysHighLight, {.Default = false}),
       P::Integer(u"SearchColumn", &S::SearchColumn, &S::SetSearchColumn, {.Default = -1}),
       P::Boolean(u"SearchActiveColumnOnly", &S::SearchActiveColumnOnly, &S::SetSearchActiveColumnOnly,
                  {.Default = false}),
       P::Boolean(u"SearchMatchStart", &S::SearchMatchStart, &S::SetSearchMatchStart, {.Default = false}),
       P::Boolean(u"SearchFixedCells", &S::SearchFixedCells, &S::SetSearchFixedCells, {.Default = false}),
       P::Boolean(u"SearchHiddenRows", &S::SearchHiddenRows, &S::SetSearchHiddenRows, {.Default = false}),
       P::Enumeration(u"SearchDirection", &S::SearchDirection, &S::SetSearchDirection, kSearchDirectionNames,
                      {.Default = sdTopBottom})});
  return table;
}
