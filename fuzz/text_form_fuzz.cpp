// fuzz-deps: vlm_platform
// The text form of form data: any text either converts to binary form data
// that starts with the signature and that the reader takes or refuses with a
// streaming error, or ends in a parser error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/rtl/component.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/text_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMemoryStream input, output;
  input.WriteBuffer(data, static_cast<int64_t>(size));
  input.SetPosition(0);
  try {
    ObjectTextToBinary(input, output);
  } catch (const EParserError&) {
    return 0;
  }
  if (output.Size() < 4 || std::memcmp(output.Memory(), "TPF0", 4) != 0) std::abort();
  output.SetPosition(0);
  TComponent root(nullptr);
  try {
    output.ReadComponent(&root);
  } catch (const Exception&) {
    // Unknown classes and properties are the reader's to refuse.
  }
  return 0;
}
