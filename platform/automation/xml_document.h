#pragma once
// The XML document object ("Microsoft.XMLDOM") over libxml2.
//
// Document: load(fileName or an array of the file's bytes) and loadXML(text)
// give True when the document is
// well formed; parseError (errorCode 0 when it is, else libxml2's error
// number; line; linepos; reason) describes the last load; documentElement;
// childNodes; nodeName "#document"; Text.
// Node: nodeName ("#text", "#comment", "#cdata-section" for those kinds),
// nodeType, nodeValue, childNodes (length, item(i) from 0, Null past the end),
// attributes (length, item(i); Null for nodes that are not elements), Text
// (the text of every descendant, entities decoded).
// Text nodes of whitespace only are dropped on loading, so indentation adds
// no nodes. Documents never load external entities or anything from the
// network.
#include <memory>

#include "platform/automation/automation_object.h"

std::shared_ptr<TAutomationObject> CreateXMLDocument();
