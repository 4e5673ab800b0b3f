/*
 * Follows a picture from its file bytes into a store entry and back out, and then the counting
 * that decides how long the entry lives. ConvertGraphicToBSE builds an entry, StoredPicture reads
 * it back, and for metafiles Rebuilt turns the stored header and compressed data into a file
 * again. Entries are recognised by content, so the digest stream is checked first against fixed
 * values. The store tests share one drawing group and one drawing cache: adding a picture counts a
 * reference, and property tables use and release entries as they come and go.
 */
#include <gtest/gtest.h>

#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/drawing/break_list.h"
#include "xlsAdapter/drawing/drawing_group.h"
#include "xlsAdapter/drawing/escher_caches.h"
#include "xlsAdapter/drawing/escher_group_records.h"
#include "xlsAdapter/drawing/escher_opt_record.h"
#include "xlsAdapter/drawing/escher_pictures.h"
#include "xlsAdapter/drawing/md5_stream.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"
#include "xlsAdapter/tests/drawing/escher_test_support.h"

namespace {

// Expected digests in the picture tests come from the same class that the code uses; the Md5Stream
// tests pin that class to published values.
Bytes Digest(const Bytes& bytes) {
  TMd5Stream md5;
  md5.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  TMd5Digest digest = md5.GetDigest();
  return Bytes(digest.begin(), digest.end());
}

Bytes BytesOf(TMemoryStream& stream) { return Bytes(stream.Memory(), stream.Memory() + stream.Size()); }

// The picture bytes a store entry gives back, and their type.
Bytes StoredPicture(const TEscherBSERecord& entry, TXlsImgTypes& type) {
  TMemoryStream out;
  // A bitmap comes back as a finished picture. A metafile comes back in its stored form, a 34 byte
  // header followed by the data, and needs Rebuilt to become a file.
  entry.SaveGraphicToStream(out, type);
  return BytesOf(out);
}

Bytes Rebuilt(const Bytes& stored, TXlsImgTypes type) {
  TMemoryStream in, out;
  in.WriteBuffer(stored.data(), int64_t(stored.size()));
  // The input stands at its end after the write above, so RebuildMetafile must go to the start by
  // itself.
  RebuildMetafile(out, in, type);
  return BytesOf(out);
}

Bytes Le16(uint16_t value) { return {uint8_t(value), uint8_t(value >> 8)}; }

// GetDigest ends the message and makes the stream ready for the next one: a second call with
// nothing written gives the digest of the empty message. The stream takes writes only, and a read
// yields 0 bytes.
TEST(Md5Stream, DigestsAndStartsAgain) {
  TMd5Stream md5;
  md5.WriteBuffer("abc", 3);
  const TMd5Digest abc = md5.GetDigest();
  EXPECT_EQ(Bytes(abc.begin(), abc.end()),
            (Bytes{0x90, 0x01, 0x50, 0x98, 0x3C, 0xD2, 0x4F, 0xB0, 0xD6, 0x96, 0x3F, 0x7D, 0x28, 0xE1, 0x7F, 0x72}));
  const TMd5Digest empty = md5.GetDigest();
  EXPECT_EQ(Bytes(empty.begin(), empty.end()),
            (Bytes{0xD4, 0x1D, 0x8C, 0xD9, 0x8F, 0x00, 0xB2, 0x04, 0xE9, 0x80, 0x09, 0x98, 0xEC, 0xF8, 0x42, 0x7E}));
  uint8_t byte;
  EXPECT_EQ(md5.Read(&byte, 1), 0);
}

// The test suite of RFC 1321, and messages ending at and around the block
// edges, where the padding spills into a second block.
TEST(Md5Stream, DigestsTheReferenceMessagesAndBlockEdges) {
  auto hex = [](const TMd5Digest& digest) {
    std::string text;
    for (uint8_t byte : digest) text += "0123456789abcdef"[byte >> 4], text += "0123456789abcdef"[byte & 15];
    return text;
  };
  const struct {
    std::string Message;
    const char* Digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"1234567890123456789012345678901234567890"
       "1234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  // One stream serves all the cases, so each digest also depends on the previous GetDigest having
  // reset it.
  TMd5Stream md5;
  for (const auto& c : cases) {
    md5.WriteBuffer(c.Message.data(), int64_t(c.Message.size()));
    EXPECT_EQ(hex(md5.GetDigest()), c.Digest) << '"' << c.Message << '"';
  }
  // Padding needs one byte and an eight byte length in a 64 byte block. 55 is thus the longest
  // message that fits with its padding in one block, and 56 the first that needs a second.
  const struct {
    int Length;
    const char* Digest;
  } edges[] = {{55, "52c0e574e1198de5fe3f8f11440dcb1b"},  {56, "46c9907fc908ee68b1e7b8e71286a518"},
               {63, "a62f6d59e837867693f042f5b8f5a236"},  {64, "7160b8fb5e9e4023d549c3971fbaeead"},
               {65, "70bd662e7aefbda85a0f7244167b7897"},  {127, "acce2474d6cc8302120d09c818d17ef7"},
               {128, "10b2da1a82f16d99a81a7203fe9f02cb"}, {1000, "10046f077f2082ac19676b8079f1cb1a"}};
  for (const auto& edge : edges) {
    Bytes message;
    for (int i = 0; i < edge.Length; ++i) message.push_back(uint8_t(i * 7 + 3));
    // Written in two pieces, the second starting inside a block.
    const int64_t first = edge.Length / 3;
    md5.WriteBuffer(message.data(), first);
    // The position counts the bytes of the current message only. It has to start from 0 again
    // after each digest, or the second round would already report too much.
    EXPECT_EQ(md5.Seek(0, soCurrent), first);
    md5.WriteBuffer(message.data() + first, int64_t(message.size()) - first);
    EXPECT_EQ(hex(md5.GetDigest()), edge.Digest) << edge.Length << " bytes";
  }
}

TEST(Pictures, BitmapsAreEmbeddedAsTheyAre) {
  const Bytes jpeg = Filled(300, 0x42);
  std::unique_ptr<TEscherBSERecord> entry = ConvertGraphicToBSE(jpeg, xli_Jpeg, nullptr, nullptr);
  EXPECT_EQ(entry->Pre, 0x0052);
  EXPECT_EQ(entry->Id, 0xF007);
  const TRecordData& data = entry->Data;
  // An entry head of 36 bytes, then the embedded atom: 8 bytes of header, 16 of digest, one tag
  // byte and the 300 picture bytes.
  ASSERT_EQ(data.size(), 36u + 8 + 16 + 1 + 300);
  EXPECT_EQ(entry->TotalDataSize, int32_t(data.size()));
  // The first byte tells the kind of picture: 5 for this JPEG, 3 for the WMF and 6 for the PNG in
  // the tests below.
  EXPECT_EQ(data[0], 5);
  EXPECT_EQ(data[1], 4);
  EXPECT_EQ(Bytes(data.begin() + 2, data.begin() + 18), Digest(jpeg));
  // The entry head gives the size of the embedded atom with its header, 16 + 1 + 300 + 8 = 325.
  // The atom's own header, checked next, leaves those 8 bytes out and says 317.
  EXPECT_EQ(Bytes(data.begin() + 18, data.begin() + 36),
            Concat({Le16(0x00FF), Le32(16 + 1 + 300 + 8), Le32(0), Le32(0), Bytes(4, 0)}));
  EXPECT_EQ(Bytes(data.begin() + 36, data.begin() + 44), Concat({Le16(0x46A0), Le16(0xF01D), Le32(317)}));
  // The digest stands twice, in the entry head and again at the front of the embedded atom.
  EXPECT_EQ(Bytes(data.begin() + 44, data.begin() + 60), Digest(jpeg));
  EXPECT_EQ(data[60], 0xFF);
  TXlsImgTypes type;
  EXPECT_EQ(StoredPicture(*entry, type), jpeg);
  EXPECT_EQ(type, xli_Jpeg);

  const Bytes dib = Filled(54, 1);
  TXlsImgTypes bmpType;
  // The bitmap goes in without a file header and comes out with 14 bytes in front, so reading one
  // back gives more bytes than were stored.
  EXPECT_EQ(StoredPicture(*ConvertGraphicToBSE(dib, xli_Bmp, nullptr, nullptr), bmpType),
            Concat({Bytes{'B', 'M'}, Bytes(12, 0), dib}));
  EXPECT_EQ(bmpType, xli_Bmp);
}

TEST(Pictures, WmfLosesItsPlaceableHeaderAndGetsANewOne) {
  const Bytes body = Filled(120, 9);
  // The placeable header is 22 bytes long: key, handle, four bounds, units per inch, a reserved
  // field and a checksum. Its 1440 units and the checksum 0x1234 must not survive into the rebuilt
  // file.
  Bytes placeable = Concat({Le32(0x9AC6CDD7), Le16(0), Le16(1), Le16(2), Le16(300), Le16(200), Le16(1440), Le32(0),
                            Le16(0x1234)});
  std::unique_ptr<TEscherBSERecord> entry = ConvertGraphicToBSE(Concat({placeable, body}), xli_Wmf, nullptr, nullptr);
  EXPECT_EQ(entry->Data[0], 3);
  TXlsImgTypes type;
  const Bytes stored = StoredPicture(*entry, type);
  EXPECT_EQ(type, xli_Wmf);
  // 142 is the size of the picture as it was passed in, 22 + 120, although only the 120 bytes of
  // the body are kept. The bounds 1, 2, 300 and 200 are widened from 16 to 32 bits.
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 28),
            Concat({Le32(142), Le32(1), Le32(2), Le32(300), Le32(200), Le32(0x00FFF018), Le32(0x00FFF018)}));
  // The 0 marks compressed data; StoredMetafilesOutOfTheOrdinary has a 1 there for data stored as
  // it is.
  EXPECT_EQ(Bytes(stored.begin() + 32, stored.begin() + 34), (Bytes{0, 0xFE}));
  // The length at offset 28 covers just the compressed bytes behind the 34 byte header.
  EXPECT_EQ(GetLongWord(stored, 28), stored.size() - 34);

