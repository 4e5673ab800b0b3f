/*
 * Builds small record streams in memory, loads text box and object data from them, and checks both
 * the fields read and the records written back. Txo, RecordBytes and the templates supply the
 * input. LoadFrom turns a stream into a client data object, and WrittenBodies saves such an object
 * and splits the bytes into record bodies again. A recurring subject is where an object's own
 * records end: CONTINUE records beyond that point must turn up in RemainingData as drawing data.
 * Other tests cover id assignment, size limits, damaged input and the refusal to copy embedded OLE
 * objects.
 */
#include <gtest/gtest.h>

#include "xlsAdapter/drawing/client_object.h"
#include "xlsAdapter/drawing/text_box.h"
#include "xlsAdapter/tests/records/record_test_support.h"

namespace {

constexpr uint16_t OBJ = 0x005D, TXO = 0x01B6, CONT = 0x003C, IMDATA = 0x007F, BOF = 0x0809, EOF_ = 0x000A;

// Makes the 18-byte TXO body with two little-endian 16-bit counts: characters at bytes 10 and 11,
// bytes of formatting runs at 12 and 13. Txo(3, 16) therefore has 3 in byte 10 and 16 in byte 12,
// and the text itself belongs in the CONTINUE records that follow.
TRecordData Txo(uint16_t length, uint16_t runBytes) {
  TRecordData body(18, 0);
  body[0] = 0x12, body[1] = 0x02;
  body[10] = uint8_t(length), body[11] = uint8_t(length >> 8);
  body[12] = uint8_t(runBytes), body[13] = uint8_t(runBytes >> 8);
  return body;
}

TRecordData JoinBodies(std::initializer_list<TRecordData> parts) {
  TRecordData all;
  for (const TRecordData& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The client data loaded from the first record of the stream.
template <class Data>
std::unique_ptr<Data> LoadFrom(WorkbookStream& stream) {
  auto data = std::make_unique<Data>();
  // Loading the first record has to be a statement of its own: stream.Header is passed below and
  // must be the header as this call leaves it.
  std::unique_ptr<TBaseRecord> first = stream.Load();
  data->LoadFromStream(stream.File(), stream.Header, std::move(first), nullptr);
  return data;
}

// The records a client data object writes.
std::vector<TRecordData> WrittenBodies(TBaseClientData& data, std::vector<uint16_t>* ids = nullptr) {
  const TRecordData bytes = Written([&](TOle2File& file) { data.SaveToStream(file); });
  // Every caller also checks here that TotalSize agrees with the bytes really written, the 4-byte
  // record headers included.
  EXPECT_EQ(int64_t(bytes.size()), data.TotalSize());
  std::vector<TRecordData> bodies;
  // Each record is a 16-bit id, a 16-bit body length and the body, low byte first, so a step is 4
  // + size. A body of 4 bytes moves the position on by 8.
  for (size_t at = 0; at + 4 <= bytes.size();) {
    const size_t size = bytes[at + 2] | bytes[at + 3] << 8;
    if (ids) ids->push_back(uint16_t(bytes[at] | bytes[at + 1] << 8));
    bodies.emplace_back(bytes.begin() + at + 4, bytes.begin() + at + 4 + size);
    at += 4 + size;
  }
  return bodies;
}

TEST(TextBox, CommentTextIsWrittenWithTwoRuns) {
  auto txo = TTXO::CreateFromData();
  txo->SetValue(u"abc");
  std::vector<uint16_t> ids;
  const std::vector<TRecordData> bodies = WrittenBodies(*txo, &ids);
  ASSERT_EQ(bodies.size(), 3u);
  EXPECT_EQ(ids, (std::vector<uint16_t>{TXO, CONT, CONT}));
  EXPECT_EQ(bodies[0], Txo(3, 16));
  EXPECT_EQ(bodies[1], (TRecordData{0x00, 'a', 'b', 'c'}));
  // Two 8-byte runs make up the 16 bytes that the TXO record announces. The first starts at
  // character 0, the second at 3, which is the length of the text.
  EXPECT_EQ(bodies[2], (TRecordData{0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(txo->Value(), u"abc");

  // One character above 255 makes the whole text 16-bit.
  txo->SetValue(u"a\u20ACb");
  // The leading byte tells the width of the characters: 0 for one byte each, 1 for two. With 1,
  // even the plain letters take two bytes, low byte first, so U+20AC is stored as AC 20.
  EXPECT_EQ(WrittenBodies(*txo)[1], (TRecordData{0x01, 'a', 0, 0xAC, 0x20, 'b', 0}));
  EXPECT_EQ(txo->Value(), u"a\u20ACb");

  // An empty text has neither text nor runs to store, so both counts are 0 and no CONTINUE record
  // may follow.
  txo->SetValue(u"");
  EXPECT_EQ(WrittenBodies(*txo), (std::vector<TRecordData>{Txo(0, 0)}));
  EXPECT_EQ(txo->Value(), u"");
}

TEST(TextBox, LongTextsAreCutIntoRecordsAndReadBack) {
  struct Case {
    char16_t first;
    size_t length, perRecord;
  } cases[] = {{u'x', 10000, 8223}, {u'\u0416', 10000, 4111}, {u'y', 8223, 8223}, {u'z', 8224, 8223}};
  for (const Case& c : cases) {
    String text;
    // The text cycles through seven characters, so pieces joined in the wrong order or with a gap
    // don't compare equal.
    for (size_t i = 0; i < c.length; ++i) text.push_back(char16_t(c.first + i % 7));
    auto txo = TTXO::CreateFromData();
    txo->SetValue(text);
    const std::vector<TRecordData> bodies = WrittenBodies(*txo);
    // Division rounding up: 10000 wide characters need (10000 + 4110) / 4111 = 3 records. The 2
    // added below are the TXO record and the runs.
    const size_t textRecords = (c.length + c.perRecord - 1) / c.perRecord;
    ASSERT_EQ(bodies.size(), 2 + textRecords) << c.length;
    for (size_t i = 1; i < bodies.size(); ++i) EXPECT_LE(bodies[i].size(), 8224u);
    EXPECT_EQ(txo->Value(), text);

    // Written and read again from a workbook stream.
    WorkbookStream stream(Written([&](TOle2File& file) { txo->SaveToStream(file); }));
    auto loaded = LoadFrom<TTXO>(stream);
    EXPECT_EQ(loaded->Value(), text) << c.length;
    EXPECT_FALSE(loaded->RemainingData);
  }
}

TEST(TextBox, TooLongTextIsRefusedAndKeepsTheOldOne) {
  auto txo = TTXO::CreateFromData();
  txo->SetValue(u"kept");
  // The count in the TXO record has 16 bits, so 70000 characters can't be expressed. The failing
  // call must leave the earlier text in place.
  EXPECT_NE(MessageOf([&] { txo->SetValue(String(70000, u'a')); }).find(u"Too many entries"), String::npos);
  EXPECT_EQ(txo->Value(), u"kept");
}

TEST(TextBox, RecordsAfterTheTextAreDrawingData) {
  const TRecordData drawing = {1, 2, 3, 4, 5};
  // Text, runs, then a CONTINUE record with drawing bytes.
  WorkbookStream stream(
      RecordBytes({{TXO, Txo(2, 16)}, {CONT, {0, 'h', 'i'}}, {CONT, TRecordData(16, 0)}, {CONT, drawing}, {EOF_, {}}}));
  auto txo = LoadFrom<TTXO>(stream);
  EXPECT_EQ(txo->Value(), u"hi");
  ASSERT_TRUE(txo->RemainingData);
  EXPECT_EQ(txo->RemainingData->Data, drawing);
  EXPECT_FALSE(txo->RemainingData->Continue);
  // Reading again changes nothing.
  EXPECT_EQ(txo->Value(), u"hi");
  EXPECT_EQ(txo->RemainingData->Data, drawing);

  // A text of length 0 hands over every CONTINUE record.
  WorkbookStream empty(RecordBytes({{TXO, Txo(0, 0)}, {CONT, drawing}, {CONT, {9}}, {EOF_, {}}}));
  auto none = LoadFrom<TTXO>(empty);
  EXPECT_EQ(none->Value(), u"");
  ASSERT_TRUE(none->RemainingData);
  EXPECT_EQ(none->RemainingData->Data, drawing);
  // The second CONTINUE record, {9}, stays chained to the first instead of being dropped.
  ASSERT_TRUE(none->RemainingData->Continue);

  // A text longer than its records is an error, not a read past them.
  WorkbookStream cut(RecordBytes({{TXO, Txo(9, 16)}, {CONT, {0, 'h', 'i'}}, {EOF_, {}}}));
  EXPECT_EQ(MessageOf([&] { LoadFrom<TTXO>(cut); }), u"Error reading record");
}

TEST(ClientObject, TemplatesTakeTheNextId) {
  // The id argument is read and updated: each template raises it by one and takes the result, so
  // the note gets 5 and the picture 6.
  uint16_t maxId = 4;
  auto note = ZUvObj::CreateEmptyNote(maxId);
  EXPECT_EQ(maxId, 5);
  EXPECT_EQ(note->GetId(), 5);
  EXPECT_EQ(note->ObjRecord()->Data.size(), 52u);
  EXPECT_EQ(note->ObjRecord()->CmoId, 25);
  auto picture = ZUvObj::CreateEmptyImg(maxId);
  EXPECT_EQ(picture->GetId(), 6);
  EXPECT_EQ(picture->ObjRecord()->Data.size(), 38u);
  auto button = ZUvObj::CreateEmptyAutoFilter(maxId);
  EXPECT_EQ(button->ObjRecord()->Data.size(), 70u);
  EXPECT_TRUE(button->IsAutoFilter());
  EXPECT_FALSE(note->IsAutoFilter());
  EXPECT_FALSE(picture->IsAutoFilter());
  EXPECT_EQ(WrittenBodies(*note)[0], note->ObjRecord()->Data);

  // There is no 16-bit id after 0xFFFF, so the call must fail rather than wrap round to 0.
  uint16_t full = 0xFFFF;
  EXPECT_NE(MessageOf([&] { ZUvObj::CreateEmptyNote(full); }).find(u"Too many entries"), String::npos);
}

TEST(ClientObject, ContinueRecordsAfterTheSubRecordsAreDrawingData) {
  uint16_t maxId = 0;
  const TRecordData picture = ZUvObj::CreateEmptyImg(maxId)->ObjRecord()->Data;
  const TRecordData drawing = {7, 7, 7};
  WorkbookStream stream(RecordBytes({{OBJ, picture}, {CONT, drawing}, {EOF_, {}}}));
  auto object = LoadFrom<ZUvObj>(stream);
  ASSERT_TRUE(object->RemainingData);
  EXPECT_EQ(object->RemainingData->Data, drawing);
  // The CONTINUE record was moved, not shared: while it also hung on the object's record it would
  // be reachable from two places.
  EXPECT_FALSE(object->ObjRecord()->Continue);  // detached
  EXPECT_EQ(object->GetId(), 1);

  // The autofilter's list box data announces more than the record holds.
  const TRecordData button = ZUvObj::CreateEmptyAutoFilter(maxId)->ObjRecord()->Data;
  WorkbookStream filter(RecordBytes({{OBJ, button}, {CONT, drawing}, {EOF_, {}}}));
  auto loaded = LoadFrom<ZUvObj>(filter);
  EXPECT_TRUE(loaded->IsAutoFilter());
  ASSERT_TRUE(loaded->RemainingData);
  EXPECT_EQ(loaded->RemainingData->Data, drawing);

  // A damaged sub-record list stops quietly.
  WorkbookStream damaged(RecordBytes({{OBJ, {0x15, 0, 0x12, 0, 8, 0, 1, 0, 9, 0}}, {EOF_, {}}}));
  auto broken = LoadFrom<ZUvObj>(damaged);
  EXPECT_FALSE(broken->RemainingData);
}

TEST(ClientObject, PictureDataAndChartsFollowTheirObject) {
  uint16_t maxId = 0;
  const TRecordData picture = ZUvObj::CreateEmptyImg(maxId)->ObjRecord()->Data;
  WorkbookStream withData(RecordBytes({{OBJ, picture}, {IMDATA, {1, 2, 3}}, {EOF_, {}}}));
  auto object = LoadFrom<ZUvObj>(withData);
  ASSERT_TRUE(object->ImData());
  std::vector<uint16_t> ids;
  // The picture data is saved straight after its object, in the order in which it was read.
  WrittenBodies(*object, &ids);
  EXPECT_EQ(ids, (std::vector<uint16_t>{OBJ, IMDATA}));

  TRecordData chartObj = picture;
  chartObj[4] = 5;  // object type chart
  const TRecordData bof = Words({0x0600, 0x0020, 0, 0, 0, 0, 0, 0});
  WorkbookStream chart(RecordBytes(
      {{OBJ, chartObj}, {BOF, bof}, {0x1033, {}}, {0x1034, {}}, {EOF_, {}}, {CONT, {4, 4}}, {EOF_, {}}}));
  auto withChart = LoadFrom<ZUvObj>(chart);
  ASSERT_TRUE(withChart->Chart());
  ASSERT_TRUE(withChart->RemainingData);  // the chart's, as the object has none
  EXPECT_EQ(withChart->RemainingData->Data, (TRecordData{4, 4}));
  ids.clear();
  WrittenBodies(*withChart, &ids);
  // The CONTINUE record is absent here: SaveToStream leaves RemainingData out, and the copy below
  // doesn't take it over either.
  EXPECT_EQ(ids, (std::vector<uint16_t>{OBJ, BOF, 0x1033, 0x1034, EOF_}));
  auto copy = withChart->CopyTo();
  EXPECT_EQ(copy->TotalSize(), withChart->TotalSize());
  EXPECT_FALSE(copy->RemainingData);

  // An object of type chart must be followed directly by a BOF record; any other record there is
  // an error.
  WorkbookStream noBof(RecordBytes({{OBJ, chartObj}, {0x1033, {}}, {EOF_, {}}}));
  EXPECT_EQ(MessageOf([&] { LoadFrom<ZUvObj>(noBof); }), u"Error reading Excel records. File invalid");
}

TEST(ClientObject, OleObjectsAreNotCopied) {
  uint16_t maxId = 0;
  TRecordData ole = ZUvObj::CreateEmptyImg(maxId)->ObjRecord()->Data;
  ole.resize(ole.size() - 4);  // drop the end sub-record
  // Appends a sub-record with id 9 and 2 bytes of data, then puts the end sub-record back. The
  // braces copy the old bytes before the result is assigned, so using the same variable on both
  // sides works.
  ole = JoinBodies({ole, Words({9, 2, 0}), Words({0, 0})});
  WorkbookStream stream(RecordBytes({{OBJ, ole}, {EOF_, {}}}));
  auto object = LoadFrom<ZUvObj>(stream);
  EXPECT_TRUE(object->HasPictFmla);
  EXPECT_EQ(MessageOf([&] { object->CopyTo(); }), u"Can't copy OLE objects embedded on a sheet");

  // An object that never loaded a record has nothing to measure, and asking for its size raises an
  // error.
  ZUvObj empty;
  EXPECT_EQ(MessageOf([&] { empty.TotalSize(); }), u"Error reading Excel records. File invalid");
}

}  // namespace
