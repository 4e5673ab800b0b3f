#!/usr/bin/env python3
"""Writes the empty workbook that new files start from.

Usage: make_empty_workbook.py OUTPUT

The result is a compound document of 13,824 bytes (version 3, 512-byte
sectors, one allocation-table sector) holding three streams of 4096 bytes:
"Workbook" with the records of a workbook of one empty sheet "Sheet1", and the
two summary-information property sets. Only the standard library is used.
"""
import struct
import sys

APP_NAME = "Velmora"
USER_NAME = "Velmora"
STREAM_SIZE = 4096
SECTOR = 512


def record(rid, body=b""):
    return struct.pack("<HH", rid, len(body)) + body


def words(*values):
    return struct.pack("<%dH" % len(values), *values)


def short_text(text):
    """A BIFF8 text with an 8-bit character count, stored as 8-bit characters."""
    return struct.pack("<BB", len(text), 0) + text.encode("latin-1")


def long_text(text):
    """A BIFF8 text with a 16-bit character count, stored as 8-bit characters."""
    return struct.pack("<HB", len(text), 0) + text.encode("latin-1")


def bof(kind):
    return record(0x0809, struct.pack("<HHHHII", 0x0600, kind, 4920, 1997, 0x0000C0C1, 0x0306))


def font():
    return record(0x0031, struct.pack("<HHHHHBBBB", 200, 0, 0x7FFF, 400, 0, 0, 0, 0, 0) + short_text("Arial"))


FORMATS = [
    (5, '"$U"\\ #,##0;"$U"\\ \\-#,##0'),
    (6, '"$U"\\ #,##0;[Red]"$U"\\ \\-#,##0'),
    (7, '"$U"\\ #,##0.00;"$U"\\ \\-#,##0.00'),
    (8, '"$U"\\ #,##0.00;[Red]"$U"\\ \\-#,##0.00'),
    (42, '_ "$U"\\ * #,##0_ ;_ "$U"\\ * \\-#,##0_ ;_ "$U"\\ * "-"_ ;_ @_ '),
    (41, '_ * #,##0_ ;_ * \\-#,##0_ ;_ * "-"_ ;_ @_ '),
    (44, '_ "$U"\\ * #,##0.00_ ;_ "$U"\\ * \\-#,##0.00_ ;_ "$U"\\ * "-"??_ ;_ @_ '),
    (43, '_ * #,##0.00_ ;_ * \\-#,##0.00_ ;_ * "-"??_ ;_ @_ '),
]


def xf(font_index, format_index, protection, used_attributes):
    # Alignment 0x20: bottom; fill word 0x20C0: automatic pattern colours.
    return record(0x00E0, struct.pack("<HHHBBBBIIH", font_index, format_index, protection,
                                      0x20, 0, 0, used_attributes, 0, 0, 0x20C0))


def cell_formats():
    style_fonts = [0, 1, 1, 2, 2] + [0] * 10
    out = [xf(f, 0, 0xFFF5, 0 if i == 0 else 0xF4) for i, f in enumerate(style_fonts)]
    out.append(xf(0, 0, 0x0001, 0))
    out += [xf(1, fmt, 0xFFF5, 0xF8) for fmt in (43, 41, 44, 42, 9)]
    return out


# Built-in styles: (cell format, built-in style number).
STYLES = [(16, 3), (17, 6), (18, 4), (19, 7), (0, 0), (20, 5)]


