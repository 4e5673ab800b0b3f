/*
 * Exercises drawing trees through a full life: hand-built bytes are loaded from a record chain,
 * registered in the drawing's caches, then copied, deleted from or saved, and the results are
 * checked against known ids, counts and bytes. A tree depends on two caches, one for the
 * workbook's group (pictures and shape id clusters) and one for the drawing itself. The group must
 * hold its atom and picture before a drawing is loaded, and the drawing cache needs its lists
 * created first. Sorting shapes and linking rules follow the load, and the group is saved before
 * the drawing.
 */
#include <gtest/gtest.h>

#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/drawing/base_client_data.h"
#include "xlsAdapter/drawing/break_list.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/drawing/drawing_group.h"
#include "xlsAdapter/drawing/escher_caches.h"
#include "xlsAdapter/drawing/escher_group_records.h"
#include "xlsAdapter/drawing/escher_opt_record.h"
#include "xlsAdapter/drawing/escher_rule_records.h"
#include "xlsAdapter/drawing/escher_shape_records.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"
#include "xlsAdapter/tests/drawing/escher_test_support.h"

namespace {

// Packs nine little-endian words, each column or row followed by a zero word. Anchor(0, 1, 2, 3,
// 4) puts its first row, 2, in bytes 6 and 7 of the data.
Bytes Anchor(uint16_t flag, uint16_t col1, uint16_t row1, uint16_t col2, uint16_t row2) {
  Bytes data(18, 0);
  const uint16_t words[] = {flag, col1, 0, row1, 0, col2, 0, row2, 0};
  for (int i = 0; i < 9; ++i) data[2 * i] = uint8_t(words[i]), data[2 * i + 1] = uint8_t(words[i] >> 8);
  return EscherAtom(0xF010, 0, 0, data);
}

// The shape type travels in the header's instance, not in the data, which holds the id and a flags
// word. The whole record takes 16 bytes.
Bytes Shape(uint32_t id, uint16_t type = 75) { return EscherAtom(0xF00A, 2, type, Concat({Le32(id), Le32(0x0A00)})); }

// A table with one property, the count being the header's instance. The store position counts from
// 1, so 1 names Entry(0).
Bytes PictureProperties(uint32_t storePosition) {
  return EscherAtom(0xF00B, 3, 1, Concat({Bytes{0x04, 0x41}, Le32(storePosition)}));
}

// The first field is the rule's own id; the shape ids it refers to follow.
Bytes Rule(uint16_t id, const std::vector<uint32_t>& fields) {
  Bytes data;
  for (uint32_t f : fields) data = Concat({data, Le32(f)});
  return EscherAtom(id, 0, 0, data);
}

// A sheet drawing: the patriarch's group shape 1024, a picture 1025 in rows 2
// to 4, a plain shape 1026 inside an unknown container, and an optional
// rule container.
Bytes SheetDrawing(const std::vector<Bytes>& rules = {}) {
  // The first atom announces 3 shapes with 1026 as the highest id, and its instance 1 is the
  // drawing id. These numbers have to agree with the ids SetUp takes from the group. Shape 1026
  // also carries container 0xF0FE with a 5-byte atom, so records without a meaning here have to
  // survive load and save.
  std::vector<Bytes> drawing = {
      EscherAtom(0xF008, 0, 1, Concat({Le32(3), Le32(1026)})),
      EscherContainer(0xF003, 0,
                      {EscherContainer(0xF004, 0, {EscherAtom(0xF009, 1, 0, Bytes(16, 0)), Shape(1024, 0)}),
                       EscherContainer(0xF004, 0, {Shape(1025), PictureProperties(1), Anchor(0, 1, 2, 3, 4)}),
                       EscherContainer(0xF004, 0,
                                       {Shape(1026, 1), Anchor(2, 5, 6, 7, 8),
                                        EscherContainer(0xF0FE, 0, {EscherAtom(0xF0FD, 0, 3, Filled(5, 9))})})})};
  if (!rules.empty()) drawing.push_back(EscherContainer(0xF005, uint16_t(rules.size()), rules));
  return EscherContainer(0xF002, 0, drawing);
}

const Bytes kJpeg = Filled(300, 0x42);

// One workbook's drawing group with a picture stored and drawing 1's cluster
// holding ids 1024 to 1026, and one sheet drawing loaded into its caches.
class SheetDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    group.EnsureDwgGroup();
    uint32_t id, first;
    Dgg().GetNewDgIdAndCluster(id, first);
    // Takes three ids for drawing 1, as many as SheetDrawing has shapes, so that the next copied
    // shape becomes 1027.
    for (uint32_t last : {1025u, 1024u, 1025u}) Dgg().AddImage(1, last);
    // The picture has to be stored before a drawing is loaded, because store positions are
    // resolved to entries during the load. It starts with one reference, which stands for picture
    // shape 1025.
    TEscherOPTRecord::AddImageToStore(kJpeg, xli_Jpeg, group.RecordCache(), nullptr);
    cache.CreateLists();
  }

  void Load(const Bytes& bytes, const std::vector<size_t>& cuts = {}) {
    std::unique_ptr<TBaseRecord> chain = RecordChain(0x00EC, bytes, cuts);
    const TBaseRecord* current = chain.get();
    size_t position = 0;
    uint8_t header[8];
    // The root's header is read apart because the constructor needs it. Load then goes on from the
    // same record and position, which may already lie in a CONTINUE record if a cut fell inside
    // the header.
    ReadRecordMem(current, position, 8, header);
    root = std::make_unique<TEscherContainerRecord>(TEscherRecordHeader::FromBytes(header), group.RecordCache(),
                                                    &cache, nullptr);
    root->Load(current, position);
    cache.Shape->Sort();
    // Rules name shapes by id, so their pointers are set only after the whole tree is read and the
    // shapes are sorted. Solver stays null in a drawing without rules.
    if (cache.Solver) cache.Solver->FixPointers();
  }

  // Writes the drawing as the sheet does: measured, then cut into records.
  Bytes Save(int64_t* measured = nullptr) {
    RecordSink groupSink;
    group.SaveToStream(groupSink.File());  // numbers the picture store, as the workbook does first
    RecordSink sink;
    TBreakList breakList(sink.File().Position());
    int64_t nextPos = 0, realSize = 0, size = 0, unused = 0;
    int32_t nextDwg = 0x00EC, nextDwg2 = 0x00EC;
    // The first pass has no break list and only measures: the variable unused receives the full
    // stream size, record headers included. The second pass starts from fresh counters and notes
    // in the list where each record begins.
    root->SplitRecords(size, unused, nextDwg2, nullptr);
    root->SplitRecords(nextPos, realSize, nextDwg, &breakList);
    // The size of a record is taken from the entry after it, so the list needs this closing entry
    // with id 0 to give the last record an end.
    breakList.Add(0, int32_t(nextPos));
    root->SaveToStream(sink.File(), breakList);
    if (measured) *measured = unused;
    return sink.Finish();
  }

  TEscherDggRecord& Dgg() { return *group.RecordCache()->Dgg; }
  TEscherBStoreRecord& Store() { return *group.RecordCache()->BStore; }
  TEscherBSERecord& Entry(int i) { return *static_cast<TEscherBSERecord*>(Store().ContainedRecords[i]); }
  // Index 0 is the group shape, 1 the picture and 2 the plain shape; copies are appended from 3
  // on. Deleting a shape moves the later ones down by one, so indexes have to be reconsidered
  // after DeleteTopShape.
  TEscherSpContainerRecord& TopShape(int i) {
    return static_cast<TEscherSpContainerRecord&>(*cache.Patriarch->ContainedRecords[i]);
  }
  void DeleteTopShape(int i) { cache.Patriarch->ContainedRecords.Delete(i); }

  // Members are destroyed in reverse order, so root goes first, while the cache and the group it
  // points to still exist.
  TDrawingGroup group;
  TEscherDwgCache cache;
  std::unique_ptr<TEscherContainerRecord> root;
};

