// The drag-and-drop unit: effects from keys, the offered data object and its
// format list, reading a dropped data object, and the target and source
// protocols.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "grid/dragdrop/dsg_drop_source.h"
#include "grid/dragdrop/dsg_drop_target.h"
#include "grid/dragdrop/enum_formats.h"
#include "grid/dragdrop/rtf_drop_switch.h"
#include "grid/dragdrop/source_data_object.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// Checks the drag-and-drop classes without a real drag: the tests build data objects in memory and
// call the COM methods directly. Two helpers fetch a format's block as text or as bytes and
// release the medium. On the offering side, the tests ask for formats, blocks and the format list.
// On the receiving side, they fill plain data objects, some deliberately malformed, and read them
// or pass them through DragEnter, DragOver and Drop. Logging subclasses record the calls in order.
// The rich-text switch is shared by all of them, so the fixture turns it off after each test.
String DropUnitBlockText(IDataObject* data, CLIPFORMAT format) {
  STGMEDIUM medium;
  // The marker keeps a refused format apart from a block that holds an empty text.
  if (data->GetData(GlobalFormat(format), &medium) != S_OK) return u"<none>";
  // The bytes are copied into the vector before the medium is released, because the global block
  // may not be used afterwards.
  const std::vector<uint8_t> bytes = GlobalBytes(medium.hGlobal);
  ReleaseStgMedium(&medium);
  // The text is read up to its zero, so the block must hold the terminator; a source that left it
  // out would be read past its end.
  if (format == CF_UNICODETEXT) return String(reinterpret_cast<const char16_t*>(bytes.data()));
  return AnsiToString(reinterpret_cast<const char*>(bytes.data()));
}

// Gives the raw block for layout checks; a refused format comes back as an empty vector, so
// callers check the size before they read.
std::vector<uint8_t> DropUnitBlock(IDataObject* data, CLIPFORMAT format) {
  STGMEDIUM medium;
  if (data->GetData(GlobalFormat(format), &medium) != S_OK) return {};
  std::vector<uint8_t> bytes = GlobalBytes(medium.hGlobal);
  ReleaseStgMedium(&medium);
  return bytes;
}

class DropUnitTest : public ::testing::Test {
 protected:
  // The private formats have no number until they are registered, so this comes before any test
  // asks for one.
  void SetUp() override { RegisterDropFormats(); }
  void TearDown() override { SetRTFDropEnabled(false); }
};

TEST_F(DropUnitTest, TheKeysPickTheEffect) {
  struct Case {
    DWORD Keys;
    DROPEFFECT Allowed, Expected;
  };
  // Without keys, move wins when both effects are allowed. Ctrl gives copy even where only move is
  // allowed, and a source that allows only copy gets copy without any key.
  for (Case c : {Case{0, DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_MOVE},
                 Case{MK_CONTROL, DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_COPY},
                 Case{MK_CONTROL, DROPEFFECT_MOVE, DROPEFFECT_COPY}, Case{0, DROPEFFECT_COPY, DROPEFFECT_COPY},
                 Case{MK_SHIFT, DROPEFFECT_MOVE, DROPEFFECT_MOVE}})
    EXPECT_EQ(DropEffectFromKeys(c.Keys, c.Allowed), c.Expected) << c.Keys << " " << c.Allowed;
}

TEST_F(DropUnitTest, TheFormatsGetTheirNumbers) {
  // Zero means that no format was registered. The column and rich-text numbers must also differ,
  // or one block would be taken for the other.
  EXPECT_NE(RichTextClipFormat(), 0);
  EXPECT_NE(GridColumnClipFormat(), RichTextClipFormat());
  EXPECT_NE(GridCellsClipFormat(), 0);
  EXPECT_NE(URLClipFormat(), 0);
}

