#!/usr/bin/env python3
"""Draws the cursors and button glyphs embedded in the program into
platform/ui/resources/: the panning cursors (a neutral one and eight
directions), the link hand, the row, column, all-cells and cell-selector
cursors, the drag cursors (move, copy, link, several), the panning origin glyphs and the search panel's button glyphs;
and into grid/resources/ the flat check box and radio button glyphs of the grid's tone look,
the cell glyphs (check boxes, radio buttons, tree leaves and nodes) and the filter button glyph.
Run it again after changing a picture; the files are kept in the tree."""
import math
import os
import struct

OUT = os.path.join(os.path.dirname(__file__), '..', 'platform', 'ui', 'resources')
GRID_OUT = os.path.join(os.path.dirname(__file__), '..', 'grid', 'resources')
SIZE = 32
BLACK, WHITE = 1, 2


class Picture:
    def __init__(self, w=SIZE, h=SIZE):
        self.w, self.h = w, h
        self.px = [[0] * w for _ in range(h)]

    def set(self, x, y, v):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = v

    def polygon(self, pts, v):
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            for x in range(self.w):
                if inside(pts, x + 0.5, y + 0.5):
                    self.set(x, y, v)

    def rect(self, x0, y0, x1, y1, v):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.set(x, y, v)

    def disc(self, cx, cy, r, v):
        for y in range(self.h):
            for x in range(self.w):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.set(x, y, v)

    def outline(self):
        """A white border around every black pixel, so the cursor shows on dark ground."""
        black = [(x, y) for y in range(self.h) for x in range(self.w) if self.px[y][x] == BLACK]
        for x, y in black:
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    if 0 <= x + dx < self.w and 0 <= y + dy < self.h and self.px[y + dy][x + dx] == 0:
                        self.px[y + dy][x + dx] = WHITE


def inside(pts, x, y):
    result = False
    j = len(pts) - 1
    for i in range(len(pts)):
        (xi, yi), (xj, yj) = pts[i], pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result


def arrow_head(p, cx, cy, dx, dy, dist=9, length=5, half=4):
    """A filled triangle pointing in direction (dx, dy) from the centre."""
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    tip = (cx + ux * (dist + length), cy + uy * (dist + length))
    base = (cx + ux * dist, cy + uy * dist)
    left = (base[0] - uy * half, base[1] + ux * half)
    right = (base[0] + uy * half, base[1] - ux * half)
    p.polygon([tip, left, right], BLACK)


def pan(directions):
    p = Picture()
    p.disc(16, 16, 3, BLACK)
    for dx, dy in directions:
        arrow_head(p, 16, 16, dx, dy)
    p.outline()
    return p, (16, 16)


def link():
    p = Picture()
    p.rect(9, 2, 12, 14, BLACK)           # the pointing finger
    p.rect(12, 9, 15, 14, BLACK)          # the folded fingers
    p.rect(15, 10, 18, 14, BLACK)
    p.rect(18, 11, 21, 14, BLACK)
    p.rect(6, 11, 9, 17, BLACK)           # the thumb
    p.rect(7, 14, 21, 22, BLACK)          # the palm
    p.rect(9, 22, 19, 24, BLACK)
    p.outline()
    return p, (10, 2)


def straight_arrow(dx, dy):
    """A short shaft with a head; the hot spot at the tip."""
    p = Picture()
    if dx:
        p.rect(4, 14, 18, 18, BLACK)
        p.polygon([(26, 16), (17, 8), (17, 24)], BLACK)
        hot = (25, 16)
    else:
        p.rect(14, 4, 18, 18, BLACK)
        p.polygon([(16, 26), (8, 17), (24, 17)], BLACK)
        hot = (16, 25)
    p.outline()
    return p, hot


def four_way():
    p = Picture()
    p.rect(15, 6, 17, 26, BLACK)
    p.rect(6, 15, 26, 17, BLACK)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        arrow_head(p, 16, 16, dx, dy, dist=7, length=5, half=4)
    p.outline()
    return p, (16, 16)


