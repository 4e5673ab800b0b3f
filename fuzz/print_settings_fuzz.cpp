// fuzz-deps: vlm_grid vlm_controls vlm_rendering vlm_platform
// Loading print settings from an arbitrary INI file: missing or unreadable
// values take their defaults, enumerations stay within their ranges, and
// what was loaded survives a save and a second load unchanged.
#include <cstdint>
#include <cstdlib>

#include "fuzz/scratch_file.h"
#include "grid/control/core/grid_control.h"
#include "grid/settings/print_settings.h"
#include "platform/rtl/string_list.h"

namespace {

bool SameFont(TFont* a, TFont* b) {
  return a->Name() == b->Name() && a->Size() == b->Size() && a->Color() == b->Color() && a->Style() == b->Style();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 16 * 1024) return 0;
  const auto path = ScratchFile("print.ini");
  WriteScratchFile(path, data, size);
  TRevUvarorEvur grid(nullptr);
  grid.LoadPrintSettings(path.u16string(), u"Print");
  const TPrintSettings& s = *grid.PrintSettings();
  if (s.Borders() < pbNoborder || s.Borders() > pbCustom) std::abort();
  if (s.BorderStyle() < psSolid || s.BorderStyle() > psInsideFrame) std::abort();
  if (s.FitToPage() < fpNever || s.FitToPage() > fpCustom) std::abort();
  if (s.Orientation() != poPortrait && s.Orientation() != poLandscape) std::abort();
  for (TPrintPosition p : {s.Date(), s.Time(), s.PageNr(), s.Title()})
    if (p < ppNone || p > ppBottomCenter) std::abort();

  grid.SavePrintSettings(path.u16string(), u"Print");
  TRevUvarorEvur again(nullptr);
  again.LoadPrintSettings(path.u16string(), u"Print");
  const TPrintSettings& t = *again.PrintSettings();
  if (t.Borders() != s.Borders() || t.FitToPage() != s.FitToPage() || t.Centered() != s.Centered() ||
      t.LeftSize() != s.LeftSize() || t.TitleText() != s.TitleText() || t.PageNr() != s.PageNr())
    std::abort();
  if (!SameFont(t.Font(), s.Font()) || !SameFont(t.HeaderFont(), s.HeaderFont())) std::abort();
  return 0;
}
