#pragma once
// A folder nobody may write in, not even the superuser, while it lives: its
// permissions allow reading only and, where the file system allows it, it is
// made immutable.
#include <cstdlib>
#include <filesystem>
#include <fstream>

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::filesystem::path& folder) : FFolder(folder) {
    std::filesystem::permissions(FFolder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (Writable() && std::system(("chattr +i '" + FFolder.string() + "' 2>/dev/null").c_str()) == 0) FImmutable = true;
  }
  ~ReadOnlyFolder() {
    if (FImmutable) std::system(("chattr -i '" + FFolder.string() + "'").c_str());
    std::filesystem::permissions(FFolder, std::filesystem::perms::owner_all);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  bool Writable() const {
    const std::filesystem::path probe = FFolder / "probe";
    if (!std::ofstream(probe)) return false;
    std::filesystem::remove(probe);
    return true;
  }

 private:
  std::filesystem::path FFolder;
  bool FImmutable = false;
};
