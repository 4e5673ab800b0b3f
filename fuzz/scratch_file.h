#pragma once
// Files for fuzz targets whose readers take a file name: one private folder
// per process under the temporary folder, and the input written into it.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

// The folder goes away with the process when it ends normally (a crash keeps
// it, beside the finding).
class TScratchFolder {
 public:
  TScratchFolder()
      : FPath(std::filesystem::temp_directory_path() / ("velmora-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(FPath);
  }
  ~TScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return FPath; }

 private:
  std::filesystem::path FPath;
};

inline const std::filesystem::path& ScratchFolder() {
  static const TScratchFolder folder;
  return folder.Path();
}

inline std::filesystem::path ScratchFile(const std::string& name) { return ScratchFolder() / name; }

inline void WriteScratchFile(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
