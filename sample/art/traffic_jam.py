"""The sliding cars: a tray of tin toys on the card table, and a smaller tray for a close-up."""

from art.interface import arrow, frame, panel, parchment
from art.paint import Canvas, embossed, lettering, linear, mottled, padded, resized, save, shadowed, wood
from art.palette import (BRASS, CLEAR, CREAM, GOLD, INK, MANA, MOSS, NIGHT, OAK, PINE, PLUM, STONE, TEAL, WALNUT,
                         darker, fade, lighter)
from art.room import Room

CELL = 90
OUT_OF_THE_BOX = 200  # How far the red car stands to the left of its opened box, before the box is shrunk.
CARS = {"red": ("#c8281e", 2), "green": (lighter(MOSS, 0.15), 2), "plum": (lighter(PLUM), 2),
        "blue": (lighter(NIGHT, 0.3), 2), "brass": (BRASS, 2), "sky": (darker(MANA, 0.25), 2),
        "teal": (lighter(TEAL, 0.2), 3), "ochre": (PINE, 3), "slate": (lighter(STONE, 0.15), 3)}


def car(colour, cells):
    """Seen from above, with its bonnet to the west."""
    length = cells * CELL
    canvas = Canvas(length, CELL)
    for x in (26, length - 56):
        canvas.rect(x, 7, 30, 76, INK, radius=5)
    with canvas.layer(finish=lambda body: embossed(body, 4, 0.8)) as body:
        body.rect(7, 13, length - 14, 64, mottled(colour, 0.1, 20), darker(colour, 0.6), 2, 20)
    canvas.rect(52, 20, 92, 50, linear(52, 20, 100, 70, "#b8d4e0", NIGHT), darker(colour, 0.6), 2, 12)
    with canvas.layer(finish=lambda roof: embossed(roof, 3, 0.7)) as roof:
        roof.rect(72, 22, 56 if cells == 2 else length - 88, 46, lighter(colour, 0.15), darker(colour), 1, 7)
    for x in range(130, length - 30, 22) if cells > 2 else ():
        canvas.line(x, 25, x, 65, fade(INK, 0.35), 2)
    canvas.line(16, 45, 48, 45, fade(GOLD, 0.8), 2)
    for y in (26, 64):
        canvas.circle(14, y, 5, CREAM, darker(GOLD), 1.5)
    return shadowed(canvas.picture(), 2, (0, 0))


def tray(canvas, x, y, cells):
    side = cells * CELL
    canvas.rect(x - 8, y - 8, side + 16, side + 16, mottled(darker(STONE, 0.3), 0.14, 18))
    for row in range(cells):
        for column in range(cells):
            canvas.rect(x + column * CELL + 3, y + row * CELL + 3, CELL - 6, CELL - 6, "#ffffff0c",
                        fade(CREAM, 0.2), radius=6)
    canvas.paste(frame(side + 32, side + 32, 14), x - 16, y - 16)


def gate():
    canvas = Canvas(84, CELL)
    canvas.rect(0, 4, 84, CELL - 8, linear(0, 0, 60, 0, CLEAR, darker(STONE, 0.3)))
    canvas.centre(arrow(60, 180), 46)
    return canvas.picture()


def table():
    room = Room(3)
    room.rect(0, 0, 1024, 768, wood(OAK))
    with room.piece() as piece:
        tray(piece, 400, 114, 6)
    with room.piece() as note:
        note.paste(parchment(270, 270), 30, 114)
    room.centre(lettering("Orlo's tin cars", 32, weight="Bold"), 165, 152)
    lines = ("Drag the cars along", "their length until the", "red one can drive out", "by the golden arrow.")
    for index, line in enumerate(lines):
        room.centre(lettering(line, 22), 165, 208 + 36 * index)
    room.centre(lettering("The space bar opens the menu.", 16), 165, 356)
    room.hang("teddy_bear", 120, 560, 150, 20)
    room.hang("game_die", 262, 640, 54, 30)
    room.hang("yo__yo", 250, 470, 70)
    room.light(600, 380, 600, strength=0.3)
    return room.lit((0.85, 0.85, 0.85))


def toy_box():
    canvas = Canvas(620, 530, None)
    canvas.paste(panel(620, 530, wood(WALNUT)))
    tray(canvas, 120, 40, 5)
    return canvas


def small_box():
    """The same box as it lies on the floor."""
    canvas = toy_box()
    for name, x, y in (("red", 390, 130), ("teal", 120, 310), ("green", 210, 40)):
        canvas.paste(car(*CARS[name]), x, y)
    return shadowed(padded(resized(canvas.picture(), 140, 84), 6), 3, (2, 3))


def small_box_open():
    """The box on the floor once the red car has driven out of it by the gate."""
    box = toy_box()
    for name, x, y in (("teal", 120, 310), ("green", 210, 40)):
        box.paste(car(*CARS[name]), x, y)
    # Drawn at the small box's scale, with room on the left for the car that stands clear of it.
    canvas = Canvas(OUT_OF_THE_BOX + 620, 530, None)
    canvas.paste(box.picture(), OUT_OF_THE_BOX, 0)
    canvas.paste(car(*CARS["red"]), 0, 130)
    return shadowed(padded(resized(canvas.picture(), round(140 * canvas.width / 620), 84), 6), 3, (2, 3))


def make(out):
    folder = out / "minigames" / "traffic_jam"
    for name, look in CARS.items():
        save(car(*look), folder / name)
    save(gate(), folder / "exit")
    save(table(), folder / "table.jpg")
    save(toy_box(), folder / "toy_box")
    save(small_box(), folder / "small_box")
    save(small_box_open(), folder / "small_box_open")