TEST_F(SheetDrawingTest, LoadFillsTheCaches) {
  Load(SheetDrawing());
  ASSERT_NE(cache.Dg, nullptr);
  EXPECT_EQ(cache.Dg->Instance(), 1);
  ASSERT_NE(cache.Patriarch, nullptr);
  EXPECT_EQ(cache.Patriarch->ContainedRecords.Count(), 3);
  EXPECT_EQ(cache.Shape->Count(), 3);
  // The group shape has no anchor, so three shapes give two anchors.
  EXPECT_EQ(cache.Anchor->Count(), 2);
  ASSERT_EQ(cache.Blip->Count(), 1);
  TEscherOPTRecord& table = *(*cache.Blip)[0];
  EXPECT_EQ(table.Row(), 2);
  ASSERT_EQ(table.BlipPtr.size(), 1u);
  EXPECT_EQ(table.BlipPtr[0], &Entry(0));
  EXPECT_EQ(Entry(0).References(), 1u);  // the stored count already includes the reference
  EXPECT_EQ(TopShape(1).SP->ShapeId(), 1025u);
  EXPECT_EQ(TopShape(1).Opt, &table);
  EXPECT_EQ(TopShape(2).Row(), 6);
  EXPECT_EQ(TopShape(0).ClientAnchor, nullptr);
}

