// Drag and drop between the program and another program's window on the X
// server: a GTK window the layer does not know (a peer in this process,
// talking to the program's windows through the X server's drag protocol)
// drags text and URIs onto a registered drop target, and takes the
// program's own drags of text and files. xdotool moves the pointer; each
// step waits, by bounded polling, for what it should bring.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/gtk/tests/test_window.h"
#include "platform/backend/gtk/tests/x_server.h"
#include "platform/ui/dragdrop/drop_files.h"
#include "platform/ui/dragdrop/ole_drag_drop.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"
#include "platform/ui/windowing/window_styles.h"

#include <gtk/gtk.h>

namespace {

constexpr TTestPaint kPaint{RGB(200, 220, 240), RGB(20, 40, 60)};
enum : guint { kUris = 1, kText = 2 };

// Takes text and files, copying; records the calls with their screen points.
class TRecordingTarget : public TInterfacedObject<IDropTarget> {
 public:
  HRESULT DragEnter(IDataObject* data, DWORD, TPoint pt, DROPEFFECT* effect) override {
    FAccepts =
        data->QueryGetData(GlobalFormat(CF_UNICODETEXT)) == S_OK || data->QueryGetData(GlobalFormat(CF_HDROP)) == S_OK;
    Record("Enter", pt);
    *effect = FAccepts ? DROPEFFECT_COPY & *effect : DROPEFFECT_NONE;
    return S_OK;
  }
  HRESULT DragOver(DWORD, TPoint pt, DROPEFFECT* effect) override {
    if (Calls.empty() || Calls.back() != "Over") Record("Over", pt);
    Last = pt;
    *effect = FAccepts ? DROPEFFECT_COPY & *effect : DROPEFFECT_NONE;
    return S_OK;
  }
  HRESULT DragLeave() override {
    Calls.push_back("Leave");
    return S_OK;
  }
  HRESULT Drop(IDataObject* data, DWORD, TPoint pt, DROPEFFECT* effect) override {
    Record("Drop", pt);
    STGMEDIUM medium;
    if (data->GetData(GlobalFormat(CF_UNICODETEXT), &medium) == S_OK) {
      Text = static_cast<const char16_t*>(GlobalLock(medium.hGlobal));
      GlobalUnlock(medium.hGlobal);
      ReleaseStgMedium(&medium);
    }
    if (data->GetData(GlobalFormat(CF_HDROP), &medium) == S_OK) {
      Files = DropFileNames(medium.hGlobal);
      ReleaseStgMedium(&medium);
    }
    FORMATETC url = GlobalFormat(static_cast<CLIPFORMAT>(RegisterClipboardFormat(u"UniformResourceLocator")));
    if (data->GetData(url, &medium) == S_OK) {
      Url = static_cast<const char*>(GlobalLock(medium.hGlobal));
      GlobalUnlock(medium.hGlobal);
      ReleaseStgMedium(&medium);
    }
    *effect = FAccepts ? DROPEFFECT_COPY & *effect : DROPEFFECT_NONE;
    return S_OK;
  }
  bool Saw(const std::string& call) const { return std::find(Calls.begin(), Calls.end(), call) != Calls.end(); }

  std::vector<std::string> Calls;
  TPoint Dropped, Last;
  String Text;
  std::vector<String> Files;
  std::string Url;