def globals_records(sheet_offset):
    write_access = long_text(USER_NAME)
    write_access += b" " * (112 - len(write_access))
    out = [
        bof(5),
        record(0x00E1, words(1200)),
        record(0x00C1, bytes(2)),
        record(0x00E2),
        record(0x005C, write_access),
        record(0x0042, words(1200)),
        record(0x0161, words(0)),
        record(0x01C0),
        record(0x013D, words(1)),
        record(0x009C, words(14)),
        record(0x0019, words(0)),
        record(0x0012, words(0)),
        record(0x0013, words(0)),
        record(0x01AF, words(0)),
        record(0x01BC, words(0)),
        record(0x003D, words(360, 240, 14940, 9150, 0x38, 0, 0, 1, 600)),
        record(0x0040, words(0)),
        record(0x008D, words(0)),
        record(0x0022, words(0)),
        record(0x000E, words(1)),
        record(0x01B7, words(0)),
        record(0x00DA, words(0)),
    ]
    out += [font() for _ in range(4)]
    out += [record(0x041E, words(ident) + long_text(text)) for ident, text in FORMATS]
    out += cell_formats()
    out += [record(0x0293, struct.pack("<HBB", 0x8000 | xf_index, builtin, 0xFF)) for xf_index, builtin in STYLES]
    out += [
        record(0x0160, words(0)),
        record(0x0085, struct.pack("<IH", sheet_offset, 0) + short_text("Sheet1")),
        record(0x008C, words(1, 598)),
        record(0x01C1, struct.pack("<HHI", 0x01C1, 0, 0x0001BE22)),
        record(0x00FC, struct.pack("<II", 0, 0)),
        record(0x00FF, words(8)),
        record(0x0863, bytes.fromhex("630800000000000000000000150000000000000098")),
        record(0x000A),
    ]
    return b"".join(out)


def sheet_records(sheet_offset):
    def index(defcolwidth_offset):
        return record(0x020B, struct.pack("<IIII", 0, 0, 0, defcolwidth_offset))

    before_defcolwidth = [
        record(0x000D, words(1)),
        record(0x000C, words(100)),
        record(0x000F, words(1)),
        record(0x0011, words(0)),
        record(0x0010, struct.pack("<d", 0.001)),
        record(0x005F, words(1)),
        record(0x002A, words(0)),
        record(0x002B, words(0)),
        record(0x0082, words(1)),
        record(0x0080, words(0, 0, 0, 0)),
        record(0x0225, words(0, 255)),
        record(0x0081, words(0x04C1)),
        record(0x0014),
        record(0x0015),
        record(0x0083, words(0)),
        record(0x0084, words(0)),
        record(0x00A1, struct.pack("<8HddH", 0, 255, 1, 1, 1, 4, 0, 0, 0.5, 0.5, 0)),
    ]
    head = bof(0x10)
    defcolwidth_offset = sheet_offset + len(head) + len(index(0)) + sum(map(len, before_defcolwidth))
    after = [
        record(0x0055, words(8)),
        record(0x0200, struct.pack("<IIHHH", 0, 0, 0, 0, 0)),
        record(0x023E, struct.pack("<HHHHHHHI", 0x06B6, 0, 0, 64, 0, 0, 0, 0)),
        record(0x001D, struct.pack("<BHHHH", 3, 0, 0, 0, 1) + words(0, 0) + bytes([0, 0])),
        record(0x00EF, bytes([0x00, 0x00, 0x37, 0x00, 0x00, 0x00])),
        record(0x000A),
    ]
    return head + index(defcolwidth_offset) + b"".join(before_defcolwidth + after)


def workbook_stream():
    sheet_offset = len(globals_records(0))
    data = globals_records(sheet_offset) + sheet_records(sheet_offset)
    assert len(data) <= STREAM_SIZE
    return data + bytes(STREAM_SIZE - len(data))


# Property sets -----------------------------------------------------------

VT_I2, VT_I4, VT_BOOL, VT_VARIANT, VT_LPSTR, VT_VECTOR = 2, 3, 11, 12, 30, 0x1000


def lpstr(text):
    raw = text.encode("cp1252") + b"\0"
    return struct.pack("<I", len(raw)) + raw + bytes(-len(raw) % 4)


def typed(vt, payload):
    return struct.pack("<I", vt) + payload


def property_stream(fmtid, properties):
    """One property set stream with one section of (id, value bytes) pairs."""
    header_size = 8 + 8 * len(properties)
    offsets, values, at = [], b"", header_size
    for pid, value in properties:
        offsets.append(struct.pack("<II", pid, at))
        values += value
        at += len(value)
    section = struct.pack("<II", header_size + len(values), len(properties)) + b"".join(offsets) + values
    head = struct.pack("<HHI", 0xFFFE, 0, 0) + bytes(16) + struct.pack("<I", 1) + fmtid + struct.pack("<I", 48)
    data = head + section
    assert len(data) <= STREAM_SIZE
    return data + bytes(STREAM_SIZE - len(data))


