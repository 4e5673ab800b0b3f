// fuzz-deps: vlm_app vlm_platform
// Reads arbitrary bytes as a river section's Parameter.txt and, when that gives
// a species, simulates a few years of it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/model/Section.h"
#include "fuzz/scratch_file.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GetLocaleFormatSettings(1031, FormatSettings);
  {
    std::ofstream out(ScratchFolder() / "Parameter.txt", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  TSectionlist list;
  auto section = std::make_unique<TSection>(0);
  section->SetSection_Code(u"1");
  for (const char16_t* key : {u"AdultMax_Ind_Area", u"SubadultMax_Ind_Area", u"LarvMax_Ind_Area", u"Ha_spawn_Ind"})
    section->Datalist().push_back(std::make_unique<TSectionDataParameter>(key, u"1000", key));
  section->Specieslist()->SetSpecieslist_Path(Utf8ToString(ScratchFolder().string() + "/"));
  section->Specieslist()->Load_Species();
  list.AddSection(std::move(section));
  list.SetYearsOfSimulation(3);
  try {
    list.RunSimulation();
  } catch (const Exception&) {
    // Too few age classes, or values the arithmetic refuses: a clear error is fine.
  }
  return 0;
}
