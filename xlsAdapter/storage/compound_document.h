#pragma once
// The compound document (a file system in one file: sectors chained through a
// file allocation table, and a directory of named streams) that holds the
// workbook stream. `TOle2File` reads one named stream of a document and, once
// prepared, writes a copy of the document in which that stream is replaced.
//
// Sector n lies at StartOfs + SectorSize × (n + 1): the header fills the first
// sector, for 512-byte (version 3) and 4096-byte (version 4) sectors alike.
// Damaged documents raise "Error reading Excel records. File invalid": chains
// are bounded by the allocation table, every link is checked, and a sector
// that lies wholly past the end of the file is refused; only a final sector
// cut short is read with zeros for its missing bytes.
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "platform/rtl/object.h"
#include "platform/rtl/stream.h"
#include "platform/rtl/strings.h"
#include "xlsAdapter/records/record_bytes.h"

inline constexpr uint32_t FREESECT = 0xFFFFFFFF;
inline constexpr uint32_t ENDOFCHAIN = 0xFFFFFFFE;
inline constexpr uint32_t FATSECT = 0xFFFFFFFD;
inline constexpr uint32_t DIFSECT = 0xFFFFFFFC;

enum STGTY : uint8_t {
  STGTY_INVALID = 0,
  STGTY_STORAGE = 1,
  STGTY_STREAM = 2,
  STGTY_LOCKBYTES = 3,
  STGTY_PROPERTY = 4,
  STGTY_ROOT = 5
};

enum DECOLOR : uint8_t { DECOLOR_RED = 0, DECOLOR_BLACK = 1 };

inline constexpr uint8_t Ole2Signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
inline constexpr int Ole2HeaderDataSize = 76;
inline constexpr int Ole2DifatHeadCount = 109;
inline constexpr int Ole2HeaderSize = 512;
inline constexpr int Ole2DirEntrySize = 128;
// Streams shorter than this live in the mini stream; the format fixes it.
inline constexpr uint32_t Ole2MiniStreamCutoff = 4096;

// Plain value types: copied freely.
class TOle2Header {
 public:
  std::array<uint8_t, 8> FileSignature{};
  std::array<uint8_t, Ole2HeaderDataSize> Data{};
  int64_t StartOfs = 0;
  uint32_t SectorSize = 0;
  uint32_t uSectorShift = 0;
  uint32_t ulMiniSectorCutoff = 0;
  bool NotXls97 = false;

  uint32_t csectFat() const { return GetLongWord(Data, 44); }
  void SetcsectFat(uint32_t value) { SetLongWord(Data, 44, value); }
  uint32_t sectDirStart() const { return GetLongWord(Data, 48); }
  void SetsectDirStart(uint32_t value) { SetLongWord(Data, 48, value); }
  uint32_t sectMiniFatStart() const { return GetLongWord(Data, 60); }
  void SetsectMiniFatStart(uint32_t value) { SetLongWord(Data, 60, value); }
  uint32_t csectMiniFat() const { return GetLongWord(Data, 64); }
  void SetcsectMiniFat(uint32_t value) { SetLongWord(Data, 64, value); }
  uint32_t sectDifStart() const { return GetLongWord(Data, 68); }
  void SetsectDifStart(uint32_t value) { SetLongWord(Data, 68, value); }
  uint32_t csectDif() const { return GetLongWord(Data, 72); }
  void SetcsectDif(uint32_t value) { SetLongWord(Data, 72, value); }
  uint32_t uMiniSectorShift() const { return GetWord(Data, 32); }
  uint32_t MiniSectorSize() const { return 1u << uMiniSectorShift(); }
  uint32_t FulMiniSectorCutoff() const { return GetLongWord(Data, 56); }

  // Byte position of a sector in the byte stream.
  int64_t SectorPosition(uint32_t sector) const {
    return StartOfs + static_cast<int64_t>(SectorSize) * (static_cast<int64_t>(sector) + 1);
  }
};

