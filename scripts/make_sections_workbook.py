#!/usr/bin/python3
"""Writes a section workbook from its plain-text source: by default Data/Sections.xls
from Data/sections-source.txt; the user's guide's example is docs/example/.

Needs Debian's python3-xlwt; run it with /usr/bin/python3:
    /usr/bin/python3 scripts/make_sections_workbook.py [source] [workbook]
"""
import os
import sys

import xlwt

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, os.pardir, "Data")


def read_sheets(path):
    """Returns [(sheet name, [row cells...]), ...] in file order."""
    sheets = []
    with open(path, encoding="ascii") as source:
        for number, line in enumerate(source, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("[") and line.endswith("]"):
                sheets.append((line[1:-1], []))
            elif not sheets:
                sys.exit("%s:%d: a row before the first [sheet] line" % (path, number))
            else:
                sheets[-1][1].append(line.split("\t"))
    return sheets


def cell_value(text):
    try:
        return float(text)
    except ValueError:
        return text


def write_workbook(sheets, path):
    workbook = xlwt.Workbook()
    for name, rows in sheets:
        sheet = workbook.add_sheet(name)
        for r, cells in enumerate(rows):
            for c, text in enumerate(cells):
                # The header row stays text; data cells that are numbers become numeric cells.
                sheet.write(r, c, text if r == 0 else cell_value(text))
    workbook.save(path)


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(DATA, "sections-source.txt")
    target = sys.argv[2] if len(sys.argv) > 2 else os.path.join(DATA, "Sections.xls")
    write_workbook(read_sheets(source), target)


if __name__ == "__main__":
    main()
