/*
 * Pins down how streams treat positions, sizes and failures, over memory, encoded text, real files
 * and data embedded in the program. Read and Write answer with a byte count that may fall short,
 * while ReadBuffer and WriteBuffer raise on a shortfall. The file tests get a temporary folder,
 * made before each test and removed after it, and hand data from one stream to the next through
 * files there. Exception messages are compared whole, so a change of wording fails here too.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_stream.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/resource_stream.h"
#include "platform/rtl/resources.h"

namespace {
// Takes the whole memory by its size, whatever the position, and leaves the position alone; zero
// bytes inside the data are kept.
std::string Contents(TMemoryStream& stream) {
  return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

class FileStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    dir = std::filesystem::temp_directory_path() / ("vlm_stream_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // An empty name gives the folder itself, which the failure cases use as a path that cannot be
  // opened as a file.
  String Path(const char* name) const { return Utf8ToString((dir / name).string()); }
  std::filesystem::path dir;
};
}  // namespace

TEST(MemoryStream, WritesGrowAndSeeksMayLeaveTheData) {
  TMemoryStream stream;
  stream.WriteBuffer("abc", 3);
  EXPECT_EQ(stream.Seek(5, soBeginning), 5);
  char byte = 0;
  EXPECT_EQ(stream.Read(&byte, 1), 0);
  // The position is 5 and the size 3, so bytes 3 and 4 become zeros and the size 6.
  stream.WriteBuffer("z", 1);  // the gap fills with zeros
  EXPECT_EQ(Contents(stream), std::string("abc\0\0z", 6));
  stream.Seek(4, soBeginning);
  // From position 4 of 6 bytes, x and y replace bytes 4 and 5, and z becomes byte 6.
  stream.WriteBuffer("xyz", 3);  // overwrites the end and appends the rest
  EXPECT_EQ(Contents(stream), std::string("abc\0xyz", 7));
  EXPECT_EQ(stream.Position(), 7);
  stream.SetSize(6);
  EXPECT_EQ(stream.Seek(-2, soEnd), 4);
  // Shrinking below the position, here 4, pulls it back to the new end.
  stream.SetSize(2);
  EXPECT_EQ(stream.Position(), 2);
  EXPECT_EQ(Contents(stream), "ab");
  // Ten back from 2 lies before the start: the seek does not raise, but Read and Write there move
  // nothing and answer 0.
  stream.Seek(-10, soCurrent);
  EXPECT_EQ(stream.Read(&byte, 1), 0);
  EXPECT_EQ(stream.Write("q", 1), 0);
  EXPECT_THROW(stream.SetSize(TCustomMemoryStream::MaxSize + 1), EStreamError);
  // Standing at the limit is allowed; one byte more would pass it. The refused write must leave
  // the data as it was.
  stream.SetPosition(TCustomMemoryStream::MaxSize);
  EXPECT_THROW(stream.WriteBuffer("x", 1), EStreamError);
  EXPECT_EQ(Contents(stream), "ab");
  stream.Clear();
  EXPECT_EQ(stream.Size(), 0);
  EXPECT_EQ(stream.Position(), 0);
}

TEST(MemoryStream, ReadBufferRaisesOnShortReads) {
  TBytesStream stream(TBytes{1, 2, 3});
  uint8_t buffer[4] = {};
  stream.ReadBuffer(buffer, 2);
  try {
    // Only one of the three bytes is left, so a request for two falls short.
    stream.ReadBuffer(buffer, 2);
    ADD_FAILURE();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), u"Stream-Lesefehler");
  }
  EXPECT_THROW(stream.ReadBuffer(buffer, -1), EReadError);
  stream.ReadBuffer(buffer, 0);
}

TEST(MemoryStream, CopyFromCopiesAllOrAPart) {
  TStringStream source(u"0123456789");
  source.SetPosition(7);
  TMemoryStream all;
  EXPECT_EQ(all.CopyFrom(source, 0), 10);  // 0 copies everything from the start
  EXPECT_EQ(Contents(all), "0123456789");
  source.SetPosition(2);
  TMemoryStream part;
  // A count other than 0 copies from the source's present position, 2, and leaves it at 5.
  EXPECT_EQ(part.CopyFrom(source, 3), 3);
  EXPECT_EQ(Contents(part), "234");
  // Five bytes are left of the 50 asked for.
  EXPECT_THROW(part.CopyFrom(source, 50), EReadError);
}

TEST(StringStream, EncodesItsText) {
  TStringStream ansi(u"\u00e4\u20ac");
  // The default encoding must hold each of these characters in one byte; Latin-1 would not do, as
  // it lacks the euro sign.
  EXPECT_EQ(ansi.Size(), 2);
  EXPECT_EQ(ansi.DataString(), u"\u00e4\u20ac");
  TStringStream utf8(u"\u00e4", TEncoding::UTF8());
  EXPECT_EQ(utf8.Size(), 2);
  utf8.SetPosition(2);
  utf8.WriteString(u"x");
  utf8.SetPosition(0);
  // Asking for more than is left gives the rest and does not raise.
  EXPECT_EQ(utf8.ReadString(100), u"\u00e4x");
}

TEST_F(FileStreamTest, FileStreamModes) {
  {
    TFileStream created(Path("a.bin"), fmCreate);
    created.WriteBuffer("hello", 5);
    // Cuts "hello" to the "hell" that the next streams find.
    created.SetSize(4);
    EXPECT_EQ(created.Size(), 4);
  }
  {
    TFileStream reader(Path("a.bin"), fmOpenRead | fmShareDenyNone);
    char buffer[8] = {};
    EXPECT_EQ(reader.Read(buffer, 8), 4);
    EXPECT_EQ(std::string(buffer), "hell");
    EXPECT_EQ(reader.Write("x", 1), 0);  // read-only
  }
  {
    TFileStream writer(Path("a.bin"), fmOpenReadWrite);
    // Without this seek the two bytes would not be sure to land behind "hell".
    writer.Seek(0, soEnd);
    writer.WriteBuffer("o!", 2);
  }
  TMemoryStream loaded;
  loaded.LoadFromFile(Path("a.bin"));
  EXPECT_EQ(Contents(loaded), "hello!");
  loaded.SaveToFile(Path("b.bin"));
  EXPECT_EQ(std::filesystem::file_size(dir / "b.bin"), 6u);
  {
    TFileStream truncating(Path("b.bin"), fmCreate);  // an existing file is truncated
  }
  EXPECT_EQ(std::filesystem::file_size(dir / "b.bin"), 0u);
}

// The file, then the system's reason.
TEST_F(FileStreamTest, FileStreamFailuresNameTheFileAndWhy) {
  struct Case {
    String name;
    uint16_t mode;
    bool create;
    int reason;
  } cases[] = {
      {Path("missing.bin"), fmOpenRead, false, ENOENT},
      {Path(""), fmOpenRead, false, EISDIR},  // a folder is no file
      {Path("no/such/folder/x.bin"), fmCreate, true, ENOENT},
  };
  for (const auto& c : cases) {
    try {
      TFileStream stream(c.name, c.mode);
      ADD_FAILURE() << StringToUtf8(c.name);
    } catch (const EFCreateError& e) {
      // The flag checks the exception's class: a failed fmCreate raises EFCreateError, a failed
      // open EFOpenError.
      EXPECT_TRUE(c.create);
      EXPECT_EQ(e.Message(), u"Cannot create file " + c.name + u": " + Utf8ToString(std::strerror(c.reason)));
    } catch (const EFOpenError& e) {
      EXPECT_FALSE(c.create);
      EXPECT_EQ(e.Message(), u"Cannot open file " + c.name + u": " + Utf8ToString(std::strerror(c.reason)));
    }
  }
}

TEST_F(FileStreamTest, FailedWritesNameTheFileAndTheSystemsReason) {
  // Gives the message of the EWriteError that write raises, or a marker that matches no expected
  // text when nothing is raised.
  auto messageOf = [](auto write) {
    try {
      write();
    } catch (const EWriteError& e) {
      return e.Message();
    }
    return String(u"(written)");
  };
  const String reason = Utf8ToString(std::strerror(ENOSPC));
  // On Linux this device opens normally and fails each write with ENOSPC, so no disk has to be
  // filled.
  TFileStream full(u"/dev/full", fmOpenWrite);
  EXPECT_EQ(messageOf([&] { full.WriteBuffer("data", 4); }), u"Cannot write file /dev/full: " + reason);
  TMemoryStream source;
  source.WriteBuffer("more data", 9);
  // The source stands at its end, but a count of 0 copies it from the start, so there is data to
  // write.
  EXPECT_EQ(messageOf([&] { full.CopyFrom(source, 0); }), u"Cannot write file /dev/full: " + reason);
  EXPECT_EQ(full.Write("x", 1), 0);  // Write only answers how much it wrote

  {
    TFileStream created(Path("a.bin"), fmCreate);
  }
  TFileStream readOnly(Path("a.bin"), fmOpenRead);
  EXPECT_EQ(messageOf([&] { readOnly.WriteBuffer("x", 1); }),
            u"Cannot write file " + Path("a.bin") + u": " + Utf8ToString(std::strerror(EBADF)));
  // Streams without a file keep the general text.
  THandleStream closed(-1);
  EXPECT_EQ(messageOf([&] { closed.WriteBuffer("x", 1); }), u"Stream-Schreibfehler");
}

TEST(ResourceStream, ReadsTheEmbeddedFile) {
  std::ifstream file(VLM_TEST_FIXTURES "/embedded_resource.txt", std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A fixture that cannot be opened reads as empty; stopping here keeps the comparisons from
  // passing on nothing.
  ASSERT_FALSE(expected.empty());

  const auto data = FindResourceData(u"vlmtestresource");  // names ignore case
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.data()), data.size()), expected);

  TResourceStream stream(u"VLMTESTRESOURCE");
  EXPECT_EQ(stream.Size(), static_cast<int64_t>(expected.size()));
  std::string read(expected.size(), '\0');
  stream.ReadBuffer(read.data(), static_cast<int64_t>(read.size()));
  EXPECT_EQ(read, expected);
  EXPECT_THROW(stream.WriteBuffer("x", 1), EStreamError);
}

TEST(ResourceStream, MissingResourcesRaiseOrGiveNothing) {
  // The plain lookup answers a missing name with empty data, while the stream's constructor
  // raises.
  EXPECT_TRUE(FindResourceData(u"NoSuchResource").empty());
  try {
    TResourceStream stream(u"NoSuchResource");
    ADD_FAILURE();
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.Message(), u"Ressource NoSuchResource wurde nicht gefunden");
  }
}

TEST(ResourceStream, RegistrationKeepsTheFirstData) {
  static const unsigned char first[] = {1, 2};
  static const unsigned char second[] = {3};
  ResourceRegistration a(u"VlmDuplicate", first, sizeof first);
  ResourceRegistration b(u"VLMDUPLICATE", second, sizeof second);
  // The names differ only in case and so count as one; the size 2, not 1, shows that the first
  // data stayed.
  EXPECT_EQ(FindResourceData(u"vlmduplicate").size(), 2u);
}
