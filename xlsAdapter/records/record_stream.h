#pragma once
// The record factory: reads one BIFF8 record of the workbook stream into an
// object of the class its id calls for, with its CONTINUE records and the
// records that belong to it, and leaves the next record's header ready.
// Also the routines that read data across a record's CONTINUE chain.
#include <cstdint>
#include <memory>

#include "platform/rtl/strings.h"
#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/records/record_ids.h"

class TOle2File;

// The object for a record: the class the id calls for, or a plain record.
// A FILEPASS record raises "File is password protected".
std::unique_ptr<TBaseRecord> CreateRecord(uint16_t aId, TRecordData aData);

// Reads the 4 bytes of a record header (id and body size) at the position.
TRecordHeader ReadRecordHeader(TOle2File& DataStream);

// Reads the record whose header RecordHeader holds; on return it holds the
// next header, or the end header (EOF, size 0) when 3 bytes or fewer remain.
std::unique_ptr<TBaseRecord> LoadRecord(TOle2File& DataStream, TRecordHeader& RecordHeader);

// Reads the CONTINUE record whose header RecordHeader holds, and every one
// directly after it, into the record's chain; returns the following id.
uint16_t LoadContinues(TOle2File& DataStream, TBaseRecord& aRecord, TRecordHeader& RecordHeader);

// Copies count bytes from aPos on (skips them without a destination), going on
// into the CONTINUE chain; record and position end after the last byte read.
void ReadRecordMem(const TBaseRecord*& aRecord, size_t& aPos, int64_t count, void* destination);

// Reads the characters of one BIFF8 string across the CONTINUE chain. Each
// piece in a CONTINUE record starts with its own option byte; once a piece
// holds 16-bit characters the whole string becomes 16-bit text in WideData
// (bit 0 of OptionFlags set), else it stays 8-bit in ShortData.
void ReadRecordStr(const TBaseRecord*& aRecord, size_t& aPos, AnsiString& ShortData, String& WideData,
                   uint8_t& OptionFlags, uint8_t& ActualOptionFlags, int64_t& DestPos, int64_t StrLen);
