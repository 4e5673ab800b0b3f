#!/usr/bin/python3
"""Measures the spreadsheet engine beside python3-xlwt, python3-xlrd and catdoc.

The work: a workbook of 10,000 rows with four numbers, three texts and three
formulas per row (100,000 cells) written to memory, then opened and every
cell read. Every figure is CPU time, side by side in one run:

- the engine warm: BM_XlsInterfaceWrite and BM_XlsInterfaceRead of
  velmora_bench (CPU time per iteration), and beside the reading the floor
  under it, BM_XlsMinimalRecordWalk (a minimal walk over the same file that
  decodes every cell and keeps nothing);
- the engine in a fresh process: xls_fresh_process (built beside
  velmora_bench) writes the file once and reads it once, each in a process
  of its own, and reports the CPU time of that work (an empty heap and
  untouched pages included, loading the program not);
- python3-xlwt writing and python3-xlrd reading the engine's file (process
  time);
- the memory a reader holds: how much the resident memory of a fresh process
  grows from before opening the engine's file to after reading every cell
  with the workbook still open, per cell, for the engine and for python3-xlrd
  (the least of the fresh runs);
- catdoc's xls2csv converting the engine's file (CPU time of the whole
  process, its start included);
- gnumeric's ssconvert exporting: the CPU time of converting the engine's
  file to the binary workbook format less that of converting it to CSV, so
  that starting, importing and the CSV export itself drop out (a figure
  below gnumeric's whole binary export, favouring gnumeric). Both take a
  few hundred milliseconds and the export is a small part, so the two run
  in turns, ten times each, and the least time of one less the least of the
  other is taken.

Prints the times and the engine's speed-up over each (above 1 means the
engine is faster).

Needs Debian's python3-xlrd, python3-xlwt, catdoc and gnumeric; run it with /usr/bin/python3:
    /usr/bin/python3 scripts/compare_xls_speed.py [path/to/velmora_bench]
The binaries come from a build with -DVLM_BENCH=ON (Release for meaningful
numbers); by default build/bench/velmora_bench is used.
"""
import io
import json
import os
import resource
import shutil
import subprocess
import sys
import tempfile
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
# Processes of a few dozen milliseconds (the engine's fresh processes and
# xls2csv) vary by half under load, so each side gets more runs.
PROCESS_REPEATS = 10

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
    """Least process time of REPEATS runs, and the last result."""
    best = None
    result = None
    for _ in range(REPEATS):
        start = time.process_time()
        result = action()
        elapsed = time.process_time() - start
        best = elapsed if best is None else min(best, elapsed)
    return best, result


# Run in a fresh process: the growth of its resident memory while xlrd opens
# the file and every cell is read, the workbook still held.
XLRD_MEMORY = """
import sys, xlrd
def resident():
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) * 1024
before = resident()
book = xlrd.open_workbook(sys.argv[1])
sheet = book.sheet_by_index(0)
filled = sum(1 for r in range(sheet.nrows) for c in range(sheet.ncols) if sheet.cell_type(r, c) != xlrd.XL_CELL_EMPTY)
print(filled, resident() - before)
"""


