/*
 * Builds shape containers from their atoms and hands them back to the caller, who owns them and
 * has to add them to the patriarch. A shape gets a container, a shape atom with a new id, a
 * property table, an anchor and a client data atom, and a comment box also gets a text box. All
 * builders share the drawing's cache: the patriarch found there becomes the parent, and the
 * drawing atom found there gives out shape ids. A drawing therefore has to be loaded or made by
 * CreateBasicDrawing before pictures, comments or buttons can be built.
 */
#include "xlsAdapter/drawing/drawing_shapes.h"

#include <algorithm>

#include "xlsAdapter/drawing/client_object.h"
#include "xlsAdapter/drawing/drawing_group.h"
#include "xlsAdapter/drawing/escher_caches.h"
#include "xlsAdapter/drawing/escher_group_records.h"
#include "xlsAdapter/drawing/escher_opt_record.h"
#include "xlsAdapter/drawing/sheet_metrics.h"
#include "xlsAdapter/drawing/text_box.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr uint16_t DgContainerId = 0xF002;
constexpr uint16_t SpgrContainerId = 0xF003;
constexpr uint16_t SpContainerId = 0xF004;
constexpr uint16_t SpgrAtomId = 0xF009;
constexpr uint16_t SpAtomId = 0xF00A;
constexpr uint16_t OptId = 0xF00B;
constexpr uint32_t ShapeFlags = 0x0A00;  // has anchor, has shape type
constexpr uint32_t PatriarchFlags = 0x0005;
constexpr uint16_t PictureFrame = 75, HostControl = 201, TextBox = 202;

struct TProperty {
  uint16_t Id;
  uint32_t Value;
};

// Packs each property into 6 bytes, id first and value at offset 2, in the order given. Data that
// belongs to a property but doesn't fit its 4-byte value is appended by the caller behind this
// table.
TRecordData PropertyData(const std::vector<TProperty>& properties) {
  TRecordData data(6 * properties.size());
  for (size_t i = 0; i < properties.size(); ++i) {
    SetWord(data, 6 * i, properties[i].Id);
    SetLongWord(data, 6 * i + 2, properties[i].Value);
  }
  return data;
}

// Turns a missing patriarch into an exception, so the builders that call it first fail before a
// shape id or a place in the picture store is used up.
TEscherSpgrContainerRecord& Patriarch(TEscherDwgCache& Cache) {
  if (!Cache.Patriarch) throw Exception(XlsMessages::ErrLoadingEscher);
  return *Cache.Patriarch;
}

TEscherDgRecord& Dg(TEscherDwgCache& Cache) {
  if (!Cache.Dg) throw Exception(XlsMessages::ErrLoadingEscher);
  return *Cache.Dg;
}

std::unique_ptr<TEscherSpContainerRecord> NewContainer(TDrawingGroup& DrawingGroup, TEscherDwgCache& Cache,
                                                       TEscherContainerRecord* Parent) {
  return std::make_unique<TEscherSpContainerRecord>(
      TEscherRecordHeader{TEscherRecordHeader::MakePre(0xF, 0), SpContainerId, 0}, DrawingGroup.RecordCache(), &Cache,
      Parent);
}

// The 8-byte body holds the shape id and then the flags, while the shape type travels in the
// record header. Each call draws a new id from the drawing atom, which must already be in the
// cache.
void AddShapeAtom(TEscherSpContainerRecord& Shape, uint16_t ShapeType, uint32_t Flags, TDrawingGroup& DrawingGroup,
                  TEscherDwgCache& Cache) {
  TRecordData data(8, 0);
  SetLongWord(data, 0, Dg(Cache).IncMaxShapeId());
  SetLongWord(data, 4, Flags);
  Shape.AddChild(TEscherDataRecord::CreateFromData<TEscherSPRecord>(TEscherRecordHeader::MakePre(2, ShapeType),
                                                                    SpAtomId, std::move(data),
                                                                    DrawingGroup.RecordCache(), &Cache, &Shape));
}

// Count is the number of 6-byte entries, not the size of Data. A picture passes 4 although its
// file name follows the 24 bytes of entries.
void AddProperties(TEscherSpContainerRecord& Shape, TRecordData Data, uint16_t Count, TDrawingGroup& DrawingGroup,
                   TEscherDwgCache& Cache) {
  Shape.AddChild(TEscherOPTRecord::CreateFromData(TEscherRecordHeader::MakePre(3, Count), std::move(Data),
                                                  DrawingGroup.RecordCache(), &Cache, &Shape));
}

void AddAnchor(TEscherSpContainerRecord& Shape, const TClientAnchor& Anchor, TDrawingGroup& DrawingGroup,
               TEscherDwgCache& Cache, const TSheetMetrics* sSheet) {
  Shape.AddChild(
      TEscherClientAnchorRecord::CreateFromData(Anchor, DrawingGroup.RecordCache(), &Cache, &Shape, sSheet));
}

