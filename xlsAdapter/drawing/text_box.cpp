/*
 * Keeps the text of a text box as a TXO record with a chain of CONTINUE records: the pieces of
 * text, then the formatting runs. LoadFromStream takes over the record and has ReadText move
 * whatever follows the runs into RemainingData. Value decodes the chain anew on each call, and
 * SetValue replaces it. An object without a TXO record raises an exception when its text, size or
 * output is asked for.
 */
#include "xlsAdapter/drawing/text_box.h"

#include <algorithm>

#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr size_t TextLengthPos = 10;
constexpr size_t RunBytesPos = 12;
constexpr int32_t RunSize = 8;
// Data bytes of one CONTINUE record.
constexpr size_t MaxContinueData = 8224;

// Appends a CONTINUE record holding the bytes after the last one of the chain.
TBaseRecord* AppendContinue(TBaseRecord* tail, TRecordData data) {
  // The tail must be the last record of the chain; returning the new one lets the caller append
  // again without walking the chain.
  tail->AddContinue(std::make_unique<TContinueRecord>(xlr_CONTINUE, std::move(data)));
  return tail->Continue.get();
}

}  // namespace

TTXO::TTXO() = default;

TTXO::~TTXO() = default;

std::unique_ptr<TTXO> TTXO::CreateFromData() {
  auto txo = std::make_unique<TTXO>();
  txo->FTXO = TTXORecord::CreateFromData();
  return txo;
}

TTXORecord& TTXO::Record() const {
  if (!FTXO) throw Exception(XlsMessages::ErrExcelInvalid);
  return *FTXO;
}

void TTXO::Clear() {
  FTXO.reset();
  RemainingData.reset();
}

std::unique_ptr<TBaseClientData> TTXO::CopyTo() const {
  auto copy = std::make_unique<TTXO>();
  // RemainingData stays behind: the copy gets the TXO record only.
  if (FTXO) copy->FTXO.reset(static_cast<TTXORecord*>(TBaseRecord::CopyTo(FTXO.get()).release()));
  return copy;
}

void TTXO::LoadFromStream(TOle2File&, TRecordHeader&, std::unique_ptr<TBaseRecord> First, TSST*) {
  auto* txo = dynamic_cast<TTXORecord*>(First.get());
  if (!txo) throw Exception(XlsMessages::ErrUnsupportedDrawingRecord);
  Clear();
  // The type was checked before Clear, so a wrong record leaves the old content intact. First
  // gives up the record before FTXO takes it, which keeps a single owner.
  First.release();
  FTXO.reset(txo);
  ReadText(true);
}

// With Detach false ReadText moves nothing out of the chain, so the object stays unchanged despite
// the cast.
String TTXO::Value() const { return const_cast<TTXO*>(this)->ReadText(false); }

String TTXO::ReadText(bool Detach) {
  TTXORecord& txo = Record();
  if (!txo.Continue) return String();
  const uint16_t length = GetWord(txo.Data, TextLengthPos);
  const uint16_t runBytes = GetWord(txo.Data, RunBytesPos);
  if (length == 0) {
    // Without text there are no text or run records to skip, so the whole chain is what follows.
    if (Detach) RemainingData = std::move(txo.Continue);
    return String();
  }
  const TBaseRecord* record = &txo;
  // Starting at the end of the TXO body makes the reading go on in the first CONTINUE record.
  size_t position = txo.Data.size();
  AnsiString shortData;
  String wideData;
  uint8_t options = 0, pieceOptions = 0;
  int64_t read = 0;
  ReadRecordStr(record, position, shortData, wideData, options, pieceOptions, read, length);
  // The runs start in the record after the text's last one; they are not kept.
  record = record->Continue.get();
  position = 0;
  // Only whole runs are skipped: 20 bytes count as 2 runs, which is 16 bytes.
  const int64_t runs = runBytes / RunSize;
  if (runs > 0) {
    if (!record) throw Exception(XlsMessages::ErrReadingRecord);
    ReadRecordMem(record, position, runs * RunSize, nullptr);
  }
  if (Detach && record && record->Continue) {
    // The chain is owned by txo; find the record reached there to detach its successors.
    TBaseRecord* owner = &txo;
    while (owner != record) owner = owner->Continue.get();
    RemainingData = std::move(owner->Continue);
  }
  // Bit 0 of the options tells which of the two strings holds the text: 16-bit characters or
  // single bytes.
  return (options & 1) ? wideData : ByteToWideString(shortData);
}

void TTXO::SetValue(const String& aValue) {
  TTXORecord& txo = Record();
  // The length field has 16 bits, so 65535 characters are the limit. The check comes before any
  // change to the record.
  if (aValue.size() > 0xFFFF)
    throw Exception(XlsMessages::ErrTooManyEntries, {static_cast<int64_t>(aValue.size()), 0xFFFF});
  const auto length = static_cast<uint16_t>(aValue.size());
  SetWord(txo.Data, TextLengthPos, length);
  SetWord(txo.Data, RunBytesPos, length ? 2 * RunSize : 0);
  txo.Continue.reset();
  if (length == 0) return;
  // The text is cut into CONTINUE records, each starting with its option byte.
  const bool wide = IsWide(aValue);
  const size_t charSize = wide ? 2 : 1;
  // One byte goes to the options, leaving room for 8223 narrow or 4111 wide characters. A wide
  // text of 10000 is cut into 4111, 4111 and 1778.
  const size_t perRecord = (MaxContinueData - 1) / charSize;
  TBaseRecord* tail = &txo;
  for (size_t first = 0; first < aValue.size(); first += perRecord) {
    const size_t count = std::min(perRecord, aValue.size() - first);
    TRecordData piece(1 + count * charSize);
    piece[0] = wide ? 1 : 0;
    for (size_t i = 0; i < count; ++i) {
      const char16_t c = aValue[first + i];
      if (wide)
        SetWord(piece, 1 + 2 * i, c);
      else
        piece[1 + i] = static_cast<uint8_t>(c);
    }
    tail = AppendContinue(tail, std::move(piece));
  }
  // The first run stays zero and so starts at character 0; the second carries the text length as
  // its position. For 5 characters, the word at byte 8 is 5.
  TRecordData runs(2 * RunSize, 0);
  SetWord(runs, RunSize, length);
  AppendContinue(tail, std::move(runs));
}

void TTXO::SaveToStream(TOle2File& DataStream) { Record().SaveToStream(DataStream); }

int64_t TTXO::TotalSize() { return Record().TotalSize(); }
