/*
 * Loads XML from files, strings and byte arrays into the Microsoft.XMLDOM object and checks the
 * resulting tree, texts and parse errors. Shape turns a subtree into one line of text, so a whole
 * tree is compared with a single string. Load writes bytes to the fixture's file, loads that into
 * a new document and checks the Boolean answer; each call overwrites the file, and TearDown
 * removes it. The document object reports failure through that answer and its parseError member,
 * so the tests look there instead of catching exceptions.
 */
#include "platform/automation/xml_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/automation/late_binding.h"
#include "platform/automation/ole_servers.h"
#include "platform/rtl/number_format.h"

namespace {

namespace fs = std::filesystem;

// The tree below a node as the document object shows it: name, attributes in
// brackets, then the children in braces, or the text of a leaf.
String Shape(const Variant& node) {
  // Recurses through childNodes. For example, <A>x</A> gives A{#text'x' }: the text is a node of
  // its own, and a space follows each child.
  String shape = OleGet(node, u"nodeName").AsString();
  const Variant attributes = OleGet(node, u"attributes");
  // Text and comment nodes have Null attributes, so this is tested before Length is read.
  if (!VarIsNull(attributes) && OleGet(attributes, u"Length").AsInteger() > 0) {
    shape += u"[";
    for (int32_t i = 0; i < OleGet(attributes, u"Length").AsInteger(); ++i) {
      const Variant attribute = OleCall(attributes, u"item", {Variant(i)});
      shape += OleGet(attribute, u"nodeName").AsString() + u"=" + OleGet(attribute, u"Text").AsString() + u";";
    }
    shape += u"]";
  }
  const Variant children = OleGet(node, u"childNodes");
  const int32_t count = OleGet(children, u"length").AsInteger();
  // A node without children is closed with its text in quotes, so an empty element shows as F''.
  if (count == 0) return shape + u"'" + OleGet(node, u"Text").AsString() + u"'";
  shape += u"{";
  for (int32_t i = 0; i < count; ++i) shape += Shape(OleCall(children, u"item", {Variant(i)})) + u" ";
  return shape + u"}";
}

class XMLDocumentTest : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove(FPath); }
  // Writes the bytes to a file and loads it into a new document object.
  Variant Load(const std::string& bytes, bool expectLoaded = true) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before load opens the file.
    std::ofstream(FPath, std::ios::binary) << bytes;
    const Variant document = CreateOleObject(u"Microsoft.XMLDOM");
    EXPECT_EQ(OleCall(document, u"load", {Variant(Utf8ToString(FPath.string()))}).AsBoolean(), expectLoaded);
    return document;
  }
  // The process id keeps parallel test processes apart; tests within one process use the same path
  // one after another.
  fs::path FPath = fs::temp_directory_path() / ("velmora_xml_" + std::to_string(::getpid()) + ".xml");
};

TEST_F(XMLDocumentTest, IndentationGivesTheSameTreeAsNone) {
  const std::string flat =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><LIST><ROW id=\"1\"><FIELD0>Brown trout</FIELD0>"
      "<FIELD1>12</FIELD1></ROW><ROW><GROUP><A>x</A><B>y</B></GROUP></ROW></LIST>";
  const std::string indented =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n<LIST>\r\n  <ROW id=\"1\">\r\n"
      "    <FIELD0>Brown trout</FIELD0>\r\n\t<FIELD1>12</FIELD1>\r\n  </ROW>\r\n  <ROW>\r\n    <GROUP>\r\n"
      "      <A>x</A>\r\n      <B>y</B>\r\n    </GROUP>\r\n  </ROW>\r\n</LIST>\r\n";
  const String expected =
      u"LIST{ROW[id=1;]{FIELD0{#text'Brown trout' } FIELD1{#text'12' } } ROW{GROUP{A{#text'x' } B{#text'y' } } } }";
  // Both forms are compared with one literal and not only with each other, so a mistake common to
  // both would still show.
  EXPECT_EQ(Shape(OleGet(Load(flat), u"documentElement")), expected);
  EXPECT_EQ(Shape(OleGet(Load(indented), u"documentElement")), expected);
  const Variant document = Load(indented);
  EXPECT_EQ(OleGet(OleGet(document, u"parseError"), u"errorCode").AsInteger(), 0);
  const Variant row = OleCall(OleGet(OleGet(document, u"documentElement"), u"childNodes"), u"item", {Variant(0)});
  EXPECT_EQ(OleGet(OleGet(row, u"childNodes"), u"length").AsInteger(), 2) << "no indentation nodes";
  // The text of an element joins the texts below it with nothing between them: "Brown trout" and
  // "12" become "Brown trout12".
  EXPECT_EQ(OleGet(row, u"Text").AsString(), u"Brown trout12");
}

