#pragma once
// A compound document whose one stream "Workbook" holds the given bytes, for
// fuzz targets that read or write a workbook stream, and a workbook file
// loaded from fuzz input.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

inline void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A compound document whose one stream "Workbook" holds the bytes. The
// mini-stream cut-off is the standard 4096 bytes: a shorter stream lies in the
// mini stream (its container in the first sectors, one mini FAT sector), a
// longer one in ordinary sectors.
inline std::vector<uint8_t> WrapAsWorkbook(const uint8_t* data, size_t size) {
  constexpr uint32_t endOfChain = 0xFFFFFFFE;
  const uint32_t mini = size > 0 && size < 4096 ? 1 : 0;  // sectors of the mini FAT
  const uint32_t dataSectors = (size + 511) / 512;
  const uint32_t miniFatSector = dataSectors + 1;
  uint32_t fatSectors = 1;
  while ((dataSectors + 1 + mini + fatSectors + 127) / 128 > fatSectors) ++fatSectors;
  const uint32_t firstFatSector = dataSectors + 1 + mini;
  std::vector<uint8_t> doc(512 * (1 + firstFatSector + fatSectors), 0);
  const uint8_t signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  std::copy_n(signature, 8, doc.begin());
  doc[26] = 3;
  doc[28] = 0xFE, doc[29] = 0xFF;
  doc[30] = 9;
  doc[32] = 6;
  Put32(doc, 44, fatSectors);
  Put32(doc, 48, dataSectors);
  Put32(doc, 56, 4096);
  Put32(doc, 60, mini ? miniFatSector : endOfChain);
  Put32(doc, 64, mini);
  Put32(doc, 68, endOfChain);
  for (uint32_t i = 0; i < 109; ++i) Put32(doc, 76 + 4 * i, i < fatSectors ? firstFatSector + i : 0xFFFFFFFF);
  std::copy_n(data, size, doc.begin() + 512);
  size_t dir = 512 * (1 + dataSectors);
  const char16_t* names[] = {u"Root Entry", u"Workbook"};
  for (int e = 0; e < 4; ++e) {
    size_t at = dir + 128 * e;
    Put32(doc, at + 68, 0xFFFFFFFF);
    Put32(doc, at + 72, 0xFFFFFFFF);
    Put32(doc, at + 76, 0xFFFFFFFF);
    if (e > 1) continue;
    std::u16string name = names[e];
    for (size_t i = 0; i < name.size(); ++i) doc[at + 2 * i] = static_cast<uint8_t>(name[i]);
    doc[at + 64] = static_cast<uint8_t>(2 * name.size() + 2);
    doc[at + 66] = e == 0 ? 5 : 2;
    doc[at + 67] = 1;
    // The root entry holds the mini stream's container, when there is one.
    const bool holdsSectors = e == 0 ? mini != 0 : size > 0;
    Put32(doc, at + 116, holdsSectors ? 0 : endOfChain);
    const size_t streamSize = e == 0 ? (mini ? (size + 63) / 64 * 64 : 0) : size;
    Put32(doc, at + 120, static_cast<uint32_t>(streamSize));
  }
  Put32(doc, dir + 76, 1);
  if (mini) {
    const uint32_t miniSectors = (size + 63) / 64;
    for (uint32_t s = 0; s < 128; ++s)
      Put32(doc, 512 * (1 + miniFatSector) + 4 * s,
            s < miniSectors ? (s + 1 == miniSectors ? endOfChain : s + 1) : 0xFFFFFFFF);
  }
  std::vector<uint32_t> fat(128 * fatSectors, 0xFFFFFFFF);
  for (uint32_t s = 0; s < dataSectors; ++s) fat[s] = s + 1 == dataSectors ? endOfChain : s + 1;
  fat[dataSectors] = endOfChain;
  if (mini) fat[miniFatSector] = endOfChain;
  for (uint32_t i = 0; i < fatSectors; ++i) fat[firstFatSector + i] = 0xFFFFFFFD;
  for (size_t i = 0; i < fat.size(); ++i) Put32(doc, 512 * (1 + firstFatSector) + 4 * i, fat[i]);
  return doc;
}

// The input as a workbook file: a compound document as it is, other input
// taken as the bytes of its workbook stream.
inline std::vector<uint8_t> WorkbookFileBytes(const uint8_t* data, size_t size) {
  const uint8_t signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  if (size >= 8 && std::equal(data, data + 8, signature)) return std::vector<uint8_t>(data, data + size);
  return WrapAsWorkbook(data, size);
}