CODEPAGE_1252 = typed(VT_I2, struct.pack("<hH", 1252, 0))
FALSE = typed(VT_BOOL, struct.pack("<hH", 0, 0))


def summary_information():
    fmtid = bytes.fromhex("e0859ff2f94f6810ab9108002b27b3d9")
    return property_stream(fmtid, [
        (0x01, CODEPAGE_1252),
        (0x12, typed(VT_LPSTR, lpstr(APP_NAME))),
        (0x13, typed(VT_I4, struct.pack("<i", 0))),
    ])


def document_summary_information():
    fmtid = bytes.fromhex("02d5cdd59c2e1b10939708002b2cf9ae")
    heading_pairs = struct.pack("<I", 2) + typed(VT_LPSTR, lpstr("Worksheets")) + typed(VT_I4, struct.pack("<i", 1))
    return property_stream(fmtid, [
        (0x01, CODEPAGE_1252),
        (0x0B, FALSE),
        (0x10, FALSE),
        (0x13, FALSE),
        (0x0C, typed(VT_VECTOR | VT_VARIANT, heading_pairs)),
        (0x0D, typed(VT_VECTOR | VT_LPSTR, struct.pack("<I", 1) + lpstr("Sheet1"))),
    ])


# Compound document -----------------------------------------------------------

FREESECT, ENDOFCHAIN, FATSECT, NOSTREAM = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD, 0xFFFFFFFF


def directory_entry(name, kind, left, right, child, start, size):
    encoded = (name + "\0").encode("utf-16-le") if name else b""
    return (encoded.ljust(64, b"\0") + struct.pack("<HBB", len(encoded), kind, 1)
            + struct.pack("<III", left, right, child) + bytes(16 + 4 + 16)
            + struct.pack("<III", start, size, 0))


def compound_document(streams):
    """streams: (name, 4096 bytes) in directory order; the second one is the
    root of the directory tree, the first its left and the third its right child."""
    per_stream = STREAM_SIZE // SECTOR
    directory_sector = per_stream * len(streams)
    fat_sector = directory_sector + 1
    fat = []
    for s in range(len(streams)):
        first = s * per_stream
        fat += [first + i + 1 for i in range(per_stream - 1)] + [ENDOFCHAIN]
    fat += [ENDOFCHAIN, FATSECT]
    fat += [FREESECT] * (SECTOR // 4 - len(fat))

    entries = [directory_entry("Root Entry", 5, NOSTREAM, NOSTREAM, 2, ENDOFCHAIN, 0)]
    links = [(NOSTREAM, NOSTREAM), (1, 3), (NOSTREAM, NOSTREAM)]
    for i, (name, data) in enumerate(streams):
        left, right = links[i]
        entries.append(directory_entry(name, 2, left, right, NOSTREAM, i * per_stream, len(data)))

    header = (bytes.fromhex("d0cf11e0a1b11ae1") + bytes(16)
              + struct.pack("<HHHHH", 0x003E, 3, 0xFFFE, 9, 6) + bytes(6)
              + struct.pack("<IIIIIIIII", 0, 1, directory_sector, 0, 4096, ENDOFCHAIN, 0, ENDOFCHAIN, 0)
              + struct.pack("<I", fat_sector) + struct.pack("<I", FREESECT) * 108)
    assert len(header) == SECTOR
    body = b"".join(data for _, data in streams) + b"".join(entries)
    return header + body + struct.pack("<%dI" % len(fat), *fat)


def main():
    document = compound_document([
        ("Workbook", workbook_stream()),
        ("\x05SummaryInformation", summary_information()),
        ("\x05DocumentSummaryInformation", document_summary_information()),
    ])
    assert len(document) == 13824
    with open(sys.argv[1], "wb") as out:
        out.write(document)


if __name__ == "__main__":
    main()