  uint16_t checksum = 0;
  const Bytes fresh = Concat({Le32(0x9AC6CDD7), Le16(0), Le16(1), Le16(2), Le16(300), Le16(200), Le16(96), Le32(0)});
  // The checksum is the exclusive or of the ten 16-bit words before it, so it has to be worked out
  // after the new value of 96 units is in place.
  for (size_t i = 0; i < fresh.size(); i += 2) checksum ^= GetWord(fresh, i);
  EXPECT_EQ(Rebuilt(stored, xli_Wmf), Concat({fresh, Le16(checksum), body}));
}

TEST(Pictures, WmfWithoutPlaceableHeaderIsCompressedWhole) {
  const Bytes wmf = Concat({Bytes{1, 0, 9, 0, 0, 3}, Le16(10), Le16(20), Le16(30), Le16(40), Filled(50, 2)});
  TXlsImgTypes type;
  const Bytes stored = StoredPicture(*ConvertGraphicToBSE(wmf, xli_Wmf, nullptr, nullptr), type);
  // The bounds are read at offset 6, the same place they have in a placeable header. Nothing is
  // cut off because the key is not there, and the size is 6 + 8 + 50 = 64.
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 20), Concat({Le32(64), Le32(10), Le32(20), Le32(30), Le32(40)}));
  const Bytes rebuilt = Rebuilt(stored, xli_Wmf);
  // Rebuilding still puts a 22 byte placeable header in front of the untouched picture.
  EXPECT_EQ(Bytes(rebuilt.begin() + 22, rebuilt.end()), wmf);
}

