/*
 * Describes a form as lines of text, and stores such descriptions or reads them back for
 * comparison. WindowSnapshot walks the tree of controls from the form downwards, then adds the
 * owned components that are not controls. For each one AddSnapshotComponent lists the published
 * properties, with AddSnapshotObject and AddSnapshotProperty calling each other for nested
 * objects. For charts and grids the detail setting can narrow this to what a form stream would
 * hold, and TSnapshotWriter then adds their defined data as checksums. The lines carry positions
 * and classes in place of component names.
 */
#include "app/tests/support/WindowSnapshot.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include <cstdint>
#include <cstdio>

#include "chart/panel/custom_zad_panel.h"
#include "chart/series/custom_chart_element.h"
#include "grid/model/base_grid.h"
#include "grid/workbook/grid_workbook.h"
#include "platform/rtl/collection.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/writer.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/components/form.h"
#include "platform/ui/controls/display/image.h"

namespace {

std::filesystem::path SnapshotFilePath(const std::string& aName) {
  // The folder lies in the source tree, so StoreSnapshot changes the files that later runs read.
  return std::filesystem::path(VLM_SOURCE_DIR) / "app" / "tests" / "windows" / "snapshots" / (aName + ".txt");
}

std::string SnapshotEscaped(const String& aText) {
  std::string text;
  // A line break inside a value would split its entry in two when StoredSnapshot reads the file
  // line by line.
  for (char c : StringToUtf8(aText)) {
    if (c == '\r')
      text += "\\r";
    else if (c == '\n')
      text += "\\n";
    else
      text += c;
  }
  return text;
}

std::string SnapshotClassName(const TObject& aObject) { return StringToUtf8(TypeClassName(typeid(aObject))); }

// Where a component stands, independent of its name (the program named
// nothing it built in code): a control by the positions among its parents'
// controls up to the window, anything else by its class and that of its
// parent component.
std::string SnapshotPath(const TComponent* aComponent) {
  // Ends the climb for a component without a parent. The second child of the form, if a TPanel,
  // reads "window/1:TPanel", and its first child continues that with "/0:" and its class.
  if (!aComponent) return "nil";
  auto* control = dynamic_cast<const TControl*>(aComponent);
  if (control && dynamic_cast<const TCustomForm*>(control)) return "window";
  if (control && control->Parent()) {
    const TWinControl* parent = control->Parent();
    for (int32_t i = 0; i < parent->ControlCount(); ++i)
      if (parent->Controls(i) == control)
        return SnapshotPath(parent) + "/" + std::to_string(i) + ":" + SnapshotClassName(*control);
  }
  return SnapshotClassName(*aComponent) + " under " + SnapshotPath(aComponent->GetParentComponent());
}

// Declared ahead because objects and properties describe each other recursively.
void AddSnapshotObject(TPersistent& aObject, const std::string& aPath, bool aStoredOnly,
                       std::vector<std::string>& aLines);

void AddSnapshotProperty(TPersistent& aObject, const TPropInfo& aInfo, const std::string& aPath, bool aStoredOnly,
                         std::vector<std::string>& aLines) {
  const std::string path = aPath + StringToUtf8(aInfo.Name);
  switch (aInfo.Kind) {
    // An inner object is described in place under a longer path, so a Size within a Font of the
    // form appears as "window.Font.Size". An unset one leaves no line.
    case tkClass:
      if (TPersistent* inner = aInfo.GetObject(aObject)) AddSnapshotObject(*inner, path + ".", aStoredOnly, aLines);
      return;
    // A reference is noted by where its target stands and is not followed, so components that
    // refer to each other cannot make the walk endless.
    case tkComponent:
      aLines.push_back(path + " = " + SnapshotPath(dynamic_cast<TComponent*>(aInfo.GetObject(aObject))));
      return;
    // to_string keeps six decimals: 0.1 is noted as 0.100000, and smaller differences than that do
    // not show.
    case tkFloat: aLines.push_back(path + " = " + std::to_string(static_cast<double>(aInfo.GetFloat(aObject)))); return;
    case tkString: aLines.push_back(path + " = '" + SnapshotEscaped(aInfo.GetStr(aObject)) + "'"); return;
    default: aLines.push_back(path + " = " + std::to_string(aInfo.GetOrd(aObject)));
  }
}

// Whether a form stream writes the property (the rules of TWriter); a
// component reference counts while it is set, named or not.
bool SnapshotPropertyIsWritten(TPersistent& aObject, const TPropInfo& aInfo) {
  // A property without a setter could not be read back from a stream, so it counts as not written.
  if (!aInfo.HasSetter() || !aInfo.IsStored(aObject)) return false;
  switch (aInfo.Kind) {
    case tkFloat: return aInfo.GetFloat(aObject) != 0;
    case tkString: return !aInfo.GetStr(aObject).empty();
    case tkClass:
    case tkComponent: return aInfo.GetObject(aObject) != nullptr;
    // A property that declares no default counts as written whatever its value; one with a default
    // counts only while it differs from it.
    default: return !aInfo.Default || *aInfo.Default != aInfo.GetOrd(aObject);
  }
}

// A form stream's writer that notes the data an object and its settings
// define besides their published properties (series values, the palette,
// pictures), each as its size and a checksum of the bytes written.
class TSnapshotWriter : public TWriter {
 public:
  // aLines is kept by reference and must outlive the writer. aDiscarded takes what the base class
  // writes and is not looked at here.
  TSnapshotWriter(TMemoryStream& aDiscarded, std::string aPath, std::vector<std::string>& aLines)
      : TWriter(aDiscarded), FPath(std::move(aPath)), FLines(aLines) {}