TEST_F(SheetDrawingTest, LoadsFromRecordsCutAtEveryPointAndWritesTheSameBytes) {
  const Bytes tree = SheetDrawing();
  std::unique_ptr<TEscherContainerRecord> reference;
  // The tree is 215 bytes long, so it is loaded 214 times. Cuts 1 to 7 split the root's own
  // header, cut 8 puts the first child at the start of the CONTINUE record, and later cuts fall
  // within and between the nested headers and data.
  for (size_t cut = 1; cut < tree.size(); ++cut) {
    TEscherDwgCache local;
    local.CreateLists();
    std::unique_ptr<TBaseRecord> chain = RecordChain(0x00EC, tree, {cut});
    const TBaseRecord* current = chain.get();
    size_t position = 0;
    uint8_t header[8];
    ReadRecordMem(current, position, 8, header);
    TEscherContainerRecord loaded(TEscherRecordHeader::FromBytes(header), group.RecordCache(), &local, nullptr);
    loaded.Load(current, position);
    ASSERT_TRUE(loaded.Loaded()) << cut;
    local.Destroying = true;  // the drawing goes as a whole: no cache upkeep
  }
  Load(tree);
  int64_t measured;
  const Bytes written = Save(&measured);
  EXPECT_EQ(written, BiffStream({{0x00EC, tree}}));
  // The 215 bytes fit one record, so the measured size is 219 with its 4-byte header.
  EXPECT_EQ(measured, int64_t(written.size()));
}

TEST_F(SheetDrawingTest, ZeroSizedRecordsAreCompleteAtOnce) {
  // Neither child has data to wait for, so both have to count as loaded once their headers are
  // read. The atom comes last, where no further bytes could complete it.
  const Bytes tree = EscherContainer(0xF002, 0, {EscherContainer(0xF0F0, 0, {}), EscherAtom(0xF0F1, 0, 0, {})});
  Load(tree);
  EXPECT_TRUE(root->Loaded());
  EXPECT_EQ(root->ContainedRecords.Count(), 2);
  EXPECT_EQ(Save(), BiffStream({{0x00EC, tree}}));
}

TEST_F(SheetDrawingTest, IncompleteTreeIsNotSaved) {
  const Bytes tree = SheetDrawing();
  // Byte 60 lies in the data of the 0xF009 atom, which runs from 48 to 64. That atom, and with it
  // every container around it, is left 4 bytes short.
  Load(Bytes(tree.begin(), tree.begin() + 60));
  EXPECT_FALSE(root->Loaded());
  RecordSink sink;
  TBreakList breakList(0);
  breakList.Add(0x00EC, 0);
  breakList.Add(0, 60);
  EXPECT_EQ(MessageOf([&] { root->SaveToStream(sink.File(), breakList); }), u"Escher record is not fully loaded");
  cache.Destroying = true;
}

TEST_F(SheetDrawingTest, DamagedTreesAreRefused) {
  Bytes negative = EscherContainer(0xF002, 0, {EscherAtom(0xF0F1, 0, 0, Filled(4, 0))});
  // The child's header takes bytes 8 to 15, with the size in the last four. Setting the top byte
  // turns size 4 into 0x80000004, which is negative as a signed number.
  negative[15] = 0x80;  // the atom announces a negative size
  Bytes deep = EscherAtom(0xF0F1, 0, 0, {});
  for (int i = 0; i < 100; ++i) deep = EscherContainer(0xF0F0, 0, {deep});
  // The shape atom has 4 bytes of data where an id and flags need 8.
  const Bytes shortShape = EscherContainer(
      0xF002, 0, {EscherContainer(0xF003, 0, {EscherContainer(0xF004, 0, {EscherAtom(0xF00A, 2, 0, Filled(4, 0))})})});
  // The anchor lies directly in the root, with no shape container to belong to.
  const Bytes loneAnchor = EscherContainer(0xF002, 0, {Anchor(0, 0, 0, 1, 1)});
  // The instance announces two properties, which need 12 bytes, but only 6 are there.
  const Bytes badProperties = EscherContainer(0xF002, 0, {EscherAtom(0xF00B, 3, 2, Filled(6, 0))});
  // Property 0xC380 announces 10 bytes of complex data after the table, but only 4 follow.
  const Bytes complexPastEnd =
      EscherContainer(0xF002, 0, {EscherAtom(0xF00B, 3, 1, Concat({Bytes{0x80, 0xC3}, Le32(10), Bytes(4, 0)}))});
  const Bytes twoDg = EscherContainer(0xF002, 0, {EscherAtom(0xF008, 0, 1, Bytes(8, 0)), EscherAtom(0xF008, 0, 1, Bytes(8, 0))});
  const Bytes twoSolvers = EscherContainer(0xF002, 0, {EscherContainer(0xF005, 0, {}), EscherContainer(0xF005, 0, {})});
  const std::vector<std::pair<Bytes, String>> cases = {
      {negative, u"Error loading Escher record"},
      {deep, u"Error loading Escher record"},
      {shortShape, u"Error loading Escher record"},
      {loneAnchor, u"Error reading Excel records. File invalid"},
      {badProperties, u"Error loading Escher record"},
      {complexPastEnd, u"Error loading Escher record"},
      {twoDg, u"Error loading Escher record. Duplicated Dg"},
      {twoSolvers, u"Error loading Escher record. Duplicated Solver container"},
  };
  for (const auto& [tree, message] : cases) {
    TEscherDwgCache local;
    local.CreateLists();
    std::unique_ptr<TBaseRecord> chain = RecordChain(0x00EC, tree, {});
    const TBaseRecord* current = chain.get();
    // The root's header is taken straight from the tree's first 8 bytes, so loading starts behind
    // it.
    size_t position = 8;
    TEscherContainerRecord loaded(TEscherRecordHeader::FromBytes(tree.data()), group.RecordCache(), &local, nullptr);
    EXPECT_EQ(MessageOf([&] { loaded.Load(current, position); }), message);
    local.Destroying = true;
  }
}

