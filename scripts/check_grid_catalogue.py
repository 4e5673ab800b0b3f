#!/usr/bin/env python3
"""Checks that the grid relations reach every public entry point that takes or
returns a column or a row.

The inventory: every public method of the grid's public classes (the grid
control first, then the model, exchange, spreadsheet, printing and companion
headers) one of whose parameters names a column, a row or a rectangle of cells,
or whose answer is a column, a row, a cell or a rectangle of cells; beside them
the few other names the relations must account for (the control's life token
and the grid's room constants).

Each must be either covered by an entry of the relations' catalogues (the
hidden neighbours catalogue, the grid catalogue of filter and hiding and
mirror, and the exports and imports both take), which name the methods they
call in a `Covers` list of "Class::Method" texts, or stand on the left-out list
beside the catalogues (left_out_methods.txt) with the reason it needs no entry.

Fails naming every method that is neither, every left-out line whose reason is
missing or only says that the work is still to do, every left-out or covered
name that no longer exists, and every name that is both covered and left out.
Run: python3 scripts/check_grid_catalogue.py [--list] (--list prints the
inventory with the state of each name).
"""
import pathlib
import re
import subprocess
import sys

# The headers whose public classes make the grid's interface: the grid
# control first, then every header of the model, exchange, spreadsheet,
# printing and companion folders.
CONTROL_HEADER = "grid/control/core/grid_control.h"
HEADER_FOLDERS = ["grid/model", "grid/exchange", "grid/excelio", "grid/printing", "grid/companions"]
# Names outside those headers the relations account for as well.
EXTRA = {
    "TControl::LifeToken": ("platform/ui/components/control.h", r"\bLifeToken\s*\("),
    "kGridColumnRoom": ("platform/ui/grids/grid_types.h", r"\bkGridColumnRoom\s*="),
    "kGridRowRoom": ("platform/ui/grids/grid_types.h", r"\bkGridRowRoom\s*="),
}
# The catalogues and the left-out list.
CATALOGUES = [
    "grid/tests/relations/hidden_neighbours_test.cpp",
    "grid/tests/relations/grid_catalogue.h",
    "grid/tests/relations/grid_exports.h",
]
LEFT_OUT = "grid/tests/relations/left_out_methods.txt"

# Parameter names that hold a column or a row, by the grid's conventions:
# ACol, ARow, Col, Row, c, r, ACol1, FromCol, ToRow, ColIndex, RowIndex,
# RealRow, NewCol, CheckBoxColumn ...
INDEX_PARAM = re.compile(
    r"^(?:A|From|To|New|Real|Displ|Start|End|First|Last|Top|Bottom|Left|Right)?"
    r"(?:Col|Row|Column)(?:\d|Index|index|Idx|Nr|s)?\d?$|^[cr]\d?$|^CheckBoxColumn$|^Colindex$|^Displ?Col$"
)
# Parameter types that hold cells: rectangles, coordinates and points of cells.
CELL_TYPES = ("TGridRect", "TGridCoord")
CELL_POINT_NAMES = re.compile(r"^(?:Point|StartCell|Cell|ACell|FromCell|ToCell|TopLeft|cell)$")
CELL_RECT_NAMES = re.compile(r"^(?:Rect|ARect|R|Gridrect|Area|Cells)$")
# Answers that are a column, a row or cells.
INDEX_ANSWER = re.compile(r"(?:Col|Row|Column|ColIndex|RowIndex|Cell)(?:Ex)?$|^Column(?:By|At)\w+$")
# Rectangles of pixels rather than of cells.
PIXEL_METHODS = re.compile(r"Paint|Draw|Frame|Background|Hint|Page")
BANNED_REASONS = re.compile(
    r"\b(?:not yet|yet to|to do|todo|tbd|later|pending|uncatalogued|not catalogued|no time|someday)\b", re.I
)
COVERS = re.compile(r"(?:\bCovers\s*=\s*|\bTCovers\s*)\{([^{}]*)\}", re.S)
QUALIFIED = re.compile(r'"((?:[TI]\w+::\w+)|kGrid\w+)"')


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def split_params(params):
    out, depth, current = [], 0, ""
    for ch in params:
        if ch in "<([{":
            depth += 1
        elif ch in ">)]}":
            depth -= 1
        if ch == "," and depth == 0:
            out.append(current)
            current = ""
        else:
            current += ch
    if current.strip():
        out.append(current)
    return [p.strip() for p in out]


