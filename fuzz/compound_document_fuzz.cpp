// fuzz-deps: vlm_xls vlm_platform
// Opens the input as a compound document and reads the streams below its
// root: the workbook, the summary information and the first ones its
// directory names. Then it replaces the workbook stream as a save does, and
// every other stream it read must read back with the same bytes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/storage/compound_document.h"

namespace {

const std::vector<String> kDroppedStorages = {u"_VBA_PROJECT_CUR", u"Storage"};

// Names of the first entries of the document's first directory sector, as
// the document spells them (entry 0 is the root).
std::vector<String> DirectoryNames(const TOle2File& file, const uint8_t* data, size_t size) {
  std::vector<String> names;
  const int64_t sector = file.Header().SectorPosition(file.Header().sectDirStart());
  for (int64_t entry = 1; entry <= 3; ++entry) {
    const int64_t at = sector + Ole2DirEntrySize * entry;
    if (at < 0 || at + Ole2DirEntrySize > static_cast<int64_t>(size)) break;
    const uint8_t length = std::min<uint8_t>(data[at + 64], 64);
    String name;
    for (int i = 0; i + 1 < length - 1; i += 2)
      name.push_back(static_cast<char16_t>(data[at + i] | data[at + i + 1] << 8));
    names.push_back(name);
  }
  return names;
}

// Every byte of the named stream, or nothing when the file refuses it.
bool ReadStream(TOle2File& file, const String& name, std::vector<uint8_t>& bytes) {
  try {
    file.SelectStream(name);
    uint8_t buffer[777];
    while (!file.Eof()) {
      const int64_t count = std::min<int64_t>(sizeof buffer, file.Length() - file.Position());
      file.ReadMem(buffer, count);
      bytes.insert(bytes.end(), buffer, buffer + count);
    }
  } catch (const Exception&) {
    return false;
  }
  return true;
}

struct ReadStreamBytes {
  String name;
  std::vector<uint8_t> bytes;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  TMemoryStream input, output;  // outlive the file, which finishes writing when freed
  input.WriteBuffer(data, size);
  input.SetPosition(0);
  std::vector<ReadStreamBytes> kept;  // the streams read that the save must carry over
  try {
    TOle2File file(input, size % 2 == 0);
    if (file.NotXls97()) return 0;
    std::vector<String> names = {u"Workbook", u"\x05SummaryInformation"};
    for (const String& name : DirectoryNames(file, data, size)) names.push_back(name);
    for (const String& name : names) {
      ReadStreamBytes stream{name, {}};
      if (!ReadStream(file, name, stream.bytes)) continue;
      if (SameOle2Name(name, u"Workbook") ||
          std::find(kDroppedStorages.begin(), kDroppedStorages.end(), name) != kDroppedStorages.end())
        continue;
      kept.push_back(std::move(stream));
    }
    file.PrepareForWrite(output, u"Workbook", kDroppedStorages);
    file.Write32(0x00100809);
    file.WriteMem(data, std::min<size_t>(size, 5000));
    file.FinishWrite();
  } catch (const Exception&) {
    return 0;
  }
  output.SetPosition(0);
  std::unique_ptr<TOle2File> again;
  try {
    again = std::make_unique<TOle2File>(output);
  } catch (const Exception&) {
    __builtin_trap();  // what the writer wrote the reader must open
  }
  std::vector<uint8_t> workbook;
  if (!ReadStream(*again, u"Workbook", workbook)) __builtin_trap();
  for (const ReadStreamBytes& stream : kept) {
    std::vector<uint8_t> bytes;
    const bool read = ReadStream(*again, stream.name, bytes);
    if (read && bytes == stream.bytes) continue;
    std::fprintf(stderr, "stream \"%s\" of %zu bytes %s\n", StringToUtf8(stream.name).c_str(), stream.bytes.size(),
                 read ? "changed" : "no longer reads");
    __builtin_trap();
  }
  return 0;
}
