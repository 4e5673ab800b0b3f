#pragma once
// `TCustomZadPanel`: the window control every chart is. It owns the chart's
// drawing surface (a GDI chart canvas with an off-screen bitmap by default),
// keeps the chart rectangle inside margins, border and bevels, the 2-D/3-D
// switch with its view options, a shadow and an emboss of the whole panel and
// a list of event listeners, and exports its drawing to a bitmap, a metafile,
// the clipboard and the printer. One repaint: Paint shows the kept image
// again, or Draw prepares the canvas, computes the chart rectangle, calls the
// content hook DrawChartContent and shows the image.
#include <cstdint>
#include <functional>
#include <memory>

#include "chart/canvas/canvas3d.h"
#include "chart/panel/zad_events.h"
#include "chart/panel/zoom_panning.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/printing/printer.h"
#include "platform/ui/controls/containers/panel.h"

class TChartBrush;
class TChartHiddenPen;
class TMetafile;
class TView3DOptions;
class TZadDebugPaint;
class TZadEmboss;
class TZadShadow;

// A panel whose component name never becomes its caption.
class TCustomPanelNoCaption : public TCustomPanel {
 public:
  explicit TCustomPanelNoCaption(TComponent* AOwner);
};

// Margins in percent of the panel's width (left, right) or height (top,
// bottom), or in pixels.
enum TZadUnits { muPercent, muPixels };

class TCustomZadPanel;
using TZadPrintEvent = std::function<void(TCustomZadPanel* Sender, TCanvas* ACanvas, const TRect& R)>;

// Switches of all panels.
// Clipping is used while printing.
extern bool ClipWhenPrinting;
// Clipping is used while drawing into a metafile.
extern bool ClipWhenMetafiling;
// The window background is erased on WM_ERASEBKGND.
extern bool PanelEraseBackground;
// The panel background and bevels are drawn on a printer too.
extern bool DrawPanelWhenPrinting;

class TCustomZadPanel : public TCustomPanelNoCaption {
 public:
  explicit TCustomZadPanel(TComponent* AOwner);
  ~TCustomZadPanel() override;

  // Copies the panel settings of another chart panel (bevels, border, colour,
  // margins, print settings, shadow, emboss, 3-D switch and options).
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;
  void Dispatch(TMessage& Message) override;

  // Virtual operations of chart panels.
  virtual TColor GetPanelBackColor();
  virtual void ReservedHook() {}
  // Draws the chart inside Rect (the canvas's drawing area); nothing here.
  virtual void DrawChartContent(const TRect& /*Rect*/) {}
  // Change handler of the owned settings objects: repaints.
  virtual void CanvasChanged(TObject* Sender);
  // One complete repaint onto UserCanvas inside UserRect.
  virtual void Draw(TCanvas* UserCanvas, const TRect& UserRect);
  // The client rectangle in a parent window, else (0, 0, Width, Height).
  virtual TRect GetRectangle();
  // Draws the border line and the bevels inside Rect (called by the panel frame).
  virtual void DrawPanelBevels(TRect Rect);

  // Repaints onto the window canvas in the client rectangle.
  void Draw();
  // Draws one bevel (Width rings at most, limited to half the rectangle and
  // BevelWidth; a rounded line when RoundSize > 0) and shrinks R past it.
  void DrawBevel(TCanvas3D* ACanvas, TPanelBevel Bevel, TRect& R, int32_t RoundSize, int32_t Width);
  // Does nothing while AutoRepaint is off; else marks the canvas's image
  // stale and invalidates the window.
  void Invalidate() override;

