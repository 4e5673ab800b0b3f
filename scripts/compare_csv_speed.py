#!/usr/bin/python3
"""Measures the grid's CSV writing and reading beside Python's csv module.

The work: about 100 MB of CSV, 1,000,000 rows of ten fields with numbers,
decimal commas, quotes, line breaks and empty cells.

- The grid: BM_CsvWrite of velmora_bench fills a grid and writes the file
  (UTF-8 with byte-order mark, as the application writes its results);
  BM_CsvRead reads that file into an empty grid. Each runs in a process of
  its own, so that its peak memory is its own; the figures are CPU time.
- Python: csv.reader reads the same file into a list of rows, and csv.writer
  writes those rows to a file of its own, with the line breaks of multi-line
  fields raw between quotes as such programs write them (process time).
- The grid then reads Python's file as well (BM_CsvReadForeign).

Prints each speed in MB/s, the grid's speed as a share of Python's (above 1
means the grid is faster) and each side's peak memory.

Run it with /usr/bin/python3 after a Release build with -DVLM_BENCH=ON:
    /usr/bin/python3 scripts/compare_csv_speed.py [path/to/velmora_bench]
By default build/bench/velmora_bench is used.
"""
import csv
import json
import os
import resource
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_BENCH = os.path.join(HERE, os.pardir, "build", "bench", "velmora_bench")
REPEATS = 3


def run_grid(bench, name, env):
    """CPU seconds (best of REPEATS) and the run's counters of one benchmark."""
    best = None
    for _ in range(REPEATS):
        out = subprocess.run([bench, "--benchmark_filter=^%s/" % name, "--benchmark_format=json"],
                             check=True, capture_output=True, text=True, env=env).stdout
        result = json.loads(out)["benchmarks"][0]
        if result.get("error_occurred"):
            sys.exit("%s: %s" % (name, result.get("error_message")))
        seconds = result["cpu_time"] / 1000.0  # the benchmarks report milliseconds
        if best is None or seconds < best[0]:
            best = (seconds, result)
    return best


def python_read(path):
    """The rows of the file and the process time csv.reader took."""
    start = time.process_time()
    with open(path, newline="", encoding="utf-8-sig") as f:
        rows = list(csv.reader(f))
    return rows, time.process_time() - start


def python_write(rows, path):
    """Process time csv.writer takes for the rows (raw line breaks in quotes)."""
    rows = [[field.replace("\x0b", "\r\n") for field in row] for row in rows]
    start = time.process_time()
    with open(path, "w", newline="", encoding="utf-8-sig") as f:
        csv.writer(f, lineterminator="\r\n").writerows(rows)
    return time.process_time() - start


def main():
    bench = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_BENCH
    with tempfile.TemporaryDirectory(prefix="velmora-csv-") as folder:
        grid_file = os.path.join(folder, "grid.csv")
        python_file = os.path.join(folder, "python.csv")
        env = dict(os.environ, VLM_CSV_BENCH_FILE=grid_file, VLM_CSV_FOREIGN_FILE=python_file)

        write_s, write_info = run_grid(bench, "BM_CsvWrite", env)
        megabytes = os.path.getsize(grid_file) / 1e6
        read_s, read_info = run_grid(bench, "BM_CsvRead", env)

        py_read_s = py_write_s = None
        rows = None
        for _ in range(REPEATS):
            rows, seconds = python_read(grid_file)
            py_read_s = seconds if py_read_s is None else min(py_read_s, seconds)
        for _ in range(REPEATS):
            seconds = python_write(rows, python_file)
            py_write_s = seconds if py_write_s is None else min(py_write_s, seconds)
        rows_read = len(rows)
        del rows
        py_peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024.0
        foreign_megabytes = os.path.getsize(python_file) / 1e6
        foreign_s, foreign_info = run_grid(bench, "BM_CsvReadForeign", env)

    print("CSV file: %.1f MB, %d rows of ten fields (best of %d, CPU time)" % (megabytes, rows_read, REPEATS))
    print("%-34s %9s %9s %12s" % ("", "seconds", "MB/s", "peak memory"))
    lines = [
        ("grid write (SaveToCSV)", write_s, megabytes, write_info["peak_rss_MB"]),
        ("Python csv.writer", py_write_s, foreign_megabytes, None),
        ("grid read (LoadFromCSV)", read_s, megabytes, read_info["peak_rss_MB"]),
        ("Python csv.reader", py_read_s, megabytes, py_peak),
        ("grid read of Python's file", foreign_s, foreign_megabytes, foreign_info["peak_rss_MB"]),
    ]
    for name, seconds, size, peak in lines:
        memory = "%9.0f MB" % peak if peak is not None else "%12s" % "(above)"
        print("%-34s %9.2f %9.1f %s" % (name, seconds, size / seconds, memory))
    print("grid speed / Python speed: write %.2f, read %.2f, read of Python's file %.2f" %
          ((megabytes / write_s) / (foreign_megabytes / py_write_s), py_read_s / read_s,
           (foreign_megabytes / foreign_s) / (megabytes / py_read_s)))


if __name__ == "__main__":
    main()