// A table of sector links: entry n is the successor of sector n. The table
// may end in free entries it declares but does not hold (FreeTail).
class TOle2FAT : public TObject {
 public:
  std::vector<uint32_t> Links;
  // Free entries after Links: a file lists its table sectors in a fixed set of
  // slots, most of them free, and holds nothing for those.
  size_t FreeTail = 0;

  size_t Count() const { return Links.size() + FreeTail; }
  // The successor of a sector of the table (FREESECT in the free tail).
  uint32_t Link(uint32_t sector) const {
    assert(sector < Count());
    return sector < Links.size() ? Links[sector] : FREESECT;
  }

  // The successor of a sector; a sector outside the table raises.
  uint32_t Next(uint32_t sector) const;
  // The k-th sector of the chain from start. Resumes from the previous search
  // when it asked for the same chain and no later sector.
  uint32_t FindSector(uint32_t start, int64_t k) {
    if (start == LastFindSectorStart && k == LastFindSectorOfs) return static_cast<uint32_t>(LastFindSectorRes);
    return WalkToSector(start, k);
  }
  // Sectors of the chain from start until end of chain; raises on a link out
  // of range or a sector met twice (a loop).
  std::vector<uint32_t> Chain(uint32_t start) const;
  // Checks that the chain from start holds at least count distinct sectors.
  void CheckChainLength(uint32_t start, int64_t count) const;

 private:
  uint32_t WalkToSector(uint32_t start, int64_t k);

  int64_t LastFindSectorStart = -1;
  int64_t LastFindSectorOfs = -1;
  int64_t LastFindSectorRes = 0;
};

class TOle2MiniFAT : public TOle2FAT {};

// Stream names compare without regard to the case of ASCII letters.
bool SameOle2Name(const String& a, const String& b);

class TOle2Directory;
// The index of the stream called name that hangs directly below the root (the
// first in directory order when a damaged directory holds several), or -1. A
// stream of that name inside a storage, such as an embedded document's, is
// another stream.
int64_t FindRootLevelStream(const std::vector<TOle2Directory>& entries, const String& name);

// Where a written document puts things: F sectors before the stream, S stream
// sectors (one spare sector follows them), d DIFAT and f FAT sectors.
struct TOle2Layout {
  int64_t F = 0;
  int64_t S = 0;
  int64_t d = 0;
  int64_t f = 0;
};
TOle2Layout CalcOle2Layout(uint32_t sectorSize, int64_t fatSectors, int64_t streamSize);

// One directory entry as its 128 bytes.
class TOle2Directory {
 public:
  std::array<uint8_t, Ole2DirEntrySize> Data{};
  int64_t ulSize = 0;

  TOle2Directory() = default;
  explicit TOle2Directory(std::span<const uint8_t> entry);

  String Name() const;
  // Stores at most 32 characters; 32 or more are refused by SetNameSize.
  void SetName(const String& name);
  uint32_t NameSize() const { return Data[64]; }
  // Accepts 0..62 and stores the value + 2.
  void SetNameSize(int32_t value);
  uint8_t ObjType() const { return Data[66]; }
  uint8_t Color() const { return Data[67]; }
  void SetColor(uint8_t value) { Data[67] = value; }
  uint32_t LeftSib() const { return GetLongWord(Data, 68); }
  void SetLeftSib(uint32_t value) { SetLongWord(Data, 68, value); }
  uint32_t RightSib() const { return GetLongWord(Data, 72); }
  void SetRightSib(uint32_t value) { SetLongWord(Data, 72, value); }
  uint32_t Child() const { return GetLongWord(Data, 76); }
  void SetChild(uint32_t value) { SetLongWord(Data, 76, value); }
  uint32_t SectStart() const { return GetLongWord(Data, 116); }
  void SetSectStart(uint32_t value) { SetLongWord(Data, 116, value); }
  uint32_t xulSize() const { return GetLongWord(Data, 120); }
  void SetxulSize(uint32_t value) { SetLongWord(Data, 120, value); }
};