TEST_F(SheetDrawingTest, ShapeNameComesFromTheComplexPart) {
  const Bytes name = {'F', 0, 'i', 0, 's', 0, 'h', 0, 0, 0};
  // Both 6-byte properties come first and the complex data follows the whole table. The value 10
  // is the name's length in bytes: four UTF-16 characters and a terminating zero, which ShapeName
  // leaves out.
  const Bytes properties =
      EscherAtom(0xF00B, 3, 2, Concat({Bytes{0x04, 0x41}, Le32(1), Bytes{0x80, 0xC3}, Le32(10), name}));
  Load(EscherContainer(0xF002, 0,
                       {EscherContainer(0xF003, 0, {EscherContainer(0xF004, 0, {Shape(1025), properties})})}));
  ASSERT_EQ(cache.Blip->Count(), 1);
  EXPECT_EQ((*cache.Blip)[0]->ShapeName, u"Fish");
  // The shape has no anchor, and its row then reads as 0.
  EXPECT_EQ((*cache.Blip)[0]->Row(), 0);
}

TEST_F(SheetDrawingTest, ReferencesOutsideTheStoreNameNoPicture) {
  // The store holds one picture, so position 7 names none. The table stays out of the picture
  // list, yet its bytes are written back unchanged.
  Load(EscherContainer(0xF002, 0, {EscherContainer(0xF004, 0, {Shape(1025), PictureProperties(7)})}));
  EXPECT_EQ(cache.Blip->Count(), 0);
  EXPECT_EQ(Save(), BiffStream({{0x00EC, EscherContainer(0xF002, 0, {EscherContainer(0xF004, 0, {Shape(1025), PictureProperties(7)})})}}));
}

// A reference that named no picture when read names none after a save,
// also once the store holds an entry at its number (the store is sorted after
// a workbook is read and grows as pictures are added).
TEST_F(SheetDrawingTest, AReferenceOutsideTheStoreNamesNoPictureOnceTheStoreHoldsItsNumber) {
  // Position 1 resolves to the stored picture, while position 2 lies just past the end of the
  // store at this moment.
  Load(EscherContainer(0xF002, 0,
                       {EscherContainer(0xF004, 0, {Shape(1025), PictureProperties(1)}),
                        EscherContainer(0xF004, 0, {Shape(1026), PictureProperties(2)})}));
  ASSERT_EQ(cache.Blip->Count(), 1);
  // Position 2 now exists in the store. Writing the old number unchanged would make shape 1026
  // show this new picture on the next read.
  TEscherOPTRecord::AddImageToStore(Filled(200, 0x17), xli_Png, group.RecordCache(), nullptr);
  ASSERT_EQ(Store().ContainedRecords.Count(), 2);
  const Bytes saved = Save();

  TEscherDwgCache reread;
  reread.CreateLists();
  // Skips the 4-byte BIFF header, since the chain takes record bodies only. The drawing is small
  // enough to be a single record.
  std::unique_ptr<TBaseRecord> chain = RecordChain(0x00EC, Bytes(saved.begin() + 4, saved.end()), {});
  const TBaseRecord* current = chain.get();
  size_t position = 0;
  uint8_t header[8];
  ReadRecordMem(current, position, 8, header);
  TEscherContainerRecord loaded(TEscherRecordHeader::FromBytes(header), group.RecordCache(), &reread, nullptr);
  loaded.Load(current, position);
  ASSERT_EQ(reread.Blip->Count(), 1);
  EXPECT_EQ((*reread.Blip)[0]->BlipPtr, (*cache.Blip)[0]->BlipPtr);
  reread.Destroying = true;  // the drawing goes as a whole: no cache upkeep
}

TEST_F(SheetDrawingTest, DrawingWithoutGroupAtomIsRefused) {
  // The fixture's own group got its atom in SetUp, so an empty group cache is used here instead.
  TEscherDwgGroupCache noDgg;
  const Bytes tree = SheetDrawing();
  std::unique_ptr<TBaseRecord> chain = RecordChain(0x00EC, tree, {});
  const TBaseRecord* current = chain.get();
  size_t position = 8;
  TEscherContainerRecord loaded(TEscherRecordHeader::FromBytes(tree.data()), &noDgg, &cache, nullptr);
  EXPECT_EQ(MessageOf([&] { loaded.Load(current, position); }), u"Error loading Escher record");
}

