#pragma once
// `TFloatingFooter`: the settings of the strip below the grid's cells that
// stays in view while the grid scrolls: whether it shows, what it shows
// (the grid's last row as footer cells, a preview of the current row, a
// filled template or the application's painting), its colours, and how the
// footer columns calculate.
#include <cstdint>
#include <functional>

#include "grid/model/cell_types.h"
#include "grid/options/options_owner.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/persistent.h"

enum TFooterStyle : uint8_t { fsFixedLastRow, fsColumnPreview, fsCustomPreview, fsCustomPaint };

using TCalcFooterEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, String& Value)>;

class TFloatingFooter : public TPersistent {
 public:
  // Owner (may be nil) provides the footer panel and the grid.
  explicit TFloatingFooter(IGridOptionsOwner* Owner) : FOwner(Owner) {}

  // From another TFloatingFooter: CalculateHiddenRows, Color, Column,
  // CustomTemplate, FooterStyle, then Visible through its setter, then
  // ShowHint as a plain value. Height, BorderColor, EnableCalculation and
  // OnCalcFooter stay. Other sources are ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // The calculation of a footer column, kept in the properties of the
  // column's cell in the last row: acNONE for a cell without properties.
  TColumnCalcType ColumnCalc(int32_t Col) const;
  // Stores the calculation (creating the cell's properties) and recalculates
  // the column's footer.
  void SetColumnCalc(int32_t Col, TColumnCalcType Value);
  // Repaints the footer panel.
  void Invalidate();

  // The strip's height; the panel is one pixel lower.
  int32_t Height() const { return FHeight; }
  void SetHeight(int32_t value);
  // The height alone, the panel left as it is: a hidden footer's panel keeps
  // height 0 while the grid's default row height changes.
  void StoreHeight(int32_t value) { FHeight = value; }
  // Shows or hides the panel; with fsFixedLastRow the grid keeps its last
  // row out of the cell area as its footer row.
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  // These repaint the panel on every call.
  TColor Color() const { return FColor; }
  void SetColor(TColor value) { StoreAndRepaintPanel(FColor, value); }
  int32_t Column() const { return FColumn; }
  void SetColumn(int32_t value) { StoreAndRepaintPanel(FColumn, value); }
  // Text with tags "<#n>" replaced by the current row's text of column n.
  const String& CustomTemplate() const { return FCustomTemplate; }
  void SetCustomTemplate(const String& value) { StoreAndRepaintPanel(FCustomTemplate, value); }
  TFooterStyle FooterStyle() const { return FFooterStyle; }
  void SetFooterStyle(TFooterStyle value);
  bool CalculateHiddenRows() const { return FCalculateHiddenRows; }
  void SetCalculateHiddenRows(bool value) { FCalculateHiddenRows = value; }
  bool EnableCalculation() const { return FEnableCalculation; }
  void SetEnableCalculation(bool value) { FEnableCalculation = value; }
  // Also switches the panel's hints.
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool value);
  // A line along the strip's top edge; clNone draws none. Repaints the
  // panel when it changes.
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value);

  TCalcFooterEvent OnCalcFooter;

 private:
  template <typename T>
  void StoreAndRepaintPanel(T& field, const T& value) {
    field = value;
    Invalidate();
  }
  TControl* Panel() const;
  // The grid keeps its last row out of the cell area.
  void UpdateHideLastRow();

  IGridOptionsOwner* FOwner;
  int32_t FHeight = 0;
  bool FVisible = false;
  TColor FColor = clBtnFace;
  TFooterStyle FFooterStyle = fsFixedLastRow;
  int32_t FColumn = 0;
  String FCustomTemplate;
  bool FCalculateHiddenRows = true;
  bool FEnableCalculation = true;
  bool FShowHint = false;
  TColor FBorderColor = clNone;
};
