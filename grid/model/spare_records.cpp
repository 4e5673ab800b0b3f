/*
 * Recycles the memory of destroyed records: Give stacks it up, and Make builds new records in it
 * from the front, turning to the heap once FTaken reaches the end.
 */
#include "grid/model/spare_records.h"

#include <new>
#include <typeinfo>

TSpareRecords::~TSpareRecords() {
  // Entries below FTaken now belong to the records made in them.
  for (size_t i = FTaken; i < FStorage.size(); ++i) ::operator delete(FStorage[i]);
}

void TSpareRecords::Give(TCellProperties* Record) {
  if (typeid(*Record) != typeid(TCellProperties)) {
    delete Record;
    return;
  }
  try {
    // Stored before the destructor runs, so that a failed push leaves a whole record to delete.
    FStorage.push_back(Record);
  } catch (const std::bad_alloc&) {
    delete Record;  // no room to keep it: freed as without spares
    return;
  }
  Record->~TCellProperties();
}

std::unique_ptr<TCellProperties> TSpareRecords::Make(TBaseGrid* Owner, int32_t ACol, int32_t ARow) {
  if (FTaken == FStorage.size()) return std::make_unique<TCellProperties>(Owner, ACol, ARow);
  return std::unique_ptr<TCellProperties>(new (FStorage[FTaken++]) TCellProperties(Owner, ACol, ARow));
}