TEST_F(DropUnitTest, TheDataObjectAnswersOnlyForWhatItHolds) {
  TMemoryStream stream;
  stream.Write("cells", 5);
  // A column of -1 means no column and a null stream means no cells, so each of the three objects
  // holds a different set of formats.
  TComPtr<IDataObject> text(new TSourceDataObject(u"a\tb", u"{\\rtf1 a}", -1, nullptr));
  TComPtr<IDataObject> cells(new TSourceDataObject(u"a", u"", -1, &stream));
  TComPtr<IDataObject> column(new TSourceDataObject(u"", u"", 3, nullptr));
  struct Case {
    IDataObject* Data;
    CLIPFORMAT Format;
    HRESULT Expected;
  };
  // Each object is asked for something it holds and most also for something it lacks. Rich text is
  // refused here although the first object has it, because the switch is still off.
  const Case cases[] = {
      {text.Get(), CF_UNICODETEXT, S_OK},
      {text.Get(), CF_TEXT, S_OK},
      {text.Get(), RichTextClipFormat(), DV_E_FORMATETC},  // the rich-text switch is off
      {text.Get(), GridCellsClipFormat(), DV_E_FORMATETC},
      {text.Get(), GridColumnClipFormat(), DV_E_FORMATETC},
      {cells.Get(), GridCellsClipFormat(), S_OK},
      {column.Get(), GridColumnClipFormat(), S_OK},
      {column.Get(), CF_UNICODETEXT, DV_E_FORMATETC},
      {text.Get(), CF_HDROP, DV_E_FORMATETC},
  };
  for (const Case& c : cases) EXPECT_EQ(c.Data->QueryGetData(GlobalFormat(c.Format)), c.Expected) << c.Format;
  FORMATETC wrongMedium = GlobalFormat(CF_UNICODETEXT);
  // A request that names a second medium besides global memory is refused, even though global
  // memory is among those it accepts.
  wrongMedium.tymed = TYMED_HGLOBAL | TYMED_ISTREAM;
  EXPECT_EQ(text->QueryGetData(wrongMedium), DV_E_FORMATETC);
  FORMATETC wrongAspect = GlobalFormat(CF_UNICODETEXT);
  wrongAspect.dwAspect = DVASPECT_ICON;
  EXPECT_EQ(text->QueryGetData(wrongAspect), DV_E_FORMATETC);

  // The object was built while the switch was off and now answers for rich text, so the switch is
  // read at each request and not when the object is created.
  SetRTFDropEnabled(true);
  EXPECT_EQ(text->QueryGetData(GlobalFormat(RichTextClipFormat())), S_OK);
  EXPECT_EQ(DropUnitBlockText(text.Get(), RichTextClipFormat()), u"{\\rtf1 a}");
}

TEST_F(DropUnitTest, BlocksCarryTheDataInTheirLayout) {
  TMemoryStream stream;
  stream.Write("cells", 5);
  TComPtr<IDataObject> data(new TSourceDataObject(u"Ωmega\tça", u"", -1, &stream));
  EXPECT_EQ(DropUnitBlockText(data.Get(), CF_UNICODETEXT), u"Ωmega\tça");
  // The 8-bit block has no Ω and puts a question mark there, while ç has a code and survives.
  EXPECT_EQ(DropUnitBlockText(data.Get(), CF_TEXT), u"?mega\tça") << "8-bit text keeps what its code page has";
  const std::vector<uint8_t> block = DropUnitBlock(data.Get(), GridCellsClipFormat());
  // 4 bytes of length, 4 zero bytes and the 5 bytes of "cells" make 13.
  ASSERT_EQ(block.size(), 13u);
  // Zero starts at 1 so that the 0 expected later can only come from the block.
  uint32_t length = 0, zero = 1;
  std::memcpy(&length, block.data(), 4);
  std::memcpy(&zero, block.data() + 4, 4);
  EXPECT_EQ(length, 5u);
  EXPECT_EQ(zero, 0u);
  EXPECT_EQ(std::string(block.begin() + 8, block.end()), "cells");

  TComPtr<IDataObject> column(new TSourceDataObject(u"", u"", 7, nullptr));
  const std::vector<uint8_t> columnBlock = DropUnitBlock(column.Get(), GridColumnClipFormat());
  // A column is a bare 32-bit number with its low byte first, so column 7 begins with the byte 7.
  ASSERT_EQ(columnBlock.size(), 4u);
  EXPECT_EQ(columnBlock[0], 7);
  STGMEDIUM medium;
  // These calls are refused even for a format the object holds: data leaves it only through
  // GetData, and nobody can store data in it or subscribe to changes.
  EXPECT_EQ(column->GetDataHere(GlobalFormat(GridColumnClipFormat()), &medium), DV_E_FORMATETC);
  EXPECT_EQ(column->SetData(GlobalFormat(GridColumnClipFormat()), &medium, TRUE), DV_E_FORMATETC);
  EXPECT_EQ(column->DAdvise(GlobalFormat(CF_TEXT), 0, nullptr, nullptr), OLE_E_ADVISENOTSUPPORTED);
}

