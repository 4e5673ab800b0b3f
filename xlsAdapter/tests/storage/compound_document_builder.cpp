/*
 * Lays out compound documents in memory, reads them back without the engine, and gives the tests
 * small helpers for streams, files and commands. Building collects sectors and their FAT links
 * side by side: large streams first, then the mini stream, mini FAT, directory and finally the FAT
 * itself, because each later part records where earlier ones start. The header goes in front once
 * those numbers are known. Reading runs the other way, from header to FAT to directory to stream
 * bytes. RecordSink instead drives the engine's writer and reads the result back through the
 * engine.
 */
#include "xlsAdapter/tests/storage/compound_document_builder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "xlsAdapter/storage/compound_document.h"

namespace {

// These sit above any sector number in use, so a comparison with kFat or with the table's length
// is enough to tell a real link from a marker.
constexpr uint32_t kFree = 0xFFFFFFFF, kEnd = 0xFFFFFFFE, kFat = 0xFFFFFFFD;

void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = v & 0xFF;
  b[at + 1] = (v >> 8) & 0xFF;
}

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// Appends whole sectors holding data; returns the first sector number.
uint32_t AddChain(std::vector<std::vector<uint8_t>>& sectors, std::vector<uint32_t>& fat,
                  const std::vector<uint8_t>& data, uint32_t sectorSize) {
  // Empty data takes no sector, so its start is already the end marker.
  if (data.empty()) return kEnd;
  uint32_t first = sectors.size();
  for (size_t at = 0; at < data.size(); at += sectorSize) {
    std::vector<uint8_t> sector(sectorSize, 0);
    std::copy_n(data.begin() + at, std::min<size_t>(sectorSize, data.size() - at), sector.begin());
    sectors.push_back(sector);
    // The sector is already pushed, so sectors.size() is the number of the next one. With 512-byte
    // sectors and an empty list, 1100 bytes give the links 1, 2, kEnd. This relies on fat and
    // sectors growing in step.
    fat.push_back(at + sectorSize >= data.size() ? kEnd : static_cast<uint32_t>(sectors.size()));
  }
  return first;
}

}  // namespace

uint32_t TestDocument::Get32(size_t o) const {
  return Bytes[o] | (Bytes[o + 1] << 8) | (Bytes[o + 2] << 16) | (static_cast<uint32_t>(Bytes[o + 3]) << 24);
}

void TestDocument::Set32(size_t offset, uint32_t value) { Put32(Bytes, offset, value); }

// Finds the FAT sector through the header's list, then the entry inside it. With 512-byte sectors,
// sector 130 uses list slot 1 (header offset 80) and entry 2 (byte 8 of that FAT sector).
uint32_t TestDocument::FatLink(uint32_t sector) const {
  uint32_t perSector = SectorSize / 4;
  uint32_t fatSector = Get32(76 + 4 * (sector / perSector));
  return Get32(SectorOffset(fatSector) + 4 * (sector % perSector));
}

// Changes the link alone; the sector's data and the directory stay as they were, which lets a test
// bend a chain.
void TestDocument::SetFatLink(uint32_t sector, uint32_t value) {
  uint32_t perSector = SectorSize / 4;
  uint32_t fatSector = Get32(76 + 4 * (sector / perSector));
  Set32(SectorOffset(fatSector) + 4 * (sector % perSector), value);
}

