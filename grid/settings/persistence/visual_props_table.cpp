/*
 * Describes each visual property of the grid as a key with one function that reads it as text and
 * one that sets it from text. The Add helpers wrap typed getters and setters in the text
 * conversions, and BuildTable uses them to list the properties once for all grids. Saving walks
 * the table in its own order. Loading takes the order from VisualPropsApplyOrder instead, because
 * setting one property can change others.
 */
#include "grid/settings/persistence/visual_props_table.h"

#include <algorithm>
#include <initializer_list>

#include "grid/control/core/grid_control.h"
#include "grid/options/background.h"
#include "grid/options/balloon_settings.h"
#include "grid/options/bands.h"
#include "grid/options/control_look.h"
#include "grid/options/floating_footer.h"
#include "grid/options/grouping.h"
#include "grid/options/search_footer.h"
#include "grid/options/sort_settings.h"
#include "platform/graphics/color_names.h"
#include "platform/graphics/font.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"

namespace {

using TGrid = TRevUvarorEvur;
using TProps = std::vector<TVisualProp>;

// A colour as its name or "$" and eight hexadecimal digits; an empty or
// missing value is no colour.
TColor ColorValue(const String& value) { return value.empty() ? clNone : StringToColor(value); }

// Written in lower case but read without regard to case. Any text other than "true", such as "1"
// or an empty one, reads as false.
String BoolText(bool value) { return value ? u"true" : u"false"; }
bool BoolValue(const String& value) { return UpperCase(value) == u"TRUE"; }

// The typed functions are captured by value, since the entry outlives this call and stays in the
// table. The grid comes in as an argument each time, so an entry is tied to no particular grid.
void AddColor(TProps& props, const char16_t* key, std::function<TColor(TGrid&)> get,
              std::function<void(TGrid&, TColor)> set) {
  props.push_back({key, [get](TGrid& g) { return ColorToString(get(g)); },
                   [set](TGrid& g, const String& v) { set(g, ColorValue(v)); }});
}

void AddBool(TProps& props, const char16_t* key, std::function<bool(TGrid&)> get,
             std::function<void(TGrid&, bool)> set) {
  props.push_back(
      {key, [get](TGrid& g) { return BoolText(get(g)); }, [set](TGrid& g, const String& v) { set(g, BoolValue(v)); }});
}

// The text goes to StrToInt as it stands, with no default and no range check; a setter that needs
// a range has to limit the value itself, as the one for Balloon.Transparency does.
void AddInteger(TProps& props, const char16_t* key, std::function<int32_t(TGrid&)> get,
                std::function<void(TGrid&, int32_t)> set) {
  props.push_back(
      {key, [get](TGrid& g) { return IntToStr(get(g)); }, [set](TGrid& g, const String& v) { set(g, StrToInt(v)); }});
}

// An enumeration by its value names; a value matching none leaves it as it is.
template <typename Enum>
void AddEnum(TProps& props, const char16_t* key, std::initializer_list<const char16_t*> names,
             std::function<Enum(TGrid&)> get, std::function<void(TGrid&, Enum)> set) {
  // The names are copied because the array behind an initializer_list ends with the call, while
  // the two functions below keep using the list for as long as the table exists.
  const std::vector<String> list(names.begin(), names.end());
  props.push_back({key,
                   [get, list](TGrid& g) {
                     // A value beyond the names is written as an empty text, which matches no name
                     // on loading and so leaves the setting alone.
                     const auto index = static_cast<size_t>(get(g));
                     return index < list.size() ? list[index] : String();
                   },
                   [set, list](TGrid& g, const String& v) {
                     // The position in the list is the enumeration value, so the names must follow
                     // the declared values from 0 without gaps. For ControlLook.ControlStyle,
                     // "csflat" matches the entry at index 1 and sets the value 1.
                     for (size_t i = 0; i < list.size(); ++i)
                       if (SameText(v, list[i])) return set(g, static_cast<Enum>(i));
                   }});
}

// Joins the names of the styles that are set, so bold and italic give "fsBold,fsItalic" and a
// plain font gives an empty text.
String StyleText(TFontStyles style) {
  String text;
  const std::pair<TFontStyle, const char16_t*> names[] = {
      {fsBold, u"fsBold"}, {fsItalic, u"fsItalic"}, {fsUnderline, u"fsUnderline"}, {fsStrikeOut, u"fsStrikeOut"}};
  for (const auto& [flag, name] : names)
    if (style.Contains(flag)) text += (text.empty() ? u"" : u",") + String(name);
  return text;
}

// Looks for each name anywhere in the text, so order, separators and brackets do not matter, but
// upper and lower case do. The result starts empty, which means that an empty text clears every
// style.
TFontStyles StyleValue(const String& value) {
  TFontStyles style;
  if (value.find(u"fsBold") != String::npos) style.Include(fsBold);
  if (value.find(u"fsItalic") != String::npos) style.Include(fsItalic);
  if (value.find(u"fsUnderline") != String::npos) style.Include(fsUnderline);
  if (value.find(u"fsStrikeOut") != String::npos) style.Include(fsStrikeOut);
  return style;
}

// Adds four entries under one prefix, so "Font" gives Font.Color, Font.Style, Font.Size and
// Font.Name. The font is fetched from the grid on each access rather than once, so the entries act
// on whatever font object the grid returns at that time.
void AddFont(TProps& props, const String& name, std::function<TFont*(TGrid&)> font) {
  props.push_back({name + u".Color", [font](TGrid& g) { return ColorToString(font(g)->Color()); },
                   [font](TGrid& g, const String& v) { font(g)->SetColor(ColorValue(v)); }});
  // Replaces the whole style set instead of adding to it; a style missing from the text is
  // switched off.
  props.push_back({name + u".Style", [font](TGrid& g) { return StyleText(font(g)->Style()); },
                   [font](TGrid& g, const String& v) { font(g)->SetStyle(StyleValue(v)); }});
  props.push_back({name + u".Size", [font](TGrid& g) { return IntToStr(font(g)->Size()); },
                   [font](TGrid& g, const String& v) { font(g)->SetSize(StrToInt(v)); }});
  props.push_back({name + u".Name", [font](TGrid& g) { return font(g)->Name(); },
                   [font](TGrid& g, const String& v) { font(g)->SetName(v); }});
}

// A property added here is both saved and loaded with no further code. Its position sets its line
// in the file and, apart from the look and the grid line colours, its turn on loading. Keys are
// looked up without regard to case, so two that differ only in case would read the same line.
TProps BuildTable() {
  TProps p;
  AddColor(
      p, u"Color", [](TGrid& g) { return g.Color(); }, [](TGrid& g, TColor c) { g.SetColor(c); });
  AddColor(
      p, u"HintColor", [](TGrid& g) { return g.HintColor(); }, [](TGrid& g, TColor c) { g.SetHintColor(c); });
  AddColor(
      p, u"SelectionColor", [](TGrid& g) { return g.SelectionColor(); },
      [](TGrid& g, TColor c) { g.SetSelectionColor(c); });
  AddColor(
      p, u"SelectionColorTo", [](TGrid& g) { return g.SelectionColorTo(); },
      [](TGrid& g, TColor c) { g.SetSelectionColorTo(c); });
  AddColor(
      p, u"SelectionMirrorColor", [](TGrid& g) { return g.SelectionMirrorColor(); },
      [](TGrid& g, TColor c) { g.SetSelectionMirrorColor(c); });
  AddColor(
      p, u"SelectionMirrorColorTo", [](TGrid& g) { return g.SelectionMirrorColorTo(); },
      [](TGrid& g, TColor c) { g.SetSelectionMirrorColorTo(c); });
  AddColor(
      p, u"SelectionTextColor", [](TGrid& g) { return g.SelectionTextColor(); },
      [](TGrid& g, TColor c) { g.SetSelectionTextColor(c); });
  AddColor(
      p, u"URLColor", [](TGrid& g) { return g.URLColor(); }, [](TGrid& g, TColor c) { g.SetURLColor(c); });
  AddBool(
      p, u"URLShow", [](TGrid& g) { return g.URLShow(); }, [](TGrid& g, bool b) { g.SetURLShow(b); });
  AddBool(
      p, u"URLShowInText", [](TGrid& g) { return g.URLShowInText(); }, [](TGrid& g, bool b) { g.SetURLShowInText(b); });
  AddColor(
      p, u"ScrollColor", [](TGrid& g) { return g.ScrollColor(); }, [](TGrid& g, TColor c) { g.SetScrollColor(c); });
  AddColor(
      p, u"ActiveRowColor", [](TGrid& g) { return g.ActiveRowColor(); },
      [](TGrid& g, TColor c) { g.SetActiveRowColor(c); });
  AddBool(
      p, u"ActiveRowShow", [](TGrid& g) { return g.ActiveRowShow(); }, [](TGrid& g, bool b) { g.SetActiveRowShow(b); });
  AddBool(
      p, u"ActiveCellShow", [](TGrid& g) { return g.ActiveCellShow(); },
      [](TGrid& g, bool b) { g.SetActiveCellShow(b); });
  // The prefix must not contain the dot, which AddFont puts in itself.
  AddFont(p, u"Font", [](TGrid& g) { return g.Font(); });
  AddColor(
      p, u"ActiveCellColor", [](TGrid& g) { return g.ActiveCellColor(); },
      [](TGrid& g, TColor c) { g.SetActiveCellColor(c); });
  AddColor(
      p, u"ActiveCellColorTo", [](TGrid& g) { return g.ActiveCellColorTo(); },
      [](TGrid& g, TColor c) { g.SetActiveCellColorTo(c); });
  AddFont(p, u"ActiveCellFont", [](TGrid& g) { return g.ActiveCellFont(); });
  AddFont(p, u"FixedFont", [](TGrid& g) { return g.FixedFont(); });
  // Keys with a dot belong to a settings object of the grid. The dot has no meaning to the file
  // code, which treats the key as one text; the functions reach the object through the grid on
  // every call.
  AddColor(
      p, u"Balloon.BackgroundColor", [](TGrid& g) { return g.Balloon()->BackgroundColor(); },
      [](TGrid& g, TColor c) { g.Balloon()->SetBackgroundColor(c); });
  AddColor(
      p, u"Balloon.TextColor", [](TGrid& g) { return g.Balloon()->TextColor(); },
      [](TGrid& g, TColor c) { g.Balloon()->SetTextColor(c); });
  // The limits come before the cast to eight bits, which would otherwise wrap: 300 becomes 255
  // here, where the cast alone would give 44. A negative value becomes 0.
  AddInteger(
      p, u"Balloon.Transparency", [](TGrid& g) { return int32_t{g.Balloon()->Transparency()}; },
      [](TGrid& g, int32_t v) { g.Balloon()->SetTransparency(static_cast<uint8_t>(std::clamp(v, 0, 255))); });
  AddColor(
      p, u"Bands.PrimaryColor", [](TGrid& g) { return g.Bands()->PrimaryColor(); },
      [](TGrid& g, TColor c) { g.Bands()->SetPrimaryColor(c); });
  AddColor(
      p, u"Bands.SecondaryColor", [](TGrid& g) { return g.Bands()->SecondaryColor(); },
      [](TGrid& g, TColor c) { g.Bands()->SetSecondaryColor(c); });
  AddBool(
      p, u"Bands.Active", [](TGrid& g) { return g.Bands()->Active(); },
      [](TGrid& g, bool b) { g.Bands()->SetActive(b); });
  AddColor(
      p, u"SortSettings.IndexColor", [](TGrid& g) { return g.SortSettings()->IndexColor(); },
      [](TGrid& g, TColor c) { g.SortSettings()->SetIndexColor(c); });
  AddColor(
      p, u"FloatingFooter.Color", [](TGrid& g) { return g.FloatingFooter()->Color(); },
      [](TGrid& g, TColor c) { g.FloatingFooter()->SetColor(c); });
  AddInteger(
      p, u"ControlLook.CheckSize", [](TGrid& g) { return g.ControlLook()->CheckSize(); },
      [](TGrid& g, int32_t v) { g.ControlLook()->SetCheckSize(v); });
  AddColor(
      p, u"ControlLook.Color", [](TGrid& g) { return g.ControlLook()->Color(); },
      [](TGrid& g, TColor c) { g.ControlLook()->SetColor(c); });
  AddColor(
      p, u"ControlLook.CommentColor", [](TGrid& g) { return g.ControlLook()->CommentColor(); },
      [](TGrid& g, TColor c) { g.ControlLook()->SetCommentColor(c); });
  // Index 0 is csClassic and index 6 is csTheme; a new style has to be entered at the position of
  // its value in gridlook::TControlStyle, or the names after it would stand for the wrong styles.
  AddEnum<gridlook::TControlStyle>(
      p, u"ControlLook.ControlStyle",
      {u"csClassic", u"csFlat", u"csWinXP", u"csBorland", u"csZUV", u"csGlyph", u"csTheme"},
      [](TGrid& g) { return g.ControlLook()->ControlStyle(); },
      [](TGrid& g, gridlook::TControlStyle s) { g.ControlLook()->SetControlStyle(s); });
  AddColor(
      p, u"ControlLook.FixedGradientFrom", [](TGrid& g) { return g.ControlLook()->FixedGradientFrom(); },
      [](TGrid& g, TColor c) { g.ControlLook()->SetFixedGradientFrom(c); });
  AddColor(
      p, u"ControlLook.FixedGradientTo", [](TGrid& g) { return g.ControlLook()->FixedGradientTo(); },
      [](TGrid& g, TColor c) { g.ControlLook()->SetFixedGradientTo(c); });
  AddInteger(
      p, u"ControlLook.RadioSize", [](TGrid& g) { return g.ControlLook()->RadioSize(); },
      [](TGrid& g, int32_t v) { g.ControlLook()->SetRadioSize(v); });
  AddBool(
      p, u"ControlLook.FlatButton", [](TGrid& g) { return g.ControlLook()->FlatButton(); },
      [](TGrid& g, bool b) { g.ControlLook()->SetFlatButton(b); });
  AddColor(
      p, u"ControlLook.ProgressBorderColor", [](TGrid& g) { return g.ControlLook()->ProgressBorderColor(); },
      [](TGrid& g, TColor c) { g.ControlLook()->SetProgressBorderColor(c); });
  AddBool(
      p, u"ControlLook.ProgressXP", [](TGrid& g) { return g.ControlLook()->ProgressXP(); },
      [](TGrid& g, bool b) { g.ControlLook()->SetProgressXP(b); });
  // Saved at this place among the other lines but applied before all of them on loading, whatever
  // its position in the file.
  AddEnum<TGridLook>(
      p, u"Look",
      {u"glStandard", u"glSoft", u"glClassic", u"glZUV", u"glXP", u"glListView", u"glVista", u"glWin7", u"glOffice2007",
       u"glCustom"},
      [](TGrid& g) { return g.Look(); }, [](TGrid& g, TGridLook l) { g.SetLook(l); });
  AddColor(
      p, u"SearchFooter.Color", [](TGrid& g) { return g.SearchFooter()->Color(); },
      [](TGrid& g, TColor c) { g.SearchFooter()->SetColor(c); });
  AddColor(
      p, u"SearchFooter.ColorTo", [](TGrid& g) { return g.SearchFooter()->ColorTo(); },
      [](TGrid& g, TColor c) { g.SearchFooter()->SetColorTo(c); });
  // The first key that starts with "Grouping." marks the point in the loading order where the two
  // grid line colours go in, so an entry with that prefix placed further up would move them too.
  AddColor(
      p, u"Grouping.HeaderColor", [](TGrid& g) { return g.Grouping()->HeaderColor(); },
      [](TGrid& g, TColor c) { g.Grouping()->SetHeaderColor(c); });
  AddColor(
      p, u"Grouping.HeaderColorTo", [](TGrid& g) { return g.Grouping()->HeaderColorTo(); },
      [](TGrid& g, TColor c) { g.Grouping()->SetHeaderColorTo(c); });
  AddColor(
      p, u"Grouping.HeaderTextColor", [](TGrid& g) { return g.Grouping()->HeaderTextColor(); },
      [](TGrid& g, TColor c) { g.Grouping()->SetHeaderTextColor(c); });
  AddBool(
      p, u"Grouping.HeaderUnderline", [](TGrid& g) { return g.Grouping()->HeaderUnderline(); },
      [](TGrid& g, bool b) { g.Grouping()->SetHeaderUnderline(b); });
  AddColor(
      p, u"Grouping.HeaderLineColor", [](TGrid& g) { return g.Grouping()->HeaderLineColor(); },
      [](TGrid& g, TColor c) { g.Grouping()->SetHeaderLineColor(c); });
  AddInteger(
      p, u"Grouping.HeaderLineWidth", [](TGrid& g) { return g.Grouping()->HeaderLineWidth(); },
      [](TGrid& g, int32_t v) { g.Grouping()->SetHeaderLineWidth(v); });
  AddColor(
      p, u"Grouping.SummaryColor", [](TGrid& g) { return g.Grouping()->SummaryColor(); },
      [](TGrid& g, TColor c) { g.Grouping()->SetSummaryColor(c); });
  AddColor(
      p, u"Grouping.SummaryColorTo", [](TGrid& g) { return g.Grouping()->SummaryColorTo(); },
      [](TGrid& g, TColor c) { g.Grouping()->SetSummaryColorTo(c); });
  AddColor(
      p, u"Grouping.SummaryTextColor", [](TGrid& g) { return g.Grouping()->SummaryTextColor(); },
      [](TGrid& g, TColor c) { g.Grouping()->SetSummaryTextColor(c); });
  AddBool(
      p, u"Grouping.SummaryLine", [](TGrid& g) { return g.Grouping()->SummaryLine(); },
      [](TGrid& g, bool b) { g.Grouping()->SetSummaryLine(b); });
  AddColor(
      p, u"Grouping.SummaryLineColor", [](TGrid& g) { return g.Grouping()->SummaryLineColor(); },
      [](TGrid& g, TColor c) { g.Grouping()->SetSummaryLineColor(c); });
  AddInteger(
      p, u"Grouping.SummaryLineWidth", [](TGrid& g) { return g.Grouping()->SummaryLineWidth(); },
      [](TGrid& g, int32_t v) { g.Grouping()->SetSummaryLineWidth(v); });
  // The two grid line colours are saved after the grouping settings but set before them on
  // loading.
  AddColor(
      p, u"GridLineColor", [](TGrid& g) { return g.GridLineColor(); },
      [](TGrid& g, TColor c) { g.SetGridLineColor(c); });
  AddColor(
      p, u"GridFixedLineColor", [](TGrid& g) { return g.GridFixedLineColor(); },
      [](TGrid& g, TColor c) { g.SetGridFixedLineColor(c); });
  AddInteger(
      p, u"BackGround.Top", [](TGrid& g) { return g.BackGround()->Top(); },
      [](TGrid& g, int32_t v) { g.BackGround()->SetTop(v); });
  AddInteger(
      p, u"BackGround.Left", [](TGrid& g) { return g.BackGround()->Left(); },
      [](TGrid& g, int32_t v) { g.BackGround()->SetLeft(v); });
  // The names count from 0 in the order of TBackGroundDisplay, so bdGradientVert stands for the
  // value 3.
  AddEnum<TBackGroundDisplay>(
      p, u"BackGround.Display", {u"bdTile", u"bdFixed", u"bdGradientHorz", u"bdGradientVert"},
      [](TGrid& g) { return g.BackGround()->Display(); },
      [](TGrid& g, TBackGroundDisplay d) { g.BackGround()->SetDisplay(d); });
  AddEnum<TBackGroundCells>(
      p, u"BackGround.Cells", {u"bcNormal", u"bcFixed", u"bcAll"}, [](TGrid& g) { return g.BackGround()->Cells(); },
      [](TGrid& g, TBackGroundCells c) { g.BackGround()->SetCells(c); });
  AddColor(
      p, u"BackGround.Color", [](TGrid& g) { return g.BackGround()->Color(); },
      [](TGrid& g, TColor c) { g.BackGround()->SetColor(c); });
  AddColor(
      p, u"BackGround.ColorTo", [](TGrid& g) { return g.BackGround()->ColorTo(); },
      [](TGrid& g, TColor c) { g.BackGround()->SetColorTo(c); });
  return p;
}

// Compares exactly, case included, which is enough because it is given keys from the table and not
// from a file.
bool IsGridLineKey(const String& key) { return key == u"GridLineColor" || key == u"GridFixedLineColor"; }

// A look brings its own colours, so it goes first: the colours read after it
// are the ones that stay.
bool IsLookKey(const String& key) { return key == u"Look"; }

}  // namespace

