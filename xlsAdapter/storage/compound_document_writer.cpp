// Writing a compound document: every stream but one is copied from the source,
// the replaced stream is written by the caller, and finishing lays out the
// allocation table, its index and the header.
#include <algorithm>
#include <cstring>

#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/storage/compound_document_storages.h"
#include "xlsAdapter/xls_messages.h"

namespace {

[[noreturn]] void RaiseInvalidOperation() { throw Exception(XlsMessages::ErrInvalidOle2Stream, {String()}); }

void WriteLinks(TStream& stream, const std::vector<uint32_t>& links) {
  std::vector<uint8_t> bytes(links.size() * 4);
  for (size_t i = 0; i < links.size(); ++i) SetLongWord(bytes, 4 * i, links[i]);
  stream.WriteBuffer(bytes.data(), bytes.size());
}

// Bytes 68 to 79 are the left, right and child links, and 0xFF there means no entry. The slot
// itself stays, so the indexes of the other entries remain valid.
void ClearDeletedEntry(std::span<uint8_t> entry) {
  std::fill(entry.begin(), entry.begin() + 68, 0);
  std::fill(entry.begin() + 68, entry.begin() + 80, 0xFF);
  std::fill(entry.begin() + 80, entry.end(), 0);
}

}  // namespace

// Sizes the file as F copied sectors, S stream sectors, one spare, d DIFAT sectors and f FAT
// sectors, in that order. The FAT has to describe itself and the DIFAT, and d depends on f, so the
// sum is repeated until d settles. With 512-byte sectors, F = 10 and 4096 stream bytes, S is 8, 19
// sectors come before the FAT, f is 1 and d is 0.
TOle2Layout CalcOle2Layout(uint32_t sectorSize, int64_t fatSectors, int64_t streamSize) {
  TOle2Layout layout;
  const int64_t perSector = sectorSize / 4;
  layout.F = fatSectors;
  layout.S = streamSize <= 0 ? 1 : (streamSize - 1) / sectorSize + 1;
  int64_t previousD = -1;
  while (layout.d != previousD) {
    previousD = layout.d;
    int64_t t = layout.F + 1 + layout.S + layout.d;
    // A first guess that leaves out the FAT's own sectors; the next line raises it until they fit
    // too. With 128 links per sector and t = 128 the guess is 1, but 129 sectors need 2.
    int64_t f = (t + perSector - 1) / perSector;
    while (f < (t + f + perSector - 1) / perSector) f = (t + f + perSector - 1) / perSector;
    layout.f = f;
    // The last word of a DIFAT sector links to the next one, so it lists perSector - 1 FAT
    // sectors. With 128 words, 127 sectors beyond the header's list need one DIFAT sector and 128
    // need two.
    layout.d = f > Ole2DifatHeadCount ? (f - Ole2DifatHeadCount + perSector - 2) / (perSector - 1) : 0;
  }
  return layout;
}

// Writing is allowed between PrepareForWrite and FinishWrite; outside that span it raises.
void TOle2File::CheckWritable() const {
  if (!PreparedForWrite || Finished) RaiseInvalidOperation();
}

// Appends the chain to the output as consecutive sectors and records their links in newFAT, whose
// size is the number of the next sector to write. Whole sectors are copied, up to the one that
// reaches size, and a chain that ends earlier is taken as it is. When nothing is copied the result
// is ENDOFCHAIN.
uint32_t TOle2File::CopyChain(TStream& output, uint32_t start, int64_t size, int64_t outputStart,
                              std::vector<uint32_t>& newFAT) {
  const uint32_t newStart = static_cast<uint32_t>(newFAT.size());
  int64_t copied = 0;
  std::vector<bool> seen(FAT.Count(), false);
  for (uint32_t sector = start; sector != ENDOFCHAIN && copied < size;) {
    // A link outside the table or back to a sector already copied would otherwise read wrong data
    // or repeat sectors.
    if (sector >= FAT.Count() || seen[sector]) throw Exception(XlsMessages::ErrExcelInvalid);
    seen[sector] = true;
    const std::span<const uint8_t> data = SectorBuffer->Load(sector);
    output.WriteBuffer(data.data(), data.size());
    // The sector just written is not in newFAT yet, and the header takes one sector, hence + 2:
    // after sector 0 the output stands two sectors past its start.
    if (output.Position() != outputStart + static_cast<int64_t>(FHeader.SectorSize * (newFAT.size() + 2)))
      throw EAssertionFailed(XlsMessages::AssertNewStreamIO);
    sector = FAT.Link(sector);
    copied += FHeader.SectorSize;
    newFAT.push_back(sector == ENDOFCHAIN || copied >= size ? ENDOFCHAIN : static_cast<uint32_t>(newFAT.size() + 1));
  }
  return copied > 0 ? newStart : ENDOFCHAIN;
}

