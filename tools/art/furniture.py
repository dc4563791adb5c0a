"""Furniture for a Room. Each function takes the room and the piece's top-left corner and size."""

import math

import numpy as np

from .paint import Canvas, embossed, linear, mottled, radial, shadowed, wood
from .palette import (BRASS, CLEAR, CREAM, FLAME, GOLD, MANA, MOSS, NIGHT, OAK, PARCHMENT, PINE, PLUM, RUST, STONE,
                      TEAL, WALNUT, WINE, darker, fade, lighter, mix)
from .faults import length
from .glyphs import REFERENCE, SIZES, THING, WRITING, kept, life_scale
from .room import box, knob, sunk_panel
from .things import thing

BINDINGS = (WINE, MOSS, TEAL, PLUM, RUST, OAK, "#2c3a5c", "#8a7442")
POTIONS = ("#5fae5a", "#b2403c", "#4f86c6", "#c99a33", "#8d57a8")


def _rounded(x, width):
    """The shading that makes an upright strip look like a cylinder."""
    return linear(x, 0, x + width, 0, "#00000070", (0.3, "#ffe9c038"), (0.6, CLEAR), "#00000090")


def books(room, left, right, base, tallest=58):
    x = left
    while right - x > 8:
        width = min(room.random.randint(9, 17), right - x)
        top = base - tallest * room.random.uniform(0.68, 1)
        room.rect(x, top, width, base - top, mottled(room.random.choice(BINDINGS), 0.2, 12), radius=2)
        for band in (top + 6, top + 9, base - 7):
            room.line(x + 1, band, x + width - 1, band, fade(GOLD, 0.7), 0.8)
        if room.random.random() < 0.55:
            room.rect(x + 2, top + 15, width - 4, 10, fade(room.random.choice((PARCHMENT, "#140800")), 0.7))
        room.rect(x, top, width, base - top, _rounded(x, width), radius=2)
        x += width


def book_pile(room, x, base, count, width=62):
    """Returns the height of the pile's top."""
    for _ in range(count):
        left, thickness = x - width / 2 + room.random.uniform(-6, 6), room.random.randint(9, 13)
        base -= thickness
        box(room, left, base, width, thickness, mottled(room.random.choice(BINDINGS), 0.2, 12), 3)
        room.rect(left + 5, base + 2.5, width - 6, thickness - 5, darker(PARCHMENT, 0.2))
    return base


def clutter(room, left, right, base, names, size=38, to_life=False):
    """Things crowded along a surface from the back to the front, each partly behind the next; `to_life`, each drawn
    at its size in life, where a thing of a scarf's length is drawn `size` long."""
    x, names = left, list(names)
    for index in range(len(names) * 4):
        if x > right:
            break
        name, height = names[index % len(names)], size * room.random.uniform(0.75, 1.1)
        room.stand(name, x + height / 2, base + room.random.uniform(-3, 3),
                   height * (life_scale(name) if to_life else 1),
                   room.random.uniform(-14, 14) % 360, room.random.random() < 0.5 and name not in WRITING)
        x += height * room.random.uniform(0.5, 0.75)


def heap(room, x, base, names, size=40, to_life=False):
    """A pile of things on the floor or a table, the upper ones lying on the lower; `to_life`, each drawn at its size
    in life, where a thing of a scarf's length is drawn `size` long."""
    room.resting_place(x - size, x + size, base - size * 0.4, size * 0.3)
    names = iter(names)
    for row, count in enumerate((4, 3, 1)):
        for place in range(count):
            name = next(names, None)
            if name is None:
                return
            offset = (place - (count - 1) / 2) * size * 0.62 + room.random.uniform(-5, 5)
            room.stand(name, x + offset, base - row * size * 0.42,
                       size * room.random.uniform(0.8, 1.05) * (life_scale(name) if to_life else 1),
                       room.random.uniform(-25, 25) % 360, room.random.random() < 0.5 and name not in WRITING)