// The picture store and the group atom belong to the workbook's drawing
// group. Met in a sheet's drawing of a workbook whose group lacks them, they
// would stand in for the group's own and go with that sheet while the other
// sheets' pictures still point into them: such a drawing is refused.
TEST(SheetDrawing, GroupRecordsInASheetDrawingAreRefused) {
  const Bytes store = EscherContainer(0xF001, 0, {EscherAtom(0xF007, 2, 5, Filled(44, 1))});
  const Bytes groupAtom = EscherAtom(0xF006, 0, 0, Filled(16, 0));
  const Bytes picture = EscherContainer(0xF003, 0, {EscherContainer(0xF004, 0, {Shape(2049), PictureProperties(1)})});
  for (const Bytes& misplaced : {store, groupAtom}) {
    TEscherDwgGroupCache groupCache;
    std::unique_ptr<TEscherDggRecord> dgg;
    // In the store case the group does have its atom, which leaves the misplaced store as the only
    // reason to refuse. In the other case the group starts without one.
    if (misplaced != groupAtom) dgg = TEscherDggRecord::CreateFromData(&groupCache);
    const Bytes tree =
        EscherContainer(0xF002, 0, {misplaced, EscherAtom(0xF008, 0, 2, Concat({Le32(1), Le32(2049)})), picture});
    TEscherDwgCache cache;
    cache.CreateLists();
    std::unique_ptr<TBaseRecord> chain = RecordChain(0x00EC, tree, {});
    const TBaseRecord* current = chain.get();
    size_t position = 8;
    TEscherContainerRecord loaded(TEscherRecordHeader::FromBytes(tree.data()), &groupCache, &cache, nullptr);
    EXPECT_EQ(MessageOf([&] { loaded.Load(current, position); }), u"Error reading Excel records. File invalid");
    // The refused record must not stay registered: the store pointer is still null, and the group
    // atom is the one set before the load, or null if there was none.
    EXPECT_EQ(groupCache.BStore, nullptr);
    EXPECT_EQ(groupCache.Dgg, dgg.get());
  }
}

TEST_F(SheetDrawingTest, CopiesWithinTheDrawingTakeNewIdsEachPass) {
  Load(SheetDrawing());
  for (int pass = 0; pass < 2; ++pass) {
    // Forgets the copies of the previous pass, so the second pass makes a further shape with id
    // 1028.
    root->ClearCopiedTo();
    // Copying the property table brings its whole shape along. The arguments are offsets in rows
    // and columns: rows 2 to 4 become 12 to 14 in the first pass and 14 to 16 in the second, and
    // column 1 becomes 2.
    TEscherRecord* copy = TopShape(1).Opt->CopyDwg(10 + 2 * pass, 1, nullptr);
    ASSERT_NE(copy, nullptr);
    auto& copied = TopShape(3 + pass);
    EXPECT_EQ(copied.Opt, nullptr);  // made without parent: only the anchor is linked again
    ASSERT_NE(copied.ClientAnchor, nullptr);
    EXPECT_EQ(copied.ClientAnchor->Row1(), 12 + 2 * pass);
    EXPECT_EQ(copied.ClientAnchor->Row2(), 14 + 2 * pass);
    EXPECT_EQ(copied.ClientAnchor->Col1(), 2);
    auto* shape = dynamic_cast<TEscherSPRecord*>(copied.ContainedRecords[0]);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->ShapeId(), 1027u + pass);
  }
  EXPECT_EQ(Entry(0).References(), 3u);
  EXPECT_EQ(cache.Blip->Count(), 3);
  EXPECT_EQ(cache.Shape->Count(), 5);
  EXPECT_EQ(cache.Dg->ShapeCount(), 5u);
  EXPECT_EQ(cache.Dg->MaxSpId(), 1028u);
  EXPECT_EQ(Dgg().ClusterUsed(0), 5u);
  // The group keeps the number after the highest id in use, while the drawing's MaxSpId is the
  // highest id itself, here 1028.
  EXPECT_EQ(Dgg().MaxShapeId(), 1029u);
  // The written tree carries the copies, and the picture keeps store position 1.
  const auto records = ParseBiff(Save());
  ASSERT_EQ(records.size(), 1u);
  // Each copy adds 64 bytes: container header 8, shape 16, property table 14 and anchor 26. The
  // tree grows from 215 to 343 bytes.
  EXPECT_EQ(records[0].Body.size(), SheetDrawing().size() + 2 * (8 + 16 + 14 + 26));
}