namespace {
// Writes of this size or more go straight to the output; smaller ones are gathered in a block of
// this size.
constexpr size_t PendingBlockSize = 64 * 1024;
}  // namespace

// Copies the kept streams, the directory and the MiniFAT to output, then turns this object from
// reading the source to writing the new file. The chains listed in a directory sector are copied
// before that sector, because their new starts have to be in it. The replaced stream comes last,
// so it can grow without its length being known.
void TOle2File::PrepareForWrite(TStream& output, const String& streamName,
                                const std::vector<String>& deleteStorages) {
  if (PreparedForWrite) RaiseInvalidOperation();
  std::vector<uint32_t> newFAT;
  // Edited apart from FHeader, which has to describe the source until the copying is done.
  TOle2Header header = FHeader;
  const int64_t outputStart = output.Position();
  DIR.reset();
  const std::vector<uint32_t> directory = FAT.Chain(FHeader.sectDirStart());
  const uint32_t perSector = FHeader.SectorSize / Ole2DirEntrySize;

  const std::vector<TOle2Directory> entries = ReadDirectory();
  // Only the stream below the root is replaced; one of that name inside a
  // storage (an embedded workbook's) is kept like any other stream.
  const int64_t replacedIndex = FindRootLevelStream(entries, streamName);
  TDirectoryRelinking relinking;
  if (!deleteStorages.empty()) relinking = DeleteStorages(entries, deleteStorages);

  // Leaves a gap for the header sector, which FinishWrite fills once the counts are known.
  output.SetPosition(outputStart + FHeader.SectorSize);
  std::unique_ptr<TOle2Directory> replaced;
  int64_t dirStartPos = 0;
  uint32_t index = 0;
  int64_t lastDirLink = -1;
  for (uint32_t sector : directory) {
    // A copy to change: copying the chains it lists replaces the loaded bytes.
    const std::span<const uint8_t> loaded = SectorBuffer->Load(sector);
    std::vector<uint8_t> data(loaded.begin(), loaded.end());
    int64_t replacedOffset = -1;
    // index runs on across sectors, so it is the entry's place in the whole directory, as
    // relinking and replacedIndex count it.
    for (uint32_t e = 0; e < perSector; ++e, ++index) {
      std::span<uint8_t> bytes = std::span(data).subspan(e * Ole2DirEntrySize, Ole2DirEntrySize);
      TOle2Directory entry(bytes);
      if (relinking.ResetColors) entry.SetColor(DECOLOR_BLACK);
      if (!deleteStorages.empty()) {
        // Leaving the loop body here also skips CopyChain, so a dropped stream with its own chain
        // does not reach the output.
        if (relinking.Deleted[index]) {
          ClearDeletedEntry(bytes);
          continue;
        }
        entry.SetLeftSib(relinking.Left[index]);
        entry.SetRightSib(relinking.Right[index]);
        entry.SetChild(relinking.Child[index]);
      }
      // A stream below the cut-off travels inside the root's chain, the mini
      // stream, and keeps its entry as it is. The root is the first entry, as
      // the reader takes it, whatever its type byte says.
      const bool ownChain =
          index == 0 || (entry.ObjType() == STGTY_STREAM && entry.ulSize >= FHeader.ulMiniSectorCutoff);
      // Tested before ownChain so that the old contents are not copied. The entry goes out empty
      // for now; the copy kept in replaced already has its new links and colour, and FinishWrite
      // writes it again with the real start and size.
      if (index == replacedIndex) {
        entry.SetSectStart(ENDOFCHAIN);
        entry.SetxulSize(0);
        replaced = std::make_unique<TOle2Directory>(entry);
        replacedOffset = e * Ole2DirEntrySize;
      } else if (ownChain && entry.SectStart() != ENDOFCHAIN) {
        entry.SetSectStart(CopyChain(output, entry.SectStart(), entry.ulSize, outputStart, newFAT));
      }
      std::copy(entry.Data.begin(), entry.Data.end(), bytes.begin());
    }
    // The sector is about to be written at the current position, so this is where the replaced
    // entry will lie in the output.
    if (replacedOffset >= 0) dirStartPos = output.Position() + replacedOffset;
    output.WriteBuffer(data.data(), data.size());
    newFAT.push_back(ENDOFCHAIN);
    uint32_t written = static_cast<uint32_t>(newFAT.size() - 1);
    // Stream chains lie between the directory sectors, so these are linked one by one: if the
    // first lands in sector 20 and the next in 33, newFAT[20] becomes 33.
    if (lastDirLink < 0)
      header.SetsectDirStart(written);
    else
      newFAT[lastDirLink] = written;
    lastDirLink = written;
  }
  // Also reached when the stream's own entry was dropped by name.
  if (!replaced) RaiseInvalidOperation();

  // A document without small streams counts no MiniFAT sectors, and its
  // start may name no sector at all (end of chain, or the free mark): there
  // is nothing to copy, and the written header says end of chain.
  int64_t lastMiniLink = -1;
  std::vector<uint32_t> miniFatChain;
  if (FHeader.csectMiniFat() > 0)
    miniFatChain = FAT.Chain(FHeader.sectMiniFatStart());
  else
    header.SetsectMiniFatStart(ENDOFCHAIN);
  // The contents need no change: MiniFAT links count small sectors inside the root's chain, which
  // was copied in order.
  for (uint32_t sector : miniFatChain) {
    const std::span<const uint8_t> data = SectorBuffer->Load(sector);
    output.WriteBuffer(data.data(), data.size());
    newFAT.push_back(ENDOFCHAIN);
    uint32_t written = static_cast<uint32_t>(newFAT.size() - 1);
    if (lastMiniLink < 0)
      header.SetsectMiniFatStart(written);
    else
      newFAT[lastMiniLink] = written;
    lastMiniLink = written;
  }

  // Position 0 of the new stream; OverwriteMem finds earlier bytes from here.
  FWriteStart = output.Position();
  FHeader = header;
  FHeader.StartOfs = outputStart;
  FAT.Links = std::move(newFAT);
  FAT.FreeTail = 0;
  FStream = &output;
  SectorBuffer = std::make_unique<TSectorBuffer>(FHeader, output);
  ROOT.reset();
  DIR = std::move(replaced);
  // The table now covers just the copied sectors, so its size is the number of the stream's first
  // sector.
  DIR->SetSectStart(static_cast<uint32_t>(FAT.Links.size()));
  DIR->ulSize = 0;
  DIRStartPos = dirStartPos;
  StreamPos = 0;
  DropView();
  FPending = std::make_unique_for_overwrite<uint8_t[]>(PendingBlockSize);
  FPendingEnd = FPending.get();
  FPendingRoom = PendingBlockSize;
  PreparedForWrite = true;
}

