#pragma once
// What a drop-down's Assign copies, for the other-roads relation of every
// drop-down class.
#include <string>
#include <vector>

#include "platform/tests/relations/relations.h"

// A drop-down copies its own drop-down, edit-type, button and selection
// settings; the text, the label, the border colours and the control's place
// and common settings stay.
inline const std::vector<std::string> kDropDownCopies = {"FocusDraw",
                                                         "ForceShadow",
                                                         "DropDownEnabled",
                                                         "DropDownColor",
                                                         "DropDownColorTo",
                                                         "DropDownGradient",
                                                         "DropDownBorderColor",
                                                         "DropDownBorderWidth",
                                                         "DropDownShadow",
                                                         "DropDownWidth",
                                                         "DropDownHeight",
                                                         "DropDownSizeable",
                                                         "EditType",
                                                         "ReturnIsTab",
                                                         "LengthLimit",
                                                         "Precision",
                                                         "Prefix",
                                                         "Suffix",
                                                         "DefaultHandling",
                                                         "CanUndo",
                                                         "ExcelStyleDecimalSeparator",
                                                         "ValidChars",
                                                         "Signed",
                                                         "AutoThousandSeparator",
                                                         "ButtonAppearance",
                                                         "DropDownHeader",
                                                         "DropDownFooter",
                                                         "DropPosition",
                                                         "Flat",
                                                         "DropDownButtonWidth",
                                                         "DropDownButtonHint",
                                                         "EditorEnabled",
                                                         "DropDownButtonGlyph",
                                                         "DropDownButtonCaption",
                                                         "Images",
                                                         "SelectionColorStyle",
                                                         "SelectionColor",
                                                         "SelectionColorTo"};

// A button look's copy leaves its font.
inline const relations::TAllowed kButtonLookFontNotCopied = {
    "*", "ButtonAppearance.Font", "a button look's Assign copies its colours and direction, not its font"};
