#include "xlsAdapter/strings/shared_string_table.h"

#include <algorithm>
#include <string_view>

#include "platform/rtl/exceptions.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/strings/excel_string.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/strings/string_records.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr size_t RefCountPos = 0;
constexpr size_t StreamPosPos = 4;
constexpr size_t OffsetInRecordPos = 8;
constexpr size_t SavedIndexPos = 10;

constexpr size_t SSTBufferSize = 8228;  // 4-byte header + at most 8,224 data bytes
constexpr size_t MinRoomForString = 32;

// Entry order: shorter strings first, then the bytes, unsigned.
int CompareEntryStrings(std::span<const uint8_t> a, std::span<const uint8_t> b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  auto [pa, pb] = std::mismatch(a.begin(), a.end(), b.begin());
  if (pa == a.end()) return 0;
  return *pa < *pb ? -1 : 1;
}

// The bytes of the string at position in body when it lies wholly inside
// the body and its option byte holds no bits that reading drops: they are then
// exactly what reading the string and writing it again gives. Empty when the
// string has to be read piece by piece.
std::span<const uint8_t> StringBytesInPlace(const TRecordData& body, size_t position) {
  constexpr uint8_t keptFlags = xso_Wide | xso_FarEast | xso_RichText;
  size_t header = 3;  // length and option byte
  if (position >= body.size() || body.size() - position < header) return {};
  const uint8_t flags = body[position + 2];
  if (flags & ~keptFlags) return {};
  size_t size = size_t{GetWord(body, position)} * ((flags & xso_Wide) ? 2 : 1);
  if (flags & xso_RichText) {
    if (body.size() - position < header + 2) return {};
    size += 4 * size_t{GetWord(body, position + header)};
    header += 2;
  }
  if (flags & xso_FarEast) {
    if (body.size() - position < header + 4) return {};
    size += GetLongWord(body, position + header);
    header += 4;
  }
  size += header;
  if (size > body.size() - position) return {};
  return {body.data() + position, size};
}

// The string part of an entry for a text and its runs, as the text is
// written with a 2-byte count: 8-bit characters unless one lies above U+00FF.
void AppendEntryString(TStringBlock& buffer, const String& text, const TRTFRunList& runs) {
  const bool wide = IsWide(text);
  const auto appendWord = [&buffer](uint32_t value) {
    buffer.push_back(static_cast<uint8_t>(value));
    buffer.push_back(static_cast<uint8_t>(value >> 8));
  };
  appendWord(static_cast<uint32_t>(text.size()));
  buffer.push_back(static_cast<uint8_t>((wide ? xso_Wide : 0) | (runs.empty() ? 0 : xso_RichText)));
  if (!runs.empty()) appendWord(static_cast<uint32_t>(runs.size()));
  if (wide)
    for (char16_t c : text) appendWord(c);
  else
    for (char16_t c : text) buffer.push_back(static_cast<uint8_t>(c));
  for (const TRTFRun& run : runs) {
    appendWord(run.FirstChar);
    appendWord(run.FontIndex);
  }
}

uint32_t StringsPerBucket(int64_t count) {
  const int64_t perBucket = std::max<int64_t>(count / 128 + 1, 8);
  if (perBucket > 0xFFFF) throw Exception(XlsMessages::ErrTooManyEntries, {perBucket, 0xFFFF});
  return static_cast<uint32_t>(perBucket);
}

int64_t BucketCount(int64_t count) { return count == 0 ? 0 : (count - 1) / StringsPerBucket(count) + 1; }

}  // namespace

// Runs the SST writer: into a stream, or, without one, only counting bytes
// and leaving every entry header alone.
class TSSTWriter {
 public:
  TSSTWriter(TSST& table, TOle2File* stream) : FTable(table), FStream(stream), FBuffer(SSTBufferSize, 0) {}

  int64_t Run() {
    if (FStream) FRecordStart = FStream->Position();
    uint64_t references = 0;
    for (size_t i = 0; i < FTable.FList.size(); ++i) {
      const int64_t entry = FTable.FList[i];
      if (FTable.RefCount(entry) == 0) throw EAssertionFailed(XlsMessages::AssertRefs);
      if (FStream) SetLongWord(FTable.MemSST.Buffer, entry + SavedIndexPos, static_cast<uint32_t>(i));
      references += FTable.RefCount(entry);
    }
    SetWord(FBuffer, 0, xlr_SST);
    FUsed = 4;
    Put(static_cast<uint32_t>(std::min<uint64_t>(references, 0xFFFFFFFF)), 4);
    Put(static_cast<uint32_t>(FTable.FList.size()), 4);
    for (int64_t entry : FTable.FList) WriteEntry(entry);
    WriteRecord();
    return FWritten;
  }

