/*
 * Parses XML with libxml2 and exposes the resulting tree as automation objects. A load goes
 * through Parse, which either installs a new tree or leaves the document empty with an error
 * recorded. Node and list objects are made on demand as thin wrappers: each holds a raw pointer
 * into the tree together with a share of the tree's ownership. Nodes handed out earlier therefore
 * stay usable after their document object loads something else or goes away. Blank text is removed
 * before any wrapper can exist, and the wrappers only read the tree.
 */
#include "platform/automation/xml_document.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/strings.h"

namespace {

constexpr char16_t kSource[] = u"XML document";

using TDocument = std::shared_ptr<xmlDoc>;

// A null pointer, which libxml2 uses for an absent name or content, becomes an empty string.
String FromXml(const xmlChar* text) {
  return text ? Utf8ToString(reinterpret_cast<const char*>(text)) : String();
}

// The shortcut spares libxml2's allocated copy in the common case: for <a>x</a> the leaf is the
// text x. With <a>x<b>y</b></a> the element has two children, so the general path gathers "xy". An
// element whose only child is another element also ends there, since its leaf is not a text.
String ContentOf(xmlNode* node) {
  // A text, or an element holding a single text: its content as it stands.
  const xmlNode* leaf = node->type == XML_ELEMENT_NODE && node->children && !node->children->next ? node->children : node;
  if (leaf->type == XML_TEXT_NODE || leaf->type == XML_CDATA_SECTION_NODE) return FromXml(leaf->content);
  xmlChar* content = xmlNodeGetContent(node);
  String text = FromXml(content);
  // xmlNodeGetContent hands over a copy the caller must free, unlike leaf->content, which belongs
  // to the tree.
  xmlFree(content);
  return text;
}

// Null and empty text count as blank. Only XML's own four whitespace characters do; a no-break
// space is kept.
bool IsBlank(const xmlChar* text) {
  for (; text && *text; ++text)
    if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') return false;
  return true;
}

// The parser leaves out most whitespace between elements itself (fewer nodes
// made and dropped again). Declared element content would make it drop the
// whitespace before a text as well: under a document type declaration every
// text is kept, and DropBlankText alone decides.

void KeepTextUnderADocumentType(void* context, const xmlChar* name, const xmlChar* externalId,
                                const xmlChar* systemId) {
  auto* parser = static_cast<xmlParserCtxt*>(context);
  parser->keepBlanks = 1;
  parser->sax->ignorableWhitespace = parser->sax->characters;
  // This function takes the place of libxml2's own handler, so it must still call it: that call
  // records the declaration in the document, where entities declared inside it are stored.
  xmlSAX2InternalSubset(context, name, externalId, systemId);
}

// Works depth first through the children. Only plain text nodes are dropped, so a CDATA section of
// spaces stays, and so do blank attribute values, which are not among an element's children. <a>
// <b/> </a> keeps just b, and <a> </a> ends with no children.
void DropBlankText(xmlNode* node) {
  for (xmlNode* child = node->children; child;) {
    // Taken before the child may be freed, since its next pointer goes with it.
    xmlNode* next = child->next;
    if (child->type == XML_TEXT_NODE && IsBlank(child->content)) {
      xmlUnlinkNode(child);
      xmlFreeNode(child);
    } else {
      DropBlankText(child);
    }
    child = next;
  }
}

// The bytes of a one-dimensional array of numbers 0 to 255.
std::string BytesOf(const Variant& array) {
  std::string bytes;
  if (VarArrayDimCount(array) != 1) throw Exception(u"A document's bytes are a one-dimensional array");
  // Runs over the array's own bounds, which need not start at 0; a high bound below the low one
  // gives no bytes. The value 255 becomes the byte 0xFF.
  for (int32_t i = VarArrayLowBound(array, 1); i <= VarArrayHighBound(array, 1); ++i)
    bytes.push_back(static_cast<char>(VarArrayGet(array, {i}).AsInteger()));
  return bytes;
}

// Hands the parser the file piece by piece (the whole file is never held).
int ReadPiece(void* file, char* buffer, int length) {
  // A short last read is no error: it sets the stream's end and fail flags but not bad, and gcount
  // tells what arrived. A 10-byte file read in pieces of 4 answers 4, 4, 2 and then 0, which the
  // parser takes as the end.
  auto& stream = *static_cast<std::ifstream*>(file);
  stream.read(buffer, length);
  return stream.bad() ? -1 : static_cast<int>(stream.gcount());
}

xmlParserInputPtr RefuseExternalEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

String NameOf(xmlNode* node) {
  switch (node->type) {
    case XML_TEXT_NODE: return u"#text";
    case XML_CDATA_SECTION_NODE: return u"#cdata-section";
    case XML_COMMENT_NODE: return u"#comment";
    case XML_DOCUMENT_NODE: return u"#document";
    default: break;
  }
  String name = FromXml(node->name);
  // The type is tested before ns is read, because some other kinds, such as declarations, are laid
  // out without that field. An element item with prefix x is named "x:item".
  if ((node->type == XML_ELEMENT_NODE || node->type == XML_ATTRIBUTE_NODE) && node->ns && node->ns->prefix)
    name = FromXml(node->ns->prefix) + u":" + name;
  return name;
}

// A list of nodes of one document (childNodes, attributes): `first` and the
// siblings after it. Its length is counted; the first item asked for lists
// the nodes once.
class TXMLNodeList : public TAutomationObject {
 public:
  TXMLNodeList(TDocument document, xmlNode* first);

