/*
 * Works out the links of a directory after some storages are dropped, without changing the entries
 * passed in. DeleteStorages copies the links into parallel arrays, marks what goes, then walks
 * from entry 0 and puts a kept entry, or none, where a link named a marked one. Marking must be
 * finished before that walk, since Replacement reads the marks.
 */
#include "xlsAdapter/storage/compound_document_storages.h"

#include <algorithm>

namespace {

constexpr uint32_t NOSTREAM = 0xFFFFFFFF;

class TRelinker {
 public:
  explicit TRelinker(TDirectoryRelinking& links) : L(links), Count(links.Deleted.size()) {}

  bool Exists(uint32_t i) const { return i < Count; }

  // Starts at the entry's child, not at the entry, so the entry's own siblings stay.
  void MarkBelow(uint32_t entry) {
    std::vector<uint32_t> pending{L.Child[entry]};
    while (!pending.empty()) {
      uint32_t x = pending.back();
      pending.pop_back();
      if (!Exists(x) || L.Deleted[x]) continue;
      L.Deleted[x] = true;
      pending.insert(pending.end(), {L.Left[x], L.Right[x], L.Child[x]});
    }
  }

  // The entry that takes the place of a link naming a deleted entry.
  uint32_t Replacement(uint32_t link) {
    // Runs again because the entry moved up may itself be deleted; the guard ends it on circular
    // links.
    for (size_t guard = 0; Exists(link) && L.Deleted[link]; ++guard) {
      if (guard > Count) return NOSTREAM;
      uint32_t left = L.Left[link], right = L.Right[link];
      if (!Exists(left) && !Exists(right)) {
        link = NOSTREAM;
      } else if (!Exists(right)) {
        link = left;
      } else if (!Exists(left)) {
        link = right;
      } else {
        // The leftmost entry of the right subtree moves up, which keeps the sibling order. With
        // left 2, right 5 and Left[5] = 4, entry 5 takes over 4's right link, 4 gets siblings 2
        // and 5, and 4 is returned.
        uint32_t parent = link, leftmost = right;
        for (size_t steps = 0; Exists(L.Left[leftmost]) && steps < Count; ++steps) {
          parent = leftmost;
          leftmost = L.Left[leftmost];
        }
        if (leftmost != right) {
          L.Left[parent] = L.Right[leftmost];
          L.Right[leftmost] = right;
        }
        L.Left[leftmost] = left;
        link = leftmost;
      }
    }
    return link;
  }

  void RelinkFromRoot() {
    std::vector<bool> visited(Count, false);
    std::vector<uint32_t> pending{0};
    while (!pending.empty()) {
      uint32_t x = pending.back();
      pending.pop_back();
      if (!Exists(x) || visited[x]) continue;
      visited[x] = true;
      for (std::vector<uint32_t>* links : {&L.Left, &L.Right, &L.Child}) {
        (*links)[x] = Replacement((*links)[x]);
        pending.push_back((*links)[x]);
      }
    }
  }

 private:
  TDirectoryRelinking& L;
  size_t Count;
};

}  // namespace

TDirectoryRelinking DeleteStorages(const std::vector<TOle2Directory>& entries, const std::vector<String>& names) {
  TDirectoryRelinking links;
  for (const TOle2Directory& entry : entries) {
    links.Left.push_back(entry.LeftSib());
    links.Right.push_back(entry.RightSib());
    links.Child.push_back(entry.Child());
  }
  links.Deleted.assign(entries.size(), false);
  TRelinker relinker(links);
  // Entry 0 is the root, where the relinking walk starts, so it is not matched by name.
  for (size_t i = 1; i < entries.size(); ++i) {
    if (std::find(names.begin(), names.end(), entries[i].Name()) == names.end()) continue;
    if (entries[i].Color() == DECOLOR_BLACK) links.ResetColors = true;
    links.Deleted[i] = true;
    relinker.MarkBelow(static_cast<uint32_t>(i));
  }
  relinker.RelinkFromRoot();
  return links;
}
