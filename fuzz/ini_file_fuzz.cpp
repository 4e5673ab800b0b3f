// fuzz-deps: vlm_platform
// INI files: the input is read as a file (its encoding taken from a byte-order
// mark, else ANSI), every section and value read as text, number, boolean and
// float; the content printed as lines must read back to the same lines, and
// the file written must load to the same content.
#include <cstdint>
#include <cstdlib>

#include "fuzz/scratch_file.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/ini_file.h"
#include "platform/rtl/string_list.h"

namespace {

void ReadEverything(TMemIniFile& ini) {
  TStringList sections;
  ini.ReadSections(sections);
  for (int32_t s = 0; s < sections.Count() && s < 64; ++s) {
    const String section = sections.Strings(s);
    TStringList idents, values;
    ini.ReadSection(section, idents);
    ini.ReadSectionValues(section, values);
    for (int32_t i = 0; i < idents.Count() && i < 64; ++i) {
      const String ident = idents.Strings(i);
      ini.ReadString(section, ident, u"");
      ini.ReadInteger(section, ident, -1);
      ini.ReadBool(section, ident, false);
      ini.ReadFloat(section, ident, 0.5);
      ini.ValueExists(section, ident);
    }
  }
}

String LinesOf(const TMemIniFile& ini) {
  TStringList lines;
  ini.GetStrings(lines);
  return lines.Text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const auto path = ScratchFile("input.ini"), written = ScratchFile("written.ini");
  WriteScratchFile(path, data, size);
  try {
    TMemIniFile ini(Utf8ToString(path.string()));
    ReadEverything(ini);
    const String lines = LinesOf(ini);

    TMemIniFile reparsed(u"");
    TStringList printed;
    ini.GetStrings(printed);
    reparsed.SetStrings(printed);
    if (LinesOf(reparsed) != lines) std::abort();

    ini.Rename(Utf8ToString(written.string()), false);
    ini.UpdateFile();
    TMemIniFile reloaded(Utf8ToString(written.string()), ini.Encoding());
    if (LinesOf(reloaded) != lines) std::abort();
  } catch (const Exception&) {
  }
  return 0;
}