// The pending bytes go out first to keep the stream in order. A large write then bypasses the
// block, while a smaller one fits into the emptied block.
void TOle2File::WritePastPending(const void* buffer, int64_t count) {
  CheckWritable();
  if (count <= 0) return;
  FlushPending();
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  if (static_cast<uint64_t>(count) >= PendingBlockSize) {
    FStream->WriteBuffer(bytes, count);
    StreamPos += count;
    return;
  }
  WriteRawMem(bytes, count);
}

void TOle2File::OverwriteMem(int64_t Position, const void* buffer, int64_t count) {
  CheckWritable();
  // Only bytes already written can be replaced; the stream cannot be extended here. Comparing with
  // the difference avoids overflow in Position + count.
  if (Position < 0 || count < 0 || count > StreamPos - Position) RaiseInvalidOperation();
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  // The stream's bytes before the pending block are in the output already.
  const int64_t flushed = StreamPos - (FPendingEnd - FPending.get());
  if (Position < flushed) {
    // A range may straddle the output and the block. With 65536 bytes flushed, 10 bytes at 65530
    // put 6 in the output and 4 at the start of the block.
    const int64_t inOutput = std::min(count, flushed - Position);
    const int64_t end = FStream->Position();
    FStream->SetPosition(FWriteStart + Position);
    FStream->WriteBuffer(bytes, inOutput);
    // Later writes append at the current position, so it has to return to the end.
    FStream->SetPosition(end);
    Position += inOutput;
    bytes += inOutput;
    count -= inOutput;
  }
  if (count > 0) std::memcpy(FPending.get() + (Position - flushed), bytes, static_cast<size_t>(count));
}

// StreamPos stays as it is, since it counts the pending bytes already.
void TOle2File::FlushPending() {
  if (!FPending || FPendingEnd == FPending.get()) return;
  FStream->WriteBuffer(FPending.get(), FPendingEnd - FPending.get());
  FPendingEnd = FPending.get();
  FPendingRoom = PendingBlockSize;
}

void TOle2File::WriteRaw(const TRecordData& data, int64_t start, int64_t count) {
  if (start < 0 || count < 0 || start + count > static_cast<int64_t>(data.size()))
    throw Exception(XlsMessages::ErrReadingRecord);
  WriteRawMem(data.data() + start, count);
}