// The object is attached before the atom moves into the shape. The reference returned is to an
// atom that Shape owns, so it must not be used after the shape is freed.
TEscherClientDataRecord& AddClientData(TEscherSpContainerRecord& Shape, std::unique_ptr<ZUvObj> Object,
                                       TDrawingGroup& DrawingGroup, TEscherDwgCache& Cache) {
  auto atom = TEscherClientDataRecord::CreateFromData(DrawingGroup.RecordCache(), &Cache, &Shape);
  atom->AssignClientData(std::move(Object));
  return static_cast<TEscherClientDataRecord&>(*Shape.AddChild(std::move(atom)));
}

// Any anchor type not named here gives 0, so a value added to the enumeration would silently share
// that flag.
uint16_t AnchorFlag(TRazAnchorType Anchor) {
  switch (Anchor) {
    case at_MoveAndDontResize: return 2;
    case at_DontMoveAndDontResize: return 3;
    default: return 0;
  }
}

// Values are cut to 16 bits without a range check, so -1 would become 65535; callers must pass
// columns, rows and offsets that fit.
TClientAnchor AnchorOf(uint16_t Flag, const TImageProperties& p) {
  auto w = [](int32_t value) { return static_cast<uint16_t>(value); };
  return {Flag, w(p.Col1), w(p.dx1), w(p.Row1), w(p.dy1), w(p.Col2), w(p.dx2), w(p.Row2), w(p.dy2)};
}

}  // namespace

const std::vector<uint8_t>& EmptyPictureData() {
  // Built on first use and then shared. The 54 bytes are 40 of header, 8 of palette and 6 of
  // image. The second palette entry, at byte 44, stays zero and so is black; the zero pixel bits
  // pick entry 0, which makes the pixel white.
  static const std::vector<uint8_t> data = [] {
    std::vector<uint8_t> bytes(54, 0);
    SetLongWord(bytes, 0, 40);  // header size
    SetLongWord(bytes, 4, 1);   // width
    SetLongWord(bytes, 8, 1);   // height
    SetWord(bytes, 12, 1);      // planes
    SetWord(bytes, 14, 1);      // bits per pixel
    SetLongWord(bytes, 20, 6);  // image bytes: one row of 4 and 2 spare
    SetLongWord(bytes, 32, 2);  // colours used
    SetLongWord(bytes, 40, 0x00FFFFFF);  // white, then black
    return bytes;
  }();
  return data;
}

std::unique_ptr<TEscherContainerRecord> CreateBasicDrawing(TDrawingGroup& DrawingGroup, TEscherDwgCache& Cache) {
  TEscherDwgGroupCache* group = DrawingGroup.RecordCache();
  // The group atom has to exist before a drawing can get its id; EnsureDwgGroup adds one where it
  // is missing.
  if (!group->Dgg) throw Exception(XlsMessages::ErrLoadingEscher);
  auto root = std::make_unique<TEscherContainerRecord>(
      TEscherRecordHeader{TEscherRecordHeader::MakePre(0xF, 0), DgContainerId, 0}, group, &Cache, nullptr);
  uint32_t id, firstShapeId;
  group->Dgg->GetNewDgIdAndCluster(id, firstShapeId);
  // The drawing atom must come before the group's own shape, because AddShapeAtom looks it up in
  // the cache for the shape id and throws without it.
  root->AddChild(TEscherDgRecord::CreateFromData(0, id, firstShapeId, group, &Cache));
  auto* patriarch = static_cast<TEscherContainerRecord*>(root->AddChild(std::make_unique<TEscherSpgrContainerRecord>(
      TEscherRecordHeader{TEscherRecordHeader::MakePre(0xF, 0), SpgrContainerId, 0}, group, &Cache, root.get())));
  std::unique_ptr<TEscherSpContainerRecord> groupShape = NewContainer(DrawingGroup, Cache, patriarch);
  groupShape->AddChild(TEscherDataRecord::CreateFromData(TEscherRecordHeader::MakePre(1, 0), SpgrAtomId,
                                                         TRecordData(16, 0), group, &Cache, groupShape.get()));
  AddShapeAtom(*groupShape, 0, PatriarchFlags, DrawingGroup, Cache);
  patriarch->AddChild(std::move(groupShape));
  return root;
}

