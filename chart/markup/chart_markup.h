#pragma once
// Chart texts with a small HTML-like mark-up: line breaks, font sizes, faces,
// colours and styles, sub- and superscripts, centred lines, rules and
// images. The layout writes or measures such a text on a chart canvas and
// leaves the canvas font as the last tag made it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/strings.h"
#include "platform/system/geometry.h"

class TGraphic;
class TStream;
class TZadCanvas;

// A tag without its closing ">".
class HtmlParserException : public Exception {
 public:
  using Exception::Exception;
};

// Writes Text with its top-left corner at (X, Y).
void ChartMarkupTextOut(TZadCanvas* Canvas, int32_t X, int32_t Y, const String& Text);
// The size Text needs when laid out at (0, 0); nothing is written.
void ChartMarkupTextExtent(TZadCanvas* Canvas, const String& Text, TSize& Size);

// The module's stacks: FONT tags that restore the fonts pushed by tags, and
// the style tags opened (B, I, U, ...). A text's layout leaves them as it
// found them: tags it leaves open do not reach later texts.
std::vector<String>& ChartMarkupFontStack();
std::vector<String>& ChartMarkupTagStack();
// Empties both stacks (the module's end).
void ClearChartMarkupStacks();

// Images: a new graphic for an upper-case file extension (".PNG") or nullptr,
// and loading a source into a stream (0 on success). Empty unless installed.
using TChartMarkupGraphicHook = std::function<std::unique_ptr<TGraphic>(const String& Extension)>;
using TChartMarkupLoadHook = std::function<int32_t(const String& Source, TStream& Stream)>;
TChartMarkupGraphicHook& ChartMarkupGraphicHook();
TChartMarkupLoadHook& ChartMarkupLoadHook();