// Bypasses the pending block and StreamPos, so the block has to be flushed first. A count of zero
// or less writes nothing.
void TOle2File::WriteZeros(int64_t count) {
  static const uint8_t zeros[4096] = {};
  while (count > 0) {
    int64_t n = std::min<int64_t>(count, sizeof zeros);
    FStream->WriteBuffer(zeros, n);
    count -= n;
  }
}

// Pads the stream, then fills in what depended on its length: directory entry, header, DIFAT and
// FAT. A second call does nothing.
void TOle2File::FinishWrite() {
  if (!PreparedForWrite || Finished) return;
  Finished = true;
  FlushPending();
  FPending.reset();
  FPendingEnd = nullptr;
  FPendingRoom = 0;
  const int64_t sectorSize = FHeader.SectorSize;
  const uint32_t perSector = FHeader.SectorSize / 4;
  int64_t size = StreamPos;
  // A stream below the cut-off would be looked up in the mini stream, but this one lies in
  // ordinary sectors. So with a cut-off of 4096, 1000 bytes get 3096 zeros and the recorded size
  // is 4096.
  if (size < FHeader.ulMiniSectorCutoff) {
    WriteZeros(FHeader.ulMiniSectorCutoff - size);
    size = FHeader.ulMiniSectorCutoff;
  }
  const TOle2Layout layout = CalcOle2Layout(FHeader.SectorSize, FAT.Links.size(), size);
  const int64_t F = layout.F, S = layout.S, d = layout.d, f = layout.f;
  // The rest of the last data sector and the spare sector F + S hold zeros.
  WriteZeros(FHeader.SectorPosition(static_cast<uint32_t>(F + S + 1)) - FStream->Position());

  FHeader.SetcsectFat(static_cast<uint32_t>(f));
  FHeader.SetcsectDif(static_cast<uint32_t>(d));
  FHeader.SetsectDifStart(d > 0 ? static_cast<uint32_t>(F + S + 1) : ENDOFCHAIN);

  DIR->SetSectStart(static_cast<uint32_t>(F));
  DIR->SetxulSize(static_cast<uint32_t>(size));
  DIR->ulSize = size;
  FStream->SetPosition(DIRStartPos);
  FStream->WriteBuffer(DIR->Data.data(), Ole2DirEntrySize);

  const int64_t firstFatSector = F + 1 + S + d;
  // Unused places in the header's list of FAT sectors keep 0xFF, the free mark.
  std::vector<uint8_t> head(Ole2HeaderSize - Ole2HeaderDataSize, 0xFF);
  for (int64_t i = 0; i < std::min<int64_t>(f, Ole2DifatHeadCount); ++i)
    SetLongWord(head, 4 * i, static_cast<uint32_t>(firstFatSector + i));
  FStream->SetPosition(FHeader.StartOfs);
  FStream->WriteBuffer(FHeader.Data.data(), Ole2HeaderDataSize);
  FStream->WriteBuffer(head.data(), head.size());
  // Fills the header sector where sectors are larger than the header.
  WriteZeros(sectorSize - Ole2HeaderSize);

  FStream->SetPosition(FHeader.SectorPosition(static_cast<uint32_t>(F + S + 1)));
  // Goes on where the header's list stopped.
  int64_t listed = Ole2DifatHeadCount;
  for (int64_t j = 0; j < d; ++j) {
    std::vector<uint32_t> links(perSector, FREESECT);
    for (uint32_t k = 0; k + 1 < perSector && listed < f; ++k, ++listed)
      links[k] = static_cast<uint32_t>(firstFatSector + listed);
    // DIFAT sector j is sector F + S + 1 + j, so the next one is F + S + 2 + j.
    links[perSector - 1] = j + 1 < d ? static_cast<uint32_t>(F + S + 2 + j) : FREESECT;
    WriteLinks(*FStream, links);
  }

  // Links are added in the order the sectors lie in the file. With F = 10, S = 8, d = 0 and f = 1,
  // sectors 10 to 16 link onward, 17 ends the chain, 18 is free and 19 is the FAT.
  std::vector<uint32_t> links = FAT.Links;
  // The stream's chain ends at its last sector, as long as its size says;
  // the spare sector after it is free.
  for (int64_t i = 1; i < S; ++i) links.push_back(static_cast<uint32_t>(F + i));
  links.push_back(ENDOFCHAIN);
  links.push_back(FREESECT);
  links.insert(links.end(), d, DIFSECT);
  links.insert(links.end(), f, FATSECT);
  // Rounds up to whole FAT sectors, so 20 links become 128 with 512-byte sectors.
  links.resize((links.size() + perSector - 1) / perSector * perSector, FREESECT);
  WriteLinks(*FStream, links);
}
