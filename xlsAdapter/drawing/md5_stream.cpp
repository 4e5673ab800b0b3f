/*
 * Computes an MD5 digest over bytes that arrive in pieces of any size. Write passes them one by
 * one to AddByte, which gathers 64 in Buffer and then has Transform fold them into the state A to
 * D. GetDigest sends the padding down the same path, writes out the state and calls Init, so the
 * object can take the next message at once.
 */
#include "xlsAdapter/drawing/md5_stream.h"

#include <bit>
#include <cassert>

namespace {

// The per-step shift amounts and sine-derived constants of RFC 1321.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
constexpr uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Low byte first: 0x67452301 is written as 01 23 45 67.
void PutLittleEndian(uint8_t* out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

void TMd5Stream::Init() {
  BlockCount = 0;
  BufCount = 0;
  Buffer.fill(0);
  A = 0x67452301;
  B = 0xefcdab89;
  C = 0x98badcfe;
  D = 0x10325476;
}

void TMd5Stream::AddByte(uint8_t value) {
  assert(BufCount < Buffer.size());
  Buffer[BufCount++] = value;
  // A full block is folded at once, so BufCount stays below 64 between calls and there is room for
  // the next byte.
  if (BufCount == Buffer.size()) Transform();
}

void TMd5Stream::Transform() {
  uint32_t words[16];
  for (int i = 0; i < 16; ++i)
    words[i] = uint32_t(Buffer[4 * i]) | uint32_t(Buffer[4 * i + 1]) << 8 | uint32_t(Buffer[4 * i + 2]) << 16 |
               uint32_t(Buffer[4 * i + 3]) << 24;
  uint32_t a = A, b = B, c = C, d = D;
  for (int step = 0; step < 64; ++step) {
    const int round = step / 16;
    uint32_t mixed;
    int word;
    switch (round) {
      case 0:
        mixed = (b & c) | (~b & d);
        word = step;
        break;
      case 1:
        mixed = (d & b) | (~d & c);
        // Each round takes the sixteen words in a different order: here step 16 reads word 81 % 16
        // = 1 and step 17 reads word 6.
        word = (5 * step + 1) % 16;
        break;
      case 2:
        mixed = b ^ c ^ d;
        word = (3 * step + 5) % 16;
        break;
      default:
        mixed = c ^ (b | ~d);
        word = (7 * step) % 16;
        break;
    }
    // The sums are meant to wrap at 32 bits, which unsigned arithmetic guarantees.
    const uint32_t rotated = std::rotl(a + mixed + kSines[step] + words[word], kShifts[round][step % 4]);
    a = d;
    d = c;
    c = b;
    b += rotated;
  }
  A += a;
  B += b;
  C += c;
  D += d;
  ++BlockCount;
  BufCount = 0;
  Buffer.fill(0);
}

int64_t TMd5Stream::Write(const void* buffer, int64_t count) {
  if (count <= 0) return 0;
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  for (int64_t i = 0; i < count; ++i) AddByte(bytes[i]);
  return count;
}

// Both arguments are ignored and nothing moves; the result is the number of bytes in the current
// message, for example 2 * 64 + 5 = 133.
int64_t TMd5Stream::Seek(int64_t, TSeekOrigin) { return int64_t(BlockCount * Buffer.size() + BufCount); }

TMd5Digest TMd5Stream::GetDigest() {
  // The length has to be taken before padding, because each padding byte changes the counters.
  const uint64_t bits = (BlockCount * Buffer.size() + BufCount) * 8;
  // Zeros follow until 8 bytes of the block are left. After 3 message bytes that takes 52 zeros;
  // after 60 the block fills up first and the zeros run on to position 56 of another block.
  AddByte(0x80);
  while (BufCount != 56) AddByte(0);
  // The eighth length byte completes the block, so Transform runs and BufCount is 0 again.
  for (int i = 0; i < 8; ++i) AddByte(static_cast<uint8_t>(bits >> (8 * i)));
  assert(BufCount == 0);
  TMd5Digest digest;
  PutLittleEndian(&digest[0], A);
  PutLittleEndian(&digest[4], B);
  PutLittleEndian(&digest[8], C);
  PutLittleEndian(&digest[12], D);
  Init();
  return digest;
}
