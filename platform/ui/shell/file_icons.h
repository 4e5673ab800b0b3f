#pragma once
// The system image lists of file icons: a small set of icons (16 x 16 and
// 32 x 32) for folders, documents and the kinds of file the program meets,
// found by a file's extension. SHGetFileInfo answers the icon index and the
// type name of a path, or of an extension with file attributes
// (SHGFI_USEFILEATTRIBUTES, the path need not exist).
#include "platform/graphics/device_context.h"
#include "platform/graphics/image_list.h"
#include "platform/rtl/strings.h"
#include "platform/ui/windowing/win_types.h"

using HIMAGELIST = TCustomImageList*;

enum : DWORD { FILE_ATTRIBUTE_DIRECTORY = 0x10, FILE_ATTRIBUTE_NORMAL = 0x80 };
enum : UINT {
  SHGFI_LARGEICON = 0x0, SHGFI_SMALLICON = 0x1, SHGFI_USEFILEATTRIBUTES = 0x10, SHGFI_DISPLAYNAME = 0x200,
  SHGFI_TYPENAME = 0x400, SHGFI_ATTRIBUTES = 0x800, SHGFI_SYSICONINDEX = 0x4000
};
enum : UINT { ILD_NORMAL = 0x0, ILD_TRANSPARENT = 0x1 };

// The icons of the set, by index in both lists.
enum TFileIcon : int32_t { fiDocument, fiFolder, fiSpreadsheet, fiText, fiWebPage, fiPicture, fiProgram, fiCount };

struct SHFILEINFO {
  int32_t iIcon = 0;
  DWORD dwAttributes = 0;
  String szDisplayName;
  String szTypeName;
};

// With SHGFI_SYSICONINDEX the image list (small or large) as a number, else
// 1; 0 when the path does not exist and SHGFI_USEFILEATTRIBUTES is not given.
uintptr_t SHGetFileInfo(const String& path, DWORD attributes, SHFILEINFO* info, UINT flags);
// The icon of a file name's extension (a folder with the directory attribute).
TFileIcon FileIconOf(const String& path, DWORD attributes);
// The two system image lists.
HIMAGELIST SystemImageList(bool small);

BOOL ImageList_Draw(HIMAGELIST list, int32_t index, HDC dc, int32_t x, int32_t y, UINT style);
BOOL ImageList_GetIconSize(HIMAGELIST list, int32_t* cx, int32_t* cy);
int32_t ImageList_GetImageCount(HIMAGELIST list);