 private:
  static const TSharedMembers& Members();
  int32_t Count() const;
  xmlNode* Item(int32_t index);

  // Shares ownership of the tree, so FFirst and the pointers in FNodes stay valid as long as the
  // list lives.
  TDocument FDocument;
  xmlNode* FFirst;
  std::vector<xmlNode*> FNodes;
  bool FListed;  // an empty list is listed from the start
};

// A node of a document. Documents have many nodes and a walk over one makes
// an object per node it visits: the members are defined once for all.
class TXMLNode : public TAutomationObject {
 public:
  TXMLNode(TDocument document, xmlNode* node);

 private:
  static const TSharedMembers& Members();

  TDocument FDocument;  // keeps the node alive
  xmlNode* FNode;
};

// The list of `first` and its siblings. Every empty list is one object (it
// never changes): most elements have no attributes.
Variant NodeListVariant(const TDocument& document, xmlNode* first) {
  static const Variant empty = Variant::FromDispatch(std::make_shared<TXMLNodeList>(nullptr, nullptr));
  return first ? Variant::FromDispatch(std::make_shared<TXMLNodeList>(document, first)) : empty;
}

// Makes a new object at each call, so asking twice for the same node gives two wrappers over it. A
// null node becomes Null, which is how an index past the end or a missing root is answered.
Variant NodeVariant(const TDocument& document, xmlNode* node) {
  return node ? Variant::FromDispatch(std::make_shared<TXMLNode>(document, node)) : Variant::Null();
}

TXMLNodeList::TXMLNodeList(TDocument document, xmlNode* first)
    : TAutomationObject(Members()), FDocument(std::move(document)), FFirst(first), FListed(!first) {}

// Walks the sibling chain until Item has listed the nodes, then answers from the vector. Asking
// for the length alone stores nothing, while a loop over length and item(i) walks the chain only
// at its start.
int32_t TXMLNodeList::Count() const {
  if (FListed) return static_cast<int32_t>(FNodes.size());
  int32_t count = 0;
  for (const xmlNode* node = FFirst; node; node = node->next) ++count;
  return count;
}

// Lists every sibling on first use so later indexes need no walk. With three nodes, 0 to 2 are
// found; -1 and 3 give nullptr.
xmlNode* TXMLNodeList::Item(int32_t index) {
  if (!FListed) {
    for (xmlNode* node = FFirst; node; node = node->next) FNodes.push_back(node);
    FListed = true;
  }
  return index < 0 || index >= static_cast<int32_t>(FNodes.size()) ? nullptr : FNodes[static_cast<size_t>(index)];
}

// One table serves every list, so its handlers capture nothing and get their object as self. The
// casts hold because this class alone passes the table to its base.
const TSharedMembers& TXMLNodeList::Members() {
  static const TSharedMembers members(
      kSource,
      {{u"length",
        {},
        [](TAutomationObject& self, const TOleArguments&) {
          return Variant(static_cast<TXMLNodeList&>(self).Count());
        }},
       {u"item",
        {u"index"},
        [](TAutomationObject& self, const TOleArguments& args) {
          auto& list = static_cast<TXMLNodeList&>(self);
          return NodeVariant(list.FDocument, list.Item(args.Required(0).AsInteger()));
        }}},
      u"item");
  return members;
}

TXMLNode::TXMLNode(TDocument document, xmlNode* node)
    : TAutomationObject(Members()), FDocument(std::move(document)), FNode(node) {}

const TSharedMembers& TXMLNode::Members() {
  // Static, so the handlers below can use it without a capture.
  static constexpr auto node = [](TAutomationObject& self) { return static_cast<TXMLNode&>(self).FNode; };
  static const TSharedMembers members(kSource, {
      {u"nodeName", {}, [](TAutomationObject& self, const TOleArguments&) { return Variant(NameOf(node(self))); }},
      {u"nodeType",
       {},
       [](TAutomationObject& self, const TOleArguments&) { return Variant(static_cast<int32_t>(node(self)->type)); }},
      {u"nodeValue",
       {},
       [](TAutomationObject& self, const TOleArguments&) {
         xmlNode* n = node(self);
         return n->type == XML_ELEMENT_NODE || n->type == XML_DOCUMENT_NODE ? Variant::Null() : Variant(ContentOf(n));
       }},
      {u"text", {}, [](TAutomationObject& self, const TOleArguments&) { return Variant(ContentOf(node(self))); }},
      {u"childNodes",
       {},
       [](TAutomationObject& self, const TOleArguments&) {
         // libxml2 keeps an attribute's value as text children; they are hidden here and an
         // attribute answers an empty list.
         const auto& n = static_cast<TXMLNode&>(self);
         return NodeListVariant(n.FDocument, n.FNode->type == XML_ATTRIBUTE_NODE ? nullptr : n.FNode->children);
       }},
      {u"attributes",
       {},
       [](TAutomationObject& self, const TOleArguments&) {
         const auto& n = static_cast<TXMLNode&>(self);
         // Null means the node cannot have attributes; an element without any answers an empty
         // list instead.
         if (n.FNode->type != XML_ELEMENT_NODE) return Variant::Null();
         // Attributes begin as nodes do: they are listed as nodes.
         return NodeListVariant(n.FDocument, reinterpret_cast<xmlNode*>(n.FNode->properties));
       }},
  });
  return members;
}

class TXMLDocument : public TAutomationObject {
 public:
  TXMLDocument();

