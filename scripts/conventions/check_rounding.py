#!/usr/bin/env python3
"""Checks that the libraries round reals to integers by the system's rule.

Round (halves to the even neighbour) is the rule for every value the program
shows or stores. The idioms below round halves away from zero instead; each
place that uses one must be listed in rounding_exceptions.txt beside this
script, with the reason its rule differs. A new, unlisted use fails the check,
and so does a listed place that no longer exists.
"""
import pathlib
import re
import subprocess
import sys

LIBRARIES = ("platform", "xlsAdapter", "rendering", "controls", "grid", "chart", "app")
AWAY_FROM_ZERO = re.compile(
    r"std::l?l?round\s*\(|(?<![\w:])l?l?round[f]?\s*\(|floor\s*\([^;]*\+\s*0\.5|"
    r"(?:static_cast<[\w:]+>|\((?:int|int32_t|int64_t|long)\))\s*\([^;]*\+\s*0\.5\s*\)"
)


def sources(top):
    listed = subprocess.run(["git", "-C", str(top), "ls-files", "--", *LIBRARIES],
                            capture_output=True, text=True, check=True).stdout.split()
    return [p for p in listed if p.endswith((".cpp", ".h")) and "/tests/" not in p]


def exceptions(path):
    """Reads 'file | text on the line | reason' rows."""
    rows = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        parts = [p.strip() for p in line.split("|")]
        if len(parts) != 3 or not all(parts):
            sys.exit(f"{path}:{number}: expected 'file | text on the line | reason'")
        rows.append(parts)
    return rows


def main():
    here = pathlib.Path(__file__).resolve().parent
    top = pathlib.Path(subprocess.run(["git", "-C", str(here), "rev-parse", "--show-toplevel"],
                                      capture_output=True, text=True, check=True).stdout.strip())
    allowed = exceptions(here / "rounding_exceptions.txt")
    used = set()
    failures = []
    for name in sources(top):
        for number, line in enumerate((top / name).read_text(encoding="utf-8").splitlines(), 1):
            code = line.split("//", 1)[0]
            if not AWAY_FROM_ZERO.search(code):
                continue
            match = next((i for i, (f, text, _) in enumerate(allowed) if f == name and text in line), None)
            if match is None:
                failures.append(f"{name}:{number}: rounds halves away from zero: {line.strip()}")
            else:
                used.add(match)
    for i, (f, text, _) in enumerate(allowed):
        if i not in used:
            failures.append(f"rounding_exceptions.txt: no such place any more: {f} | {text}")
    for failure in failures:
        print(failure)
    print("Round (halves to even) is the rule; list a deliberate exception with its reason." if failures
          else f"{len(used)} listed exceptions, no other rounding away from zero.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
