#pragma once
// A chart panel for tests whose content is a known pattern: the drawing area
// in the panel's colour, the chart rectangle in blue, then the border and the
// bevels. It counts its repaints and can be told to fail while drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/canvas/zad_canvas3d.h"
#include "chart/panel/custom_zad_panel.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/components/form.h"

inline constexpr TColor kChartColor = clBlue;
inline constexpr TColor kPanelColor = 0x00C0E0F0;

class TPatternPanel : public TCustomZadPanel {
 public:
  explicit TPatternPanel(TComponent* AOwner) : TCustomZadPanel(AOwner) {
    SetColor(kPanelColor);
    SetBevelOuter(bvNone);
  }
  void DrawChartContent(const TRect& Rect) override {
    ++DrawCount;
    SeenMetafiling = Canvas()->Metafiling();
    SeenPrinting = Printing();
    if (FailDrawing) throw EConvertError(u"drawing failed");
    TCanvas3D* canvas = Canvas();
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(Rect);
    canvas->Brush()->SetColor(kChartColor);
    canvas->FillRect(ChartRect);
    DrawPanelBevels(Rect);
  }
  using TCustomZadPanel::DblClick;
  using TCustomZadPanel::DrawIntoCanvas;

  int DrawCount = 0;
  bool FailDrawing = false;
  bool SeenMetafiling = false;
  bool SeenPrinting = false;
};

// Writes down the events it receives and may cancel mouse events.
class TRecordingListener : public IZadEventListener {
 public:
  explicit TRecordingListener(std::string name, std::vector<std::string>* log) : Name(std::move(name)), Log(log) {}
  void ReceiveChartEvent(TZadEvent* AEvent) override {
    LastSender = AEvent->Sender;
    std::string kind = dynamic_cast<TZadView3DEvent*>(AEvent)    ? "view3d"
                       : dynamic_cast<TMouseLeaveEvent*>(AEvent) ? "leave"
                                                                 : "mouse";
    if (auto* mouse = dynamic_cast<TZadMouseEvent*>(AEvent)) {
      static const char* kKinds[] = {"down", "up", "move"};
      kind = kKinds[mouse->Event];
      if (CancelDown && mouse->Event == meDown) AEvent->Sender->SetCancelMouse(true);
      if (IgnoreMoves && mouse->Event == meMove) return;
    }
    Log->push_back(Name + "." + kind);
  }
  std::string Name;
  std::vector<std::string>* Log;
  bool CancelDown = false;
  bool IgnoreMoves = false;
  TCustomZadPanel* LastSender = nullptr;
};

// The panel drawn into a bitmap of its size, as a fresh drawing.
inline std::unique_ptr<TBitmap> FreshDrawing(TCustomZadPanel* panel) {
  auto bitmap = std::make_unique<TBitmap>(panel->Width(), panel->Height());
  panel->Draw(bitmap->Canvas(), {0, 0, panel->Width(), panel->Height()});
  return bitmap;
}

// A shown form with a pattern panel at (10, 20), 400 x 250.
class PanelWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    Form = MakeForm<TForm>(nullptr);
    Form->SetBounds(50, 50, 500, 400);
    Panel = new TPatternPanel(Form);
    Panel->SetBounds(10, 20, 400, 250);
    Panel->SetParent(Form);
    Form->Show();
    Driver.RunUntilIdle();
  }
  void TearDown() override { delete Form; }
  COLORREF WindowPixel(TPoint p) { return TTestDriver::Pixel(Panel->Handle(), p); }
  TPoint ScreenAt(TPoint client) { return Panel->ClientToScreen(client); }

  TTestDriver Driver;
  TForm* Form = nullptr;
  TPatternPanel* Panel = nullptr;
};
