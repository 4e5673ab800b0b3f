#pragma once
// Every field of a cell record as text, for tests that compare records of
// two grids or a record with a newly made one. Links are told by what they
// point at: the owner as this grid or another, objects as set or not, a
// cell graphic by its kind, value and text.
#include <sstream>
#include <string>

#include "grid/model/base_grid.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/cell_properties.h"
#include "platform/rtl/strings.h"

inline std::string RecordFields(const TCellProperties& p, const TBaseGrid* grid) {
  std::ostringstream out;
  out << "owner="
      << (p.OwnerGrid() == grid ? "grid"
          : p.OwnerGrid()       ? "other"
                                : "none")
      << " at=" << p.OwnerCol() << "," << p.OwnerRow() << " object=" << p.CellObject() << " calc=" << p.CalcType()
      << "/" << (p.CalcObject() != nullptr) << " control=" << (p.Control() != nullptr)
      << " box=" << int(p.StoredCheckBox().Kind) << "/" << int(p.StoredCheckBox().State) << "/"
      << int(p.StoredCheckBox().VAlignment) << " brush=" << int(p.BrushStyle()) << "/" << p.BrushColor() << "/"
      << p.BrushColorTo() << " font=" << StringToUtf8(p.FontName()) << "/" << p.FontSize() << "/" << p.FontColor()
      << "/" << p.FontStyle().Contains(fsBold) << p.FontStyle().Contains(fsItalic)
      << p.FontStyle().Contains(fsUnderline) << p.FontStyle().Contains(fsStrikeOut) << " span=" << p.CellSpanX() << ","
      << p.CellSpanY() << " base=" << p.IsBaseCell() << " border=" << p.BorderWidth() << "/" << p.BorderColor()
      << " align=" << int(p.Alignment()) << "/" << int(p.VAlignment()) << " paint=" << p.PaintID()
      << " wrap=" << p.WordWrap() << " node=" << p.NodeLevel() << " editor=" << int(p.Editor())
      << " readonly=" << p.ReadOnly() << " gradient=" << int(p.GradientDirection());
  if (const auto* graphic = dynamic_cast<const TCellGraphic*>(p.GraphicObject()))
    out << " graphic=" << int(graphic->CellType()) << "/" << graphic->CellValue() << "/"
        << StringToUtf8(graphic->CellText()) << "/" << int(graphic->CellCheckBoxState());
  else
    out << " graphic=" << (p.GraphicObject() != nullptr ? "object" : "none");
  return out.str();
}
