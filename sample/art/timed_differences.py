"""Two dressers, of which the right one is seen in a faulty mirror."""

from art.interface import panel, recess, sparkle
from art.paint import Canvas, lettering, mottled, save, wood
from art.palette import CREAM, GOLD, OAK, PLUM, TEAL, WALNUT
from art.things import thing

# Shelf by shelf. Of a pair, the second is what the mirror shows. The level file has the places of the pairs.
SHELVES = (("candle", ("hourglass", "alarm_clock"), "top_hat", "books", ("old_key", None)),
           (("red_apple", "green_apple"), "teapot", "owl", "bell", "scroll"),
           ("violin", "crystal_ball", ("rose", "tulip"), "game_die", "compass"),
           ("anchor", ("teddy_bear", None), "cheese_wedge", ("trumpet", "saxophone"), "crown"))


def dresser(mirrored):
    canvas = Canvas(480, 480)
    canvas.paste(panel(480, 480, mottled(TEAL, 0.12, 30)))
    for row, shelf in enumerate(SHELVES):
        canvas.rect(12, 114 + 110 * row, 456, 12, wood(OAK))
        for column, entry in enumerate(shelf):
            name = entry if isinstance(entry, str) else entry[mirrored]
            if name:
                canvas.centre(thing(name, 72), 64 + 88 * column, 78 + 110 * row)
    return canvas.picture()


def rings():
    sheet = Canvas(400, 200)
    for cell in range(8):
        sheet.circle(50 + cell % 4 * 100, 50 + cell // 4 * 100, 18 + 4 * cell, None, GOLD, 4)
    return sheet


def make(out):
    folder = out / "minigames/timed_differences"
    wall = Canvas(1024, 768, mottled(PLUM, 0.15, 40))
    wall.paste(dresser(False), 22, 20)
    wall.paste(dresser(True), 522, 20)
    wall.paste(panel(1024, 252, wood(WALNUT), 8), 0, 516)
    for y, caption in ((658, "Found"), (712, "Score")):
        wall.centre(lettering(caption, 20, CREAM), 76, y)
        wall.centre(recess(124, 38), 190, y)
    wall.paste(recess(660, 150), 320, 566)
    save(wall, folder / "wall.jpg")
    save(rings(), folder / "rings")
    save(sparkle(24), folder / "cursor")