def cell_selector():
    p = Picture()
    p.rect(12, 4, 20, 28, BLACK)
    p.rect(4, 12, 28, 20, BLACK)
    p.rect(14, 6, 18, 26, WHITE)
    p.rect(6, 14, 26, 18, WHITE)
    p.outline()
    return p, (16, 16)


def drag(kind):
    """The pointer carrying a page; copy adds a plus, link a bent arrow, multi a second page."""
    p = Picture()
    if kind == 'multi':
        p.rect(11, 15, 23, 25, BLACK)
        p.rect(12, 16, 22, 24, WHITE)
    p.rect(8, 18, 20, 28, BLACK)
    p.rect(9, 19, 19, 27, WHITE)
    p.polygon([(0, 0), (0, 17), (4, 13), (7, 19), (9, 18), (6, 12), (11, 12)], BLACK)
    if kind == 'copy':
        p.rect(19, 21, 29, 31, BLACK)
        p.rect(23, 22, 25, 30, WHITE)
        p.rect(20, 25, 28, 27, WHITE)
    elif kind == 'link':
        p.rect(19, 21, 29, 31, BLACK)
        p.rect(21, 27, 23, 30, WHITE)
        p.rect(21, 25, 26, 27, WHITE)
        p.polygon([(25, 22), (25, 30), (28.5, 26)], WHITE)
    p.outline()
    return p, (0, 0)