def bottles(room, left, right, base, tallest=50):
    while right - left > 18:
        width, height = min(room.random.randint(17, 28), right - left), tallest * room.random.uniform(0.6, 1)
        liquid = room.random.choice(POTIONS)
        shoulder = room.random.uniform(0.45, 0.7)
        with room.placed(left + width / 2, base, width / 2, height):
            room.rect(-0.26, -1.07, 0.52, 0.12, PINE)
            glass = (f"M-1 -0.04 L-1 {0.12 - shoulder} C-1 {-shoulder} -0.3 {-shoulder} -0.3 {-shoulder - 0.12}"
                     f"L-0.33 -1 L0.33 -1 L0.3 {-shoulder - 0.12} C0.3 {-shoulder} 1 {-shoulder} 1 {0.12 - shoulder}"
                     "L1 -0.04 C0.7 0.02 -0.7 0.02 -1 -0.04 Z")
            room.path(glass, linear(0, -1, 0, 0, "#c9dcd070", (0.55, "#c9dcd060"), (0.56, liquid), darker(liquid)))
            room.rect(-0.6, -0.33, 1.2, 0.18, fade(PARCHMENT, 0.85))
            room.path(glass, _rounded(-1, 2))
        left += width + 3


def shelf(room, x, y, width):
    """A board on two brackets; things stand at `y`."""
    room.resting_place(x, x + width, y)
    with room.piece(5) as piece:
        for bracket in (x + 14, x + width - 22):
            piece.path(f"M{bracket} {y} L{bracket + 9} {y} L{bracket + 8} {y + 32} L{bracket + 1} {y + 26} Z", WALNUT)
        box(piece, x, y, width, 9, wood(OAK))


def bookcase(room, x, y, width, height, shelves):
    """An empty case with boards at the heights `shelves` and cupboard doors under the last."""
    room.resting_place(x - 8, x + width + 8, y - 8)
    with room.piece() as piece:
        box(piece, x, y, width, height, wood(mix(WALNUT, OAK, 0.45), upright=True))
        for top, base in zip([y + 8, *shelves], shelves):
            piece.rect(x + 11, top + 9, width - 22, base - top - 9, wood(darker(WALNUT, 0.25), upright=True))
            piece.rect(x + 11, top + 9, width - 22, 30, linear(0, top + 9, 0, top + 39, "#000000c0", CLEAR))
            box(piece, x + 7, base, width - 14, 9, wood(OAK))
            room.resting_place(x + 11, x + width - 11, base)
        for door, handle in ((x + 12, x + width / 2 - 14), (x + width / 2 + 4, x + width / 2 + 14)):
            sunk_panel(piece, door, shelves[-1] + 18, width / 2 - 16, y + height - shelves[-1] - 38)
            knob(piece, handle, (shelves[-1] + y + height) / 2)
        box(piece, x - 8, y - 8, width + 16, 16, wood(OAK), 3)
        box(piece, x - 4, y + height - 12, width + 8, 12, wood(WALNUT))


