#pragma once
// What a window holds after it was created, one line per setting: the window
// and every control on it (in the order of their parents' controls, with
// their bounds after alignment), then the other components it owns (series,
// actions, dialogs), each with every published setting. Two windows built
// alike give the same lines.
#include <string>
#include <vector>

class TCustomForm;

// How much of the charts' and grids' settings the lines hold.
enum class TSnapshotDetail {
  EverySetting,
  // Charts, their series and grids list only what a form stream writes of
  // them: the settings that differ from their defaults, and the data they
  // define by size and checksum; not their inner controls. Every setting of
  // a chart or grid runs to thousands of lines.
  StoredSettingsOfChartsAndGrids
};

std::vector<std::string> WindowSnapshot(TCustomForm& aForm, TSnapshotDetail aDetail = TSnapshotDetail::EverySetting);

// The lines kept in the test's snapshot file of that name; empty when there is none.
std::vector<std::string> StoredSnapshot(const std::string& aName);
// Writes the lines as the snapshot file of that name (to record today's window).
void StoreSnapshot(const std::string& aName, const std::vector<std::string>& aLines);
