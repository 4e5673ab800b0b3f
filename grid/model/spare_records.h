#pragma once
// `TSpareRecords`: the storage of cell records that one load of a grid freed,
// made into the new records the same load needs. A record given up ends its
// life at once; its storage is taken again, in the order it was given, by a
// record constructed afresh, so that a record made here is in every field a
// newly made one. What is left is freed with the spares.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "grid/model/cell_properties.h"

class TSpareRecords {
 public:
  TSpareRecords() = default;
  TSpareRecords(const TSpareRecords&) = delete;
  TSpareRecords& operator=(const TSpareRecords&) = delete;
  ~TSpareRecords();

  // Ends Record's life and keeps its storage; a record of a derived class,
  // whose storage has another size, is freed.
  void Give(TCellProperties* Record);
  // A record as new TCellProperties(Owner, ACol, ARow) makes it, in the
  // storage given up first when there is any left.
  std::unique_ptr<TCellProperties> Make(TBaseGrid* Owner, int32_t ACol, int32_t ARow);

 private:
  std::vector<void*> FStorage;
  size_t FTaken = 0;
};
