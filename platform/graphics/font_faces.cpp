/*
 * Turns a face name, weight and slant into an open FreeType face with its Cairo and HarfBuzz
 * counterparts. ResolveFontFace() maps the name to a family, opens the private memory font or the
 * best scoring installed file, and caches the result by family, weight and slant. Adding or
 * removing memory fonts empties that cache, while faces already handed out live on through their
 * shared pointers. The tables are function statics without a lock, so calls must come from one
 * thread at a time.
 */
#include "platform/graphics/font_faces.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <hb-ft.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "platform/rtl/string_utils.h"

namespace {

// One FreeType library serves the whole process; it is not released, as cached faces depend on it
// until the end.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    FT_Init_FreeType(&l);
    return l;
  }();
  return library;
}

constexpr char16_t kDefaultFamily[] = u"DejaVu Sans";

// Windows face names and the free families standing in for them.
const std::map<String, String>& SubstituteTable() {
  // Keys must be in upper case, because lookups pass the name through UpperCase() first.
  static const std::map<String, String> table = {
      {u"ARIAL", u"Liberation Sans"},          {u"HELVETICA", u"Liberation Sans"},
      {u"ARIAL NARROW", u"Liberation Sans Narrow"},
      {u"TIMES NEW ROMAN", u"Liberation Serif"}, {u"TIMES", u"Liberation Serif"},
      {u"CENTURY", u"Liberation Serif"},       {u"COURIER NEW", u"Liberation Mono"},
      {u"COURIER", u"Liberation Mono"},        {u"TAHOMA", kDefaultFamily},
      {u"VERDANA", kDefaultFamily},            {u"MS SANS SERIF", kDefaultFamily},
      {u"MS SHELL DLG", kDefaultFamily},       {u"MS SHELL DLG 2", kDefaultFamily},
      {u"SEGOE UI", kDefaultFamily},           {u"SYSTEM", kDefaultFamily},
      {u"COMIC SANS MS", kDefaultFamily},      {u"CENTURY GOTHIC", kDefaultFamily},
      {u"SYMBOL", kDefaultFamily},            {u"ＭＳ Ｐゴシック", kDefaultFamily},
  };
  return table;
}

// One face of a registered block. The faces of a collection share the handle, by which they are
// removed together, and the bytes.
struct MemoryFont {
  HANDLE handle;
  String family;
  int32_t index;
  std::shared_ptr<const std::vector<unsigned char>> bytes;
};

std::vector<MemoryFont>& MemoryFonts() {
  static std::vector<MemoryFont> fonts;
  return fonts;
}

// The first registered face of the family wins, whatever its style. The pointer holds only until a
// font is added or removed, since it points into the vector.
const MemoryFont* FindMemoryFont(const String& family) {
  for (const MemoryFont& font : MemoryFonts())
    if (SameText(font.family, family)) return &font;
  return nullptr;
}

// An installed face: file, index in it, weight and slant as fontconfig sees them.
struct InstalledFace {
  std::string file;
  int32_t index;
  int32_t weight;  // fontconfig weight
  bool italic;
  bool normalWidth;
};

// Every installed face of a family, listed once per process.
const std::vector<InstalledFace>& InstalledFaces(const String& family) {
  // Families without faces are cached too, so a missing name is looked up once. The returned
  // references stay valid while other families are added, because map nodes do not move.
  static std::map<String, std::vector<InstalledFace>> cache;
  String key = UpperCase(family);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  std::vector<InstalledFace> faces;
  FcInit();
  std::string utf8 = StringToUtf8(family);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.c_str()));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr);
  FcFontSet* set = FcFontList(nullptr, pattern, objects);
  for (int i = 0; set && i < set->nfont; ++i) {
    FcChar8* file = nullptr;
    // These values stand when fontconfig has no integer for a property.
    int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN, width = FC_WIDTH_NORMAL;
    if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
    FcPatternGetInteger(set->fonts[i], FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(set->fonts[i], FC_SLANT, 0, &slant);
    FcPatternGetInteger(set->fonts[i], FC_WIDTH, 0, &width);
    // The path is copied because the string belongs to the font set destroyed below. Oblique faces
    // count as italic here.
    faces.push_back({reinterpret_cast<const char*>(file), index, weight, slant != FC_SLANT_ROMAN,
                     width == FC_WIDTH_NORMAL});
  }
  // A fixed order, so that ties resolve the same on every machine.
  std::sort(faces.begin(), faces.end(), [](const InstalledFace& a, const InstalledFace& b) {
    return std::tie(a.file, a.index) < std::tie(b.file, b.index);
  });
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return cache.emplace(key, std::move(faces)).first->second;
}

