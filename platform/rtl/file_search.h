#pragma once
// `FindFirst`/`FindNext`/`FindClose`: listing the entries of a folder that
// match a mask ("folder/*.bmp"). Names come in ordinal order. The mask's
// '*' and '?' match any run / any one character, ignoring ASCII case; "*.*"
// matches every name. Entries starting with '.' count as hidden. Folders,
// hidden and system entries are listed only when their attribute is asked for.
#include <cstdint>
#include <memory>

#include "platform/rtl/strings.h"

inline constexpr int32_t faReadOnly = 0x01;
inline constexpr int32_t faHidden = 0x02;
inline constexpr int32_t faSysFile = 0x04;
inline constexpr int32_t faDirectory = 0x10;
inline constexpr int32_t faArchive = 0x20;
inline constexpr int32_t faSymLink = 0x400;
inline constexpr int32_t faAnyFile = 0x1FF;

// The result codes: 0 for an entry found, else no (more) entries.
inline constexpr int32_t ERROR_NO_MORE_FILES = 18;

struct TSearchRec {
  String Name;
  int64_t Size = 0;
  int32_t Attr = 0;
  // Modification time, seconds since 1970.
  int64_t Time = 0;
  // The state of the search; FindClose releases it.
  std::shared_ptr<struct TSearchState> State;
};

int32_t FindFirst(const String& pathMask, int32_t attributes, TSearchRec& record);
int32_t FindNext(TSearchRec& record);
void FindClose(TSearchRec& record);

// True when name matches the mask as described above.
bool MatchesMask(const String& name, const String& mask);
