/*
 * Lists folder entries in the style of a find-first, find-next loop. FindFirst reads the whole
 * folder at once, keeps the matching names sorted in a state object held by the caller's record,
 * and hands over to FindNext. FindNext looks up each name's details only when its turn comes and
 * passes over those the caller did not ask for.
 */
#include "platform/rtl/file_search.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/rtl/file_names.h"
#include "platform/rtl/string_utils.h"

// A snapshot of the matching names and the position in it. Copies of a record share it, so
// advancing one copy advances the others.
struct TSearchState {
  String folder;
  std::vector<String> names;
  size_t next = 0;
  int32_t attributes = 0;
};

namespace {

// The attributes that hide an entry unless they are asked for; read-only, archive and link bits
// never do.
constexpr int32_t kSpecial = faHidden | faSysFile | faDirectory;

bool ReadEntry(const String& folder, const String& name, TSearchRec& record) {
  const std::string path = StringToUtf8(folder + name);
  struct stat link {}, target {};
  if (::lstat(path.c_str(), &link) != 0) return false;
  const bool isLink = S_ISLNK(link.st_mode);
  // A link is described by its target, so a link to a folder counts as a folder. When the target
  // cannot be reached, the link's own data is used and the entry counts as a system file.
  const struct stat& info = isLink && ::stat(path.c_str(), &target) == 0 ? target : link;
  int32_t attr = 0;
  if (S_ISDIR(info.st_mode)) attr |= faDirectory;
  else if (S_ISREG(info.st_mode)) attr |= faArchive;
  else attr |= faSysFile;
  if (name.size() > 0 && name[0] == u'.' && name != u"." && name != u"..") attr |= faHidden;
  if (isLink) attr |= faSymLink;
  if (::access(path.c_str(), W_OK) != 0) attr |= faReadOnly;
  record.Name = name;
  record.Attr = attr;
  record.Size = S_ISDIR(info.st_mode) ? 0 : static_cast<int64_t>(info.st_size);
  record.Time = static_cast<int64_t>(info.st_mtime);
  return true;
}

// On a mismatch the last '*' takes one more character and matching restarts behind it. For "abcb"
// and "*b" the first 'b' matches too early, the 'c' forces a retreat, and the final 'b' completes
// the match.
bool MatchFrom(const String& name, size_t n, const String& mask, size_t m) {
  // Greedy matching with one backtrack point per '*': linear in practice.
  size_t starName = String::npos, starMask = String::npos;
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == u'*') {
      starMask = m++;
      starName = n;
    } else if (m < mask.size() && (mask[m] == u'?' || UpperCase(String(1, mask[m])) == UpperCase(String(1, name[n])))) {
      ++m;
      ++n;
    } else if (starMask != String::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == u'*') ++m;
  return m == mask.size();
}

}  // namespace

bool MatchesMask(const String& name, const String& mask) {
  // Without this case "*.*" would demand a dot and miss names such as "makefile".
  return mask == u"*.*" || MatchFrom(name, 0, mask, 0);
}

int32_t FindFirst(const String& pathMask, int32_t attributes, TSearchRec& record) {
  // Lets a record be used again, and leaves it without a state if the folder cannot be opened, so
  // a later FindNext also reports no entries.
  FindClose(record);
  auto state = std::make_shared<TSearchState>();
  state->folder = ExtractFilePath(pathMask);
  state->attributes = attributes;
  const String mask = ExtractFileName(pathMask);
  DIR* dir = ::opendir(state->folder.empty() ? "." : StringToUtf8(state->folder).c_str());
  if (dir == nullptr) return ERROR_NO_MORE_FILES;
  while (const dirent* entry = ::readdir(dir)) {
    const String name = Utf8ToString(entry->d_name);
    if (MatchesMask(name, mask)) state->names.push_back(name);
  }
  ::closedir(dir);
  std::sort(state->names.begin(), state->names.end());
  record.State = state;
  return FindNext(record);
}

int32_t FindNext(TSearchRec& record) {
  TSearchState* state = record.State.get();
  if (state == nullptr) return ERROR_NO_MORE_FILES;
  while (state->next < state->names.size()) {
    const String& name = state->names[state->next++];
    // An entry that vanished since the folder was read is skipped. So is one with a special bit
    // not asked for: a hidden folder (0x12) searched with faDirectory (0x10) leaves 0x02. Skipped
    // entries still overwrite the record, so its fields count only after a result of 0.
    if (ReadEntry(state->folder, name, record) && (record.Attr & ~state->attributes & kSpecial) == 0) return 0;
  }
  return ERROR_NO_MORE_FILES;
}

void FindClose(TSearchRec& record) { record.State.reset(); }