 private:
  using TRead = std::function<xmlDoc*(xmlParserCtxt* context, int options)>;
  // Parses what `read` gives; on failure the error is kept and the document
  // emptied.
  bool Parse(const TRead& read);
  bool ParseBytes(const std::string& bytes);
  // Empties the document and keeps the error (code 0: none).
  void Fail(int32_t code, int32_t line, int32_t column, const String& reason);

  // Empty before the first load and after a failed one, so each member that reads it tests it
  // first.
  TDocument FDocument;
  int32_t FErrorCode = 0, FErrorLine = 0, FErrorColumn = 0;
  String FErrorReason;
};

class TXMLParseError : public TAutomationObject {
 public:
  // The values are captured by copy: an error object keeps describing the load it was asked about,
  // even after another load.
  TXMLParseError(int32_t code, int32_t line, int32_t column, String reason) : TAutomationObject(kSource) {
    DefineMember(u"errorCode", {}, [code](const TOleArguments&) { return Variant(code); });
    DefineMember(u"line", {}, [line](const TOleArguments&) { return Variant(line); });
    DefineMember(u"linepos", {}, [column](const TOleArguments&) { return Variant(column); });
    DefineMember(u"reason", {}, [reason](const TOleArguments&) { return Variant(reason); });
  }
};

TXMLDocument::TXMLDocument() : TAutomationObject(kSource) {
  DefineMember(u"load", {u"Source"}, [this](const TOleArguments& args) {
    const Variant& source = args.Required(0);
    if (VarIsArray(source)) return Variant(ParseBytes(BytesOf(source)));
    const std::string path = StringToUtf8(source.AsString());
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      Fail(XML_IO_LOAD_ERROR, 0, 0, u"The file cannot be opened");
      return Variant(false);
    }
    // The lambda refers to the local file and path, which works because Parse calls it before
    // returning.
    return Variant(Parse([&](xmlParserCtxt* context, int options) {
      return xmlCtxtReadIO(context, ReadPiece, nullptr, &file, path.c_str(), nullptr, options);
    }));
  });
  DefineMember(u"loadXML", {u"Text"}, [this](const TOleArguments& args) {
    return Variant(ParseBytes(StringToUtf8(args.Required(0).AsString())));
  });
  DefineMember(u"parseError", {}, [this](const TOleArguments&) {
    return Variant::FromDispatch(std::make_shared<TXMLParseError>(FErrorCode, FErrorLine, FErrorColumn, FErrorReason));
  });
  DefineMember(u"documentElement", {}, [this](const TOleArguments&) {
    return FDocument ? NodeVariant(FDocument, xmlDocGetRootElement(FDocument.get())) : Variant::Null();
  });
  // Lists the top level, so comments beside the root element appear here as well.
  DefineMember(u"childNodes", {}, [this](const TOleArguments&) {
    return NodeListVariant(FDocument, FDocument ? FDocument->children : nullptr);
  });
  DefineMember(u"nodeName", {}, [](const TOleArguments&) { return Variant(u"#document"); });
  DefineMember(u"text", {}, [this](const TOleArguments&) {
    return Variant(FDocument ? ContentOf(reinterpret_cast<xmlNode*>(FDocument.get())) : String());
  });
}

