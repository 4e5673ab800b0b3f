// fuzz-deps: vlm_platform
// The XML document object: loading bytes as a document and walking every node
// through its members, as a grid importing records does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/automation/late_binding.h"
#include "platform/automation/ole_servers.h"

namespace {

// Depth first: a node's own name, text and attributes are read before its children, and the
// recursion goes as deep as the document nests.
void Walk(const Variant& node) {
  OleGet(node, u"nodeName").AsString();
  OleGet(node, u"Text").AsString();
  const Variant attributes = OleGet(node, u"attributes");
  // Nodes that are not elements, such as text, give null here instead of an empty list.
  if (!VarIsNull(attributes)) {
    const int32_t count = OleGet(attributes, u"Length").AsInteger();
    for (int32_t i = 0; i < count; ++i) OleGet(OleCall(attributes, u"item", {Variant(i)}), u"Text").AsString();
  }
  const Variant children = OleGet(node, u"childNodes");
  const int32_t count = OleGet(children, u"length").AsInteger();
  for (int32_t i = 0; i < count; ++i) {
    const Variant child = OleCall(children, u"item", {Variant(i)});
    // Every index below the length just read must yield a node.
    if (VarIsNull(child)) std::abort();
    Walk(child);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  // The bounds are inclusive: three bytes give 0 to 2, and empty input gives 0 to -1, an array
  // without elements.
  Variant bytes = VarArrayCreate({0, static_cast<int32_t>(size) - 1}, varByte);
  for (size_t i = 0; i < size; ++i) VarArrayPut(bytes, Variant(static_cast<int32_t>(data[i])), {static_cast<int32_t>(i)});
  const Variant document = CreateOleObject(u"Microsoft.XMLDOM");
  const bool loaded = OleCall(document, u"load", {bytes}).AsBoolean();
  const int32_t errorCode = OleGet(OleGet(document, u"parseError"), u"errorCode").AsInteger();
  // The two reports of the outcome must agree: true exactly when the error code is 0.
  if (loaded != (errorCode == 0)) std::abort();
  if (loaded) Walk(OleGet(document, u"documentElement"));
  return 0;
}
