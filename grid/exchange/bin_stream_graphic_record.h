#pragma once
// The graphic record of the binary cell stream read in one step, as the
// properties record (bin_stream_props_record.h). The reader takes a record in
// exactly the form the component writer gives a TGridGraphicIO (every entry
// of the cell graphic in the record's order, enumerations by name, the value
// and the text left out when zero and empty) straight from the block of a
// memory stream, checked whole before anything is set; every other record
// (entries in another order, case or form, entries left out or unknown,
// damaged bytes, streams of other kinds) is left to the component reader
// from the record's start, so both read the same and fail alike.

class TGridGraphicIO;
class TStream;

// Reads the graphic record at the stream's position into Record's cell
// graphic when it has the writer's form, the stream moved past it; else
// false, the graphic and the stream as they were.
bool ReadCanonicalGraphicRecord(TStream& Stream, TGridGraphicIO& Record);

// Reads one graphic record into Record's cell graphic; absent entries keep
// its values.
void ReadGraphicRecord(TStream& Stream, TGridGraphicIO& Record);