// Reads the enumerator to its end from wherever it stands, one entry at a time. Asking for a
// single entry is what allows the count pointer to be null.
std::vector<CLIPFORMAT> DropUnitFormats(IEnumFORMATETC* e) {
  std::vector<CLIPFORMAT> formats;
  FORMATETC f;
  while (e->Next(1, &f, nullptr) == S_OK) formats.push_back(f.cfFormat);
  return formats;
}

TEST_F(DropUnitTest, TheFormatListPutsUnicodeTextFirstAndAddsColumnAndCells) {
  TMemoryStream stream;
  struct Case {
    int32_t Column;
    TMemoryStream* Stream;
    std::vector<CLIPFORMAT> Expected;
  };
  // The list depends only on the column and the stream. Rich text is listed although its text is
  // empty and the switch is off, so a listed format isn't a promise that GetData will deliver it.
  const Case cases[] = {
      {-1, nullptr, {CF_UNICODETEXT, RichTextClipFormat(), CF_TEXT}},
      {2, nullptr, {CF_UNICODETEXT, RichTextClipFormat(), CF_TEXT, GridColumnClipFormat()}},
      {-1, &stream, {CF_UNICODETEXT, RichTextClipFormat(), CF_TEXT, GridCellsClipFormat()}},
      {2, &stream, {CF_UNICODETEXT, RichTextClipFormat(), CF_TEXT, GridColumnClipFormat(), GridCellsClipFormat()}},
  };
  for (const Case& c : cases) {
    TComPtr<IDataObject> data(new TSourceDataObject(u"x", u"", c.Column, c.Stream));
    IEnumFORMATETC* raw = nullptr;
    ASSERT_EQ(data->EnumFormatEtc(DATADIR_GET, &raw), S_OK);
    // The pointer comes back with a reference already counted for the caller; Adopt takes that one
    // over, so it is released exactly once.
    TComPtr<IEnumFORMATETC> e = TComPtr<IEnumFORMATETC>::Adopt(raw);
    EXPECT_EQ(DropUnitFormats(e.Get()), c.Expected);
  }
  TComPtr<IDataObject> data(new TSourceDataObject(u"x", u"", -1, nullptr));
  IEnumFORMATETC* raw = nullptr;
  // Only the direction for reading has a list; for the other the pointer has to stay null.
  EXPECT_EQ(data->EnumFormatEtc(DATADIR_SET, &raw), E_NOTIMPL);
  EXPECT_EQ(raw, nullptr);
}

