#include "app/tests/support/WindowSnapshot.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/rtl/collection.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/components/form.h"
#include "platform/ui/controls/display/image.h"

namespace {

std::filesystem::path SnapshotFilePath(const std::string& aName) {
  return std::filesystem::path(VLM_SOURCE_DIR) / "app" / "tests" / "windows" / "snapshots" / (aName + ".txt");
}

std::string SnapshotEscaped(const String& aText) {
  std::string text;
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

void AddSnapshotObject(TPersistent& aObject, const std::string& aPath, std::vector<std::string>& aLines);

void AddSnapshotProperty(TPersistent& aObject, const TPropInfo& aInfo, const std::string& aPath,
                         std::vector<std::string>& aLines) {
  const std::string path = aPath + StringToUtf8(aInfo.Name);
  switch (aInfo.Kind) {
    case tkClass:
      if (TPersistent* inner = aInfo.GetObject(aObject)) AddSnapshotObject(*inner, path + ".", aLines);
      return;
    case tkComponent:
      aLines.push_back(path + " = " + SnapshotPath(dynamic_cast<TComponent*>(aInfo.GetObject(aObject))));
      return;
    case tkFloat: aLines.push_back(path + " = " + std::to_string(static_cast<double>(aInfo.GetFloat(aObject)))); return;
    case tkString: aLines.push_back(path + " = '" + SnapshotEscaped(aInfo.GetStr(aObject)) + "'"); return;
    default: aLines.push_back(path + " = " + std::to_string(aInfo.GetOrd(aObject)));
  }
}

void AddSnapshotObject(TPersistent& aObject, const std::string& aPath, std::vector<std::string>& aLines) {
  if (auto* strings = dynamic_cast<TStrings*>(&aObject)) {
    aLines.push_back(aPath + "Text = '" + SnapshotEscaped(strings->Text()) + "'");
    return;
  }
  if (auto* collection = dynamic_cast<TCollection*>(&aObject)) {
    aLines.push_back(aPath + "Count = " + std::to_string(collection->Count()));
    for (int32_t i = 0; i < collection->Count(); ++i)
      AddSnapshotObject(*collection->Items(i), aPath + std::to_string(i) + ".", aLines);
    return;
  }
  // Names are left out: see SnapshotPath.
  for (const TPropInfo& info : aObject.PublishedProperties().Properties())
    if (!(info.Name == u"Name" && dynamic_cast<TComponent*>(&aObject)))
      AddSnapshotProperty(aObject, info, aPath, aLines);
}

void AddSnapshotComponent(TComponent& aComponent, const std::string& aPath, std::vector<std::string>& aLines) {
  aLines.push_back(aPath);
  AddSnapshotObject(aComponent, aPath + ".", aLines);
}

void AddSnapshotControl(TControl& aControl, const std::string& aPath, std::vector<std::string>& aLines) {
  AddSnapshotComponent(aControl, aPath, aLines);
  const TRect bounds = aControl.BoundsRect();
  aLines.push_back(aPath + " bounds " + std::to_string(bounds.Left) + "," + std::to_string(bounds.Top) + " " +
                   std::to_string(bounds.Width()) + "x" + std::to_string(bounds.Height()) + " client " +
                   std::to_string(aControl.ClientWidth()) + "x" + std::to_string(aControl.ClientHeight()));
  aLines.push_back(aPath + " text '" + SnapshotEscaped(aControl.Text()) + "'");
  if (auto* image = dynamic_cast<TImage*>(&aControl))
    aLines.push_back(aPath + " picture " + std::to_string(image->Picture()->Width()) + "x" +
                     std::to_string(image->Picture()->Height()));
  auto* window = dynamic_cast<TWinControl*>(&aControl);
  if (!window) return;
  for (int32_t i = 0; i < window->ControlCount(); ++i) {
    TControl* child = window->Controls(i);
    AddSnapshotControl(*child, SnapshotPath(child), aLines);
  }
}

}  // namespace

// The other owned components follow in the order of their names: a window
// read from its description may create them in another order than code did.
std::vector<std::string> WindowSnapshot(TCustomForm& aForm) {
  std::vector<std::string> lines;
  AddSnapshotControl(aForm, "window", lines);
  std::vector<std::vector<std::string>> owned;
  for (int32_t i = 0; i < aForm.ComponentCount(); ++i) {
    TComponent* component = aForm.Components(i);
    if (dynamic_cast<TControl*>(component)) continue;
    owned.emplace_back();
    AddSnapshotComponent(*component, SnapshotPath(component), owned.back());
  }
  std::sort(owned.begin(), owned.end());
  for (const auto& block : owned) lines.insert(lines.end(), block.begin(), block.end());
  return lines;
}

std::vector<std::string> StoredSnapshot(const std::string& aName) {
  std::vector<std::string> lines;
  std::ifstream file(SnapshotFilePath(aName));
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

void StoreSnapshot(const std::string& aName, const std::vector<std::string>& aLines) {
  std::ofstream file(SnapshotFilePath(aName));
  for (const std::string& line : aLines) file << line << '\n';
}
