#pragma once
// The text form of form data, as form descriptions are written by hand:
//
//   object MainForm: TMainForm
//     Left = 192
//     Caption = 'River system'#13'Weirs'
//     Font.Style = [fsBold]
//     Items.Strings = (
//       'one'
//       'two')
//     Buttons = <
//       item
//         Caption = 'Close'
//       end>
//     Picture.Data = {0A0B0C}
//     object Button1: TButton
//       OnClick = Button1Click
//     end
//   end
//
// A record starts with object (or inherited or inline, which set the record's
// prefix flags), an optional name and a colon, and the class name; then its
// property entries, its child records and end. Values: integers (decimal, or
// hexadecimal after $), numbers with a point or an exponent (stored as 80-bit
// floats), texts in single quotes ('' for a quote, #n for the character n,
// parts joined directly or with +), identifiers (True, False and nil as their
// own codes), sets in [], lists in (), collections of items in <> and bytes
// in hexadecimal in {}. Comments are not part of the form.
#include <string_view>

#include "platform/rtl/exceptions.h"

class TComponent;
class TStream;

// A text form that does not follow the grammar: the message names the line.
class EParserError : public Exception {
 public:
  using Exception::Exception;
};

// Reads a text form (UTF-8) from input and writes the same component tree as
// binary form data ("TPF0" and the records) to output.
void ObjectTextToBinary(TStream& input, TStream& output);

// Reads a text form (UTF-8, the rest of input or the given text) into
// aComponent, as a window reads its description: the component's own
// properties and every child record, owned by it.
void ReadComponentFromText(TStream& input, TComponent& aComponent);
void ReadComponentFromText(std::string_view utf8, TComponent& aComponent);