 private:
  size_t Room() const { return SSTBufferSize - FUsed; }

  void Put(uint32_t value, int size) {
    for (int i = 0; i < size; ++i) FBuffer[FUsed++] = static_cast<uint8_t>(value >> (8 * i));
  }

  void PutBytes(const uint8_t* bytes, size_t count) {
    std::copy_n(bytes, count, FBuffer.begin() + FUsed);
    FUsed += count;
  }

  void WriteRecord() {
    SetWord(FBuffer, 2, static_cast<uint32_t>(FUsed - 4));
    if (FStream) FStream->WriteMem(FBuffer.data(), static_cast<int64_t>(FUsed));
    FWritten += FUsed;
  }

  void Flush() {
    WriteRecord();
    if (FStream) FRecordStart = FStream->Position();
    SetWord(FBuffer, 0, xlr_CONTINUE);
    FBuffer[4] = FBuffer[5] = 0;
    FUsed = 4;
  }

  void WriteEntry(int64_t entry) {
    if (Room() < MinRoomForString) Flush();
    if (FStream) {
      SetLongWord(FTable.MemSST.Buffer, entry + StreamPosPos, static_cast<uint32_t>(FRecordStart + FUsed));
      SetWord(FTable.MemSST.Buffer, entry + OffsetInRecordPos, static_cast<uint32_t>(FUsed));
    }
    const std::span<const uint8_t> s = FTable.EntryString(entry);
    const uint16_t count = GetWord(s, 0);
    const uint8_t options = s[2];
    size_t p = 3;
    Put(count, 2);
    size_t optionAt = FUsed;
    Put(options, 1);
    uint32_t runs = 0, farEast = 0;
    if (options & xso_RichText) {
      runs = GetWord(s, p);
      Put(runs, 2);
      p += 2;
    }
    if (options & xso_FarEast) {
      farEast = GetLongWord(s, p);
      Put(farEast, 4);
      p += 4;
    }
    p = WriteCharacters(s, p, count, options & xso_Wide, optionAt);
    p = WriteBlock(s, p, 4 * static_cast<size_t>(runs));
    WriteBlock(s, p, farEast);
  }

  // Segment by segment; every segment after the first starts a CONTINUE
  // record with its own option byte. A 16-bit string writes a run of
  // characters below U+0100 as 8-bit where that packs at least as many.
  size_t WriteCharacters(std::span<const uint8_t> s, size_t p, size_t count, bool wide, size_t optionAt) {
    size_t done = 0;
    while (done < count) {
      const size_t remaining = count - done;
      const size_t limit8 = std::min(remaining, Room());
      if (!wide) {
        PutBytes(&s[p], limit8);
        p += limit8;
        done += limit8;
      } else {
        const size_t limit16 = std::min(remaining, Room() / 2);
        size_t run = 0;
        while (run < limit8 && s[p + 2 * run + 1] == 0) ++run;
        if (run >= limit16) {
          for (size_t i = 0; i < run; ++i) FBuffer[FUsed++] = s[p + 2 * i];
          FBuffer[optionAt] &= ~xso_Wide;
          p += 2 * run;
          done += run;
        } else {
          PutBytes(&s[p], 2 * limit16);
          FBuffer[optionAt] |= xso_Wide;
          p += 2 * limit16;
          done += limit16;
        }
      }
      if (done < count) {
        Flush();
        optionAt = FUsed++;
      }
    }
    return p;
  }

  // Runs and far-east data, in chunks of whole multiples of 4 bytes.
  size_t WriteBlock(std::span<const uint8_t> s, size_t p, size_t size) {
    while (size > 0) {
      const size_t chunk = std::min(size, Room() & ~size_t(3));
      if (chunk == 0) {
        Flush();
        continue;
      }
      PutBytes(&s[p], chunk);
      p += chunk;
      size -= chunk;
      if (size > 0) Flush();
    }
    return p;
  }

  TSST& FTable;
  TOle2File* FStream;
  std::vector<uint8_t> FBuffer;
  size_t FUsed = 0;
  int64_t FRecordStart = 0;
  int64_t FWritten = 0;
};