TEST(Pictures, EmfKeepsItsOwnHeader) {
  const Bytes emf = Concat({Le32(1), Le32(100), Le32(10), Le32(20), Le32(110), Le32(220), Le32(0), Le32(0), Le32(2000),
                            Le32(1000), Filled(60, 5)});
  TXlsImgTypes type;
  const Bytes stored = StoredPicture(*ConvertGraphicToBSE(emf, xli_Emf, nullptr, nullptr), type);
  EXPECT_EQ(type, xli_Emf);
  // The frame of an EMF counts hundredths of a millimetre, and the stored size is in EMU, 360 to
  // each: 2000 becomes 720000 and 1000 becomes 360000.
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 28),
            Concat({Le32(100), Le32(10), Le32(20), Le32(110), Le32(220), Le32(720000), Le32(360000)}));
  // An EMF carries its header inside its own data, so rebuilding adds nothing.
  EXPECT_EQ(Rebuilt(stored, xli_Emf), emf);
}

// The 39 bytes are one short of the 40 byte front part that the EMF test above fills in. The six
// byte WMF has the placeable key but ends before its bounds.
TEST(Pictures, ShortPicturesStoreNoBoundsInsteadOfReadingPastTheirEnd) {
  const std::vector<std::pair<Bytes, TXlsImgTypes>> cases = {
      {Filled(10, 1), xli_Unknown}, {Filled(39, 1), xli_Emf}, {Bytes{0xD7, 0xCD, 0xC6, 0x9A, 1, 2}, xli_Wmf}, {{}, xli_Wmf}};
  for (const auto& [bytes, kind] : cases) {
    TXlsImgTypes type;
    const Bytes stored = StoredPicture(*ConvertGraphicToBSE(bytes, kind, nullptr, nullptr), type);
    ASSERT_GE(stored.size(), 34u);
    EXPECT_EQ(GetLongWord(stored, 0), bytes.size());
    // Rebuilds with the type the store reports, not the one passed in, because an unknown picture
    // is stored under a kind of its own.
    const Bytes rebuilt = Rebuilt(stored, type);
    if (kind == xli_Wmf)
      EXPECT_EQ(rebuilt.size(), 22u);  // the cut header is dropped, a new one written
    else
      EXPECT_EQ(rebuilt, bytes);
  }
}

