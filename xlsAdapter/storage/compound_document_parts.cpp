// The pieces of a compound document: allocation tables, directory entries and
// the sector cache.
#include <algorithm>
#include <cstring>

#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/xls_messages.h"

namespace {

[[noreturn]] void RaiseInvalid() { throw Exception(XlsMessages::ErrExcelInvalid); }

}  // namespace

bool SameOle2Name(const String& a, const String& b) {
  auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char16_t x, char16_t y) { return upper(x) == upper(y); });
}

// Walks the sibling tree with an explicit stack, so a deep or damaged tree cannot exhaust the call
// stack. Only sibling links are followed, never an entry's own child, which keeps streams inside
// storages out of the search. The whole tree is visited because the lowest matching index wins,
// whatever the order of the walk.
int64_t FindRootLevelStream(const std::vector<TOle2Directory>& entries, const String& name) {
  if (entries.empty()) return -1;
  int64_t found = -1;
  // The root's children form a tree of siblings; a damaged one may run in circles.
  std::vector<bool> visited(entries.size(), false);
  visited[0] = true;
  std::vector<uint32_t> pending{entries[0].Child()};
  while (!pending.empty()) {
    const uint32_t i = pending.back();
    pending.pop_back();
    // A missing sibling, stored as FREESECT, fails the range check like a damaged index does, and
    // simply ends that branch.
    if (i >= entries.size() || visited[i]) continue;
    visited[i] = true;
    const TOle2Directory& entry = entries[i];
    if (entry.ObjType() == STGTY_STREAM && SameOle2Name(entry.Name(), name) && (found < 0 || i < found)) found = i;
    pending.insert(pending.end(), {entry.LeftSib(), entry.RightSib()});
  }
  return found;
}

uint32_t TOle2FAT::Next(uint32_t sector) const {
  if (sector >= Count()) RaiseInvalid();
  return Link(sector);
}

uint32_t TOle2FAT::WalkToSector(uint32_t start, int64_t k) {
  uint32_t sector = start;
  int64_t steps = k;
  // Going on from the remembered sector keeps forward reading cheap: after a search for k = 10,
  // one for k = 12 follows two links, while k = 9 starts over from the first sector.
  if (LastFindSectorStart == start && k >= LastFindSectorOfs) {
    sector = static_cast<uint32_t>(LastFindSectorRes);
    steps = k - LastFindSectorOfs;
  }
  if (steps > static_cast<int64_t>(Count())) RaiseInvalid();
  for (int64_t i = 0; i < steps; ++i) sector = Next(sector);
  // Next checks the sector it leaves, not the link it returns, so a walk that lands on ENDOFCHAIN
  // is caught here, before the result is remembered.
  if (sector >= Count()) RaiseInvalid();
  LastFindSectorStart = start;
  LastFindSectorOfs = k;
  LastFindSectorRes = sector;
  return sector;
}

// A start of ENDOFCHAIN gives an empty chain; a free entry met on the way is out of range and
// raises.
std::vector<uint32_t> TOle2FAT::Chain(uint32_t start) const {
  std::vector<uint32_t> chain;
  std::vector<bool> seen(Count(), false);
  for (uint32_t sector = start; sector != ENDOFCHAIN; sector = Link(sector)) {
    if (sector >= Count() || seen[sector]) RaiseInvalid();
    seen[sector] = true;
    chain.push_back(sector);
  }
  return chain;
}

// The link after the last counted sector is not examined, so a chain longer than count passes.
void TOle2FAT::CheckChainLength(uint32_t start, int64_t count) const {
  if (count > static_cast<int64_t>(Count())) RaiseInvalid();
  std::vector<bool> seen(Count(), false);
  uint32_t sector = start;
  for (int64_t i = 0; i < count; ++i) {
    if (sector >= Count() || seen[sector]) RaiseInvalid();
    seen[sector] = true;
    sector = Link(sector);
  }
}

TOle2Directory::TOle2Directory(std::span<const uint8_t> entry) {
  std::copy_n(entry.begin(), Ole2DirEntrySize, Data.begin());
  ulSize = xulSize();
}

String TOle2Directory::Name() const {
  uint32_t size = NameSize();
  // The stored size is in bytes and includes a two-byte terminator: 18 gives (18 - 2) / 2 = 8
  // characters.
  if (size < 2 || size > 64) return String();
  String name((size - 2) / 2, u'\0');
  for (size_t i = 0; i < name.size(); ++i) name[i] = static_cast<char16_t>(Data[2 * i] | (Data[2 * i + 1] << 8));
  return name;
}

void TOle2Directory::SetNameSize(int32_t value) {
  if (value < 0 || value > 62) throw Exception(XlsMessages::ErrTooManyEntries, {value, 62});
  Data[64] = static_cast<uint8_t>(value + 2);
}

void TOle2Directory::SetName(const String& name) {
  String kept = name.substr(0, 32);
  // Setting the size first makes a name of 32 characters (64 bytes) raise before any byte of the
  // entry changes.
  SetNameSize(static_cast<int32_t>(2 * kept.size()));
  for (size_t i = 0; i < kept.size(); ++i) {
    Data[2 * i] = static_cast<uint8_t>(kept[i]);
    Data[2 * i + 1] = static_cast<uint8_t>(kept[i] >> 8);
  }
}

TSectorBuffer::TSectorBuffer(const TOle2Header& header, TStream& stream) : FHeader(header), FStream(stream) {}

std::span<const uint8_t> TSectorBuffer::ReadAt(int64_t position) {
  const int64_t sectorSize = FHeader.SectorSize;
  const int64_t windowEnd = FWindowStart + FWindowLength;
  // The size is asked again only for a sector past the size last seen: a
  // file stream answers it with system calls.
  if (position >= FKnownSize && position >= (FKnownSize = FStream.Size())) RaiseInvalid();
  // With 512-byte sectors, consecutive misses read 512, 1024, 2048 bytes and so on up to the
  // limit.
  const int64_t wanted =
      position == windowEnd ? std::min(std::max(FWindowLength * 2, sectorSize), MaxWindowBytes) : sectorSize;
  // The window is emptied before reading, so an exception from the stream cannot leave old bounds
  // over changed bytes.
  FWindowStart = -1;
  FWindowLength = 0;
  ++FGeneration;
  if (static_cast<int64_t>(FWindow.size()) < wanted) FWindow.resize(wanted);
  FStream.SetPosition(position);
  const int64_t read = std::max<int64_t>(FStream.Read(FWindow.data(), wanted), 0);
  // Whole sectors only; a last sector cut short by the end of the file reads
  // as zeros past it.
  const int64_t length = std::max((read + sectorSize - 1) / sectorSize, int64_t{1}) * sectorSize;
  // If 700 bytes arrive for 512-byte sectors, length is 1024 and the last 324 bytes are cleared of
  // earlier contents.
  std::fill(FWindow.begin() + read, FWindow.begin() + length, 0);
  FWindowStart = position;
  FWindowLength = length;
  return std::span<const uint8_t>(FWindow).first(sectorSize);
}
