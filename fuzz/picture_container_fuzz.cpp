// fuzz-deps: vlm_rendering vlm_platform
// A picture container read from any form data: its named pictures, each
// loaded from the bytes stored with it. Damaged data ends in an error;
// whatever was read writes and reads back to the same form data, and the
// pictures animate.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "rendering/html/picture_container.h"

namespace {

std::string FormOf(TPictureContainer& container) {
  TMemoryStream form;
  form.WriteComponent(&container);
  return {reinterpret_cast<const char*>(form.Memory()), size_t(form.Size())};
}

void ReadForm(const void* data, size_t size, TPictureContainer& container) {
  TMemoryStream form;
  form.WriteBuffer(data, int64_t(size));
  form.SetPosition(0);
  form.ReadComponent(&container);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 16)) return 0;
  TPictureContainer container(nullptr);
  try {
    ReadForm(data, size, container);
  } catch (const Exception&) {
    return 0;
  }
  // The component's own name is the component streaming's business (its
  // published Name takes any text, which a form header refuses): the round
  // trip here is about the pictures.
  container.SetName(String());
  const std::string written = FormOf(container);
  TPictureContainer again(nullptr);
  try {
    ReadForm(written.data(), written.size(), again);
  } catch (const Exception&) {
    std::abort();  // what was read and written must read again
  }
  if (FormOf(again) != written) std::abort();
  for (int32_t tick = 0; tick < 4; ++tick) {
    try {
      container.Items()->Animate();
    } catch (const Exception&) {
    }
  }
  return 0;
}