using FaceKey = std::tuple<String, int32_t, bool>;
std::map<FaceKey, std::shared_ptr<FontFace>>& FaceCache() {
  static std::map<FaceKey, std::shared_ptr<FontFace>> cache;
  return cache;
}

void DestroyFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// Cairo tells user data apart by the address of the key, so its contents do not matter.
const cairo_user_data_key_t kFaceKey{};

}  // namespace

// Takes over the caller's reference to the face; Cairo and HarfBuzz each get one of their own.
FontFace::FontFace(FT_Face face, std::shared_ptr<const std::vector<unsigned char>> memory, bool synthBold,
                   bool synthItalic)
    : FFace(face), FMemory(std::move(memory)) {
  FCairo = cairo_ft_font_face_create_for_ft_face(face, 0);
  // Cairo may use the FreeType face for as long as its font face lives.
  FT_Reference_Face(face);
  // DestroyFace gives Cairo's reference back when its font face is freed, which can be later than
  // this object if a scaled font still holds it.
  cairo_font_face_set_user_data(FCairo, &kFaceKey, face, DestroyFace);
  unsigned int synth = (synthBold ? CAIRO_FT_SYNTHESIZE_BOLD : 0) | (synthItalic ? CAIRO_FT_SYNTHESIZE_OBLIQUE : 0);
  if (synth) cairo_ft_font_face_set_synthesize(FCairo, synth);
  hb_face_t* shapingFace = hb_ft_face_create_referenced(face);
  FShaping = hb_font_create(shapingFace);  // scaled in font units
  // The shaping font holds its own reference to the HarfBuzz face, so the local one can go.
  hb_face_destroy(shapingFace);
}

FontFace::~FontFace() {
  hb_font_destroy(FShaping);
  cairo_font_face_destroy(FCairo);
  // Drops only this object's reference; FreeType closes the face when the last one is gone.
  FT_Done_Face(FFace);
}

String FontFace::Family() const { return Utf8ToString(FFace->family_name ? FFace->family_name : ""); }

uint32_t FontFace::GlyphIndex(char32_t code) const { return FT_Get_Char_Index(FFace, FT_ULong(code)); }

String MappedFontFamily(const String& faceName) {
  String name = Trim(faceName);
  if (FindMemoryFont(name)) return name;
  // The table comes before installed families, so "Arial" gives Liberation Sans even where an
  // Arial is installed.
  auto it = SubstituteTable().find(UpperCase(name));
  if (it != SubstituteTable().end()) return it->second;
  if (!name.empty() && !InstalledFaces(name).empty()) return name;
  return kDefaultFamily;
}

bool FontFamilyAvailable(const String& faceName) {
  String name = Trim(faceName);
  if (name.empty()) return false;
  return FindMemoryFont(name) || SubstituteTable().count(UpperCase(name)) || !InstalledFaces(name).empty();
}

