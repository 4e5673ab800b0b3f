#pragma once
// The input-method and bevel settings a windowed control may publish, kept
// and streamed so that form descriptions keep them. This system has no
// input-method editor, and the controls that publish these settings draw
// frames of their own: the settings change nothing on screen.
#include <cstdint>

#include "platform/rtl/set.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/controls/containers/panel.h"

enum TImeMode {
  imDisable,
  imClose,
  imOpen,
  imDontCare,
  imSAlpha,
  imAlpha,
  imHira,
  imSKata,
  imKata,
  imChinese,
  imSHanguel,
  imHanguel
};

enum TBevelEdge { beLeft, beTop, beRight, beBottom };
using TBevelEdges = TSet<TBevelEdge, 4>;
enum TBevelKind { bkNone, bkTile, bkSoft, bkFlat };

struct TImeSettings {
  TImeMode Mode = imDontCare;
  String Name;
};

// The bevel cuts are the panel's (TBevelCut).
struct TBevelSettings {
  TBevelEdges Edges{beLeft, beTop, beRight, beBottom};
  TBevelCut Inner = bvRaised;
  TBevelCut Outer = bvLowered;
  TBevelKind Kind = bkNone;
};

namespace ime_and_bevel_detail {
inline constexpr const char16_t* kImeModeNames[] = {u"imDisable", u"imClose",   u"imOpen",     u"imDontCare",
                                                    u"imSAlpha",  u"imAlpha",   u"imHira",     u"imSKata",
                                                    u"imKata",    u"imChinese", u"imSHanguel", u"imHanguel"};
inline constexpr const char16_t* kBevelEdgeNames[] = {u"beLeft", u"beTop", u"beRight", u"beBottom"};
inline constexpr const char16_t* kBevelCutNames[] = {u"bvNone", u"bvLowered", u"bvRaised", u"bvSpace"};
inline constexpr const char16_t* kBevelKindNames[] = {u"bkNone", u"bkTile", u"bkSoft", u"bkFlat"};
}  // namespace ime_and_bevel_detail

// ImeMode and ImeName of a control class C whose Ime() gives its TImeSettings.
template <class C>
TPropInfo ImeModeProperty() {
  return TPropertyOf<C>::Enumeration(
      u"ImeMode", [](C& c) { return c.Ime().Mode; }, [](C& c, TImeMode value) { c.Ime().Mode = value; },
      ime_and_bevel_detail::kImeModeNames, {.Default = imDontCare});
}
template <class C>
TPropInfo ImeNameProperty() {
  return TPropertyOf<C>::Text(
      u"ImeName", [](C& c) { return c.Ime().Name; }, [](C& c, const String& value) { c.Ime().Name = value; });
}

// BevelEdges, BevelInner, BevelOuter and BevelKind of a control class C
// whose Bevels() gives its TBevelSettings, each with its default.
template <class C>
TPropInfo BevelEdgesProperty() {
  return TPropertyOf<C>::Set(
      u"BevelEdges", [](C& c) { return c.Bevels().Edges; }, [](C& c, TBevelEdges value) { c.Bevels().Edges = value; },
      ime_and_bevel_detail::kBevelEdgeNames, {.Default = 0b1111});
}
template <class C>
TPropInfo BevelInnerProperty() {
  return TPropertyOf<C>::Enumeration(
      u"BevelInner", [](C& c) { return c.Bevels().Inner; }, [](C& c, TBevelCut value) { c.Bevels().Inner = value; },
      ime_and_bevel_detail::kBevelCutNames, {.Default = bvRaised});
}
template <class C>
TPropInfo BevelOuterProperty() {
  return TPropertyOf<C>::Enumeration(
      u"BevelOuter", [](C& c) { return c.Bevels().Outer; }, [](C& c, TBevelCut value) { c.Bevels().Outer = value; },
      ime_and_bevel_detail::kBevelCutNames, {.Default = bvLowered});
}
template <class C>
TPropInfo BevelKindProperty() {
  return TPropertyOf<C>::Enumeration(
      u"BevelKind", [](C& c) { return c.Bevels().Kind; }, [](C& c, TBevelKind value) { c.Bevels().Kind = value; },
      ime_and_bevel_detail::kBevelKindNames, {.Default = bkNone});
}
