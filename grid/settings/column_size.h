#pragma once
// `TColumnSize`: saving the grid's column widths (where and which rows count)
// and stretching a column.
#include "platform/rtl/component.h"
#include "platform/rtl/persistent.h"

enum TColumnSizeLocation { clRegistry, clIniFile };
enum TAutoSizeRows { arAll, arNormal, arFixed };

class TColumnSize : public TPersistent {
 public:
  explicit TColumnSize(TComponent* AOwner) : FOwner(AOwner) {}

  // Copies from another TColumnSize only (other sources are ignored).
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;
  TPersistent* GetOwner() override { return FOwner; }

  bool Save() const { return FSave; }
  void SetSave(bool value) { FSave = value; }
  const String& Key() const { return FKey; }
  void SetKey(const String& value) { FKey = value; }
  const String& Section() const { return FSection; }
  void SetSection(const String& value) { FSection = value; }
  bool Stretch() const { return FStretch; }
  // Fires OnStretchChange, through which the grid stretches its column at once.
  void SetStretch(bool value);
  int32_t StretchColumn() const { return FStretchColumn; }
  void SetStretchColumn(int32_t value) { FStretchColumn = value; }
  bool SynchWithGrid() const { return FSynchWithGrid; }
  void SetSynchWithGrid(bool value) { FSynchWithGrid = value; }
  bool SynchNormalCellsOnly() const { return FSynchNormalCellsOnly; }
  void SetSynchNormalCellsOnly(bool value) { FSynchNormalCellsOnly = value; }
  TColumnSizeLocation Location() const { return FLocation; }
  void SetLocation(TColumnSizeLocation value) { FLocation = value; }
  TAutoSizeRows Rows() const { return FRows; }
  void SetRows(TAutoSizeRows value) { FRows = value; }

  // Assigned by the grid that owns the settings.
  TNotifyEvent OnStretchChange;

 private:
  TComponent* FOwner;
  bool FSave = false;
  String FKey;
  String FSection;
  bool FStretch = false;
  int32_t FStretchColumn = -1;
  bool FSynchWithGrid = false;
  bool FSynchNormalCellsOnly = false;
  TColumnSizeLocation FLocation = clRegistry;
  TAutoSizeRows FRows = arAll;
};