def param_name_and_type(param):
    param = param.split("=", 1)[0].strip()
    param = re.sub(r"/\*.*?\*/", "", param).strip()
    match = re.match(r"^(.*?)([A-Za-z_]\w*)\s*$", param)
    if not match or not match.group(1).strip():
        return "", param  # a type alone
    return match.group(2), match.group(1).strip()


def takes_or_answers_index(name, answer, params):
    for param in split_params(params):
        pname, ptype = param_name_and_type(param)
        bare = re.sub(r"\b(?:const|std::)\b|[&*\s]", "", ptype)
        if any(t in bare for t in CELL_TYPES):
            return True
        if pname and INDEX_PARAM.match(pname) and bare in ("int32_t", "int", "int64_t"):
            return True
        if bare == "TPoint" and CELL_POINT_NAMES.match(pname):
            return True
        if bare == "TRect" and CELL_RECT_NAMES.match(pname) and not PIXEL_METHODS.search(name):
            return True
        if pname in ("FromIndex", "ToIndex"):
            return True
        if pname in ("Index", "AIndex", "Pos", "APosition", "Position") and re.search(
            r"Col|Row|Column", name
        ):
            return True
    # A setter of an index the grid answers (SetRow, SetGroupColumn, SetSearchCell).
    setter = re.match(r"^Set(\w+)$", name)
    if setter and len(split_params(params)) == 1 and INDEX_ANSWER.search(setter.group(1)) and "Count" not in name:
        pname, ptype = param_name_and_type(split_params(params)[0])
        if pname.lower() == "value" and re.search(r"int32_t|TPoint", ptype):
            return True
    answer = re.sub(r"\b(?:const|virtual|static|inline|explicit|constexpr|std::)\b|[&*\s]", "", answer)
    if any(t in answer for t in CELL_TYPES):
        return True
    if answer in ("int32_t", "int") and INDEX_ANSWER.search(name) and "Count" not in name:
        return True
    if answer in ("int32_t", "int") and re.search(r"(?:Col|Row|Column)(?:Ex)?$", name) and "Count" not in name:
        return True
    if answer == "TPoint" and re.search(r"Cell|Find|Span|Ext|Button|Link", name):
        return True
    return False


def public_methods(path, text):
    """(class, method) of every public method whose signature takes or answers
    a column or row."""
    text = strip_comments(text)
    found = []
    pos = 0
    for match in re.finditer(r"\b(class|struct)\s+(\w+)(?:\s+final)?\s*(?::[^{;]*)?\{", text):
        if match.start() < pos:
            continue
        kind, cls = match.group(1), match.group(2)
        start = match.end()
        depth, i = 1, start
        while depth and i < len(text):
            depth += {"{": 1, "}": -1}.get(text[i], 0)
            i += 1
        body = text[start : i - 1]
        pos = i
        access = "public" if kind == "struct" else "private"
        # Walk the class body at depth 0, statement by statement.
        depth, statement = 0, ""
        j = 0
        while j < len(body):
            ch = body[j]
            if depth == 0:
                rest = body[j:]
                spec = re.match(r"(public|protected|private)\s*:(?!:)", rest)
                if spec and not statement.strip():
                    access = spec.group(1)
                    j += spec.end()
                    continue
            if ch == "{":
                if depth == 0:
                    record(found, cls, access, statement)
                    statement = "\0"
                depth += 1
            elif ch == "}":
                depth -= 1
                if depth == 0:
                    statement = ""
                    # A function body ends here; a nested type's body ends at its ';'.
            elif ch == ";" and depth == 0:
                if statement != "\0":
                    record(found, cls, access, statement)
                statement = ""
            elif depth == 0:
                if statement == "\0":
                    statement = ""
                statement += ch
            j += 1
    return found


def record(found, cls, access, statement):
    if access != "public":
        return
    statement = " ".join(statement.split())
    if not statement or statement.startswith(("using ", "friend ", "typedef ", "enum ", "class ", "struct ")):
        return
    match = re.match(r"^(.*?)\b(operator\s*\S+|~?\w+)\s*\((.*)\)\s*(?:const)?\s*(?:override|final|noexcept)?\s*"
                     r"(?:=\s*(?:0|default|delete))?\s*(?::.*)?$", statement)
    if not match:
        return
    answer, name, params = match.group(1).strip(), match.group(2), match.group(3)
    if name == cls or name.startswith("~") or name.startswith("operator"):
        return
    if "=" in answer or "(" in answer:
        return  # a data member with an initialiser, not a method
    if takes_or_answers_index(name, answer, params):
        found.append((cls, name))