 private:
  void Record(const std::string& call, TPoint pt) {
    Calls.push_back(call);
    if (call == "Drop") Dropped = pt;
  }
  bool FAccepts = false;
};

// Goes on while the left button is held, drops on its release.
class THeldButtonSource : public TInterfacedObject<IDropSource> {
 public:
  HRESULT QueryContinueDrag(BOOL escape, DWORD keys) override {
    if (escape) return DRAGDROP_S_CANCEL;
    return (keys & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
  }
  HRESULT GiveFeedback(DROPEFFECT) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

// Another program's window: a GTK window of its own that drags what it is
// given and takes text and URIs dropped on it.
class TPeerWindow {
 public:
  explicit TPeerWindow(const TRect& bounds) : FWidget(gtk_window_new(GTK_WINDOW_TOPLEVEL)) {
    GtkWindow* window = GTK_WINDOW(FWidget);
    gtk_window_set_decorated(window, FALSE);
    gtk_window_set_title(window, "Peer");
    gtk_window_move(window, bounds.Left, bounds.Top);
    gtk_window_set_default_size(window, bounds.Width(), bounds.Height());
    g_signal_connect(FWidget, "drag-begin", G_CALLBACK(+[](GtkWidget*, GdkDragContext*, gpointer self) {
                       static_cast<TPeerWindow*>(self)->DragBegun = true;
                     }),
                     this);
    g_signal_connect(FWidget, "drag-end", G_CALLBACK(+[](GtkWidget*, GdkDragContext* context, gpointer self) {
                       auto& peer = *static_cast<TPeerWindow*>(self);
                       peer.DragEnded = true;
                       peer.EndAction = gdk_drag_context_get_selected_action(context);
                     }),
                     this);
    g_signal_connect(FWidget, "drag-data-get", G_CALLBACK(OnGet), this);
    // A refused drag ends at once: no picture flies back over the screen.
    g_signal_connect(FWidget, "drag-failed",
                     G_CALLBACK(+[](GtkWidget*, GdkDragContext*, GtkDragResult, gpointer) -> gboolean { return TRUE; }),
                     nullptr);
    gtk_widget_show(FWidget);
  }
  ~TPeerWindow() { gtk_widget_destroy(FWidget); }

  void Drags(guint kind, std::string bytes) {
    FOffered = std::move(bytes);
    FOfferedKind = kind;
    gtk_drag_source_set(FWidget, GDK_BUTTON1_MASK, nullptr, 0, GdkDragAction(GDK_ACTION_COPY | GDK_ACTION_MOVE));
    if (kind == kUris)
      gtk_drag_source_add_uri_targets(FWidget);
    else
      gtk_drag_source_add_text_targets(FWidget);
  }
  void TakesDrops() {
    gtk_drag_dest_set(FWidget, GTK_DEST_DEFAULT_ALL, nullptr, 0, GDK_ACTION_COPY);
    gtk_drag_dest_add_uri_targets(FWidget);
    gtk_drag_dest_add_text_targets(FWidget);
    g_signal_connect(FWidget, "drag-motion",
                     G_CALLBACK(+[](GtkWidget*, GdkDragContext*, gint, gint, guint, gpointer self) -> gboolean {
                       static_cast<TPeerWindow*>(self)->DragOver = true;
                       return FALSE;
                     }),
                     this);
    g_signal_connect(FWidget, "drag-data-received", G_CALLBACK(OnReceived), this);
  }
  bool Shown() const { return gtk_widget_get_mapped(FWidget); }

  bool DragBegun = false, DragEnded = false, DragOver = false;
  GdkDragAction EndAction = GdkDragAction(0);
  std::string ReceivedText;
  std::vector<std::string> ReceivedUris;

 private:
  static void OnGet(GtkWidget*, GdkDragContext*, GtkSelectionData* selection, guint, guint, gpointer self) {
    auto& peer = *static_cast<TPeerWindow*>(self);
    if (peer.FOfferedKind == kUris)
      gtk_selection_data_set(selection, gtk_selection_data_get_target(selection), 8,
                             reinterpret_cast<const guchar*>(peer.FOffered.data()), gint(peer.FOffered.size()));
    else
      gtk_selection_data_set_text(selection, peer.FOffered.c_str(), -1);
  }
  static void OnReceived(GtkWidget*, GdkDragContext*, gint, gint, GtkSelectionData* selection, guint, guint,
                         gpointer self) {
    auto& peer = *static_cast<TPeerWindow*>(self);
    if (gchar** uris = gtk_selection_data_get_uris(selection)) {
      for (gchar** uri = uris; *uri; ++uri) peer.ReceivedUris.push_back(*uri);
      g_strfreev(uris);
    } else if (guchar* text = gtk_selection_data_get_text(selection)) {
      peer.ReceivedText = reinterpret_cast<const char*>(text);
      g_free(text);
    }
  }

  GtkWidget* FWidget;
  std::string FOffered;
  guint FOfferedKind = 0;
};

class GtkDragDropTest : public GtkBackendTest {
 protected:
  void SetUp() override {
    GtkBackendTest::SetUp();
    if (IsSkipped()) return;
    OleInitialize(nullptr);
    Window = CreateTestWindow(Bounds(100, 100, 200, 150), WS_POPUP | WS_VISIBLE, 0, kPaint, u"Drop here");
    Peer = std::make_unique<TPeerWindow>(Bounds(400, 100, 160, 120));
    ASSERT_TRUE(PumpUntil([&] { return Peer->Shown() && IsWindowVisible(Window); }));
  }
  void TearDown() override {
    if (!IsSkipped()) {
      Xdotool({"mouseup", "1"});
      Peer.reset();
      OleUninitialize();
    }
    GtkBackendTest::TearDown();
  }
  // Drags from the peer with the pointer along the points, then releases;
  // each step waits until the target heard of it (unless it hears nothing).
  void DragFromPeerAlong(const std::vector<TPoint>& points, TRecordingTarget& target, bool targetHears = true) {
    ASSERT_TRUE(MovePointerTo({480, 160}));
    ASSERT_TRUE(Xdotool({"mousedown", "1"}));
    ASSERT_TRUE(MovePointerTo({500, 170}));
    ASSERT_TRUE(PumpUntil([&] { return Peer->DragBegun; })) << "the peer's drag did not start";
    for (TPoint p : points) {
      size_t calls = target.Calls.size();
      ASSERT_TRUE(MovePointerTo(p));
      if (!targetHears) {
        Pump();
        continue;
      }
      bool inside = p.x >= 100 && p.x < 300 && p.y >= 100 && p.y < 250;
      // Over the window the target hears of it; elsewhere it was left.
      ASSERT_TRUE(PumpUntil([&] {
        return inside ? target.Calls.size() > calls || target.Last == p
                      : !target.Calls.empty() && target.Calls.back() == "Leave";
      })) << p.x
          << "," << p.y;
    }
    ASSERT_TRUE(Xdotool({"mouseup", "1"}));
    ASSERT_TRUE(PumpUntil([&] { return Peer->DragEnded; })) << "the peer's drag did not end";
  }

  HWND Window = nullptr;
  std::unique_ptr<TPeerWindow> Peer;
};

TEST_F(GtkDragDropTest, TextFromAnotherProgramIsDroppedOnTheRegisteredTarget) {
  TComPtr<TRecordingTarget> target(new TRecordingTarget);
  ASSERT_EQ(RegisterDragDrop(Window, target.Get()), S_OK);
  Peer->Drags(kText, "Weir 7, Pool B \xE2\x86\x92 sea");
  // In, out to the desktop, in again, and drop.
  DragFromPeerAlong({{200, 170}, {210, 175}, {350, 300}, {150, 140}, {160, 150}}, *target.Get());
  EXPECT_EQ(target->Calls, (std::vector<std::string>{"Enter", "Over", "Leave", "Enter", "Over", "Drop"}));
  EXPECT_EQ(target->Dropped, (TPoint{160, 150}));
  EXPECT_EQ(target->Text, u"Weir 7, Pool B \u2192 sea");
  EXPECT_EQ(Peer->EndAction, GDK_ACTION_COPY) << "the target's effect is the drag's action";
  RevokeDragDrop(Window);
}

TEST_F(GtkDragDropTest, FilesAndAnAddressFromAnotherProgramArriveAsAFileListAndAUrl) {
  TComPtr<TRecordingTarget> target(new TRecordingTarget);
  ASSERT_EQ(RegisterDragDrop(Window, target.Get()), S_OK);
  Peer->Drags(kUris, "file:///data/weirs.xls\r\nfile:///data/Fl%C3%BCsse.txt\r\nhttps://example.org/river\r\n");
  DragFromPeerAlong({{200, 170}, {210, 175}}, *target.Get());
  EXPECT_EQ(target->Calls.back(), "Drop");
  EXPECT_EQ(target->Files, (std::vector<String>{u"/data/weirs.xls", u"/data/Fl\u00fcsse.txt"}));
  EXPECT_EQ(target->Url, "https://example.org/river");
  RevokeDragDrop(Window);
}

TEST_F(GtkDragDropTest, AWindowWithoutATargetRefusesTheDrop) {
  TComPtr<TRecordingTarget> elsewhere(new TRecordingTarget);
  Peer->Drags(kText, "Eel");
  DragFromPeerAlong({{200, 170}, {210, 175}}, *elsewhere.Get(), false);
  EXPECT_TRUE(elsewhere->Calls.empty());
  EXPECT_EQ(Peer->EndAction, GdkDragAction(0));
}

// The program's own drag, started in its window, carried on to the peer:
// DoDragDrop runs its loop while a bounded timer moves the pointer step by
// step and releases the button once the peer sees the drag. The timer only
// starts xdotool: waiting for it here would run the layer's messages past
// the drag's own loop.
struct TDragOutSteps {
  TPeerWindow* Peer = nullptr;
  int Step = 0;
  int Ticks = 0;
  bool Done = false;
  std::vector<int> Programs;
  void Start(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    Programs.push_back(StartProgram(std::move(args)));
  }
};

gboolean DragOutStep(gpointer data) {
  auto& s = *static_cast<TDragOutSteps*>(data);
  if (++s.Ticks > 250) {  // the drag never reached the peer: end it
    s.Start({"key", "Escape", "mouseup", "1"});
    s.Done = true;
    return G_SOURCE_REMOVE;
  }
  GdkDisplay* display = gdk_display_get_default();
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
  switch (s.Step) {
    case 0:  // out of the program's windows, onto the peer
      s.Start({"mousemove", "480", "160"});
      s.Step = 1;
      break;
    case 1:  // GTK has taken the drag over
      if (gdk_display_device_is_grabbed(display, pointer)) {
        s.Start({"mousemove", "490", "170"});
        s.Step = 2;
      }
      break;
    case 2:
      if (s.Peer->DragOver) {
        s.Start({"mouseup", "1"});
        s.Done = true;
        return G_SOURCE_REMOVE;
      }
      break;
  }
  return G_SOURCE_CONTINUE;
}

TEST_F(GtkDragDropTest, TheProgramsTextAndFilesAreDroppedOnAnotherProgram) {
  Peer->TakesDrops();
  struct Case {
    const char* Name;
    std::function<void(TGlobalDataObject&)> Fill;
  };
  const Case cases[] = {
      {"text", [](TGlobalDataObject& d) { d.SetUnicodeText(u"Weir 7 \u2192 Pool B"); }},
      {"files",
       [](TGlobalDataObject& d) {
         d.SetFiles({u"/data/weirs.xls", u"/data/Fl\u00fcsse.txt"});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Peer->ReceivedText.clear();
    Peer->ReceivedUris.clear();
    Peer->DragOver = false;
    ASSERT_TRUE(MovePointerTo({200, 170}));
    ASSERT_TRUE(Xdotool({"mousedown", "1"}));
    ASSERT_TRUE(PumpUntil([&] { return !TestMessagesOf(Window, WM_LBUTTONDOWN).empty(); }));
    TestMessages().clear();
    TComPtr<TGlobalDataObject> data(new TGlobalDataObject);
    c.Fill(*data.Get());
    TComPtr<THeldButtonSource> source(new THeldButtonSource);
    TDragOutSteps steps;
    steps.Peer = Peer.get();
    guint timer = g_timeout_add(20, DragOutStep, &steps);
    DROPEFFECT effect = DROPEFFECT_NONE;
    HRESULT result = DoDragDrop(data.Get(), source.Get(), DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
    if (!steps.Done) g_source_remove(timer);
    for (int program : steps.Programs) EXPECT_TRUE(FinishProgram(program));
    EXPECT_EQ(result, DRAGDROP_S_DROP);
    EXPECT_EQ(effect, DROPEFFECT_COPY) << "the peer copies";
    ASSERT_TRUE(PumpUntil([&] { return !Peer->ReceivedText.empty() || !Peer->ReceivedUris.empty(); }));
    if (std::string(c.Name) == "text") {
      EXPECT_EQ(Peer->ReceivedText, "Weir 7 \xE2\x86\x92 Pool B");
    } else {
      EXPECT_EQ(Peer->ReceivedUris,
                (std::vector<std::string>{"file:///data/weirs.xls", "file:///data/Fl%C3%BCsse.txt"}));
    }
  }
}

}  // namespace
