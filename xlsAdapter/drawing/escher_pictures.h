#pragma once
// Pictures into and out of the picture store: picture file bytes become a
// store entry (bitmaps embedded as they are, metafiles compressed with zlib),
// identified by the MD5 digest of the bytes; stored metafiles become metafile
// file bytes again.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/rtl/stream.h"
#include "xlsAdapter/interface/xls_image_types.h"

class TEscherBSERecord;
struct TEscherDwgCache;
struct TEscherDwgGroupCache;

// The type a store entry's Windows type code stands for.
TXlsImgTypes ImageTypeOfStoreCode(uint8_t code);

// A new complete store entry holding the picture; its parent is the group's
// picture store, which does not hold it yet.
std::unique_ptr<TEscherBSERecord> ConvertGraphicToBSE(const std::vector<uint8_t>& aData, TXlsImgTypes aDataType,
                                                      TEscherDwgGroupCache* aDwgGroupCache,
                                                      TEscherDwgCache* aDwgCache);

// zlib stream (level 9) of the bytes, appended to output.
void DeflateMetafile(std::span<const uint8_t> aData, TStream& output);

// The metafile file from a stored metafile (as SaveGraphicToStream writes it):
// a new placeable header for a WMF, then the data inflated when compressed.
void RebuildMetafile(TStream& output, TStream& input, TXlsImgTypes aDataType);
