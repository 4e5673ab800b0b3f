#pragma once
// The two display fonts that may travel inside the program as raw-data
// resources ("ZADLCDFONT", "ZADLEDFONT"): installed as private fonts for the
// process while the chart canvas module runs. Without the resources, or on a
// system without private memory fonts, nothing is installed.
#include "platform/graphics/font_faces.h"
#include "platform/rtl/strings.h"

class TStrings;

// Installs both fonts when the system offers private memory fonts.
void InstallDisplayFonts();
// Removes the fonts that were installed.
void RemoveDisplayFonts();
// Installs the raw-data resource Name as a private font; nullptr when the
// resource is missing or holds no font.
HANDLE LoadFontResource(const String& Name);
// The handles kept by InstallDisplayFonts (nullptr when not installed).
HANDLE LCDFontHandle();
HANDLE LEDFontHandle();
// Adds the two families' names ("Zad LCD", "Zad LED") to List.
void AddDisplayFontNames(TStrings* List);