  // Notes the data and does not pass it on to the base class. A writer on a stream of its own
  // makes size and checksum cover this one property.
  void DefineProperty(const String& name, const TReaderProc&, const TWriterProc& writeData, bool hasData) override {
    if (!hasData || !writeData) return;
    TMemoryStream data;
    TWriter writer(data);
    writeData(writer);
    AddData(name, data);
  }
  // Binary data goes straight into the stream, without a writer between.
  void DefineBinaryProperty(const String& name, const TStreamProc&, const TStreamProc& writeData,
                            bool hasData) override {
    if (!hasData || !writeData) return;
    TMemoryStream data;
    writeData(data);
    AddData(name, data);
  }

 private:
  void AddData(const String& name, TMemoryStream& data) {
    uint32_t checksum = 2166136261u;  // FNV-1a
    // The product is meant to wrap at 32 bits. Data of no bytes leaves the start value, noted as
    // "0 bytes #811c9dc5".
    for (int64_t i = 0; i < data.Size(); ++i) checksum = (checksum ^ data.Memory()[i]) * 16777619u;
    // Eight hexadecimal digits and the closing zero.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", checksum);
    FLines.push_back(FPath + StringToUtf8(PropPath() + name) + " defined " + std::to_string(data.Size()) + " bytes #" +
                     hex);
  }

