"""Two dressers, of which the right one is seen in a faulty mirror."""

from art.interface import panel, recess, sparkle
from art.paint import Canvas, lettering, mottled, save, wood
from art.palette import CREAM, GOLD, OAK, PLUM, TEAL, WALNUT
from art.things import thing

# Shelf by shelf, seven things to a shelf: a name and a size, or a pair of (name, size, turn, flipped, light)
# looks, of which the second is what the mirror shows. Its differences are small and of every kind: a thing turned
# the other way, grown a little smaller, tilted, moved a little or dimmed; none is missing or exchanged for
# another. The level file has their places.
SHELVES = (
    (("candle", 50), (("teapot", 54, 0, False, 1), ("teapot", 54, 0, True, 1)), ("top_hat", 56), ("books", 52),
     ("scroll", 50), (("hourglass", 54, 0, False, 1), ("hourglass", 46, 0, False, 1)), ("lemon", 44)),
    (("owl", 56), ("feather", 50), (("red_apple", 46, 0, False, 1), ("red_apple", 46, 20, False, 1)),
     ("bell", 48), ("grapes", 50), ("mushroom", 46), (("old_key", 44, 0, False, 1), ("old_key", 44, 0, True, 1))),
    ((("books", 54, 0, False, 1), ("books", 54, 14, False, 1)), ("violin", 58), ("game_die", 40), ("compass", 48),
     (("rose", 50, 0, False, 1), ("rose", 50, 0, False, 0.7)), ("snail", 46), ("cherries", 46)),
    (("anchor", 52), ("teddy_bear", 56), ("cheese_wedge", 46), (("bell", 50, 0, False, 1), ("bell", 50, 0, False, 1)),
     ("trumpet", 56), ("pear", 46), ("spiral_shell", 46)),
    (("crown", 52), ("butterfly", 48), ("turtle", 50), ("amphora", 54), ("maple_leaf", 46),
     (("crystal_ball", 54, 0, False, 1), ("crystal_ball", 54, 0, False, 0.74)), ("alarm_clock", 50)),
)
# The bell on the fourth shelf stands a little further along in the mirror.
MOVED = {(3, 3): 12}


def dresser(mirrored):
    canvas = Canvas(480, 480)
    canvas.paste(panel(480, 480, mottled(TEAL, 0.12, 30)))
    for row, shelf in enumerate(SHELVES):
        canvas.rect(12, 88 + 92 * row, 456, 12, wood(OAK))
        for column, entry in enumerate(shelf):
            look = entry if isinstance(entry[0], str) else entry[mirrored]
            if look is None:
                continue
            name, size, degrees, flipped, light = (*look, 0, False, 1) if len(look) == 2 else look
            shift = MOVED.get((row, column), 0) if mirrored else 0
            bottom = 86 + 92 * row
            picture = thing(name, size, degrees, flipped, light)
            canvas.paste(picture, 48 + 64 * column + shift - picture.width / 2, bottom - picture.height)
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