TestDocument BuildCompoundDocument(const std::vector<TestStream>& streams, uint32_t sectorShift) {
  const uint32_t sectorSize = 1u << sectorShift, cutoff = 4096, miniSize = 64;
  std::vector<std::vector<uint8_t>> sectors;
  std::vector<uint32_t> fat;
  std::vector<uint8_t> miniStream;
  std::vector<uint32_t> miniFat;
  std::vector<uint32_t> starts;
  for (const TestStream& s : streams) {
    // Something is pushed for every element, even those without data, so that starts[i] keeps
    // belonging to streams[i].
    if (s.Type != 2 || s.Bytes.empty()) {
      starts.push_back(s.Type == 2 ? kEnd : 0);
      continue;
    }
    if (s.Bytes.size() >= cutoff) {
      starts.push_back(AddChain(sectors, fat, s.Bytes, sectorSize));
    } else {
      uint32_t first = miniStream.size() / miniSize;
      size_t count = (s.Bytes.size() + miniSize - 1) / miniSize;
      // Links count mini sectors, not sectors. A 130-byte stream starting at mini sector 2 needs
      // three and gets the links 3, 4, kEnd.
      for (size_t i = 0; i < count; ++i) miniFat.push_back(i + 1 == count ? kEnd : first + i + 1);
      miniStream.insert(miniStream.end(), s.Bytes.begin(), s.Bytes.end());
      // The outer modulo adds nothing when the last mini sector is already full: 130 bytes get 62
      // zeros, 128 get none.
      miniStream.resize(miniStream.size() + (miniSize - miniStream.size() % miniSize) % miniSize, 0);
      starts.push_back(first);
    }
  }
  // The mini stream can be stored only after the loop, when it has its final length. The root
  // entry carries its start and size.
  uint32_t rootStart = AddChain(sectors, fat, miniStream, sectorSize);
  std::vector<uint8_t> miniFatBytes(miniFat.size() * 4);
  for (size_t i = 0; i < miniFat.size(); ++i) Put32(miniFatBytes, 4 * i, miniFat[i]);
  // Filling with 0xFF makes the unused entries of the last mini FAT sector read as kFree.
  if (!miniFatBytes.empty()) miniFatBytes.resize((miniFatBytes.size() + sectorSize - 1) / sectorSize * sectorSize, 0xFF);
  uint32_t miniFatStart = AddChain(sectors, fat, miniFatBytes, sectorSize);
  uint32_t miniFatSectors = miniFatBytes.size() / sectorSize;

  // Directory: the root, then one entry per stream; the children of each
  // storage are chained through their right siblings.
  size_t entries = streams.size() + 1;
  std::vector<uint8_t> dir(((entries * 128 + sectorSize - 1) / sectorSize) * sectorSize, 0);
  // Covers the unused slots at the end too, because a zero left in a sibling or child field would
  // point at entry 0, the root.
  for (size_t e = 0; e < dir.size() / 128; ++e) Put32(dir, e * 128 + 68, kFree), Put32(dir, e * 128 + 72, kFree),
                                                 Put32(dir, e * 128 + 76, kFree);
  // Names may have at most 31 units: the name field is 64 bytes and the terminator, taken from the
  // zero fill, counts in the stored size. "Workbook" gives 18.
  auto writeEntry = [&](size_t e, const String& name, uint8_t type, uint32_t start, uint32_t size) {
    size_t at = e * 128;
    for (size_t i = 0; i < name.size(); ++i) Put16(dir, at + 2 * i, name[i]);
    dir[at + 64] = static_cast<uint8_t>(2 * name.size() + 2);
    dir[at + 66] = type;
    dir[at + 67] = 1;  // black
    Put32(dir, at + 116, start);
    Put32(dir, at + 120, size);
  };
  writeEntry(0, u"Root Entry", 5, rootStart, miniStream.size());
  std::vector<int> lastChild(entries, -1);
  for (size_t i = 0; i < streams.size(); ++i) {
    const TestStream& s = streams[i];
    writeEntry(i + 1, s.Name, s.Type, starts[i], s.Type == 2 ? s.Bytes.size() : 0);
    int parent = s.Parent;
    // The first child goes into the parent's child field, later ones into the right sibling of the
    // child before. Two streams below the root give root child 1, then entry 1 right sibling 2.
    if (lastChild[parent] < 0)
      Put32(dir, parent * 128 + 76, i + 1);
    else
      Put32(dir, lastChild[parent] * 128 + 72, i + 1);
    lastChild[parent] = i + 1;
  }
  uint32_t dirStart = AddChain(sectors, fat, dir, sectorSize);

  // FAT sectors at the end, listed in the header.
  uint32_t perSector = sectorSize / 4;
  // FAT sectors need entries for themselves, hence the search. With 128 entries per sector, 127
  // other sectors fit with one FAT sector, while 128 need two.
  uint32_t fatSectors = 1;
  while ((sectors.size() + fatSectors + perSector - 1) / perSector > fatSectors) ++fatSectors;
  uint32_t firstFat = sectors.size();
  // These entries land at firstFat onwards, since fat has one entry per sector so far. Padding
  // must follow, not precede, them.
  for (uint32_t i = 0; i < fatSectors; ++i) fat.push_back(kFat);
  fat.resize(fatSectors * perSector, kFree);
  for (uint32_t i = 0; i < fatSectors; ++i) {
    std::vector<uint8_t> sector(sectorSize);
    for (uint32_t k = 0; k < perSector; ++k) Put32(sector, 4 * k, fat[i * perSector + k]);
    sectors.push_back(sector);
  }

  TestDocument doc;
  doc.SectorSize = sectorSize;
  // The header occupies a full sector whatever the sector size, which is why SectorOffset adds one
  // to the sector number.
  doc.Bytes.assign(sectorSize, 0);
  const uint8_t signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  std::copy_n(signature, 8, doc.Bytes.begin());
  Put16(doc.Bytes, 24, 0x3E);
  Put16(doc.Bytes, 26, sectorShift == 12 ? 4 : 3);
  Put16(doc.Bytes, 28, 0xFFFE);
  Put16(doc.Bytes, 30, sectorShift);
  Put16(doc.Bytes, 32, 6);
  Put32(doc.Bytes, 40, sectorShift == 12 ? dir.size() / sectorSize : 0);
  Put32(doc.Bytes, 44, fatSectors);
  Put32(doc.Bytes, 48, dirStart);
  Put32(doc.Bytes, 56, cutoff);
  Put32(doc.Bytes, 60, miniFatStart);
  Put32(doc.Bytes, 64, miniFatSectors);
  Put32(doc.Bytes, 68, kEnd);
  Put32(doc.Bytes, 72, 0);
  // The FAT is listed in the header alone, so a document may need at most 109 FAT sectors.
  for (uint32_t i = 0; i < 109; ++i) Put32(doc.Bytes, 76 + 4 * i, i < fatSectors ? firstFat + i : kFree);
  for (const auto& sector : sectors) doc.Bytes.insert(doc.Bytes.end(), sector.begin(), sector.end());
  return doc;
}

