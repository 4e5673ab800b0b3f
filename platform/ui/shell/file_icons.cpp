/*
 * Sorts paths into a few icon kinds by extension and draws the matching icons in code, with no
 * image files. SHGetFileInfo settles the attributes, lets FileIconOf pick the icon and describes
 * the path. The resulting index is valid in both image lists, because MakeList adds one picture
 * per TFileIcon value in enum order. Both lists are built by the first SystemImageList call and
 * shared from then on.
 */
#include "platform/ui/shell/file_icons.h"

#include <memory>

#include "platform/graphics/canvas.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/files.h"
#include "platform/rtl/string_utils.h"

namespace {

struct TKind {
  const char16_t* Extensions;  // ";"-separated, upper case, with dots
  TFileIcon Icon;
  const char16_t* TypeName;
};

constexpr TKind kKinds[] = {
    {u".XLS;.XLSX;.XLT;.CSV", fiSpreadsheet, u"Spreadsheet"},
    {u".TXT;.LOG;.INI", fiText, u"Text Document"},
    {u".HTM;.HTML", fiWebPage, u"HTML Document"},
    {u".BMP;.PNG;.JPG;.JPEG;.GIF;.ICO;.TIF;.TIFF", fiPicture, u"Image"},
    {u".EXE;.SH", fiProgram, u"Application"},
};

// The band colour of each document kind (none for a plain document).
constexpr TColor kBand[fiCount] = {clNone, clNone, TColor(0x3C8C1E), TColor(0x808080), TColor(0xC07020),
                                   TColor(0x2080D0), TColor(0x800000)};

const TKind* KindOf(const String& path) {
  String ext = AnsiUpperCase(ExtractFileExt(path));
  // An empty extension must stop here: the search below would look for a lone ";" and find it in
  // the first kind.
  if (ext.empty()) return nullptr;
  for (const TKind& kind : kKinds) {
    // The closing ";" on both sides makes only whole entries match: ".XLS;" is found in
    // ".XLS;.XLSX;", but ".XL;" is not.
    String list = String(kind.Extensions) + u";";
    if (list.find(ext + u";") != String::npos) return &kind;
  }
  return nullptr;
}

// Draws one icon of size s (16 or 32) on a fuchsia background.
void DrawIcon(TCanvas* c, int32_t s, TFileIcon icon) {
  int32_t u = s / 16;  // pixels per unit of the 16-pixel design
  c->Brush()->SetColor(clFuchsia);
  c->FillRect(Rect(0, 0, s, s));
  c->Pen()->SetColor(TColor(0x404040));
  if (icon == fiFolder) {
    c->Brush()->SetColor(TColor(0x40C0F0));
    c->Polygon({{0, 3 * u}, {6 * u, 3 * u}, {7 * u, 5 * u}, {15 * u, 5 * u}, {15 * u, 14 * u}, {0, 14 * u}});
    return;
  }
  c->Brush()->SetColor(clWhite);
  c->Polygon({{2 * u, 0}, {10 * u, 0}, {14 * u, 4 * u}, {14 * u, 15 * u}, {2 * u, 15 * u}});
  c->MoveTo(10 * u, 0);
  c->LineTo(10 * u, 4 * u);
  c->LineTo(14 * u, 4 * u);
  // kBand is indexed by the icon, so its order must follow TFileIcon; clNone leaves the page
  // blank.
  if (kBand[icon] != clNone) {
    c->Brush()->SetColor(kBand[icon]);
    c->FillRect(Rect(4 * u, 7 * u, 13 * u, 12 * u));
  }
}

std::unique_ptr<TCustomImageList> MakeList(int32_t size) {
  auto list = std::make_unique<TCustomImageList>(size, size);
  for (int32_t i = 0; i < fiCount; ++i) {
    TBitmap picture;
    picture.SetSize(size, size);
    DrawIcon(picture.Canvas(), size, static_cast<TFileIcon>(i));
    // The mask colour has to be the one DrawIcon fills the background with, so that all around the
    // shape becomes transparent.
    list->AddMasked(&picture, clFuchsia);
  }
  return list;
}

}  // namespace

HIMAGELIST SystemImageList(bool small) {
  // Live as long as the process.
  static TCustomImageList* smallList = MakeList(16).release();
  static TCustomImageList* largeList = MakeList(32).release();
  return small ? smallList : largeList;
}

TFileIcon FileIconOf(const String& path, DWORD attributes) {
  // The attribute wins over the name: a folder called data.xls still gets the folder icon.
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return fiFolder;
  const TKind* kind = KindOf(path);
  return kind ? kind->Icon : fiDocument;
}

uintptr_t SHGetFileInfo(const String& path, DWORD attributes, SHFILEINFO* info, UINT flags) {
  // Without SHGFI_USEFILEATTRIBUTES the disk decides and the caller's attributes are replaced;
  // with it they are taken as given and the disk is not asked.
  if (!(flags & SHGFI_USEFILEATTRIBUTES)) {
    if (DirectoryExists(path)) attributes = FILE_ATTRIBUTE_DIRECTORY;
    else if (FileExists(path)) attributes = FILE_ATTRIBUTE_NORMAL;
    else return 0;
  }
  TFileIcon icon = FileIconOf(path, attributes);
  // All four fields are filled, whichever SHGFI_ flags were passed.
  if (info) {
    info->iIcon = icon;
    info->dwAttributes = attributes;
    // The closing delimiter goes first, since a path that ends in one has no file name after it.
    info->szDisplayName = ExtractFileName(ExcludeTrailingPathDelimiter(path));
    const TKind* kind = KindOf(path);
    String ext = AnsiUpperCase(ExtractFileExt(path));
    // From the most to the least specific: a folder, a listed kind, then the bare extension, so
    // that data.bin becomes "BIN File" and a name without extension "File".
    info->szTypeName = icon == fiFolder ? String(u"File folder")
                       : kind           ? String(kind->TypeName)
                       : ext.empty()    ? String(u"File")
                                        : ext.substr(1) + u" File";
  }
  if (flags & SHGFI_SYSICONINDEX) return reinterpret_cast<uintptr_t>(SystemImageList(flags & SHGFI_SMALLICON));
  return 1;
}

BOOL ImageList_Draw(HIMAGELIST list, int32_t index, HDC dc, int32_t x, int32_t y, UINT) {
  if (!list || index < 0 || index >= list->Count() || !IsDC(dc)) return FALSE;
  TCanvas canvas;
  canvas.SetHandle(dc);
  list->Draw(&canvas, x, y, index);
  // The device context belongs to the caller, so the canvas lets go of it before it is destroyed.
  canvas.SetHandle(nullptr);
  return TRUE;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int32_t* cx, int32_t* cy) {
  if (!list || !cx || !cy) return FALSE;
  *cx = list->Width();
  *cy = list->Height();
  return TRUE;
}

int32_t ImageList_GetImageCount(HIMAGELIST list) { return list ? list->Count() : 0; }
