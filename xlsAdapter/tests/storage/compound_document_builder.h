#pragma once
// Builds compound documents byte by byte for the tests, independently of the
// engine's writer: streams below the cut-off go into the mini stream, the
// others into their own sectors; every entry hangs below the root.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/memory_stream.h"
#include "platform/rtl/strings.h"

struct TestStream {
  String Name;
  std::vector<uint8_t> Bytes;
  uint8_t Type = 2;  // 1 storage, 2 stream
  int Parent = 0;    // index into the stream list + 1; 0 is the root
};

struct TestDocument {
  std::vector<uint8_t> Bytes;
  uint32_t SectorSize = 512;

  // Byte offset of sector n.
  size_t SectorOffset(uint32_t n) const { return SectorSize * (n + 1); }
  uint32_t Get32(size_t offset) const;
  void Set32(size_t offset, uint32_t value);
  uint32_t FatLink(uint32_t sector) const;
  void SetFatLink(uint32_t sector, uint32_t value);
  uint32_t DirSector() const { return Get32(48); }
};

TestDocument BuildCompoundDocument(const std::vector<TestStream>& streams, uint32_t sectorShift = 9);

// One directory entry of a document as a reading of its sectors independent
// of the engine's finds it: its 128 bytes and, for a stream, its bytes (from
// the mini stream below the cut-off, else from its own chain).
struct DocumentEntry {
  std::vector<uint8_t> Entry;
  std::vector<uint8_t> Bytes;
};
std::vector<DocumentEntry> ReadDocumentEntries(const std::vector<uint8_t>& document);

// A memory stream holding bytes, positioned at 0.
void LoadStream(TMemoryStream& stream, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> StreamBytes(TMemoryStream& stream);
std::vector<uint8_t> Pattern(size_t size, uint8_t seed);

class TOle2File;

// Every byte of the named stream of an open document.
std::vector<uint8_t> ReadAll(TOle2File& file, const String& name);

// A writer over a prepared copy of a document whose "Workbook" stream is
// replaced; Finish completes the document and returns the bytes written to
// the stream.
class RecordSink {
 public:
  RecordSink();
  ~RecordSink();
  TOle2File& File() { return *FFile; }
  std::vector<uint8_t> Finish();

 private:
  TMemoryStream FSource, FOutput;
  std::unique_ptr<TOle2File> FFile;
};

// Runs a command and returns its standard output.
std::string RunCommand(const std::string& command);
// Whether Debian's /usr/bin/python3 imports the modules ("olefile, xlrd").
bool PythonHas(const std::string& modules);
// A fresh path in the temporary folder.
std::string TempPath(const std::string& name);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadFileBytes(const std::string& path);