std::unique_ptr<TEscherSpContainerRecord> NewPictureShape(const std::vector<uint8_t>& aData, TXlsImgTypes aDataType,
                                                          const TImageProperties& Properties,
                                                          TRazAnchorType Anchor, TDrawingGroup& DrawingGroup,
                                                          TEscherDwgCache& Cache, const TSheetMetrics* sSheet) {
  std::unique_ptr<TEscherSpContainerRecord> shape = NewContainer(DrawingGroup, Cache, &Patriarch(Cache));
  AddShapeAtom(*shape, PictureFrame, ShapeFlags, DrawingGroup, Cache);
  const String& name = Properties.FileName;
  // Two bytes per character and two for the closing zero: "a.png" takes 12 bytes, and an empty
  // name still takes 2.
  const auto nameBytes = static_cast<uint32_t>(2 * name.size() + 2);
  // The store counts from 0 but the property counts from 1, so the first picture is written as 1.
  const int32_t index = TEscherOPTRecord::AddImageToStore(aData, aDataType, DrawingGroup.RecordCache(), &Cache);
  TRecordData data = PropertyData(
      {{0x4104, static_cast<uint32_t>(index + 1)}, {0xC105, nameBytes}, {0x01BF, 0x00010000}, {0x03BF, 0x00080000}});
  // The name starts right after the four entries, at byte 24. Resizing fills with zeros, so the
  // loop needn't write the terminator.
  const size_t complex = data.size();
  data.resize(complex + nameBytes, 0);
  for (size_t i = 0; i < name.size(); ++i) SetWord(data, complex + 2 * i, name[i]);
  AddProperties(*shape, std::move(data), 4, DrawingGroup, Cache);
  AddAnchor(*shape, AnchorOf(AnchorFlag(Anchor), Properties), DrawingGroup, Cache, sSheet);
  AddClientData(*shape, ZUvObj::CreateEmptyImg(Cache.MaxObjId), DrawingGroup, Cache);
  return shape;
}

std::unique_ptr<TEscherSpContainerRecord> NewCommentShape(const TImageProperties& Properties,
                                                          TDrawingGroup& DrawingGroup, TEscherDwgCache& Cache,
                                                          const TSheetMetrics* sSheet,
                                                          TEscherClientDataRecord*& ClientData) {
  std::unique_ptr<TEscherSpContainerRecord> shape = NewContainer(DrawingGroup, Cache, &Patriarch(Cache));
  AddShapeAtom(*shape, TextBox, ShapeFlags, DrawingGroup, Cache);
  // The count passed after the list must equal its nine entries; adding or dropping a property
  // means changing both.
  AddProperties(*shape,
                PropertyData({{0x0080, 0},
                              {0x00BF, 0x00080008},
                              {0x0158, 0},
                              {0x0181, 0x08000050},
                              {0x0183, 0x08000050},
                              {0x01BF, 0x00110010},
                              {0x0201, 0},
                              {0x023F, 0x00030003},
                              {0x03BF, 0x000A0002}}),
                9, DrawingGroup, Cache);
  // Flag 3 is what AnchorFlag gives for at_DontMoveAndDontResize.
  AddAnchor(*shape, AnchorOf(3, Properties), DrawingGroup, Cache, sSheet);
  // ClientData points into the shape being built, so it is usable only once the function has
  // returned, and only while the returned shape lives.
  ClientData = &AddClientData(*shape, ZUvObj::CreateEmptyNote(Cache.MaxObjId), DrawingGroup, Cache);
  auto textBox = TEscherClientTextBoxRecord::CreateFromData(DrawingGroup.RecordCache(), &Cache, shape.get());
  textBox->AssignClientData(TTXO::CreateFromData());
  shape->AddChild(std::move(textBox));
  return shape;
}

std::unique_ptr<TEscherSpContainerRecord> NewAutoFilterShape(int32_t Row, int32_t Col, TDrawingGroup& DrawingGroup,
                                                             TEscherDwgCache& Cache, const TSheetMetrics* sSheet) {
  std::unique_ptr<TEscherSpContainerRecord> shape = NewContainer(DrawingGroup, Cache, &Patriarch(Cache));
  AddShapeAtom(*shape, HostControl, ShapeFlags, DrawingGroup, Cache);
  AddProperties(*shape,
                PropertyData({{0x007F, 0x01040104}, {0x00BF, 0x00080008}, {0x01FF, 0x00080000}, {0x03BF, 0x00020000}}),
                4, DrawingGroup, Cache);
  // The button covers its cell; at the sheet's last row or column it stays inside the sheet.
  TClientAnchor anchor;
  anchor.Flag = 1;
  anchor.Col1 = static_cast<uint16_t>(Col);
  anchor.Row1 = static_cast<uint16_t>(Row);
  // A button at column 3 spans columns 3 to 4. At MaxAnchorCol the end column equals the start
  // column, and rows work the same way.
  anchor.Col2 = static_cast<uint16_t>(std::min(Col + 1, MaxAnchorCol));
  anchor.Row2 = static_cast<uint16_t>(std::min(Row + 1, MaxAnchorRow));
  AddAnchor(*shape, anchor, DrawingGroup, Cache, sSheet);
  AddClientData(*shape, ZUvObj::CreateEmptyAutoFilter(Cache.MaxObjId), DrawingGroup, Cache);
  return shape;
}
