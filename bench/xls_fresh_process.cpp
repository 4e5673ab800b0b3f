// Writes or reads the benchmark workbook once, in a process of its own, so
// that the time includes what a fresh process pays (an empty heap, pages not
// yet touched) but not the loading of the program:
//   xls_fresh_process write FILE   writes the workbook of 100,000 cells
//   xls_fresh_process read FILE    opens FILE and reads every cell's value
// Prints the process CPU time of that work in milliseconds, and for reading
// the number of filled cells and how much the process's resident memory grew
// from before opening the file to after reading every cell, the workbook still
// open. scripts/compare_xls_speed.py runs it.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include "bench/xls_interface_workload.h"
#include "platform/rtl/file_stream.h"

namespace {

double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The process's resident memory in bytes (VmRSS), 0 where it cannot be read.
long long ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string field;
  long long kilobytes = 0;
  while (status >> field)
    if (field == "VmRSS:" && status >> kilobytes) return kilobytes * 1024;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "write") != 0 && std::strcmp(argv[1], "read") != 0)) {
    std::fprintf(stderr, "usage: %s write|read FILE\n", argv[0]);
    return 2;
  }
  const String path = Utf8ToString(argv[2]);
  try {
    if (std::strcmp(argv[1], "write") == 0) {
      TMemoryStream out;
      const double start = CpuMilliseconds();
      xls_workload::WriteWorkbook(out);
      const double elapsed = CpuMilliseconds() - start;
      out.SaveToFile(path);
      std::printf("{\"cpu_ms\": %.3f}\n", elapsed);
    } else {
      const long long residentBefore = ResidentBytes();
      const double start = CpuMilliseconds();
      TFileStream in(path, fmOpenRead | fmShareDenyWrite);
      TXLSFile file;
      xls_workload::OpenWorkbook(file, in);
      const int64_t filled = xls_workload::CountFilledCells(file);
      const double elapsed = CpuMilliseconds() - start;
      const long long grown = ResidentBytes() - residentBefore;
      std::printf("{\"cpu_ms\": %.3f, \"cells\": %lld, \"resident_growth\": %lld}\n", elapsed,
                  static_cast<long long>(filled), grown);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
