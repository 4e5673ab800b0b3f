#pragma once
// What a common dialog asks the backend to show, and what the user answered.
// The backend shows the dialog modally (a display backend with its own
// dialogs; the offscreen backend records the request and answers what the
// test scripted, by default a cancel).
#include <vector>

#include "platform/graphics/colors.h"
#include "platform/rtl/strings.h"
#include "platform/ui/windowing/win_types.h"

enum class TCommonDialogKind { Open, Save, Folder, Font, Color };

struct TFileFilter {
  String Name;     // "Spreadsheets (*.xls)"
  String Pattern;  // "*.xls;*.xlt"
};

struct TCommonDialogRequest {
  TCommonDialogKind Kind = TCommonDialogKind::Open;
  HWND Owner = nullptr;
  String Title;
  // Files and folders: the folder to start in, the proposed name, the
  // filters with the 1-based index of the one selected, several files.
  String InitialDir;
  String FileName;
  String Root;  // folders: the top of the tree shown, empty for the whole desktop
  bool NewStyle = false;
  std::vector<TFileFilter> Filters;
  int32_t FilterIndex = 1;
  bool MultiSelect = false;
  // Fonts and colours: the current choice.
  String FontName;
  int32_t FontSize = 0;
  uint8_t FontStyle = 0;  // bit 0 bold, 1 italic, 2 underline, 3 strike-out
  TColor Color = clBlack;
};

struct TCommonDialogAnswer {
  bool Ok = false;
  std::vector<String> Files;  // files and folders chosen
  int32_t FilterIndex = 0;    // 0 keeps the request's
  String FontName;
  int32_t FontSize = 0;
  uint8_t FontStyle = 0;
  TColor Color = clBlack;
};

// Splits a filter text of the class library ("Name|Pattern|Name|Pattern");
// a name without a pattern is left out.
std::vector<TFileFilter> ParseFileFilter(const String& filter);
// Shows the dialog through the backend.
TCommonDialogAnswer RunCommonDialog(const TCommonDialogRequest& request);
