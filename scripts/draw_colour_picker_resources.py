#!/usr/bin/env python3
"""Draws the colour spectrum panel's pictures into
controls/dropdown/colorselector/resources/: the 128 x 128 spectrum (hues from
red at the left edge round the colour circle back to red at the right edge,
each column from white at the top through the full hue in the middle row to
black at the bottom) and the eyedropper cursor, its tip the hot spot (1, 30).
Run it again after changing a picture; the files are kept in the tree."""
import colorsys
import os

import draw_ui_resources as ui

OUT = os.path.join(os.path.dirname(__file__), '..', 'controls', 'dropdown', 'colorselector', 'resources')
SPECTRUM_SIZE = 128
MIDDLE_ROW = SPECTRUM_SIZE // 2


class Identity:
    """A palette whose entries are the pixels' own RGB triples."""

    def __getitem__(self, rgb):
        return rgb


def spectrum():
    p = ui.Picture(SPECTRUM_SIZE, SPECTRUM_SIZE)
    for x in range(SPECTRUM_SIZE):
        hue = [round(c * 255) for c in colorsys.hsv_to_rgb(x / SPECTRUM_SIZE, 1.0, 1.0)]
        for y in range(SPECTRUM_SIZE):
            if y <= MIDDLE_ROW:
                t = y / MIDDLE_ROW
                rgb = tuple(round(255 + (c - 255) * t) for c in hue)
            else:
                t = (y - MIDDLE_ROW) / (SPECTRUM_SIZE - 1 - MIDDLE_ROW)
                rgb = tuple(round(c * (1 - t)) for c in hue)
            p.set(x, y, rgb)
    return p


def eyedropper():
    p = ui.Picture()
    p.polygon([(1, 31), (0, 30), (15, 15), (17, 17)], ui.BLACK)     # the glass tube up to its tip
    p.polygon([(13, 15), (17, 11), (21, 15), (17, 19)], ui.BLACK)   # the collar
    p.disc(23, 9, 5, ui.BLACK)                                      # the rubber bulb
    p.outline()
    return p, (1, 30)


def main():
    os.makedirs(OUT, exist_ok=True)
    ui.write_bitmap('spectrum.bmp', spectrum(), Identity(), OUT)
    ui.OUT = OUT
    ui.write_cursor('eyedropper.cur', eyedropper())


if __name__ == '__main__':
    main()
