/*
 * Poses as an EWMH window manager by publishing the properties that GDK reads to find one. The
 * constructor makes a hidden window, names it and points the root window at it; the destructor
 * takes the root properties back. The two static methods need no object: one asks GDK whether the
 * pose worked, the other edits a single client window.
 */
#include "platform/backend/gtk/tests/silent_window_manager.h"

#include <gdk/gdkx.h>

namespace {

constexpr char kSilentName[] = "silent";

GdkAtom NamedAtom(const char* name) { return gdk_atom_intern(name, FALSE); }
GdkWindow* Root() { return gdk_get_default_root_window(); }

}  // namespace

// Defined here so that the header needs no GDK; the destructor has to stay in this file too, where
// the type is complete.
struct TSilentWindowManager::TCheckWindow {
  GdkWindow* Window = nullptr;
};

TSilentWindowManager::TSilentWindowManager() : FCheck(std::make_unique<TCheckWindow>()) {
  GdkWindowAttr attributes{};
  attributes.window_type = GDK_WINDOW_TOPLEVEL;
  attributes.wclass = GDK_INPUT_ONLY;
  attributes.width = attributes.height = 1;
  FCheck->Window = gdk_window_new(nullptr, &attributes, 0);
  // Format 32 data is passed to GDK as C longs, 8 bytes each on 64-bit Linux, so a 32-bit variable
  // would be read past its end.
  const gulong check = GDK_WINDOW_XID(FCheck->Window);
  for (GdkWindow* on : {FCheck->Window, Root()})
    gdk_property_change(on, NamedAtom("_NET_SUPPORTING_WM_CHECK"), NamedAtom("WINDOW"), 32, GDK_PROP_MODE_REPLACE,
                        reinterpret_cast<const guchar*>(&check), 1);
  // Format 8 counts bytes, and the closing zero stays out: "silent" gives 6.
  gdk_property_change(FCheck->Window, NamedAtom("_NET_WM_NAME"), NamedAtom("UTF8_STRING"), 8, GDK_PROP_MODE_REPLACE,
                      reinterpret_cast<const guchar*>(kSilentName), sizeof kSilentName - 1);
  const GdkAtom supported[] = {NamedAtom("_NET_WM_STATE"), NamedAtom("_NET_WM_STATE_MAXIMIZED_HORZ"),
                               NamedAtom("_NET_WM_STATE_MAXIMIZED_VERT"), NamedAtom("_NET_WM_ALLOWED_ACTIONS")};
  gdk_property_change(Root(), NamedAtom("_NET_SUPPORTED"), NamedAtom("ATOM"), 32, GDK_PROP_MODE_REPLACE,
                      reinterpret_cast<const guchar*>(supported), 4);
}

TSilentWindowManager::~TSilentWindowManager() {
  // The root window outlives this object, so its properties are removed before the window they
  // name is destroyed.
  gdk_property_delete(Root(), NamedAtom("_NET_SUPPORTED"));
  gdk_property_delete(Root(), NamedAtom("_NET_SUPPORTING_WM_CHECK"));
  gdk_window_destroy(FCheck->Window);
}

bool TSilentWindowManager::Recognized() {
  GdkScreen* screen = gdk_screen_get_default();
  return std::string(gdk_x11_screen_get_window_manager_name(screen)) == kSilentName &&
         gdk_x11_screen_supports_net_wm_hint(screen, NamedAtom("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

void TSilentWindowManager::AllowMaximizing(const std::string& windowId) {
  GdkWindow* window = gdk_x11_window_foreign_new_for_display(gdk_display_get_default(), std::stoul(windowId));
  const GdkAtom allowed[] = {NamedAtom("_NET_WM_ACTION_MOVE"), NamedAtom("_NET_WM_ACTION_RESIZE"),
                             NamedAtom("_NET_WM_ACTION_MAXIMIZE_HORZ"), NamedAtom("_NET_WM_ACTION_MAXIMIZE_VERT")};
  gdk_property_change(window, NamedAtom("_NET_WM_ALLOWED_ACTIONS"), NamedAtom("ATOM"), 32, GDK_PROP_MODE_REPLACE,
                      reinterpret_cast<const guchar*>(allowed), 4);
  g_object_unref(window);
}
