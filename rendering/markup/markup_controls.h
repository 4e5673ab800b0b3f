#pragma once
// The in-text controls of mark-up texts as strings: <CONTROL TYPE="EDIT"
// ID="name" VALUE="text" WIDTH="80" HEIGHT="25" PROP="..." MAXLEN="10">.
// A control starts at "<CONTROL " (any case) and runs to the first ">" after
// it. VALUE and PROP are stored entity-encoded and read decoded. Absent
// controls and attributes give empty texts, 0 or false.
#include <cstdint>

#include "platform/rtl/strings.h"

struct TMarkupControlTag {
  String Type;  // upper-cased
  String ID, Value, Prop, Width, Height, MaxLen;
  bool HasHeight = false, HasProp = false, HasMaxLen = false;
};

bool ContainsMarkupControl(const String& text);
// An attribute is NAME="value" where NAME stands outside any quoted value, so
// a value that reads like an attribute ("width=...") is never taken for one.
TMarkupControlTag ParseMarkupControlTag(const String& tag);
// The ID of the first control after the one named id (or the first control for
// an empty id) that is no button, check box or radio button.
String NextEditableControlID(const String& text, const String& id);
// The first control whose ID is id (exact comparison).
bool GetMarkupControlValue(const String& text, const String& id, String& value);
void GetMarkupControlProp(const String& text, const String& id, String& prop);
int32_t GetMarkupControlMaxLength(const String& text, const String& id);
// Rewrites the first control whose ID is id with the new value: ID, VALUE,
// WIDTH and TYPE, then HEIGHT, PROP and MAXLEN where the old tag had them;
// other attributes are dropped. False, with the text unchanged, for an unknown id.
bool SetMarkupControlValue(String& text, const String& id, const String& value);
// VALUE "FALSE" for every radio button, in text order.
String ResetMarkupRadioButtons(const String& text);
// As many "*" as the text has characters.
String PasswordMask(const String& text);
