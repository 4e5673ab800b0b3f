#!/usr/bin/python3
"""Measures the charting engine's line series beside matplotlib's Agg renderer.

The work: one redraw of a flat chart 1,000 x 600 pixels with a line through
100,000 points (a river level that rises and falls), once with the line alone
and once with a 5 x 5 pixel square symbol at every point (navy, a black
outline). Every figure is CPU time, the best of several, side by side in one
run:

- the engine: BM_LineSeriesRedraw/100000 and BM_LineSeriesWithSymbolsRedraw/100000
  of velmora_bench (the whole drawing sequence: panel, axes with labels and
  grid, the series clipped to the chart rectangle);
- matplotlib: a figure of the same size in pixels with one axes and the same
  points, drawn by FigureCanvasAgg.draw() (axes, ticks, labels and the line
  with its markers, each marker a square of 5 pixels).

Prints the times and the engine's speed-up over matplotlib (above 1 means the
engine is faster).

Needs Debian's python3-matplotlib; run it with /usr/bin/python3:
    /usr/bin/python3 scripts/compare_chart_speed.py [path/to/velmora_bench]
The binary comes from a build with -DVLM_BENCH=ON (Release for meaningful
numbers); by default build/bench/velmora_bench is used.
"""
import json
import math
import os
import subprocess
import sys
import time

import matplotlib

matplotlib.use("Agg")
from matplotlib.backends.backend_agg import FigureCanvasAgg  # noqa: E402
from matplotlib.figure import Figure  # noqa: E402

POINTS = 100000
WIDTH, HEIGHT, DPI = 1000, 600, 100
SYMBOL_PIXELS = 5
REPEATS = 5

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_BENCH = os.path.join(HERE, os.pardir, "build", "bench", "velmora_bench")


def river_level(index):
    """The same points as the engine's benchmark."""
    return 50 + 30 * math.sin(index * 0.01) + 10 * math.sin(index * 0.37)


def matplotlib_seconds(with_symbols):
    """Least CPU seconds of REPEATS redraws of the figure."""
    figure = Figure(figsize=(WIDTH / DPI, HEIGHT / DPI), dpi=DPI)
    canvas = FigureCanvasAgg(figure)
    axes = figure.add_subplot()
    xs = list(range(POINTS))
    ys = [river_level(i) for i in xs]
    style = {"color": "navy", "linewidth": 1}
    if with_symbols:
        # Marker sizes are in points: 72 points to the inch.
        style.update(marker="s", markersize=SYMBOL_PIXELS * 72 / DPI, markerfacecolor="navy",
                     markeredgecolor="black", markeredgewidth=72 / DPI)
    axes.plot(xs, ys, **style)
    canvas.draw()  # the first draw lays out the text and the ticks
    best = None
    for _ in range(REPEATS):
        start = time.process_time()
        canvas.draw()
        elapsed = time.process_time() - start
        best = elapsed if best is None else min(best, elapsed)
    return best


def engine_seconds(bench):
    """CPU seconds per redraw of the engine's line series, without and with symbols."""
    output = subprocess.run(
        [bench, "--benchmark_filter=BM_LineSeries(WithSymbols)?Redraw/%d$" % POINTS, "--benchmark_format=json",
         "--benchmark_repetitions=%d" % REPEATS, "--benchmark_report_aggregates_only=false"],
        check=True, capture_output=True, text=True).stdout
    best = {}
    for entry in json.loads(output)["benchmarks"]:
        if entry.get("run_type") == "aggregate":
            continue
        if entry.get("error_occurred"):
            sys.exit("%s failed: %s" % (entry["name"], entry.get("error_message", "")))
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[entry["time_unit"]]
        name = entry["run_name"]
        seconds = entry["cpu_time"] * scale
        best[name] = min(best.get(name, seconds), seconds)
    return best["BM_LineSeriesRedraw/%d" % POINTS], best["BM_LineSeriesWithSymbolsRedraw/%d" % POINTS]


def main():
    bench = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_BENCH
    if not os.access(bench, os.X_OK):
        sys.exit("benchmark binary not found: %s (build with -DVLM_BENCH=ON)" % bench)
    engine_line, engine_symbols = engine_seconds(bench)
    peer_line = matplotlib_seconds(False)
    peer_symbols = matplotlib_seconds(True)
    print("%d points, %d x %d pixels; CPU time, best of %d (matplotlib %s)"
          % (POINTS, WIDTH, HEIGHT, REPEATS, matplotlib.__version__))
    print("%-28s %10s %12s %10s" % ("", "engine ms", "matplotlib", "speed-up"))
    for name, engine, peer in (("line", engine_line, peer_line),
                               ("line with 5 x 5 symbols", engine_symbols, peer_symbols)):
        print("%-28s %10.1f %12.1f %9.1fx" % (name, engine * 1000, peer * 1000, peer / engine))


if __name__ == "__main__":
    main()
