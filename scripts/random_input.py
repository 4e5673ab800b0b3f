#!/usr/bin/python3
"""Random input on the real window.

Starts the sanitizer build's velmora (build-test/app/velmora) beside a copy of
the bundled Data/ folder in a temporary program folder, on a virtual display
(Xvfb) managed by openbox, and sends it seeded random input through xdotool:
clicks and drags (mostly on the main window's controls), double clicks on the
charts, the wheel, keys, text typed into the edits, window moves and resizes.
Windows other than the main window (chart windows, text windows, dialogs) get
the same input and Alt+F4; one that stays open too long is closed, so a modal
dialog never stops the run. The main window is never closed on purpose.

    scripts/random_input.py [SECONDS] [--seed N] [--self-test] [--program PATH]

SECONDS defaults to 1800; --self-test runs 20 seconds. Every action goes with
its time into random_input.log in the results folder printed at the start.
At the end it checks that the program still runs, has its window and paints
it, and that the sanitizers (ASan, UBSan, LSan; log_path in the results
folder) reported nothing. A display that answers no xdotool command for 30
seconds is a finding too; the program's stacks then go to stacks.txt there. On
a finding it prints the seed and the last actions and ends with status 1: the
same seed sends the same input again.
"""
import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Places of the main window's controls at its first size (985 x 785).
CONTROLS = [
    (118, 110),  # river-system picture
    (60, 201), (50, 217), (90, 233), (13, 217), (13, 233),  # navigation tree
    (270, 78), (360, 130), (360, 156),  # edits of the settings panel
    (310, 72), (310, 84), (402, 125), (402, 135), (402, 151), (402, 161),  # spin buttons
    (560, 254), (700, 279), (560, 304),  # summary of the year
    (67, 728), (738, 728), (832, 728),  # Run simulation, Export, Imprint
    (400, 722), (147, 728), (662, 728), (300, 722),  # year slider
]
EDITS = [(270, 78), (360, 130), (360, 156)]
CHARTS = [(725, 130), (725, 460), (100, 630), (295, 630), (490, 630), (685, 630), (880, 630)]
# The main window's Close button and its caption's close box: never clicked.
CLOSE_AREAS = [(880, 710, 975, 745), (955, 0, 985, 25)]
KEYS = ["Tab", "shift+Tab", "Left", "Right", "Up", "Down", "Return", "Escape", "space",
        "Home", "End", "Page_Up", "Page_Down", "BackSpace", "Delete",
        "ctrl+n", "ctrl+o", "ctrl+c"] + [f"F{n}" for n in range(1, 13)] \
    + list("abcxyz0123456789")
SECONDARY_LIFETIME = 25  # actions a secondary window may stay open


class WindowGone(Exception):
    """The window closed between choosing it and sending it input."""


class NoAnswer(Exception):
    """An xdotool command got no answer from the display in 30 seconds."""


