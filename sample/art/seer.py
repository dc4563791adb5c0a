"""The seer's tricks: the parlour, cards, scroll, runes and word tables, the illusions, and the seer's murmurs."""

import math
import random
import runpy
from pathlib import Path

from art.audio import echoed, melody, write_ogg
from art.interface import gilding, glow, medallion, panel, parchment, plaque, recess
from art.paint import Canvas, lettering, linear, mottled, radial, resized, save, shadowed, wood
from art.palette import BRASS, CREAM, GOLD, INK, MANA, NIGHT, OAK, PLUM, TEAL, WALNUT, WINE, darker, lighter
from art.things import thing

RANKS = "2 3 4 5 6 7 8 9 10 J Q K A".split()
SUITS = {"hearts": "#b3202c", "spades": INK, "diamonds": "#b3202c", "clubs": INK}
SCROLL_FRAMES = 8
RUNES = ("M14 4 L14 36 M14 16 L30 6 M14 26 L30 16", "M12 36 L12 4 L28 14 L28 36", "M14 4 L14 36 M14 11 L28 20 L14 29",
         "M10 6 L30 34 M30 6 L10 34", "M20 4 L20 36 M8 6 L20 20 L32 6", "M20 36 L20 4 M8 16 L20 4 L32 16",
         "M20 5 L32 20 L20 35 L8 20 Z", "M8 8 L32 32 L32 8 L8 32 Z")
GREY = "#808080"


def curtain():
    canvas = Canvas(1024, 768)
    for x in range(0, 1024, 64):
        canvas.rect(x, 0, 64, 768, linear(x, 0, x + 64, 0, darker(WINE, 0.6), WINE, darker(WINE, 0.6)))
    canvas.rect(0, 0, 1024, 768, radial(420, 300, 760, "#00000000", "#000000a0"))
    canvas.paste(panel(1024, 222, wood(WALNUT), 8), 0, 546)
    # The game puts the menu button in the board's top left corner; it sits in a slot there.
    canvas.paste(recess(84, 40), 0, 554)
    return canvas


def seer(width):
    return resized(runpy.run_path(str(Path(__file__).with_name("characters.py")))["magician_in_mirror"]().picture(), width)


def parlour():
    canvas = curtain()
    canvas.paste(panel(760, 520, mottled(TEAL, 0.12, 14)), 16, 16)
    return canvas


def pip(canvas, suit, x, y, size):
    colour = SUITS[suit]
    with canvas.placed(x, y, size / 20, size / (-20 if suit == "spades" else 20)):
        if suit == "diamonds":
            canvas.polygon([(0, -10), (8, 0), (0, 10), (-8, 0)], colour)
        elif suit == "clubs":
            for centre in ((0, -5), (-5, 2), (5, 2)):
                canvas.circle(*centre, 4.8, colour)
        else:
            canvas.path("M0 10 C-18 -4 -6 -15 0 -5 C6 -15 18 -4 0 10 Z", colour)
    if colour == INK:
        canvas.polygon([(x, y - size * 0.1), (x + size * 0.2, y + size * 0.62), (x - size * 0.2, y + size * 0.62)], INK)


def blank_card(fill):
    canvas = Canvas(152, 216)
    canvas.rect(3, 3, 146, 210, fill, darker(BRASS), 3, radius=14)
    return canvas


def card(rank, suit):
    canvas = blank_card(CREAM)
    canvas.centre(lettering(rank, 78, SUITS[suit], "Bold"), 76, 58)
    pip(canvas, suit, 76, 148, 78)
    return canvas.picture()


def card_back():
    canvas = blank_card(PLUM)
    canvas.rect(16, 16, 120, 184, None, GOLD, 3, radius=8)
    canvas.star(76, 108, 44, 16, 8, GOLD)
    return canvas


def scroll(opening):
    canvas = Canvas(600, 240)
    half = 14 + round(262 * opening)
    if opening:
        canvas.centre(parchment(2 * half, 190, 2))
    for x in (300 - half, 300 + half):
        canvas.rect(x - 4, 4, 8, 232, gilding(240), radius=4)
        canvas.rect(x - 13, 18, 26, 204, linear(x - 13, 0, x + 13, 0, OAK, CREAM, OAK), radius=4)
    return shadowed(canvas.picture(), 3, (1, 3))


def rune(outline, size):
    canvas = Canvas(size, size)
    with canvas.placed(0, 0, size / 40):
        canvas.path(outline, None, GOLD, 3)
    return shadowed(canvas.picture(), size / 30)


def link(width, height):
    canvas = Canvas(width, height)
    with canvas.placed(width / 2, height / 2, degrees=0 if width > height else 90):
        end = max(width, height) / 2
        canvas.line(4 - end, 0, end - 4, 0, GOLD, 3)
        for side in (-1, 1):
            canvas.polygon([(side * end, 0), (side * (end - 10), -6), (side * (end - 10), 6)], GOLD)
    return canvas


