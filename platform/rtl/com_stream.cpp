/*
 * Carries read, write and seek calls over to the wrapped stream and turns the outcome into an
 * HRESULT; an `Exception` thrown by the stream becomes E_FAIL and leaves the out-parameters
 * untouched.
 */
#include "platform/rtl/com_stream.h"

#include "platform/rtl/exceptions.h"

TStreamAdapter::TStreamAdapter(TStream* stream, TStreamOwnership ownership)
    : FStream(stream), FOwnership(ownership) {}

TStreamAdapter::~TStreamAdapter() {
  if (FOwnership == soOwned) delete FStream;
}

HRESULT TStreamAdapter::Read(void* buffer, uint32_t count, uint32_t* read) {
  if (!buffer && count > 0) return STG_E_INVALIDPOINTER;
  int64_t done = 0;
  try {
    done = FStream->Read(buffer, count);
  } catch (const Exception&) {
    return E_FAIL;
  }
  if (read) *read = uint32_t(done);
  // A short read still counts as success: 4 bytes out of 10 stores 4 and answers S_FALSE, whereas
  // a short write fails.
  return done == int64_t(count) ? S_OK : S_FALSE;
}

HRESULT TStreamAdapter::Write(const void* buffer, uint32_t count, uint32_t* written) {
  if (!buffer && count > 0) return STG_E_INVALIDPOINTER;
  int64_t done = 0;
  try {
    done = FStream->Write(buffer, count);
  } catch (const Exception&) {
    return E_FAIL;
  }
  if (written) *written = uint32_t(done);
  return done == int64_t(count) ? S_OK : E_FAIL;
}

HRESULT TStreamAdapter::Seek(int64_t move, uint32_t origin, uint64_t* newPosition) {
  // Keeps the cast to TSeekOrigin within 0 to 2; origin is unsigned, so one bound is enough.
  if (origin > STREAM_SEEK_END) return STG_E_INVALIDFUNCTION;
  int64_t position = 0;
  try {
    position = FStream->Seek(move, TSeekOrigin(origin));
  } catch (const Exception&) {
    return E_FAIL;
  }
  if (position < 0) return STG_E_INVALIDFUNCTION;
  if (newPosition) *newPosition = uint64_t(position);
  return S_OK;
}
