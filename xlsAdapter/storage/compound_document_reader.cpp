// Opening a compound document and reading one of its streams.
#include <algorithm>
#include <cstring>

#include "platform/rtl/file_stream.h"
#include "platform/rtl/scope_exit.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/xls_messages.h"

namespace {

[[noreturn]] void RaiseInvalid() { throw Exception(XlsMessages::ErrExcelInvalid); }

// Reads count bytes at position, zero-filling what the stream does not hold.
void ReadPadded(TStream& stream, int64_t position, uint8_t* buffer, int64_t count) {
  stream.SetPosition(position);
  int64_t read = std::max<int64_t>(stream.Read(buffer, count), 0);
  std::memset(buffer + read, 0, count - read);
}

}  // namespace

TOle2File::TOle2File(TStream& aStream, bool AvoidExceptions, String fileName)
    : FStream(&aStream), FFileName(std::move(fileName)) {
  FHeader.StartOfs = aStream.Position();
  bool valid = aStream.Size() - FHeader.StartOfs >= Ole2HeaderDataSize;
  if (valid) {
    ReadPadded(aStream, FHeader.StartOfs, FHeader.Data.data(), Ole2HeaderDataSize);
    std::copy_n(FHeader.Data.begin(), 8, FHeader.FileSignature.begin());
    FHeader.uSectorShift = GetWord(FHeader.Data, 30);
    // Besides the signature, only the layouts the format defines are taken:
    // 512- or 4096-byte sectors, mini sectors no larger than a sector, and the
    // fixed cut-off (a damaged one would make saving pad the workbook stream
    // up to it).
    valid = std::equal(FHeader.FileSignature.begin(), FHeader.FileSignature.end(), Ole2Signature) &&
            (FHeader.uSectorShift == 9 || FHeader.uSectorShift == 12) && FHeader.uMiniSectorShift() >= 1 &&
            FHeader.uMiniSectorShift() <= FHeader.uSectorShift &&
            FHeader.FulMiniSectorCutoff() == Ole2MiniStreamCutoff;
  }
  if (!valid) {
    if (!AvoidExceptions) throw Exception(XlsMessages::ErrFileIsInvalid, {FileName()});
    FHeader.NotXls97 = true;
    aStream.SetPosition(FHeader.StartOfs);
    return;
  }
  FHeader.SectorSize = 1u << FHeader.uSectorShift;
  FHeader.ulMiniSectorCutoff = FHeader.FulMiniSectorCutoff();
  SectorBuffer = std::make_unique<TSectorBuffer>(FHeader, aStream);
  ReadFAT(aStream);
  ReadMiniFAT();
  std::vector<uint32_t> directory = FAT.Chain(FHeader.sectDirStart());
  if (directory.empty()) RaiseInvalid();
  ROOT = std::make_unique<TOle2Directory>(SectorBuffer->Load(directory.front()).first(Ole2DirEntrySize));
}

String TOle2File::FileName() const {
  if (!FFileName.empty()) return FFileName;
  if (const auto* file = dynamic_cast<const TFileStream*>(FStream)) return file->FileName();
  return String();
}

TOle2File::~TOle2File() {
  if (PreparedForWrite && !Finished) {
    try {
      FinishWrite();
    } catch (...) {
      // Destruction cannot report; writers call FinishWrite themselves.
    }
  }
}

int64_t TOle2File::FileSectorCount() const {
  int64_t body = FStream->Size() - FHeader.StartOfs - FHeader.SectorSize;
  return body <= 0 ? 0 : (body + FHeader.SectorSize - 1) / FHeader.SectorSize;
}

void TOle2File::AppendFATSector(uint32_t sector, int64_t& sectorsRead, int64_t fileSectors) {
  // Every sector's worth of links needs a sector of the file (beyond the
  // header's spare slots), so the table never outgrows the file.
  if (++sectorsRead > fileSectors + Ole2DifatHeadCount) RaiseInvalid();
  uint32_t perSector = FHeader.SectorSize / 4;
  if (sector == FREESECT) {
    FAT.FreeTail += perSector;
    return;
  }
  FAT.Links.insert(FAT.Links.end(), FAT.FreeTail, FREESECT);
  FAT.FreeTail = 0;
  const std::span<const uint8_t> data = SectorBuffer->Load(sector);
  for (uint32_t i = 0; i < perSector; ++i) FAT.Links.push_back(GetLongWord(data, 4 * i));
}