  std::string FPath;
  std::vector<std::string>& FLines;
};

void AddSnapshotObject(TPersistent& aObject, const std::string& aPath, bool aStoredOnly,
                       std::vector<std::string>& aLines) {
  // String lists and collections are described by their contents, and the return keeps their
  // published properties out of the snapshot.
  if (auto* strings = dynamic_cast<TStrings*>(&aObject)) {
    if (!aStoredOnly || strings->Count() > 0)
      aLines.push_back(aPath + "Text = '" + SnapshotEscaped(strings->Text()) + "'");
    return;
  }
  if (auto* collection = dynamic_cast<TCollection*>(&aObject)) {
    // The count is noted even when it is 0 and only stored settings are wanted, unlike the text of
    // an empty string list.
    aLines.push_back(aPath + "Count = " + std::to_string(collection->Count()));
    for (int32_t i = 0; i < collection->Count(); ++i)
      AddSnapshotObject(*collection->Items(i), aPath + std::to_string(i) + ".", aStoredOnly, aLines);
    return;
  }
  // Names are left out: see SnapshotPath.
  for (const TPropInfo& info : aObject.PublishedProperties().Properties())
    if (!(info.Name == u"Name" && dynamic_cast<TComponent*>(&aObject)) &&
        (!aStoredOnly || SnapshotPropertyIsWritten(aObject, info)))
      AddSnapshotProperty(aObject, info, aPath, aStoredOnly, aLines);
}

bool IsChartOrGrid(const TComponent& aComponent) {
  return dynamic_cast<const TCustomZadPanel*>(&aComponent) || dynamic_cast<const TCustomChartElement*>(&aComponent) ||
         dynamic_cast<const TBaseGrid*>(&aComponent) || dynamic_cast<const TDazGridWorkbook*>(&aComponent);
}

void AddSnapshotComponent(TComponent& aComponent, const std::string& aPath, TSnapshotDetail aDetail,
                          std::vector<std::string>& aLines) {
  aLines.push_back(aPath);
  // Outside charts and grids a component is described in full under either detail.
  const bool storedOnly = aDetail == TSnapshotDetail::StoredSettingsOfChartsAndGrids && IsChartOrGrid(aComponent);
  AddSnapshotObject(aComponent, aPath + ".", storedOnly, aLines);
  if (!storedOnly) return;
  TMemoryStream discarded;
  // Runs the stream writer's own pass over the component just for the DefineProperty and
  // DefineBinaryProperty calls it leads to; the ordinary properties are already listed above.
  TSnapshotWriter(discarded, aPath + ".", aLines).WriteProperties(&aComponent);
}

void AddSnapshotControl(TControl& aControl, const std::string& aPath, TSnapshotDetail aDetail,
                        std::vector<std::string>& aLines) {
  AddSnapshotComponent(aControl, aPath, aDetail, aLines);
  const TRect bounds = aControl.BoundsRect();
  // Position and size come first, then the client area: a control at 10,20 reads like "bounds
  // 10,20 100x30 client 96x26".
  aLines.push_back(aPath + " bounds " + std::to_string(bounds.Left) + "," + std::to_string(bounds.Top) + " " +
                   std::to_string(bounds.Width()) + "x" + std::to_string(bounds.Height()) + " client " +
                   std::to_string(aControl.ClientWidth()) + "x" + std::to_string(aControl.ClientHeight()));
  aLines.push_back(aPath + " text '" + SnapshotEscaped(aControl.Text()) + "'");
  if (auto* image = dynamic_cast<TImage*>(&aControl))
    aLines.push_back(aPath + " picture " + std::to_string(image->Picture()->Width()) + "x" +
                     std::to_string(image->Picture()->Height()));
  // A chart's or grid's own inner controls (editors, the workbook's sheet
  // grid) are parts of it that no form stream holds.
  auto* window = dynamic_cast<TWinControl*>(&aControl);
  if (!window || (aDetail == TSnapshotDetail::StoredSettingsOfChartsAndGrids && IsChartOrGrid(aControl))) return;
  for (int32_t i = 0; i < window->ControlCount(); ++i) {
    TControl* child = window->Controls(i);
    // Children follow their parent depth first. The path is worked out anew from the child, so it
    // matches the one a component reference to that child is given.
    AddSnapshotControl(*child, SnapshotPath(child), aDetail, aLines);
  }
}

}  // namespace

// The other owned components follow in the order of their names: a window
// read from its description may create them in another order than code did.
std::vector<std::string> WindowSnapshot(TCustomForm& aForm, TSnapshotDetail aDetail) {
  std::vector<std::string> lines;
  AddSnapshotControl(aForm, "window", aDetail, lines);
  std::vector<std::vector<std::string>> owned;
  for (int32_t i = 0; i < aForm.ComponentCount(); ++i) {
    TComponent* component = aForm.Components(i);
    // Controls with a parent in this window have been reached through the tree already, and a
    // second entry would repeat them.
    if (dynamic_cast<TControl*>(component)) continue;
    // Each component gets a block of its own, so that sorting moves its lines together. Blocks
    // compare by their path first and by the following lines when the paths are equal, as for two
    // components of one class under the same parent.
    owned.emplace_back();
    AddSnapshotComponent(*component, SnapshotPath(component), aDetail, owned.back());
  }
  std::sort(owned.begin(), owned.end());
  for (const auto& block : owned) lines.insert(lines.end(), block.begin(), block.end());
  return lines;
}

std::vector<std::string> StoredSnapshot(const std::string& aName) {
  std::vector<std::string> lines;
  // A file that cannot be opened gives an empty list and no error, so a missing snapshot looks the
  // same as an empty one.
  std::ifstream file(SnapshotFilePath(aName));
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

void StoreSnapshot(const std::string& aName, const std::vector<std::string>& aLines) {
  // Opening replaces the former contents. Each line ends with the break that StoredSnapshot strips
  // again, so the lines come back as they were given.
  std::ofstream file(SnapshotFilePath(aName));
  for (const std::string& line : aLines) file << line << '\n';
}
