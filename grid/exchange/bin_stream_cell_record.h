#pragma once
// The cell record of the binary cell stream in one step. Nearly every record
// of a stream is a cell record, so these skip the general component
// streaming: the writer builds the very bytes the component writer makes for
// a TGridCellIO (Col, Row, Cell unless empty, HasProp) and hands them over
// at once; the reader takes a record in exactly that form straight from the
// block of a memory stream and leaves every other record (entries in another
// order, case or form, entries left out, damaged bytes, streams of other
// kinds) to the component reader, so both read the same and fail alike.
#include <string>

class TGridCellIO;
class TStream;

class TCellRecordWriter {
 public:
  void Write(TStream& Stream, TGridCellIO& Cell);

 private:
  std::string FBytes;
};

// Reads one cell record into Cell; absent entries keep Cell's values.
void ReadCellRecord(TStream& Stream, TGridCellIO& Cell);