std::shared_ptr<FontFace> ResolveFontFace(const String& faceName, int32_t weight, bool italic) {
  auto& cache = FaceCache();
  String family = MappedFontFamily(faceName);
  // Done before the key is built, so that 0 and 400 share one cache entry.
  weight = weight <= 0 ? 400 : std::clamp(weight, 1, 1000);
  auto key = std::make_tuple(UpperCase(family), weight, italic);
  auto cached = cache.find(key);
  if (cached != cache.end()) return cached->second;

  bool wantBold = weight >= 600;
  FT_Face face = nullptr;
  std::shared_ptr<const std::vector<unsigned char>> memory;
  bool hasBold = false, hasItalic = false;
  if (const MemoryFont* font = FindMemoryFont(family)) {
    memory = font->bytes;
    // FreeType reads from these bytes without copying them, so they travel on into the FontFace.
    // On failure the face stays null and the fallback below takes over.
    FT_New_Memory_Face(Library(), memory->data(), FT_Long(memory->size()), font->index, &face);
  } else {
    const auto& faces = InstalledFaces(family);
    // A substitute family may itself be missing, in which case the default family's faces compete
    // instead.
    const auto& all = faces.empty() ? InstalledFaces(kDefaultFamily) : faces;
    int fcWeight = int(FcWeightFromOpenType(weight));
    const InstalledFace* best = nullptr;
    auto score = [&](const InstalledFace& f) {
      // Width outweighs slant and slant outweighs weight. For bold italic, a regular italic scores
      // |80 - 200| = 120 and an upright bold 10000, so the italic is taken and its boldness
      // synthesized.
      return (f.normalWidth ? 0 : 100000) + (f.italic == italic ? 0 : 10000) + std::abs(f.weight - fcWeight);
    };
    // Only a strictly lower score replaces the best, so a tie goes to the first face in the sorted
    // order.
    for (const InstalledFace& f : all)
      if (!best || score(f) < score(*best)) best = &f;
    if (best) {
      FT_New_Face(Library(), best->file.c_str(), best->index, &face);
      hasBold = best->weight >= FC_WEIGHT_DEMIBOLD;
      hasItalic = best->italic;
    }
  }
  if (!face) {
    // Nothing usable installed: fall back to whatever fontconfig offers.
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    // Both substitutions must run before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
      FT_New_Face(Library(), reinterpret_cast<const char*>(file), 0, &face);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    // Callers use the result without a null check.
    if (!face) std::abort();  // no font at all on the machine
  }
  // Memory fonts have no fontconfig entry, so their style comes from FreeType's flags.
  if (memory) {
    hasBold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    hasItalic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  }
  auto resolved = std::make_shared<FontFace>(face, memory, wantBold && !hasBold, italic && !hasItalic);
  cache.emplace(key, resolved);
  return resolved;
}

HANDLE AddFontMemResourceEx(const void* data, uint32_t size, void* /*reserved*/, uint32_t* fontCount) {
  if (fontCount) *fontCount = 0;
  if (!data || size == 0) return nullptr;
  // The bytes are copied, so the caller may free its own once this returns.
  auto bytes = std::make_shared<const std::vector<unsigned char>>(static_cast<const unsigned char*>(data),
                                                                  static_cast<const unsigned char*>(data) + size);
  static uintptr_t nextHandle = 0;
  // A running number, raised before use so that a valid handle is not null.
  HANDLE handle = reinterpret_cast<HANDLE>(++nextHandle);
  uint32_t count = 0;
  // The count starts at 1 so that the first face gets opened, and then becomes the file's own
  // number: a collection of three runs through indexes 0 to 2. At most 64 faces are taken.
  for (FT_Long index = 0, faces = 1; index < faces && index < 64; ++index) {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(Library(), bytes->data(), FT_Long(bytes->size()), index, &face) != 0) break;
    faces = face->num_faces;
    if (face->family_name && FT_IS_SCALABLE(face)) {
      MemoryFonts().push_back({handle, Utf8ToString(face->family_name), int32_t(index), bytes});
      ++count;
    }
    FT_Done_Face(face);
  }
  if (count == 0) return nullptr;
  // A cached installed face of the same family would otherwise keep hiding the new font.
  FaceCache().clear();
  if (fontCount) *fontCount = count;
  return handle;
}

BOOL RemoveFontMemResourceEx(HANDLE handle) {
  auto& fonts = MemoryFonts();
  auto end = std::remove_if(fonts.begin(), fonts.end(), [&](const MemoryFont& f) { return f.handle == handle; });
  // When nothing matches, remove_if has moved nothing, so the list is intact at this return.
  if (handle == nullptr || end == fonts.end()) return FALSE;
  fonts.erase(end, fonts.end());
  FaceCache().clear();
  return TRUE;
}

// Fontconfig keeps a few blocks of its parsed configuration unreachable for the
// life of the process; that is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
