#!/usr/bin/env python3
"""Writes Tarvelo's image resources next to this script:

  tarvelo.ico      the program icon: 32 x 32 and 16 x 16, 4 bits per pixel
  sine_wave.ico    a spare 32 x 32 icon, 4 bits per pixel, transparent ground
  tarvelo_lab.ico  Tarvelo Lab's icon, a Smith chart: 32 x 32 and 16 x 16, 4 bits per pixel
  notice.bmp       the About box picture: 324 x 40, 8 bits per pixel

The files are committed; the build only embeds them, so this runs only when a
picture changes. The output is the same bytes on every run (no dates, no
randomness). Standard library only.
"""

import math
import struct
from pathlib import Path

OUT_DIR = Path(__file__).resolve().parent

# The classic 16-colour palette, as (red, green, blue).
VGA_PALETTE = [
    (0, 0, 0),  # 0 black
    (128, 0, 0),  # 1 dark red
    (0, 128, 0),  # 2 dark green
    (128, 128, 0),  # 3 dark yellow
    (0, 0, 128),  # 4 dark blue
    (128, 0, 128),  # 5 dark magenta
    (0, 128, 128),  # 6 dark cyan
    (192, 192, 192),  # 7 light grey
    (128, 128, 128),  # 8 dark grey
    (255, 0, 0),  # 9 red
    (0, 255, 0),  # 10 green
    (255, 255, 0),  # 11 yellow
    (0, 0, 255),  # 12 blue
    (255, 0, 255),  # 13 magenta
    (0, 255, 255),  # 14 cyan
    (255, 255, 255),  # 15 white
]
BLACK, DARK_CYAN, RED, GREEN, YELLOW, BLUE, WHITE = 0, 6, 9, 10, 11, 12, 15


# ---------------------------------------------------------------------------
# Little-endian file structures


def bitmap_info_header(width, stored_height, bit_count, image_size, colours_used):
    """A BITMAPINFOHEADER (40 bytes), uncompressed."""
    return struct.pack(
        "<IiiHHIIiiII",
        40,
        width,
        stored_height,
        1,  # planes
        bit_count,
        0,  # BI_RGB
        image_size,
        0,  # no preferred resolution
        0,
        colours_used,
        0,  # all colours important
    )


def palette_bytes(colours):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)


def row_stride(width, bit_count):
    """Stored rows are padded to whole 32-bit words."""
    return (width * bit_count + 31) // 32 * 4


def pack_rows(rows, bit_count):
    """Packs rows of values (top row first) into bottom-up DIB rows."""
    out = bytearray()
    for row in reversed(rows):
        bits = 0
        for value in row:
            bits = (bits << bit_count) | value
        used = len(row) * bit_count
        stride = row_stride(len(row), bit_count)
        bits <<= stride * 8 - used
        out += bits.to_bytes(stride, "big")
    return bytes(out)


# ---------------------------------------------------------------------------
# Icons


def icon_image(pixels, mask):
    """One 4-bit icon image: header, palette, colour bits, AND mask (1 = transparent)."""
    height, width = len(pixels), len(pixels[0])
    colour_bits = pack_rows(pixels, 4)
    mask_bits = pack_rows(mask, 1)
    header = bitmap_info_header(
        width, 2 * height, 4, len(colour_bits) + len(mask_bits), len(VGA_PALETTE)
    )
    return header + palette_bytes(VGA_PALETTE) + colour_bits + mask_bits


def icon_file(images):
    """An icon group file: directory, entries, then each image."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    data = b""
    for pixels, mask in images:
        image = icon_image(pixels, mask)
        width, height = len(pixels[0]), len(pixels)
        entries += struct.pack(
            "<BBBBHHII", width % 256, height % 256, 16, 0, 1, 4, len(image), offset + len(data)
        )
        data += image
    return directory + entries + data


def sine_curve(size, top, bottom, rising):
    """The pixels (x, y) of one period of a sine across the full width.

    The curve runs from the middle row at column 0 to the middle row at the
    last column, reaching `top` and `bottom` at its extremes. Consecutive
    columns are joined vertically, each column taking the half of the step
    nearer to its own point, so the line has no gaps and stays one pixel wide.
    """
    middle = (top + bottom) / 2
    amplitude = (bottom - top) / 2
    sign = -1 if rising else 1  # rows grow downwards
    rows = [
        math.floor(middle + sign * amplitude * math.sin(2 * math.pi * x / (size - 1)) + 0.5)
        for x in range(size)
    ]
    points = {(x, y) for x, y in enumerate(rows)}
    for x in range(size - 1):
        a, b = rows[x], rows[x + 1]
        step = 1 if b > a else -1
        for y in range(a + step, b, step):
            # Rows at or before the midpoint of the step belong to the left column.
            points.add((x if abs(y - a) <= abs(b - y) else x + 1, y))
    return points


def draw(size, ground, curves):
    pixels = [[ground] * size for _ in range(size)]
    for colour, points in curves:
        for x, y in points:
            pixels[y][x] = colour
    return pixels


def standing_wave_icon(size, top, bottom, rising_colour, falling_colour):
    """Two sine curves in opposite phase: the two loops of a standing wave's envelope."""
    rising = sine_curve(size, top, bottom, rising=True)
    # The falling curve is the rising one mirrored about the middle row, so the loops are
    # symmetric pixel for pixel.
    falling = {(x, top + bottom - y) for x, y in rising}
    pixels = draw(size, BLACK, [(falling_colour, falling), (rising_colour, rising)])
    opaque = [[0] * size for _ in range(size)]
    return pixels, opaque


