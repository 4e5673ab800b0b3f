/*
 * Carries content both ways between the layer's clipboard and GTK's. Going out, Offer converts the
 * formats it knows into FOffers and announces their targets to GTK, each with the offer's index as
 * its info number; OnGet uses that index later, when a program asks for the data. Coming in,
 * BringIn reads the target names another program offers, fetches the known ones and hands them
 * over in one list. Both directions compare the clipboard's owner with FOwner to tell the
 * program's own content from another program's.
 */
#include <cstring>

#include "platform/backend/gtk/clipboard_targets.h"
#include "platform/graphics/gdi_objects.h"
#include "platform/ui/windowing/clipboard.h"

// After the layer's headers: GTK pulls in names the layer would clash with.
#include "platform/backend/gtk/gtk_clipboard.h"

namespace {

constexpr const char* kClipboardKey = "velmora-clipboard";
const char* const kRtfTargets[] = {"text/rtf", "application/rtf"};
constexpr const char* kHtmlTarget = "text/html";

// Takes the block by its GlobalSize and not up to a zero byte, so binary formats keep embedded
// zeros. A block that cannot be locked gives an empty string.
std::string BlockBytes(HANDLE data) {
  const auto* bytes = static_cast<const char*>(GlobalLock(data));
  std::string copy(bytes ? bytes : "", bytes ? GlobalSize(data) : 0);
  GlobalUnlock(data);
  return copy;
}

// Null only when the allocation fails. With size 0 the copy is skipped, so bytes may then be null.
HGLOBAL BlockOf(const void* bytes, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!block) return nullptr;
  if (size) std::memcpy(GlobalLock(block), bytes, size);
  GlobalUnlock(block);
  return block;
}

// Stops at the first zero or at the end of the block, so text without a terminator is not read
// past its end. An odd last byte is left out: a block of 7 bytes has room for 3 characters.
String TextOfBlock(HANDLE data) {
  const auto* chars = static_cast<const char16_t*>(GlobalLock(data));
  size_t capacity = GlobalSize(data) / sizeof(char16_t), length = 0;
  while (chars && length < capacity && chars[length]) ++length;
  String text(chars ? chars : u"", length);
  GlobalUnlock(data);
  return text;
}

// A bitmap's pixels as an opaque picture.
GdkPixbuf* PictureOfBitmap(HANDLE data) {
  auto* bitmap = GdiCast<BitmapObject>(static_cast<HGDIOBJ>(data), GdiKind::Bitmap);
  if (!bitmap) return nullptr;
  // RGB24 ignores the top byte of each pixel, so whatever the bitmap holds there cannot make the
  // picture transparent.
  cairo_surface_t* opaque = cairo_image_surface_create(CAIRO_FORMAT_RGB24, bitmap->Width(), bitmap->Height());
  cairo_surface_flush(opaque);
  for (int32_t y = 0; y < bitmap->Height(); ++y) {
    auto* row =
        reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(opaque) + y * cairo_image_surface_get_stride(opaque));
    // Copied row by row because Cairo chooses its own stride, which need not be width times 4.
    std::memcpy(row, bitmap->Row(y), size_t(bitmap->Width()) * 4);
  }
  cairo_surface_mark_dirty(opaque);
  // The pixbuf is a copy with its own reference, so the surface can go at once. The caller must
  // unref the picture; DropOffers does so for offers.
  GdkPixbuf* picture = gdk_pixbuf_get_from_surface(opaque, 0, 0, bitmap->Width(), bitmap->Height());
  cairo_surface_destroy(opaque);
  return picture;
}

// Another program's picture as a bitmap, its transparent parts over white.
HANDLE BitmapOfPicture(GdkPixbuf* picture) {
  int width = gdk_pixbuf_get_width(picture), height = gdk_pixbuf_get_height(picture);
  int channels = gdk_pixbuf_get_n_channels(picture), rowstride = gdk_pixbuf_get_rowstride(picture);
  bool alpha = gdk_pixbuf_get_has_alpha(picture);
  const guchar* pixels = gdk_pixbuf_read_pixels(picture);
  std::vector<uint32_t> bits(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Rows are found by rowstride, since a pixbuf may pad them; width times channels would drift
      // on padded pictures.
      const guchar* p = pixels + y * rowstride + x * channels;
      uint32_t a = alpha ? p[3] : 255;
      // Blends one channel over white, with 127 added to round to the nearest value. Black at
      // alpha 128 gives (0 + 255 * 127 + 127) / 255 = 127; alpha 255 leaves c as it is and alpha 0
      // gives 255.
      auto over = [&](guchar c) { return (c * a + 255 * (255 - a) + 127) / 255; };
      bits[size_t(y) * size_t(width) + size_t(x)] = (over(p[0]) << 16) | (over(p[1]) << 8) | over(p[2]);
    }
  return CreateBitmap(width, height, 1, 32, bits.data());
}