def night_sky(canvas, random, x, y, width, height):
    canvas.rect(x, y, width, height, linear(0, y, 0, y + height, NIGHT, "#2b3c6e", "#6a6f96"))
    for _ in range(width * height // 900):
        canvas.circle(x + random.uniform(0, width), y + random.uniform(0, height * 0.8), random.uniform(0.4, 1.2),
                      fade(CREAM, random.uniform(0.3, 0.9)))


def moon(canvas, x, y, radius):
    canvas.circle(x, y, radius * 3.5, radial(x, y, radius * 3.5, "#dfe8ff90", "#dfe8ff20", "#dfe8ff00"))
    canvas.circle(x, y, radius, mottled("#f4f0da", 0.1, radius))


def firs(canvas, random, left, right, base, height, colour):
    for x in range(left, right, max(6, height // 5)):
        tall = height * random.uniform(0.55, 1)
        for tier in range(5):
            top, spread = base - tall * (1 - tier * 0.17), tall * (0.09 + tier * 0.045)
            canvas.polygon([(x, top), (x + spread, top + tall * 0.34), (x - spread, top + tall * 0.34)], colour)


def _arch(x, y, width, height):
    right, bottom, spring = x + width, y + height, y + width * 0.45
    return f"M{x} {bottom} L{x} {spring} C{x} {y - width * 0.15} {right} {y - width * 0.15} {right} {spring} L{right} {bottom} Z"


def _window_bars(canvas, x, y, width, height, stroke):
    right, bottom, spring = x + width, y + height, y + width * 0.45
    canvas.line(x + width / 2, y, x + width / 2, bottom, stroke, 6)
    for level in (spring, (spring + bottom) / 2):
        canvas.line(x, level, right, level, stroke, 5)
    canvas.path(_arch(x, y, width, height), None, stroke, 13)


def window(room, x, y, width, height, view_colour=None):
    """An arched window on a moonlit wood; things stand on its sill at `y + height`.

    A `view_colour` paints over the view, so that two pictures of a room show where it can be seen."""
    right, bottom = x + width, y + height
    room.resting_place(x - 18, right + 18, bottom)
    view = Canvas(room.width, room.height)
    night_sky(view, room.random, x, y, width, height)
    moon(view, x + width * 0.68, y + height * 0.24, width / 9)
    firs(view, room.random, x, right + 10, bottom, height // 3, "#141d33")
    if view_colour:
        view.rect(0, 0, room.width, room.height, view_colour)
    room.path(_arch(x, y, width, height), view.picture())
    with room.layer(finish=lambda bars: shadowed(embossed(bars, 1.5))) as bars:
        _window_bars(bars, x, y, width, height, wood(OAK, upright=True))
        box(bars, x - 18, bottom, width + 36, 12, wood(OAK))
    room.light(x + width / 2, y + height * 0.6, height * 0.8, MANA, 0.25)


def curtain(room, x, y, width, height, side=1, colour=WINE):
    """Velvet tied back towards `x`; it hangs to the right of it or, with side -1, to the left."""
    with room.piece(6, (3 * side, 4)) as piece, piece.placed(x, y, side):
        folds = max(5, round(width / 14))
        for fold in reversed(range(folds)):
            top, tie = width * (fold + 0.5) / folds, width * 0.36 * (fold + 0.5) / folds
            drape = (f"M{top} 0 C{top} {height * 0.35} {tie * 1.5} {height * 0.55} {tie} {height * 0.66}"
                     f"C{tie} {height * 0.75} {tie * 1.6} {height * 0.85} {tie * 1.6} {height}")
            for thickness, dye in ((1.3, darker(colour, 0.6)), (1.0, darker(colour, 0.2)), (0.65, colour),
                                   (0.25, mix(colour, "#e8806a", 0.25))):
                piece.path(drape, None, dye, width / folds * thickness)
        piece.path(f"M-6 {height * 0.64} L{width * 0.36 + 5} {height * 0.67}", None, BRASS, 5)


def painting(room, x, y, width, height, subject, ground=TEAL):
    with room.piece(4, (3, 4)) as piece:
        piece.rect(x, y, width, height, radial(x + width / 2, y + height * 0.4, max(width, height) * 0.6,
                                               lighter(ground), darker(ground)))
        piece.centre(thing(subject, round(min(width, height) * 0.74), light=0.85), x + width / 2, y + height / 2)
        with piece.layer(finish=lambda moulding: embossed(moulding, 1.6)) as moulding:
            moulding.rect(x, y, width, height, None, mottled(BRASS, 0.35, 5), 10)
            for corner in ((x, y), (x + width, y), (x, y + height), (x + width, y + height)):
                moulding.star(*corner, 11, 7, 8, BRASS)


def fireplace(room, x, y, width, height):
    """Things stand on the mantelpiece at `y`."""
    room.resting_place(x - 16, x + width + 16, y)
    middle, bottom = x + width / 2, y + height
    room.rect(x + 4, y + 6, width + 4, height, "#00000070")
    room.masonry(x, y, width, height, mix(STONE, RUST, 0.25), 24)
    left, right = x + 42, x + width - 42
    room.path(f"M{left} {bottom} L{left} {y + 85} C{left} {y + 28} {right} {y + 28} {right} {y + 85} L{right} {bottom} Z",
              radial(middle, bottom, height * 0.75, "#8a3410", "#2a0e06", "#0a0403"), darker(STONE, 0.5), 5)
    for dye, tall, blur in (("#d8401090", 105, 5), ("#ff8a20c0", 78, 2), ("#ffe08ae0", 44, 1.5)):
        with room.layer(blur, "ADD") as flames:
            for offset in range(-42, 43, 12):
                tip = tall * room.random.uniform(0.65, 1) * (1 - abs(offset) / 85)
                with flames.placed(middle + offset, bottom - 14):
                    flames.path(f"M-10 0 C-18 {-tip * 0.4} 4 {-tip * 0.55} {room.random.uniform(-7, 7)} {-tip}"
                                f"C14 {-tip * 0.5} 16 {-tip * 0.3} 10 0 Z", dye)
    for degrees, offset in ((7, -14), (-9, 16), (0, 0)):
        with room.placed(middle + offset, bottom - 12 + (4 if degrees == 0 else 0), degrees=degrees):
            box(room, -40, -7, 80, 13, wood(darker(WALNUT, 0.45)), 6)
    with room.piece(5) as piece:
        box(piece, x - 6, y + 10, width + 12, 12, wood(WALNUT))
        box(piece, x - 16, y, width + 32, 13, wood(OAK), 3)
        box(piece, x - 14, bottom - 2, width + 28, 13, mottled(darker(STONE, 0.25), 0.2, 14), 3)
    room.light(middle, bottom - 40, 250, strength=0.75)


def door(room, x, y, width, height):
    room.resting_place(x - 12, x + width + 12, y - 12, 4)  # The top of the frame.
    with room.piece(5) as piece:
        box(piece, x - 12, y - 12, width + 24, height + 12, wood(OAK, upright=True))
        box(piece, x, y, width, height, wood(mix(WALNUT, WINE, 0.3), upright=True))
        for left in (x + 12, x + width / 2 + 5):
            sunk_panel(piece, left, y + 16, width / 2 - 17, height * 0.44)
            sunk_panel(piece, left, y + height * 0.6, width / 2 - 17, height * 0.34)
        box(piece, x + 8, y + height * 0.5, 14, 30, BRASS, 4)
        knob(piece, x + 15, y + height * 0.5 + 8, 6)


def _turned_leg(canvas, x, top, bottom, width=18):
    for index, swell in enumerate((1, 0.6, 1.15, 0.9, 0.72, 0.55, 0.9)):
        step, thick = (bottom - top) / 7, width * swell
        for paint in (wood(OAK, upright=True), _rounded(x - thick / 2, thick)):
            canvas.rect(x - thick / 2, top + index * step, thick, step + 2, paint, radius=thick / 3.5)


def table(room, x, y, width, height, depth=34, drawers=3):
    """Things stand on it between `y` and `y + depth`."""
    front = y + depth
    # Seen from above its top narrows to the back, in strips that widen to its whole width at the front edge.
    for strip in range(4):
        inset = depth * (1 - strip / 3)
        room.resting_place(x + inset, x + width - inset, y + 4 + (depth - 8) * strip / 3, 4 if strip < 3 else 8, y)
    with room.layer(blur=10) as shade:
        shade.ellipse(x + width / 2, y + height - 16, width * 0.56, 24, "#000000a0")
    with room.piece(5) as piece:
        for leg in (x + 46, x + width - 46):
            _turned_leg(piece, leg, front, y + height - depth * 0.8, 14)
        for leg in (x + 20, x + width - 20):
            _turned_leg(piece, leg, front + 30, y + height)
        box(piece, x + 8, front, width - 16, 44, wood(mix(WALNUT, OAK, 0.5)))
        for index in range(drawers):
            span = (width - 36) / drawers
            sunk_panel(piece, x + 22 + index * span, front + 15, span - 8, 23)
            knob(piece, x + 18 + (index + 0.5) * span, front + 26)
        top = [(x + depth, y), (x + width - depth, y), (x + width, front), (x, front)]
        piece.polygon(top, wood(PINE))
        piece.polygon(top, linear(0, y, 0, front, "#2a100080", "#2a100010"), "#140800a0")
        box(piece, x - 1, front, width + 2, 9, wood(OAK), 3)


def armchair(room, x, y, colour=MOSS):
    """Measures 170 by 210; things lie on its seat at `y + 135`."""
    room.resting_place(x + 30, x + 140, y + 135, 14)
    velvet = mottled(colour, 0.18, 14)
    parts = ("M28 140 L20 50 C14 -14 156 -14 150 50 L142 140 Z",
             "M18 150 L152 150 L150 186 C110 194 60 194 20 186 Z",
             "M30 128 C60 118 110 118 140 128 C150 140 148 156 140 160 L30 160 C22 156 20 140 30 128 Z",
             "M2 112 C-4 86 40 86 36 114 L34 184 L12 182 Z", "M168 112 C174 86 130 86 134 114 L136 184 L158 182 Z")
    with room.piece() as piece:
        for leg in (26, 144):
            _turned_leg(piece, x + leg, y + 170, y + 210, 14)
        for outline in parts:
            with piece.layer(finish=lambda part: shadowed(embossed(part, 5, 0.9), 3, (0, 1))) as part:
                with part.placed(x, y):
                    part.path(outline, velvet)
        for row in range(4):
            for column in range(4 - row % 2):
                left, top = x + 46 + 26 * column + 13 * (row % 2), y + 32 + 22 * row
                piece.star(left, top, 14, 2.5, 4, "#00000038")
                piece.circle(left, top, 2.2, darker(colour, 0.6))


def trunk(room, x, y, width, height, colour=RUST):
    room.resting_place(x, x + width, y + 4)
    with room.piece(6) as piece:
        box(piece, x, y + height * 0.3, width, height * 0.7, wood(darker(colour, 0.3)), 3)
        box(piece, x - 2, y, width + 4, height * 0.34, wood(darker(colour, 0.2)), 12)
        for strap in (x + width * 0.14, x + width * 0.86 - 11):
            box(piece, strap, y, 11, height, mottled(darker(BRASS, 0.3), 0.3, 6))
            for rivet in range(8, height, 15):
                knob(piece, strap + 5.5, y + rivet, 1.8)
        box(piece, x + width / 2 - 10, y + height * 0.24, 20, 24, BRASS, 4)
        piece.circle(x + width / 2, y + height * 0.24 + 12, 3, "#140800")


def crate(room, x, y, width, height):
    room.resting_place(x + 4, x + width - 4, y + 4)
    with room.piece(6) as piece:
        for top in range(4):
            box(piece, x, y + top * height / 4, width, height / 4, wood(mix(OAK, PINE, 0.4)))
        for dye, thickness in (("#140800a0", 13), (wood(OAK), 11)):
            piece.line(x + 9, y + height - 9, x + width - 9, y + 9, dye, thickness)
        for post in (x, x + width - 13):
            box(piece, post, y, 13, height, wood(PINE, upright=True))


def barrel(room, x, y, width, height):
    room.resting_place(x + width * 0.1, x + width * 0.9, y + 4)  # Its lid.
    with room.piece(6) as piece, piece.placed(x + width / 2, y):
        half = width / 2
        body = (f"M{-half * 0.8} 0 C{-half * 1.07} {height * 0.3} {-half * 1.07} {height * 0.7} {-half * 0.8} {height}"
                f"C-20 {height + 10} 20 {height + 10} {half * 0.8} {height}"
                f"C{half * 1.07} {height * 0.7} {half * 1.07} {height * 0.3} {half * 0.8} 0 Z")
        piece.path(body, wood(OAK, upright=True))
        for stave in range(-3, 4):
            end = half * 0.8 * math.sin(stave * 0.4)
            piece.path(f"M{end:f} 0 C{end * 1.33:f} {height * 0.3} {end * 1.33:f} {height * 0.7} {end:f} {height + 4}",
                       None, "#140800a0")
        for level, reach in ((0.12, 0.86), (0.3, 0.94), (0.68, 0.95), (0.86, 0.87)):
            top = height * level
            piece.path(f"M{-half * reach} {top} C-20 {top + 11} 20 {top + 11} {half * reach} {top}", None, "#3a3632", 6)
        piece.path(body, _rounded(-half, width))
        piece.ellipse(0, 0, half * 0.8, 8, wood(OAK), WALNUT, 3)


def beam(room, x0, y0, x1, y1, thickness=30):
    with room.piece() as piece, piece.placed(x0, y0, degrees=math.degrees(math.atan2(y1 - y0, x1 - x0))):
        box(piece, 0, -thickness / 2, math.hypot(x1 - x0, y1 - y0), thickness, wood(mix(WALNUT, OAK, 0.3)))


def lantern(room, x, y, ceiling=0):
    """Hangs on a chain, with its flame at (x, y)."""
    for link in range(ceiling, y - 34, 8):
        room.ellipse(x, link, 2.2, 5, None, darker(BRASS), 1.3)
    with room.placed(x, y):
        room.path("M-17 -18 L17 -18 L12 20 L-12 20 Z", radial(0, 3, 24, CREAM, FLAME, RUST), WALNUT, 3)
        room.path("M-22 -18 L0 -36 L22 -18 Z M-15 20 L15 20 L0 30 Z", darker(BRASS), WALNUT, 1.5)
        room.path("M-6 -18 L-4 20 M6 -18 L4 20", None, WALNUT, 1.3)
    room.light(x, y, 230)


def papers(room, x, y, count=3):
    """Loose sheets lying flat."""
    for _ in range(count):
        with room.placed(x + room.random.uniform(-22, 22), y + room.random.uniform(-4, 4), 1, 0.36):
            with room.placed(0, 0, degrees=room.random.uniform(-35, 35)):
                room.rect(-22, -27, 44, 54, darker(PARCHMENT, 0.1), "#140800a0")
                for line in range(-18, 22, 7):
                    room.line(-16, line, room.random.uniform(4, 16), line, "#3a241490", 1.5)


# How much smaller or larger than its neighbours a thing stands, so that an egg is not the size of a melon.
SCALE = {name: 0.7 for name in (
    "egg", "chestnut", "peanuts", "olive", "strawberry", "cherries", "blueberries", "coin", "ring", "key", "old_key",
    "paperclip", "pushpin", "safety_pin", "nut_and_bolt", "pill", "drop_of_blood", "lipstick", "nail_polish",
    "garlic", "kiwifruit", "lemon", "tangerine", "tomato", "red_apple", "green_apple", "pear", "peach", "avocado",
    "mushroom", "snail", "cockroach", "beetle", "worm", "cricket", "spiral_shell", "game_die", "dumpling", "cookie",
    "fortune_cookie", "rice_ball", "cupcake", "custard", "moon_cake", "oyster", "shrimp", "salt_shaker", "spool_of_thread",
    "onion", "potato", "butter", "beans", "eyeglasses", "watch", "military_medal", "sports_medal", "rosette",
    "gem_stone", "nazar_amulet", "thermometer", "test_tube", "petri_dish", "link_symbol", "gear", "bell",
    "teacup_without_handle", "glass_of_milk", "tumbler_glass", "pencil", "lower_left_crayon", "ball_of_yarn")}
SCALE |= {name: 1.25 for name in (
    "watermelon", "melon", "pineapple", "oil_drum", "bucket", "basket", "amphora", "funeral_urn", "toolbox", "package",
    "broom", "ladder", "baguette_bread", "bread", "pot_of_food", "shallow_pan_of_food", "bento_box", "school_satchel",
    "briefcase", "handbag", "shopping_bags", "radio", "microscope", "alembic", "mantelpiece_clock", "trophy", "wood",
    "carpentry_saw", "coconut", "teapot", "cut_of_meat", "meat_on_bone", "crab", "jack__o__lantern", "globe_with_meridians")}


def thinned(room, spares, layered=(), most=3):
    """Has the room show none of the things that `spares` names more than `most` times, counting as one the pictures
    that show one thing (a Greek urn and a plain one, a newspaper flat or rolled) and what the scene's own layers, `layered`, show of it over the
    room. Whatever the room would stand or hang past that, it stands or hangs in its place, at the same size and
    place, the first of that thing's `spares` that it does not show yet, turned over only if it carries no writing.
    It draws nothing of its own, so all else in the room keeps its place."""
    stand, hang = room.stand, room.hang

    def shown(name):
        return sum(THING.get(other, other) == THING.get(name, name)
                   for other in [other for other, *_ in room.things] + list(layered))

    def instead(name):
        if THING.get(name) not in spares or shown(name) < most:
            return name
        return next(spare for spare in spares[THING[name]] if not shown(spare))

    def placing(place):
        def put(name, x, y, size, degrees=0, flipped=False, *more, **named):
            other = instead(name)
            return place(other, x, y, size, degrees, flipped and (other == name or other not in WRITING), *more,
                         **named)
        return put

    room.stand, room.hang = placing(stand), placing(hang)


class Stock:
    """What a room is filled with, handed out in a shuffled order and each thing at most `most` times, so that no
    picture shows so often that a player stops looking at it. It runs out rather than repeat itself. A stock `to_life`
    hands out things drawn each at its size in life, none of them too large in life to keep among the rest."""

    def __init__(self, random, names, most=2, to_life=False):
        names = list(dict.fromkeys(names))
        self.random, self.names, self.most, self.to_life = random, kept(names) if to_life else names, most, to_life
        self.rounds, self.waiting = 0, []

    def scale(self, name):
        """How many times the size named for a place a thing of this stock is drawn there."""
        return life_scale(name) if self.to_life else SCALE.get(name, 1)

    def peek(self):
        """What `take` hands out next."""
        self._fill()
        return self.waiting[-1]

    def take(self, count=None):
        if count is not None:
            return [self.take() for _ in range(count)]
        self._fill()
        return self.waiting.pop()

    def _fill(self):
        if not self.waiting:
            if self.rounds == self.most:
                raise ValueError(f"the room's stock of {len(self.names)} things ran out")
            self.waiting = list(self.names)
            self.random.shuffle(self.waiting)
            self.rounds += 1


def lined(room, left, right, base, stock, size=38):
    """Things from a stock crowded along a surface from the back to the front, each partly behind the next."""
    x = left
    while True:
        name = stock.peek()
        height = size * stock.scale(name) * room.random.uniform(0.85, 1.1)
        if x + height * 0.6 > right:
            break
        room.stand(stock.take(), x + height / 2, base + room.random.uniform(-2, 2), height,
                   room.random.uniform(-12, 12) % 360)
        x += height * room.random.uniform(0.5, 0.68)


def piled(room, x, base, stock, size=40, rows=(4, 3, 2)):
    """A pile of things from a stock on the floor or a table, the upper ones lying on the lower."""
    room.resting_place(x - size * rows[0] * 0.35, x + size * rows[0] * 0.35, base - size * 0.4, size * 0.3)
    for row, count in enumerate(rows):
        for place in range(count):
            offset = (place - (count - 1) / 2) * size * 0.62 + room.random.uniform(-5, 5)
            name = stock.take()
            room.stand(name, x + offset, base - row * size * 0.42, size * stock.scale(name) * room.random.uniform(0.85, 1.05),
                       room.random.uniform(-30, 30) % 360)


# In a room whose things keep to one scale, a thing of a hand's breadth or less in life is drawn no longer than the
# first number of pixels, as large as it must be to show, and one smaller than a book no longer than the second: a lock
# or a sponge on a shelf stands no taller than the jar or the skull beside it.
SHOWN = (32, 38)
HAND = 12  # Centimetres.


def to_room_scale(room, swaps=None, hung=None):
    """Has the room stand and hang what is smaller in life than a book no longer than SHOWN allows, however large its
    place, and stand in the place of each thing that `swaps` names, too large in life for the shelves and heaps that it
    is put on, another of a book's size, at the same size and place: the one named, or by turns the ones named, where a
    name is missing keeping the thing. What it hangs from a hook, peg, nail or string it swaps as `hung` names. So the
    room's things keep to one scale and its layout to its order."""
    met = {}

    def placing(place, swapping):
        def put(name, x, y, size, degrees=0, flipped=False, *more, **named):
            # What the room holds up itself, on nails of its own, keeps its size and picture.
            other = name if "by" in named and named["by"] is None else (swapping or {}).get(name, name)
            if isinstance(other, tuple):
                met[name] = met.get(name, -1) + 1
                other = other[met[name] % len(other)] or name
            life = SIZES.get(other, REFERENCE)
            if life < REFERENCE:
                painted = length(*np.nonzero(np.asarray(thing(other, size, degrees, flipped))[..., 3] >= 128))
                size *= min(1.0, SHOWN[life > HAND] / max(painted, 1.0))
            return place(other, x, y, size, degrees, flipped and other not in WRITING, *more, **named)
        return put

    room.stand, room.hang = placing(room.stand, swaps), placing(room.hang, hung)
