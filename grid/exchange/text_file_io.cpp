/*
 * Decodes a stream into text, and replaces a file by way of a temporary one. The writer fills the
 * temporary through Write or WriteWith, and Commit then puts it in the target's place. Without a
 * successful Commit the destructor deletes the temporary.
 */
#include "grid/exchange/text_file_io.h"

#include <cerrno>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_stream.h"
#include "platform/rtl/files.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/math.h"

String ReadEncodedText(TStream& stream, const TEncoding** found) {
  const int64_t available = stream.Size() - stream.Position();
  TBytes bytes(available > 0 ? static_cast<size_t>(available) : 0);
  // Read may deliver fewer bytes than asked for; the rest of the buffer must not be decoded as
  // text.
  if (!bytes.empty()) bytes.resize(static_cast<size_t>(stream.Read(bytes.data(), static_cast<int64_t>(bytes.size()))));
  const TEncoding* encoding = nullptr;
  const size_t mark = TEncoding::GetBufferEncoding(bytes.data(), bytes.size(), encoding);
  if (found) *found = encoding;
  // The byte-order mark is skipped, so it doesn't become the first character of the text.
  String text = encoding->GetString(bytes.data() + mark, bytes.size() - mark);
  if (const size_t nul = text.find(char16_t(0)); nul != String::npos) text.resize(nul);
  return text;
}

TReplacingFileWriter::TReplacingFileWriter(const String& fileName)
    : FFileName(fileName), FTemporary(TemporaryNameFor(fileName)) {
  try {
    FStream = std::make_unique<TFileStream>(FTemporary, fmCreate);
  } catch (EFCreateError& error) {
    NameTargetInsteadOfTemporary(error, FTemporary, fileName);
    throw;
  }
}

TReplacingFileWriter::~TReplacingFileWriter() {
  FStream.reset();
  if (!FCommitted) DeleteFile(FTemporary);
}

void TReplacingFileWriter::WriteWith(const std::function<void(TStream&)>& write) {
  try {
    write(*FStream);
  } catch (Exception& error) {
    NameTargetInsteadOfTemporary(error, FTemporary, FFileName);
    throw;
  }
}

void TReplacingFileWriter::Write(const TBytes& bytes) {
  WriteWith([&bytes](TStream& stream) { stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size())); });
}

void TReplacingFileWriter::Commit() {
  // Closes the temporary before it is moved. Commit must come last, since WriteWith needs the
  // stream released here.
  FStream.reset();
  if (!ReplaceFile(FTemporary, FFileName))
    throw EFCreateError(Messages::SFCreateErrorEx, {FFileName, SysErrorMessage(errno)});
  // Set only after the replacement worked, so a failed one still leaves the temporary to the
  // destructor.
  FCommitted = true;
}

int32_t TProgressReporter::RoundPercent(double percent) { return static_cast<int32_t>(Round(percent)); }
