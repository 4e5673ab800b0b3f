#pragma once
// `TFiler`: what the form-data reader and writer share. Objects declare their
// non-published streamed properties to a filer in DefineProperties; the reader
// calls the read procedure of the property it meets, the writer the write
// procedure of every property that has data.
#include <functional>

#include "platform/rtl/object.h"
#include "platform/rtl/strings.h"

class TComponent;
class TPersistent;
class TReader;
class TStream;
class TWriter;

using TReaderProc = std::function<void(TReader& reader)>;
using TWriterProc = std::function<void(TWriter& writer)>;
using TStreamProc = std::function<void(TStream& stream)>;

class TFiler : public TObject {
 public:
  explicit TFiler(TStream& stream) : FStream(stream) {}

  // A property written by writeData with the writer's own value methods and
  // read by readData; written only when hasData.
  virtual void DefineProperty(const String& name, const TReaderProc& readData, const TWriterProc& writeData,
                              bool hasData) = 0;
  // A property whose value is a block of bytes: writeData fills a stream,
  // readData reads the block from a stream holding just that block.
  virtual void DefineBinaryProperty(const String& name, const TStreamProc& readData, const TStreamProc& writeData,
                                    bool hasData) = 0;

  // The component at the top of what is being written or read.
  TComponent* Root() const { return FRoot; }
  void SetRoot(TComponent* root) { FRoot = root; }
  // The object whose values a written value is compared with (the class it
  // descends from at design time). This layer writes no descendants: nil.
  TPersistent* Ancestor() const { return nullptr; }

 protected:
  TStream& FStream;
  TComponent* FRoot = nullptr;
};