TEST_F(SheetDrawingTest, DeletingShapesReleasesTheirPicturesAndIds) {
  Load(SheetDrawing());
  root->ClearCopiedTo();
  TopShape(1).Opt->CopyDwg(10, 0, nullptr);
  EXPECT_EQ(Entry(0).References(), 2u);
  // Index 3 is the copy. Its removal takes one of two references, so the picture stays in the
  // store for the original.
  DeleteTopShape(3);
  EXPECT_EQ(Entry(0).References(), 1u);
  EXPECT_EQ(Store().ContainedRecords.Count(), 1);
  EXPECT_EQ(cache.Shape->Count(), 3);
  EXPECT_EQ(cache.Dg->ShapeCount(), 3u);
  const uint32_t saved = Dgg().ShapesSaved();
  DeleteTopShape(1);
  EXPECT_EQ(Store().ContainedRecords.Count(), 0);  // no shape uses the picture any more
  EXPECT_EQ(cache.Blip->Count(), 0);
  EXPECT_EQ(cache.Anchor->Count(), 1);
  EXPECT_EQ(Dgg().ShapesSaved(), saved - 1);
  EXPECT_EQ(Dgg().ClusterUsed(0), 4u);  // used ids do not come back
}

TEST_F(SheetDrawingTest, RulesFollowTheirShapes) {
  // Rule 2 connects shapes 1025 and 1024 through connector shape 1026, rule 6 is an arc on 1025
  // and rule 4 a callout on 1024. The highest rule id stands in the middle, so MaxRuleId cannot
  // simply be the last one read.
  Load(SheetDrawing({Rule(0xF012, {2, 1025, 1024, 1026, 0, 1}), Rule(0xF014, {6, 1025}), Rule(0xF017, {4, 1024})}));
  ASSERT_NE(cache.Solver, nullptr);
  EXPECT_EQ(cache.Solver->MaxRuleId, 6u);
  auto& connector = static_cast<TEscherConnectorRuleRecord&>(*cache.Solver->ContainedRecords[0]);
  EXPECT_EQ(connector.Shapes[2], TopShape(2).SP);
  DeleteTopShape(1);  // an end shape of the connector and the arc's shape
  // The arc rule goes with its only shape. The connector rule stays and just has the lost end
  // cleared to 0.
  ASSERT_EQ(cache.Solver->ContainedRecords.Count(), 2);
  EXPECT_EQ(connector.SpId(0), 0u);
  EXPECT_EQ(connector.Shapes[0], nullptr);
  EXPECT_EQ(connector.SpId(2), 1026u);
  // Index 1 is now shape 1026. The connector rule is freed with it, so the connector reference
  // must not be used from here on.
  DeleteTopShape(1);  // the connector shape
  ASSERT_EQ(cache.Solver->ContainedRecords.Count(), 1);
  EXPECT_NE(dynamic_cast<TEscherCalloutRuleRecord*>(cache.Solver->ContainedRecords[0]), nullptr);
}

// A rule whose shape id names no shape of the drawing was read that way and
// is kept that way: freeing some other shape neither drops it nor clears its
// ids, though its pointer is as empty as that of a rule whose shape went.
TEST_F(SheetDrawingTest, ARuleNamingNoShapeStaysWhenAnotherShapeIsFreed) {
  // Ids 4000 and 5000 belong to no shape, as the connector shape of one rule and the shape of the
  // other.
  Load(SheetDrawing({Rule(0xF012, {2, 1025, 1026, 4000, 0, 1}), Rule(0xF017, {4, 5000})}));
  auto& connector = static_cast<TEscherConnectorRuleRecord&>(*cache.Solver->ContainedRecords[0]);
  ASSERT_EQ(connector.Shapes[2], nullptr);
  DeleteTopShape(1);  // an end shape of the connector
  ASSERT_EQ(cache.Solver->ContainedRecords.Count(), 2);
  EXPECT_EQ(connector.SpId(0), 0u);
  EXPECT_EQ(connector.SpId(1), 1026u);
  EXPECT_EQ(connector.SpId(2), 4000u);
  EXPECT_EQ(static_cast<TEscherCalloutRuleRecord&>(*cache.Solver->ContainedRecords[1]).SpId(), 5000u);
}

TEST_F(SheetDrawingTest, CopiedConnectorsGetRulesPointingAtTheCopies) {
  Load(SheetDrawing({Rule(0xF012, {2, 1025, 1024, 1026, 0, 1})}));
  root->ClearCopiedTo();
  TopShape(2).SP->CopyDwg(0, 4, nullptr);
  // Rules are not copied along with a shape; this call adds them afterwards, while the shapes
  // still know their copies.
  cache.Solver->ArrangeCopyRowsAndCols(nullptr);
  ASSERT_EQ(cache.Solver->ContainedRecords.Count(), 2);
  auto& copy = static_cast<TEscherConnectorRuleRecord&>(*cache.Solver->ContainedRecords[1]);
  EXPECT_EQ(copy.RuleId(), 4u);
  // Shape 1025 was not copied, so the new rule keeps it as an end. Only the connector shape
  // changes, from 1026 to its copy 1027.
  EXPECT_EQ(copy.SpId(0), 1025u);
  EXPECT_EQ(copy.SpId(2), 1027u);
  EXPECT_EQ(copy.Shapes[2], TopShape(3).ContainedRecords[0]);
  Save();  // the container writes its rule count as its instance
  EXPECT_EQ(cache.Solver->Instance(), 2);
}