void TSST::Load(const TSSTRecord& aSSTRecord) {
  const uint32_t count = aSSTRecord.Count();
  const TBaseRecord* record = &aSSTRecord;
  size_t position = 8;
  FSorted = false;
  DropIndex();
  // Room for every string of the chain (each takes at least 3 bytes), so the
  // block is not copied as it grows; a damaged count reserves no more.
  const auto chainBytes = static_cast<size_t>(ChainBytesLeft(record, position));
  const size_t fitting = std::min<size_t>(count, chainBytes / 3);
  MemSST.Buffer.reserve(MemSST.Buffer.size() + chainBytes + fitting * SSTEntryHeaderSize);
  FList.reserve(FList.size() + fitting);
  for (uint32_t i = 0; i < count; ++i) {
    const int64_t entry = static_cast<int64_t>(MemSST.Buffer.size());
    MemSST.Buffer.resize(MemSST.Buffer.size() + SSTEntryHeaderSize);
    if (const std::span<const uint8_t> inPlace = StringBytesInPlace(record->Data, position); !inPlace.empty()) {
      MemSST.Buffer.Append(inPlace);
      position += inPlace.size();
    } else {
      const TRecordData bytes = TExcelString(2, record, position).Bytes();
      MemSST.Buffer.Append(bytes);
    }
    FList.push_back(entry);
  }
}

void TSST::Sort() {
  std::stable_sort(FList.begin(), FList.end(), [this](int64_t a, int64_t b) {
    return CompareEntryStrings(EntryString(a), EntryString(b)) < 0;
  });
  FSorted = true;
}

bool TSST::Find(std::span<const uint8_t> EntryString, int32_t& Index) {
  SortWhenNeeded();
  auto at = std::lower_bound(FList.begin(), FList.end(), EntryString, [this](int64_t entry, std::span<const uint8_t> key) {
    return CompareEntryStrings(this->EntryString(entry), key) < 0;
  });
  Index = static_cast<int32_t>(at - FList.begin());
  return at != FList.end() && CompareEntryStrings(this->EntryString(*at), EntryString) == 0;
}

int32_t TSST::AddString(const String& s, const TRTFRunList& RTFRuns) {
  const int64_t entry = AddStringEntry(s, RTFRuns);
  int32_t index = 0;
  Find(EntryString(entry), index);
  return index;
}

int64_t TSST::AddStringEntry(const String& s, const TRTFRunList& RTFRuns) {
  if (RTFRuns.size() > 0xFFFF)
    throw Exception(XlsMessages::ErrTooManyEntries, {static_cast<int64_t>(RTFRuns.size()), 0xFFFF});
  if (s.size() > 0xFFFF) throw Exception(XlsMessages::ErrInvalidStringRecord);
  if (!FIndexed) {
    SortWhenNeeded();
    IndexEveryEntry();
  }
  // The entry is written after the last one and taken back when the text
  // is already there.
  const size_t entry = MemSST.Buffer.size();
  MemSST.Buffer.resize(entry + SSTEntryHeaderSize);
  AppendEntryString(MemSST.Buffer, s, RTFRuns);
  const std::span<const uint8_t> bytes = EntryString(static_cast<int64_t>(entry));
  const size_t hash = HashOf(bytes);
  if (const int64_t found = IndexedEntry(bytes, hash); found >= 0) {
    MemSST.Buffer.resize(entry);
    AddRef(found);
    return found;
  }
  // Texts added in entry order keep the list ordered.
  if (FSorted && !FList.empty() && CompareEntryStrings(EntryString(FList.back()), bytes) > 0) FSorted = false;
  FList.push_back(static_cast<int64_t>(entry));
  FIndex.Add(hash, static_cast<int64_t>(entry));
  AddRef(static_cast<int64_t>(entry));
  return static_cast<int64_t>(entry);
}

size_t TSST::HashOf(std::span<const uint8_t> EntryString) {
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(EntryString.data()), EntryString.size()));
}

int64_t TSST::IndexedEntry(std::span<const uint8_t> EntryString, size_t Hash) const {
  return FIndex.Find(Hash,
                     [&](int64_t entry) { return CompareEntryStrings(this->EntryString(entry), EntryString) == 0; });
}

// In list order, so that of equal entries the first stays the one found,
// as it is the first in entry order once the list is sorted.
void TSST::IndexEveryEntry() {
  FIndex.Clear();
  FIndex.Reserve(FList.size());
  for (int64_t entry : FList) {
    const std::span<const uint8_t> bytes = EntryString(entry);
    const size_t hash = HashOf(bytes);
    if (IndexedEntry(bytes, hash) < 0) FIndex.Add(hash, entry);
  }
  FIndexed = true;
}

