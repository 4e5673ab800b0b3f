#pragma once
// Cursor handles. The standard cursors are their IDC_ ids; a cursor of the
// program's own comes from an embedded .cur resource, found by name or, for
// a number, by the name "#" + number. Loading one resource again gives the
// same handle, which stays valid until the program ends (the cursors of
// resources are shared, so DestroyCursor leaves them alone).
#include "platform/graphics/ico_codec.h"
#include "platform/ui/windowing/win_types.h"

enum : intptr_t {
  IDC_ARROW = 32512, IDC_IBEAM = 32513, IDC_WAIT = 32514, IDC_CROSS = 32515, IDC_UPARROW = 32516,
  IDC_SIZENWSE = 32642, IDC_SIZENESW = 32643, IDC_SIZEWE = 32644, IDC_SIZENS = 32645,
  IDC_SIZEALL = 32646, IDC_NO = 32648, IDC_HAND = 32649, IDC_APPSTARTING = 32650, IDC_HELP = 32651
};

// A standard cursor by its IDC_ id, or the cursor resource with that number;
// 0 when there is neither or the resource is not a readable cursor.
HCURSOR LoadCursor(HANDLE instance, intptr_t id);
// The cursor resource of that name; 0 when missing or unreadable.
HCURSOR LoadCursor(HANDLE instance, const String& name);
BOOL DestroyCursor(HCURSOR cursor);
// The picture and hot spot of a cursor loaded from a resource; nullptr for
// the standard cursors.
const IconImage* CursorImage(HCURSOR cursor);
