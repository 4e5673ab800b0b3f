/*
 * Loads and saves a workbook as one stream of a compound document, carrying the document's other
 * streams along. Opening by name, reading a stream and creating a new file all end in
 * LoadDocument, which fills a separate model and swaps it in last. Saving runs from Save through
 * SaveFormat to WriteNative, which rebuilds the document from the kept streams and the current
 * model. Connect has to come before loading or saving, since both go through GetTWorkbook, which
 * raises without a model.
 */
#include "xlsAdapter/interface/xls_file.h"

#include <algorithm>

#include "platform/rtl/durable_file.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_stream.h"
#include "platform/rtl/files.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/resource_stream.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/engine_utilities.h"
#include "xlsAdapter/interface/excel_adapter.h"
#include "xlsAdapter/sheets/template_store.h"
#include "xlsAdapter/sheets/workbook.h"

namespace {

constexpr char16_t WorkbookStreamName[] = u"Workbook";
constexpr char16_t EmptyWorkbookResource[] = u"ZUVEMPTYSHEET";

constexpr char16_t ErrCantWriteFile[] = u"Can't write to file \"%s\". Check it is not in use by another user";
constexpr char16_t ErrNotConnected[] = u"The spreadsheet file is not connected to a workbook";
constexpr char16_t ErrNothingLoaded[] = u"There is no workbook to save: open or create a file first";
constexpr char16_t ErrSaveFormatNotSupported[] = u"Saving as %s is not supported";

constexpr TExcelSaveFormatNative SaveFormats[] = {snXLS, snCSVComma, snCSVSemiColon, snTabDelimited};

const char16_t* TextFormatName(TExcelSaveFormatNative format) {
  switch (format) {
    case snCSVComma: return u"comma-separated text";
    case snCSVSemiColon: return u"semicolon-separated text";
    case snTabDelimited: return u"tab-delimited text";
    case snXLS: break;
  }
  return u"";
}

}  // namespace

TXLSFile::TXLSFile(TXLSAdapter* aAdapter) : TXLSFile(aAdapter, false) {}

TXLSFile::TXLSFile(TXLSAdapter* aAdapter, bool aAllowOverwritingFiles)
    : FAdapter(aAdapter), AllowOverwritingFiles(aAllowOverwritingFiles) {}

TXLSFile::~TXLSFile() = default;

void TXLSFile::Connect() { FWorkbook = std::make_unique<TWorkbook>(); }

void TXLSFile::Disconnect() { FWorkbook.reset(); }

TWorkbook& TXLSFile::GetTWorkbook() {
  if (!FWorkbook) throw EInvalidOperation(ErrNotConnected);
  return *FWorkbook;
}

void TXLSFile::OpenFile(const String& FileName) { Open(FileName, false); }

void TXLSFile::OpenFileAndSearch(const String& FileName) { Open(FileName, true); }

void TXLSFile::Open(const String& FileName, bool Search) {
  // Called only for its check, so an unconnected object raises before a file or the store is
  // touched.
  GetTWorkbook();
  // With a template store the name is looked up there alone: Search has no effect and the disk is
  // not tried.
  if (FAdapter && FAdapter->TemplateStore()) {
    TMemoryStream stored;
    LoadStoredFile(*FAdapter->TemplateStore(), FileName, stored);
    LoadDocument(stored, FileName);
    return;
  }
  const String path = Search && FAdapter ? SearchFile(FAdapter->BasePathToOpen(), FileName) : FileName;
  TFileStream file(path, fmOpenRead | fmShareDenyNone);
  LoadDocument(file);
}

void TXLSFile::LoadFromStream(TStream& Stream) { LoadDocument(Stream); }

void TXLSFile::LoadDocument(TStream& Source, const String& FileName) {
  GetTWorkbook();
  auto loaded = std::make_unique<TWorkbook>();
  TMemoryStream others;
  {
    TOle2File document(Source, false, FileName);
    document.SelectStream(WorkbookStreamName);
    loaded->LoadFromStream(document);
    // Nothing is written between this call and FinishWrite, which is what leaves the workbook
    // stream empty in the kept copy.
    document.PrepareForWrite(others, WorkbookStreamName, {});
    document.FinishWrite();
  }
  FOtherStreams.assign(others.Memory(), others.Memory() + others.Size());
  FWorkbook = std::move(loaded);
  // The model counts sheets from 0, this interface from 1.
  FActiveSheet = FWorkbook->ActiveSheet() + 1;
  IsFileModified = false;
}