TEST(Pictures, StoredMetafilesOutOfTheOrdinary) {
  Bytes plain = Concat({Bytes(32, 0), Bytes{1, 0xFE}, Filled(10, 3)});
  // Data marked 1 instead of 0 was never compressed and is handed out as it stands, here the ten
  // bytes behind the header.
  EXPECT_EQ(Rebuilt(plain, xli_Emf), Filled(10, 3));
  // Marked as compressed, but the ten bytes that follow are no zlib stream.
  const Bytes broken = Concat({Le32(100), Bytes(28, 0), Bytes{0, 0xFE}, Filled(10, 3)});
  EXPECT_EQ(MessageOf([&] { Rebuilt(broken, xli_Emf); }), u"Wmf file is invalid");
  // 20 bytes do not even hold the 34 byte header.
  EXPECT_EQ(MessageOf([&] { Rebuilt(Bytes(20, 0), xli_Emf); }), u"Wmf file is invalid");
  // Inflating past the announced size is refused.
  TXlsImgTypes type;
  Bytes stored = StoredPicture(*ConvertGraphicToBSE(Bytes(5000, 0), xli_Emf, nullptr, nullptr), type);
  // The first four bytes announce the size of the picture. The data still inflates to 5000 bytes,
  // far beyond the 100 now claimed.
  SetLongWord(stored, 0, 100);
  EXPECT_EQ(MessageOf([&] { Rebuilt(stored, xli_Emf); }), u"Wmf file is invalid");
}

// A zlib stream that ends before its end mark is damaged: nothing of it is
// handed out as if it were the whole picture.
TEST(Pictures, ACompressedMetafileCutShortIsRefused) {
  TXlsImgTypes type;
  const Bytes stored = StoredPicture(*ConvertGraphicToBSE(Filled(5000, 7), xli_Emf, nullptr, nullptr), type);
  // Cuts that leave nothing, a single byte, half of the data, and all but the last byte. The
  // header stays whole, so only the compressed stream is short.
  for (size_t kept : {size_t{0}, size_t{1}, (stored.size() - 34) / 2, stored.size() - 35}) {
    const Bytes cut(stored.begin(), stored.begin() + 34 + kept);
    for (TXlsImgTypes kind : {xli_Emf, xli_Wmf})
      EXPECT_EQ(MessageOf([&] { Rebuilt(cut, kind); }), u"Wmf file is invalid") << kept;
  }
  // The same bytes uncut are rebuilt without complaint, so the refusals above come from the cuts
  // alone.
  EXPECT_EQ(Rebuilt(stored, xli_Emf), Filled(5000, 7));
}

