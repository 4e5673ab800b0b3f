#pragma once
// An `IStream` over a movable global memory block: reads and writes the
// block's bytes, growing it as writes pass its end.
#include "platform/rtl/com_object.h"
#include "platform/rtl/global_memory.h"

// A new stream (the caller deletes it) over hGlobal, whose whole size is the
// stream's size; a null hGlobal makes a new empty block. With
// deleteOnRelease the stream frees the block when it is deleted.
// E_OUTOFMEMORY when no block can be had, E_INVALIDARG for a handle that is
// not a live block or a null stream pointer.
HRESULT CreateStreamOnHGlobal(HGLOBAL hGlobal, bool deleteOnRelease, IStream** stream);
// The block under a stream made by CreateStreamOnHGlobal.
HRESULT GetHGlobalFromStream(IStream* stream, HGLOBAL* hGlobal);