TEST_F(SheetDrawingTest, CopyingTheWholeDrawingGivesItNewIds) {
  Load(SheetDrawing());
  TEscherDwgCache copyCache;
  copyCache.CreateLists();
  root->ClearCopiedTo();
  // The copy registers in a cache of its own but shares the group. It therefore becomes drawing 2
  // with the second cluster, whose ids start at 2048, and adds a reference to the same picture
  // instead of storing it again.
  std::unique_ptr<TEscherRecord> copy = TEscherRecord::CopyTo(root.get(), &copyCache, 0, 0, nullptr);
  ASSERT_NE(copyCache.Dg, nullptr);
  EXPECT_EQ(copyCache.Dg->Instance(), 2);
  EXPECT_EQ(copyCache.Shape->Count(), 3);
  copyCache.Shape->Sort();
  EXPECT_EQ((*copyCache.Shape)[0]->ShapeId(), 2048u);
  EXPECT_EQ(copyCache.Dg->ShapeCount(), 3u);
  EXPECT_EQ(Entry(0).References(), 2u);
  EXPECT_EQ(Dgg().ClusterDgId(1), 2u);
  copy.reset();  // gives its cluster back
  EXPECT_EQ(Dgg().ClusterDgId(1), 0u);
  EXPECT_EQ(Entry(0).References(), 1u);
}

TEST(ShapeIds, NewDrawingsAndClusters) {
  TDrawingGroup group;
  group.EnsureDwgGroup();
  TEscherDggRecord& dgg = *group.RecordCache()->Dgg;
  TEscherDwgCache cache;
  cache.CreateLists();
  uint32_t id, first;
  dgg.GetNewDgIdAndCluster(id, first);
  EXPECT_EQ(id, 1u);
  EXPECT_EQ(first, 1024u);
  {
    auto dg = TEscherDgRecord::CreateFromData(0, id, first, group.RecordCache(), &cache);
    EXPECT_EQ(dg->IncMaxShapeId(), 1024u);
    EXPECT_EQ(dg->IncMaxShapeId(), 1025u);
    // Together with the two calls above this makes 1024 ids, 1024 to 2047, which fills the first
    // cluster.
    for (int i = 2; i < 1024; ++i) dg->IncMaxShapeId();
    EXPECT_EQ(dgg.ClusterCount(), 1);
    EXPECT_EQ(dg->IncMaxShapeId(), 2048u);  // the 1025th shape opens a new cluster
    EXPECT_EQ(dgg.ClusterCount(), 2);
    // This count is one more than the number of clusters. The size is the 8-byte header, 16 fixed
    // bytes and 8 for each of the two clusters.
    EXPECT_EQ(dgg.FIDclCount(), 3u);
    EXPECT_EQ(dgg.TotalSizeNoSplit(), 8 + 32);
    EXPECT_EQ(dgg.MaxShapeId(), 2049u);
    EXPECT_EQ(dgg.ShapesSaved(), 1025u);
    uint32_t id2, first2;
    dgg.GetNewDgIdAndCluster(id2, first2);
    EXPECT_EQ(id2, 2u);
    // Drawing 1 holds the clusters at 1024 and 2048, so drawing 2 gets the third, at 3 * 1024.
    EXPECT_EQ(first2, 3072u);
  }
  // Drawing 1 gave its clusters back: the next drawing reuses the first free one.
  EXPECT_EQ(dgg.ClusterDgId(0), 0u);
  EXPECT_EQ(dgg.ClusterDgId(1), 0u);
  dgg.GetNewDgIdAndCluster(id, first);
  // Drawing numbers go on counting although clusters are reused: the new drawing is 3, and its
  // cluster starts again at 1024 with no id used.
  EXPECT_EQ(id, 3u);
  EXPECT_EQ(first, 1024u);
  EXPECT_EQ(dgg.ClusterUsed(0), 0u);
}

