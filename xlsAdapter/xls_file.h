#pragma once
// `TXLSFile`: the spreadsheet-file interface over the in-memory BIFF8 workbook.
// It owns the workbook model between Connect and Disconnect, and keeps every
// stream of the last file read besides the workbook stream (as a compound
// document whose workbook stream is empty), to write them back on saving.
#include <cstdint>
#include <memory>

#include "xlsAdapter/excel_file.h"
#include "xlsAdapter/xls_classes.h"

class TXLSAdapter;

class TXLSFile : public TExcelFile {
 public:
  // aAdapter may be absent; it is not owned. Overwriting files is not allowed.
  explicit TXLSFile(TXLSAdapter* aAdapter = nullptr);
  TXLSFile(TXLSAdapter* aAdapter, bool aAllowOverwritingFiles);
  ~TXLSFile() override;

  // A new empty model; a model held before is freed.
  void Connect() override;
  void Disconnect() override;

  // Opening replaces the model only when the whole file was read: a file that
  // fails to load leaves the model, the kept streams and ActiveSheet as they were.
  // Files are opened read-only; only BIFF8 workbooks are accepted.
  void OpenFile(const String& FileName) override;
  // As OpenFile, looking first in the adapter's BasePathToOpen.
  void OpenFileAndSearch(const String& FileName) override;
  // Reads a compound document from the stream, which stays the caller's.
  void LoadFromStream(TStream& Stream) override;
  // The embedded empty workbook with SheetCount - 1 empty sheets after "Sheet1".
  void NewFile(int32_t SheetCount) override;
  void CloseFile() override;

  // Writes the native format (and refuses the text formats, which the engine
  // cannot write, before anything is written). A file is written under a
  // temporary name in the target's folder and moved over the target only when
  // complete, so a failed save leaves an existing file as it was. AutoClose has
  // no effect.
  void Save(bool AutoClose, const String& FileName, const TOnGetFileNameEvent& OnGetFileName,
            const TOnGetOutStreamEvent& OnGetOutStream, TStream* DataStream) override;

  int32_t ActiveSheet() override { return FActiveSheet; }
  // A plain store, not checked.
  void SetActiveSheet(int32_t Value) override { FActiveSheet = Value; }
  int32_t SheetCount() override;
  void InsertAndCopySheets(int32_t CopyFrom, int32_t InsertBefore, int32_t SheetCount) override;

  bool InvalidateFormulas() override { return IsFileModified; }
  void SetInvalidateFormulas(bool Value) override { IsFileModified = Value; }
  bool IsXltTemplate() override;
  void SetIsXltTemplate(bool Value) override;

  // Operations with nothing to do here.
  void RefreshPivotTables() override {}
  void RefreshChartRanges(const String&) override {}
  void EndSheet(int32_t) override {}
  void PrepareBlockData(int32_t, int32_t, int32_t, int32_t) override {}
  void PasteBlockData() override {}
  void ParseComments() override {}
  void CopyToClipboard() override {}
  void CopyToClipboard(const TXlsCellRange&) override {}
  bool CanOptimizeRead() override { return true; }

 protected:
  // The model; raises when the file is not connected.
  TWorkbook& GetTWorkbook();

 private:
  void Open(const String& FileName, bool Search);
  // Reads the compound document in Source into a new model and keeps its
  // other streams; the current model is replaced only on success.
  void LoadDocument(TStream& Source);
  bool WritesFormat(TExcelSaveFormatNative Format) const;
  void SaveFormat(TExcelSaveFormatNative Format, const String& FileName, const TOnGetFileNameEvent& OnGetFileName,
                  const TOnGetOutStreamEvent& OnGetOutStream, TStream* DataStream);
  void WriteNative(TStream& Out);
  void WriteNativeFile(const String& FileName);

  TXLSAdapter* FAdapter;
  int32_t FActiveSheet = 0;
  std::unique_ptr<TWorkbook> FWorkbook;
  ByteArray FOtherStreams;
  bool AllowOverwritingFiles;
  bool IsFileModified = false;
};