void TOle2File::ReadFAT(TStream& stream) {
  const uint32_t perSector = FHeader.SectorSize / 4;
  const int64_t fileSectors = FileSectorCount();
  int64_t sectorsRead = 0;
  FAT.Links.reserve(std::min<int64_t>(FHeader.csectFat(), fileSectors) * perSector);

  std::array<uint8_t, Ole2HeaderSize - Ole2HeaderDataSize> head;
  ReadPadded(stream, FHeader.StartOfs + Ole2HeaderDataSize, head.data(), head.size());
  for (int i = 0; i < Ole2DifatHeadCount; ++i) {
    uint32_t entry = GetLongWord(head, 4 * i);
    if (entry == ENDOFCHAIN) break;
    AppendFATSector(entry, sectorsRead, fileSectors);
  }

  uint32_t difSector = FHeader.sectDifStart();
  // A DIFAT chain that comes back to a sector it passed is damage, as any
  // other chain that loops: its count overstates the sectors it has.
  // (A sector past the end of the file is damage too.)
  std::vector<bool> seen(fileSectors, false);
  for (uint32_t j = 0; j < FHeader.csectDif(); ++j) {
    if (difSector >= fileSectors || seen[difSector]) RaiseInvalid();
    seen[difSector] = true;
    // A copy: reading the sectors it lists replaces the loaded bytes.
    const std::span<const uint8_t> loaded = SectorBuffer->Load(difSector);
    const std::vector<uint8_t> data(loaded.begin(), loaded.end());
    for (uint32_t k = 0; k + 1 < perSector; ++k) {
      uint32_t entry = GetLongWord(data, 4 * k);
      if (entry == ENDOFCHAIN) break;
      AppendFATSector(entry, sectorsRead, fileSectors);
    }
    difSector = GetLongWord(data, 4 * (perSector - 1));
  }
}

void TOle2File::ReadMiniFAT() {
  const uint32_t perSector = FHeader.SectorSize / 4;
  // The chain must hold its count of distinct sectors: one that ends early,
  // leaves the table or comes back to a sector it passed is damage.
  FAT.CheckChainLength(FHeader.sectMiniFatStart(), FHeader.csectMiniFat());
  uint32_t sector = FHeader.sectMiniFatStart();
  for (uint32_t i = 0; i < FHeader.csectMiniFat(); ++i) {
    const std::span<const uint8_t> data = SectorBuffer->Load(sector);
    for (uint32_t k = 0; k < perSector; ++k) MiniFAT.Links.push_back(GetLongWord(data, 4 * k));
    sector = FAT.Link(sector);
  }
}

void TOle2File::CheckReadable() const {
  if (PreparedForWrite) throw Exception(XlsMessages::ErrInvalidOle2Stream, {String()});
}

std::vector<TOle2Directory> TOle2File::ReadDirectory() const {
  std::vector<TOle2Directory> entries;
  const uint32_t perSector = FHeader.SectorSize / Ole2DirEntrySize;
  for (uint32_t sector : FAT.Chain(FHeader.sectDirStart())) {
    const std::span<const uint8_t> data = SectorBuffer->Load(sector);
    for (uint32_t e = 0; e < perSector; ++e) entries.emplace_back(data.subspan(e * Ole2DirEntrySize, Ole2DirEntrySize));
  }
  return entries;
}

// The stream read is the one a save replaces: the one below the root, never
// an embedded document's stream of the same name that comes first in the
// directory.
void TOle2File::SelectStream(const String& streamName) {
  if (PreparedForWrite) throw Exception(XlsMessages::ErrInvalidOle2Stream, {streamName});
  DIR.reset();
  DropView();
  const std::vector<TOle2Directory> entries = ReadDirectory();
  const int64_t found = FindRootLevelStream(entries, streamName);
  if (found < 0) throw Exception(XlsMessages::ErrFileIsInvalid, {FileName()});
  DIR = std::make_unique<TOle2Directory>(entries[found]);
  StreamPos = 0;
  DropView();
  const TScopeExit unselect([this] { DIR.reset(); }, TScopeEnd::OnFailure);
  CheckSelectedChain();
}