// Only text nodes of whitespace alone go; whitespace that belongs to a text,
// CDATA sections and text next to entities, comments and declared element
// content stay as they are.
TEST_F(XMLDocumentTest, WhitespaceNodesGoWhereverTheyStand) {
  struct Blanks {
    std::string bytes;
    String shape;
  };
  const std::string longBlank(1000, ' ');
  // In the first case the blanks after B, between F and G, and inside G all vanish, leaving G
  // without children. The xml:space attribute does not keep blanks, and a space written as &#32;
  // counts as whitespace too. In the comment case the blanks before the comment go, but those
  // before x stay, because they share a text node with it.
  const Blanks cases[] = {
      {"<L><F>a<B/> </F> <G> </G></L>", u"L{F{#text'a' B'' } G'' }"},
      {"<L>  <F>x</F>\n\t<F/>\r\n</L>", u"L{F{#text'x' } F'' }"},
      {"<L xml:space=\"preserve\">  <F>x</F>  </L>", u"L[xml:space=preserve;]{F{#text'x' } }"},
      {"<L><![CDATA[  ]]>  <F/></L>", u"L{#cdata-section'  ' F'' }"},
      {"<L>" + longBlank + "x</L>", u"L{#text'" + Utf8ToString(longBlank) + u"x' }"},
      {"<L>  <!--c-->  x</L>", u"L{#comment'c' #text'  x' }"},
      {"<L> &#32; <F/></L>", u"L{F'' }"},
      {"<L> a &amp; <F/> </L>", u"L{#text' a & ' F'' }"},
      {"<!DOCTYPE L [<!ELEMENT L (F)*><!ELEMENT F (#PCDATA)>]><L>  &amp;<F>x</F>  <F> </F></L>",
       u"L{#text'  &' F{#text'x' } F'' }"},
      {"<!DOCTYPE L [<!ELEMENT L (F)*>]><L>\n  <F>x</F>\n</L>", u"L{F{#text'x' } }"},
  };
  for (const Blanks& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(Shape(OleGet(Load(c.bytes), u"documentElement")), c.shape);
  }
}

TEST_F(XMLDocumentTest, TextDecodesEntitiesAndTheDocumentsCodePage) {
  // The character reference 228 and the raw byte 0xE4 are the same letter in ISO-8859-1, so the
  // text must contain it twice. "$amp;" has no ampersand and stays as written, and the CDATA
  // section adds its content, blanks included, to the text of F.
  const Variant document =
      Load("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><L><F a=\"&quot;q&quot;\">a$amp;b &lt;c&gt; &#228;\xe4"
           "<![CDATA[ <raw> ]]></F><G>  </G></L>");
  const Variant field = OleCall(OleGet(OleGet(document, u"documentElement"), u"childNodes"), u"item", {Variant(0)});
  EXPECT_EQ(OleGet(field, u"Text").AsString(), u"a$amp;b <c> \u00e4\u00e4 <raw> ");
  EXPECT_EQ(OleGet(OleCall(OleGet(field, u"attributes"), u"item", {Variant(0)}), u"Text").AsString(), u"\"q\"");
  const Variant blank = OleCall(OleGet(OleGet(document, u"documentElement"), u"childNodes"), u"item", {Variant(1)});
  EXPECT_EQ(OleGet(OleGet(blank, u"childNodes"), u"length").AsInteger(), 0) << "a whitespace-only text is dropped";
}

TEST_F(XMLDocumentTest, OnlyElementsHaveAttributes) {
  const Variant root = OleGet(Load("<L a=\"1\" b=\"2\">text<!--note--></L>"), u"documentElement");
  const Variant attributes = OleGet(root, u"attributes");
  EXPECT_EQ(OleGet(attributes, u"length").AsInteger(), 2);
  EXPECT_EQ(OleGet(OleCall(attributes, u"item", {Variant(1)}), u"nodeName").AsString(), u"b");
  // An index past the end gives Null and does not raise, so callers can test the answer.
  EXPECT_TRUE(VarIsNull(OleCall(attributes, u"item", {Variant(2)}))) << "past the end";
  const Variant children = OleGet(root, u"childNodes");
  // Fatal, because the loop below reads exactly two children.
  ASSERT_EQ(OleGet(children, u"length").AsInteger(), 2);
  for (int32_t i = 0; i < 2; ++i) {
    const Variant child = OleCall(children, u"item", {Variant(i)});
    EXPECT_EQ(OleGet(child, u"nodeName").AsString(), i == 0 ? u"#text" : u"#comment");
    EXPECT_TRUE(VarIsNull(OleGet(child, u"attributes")));
  }
}

