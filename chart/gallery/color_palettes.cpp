// The colour tables of the named palettes and their application to a chart.
#include "chart/gallery/color_palettes.h"

#include <array>
#include <memory>

#include "chart/control/custom_chart.h"
#include "chart/messages/chart_messages.h"

namespace {

// Colours in the class library's layout, red in the low byte (0xBBGGRR).
constexpr TColor kSpreadsheet[] = {0xFF9999, 0x663399, 0xCCFFFF, 0xFFFFCC, 0x660066, 0x8080FF, 0xCC6600, 0xFFCCCC,
                                   0x800000, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0x800080, 0x000080, 0x808000, 0xFF0000,
                                   0xFFCC00, 0xFFFFCC, 0xCCFFCC, 0x00FFFF, 0xFFCC99, 0xCC99FF};
constexpr TColor kVictorian[] = {0xA1A55D, 0x3153C4, 0x0996E7, 0x4AE8F6, 0xA7A2B1, 0x84A7C9,
                                 0x51798C, 0xB7CDD8, 0x536508, 0x7BD8F7, 0x846401};
constexpr TColor kPastels[] = {0xFFFFCC, 0xCCFFFF, 0xFFCCCC, 0xCCCC00, 0xCCCCCC, 0x999900, 0x999999,
                               0xCCCCFF, 0x66CCFF, 0xFFCCCC, 0x9999FF, 0x99FFFF, 0xFFCC99, 0xCCFFCC};
// With red in the low byte, the first entry, 0xFF0000, is blue and the second, 0x0000FF, is red;
// colours written in the web order must have their outer bytes exchanged before they go into a
// table.
constexpr TColor kSolid[] = {0xFF0000, 0x0000FF, 0x00FF00, 0x00CCFF, 0x404040, 0x00FFFF, 0xC000FF, 0xFFFFFF};
constexpr TColor kClassic[] = {0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF,
                               0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080};
constexpr TColor kWeb[] = {0x00A5FF, 0xCE0000, 0x00CE00, 0x40FFFF, 0xFFFF40, 0xFF40FF, 0x0040FF, 0xA58080, 0x408080};
constexpr TColor kModern[] = {0x6699FF, 0x6666FF, 0xFFCC99, 0x669966, 0x99CCCC, 0xCC6699, 0x6666CC,
                              0x99CCFF, 0xFF6699, 0xCCCCCC, 0xCCFF66, 0xFF9966, 0x996699, 0xFFCCCC};
constexpr TColor kRainbow[] = {0x000099, 0x0000C3, 0x0000EE, 0x001AFF, 0x0046FF, 0x0073FF, 0x009FFF, 0x00CBFF, 0x00F7FF,
                               0x08F4E3, 0x11E7C3, 0x1BDAA3, 0x25CD83, 0x2EC063, 0x38B342, 0x42A622, 0x4B9A02, 0x6A870C,
                               0x8A751A, 0xAA6328, 0xCB5036, 0xEB3E44, 0xFF2A61, 0xFF1596, 0xFF00CC};
constexpr TColor kDesktop[] = {0xFE9B82, 0x24D1FC, 0x0DBC7C, 0x2F85FD, 0xFCFEFD, 0x214EE2, 0xD63829,
                               0x0094B7, 0x00865A, 0x0046D2, 0xFAE5D3, 0xD8D8D8, 0x7B715F};
constexpr TColor kSilver[] = {0xFFFFFF, 0x05F3FC, 0x0264FF, 0x0608DD, 0x8408F2, 0xA50046, 0xD40000, 0xEAAB02,
                              0x14B71F, 0x116400, 0x052C56, 0x3A7190, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
constexpr TColor kGlass[] = {0xD21F00, 0x0102E0, 0x02661E, 0x7ECDE8, 0xACABAF, 0xD9D0A4, 0x3C3B3D, 0x31DD95,
                             0x01009E, 0x74F7DC, 0xFDFD45, 0x748ED1, 0x91D8A0, 0x657AD5, 0xD99596};
// Fifteen greys with equal channels, each 0x10 darker than the one before, so neither pure white
// nor pure black is among them.
constexpr TColor kGrayScale[] = {0xF0F0F0, 0xE0E0E0, 0xD0D0D0, 0xC0C0C0, 0xB0B0B0, 0xA0A0A0, 0x909090, 0x808080,
                                 0x707070, 0x606060, 0x505050, 0x404040, 0x303030, 0x202020, 0x101010};
constexpr TColor kStage[] = {0xA36644, 0x359CF3, 0x144CF1, 0xA8974E, 0x6B402B, 0x637B1D,
                             0x0E08B3, 0x5DC0F2, 0x9EB75D, 0x707070, 0x8DEAF3, 0xB4B4B4};
constexpr TColor kWarm[] = {0x8DEAF3, 0x5DC0F2, 0x359CF3, 0x1C81F5, 0x156BF3, 0x144CF1, 0x0A18E6, 0x0E08B3};
constexpr TColor kCool[] = {0x6B402B, 0x8C543B, 0xA36644, 0xA8974E, 0x9EB75D, 0x8AA041, 0x7D922B, 0x637B1D};
// The shortest table, with four colours. The tables need no common length, because the spans in
// kPaletteTables carry their own.
constexpr TColor kBlackIsBack[] = {0x5AE6C8, 0xDC965A, 0x285AE6, 0x0FA0E6};

// Index 0 has no table.
constexpr std::array<std::span<const TColor>, TColorPalettes::kCount> kPaletteTables = {std::span<const TColor>(),
                                                                                        kSpreadsheet,
                                                                                        kVictorian,
                                                                                        kPastels,
                                                                                        kSolid,
                                                                                        kClassic,
                                                                                        kWeb,
                                                                                        kModern,
                                                                                        kRainbow,
                                                                                        kDesktop,
                                                                                        kSilver,
                                                                                        kGlass,
                                                                                        kGrayScale,
                                                                                        kStage,
                                                                                        kWarm,
                                                                                        kCool,
                                                                                        kBlackIsBack};

// Runs in step with kPaletteTables, so that one index finds both name and colours: index 4 is
// cmSolid here and kSolid there. A new palette goes to the same place in both arrays, and kCount
// grows with them. Too many entries do not compile, but too few do, and leave empty ones at the
// end.
constexpr std::array<TChartMessage, TColorPalettes::kCount> kPaletteNames = {
    cmRurUrire, cmSpreadsheet, cmVictorian, cmPastels,    cmSolid, cmClassic, cmWeb,  cmModern,     cmRainbow,
    cmDesktop,  cmSilver,      cmGlass,     cmGrayScale2, cmStage, cmWarm,    cmCool, cmBlackIsBack};

// The one place that owns the shared list. PaletteNames and FreePaletteNames both work on this
// pointer, which is created at the first call and starts out null.
std::unique_ptr<TColorPalettes>& PaletteNamesHolder() {
  static std::unique_ptr<TColorPalettes> names;
  return names;
}

}  // namespace

// Makes the list when there is none but does not call FillPaletteNames. After FreePaletteNames the
// next call makes a new list, and a reference kept from before is no longer valid.
TColorPalettes& PaletteNames() {
  auto& holder = PaletteNamesHolder();
  if (!holder) holder = std::make_unique<TColorPalettes>();
  return *holder;
}

void FillPaletteNames() {
  TColorPalettes& names = PaletteNames();
  // Emptied first, so that a repeated call replaces the names instead of doubling them. The texts
  // are those ChartMessage gives at the moment of this call.
  names.Clear();
  for (TChartMessage name : kPaletteNames) names.Add(ChartMessage(name));
}

void FreePaletteNames() { PaletteNamesHolder().reset(); }

// Each item carries its palette index in the object slot, as a number cast to a pointer; nothing
// may dereference or free it. The position alone would not do: in a list that was empty before,
// the default item takes place 0 with -1, and palette 4 then stands at place 5.
void TColorPalettes::AddTo(TStrings* Items, bool AddDefault) {
  if (AddDefault) Items->AddObject(ChartMessage(cmDefault2), reinterpret_cast<TObject*>(intptr_t{-1}));
  const TColorPalettes& names = PaletteNames();
  for (int32_t i = 0; i < names.Count(); ++i)
    Items->AddObject(names.Strings(i), reinterpret_cast<TObject*>(intptr_t{i}));
}

// Index is the item's position in the list, and the result is the number AddTo stored with it, -1
// for the default item. An item added without an object reads as 0, the same as palette 0.
int32_t TColorPalettes::PaletteIndexOf(const TStrings* Items, int32_t Index) {
  return static_cast<int32_t>(reinterpret_cast<intptr_t>(Items->Objects(Index)));
}

std::vector<TColor> TColorPalettes::GetPalette(int32_t Index) {
  // An index out of range, including the -1 of the default item, gives no colours, just as index 0
  // does. The result is a copy, so a caller may change it without touching the table.
  if (Index < 0 || Index >= kCount) return {};
  const std::span<const TColor> table = kPaletteTables[static_cast<size_t>(Index)];
  return {table.begin(), table.end()};
}

void TColorPalettes::ApplyPalette(TCustomAxisPanel* Chart, int32_t Index) {
  // The temporary vector lives until this statement ends, and the other overload copies the
  // colours into the chart before that, so no span outlasts its data.
  ApplyPalette(Chart, GetPalette(Index));
  // The index is kept as given, even one without colours: -1 leaves the chart with an empty
  // palette and is stored as -1. Applying colours directly through the other overload does not
  // touch this field, nor does that overload invalidate the chart itself.
  if (auto* chart = dynamic_cast<TCustomChart*>(Chart)) chart->FColorPaletteIndex = Index;
  Chart->Invalidate();
}

void TColorPalettes::ApplyPalette(TCustomAxisPanel* Chart, std::span<const TColor> Colors) {
  // Replaces the whole palette, and comes first because ApplyPaletteToSeries is not handed the
  // colours. Colors must not be a view of Chart's own ColorPalette, since a vector cannot be
  // assigned from a range of itself.
  Chart->ColorPalette.assign(Colors.begin(), Colors.end());
  Chart->ApplyPaletteToSeries();
}
