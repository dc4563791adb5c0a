"""The five puzzles against the clock: their side panel, their pictures and pieces, and their word cards."""

import random

from art.furniture import firs, moon, night_sky
from art.interface import frame, panel, parchment, recess
from art.paint import (Canvas, blurred, embossed, lettering, linear, padded, radial, resized, save, shadowed,
                       silhouette, wood)
from art.palette import CLEAR, CREAM, FLAME, GOLD, INK, MOSS, NIGHT, PLUM, RUST, TEAL, WALNUT, WINE, darker, fade
from art.things import thing

SIDE = 284  # The width of the side panel.
MIDDLE = (SIDE + 1024) // 2

# The words in the order of the level file, each with its thing. The first has the lesson's page to itself; the
# others are dealt to the six pages in turn, three to a page, two of them beginning alike.
SOUGHT_WORDS = {"HAT": "top_hat",
                "CANDLE": "candle", "CARROT": "carrot", "ROCKET": "rocket",
                "BREAD": "bread", "BANANA": "banana", "RING": "ring",
                "CAMEL": "dromedary_camel", "CASTLE": "european_castle", "ROOSTER": "rooster",
                "BROOM": "broom", "BALLOON": "balloon", "RIBBON": "ribbon",
                "ROSE": "rose", "BONE": "bone", "CACTUS": "cactus",
                "RABBIT": "rabbit", "CROWN": "crown", "BELL": "bell"}
# The cards lie in two rows below the page, in the order of the alphabet.
CARD_SIZE = (68, 90)
CARD_STEP = 72
WHISPERED_THINGS = ("owl", "bell", "old_key", "crown", "rose", "feather", "compass", "violin")


def side_panel(copy=None):
    """The game puts the task on the parchment, and the clock and the buttons on the strip."""
    canvas = Canvas(SIDE, 768)
    canvas.paste(panel(SIDE, 768, wood(WALNUT, upright=True), 8))
    canvas.paste(parchment(SIDE - 36, 200), 18, 22)
    # The strip begins right of the clock, which the game centres near the window's edge.
    canvas.paste(recess(SIDE - 78, 92), 70, 520)
    for y, caption in ((658, "Found"), (712, "Score")):
        canvas.centre(lettering(caption, 22, CREAM), 70, y)
        canvas.centre(recess(130, 38), 190, y)
    if copy:
        canvas.centre(framed(resized(copy, 210), 6), SIDE / 2, 370)
    return canvas


def framed(picture, thickness=12):
    canvas = Canvas(picture.width + 2 * thickness, picture.height + 2 * thickness)
    canvas.centre(picture)
    canvas.paste(frame(canvas.width, canvas.height, thickness))
    return canvas.picture()


def cloth(colour):
    canvas = Canvas(1024, 768)
    canvas.rect(0, 0, 1024, 768, radial(MIDDLE, 340, 620, colour, darker(colour, 0.7)))
    return canvas


