#pragma once
// The layer's clipboard on the desktop's clipboard. What the program puts on
// its clipboard is offered to other programs, each format under its targets:
// text as UTF-8 text, bitmaps as PNG and the other image types GDK writes,
// HTML as text/html, rich text as text/rtf, other registered formats under a
// private target. When the clipboard is opened while another program owns
// the desktop's clipboard, what it offers in those targets comes in.
//
// Only the backend's own sources include this header.
#include <string>
#include <vector>

#include "platform/ui/windowing/win_types.h"

#include <gtk/gtk.h>

class TGtkClipboard {
 public:
  TGtkClipboard();
  TGtkClipboard(const TGtkClipboard&) = delete;
  TGtkClipboard& operator=(const TGtkClipboard&) = delete;
  ~TGtkClipboard();

  // With the layer's clipboard open and changed: offers its content (or
  // gives up the desktop's clipboard when it is empty).
  void Offer();
  // With the layer's clipboard open: brings in what another program offers.
  void BringIn();

 private:
  struct TOffer {
    UINT Format = 0;
    std::string Bytes;             // text as UTF-8, or the bytes of the target
    GdkPixbuf* Picture = nullptr;  // for a bitmap
  };
  static void OnGet(GtkClipboard*, GtkSelectionData* data, guint info, gpointer owner);
  static void OnClear(GtkClipboard*, gpointer) {}
  void DropOffers();

  GtkClipboard* FClipboard;
  // Owns the desktop's clipboard for the program while it offers something;
  // GTK drops the ownership when another program takes the clipboard.
  GObject* FOwner;
  std::vector<TOffer> FOffers;
};