TEST_F(DropUnitTest, TheFormatListStepsSkipsAndClones) {
  // With a column and no cells the list has four entries: Unicode text, rich text, 8-bit text and
  // column.
  TComPtr<IEnumFORMATETC> e(new TSourceEnumFormatEtc(true, false));
  FORMATETC got[4];
  ULONG fetched = 0;
  EXPECT_EQ(e->Next(2, got, &fetched), S_OK);
  EXPECT_EQ(fetched, 2u);
  EXPECT_EQ(got[1].cfFormat, RichTextClipFormat());
  EXPECT_EQ(got[1].lindex, -1);
  EXPECT_EQ(got[1].tymed, DWORD(TYMED_HGLOBAL));
  IEnumFORMATETC* rawClone = nullptr;
  // The clone is taken after two entries and must keep that position for itself while the original
  // runs on.
  ASSERT_EQ(e->Clone(&rawClone), S_OK);
  TComPtr<IEnumFORMATETC> clone = TComPtr<IEnumFORMATETC>::Adopt(rawClone);
  // Four are asked for and two are left, so the answer is S_FALSE with a count of 2, and those two
  // are still filled in.
  EXPECT_EQ(e->Next(4, got, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 2u);
  EXPECT_EQ(got[1].cfFormat, GridColumnClipFormat());
  // The clone stands at the third entry; skipping it leads to the column. The next skip finds
  // nothing left and answers S_FALSE.
  EXPECT_EQ(clone->Skip(1), S_OK);
  EXPECT_EQ(clone->Next(1, got, nullptr), S_OK);
  EXPECT_EQ(got[0].cfFormat, GridColumnClipFormat());
  EXPECT_EQ(clone->Skip(1), S_FALSE);
  // Reset goes back to the very first entry, not to the place where the clone was made.
  EXPECT_EQ(clone->Reset(), S_OK);
  EXPECT_EQ(clone->Next(1, got, nullptr), S_OK);
  EXPECT_EQ(got[0].cfFormat, CF_UNICODETEXT);
}

// A data object that keeps its format list to itself.
class TDropUnitSecretData : public TGlobalDataObject {
 public:
  // Clears the result pointer before failing, as COM expects of a method that hands out an
  // interface.
  HRESULT EnumFormatEtc(DWORD, IEnumFORMATETC** enumerator) override {
    *enumerator = nullptr;
    return E_NOTIMPL;
  }
};

TEST_F(DropUnitTest, ReadingADroppedObjectStaysInsideItsBlocks) {
  TComPtr<TGlobalDataObject> data(new TGlobalDataObject());
  data->SetBytes(GridColumnClipFormat(), "\x02", 1);  // too short for a column
  // Six characters of two bytes fill the 12 bytes exactly, so the reader has to stop at the size
  // of the block.
  data->SetBytes(CF_UNICODETEXT, u"no end", 12);      // no terminator
  // Seven characters, a zero and four more bytes make 12; the text ends at the zero and the tail
  // is ignored.
  data->SetBytes(RichTextClipFormat(), "{\\rtf1}\0tail", 12);
  TEnumFormats formats(data.Get());
  // HasCol only tells that the format is present. The number itself needs four bytes, so a block
  // of one byte gives -1.
  EXPECT_TRUE(formats.HasCol());
  EXPECT_EQ(formats.Col(), -1);
  EXPECT_EQ(formats.Text(), u"no end");
  EXPECT_EQ(formats.RTF(), u"{\\rtf1}");
  EXPECT_FALSE(formats.HasURL());
  EXPECT_EQ(formats.Stream(), nullptr);

  TComPtr<TGlobalDataObject> secret(new TDropUnitSecretData());
  // Caught by hand and not with EXPECT_THROW because the message is checked as well.
  try {
    TEnumFormats none(secret.Get());
    FAIL() << "no format list";
  } catch (const EAssertionFailed& e) {
    EXPECT_EQ(e.Message(), u"Cannot get the format enumerator");
  }
}

TEST_F(DropUnitTest, EmptyTextsReadAsEmptyTexts) {
  // A dragged empty cell gives texts without a single byte.
  TComPtr<TGlobalDataObject> data(new TGlobalDataObject());
  // The size is zero, so there is no terminator either; the reader must give an empty text without
  // looking at a first character.
  data->SetBytes(CF_UNICODETEXT, "", 0);
  data->SetBytes(RichTextClipFormat(), "", 0);
  TEnumFormats formats(data.Get());
  EXPECT_EQ(formats.Text(), u"");
  EXPECT_EQ(formats.RTF(), u"");
}

TEST_F(DropUnitTest, ACellBlockWhoseLengthDisagreesRaisesTheReadError) {
  struct Case {
    std::vector<uint8_t> Block;
    bool Valid;
  };
  // The first four bytes are the length, low byte first, four zero bytes follow, then the data.
  // Length 3 with three bytes and length 0 with none are valid. Length 4 with three bytes, a huge
  // length and a block shorter than its header are not.
  const Case cases[] = {
      {{3, 0, 0, 0, 0, 0, 0, 0, 'a', 'b', 'c'}, true},
      {{0, 0, 0, 0, 0, 0, 0, 0}, true},
      {{4, 0, 0, 0, 0, 0, 0, 0, 'a', 'b', 'c'}, false},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 'a'}, false},
      {{1, 0, 0}, false},
  };
  for (const Case& c : cases) {
    TComPtr<TGlobalDataObject> data(new TGlobalDataObject());
    data->SetBytes(GridCellsClipFormat(), c.Block.data(), c.Block.size());
    TEnumFormats formats(data.Get());
    if (c.Valid) {
      // The caller owns the stream. It holds only the data without the 8-byte header, so 11 bytes
      // give a size of 3, and it stands at the start, ready to be read.
      std::unique_ptr<TMemoryStream> stream = formats.Stream();
      ASSERT_NE(stream, nullptr);
      EXPECT_EQ(stream->Size(), int64_t(c.Block.size() - 8));
      EXPECT_EQ(stream->Position(), 0);
    } else {
      EXPECT_THROW(formats.Stream(), EReadError) << c.Block.size();
    }
  }
}