def painting(width, height, ground, things, daylight=False):
    """A moonlit clearing, so crowded that no two pieces of it look alike. Places are shares of its size. By
    daylight every part of it is pale enough to show a red tint."""
    canvas, chance = Canvas(width, height), random.Random(width)
    if daylight:
        canvas.rect(0, 0, width, height, linear(0, 0, 0, height * 0.75, "#9fc9ec", "#cfe3f1", "#f4ecd8"))
        canvas.circle(width * 0.76, height * 0.2, height * 0.3,
                      radial(width * 0.76, height * 0.2, height * 0.3, fade(CREAM, 0.9), fade(GOLD, 0.3), CLEAR))
        canvas.circle(width * 0.76, height * 0.2, height * 0.08, "#fff7dc")
        firs(canvas, chance, 0, width, int(height * 0.72), height // 4, "#86ad8a")
    else:
        night_sky(canvas, chance, 0, 0, width, height)
        moon(canvas, width * 0.76, height * 0.2, height * 0.11)
        firs(canvas, chance, 0, width, int(height * 0.72), height // 4, darker(TEAL))
    canvas.rect(0, height * 0.7, width, height, linear(0, height * 0.7, 0, height, ground, darker(ground)))
    canvas.circle(width / 2, height * 0.55, height / 2, radial(width / 2, height * 0.55, height / 2, fade(FLAME, 0.5), CLEAR))
    for name, x, y, size in things:
        canvas.centre(thing(name, round(size * height)), x * width, y * height)
    return canvas.picture()


def cut(picture, size):
    for y in range(0, picture.height, size):
        for x in range(0, picture.width, size):
            piece = Canvas(size, size)
            piece.paste(picture, -x, -y)
            piece.rect(0, 0, size, size, None, fade(CREAM, 0.55), 2)
            yield piece


def jigsaws():
    owl = painting(390, 390, MOSS, (("owl", 0.5, 0.52, 0.66), ("bat", 0.18, 0.17, 0.26), ("mushroom", 0.15, 0.8, 0.26),
                                    ("candle", 0.85, 0.74, 0.38)))
    yield "joining/table.jpg", cloth(TEAL)
    yield "joining/panel", side_panel(owl)
    yield from ((f"joining/piece{index}", piece) for index, piece in enumerate(cut(owl, 130)))

    fair = painting(480, 360, RUST, (("circus_tent", 0.46, 0.5, 0.8), ("balloon", 0.12, 0.27, 0.4),
                                     ("elephant", 0.15, 0.78, 0.36), ("carousel_horse", 0.85, 0.7, 0.46)))
    table, ghost = cloth(PLUM), Canvas(fair.width, fair.height, "#00000080")
    ghost.paste(fair, opacity=0.16)
    table.centre(framed(ghost.picture()), MIDDLE, 220)
    yield "placing/table.jpg", table
    yield "placing/panel", side_panel(fair)
    yield from ((f"placing/piece{index}", piece) for index, piece in enumerate(cut(fair, 120)))


def swap_puzzle():
    castle = painting(640, 560, "#a9c77a", (("european_castle", 0.48, 0.46, 0.68), ("dragon", 0.16, 0.2, 0.32),
                                       ("unicorn_face", 0.86, 0.62, 0.26), ("fox_face", 0.13, 0.68, 0.2),
                                       ("sunflower", 0.27, 0.87, 0.2), ("hedgehog", 0.53, 0.89, 0.17),
                                       ("tulip", 0.79, 0.88, 0.19)), daylight=True)
    wall = cloth(WINE)
    wall.centre(frame(castle.width + 28, castle.height + 28, 14), MIDDLE, 384)
    yield "swap/wall.jpg", wall
    yield "swap/panel", side_panel(castle)
    yield "swap/picture.jpg", castle
    yield "swap/selection", frame(168, 148, 7)


def card(word, name, found):
    """Until its word is found, a card shows only the thing's shadow, so that the player has to name it and tell
    from the page which of its names is meant; then the thing itself and its word, crossed out."""
    canvas = Canvas(*CARD_SIZE)
    canvas.paste(parchment(*CARD_SIZE))
    if found:
        canvas.centre(thing(name, 44), y=34)
        canvas.centre(lettering(word, 12, MOSS, "Bold"), y=74)
        canvas.line(6, 74, CARD_SIZE[0] - 6, 74, fade(MOSS, 0.8), 2)
    else:
        canvas.centre(silhouette(thing(name, 52), fade(INK, 0.82)), y=42)
    return canvas


def card_places():
    """Where each word's card lies: two rows below the page, in the order of the alphabet."""
    words = sorted(SOUGHT_WORDS)
    rows = (words[:10], words[10:])
    for row, names in enumerate(rows):
        left = MIDDLE - (len(names) * CARD_STEP - (CARD_STEP - CARD_SIZE[0])) // 2
        for column, word in enumerate(names):
            yield word, (left + column * CARD_STEP, 566 + row * 98)


def word_seek():
    desk = cloth(MOSS)
    desk.centre(panel(660, 520), MIDDLE, 296)
    yield "words/desk.jpg", desk
    bar = side_panel()
    bar.centre(thing("open_book", 170), SIDE / 2, 370)
    yield "words/panel", bar
    for word, name in SOUGHT_WORDS.items():
        yield f"words/{word.lower()}", card(word, name, False)
        yield f"words/{word.lower()}_found", card(word, name, True)
    mask = Canvas(48, 48)
    mask.rect(1, 1, 46, 46, "#ffffff70", "#ffffff", 2, radius=14)
    yield "words/selection", mask
    pen = Canvas(80, 80)  # Its tip is in the middle.
    pen.paste(thing("lower_left_fountain_pen", 36), 36, 0)
    yield "words/pen", pen

    ending = cloth(NIGHT)
    ending.centre(shadowed(padded(thing("mirror", 380), 60), 20, (0, 0), GOLD), MIDDLE, 340)
    ending.centre(embossed(lettering("The spell is whole again", 44, GOLD, "Bold"), 1), MIDDLE, 630)
    yield "words/ending.jpg", ending


def text_fall():
    glass = cloth(darker(PLUM))
    glass.centre(blurred(thing("crystal_ball", 520), 6), MIDDLE, 320, 0.14)
    glass.paste(panel(1024 - SIDE, 128, wood(WALNUT), 8), SIDE, 640)
    yield "whispers/glass.jpg", glass
    yield "whispers/panel", side_panel()
    for name in WHISPERED_THINGS:
        yield f"whispers/{name}", silhouette(thing(name, 72), "#00000090")


def table_shadow():
    canvas = Canvas(1024, 768)
    canvas.circle(MIDDLE + 260, 700, 300, radial(MIDDLE + 260, 700, 300, "#00000040", CLEAR))
    return canvas


def make(out):
    save(table_shadow(), out / "minigames/timed/shadow")
    for pictures in (jigsaws(), swap_puzzle(), word_seek(), text_fall()):
        for name, picture in pictures:
            save(picture, out / "minigames/timed" / name)
