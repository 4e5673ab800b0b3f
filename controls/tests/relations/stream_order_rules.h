#pragma once
// Where a setting a program gives after another one does not come back from a
// form stream, which names the settings in the order of the tables, by the
// rules of the drop-down edits and pickers (the grid's editors are built on
// them as well).
#include <string>

#include "controls/dropdown/edit/drop_down_edit_settings.h"
#include "platform/tests/relations/relations.h"

namespace relations {

// A track-bar drop-down's edit shows its position.
inline TAllowList TrackBarTextFollowsThePosition(const std::string& className) {
  const char* bare =
      "a move of the track writes the bare position into the edit, without prefix and suffix: a prefix or suffix "
      "given after the range or the position shows around it, while a form names them before the range and the "
      "position, whose move then leaves the bare number";
  return {{className, "Text",
           "the edit shows the position: a text given after the position stays until the position moves, while a "
           "form names the text before the range and the position and shows the position"},
          {className, "Prefix", bare},
          {className, "Suffix", bare}};
}

// A time picker drop-down's edit shows its time through its mask.
inline TAllowList TimePickerTextFollowsTheTime(const std::string& className) {
  const char* number =
      "an edit type or a precision rewrites the edit text as a number, as every drop-down's does, without changing "
      "the time; a form names them before the time, which writes the text again";
  return {{className, "Text",
           "a text given after the time is shown through the mask without changing the time, while a form names the "
           "text before the time and shows the time"},
          {className, "EditType", number},
          {className, "Precision", number},
          {className, "MaxLength",
           "the mask ShowSeconds sets gives the edit its length: a length given after it stays until the mask "
           "changes, while a form names the length before ShowSeconds"}};
}

// An edit type formats the texts given after it.
inline TAllowed HexTypeFormatsLaterTexts(const std::string& className) {
  return {className, "EditType",
          "the hexadecimal edit type writes the texts given after it in capitals and leaves a text given before it "
          "as it is, while a form names the text after the type",
          etHex};
}

// A date-and-time picker's own format follows the time format only for the
// time kind.
inline TAllowed TimeFormatOfTheTimeKind(const std::string& className) {
  return {className, "TimeFormat",
          "the time format becomes the picker's own format only while its kind is time: a kind turned to time "
          "afterwards keeps the format it had, while a form names the kind first and the time format read after it "
          "becomes the format too"};
}

}  // namespace relations