class Session:
    def __init__(self, program, results, seed):
        self.rng = random.Random(seed)
        self.results = results
        self.log_file = open(os.path.join(results, "random_input.log"), "w")
        self.recent = []
        self.actions = 0
        self.last_key_to_main = -100
        self.folder = tempfile.mkdtemp(prefix="velmora-random-")
        shutil.copy(program, os.path.join(self.folder, "velmora"))
        shutil.copytree(os.path.join(ROOT, "Data"), os.path.join(self.folder, "Data"))
        self.display = self.start_display()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("VELMORA_BACKEND", None)
        # GTK's accessibility bridge keeps about 1 KB it allocates at start-up
        # (in libdbus and libglib) to the end, and has no bus to talk to on the
        # virtual display: without it a program closed by a key exits clean.
        self.env["NO_AT_BRIDGE"] = "1"
        self.env["ASAN_OPTIONS"] = f"detect_leaks=1:log_path={results}/sanitizer"
        # The program's own suppressions (fontconfig's configuration) print no table.
        self.env["LSAN_OPTIONS"] = "print_suppressions=0"
        self.env["UBSAN_OPTIONS"] = f"print_stacktrace=1:log_path={results}/sanitizer"
        self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.start_program()
        self.born = {}  # secondary window -> action count when first seen

    def start_display(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as answer:
            return ":" + answer.readline().strip()

    def start_program(self):
        self.output = open(os.path.join(self.results, "velmora.out"), "a")
        self.program = subprocess.Popen(["./velmora"], cwd=self.folder, env=self.env,
                                        stdout=self.output, stderr=subprocess.STDOUT)
        self.log(f"started velmora, pid {self.program.pid}")
        for _ in range(120):
            time.sleep(1)
            self.main = self.windows()[:1]
            if self.main:
                self.main = self.main[0]
                return
        raise SystemExit("velmora showed no window in 120 seconds")

    def close(self):
        for process in (self.program, self.manager, self.xvfb):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.folder, ignore_errors=True)

    def log(self, text):
        line = f"{time.strftime('%H:%M:%S')} {text}"
        self.log_file.write(line + "\n")
        self.log_file.flush()
        self.recent = (self.recent + [line])[-30:]

    def xdotool(self, *args):
        try:
            result = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True,
                                    text=True, timeout=30)
        except subprocess.TimeoutExpired:
            raise NoAnswer(" ".join(map(str, args)))
        return result.stdout

    def stacks(self):
        """The program's threads' stacks, kept in the results folder (a hang's
        place); the name of the file."""
        path = os.path.join(self.results, "stacks.txt")
        with open(path, "w") as out:
            subprocess.run(["gdb", "-p", str(self.program.pid), "-batch", "-ex", "thread apply all bt"],
                           stdout=out, stderr=subprocess.STDOUT, timeout=300)
        return path

    def windows(self):
        return [int(w) for w in self.xdotool("search", "--onlyvisible", "--pid", self.program.pid).split()]

    def geometry(self, window):
        values = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
        if "X" not in values:
            raise WindowGone(window)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def point(self, window):
        """A point of the window: on the main window mostly on a control."""
        x, y, width, height = self.geometry(window)
        while True:
            if window == self.main and self.rng.random() < 0.7:
                px, py = self.rng.choice(CONTROLS)
                px, py = px + self.rng.randint(-4, 4), py + self.rng.randint(-4, 4)
            else:
                px, py = self.rng.randrange(width), self.rng.randrange(height)
            if window != self.main or not on_close(px, py, width, height):
                return x + px, y + py

    def act(self):
        windows = self.windows()
        for window in windows:
            self.born.setdefault(window, self.actions)
        secondary = [w for w in windows if w != self.main]
        for window in secondary:
            if self.actions - self.born[window] > SECONDARY_LIFETIME:
                self.log(f"close long-open window {window} ({self.xdotool('getwindowname', window).strip()})")
                self.key_to_secondary(window, "Escape")
                time.sleep(0.3)
                if window in self.windows():
                    self.key_to_secondary(window, "alt+F4")
                self.born[window] = self.actions
                return
        window = self.rng.choice(windows + secondary) if secondary else self.main
        name = "main" if window == self.main else f"window {window}"
        self.xdotool("windowactivate", window)
        kind = self.rng.choices(
            ["click", "drag", "double", "wheel", "key", "type", "move", "resize", "altf4"],
            [30, 8, 8, 6, 25, 8, 4, 4, 0 if window == self.main else 3])[0]
        self.actions += 1
        if kind == "click":
            x, y = self.point(window)
            button = self.rng.choice([1, 1, 1, 3])
            self.log(f"click {button} on {name} at {x},{y}")
            self.xdotool("mousemove", x, y, "click", button)
        elif kind == "drag":
            (x, y), (x2, y2) = self.point(window), self.point(window)
            self.log(f"drag on {name} {x},{y} -> {x2},{y2}")
            self.xdotool("mousemove", x, y, "mousedown", 1, "mousemove", (x + x2) // 2, (y + y2) // 2,
                         "mousemove", x2, y2, "mouseup", 1)
        elif kind == "double":
            if window == self.main:
                left, top, _, _ = self.geometry(window)
                x, y = self.rng.choice(CHARTS)
                x, y = left + x, top + y
            else:
                x, y = self.point(window)
            self.log(f"double click on {name} at {x},{y}")
            self.xdotool("mousemove", x, y, "click", "--repeat", 2, "--delay", 80, 1)
        elif kind == "wheel":
            x, y = self.point(window)
            button, count = self.rng.choice([4, 5]), self.rng.randint(1, 5)
            self.log(f"wheel {'up' if button == 4 else 'down'} x{count} on {name} at {x},{y}")
            self.xdotool("mousemove", x, y, "click", "--repeat", count, button)
        elif kind == "key":
            key = self.rng.choice(KEYS)
            self.log(f"key {key} to {name}")
            if window == self.main:
                self.last_key_to_main = self.actions
            self.xdotool("key", "--clearmodifiers", key)
        elif kind == "type":
            if window == self.main:
                left, top, _, _ = self.geometry(window)
                x, y = self.rng.choice(EDITS)
                self.xdotool("mousemove", left + x, top + y, "click", "--repeat", 2, 1)
            text = "".join(self.rng.choice("0123456789.,-e abc%") for _ in range(self.rng.randint(1, 8)))
            self.log(f"type {text!r} into {name}")
            self.xdotool("type", "--delay", 20, text)
            self.xdotool("key", self.rng.choice(["Return", "Tab"]))
        elif kind == "move":
            x, y = self.rng.randint(-100, 900), self.rng.randint(-50, 700)
            self.log(f"move {name} to {x},{y}")
            self.xdotool("windowmove", window, x, y)
        elif kind == "resize":
            width, height = self.rng.randint(150, 1280), self.rng.randint(100, 1024)
            self.log(f"resize {name} to {width}x{height}")
            self.xdotool("windowsize", window, width, height)
        else:
            self.log(f"alt+F4 to {name}")
            self.key_to_secondary(window, "alt+F4")
        time.sleep(self.rng.uniform(0.05, 0.4))

    def key_to_secondary(self, window, key):
        """Sends a closing key to a secondary window only while it has the
        focus, so it never reaches the main window."""
        assert window != self.main
        self.xdotool("windowactivate", "--sync", window)
        if self.xdotool("getactivewindow").strip() == str(window):
            self.xdotool("key", "--clearmodifiers", key)
        else:
            self.log(f"window {window} did not take the focus; {key} not sent")

    def findings(self):
        found = []
        if self.program.poll() is not None:
            found.append(f"velmora ended with status {self.program.returncode}")
        else:
            screenshot = os.path.join(self.results, "end.png")
            for window in self.windows():
                if window != self.main:
                    self.key_to_secondary(window, "Escape")
                    if window in self.windows():
                        self.key_to_secondary(window, "alt+F4")
            self.xdotool("windowsize", self.main, 985, 785, "windowmove", self.main, 0, 0,
                         "windowactivate", self.main)
            time.sleep(3)
            x, y, width, height = self.geometry(self.main)
            shown = subprocess.run(["import", "-display", self.display, "-window", "root", "-crop",
                                    f"{width}x{height}+{x}+{y}", screenshot], timeout=60).returncode == 0
            colours = subprocess.run(["convert", screenshot, "-format", "%k", "info:"], capture_output=True,
                                     text=True).stdout.strip() if shown else "0"
            if self.main not in self.windows() or int(colours or 0) < 8:
                found.append(f"the main window is not shown or not painted ({colours} colours)")
        reports = [f for f in os.listdir(self.results) if f.startswith("sanitizer")]
        found += [f"sanitizer report {os.path.join(self.results, f)}" for f in reports]
        return found