// Writes each call of the target's protocol into a log.
class TDropUnitTarget : public TDSGDropTarget {
 public:
  std::vector<std::string> Calls;
  // When set, the target turns down every mouse move, as a grid does over a cell that can't take
  // the data.
  bool Refuse = false;
  void DropText(TPoint, const String& s) override { Calls.push_back("text:" + ToUtf8(s)); }
  void DropStream(TPoint, TMemoryStream* ms) override { Calls.push_back("stream:" + std::to_string(ms->Size())); }
  void DropCol(TPoint, int32_t Col) override { Calls.push_back("col:" + std::to_string(Col)); }
  void DropRTF(TPoint, const String& s) override { Calls.push_back("rtf:" + ToUtf8(s)); }
  void DropFiles(TPoint, TStrings* files) override { Calls.push_back("files:" + std::to_string(files->Count())); }
  void DropURL(TPoint, const String& s) override { Calls.push_back("url:" + ToUtf8(s)); }
  void DragMouseMove(TPoint, bool& Allow, TDropFormats) override {
    Calls.push_back("move");
    // Allow is only ever cleared; without a refusal the value handed in by the caller stands.
    if (Refuse) Allow = false;
  }
  void DragMouseEnter() override { Calls.push_back("enter"); }
  void DragMouseLeave() override { Calls.push_back("leave"); }

 private:
  // Turns each UTF-16 unit into one char, so the texts used with this log have to be ASCII.
  static std::string ToUtf8(const String& s) { return std::string(s.begin(), s.end()); }
};

// The flags choose which formats the data object offers, and Switch sets the rich-text switch;
// Expected is the log of the drop alone.
struct DropUnitCase {
  const char* Name;
  bool Text, Rtf, Column, Cells, Files, Url, Switch;
  std::vector<std::string> Expected;
};

TEST_F(DropUnitTest, ADropHandsOnTheDataInItsOrder) {
  // A column shuts out everything else, then cells come before any text, and rich text replaces
  // plain text only with the switch on. Files and a URL don't compete with the text: all three are
  // handed on, one after the other.
  const DropUnitCase cases[] = {
      {"column only", true, true, true, true, true, true, false, {"col:5"}},
      {"cells before text", true, true, false, true, false, false, true, {"stream:2"}},
      {"rich text with the switch", true, true, false, false, false, false, true, {"rtf:{r}"}},
      {"text without the switch", true, true, false, false, false, false, false, {"text:t"}},
      {"text then files then url", true, false, false, false, true, true, false, {"text:t", "files:1", "url:t"}},
  };
  for (const DropUnitCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetRTFDropEnabled(c.Switch);
    TComPtr<TGlobalDataObject> data(new TGlobalDataObject());
    if (c.Text) data->SetUnicodeText(u"t");
    if (c.Rtf) data->SetAnsiText(RichTextClipFormat(), u"{r}");
    // The four bytes give column 5. The cells block in the next line has length 2, four zero bytes
    // and "ab", ten bytes in all, and is logged as stream:2.
    if (c.Column) data->SetBytes(GridColumnClipFormat(), "\x05\0\0\0", 4);
    if (c.Cells) data->SetBytes(GridCellsClipFormat(), "\x02\0\0\0\0\0\0\0ab", 10);
    if (c.Files) data->SetFiles({u"/tmp/a.csv"});
    // One byte of an empty literal is just its zero. The log still expects url:t, so the address
    // comes from the text format and this one only marks that there is a URL.
    if (c.Url) data->SetBytes(URLClipFormat(), "", 1);
    TComPtr<TDropUnitTarget> target(new TDropUnitTarget());
    target->AcceptCols = true;
    DROPEFFECT effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(target->DragEnter(data.Get(), MK_LBUTTON, {0, 0}, &effect), S_OK);
    EXPECT_EQ(effect, DROPEFFECT(DROPEFFECT_MOVE));
    // Drops the entry's own calls, so the log compared below holds only what Drop did.
    target->Calls.clear();
    // The effect is both input and output: the entry left move in it, so the allowed effects are
    // filled in again before the drop.
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    // Ctrl is held only now, and the result changes from move to copy, so the keys are read again
    // at the drop.
    ASSERT_EQ(target->Drop(data.Get(), MK_CONTROL, {0, 0}, &effect), S_OK);
    EXPECT_EQ(effect, DROPEFFECT(DROPEFFECT_COPY));
    EXPECT_EQ(target->Calls, c.Expected);
  }
}

