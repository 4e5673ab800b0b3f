/*
 * Builds picture store entries from picture files and turns stored metafiles back into files.
 * ConvertGraphicToBSE writes the MD5 digest, lets WriteBitmapBlip or WriteMetafileBlip add the
 * picture behind it, and wraps the result in an entry header. WriteMetafileBlip and
 * RebuildMetafile must agree on the layout of the 34 bytes in front of the metafile data. A
 * placeable WMF header is taken off on the way in and made anew from the stored bounds on the way
 * out.
 */
#include "xlsAdapter/drawing/escher_pictures.h"

#include <zlib.h>

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/scope_exit.h"
#include "xlsAdapter/drawing/escher_caches.h"
#include "xlsAdapter/drawing/escher_group_records.h"
#include "xlsAdapter/drawing/md5_stream.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr int32_t ChunkSize = 2048;
constexpr int32_t PlaceableHeaderSize = 22;
constexpr uint32_t PlaceableKey = 0x9AC6CDD7;
// 4 bytes of picture size, 16 of bounds, 8 of extent, 4 of compressed size and 2 of method make
// 34.
constexpr int32_t StoredMetafileHeaderSize = 34;  // what precedes the data, digest left out

struct TBlipKind {
  uint8_t StoreCode;
  uint16_t RecordId;
  uint16_t Instance;
};

// StoreCode goes into the store entry, RecordId and Instance into the header of the embedded
// record. The codes must match ImageTypeOfStoreCode; other types get code 1, which reads back as
// unknown.
TBlipKind KindOf(TXlsImgTypes type) {
  switch (type) {
    case xli_Emf: return {2, 0xF01A, 0x3D4};
    case xli_Wmf: return {3, 0xF01B, 0x216};
    case xli_Jpeg: return {5, 0xF01D, 0x46A};
    case xli_Png: return {6, 0xF01E, 0x6E0};
    case xli_Bmp: return {7, 0xF01F, 0x7A8};
    default: return {1, 0xF019, 0};
  }
}

bool IsBitmap(TXlsImgTypes type) { return type == xli_Jpeg || type == xli_Png || type == xli_Bmp; }

// Fields of the picture that lie outside its bytes read as 0.
uint32_t Field32(std::span<const uint8_t> data, size_t position) {
  return position + 4 <= data.size() ? GetLongWord(data, position) : 0;
}

uint32_t Field16(std::span<const uint8_t> data, size_t position) {
  return position + 2 <= data.size() ? GetWord(data, position) : 0;
}

bool HasPlaceableHeader(std::span<const uint8_t> data) {
  return data.size() >= 5 && GetLongWord(data, 0) == PlaceableKey;
}

void Write32(TStream& stream, uint32_t value) {
  uint8_t bytes[4];
  SetLongWord(bytes, 0, value);
  stream.WriteBuffer(bytes, 4);
}

void Write16(TStream& stream, uint16_t value) {
  uint8_t bytes[2];
  SetWord(bytes, 0, value);
  stream.WriteBuffer(bytes, 2);
}

void WriteBitmapBlip(std::span<const uint8_t> data, TStream& body) {
  const uint8_t tag = 0xFF;
  body.WriteBuffer(&tag, 1);
  body.WriteBuffer(data.data(), static_cast<int64_t>(data.size()));
}

