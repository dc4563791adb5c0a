"""The dial of the timed minigames. The game writes the time across it."""

from art.interface import medallion
from art.paint import Canvas, radial, save
from art.palette import BRASS, FLAME, GOLD, NIGHT, RUST, darker, fade

SIZE = 76


def ring(radius, line, colour):
    canvas = Canvas(SIZE, SIZE)
    canvas.circle(SIZE / 2, SIZE / 2, radius, None, colour, line)
    return canvas


def face(colour):
    canvas = Canvas(SIZE, SIZE)
    canvas.circle(SIZE / 2, SIZE / 2, 30, radial(SIZE / 2, SIZE / 2, 30, colour, darker(colour, 0.6)))
    return canvas


def hand(colour):
    canvas = Canvas(SIZE, SIZE)
    canvas.path("M38 22 L34 10 L42 10 Z", colour)
    return canvas


def make(out):
    pictures = {"circle3": medallion(SIZE), "circle2": ring(33, 2, fade(GOLD, 0.6)), "circle1": ring(31, 2, BRASS),
                "center": face(NIGHT), "center_light": face(RUST), "arrow": hand(GOLD), "arrow_light": hand(FLAME)}
    for name, picture in pictures.items():
        save(picture, out / "interface/clock" / name)