def engine_seconds(bench):
    """CPU seconds per iteration of the engine's write and read benchmarks and
    of the minimal record walk."""
    output = subprocess.run(
        [bench, "--benchmark_filter=BM_Xls(Interface|MinimalRecordWalk)", "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    seconds = {}
    for entry in json.loads(output)["benchmarks"]:
        if entry.get("error_occurred"):
            sys.exit("%s failed: %s" % (entry["name"], entry.get("error_message", "")))
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[entry["time_unit"]]
        seconds[entry["name"]] = entry["cpu_time"] * scale
    return seconds["BM_XlsInterfaceWrite"], seconds["BM_XlsInterfaceRead"], seconds["BM_XlsMinimalRecordWalk"]


def fresh_seconds(fresh, action, path):
    """Least CPU seconds of PROCESS_REPEATS fresh processes writing or reading
    path, and for reading the least growth of resident memory in bytes."""
    best = None
    grown = None
    for _ in range(PROCESS_REPEATS):
        output = subprocess.run([fresh, action, path], check=True, capture_output=True, text=True).stdout
        report = json.loads(output)
        if action == "read":
            if report["cells"] != CELLS:
                sys.exit("the engine read %d cells of %d" % (report["cells"], CELLS))
            grown = report["resident_growth"] if grown is None else min(grown, report["resident_growth"])
        seconds = report["cpu_ms"] / 1000
        best = seconds if best is None else min(best, seconds)
    return best, grown


def xlrd_resident_growth(path):
    """Least growth of resident memory in bytes of PROCESS_REPEATS fresh
    processes in which xlrd opens path and reads every cell."""
    least = None
    for _ in range(PROCESS_REPEATS):
        output = subprocess.run([sys.executable, "-c", XLRD_MEMORY, path], check=True, capture_output=True,
                                text=True).stdout
        filled, grown = (int(field) for field in output.split())
        if filled != CELLS:
            sys.exit("xlrd read %d cells of %d" % (filled, CELLS))
        least = grown if least is None else min(least, grown)
    return least


def child_seconds_once(command):
    """CPU seconds (user and system) of one run of a command."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def child_seconds(command):
    """Least CPU seconds of PROCESS_REPEATS runs of a command."""
    return min(child_seconds_once(command) for _ in range(PROCESS_REPEATS))


def difference_seconds(command, baseline):
    """Least CPU seconds of command less least CPU seconds of baseline, the two run
    in turns PROCESS_REPEATS times each. Load only ever adds time, so the least of
    each side is its own cost most nearly; a difference taken turn by turn carries
    the load of both runs and can come out below zero."""
    commands, baselines = [], []
    for _ in range(PROCESS_REPEATS):
        commands.append(child_seconds_once(command))
        baselines.append(child_seconds_once(baseline))
    return min(commands) - min(baselines)


def main():
    bench = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_BENCH
    fresh = os.path.join(os.path.dirname(bench), "xls_fresh_process")
    for binary in (bench, fresh):
        if not os.access(binary, os.X_OK):
            sys.exit("benchmark binary not found: %s (build with -DVLM_BENCH=ON)" % binary)
    xls2csv = shutil.which("xls2csv")
    if not xls2csv:
        sys.exit("xls2csv not found (Debian package catdoc; scripts/install-deps.sh installs it)")
    ssconvert = shutil.which("ssconvert")
    if not ssconvert:
        sys.exit("ssconvert not found (Debian package gnumeric; scripts/install-deps.sh installs it)")

    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "cells.xls")
        fresh_write, _ = fresh_seconds(fresh, "write", path)
        fresh_read, engine_held = fresh_seconds(fresh, "read", path)
        xlrd_held = xlrd_resident_growth(path)
        with open(path, "rb") as f:
            data = f.read()
        catdoc_read = child_seconds([xls2csv, path])
        gnumeric_write = difference_seconds(
            [ssconvert, "-T", "Gnumeric_Excel:excel_biff8", path, os.path.join(folder, "gnumeric.xls")],
            [ssconvert, "-T", "Gnumeric_stf:stf_csv", path, os.path.join(folder, "gnumeric.csv")])
    warm_write, warm_read, walk_read = engine_seconds(bench)
    xlwt_write, _ = best_seconds(write_workbook)
    xlrd_read, filled = best_seconds(lambda: read_workbook(data))
    if filled != CELLS:
        sys.exit("xlrd read %d cells of %d" % (filled, CELLS))

    print("%d cells: %d numbers, %d texts and %d formulas per row, %d rows; CPU time, best of %d"
          " (processes, and each side of gnumeric's export: best of %d)"
          % (CELLS, NUMBER_COLS, TEXT_COLS, FORMULA_COLS, ROWS, REPEATS, PROCESS_REPEATS))
    print("%-34s %10s %10s %10s" % ("", "ms", "vs warm", "vs fresh"))
    rows = [
        ("write: engine, warm", warm_write, None),
        ("write: engine, fresh process", fresh_write, None),
        ("write: python3-xlwt", xlwt_write, (warm_write, fresh_write)),
        ("write: gnumeric ssconvert export", gnumeric_write, (warm_write, fresh_write)),
        ("read: minimal record walk, warm", walk_read, None),
        ("read: engine, warm", warm_read, None),
        ("read: engine, fresh process", fresh_read, None),
        ("read: python3-xlrd", xlrd_read, (warm_read, fresh_read)),
        ("read: catdoc xls2csv (process)", catdoc_read, (warm_read, fresh_read)),
    ]
    for name, seconds, engine in rows:
        if engine:
            print("%-34s %10.1f %9.1fx %9.1fx" % (name, seconds * 1000, seconds / engine[0], seconds / engine[1]))
        else:
            print("%-34s %10.1f" % (name, seconds * 1000))
    print("engine warm / minimal record walk: %.1fx" % (warm_read / walk_read))
    print("memory held after reading, per cell (resident growth of a fresh process, least of %d):"
          " engine %.1f bytes, python3-xlrd %.1f bytes" % (PROCESS_REPEATS, engine_held / CELLS, xlrd_held / CELLS))


if __name__ == "__main__":
    main()
