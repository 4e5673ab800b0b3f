#pragma once
// The caches through which a sheet drawing and the drawing group find their
// drawing records without walking the tree. Records join them when created
// and leave them when freed; the cache lists never own their records.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

class TEscherDgRecord;
class TEscherDggRecord;
class TEscherBStoreRecord;
class TEscherSolverContainerRecord;
class TEscherSpgrContainerRecord;
class TEscherClientAnchorRecord;
class TEscherClientDataRecord;
class TEscherOPTRecord;
class TEscherSPRecord;

template <class T>
class TEscherRecordCache {
 public:
  int32_t Count() const { return static_cast<int32_t>(FList.size()); }
  T* operator[](int32_t index) const { return FList.at(index); }
  int32_t IndexOf(const T* record) const {
    auto found = std::find(FList.begin(), FList.end(), record);
    return found == FList.end() ? -1 : static_cast<int32_t>(found - FList.begin());
  }
  void Add(T* record) { FList.push_back(record); }
  void Remove(const T* record) {
    auto found = std::find(FList.begin(), FList.end(), record);
    if (found != FList.end()) FList.erase(found);
  }

 protected:
  std::vector<T*> FList;
};

using TEscherAnchorCache = TEscherRecordCache<TEscherClientAnchorRecord>;
using TEscherObjCache = TEscherRecordCache<TEscherClientDataRecord>;
using TEscherOPTCache = TEscherRecordCache<TEscherOPTRecord>;

// Shape atoms, sorted by shape id on demand.
class TEscherShapeCache : public TEscherRecordCache<TEscherSPRecord> {
 public:
  void Add(TEscherSPRecord* record) {
    TEscherRecordCache::Add(record);
    FSorted = false;
  }
  void Sort();
  // Sorts first when unsorted; index is where the id is or would go.
  bool Find(uint32_t ShapeId, int32_t& index);

 private:
  bool FSorted = false;
};

// One per sheet drawing.
struct TEscherDwgCache {
  bool Destroying = false;
  uint16_t MaxObjId = 0;
  TEscherDgRecord* Dg = nullptr;
  TEscherSolverContainerRecord* Solver = nullptr;
  TEscherSpgrContainerRecord* Patriarch = nullptr;
  std::unique_ptr<TEscherAnchorCache> Anchor;
  std::unique_ptr<TEscherShapeCache> Shape;
  std::unique_ptr<TEscherObjCache> Obj;
  std::unique_ptr<TEscherOPTCache> Blip;

  // No object ids in use and none of the drawing's records known.
  void ForgetRecords() {
    MaxObjId = 0;
    Dg = nullptr;
    Patriarch = nullptr;
    Solver = nullptr;
  }
  // Fresh, empty cache lists.
  void CreateLists() {
    Anchor = std::make_unique<TEscherAnchorCache>();
    Shape = std::make_unique<TEscherShapeCache>();
    Obj = std::make_unique<TEscherObjCache>();
    Blip = std::make_unique<TEscherOPTCache>();
  }
};

// One per workbook.
struct TEscherDwgGroupCache {
  TEscherBStoreRecord* BStore = nullptr;
  TEscherDggRecord* Dgg = nullptr;
};
