"""The boiler room at the back of the cellar: the coal heap under its chute, the boiler, and the casks where a dog
can hide.

The dog scene's lair is the cask at (736, 452), and its buttons sit on the beam along the top."""

from art import furniture as f
from art.paint import linear, mottled, radial, wood
from art.palette import BRASS, CREAM, FLAME, OAK, PINE, RUST, STONE, WALNUT, darker, fade, mix
from art.glyphs import life_scale
from art.room import Room, box, knob, save_room

IRON = ("#121315", "#3c3f44", "#6a6e74", "#2a2c30", "#0c0d0e")
# What the shelves and the crate keep: nothing longer in life than a box, for a broom, a log, a drum of oil or a
# length of chain would stand there as tall as the wall between two shelves.
STORES = ("diya_lamp", "screwdriver", "electric_torch", "thermometer", "candle", "jar", "canned_food", "hammer",
          "wrench", "hook", "magnet", "nut_and_bolt", "gear", "toolbox", "package", "rock", "battery", "lock",
          "link_symbol", "basket", "spool_of_thread", "bottle_with_popping_cork", "teapot", "straight_ruler")
# How long a thing a hand's span long in life (25 cm) is drawn here: everything in the room is drawn to that scale.
SPAN = 50


def _iron(x, width):
    """The sheen of a cylinder of black iron."""
    return linear(x, 0, x + width, 0, IRON[0], (0.25, IRON[2]), (0.45, IRON[1]), (0.8, IRON[3]), IRON[4])


def pipe(room, x0, y0, x1, y1, thickness=22):
    """A straight iron pipe, with a collar at each end."""
    with room.piece(5, (3, 5)) as piece:
        if x0 == x1:
            left, top = x0 - thickness / 2, min(y0, y1)
            piece.rect(left, top, thickness, abs(y1 - y0), _iron(left, thickness))
            for end in (y0, y1):
                piece.rect(left - 4, end - 6, thickness + 8, 12, _iron(left - 4, thickness + 8), "#000000a0", 1, 3)
        else:
            left, top = min(x0, x1), y0 - thickness / 2
            room.resting_place(left, left + abs(x1 - x0), top, 4)
            piece.rect(left, top, abs(x1 - x0), thickness, linear(0, top, 0, top + thickness, IRON[0], IRON[2],
                                                                   IRON[1], IRON[4]))
            for end in (x0, x1):
                piece.rect(end - 6, top - 4, 12, thickness + 8, linear(0, top - 4, 0, top + thickness + 4, IRON[0],
                                                                       IRON[2], IRON[4]), "#000000a0", 1, 3)


def boiler(room, x, y, width, height):
    """A riveted boiler with a glowing fire door and a gauge; things stand on its top at `y`."""
    room.resting_place(x + 20, x + width - 20, y, 8)
    with room.piece(8, (5, 7)) as piece:
        piece.rect(x, y, width, height, _iron(x, width), "#000000", 2, 26)
        for band in (y + 26, y + height * 0.42, y + height - 40):
            piece.rect(x - 5, band, width + 10, 12, _iron(x - 5, width + 10), "#000000b0", 1, 5)
            for rivet in range(int(x + 10), int(x + width - 4), 18):
                knob(piece, rivet, band + 6, 2.2)
        door_x, door_y, door_width, door_height = x + width * 0.24, y + height * 0.56, width * 0.52, height * 0.24
        piece.rect(door_x - 6, door_y - 6, door_width + 12, door_height + 12, "#0a0a0b", None, 1, 6)
        piece.rect(door_x, door_y, door_width, door_height, mottled("#26282b", 0.2, 8), "#000000", 2, 4)
        for slot in range(5):
            left = door_x + 10 + slot * (door_width - 20) / 5
            piece.rect(left, door_y + door_height * 0.3, (door_width - 20) / 5 - 6, door_height * 0.4,
                       radial(left + 6, door_y + door_height / 2, 20, "#ffe08a", FLAME, RUST), None, 1, 2)
        box(piece, door_x + door_width - 4, door_y + door_height / 2 - 5, 26, 10, BRASS, 4)
        gauge_x, gauge_y = x + width / 2, y + height * 0.25
        piece.circle(gauge_x, gauge_y, 26, _iron(gauge_x - 26, 52), "#000000", 2)
        piece.circle(gauge_x, gauge_y, 20, radial(gauge_x - 5, gauge_y - 5, 26, CREAM, mix(CREAM, STONE, 0.5)))
        for tick in range(-4, 5):
            with piece.placed(gauge_x, gauge_y, degrees=tick * 28):
                piece.line(0, -18, 0, -14, "#2a160c", 1.5)
        with piece.placed(gauge_x, gauge_y, degrees=62):
            piece.path("M-2 2 L0 -17 L2 2 Z", "#7a1010")
        box(piece, x - 14, y + height - 6, width + 28, 14, mottled(darker(STONE, 0.3), 0.2, 10), 3)
    with room.layer(10, "ADD") as glow:
        glow.ellipse(x + width / 2, door_y + door_height / 2, door_width * 0.7, door_height, fade(FLAME, 0.35))
    room.light(x + width / 2, door_y + door_height, 220, FLAME, 0.7)