std::vector<DocumentEntry> ReadDocumentEntries(const std::vector<uint8_t>& document) {
  TestDocument doc;
  doc.Bytes = document;
  doc.SectorSize = 1u << (document[30] | (document[31] << 8));
  const uint32_t miniSize = 1u << (document[32] | (document[33] << 8)), cutoff = doc.Get32(56);
  const uint32_t perSector = doc.SectorSize / 4;
  std::vector<uint32_t> fatSectors;
  for (uint32_t i = 0; i < 109; ++i)
    if (uint32_t s = doc.Get32(76 + 4 * i); s < kFat) fatSectors.push_back(s);
  uint32_t difat = doc.Get32(68);
  // The last word of a DIFAT sector names the next one, so only the words before it list FAT
  // sectors: 127 of 128 with 512-byte sectors.
  for (uint32_t n = doc.Get32(72); n > 0; --n, difat = doc.Get32(doc.SectorOffset(difat) + doc.SectorSize - 4))
    for (uint32_t k = 0; k + 1 < perSector; ++k)
      if (uint32_t s = doc.Get32(doc.SectorOffset(difat) + 4 * k); s < kFat) fatSectors.push_back(s);
  std::vector<uint32_t> fat;
  for (uint32_t s : fatSectors)
    for (uint32_t k = 0; k < perSector; ++k) fat.push_back(doc.Get32(doc.SectorOffset(s) + 4 * k));

  // End and free markers lie beyond the table and stop the walk. The limit on collected bytes
  // stops a chain that loops.
  auto readChain = [&](uint32_t start) {
    std::vector<uint8_t> bytes;
    for (uint32_t s = start; s < fat.size() && bytes.size() < document.size(); s = fat[s])
      bytes.insert(bytes.end(), document.begin() + doc.SectorOffset(s),
                   document.begin() + doc.SectorOffset(s) + doc.SectorSize);
    return bytes;
  };
  const std::vector<uint8_t> dir = readChain(doc.DirSector());
  // TestDocument serves here merely as a buffer with Get32, as do miniFat and fields below.
  TestDocument rootEntry;
  rootEntry.Bytes.assign(dir.begin(), dir.begin() + 128);
  const std::vector<uint8_t> miniStream = readChain(rootEntry.Get32(116));
  TestDocument miniFat;
  miniFat.Bytes = readChain(doc.Get32(60));

  std::vector<DocumentEntry> entries;
  // Unused slots are returned too, so an index in the result equals the directory entry number.
  for (size_t at = 0; at + 128 <= dir.size(); at += 128) {
    DocumentEntry entry;
    entry.Entry.assign(dir.begin() + at, dir.begin() + at + 128);
    TestDocument fields;
    fields.Bytes = entry.Entry;
    const uint32_t start = fields.Get32(116), size = fields.Get32(120);
    if (entry.Entry[66] == 2 && size >= cutoff) {
      entry.Bytes = readChain(start);
    } else if (entry.Entry[66] == 2) {
      // Stops at an end marker, at a mini sector outside the mini stream, or once enough bytes are
      // gathered.
      for (uint32_t m = start;
           m < miniFat.Bytes.size() / 4 && (m + 1) * miniSize <= miniStream.size() && entry.Bytes.size() < size;
           m = miniFat.Get32(4 * m))
        entry.Bytes.insert(entry.Bytes.end(), miniStream.begin() + m * miniSize,
                           miniStream.begin() + (m + 1) * miniSize);
    }
    // Cuts off the padding of the last sector; a chain shorter than the recorded size is not
    // extended.
    entry.Bytes.resize(std::min<size_t>(entry.Bytes.size(), size));
    entries.push_back(entry);
  }
  return entries;
}

