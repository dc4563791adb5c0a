"""The passages under the house: floor, walls and corners of a cell, Tallis from above, and the small map."""

from PIL import Image

from art.audio import glide, mix, rustle, write_ogg
from art.interface import glow, parchment
from art.paint import Canvas, embossed, linear, mottled, radial, save, shaded, shadowed
from art.palette import CLEAR, CREAM, FLAME, GOLD, INK, RUST, STONE, TEAL, WALNUT, darker, lighter
from art.room import Room

CELL, WALL = 220, 34
# Each piece is drawn for the north side or the north-west corner, and turned anticlockwise for the others.
SIDES = {"n": 0, "w": 90, "s": 180, "e": 270}
CORNERS = {"nw": 0, "sw": 90, "se": 180, "ne": 270}
SHADE = "#0a0402b0"
# The walls cast a short, hard-edged shadow, which the small map keeps as a clean line at a fifth of the size.
SHADOW = 8


def floor():
    canvas = Canvas(CELL, CELL, darker(STONE, 0.4))
    with canvas.layer(finish=lambda flags: embossed(flags, 2, 0.4)) as flags:
        for x, y, width, height in ((0, 0, 130, 74), (130, 0, 90, 110), (0, 74, 70, 146), (70, 74, 60, 80),
                                    (130, 110, 90, 110), (70, 154, 60, 66)):
            flags.rect(x + 1.5, y + 1.5, width - 3, height - 3, mottled("#b09a76", 0.14, 30), radius=6)
    return canvas


def wall(seed):
    room = Room(seed, CELL, WALL)
    room.masonry(0, 0, CELL, WALL, darker(STONE, 0.35), WALL // 2)
    return room.picture().crop((0, 0, CELL, CELL))


def pillar(size):
    canvas = Canvas(CELL, CELL)
    canvas.rect(-8, -8, size + 8, size + 8, mottled(darker(STONE, 0.25), 0.2, 20), INK, 2, 7)
    return canvas.picture()


def shade(paint):
    canvas = Canvas(CELL, CELL)
    canvas.rect(0, 0, CELL, CELL, paint)
    return canvas.picture()


def tallis(stride):
    """Walking north, lantern in hand."""
    canvas = Canvas(96, 96)
    for side in (-1, 1):
        canvas.ellipse(48 + 9 * side, 46 - 17 * stride * side, 6, 11, INK)
    with canvas.layer(finish=lambda coat: embossed(coat, 3)) as coat:
        coat.ellipse(48, 52, 26, 15, lighter(TEAL, 0.15), INK, 1.5)
        coat.line(68, 50, 72, 30, lighter(TEAL, 0.15), 10)
    canvas.circle(72, 21, 8, radial(72, 21, 8, CREAM, FLAME), WALNUT, 2)
    canvas.circle(48, 43, 11, "#e8b890")
    canvas.line(48, 58, 48 + 4 * stride, 76, darker(RUST, 0.2), 8)
    canvas.circle(48, 49, 14, radial(44, 44, 18, lighter(RUST), darker(RUST)), INK, 1)
    return shadowed(canvas.picture(), 3, (0, 0))


def stairs():
    canvas = Canvas(CELL, CELL)
    for step in range(6):
        canvas.rect(52, 48 + 21 * step, 116, 21, mottled(darker(CREAM, 0.09 * step), 0.08), INK, 1.5)
    canvas.centre(glow(200, GOLD), y=80, opacity=0.7)
    return canvas


def make(out):
    folder = out / "minigames" / "maze"
    save(floor(), folder / "ground_tile")
    for side, degrees in SIDES.items():
        save(shade(linear(0, WALL + SHADOW, 0, WALL + SHADOW + 4, SHADE, CLEAR)).rotate(degrees),
             folder / f"ground_light_{side}")
        for variant in (1, 2, 3):
            kind = "gorizont" if side in "ns" else "vert"
            save(wall(variant).rotate(degrees), folder / f"wall_{kind}_{side}_0{variant}")
    for corner, degrees in CORNERS.items():
        save(shade(radial(0, 0, WALL + SHADOW + 4, (0.9, SHADE), (1, CLEAR))).rotate(degrees),
             folder / f"ground_light_corner_{corner}")
        save(pillar(WALL + 2).rotate(degrees), folder / f"corner_out_{corner}")
        save(pillar(WALL + 8).rotate(degrees), folder / f"corner_in_{corner}")
    for look, degrees in {"up": 0, "left": 90, "down": 180, "right": 270}.items():
        for index, stride in enumerate((0, 1, -1)):
            save(tallis(stride).rotate(degrees, Image.NEAREST), folder / f"tallis_{look}_{index}")

    save(Canvas(1024, 768, radial(512, 384, 660, (0.3, CLEAR), (1, "#080302e0"))), folder / "global_shadow")
    dot = Canvas(14, 14)
    dot.circle(7, 7, 5, CREAM, INK, 1.5)
    save(dot, folder / "small_circle")
    save(stairs(), folder / "stairs")
    # As large as the top-left corner holds: 44 px a cell for the 7 by 6 passages, clear of the party's cell
    # and of the cells beside it. The sheet darkens only in its margin, so the floor beside an outer wall is as
    # light as any.
    save(shaded(parchment(318, 270, edge=3), 1.05), folder / "map")
    step = mix((0, glide(150, 70, 0.09)), (0, 0.4 * rustle(0.06, 900)))
    write_ogg(out / "sounds" / "maze_steps.ogg", mix((0, step), (0.3, 0.8 * step), (0.51, 0 * step)), 0.25)