bool HasTarget(const std::vector<std::string>& targets, const char* name) {
  for (const std::string& t : targets)
    if (t == name) return true;
  return false;
}

std::string Contents(GtkClipboard* clipboard, const std::string& target) {
  std::string bytes;
  // GTK runs the main loop while it waits for the other program, so other handlers can run before
  // this returns.
  if (GtkSelectionData* data = gtk_clipboard_wait_for_contents(clipboard, gdk_atom_intern(target.c_str(), FALSE))) {
    gint length = gtk_selection_data_get_length(data);
    // The length is negative when the other program could not deliver the target; the result then
    // stays empty, just as for empty data.
    if (length > 0) bytes.assign(reinterpret_cast<const char*>(gtk_selection_data_get_data(data)), size_t(length));
    gtk_selection_data_free(data);
  }
  return bytes;
}

// Only a view: the string must outlive it. The callers here pass temporaries, which last until the
// end of the full expression, so the span must not be kept in a variable.
std::span<const uint8_t> BytesOf(const std::string& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace

TGtkClipboard::TGtkClipboard()
    : FClipboard(gtk_clipboard_get_for_display(gdk_display_get_default(), GDK_SELECTION_CLIPBOARD)),
      FOwner(G_OBJECT(g_object_new(G_TYPE_OBJECT, nullptr))) {
  // Lets OnGet, which GTK hands only the owner object, find its way back to this instance.
  g_object_set_data(FOwner, kClipboardKey, this);
}

TGtkClipboard::~TGtkClipboard() {
  // The clipboard is given up before the owner and the offers go, because a later request would
  // call OnGet with both already gone.
  if (gtk_clipboard_get_owner(FClipboard) == FOwner) gtk_clipboard_clear(FClipboard);
  g_object_unref(FOwner);
  DropOffers();
}

void TGtkClipboard::DropOffers() {
  for (TOffer& offer : FOffers)
    if (offer.Picture) g_object_unref(offer.Picture);
  FOffers.clear();
}

void TGtkClipboard::Offer() {
  // Cleared before the offers are dropped, so that no target still announced refers to an index in
  // the old list.
  if (gtk_clipboard_get_owner(FClipboard) == FOwner) gtk_clipboard_clear(FClipboard);
  DropOffers();
  UINT html = RegisterClipboardFormat(Utf8ToString(kHtmlFormatName));
  UINT rtf = RegisterClipboardFormat(Utf8ToString(kRtfFormatName));
  GtkTargetList* list = gtk_target_list_new(nullptr, 0);
  // When both text formats are there, CF_TEXT is skipped further down, so the text targets are
  // added once and not with two info numbers.
  bool hasUnicode = IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE;
  for (UINT format = EnumClipboardFormats(0); format; format = EnumClipboardFormats(format)) {
    HANDLE data = GetClipboardData(format);
    TOffer offer;
    offer.Format = format;
    // The index this offer gets if it is pushed below. A format that is skipped adds no targets
    // and no offer, so the next one takes the same number and the two stay in step.
    auto info = static_cast<guint>(FOffers.size());
    if (format == CF_UNICODETEXT || (format == CF_TEXT && !hasUnicode)) {
      offer.Bytes = StringToUtf8(TextOfBlock(GetClipboardData(CF_UNICODETEXT)));
      gtk_target_list_add_text_targets(list, info);
    } else if (format == CF_BITMAP) {
      offer.Picture = PictureOfBitmap(data);
      if (!offer.Picture) continue;
      gtk_target_list_add_image_targets(list, info, TRUE);
    } else if (format == html) {
      offer.Bytes = HtmlOfWrappedFragment(BytesOf(BlockBytes(data)));
      gtk_target_list_add(list, gdk_atom_intern_static_string(kHtmlTarget), 0, info);
    } else if (format == rtf) {
      offer.Bytes = EightBitRtf(TextOfBlock(data));
      for (const char* target : kRtfTargets) gtk_target_list_add(list, gdk_atom_intern_static_string(target), 0, info);
    } else if (format >= 0xC000) {
      offer.Bytes = BlockBytes(data);
      std::string target = PrivateTargetOfFormat(GetClipboardFormatName(format));
      gtk_target_list_add(list, gdk_atom_intern(target.c_str(), FALSE), 0, info);
    } else {
      continue;
    }
    FOffers.push_back(std::move(offer));
  }
  gint count = 0;
  GtkTargetEntry* targets = gtk_target_table_new_from_list(list, &count);
  // With no targets nothing is set, and the clear above has already given up what the program
  // owned.
  if (count) gtk_clipboard_set_with_owner(FClipboard, targets, guint(count), OnGet, OnClear, FOwner);
  gtk_target_table_free(targets, count);
  gtk_target_list_unref(list);
}

// Runs whenever another program asks for an announced target, which can be long after Offer; it
// therefore serves the stored copies and does not touch the layer's clipboard.
void TGtkClipboard::OnGet(GtkClipboard*, GtkSelectionData* data, guint info, gpointer owner) {
  auto* self = static_cast<TGtkClipboard*>(g_object_get_data(G_OBJECT(owner), kClipboardKey));
  if (info >= self->FOffers.size()) return;
  const TOffer& offer = self->FOffers[info];
  if (offer.Picture) {
    gtk_selection_data_set_pixbuf(data, offer.Picture);
  } else if (offer.Format == CF_UNICODETEXT || offer.Format == CF_TEXT) {
    gtk_selection_data_set_text(data, offer.Bytes.c_str(), static_cast<gint>(offer.Bytes.size()));
  } else {
    // Answers under the target that was asked for, so a single rich text offer serves both of its
    // target names. The 8 means the data are plain bytes.
    gtk_selection_data_set(data, gtk_selection_data_get_target(data), 8,
                           reinterpret_cast<const guchar*>(offer.Bytes.data()), static_cast<gint>(offer.Bytes.size()));
  }
}

void TGtkClipboard::BringIn() {
  // While the program owns the clipboard, the layer holds its content already.
  if (gtk_clipboard_get_owner(FClipboard) == FOwner) return;
  GdkAtom* atoms = nullptr;
  gint count = 0;
  // With no owner at all the layer keeps what it had.
  if (!gtk_clipboard_wait_for_targets(FClipboard, &atoms, &count)) return;
  std::vector<std::string> targets;
  for (gint i = 0; i < count; ++i) {
    gchar* name = gdk_atom_name(atoms[i]);
    targets.emplace_back(name);
    g_free(name);
  }
  // These tests need the atoms, so they come before the array is freed.
  bool text = gtk_targets_include_text(atoms, count), image = gtk_targets_include_image(atoms, count, FALSE);
  g_free(atoms);

  std::vector<TClipboardItem> items;
  // Drops formats whose block or bitmap could not be made, so the list holds no null handles.
  auto add = [&](UINT format, HANDLE data) {
    if (data) items.push_back({format, data});
  };
  for (const std::string& target : targets) {
    String name = FormatOfPrivateTarget(target);
    if (name.empty()) continue;
    std::string bytes = Contents(FClipboard, target);
    add(RegisterClipboardFormat(name), BlockOf(bytes.data(), bytes.size()));
  }
  // The two names stand for the same content, so only the first one offered is fetched.
  for (const char* target : kRtfTargets) {
    if (!HasTarget(targets, target)) continue;
    std::vector<uint8_t> rtf = LayerRtfOfEightBit(BytesOf(Contents(FClipboard, target)));
    add(RegisterClipboardFormat(Utf8ToString(kRtfFormatName)), BlockOf(rtf.data(), rtf.size()));
    break;
  }
  if (HasTarget(targets, kHtmlTarget)) {
    std::vector<uint8_t> wrapped = WrappedFragmentOfHtml(Contents(FClipboard, kHtmlTarget));
    add(RegisterClipboardFormat(Utf8ToString(kHtmlFormatName)), BlockOf(wrapped.data(), wrapped.size()));
  }
  if (text) {
    if (gchar* utf8 = gtk_clipboard_wait_for_text(FClipboard)) {
      String chars = Utf8ToString(utf8);
      g_free(utf8);
      // The size includes the terminating zero: two characters take (2 + 1) * 2 = 6 bytes.
      add(CF_UNICODETEXT, BlockOf(chars.c_str(), (chars.size() + 1) * sizeof(char16_t)));
    }
  }
  if (image) {
    if (GdkPixbuf* picture = gtk_clipboard_wait_for_image(FClipboard)) {
      add(CF_BITMAP, BitmapOfPicture(picture));
      g_object_unref(picture);
    }
  }
  // Another program offering nothing the layer knows empties its clipboard.
  TakeOutsideClipboard(items);
}
