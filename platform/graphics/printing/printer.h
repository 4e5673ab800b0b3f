#pragma once
// `TPrinter`: printing into a PDF file. Pages are A4 at a fixed resolution
// of 600 dots per inch (landscape turns the page); each page is drawn on the
// canvas as on any device context (all mapping modes, GetDeviceCaps answers
// the page size and resolution, the page's pixels can be read). What is drawn
// goes into the file as it is: lines, fills and text (its fonts embedded) as
// vectors, pictures as images, and what only pixels can do (XOR and other
// raster operations reading the page) as a picture of the area it changed. The document's title becomes the file's
// title. The file is FileName, by default "Printout.pdf" in the program's
// folder; Abort removes what was written. Where a file chooser is set (the
// desktop backend sets the save dialog), BeginDoc first asks it for the file,
// proposing FileName; the choice becomes FileName, and a refusal ends the
// printing silently (EAbort) before anything is written.
#include <cairo.h>

#include <functional>
#include <memory>

#include "platform/graphics/canvas.h"
#include "platform/graphics/printing/printer_orientation.h"
#include "platform/graphics/vector_page.h"
#include "platform/rtl/exceptions.h"

class EPrinter : public Exception {
 public:
  using Exception::Exception;
};

class TPrinter : public TObject {
 public:
  static constexpr int32_t kDotsPerInch = 600;

  TPrinter();
  ~TPrinter() override;

  TPrinterOrientation Orientation() const { return FOrientation; }
  // Raises EPrinter while printing.
  void SetOrientation(TPrinterOrientation value);
  const String& Title() const { return FTitle; }
  void SetTitle(const String& value) { FTitle = value; }
  const String& FileName() const { return FFileName; }
  // Raises EPrinter while printing.
  void SetFileName(const String& value);
  // Asks for the output file: gets the name proposed, answers false when
  // the user declines; an empty chooser asks nothing.
  using TFileChooser = std::function<bool(String& fileName)>;
  void SetFileChooser(TFileChooser chooser) { FFileChooser = std::move(chooser); }

  // Raise EPrinter when printing already (BeginDoc) or not (the others).
  void BeginDoc();
  void NewPage();
  void EndDoc();
  void Abort();
  bool Printing() const { return FPdf != nullptr; }
  bool Aborted() const { return FAborted; }
  int32_t PageNumber() const { return FPageNumber; }
  // The page in dots.
  int32_t PageWidth() const;
  int32_t PageHeight() const;
  // The page's canvas; it has a handle only while printing.
  TCanvas* Canvas() const { return FCanvas.get(); }
  // The page's device context; raises EPrinter when not printing.
  HDC Handle() const;

 private:
  void StartPage();
  void ShipPage();
  void Close();
  void CheckPrinting() const;

  TPrinterOrientation FOrientation = poPortrait;
  String FTitle;
  String FFileName;
  TFileChooser FFileChooser;
  bool FAborted = false;
  int32_t FPageNumber = 0;
  std::unique_ptr<TCanvas> FCanvas;
  cairo_surface_t* FPdf = nullptr;
  HDC FDC = nullptr;
  HBITMAP FPage = nullptr;
  std::unique_ptr<VectorPage> FVector;
};

// The program's printer.
TPrinter* Printer();

// DeviceCapabilities' question for the rotation of landscape pages.
enum : uint16_t { DC_ORIENTATION = 17 };
// Answers DC_ORIENTATION with 90 (landscape turns the page counter-clockwise);
// -1 for questions it does not know.
int32_t DeviceCapabilities(const String& Device, const String& Port, uint16_t Capability, char16_t* Output,
                           void* DevMode);
