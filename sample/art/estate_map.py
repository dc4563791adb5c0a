"""The map of the estate, which is larger than the screen. What is sought on it is placed by the scene."""

import random

from art import furniture as f
from art.interface import frame
from art.paint import Canvas, lettering, mottled, save
from art.palette import INK, MOSS, OAK, PARCHMENT, RUST, TEAL, fade, lighter, mix

WIDTH, HEIGHT = 1600, 1200
WATER = mix(TEAL, "#9fc4c8", 0.6)
WOODS = ((60, 330, 110), (40, 250, 620), (560, 800, 330), (1300, 1560, 130), (1340, 1570, 640), (60, 420, 1130),
         (90, 300, 900), (1250, 1560, 1130), (1330, 1540, 900), (640, 900, 1150))
PLACES = (("Owl Wood", 200, 140), ("The Long Meadow", 480, 470), ("Mirror Lake", 1130, 330), ("The Old Road", 640, 720),
          ("Orlo's Estate", 800, 60))


def estate():
    chance = random.Random(7)
    canvas = Canvas(WIDTH, HEIGHT, mottled(PARCHMENT, 0.07))
    with canvas.layer(blur=24) as wash:
        for _ in range(26):
            wash.ellipse(chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT), chance.uniform(90, 220),
                         chance.uniform(50, 120), fade(chance.choice((lighter(MOSS), OAK)), 0.2))
    river = "M1130 380 C1060 560 1240 700 1140 860 C1080 960 1040 1080 1100 1200"
    canvas.path(river, None, fade(INK, 0.6), 30)
    canvas.path("M930 300 C960 190 1200 180 1300 250 C1400 340 1260 450 1120 440 C1000 440 900 390 930 300 Z", WATER,
                fade(INK, 0.6), 2)
    canvas.path(river, None, WATER, 26)
    canvas.context.set_dash([14, 14])
    canvas.path("M0 420 C300 300 380 560 560 620 C800 700 1000 640 1600 760 M560 620 C480 800 640 940 520 1200"
                "M560 620 C760 520 900 460 860 140", None, RUST, 4)
    canvas.context.set_dash([])
    for left, right, base in WOODS:
        for row, colour in ((-26, lighter(MOSS, 0.3)), (0, MOSS)):
            f.firs(canvas, chance, left, right, base + row, 70, colour)
    for name, x, y in PLACES:
        canvas.centre(lettering(name, 30, fade(INK, 0.8), "Italic"), x, y)
    canvas.paste(frame(WIDTH, HEIGHT, 18))
    return canvas


def make(out):
    folder = out / "minigames" / "estate_map"
    save(estate(), folder / "map.jpg")
    mark = Canvas(100, 100)
    mark.circle(50, 50, 46, None, RUST, 5)
    save(mark, folder / "mark")