// Client data standing for an OBJ record with the given body.
class FakeObject : public TBaseClientData {
 public:
  explicit FakeObject(uint16_t id) : FId(id) {}
  void Clear() override {}
  void LoadFromStream(TOle2File&, TRecordHeader&, std::unique_ptr<TBaseRecord>, TSST*) override {}
  void ArrangeCopySheet(const TSheetInfo&) override {}
  uint16_t GetId() const override { return FId; }
  // Takes the next id and raises the shared maximum, so objects arranged one after another get
  // different ids. CopyTo keeps the old id until this is called on the copy.
  void ArrangeId(uint16_t& MaxId) override { FId = ++MaxId; }
  std::unique_ptr<TBaseClientData> CopyTo() const override { return std::make_unique<FakeObject>(FId); }
  void SaveToStream(TOle2File& DataStream) override {
    DataStream.WriteHeader(0x005D, 2);
    DataStream.Write16(FId);
  }
  // Must match what SaveToStream writes, a 4-byte header and 2 bytes of id, because the measured
  // size of the drawing is compared with the bytes written.
  int64_t TotalSize() override { return 6; }
  void ArrangeInsertRowsAndCols(int32_t, int32_t, int32_t, int32_t, const TSheetInfo&) override {}

 private:
  uint16_t FId;
};

TEST_F(SheetDrawingTest, ClientDataIsWrittenBetweenDrawingRecords) {
  const Bytes firstShape = EscherContainer(0xF004, 0, {Shape(1025), EscherAtom(0xF011, 0, 0, {})});
  const Bytes secondShape = EscherContainer(0xF004, 0, {Shape(1026), EscherAtom(0xF011, 0, 0, {})});
  const Bytes tree = EscherContainer(0xF002, 0,
                                     {EscherAtom(0xF008, 0, 1, Concat({Le32(2), Le32(1026)})),
                                      EscherContainer(0xF003, 0, {firstShape, secondShape})});
  // The first part ends right behind the first shape's empty 0xF011 atom: 8 + 16 + 8 + 32 = 64 of
  // the tree's 96 bytes. The object of that atom comes in a separate record, so the drawing has to
  // be interrupted there.
  const size_t split = 8 + 16 + 8 + firstShape.size();
  Load(Bytes(tree.begin(), tree.begin() + split));
  TClientDataKind kind;
  ASSERT_TRUE(root->WaitingClientData(kind));
  EXPECT_EQ(kind, TClientDataKind::Obj);
  root->AssignClientData(std::make_unique<FakeObject>(1));
  std::unique_ptr<TBaseRecord> rest = RecordChain(0x00EC, Bytes(tree.begin() + split, tree.end()), {});
  const TBaseRecord* current = rest.get();
  // The second chain continues the tree and has no root header, so reading starts at 0. The object
  // must be assigned before this, as the tree is waiting for it.
  size_t position = 0;
  root->Load(current, position);
  ASSERT_TRUE(root->WaitingClientData(kind));
  root->AssignClientData(std::make_unique<FakeObject>(2));
  EXPECT_FALSE(root->WaitingClientData(kind));
  EXPECT_EQ(cache.MaxObjId, 2);
  ASSERT_EQ(cache.Obj->Count(), 2);

  int64_t measured;
  const Bytes written = Save(&measured);
  // Two drawing records of 4 + 64 and 4 + 32 bytes and two objects of 6 bytes make 116.
  EXPECT_EQ(measured, int64_t(written.size()));
  const auto records = ParseBiff(written);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].Id, 0x00EC);
  EXPECT_EQ(records[0].Body, Bytes(tree.begin(), tree.begin() + split));
  EXPECT_EQ(records[1].Id, 0x005D);
  EXPECT_EQ(records[2].Id, 0x00EC);
  EXPECT_EQ(records[2].Body, Bytes(tree.begin() + split, tree.end()));
  EXPECT_EQ(records[3].Body, (Bytes{2, 0}));

  // A copy within the drawing takes the next object id.
  root->ClearCopiedTo();
  auto* copy = static_cast<TEscherClientDataRecord*>((*cache.Obj)[0]->CopyDwg(0, 0, nullptr));
  EXPECT_EQ(copy->ObjId(), 3);
}

TEST(BreakList, PointsOutsideTheListAreALogicalError) {
  TBreakList list(100);
  list.Add(0x00EC, 0);
  // With a single entry there is no following one to give the current record its size.
  EXPECT_EQ(MessageOf([&] { list.CurrentSize(); }), u"ZeviDuv: Logical Error");
  list.Add(0x003C, 8224);
  list.Add(0, 10);
  EXPECT_EQ(list.AcumSize(), 100);
  EXPECT_EQ(list.CurrentSize(), 8224);
  list.IncCurrent();
  // The start position 100 grows by the finished record's 8224 bytes and its 4-byte header, to
  // 8328.
  EXPECT_EQ(list.AcumSize(), 100 + 8224 + 4);
  EXPECT_EQ(list.CurrentId(), 0x003C);
  list.IncCurrent();
  // The third step leaves the list of three entries, so even the id can no longer be read.
  list.IncCurrent();
  EXPECT_EQ(MessageOf([&] { list.CurrentId(); }), u"ZeviDuv: Logical Error");
}

}  // namespace