// The table is built on the first call and kept until the program ends. It is handed out as const
// and not changed afterwards, so the pointers that VisualPropsApplyOrder takes to its entries stay
// valid.
const std::vector<TVisualProp>& VisualPropsTable() {
  static const TProps table = BuildTable();
  return table;
}

// Returns each table entry once, in the order in which loading has to set them: the look, then the
// other settings in table order, with the grid line colours moved to just before the first
// grouping setting. The three passes use the same two key tests, so no entry is left out or taken
// twice.
std::vector<const TVisualProp*> VisualPropsApplyOrder() {
  std::vector<const TVisualProp*> order;
  for (const TVisualProp& prop : VisualPropsTable())
    if (IsLookKey(prop.Key)) order.push_back(&prop);
  for (const TVisualProp& prop : VisualPropsTable())
    if (!IsGridLineKey(prop.Key) && !IsLookKey(prop.Key)) order.push_back(&prop);
  // Searched once the other entries are in place. If no key has this prefix, the result is the end
  // of the list and the line colours are appended there.
  const auto firstGrouping = std::find_if(order.begin(), order.end(),
                                          [](const TVisualProp* prop) { return prop->Key.starts_with(u"Grouping."); });
  // Collected in a list of their own, because adding them to order here could move its storage and
  // make firstGrouping invalid.
  std::vector<const TVisualProp*> lines;
  for (const TVisualProp& prop : VisualPropsTable())
    if (IsGridLineKey(prop.Key)) lines.push_back(&prop);
  // With the present table this puts GridLineColor and GridFixedLineColor between
  // SearchFooter.ColorTo and Grouping.HeaderColor. The insertion invalidates firstGrouping, which
  // must not be used after it.
  order.insert(firstGrouping, lines.begin(), lines.end());
  return order;
}