void LoadStream(TMemoryStream& stream, const std::vector<uint8_t>& bytes) {
  stream.Clear();
  stream.WriteBuffer(bytes.data(), bytes.size());
  // Writing leaves the position at the end, while TOle2File takes the document to begin at the
  // current position.
  stream.SetPosition(0);
}

std::vector<uint8_t> StreamBytes(TMemoryStream& stream) {
  return std::vector<uint8_t>(stream.Memory(), stream.Memory() + stream.Size());
}

std::vector<uint8_t> ReadAll(TOle2File& file, const String& name) {
  file.SelectStream(name);
  std::vector<uint8_t> bytes(file.Length());
  file.ReadMem(bytes.data(), bytes.size());
  return bytes;
}

// The i >> 8 term shifts each 256-byte block by one, so swapped sectors show up. With seed 1, byte
// 0 is 1 and byte 256 is 2.
std::vector<uint8_t> Pattern(size_t size, uint8_t seed) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 8));
  return bytes;
}

RecordSink::RecordSink() {
  TestDocument doc = BuildCompoundDocument({{u"Workbook", Pattern(10, 1)}});
  LoadStream(FSource, doc.Bytes);
  FFile = std::make_unique<TOle2File>(FSource);
  FFile->PrepareForWrite(FOutput, u"Workbook", {});
}

// Defined here because unique_ptr needs the complete TOle2File to delete it, and the header only
// declares the class.
RecordSink::~RecordSink() = default;

std::vector<uint8_t> RecordSink::Finish() {
  // Taken before finishing, as it tells how many bytes were written; exactly that many are read
  // back, whatever length the finished stream has.
  int64_t written = FFile->Position();
  FFile->FinishWrite();
  FOutput.SetPosition(0);
  TOle2File reader(FOutput);
  reader.SelectStream(u"Workbook");
  std::vector<uint8_t> bytes(written);
  reader.ReadMem(bytes.data(), written);
  return bytes;
}

// Gives an empty string if the command can't be started. The exit status is dropped, so callers
// must judge by the output.
std::string RunCommand(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

bool PythonHas(const std::string& modules) {
  // The shell runs echo only if the import succeeded.
  return std::filesystem::exists("/usr/bin/python3") &&
         RunCommand("/usr/bin/python3 -c 'import " + modules + "' 2>&1 && echo ok").find("ok") != std::string::npos;
}

// The process id separates test processes running side by side, the counter calls within one. No
// file is created.
std::string TempPath(const std::string& name) {
  static int counter = 0;
  return (std::filesystem::temp_directory_path() /
          ("vlm_xls_" + std::to_string(getpid()) + "_" + std::to_string(++counter) + "_" + name))
      .string();
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A file that can't be opened gives an empty vector.
std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
