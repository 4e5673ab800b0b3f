/*
 * Defines the fixed choices a cell record can hold, each stored in one byte. The enumerators carry
 * no explicit numbers, so they count up from 0 in the order written, and a value inserted in the
 * middle renumbers those after it.
 */
#pragma once
// The small value types of the grid's cell model.
#include <cstdint>

#include "platform/ui/controls/alignment.h"

enum TVAlignment : uint8_t { vtaTop, vtaCenter, vtaBottom };
enum TCellGradientDirection : uint8_t { GradientVertical, GradientHorizontal };
// By position acNONE is 0, acSUM is 1 and acSTDDEV is 9; TCellProperties starts with acNONE.
enum TColumnCalcType : uint8_t {
  acNONE, acSUM, acAVG, acCOUNT, acMIN, acMAX, acSPREAD, acCUSTOM, acDISTINCT, acSTDDEV
};
enum TGridSelectionStyle : uint8_t { ssDefault, ssVista, ssWin7, ssOffice2007 };

// The in-place editor kind of a cell.
enum TEditorType : uint8_t {
  edNormal, edSpinEdit, edComboEdit, edComboList, edEditBtn, edCheckBox, edDateEdit, edDateEditUpDown,
  edTimeEdit, edButton, edDataCheckBox, edNumeric, edPositiveNumeric, edFloat, edCapital, edMixedCase,
  edPassword, edUnitEditBtn, edLowerCase, edUpperCase, edFloatSpinEdit, edTimeSpinEdit, edDateSpinEdit,
  edNumericEditBtn, edFloatEditBtn, edCustom, edRichEdit, edNone, edDateTimeEdit, edValidChars,
  edTrackbarDropDown, edMemoDropDown, edCalculatorDropDown, edTimePickerDropDown, edDetailDropDown,
  edGridDropDown, edColorPickerDropDown, edImagePickerDropDown, edDazGridDropDown, edPositiveFloat,
  edNumericUnitEditBtn, edFloatUnitEditBtn
};
