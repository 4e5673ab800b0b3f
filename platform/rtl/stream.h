#pragma once
// `TStream`: the abstract byte stream of the class library. Concrete streams
// (memory, file, string, resource) derive from it.
#include <cstdint>

#include "platform/rtl/object.h"
#include "platform/rtl/strings.h"

class TComponent;

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
 public:
  // Reads up to count bytes; returns how many were read.
  virtual int64_t Read(void* buffer, int64_t count) = 0;
  // Writes up to count bytes; returns how many were written.
  virtual int64_t Write(const void* buffer, int64_t count) = 0;
  // Moves the position; returns the new position.
  virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;

  int64_t Position() { return Seek(0, soCurrent); }
  void SetPosition(int64_t position) { Seek(position, soBeginning); }
  // The size, found by seeking to the end and back.
  virtual int64_t Size();
  // Streams that can change their size override this; the base ignores it.
  virtual void SetSize(int64_t size);

  // Read or write exactly count bytes, raising EReadError / EWriteError otherwise.
  void ReadBuffer(void* buffer, int64_t count);
  void WriteBuffer(const void* buffer, int64_t count);
  // Copies count bytes from source's position (all of source from its start
  // when count <= 0); returns the number of bytes copied.
  int64_t CopyFrom(TStream& source, int64_t count);

  // Component streaming (binary form data, see streaming/writer.h): writes
  // "TPF0" and instance's record at the position; reads one into instance,
  // or into a new component of the registered class named when it is nil.
  void WriteComponent(TComponent* instance);
  TComponent* ReadComponent(TComponent* instance);
  // The same inside a resource entry of type RCDATA named resName: a header
  // (0xFF, type 10, the upper-cased name ended by 0, flags 0x1030, the data
  // size), then the form data.
  void WriteComponentRes(const String& resName, TComponent* instance);
  TComponent* ReadComponentRes(TComponent* instance);
  // Reads such a header; another one raises EReadError "Ungültiges Stream-Format".
  void ReadResHeader();

 protected:
  // Raises the EWriteError of a write that fell short, "Stream-Schreibfehler"
  // unless the stream can say which file and why.
  [[noreturn]] virtual void RaiseWriteError();
};