TEST_F(XMLDocumentTest, EmptyListsHaveNoItems) {
  const Variant root = OleGet(Load("<L><F/><G a=\"1\">x</G></L>"), u"documentElement");
  const Variant children = OleGet(root, u"childNodes");
  // These are the attributes of the root, the children and attributes of the empty F, and the
  // children of an attribute. They must be real lists of length 0, not Null, since the loop reads
  // their length.
  const Variant empties[] = {
      OleGet(root, u"attributes"),
      OleGet(OleCall(children, u"item", {Variant(0)}), u"childNodes"),
      OleGet(OleCall(children, u"item", {Variant(0)}), u"attributes"),
      OleGet(OleCall(OleGet(OleCall(children, u"item", {Variant(1)}), u"attributes"), u"item", {Variant(0)}),
             u"childNodes"),
  };
  for (const Variant& list : empties) {
    EXPECT_EQ(OleGet(list, u"length").AsInteger(), 0);
    EXPECT_TRUE(VarIsNull(OleCall(list, u"item", {Variant(0)})));
    // The empty name reaches the default member of the list, and a negative index gives Null as
    // well.
    EXPECT_TRUE(VarIsNull(OleCall(list, u"", {Variant(-1)})));
  }
  // The same kind of list with one attribute shows that the zeros above are not the answer for
  // every list.
  EXPECT_EQ(OleGet(OleGet(OleCall(children, u"item", {Variant(1)}), u"attributes"), u"length").AsInteger(), 1);
}

TEST_F(XMLDocumentTest, MalformedDocumentsReportTheirLine) {
  struct Malformed {
    std::string bytes;
    int32_t line;
  };
  const Malformed cases[] = {
      {"<L>\n<R>\n<F>1</G>\n</R>\n</L>", 3},
      {"<L>\n<R>\n", 3},
      {"<L a=1></L>", 1},
      {"<?xml version=\"1.0\"?>\n\n<L>&undefined;</L>", 3},
      {"", 1},
  };
  for (const Malformed& c : cases) {
    SCOPED_TRACE(c.bytes);
    const Variant document = Load(c.bytes, false);
    const Variant error = OleGet(document, u"parseError");
    EXPECT_NE(OleGet(error, u"errorCode").AsInteger(), 0);
    EXPECT_EQ(OleGet(error, u"line").AsInteger(), c.line);
    EXPECT_FALSE(OleGet(error, u"reason").AsString().empty());
    // A failed load leaves no partial tree to walk: the document element is Null.
    EXPECT_TRUE(VarIsNull(OleGet(document, u"documentElement")));
  }
}

TEST_F(XMLDocumentTest, AGoodLoadClearsTheLastError) {
  // The unclosed element leaves an error in this document; the next load must go into the same
  // object, or there would be nothing to clear.
  const Variant document = Load("<L>", false);
  ASSERT_TRUE(OleCall(document, u"loadXML", {Variant(u"<L><F>1</F></L>")}).AsBoolean());
  EXPECT_EQ(OleGet(OleGet(document, u"parseError"), u"errorCode").AsInteger(), 0);
  EXPECT_EQ(OleGet(document, u"Text").AsString(), u"1");
}

TEST_F(XMLDocumentTest, BytesLoadAsTheFileWould) {
  const std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<L>\n <F>\xe4</F>\n</L>";
  // The bounds are inclusive, so the last index is the size minus one.
  Variant bytes = VarArrayCreate({0, static_cast<int32_t>(text.size()) - 1}, varByte);
  // Each char passes through uint8_t first: where char is signed, the byte 0xE4 would otherwise
  // become -28 and not 228.
  for (size_t i = 0; i < text.size(); ++i)
    VarArrayPut(bytes, Variant(static_cast<int32_t>(static_cast<uint8_t>(text[i]))), {static_cast<int32_t>(i)});
  const Variant document = CreateOleObject(u"Microsoft.XMLDOM");
  ASSERT_TRUE(OleCall(document, u"load", {bytes}).AsBoolean());
  // The same bytes go in once as an array and once through a file. Comparing the shapes checks the
  // tree, and the next line checks that the declared encoding was applied to the array.
  EXPECT_EQ(Shape(OleGet(document, u"documentElement")), Shape(OleGet(Load(text), u"documentElement")));
  EXPECT_EQ(OleGet(document, u"Text").AsString(), u"\u00e4");
}

TEST_F(XMLDocumentTest, AMissingFileFailsToLoad) {
  const Variant document = CreateOleObject(u"Microsoft.XMLDOM");
  // A missing file makes load answer false and sets parseError; it does not raise.
  EXPECT_FALSE(OleCall(document, u"load", {Variant(u"/nonexistent/velmora.xml")}).AsBoolean());
  EXPECT_NE(OleGet(OleGet(document, u"parseError"), u"errorCode").AsInteger(), 0);
}

TEST_F(XMLDocumentTest, ExternalEntitiesAreNeverRead) {
  const fs::path secret = fs::temp_directory_path() / ("velmora_secret_" + std::to_string(::getpid()));
  // The file must exist and hold a known word, or its absence from the text would prove nothing.
  std::ofstream(secret) << "SECRET";
  const Variant document = CreateOleObject(u"Microsoft.XMLDOM");
  const bool loaded = OleCall(document, u"loadXML",
                              {Variant(u"<!DOCTYPE L [<!ENTITY e SYSTEM \"file://" + Utf8ToString(secret.string()) +
                                       u"\">]><L>&e;</L>")})
                          .AsBoolean();
  fs::remove(secret);
  // Two outcomes pass: the document is refused, or it loads without the content of the file.
  if (loaded) {
    EXPECT_EQ(OleGet(document, u"Text").AsString().find(u"SECRET"), String::npos);
  }
}

}  // namespace
