// The visual properties file: one key=value line per colour, font, look and
// background setting, in the ANSI code page (Windows-1252).
#include <memory>
#include <unordered_map>

#include "grid/control/core/grid_control.h"
#include "grid/exchange/text_file_io.h"
#include "grid/settings/persistence/visual_props_table.h"
#include "platform/rtl/durable_file.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"

void TRevUvarorEvur::SaveVisualProps(const String& FileName) {
  std::unique_ptr<TDurableFile> file;
  try {
    file = std::make_unique<TDurableFile>(FileName);
    file->Create();
  } catch (const EFCreateError&) {
    throw Exception(u"Cannot Create " + FileName);
  }
  // The whole text is built before writing starts, in table order, with one CR LF after each line.
  String text;
  for (const TVisualProp& prop : VisualPropsTable()) text += prop.Key + u"=" + prop.Get(*this) + u"\r\n";
  file->Write([&text](TStream& out) { WriteText(out, text, TEncoding::ANSI()); });
  // Reached only when the write has returned normally; an exception from it skips this step.
  file->PutInPlace();
}

void TRevUvarorEvur::LoadVisualProps(const String& FileName) {
  TStringList lines;
  try {
    lines.LoadFromFile(FileName);
  } catch (const EStreamError&) {
    throw Exception(u"Cannot open file " + FileName);
  }
  // The first line of each key counts; keys ignore case.
  std::unordered_map<String, String> values;
  for (int32_t i = 0; i < lines.Count(); ++i) {
    const String& line = lines.Strings(i);
    // Only the first equals sign splits the line, so a value may itself contain one. Lines without
    // any are skipped.
    const size_t equals = line.find(u'=');
    if (equals != String::npos) values.emplace(UpperCase(line.substr(0, equals)), line.substr(equals + 1));
  }
  // Every property in the table is set, not just those found in the file. A missing key passes an
  // empty text, which turns a colour into clNone, a boolean into false and a font style into none,
  // while an enumeration keeps its value.
  for (const TVisualProp* prop : VisualPropsApplyOrder()) {
    const auto found = values.find(UpperCase(prop->Key));
    prop->Set(*this, found == values.end() ? String() : found->second);
  }
}