void WriteMetafileBlip(std::span<const uint8_t> data, TXlsImgTypes type, TStream& body) {
  Write32(body, static_cast<uint32_t>(data.size()));
  if (type == xli_Wmf) {
    for (size_t at : {6, 8, 10, 12}) Write32(body, Field16(data, at));
    Write32(body, 0x00FFF018);
    Write32(body, 0x00FFF018);
  } else {
    for (size_t at : {8, 12, 16, 20}) Write32(body, Field32(data, at));
    // The fields pass through int32_t so that negative coordinates keep their sign, and the
    // product is formed in 64 bits. A frame from 100 to 1100 gives 1000 * 360 = 360000.
    const auto frame = [&](size_t at) { return static_cast<int64_t>(static_cast<int32_t>(Field32(data, at))); };
    Write32(body, static_cast<uint32_t>((frame(32) - frame(24)) * 360));
    Write32(body, static_cast<uint32_t>((frame(36) - frame(28)) * 360));
  }
  // The compressed size is known only after deflating, so a 0 holds its place. The 6 taken off
  // below are the size field and the two method bytes: with the field at 44 and the end at 350,
  // the data is 300 bytes long.
  const int64_t sizePosition = body.Position();
  Write32(body, 0);
  const uint8_t method[2] = {0, 0xFE};
  body.WriteBuffer(method, 2);
  // RebuildMetafile writes a placeable header of its own, so the one in the file is not stored.
  // The minimum keeps subspan within a file shorter than 22 bytes.
  const size_t skip = type != xli_Emf && HasPlaceableHeader(data) ? std::min<size_t>(PlaceableHeaderSize, data.size()) : 0;
  DeflateMetafile(data.subspan(skip), body);
  const int64_t end = body.Position();
  body.SetPosition(sizePosition);
  Write32(body, static_cast<uint32_t>(end - sizePosition - 6));
  body.SetPosition(end);
}

// Failures in either direction end here, for EMF data as well as WMF.
[[noreturn]] void RaiseInvalidWmf() { throw Exception(XlsMessages::ErrInvalidWmf); }

// Inflates the zlib stream from input's position up to its end mark. Data that
// ends before the mark leaves zlib without progress (Z_BUF_ERROR), which is
// refused like any other damage. The output may not grow past limit, the size
// the stored picture announces, so that a few damaged bytes cannot inflate
// into an unbounded picture.
void InflateMetafile(TStream& input, TStream& output, int64_t limit) {
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) RaiseInvalidWmf();
  uint8_t in[ChunkSize], out[ChunkSize];
  int64_t written = 0;
  int result = Z_OK;
  const TScopeExit end([&zs] { inflateEnd(&zs); });
  while (result != Z_STREAM_END) {
    if (zs.avail_in == 0) {
      zs.avail_in = static_cast<uInt>(input.Read(in, ChunkSize));
      zs.next_in = in;
    }
    zs.next_out = out;
    zs.avail_out = ChunkSize;
    result = inflate(&zs, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) RaiseInvalidWmf();
    const int64_t produced = ChunkSize - zs.avail_out;
    written += produced;
    // Checked before writing, so output never receives more than limit bytes: with a limit of 3000
    // the first 2048 bytes are written, and a second full chunk, making 4096, is refused.
    if (written > limit) RaiseInvalidWmf();
    output.WriteBuffer(out, produced);
  }
}

}  // namespace

TXlsImgTypes ImageTypeOfStoreCode(uint8_t code) {
  switch (code) {
    case 2: return xli_Emf;
    case 3: return xli_Wmf;
    case 5: return xli_Jpeg;
    case 6: return xli_Png;
    case 7: return xli_Bmp;
    default: return xli_Unknown;
  }
}

void DeflateMetafile(std::span<const uint8_t> aData, TStream& output) {
  z_stream zs{};
  if (deflateInit(&zs, 9) != Z_OK) RaiseInvalidWmf();
  uint8_t out[ChunkSize];
  {
    // Acts only when an exception leaves the block; the normal path calls deflateEnd itself below
    // to check its result, and the stream must not be ended twice.
    const TScopeExit end([&zs] { deflateEnd(&zs); }, TScopeEnd::OnFailure);
    zs.next_in = const_cast<Bytef*>(aData.data());
    zs.avail_in = static_cast<uInt>(aData.size());
    int result;
    do {
      zs.next_out = out;
      zs.avail_out = ChunkSize;
      // All input is handed over at once, so Z_FINISH is right from the first call and each round
      // only needs fresh output room: 5000 compressed bytes take rounds of 2048, 2048 and 904.
      result = deflate(&zs, Z_FINISH);
      if (result == Z_STREAM_ERROR) RaiseInvalidWmf();
      output.WriteBuffer(out, ChunkSize - zs.avail_out);
    } while (result != Z_STREAM_END);
  }
  if (deflateEnd(&zs) != Z_OK) RaiseInvalidWmf();
}