// A cache of neighbouring sectors over the byte stream. A stream's sectors
// mostly follow each other in the file, so a sector read right after the
// bytes held doubles the next read (up to MaxWindowBytes) and a jump
// elsewhere reads a single sector: a file is read in few large blocks, and a
// scattered chain costs no more than sector by sector.
class TSectorBuffer : public TObject {
 public:
  static constexpr int64_t MaxWindowBytes = 64 * 1024;

  TSectorBuffer(const TOle2Header& header, TStream& stream);
  // The sector's bytes (SectorSize of them), read unless they are held. They
  // stay valid until the next Load.
  std::span<const uint8_t> Load(uint32_t sector) {
    const int64_t position = FHeader.SectorPosition(sector);
    if (position >= FWindowStart && position + FHeader.SectorSize <= FWindowStart + FWindowLength)
      return std::span<const uint8_t>(FWindow).subspan(position - FWindowStart, FHeader.SectorSize);
    return ReadAt(position);
  }
  // Changes whenever the held bytes are replaced, so that a caller keeping a
  // span of them knows when it went stale.
  uint64_t Generation() const { return FGeneration; }

 private:
  // Reads the sector at that byte position, and the ones after it when the
  // reading runs forward.
  std::span<const uint8_t> ReadAt(int64_t position);

  const TOle2Header& FHeader;
  TStream& FStream;
  std::vector<uint8_t> FWindow;
  int64_t FWindowStart = -1;  // byte position of FWindow's first byte
  int64_t FWindowLength = 0;  // whole sectors held, a short last one padded with zeros
  int64_t FKnownSize = 0;
  uint64_t FGeneration = 0;
};

// No decryption exists: the engine reads and writes every byte as it stands
// and refuses password-protected workbooks.
struct TEncryptionData {
  String ReadPassword;
  uint32_t ActualRecordLen = 0;
};

class TOle2File : public TObject {
 public:
  // Opens the document at the stream's current position. With AvoidExceptions
  // a bad header sets NotXls97 and puts the stream position back instead.
  // `fileName` names the document in errors; without it a file stream gives
  // its own name and any other stream none.
  explicit TOle2File(TStream& aStream, bool AvoidExceptions = false, String fileName = String());
  // Finishes a prepared write; a failure there is lost, so writers call
  // FinishWrite themselves.
  ~TOle2File() override;

  // Reading.
  void SelectStream(const String& streamName);
  // A read that lies wholly in the sector the last read ended in is copied
  // straight from the sector buffer; anything else goes the long way.
  void ReadMem(void* buffer, int64_t count) {
    if (count > 0 && StreamPos >= FViewStart && count <= FViewEnd - StreamPos &&
        FViewGeneration == SectorBuffer->Generation()) {
      std::memcpy(buffer, FViewBytes + (StreamPos - FViewStart), static_cast<size_t>(count));
      StreamPos += count;
      return;
    }
    ReadMemFromSectors(buffer, count);
  }
  void Read(TRecordData& data, int64_t count);
  bool NextEof(int64_t count);
  bool Eof();
  int64_t Length() const;
  int64_t Position() const;
  String FileName() const;
  void SeekForward(int64_t offset);
  bool NotXls97() const { return FHeader.NotXls97; }
  TEncryptionData& Encryption() { return FEncryption; }
  const TOle2Header& Header() const { return FHeader; }