def headers(top):
    found = [CONTROL_HEADER]
    for folder in HEADER_FOLDERS:
        found += sorted(str(p.relative_to(top)) for p in (top / folder).rglob("*.h"))
    return found


def inventory(top):
    names = {}
    for header in headers(top):
        for cls, name in public_methods(header, (top / header).read_text(encoding="utf-8")):
            names.setdefault(f"{cls}::{name}", header)
    for name, (header, pattern) in EXTRA.items():
        if re.search(pattern, (top / header).read_text(encoding="utf-8")):
            names[name] = header
    return names


def covered(top):
    """The names the catalogues' entries cover, and those covered only by
    entries skipped as open (a violation found and not mended yet)."""
    names, open_names = {}, {}
    for catalogue in CATALOGUES:
        text = (top / catalogue).read_text(encoding="utf-8")
        for block in COVERS.finditer(text):
            entry = text[text.rfind("push_back(", 0, block.start()) : block.start()]
            into = open_names if ".Open =" in entry else names
            for name in QUALIFIED.findall(block.group(1)):
                into.setdefault(name, catalogue)
    return names, {name: where for name, where in open_names.items() if name not in names}


def left_out(path, failures):
    """Reads 'Class::Method [Class::Method ...] | reason' lines."""
    rows = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        parts = [p.strip() for p in line.split("|", 1)]
        if len(parts) != 2 or not parts[0] or len(parts[1].split()) < 6:
            failures.append(f"{LEFT_OUT}:{number}: expected 'Class::Method ... | reason' with a reason of its own")
            continue
        if BANNED_REASONS.search(parts[1]):
            failures.append(f"{LEFT_OUT}:{number}: a reason must say why no entry is needed: {parts[1]}")
        for name in parts[0].split():
            if name in rows:
                failures.append(f"{LEFT_OUT}:{number}: {name} is listed twice")
            rows[name] = (number, parts[1])
    return rows


def main():
    here = pathlib.Path(__file__).resolve().parent
    top = pathlib.Path(subprocess.run(["git", "-C", str(here), "rev-parse", "--show-toplevel"],
                                      capture_output=True, text=True, check=True).stdout.strip())
    failures = []
    names = inventory(top)
    cover, open_cover = covered(top)
    left = left_out(top / LEFT_OUT, failures)
    if "--list" in sys.argv:
        for name, header in names.items():
            state = ("covered" if name in cover else "open" if name in open_cover else "left out" if name in left
                     else "MISSING")
            print(f"{state:9} {name}  ({header})")
        return 0
    for name, header in names.items():
        if name not in cover and name not in open_cover and name not in left:
            failures.append(f"{name} ({header}) takes or answers a column or row and is neither covered by a "
                            f"catalogue entry nor on the left-out list")
    for name, catalogue in {**cover, **open_cover}.items():
        if name not in names:
            failures.append(f"{catalogue}: covers {name}, which is no public method of the inventory")
        if name in left:
            failures.append(f"{LEFT_OUT}:{left[name][0]}: {name} is covered by {catalogue}; take it off the list")
    for name, (number, reason) in left.items():
        if name not in names:
            failures.append(f"{LEFT_OUT}:{number}: no such public method any more: {name}")
        # A twin or a test named in the reason must be there.
        for other in re.findall(r"\bT\w+::\w+\b", reason):
            if other not in names:
                failures.append(f"{LEFT_OUT}:{number}: the reason names {other}, which is not in the inventory")
            elif "twin" in reason and other not in cover and other != name:
                failures.append(f"{LEFT_OUT}:{number}: the twin {other} named for {name} is not covered itself")
    for failure in failures:
        print(failure)
    reached_open = sorted(n for n in names if n in open_cover)
    if reached_open:
        print(f"reached only by entries skipped as open: {', '.join(reached_open)}")
    print(f"{len(names)} entry points: {len(names) - len(reached_open) - len([n for n in names if n in left])} "
          f"covered by the catalogues, {len(reached_open)} only by open entries, "
          f"{len([n for n in names if n in left])} left out with their reasons.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