def make_tricks(out):
    folder = out / "minigames/seer"
    plain = parlour()
    save(plain, folder / "parlour_plain.jpg")
    portrait = Canvas(1024, 546)
    portrait.centre(seer(228), 900, 330)
    save(portrait, folder / "seer")
    plain.paste(portrait.picture())
    save(plain, folder / "parlour.jpg")
    stage = curtain()
    stage.paste(panel(680, 400, mottled(TEAL, 0.12, 14)), 110, 112)
    save(stage, folder / "scroll_stage.jpg")

    # The face floats behind the background, and shows through a hole in it.
    holed = parlour()
    with holed.layer(mode="DEST_OUT") as hole:
        hole.ellipse(900, 340, 92, 122, INK)
    holed.ellipse(900, 340, 95, 125, None, BRASS, 10)
    save(holed, folder / "parlour_holed")
    face = Canvas(240, 300, radial(120, 150, 170, MANA, NIGHT))
    face.centre(seer(330), 120, 190)
    save(face, folder / "face")

    notes = Canvas(1024, 546)
    notes.paste(recess(232, 190), 784, 50)
    notes.centre(seer(190), 900, 394)
    save(notes, folder / "notes")
    for index, outline in enumerate(RUNES):
        save(rune(outline, 34), folder / f"rune{index}")
        save(medallion(300, rune(outline, 190), NIGHT), folder / f"rune{index}_big")

    save(plaque(160, 96, PLUM), folder / "table")
    save(link(56, 14), out / "minigames/Trick5/arrow-horiz")
    save(link(14, 48), out / "minigames/Trick5/arrow-ver")

    for suit in SUITS:
        for rank in RANKS:
            save(card(rank, suit), folder / "cards" / f"{suit}_{rank}")
    save(card_back(), folder / "cards/back")
    shown = (("K", "hearts"), ("J", "clubs"), ("Q", "diamonds"), ("K", "spades"), ("J", "hearts"), ("Q", "clubs"))
    twin = {"hearts": "diamonds", "diamonds": "hearts", "clubs": "spades", "spades": "clubs"}
    for index, (rank, suit) in enumerate(shown + tuple((rank, twin[suit]) for rank, suit in shown)):
        save(resized(card(rank, suit), 76), out / "images/card_illusion" / f"card{index:02}")
    for index in range(SCROLL_FRAMES):
        save(scroll(index / (SCROLL_FRAMES - 1)), folder / f"scroll{index}")


def sky():
    canvas = Canvas(800, 600, linear(0, 0, 0, 600, NIGHT, PLUM, lighter(WINE)))
    chance = random.Random(4)
    for _ in range(110):
        canvas.centre(glow(chance.randrange(5, 15)), chance.randrange(10, 790), chance.randrange(10, 590))
    return canvas


def illusions():
    """Yields each illusion's name, its background and its two patches."""
    yield "contrast", Canvas(560, 300, linear(0, 0, 560, 0, "#101010", "#f4f4f4")), [Canvas(100, 100, GREY)] * 2
    waves = Canvas(560, 300, "#f0c838")
    edge = [(280 + 34 * math.sin(y / 24), y) for y in range(0, 301, 4)]
    waves.polygon([(0, 0), *edge, (0, 300)], "#3038b0")
    yield "curved", waves, [Canvas(100, 100, "#909888")] * 2
    bands, patches = Canvas(560, 300, "#f4f4f4"), [Canvas(100, 110), Canvas(100, 110)]
    for y in range(0, 300, 20):
        bands.rect(0, y, 560, 10, "#101010")
    for y in range(0, 100, 20):
        patches[0].rect(0, y, 100, 10, GREY)
        patches[1].rect(0, y + 10, 100, 10, GREY)
    yield "bands", bands, patches


def make_illusions(out):
    folder = out / "minigames/illusions"
    studio = curtain()
    studio.paste(panel(760, 520, NIGHT), 16, 16)
    with studio.layer(mode="DEST_OUT") as window:
        window.rect(30, 30, 732, 492, INK)
    studio.paste(panel(584, 324), 104, 78)
    save(studio, folder / "studio")
    save(sky(), folder / "sky.jpg")
    photographer = Canvas(240, 400)
    photographer.centre(seer(220), 120, 180)
    photographer.centre(thing("camera", 100), 170, 320)
    save(photographer, folder / "photographer")
    for name, background, patches in illusions():
        save(background, folder / name)
        for number, patch in enumerate(patches, 1):
            save(patch, folder / f"{name}{number}")
    save(Canvas(480, 10, linear(0, 0, 0, 10, GOLD, darker(BRASS))), folder / "track")
    save(medallion(40), folder / "thumb")
    save(Canvas(12, 40, gilding(40)), folder / "block")


def make(out):
    make_tricks(out)
    make_illusions(out)
    hum = ((1, 1.0), (2, 0.6), (3, 0.5), (4, 0.15))
    for number, notes in enumerate(("D3 F3 E3 - D3", "A2 D3 - F3 A3", "G3 F3 - D3 A2"), 1):
        write_ogg(out / "sounds" / f"n_phrase_{number}.ogg", echoed(melody(notes, 0.28, 0.9, hum)), 0.25)