  // Writing: copies the document without the named stream into output and
  // turns the object into the writer of that stream.
  void PrepareForWrite(TStream& output, const String& streamName, const std::vector<String>& deleteStorages);
  void WriteMem(const void* buffer, int64_t count) { WriteRawMem(buffer, count); }
  // A write that fits in the pending block is copied there; anything else
  // (and a write before PrepareForWrite or after FinishWrite) goes the long way.
  void WriteRawMem(const void* buffer, int64_t count) {
    if (count > 0 && static_cast<uint64_t>(count) <= FPendingRoom) {
      std::memcpy(FPendingEnd, buffer, static_cast<size_t>(count));
      FPendingEnd += count;
      FPendingRoom -= static_cast<uint64_t>(count);
      StreamPos += count;
      return;
    }
    WritePastPending(buffer, count);
  }
  void WriteRaw(const TRecordData& data, int64_t count) { WriteRaw(data, 0, count); }
  void WriteRaw(const TRecordData& data, int64_t start, int64_t count);
  void Write(const TRecordData& data, int64_t count) { WriteRaw(data, 0, count); }
  void Write(const TRecordData& data, int64_t start, int64_t count) { WriteRaw(data, start, count); }
  void Write16(uint16_t value) {
    const uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    WriteRawMem(bytes, 2);
  }
  void Write32(uint32_t value) {
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    WriteRawMem(bytes, 4);
  }
  void WriteHeader(uint16_t id, uint16_t length) {
    const uint8_t bytes[4] = {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(length),
                              static_cast<uint8_t>(length >> 8)};
    WriteRawMem(bytes, 4);
    FEncryption.ActualRecordLen = length;
  }
  // Writes over bytes written before at Position of the stream, for a field
  // whose value is known only once what follows it has been written; the
  // stream's end stays where it is. A range past what was written is the
  // invalid-stream error.
  void OverwriteMem(int64_t Position, const void* buffer, int64_t count);
  void Overwrite16(int64_t Position, uint16_t value) {
    uint8_t bytes[2];
    SetWord(bytes, 0, value);
    OverwriteMem(Position, bytes, 2);
  }
  void Overwrite32(int64_t Position, uint32_t value) {
    uint8_t bytes[4];
    SetLongWord(bytes, 0, value);
    OverwriteMem(Position, bytes, 4);
  }
  // Completes the prepared document: allocation table, its index, the
  // stream's directory entry and the header. Runs once.
  void FinishWrite();

 private:
  void ReadFAT(TStream& stream);
  void ReadMiniFAT();
  void AppendFATSector(uint32_t sector, int64_t& sectorsRead, int64_t fileSectors);
  int64_t FileSectorCount() const;
  void CheckSelectedChain();
  void ReadMemFromSectors(void* buffer, int64_t count);
  void ReadBig(uint8_t* buffer, int64_t count);
  // Forgets the sector that reads are copied from.
  void DropView() { FViewStart = FViewEnd = 0; }
  void ReadSmall(uint8_t* buffer, int64_t count);
  void CheckReadable() const;
  void CheckWritable() const;
  // Every entry of the directory, in order.
  std::vector<TOle2Directory> ReadDirectory() const;
  uint32_t CopyChain(TStream& output, uint32_t start, int64_t size, int64_t outputStart,
                     std::vector<uint32_t>& newFAT);
  void WriteZeros(int64_t count);
  // The long way of WriteRawMem: checks the writer, empties a full pending
  // block and writes what is larger than a block straight to the output.
  void WritePastPending(const void* buffer, int64_t count);
  // Hands the bytes gathered by the Write calls to the output in one block.
  void FlushPending();

  TStream* FStream;
  String FFileName;
  TOle2Header FHeader;
  TOle2FAT FAT;
  TOle2MiniFAT MiniFAT;
  std::unique_ptr<TSectorBuffer> SectorBuffer;
  std::unique_ptr<TOle2Directory> ROOT;
  std::unique_ptr<TOle2Directory> DIR;
  int64_t StreamPos = 0;
  // The bytes of the selected stream from FViewStart to FViewEnd lie at
  // FViewBytes in the sector buffer while its generation is FViewGeneration.
  const uint8_t* FViewBytes = nullptr;
  int64_t FViewStart = 0;
  int64_t FViewEnd = 0;
  uint64_t FViewGeneration = 0;
  TEncryptionData FEncryption;
  bool PreparedForWrite = false;
  bool Finished = false;
  int64_t DIRStartPos = 0;
  // Where the written stream's first byte lies in the output.
  int64_t FWriteStart = 0;
  // The stream's bytes not yet written to the output: records are gathered
  // from FPending to FPendingEnd and reach the output stream in large blocks.
  // FPendingRoom is what is left of the block, 0 while the file is not a
  // writer, so that the short way of WriteRawMem is never taken then.
  std::unique_ptr<uint8_t[]> FPending;
  uint8_t* FPendingEnd = nullptr;
  uint64_t FPendingRoom = 0;
};