void TSST::FixRefs() {
  std::erase_if(FList, [this](int64_t entry) { return RefCount(entry) == 0; });
  DropIndex();
}

int64_t TSST::EntryOffset(int64_t Index) const {
  if (Index < 0 || Index >= Count()) throw Exception(XlsMessages::ErrExcelInvalid);
  return FList[static_cast<size_t>(Index)];
}

size_t TSST::EntrySize(int64_t Offset) const {
  return SSTEntryHeaderSize +
         static_cast<size_t>(GetStrLen(true, MemSST.Buffer, static_cast<size_t>(Offset) + SSTEntryHeaderSize, false, 0));
}

std::span<const uint8_t> TSST::GetEntry(int64_t Offset) const {
  return std::span<const uint8_t>(MemSST.Buffer).subspan(static_cast<size_t>(Offset), EntrySize(Offset));
}

std::span<const uint8_t> TSST::EntryString(int64_t Offset) const { return GetEntry(Offset).subspan(SSTEntryHeaderSize); }

uint32_t TSST::RefCount(int64_t Offset) const { return GetLongWord(MemSST.Buffer, Offset + RefCountPos); }

void TSST::AddRef(int64_t Offset) {
  const uint32_t count = RefCount(Offset);
  if (count == 0xFFFFFFFF) throw Exception(XlsMessages::ErrTooManyEntries, {int64_t(count) + 1, int64_t(count)});
  SetLongWord(MemSST.Buffer, Offset + RefCountPos, count + 1);
}

void TSST::Release(int64_t Offset) {
  if (FGoingAway) return;
  const uint32_t count = RefCount(Offset);
  if (count > 0) SetLongWord(MemSST.Buffer, Offset + RefCountPos, count - 1);
}

uint32_t TSST::SavedIndex(int64_t Offset) const { return GetLongWord(MemSST.Buffer, Offset + SavedIndexPos); }

uint32_t TSST::StreamPosition(int64_t Offset) const { return GetLongWord(MemSST.Buffer, Offset + StreamPosPos); }

uint16_t TSST::OffsetInRecord(int64_t Offset) const { return GetWord(MemSST.Buffer, Offset + OffsetInRecordPos); }

TRichString TSST::EntryText(int64_t Offset) const {
  const std::span<const uint8_t> s = EntryString(Offset);
  TRichString result;
  ReadStr(true, s, 0, false, 0, result.Value);
  const uint8_t options = s[2];
  if (options & xso_RichText) {
    const uint16_t runs = GetWord(s, 3);
    size_t p = 3 + 2 + ((options & xso_FarEast) ? 4 : 0) + result.Value.size() * ((options & xso_Wide) ? 2 : 1);
    for (uint16_t i = 0; i < runs; ++i, p += 4) result.RTFRuns.push_back({GetWord(s, p), GetWord(s, p + 2)});
  }
  return result;
}

String TSST::EntryPlainText(int64_t Offset) const {
  // The text's own count bounds what is read: no need to measure the entry first.
  String text;
  ReadStr(true, std::span<const uint8_t>(MemSST.Buffer).subspan(static_cast<size_t>(Offset) + SSTEntryHeaderSize), 0,
          false, 0, text);
  return text;
}

int64_t TSST::ExtSSTSize() const { return 6 + 8 * BucketCount(Count()); }

int64_t TSST::TotalSize() {
  SortWhenNeeded();
  return TSSTWriter(*this, nullptr).Run() + ExtSSTSize();
}

void TSST::SaveToStream(TOle2File& DataStream) {
  SortWhenNeeded();
  StringsPerBucket(Count());  // a table too large for EXTSST fails before anything is written
  TSSTWriter(*this, &DataStream).Run();
  WriteExtSST(DataStream);
}

void TSST::WriteExtSST(TOle2File& DataStream) {
  SortWhenNeeded();
  const uint32_t perBucket = StringsPerBucket(Count());
  const int64_t buckets = BucketCount(Count());
  DataStream.WriteHeader(xlr_EXTSST, static_cast<uint16_t>(2 + 8 * buckets));
  DataStream.Write16(static_cast<uint16_t>(perBucket));
  for (int64_t b = 0; b < buckets; ++b) {
    const int64_t entry = FList[static_cast<size_t>(b * perBucket)];
    DataStream.Write32(StreamPosition(entry));
    DataStream.Write16(OffsetInRecord(entry));
    DataStream.Write16(0);
  }
}