// The selected stream's chain must hold all of its bytes, so that reading can
// neither run off a chain nor loop.
void TOle2File::CheckSelectedChain() {
  int64_t size = DIR->ulSize;
  if (size == 0) return;
  if (size >= FHeader.ulMiniSectorCutoff) {
    FAT.CheckChainLength(DIR->SectStart(), (size + FHeader.SectorSize - 1) / FHeader.SectorSize);
    return;
  }
  const int64_t miniSize = FHeader.MiniSectorSize();
  const int64_t miniSectors = static_cast<int64_t>(FAT.Chain(ROOT->SectStart()).size()) *
                              (FHeader.SectorSize / miniSize);
  int64_t needed = (size + miniSize - 1) / miniSize;
  MiniFAT.CheckChainLength(DIR->SectStart(), needed);
  uint32_t mini = DIR->SectStart();
  for (int64_t i = 0; i < needed; ++i) {
    if (mini >= miniSectors) RaiseInvalid();
    if (i + 1 < needed) mini = MiniFAT.Next(mini);
  }
}

void TOle2File::ReadMemFromSectors(void* buffer, int64_t count) {
  CheckReadable();
  if (!DIR || count <= 0) return;
  if (StreamPos + count > Length()) throw Exception(XlsMessages::ErrEofReached, {StreamPos + count - Length()});
  uint8_t* out = static_cast<uint8_t*>(buffer);
  if (Length() >= FHeader.ulMiniSectorCutoff)
    ReadBig(out, count);
  else
    ReadSmall(out, count);
}

void TOle2File::ReadBig(uint8_t* out, int64_t count) {
  const int64_t sectorSize = FHeader.SectorSize;
  uint32_t sector = FAT.FindSector(DIR->SectStart(), StreamPos >> FHeader.uSectorShift);
  while (count > 0) {
    if (sector >= FAT.Count()) RaiseInvalid();
    const std::span<const uint8_t> data = SectorBuffer->Load(sector);
    int64_t offset = StreamPos & (sectorSize - 1);
    int64_t n = std::min(count, sectorSize - offset);
    FViewBytes = data.data();
    FViewStart = StreamPos - offset;
    FViewEnd = std::min(FViewStart + sectorSize, Length());
    FViewGeneration = SectorBuffer->Generation();
    if (out) {
      std::memcpy(out, data.data() + offset, n);
      out += n;
    }
    StreamPos += n;
    count -= n;
    if (count > 0) sector = FAT.Next(sector);
  }
}

void TOle2File::ReadSmall(uint8_t* out, int64_t count) {
  const int64_t miniSize = FHeader.MiniSectorSize();
  const int64_t perSector = FHeader.SectorSize / miniSize;
  uint32_t mini = MiniFAT.FindSector(DIR->SectStart(), StreamPos / miniSize);
  while (count > 0) {
    if (mini >= MiniFAT.Count()) RaiseInvalid();
    uint32_t sector = FAT.FindSector(ROOT->SectStart(), mini / perSector);
    const std::span<const uint8_t> data = SectorBuffer->Load(sector);
    int64_t inMini = StreamPos % miniSize;
    int64_t n = std::min(count, miniSize - inMini);
    if (out) {
      std::memcpy(out, data.data() + (mini % perSector) * miniSize + inMini, n);
      out += n;
    }
    StreamPos += n;
    count -= n;
    if (count > 0) mini = MiniFAT.Next(mini);
  }
}

void TOle2File::Read(TRecordData& data, int64_t count) {
  if (data.empty()) return;
  if (count > static_cast<int64_t>(data.size())) throw Exception(XlsMessages::ErrReadingRecord);
  ReadMem(data.data(), count);
}

bool TOle2File::NextEof(int64_t count) {
  CheckReadable();
  return StreamPos + count >= Length();
}

bool TOle2File::Eof() {
  CheckReadable();
  return StreamPos >= Length();
}

int64_t TOle2File::Length() const { return DIR ? DIR->ulSize : 0; }

int64_t TOle2File::Position() const { return StreamPos; }

void TOle2File::SeekForward(int64_t offset) {
  if (offset < StreamPos) throw Exception(XlsMessages::ErrCantReadProperties);
  CheckReadable();
  if (!DIR) return;
  if (offset > Length()) throw Exception(XlsMessages::ErrEofReached, {offset - Length()});
  int64_t count = offset - StreamPos;
  // Nothing to skip: at the end of a stream that fills its last sector, the
  // sector at the position lies past the chain.
  if (count == 0) return;
  if (Length() >= FHeader.ulMiniSectorCutoff)
    ReadBig(nullptr, count);
  else
    ReadSmall(nullptr, count);
}