def write_cursor(name, picture_and_hot):
    p, (hx, hy) = picture_and_hot
    colours = {0: (0, 0, 0, 0), BLACK: (0, 0, 0, 255), WHITE: (255, 255, 255, 255)}
    pixels = b''.join(bytes(colours[p.px[y][x]][2::-1] + (colours[p.px[y][x]][3],))
                      for y in reversed(range(SIZE)) for x in range(SIZE))
    mask = b''
    for y in reversed(range(SIZE)):
        bits = 0
        for x in range(SIZE):
            bits = (bits << 1) | (1 if p.px[y][x] == 0 else 0)
        mask += struct.pack('>I', bits)
    header = struct.pack('<IiiHHIIiiII', 40, SIZE, SIZE * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + pixels + mask
    directory = struct.pack('<HHH', 0, 2, 1) + struct.pack('<BBBBHHII', SIZE, SIZE, 0, 0, hx, hy, len(image), 22)
    with open(os.path.join(OUT, name), 'wb') as f:
        f.write(directory + image)


def write_bitmap(name, p, palette, out=OUT):
    """A 24-bit bitmap; the top-left pixel is the colour drawn transparently."""
    stride = (p.w * 3 + 3) & ~3
    rows = b''
    for y in reversed(range(p.h)):
        row = b''.join(bytes(palette[p.px[y][x]][::-1]) for x in range(p.w))
        rows += row + b'\0' * (stride - len(row))
    info = struct.pack('<IiiHHIIiiII', 40, p.w, p.h, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    head = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(rows), 0, 0, 14 + len(info))
    with open(os.path.join(out, name), 'wb') as f:
        f.write(head + info + rows)


MAGENTA = (255, 0, 255)


def pan_origin(directions):
    p = Picture()
    p.disc(16, 16, 12, WHITE)
    p.disc(16, 16, 2, BLACK)
    for dx, dy in directions:
        arrow_head(p, 16, 16, dx, dy, dist=4, length=5, half=4)
    return p


def glyph(kind, size=16):
    p = Picture(size, size)
    c = size // 2
    if kind == 'down':
        p.polygon([(c - 5, c - 3), (c + 5, c - 3), (c, c + 3)], BLACK)
    elif kind == 'up':
        p.polygon([(c - 5, c + 3), (c + 5, c + 3), (c, c - 3)], BLACK)
    elif kind == 'close':
        for i in range(3, size - 3):
            p.rect(i - 1, i - 1, i + 1, i + 1, BLACK)
            p.rect(size - i - 1, i - 1, size - i + 1, i + 1, BLACK)
    elif kind == 'highlight':
        p.rect(3, 3, size - 3, size - 3, WHITE)
        p.rect(5, 6, size - 5, 8, BLACK)
        p.rect(5, 9, size - 7, 11, BLACK)
    return p


def flat_box(kind, size=15):
    """A flat square (check box) or round (radio button) box, WHITE with a
    BLACK frame, with a tick or a dot when on."""
    p = Picture(size, size)
    c = size / 2
    if kind.startswith('check'):
        p.rect(0, 0, size, size, BLACK)
        p.rect(1, 1, size - 1, size - 1, WHITE)
        if kind == 'check_on':
            p.polygon([(3, 7), (5, 7), (6.5, 9), (11, 3), (12.5, 4.5), (6.5, 12)], BLACK)
    else:
        p.disc(c, c, c, BLACK)
        p.disc(c, c, c - 1, WHITE)
        if kind == 'radio_on':
            p.disc(c, c, 3.5, BLACK)
    return p


GREY, LIGHT, MARK = 3, 4, 5


def cell_check(size, checked):
    """A square box with a shaded frame, ticked when checked."""
    p = Picture(size, size)
    inset = 1 if size > 16 else 0
    p.rect(inset, inset, size - inset, size - inset, GREY)
    p.rect(inset + 1, inset + 1, size - inset - 1, size - inset - 1, WHITE)
    p.rect(inset + 2, inset + 2, size - inset - 2, size // 2, LIGHT)
    if checked:
        u = size / 16
        p.polygon([(4 * u, 8 * u), (6 * u, 8 * u), (7 * u, 10 * u), (11 * u, 4 * u), (13 * u, 5 * u),
                   (7 * u, 13 * u)], MARK)
    return p


def cell_radio(checked):
    p = Picture(16, 16)
    p.disc(8, 8, 6.5, GREY)
    p.disc(8, 8, 5.5, WHITE)
    p.disc(8, 7, 3.5, LIGHT) if not checked else p.disc(8, 8, 3, MARK)
    return p


def leaf(closed):
    """A folder-like leaf: a sheet with a folded corner, filled when closed."""
    p = Picture(16, 16)
    p.rect(3, 2, 13, 14, GREY)
    p.rect(4, 3, 12, 13, LIGHT if closed else WHITE)
    p.polygon([(10, 2), (13, 2), (13, 5)], 0)
    p.rect(6, 6, 10, 7, MARK)
    p.rect(6, 9, 10, 10, MARK)
    return p


def xp_node(collapsed):
    p = Picture(9, 9)
    p.rect(0, 0, 9, 9, GREY)
    p.rect(1, 1, 8, 8, WHITE)
    p.rect(2, 4, 7, 5, MARK)
    if collapsed:
        p.rect(4, 2, 5, 7, MARK)
    return p


def filter_glyph():
    """A funnel on a button face."""
    p = Picture(16, 16)
    p.rect(1, 1, 16, 16, LIGHT)
    p.polygon([(3, 4), (14, 4), (9.5, 9), (9.5, 14), (7.5, 13), (7.5, 9)], BLACK)
    return p


def main():
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(GRID_OUT, exist_ok=True)
    write_cursor('pan_neutral.cur', pan([(0, -1), (0, 1), (-1, 0), (1, 0)]))
    # (vertical, horizontal) direction of each panning cursor, as the grid picks them
    for name, v, h in [('pan_down', 1, 0), ('pan_left', 0, -1), ('pan_right', 0, 1), ('pan_up', -1, 0),
                       ('pan_up_right', -1, 1), ('pan_up_left', -1, -1), ('pan_down_right', 1, 1),
                       ('pan_down_left', 1, -1)]:
        write_cursor(name + '.cur', pan([(h, v)]))
    write_cursor('link.cur', link())
    write_cursor('select_row.cur', straight_arrow(1, 0))
    write_cursor('select_column.cur', straight_arrow(0, 1))
    write_cursor('select_all.cur', four_way())
    write_cursor('cell_selector.cur', cell_selector())
    for kind in ('move', 'copy', 'link', 'multi'):
        write_cursor('drag_' + kind + '.cur', drag(kind))

    origin_palette = {0: MAGENTA, BLACK: (0, 0, 0), WHITE: (255, 255, 255)}
    write_bitmap('pan_origin_both.bmp', pan_origin([(0, -1), (0, 1), (-1, 0), (1, 0)]), origin_palette)
    write_bitmap('pan_origin_horizontal.bmp', pan_origin([(-1, 0), (1, 0)]), origin_palette)
    write_bitmap('pan_origin_vertical.bmp', pan_origin([(0, -1), (0, 1)]), origin_palette)

    normal = {0: MAGENTA, BLACK: (0, 0, 0), WHITE: (255, 255, 160)}
    disabled = {0: MAGENTA, BLACK: (128, 128, 128), WHITE: (224, 224, 224)}
    hot = {0: MAGENTA, BLACK: (192, 0, 0), WHITE: (255, 255, 160)}
    write_bitmap('find_next.bmp', glyph('down'), normal)
    write_bitmap('find_next_disabled.bmp', glyph('down'), disabled)
    write_bitmap('find_previous.bmp', glyph('up'), normal)
    write_bitmap('find_previous_disabled.bmp', glyph('up'), disabled)
    write_bitmap('close.bmp', glyph('close', 14), normal)
    write_bitmap('close_hot.bmp', glyph('close', 14), hot)
    write_bitmap('close_pressed.bmp', glyph('close', 14), disabled)
    write_bitmap('highlight.bmp', glyph('highlight'), normal)
    write_bitmap('highlight_disabled.bmp', glyph('highlight'), disabled)

    flat = {0: MAGENTA, BLACK: (51, 51, 51), WHITE: (255, 255, 255)}
    for kind in ('check_on', 'check_off', 'radio_on', 'radio_off'):
        write_bitmap('flat_' + kind + '.bmp', flat_box(kind), flat, GRID_OUT)

    # Check boxes and radio buttons: 1-4 the large look, 5-8 the small one;
    # each set checked, unchecked, checked disabled, unchecked disabled.
    large = {0: MAGENTA, GREY: (28, 81, 128), WHITE: (255, 255, 255), LIGHT: (226, 232, 240), MARK: (33, 161, 33)}
    small = {0: MAGENTA, GREY: (33, 33, 33), WHITE: (255, 255, 255), LIGHT: (232, 232, 232), MARK: (0, 0, 0)}
    grey = {0: MAGENTA, GREY: (160, 160, 160), WHITE: (244, 244, 244), LIGHT: (232, 232, 232),
            MARK: (160, 160, 160)}
    sets = [(1, large, 20), (5, small, 16)]
    for first, palette, size in sets:
        for offset, checked, colours in [(0, True, palette), (1, False, palette), (2, True, grey),
                                         (3, False, grey)]:
            write_bitmap('cell_check_%02d.bmp' % (first + offset), cell_check(size, checked), colours, GRID_OUT)
            write_bitmap('cell_radio_%02d.bmp' % (first + offset), cell_radio(checked), colours, GRID_OUT)
    tree = {0: MAGENTA, GREY: (128, 128, 128), WHITE: (255, 255, 255), LIGHT: (255, 224, 128), MARK: (0, 0, 0)}
    write_bitmap('leaf_open.bmp', leaf(False), tree, GRID_OUT)
    write_bitmap('leaf_closed.bmp', leaf(True), tree, GRID_OUT)
    write_bitmap('node_expanded.bmp', xp_node(False), tree, GRID_OUT)
    write_bitmap('node_collapsed.bmp', xp_node(True), tree, GRID_OUT)
    write_bitmap('filter_button.bmp', filter_glyph(),
                 {0: MAGENTA, BLACK: (0, 0, 0), LIGHT: (212, 208, 200)}, GRID_OUT)


if __name__ == '__main__':
    main()