  // Properties.
  bool ApplyZOrder() const { return FApplyZOrder; }
  void SetApplyZOrder(bool Value) { FApplyZOrder = Value; }
  bool AutoRepaint() const { return FAutoRepaint; }
  void SetAutoRepaint(bool Value) { FAutoRepaint = Value; }
  TChartHiddenPen* Border() const { return FBorder.get(); }
  void SetBorder(TChartHiddenPen* Value);
  int32_t BorderRound() const { return FBorderRound; }
  void SetBorderRound(int32_t Value);
  // bsSingle while the border line shows.
  TBorderStyle BorderStyle() const;
  void SetBorderStyle(TBorderStyle Value);
  bool BufferedDisplay() const { return InternalCanvas->UseBuffer(); }
  void SetBufferedDisplay(bool Value) { InternalCanvas->SetUseBuffer(Value); }
  bool CancelMouse() const { return FCancelMouse; }
  void SetCancelMouse(bool Value) { FCancelMouse = Value; }
  TCanvas3D* Canvas() const { return InternalCanvas; }
  // Takes NewCanvas as the drawing surface (nil is ignored): it gets the
  // window canvas as reference canvas and the settings of the old one, which
  // is freed.
  void SetInternalCanvas(TCanvas3D* NewCanvas);
  // The control's own window canvas.
  TCanvas* WindowCanvas() const { return TCustomPanelNoCaption::Canvas(); }
  // The chart canvas's reference canvas between drawings, on which it
  // measures texts and Paint shows the kept image: the window canvas while
  // the window exists, else a screen-compatible canvas of the panel's own.
  TCanvas* RestingCanvas() const;
  const TRect& ChartBounds() const { return FChartBounds; }
  int32_t ChartWidth() const { return FChartWidth; }
  int32_t ChartHeight() const { return FChartHeight; }
  int32_t ChartXCenter() const { return FChartXCenter; }
  int32_t ChartYCenter() const { return FChartYCenter; }
  bool CustomChartRect() const { return FCustomChartRect; }
  void SetCustomChartRect(bool Value) { FCustomChartRect = Value; }
  TZadEmboss* Emboss() const { return FEmboss.get(); }
  void SetEmboss(TZadEmboss* Value);
  int32_t Height3D() const { return FHeight3D; }
  void SetHeight3D(int32_t Value) { FHeight3D = Value; }
  int32_t Width3D() const { return FWidth3D; }
  void SetWidth3D(int32_t Value) { FWidth3D = Value; }
  int32_t MarginLeft() const { return FMargins.Left; }
  void SetMarginLeft(int32_t Value) { ChangeIntValue(FMargins.Left, Value); }
  int32_t MarginTop() const { return FMargins.Top; }
  void SetMarginTop(int32_t Value) { ChangeIntValue(FMargins.Top, Value); }
  int32_t MarginRight() const { return FMargins.Right; }
  void SetMarginRight(int32_t Value) { ChangeIntValue(FMargins.Right, Value); }
  int32_t MarginBottom() const { return FMargins.Bottom; }
  void SetMarginBottom(int32_t Value) { ChangeIntValue(FMargins.Bottom, Value); }
  TZadUnits MarginUnits() const { return FMarginUnits; }
  void SetMarginUnits(TZadUnits Value);
  bool Monochrome() const { return InternalCanvas->Monochrome(); }
  void SetMonochrome(bool Value) { InternalCanvas->SetMonochrome(Value); }
  TCursor OriginalCursor() const { return FOriginalCursor; }
  void SetOriginalCursor(TCursor Value) { FOriginalCursor = Value; }
  TZadPanning* Panning() const { return FPanning.get(); }
  // Copies only InsideBounds.
  void SetPanning(TZadPanning* Value);
  bool Printing() const { return FPrinting; }
  void SetPrinting(bool Value) { FPrinting = Value; }
  bool PrintProportional() const { return FPrintProportional; }
  void SetPrintProportional(bool Value) { FPrintProportional = Value; }
  int32_t PrintResolution() const { return FPrintResolution; }
  void SetPrintResolution(int32_t Value) { FPrintResolution = Value; }
  TZadShadow* Shadow() const { return FShadow.get(); }
  void SetShadow(TZadShadow* Value);
  bool View3D() const { return FView3D; }
  // A changed value repaints and tells the listeners (TZadView3DEvent).
  void SetView3D(bool Value);
  TView3DOptions* View3DOptions() const { return FView3DOptions.get(); }
  void SetView3DOptions(TView3DOptions* Value);
  TZadEventListeners& Listeners() { return IEventListeners; }

  TZadPrintEvent OnBeforePrint;

  // Geometry.
  // Normalises ChartRect inside the bounds (at least one pixel wide and high
  // when it ran backwards) and recomputes width, height and centre.
  void ReCalcWidthHeight();
  // The mouse position in client coordinates.
  TPoint GetCursorPos();
  // Makes the canvas fill like ABrush; a patterned brush whose colour equals
  // the background is drawn in black (white on black) so it stays visible.
  void SetBrushCanvas(TColor AColor, TChartBrush* ABrush, TColor ABackColor);
  bool IsScreenHighColor();
  // Whether clipping may be used now (printing and metafiles ask their switches).
  bool CanClip();

  // Change helpers of the panel and its chart elements: a changed value is
  // stored and repaints.
  void ChangeTextValue(String& Value, const String& NewValue);
  void ChangeRealValue(double& Value, double NewValue);
  void ChangeColorValue(TColor& Value, TColor NewValue);
  void ChangeFlagValue(bool& Value, bool NewValue);
  void ChangeIntValue(int32_t& Value, int32_t NewValue);