class PictureStoreTest : public ::testing::Test {
 protected:
  // The group must own a store before a picture can be added, and the tables enter themselves in
  // the lists of the drawing cache, so both have to be made first.
  void SetUp() override {
    group.EnsureDwgGroup();
    cache.CreateLists();
  }
  TEscherBStoreRecord& Store() { return *group.RecordCache()->BStore; }
  TEscherBSERecord& Entry(int i) { return *static_cast<TEscherBSERecord*>(Store().ContainedRecords[i]); }
  // Returns the position counted from 0, whereas tables, Release and AddRef count from 1. That is
  // why the tests pass the result plus one.
  int32_t Add(const Bytes& bytes, TXlsImgTypes type) {
    return TEscherOPTRecord::AddImageToStore(bytes, type, group.RecordCache(), &cache);
  }
  // Reads a table with a single picture property, as a loaded shape would have. The table becomes
  // a user of the entry but does not raise its reference count; the count made by Add stands for
  // it.
  std::unique_ptr<TEscherOPTRecord> Table(uint32_t position) {
    return TEscherOPTRecord::CreateFromData(TEscherRecordHeader::MakePre(3, 1), Concat({Le16(0x4104), Le32(position)}),
                                            group.RecordCache(), &cache, nullptr);
  }

  // Tables are locals of the tests and drop their picture from both members when they are
  // destroyed, so they have to go before the fixture does.
  TDrawingGroup group;
  TEscherDwgCache cache;
};

TEST_F(PictureStoreTest, SamePictureIsStoredOnce) {
  const Bytes jpeg = Filled(300, 1), png = Filled(310, 2);
  const int32_t first = Add(jpeg, xli_Jpeg);
  // Equal content leads to the existing entry: the same position comes back, and one more
  // reference is counted.
  EXPECT_EQ(Add(jpeg, xli_Jpeg), first);
  const int32_t other = Add(png, xli_Png);
  EXPECT_NE(other, first);
  ASSERT_EQ(Store().ContainedRecords.Count(), 2);
  EXPECT_EQ(Entry(first).References(), 2u);
  EXPECT_EQ(Entry(other).References(), 1u);
  // Two references take two releases. The second frees the entry, and the PNG moves down to
  // position 0.
  for (int i = 0; i < 2; ++i) Store().Release(first + 1);
  ASSERT_EQ(Store().ContainedRecords.Count(), 1);
  EXPECT_EQ(Entry(0).Data[0], 6);
  // With one entry left, positions 2 and 0 lie just outside the valid range, which is 1 alone.
  EXPECT_EQ(MessageOf([&] { Store().Release(2); }), u"Error reading Excel records. File invalid");
  EXPECT_EQ(MessageOf([&] { Store().AddRef(0); }), u"Error reading Excel records. File invalid");
}

TEST_F(PictureStoreTest, TablesReleaseTheirPicturesAndTakeStorePositionsAtSave) {
  const int32_t a = Add(Filled(100, 1), xli_Png);
  const int32_t b = Add(Filled(200, 2), xli_Png);
  auto tableA = Table(a + 1), tableB = Table(b + 1);
  ASSERT_EQ(cache.Blip->Count(), 2);
  tableA.reset();  // its shape is deleted
  // Freeing the table gave up the only reference to the first picture, so its entry is gone and
  // the second now stands first in the store.
  ASSERT_EQ(Store().ContainedRecords.Count(), 1);
  EXPECT_EQ(cache.Blip->Count(), 1);

  RecordSink groupSink;
  group.SaveToStream(groupSink.File());  // numbers the entries
  RecordSink sink;
  TBreakList breakList(0);
  int64_t nextPos = 0, realSize = 0;
  int32_t nextDwg = 0x00EC;
  // Splitting has to run before saving: it advances nextPos over the table and notes the record
  // breaks. The entry added afterwards at the end position closes the list for SaveToStream.
  tableB->SplitRecords(nextPos, realSize, nextDwg, &breakList);
  breakList.Add(0, int32_t(nextPos));
  tableB->SaveToStream(sink.File(), breakList);
  // The table was read with position 2 and is written with 1. The number comes from the entry it
  // points to, as numbered when the group was saved, not from the value once read.
  EXPECT_EQ(sink.Finish(), BiffStream({{0x00EC, EscherAtom(0xF00B, 3, 1, Concat({Le16(0x4104), Le32(1)}))}}));
}