def on_close(x, y, width, height):
    """Is (x, y) on the Close button or the close box? They keep their
    distance to the right and bottom edges when the window is resized."""
    for left, top, right, bottom in CLOSE_AREAS:
        anchored_x, anchored_y = x - (width - 985), (y - (height - 785)) if top > 400 else y
        if left <= anchored_x <= right and top <= anchored_y <= bottom:
            return True
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("seconds", nargs="?", type=int, default=1800)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--self-test", action="store_true", help="run 20 seconds")
    parser.add_argument("--program", default=os.path.join(ROOT, "build-test/app/velmora"))
    args = parser.parse_args()
    seconds = 20 if args.self_test else args.seconds
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(2**31)
    results = tempfile.mkdtemp(prefix=f"velmora-random-input-{seed}-")
    print(f"seed {seed}, {seconds} seconds, results in {results}", flush=True)

    session = Session(os.path.abspath(args.program), results, seed)
    found = []
    try:
        end = time.time() + seconds
        while time.time() < end and not found:
            if session.program.poll() is not None:
                status = session.program.returncode
                closed_by_key = session.actions - session.last_key_to_main <= 5
                if status == 0 and closed_by_key and not session.findings():
                    session.log("velmora closed by a key sent to the main window; started again")
                    session.start_program()
                else:
                    found = session.findings()
                    break
            try:
                session.act()
            except WindowGone as gone:
                session.log(f"window {gone} closed before the action reached it")
            except NoAnswer as command:
                found = [f"no answer in 30 seconds to xdotool {command}; stacks of velmora in {session.stacks()}"]
                break
        found = found or session.findings()
        session.log(f"end: {session.actions} actions, findings: {found or 'none'}")
    finally:
        session.close()
    print(f"seed {seed}: {session.actions} actions in {seconds} seconds; log {results}/random_input.log")
    if found:
        print("FINDINGS:\n  " + "\n  ".join(found))
        print("last actions:\n  " + "\n  ".join(session.recent))
        print(f"replay: scripts/random_input.py {seconds} --seed {seed}")
        return 1
    print("no findings")
    return 0


if __name__ == "__main__":
    sys.exit(main())
