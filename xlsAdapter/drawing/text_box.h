#pragma once
// The text of a shape: a TXO record whose CONTINUE records hold the text
// (each piece with its own option byte) and then the formatting runs.
#include <cstdint>
#include <memory>

#include "platform/rtl/strings.h"
#include "xlsAdapter/drawing/base_client_data.h"
#include "xlsAdapter/records/other_records.h"

class TTXO : public TBaseClientData {
 public:
  TTXO();
  ~TTXO() override;
  // A text box without text (TXO options 0x0212).
  static std::unique_ptr<TTXO> CreateFromData();

  TTXORecord* TXORecord() const { return FTXO.get(); }

  // Reading again gives the same text and leaves the remaining data alone.
  String Value() const;
  // Rewrites the text and two runs (from the first character and at the end,
  // font 0); a text too long for the record's 16-bit count raises
  // "Too many entries ..." and changes nothing.
  void SetValue(const String& aValue);

  void Clear() override;
  std::unique_ptr<TBaseClientData> CopyTo() const override;
  // Keeps the TXO record and hands the CONTINUE records after its text and
  // runs over as remaining data.
  void LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBaseRecord> First,
                      TSST* SST) override;
  // Without a TXO record: "Error reading Excel records. File invalid".
  void SaveToStream(TOle2File& DataStream) override;
  int64_t TotalSize() override;
  void ArrangeInsertRowsAndCols(int32_t, int32_t, int32_t, int32_t, const TSheetInfo&) override {}
  void ArrangeCopySheet(const TSheetInfo&) override {}

 private:
  // The text; with Detach the records after the runs become RemainingData.
  String ReadText(bool Detach);
  TTXORecord& Record() const;

  std::unique_ptr<TTXORecord> FTXO;
};