TEST_F(DropUnitTest, TheEntryDecidesWhetherTheDataAreTaken) {
  struct Case {
    const char* Name;
    bool Text, Column, Cells, Switch, AcceptText, AcceptCols;
    bool Ok;
  };
  // With a column present, either accepted text or accepted columns is enough. Cells are taken
  // with both off, and rich text alone needs the switch as well as accepted text.
  const Case cases[] = {
      {"text", true, false, false, false, true, false, true},
      {"text refused", true, false, false, false, false, false, false},
      {"a header lists text formats", true, true, false, false, true, false, true},
      {"a header without text refused", true, true, false, false, false, false, false},
      {"columns accepted", true, true, false, false, false, true, true},
      {"cells always", false, false, true, false, false, false, true},
      {"rich text needs the switch", false, false, false, false, true, false, false},
      {"rich text with the switch", false, false, false, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SetRTFDropEnabled(c.Switch);
    TComPtr<TGlobalDataObject> data(new TGlobalDataObject());
    if (c.Text) data->SetUnicodeText(u"t");
    // Offered in each case, so the last two rows differ only in the switch.
    data->SetAnsiText(RichTextClipFormat(), u"{r}");
    if (c.Column) data->SetBytes(GridColumnClipFormat(), "\x01\0\0\0", 4);
    if (c.Cells) data->SetBytes(GridCellsClipFormat(), "\0\0\0\0\0\0\0\0", 8);
    TComPtr<TDropUnitTarget> target(new TDropUnitTarget());
    target->AcceptText = c.AcceptText;
    target->AcceptCols = c.AcceptCols;
    DROPEFFECT effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target->DragEnter(data.Get(), MK_LBUTTON, {0, 0}, &effect);
    EXPECT_EQ(target->Ok(), c.Ok);
    // A refused entry must also report no effect, since that is what the source shows to the user.
    EXPECT_EQ(effect, c.Ok ? DROPEFFECT(DROPEFFECT_MOVE) : DROPEFFECT(DROPEFFECT_NONE));
    effect = DROPEFFECT_COPY;
    target->Refuse = true;
    // The refusal comes from the target's own move handler, so even data accepted on entry get no
    // effect at this point.
    target->DragOver(MK_LBUTTON, {1, 1}, &effect);
    EXPECT_EQ(effect, DROPEFFECT(DROPEFFECT_NONE)) << "a refusal over a cell";
    effect = DROPEFFECT_COPY;
    target->Calls.clear();
    target->Drop(data.Get(), 0, {1, 1}, &effect);
    // Only a refused entry is followed further: a drop after it must report no effect and hand
    // nothing on.
    if (!c.Ok) {
      EXPECT_EQ(effect, DROPEFFECT(DROPEFFECT_NONE));
      EXPECT_TRUE(target->Calls.empty());
    }
  }
}

// Logs the source's three notifications in order, so that the test can see when each comes
// relative to the answers.
class TDropUnitSource : public TDSGDropSource {
 public:
  std::vector<std::string> Calls;

 protected:
  void DragDropStop() override { Calls.push_back("stop"); }
  void CurrentEffect(DROPEFFECT e) override { Calls.push_back("effect:" + std::to_string(e)); }
  void QueryDrag() override { Calls.push_back("query"); }
};

TEST_F(DropUnitTest, TheSourceEndsOnEscapeOrRelease) {
  TComPtr<TDropUnitSource> source(new TDropUnitSource());
  EXPECT_EQ(source->QueryContinueDrag(FALSE, MK_LBUTTON), S_OK);
  EXPECT_EQ(source->QueryContinueDrag(TRUE, MK_LBUTTON), DRAGDROP_S_CANCEL);
  EXPECT_EQ(source->QueryContinueDrag(FALSE, 0), DRAGDROP_S_DROP);
  // The first call only queries. Escape and the released button each log stop before their own
  // query, which makes five entries for three calls.
  EXPECT_EQ(source->Calls, (std::vector<std::string>{"query", "stop", "query", "stop", "query"}));
  source->Calls.clear();
  EXPECT_EQ(source->GiveFeedback(DROPEFFECT_NONE), DRAGDROP_S_USEDEFAULTCURSORS);
  // NoAccept follows the latest feedback: no effect sets it and the next move effect clears it
  // again.
  EXPECT_TRUE(source->NoAccept());
  EXPECT_EQ(source->GiveFeedback(DROPEFFECT_MOVE), DRAGDROP_S_USEDEFAULTCURSORS);
  EXPECT_FALSE(source->NoAccept());
  // Each feedback passes its effect on as a number, 0 for none and 2 for move, and leaves drawing
  // the cursor to the system.
  EXPECT_EQ(source->Calls, (std::vector<std::string>{"effect:0", "effect:2"}));
}

}  // namespace