def circle(cx, cy, radius):
    """The pixels of a circle's outline, one pixel wide, by the midpoint rule in whole numbers."""
    points = set()
    x, y, error = radius, 0, 1 - radius
    while x >= y:
        for dx, dy in ((x, y), (y, x), (-y, x), (-x, y), (-x, -y), (-y, -x), (y, -x), (x, -y)):
            points.add((cx + dx, cy + dy))
        y += 1
        if error < 0:
            error += 2 * y + 1
        else:
            x -= 1
            error += 2 * (y - x) + 1
    return points


def smith_chart_icon(size, centre, radius, vswr_radius, point, point_size, arcs):
    """A Smith chart about (centre, centre) with a white rim of the given radius: the real
    axis, the circle r = 1 and, where there is room, the arcs x = +1 and -1 in dark cyan; a
    VSWR circle in yellow; the load's point on it, a red square with its top left at `point`.
    """
    grid = {(x, centre) for x in range(centre - radius, centre + radius + 1)}
    grid |= circle(centre + radius // 2, centre, radius // 2)
    if arcs:
        # Circles about the corners (r = 0, x = +-1) meet the rim at right angles; only the
        # part inside it belongs to the chart.
        for corner in (centre - radius, centre + radius):
            grid |= {
                (x, y)
                for x, y in circle(centre + radius, corner, radius)
                if (x - centre) ** 2 + (y - centre) ** 2 <= radius**2
            }
    left, top = point
    marker = {(left + dx, top + dy) for dx in range(point_size) for dy in range(point_size)}
    pixels = draw(
        size,
        BLACK,
        [
            (DARK_CYAN, grid),
            (YELLOW, circle(centre, centre, vswr_radius)),
            (WHITE, circle(centre, centre, radius)),
            (RED, marker),
        ],
    )
    opaque = [[0] * size for _ in range(size)]
    return pixels, opaque


def sine_wave_icon():
    size = 32
    curve = sine_curve(size, 7, 21, rising=True)
    # Transparent where the AND mask is 1; there the colour bits must be 0 (black) so the
    # screen shows through unchanged. The line itself is black as well.
    pixels = [[BLACK] * size for _ in range(size)]
    mask = [[0 if (x, y) in curve else 1 for x in range(size)] for y in range(size)]
    return pixels, mask


# ---------------------------------------------------------------------------
# Notice picture

# A small proportional pixel font with only the glyphs the notice needs. Each
# glyph is 11 rows: capitals and ascenders fill rows 0 to 8, the x-height is
# rows 3 to 8 (row 8 is the baseline), descenders take rows 9 and 10. In each
# sheet, '#' is ink and glyphs are separated by '|'.
FONT_SHEETS = [
    (
        "T Y A 0 1 . - ,",
        """
        #####|#...#|.###.|.###.|.#.|.|....|..
        ..#..|#...#|#...#|#...#|##.|.|....|..
        ..#..|.#.#.|#...#|#...#|.#.|.|....|..
        ..#..|.#.#.|#...#|#...#|.#.|.|....|..
        ..#..|..#..|#...#|#...#|.#.|.|....|..
        ..#..|..#..|#####|#...#|.#.|.|####|..
        ..#..|..#..|#...#|#...#|.#.|.|....|..
        ..#..|..#..|#...#|#...#|.#.|.|....|.#
        ..#..|..#..|#...#|.###.|###|#|....|.#
        .....|.....|.....|.....|...|.|....|#.
        .....|.....|.....|.....|...|.|....|..
        """,
    ),
    (
        "a c d e f g h i",
        """
        .....|....|....#|.....|..##|.....|#....|.
        .....|....|....#|.....|.#..|.....|#....|#
        .....|....|....#|.....|.#..|.....|#....|.
        .###.|.###|.####|.###.|###.|.####|####.|#
        ....#|#...|#...#|#...#|.#..|#...#|#...#|#
        .####|#...|#...#|#####|.#..|#...#|#...#|#
        #...#|#...|#...#|#....|.#..|#...#|#...#|#
        #...#|#...|#...#|#...#|.#..|#...#|#...#|#
        .####|.###|.####|.###.|.#..|.####|#...#|#
        .....|....|.....|.....|....|....#|.....|.
        .....|....|.....|.....|....|####.|.....|.
        """,
    ),
    (
        "l m n o p r s t",
        """
        #|.......|.....|.....|.....|....|.....|....
        #|.......|.....|.....|.....|....|.....|.#..
        #|.......|.....|.....|.....|....|.....|.#..
        #|######.|####.|.###.|####.|#.##|.####|####
        #|#..#..#|#...#|#...#|#...#|##..|#....|.#..
        #|#..#..#|#...#|#...#|#...#|#...|.###.|.#..
        #|#..#..#|#...#|#...#|#...#|#...|....#|.#..
        #|#..#..#|#...#|#...#|#...#|#...|....#|.#..
        #|#..#..#|#...#|.###.|####.|#...|####.|..##
        .|.......|.....|.....|#....|....|.....|....
        .|.......|.....|.....|#....|....|.....|....
        """,
    ),
    (
        "u v w y",
        """
        .....|.....|.......|.....
        .....|.....|.......|.....
        .....|.....|.......|.....
        #...#|#...#|#.....#|#...#
        #...#|#...#|#.....#|#...#
        #...#|#...#|#..#..#|#...#
        #...#|.#.#.|#..#..#|#...#
        #...#|.#.#.|#.#.#.#|#...#
        .####|..#..|.#...#.|.####
        .....|.....|.......|....#
        .....|.....|.......|####.
        """,
    ),
]
GLYPH_ROWS = 11
LETTER_SPACING = 1
SPACE_WIDTH = 3


def load_font():
    font = {}
    for names, sheet in FONT_SHEETS:
        rows = [line.strip().split("|") for line in sheet.strip().splitlines()]
        assert len(rows) == GLYPH_ROWS, names
        for i, name in enumerate(names.split()):
            font[name] = [row[i] for row in rows]
    return font


def text_width(font, text):
    widths = [SPACE_WIDTH if c == " " else len(font[c][0]) for c in text]
    return sum(widths) + LETTER_SPACING * (len(widths) - 1)


def render_text(canvas, font, text, left, top, ink):
    """Draws `text` from column `left`, with the top row of its glyph cells at `top`."""
    x = left
    for c in text:
        if c == " ":
            x += SPACE_WIDTH + LETTER_SPACING
            continue
        glyph = font[c]
        for dy, row in enumerate(glyph):
            for dx, cell in enumerate(row):
                if cell == "#":
                    canvas[top + dy][x + dx] = ink
        x += len(glyph[0]) + LETTER_SPACING


NOTICE_WIDTH, NOTICE_HEIGHT = 324, 40
NOTICE_LEFT = 20
NOTICE_RIGHT = 310  # last column that may carry ink
NOTICE_LINES = [
    # (text, top row of its glyph cells)
    ("Tarvelo 1.0 - transmission line waves", 6),
    ("Anyone may copy, share and change this program freely.", 22),
]
INK, PAPER = 0, 255


def notice_bitmap():
    font = load_font()
    canvas = [[PAPER] * NOTICE_WIDTH for _ in range(NOTICE_HEIGHT)]
    for text, top in NOTICE_LINES:
        assert NOTICE_LEFT + text_width(font, text) - 1 <= NOTICE_RIGHT, text
        render_text(canvas, font, text, NOTICE_LEFT, top, INK)
    # Entry 0 black, entry 255 white, a grey ramp between; only the two ends are used.
    palette = [(i, i, i) for i in range(256)]
    bits = pack_rows(canvas, 8)
    info = bitmap_info_header(NOTICE_WIDTH, NOTICE_HEIGHT, 8, len(bits), len(palette))
    bits_offset = 14 + len(info) + 4 * len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", bits_offset + len(bits), 0, 0, bits_offset)
    return file_header + info + palette_bytes(palette) + bits


# ---------------------------------------------------------------------------


def main():
    outputs = {
        "tarvelo.ico": icon_file(
            [
                standing_wave_icon(32, 4, 28, WHITE, RED),
                standing_wave_icon(16, 2, 14, GREEN, BLUE),
            ]
        ),
        "sine_wave.ico": icon_file([sine_wave_icon()]),
        # The load at |Gamma| = 0.5 and 45 degrees, where the VSWR circle passes (20, 10).
        "tarvelo_lab.ico": icon_file(
            [
                smith_chart_icon(32, 15, 14, 7, (19, 9), 3, arcs=True),
                smith_chart_icon(16, 7, 7, 4, (9, 4), 2, arcs=False),
            ]
        ),
        "notice.bmp": notice_bitmap(),
    }
    for name, data in outputs.items():
        (OUT_DIR / name).write_bytes(data)
        print(f"wrote {name} ({len(data)} bytes)")


if __name__ == "__main__":
    main()