  // Listener broadcast.
  TZadEvent* NotifyListeners(TZadEvent* AEvent);
  void NotifyMouseListeners(TZadMouseEventKind AEvent, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  template <class TEvent>
  void NotifyListenersOfKind() {
    TEvent event;
    NotifyListeners(&event);
  }

  // Exports. The bitmap and metafile are the caller's.
  std::unique_ptr<TBitmap> ZadCreateBitmap();
  std::unique_ptr<TBitmap> ZadCreateBitmap(TColor ABackColor, const TRect& Rect, TPixelFormat APixelFormat,
                                           int32_t ADpi);
  void SaveToBitmapFile(const String& FileName);
  void SaveToBitmapFile(const String& FileName, const TRect& R);
  void CopyToClipboardBitmap();
  void CopyToClipboardBitmap(const TRect& R);
  std::unique_ptr<TMetafile> ZadCreateMetafile(bool Enhanced, const TRect& Rect);
  void SaveToMetafile(const String& FileName);
  void SaveToMetafileEnh(const String& FileName);
  void SaveToMetafileRect(bool Enhanced, const String& FileName, const TRect& Rect);
  void CopyToClipboardMetafile(bool Enhanced);
  void CopyToClipboardMetafile(bool Enhanced, const TRect& R);
  // Draws the chart into ACanvas as into a metafile (no smooth effects).
  void DrawToMetaCanvas(TCanvas* ACanvas, const TRect& Rect);

  // Printing through the program's printer.
  void Print();
  void PrintPortrait();
  void PrintLandscape();
  void PrintOrientation(TPrinterOrientation AOrientation);
  void PrintRect(const TRect& R);
  void PrintPartial(const TRect& PrinterRect);
  void PrintPartialCanvas(TCanvas* PrintCanvas, const TRect& PrinterRect);
  // The printer rectangle inside PrintMargins (made proportional first when
  // PrintProportional is on).
  TRect ChartPrintRect();
  // Print margins in percent that keep the chart's aspect on the page.
  TRect CalcProportionalMargins();
  // Scales R (printer pixels) into the chart's drawing size: the window size is
  // the chart's size less PrintResolution percent, the view size R's size.
  void CalcMetaBounds(TRect& R, const TRect& AChartRect, int32_t& WinWidth, int32_t& WinHeight, int32_t& ViewWidth,
                      int32_t& ViewHeight);

  // The margins for a chart of w x h on a page of PageWidth x PageHeight
  // whose pixels are PixelAspect times as wide as high: 70 percent of the
  // page along the chart's longer side, 15 percent margins there.
  static TRect ProportionalMargins(int32_t w, int32_t h, int32_t PageWidth, int32_t PageHeight, double PixelAspect);

  // The rectangle where axes, walls and series are drawn.
  TRect ChartRect;
  // Print margins in percent of the page.
  TRect PrintMargins{15, 15, 15, 15};
  // The size at the end of loading from a form description.
  TPoint InitialSize;
  // An optional frame counter drawn after each repaint.
  std::unique_ptr<TZadDebugPaint> DebugPaint;
  // The canvas belongs to somebody else and is not freed with the panel.
  bool IsEmbedded = false;
  // A reference to an external rendering component; nothing sets it.
  TComponent* FGLComponent = nullptr;

 protected:
  void CreateParams(TCreateParams& Params) override;
  // The chart canvas rests on the window canvas while there is a window.
  void CreateWnd() override;
  void DestroyWnd() override;
  void DefineProperties(TFiler& Filer) override;
  void AssignTo(TPersistent* Dest) override;
  void Loaded() override;
  void ReadState(TReader& Reader) override;
  void Paint() override;
  void Resize() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void DblClick() override;

  // The chart rectangle inside FChartBounds from margins, frame, shadow and emboss.
  void ApplyChartMargins();
  // The frame's width: border width, bevels and the border line.
  int32_t FrameWidth() const;
  // Gives the window the rounded region of BorderRound (or none).
  void ApplyBorderRegion();
  // Draws the chart into ACanvas unbuffered, with AutoRepaint off meanwhile.
  void DrawIntoCanvas(TCanvas* ACanvas, const TRect& Rect);

  bool FApplyZOrder = true;
  bool FAutoRepaint = true;
  std::unique_ptr<TChartHiddenPen> FBorder;
  int32_t FBorderRound = 0;
  bool FCancelMouse = false;
  TRect FChartBounds;
  int32_t FChartWidth = 0, FChartHeight = 0;
  int32_t FChartXCenter = 0, FChartYCenter = 0;
  std::unique_ptr<TZadEmboss> FEmboss;
  int32_t FHeight3D = 0;
  TRect FMargins{3, 4, 3, 4};
  TZadUnits FMarginUnits = muPercent;
  TCursor FOriginalCursor = crDefault;
  std::unique_ptr<TZadPanning> FPanning;
  bool FPrinting = false;
  bool FPrintProportional = true;
  int32_t FPrintResolution = 0;
  std::unique_ptr<TZadShadow> FShadow;
  bool FView3D = true;
  std::unique_ptr<TView3DOptions> FView3DOptions;
  int32_t FWidth3D = 0;
  TZadEventListeners IEventListeners;
  bool IRounding = false;
  TRect ICachedChartRect;
  bool FCustomChartRect = false;
  TCanvas3D* InternalCanvas = nullptr;

 private:
  // Measuring needs no window: without one the chart canvas measures on
  // this bitmap's memory canvas.
  std::unique_ptr<TBitmap> FMeasuringBitmap = std::make_unique<TBitmap>(1, 1);
  // Points a resting chart canvas at RestingCanvas (a drawing in progress
  // keeps its own).
  void RestCanvas();
  void CMMouseLeave(TMessage& Message);
  // Pixels of a margin: as is, or percent of Extent.
  int32_t MarginToPixels(int32_t Margin, int32_t Extent) const;
  // The font zoom that follows the panel's size since loading.
  void ApplyAutomaticFontZoom();
};