std::unique_ptr<TEscherBSERecord> ConvertGraphicToBSE(const std::vector<uint8_t>& aData, TXlsImgTypes aDataType,
                                                      TEscherDwgGroupCache* aDwgGroupCache,
                                                      TEscherDwgCache* aDwgCache) {
  TMd5Stream md5;
  // The digest covers the file bytes as given, before any header is dropped or data compressed, so
  // the same file leads to the same entry.
  md5.WriteBuffer(aData.data(), static_cast<int64_t>(aData.size()));
  const TMd5Digest digest = md5.GetDigest();

  TMemoryStream body;
  body.WriteBuffer(digest.data(), digest.size());
  if (IsBitmap(aDataType))
    WriteBitmapBlip(aData, body);
  else
    WriteMetafileBlip(aData, aDataType, body);
  const int64_t bodySize = body.Size();

  const TBlipKind kind = KindOf(aDataType);
  uint8_t header[TEscherBSERecord::HeaderSize] = {};
  header[0] = kind.StoreCode;
  header[1] = 4;
  std::copy(digest.begin(), digest.end(), header + 2);
  SetWord(header, 18, 0x00FF);
  // The size of the embedded record with its own header. A 100-byte PNG has a body of 16 + 1 + 100
  // = 117, so 125 goes here and 161 into the entry header. Bytes 24 to 27, the reference count,
  // stay 0.
  SetLongWord(header, 20, static_cast<uint32_t>(bodySize + EscherHeaderSize));

  const TEscherRecordHeader entryHeader{TEscherRecordHeader::MakePre(2, kind.StoreCode), 0xF007,
                                        static_cast<int32_t>(bodySize + TEscherBSERecord::HeaderSize + EscherHeaderSize)};
  auto entry = std::make_unique<TEscherBSERecord>(entryHeader, aDwgGroupCache, aDwgCache, nullptr);
  // Only a back pointer: the caller owns the entry until it is added to the store.
  entry->FParent = aDwgGroupCache ? aDwgGroupCache->BStore : nullptr;
  entry->CopyFromData(header, {TEscherRecordHeader::MakePre(0, kind.Instance), kind.RecordId,
                               static_cast<int32_t>(bodySize)},
                      body);
  return entry;
}

void RebuildMetafile(TStream& output, TStream& input, TXlsImgTypes aDataType) {
  input.SetPosition(0);
  uint8_t header[StoredMetafileHeaderSize];
  if (input.Read(header, StoredMetafileHeaderSize) != StoredMetafileHeaderSize) RaiseInvalidWmf();
  if (aDataType == xli_Wmf) {
    uint16_t words[10] = {static_cast<uint16_t>(PlaceableKey & 0xFFFF), static_cast<uint16_t>(PlaceableKey >> 16), 0};
    // The low word of each 32-bit bound is the word WriteMetafileBlip took from the file, so the
    // bounds return to bytes 6 to 13.
    for (int i = 0; i < 4; ++i) words[3 + i] = GetWord(header, 4 + 4 * i);
    words[7] = 96;
    uint16_t checksum = 0;
    // The checksum is the XOR of the ten words before it, which with it make up the 22 header
    // bytes.
    for (uint16_t word : words) {
      checksum ^= word;
      Write16(output, word);
    }
    Write16(output, checksum);
  }
  // Zero marks deflated data, as WriteMetafileBlip writes it; with another value the rest is
  // copied as it stands.
  if (header[32] != 0) {
    const int64_t rest = input.Size() - StoredMetafileHeaderSize;
    if (rest > 0) output.CopyFrom(input, rest);
    return;
  }
  InflateMetafile(input, output, GetLongWord(header, 0));
}