def coal_heap(room, x, base, width, height):
    """Coal tipped from the chute: lumps piled from `base` up to `base - height`."""
    room.resting_place(x - width * 0.3, x + width * 0.3, base - height * 0.6, height * 0.4)
    half = width / 2
    with room.piece(8, (2, 6)) as piece:
        piece.path(f"M{x - half} {base} C{x - half * 0.6} {base - height * 0.7} {x - half * 0.2} {base - height} "
                   f"{x} {base - height} C{x + half * 0.3} {base - height} {x + half * 0.7} {base - height * 0.6} "
                   f"{x + half} {base} Z", mottled("#141312", 0.25, 6))
        lumps = []
        for _ in range(int(width * height / 120)):
            across = room.random.uniform(-1, 1)
            top = base - height * (1 - abs(across) ** 1.6)
            lumps.append((x + across * half * 0.96, room.random.uniform(top + 6, base - 2), room.random.uniform(5, 13)))
        for lump_x, lump_y, size in sorted(lumps, key=lambda lump: lump[1]):
            corners = [(lump_x + size * room.random.uniform(0.6, 1.2) * dx, lump_y + size * room.random.uniform(0.5, 1)
                        * dy) for dx, dy in ((-1, 0), (-0.5, -0.9), (0.5, -1), (1, -0.2), (0.6, 0.7), (-0.4, 0.8))]
            piece.polygon(corners, radial(lump_x - size / 3, lump_y - size / 2, size * 1.4, "#5a5f6a", "#1c1c1f",
                                          "#070707"), "#000000c0", 1)


def chute(room, x, y):
    """The iron hatch high in the wall where coal comes in, and the boards it slides down."""
    room.resting_place(x, x + 110, y, 4)
    with room.piece(6) as piece:
        piece.polygon([(x + 6, y + 96), (x + 104, y + 96), (x + 230, y + 350), (x + 140, y + 380)],
                      wood(darker(OAK, 0.35)), "#140800", 2)
        for side in ((x + 6, y + 96, x + 140, y + 380), (x + 104, y + 96, x + 230, y + 350)):
            piece.line(*side, WALNUT, 8)
        piece.rect(x, y, 110, 100, _iron(x, 110), "#000000", 2, 6)
        piece.rect(x + 12, y + 12, 86, 76, mottled("#202124", 0.2, 8), "#000000", 1.5, 4)
        for corner in ((x + 8, y + 8), (x + 102, y + 8), (x + 8, y + 92), (x + 102, y + 92)):
            knob(piece, *corner, 3)
        box(piece, x + 80, y + 44, 24, 10, BRASS, 4)


def shovel(room, x, base, degrees=-18):
    with room.piece(4, (3, 4)) as piece, piece.placed(x, base, degrees=degrees):
        piece.rect(-4, -190, 8, 150, wood(PINE, upright=True), "#140800a0", 1, 3)
        piece.path("M-10 -198 L10 -198 L8 -186 L-8 -186 Z", wood(PINE))
        piece.path("M-22 -44 L22 -44 L20 -4 C10 6 -10 6 -20 -4 Z", _iron(-22, 44), "#000000", 1.5)


def _stores(room, left, right, base, names):
    """What is kept along a shelf, two deep, each thing drawn at its size in life."""
    f.clutter(room, left, right, base - 2, names, SPAN, True)
    f.clutter(room, left + SPAN * 0.3, right, base, names[::-1], SPAN, True)


def boiler_room():
    """Below the kitchen, warm and black with coal dust: only the boiler's fire and one lantern light it."""
    room = Room(19)
    room.masonry(0, 0, 1024, 500, mix(darker(STONE, 0.3), RUST, 0.12), 30)
    room.rect(0, 0, 1024, 500, linear(0, 0, 0, 500, "#00000070", "#00000010", "#00000040"))
    room.flagstones(500, darker(STONE, 0.35))
    room.rect(0, 500, 1024, 80, linear(0, 500, 0, 580, "#000000c0", "#00000000"))
    f.beam(room, 0, 24, 1024, 24, 48)

    chute(room, 40, 90)
    f.shelf(room, 210, 230, 190)
    _stores(room, 222, 392, 230, STORES[4:12])
    f.shelf(room, 210, 330, 190)
    _stores(room, 222, 392, 330, STORES[14:22])
    for name, x in (("wrench", 240), ("hammer", 274), ("hook", 306), ("chains", 354)):  # On nails under the shelves.
        room.hang(name, x, 412 + 20 * (name == "chains"), SPAN * life_scale(name), room.random.uniform(-20, 20) % 360)

    pipe(room, 560, 44, 560, 200)
    pipe(room, 360, 112, 1024, 112)
    pipe(room, 690, 112, 690, 300, 16)
    boiler(room, 440, 190, 240, 400)
    _stores(room, 470, 650, 190, ("teapot", "canned_food", "spool_of_thread", "jar"))
    room.stand("bucket", 700, 620, SPAN * life_scale("bucket"))

    f.shelf(room, 800, 200, 210)
    _stores(room, 812, 1000, 200, STORES[:8])
    f.shelf(room, 800, 300, 210)
    _stores(room, 812, 1000, 300, STORES[8:18])
    f.crate(room, 870, 380, 140, 100)
    _stores(room, 880, 1000, 384, STORES[16:24])
    f.barrel(room, 736, 452, 104, 124)
    f.barrel(room, 880, 500, 110, 124)

    coal_heap(room, 190, 640, 330, 200)
    shovel(room, 360, 630)
    f.heap(room, 80, 640, ("rock", "bucket", "rock", "basket", "wood", "rock"), SPAN, True)
    f.heap(room, 400, 650, ("rock", "package", "gear", "toolbox", "rock", "nut_and_bolt"), SPAN, True)
    f.heap(room, 980, 650, ("chains", "lock", "link_symbol", "rock", "bucket"), SPAN, True)
    f.lantern(room, 300, 160, 48)
    f.lantern(room, 880, 140, 48)
    room.cobweb(0, 48, 100)
    room.cobweb(1024, 48, 120, -1)
    return room.lit((0.5, 0.46, 0.44)), room


def make(out):
    save_room(*boiler_room(), out / "rooms" / "boiler_room.jpg")
