// Runs a fuzz target's entry point over every file of a corpus folder, so that
// builds without libFuzzer replay the seeds: fuzz_replay <target> <file or folder>...
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/replay_targets.h"

namespace {

// Resolves the first argument to a target, then turns each later argument into a list of files and
// hands their bytes to that target in this same process. The target's return value is ignored; a
// failed check aborts, which ends the whole run at that input.
const ReplayTarget* FindTarget(const char* name) {
  for (const ReplayTarget& target : ReplayTargets())
    if (std::strcmp(target.name, name) == 0) return &target;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const ReplayTarget* target = argc > 1 ? FindTarget(argv[1]) : nullptr;
  if (!target) {
    std::fprintf(stderr, "usage: fuzz_replay <target> <file or folder>...; targets:\n");
    for (const ReplayTarget& known : ReplayTargets()) std::fprintf(stderr, "  %s\n", known.name);
    return 2;
  }
  int replayed = 0;
  for (int i = 2; i < argc; ++i) {
    std::filesystem::path root(argv[i]);
    // Filled before any input runs, so files a target creates or deletes cannot disturb the folder
    // walk.
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(root)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.push_back(entry.path());
    } else {
      files.push_back(root);
    }
    for (const auto& file : files) {
      std::ifstream in(file, std::ios::binary);
      // The extra parentheses around the first iterator keep this from being parsed as a function
      // declaration.
      std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      target->testOneInput(bytes.data(), bytes.size());
      ++replayed;
    }
  }
  std::printf("replayed %d inputs\n", replayed);
  // An empty folder replays nothing and exits with 1, so it cannot pass for success.
  return replayed > 0 ? 0 : 1;
}