void TXLSFile::NewFile(int32_t SheetCount) {
  TResourceStream emptyWorkbook(EmptyWorkbookResource);
  LoadDocument(emptyWorkbook);
  // Copies from no sheet and inserts before position 2, right after the first sheet. A SheetCount
  // of 3 adds two sheets; 1, 0 or a negative count adds none. The call also sets IsFileModified,
  // which LoadDocument has just cleared.
  InsertAndCopySheets(-1, 2, std::max(SheetCount - 1, 0));
}

// The model stays loaded until Disconnect, Connect or another load replaces or frees it.
void TXLSFile::CloseFile() {}

int32_t TXLSFile::SheetCount() { return GetTWorkbook().Globals().SheetCount(); }

void TXLSFile::InsertAndCopySheets(int32_t CopyFrom, int32_t InsertBefore, int32_t SheetCount) {
  // A CopyFrom below 1 means no source sheet and is passed on as -1; other numbers shift to the
  // model's count from 0.
  GetTWorkbook().InsertSheets(CopyFrom < 1 ? -1 : CopyFrom - 1, InsertBefore - 1, SheetCount);
  IsFileModified = true;
}

bool TXLSFile::IsXltTemplate() { return GetTWorkbook().IsXltTemplate(); }

void TXLSFile::SetIsXltTemplate(bool Value) { GetTWorkbook().SetIsXltTemplate(Value); }

bool TXLSFile::WritesFormat(TExcelSaveFormatNative Format) const {
  // Without an adapter there is no format set to ask, so only the native format is written.
  return FAdapter ? FAdapter->SaveFormat().Contains(Format) : Format == snXLS;
}

void TXLSFile::Save(bool, const String& FileName, const TOnGetFileNameEvent& OnGetFileName,
                    const TOnGetOutStreamEvent& OnGetOutStream, TStream* DataStream) {
  // A pass of its own, because snXLS stands first in SaveFormats: a single loop would write the
  // native file before reaching a refused text format.
  for (TExcelSaveFormatNative format : SaveFormats)
    if (format != snXLS && WritesFormat(format)) throw Exception(ErrSaveFormatNotSupported, {TextFormatName(format)});
  for (TExcelSaveFormatNative format : SaveFormats)
    if (WritesFormat(format)) SaveFormat(format, FileName, OnGetFileName, OnGetOutStream, DataStream);
}

void TXLSFile::SaveFormat(TExcelSaveFormatNative Format, const String& FileName,
                          const TOnGetFileNameEvent& OnGetFileName, const TOnGetOutStreamEvent& OnGetOutStream,
                          TStream* DataStream) {
  String name = FileName;
  TStream* out = DataStream;
  // A caller's DataStream wins over both events, and the name event is asked only when no stream
  // event is assigned. If out is still null afterwards, the save goes to the file called name.
  if (!out) {
    if (OnGetOutStream)
      OnGetOutStream(this, Format, out);
    else if (OnGetFileName)
      OnGetFileName(this, Format, name);
  }
  if (out) {
    WriteNative(*out);
    return;
  }
  // Every save by name is checked, also one that a stream event declined to
  // take: the event must not be a way around the protection of existing files.
  if (!AllowOverwritingFiles && FileExists(name)) throw Exception(ErrCantWriteFile, {name});
  WriteNativeFile(name);
}

void TXLSFile::WriteNative(TStream& Out) {
  TWorkbook& workbook = GetTWorkbook();
  // LoadDocument is what fills FOtherStreams, so a model that was only connected has no document
  // to be written into.
  if (FOtherStreams.empty()) throw EInvalidOperation(ErrNothingLoaded);
  TMemoryStream image;
  image.WriteBuffer(FOtherStreams.data(), static_cast<int64_t>(FOtherStreams.size()));
  // Writing left the position at the end, and the document is to be read from the start.
  image.SetPosition(0);
  TOle2File document(image);
  document.PrepareForWrite(Out, WorkbookStreamName, {});
  // Must run between PrepareForWrite and FinishWrite, while the document is ready to take the
  // workbook stream. IsFileModified is passed on but not cleared here, so a later save passes the
  // same value.
  workbook.SaveToStream(document, IsFileModified);
  document.FinishWrite();
}

void TXLSFile::WriteNativeFile(const String& FileName) {
  SaveFileDurably(FileName, [this](TStream& file) { WriteNative(file); });
}