TEST_F(PictureStoreTest, ReplacingAPictureMovesItsReference) {
  Add(Filled(100, 1), xli_Png);
  auto table = Table(1);
  table->ReplaceImg(Filled(100, 7), xli_Jpeg);
  ASSERT_EQ(Store().ContainedRecords.Count(), 1);  // the old picture lost its only reference
  TMemoryStream out;
  TXlsImgTypes type;
  table->GetImageFromStream(out, type);
  EXPECT_EQ(type, xli_Jpeg);
  EXPECT_EQ(BytesOf(out), Filled(100, 7));
  table->ReplaceImg(Filled(100, 7), xli_Jpeg);  // the same picture: nothing changes
  // Replacing a picture by itself must neither add a reference nor drop the one there is, since
  // dropping the last one would free the entry still in use.
  EXPECT_EQ(Entry(0).References(), 1u);

  // A table without any property refers to no picture, so there is nothing to read or to replace.
  auto none = TEscherOPTRecord::CreateFromData(TEscherRecordHeader::MakePre(3, 0), {}, group.RecordCache(), &cache,
                                               nullptr);
  EXPECT_EQ(MessageOf([&] { none->GetImageFromStream(out, type); }), u"Error processing Escher record");
  EXPECT_EQ(MessageOf([&] { none->ReplaceImg(Filled(5, 1), xli_Png); }), u"Error processing Escher record");
}

// A table that refers to no single picture refuses a replacement before the
// new picture is stored, so the store gains no entry that nothing uses.
TEST_F(PictureStoreTest, ARefusedReplacementStoresNoPicture) {
  Add(Filled(100, 1), xli_Png);
  auto none =
      TEscherOPTRecord::CreateFromData(TEscherRecordHeader::MakePre(3, 0), {}, group.RecordCache(), &cache, nullptr);
  EXPECT_EQ(MessageOf([&] { none->ReplaceImg(Filled(5, 1), xli_Png); }), u"Error processing Escher record");
  ASSERT_EQ(Store().ContainedRecords.Count(), 1);
  EXPECT_EQ(Entry(0).References(), 1u);
}

TEST_F(PictureStoreTest, WithoutStoreAPictureCannotBeAdded) {
  // A group cache that was never set up has no store, and adding reports that instead of making
  // one.
  TEscherDwgGroupCache empty;
  EXPECT_EQ(MessageOf([&] { TEscherOPTRecord::AddImageToStore(Filled(5, 1), xli_Png, &empty, nullptr); }),
            u"BStore can't be nil");
}

TEST_F(PictureStoreTest, ACountTooLowInTheFileNeverFreesAPictureInUse) {
  Add(Filled(100, 1), xli_Png);
  auto first = Table(1), second = Table(1);  // two shapes, a stored count of 1
  first.reset();
  // The first table brought the count to 0, yet the entry stays, because the second table is still
  // entered as a user. An entry goes when neither a count nor a user is left.
  ASSERT_EQ(Store().ContainedRecords.Count(), 1);
  TMemoryStream out;
  TXlsImgTypes type;
  second->GetImageFromStream(out, type);
  EXPECT_EQ(BytesOf(out), Filled(100, 1));
  second.reset();  // the count stays at 0 instead of wrapping, and the last user frees it
  EXPECT_EQ(Store().ContainedRecords.Count(), 0);
}

TEST_F(PictureStoreTest, ATableNamingOnePictureTwiceFreesItOnceWhenItGoes) {
  Add(Filled(100, 1), xli_Png);  // a stored count of 1 for two references
  // Two different properties, 0x4104 and 0x4105, both name store position 1.
  auto table = TEscherOPTRecord::CreateFromData(TEscherRecordHeader::MakePre(3, 2),
                                                Concat({Le16(0x4104), Le32(1), Le16(0x4105), Le32(1)}),
                                                group.RecordCache(), &cache, nullptr);
  ASSERT_EQ(table->BlipPtr.size(), 2u);
  // Users are counted per reference, not per table.
  EXPECT_EQ(Entry(0).Users(), 2);
  // Both uses end within one destruction. The entry may not be freed at the first, where the count
  // already falls to 0, because the second still points to it.
  table.reset();
  EXPECT_EQ(Store().ContainedRecords.Count(), 0);
}

}  // namespace
