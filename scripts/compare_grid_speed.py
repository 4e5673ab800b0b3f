#!/usr/bin/python3
"""Measures the grid class on big grids beside pandas, in one run.

The work, on the benchmarks' own cells (1,000,000 rows of ten short
number-like texts unless said):

- hiding 500,000 rows (every second one) and showing them again
  (BM_GridHideEverySecondRowAndShowItAgain) beside pandas selecting the
  other 500,000 rows of a frame of the same texts with a Boolean mask;
- filtering column 3 with the mask "*12*" (BM_GridApplyFilterWildcard)
  beside pandas `str.contains("12")` on the same column, the mask applied,
  and a plain Python loop collecting the matching rows; and the mask "*9*",
  which every row matches, so that nothing is hidden (the matching alone);
- sorting 100,000 rows on a column of distinct whole numbers and on a column
  of distinct five-letter words (BM_GridQSortNumeric/100000,
  BM_GridQSortAutomaticText/100000) beside pandas reading the numbers from
  the same texts and sorting stably (`pd.to_numeric`, `sort_values(kind=
  "stable")`), and sorting the words stably;
- a check box in each of 1,000,000 rows (BM_GridAddCheckBoxColumn) beside
  pandas adding a Boolean column to a frame of 1,000,000 rows.

Every figure is CPU time, the best of REPEATS, the grid's from velmora_bench
(--benchmark_format=json), pandas' from time.process_time in this process.

Run it with /usr/bin/python3 after a Release build with -DVLM_BENCH=ON:
    /usr/bin/python3 scripts/compare_grid_speed.py [path/to/velmora_bench]
By default build/bench/velmora_bench is used.
"""
import json
import os
import subprocess
import sys
import time

import numpy as np
import pandas as pd

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_BENCH = os.path.join(HERE, os.pardir, "build", "bench", "velmora_bench")
REPEATS = 3
ROWS = 1000000
COLS = 10
SORT_ROWS = 100000


def run_grid(bench, name):
    """The benchmark's result with the least CPU time of REPEATS runs."""
    best = None
    for _ in range(REPEATS):
        out = subprocess.run([bench, "--benchmark_filter=^%s(/|$)" % name, "--benchmark_format=json"],
                             check=True, capture_output=True, text=True).stdout
        results = [r for r in json.loads(out)["benchmarks"] if r.get("run_type") == "iteration"]
        if not results:
            sys.exit("%s: no such benchmark" % name)
        result = results[0]
        if result.get("error_occurred"):
            sys.exit("%s: %s" % (name, result.get("error_message")))
        if best is None or result["cpu_time"] < best["cpu_time"]:
            best = result
    return best


def best_of(work):
    """The least process time of REPEATS calls of work()."""
    best = None
    for _ in range(REPEATS):
        start = time.process_time()
        work()
        seconds = time.process_time() - start
        best = seconds if best is None else min(best, seconds)
    return best


def bench_texts():
    """The benchmarks' cells: a thousand texts "999000.0" .. "999999.9" in turn."""
    texts = ["%d.%d" % (999000 + i, i % COLS) for i in range(1000)]
    cells = np.array(texts, dtype=object)
    return {c: cells[(np.arange(ROWS) * COLS + c) % 1000] for c in range(COLS)}


def scrambled(rows):
    return (np.arange(rows, dtype=np.int64) * 7919) % 1000003


def word_of(value):
    word = []
    for _ in range(5):
        word.append(chr(ord("a") + value % 26))
        value //= 26
    return "".join(word)


def ms(seconds):
    return "%.1f ms" % (seconds * 1e3)


def main():
    bench = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_BENCH
    frame = pd.DataFrame(bench_texts())
    rows = []

    hide = run_grid(bench, "BM_GridHideEverySecondRowAndShowItAgain")
    every_second = np.arange(ROWS) % 2 == 0
    pandas_hide = best_of(lambda: frame[every_second])
    rows.append(("hide 500,000 of 1,000,000 rows", ms(hide["hide_row_list_ms"] / 1e3), "mask selection",
                 ms(pandas_hide)))
    rows.append(("show them again", ms(hide["unhide_row_list_ms"] / 1e3), "", ""))

    wildcard = run_grid(bench, "BM_GridApplyFilterWildcard")
    pandas_filter = best_of(lambda: frame[frame[3].str.contains("12", regex=False)])
    column = list(frame[3])
    python_filter = best_of(lambda: [i for i, text in enumerate(column) if "12" in text])
    rows.append(('filter "*12*", 1,000,000 rows', ms(wildcard["cpu_time"] / 1e3), "str.contains + mask",
                 ms(pandas_filter)))
    rows.append(("", "", "a plain Python loop", ms(python_filter)))
    matching = run_grid(bench, "BM_GridApplyFilterWildcardMatchingEveryRow")
    rows.append(('filter "*9*" (every row matches)', ms(matching["cpu_time"] / 1e3), "", ""))

    numbers = pd.Series([str(v) for v in scrambled(SORT_ROWS)[1:]], dtype=object)
    words = pd.Series([word_of(int(v)) for v in scrambled(SORT_ROWS)[1:]], dtype=object)
    numeric = run_grid(bench, "BM_GridQSortNumeric/%d" % SORT_ROWS)
    pandas_numeric = best_of(lambda: pd.to_numeric(numbers).sort_values(kind="stable"))
    rows.append(("numeric sort, 100,000 rows", ms(numeric["cpu_time"] / 1e3), "to_numeric + stable sort",
                 ms(pandas_numeric)))
    text = run_grid(bench, "BM_GridQSortAutomaticText/%d" % SORT_ROWS)
    pandas_text = best_of(lambda: words.sort_values(kind="stable"))
    rows.append(("text sort, 100,000 rows", ms(text["cpu_time"] / 1e3), "stable sort", ms(pandas_text)))

    boxes = run_grid(bench, "BM_GridAddCheckBoxColumn")

    def add_column():
        frame["check"] = False
        del frame["check"]

    pandas_boxes = best_of(add_column)
    rows.append(("check box column, 1,000,000 rows", ms(boxes["seconds_per_column"]), "Boolean column",
                 ms(pandas_boxes)))

    print("%-36s %12s   %-26s %12s" % ("workload", "grid", "pandas", ""))
    for workload, grid, peer, peer_time in rows:
        print("%-36s %12s   %-26s %12s" % (workload, grid, peer, peer_time))
    print("hidden rows: %.0f bytes per hidden row; check boxes: %.0f bytes per box" %
          (hide.get("bytes_per_hidden_row", float("nan")), boxes["bytes_per_box"]))


if __name__ == "__main__":
    main()