// Also clears the record on success, with code 0. Only this object's share of the tree is given
// up; wrappers still holding one keep it alive.
void TXMLDocument::Fail(int32_t code, int32_t line, int32_t column, const String& reason) {
  FDocument.reset();
  FErrorCode = code;
  FErrorLine = line;
  FErrorColumn = column;
  FErrorReason = reason;
}

bool TXMLDocument::ParseBytes(const std::string& bytes) {
  // The parser takes the length as an int: 2147483647 bytes still fit, and one more could not be
  // passed on.
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
    Fail(XML_ERR_NO_MEMORY, 0, 0, u"Out of memory");
    return false;
  }
  return Parse([&](xmlParserCtxt* context, int options) {
    return xmlCtxtReadMemory(context, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, options);
  });
}

bool TXMLDocument::Parse(const TRead& read) {
  static std::once_flag closed;
  // The entity loader is a setting of the whole process, not of one context, so it is installed
  // once, before the first parse.
  std::call_once(closed, [] { xmlSetExternalEntityLoader(RefuseExternalEntity); });
  std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> context(xmlNewParserCtxt(), xmlFreeParserCtxt);
  if (!context) {
    Fail(XML_ERR_NO_MEMORY, 0, 0, u"Out of memory");
    return false;
  }
  // Runs when the parser meets a document type declaration, after the options are applied, and so
  // can undo XML_PARSE_NOBLANKS for that document alone.
  context->sax->internalSubset = KeepTextUnderADocumentType;
  // Entity references are replaced by their text, so an entity declared as "x" reads as x.
  // Messages are not printed, but the context still remembers the last error for the code below.
  const int options =
      XML_PARSE_NOENT | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS | XML_PARSE_COMPACT;
  xmlDoc* document = read(context.get(), options);
  if (!document || !context->wellFormed || !xmlDocGetRootElement(document)) {
    // No TDocument owns the tree yet, so a rejected one is freed by hand.
    if (document) xmlFreeDoc(document);
    // The error belongs to the context; its message is copied into reason before the context is
    // freed on return.
    const xmlError* error = xmlCtxtGetLastError(context.get());
    if (error && error->code != XML_ERR_OK) {
      String reason = error->message ? Utf8ToString(error->message) : String();
      while (!reason.empty() && (reason.back() == u'\n' || reason.back() == u' ')) reason.pop_back();
      // For parser errors libxml2 keeps the column in int2.
      Fail(error->code, error->line, error->int2, reason);
    } else {
      Fail(XML_ERR_DOCUMENT_EMPTY, 1, 0, u"The document has no root element");
    }
    return false;
  }
  // Done while no wrapper can point into the new tree, since it frees nodes.
  DropBlankText(reinterpret_cast<xmlNode*>(document));
  // Must come before the assignment below, because Fail resets FDocument.
  Fail(0, 0, 0, String());
  FDocument = TDocument(document, xmlFreeDoc);
  return true;
}

}  // namespace

// The new object is empty: until a load, errorCode is 0, documentElement is Null and text is an
// empty string.
std::shared_ptr<TAutomationObject> CreateXMLDocument() { return std::make_shared<TXMLDocument>(); }
