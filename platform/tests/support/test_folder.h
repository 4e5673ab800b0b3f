#pragma once
// A folder of the running test's own under the temporary folder: empty when
// made, and removed with everything in it when the object goes. Its name holds
// the process and the test, so that tests running side by side in several
// processes never share one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

class TestFolder {
 public:
  explicit TestFolder(const std::string& prefix) : FPath(std::filesystem::temp_directory_path() / NameFor(prefix)) {
    std::filesystem::remove_all(FPath);
    std::filesystem::create_directories(FPath);
  }
  ~TestFolder() {
    std::error_code ignored;  // a test that failed may have left it unremovable
    std::filesystem::remove_all(FPath, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& Path() const { return FPath; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return FPath / name; }

 private:
  static std::string NameFor(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = prefix + "-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name();
    // Parameterised tests have a '/' in their names, which would nest the
    // folder in one that nothing removes.
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
  }

  std::filesystem::path FPath;
};
