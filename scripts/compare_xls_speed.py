#!/usr/bin/python3
"""Measures the spreadsheet engine beside python3-xlwt and python3-xlrd.

Runs the engine's interface benchmarks (BM_XlsInterfaceWrite and
BM_XlsInterfaceRead of velmora_bench) and the same work in Python: a workbook
of 10,000 rows with four numbers, three texts and three formulas per row
(100,000 cells) written to memory with xlwt, then opened from memory with
xlrd and every cell read. Prints cells per second for both and their ratio
(engine / Python; above 1 means the engine is faster).

Needs Debian's python3-xlrd and python3-xlwt; run it with /usr/bin/python3:
    /usr/bin/python3 scripts/compare_xls_speed.py [path/to/velmora_bench]
The benchmark binary comes from a build with -DVLM_BENCH=ON (Release for
meaningful numbers); by default build/bench/velmora_bench is used.
"""
import io
import json
import os
import subprocess
import sys
import time

import xlrd
import xlwt

ROWS = 10000
NUMBER_COLS = 4
TEXT_COLS = 3
FORMULA_COLS = 3
COLS = NUMBER_COLS + TEXT_COLS + FORMULA_COLS
CELLS = ROWS * COLS
REPEATS = 3

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_BENCH = os.path.join(HERE, os.pardir, "build", "bench", "velmora_bench")


def column_letter(col):
    """Letter of a 0-based column below 26."""
    return chr(ord("A") + col)


def write_workbook():
    """The workbook's bytes, written by xlwt."""
    book = xlwt.Workbook()
    sheet = book.add_sheet("Sheet1")
    for r in range(ROWS):
        row = r + 1
        for c in range(NUMBER_COLS):
            sheet.write(r, c, row * 0.25 + c + 1)
        for c in range(TEXT_COLS):
            sheet.write(r, NUMBER_COLS + c, "text %d.%d" % (row, c + 1))
        for c in range(FORMULA_COLS):
            sheet.write(r, NUMBER_COLS + TEXT_COLS + c,
                        xlwt.Formula("%s%d*%d+%s%d" % (column_letter(0), row, c + 1, column_letter(1), row)))
    out = io.BytesIO()
    book.save(out)
    return out.getvalue()


def read_workbook(data):
    """Opens the bytes with xlrd and reads every cell; returns the filled count."""
    book = xlrd.open_workbook(file_contents=data)
    sheet = book.sheet_by_index(0)
    filled = 0
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            if sheet.cell_type(r, c) != xlrd.XL_CELL_EMPTY:
                filled += 1
    return filled


def best_seconds(action):
    """Shortest of REPEATS timed runs, and the last result."""
    best = None
    result = None
    for _ in range(REPEATS):
        start = time.perf_counter()
        result = action()
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best, result


def engine_rates(bench):
    """Cells per second of the engine's write and read benchmarks."""
    output = subprocess.run(
        [bench, "--benchmark_filter=BM_XlsInterface", "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    rates = {}
    for entry in json.loads(output)["benchmarks"]:
        if entry.get("error_occurred"):
            sys.exit("%s failed: %s" % (entry["name"], entry.get("error_message", "")))
        rates[entry["name"]] = entry["cells/s"]
    return rates["BM_XlsInterfaceWrite"], rates["BM_XlsInterfaceRead"]


def main():
    bench = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_BENCH
    if not os.access(bench, os.X_OK):
        sys.exit("benchmark binary not found: %s (build with -DVLM_BENCH=ON)" % bench)
    engine_write, engine_read = engine_rates(bench)

    write_seconds, data = best_seconds(write_workbook)
    read_seconds, filled = best_seconds(lambda: read_workbook(data))
    if filled != CELLS:
        sys.exit("xlrd read %d cells of %d" % (filled, CELLS))
    python_write = CELLS / write_seconds
    python_read = CELLS / read_seconds

    print("%d cells: %d numbers, %d texts and %d formulas per row, %d rows"
          % (CELLS, NUMBER_COLS, TEXT_COLS, FORMULA_COLS, ROWS))
    print("%-6s %16s %18s %8s" % ("", "engine cells/s", "xlwt/xlrd cells/s", "ratio"))
    print("%-6s %16.0f %18.0f %8.2f" % ("write", engine_write, python_write, engine_write / python_write))
    print("%-6s %16.0f %18.0f %8.2f" % ("read", engine_read, python_read, engine_read / python_read))


if __name__ == "__main__":
    main()
