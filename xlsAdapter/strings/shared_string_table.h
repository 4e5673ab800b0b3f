#pragma once
// The shared string table: every distinct cell text of a workbook once, with
// the number of LABELSST cells that use it. All entries live in one growable
// block and are named by their offset there, which never changes; the list
// of offsets is in file order while a workbook loads (cells name their text
// by that index) and is put in entry order the first time a string is looked
// up, added or written. Texts are found for adding through a hashed index of
// the entries; a new one is appended, and the list is sorted again at the
// next search or write only when it came out of order.
//
// An entry is a 14-byte header (reference count 32-bit, stream position
// 32-bit, offset in its record 16-bit, saved index 32-bit, all zero when
// made) followed by the string with a 2-byte count, characters in one width.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/rtl/object.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/xls_classes.h"
#include "xlsAdapter/records/record_ids.h"
#include "xlsAdapter/strings/shared_string_index.h"
#include "xlsAdapter/strings/string_block.h"

inline constexpr size_t SSTEntryHeaderSize = 14;

struct TMemSST {
  TStringBlock Buffer;  // Buffer.size() is the used size
};

class TSST : public TObject {
 public:
  int32_t Count() const { return static_cast<int32_t>(FList.size()); }
  // Empties the list; the block and its entries stay.
  void Clear() {
    FList.clear();
    FSorted = true;
    DropIndex();
  }

  // Appends the record's strings in file order, each as its own entry with
  // no reference, so that list index = the file's SST index until Sort.
  void Load(const TSSTRecord& aSSTRecord);
  // Orders the list by entry size, then by the entry's string bytes.
  void Sort();
  bool Sorted() const { return FSorted; }
  // Binary search for an entry with these string bytes (the part after the
  // header); Index is the match or the insertion point.
  bool Find(std::span<const uint8_t> EntryString, int32_t& Index);
  // Finds or adds the text with these runs and adds one reference to it;
  // returns its list index.
  int32_t AddString(const String& s, const TRTFRunList& RTFRuns);
  // The same, returning the entry's offset; the list is not put in order.
  int64_t AddStringEntry(const String& s, const TRTFRunList& RTFRuns);
  // Removes every entry nobody refers to from the list.
  void FixRefs();

  // Entry offset of a list index ("Error reading Excel records. File invalid"
  // for an index outside the list).
  int64_t EntryOffset(int64_t Index) const;
  // The entry's bytes, header included.
  std::span<const uint8_t> GetEntry(int64_t Offset) const;
  uint32_t RefCount(int64_t Offset) const;
  void AddRef(int64_t Offset);
  // Does nothing once the table is going away with its workbook.
  void Release(int64_t Offset);
  // The workbook is closing: its text cells go before the table does, and
  // counting down their references would only read and write an entry each.
  void GoingAway() { FGoingAway = true; }
  // Where the last save wrote the entry.
  uint32_t SavedIndex(int64_t Offset) const;
  uint32_t StreamPosition(int64_t Offset) const;
  uint16_t OffsetInRecord(int64_t Offset) const;
  // The entry's text and runs.
  TRichString EntryText(int64_t Offset) const;
  // The entry's text alone.
  String EntryPlainText(int64_t Offset) const;

  // Bytes of the SST, CONTINUE and EXTSST records SaveToStream writes.
  int64_t TotalSize();
  // Writes SST, its CONTINUE records and EXTSST, and records in every entry
  // where it was written. Call FixRefs first: an entry without references
  // fails the assertion "Refs should be >0".
  void SaveToStream(TOle2File& DataStream);
  void WriteExtSST(TOle2File& DataStream);

 private:
  friend class TSSTWriter;
  size_t EntrySize(int64_t Offset) const;
  std::span<const uint8_t> EntryString(int64_t Offset) const;
  int64_t ExtSSTSize() const;
  void SortWhenNeeded() {
    if (!FSorted) Sort();
  }
  static size_t HashOf(std::span<const uint8_t> EntryString);
  // The first listed entry with these string bytes, or -1.
  int64_t IndexedEntry(std::span<const uint8_t> EntryString, size_t Hash) const;
  void IndexEveryEntry();
  void DropIndex() {
    FIndex.Clear();
    FIndexed = false;
  }

  TMemSST MemSST;
  std::vector<int64_t, TLargeBlockAllocator<int64_t>> FList;
  bool FSorted = true;
  // Entry offsets by the hash of their string bytes; holds every listed
  // entry while FIndexed (made on the first add after a load or a clean-up).
  TSharedStringIndex FIndex;
  bool FIndexed = false;
  bool FGoingAway = false;
};
